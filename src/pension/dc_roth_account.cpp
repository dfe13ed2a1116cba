#include "pension/dc_roth_account.h"

#include <algorithm>
#include <cmath>

#include "pension/dc_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/dc_accumulators.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

bool DoublesDiffer(double a, double b) { return std::fabs(a - b) > 0.0001; }

}  // namespace

Currency TDCRothMaxContribMgr::GetContrib(Currency aAnnualLimit, double aPercentOfMax) const {
  return MoneyRoundCurrency(TMaxContribMgr::GetContrib(aAnnualLimit, aPercentOfMax));
}

TDCRothAccount::TDCRothAccount(TDCAccount* aDCAct, TRetirePersonBase* aPerson)
    : TCashValueAccount(aDCAct->ActMgr(), aPerson, 0, rpmAsNeeded, sdsmAtRetirement, 0),
      FDCAct(aDCAct),
      FIncInfo(std::make_unique<TCashContribDepositInc>()),
      FMaxContribMgr(aDCAct) {
  // The Roth part draws on the DC account's limits: both parts are always
  // accumulated together.
  FAccumulator = std::make_unique<TDCRothAccumulator>(this, &aDCAct->Limits());
  FAccumulator->SetOnGetEEDesiredContrib(
      [this](TBaseActAccumulator*, TDCContribConfig&, PAccumDate aAccumDate, Currency, Currency) {
        return EEContribution(*aAccumDate);
      });
  // The Roth part's pre-retirement tables carry no employer columns.
  PreRetireValues().SetHasERContrib(false);
  SetTaxMethod(rstbNoTaxes);
}

TDCRothAccount::~TDCRothAccount() { FAccumulator.reset(); }

void TDCRothAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TDCRothAccount*>(&aSource); src && src != this) {
    FEnabled = src->FEnabled;
    FActBalance = src->FActBalance;
    FAccumROR = src->FAccumROR;
    FElectivePercent = src->FElectivePercent;
    FElectiveDollar = src->FElectiveDollar;
    FContribMethod = src->FContribMethod;
    FMaxContribMgr.Assign(src->FMaxContribMgr);
    FIncInfo->Assign(*src->FIncInfo);
    FHasLoan = src->FHasLoan;
    FLoanNumPayments = src->FLoanNumPayments;
    FLoanPayment = src->FLoanPayment;
  }
  TCashValueAccount::Assign(aSource);
}

// ---- The account kind ----

TDCPlan* TDCRothAccount::DCPlan() const { return FDCAct->DCPlan(); }

bool TDCRothAccount::Active() const {
  return TCashValueAccount::Active() && DCPlan() && FEnabled && DCPlan()->HasRothAct();
}

std::string TDCRothAccount::ActName(bool aWithOwner) const {
  const TRetirePersonBase* owner = Person();
  const std::string label = owner && owner->ClientSpouse() == csSpouse ? "Spouse" : "Client";
  return (aWithOwner ? label + ": " : std::string()) + FDCAct->ActName(false) + ", Roth";
}

std::string TDCRothAccount::Name() const {
  return FDCAct->ActName(false) + " Roth" + (Person() ? OwnerSuffix() : std::string());
}

std::string TDCRothAccount::UniqueName() const {
  return ClassName() + "_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

TRetireAccount* TDCRothAccount::ParentAccount() const { return FDCAct; }
bool TDCRothAccount::IndexContribLimits() const { return FDCAct->IndexContribLimits(); }
bool TDCRothAccount::IndexERContribLimits() const { return FDCAct->IndexERContribLimits(); }

double TDCRothAccount::RetireROR() const {
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->RiskProfile().Active()) return mgr->RiskProfile().RetireROR();
  return PayoutROR();
}

int TDCRothAccount::RMDMethod() const {
  const TRetireActMgr* mgr = ActMgr();
  return mgr && mgr->Settings().RMDsFrom401kRoth() ? 1 : 0;
}

// A designated Roth account computes no required distribution for 2024 and
// later years, whatever the setting says (SECURE 2.0 Act § 325).
bool TDCRothAccount::AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) {
  return aMonth.Year < kFirstYearWithoutDesignatedRothRMD;
}

void TDCRothAccount::UpdateRMD(TDateTime aDate) {
  if (YearOf(aDate) >= kFirstYearWithoutDesignatedRothRMD) {
    SetRMDAmount(Currency());
    return;
  }
  TCashValueAccount::UpdateRMD(aDate);
}

bool TDCRothAccount::AllowPreRetireTransfer() const { return DCPlan() && DCPlan()->AllowsPreRetireTx(); }

void TDCRothAccount::Changed() {
  TCashValueAccount::Changed();
  if (FDCAct) FDCAct->Changed();
}

void TDCRothAccount::ParentChanged() {
  SetDirty(true);
  MonthlyValues().Clear();
}

void TDCRothAccount::Init() {
  const bool active = Active();
  FAccumulator->SetActive(active);
  if (active) FAccumulator->SetROR(FAccumROR);
}

