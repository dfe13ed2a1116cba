#include <algorithm>
#include <cmath>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/max_contrib_mgr.h"
#include "model/income/annual_incomes.h"
#include "model/income/person_income_history.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/tsp_accounts/tsp_fund_growth.h"
#include "pension/tsp_accounts/tsp_simulation_memo.h"
#include "model/tsp/tsp_accumulators.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

// Roth TSP balances have had no required distributions since 2024.
constexpr int kFirstYearWithoutRothRMD = 2024;

}  // namespace

// ---- TTSPRothAccount ----

TTSPRothAccount::TTSPRothAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TTSPBaseAccount(aActMgr, aPerson) {
  SetTaxMethod(rstbNoTaxes);
}

void TTSPRothAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TTSPRothAccount*>(&aSource); src && src != this)
    FIncluded = src->FIncluded;
  TTSPBaseAccount::Assign(aSource);
}

bool TTSPRothAccount::Active() const { return TTSPBaseAccount::Active() && FIncluded; }

bool TTSPRothAccount::IsMixedAlloc() const { return FPreTaxAct && FPreTaxAct->IsMixedAlloc(); }
bool TTSPRothAccount::IsCustomAlloc() const { return FPreTaxAct && FPreTaxAct->IsCustomAlloc(); }

double TTSPRothAccount::PercentOfMax() const {
  if (!Active() || !FPreTaxAct) return 0;
  return 100 - FPreTaxAct->PercentOfMax();
}

TRetireAccount* TTSPRothAccount::ParentAccount() const { return FPreTaxAct; }

void TTSPRothAccount::SetIncluded(bool aValue) {
  if (aValue == FIncluded) return;
  FIncluded = aValue;
  Changed();
  if (FPreTaxAct) FPreTaxAct->Changed();
}

void TTSPRothAccount::Calculate() {
  if (FCalcingFromPreTax || !FPreTaxAct) {
    TTSPBaseAccount::Calculate();
    return;
  }
  FPreTaxAct->Calculate();
}

Currency TTSPRothAccount::CurrentBalance() {
  const TRetireCalcSettings* s = Settings();
  if (s && s->TSPUseDetailMode() && (IsCustomAlloc() || IsMixedAlloc()))
    return MixedAllocs().TotalBalance() + GFCSIFunds().TotalBalance();
  return CurrBalance();
}

int TTSPRothAccount::RMDMethod() const {
  // Asked for every projection month: the year is looked up only when the
  // settings take distributions from the Roth account at all.
  const TRetireCalcSettings* s = Settings();
  if (!s || !s->RMDsFromTSPRoth()) return 0;
  const TRetireActMgr* mgr = ActMgr();
  const int year = mgr && mgr->CurrentYear() > 0 ? mgr->CurrentYear() : YearOf(Date());
  return year < kFirstYearWithoutRothRMD ? 1 : 0;
}

bool TTSPRothAccount::AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) {
  return aMonth.Year < kFirstYearWithoutRothRMD && TTSPBaseAccount::AllowRMDCalc(aMonth);
}

// ---- TTSPAccount ----

TTSPAccount::TTSPAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TTSPRothAccount* aRothAct)
    : TTSPBaseAccount(aActMgr, aPerson),
      FRothAct(aRothAct),
      FFundRates(std::make_unique<TTSPFundRates>()),
      FAccumulators(std::make_unique<TBaseTSPAccumulators>()) {
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI}) FFundRates->Add(type, 0);
  FRothContribConfig.FTaxType = rattRoth;
  FPreTaxContribConfig.FTaxType = rattPreTax;
  FRothContribConfig.FIncomeAllowsCatchUp = true;
  FPreTaxContribConfig.FIncomeAllowsCatchUp = true;
  if (FRothAct) {
    FRothAct->SetContribMethod(ContribMethod());
    FRothAct->FPreTaxAct = this;
  }
}

TTSPAccount::~TTSPAccount() {
  if (FRothAct) FRothAct->FPreTaxAct = nullptr;
  FRothAct = nullptr;
}

void TTSPAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TTSPAccount*>(&aSource); src && src != this) {
    FLifeCycleFund = src->FLifeCycleFund;
    FHasERContrib = src->FHasERContrib;
    if (FRothAct && src->FRothAct) FRothAct->Assign(*src->FRothAct);
    FFundRates->Assign(*src->FFundRates);
    FHasLoan = src->FHasLoan;
    FLoanPercentRoth = src->FLoanPercentRoth;
    FLoanNumPayments = src->FLoanNumPayments;
    FLoanPayment = src->FLoanPayment;
    FPreTaxPercentOfMax = src->FPreTaxPercentOfMax;
  }
  TTSPBaseAccount::Assign(aSource);
}

bool TTSPAccount::IsMixedAlloc() const { return FLifeCycleFund && FLifeCycleFund->IsMixed(); }
bool TTSPAccount::IsCustomAlloc() const { return FLifeCycleFund && FLifeCycleFund->IsCustom(); }

Currency TTSPAccount::FundERContrib(TGFCSIFundType aFundType) const {
  const TGFCSIFund* fund = GFCSIFunds().GetByType(aFundType);
  const TPreRetireBalances& rows = FundPreRetireValues().ItemizedValues();
  if (!IsCustomAlloc() || !fund || rows.Count() < 2) return Currency();
  return Cents(rows.Items(1)->ERContrib().ToDouble() * fund->ERFundsWeightedAlloc);
}

double TTSPAccount::PercentOfMax() const { return RothActive() ? FPreTaxPercentOfMax : 100; }

std::string TTSPAccount::Name() const { return TSPName(false, RothActive() ? " Pre-Tax" : ""); }
std::string TTSPAccount::ShortName() const { return TSPName(true, RothActive() ? " Pre-Tax" : ""); }

double TTSPAccount::RateForDate(int aSelector, TDateTime aDate, double aRate) const {
  TRetirePersonBase* owner = Person();
  if (!owner || aDate >= owner->RetireDate()) return TTSPBaseAccount::RateForDate(aSelector, aDate, aRate);
  return FundMixDailyFactor(*this, aDate) - 1;
}

double TTSPAccount::FundMixDailyFactor(const TTSPBaseAccount& aAct, TDateTime aDate) const {
  // A custom mix grows by its own funds' yearly rates (1 here); a lifecycle
  // fund by its quarter's mix; a mixed allocation by both, weighted.
  if (!FLifeCycleFund) return 1;
  if (FLifeCycleFund->IsMixed()) return TSPMixedDailyFactor(aAct, *FFundRates, aDate).value_or(1);
  if (FLifeCycleFund->IsCustom() || FLifeCycleFund->Allocs().Count() == 0) return 1;
  const TTSPAllocQuarter& quarter = FLifeCycleFund->GetTSPValuesForDate(aDate);
  return FFundRates->GetAllocROR(quarter, IsLeapYear(YearOf(aDate)));
}

void TTSPAccount::Invalidate() {
  TTSPBaseAccount::Invalidate();
  if (FRothAct) FRothAct->Invalidate();
}

bool TTSPAccount::RothTakesPart() const {
  if (!RothActive()) return false;
  TRetirePersonBase* owner = Person();
  if (owner) owner->IncomeHistory().CheckForUpdate();
  return FRothAct->CurrBalance() > Currency() || (ContribMethod() == 2 && FPreTaxPercentOfMax < 100) ||
         FRothAct->ContribValue() > Currency() ||
         (owner && owner->IncomeHistory().Annual().CapReachedAfterAge49()) ||
         (FHasLoan && FLoanNumPayments > 0 && FLoanPercentRoth > 0 && FLoanPayment > Currency());
}

// ---- Setters ----

void TTSPAccount::SetLifeCycleFund(TBaseTSPLifeCycleFund* aValue) { Store(FLifeCycleFund, aValue); }
void TTSPAccount::SetHasERContrib(bool aValue) { Store(FHasERContrib, aValue); }
void TTSPAccount::SetHasLoan(bool aValue) { Store(FHasLoan, aValue); }
void TTSPAccount::SetLoanPercentRoth(double aValue) { StoreFloat(FLoanPercentRoth, aValue); }
void TTSPAccount::SetLoanNumPayments(int aValue) { Store(FLoanNumPayments, aValue); }
void TTSPAccount::SetLoanPayment(Currency aValue) { StoreMoney(FLoanPayment, aValue); }
void TTSPAccount::SetPreTaxPercentOfMax(double aValue) { StoreFloat(FPreTaxPercentOfMax, aValue); }

