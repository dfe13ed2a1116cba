// The defined-benefit option records of one person: each visible option with
// its values, costs and the savings it would need, and the option values at
// every retirement age up to 70. Both try the projection with other inputs
// and put the person's and the account's inputs back on every path.
#include <cmath>
#include <exception>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/db_option_data.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_early_retire_act.h"
#include "pension/federal/fed_types.h"
#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/unwind_safe.h"

namespace kivu {

namespace {

constexpr int kLastGridAge = 70;
constexpr int kLatestFederalStartAge = 50;
constexpr int kLatestStartAge = 55;
constexpr double kStartAgeTolerance = 0.001;

// Puts back what the option trials change: the retirement age, the federal
// start method, the active option and the person's change notice; then
// brings the projection up to date for them.
class TOptionTrialRestore {
public:
  TOptionTrialRestore(TRetireCalcs& aCalcs, TRetirePersonBase& aPerson, TDBAccount& aAct)
      : FCalcs(aCalcs), FPerson(aPerson), FAct(aAct), FFedAct(dynamic_cast<TFederalAccount*>(&aAct)),
        FRetireAge(aPerson.RetireAgeInt()), FOptionIdx(aAct.ActiveOptionIdx()),
        FStartMethod(FFedAct ? FFedAct->DistStartMethod() : fdsmNoPenaltyAge), FOnChange(aPerson.OnChange()),
        FExceptions(std::uncaught_exceptions()) {
    // The trials must not mark the whole projection changed at every step.
    FPerson.SetOnChange({});
  }
  TOptionTrialRestore(const TOptionTrialRestore&) = delete;
  TOptionTrialRestore& operator=(const TOptionTrialRestore&) = delete;
  ~TOptionTrialRestore() noexcept(false) {
    FPerson.SetRetireAgeInt(FRetireAge);
    if (FFedAct) FFedAct->SetDistStartMethod(FStartMethod);
    FAct.SetActiveOptionIdx(FOptionIdx);
    FPerson.SetOnChange(FOnChange);
    RunUnwindSafe(FExceptions, [this] { Refresh(); });
  }

private:
  void Refresh() {
    FPerson.Update();
    if (!FAct.Dirty()) FAct.Changed();
    TRetireSavingValues& values = FCalcs.RetireValues();
    values.Invalidate();
    values.CalcAddMonthlySavings(FPerson.ClientSpouse(), rtsmNoTaxes, 0, -1);
    FPerson.RetireDate();
    values.Calculate();
  }