void TDCRothAccount::TakeAccumulation(Currency aRetireBalance) {
  SetRetireBalance(aRetireBalance);
  SetRMDAmount(Currency());
  SetRetireCostBasis(Currency());
}

void TDCRothAccount::Calculate() { CalculateOn(Date()); }

void TDCRothAccount::CalculateOn(TDateTime aToday) {
  if (!FParentCalc) {
    FDCAct->Calculate();
    return;
  }
  EnterCalculating();
  try {
    TCashValueAccount::Calculate();
    TRetirePersonBase* owner = Person();
    TRetireActMgr* mgr = ActMgr();
    if (mgr && mgr->RiskProfile().Active()) {
      FAccumulator->SetOnGetRiskProfileRORFactor(
          [mgr](TRetireBaseAct* aAct, TDateTime aStart, TDateTime aEnd, TDateTime aRetire) {
            return mgr->RiskProfile().GetRORFactor(aAct, aRetire, aEnd, aStart);
          });
      if (owner) FAccumulator->SetRetireDate(owner->RetireDate());
    } else {
      FAccumulator->SetOnGetRiskProfileRORFactor(nullptr);
    }
    if (owner) {
      const TDateTime incDate = EncodeDate(YearOf(aToday), 1, 1) + owner->RaiseDayOfTheYear();
      FIncInfo->SetIncDate(incDate);
      CustomContribChanges().Events().SetIncDate(incDate);
    }
    TDCPlan* plan = DCPlan();
    if (plan && FDCAct->AllowERContrib() && plan->ERRothContrib().HasERContrib()) {
      FAccumulator->SetUseEEContribWithPreTax(plan->ERRothContrib().ERMatchesWithPreTaxContrib());
      FAccumulator->SetOnGetERContrib([this](TBaseActAccumulator*, PAccumDate aAccumDate, Currency aEEContrib,
                                             Currency aERBaseContrib, Currency, Currency) {
        return ERContribution(*aAccumDate, aEEContrib, aERBaseContrib);
      });
    } else {
      FAccumulator->SetOnGetERContrib(nullptr);
    }
  } catch (...) {
    ExitCalculating();
    throw;
  }
  ExitCalculating();
}

// ---- Deposits ----

Currency TDCRothAccount::EEContribution(TAccumDate& aDate) {
  TDCPlan* plan = DCPlan();
  if (plan && !plan->EEContrib().PaycheckHasContribution(aDate.PaycheckNo)) return Currency();
  TRetireActDepMethod method = FContribMethod;
  double percent = FElectivePercent;
  Currency dollar = FElectiveDollar;
  TCashContribDepositInc* inc = FIncInfo.get();
  TDateTime incFrom = FDCAct->AccumToday() + 1;
  if (FIncInfo->Method() == sadimCustomize)
    if (TContribChangeEvent* ev = CustomContribChanges().Events().GetEventForDate(aDate.Date)) {
      method = ev->ContribMethod();
      percent = ev->PercentContrib();
      dollar = ev->DollarContrib();
      inc = &ev->IncInfo();
      incFrom = ev->Date() + 1;
    }
  const double share =
      method == radmMaximum && FDCAct->ContribMethodForDate(aDate.Date) == radmMaximum
          ? 100 - FDCAct->PreTaxPercentOfMax()
          : 100;
  return MoneyRoundCurrency(TCalcContributionValue::CalcElectiveContribValue4(
      aDate.Date, incFrom, FDCAct->Limits().EEAnnualLimit().TotalLimit(), aDate.Salary, Currency(), method, percent,
      dollar, inc, share, &FMaxContribMgr));
}

Currency TDCRothAccount::ERContribution(TAccumDate& aDate, Currency aEEContrib, Currency /*aEROutside*/) {
  TDCPlan* plan = DCPlan();
  if (!plan || FAccumulator->UseEEContribWithPreTax()) return Currency();
  return MoneyRoundCurrency(plan->ERRothContrib().Contribution(aDate.YOS, aDate.Salary.ToDouble(),
                                                               aDate.YTDSalary.ToDouble(), aEEContrib.ToDouble(),
                                                               FDCAct->Limits().AnnualSalaryLimit().ToDouble()));
}

// ---- Settings ----

void TDCRothAccount::SetEnabled(bool aValue) { Store(FEnabled, aValue); }

void TDCRothAccount::SetActBalance(Currency aValue) {
  if (!CurrencyDiffers(aValue, FActBalance)) return;
  FActBalance = aValue;
  Changed();
}

void TDCRothAccount::SetAccumROR(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The rate of return must be a number");
  if (!DoublesDiffer(aValue, FAccumROR)) return;
  FAccumROR = aValue;
  Changed();
}

void TDCRothAccount::SetElectivePercent(double aValue) {
  if (!std::isfinite(aValue) || aValue < 0) throw EPensionRangeException("The elective percent cannot be negative");
  if (!DoublesDiffer(aValue, FElectivePercent)) return;
  FElectivePercent = aValue;
  Changed();
}

