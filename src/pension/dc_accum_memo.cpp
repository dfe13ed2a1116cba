#include "pension/dc_accum_memo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/accum/dc_accumulators.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/contrib_setting_values.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/contrib_change_events.h"
#include "model/income/annual_incomes.h"
#include "model/income/person_income_history.h"
#include "model/income/person_paychecks.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {

// The values an accumulation read, written once in order and later read
// back in the same order against what is there now: comparing takes no
// allocation. Numbers are compared bit for bit.
class TInputTape {
public:
  void StartWriting() {
    FWriting = true;
    FWords.clear();
    FTexts.clear();
  }
  void StartReading() {
    FWriting = false;
    FSame = true;
    FWord = 0;
    FText = 0;
  }
  // Every value read back as written, and no more or fewer.
  bool Same() const { return FSame && FWord == FWords.size() && FText == FTexts.size(); }

  // Read back a few hundred times a run: kept inline.
  [[gnu::always_inline]] void Word(std::uint64_t aValue) {
    if (FWriting) Write(aValue);
    else FSame = FSame && FWord < FWords.size() && FWords[FWord] == aValue;
    ++FWord;
  }
  void Put(double aValue) { Word(std::bit_cast<std::uint64_t>(aValue)); }
  void Put(Currency aValue) { Word(static_cast<std::uint64_t>(aValue.Raw())); }
  void Put(bool aValue) { Word(aValue ? 1 : 0); }
  void Put(int aValue) { Word(static_cast<std::uint64_t>(static_cast<std::int64_t>(aValue))); }
  void Put(const void* aValue) { Word(reinterpret_cast<std::uintptr_t>(aValue)); }
  template <class E>
    requires std::is_enum_v<E>
  void Put(E aValue) {
    Put(static_cast<int>(aValue));
  }
  void Put(const std::string& aValue) {
    if (FWriting) FTexts.push_back(aValue);
    else if (FSame) FSame = FText < FTexts.size() && FTexts[FText] == aValue;
    ++FText;
  }
  template <class... T>
  void Put(const T&... aValues)
    requires(sizeof...(T) > 1)
  {
    (Put(aValues), ...);
  }

private:
  [[gnu::noinline]] void Write(std::uint64_t aValue) { FWords.push_back(aValue); }

  bool FWriting = true;
  bool FSame = false;
  std::vector<std::uint64_t> FWords;
  std::vector<std::string> FTexts;
  std::size_t FWord = 0;
  std::size_t FText = 0;
};

void PutTiers(TInputTape& t, const TEEContribTierItems& aTiers) {
  t.Put(aTiers.Count());
  for (const TEEContribTierItem* tier : aTiers) t.Put(tier->High(), tier->Percent());
}

void PutMatching(TInputTape& t, const TDCERBaseMatchingContrib& aRule) {
  t.Put(aRule.Tiers().Count());
  for (const TContribTier* tier : aRule.Tiers()) t.Put(tier->High(), tier->Percent(), tier->MaxPercent());
  t.Put(aRule.MatchPercent(), aRule.MatchMaxPercent(), aRule.MatchMaxDollar(), aRule.CalcTiered());
}

// Every setting of the plan's employee and employer rules, its fee, waiting
// period, fund and flags: the rules read them at each paycheck.
void PutPlan(TInputTape& t, const TDCPlan& p) {
  const TEEContrib& ee = p.EEContrib();
  t.Put(p.PlanID(), ee.AfterTaxPercent(), ee.PreTaxMethod(), ee.PreTaxPercent(), ee.Mandatory(), ee.AllowElective(),
        ee.DollarOffset(), ee.RateChanges(), ee.AddPercentContribAboveSSIL(), ee.DollarContrib(), ee.CapLastYear());
  t.Put(ee.SkipPaycheckDepSchedule().Count());
  for (int check : ee.SkipPaycheckDepSchedule()) t.Put(check);
  PutTiers(t, ee.TieredContribs());
  t.Put(ee.YOSIncomeTiers().Count());
  for (const TEEContribYOSIncomeTier* tier : ee.YOSIncomeTiers()) {
    t.Put(tier->MaxYOS());
    PutTiers(t, tier->Tiers());
  }
  const TDCERContrib& er = p.ERContrib();
  PutMatching(t, er);
  t.Put(er.DollarContribValue(), er.DollarContribFreq(), er.TierMethod(), er.CustomCalcValue(), er.Percent(),
        er.AllowCustomValues(), er.ConditionalEEMin(), er.ConditionalERContrib(), er.StoredAggregateLimit(),
        er.HasDollarContrib(), er.CustomOverride(), er.DepositTiming(), static_cast<int>(er.EditableMethods()),
        er.MatchHasTrueUp(), er.SSWB().Active(), er.SSWB().PercentBelow(), er.SSWB().PercentAbove());
  const TDCProfitSharing& sharing = er.ProfitSharing();
  t.Put(sharing.FlatPercent(), sharing.MaxDollar(), sharing.Method(), sharing.SSICustomPercent(), sharing.SSIMethod(),
        sharing.EmployeeClasses().Count());
  for (const TDCProfitSharingEmployerClass* c : sharing.EmployeeClasses()) t.Put(c->EmployeeClass(), c->Percent());
  const TDCERRothMatchingContrib& roth = p.ERRothContrib();
  PutMatching(t, roth);
  t.Put(roth.ERMatchesWithPreTaxContrib(), p.HasRothAct(), p.AnnualPercentFee(), p.QualifyingYears(),
        p.ScriptedYOSRequired(), p.ScriptedAgeRequired(), p.AllowsPreRetireTx(), static_cast<int>(p.ContribPlanType()),
        static_cast<const void*>(p.FundClass()));
}

