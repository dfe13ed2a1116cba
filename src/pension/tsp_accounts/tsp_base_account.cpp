#include <cmath>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/max_contrib_mgr.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/tsp_annuities.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

bool SameMoney(Currency a, Currency b) { return std::fabs((a - b).ToDouble()) < 0.005; }
bool SameFloat(double a, double b) { return std::fabs(a - b) < 0.0001; }

}  // namespace

Currency AgencyContrib(Currency aPay, Currency aEEContrib) {
  if (aPay <= Currency()) return Currency();
  const double pay = aPay.ToDouble();
  const double r = aEEContrib.ToDouble() / pay;
  const double amount = r > 0.03 ? pay * 0.04 + (std::min(r, 0.05) - 0.03) * pay * 0.5 : pay * (r + 0.01);
  return Cents(amount);
}

TTSPBaseAccount::TTSPBaseAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TDBBaseCashAccount(aActMgr, aPerson),
      FMixedAllocs(std::make_unique<TTSPMixedAllocs>(aActMgr)),
      FAnnuities(std::make_unique<TTSPAnnuities>(aPerson)),
      FDepositInc(std::make_unique<TCashContribDepositInc>(TNotifyEvent::Of<&TTSPBaseAccount::PartChanged>(this))),
      FMaxContribMgr(std::make_unique<TMaxContribMgr>()) {
  FGFCSIFunds.SetOnChanged([this] { Changed(); });
  FMixedAllocs->SetOnChanged([this] { Changed(); });
  // The account's one limit record serves the simulation; only the neutral
  // stand-in of tests leaves the account a record of its own.
  if (auto* record = dynamic_cast<TAccountContribInfo*>(&ContribInfo())) {
    FLimits = &record->Info();
  } else {
    FOwnLimits = std::make_unique<TAnnualContribInfo>();
    FLimits = FOwnLimits.get();
  }
  FLimits->SetFundClass(TTSPFundLimits::Class());
  if (aPerson) SetActID(static_cast<int>(aPerson->ClientSpouse()));
}

TTSPBaseAccount::~TTSPBaseAccount() = default;

void TTSPBaseAccount::PartChanged(TKIVUObject*) { Changed(); }

const TTSPAnnuityInterestRateConfig* TTSPBaseAccount::AnnuitySettings() const {
  TConfig* config = GetConfig();
  return config ? config->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity") : nullptr;
}

void TTSPBaseAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TTSPBaseAccount*>(&aSource); src && src != this) {
    FGFCSIFunds.Assign(src->FGFCSIFunds);
    FMixedAllocs->Assign(*src->FMixedAllocs);
    FCurrBalance = src->FCurrBalance;
    FContribPercent = src->FContribPercent;
    FContribDollar = src->FContribDollar;
    FAccumROR = src->FAccumROR;
    FAnnuities->Assign(*src->FAnnuities);
    FAnnuityOption = src->FAnnuityOption;
    FAnnuityPayment = src->FAnnuityPayment;
    FIncreasingPayments = src->FIncreasingPayments;
    FAnnuityIncreaseFactor = src->FAnnuityIncreaseFactor;
    FHalfSurvivorPayment = src->FHalfSurvivorPayment;
    FAnnuityStopsAtDeath = src->FAnnuityStopsAtDeath;
    FAnnuityEndDate = src->FAnnuityEndDate;
    FRORMethod = src->FRORMethod;
    FDepositInc->Assign(*src->FDepositInc);
    FMaxContribMgr->Assign(*src->FMaxContribMgr);
    FContribMethod = src->FContribMethod;
  }
  TDBBaseCashAccount::Assign(aSource);
}

// ---- Names ----

std::string TTSPBaseAccount::TSPName(bool aShort, const std::string& aSuffix) const {
  std::string name = aShort ? TRetireCalcSettings::TSPActNameShort() : TRetireCalcSettings::TSPActName();
  name += aSuffix;
  if (Person()) name += OwnerSuffix();
  return name;
}

std::string TTSPBaseAccount::ActName(bool aWithOwner) const {
  std::string prefix;
  if (aWithOwner && Person()) prefix = Person()->ClientSpouse() == csSpouse ? "Spouse " : "Client ";
  return prefix + Name();
}

std::string TTSPBaseAccount::UniqueName() const {
  return ClassName() + "_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

// ---- Calculation ----

void TTSPBaseAccount::Calculate() {
  TDBBaseCashAccount::Calculate();
  FAnnuities->Reset();
  FMaxContribMgr->SetContribPerYear(Person() ? std::max(1, Person()->PayPerYear()) : 1);
}

Currency TTSPBaseAccount::CurrentBalance() {
  const TRetireCalcSettings* s = Settings();
  if (s && s->TSPUseDetailMode() && IsCustomAlloc()) return FMixedAllocs->TotalBalance() + FGFCSIFunds.TotalBalance();
  return FCurrBalance;
}

TAnnuitySurvivorReduceMethod TTSPBaseAccount::AnnuityReduceMethod() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->TSPUsesDefaultSettings() ? TDBBaseCashAccount::AnnuityReduceMethod() : StoredAnnuityReduceMethod();
}

