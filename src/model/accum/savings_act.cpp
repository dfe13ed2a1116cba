#include "model/accum/savings_act.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/accounts/act_transfers.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/accum/savings_accum_memo.h"
#include "model/accum/savings_act_accumulator.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/retire_fund_types.h"
#include "model/person/retire_person_base.h"
#include "model/rmd/rmd_calc.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

TRetirePersonBase* OwnerPerson(const TRetireActMgr* aMgr, TClientSpouse aOwner) {
  if (!aMgr) return nullptr;
  // Asked for several times on every projection month: the client is read
  // once and the household check is made on it directly. An account of the
  // client belongs to the client with or without a spouse; a spouse's
  // account falls back to the client while the household has no spouse.
  // Without a client HasSpouse below raises as before.
  if (TRetirePersonBase* client = aMgr->Client()) {
    if (aOwner != csSpouse || !client->HasSpouse()) return client;
    TRetirePersonBase* spouse = aMgr->Spouse();
    return spouse ? spouse : client;
  }
  return aMgr->HasSpouse() ? aMgr->GetPerson(aOwner) : aMgr->Client();
}

// Keeps an account marked as calculating for a scope. The exit is held as
// it is given: no function object to make and call on every calculation.
template <class TExit>
class TCalculatingScope {
public:
  template <class TEnter>
  TCalculatingScope(TEnter aEnter, TExit aExit) : FExit(std::move(aExit)) {
    aEnter();
  }
  ~TCalculatingScope() { FExit(); }
  TCalculatingScope(const TCalculatingScope&) = delete;
  TCalculatingScope& operator=(const TCalculatingScope&) = delete;

private:
  TExit FExit;
};
template <class TEnter, class TExit>
TCalculatingScope(TEnter, TExit) -> TCalculatingScope<TExit>;

}  // namespace

TSavingsAct::TSavingsAct(TRetireActMgr* aActMgr, TClientSpouse aOwner, int aActID, double aPayoutROR,
                         TRetirePayoutMethod aPayoutMethod)
    : TCashValueAccount(aActMgr, OwnerPerson(aActMgr, aOwner), aPayoutROR, aPayoutMethod, sdsmAtRetirement, 0),
      FClientSpouseID(aOwner),
      FDepositInc(std::make_unique<TCashContribDepositInc>()),
      FYearInherited(YearOf(Date())) {
  SetActID(aActID);
  FSecure.YearInherited = FYearInherited;
  // The account's one limit record serves the accumulation too; only the
  // neutral stand-in of tests leaves the account a record of its own.
  if (auto* record = dynamic_cast<TAccountContribInfo*>(&ContribInfo())) FLimits = &record->Info();
  FRetireCalc = std::make_unique<TCashCalcRetireBalance>(this, FLimits);
  FMaxContribMgr.SetContribPerYear(FDepPerYear);
}

TSavingsAct::~TSavingsAct() = default;

void TSavingsAct::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TSavingsAct*>(&aSource); src && src != this) {
    FClientSpouseID = src->FClientSpouseID;
    FActActive = src->FActActive;
    FDepType = src->FDepType;
    FDepPerYear = src->FDepPerYear;
    FMaxContribMgr.Assign(src->FMaxContribMgr);
    FBalance = src->FBalance;
    FDepPercent = src->FDepPercent;
    FDepDollar = src->FDepDollar;
    FMaxActBalanceCOLA = src->FMaxActBalanceCOLA;
    FDepositInc->Assign(*src->FDepositInc);
    FPreRetireInt = src->FPreRetireInt;
    FRMDMethod = src->FRMDMethod;
    FYearInherited = src->FYearInherited;
    FSecure = src->FSecure;
    FChangeContrib = src->FChangeContrib;
    FSavingsActType = src->FSavingsActType;
    FAssociatedRothAct = src->FAssociatedRothAct;
    FLimits->Assign(*src->FLimits);
    FRetireCalc->Assign(*src->FRetireCalc);
  }
  ++FEditCount;
  TCashValueAccount::Assign(aSource);
}