// What one part puts into the accumulation.
void PutPart(TInputTape& t, bool aActive, const IDCAccumAccount& aAct, double aElectivePercent,
             Currency aElectiveDollar, const TBaseActAccumulator& aAccumulator) {
  t.Put(aActive, aAct.ActBalance(), aAct.AccumROR(), aElectivePercent, aElectiveDollar, aAct.ContribMethod(),
        aAccumulator.InitialDate());
}

// The paychecks a calendar from aStart to retirement takes: those from the
// first after aStart to the last up to retirement, and the one after it,
// whose date the last entry looks ahead to.
void PutPaychecks(TInputTape& t, TPersonPaychecks& aPaychecks, TDateTime aStart, TDateTime aRetireDate) {
  const int first = aPaychecks.IndexOfNextDate(false, aStart);
  const int last = aPaychecks.IndexOfPriorDate(true, aRetireDate);
  const int count = aPaychecks.Count();
  t.Put(first, last, last + 1 < count);
  for (int i = std::max(first, 0); i <= last + 1 && i < count; ++i) {
    const TPersonPaycheck& c = *aPaychecks.Items(i);
    t.Put(c.Date, c.CheckNo, c.Income);
  }
}

// The owner's dates, ages, yearly incomes (the catch-up rule reads the year
// before each year) and the paychecks the calendar takes. The age at the
// end of each year follows from the birth date alone.
void PutOwner(TInputTape& t, TRetirePersonBase& p, TDateTime aStart) {
  t.Put(static_cast<const void*>(&p), p.DOB(), p.DOE(), p.RetireDate(), p.DOEValid(), p.AgeAtDOE(), p.PreRetireCOLA(),
        p.BirthYear(), p.RMDYear(), p.PayPerYear(), p.RaiseDayOfTheYear());
  const TPersonAnnualIncomes& annual = p.IncomeHistory().Annual();
  const int last = YearOf(p.RetireDate()) + 1;
  for (int year = YearOf(aStart) - 1; year <= last; ++year) {
    const TPersonAnnualIncome* income = annual.ItemForYear(year);
    t.Put(income != nullptr);
    if (income) t.Put(income->Income);
  }
  PutPaychecks(t, p.IncomeHistory().Paychecks(), aStart, p.RetireDate());
}

void PutInputs(TInputTape& t, TDCAccount& a, TDateTime aToday) {
  const TRetireActMgr& mgr = *a.ActMgr();
  t.Put(aToday, mgr.AccumStartDate(), mgr.CurrentYear(), mgr.AccumTrackingMethod(), mgr.Settings().TaxMethod());
  PutPlan(t, *a.DCPlan());
  PutOwner(t, *a.Person(), mgr.AccumStartDate());
  const TDCRothAccount& roth = a.RothAct();
  PutPart(t, a.Active(), a, a.ElectivePercent(), a.ElectiveDollar(), a.Accumulator());
  PutPart(t, roth.Active(), roth, roth.ElectivePercent(), roth.ElectiveDollar(), roth.Accumulator());
  t.Put(a.PreTaxPercentOfMax(), a.RetireCalc().AnnualPercentFee(), a.AllowRothAct(), roth.Enabled(),
        a.AllowEEContrib(), a.AllowERContrib(), a.ProfitSharingClass(), a.DepositPayPeriods(),
        a.RetireCalc().PayPerYear(), roth.TaxMethod(), roth.TaxCostBasis());
}

// The limit record's settings. The first period's year preparation writes
// the record's age and salary limit before anything reads them (the
// calendar has a period: see Keepable), so what the last run left there is
// no input.
TContribLimitValues LimitSettings(const TAnnualContribInfo& aLimits) {
  TContribLimitValues values(aLimits);
  values.EOYAge = 0;
  values.AnnualSalaryLimit = Currency();
  return values;
}

}  // namespace

