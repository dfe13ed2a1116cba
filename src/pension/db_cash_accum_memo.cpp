#include "pension/db_cash_accum_memo.h"

#include <algorithm>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/person/retire_person_base.h"
#include "shared/integer_list.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// The plain values the accumulation and the plan's hook read beside what
// the edit count covers: today, the owner's pay calendar and service, the
// values the DB account worked out before the accumulation in the same
// calculation, and the account's own triggers.
struct TPlainInputs {
  std::uint64_t EditCount = 0;
  int Today = 0;
  TDateTime AccumStartDate = 0;
  int AccumTrackingMethod = 0;
  const void* Person = nullptr;
  const void* Plan = nullptr;
  TDateTime DOB = 0, DOE = 0, RetireDate = 0;
  int PayPerYear = 0, CalcPayPerYear = 0, RaiseCheckNo = 0, CurrentYear = 0;
  Currency PayrollIncome, AddIncome;
  double Raises = 0, PreRetireCOLA = 0, RetireYOS = 0;
  Currency FASExact, FASSimple, PrePenalty;
  double Crediting = 0;
  TDateTime BenefitStart = 0;
  TCashActScriptFreq ScriptFreq = casfNever;
  int ScriptFreqValue = 0;
  bool HookActive = false;
  std::uint64_t Handlers = 0;

  TPlainInputs() = default;
  TPlainInputs(TDBCashAccount& aAct, TRetireActMgr& aMgr, TRetirePersonBase& aOwner, TDBAccount& aDB)
      : EditCount(aMgr.EditCount()), Today(static_cast<int>(Trunc(Date()))), AccumStartDate(aMgr.AccumStartDate()),
        AccumTrackingMethod(aMgr.AccumTrackingMethod()), Person(&aOwner), Plan(aDB.Plan()), DOB(aOwner.DOB()),
        DOE(aOwner.DOE()), RetireDate(aOwner.RetireDate()), PayPerYear(aOwner.PayPerYear()),
        CalcPayPerYear(aAct.RetireCalc().PayPerYear()), RaiseCheckNo(aOwner.RaiseCheckNo()),
        CurrentYear(aOwner.CurrentYear()), PayrollIncome(aOwner.PayrollIncome()), AddIncome(aOwner.AddIncome()),
        Raises(aOwner.Raises()), PreRetireCOLA(aOwner.PreRetireCOLA()), RetireYOS(aOwner.RetireYOS()),
        FASExact(aDB.FASExact()), FASSimple(aDB.FASSimple()), PrePenalty(aDB.PrePenaltyValue()),
        Crediting(aDB.CreditingValue()), BenefitStart(aDB.StoredBenefitStartDate()), ScriptFreq(aAct.ScriptFreq()),
        ScriptFreqValue(aAct.ScriptFreqValue()), HookActive(aDB.HookActive(cpcDBCashActAdjContrib)),
        Handlers(TDBCashAccount::AdjContribHandlerCount()) {}
  bool operator==(const TPlainInputs&) const = default;
};

// A contribution rule's settings. The rules notify no one of an edit.
struct TContribValues {
  double Percent = 0, AnnualDollarContribInc = 0;
  Currency Dollar, Balance, PercentDollarOffset;
  int CheckNo = 0, Tiers = 0, YOSIncomeTiers = 0;
  TCashActContribMethod Method = cacmNone;

  TContribValues() = default;
  explicit TContribValues(TDBCashActContrib& c)
      : Percent(c.Percent()), AnnualDollarContribInc(c.AnnualDollarContribInc()), Dollar(c.Dollar()),
        Balance(c.Balance()), PercentDollarOffset(c.PercentDollarOffset()), CheckNo(c.AnnualDollarContribIncCheckNo()),
        Tiers(c.Tiers().Count()), YOSIncomeTiers(c.YOSIncomeTiers().Count()), Method(c.ContribMethod()) {}
  bool operator==(const TContribValues&) const = default;
};

// The accumulator's settings as a run leaves them (the plan's hook writes
// the contribution rules on the way), which are those the next run starts
// from. The accumulator notifies no one of an edit either.
struct TAccumulatorValues {
  TContribValues EE, ER;
  bool RateChanges = false, UsePaycheckValues = false, PayPerYearSet = false, HasLoan = false;
  double ERMatchPercent = 0, ERMaxMatchPercent = 0, ROR = 0, AnnualFeePercent = 0;
  int PayPerYear = 0, StartMonthsBeforeRetire = 0, StartYearsBeforeRetire = 0, StartMonthsFromNow = 0;
  int FundClassID = 0, InterestAccrueMonth = 0, InterestAccrueMethod = 0, InterestCredit = 0;
  TDateTime StartDate = 0, CustomContribStopDate = 0, InitialDate = 0;
  TDBCashActContribStopMethod StopMethod = cacsmRetirement;
  Currency Balance;