void TSavingsAct::Changed() {
  ++FEditCount;
  TCashValueAccount::Changed();
}

TRetirePersonBase* TSavingsAct::Person() const { return OwnerPerson(ActMgr(), FClientSpouseID); }

bool TSavingsAct::Dirty() const {
  if (TCashValueAccount::Dirty()) return true;
  const TRetireActMgr* mgr = ActMgr();
  if (!mgr) return false;
  const TRetireCalcSettings& s = mgr->Settings();
  return s.UseDefaultAccumROR() != FUseDefaultAccumRORSnapshot ||
         (s.UseDefaultAccumROR() && ValuesDiffer(s.DefaultAccumROR(), FDefaultAccumRORSnapshot));
}

TRetireSavingsTaxBasis TSavingsAct::TaxMethod() const {
  const TBaseRetireFundTypeClass fund = FLimits->FundClass();
  if (fund && fund->FundType() != dcftNone && fund->SupportsRoth())
    return FSavingsActType == rattRoth ? rstbNoTaxes : rstbFullyTaxable;
  return TCashValueAccount::TaxMethod();
}

// ---- Settings ----

void TSavingsAct::SetClientSpouseID(TClientSpouse aValue) { Store(FClientSpouseID, aValue); }
void TSavingsAct::SetActActive(bool aValue) { Store(FActActive, aValue); }
void TSavingsAct::SetDepType(TRetireActDepMethod aValue) { Store(FDepType, aValue); }
void TSavingsAct::SetDepPerYear(int aValue) {
  Store(FDepPerYear, aValue);
  FMaxContribMgr.SetContribPerYear(aValue);
}
void TSavingsAct::SetBalance(Currency aValue) { Store(FBalance, aValue); }
void TSavingsAct::SetDepPercent(double aValue) { Store(FDepPercent, aValue); }
void TSavingsAct::SetDepDollar(Currency aValue) { Store(FDepDollar, aValue); }
void TSavingsAct::SetMaxActBalanceCOLA(double aValue) { Store(FMaxActBalanceCOLA, aValue); }
void TSavingsAct::SetPreRetireInt(double aValue) { Store(FPreRetireInt, aValue); }
void TSavingsAct::SetRMDMethod(int aValue) { Store(FRMDMethod, aValue); }
void TSavingsAct::SetYearInherited(int aValue) {
  Store(FYearInherited, aValue);
  FSecure.YearInherited = aValue;
}
void TSavingsAct::SetDeceasedBirthYear(int aValue) { Store(FSecure.DeceasedBirthYear, std::max(aValue, 0)); }
void TSavingsAct::SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod aValue) {
  Store(FSecure.StartMethod, aValue);
}
void TSavingsAct::SetSecureActDistMethod(TRetireActRMDSecureActDistMethod aValue) { Store(FSecure.Method, aValue); }
void TSavingsAct::SetSecureActDistYears(std::vector<int> aWeights) { Store(FSecure.Weights, aWeights); }
void TSavingsAct::SetSecureActDistYearsText(const std::string& aText) {
  std::vector<int> weights;
  std::istringstream lines(aText);
  for (std::string line; std::getline(lines, line);) {
    int value = 0;
    if (TryStrToInt(Trim(line), value) && value >= 0) weights.push_back(value);
  }
  SetSecureActDistYears(std::move(weights));
}
void TSavingsAct::SetChangeContrib(bool aValue) { Store(FChangeContrib, aValue); }
void TSavingsAct::SetSavingsActType(TDCRetireActTaxType aValue) { Store(FSavingsActType, aValue); }
void TSavingsAct::SetAssociatedRothAct(const std::string& aValue) {
  if (FAssociatedRothAct == aValue) return;
  InvalidateAssociatedAct();
  FAssociatedRothAct = aValue;
  Changed();
}
void TSavingsAct::SetContribLimitClassID(int aValue) {
  if (FLimits == &FOwnLimits) FLimits->SetFundClassID(aValue);
  TRetireAccount::SetContribLimitClassID(aValue);
  Changed();
}

