#include "model/tsp/tsp_allocations.h"

#include <cmath>

#include "model/accounts/pre_retire_values.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

}  // namespace

double ContributionShare(double a, double b) { return a + b == 0 ? 0 : a / (a + b); }

// ---- TGFCSIFund ----

TGFCSIFund::TGFCSIFund(TGFCSIFundType aFundType, TTSPAllocChanged aOnChanged)
    : FFundType(aFundType), FOnChanged(std::move(aOnChanged)) {}

std::string TGFCSIFund::Name() const { return kGFCSIFundLetters.at(static_cast<std::size_t>(FFundType)); }

void TGFCSIFund::SetEEContribAlloc(double aValue) {
  if (std::fabs(aValue - FEEContribAlloc) <= 0.0001) return;
  FEEContribAlloc = aValue;
  Notify();
}

void TGFCSIFund::SetValues1(Currency aBalance, double aShare) {
  SetEEContribAlloc(aShare);
  if (std::fabs((aBalance - FBalance).ToDouble()) <= 0.01) return;
  FBalance = aBalance;
  Notify();
}

void TGFCSIFund::Assign(const TGFCSIFund& aFund) {
  FFundType = aFund.FFundType;
  FEEContribAlloc = aFund.FEEContribAlloc;
  FBalance = aFund.FBalance;
  RetireBalance = aFund.RetireBalance;
  EEWeightedAlloc = aFund.EEWeightedAlloc;
  ERWeightedAlloc = aFund.ERWeightedAlloc;
  EEFundsWeightedAlloc = aFund.EEFundsWeightedAlloc;
  ERFundsWeightedAlloc = aFund.ERFundsWeightedAlloc;
}

// ---- TGFCSIFunds ----

TGFCSIFund* TGFCSIFunds::Add(TGFCSIFundType aFundType, Currency aBalance, double aShare) {
  // Filled before the notification is attached: adding does not notify.
  auto fund = std::make_unique<TGFCSIFund>(aFundType, TTSPAllocChanged());
  fund->SetValues1(aBalance, aShare);
  fund->SetOnChanged(FOnChanged);
  return TOwnedList<TGFCSIFund>::Add(std::move(fund));
}

TGFCSIFund* TGFCSIFunds::GetByType(TGFCSIFundType aType) const {
  for (TGFCSIFund* fund : *this)
    if (fund->FundType() == aType) return fund;
  return nullptr;
}

TGFCSIFund* TGFCSIFunds::GetByID(int aID) const {
  for (TGFCSIFund* fund : *this)
    if (fund->ID() == aID) return fund;
  return nullptr;
}

double TGFCSIFunds::TotalEEContribAlloc() const {
  double total = 0;
  for (TGFCSIFund* fund : *this) total += fund->EEContribAlloc();
  return total;
}

Currency TGFCSIFunds::TotalBalance() const {
  Currency total;
  for (TGFCSIFund* fund : *this) total += fund->Balance();
  return total;
}

double TGFCSIFunds::GetElectivePercent(TGFCSIFundType aFundType) const {
  const TGFCSIFund* fund = GetByType(aFundType);
  return fund ? fund->EEWeightedAlloc * 100 : 0;
}

void TGFCSIFunds::CalcFundsWeightedAlloc() {
  const double total = TotalEEContribAlloc();
  for (TGFCSIFund* fund : *this)
    fund->EEFundsWeightedAlloc =
        total > 0 && fund->EEContribAlloc() > 0 ? fund->EEContribAlloc() / total : 0;
}

void TGFCSIFunds::Assign(const TGFCSIFunds& aFunds) {
  if (&aFunds == this) return;
  Allocation = aFunds.Allocation;
  Clear();
  for (TGFCSIFund* src : aFunds) {
    auto* fund = TOwnedList<TGFCSIFund>::Add(std::make_unique<TGFCSIFund>(src->FundType(), FOnChanged));
    fund->Assign(*src);
  }
}

// ---- TTSPMixedAlloc ----

TTSPMixedAlloc::TTSPMixedAlloc(const TRetireActMgr* aActMgr, Currency aContrib, Currency aBalance,
                               TBaseTSPLifeCycleFund* aFund)
    : FContrib(aContrib), FFund(aFund), FPreRetireValues(std::make_unique<TPreRetireValues>(aActMgr)) {
  FBalance = aBalance;
}

TTSPMixedAlloc::~TTSPMixedAlloc() = default;

Currency TTSPMixedAlloc::InitEEContrib() const {
  const TPreRetireBalances& rows = FPreRetireValues->ItemizedValues();
  return rows.Count() < 2 ? FContrib : rows.Items(1)->EEContrib();
}

Currency TTSPMixedAlloc::InitERContrib() const {
  const TPreRetireBalances& rows = FPreRetireValues->ItemizedValues();
  return rows.Count() < 2 ? Currency() : rows.Items(1)->ERContrib();
}

Currency TTSPMixedAlloc::RetireBalance() const { return MoneyRoundCurrency(FPreRetireValues->RetireBalance()); }

void TTSPMixedAlloc::Clear() { FPreRetireValues->Clear(); }

void TTSPMixedAlloc::Assign(const TTSPMixedAlloc& aAlloc) {
  FBalance = aAlloc.FBalance;
  FContrib = aAlloc.FContrib;
  FFund = aAlloc.FFund;
  EEWeightedAlloc = aAlloc.EEWeightedAlloc;
}

// ---- TTSPMixedAllocs ----