  TRetireCalcs& FCalcs;
  TRetirePersonBase& FPerson;
  TDBAccount& FAct;
  TFederalAccount* FFedAct;
  int FRetireAge;
  int FOptionIdx;
  TFedDistStartMethod FStartMethod;
  TNotifyEvent FOnChange;
  int FExceptions;
};

std::string BothPercentText(const TDBActBaseOption& aOption, const TDBPlanOptions* aPlanOptions) {
  if (aOption.IsPrimary() && aPlanOptions && aPlanOptions->CalcsUsePercentOfPrimary()) return "N/A";
  if (const auto* survivor = dynamic_cast<const TDBActOption*>(&aOption))
    if (survivor->PlanOption()) {
      const std::string text = survivor->PlanOption()->SurvivorPercentText();
      if (!text.empty()) return text;
    }
  const int decimals = aPlanOptions ? std::max(aPlanOptions->NumDecOptionGrid(), 0) : 0;
  return Format("%." + std::to_string(decimals) + "f%%", {aOption.PercentOfPrimary()});
}

std::string SurvivorPercentText(double aPercent, const TDBPlanOptions* aPlanOptions) {
  if (aPercent < 0) return aPlanOptions ? aPlanOptions->PopupText() : std::string();
  return TrimmedPercent(aPercent, aPlanOptions ? aPlanOptions->NumDecSurvivorPercent() : 4);
}

}  // namespace

void TdmDBCalcs::UpdateOptionsGrid(int aCS) {
  if (IsLoggingOn()) DiagLogger().Send("UpdateOptionsGrid");
  TDBAccount* act = DBAct(aCS);
  if (!act) return;
  TOptionTrialRestore restore(FRetireCalcs, FRetireCalcs.Persons(aCS), *act);
  AddOptionRecords(aCS, *act);
  AddOptionGridRecords(aCS, *act);
}

void TdmDBCalcs::AddOptionRecords(int aCS, TDBAccount& aAct) {
  const TDBPlanOptions* planOptions = aAct.DBPlan() ? &aAct.DBPlan()->Options() : nullptr;
  TDBOptionData data(FRetireCalcs);
  data.SetMonthsToWait(FMonthsToWait);
  // The option's yearly incomes are read while it is the active one.
  data.SetSavingsReader([&](TRetireCalcs& aCalcs, TClientSpouse aOwner, double aYearsToWait) {
    if (OnOptionsGridStep) OnOptionsGridStep("savings");
    TDBOptionSavings savings = TDBOptionData::ReadProjectionSavings(aCalcs, aOwner, aYearsToWait);
    if (TDBActBaseOption* active = aAct.ActiveOption()) active->UpdateAnnualValues();
    return savings;
  });
  data.SetDBAct(&aAct);
  data.UpdateData();

  for (int r = 0; r < data.GridData().Count(); ++r) {
    const TDBAccountGridOption& row = data.GridData().Items(r);
    const TDBActBaseOption* option = data.OptionOfRow(r);
    if (!option) continue;
    TDBOptionToPrint* record = FPrintData->DBOptions.Add(
        static_cast<TClientSpouse>(aCS), row.IsPrimary, row.Name, row.ShortName, row.Description,
        BothPercentText(*option, planOptions), row.BothIncome, Currency(row.InitialCost), Currency(row.LifetimeCost),
        SurvivorPercentText(row.ClientPercent, planOptions), row.ClientIncome,
        SurvivorPercentText(row.SpousePercent, planOptions), row.SpouseIncome);
    record->MonthlySavings = Currency(row.SavingsToday);
    record->MonthlySavingsInMonths = Currency(row.SavingsInMonths);
    record->MonthlySavingsPreTax = Currency(row.SavingsPreTax);
    record->MonthlySavingsInMonthsPreTax = Currency(row.SavingsInMonthsPreTax);
    record->MonthlySavingsAfterTax = Currency(row.SavingsAfterTax);
    record->MonthlySavingsInMonthsAfterTax = Currency(row.SavingsInMonthsAfterTax);
  }
}

void TdmDBCalcs::AddOptionGridRecords(int aCS, TDBAccount& aAct) {
  TRetirePersonBase& person = FRetireCalcs.Persons(aCS);
  auto* federal = dynamic_cast<TFederalAccount*>(&aAct);
  const bool federalPlan = aAct.DBPlan() && aAct.DBPlan()->IsFederalPlan();
  if (federal) federal->SetDistStartMethod(fdsmEarliest);
  const int startAge =
      federalPlan && federal
          ? std::min(static_cast<int>(std::ceil(federal->GetEarlyRetireAge().ToDouble())), kLatestFederalStartAge)
          : std::min(person.RetireAgeInt(), kLatestStartAge);
  const TDateTime today = Date();

  TDBActBaseOptions& options = aAct.Options();
  for (int i = 0; i < options.Count(); ++i) {
    TDBActBaseOption* option = options.Items(i);
    if (!option->Visible()) continue;
    for (int age = startAge; age <= kLastGridAge; ++age) {
      if (CalculateDateOfRetire(person.DOB(), age, person.RetireMonth()) < today) continue;
      if (OnOptionsGridStep) OnOptionsGridStep("grid");
      person.SetRetireAgeInt(age);
      person.Update();
      const int spouseAge = person.ShowSpouse() ? static_cast<int>(std::trunc(person.RetireSpouseAge())) : 0;
      if (!aAct.EarlyRetire().RetireAllowed()) continue;
      if (federal && std::fabs(person.RetireAgeDbl() - federal->GetBenefitStartAge().ToDouble()) >= kStartAgeTolerance)
        continue;
      FPrintData->DBOptionGrid.Add(static_cast<TClientSpouse>(aCS), person.RetireDate(), person.RetireAgeInt(),
                                   spouseAge, option->ShortName(), option->MonthlyValue().ToDouble());
    }
  }
}

}  // namespace kivu
