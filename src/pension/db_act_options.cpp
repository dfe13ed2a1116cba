#include "pension/db_act_options.h"

#include <algorithm>
#include <cmath>

#include "pension/db_account.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/model_constants.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "script/engine/scripter.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

constexpr int kAnnualMaximumNotation = 1004;

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

void Exclusive(unsigned& aFlags, unsigned aSet, unsigned aClear) { aFlags = (aFlags | aSet) & ~aClear; }

std::string PercentText(double aValue) { return FormatFloat("0.####", aValue) + "%"; }

}  // namespace

// ---- what both kinds share ----

TDBActBaseOption::TDBActBaseOption(TDBAccount* aAccount, TDBPlanBaseOption* aPlanOption)
    : FAccount(aAccount), FPlanOption(aPlanOption), FMonthlyValues(std::make_unique<TActRetireMonths>(aAccount)) {
  if (aPlanOption) FValues.Name = aPlanOption->Name();
  if (auto* plan = dynamic_cast<TDBPlanOption*>(aPlanOption)) {
    FValues.OptionID = plan->OptionID();
    FValues.Order = plan->Order();
    FValues.EditSpouseDollar = plan->EditSpouseDollar();
    FValues.EditSpousePercent = plan->EditSpousePercent();
    if (plan->EditSpousePercent()) FValues.SpousePercent = plan->SpousePercent();
  }
}

// The plan option's engine must not keep reaching an option that is gone.
TDBActBaseOption::~TDBActBaseOption() {
  if (FPlanOption && FPlanOption->TMSScripter()) FPlanOption->TMSScripter()->AddObject("Option", nullptr);
}

void TDBActBaseOption::CheckCalc() const { FAccount->CheckCalc(); }

bool TDBActBaseOption::AccountCalculating() const { return FAccount->Calculating(); }

bool TDBActBaseOption::AnyOptionScriptRunning() const { return FAccount->Options().RunningScript(); }

void TDBActBaseOption::NotifyChanged() const { FAccount->Changed(); }

std::string TDBActBaseOption::ShortName() const { return FPlanOption ? FPlanOption->ShortName() : std::string(); }

std::string TDBActBaseOption::Description() const {
  return FPlanOption ? FPlanOption->Description() : std::string();
}

TDBActBaseOption& TDBActBaseOption::Primary() const { return *FAccount->Options().Items(0); }

bool TDBActBaseOption::Customized() const {
  const unsigned f = FValues.Flags;
  if (f & (dbocfPercentOfPrimary | dbocfMonthlyValue | dbocfClientValue | dbocfClientPercent)) return true;
  if ((f & dbocfSpousePercent) && !EditSpousePercent()) return true;
  return (f & dbocfSpouseDollar) && !EditSpouseDollar();
}

unsigned TDBActBaseOption::CustomizedValues() const {
  unsigned f = FValues.Flags & ~(dbocfPercentOfPrimary | dbocfMonthlyValue);
  if (FValues.IsCustomized(dbocfPercentOfPrimary)) f |= dbocfMonthlyValue;
  if (FValues.IsCustomized(dbocfMonthlyValue)) f |= dbocfPercentOfPrimary;
  return f;
}

void TDBActBaseOption::Calculate() {
  FMonthlyValues->Clear();
  IniScirpting();
  FTotalRetireDist = Currency();
}

void TDBActBaseOption::AssignTo(TDBActBaseOption& aDest) const {
  if (&aDest == this) return;
  const TDBActOptionValues own = aDest.FValues;
  aDest.FValues = FValues;
  // The destination stays the option of its own plan.
  aDest.FValues.OptionID = own.OptionID;
  aDest.FValues.Order = own.Order;
  aDest.FValues.Primary = own.Primary;
  aDest.FValues.EditSpouseDollar = own.EditSpouseDollar;
  aDest.FValues.EditSpousePercent = own.EditSpousePercent;
  aDest.FCalcClientPercent = FCalcClientPercent;
  aDest.FCalcSpouseValue = FCalcSpouseValue;
  aDest.FTotalRetireDist = FTotalRetireDist;
  aDest.FAnnualIncomes = FAnnualIncomes;
  aDest.FMonthlyValues->Assign(*FMonthlyValues);
}

void TDBActBaseOption::UpdateVisibility() { FValues.Visible = !(FPlanOption && FPlanOption->ScriptErrorOccurred()); }