void TDCRothAccount::SetElectiveDollar(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The elective contribution cannot be negative");
  if (std::fabs((aValue - FElectiveDollar).ToDouble()) <= 0.01) return;
  FElectiveDollar = aValue;
  Changed();
}

void TDCRothAccount::SetContribMethod(TRetireActDepMethod aValue) {
  CheckEnumOrdinal(aValue);
  Store(FContribMethod, aValue);
}

void TDCRothAccount::SetHasLoan(bool aValue) { Store(FHasLoan, aValue); }

void TDCRothAccount::SetLoanNumPayments(int aValue) {
  if (aValue < 0) throw EPensionRangeException("The number of loan payments cannot be negative");
  Store(FLoanNumPayments, aValue);
}

void TDCRothAccount::SetLoanPayment(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The loan payment cannot be negative");
  if (!CurrencyDiffers(aValue, FLoanPayment)) return;
  FLoanPayment = aValue;
  Changed();
}

// ---- Derived ----

double TDCRothAccount::ContribValue() const {
  switch (FContribMethod) {
    case radmPercentOfPay: return FElectivePercent;
    case radmDollar: return FElectiveDollar.ToDouble();
    default: return 0;
  }
}

void TDCRothAccount::SetContribValue(double aValue) {
  if (FContribMethod == radmPercentOfPay) SetElectivePercent(aValue);
  else if (FContribMethod == radmDollar) SetElectiveDollar(Currency(aValue));
}

std::string TDCRothAccount::ContribValuePic() const {
  switch (FContribMethod) {
    case radmPercentOfPay: return TrimmedPercent(FElectivePercent, 4);
    case radmDollar: return TrimmedDollar(FElectiveDollar);
    case radmMaximum: return "Maximum";
  }
  return "N/A";
}

bool TDCRothAccount::HasContrib() const {
  return FElectivePercent > 0 || FElectiveDollar > Currency() || FContribMethod == radmMaximum;
}

Currency TDCRothAccount::DollarContribCalc() const {
  if (FContribMethod == radmDollar) return FElectiveDollar;
  const TRetirePersonBase* owner = Person();
  if (!owner || owner->PayPerYear() < 1) return Currency();
  return Cents(owner->PayrollIncome().ToDouble() / owner->PayPerYear() * FElectivePercent / 100);
}

TRetireActDepMethod TDCRothAccount::ContribMethodForDate(TDateTime aDate) const {
  if (CustomContribChanges().Events().Count() > 0)
    if (const TContribChangeEvent* ev = CustomContribChanges().Events().GetEventForDate(aDate))
      return ev->ContribMethod();
  return FContribMethod;
}

int TDCRothAccount::CustomContribChangeCount() const { return CustomContribChanges().Events().Count(); }

const IDCAccumPlanAccount& TDCRothAccount::PreTaxAccount() const { return *FDCAct; }

bool TDCRothAccount::UsesMaxContribMethod() const {
  return FContribMethod == radmMaximum ||
         (FIncInfo->Method() == sadimCustomize && CustomContribChanges().Events().UsesContribMethod(radmMaximum));
}

bool TDCRothAccount::HasDepositInc() const {
  const TRetirePersonBase* owner = Person();
  return FIncInfo->HasDepositIncrease(owner ? owner->Raises() : 0, FContribMethod, ContribValue(),
                                      &CustomContribChanges().Events());
}

double TDCRothAccount::RothPercentOfMax() const {
  return FDCAct->ContribMethod() == radmMaximum ? 100 - FDCAct->PreTaxPercentOfMax() : 100;
}

Currency TDCRothAccount::MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA) {
  const TRetirePersonBase* owner = Person();
  if (!owner) return Currency();
  const TRetireActMgr* mgr = ActMgr();
  const int year = mgr ? mgr->CurrentYear() : YearOf(Date());
  TAnnualContribInfo& limits = FDCAct->Limits();
  limits.UpdateLimitsForYear(year, owner->BirthYear(), false, aIncludeCatchup && year >= owner->BirthYear() + 50,
                             aIncludeAge60Increase, year >= owner->RMDYear(), aCOLA);
  return limits.EEAnnualLimit().TotalLimit();
}

// ---- ICashActContrib ----

Currency TDCRothAccount::AnnualContribDollar() const {
  const TRetirePersonBase* owner = Person();
  return FElectiveDollar * (owner ? owner->PayPerYear() : 12);
}

Currency TDCRothAccount::ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool /*aRMDAgeThisYear*/,
                                      double aCOLA) {
  return MaxEEAnnualContrib(aIncludeCatchup, aIncludeAge60Increase, aCOLA);
}

bool TDCRothAccount::DCPlanHasRothAct() const { return FDCAct->HasRothAct(); }
bool TDCRothAccount::RothPairOtherUsesMaximum() const { return FDCAct->ContribMethod() == radmMaximum; }
double TDCRothAccount::DCPreTaxPercentOfMax() const { return FDCAct->PreTaxPercentOfMax(); }

}  // namespace kivu