TTSPMixedAlloc* TTSPMixedAllocs::Add(TBaseTSPLifeCycleFund* aFund, Currency aContrib, Currency aBalance) {
  auto* alloc = TOwnedList<TTSPMixedAlloc>::Add(std::make_unique<TTSPMixedAlloc>(FActMgr, aContrib, aBalance, aFund));
  Notify();
  return alloc;
}

void TTSPMixedAllocs::Clear() {
  const bool had = !IsEmpty();
  TOwnedList<TTSPMixedAlloc>::Clear();
  if (had) Notify();
}

TTSPMixedAlloc* TTSPMixedAllocs::FindByFund(const TBaseTSPLifeCycleFund* aFund) const {
  if (!aFund) return nullptr;
  for (TTSPMixedAlloc* alloc : *this)
    if (alloc->Fund() && alloc->Fund()->ID() == aFund->ID()) return alloc;
  return nullptr;
}

Currency TTSPMixedAllocs::TotalContrib() const {
  Currency total;
  for (TTSPMixedAlloc* alloc : *this) total += alloc->Contrib();
  return total;
}

Currency TTSPMixedAllocs::TotalBalance() const {
  Currency total;
  for (TTSPMixedAlloc* alloc : *this) total += alloc->Balance();
  return total;
}

bool TTSPMixedAllocs::HasExpiredFunds() const {
  for (TTSPMixedAlloc* alloc : *this)
    if (alloc->Fund() && alloc->Fund()->HasExpired()) return true;
  return false;
}

void TTSPMixedAllocs::Assign(const TTSPMixedAllocs& aAllocs) {
  if (&aAllocs == this) return;
  Allocation = aAllocs.Allocation;
  Clear();
  for (TTSPMixedAlloc* src : aAllocs) Add(src->Fund(), src->Contrib(), src->Balance())->Assign(*src);
}

// ---- TTSPFundAllocs ----

void TTSPFundAllocs::Add(TGFCSIFundType aFundType, Currency aBalance) {
  for (TTSPFundAlloc* item : *this)
    if (item->Fund == aFundType) {
      item->Balance += aBalance;
      return;
    }
  auto item = std::make_unique<TTSPFundAlloc>();
  item->Fund = aFundType;
  item->Balance = aBalance;
  TOwnedList<TTSPFundAlloc>::Add(std::move(item));
}

Currency TTSPFundAllocs::GetBalanceByFundType(TGFCSIFundType aFundType) const {
  for (TTSPFundAlloc* item : *this)
    if (item->Fund == aFundType) return item->Balance;
  return Currency();
}

Currency TTSPFundAllocs::TotalBalance() const {
  Currency total;
  for (TTSPFundAlloc* item : *this) total += item->Balance;
  return total;
}

double TTSPFundAllocs::GetFundTypeAlloc(TGFCSIFundType aFundType) const {
  const Currency total = TotalBalance();
  if (total <= Currency()) return 0;
  return GetBalanceByFundType(aFundType).ToDouble() / total.ToDouble() * 100;
}

void TTSPFundAllocs::SpreadByLifeCycleFund(const TBaseTSPLifeCycleFund& aFund, Currency aAmount, TDateTime aDate) {
  // A fund without quarters has nothing to spread by.
  if (aFund.Allocs().Count() == 0) return;
  const TTSPAllocQuarter& quarter = aFund.GetTSPValuesForDate(aDate);
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI})
    Add(type, Cents(aAmount.ToDouble() * quarter.GetAllocByFundType(type)));
}

// ---- Contribution report rows ----

std::string TTSPActFundContrib::Name() const {
  if (ActType == tatGFCSIFund) return kGFCSIFundLetters.at(static_cast<std::size_t>(FundType));
  const TBaseTSPLifeCycleFund* fund = TSPLifeCycleFunds().ByID(LifeCycleID);
  return fund ? fund->Name() : "(unassigned)";
}

Currency TTSPActFundContrib::GetValueByType(TTSPDataValueType aValueType) const {
  switch (aValueType) {
    case ttdvtContrib: return TtlPayContrib();
    case ttdvtCurrBalance: return CurrentBalance;
    case ttdvtRetireBalance: return RetireBalance;
  }
  return Currency();
}

TTSPActFundContrib* TTSPActFundContribs::Add(TGFCSIFundType aFundType, TTSPActTaxType aTaxType,
                                             Currency aRetireBalance, Currency aCurrentBalance,
                                             Currency aERYearContrib, Currency aERPayContrib,
                                             Currency aEEYearContrib, Currency aEEPayContrib) {
  auto row = std::make_unique<TTSPActFundContrib>();
  row->ActType = tatGFCSIFund;
  row->FundType = aFundType;
  row->TaxType = aTaxType;
  row->RetireBalance = aRetireBalance;
  row->CurrentBalance = aCurrentBalance;
  row->ERYearContrib = aERYearContrib;
  row->ERPayContrib = aERPayContrib;
  row->EEYearContrib = aEEYearContrib;
  row->EEPayContrib = aEEPayContrib;
  return TOwnedList<TTSPActFundContrib>::Add(std::move(row));
}

TTSPActFundContrib* TTSPActFundContribs::Add(int aLifeCycleID, TTSPActTaxType aTaxType, Currency aRetireBalance,
                                             Currency aCurrentBalance, Currency aERYearContrib,
                                             Currency aERPayContrib, Currency aEEYearContrib,
                                             Currency aEEPayContrib) {
  TTSPActFundContrib* row = Add(tspG, aTaxType, aRetireBalance, aCurrentBalance, aERYearContrib, aERPayContrib,
                                aEEYearContrib, aEEPayContrib);
  row->ActType = tatLifeCycleFund;
  row->LifeCycleID = aLifeCycleID;
  return row;
}

}  // namespace kivu