void TDBActBaseOption::ClearCustomization() {
  FValues.Flags = 0;
  if (EditSpousePercent()) {
    FValues.Flags = dbocfSpousePercent;
    if (FPlanOption) FValues.SpousePercent = FPlanOption->SpousePercent();
  }
}

Currency TDBActBaseOption::MonthlyValue() const {
  CheckCalc();
  return FValues.MonthlyValue;
}

void TDBActBaseOption::SetMonthlyValue(Currency aValue) {
  if (FValues.IsCustomized(dbocfMonthlyValue) && FAccount->RunningScript()) return;
  FValues.MonthlyValue = std::max(Cents(aValue.ToDouble()), Currency());
  FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
  if (FAccount->Loading()) {
    Exclusive(FValues.Flags, dbocfMonthlyValue, dbocfPercentOfPrimary);
    return;
  }
  if (AccountCalculating()) {
    // The procedures that set the value themselves, and the one that runs
    // after it (which would otherwise start itself again), only store it.
    const int proc = ScriptRunning() ? FPlanOption->ActiveProc() : dboscNone;
    if (proc != dboscCalcMonthlyDollar && proc != dboscAfterCalcMonthly && proc != dboscAfterCalcOption) {
      RunScript(dboscAfterCalcMonthly);
      CalcClientSpouseValues();
    }
  } else if (!ScriptRunning() && !AnyOptionScriptRunning()) {
    Exclusive(FValues.Flags, dbocfMonthlyValue, dbocfPercentOfPrimary);
    NotifyChanged();
  }
}

void TDBActBaseOption::SetAnnualValue(Currency aValue) { SetMonthlyValue(Cents(aValue.ToDouble() / 12)); }

Currency TDBActBaseOption::PreDivorceReductMonthlyValue() const {
  CheckCalc();
  return FValues.PreDivorceReductMonthlyValue;
}

void TDBActBaseOption::SetPreDivorceReductMonthlyValue(Currency aValue) {
  if (!FAccount->RunningScript() && !ScriptRunning())
    throw ERetirePlanException("Unable to set Option's Minimum Accuont Distribution value. Script is not running");
  FValues.PreDivorceReductMonthlyValue = aValue;
}

Currency TDBActBaseOption::MonthlyDivorceReduct() const {
  CheckCalc();
  return FValues.MonthlyDivorceReduct;
}

bool TDBActBaseOption::HasDivorceReduction() const {
  CheckCalc();
  return FAccount->HasDivorceReduction();
}

Currency TDBActBaseOption::CalcDivorceReduce() const {
  const double value = FValues.PreDivorceReductMonthlyValue.ToDouble();
  const double factor = FAccount->DivorceReduceFactor();
  switch (FAccount->DivorceReduceMethod()) {
    case 1: return Cents(value * factor);
    case 2: return Cents(std::min(value, FAccount->DivorceReduceDollar().ToDouble()));
    case 3: {
      const double crediting = FAccount->CreditingYOS();
      if (crediting <= 0) return Currency();
      return Cents(std::min(FAccount->DivorcePercentYOS() / crediting, 1.0) * value * factor);
    }
    default: return Currency();
  }
}

void TDBActBaseOption::ApplyDivorceReduction() {
  FValues.MonthlyDivorceReduct = CalcDivorceReduce();
  FValues.MonthlyValue = FValues.PreDivorceReductMonthlyValue - FValues.MonthlyDivorceReduct;
}

Currency TDBActBaseOption::ClientValue() const {
  CheckCalc();
  return FValues.ClientValue;
}

void TDBActBaseOption::SetClientValue(Currency aValue) {
  FValues.ClientValue = aValue;
  if (FAccount->Loading()) Exclusive(FValues.Flags, dbocfClientValue, dbocfClientPercent);
  if (FAccount->Loading() || ScriptRunning() || FAccount->RunningScript() || AccountCalculating()) return;
  Exclusive(FValues.Flags, dbocfClientValue, dbocfClientPercent);
  NotifyChanged();
}

