#include "model/accum/savings_accum_memo.h"

#include <vector>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/accum/savings_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_setting_values.h"
#include "model/employment/employment_history.h"
#include "model/person/retire_person_base.h"
#include "shared/integer_list.h"

namespace kivu {

namespace {

// What the owner's pay calendar, raises, catch-up incomes, ages and limit
// years are made of.
struct TOwnerValues {
  const TRetirePersonBase* Person = nullptr;
  TDateTime DOB = 0, DOE = 0, RetireDate = 0;
  int PayPerYear = 0;
  Currency PayrollIncome, AddIncome;
  double Raises = 0;
  int RaiseCheckNo = 0;
  TPreRetireRaiseMethod RaiseMethod = prrmEveryYear;
  TDateTime RaiseStartDate = 0;
  TRetireYOSMethod YOSMethod = rymDOE;
  TDateTime YOSDate = 0;
  double YOSThroughDate = 0;
  int PlanID = 0;
  int CurrentYear = 0;
  double PreRetireCOLA = 0;
  std::vector<int> AddIncomeChecks;

  explicit TOwnerValues(TRetirePersonBase& p)
      : Person(&p), DOB(p.DOB()), DOE(p.DOE()), RetireDate(p.RetireDate()), PayPerYear(p.PayPerYear()),
        PayrollIncome(p.PayrollIncome()), AddIncome(p.AddIncome()), Raises(p.Raises()),
        RaiseCheckNo(p.RaiseCheckNo()), RaiseMethod(p.RaiseMethod()), RaiseStartDate(p.RaiseStartDate()),
        YOSMethod(p.YOSMethod()), YOSDate(p.YOSDate()), YOSThroughDate(p.YOSThroughDate()), PlanID(p.PlanID()),
        CurrentYear(p.CurrentYear()), PreRetireCOLA(p.PreRetireCOLA()),
        AddIncomeChecks(p.AddIncomeChecks().begin(), p.AddIncomeChecks().end()) {}
  TOwnerValues() = default;
  bool operator==(const TOwnerValues&) const = default;
};

// The account's own values the accumulation reads (its edit count covers
// them too) and the run's: today, the balance date and the settings.
struct TActValues {
  std::uint64_t EditCount = 0;
  int Today = 0;
  TDateTime AccumStartDate = 0;
  int AccumTrackingMethod = 0;
  TRetireTaxMethod TaxMethod = rtmNone;
  bool UseDefaultAccumROR = false;
  double DefaultAccumROR = 0;
  double PreRetireROR = 0;
  TRetireSavingsTaxBasis TaxBasis = rstbFullyTaxable;
  Currency TaxCostBasis, Balance, DepDollar;
  double DepPercent = 0;
  int DepPerYear = 0;
  TRetireActDepMethod DepType = radmDollar;
  TDCRetireActTaxType SavingsActType = rattPreTax;
  bool PairingEnabled = false;
  int CalcPayPerYear = 0;
  double AnnualPercentFee = 0;

  TActValues(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday)
      : EditCount(aEditCount), Today(static_cast<int>(Trunc(aToday))), PreRetireROR(aAct.GetPreRetireROR()),
        TaxBasis(aAct.TaxMethod()), TaxCostBasis(aAct.TaxCostBasis()), Balance(aAct.Balance()),
        DepDollar(aAct.DepDollar()), DepPercent(aAct.DepPercent()), DepPerYear(aAct.DepPerYear()),
        DepType(aAct.DepType()), SavingsActType(aAct.SavingsActType()), PairingEnabled(aAct.PairingEnabled()),
        CalcPayPerYear(aAct.RetireCalc().PayPerYear()), AnnualPercentFee(aAct.RetireCalc().AnnualPercentFee()) {
    const TRetireActMgr* mgr = aAct.ActMgr();
    AccumStartDate = mgr->AccumStartDate();
    AccumTrackingMethod = mgr->AccumTrackingMethod();
    TaxMethod = mgr->Settings().TaxMethod();
    UseDefaultAccumROR = mgr->Settings().UseDefaultAccumROR();
    DefaultAccumROR = mgr->Settings().DefaultAccumROR();
  }
  bool operator==(const TActValues&) const = default;
};

// The kept rows, side by side.
using TKeptRows = std::vector<TPreRetireBalance>;

// Whether every row is plain: rows with transfers are copied too, but
// not plain.
bool CopyRows(TPreRetireBalances& aFrom, TKeptRows& aTo) {
  aTo.clear();
  aTo.reserve(static_cast<std::size_t>(aFrom.Count()));
  bool plain = true;
  for (const TPreRetireBalance* row : aFrom) {
    if (!row->Transfers().IsEmpty()) plain = false;
    aTo.emplace_back(*row);
  }
  return plain;
}

}  // namespace

struct TSavingsAccumMemo::TInputs {
  TActValues Act;
  TOwnerValues Owner;
  TContribLimitValues Limits;
  TDepositIncValues Inc;
  TEmploymentHistory PlanHistory;