// ---- Fund weights ----

void TTSPAccount::CalcEEWeightedAlloc(TTSPBaseAccount& aAct, bool aMixed) {
  double total = aAct.GFCSIFunds().TotalEEContribAlloc();
  if (aMixed) total += aAct.MixedAllocs().TotalContrib().ToDouble();
  for (TGFCSIFund* fund : aAct.GFCSIFunds())
    fund->EEWeightedAlloc = total > 0 && fund->EEContribAlloc() > 0 ? fund->EEContribAlloc() / total : 0;
  if (aMixed)
    for (TTSPMixedAlloc* alloc : aAct.MixedAllocs())
      alloc->EEWeightedAlloc = total > 0 && alloc->Contrib() > Currency() ? alloc->Contrib().ToDouble() / total : 0;
}

void TTSPAccount::UpdateERWeights() {
  const bool roth = RothActive();
  const bool mixed = IsMixedAlloc();
  if (roth)
    for (TGFCSIFund* fund : FRothAct->GFCSIFunds())
      if (fund->EEContribAlloc() > 0 && !GFCSIFunds().GetByType(fund->FundType()))
        GFCSIFunds().Add(fund->FundType(), Currency(), 0);
  Currency p, r;
  TRetirePersonBase* owner = Person();
  if (ContribMethod() != 0) {
    p = ContribDollar();
    r = FRothAct ? FRothAct->ContribDollar() : Currency();
  } else {
    const double perPay = owner ? owner->PayrollIncome().ToDouble() : 0;
    p = Cents(ContribPercent() * 0.01 * perPay);
    r = FRothAct ? Cents(FRothAct->ContribPercent() * 0.01 * perPay) : Currency();
  }
  if (!roth) r = Currency();
  double sP = 0, sR = 0;
  if (mixed) {
    for (TTSPMixedAlloc* alloc : MixedAllocs()) sP += alloc->EEWeightedAlloc;
    if (roth)
      for (TTSPMixedAlloc* alloc : FRothAct->MixedAllocs()) sR += alloc->EEWeightedAlloc;
  }
  const double mixedParts = p.ToDouble() * sP + r.ToDouble() * sR;
  const double t = (p + r).ToDouble();
  double erTotal = 0;
  for (TGFCSIFund* fund : GFCSIFunds()) {
    fund->ERWeightedAlloc = 0;
    fund->ERFundsWeightedAlloc = 0;
    if (t <= 0) continue;
    double amount = Cents(fund->EEWeightedAlloc * p.ToDouble()).ToDouble();
    if (roth)
      if (const TGFCSIFund* rf = FRothAct->GFCSIFunds().GetByType(fund->FundType()); rf && rf->EEWeightedAlloc > 0)
        amount += RoundToDecimals(rf->EEWeightedAlloc * r.ToDouble(), 4);
    const double fundsPart = t - mixedParts;
    fund->ERFundsWeightedAlloc = fundsPart > 0 ? amount / fundsPart : 0;
    fund->ERWeightedAlloc = amount / t;
    erTotal += fund->ERWeightedAlloc;
  }
  // Agency money of an employee who puts nothing into the funds goes to G.
  if (erTotal == 0 && sP == 0 && sR == 0) {
    TGFCSIFund* g = GFCSIFunds().GetByType(tspG);
    if (!g) g = GFCSIFunds().Add(tspG, Currency(), 0);
    g->ERWeightedAlloc = 1;
    g->ERFundsWeightedAlloc = 1;
  }
}