double TDBActBaseOption::ClientPercent() const {
  if (FValues.IsCustomized(dbocfClientPercent)) return FValues.ClientPercent;
  if (Scripts(dboscCalcClientPercent) || Scripts(dboscCalcClientDollar)) return FCalcClientPercent;
  if (IsPrimary()) return 100;
  if (!FValues.IsCustomized(dbocfClientValue)) {
    const auto* plan = dynamic_cast<const TDBPlanOption*>(FPlanOption);
    return plan ? plan->ClientPercent() : 100;
  }
  const double monthly = FValues.MonthlyValue.ToDouble();
  return monthly > 0 ? RoundToDecimals(FValues.ClientValue.ToDouble() / monthly * 100, 4) : 0;
}

void TDBActBaseOption::SetClientPercent(double aValue) {
  if (ScriptRunning()) {
    FCalcClientPercent = aValue;
    return;
  }
  FValues.ClientPercent = aValue;
  if (FAccount->Loading() || FAccount->RunningScript() || AccountCalculating()) {
    if (FAccount->Loading()) Exclusive(FValues.Flags, dbocfClientPercent, dbocfClientValue);
    return;
  }
  Exclusive(FValues.Flags, dbocfClientPercent, dbocfClientValue);
  NotifyChanged();
}

double TDBActBaseOption::SpousePercent() const {
  if (FValues.IsCustomized(dbocfSpousePercent)) return FValues.SpousePercent;
  if (Scripts(dboscCalcSpousePercent) && !AnyOptionScriptRunning())
    const_cast<TDBActBaseOption*>(this)->RunScript(dboscCalcSpousePercent);
  if (!FValues.IsCustomized(dbocfSpouseDollar)) return FPlanOption ? FPlanOption->SpousePercent() : 0;
  return FValues.SpousePercent;
}

Currency TDBActBaseOption::SpouseValue() const {
  CheckCalc();
  return FValues.IsCustomized(dbocfSpouseDollar) ? FValues.SpouseValue : FCalcSpouseValue;
}

Currency TDBActBaseOption::MonthlyCost() const { return Primary().MonthlyValue() - MonthlyValue(); }

bool TDBActBaseOption::IsHighestMonthlyValue() const {
  const Currency value = MonthlyValue();
  for (const TDBActBaseOption* o : FAccount->Options())
    if (o != this && o->MonthlyValue() > value) return false;
  return true;
}

Currency TDBActBaseOption::MonthlyIncome(TRetireLivingStatus aLivingStatus) const {
  switch (aLivingStatus) {
    case rlsClientAlone: return ClientValue();
    case rlsSpouseAlone: return SpouseValue();
    default: return MonthlyValue();
  }
}

Currency TDBActBaseOption::GetClientValueFromBothValue(Currency aMonthlyValue) const {
  const double percent = ClientPercent();
  if (percent < 0) return Primary().FValues.MonthlyValue;
  return Currency(RoundToDecimals(percent / 100 * aMonthlyValue.ToDouble(), 4));
}

Currency TDBActBaseOption::GetSpouseValueFromBothValue(Currency aMonthlyValue) const {
  const double percent = SpousePercent();
  if (percent < 0) return Primary().FValues.MonthlyValue;
  return Cents(percent * aMonthlyValue.ToDouble() / 100);
}

std::string TDBActBaseOption::GetPresonSetPercentErrorMsg(TClientSpouse aCS, double& aValue, double aMinLimit,
                                                          double aMaxLimit) {
  const std::string who = aCS == csClient ? "client's" : "spouse's";
  if (aValue > aMaxLimit) {
    aValue = aMaxLimit;
    return Format("The %s percent is above the maximum allowed value of %s. The percentage has been set to the "
                  "maximum value.",
                  {who, PercentText(aValue)});
  }
  if (aValue < aMinLimit && aValue != -1) {
    aValue = aMinLimit;
    return Format("The %s percent is below the minimum allowed value of %s. The percentage has been set to the "
                  "minimum value.",
                  {who, PercentText(aValue)});
  }
  return {};
}

void TDBActBaseOption::RequireUnscriptedSpouse(const char* aWhat) const {
  if (!Scripts(dboscCalcSpouseDollar) && !Scripts(dboscCalcSpousePercent)) return;
  const std::string plan = FAccount->DBPlan() ? FAccount->DBPlan()->PlanName() : std::string();
  throw ERetirePlanException(
      Format("%s: %s: Setting spouse %s is scripted and cannot be assigned.", {plan, Name(), std::string(aWhat)}));
}