// ---- Derived ----

TDCFundType TSavingsAct::FundType() const {
  const TBaseRetireFundTypeClass fund = FLimits->FundClass();
  return fund ? fund->FundType() : dcftNone;
}

bool TSavingsAct::PairingEnabled() const {
  const TBaseRetireFundTypeClass fund = FLimits->FundClass();
  return fund && fund->HighIncomeLimitsPreTaxContribToBasic();
}

TRetireActDepMethod TSavingsAct::DepTypeForDate(TDateTime aDate) const {
  if (FDepositInc->Method() == sadimCustomize && CustomContribChanges().Events().Count() > 0)
    if (const TContribChangeEvent* ev = CustomContribChanges().Events().GetEventForDate(aDate))
      return ev->ContribMethod();
  return FDepType;
}

bool TSavingsAct::UsesDepType(TRetireActDepMethod aMethod) const {
  return FDepType == aMethod ||
         (FDepositInc->Method() == sadimCustomize && CustomContribChanges().Events().UsesContribMethod(aMethod));
}

double TSavingsAct::DepValue() const {
  if (FDepType == radmPercentOfPay) return FDepPercent;
  if (FDepType == radmDollar) return FDepDollar.ToDouble();
  return 0;
}

bool TSavingsAct::HasDeposits() const {
  return (FDepType == radmPercentOfPay && FDepPercent > 0) || (FDepType == radmDollar && FDepDollar > Currency()) ||
         FDepType == radmMaximum;
}

bool TSavingsAct::HasContribLimits() const {
  return FLimits->EEAnnualLimit().TotalLimit() > Currency() || FLimits->ERAnnualLimit() > Currency() ||
         FLimits->TotalAnnualLimit() > Currency();
}

Currency TSavingsAct::GetEEContribLimit(bool aIncludeCatchup, bool aIncludeAge60Incease, double aCOLA) {
  const TRetirePersonBase* owner = Person();
  if (!FLimits->HasAnnualLimits() || !owner) return Currency();
  const TRetireActMgr* mgr = ActMgr();
  const int year = mgr ? mgr->CurrentYear() : YearOf(Date());
  FLimits->UpdateLimitsForYear(year, owner->BirthYear(), false, aIncludeCatchup, aIncludeAge60Incease,
                               year >= owner->RMDYear(), aCOLA);
  return FLimits->EEAnnualLimit().TotalLimit();
}

std::string TSavingsAct::DepDescrip() const {
  switch (FDepType) {
    case radmPercentOfPay: return TrimmedPercent(FDepPercent, 4);
    case radmDollar: return TrimmedDollar(FDepDollar);
    case radmMaximum: return "Maximum";
  }
  return "N/A";
}

double TSavingsAct::GetPreRetireROR() const {
  const TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->Settings().UseDefaultAccumROR()) return mgr->Settings().DefaultAccumROR();
  return FPreRetireInt;
}

// ---- Pairing ----

std::vector<TSavingsAct*> TSavingsAct::SameFundTypeActs() const {
  std::vector<TSavingsAct*> result;
  if (!FOwnerList) return result;
  const TDCFundType type = FundType();
  for (TSavingsAct* act : *FOwnerList)
    if (act != this && act->FundType() == type) result.push_back(act);
  return result;
}

TSavingsAct* TSavingsAct::FindAssociatedRothAct() const {
  if (FSavingsActType != rattPreTax || !PairingEnabled() || FAssociatedRothAct.empty()) return nullptr;
  const std::vector<TSavingsAct*> others = SameFundTypeActs();
  // Two pre-tax accounts naming one Roth account are not paired at all.
  for (TSavingsAct* act : others)
    if (act->SavingsActType() == rattPreTax && SameText(act->AssociatedRothAct(), FAssociatedRothAct)) return nullptr;
  for (TSavingsAct* act : others)
    if (act->SavingsActType() == rattRoth && act->UniqueName() == FAssociatedRothAct) return act;
  return nullptr;
}