  TAccumulatorValues() = default;
  explicit TAccumulatorValues(TDBCashActAccumulator& a)
      : EE(a.EEContrib()), ER(a.ERContrib()), RateChanges(a.EEContrib().RateChanges()),
        UsePaycheckValues(a.UsePaycheckValues()), PayPerYearSet(a.PayPerYearSet()), HasLoan(a.HasLoan()),
        ERMatchPercent(a.ERContrib().ERMatchPercent()), ERMaxMatchPercent(a.ERContrib().ERMaxMatchPercent()),
        ROR(a.ROR()), AnnualFeePercent(a.AnnualFeePercent()), PayPerYear(a.PayPerYear()),
        StartMonthsBeforeRetire(a.StartMonthsBeforeRetire()), StartYearsBeforeRetire(a.StartYearsBeforeRetire()),
        StartMonthsFromNow(a.StartMonthsFromNow()), FundClassID(a.FundClassID()),
        InterestAccrueMonth(a.InterestAccrueMonth()), InterestAccrueMethod(a.InterestAccrueMethod()),
        InterestCredit(static_cast<int>(a.InterestCredit())), StartDate(a.StartDate()),
        CustomContribStopDate(a.CustomContribStopDate()), InitialDate(a.InitialDate()),
        StopMethod(a.ContribsStopMethod()), Balance(a.Balance()) {}
  bool operator==(const TAccumulatorValues&) const = default;
};

// The scripted events, side by side.
struct TEventValue {
  TCashActScriptFreq Freq = casfNever;
  double Value = 0;
  bool operator==(const TEventValue&) const = default;
};

void ReadEvents(TDBCashAccount& aAct, std::vector<TEventValue>& aTo) {
  aTo.clear();
  for (const TCashActScriptEvent* ev : aAct.ScriptEvents()) aTo.push_back({ev->Freq, ev->Value});
}

bool SameEvents(TDBCashAccount& aAct, const std::vector<TEventValue>& aKept) {
  if (static_cast<std::size_t>(aAct.ScriptEvents().Count()) != aKept.size()) return false;
  std::size_t i = 0;
  for (const TCashActScriptEvent* ev : aAct.ScriptEvents())
    if (!(TEventValue{ev->Freq, ev->Value} == aKept[i++])) return false;
  return true;
}

bool SameChecks(TIntegerList& aChecks, const std::vector<int>& aKept) {
  return static_cast<std::size_t>(aChecks.Count()) == aKept.size() &&
         std::equal(aKept.begin(), aKept.end(), aChecks.begin());
}

}  // namespace

struct TDBCashAccumMemo::TInputs {
  TPlainInputs Plain;
  std::vector<TEventValue> Events;
  std::vector<int> AddIncomeChecks;
  // The DB account's script errors before the accumulation.
  std::size_t ScriptErrors = 0;
  TAccumulatorValues Accumulator;
};

struct TDBCashAccumMemo::TOutputs {
  TKeptPreRetireRows Rows;
  TAnnualContribInfo Limits;
  Currency AnnualRMD;
  // Set by the plan's scripts while the account accumulates, and cleared
  // again at the start of every DB calculation.
  TDateTime NormalPayoutStartDate = 0;
  double CustomPayoutROR = 0;
};

TDBCashAccumMemo::TDBCashAccumMemo() = default;
TDBCashAccumMemo::~TDBCashAccumMemo() = default;

bool TDBCashAccumMemo::TakeKept(TDBCashAccount& aAct) {
  FNoted = false;
  TRetireActMgr* mgr = aAct.ActMgr();
  TRetirePersonBase* owner = aAct.Person();
  TDBAccount* db = aAct.OwnerAct();
  if (!mgr || !owner || !db || mgr->RiskProfile().Active()) {
    FValid = false;
    return false;
  }
  const TPlainInputs now(aAct, *mgr, *owner, *db);
  if (!FInputs) FInputs = std::make_unique<TInputs>();
  TInputs& in = *FInputs;
  if (FValid && in.Plain == now && SameEvents(aAct, in.Events) &&
      SameChecks(owner->AddIncomeChecks(), in.AddIncomeChecks) && in.Accumulator == TAccumulatorValues(aAct.Accum())) {
    TOutputs& out = *FOutputs;
    out.Rows.PutInto(aAct.PreRetireValues(), aAct.RetireCalc().PayPerYear());
    aAct.ContribLimits().Assign(out.Limits);
    aAct.RetireCalc().SetAnnualRMD(out.AnnualRMD);
    aAct.SetNormalPayoutStartDate(out.NormalPayoutStartDate);
    aAct.SetCustomPayoutROR(out.CustomPayoutROR);
    return true;
  }
  FValid = false;
  in.Plain = now;
  ReadEvents(aAct, in.Events);
  in.AddIncomeChecks.assign(owner->AddIncomeChecks().begin(), owner->AddIncomeChecks().end());
  in.ScriptErrors = db->ScriptErrors().size();
  FNoted = true;
  return false;
}

void TDBCashAccumMemo::Keep(TDBCashAccount& aAct) {
  if (!FNoted) return;
  FNoted = false;
  TRetireActMgr* mgr = aAct.ActMgr();
  TDBAccount* db = aAct.OwnerAct();
  if (!mgr || !db || db->ScriptErrors().size() != FInputs->ScriptErrors) return;
  if (!FOutputs) FOutputs = std::make_unique<TOutputs>();
  TOutputs& out = *FOutputs;
  if (!out.Rows.Take(aAct.PreRetireValues(), true)) return;
  out.Limits.Assign(aAct.ContribLimits());
  out.AnnualRMD = aAct.RetireCalc().AnnualRMD();
  out.NormalPayoutStartDate = aAct.NormalPayoutStartDate();
  out.CustomPayoutROR = aAct.CustomPayoutROR();
  FInputs->Accumulator = TAccumulatorValues(aAct.Accum());
  // An edit the run made itself (the hook writing a setting that notifies)
  // leaves the count noted before it behind, so the next run goes the
  // full way: it would start from what that edit left.
  FValid = mgr->EditCount() == FInputs->Plain.EditCount;
}

void TDBCashAccumMemo::Forget() {
  FValid = false;
  FNoted = false;
}

}  // namespace kivu