void TDBActBaseOption::SetSpousePercent(double aValue, std::string& aErrorMsg) {
  aErrorMsg.clear();
  if (ScriptRunning()) {
    if (!FValues.IsCustomized(dbocfSpousePercent) && FPlanOption) FPlanOption->SetSpousePercent(aValue);
    else FValues.SpousePercent = aValue;
    return;
  }
  RequireUnscriptedSpouse("percent");
  Exclusive(FValues.Flags, dbocfSpousePercent, dbocfSpouseDollar);
  aErrorMsg = GetPresonSetPercentErrorMsg(csSpouse, aValue, 0, 100);
  FValues.SpousePercent = aValue;
  NotifyChanged();
}

void TDBActBaseOption::SetSpouseDollar(Currency aValue, std::string& aErrorMsg) {
  aErrorMsg.clear();
  if (ScriptRunning()) {
    FCalcSpouseValue = aValue;
    return;
  }
  RequireUnscriptedSpouse("dollar");
  Exclusive(FValues.Flags, dbocfSpouseDollar, dbocfSpousePercent);
  const auto* plan = dynamic_cast<const TDBPlanOption*>(FPlanOption);
  const TDBActBaseOption& reference = plan && plan->SpousePercentMethod() == dbspmUmodifiedOption ? Primary() : *this;
  const double base = reference.MonthlyValue().ToDouble();
  if (base > 0) {
    const double minPercent = plan ? plan->MinCustomSpousePercent() : 0;
    const double maxPercent = plan ? plan->MaxCustomSpousePercent() : 0;
    const Currency min = Cents(base * minPercent / 100);
    const Currency max = Cents(base * maxPercent / 100);
    if (max > min && max > Currency() && aValue > max) {
      aValue = max;
      aErrorMsg = Format("The spouse's income is above the maximum values of %.0m (%s of %s's income). The income "
                         "has been set to the maximum value.",
                         {max, PercentText(maxPercent), reference.Name()});
    } else if (aValue < min) {
      aValue = min;
      aErrorMsg = Format("The spouse's income is below the minimum allowed value of %.0m. The income has been set "
                         "to the minimum value.",
                         {min});
    }
  } else {
    aValue = Currency();
  }
  FValues.SpouseValue = aValue;
  NotifyChanged();
}

std::string TDBActBaseOption::PercentStr(double aPercent, const std::string& aFormat) const {
  if (IsPrimary()) return FormatFloat(aFormat, 100);
  if (aPercent < 0) return FAccount->DBPlan() ? FAccount->DBPlan()->Options().PopupText() : STR_DB_OPTION_POPUP_TEXT;
  return FormatFloat(aFormat, aPercent);
}

std::string TDBActBaseOption::ClientPercentStr(const std::string& aFormat) const {
  return PercentStr(IsPrimary() ? 100 : ClientPercent(), aFormat);
}

std::string TDBActBaseOption::SpousePercentStr(const std::string& aFormat) const {
  return PercentStr(IsPrimary() ? 100 : SpousePercent(), aFormat);
}

void TDBActBaseOption::UpdateAnnualValues() {
  FAnnualIncomes.clear();
  for (int i = 1; i < FMonthlyValues->Count(); ++i) {
    if ((i - 1) % 12 == 0) FAnnualIncomes.push_back(0);
    FAnnualIncomes.back() += FMonthlyValues->Items(i)->TotalDist().ToDouble();
  }
}

TDoubleList& TDBActBaseOption::AnnualIncomeList() {
  if (!FAnnualIncomeList) FAnnualIncomeList = std::make_unique<TDoubleList>();
  FAnnualIncomeList->AssignFromArray(FAnnualIncomes);
  return *FAnnualIncomeList;
}

// ---- scripting ----

void TDBActBaseOption::IniScirpting() {
  if (!FPlanOption || !FPlanOption->Scripted()) return;
  try {
    if (!FPlanOption->ScripterInitialized()) FPlanOption->InitScripter();
    TatPascalScripter* scripter = FPlanOption->TMSScripter();
    if (!scripter) return;
    scripter->AddObject(STR_SCRIPT_PERSON, FAccount->Person());
    scripter->AddObject("Option", this);
  } catch (const EScriptError&) {
    FAccount->Errors().Add(rmtError, rmoNA, FPlanOption->ScriptErrorMsg(), FAccount->Name());
  }
}