double TTSPBaseAccount::AnnuityReduceValue() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->TSPUsesDefaultSettings() ? TDBBaseCashAccount::AnnuityReduceValue() : StoredAnnuityReduceValue();
}

// ---- Contributions ----

std::string TTSPBaseAccount::ContribDescription() const {
  switch (FContribMethod) {
    case 0: return TrimmedPercent(FContribPercent);
    case 1: return TrimmedDollar(FContribDollar);
    case 2: return "Maximum";
    default: return "N/A";
  }
}

Currency TTSPBaseAccount::ContribValue() const {
  return FContribMethod == 0 ? Currency(FContribPercent) : FContribDollar;
}

Currency TTSPBaseAccount::MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Incease, double aCOLA) {
  const TRetirePersonBase* owner = Person();
  if (!owner) return Currency();
  const TRetireActMgr* mgr = ActMgr();
  const int year = mgr && mgr->CurrentYear() > 0 ? mgr->CurrentYear() : YearOf(Date());
  // The flags ask for the catch-ups; the owner's age decides whether they apply.
  const int birthYear = owner->BirthYear();
  FLimits->UpdateLimitsForYear(year, birthYear, false, aIncludeCatchup && year >= birthYear + 50,
                               aIncludeAge60Incease && IsAge60To63CatchUpAge(year - birthYear),
                               year >= owner->RMDYear(), aCOLA);
  return Currency(std::round(FLimits->EEAnnualLimit().TotalLimit().ToDouble()));
}

Currency TTSPBaseAccount::FundEEContrib(TGFCSIFundType aFundType) const {
  const TGFCSIFund* fund = FGFCSIFunds.GetByType(aFundType);
  const TPreRetireBalances& rows = FundPreRetireValues().ItemizedValues();
  if (!IsCustomAlloc() || !fund || rows.Count() < 2) return Currency();
  return Cents(rows.Items(1)->EEContrib().ToDouble() * fund->EEFundsWeightedAlloc);
}

Currency TTSPBaseAccount::InitEEContrib() const {
  const TPreRetireBalances& rows = PreRetireValues().ItemizedValues();
  return rows.Count() < 2 ? Currency() : rows.Items(1)->EEContrib();
}

Currency TTSPBaseAccount::InitERContrib() const {
  const TPreRetireBalances& rows = PreRetireValues().ItemizedValues();
  return rows.Count() < 2 ? Currency() : rows.Items(1)->ERContrib();
}

Currency TTSPBaseAccount::DesiredContrib(int aPayNo, Currency aPay, TDateTime aDate, TDateTime aToday) {
  (void)aPayNo;
  int method = FContribMethod;
  Currency dollar = FContribDollar;
  double percent = FContribPercent;
  TCashContribDepositInc* inc = FDepositInc.get();
  TDateTime incFrom = aToday + 1;
  if (FDepositInc->Method() == sadimCustomize)
    if (TContribChangeEvent* ev = CustomContribChanges().Events().GetEventForDate(aDate)) {
      method = static_cast<int>(ev->ContribMethod());
      percent = ev->PercentContrib();
      dollar = ev->DollarContrib();
      inc = &ev->IncInfo();
      incFrom = ev->Date() + 1;
    }
  const double share = method == 2 ? PercentOfMax() : 100;
  if (method < 0 || method > 2) return Currency();
  return TCalcContributionValue::CalcElectiveContribValue4(
      aDate, incFrom, Currency(std::round(FLimits->EEAnnualLimit().TotalLimit().ToDouble())), aPay, Currency(),
      static_cast<TRetireActDepMethod>(method), percent, dollar, inc, share, FMaxContribMgr.get());
}

// ---- Setters ----

void TTSPBaseAccount::StoreMoney(Currency& aField, Currency aValue) {
  if (SameMoney(aValue, aField)) return;
  aField = aValue;
  Changed();
}
void TTSPBaseAccount::StoreFloat(double& aField, double aValue) {
  if (SameFloat(aValue, aField)) return;
  aField = aValue;
  Changed();
}

void TTSPBaseAccount::SetCurrBalance(Currency aValue) { StoreMoney(FCurrBalance, aValue); }
void TTSPBaseAccount::SetContribMethod(int aValue) { Store(FContribMethod, aValue); }

// ---- ICashActContrib ----

