#include "pension/tsp_accounts/tsp_simulation_memo.h"

#include <string>
#include <vector>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/contrib_setting_values.h"
#include "model/income/annual_incomes.h"
#include "model/income/person_income_history.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/tsp_accounts/tsp_fund_growth.h"
#include "model/tsp/tsp_accumulators.h"

namespace kivu {

namespace {

// Every field of a contribution configuration, the walk's state included.
struct TConfigValues {
  bool IncomeAllowsCatchUp = false;
  bool RolloverCatchupContrib = false;
  Currency ExcessContrib;
  std::string TargetActUniqueName;
  TDCRetireActTaxType TaxType = rattPreTax;

  explicit TConfigValues(const TDCContribConfig& a)
      : IncomeAllowsCatchUp(a.FIncomeAllowsCatchUp), RolloverCatchupContrib(a.FRolloverCatchupContrib),
        ExcessContrib(a.FExcessContrib), TargetActUniqueName(a.FTargetActUniqueName), TaxType(a.FTaxType) {}
  bool operator==(const TConfigValues&) const = default;
};

// What one side of the pair puts into the walk.
struct TSideValues {
  bool Active = false;
  Currency CurrBalance;
  int ContribMethod = 0;
  double ContribPercent = 0;
  Currency ContribDollar;
  double Rate = 0;
  TDepositIncValues Inc;
  TContribLimitValues Limits;

  TSideValues(const TTSPBaseAccount& aAct, double aRate)
      : Active(aAct.Active()), CurrBalance(aAct.CurrBalance()), ContribMethod(aAct.ContribMethod()),
        ContribPercent(aAct.ContribPercent()), ContribDollar(aAct.ContribDollar()), Rate(aRate),
        Inc(aAct.DepositIncrease()), Limits(aAct.Limits()) {}
  bool operator==(const TSideValues&) const = default;
};

// What the owner's pay, raises, ages and yearly income caps give the walk,
// for each calendar year from today's to the retirement year.
struct TOwnerValues {
  const TRetirePersonBase* Person = nullptr;
  int PayPerYear = 0;
  TDateTime RetireDate = 0;
  Currency PayrollIncome;
  int RaiseCheckNo = 0;
  double RaiseFactor = 0;
  int RaiseDayOfTheYear = 0;
  int BirthYear = 0;
  int RMDYear = 0;
  double PreRetireCOLA = 0;
  std::vector<bool> RaiseYears;
  struct TYearCap {
    bool Known = false;
    bool BelowCap = false;
    Currency Cap, Income;
    bool operator==(const TYearCap&) const = default;
  };
  std::vector<TYearCap> Caps;

  TOwnerValues(TRetirePersonBase& p, TDateTime aToday)
      : Person(&p), PayPerYear(p.PayPerYear()), RetireDate(p.RetireDate()), PayrollIncome(p.PayrollIncome()),
        RaiseCheckNo(p.RaiseCheckNo()), RaiseFactor(p.RaiseFactor()), RaiseDayOfTheYear(p.RaiseDayOfTheYear()),
        BirthYear(p.BirthYear()), RMDYear(p.RMDYear()), PreRetireCOLA(p.PreRetireCOLA()) {
    const TPersonAnnualIncomes& annual = p.IncomeHistory().Annual();
    // From the year before: its wages decide the first year's catch-up.
    for (int year = YearOf(aToday - 1) - 1; year <= YearOf(RetireDate); ++year) {
      RaiseYears.push_back(p.AllowRaiseForYear(year));
      TYearCap& cap = Caps.emplace_back();
      if (const TPersonAnnualIncome* income = annual.ItemForYear(year)) {
        cap.Known = true;
        cap.BelowCap = income->BelowCap;
        cap.Cap = income->Cap;
        cap.Income = income->Income;
      }
    }
  }
  bool operator==(const TOwnerValues&) const = default;
};

// What the yearly rows of a part are built from besides its rows: the
// tracking method and first year of the manager the rows belong to.
struct TYearlyValues {
  bool HasMgr = false;
  int TrackingMethod = 0;
  int CurrentYear = 0;

  explicit TYearlyValues(const TPreRetireValues& aValues) {
    if (const TRetireActMgr* mgr = aValues.ActMgr()) {
      HasMgr = true;
      TrackingMethod = mgr->AccumTrackingMethod();
      CurrentYear = mgr->CurrentYear();
    }
  }
  bool operator==(const TYearlyValues&) const = default;
};

}  // namespace

struct TTSPSimulationMemo::TInputs {
  TDateTime Today = 0;
  TOwnerValues Owner;
  TSideValues PreTax;
  bool HasRoth = false;
  bool RothActive = false;
  bool RothTakesPart = false;
  std::vector<TSideValues> Roth;
  TConfigValues PreTaxConfig, RothConfig;
  bool HasERContrib = false;
  bool HasLoan = false;
  int LoanNumPayments = 0;
  Currency LoanPayment;
  double LoanPercentRoth = 0;
  TYearlyValues PreTaxYearly, RothYearly;
  std::vector<double> PreTaxGrowth, RothGrowth;