bool TDBActBaseOption::Scripts(TDBOptionScriptCalc aProc) const {
  if (!FPlanOption || !FPlanOption->Scripted()) return false;
  try {
    FPlanOption->CompileScript();
  } catch (const EScriptError&) {
    return false;  // reported through the plan's error event
  }
  return FPlanOption->ScriptedCalc(aProc);
}

bool TDBActBaseOption::ScriptRunning() const { return FPlanOption && FPlanOption->RunningScript(); }

bool TDBActBaseOption::RunScript(TDBOptionScriptCalc aProc) {
  if (!Scripts(aProc)) return false;
  IniScirpting();
  TScriptedVariables none;
  try {
    FPlanOption->ExecScriptMethod(aProc, none);
  } catch (const EScriptAbort&) {
    // A script may stop itself; its values stay as it left them.
  } catch (const EScriptError& e) {
    const std::string text = FPlanOption->ScriptErrorMsg().empty() ? std::string(e.what()) : FPlanOption->ScriptErrorMsg();
    FAccount->Errors().Add(rmtError, rmoNA, text, FAccount->Name());
  }
  return true;
}

// ---- the primary option ----

TDBActPrimaryOption::TDBActPrimaryOption(TDBAccount* aAccount, TDBPlanPrimaryOption* aPlanOption)
    : TDBActBaseOption(aAccount, aPlanOption) {
  FValues.Primary = true;
  FValues.OptionID = 0;
  FValues.Order = 0;
}

TDBPlanPrimaryOption* TDBActPrimaryOption::PlanPrimaryOption() const {
  return static_cast<TDBPlanPrimaryOption*>(FPlanOption);
}

bool TDBActPrimaryOption::SpouseHasPercent() const { return FPlanOption && PlanPrimaryOption()->SpouseHasPercent(); }

int TDBActPrimaryOption::GuaranteeCount() const { return FPlanOption ? FPlanOption->GuaranteeCount() : 0; }

void TDBActPrimaryOption::SetPercentOfPrimary(double) {
  throw ERetirePlanException("unable to set primary options percent of primary");
}

void TDBActPrimaryOption::Calculate() {
  TDBActBaseOption::Calculate();
  if (!AccountCalculating()) {
    FAccount->Calculate();
    return;
  }
  if (!FValues.IsCustomized(dbocfMonthlyValue)) {
    if (Scripts(dboscCalcMonthlyDollar)) {
      FValues.PreDivorceReductMonthlyValue = Currency();
      FValues.MonthlyValue = Currency();
      RunScript(dboscCalcMonthlyDollar);
      if (FValues.MonthlyValue > Currency()) FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
    } else {
      TDBEarlyRetire& early = FAccount->EarlyRetireNoCalc();
      FValues.PreDivorceReductMonthlyValue =
          early.RetireAllowed() ? Cents((FAccount->PrePenaltyValue() - early.PenaltyValue()).ToDouble() / 12)
                                : Currency();
    }
    ApplyDivorceReduction();
  } else {
    FValues.MonthlyDivorceReduct = Currency();
    FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
  }
  if (!AnyOptionScriptRunning()) RunScript(dboscAfterCalcMonthly);
  RunScript(dboscCalcMinDist);

  const Currency limit = FAccount->Crediting() ? FAccount->Crediting()->MaxAnnualBenefitDollar() : Currency();
  if (limit > Currency() && limit.ToDouble() < FValues.MonthlyValue.ToDouble() * 12) {
    FAccount->AddCustomNotation(
        kAnnualMaximumNotation,
        Format("The calculated annual value (%.0m) exceeds the annual maximum dollar limit (%.0m).  The income has "
               "been set to the maximum monthly value.",
               {Currency(FValues.MonthlyValue.ToDouble() * 12), limit}));
    FValues.MonthlyValue = Cents(limit.ToDouble() / 12);
  }
  CalcClientSpouseValues();
  RunScript(dboscAfterCalcOption);
}

void TDBActPrimaryOption::CalcClientSpouseValues() {
  FValues.ClientValue = FValues.MonthlyValue;
  RunScript(dboscCalcSpousePercent);
  const double monthly = FValues.MonthlyValue.ToDouble();
  if (FValues.IsCustomized(dbocfSpouseDollar)) {
    FValues.SpousePercent = monthly > 0 ? FValues.SpouseValue.ToDouble() / monthly * 100 : 0;
  } else if (FValues.IsCustomized(dbocfSpousePercent)) {
    FCalcSpouseValue = Cents(FValues.SpousePercent * monthly / 100);
  } else {
    FCalcSpouseValue = SpouseHasPercent() ? Cents(SpousePercent() * monthly / 100) : Currency();
  }
}