struct TDCAccumMemo::TInputs {
  TInputTape Tape;
  // Kept as the structures the other accumulations compare.
  TContribLimitValues Limits;
  TDepositIncValues Inc, RothInc;
};

struct TDCAccumMemo::TOutputs {
  TKeptPreRetireRows Values, RothValues;
  bool RothActive = false;
  TAnnualContribInfo Limits;
  Currency AnnualRMD;
};

TDCAccumMemo::TDCAccumMemo() = default;
TDCAccumMemo::~TDCAccumMemo() = default;

bool TDCAccumMemo::Keepable(TDCAccount& aAct, TDateTime aToday) {
  TRetireActMgr* mgr = aAct.ActMgr();
  TRetirePersonBase* owner = aAct.Person();
  const TDCPlan* plan = aAct.DCPlan();
  if (!mgr || !owner || !plan || plan->HasCustomCalcs() || plan->MaxYOSRequired() > 0 || mgr->RiskProfile().Active())
    return false;
  if (aAct.HasAccumRateFunc() || aAct.AnnualFeeAccumFunc()) return false;
  const TDCRothAccount& roth = aAct.RothAct();
  if (aAct.HasLoan() || roth.HasLoan() || aAct.ContribMethod() == radmMaximum || roth.ContribMethod() == radmMaximum)
    return false;
  if (aAct.DepositIncrease().Method() == sadimCustomize || roth.DepositIncrease().Method() == sadimCustomize ||
      aAct.CustomContribChangeCount() > 0 || roth.CustomContribChangeCount() > 0)
    return false;
  // The calendar starts on the balance date: only scripts move it.
  if (aAct.Accumulator().InitialDate() > 0 || roth.Accumulator().InitialDate() > 0) return false;
  // A calendar of the owner's paychecks with at least one paycheck, whose
  // every entry the inputs hold; the generic calendar reads more of the
  // owner.
  TPersonPaychecks& paychecks = owner->IncomeHistory().Paychecks();
  const TDateTime firstPaycheck = paychecks.NextPaycheckDate(true, Trunc(aToday));
  const int first = paychecks.IndexOfNextDate(false, mgr->AccumStartDate());
  const int last = paychecks.IndexOfPriorDate(true, owner->RetireDate());
  return owner->PayPerYear() == aAct.RetireCalc().PayPerYear() && firstPaycheck >= 0 &&
         owner->RetireDate() >= firstPaycheck && first >= 0 && last >= first;
}

bool TDCAccumMemo::TakeKept(TDCAccount& aAct, TDateTime aToday) {
  if (!FInputs) FInputs = std::make_unique<TInputs>();
  TInputs& in = *FInputs;
  if (FValid) {
    in.Tape.StartReading();
    PutInputs(in.Tape, aAct, aToday);
    if (in.Tape.Same() && in.Limits == LimitSettings(aAct.Limits()) &&
        in.Inc == TDepositIncValues(aAct.DepositIncrease()) &&
        in.RothInc == TDepositIncValues(aAct.RothAct().DepositIncrease())) {
      TOutputs& out = *FOutputs;
      const int payPerYear = aAct.RetireCalc().PayPerYear();
      out.Values.PutInto(aAct.PreRetireValues(), payPerYear);
      if (out.RothActive) out.RothValues.PutInto(aAct.RothAct().PreRetireValues(), payPerYear);
      aAct.Limits().Assign(out.Limits);
      aAct.RetireCalc().SetAnnualRMD(out.AnnualRMD);
      return true;
    }
  }
  FValid = false;
  in.Tape.StartWriting();
  PutInputs(in.Tape, aAct, aToday);
  in.Limits = LimitSettings(aAct.Limits());
  in.Inc = TDepositIncValues(aAct.DepositIncrease());
  in.RothInc = TDepositIncValues(aAct.RothAct().DepositIncrease());
  FNoted = true;
  return false;
}

void TDCAccumMemo::Keep(TDCAccount& aAct, Currency aBalance, Currency aRothBalance) {
  if (!FNoted) return;
  FNoted = false;
  if (!FOutputs) FOutputs = std::make_unique<TOutputs>();
  TOutputs& out = *FOutputs;
  out.RothActive = aAct.RothAct().Active();
  // The accumulation's rows may carry an extra value, which the copies keep.
  FValid = out.Values.Take(aAct.PreRetireValues(), true);
  if (out.RothActive) FValid = out.RothValues.Take(aAct.RothAct().PreRetireValues(), true) && FValid;
  out.Limits.Assign(aAct.Limits());
  out.AnnualRMD = aAct.RetireCalc().AnnualRMD();
  FBalance = aBalance;
  FRothBalance = aRothBalance;
}

void TDCAccumMemo::Forget() {
  FValid = false;
  FNoted = false;
}

}  // namespace kivu