  static double RateOf(const TTSPAccount& aPair, const TTSPBaseAccount& aAct) {
    const TRetireCalcSettings* s = aPair.Settings();
    if (const std::optional<double> funds = TSPCustomFundRate(s, aAct, aPair.FundRates())) return *funds;
    return s && s->UseDefaultAccumROR() && aPair.RORMethod() == 1 ? s->DefaultAccumROR() : aAct.AccumROR();
  }

  TInputs(TTSPAccount& aAct, TDateTime aToday)
      : Today(aToday), Owner(*aAct.Person(), aToday), PreTax(aAct, RateOf(aAct, aAct)),
        HasRoth(aAct.FRothAct != nullptr), RothActive(aAct.RothActive()), RothTakesPart(aAct.RothTakesPart()),
        PreTaxConfig(aAct.FPreTaxContribConfig), RothConfig(aAct.FRothContribConfig),
        HasERContrib(aAct.FHasERContrib), HasLoan(aAct.FHasLoan), LoanNumPayments(aAct.FLoanNumPayments),
        LoanPayment(aAct.FLoanPayment), LoanPercentRoth(aAct.FLoanPercentRoth),
        PreTaxYearly(aAct.PreRetireValues()),
        RothYearly(aAct.FRothAct ? TYearlyValues(aAct.FRothAct->PreRetireValues()) : PreTaxYearly) {
    if (aAct.FRothAct) Roth.emplace_back(*aAct.FRothAct, RateOf(aAct, *aAct.FRothAct));
    const TRetireCalcSettings* s = aAct.Settings();
    PreTaxGrowth = TSPDatedGrowthKey(s, aAct.LifeCycleFund(), aAct, aAct.FundRates());
    if (aAct.FRothAct) RothGrowth = TSPDatedGrowthKey(s, aAct.LifeCycleFund(), *aAct.FRothAct, aAct.FundRates());
  }
  bool operator==(const TInputs&) const = default;
};

struct TTSPSimulationMemo::TOutputs {
  TKeptPreRetireRows PreTaxRows, RothRows;
  TAnnualContribInfo PreTaxLimits, RothLimits;
  TDCContribConfig PreTaxConfig, RothConfig;
  Currency PreTaxBalance, RothBalance;
};

TTSPSimulationMemo::TTSPSimulationMemo() = default;
TTSPSimulationMemo::~TTSPSimulationMemo() = default;

namespace {

bool Keepable(const TTSPBaseAccount* aAct) {
  return !aAct || (aAct->ContribMethod() != 2 && aAct->DepositIncrease().Method() != sadimCustomize);
}

}  // namespace

bool TTSPSimulationMemo::TakeKept(TTSPAccount& aAct, TDateTime aToday, int aPayPerYear) {
  if (!aAct.Person() || !Keepable(&aAct) || !Keepable(aAct.FRothAct)) {
    Forget();
    return false;
  }
  auto inputs = std::make_unique<TInputs>(aAct, aToday);
  if (FValid && FInputs && *FInputs == *inputs) {
    TOutputs& out = *FOutputs;
    aAct.FAccumulators->Clear();
    out.PreTaxRows.PutInto(aAct.PreRetireValues(), aPayPerYear);
    aAct.Limits().Assign(out.PreTaxLimits);
    aAct.FPreTaxContribConfig = out.PreTaxConfig;
    aAct.FRothContribConfig = out.RothConfig;
    if (aAct.FRothAct) {
      out.RothRows.PutInto(aAct.FRothAct->PreRetireValues(), aPayPerYear);
      // The walk moves the Roth limits only while the Roth side is active.
      if (aAct.RothActive()) aAct.FRothAct->Limits().Assign(out.RothLimits);
      aAct.FRothAct->SetRetireBalance(out.RothBalance);
    }
    aAct.SetRetireBalance(out.PreTaxBalance);
    return true;
  }
  FValid = false;
  FInputs = std::move(inputs);
  return false;
}

void TTSPSimulationMemo::Keep(TTSPAccount& aAct) {
  if (!FInputs) return;
  if (!FOutputs) FOutputs = std::make_unique<TOutputs>();
  TOutputs& out = *FOutputs;
  // The walk's rows carry no extra value; rows with one are not kept.
  FValid = out.PreTaxRows.Take(aAct.PreRetireValues(), false);
  out.RothRows = TKeptPreRetireRows();
  if (aAct.FRothAct) FValid = out.RothRows.Take(aAct.FRothAct->PreRetireValues(), false) && FValid;
  out.PreTaxLimits.Assign(aAct.Limits());
  if (aAct.RothActive()) out.RothLimits.Assign(aAct.FRothAct->Limits());
  out.PreTaxConfig = aAct.FPreTaxContribConfig;
  out.RothConfig = aAct.FRothContribConfig;
  out.PreTaxBalance = aAct.RetireBalanceStored();
  out.RothBalance = aAct.FRothAct ? aAct.FRothAct->RetireBalanceStored() : Currency();
}

void TTSPSimulationMemo::Forget() {
  FValid = false;
  FInputs.reset();
}

}  // namespace kivu