// ---- a survivor option ----

TDBActOption::TDBActOption(TDBAccount* aAccount, TDBPlanOption* aPlanOption)
    : TDBActBaseOption(aAccount, aPlanOption) {
  FValues.Visible = aPlanOption && aPlanOption->StoredVisible();
}

TDBPlanOption* TDBActOption::PlanOption() const { return static_cast<TDBPlanOption*>(FPlanOption); }

int TDBActOption::OptionID() const { return FValues.OptionID; }

double TDBActOption::PercentOfPrimary() const {
  CheckCalc();
  return FValues.PercentOfPrimary;
}

void TDBActOption::SetPercentOfPrimary(double aValue) {
  FValues.PercentOfPrimary = std::max(0.0, RoundToDecimals(aValue, 4));
  if (FAccount->Loading()) Exclusive(FValues.Flags, dbocfPercentOfPrimary, dbocfMonthlyValue);
  if (FAccount->Loading() || ScriptRunning() || FAccount->RunningScript() || AccountCalculating()) return;
  Exclusive(FValues.Flags, dbocfPercentOfPrimary, dbocfMonthlyValue);
  NotifyChanged();
}

bool TDBActOption::Customized() const {
  return TDBActBaseOption::Customized() || FValues.IsCustomized(dbocfPercentOfPrimary);
}

bool TDBActOption::IsPopup() const { return PlanOption() && PlanOption()->Popup(); }

bool TDBActOption::EditSpousePercent() const { return PlanOption() && PlanOption()->EditSpousePercent(); }

bool TDBActOption::EditSpouseDollar() const { return PlanOption() && PlanOption()->EditSpouseDollar(); }

void TDBActOption::ClearCustomization() { TDBActBaseOption::ClearCustomization(); }

void TDBActOption::Calculate() {
  if (!AccountCalculating()) {
    FAccount->Calculate();
    return;
  }
  TDBActBaseOption::Calculate();
  FValues.OptionTableMsg = dbotwmtNone;
  TDBPlanOption* plan = PlanOption();
  TDBPlan* dbPlan = FAccount->DBPlan();
  if (!plan || !dbPlan) return;
  const TDBActBaseOption& primary = Primary();
  const double primaryMonthly = primary.Values().MonthlyValue.ToDouble();
  TRetirePersonBase* person = FAccount->Person();
  const bool showSpouse = person && person->ShowSpouse();
  const bool needsSpouse = plan->Table().RequiresSpouseDOB();
  const bool usesPercent = dbPlan->Options().CalcsUsePercentOfPrimary();
  const bool percentCustom = FValues.IsCustomized(dbocfPercentOfPrimary);
  const bool monthlyCustom = FValues.IsCustomized(dbocfMonthlyValue);

  if (!percentCustom && !monthlyCustom) {
    if (usesPercent && (showSpouse || !needsSpouse)) {
      TDBOptionTableWarningMsgType msg = dbotwmtNone;
      float clientProblem = 0;
      float spouseProblem = 0;
      const double factor = plan->GetOptionTablePercent(
          static_cast<float>(FAccount->SurvivorBenefitClientAge()),
          needsSpouse ? static_cast<float>(FAccount->SurvivorBenefitSpouseAge()) : 0, msg, clientProblem,
          spouseProblem);
      FValues.OptionTableMsg = msg;
      FValues.OptionTableClientAge = clientProblem;
      FValues.OptionTableSpouseAge = spouseProblem;
      FValues.PercentOfPrimary = std::max(0.0, RoundToDecimals(factor * 100, 4));
      RunScript(dboscPercentOfPrmary);
    } else {
      FValues.PercentOfPrimary = 0;
    }
    if (FValues.OptionTableMsg == dbotwmtDataError) return;
  } else if (monthlyCustom && !percentCustom) {
    FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
    FValues.PercentOfPrimary =
        primaryMonthly > 0 ? RoundToDecimals(FValues.MonthlyValue.ToDouble() / primaryMonthly, 4) * 100 : 0;
  }

  if (monthlyCustom) {
    FValues.MonthlyDivorceReduct = Currency();
    FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
  } else {
    if (Scripts(dboscCalcMonthlyDollar)) {
      FValues.PreDivorceReductMonthlyValue = Currency();
      FValues.MonthlyValue = Currency();
      RunScript(dboscCalcMonthlyDollar);
      if (!percentCustom)
        FValues.PercentOfPrimary = usesPercent && primaryMonthly > 0
                                       ? RoundToDecimals(FValues.MonthlyValue.ToDouble() / primaryMonthly, 4) * 100
                                       : 0;
      if (FValues.MonthlyValue > Currency()) FValues.PreDivorceReductMonthlyValue = FValues.MonthlyValue;
    } else {
      const double fraction = FValues.PercentOfPrimary / 100;
      switch (plan->PercentOfOptionCalcMethod()) {
        case 1: {
          const TDBActBaseOption* base = FAccount->Options().ByName(plan->CalcPercentOfAltOptionName());
          FValues.PreDivorceReductMonthlyValue =
              base ? Cents(base->Values().PreDivorceReductMonthlyValue.ToDouble() * fraction) : Currency();
          break;
        }
        case 2: FValues.PreDivorceReductMonthlyValue = Currency(); break;
        default:
          FValues.PreDivorceReductMonthlyValue =
              Cents(primary.Values().PreDivorceReductMonthlyValue.ToDouble() * fraction);
      }
    }
    ApplyDivorceReduction();
  }

  RunScript(dboscAfterCalcMonthly);
  CalcClientSpouseValues();
  RunScript(dboscCalcMinDist);
  RunScript(dboscAfterCalcOption);
}