Currency TTSPBaseAccount::AnnualContribDollar() const {
  const TRetirePersonBase* owner = Person();
  return FContribDollar * (owner ? owner->PayPerYear() : 26);
}

Currency TTSPBaseAccount::ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool /*aRMDAgeThisYear*/,
                                       double aCOLA) {
  return MaxEEAnnualContrib(aIncludeCatchup, aIncludeAge60Increase, aCOLA);
}

double TTSPBaseAccount::MaxContribSharePercent() const {
  return ContribMethod() == radmMaximum ? PercentOfMax() : 0;
}
void TTSPBaseAccount::SetContribPercent(double aValue) { StoreFloat(FContribPercent, aValue); }
void TTSPBaseAccount::SetContribDollar(Currency aValue) { StoreMoney(FContribDollar, aValue); }
void TTSPBaseAccount::SetAccumROR(double aValue) { StoreFloat(FAccumROR, aValue); }
void TTSPBaseAccount::SetRORMethod(int aValue) { Store(FRORMethod, aValue); }
void TTSPBaseAccount::SetAnnuityOption(TFedTSPAnnuityOption aValue) { Store(FAnnuityOption, aValue); }

// ---- The TSP life annuity ----

namespace {

bool IsIncreasingOption(TFedTSPAnnuityOption a) {
  switch (a) {
    case tao2A: case tao2B: case tao2C: case tao4A: case tao4B: case tao4C: case tao4D: return true;
    default: return false;
  }
}

bool IsHalfSurvivorOption(TFedTSPAnnuityOption a) {
  switch (a) {
    case tao3B: case tao3D: case tao4B: case tao4D: case tao5B: case tao5D: return true;
    default: return false;
  }
}

}  // namespace

bool TTSPBaseAccount::TSPAnnuityPurchase(bool aAtStart, Currency& aBalance) {
  if (PayoutMethod() != rpmTSPAnnuity) return false;
  if (!aAtStart) return true;
  TRetirePersonBase* owner = Person();
  if (!owner) return true;
  FAnnuities->SetAnnuityDate(owner->RetireDate());
  FAnnuities->SetBalance(aBalance);
  aBalance = Currency();
  const TTSPAnnuityInterestRateConfig* rate = AnnuitySettings();
  FAnnuities->SetAnnuityInterestRate(rate ? rate->AnnuityRate() : TTSPAnnuityInterestRateConfig::DefaultAnnuityRate);
  FAnnuities->SetRetireCOLA(owner->RetireCOLA());
  FAnnuityPayment = MoneyRoundCurrency(FAnnuities->MonthlyPayout(FAnnuityOption));
  // An option the annuity cannot price (-1) pays nothing.
  if (FAnnuityPayment < Currency()) FAnnuityPayment = Currency();
  FIncreasingPayments = IsIncreasingOption(FAnnuityOption);
  FAnnuityIncreaseFactor = FIncreasingPayments ? TTSPAnnuities::IncreaseFactor() : 1;
  const TRetireCalcSettings* s = Settings();
  const bool singleLife = FAnnuityOption <= tao2C;
  const bool otherJoint = FAnnuityOption >= tao5A && FAnnuityOption <= tao5D;
  FAnnuityStopsAtDeath = singleLife || (otherJoint && s && s->TSPAnnuityOtherBeneIgnoreCashFlow());
  if (FAnnuityStopsAtDeath) {
    FAnnuityEndDate = owner->RetireLifeExpectDate();
    FHalfSurvivorPayment = false;
  } else {
    FHalfSurvivorPayment = IsHalfSurvivorOption(FAnnuityOption);
    const TRetireActMgr* mgr = ActMgr();
    FAnnuityEndDate = mgr ? mgr->FirstDeathDate() : owner->RetireLifeExpectDate();
  }
  return true;
}

bool TTSPBaseAccount::TSPAnnuityPayment(const TRetireMonthPersonInfo& aMonth, Currency& aAmount, Currency& aBalance) {
  if (PayoutMethod() != rpmTSPAnnuity) return false;
  aAmount = FAnnuityPayment;
  aBalance = Currency();
  TRetirePersonBase* owner = Person();
  if (FIncreasingPayments && owner) {
    const TDateTime retire = owner->RetireDate();
    const TDateTime next = retire + 1;
    const int n = CountDOYBetween(retire, aMonth.Date, static_cast<std::uint16_t>(MonthOf(next)), 1);
    if (n >= 2) aAmount = Cents(aAmount.ToDouble() * std::pow(FAnnuityIncreaseFactor, n - 1));
  }
  if (aMonth.Date > FAnnuityEndDate) {
    if (FAnnuityStopsAtDeath) aAmount = Currency();
    else if (FHalfSurvivorPayment) aAmount = Cents(aAmount.ToDouble() / 2);
  }
  return true;
}

}  // namespace kivu