TSavingsAct* TSavingsAct::FindAssociatedPreTaxAct() const {
  if (FSavingsActType != rattRoth || !PairingEnabled()) return nullptr;
  TSavingsAct* found = nullptr;
  for (TSavingsAct* act : SameFundTypeActs())
    if (act->SavingsActType() == rattPreTax && act->AssociatedRothAct() == UniqueName()) {
      if (found) return nullptr;
      found = act;
    }
  return found;
}

void TSavingsAct::InvalidateAssociatedAct() {
  if (TSavingsAct* roth = FindAssociatedRothAct()) roth->Changed();
}

// ---- Accumulation ----

TSavingsActAccumulator& TSavingsAct::CheckAccumulator(TBaseActAccumulator* aAccumulator, const char* aWhere) const {
  auto* acc = dynamic_cast<TSavingsActAccumulator*>(aAccumulator);
  if (!acc)
    throw EKIVUException(std::string("Unable to handle savings account accumulator in ") + aWhere +
                         ", expected TSavingsActAccumulator but got " +
                         (aAccumulator ? aAccumulator->ClassName() : std::string("nil")));
  return *acc;
}

void TSavingsAct::InitAccum(TBaseActAccumulator* aAccumulator) {
  TSavingsActAccumulator& acc = CheckAccumulator(aAccumulator, "InitAccum");
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->RiskProfile().Active()) {
    acc.SetOnGetRiskProfileRORFactor([mgr](TRetireBaseAct* aAct, TDateTime aStart, TDateTime aEnd, TDateTime aRetire) {
      return mgr->RiskProfile().GetRORFactor(aAct, aRetire, aEnd, aStart);
    });
    if (Person()) acc.SetRetireDate(Person()->RetireDate());
  } else {
    acc.SetOnGetRiskProfileRORFactor(nullptr);
  }
  acc.SetRateForPeriodFunc(AccumRateFunc());
  // Increases count from the day after today; today is read once per run
  // rather than on every period (reading the clock takes a lock).
  const TDateTime today = Date();
  acc.SetOnGetEEDesiredContrib([this, today](TBaseActAccumulator* aSender, TDCContribConfig&, PAccumDate aAccumDate,
                                             Currency, Currency aOtherDeposits) {
    TAnnualContribInfo* limits = aSender->ContribLimits();
    const Currency max = !limits                          ? Currency()
                         : FundType() == dcftCashBalanceER ? limits->ERAnnualLimit()
                                                           : limits->EEAnnualLimit().TotalLimit();
    return DesiredDeposit(aAccumDate, aOtherDeposits, max, today);
  });
}

Currency TSavingsAct::DesiredDeposit(PAccumDate aAccumDate, Currency aOtherDeposits, Currency aMax, TDateTime aToday) {
  TRetireActDepMethod method = FDepType;
  Currency dollar = FDepDollar;
  double percent = FDepPercent;
  TCashContribDepositInc* inc = FDepositInc.get();
  TDateTime incFrom = aToday + 1;
  if (FDepositInc->Method() == sadimCustomize) {
    TContribChangeEvent* ev = CustomContribChanges().Events().GetEventForDate(aAccumDate->Date);
    if (!ev) return Currency();
    method = ev->ContribMethod();
    dollar = ev->DollarContrib();
    percent = ev->PercentContrib();
    inc = &ev->IncInfo();
    incFrom = ev->Date() + 1;
  }
  return TCalcContributionValue::CalcElectiveContribValue4(aAccumDate->Date, incFrom, aMax, aAccumDate->Salary,
                                                           aOtherDeposits, method, percent, dollar, inc,
                                                           FPercentOfMax, &FMaxContribMgr);
}

void TSavingsAct::AfterAccum(TBaseActAccumulator* aAccumulator) {
  TSavingsActAccumulator& acc = CheckAccumulator(aAccumulator, "AfterAccum");
  FinishAccum(acc.TotalAccumBalance(), acc.RetireCostBasis());
}