void TDBActOption::CalcClientSpouseValues() {
  if (!FValues.IsCustomized(dbocfClientPercent) && Scripts(dboscCalcClientPercent)) {
    FCalcClientPercent = 0;
    RunScript(dboscCalcClientPercent);
  }
  const double monthly = FValues.MonthlyValue.ToDouble();
  if (!FValues.IsCustomized(dbocfClientValue)) {
    if (AnyOptionScriptRunning() || !Scripts(dboscCalcClientDollar) || Scripts(dboscCalcClientPercent)) {
      FValues.ClientValue = GetClientValueFromBothValue(FValues.MonthlyValue);
    } else {
      RunScript(dboscCalcClientDollar);
      FCalcClientPercent = monthly > 0 ? RoundToDecimals(FValues.ClientValue.ToDouble() / monthly * 100, 2) : 0;
    }
  }
  if (FValues.IsCustomized(dbocfSpouseDollar)) {
    FValues.SpousePercent = monthly > 0 ? FValues.SpouseValue.ToDouble() / monthly * 100 : 0;
  } else if (Scripts(dboscCalcSpouseDollar)) {
    FCalcSpouseValue = Currency();
    RunScript(dboscCalcSpouseDollar);
  } else {
    const TDBPlanOption* plan = PlanOption();
    const Currency basis = plan && plan->SpousePercentMethod() == dbspmUmodifiedOption
                               ? Primary().Values().MonthlyValue
                               : FValues.MonthlyValue;
    FCalcSpouseValue = GetSpouseValueFromBothValue(basis);
  }
}

void TDBActOption::UpdateVisibility() {
  TDBActBaseOption::UpdateVisibility();
  if (!FValues.Visible) return;
  CheckCalc();
  TDBPlanOption* plan = PlanOption();
  if (!plan) {
    FValues.Visible = false;
    return;
  }
  const bool scriptedVisibility = Scripts(dboscGetOptionVisible);
  if (!scriptedVisibility) FValues.Visible = plan->StoredVisible();
  TRetirePersonBase* person = FAccount->Person();
  const bool spouseOK = !plan->Table().RequiresSpouseDOB() || (person && person->ShowSpouse());
  FValues.Visible = FValues.Visible && FAccount->EarlyRetireNoCalc().RetireAllowed() && spouseOK;
  if (!FValues.Visible) return;
  const TDBPlan* dbPlan = FAccount->DBPlan();
  FValues.Visible = !FAccount->Options().PercentCreditingRequired() ||
                    !(dbPlan && dbPlan->Options().CalcsUsePercentOfPrimary()) || FValues.PercentOfPrimary > 0 ||
                    Scripts(dboscCalcMonthlyDollar) || Scripts(dboscPercentOfPrmary) || Customized();
  if (FValues.Visible && scriptedVisibility) {
    IniScirpting();
    FValues.Visible = plan->Visible();
  }
}