  TInputs(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday)
      : Act(aAct, aEditCount, aToday), Owner(*aAct.Person()), Limits(aAct.Limits()), Inc(aAct.DepositIncrease()) {
    PlanHistory.Assign(aAct.Person()->PlanHistory());
  }
  bool Same(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday) const {
    TRetirePersonBase& owner = *aAct.Person();
    return Act == TActValues(aAct, aEditCount, aToday) && Owner == TOwnerValues(owner) &&
           Limits == TContribLimitValues(aAct.Limits()) && Inc == TDepositIncValues(aAct.DepositIncrease()) &&
           !owner.PlanHistory().Different(PlanHistory);
  }
};

struct TSavingsAccumMemo::TOutputs {
  TKeptRows Rows, Annual;
  // The account's rows as they were kept or last put back.
  TPreRetireRowsMark ItemizedMark, AnnualMark;
  // No row has transfers.
  bool PlainRows = false;
  bool HasRMD = false, HasAnnualBalance = false;
  TAnnualContribInfo Limits;
  int PayPerYear = 0;
};

TSavingsAccumMemo::TSavingsAccumMemo() = default;
TSavingsAccumMemo::~TSavingsAccumMemo() = default;

bool TSavingsAccumMemo::KeepableUnpaired(TSavingsAct& aAct) {
  TRetireActMgr* mgr = aAct.ActMgr();
  return mgr && aAct.Person() && !mgr->RiskProfile().Active() && !aAct.AccumRateFunc() &&
         !aAct.AccumAnnualFeeFunc() && aAct.RMDMethod() != 2 && aAct.DepType() != radmMaximum &&
         aAct.DepositIncrease().Method() != sadimCustomize;
}

bool TSavingsAccumMemo::Matches(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday) const {
  return FValid && FInputs && FInputs->Same(aAct, aEditCount, aToday);
}

void TSavingsAccumMemo::NoteInputs(TSavingsAct& aAct, std::uint64_t aEditCount, TDateTime aToday) {
  FValid = false;
  FInputs = std::make_unique<TInputs>(aAct, aEditCount, aToday);
}

void TSavingsAccumMemo::Keep(TSavingsAct& aAct, Currency aTotal, Currency aCostBasis) {
  if (!FInputs) return;
  if (!FOutputs) FOutputs = std::make_unique<TOutputs>();
  TPreRetireValues& values = aAct.PreRetireValues();
  const bool plain = CopyRows(values.ItemizedValues(), FOutputs->Rows);
  FOutputs->PlainRows = CopyRows(values.AnnualValues(), FOutputs->Annual) && plain;
  FOutputs->ItemizedMark.Note(values.ItemizedValues());
  FOutputs->AnnualMark.Note(values.AnnualValues());
  FOutputs->HasRMD = values.HasRMD();
  FOutputs->HasAnnualBalance = values.HasAnnualBalance();
  FOutputs->Limits.Assign(aAct.Limits());
  FOutputs->PayPerYear = aAct.RetireCalc().PayPerYear();
  FTotal = aTotal;
  FCostBasis = aCostBasis;
  FValid = true;
}

void TSavingsAccumMemo::Restore(TSavingsAct& aAct) {
  TPreRetireValues& values = aAct.PreRetireValues();
  TOutputs& out = *FOutputs;
  values.Clear();
  // The yearly rows and their flags follow from the itemized rows and the
  // tracking method, which the inputs compare. The flags are not cleared
  // with the rows: while they are the kept ones, the kept yearly rows are
  // what a rebuild would give.
  if (out.PlainRows && values.HasRMD() == out.HasRMD && values.HasAnnualBalance() == out.HasAnnualBalance) {
    // Rows that nothing wrote since they were kept or last put back are
    // taken back as they are, in place of copies written over them.
    TPreRetireBalances& itemized = values.ItemizedValues();
    if (!itemized.TakeBackMarked(out.ItemizedMark)) {
      itemized.AddCopies(out.Rows);
      out.ItemizedMark.Note(itemized);
    }
    TPreRetireBalances& annual = values.AnnualValues();
    if (!annual.TakeBackMarked(out.AnnualMark)) {
      annual.AddCopies(out.Annual);
      out.AnnualMark.Note(annual);
    }
  } else {
    TPreRetireBalances& rows = values.ItemizedValues();
    for (const TPreRetireBalance& row : out.Rows) rows.Add(std::make_unique<TPreRetireBalance>(row));
    values.UpdateAnnualizedList(out.PayPerYear);
    out.ItemizedMark.Forget();
    out.AnnualMark.Forget();
  }
  aAct.Limits().Assign(out.Limits);
  aAct.SetPercentOfMax(100);
}

void TSavingsAccumMemo::Forget() {
  FValid = false;
  FInputs.reset();
}

}  // namespace kivu