void TSavingsAct::FinishAccum(Currency aTotalBalance, Currency aCostBasis) {
  SetRetireBalance(aTotalBalance);
  SetRMDAmount(Currency());
  SetRetireCostBasis(CostBasisTransfers().Total() + aCostBasis);
  CostBasisTransfers().Clear();
  UpdateValues();
  if (FRMDMethod == 2 && RMDAmount() == Currency() && Person()) UpdateRMD(Person()->RetireDate());
}

Currency TSavingsAct::CalcInheritedRMD(Currency aEOYBalance, Currency aBalance, int aYear) {
  if (FYearInherited < kSecureActFirstYear) {
    const int birthYear = Person() ? Person()->BirthYear() : 0;
    return TRMDCalcClass::QuickCalcInheritedRMD(birthYear, FYearInherited, aYear, aEOYBalance);
  }
  FSecure.YearInherited = FYearInherited;
  FSecure.BeneficiaryBirthYear = Person() ? Person()->BirthYear() : 0;
  return FSecure.YearlyDist(aEOYBalance, aBalance, aYear);
}

Currency TSavingsAct::GetSecureActMonthlyDist(int aYear, int aMonth, Currency aBalance, TDateTime aDate) {
  FSecure.YearInherited = FYearInherited;
  return FSecure.MonthDist(aYear, aMonth, aBalance, aDate);
}

void TSavingsAct::CalcSecureActEvenDist() {
  FSecure.EvenDist = Currency();
  FSecure.MonthlyDist = Currency();
  if (FBalance <= Currency()) return;
  TRetirePersonBase* owner = Person();
  FSecure.YearInherited = FYearInherited;
  FSecure.RetireYear = owner ? owner->RetireYear() : 0;
  FSecure.RetireMonth = owner ? owner->RetireMonth() : 0;
  const TDateTime retireDate = owner ? owner->RetireDate() : EncodeDate(9999, 12, 31);
  TRetireActMgr* mgr = ActMgr();
  const bool riskProfile = mgr && mgr->RiskProfile().Active();
  const double preROR = GetPreRetireROR();
  const double payoutROR = PayoutROR();
  TInheritedIRADates dates;
  BuildInheritedIRADates(dates, Date(), retireDate, FSecure,
                         [&](TDateTime aDate, int aDays, bool aLeapYear, bool aIsRetirement) {
                           if (riskProfile) return mgr->RiskProfile().GetRORFactor(this, retireDate, aDate, aDate - aDays);
                           const double daily =
                               1 + DeAnnualizeReturn(aIsRetirement ? payoutROR : preROR, aLeapYear ? 366 : 365);
                           return std::pow(daily, aDays);
                         });
  // Past the ten years nothing is left to spread: the balance is due at once.
  if (!dates.HasDists()) return;
  const Currency level = FindLevelInheritedDist(dates, FBalance);
  FSecure.EvenDist = FSecure.StartMethod == rsasImmediate ? level : Currency();
  FSecure.MonthlyDist = Currency(MoneyRound(level.ToDouble() / 12));
}