// ---- the list ----

TDBActPrimaryOption* TDBActBaseOptions::PrimaryOption() const {
  return IsEmpty() ? nullptr : dynamic_cast<TDBActPrimaryOption*>(Items(0));
}

int TDBActBaseOptions::GetIndexByName(const std::string& aName, bool aMustBeVisible) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->Name(), aName) && (!aMustBeVisible || Items(i)->Visible())) return i;
  return -1;
}

int TDBActBaseOptions::IndexByFullName(const std::string& aFullName) const {
  for (int i = 0; i < Count(); ++i)
    if (const TDBPlanBaseOption* plan = Items(i)->PlanOption(); plan && SameText(plan->FullName(), aFullName))
      return i;
  return -1;
}

int TDBActBaseOptions::GetIdxFromVisibleIdx(int aIndex) const {
  for (int i = 0, seen = -1; i < Count(); ++i)
    if (Items(i)->Visible() && ++seen == aIndex) return i;
  return -1;
}

int TDBActBaseOptions::GetVisibleIdxIdx(int aIndex) const {
  int visible = 0;
  for (int i = 0; i <= aIndex && i < Count(); ++i)
    if (Items(i)->Visible()) ++visible;
  return visible - 1;
}

bool TDBActBaseOptions::RunningScript() const {
  for (const TDBActBaseOption* o : *this)
    if (o->ScriptRunning()) return true;
  return false;
}

bool TDBActBaseOptions::HasHiddenOptions() const { return VisibleCount() < Count(); }

void TDBActBaseOptions::InitVisibility() {
  struct TRequiredAgain {
    bool& Flag;
    ~TRequiredAgain() { Flag = true; }
  } again{FPercentCreditingRequired};
  FPercentCreditingRequired = false;
  for (int i = 1; i < Count(); ++i) Items(i)->UpdateVisibility();
}

TDBActBaseOption* TDBActBaseOptions::ByName(const std::string& aName) const {
  const int i = GetIndexByName(aName, false);
  return i < 0 ? nullptr : Items(i);
}

bool TDBActBaseOptions::Customized() const {
  for (const TDBActBaseOption* o : *this)
    if (o->Customized()) return true;
  return false;
}

int TDBActBaseOptions::VisibleCount() const {
  int count = 0;
  for (const TDBActBaseOption* o : *this)
    if (o->Visible()) ++count;
  return count;
}

TDBActBaseOption* TDBActBaseOptions::VisibleOptions(int aIndex) const {
  const int i = GetIdxFromVisibleIdx(aIndex);
  return i < 0 ? nullptr : Items(i);
}

void TDBActBaseOptions::ResetRequests() {
  for (TDBActBaseOption* o : *this) o->ResetRequests();
}

TDBActOptionValuesList TDBActBaseOptions::ValuesList() const {
  TDBActOptionValuesList list;
  for (const TDBActBaseOption* o : *this) {
    list.push_back(o->Values());
    // The text keeps only the customisations that count.
    list.back().EditSpouseDollar = o->EditSpouseDollar();
    list.back().EditSpousePercent = o->EditSpousePercent();
  }
  return list;
}

void TDBActBaseOptions::SetValuesList(const TDBActOptionValuesList& aValues) {
  for (const TDBActOptionValues& v : aValues)
    for (TDBActBaseOption* o : *this)
      if (o->IsPrimary() == v.Primary && o->OptionID() == v.OptionID) {
        const TDBActOptionValues own = o->Values();
        o->Values() = v;
        o->Values().Name = own.Name;
        o->Values().Order = own.Order;
        o->Values().EditSpouseDollar = own.EditSpouseDollar;
        o->Values().EditSpousePercent = own.EditSpousePercent;
        break;
      }
}

void TDBActBaseOptions::Assign(const TDBActBaseOptions& aOptions) {
  if (&aOptions == this) return;
  for (const TDBActBaseOption* source : aOptions)
    for (TDBActBaseOption* o : *this)
      if (o->IsPrimary() == source->IsPrimary() && o->OptionID() == source->OptionID()) {
        o->Assign(*source);
        break;
      }
}

}  // namespace kivu