void TTSPAccount::UpdateGFCSIFunds() {
  if (!IsCustomAlloc()) return;
  const bool roth = RothActive();
  const bool mixed = IsMixedAlloc();
  if (roth) FRothAct->GFCSIFunds().CalcFundsWeightedAlloc();
  GFCSIFunds().CalcFundsWeightedAlloc();
  if (roth) CalcEEWeightedAlloc(*FRothAct, mixed);
  CalcEEWeightedAlloc(*this, mixed);
  if (FHasERContrib) UpdateERWeights();
  std::vector<TTSPBaseAccount*> acts;
  if (roth) acts.push_back(FRothAct);
  acts.push_back(this);
  for (TTSPBaseAccount* act : acts) {
    const double funds = act->GFCSIFunds().TotalEEContribAlloc();
    const double allocs = act->MixedAllocs().TotalContrib().ToDouble();
    if (mixed) {
      act->GFCSIFunds().Allocation = ContributionShare(funds, allocs);
      act->MixedAllocs().Allocation = ContributionShare(allocs, funds);
    } else {
      act->GFCSIFunds().Allocation = 1;
      act->MixedAllocs().Allocation = 0;
    }
  }
}

// ---- Report views ----

void TTSPCurrentAlloc::GetClientAlloc(const TBaseTSPLifeCycleFund& aFund, TTSPFundAllocs& aAllocation) const {
  const TDateTime today = Date();
  if (!aFund.IsCustom()) {
    if (FAct->CurrBalance() > Currency()) aAllocation.SpreadByLifeCycleFund(aFund, FAct->CurrBalance(), today);
    return;
  }
  for (TGFCSIFund* fund : FAct->GFCSIFunds())
    if (fund->Balance() > Currency()) aAllocation.Add(fund->FundType(), fund->Balance());
  if (aFund.IsMixed())
    for (TTSPMixedAlloc* alloc : FAct->MixedAllocs())
      if (alloc->Balance() > Currency() && alloc->Fund())
        aAllocation.SpreadByLifeCycleFund(*alloc->Fund(), alloc->Balance(), today);
}

void TTSPCurrentAlloc::GetLifeCycleAlloc(int aID, TTSPFundAllocs& aAllocation) {
  if (const TBaseTSPLifeCycleFund* fund = TSPLifeCycleFunds().ByID(aID))
    aAllocation.SpreadByLifeCycleFund(*fund, Currency(100000), Date());
}

void TTSPContribAlloc::GetContribInfo(const TBaseTSPLifeCycleFund& aFund, TTSPActFundContribs& aContribs) const {
  if (FAct->Dirty() && !FAct->Calculating()) FAct->Calculate();
  const int n = FAct->Person() ? std::max(1, FAct->Person()->PayPerYear()) : 1;
  const TTSPActTaxType tax = FAct->TaxType();
  const Currency retire = FAct->RetireBalanceStored();
  if (aFund.IsCustom()) {
    for (TGFCSIFund* fund : FAct->GFCSIFunds()) {
      const Currency ee = FAct->FundEEContrib(fund->FundType());
      const Currency er = FAct->FundERContrib(fund->FundType());
      if (fund->Balance() > Currency() || fund->RetireBalance > Currency() || ee > Currency() || er > Currency())
        aContribs.Add(fund->FundType(), tax, fund->RetireBalance, fund->Balance(), MoneyRoundCurrency(er * n),
                      MoneyRoundCurrency(er), MoneyRoundCurrency(ee * n), MoneyRoundCurrency(ee));
    }
    if (aFund.IsMixed())
      for (TTSPMixedAlloc* alloc : FAct->MixedAllocs()) {
        const Currency ee = alloc->InitEEContrib(), er = alloc->InitERContrib();
        aContribs.Add(alloc->Fund() ? alloc->Fund()->ID() : 0, tax, alloc->RetireBalance(), alloc->Balance(),
                      er * n, er, ee * n, ee);
      }
    return;
  }
  const Currency ee = FAct->InitEEContrib(), er = FAct->InitERContrib();
  if (ee > Currency() || er > Currency() || FAct->CurrBalance() > Currency() || retire > Currency())
    aContribs.Add(aFund.ID(), tax, retire, FAct->CurrBalance(), er * n, er, ee * n, ee);
}

}  // namespace kivu