void TSavingsAct::Calculate() {
  if (!Dirty()) return;
  TCalculatingScope calculating([this] { EnterCalculating(); }, [this] { ExitCalculating(); });
  if (const TRetireActMgr* mgr = ActMgr()) {
    FUseDefaultAccumRORSnapshot = mgr->Settings().UseDefaultAccumROR();
    FDefaultAccumRORSnapshot = mgr->Settings().DefaultAccumROR();
  }
  TCashValueAccount::Calculate();
  TRetirePersonBase* owner = Person();
  // The clock is read once for the calculation (a read takes a lock): the
  // increase date and the kept accumulation's check see the same day.
  const TDateTime today = Date();
  // Yearly increases fall on the day after the owner's raise day.
  if (owner) {
    const TDateTime incDate = EncodeDate(YearOf(today), 1, 1) + owner->RaiseDayOfTheYear();
    FDepositInc->SetIncDate(incDate);
    CustomContribChanges().Events().SetIncDate(incDate);
  }
  FSecure.YearInherited = FYearInherited;
  FSecure.BeneficiaryBirthYear = owner ? owner->BirthYear() : 0;
  FSecure.EvenDist = Currency();
  FSecure.MonthlyDist = Currency();
  FSecure.FirstDistDate = 0;
  FSecure.RetireYear = owner ? owner->RetireYear() : 0;
  FSecure.RetireMonth = owner ? owner->RetireMonth() : 0;
  if (FYearInherited >= kSecureActFirstYear) {
    if (FSecure.Method == rsadEven) CalcSecureActEvenDist();
    if (FSecure.StartMethod == rsasYearAfterRetire) FSecure.FirstDistDate = EncodeDate(FSecure.RetireYear + 1, 1, 31);
  }
  // The Roth side of a pair is accumulated by its pre-tax side.
  if (TSavingsAct* preTax = FindAssociatedPreTaxAct()) {
    if (FAccumMemo) FAccumMemo->Forget();
    if (!preTax->Calculating()) preTax->Calculate();
    return;
  }
  const bool byPay = FDepType == radmPercentOfPay ||
                     (FDepositInc->Method() == sadimCustomize &&
                      CustomContribChanges().Events().UsesContribMethod(radmPercentOfPay));
  TSavingsAct* roth = FindAssociatedRothAct();
  if (!roth && owner) {
    AccumulateAlone(*owner, byPay, today);
    return;
  }
  if (FAccumMemo) FAccumMemo->Forget();
  TActAccumulators list(ActMgr());
  TSavingsActAccumulator acc(this, FLimits);
  std::unique_ptr<TSavingsActAccumulator> rothAcc;
  if (roth) {
    rothAcc = std::make_unique<TSavingsActAccumulator>(roth, FLimits);
    list.Add(rothAcc.get());
    roth->Calculate();
    roth->InitAccum(rothAcc.get());
    roth->PreRetireValues().Clear();
  }
  FRetireCalc->SetPerson(owner);
  acc.ContribConfig().FRolloverCatchupContrib = roth != nullptr;
  if (roth) acc.ContribConfig().FTargetActUniqueName = roth->UniqueName();
  list.Add(&acc);
  InitAccum(&acc);
  PreRetireValues().Clear();
  FRetireCalc->SetPayPerYear(byPay && owner ? owner->PayPerYear() : FDepPerYear);
  FLimits->SetMaxActValueCOLA(1 + FMaxActBalanceCOLA / 100);
  if (owner) FRetireCalc->Calculate(list);
  AfterAccum(&acc);
  if (roth) roth->AfterAccum(rothAcc.get());
}

void TSavingsAct::AccumulateAlone(TRetirePersonBase& aOwner, bool aByPay, TDateTime aToday) {
  FRetireCalc->SetPerson(&aOwner);
  PreRetireValues().Clear();
  FRetireCalc->SetPayPerYear(aByPay ? aOwner.PayPerYear() : FDepPerYear);
  FLimits->SetMaxActValueCOLA(1 + FMaxActBalanceCOLA / 100);
  // The caller found neither side of a Roth pair.
  const bool keepable = TSavingsAccumMemo::KeepableUnpaired(*this);
  if (keepable && FAccumMemo && FAccumMemo->Matches(*this, FEditCount, aToday)) {
    FAccumMemo->Restore(*this);
    FinishAccum(FAccumMemo->Total(), FAccumMemo->CostBasis());
    return;
  }
  if (keepable) {
    if (!FAccumMemo) FAccumMemo = std::make_unique<TSavingsAccumMemo>();
    FAccumMemo->NoteInputs(*this, FEditCount, aToday);
  } else if (FAccumMemo) {
    FAccumMemo->Forget();
  }
  TActAccumulators list(ActMgr());
  TSavingsActAccumulator acc(this, FLimits);
  acc.ContribConfig().FRolloverCatchupContrib = false;
  list.Add(&acc);
  InitAccum(&acc);
  FRetireCalc->Calculate(list);
  if (keepable) FAccumMemo->Keep(*this, acc.TotalAccumBalance(), acc.RetireCostBasis());
  AfterAccum(&acc);
}

}  // namespace kivu
