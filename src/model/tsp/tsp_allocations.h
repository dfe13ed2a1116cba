#pragma once
// How a TSP account's money is invested when it is not one lifecycle fund:
// its share and balance in each of the five funds and, for a mixed
// allocation, a list of lifecycle funds with their shares. The weights by
// which employee and agency money are spread over the funds live here; the
// accounts fill them. Shares are percents, weights fractions.
#include <functional>
#include <memory>
#include <string>

#include "model/model_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TBaseTSPLifeCycleFund;
class TPreRetireValues;
class TRetireActMgr;

enum TTSPDataValueType : int { ttdvtContrib, ttdvtCurrBalance, ttdvtRetireBalance };

using TTSPAllocChanged = std::function<void()>;

// a / (a + b); 0 when both are 0.
double ContributionShare(double a, double b);

class TBaseTSPAllocation {
public:
  virtual ~TBaseTSPAllocation() = default;
  Currency Balance() const { return FBalance; }
  void SetBalance(Currency aValue) { FBalance = aValue; }

protected:
  Currency FBalance;
};

class TGFCSIFund : public TBaseTSPAllocation {
public:
  TGFCSIFund(TGFCSIFundType aFundType, TTSPAllocChanged aOnChanged);
  TGFCSIFundType FundType() const { return FFundType; }
  int ID() const { return static_cast<int>(FFundType); }
  std::string Name() const;
  double EEContribAlloc() const { return FEEContribAlloc; }
  // Stores a share that moves by more than 0.0001 and notifies.
  void SetEEContribAlloc(double aValue);
  // The share through its setter, then a balance that moves by more than a cent.
  void SetValues1(Currency aBalance, double aShare);
  void Assign(const TGFCSIFund& aFund);
  void SetOnChanged(TTSPAllocChanged aValue) { FOnChanged = std::move(aValue); }

  Currency RetireBalance;
  double EEWeightedAlloc = 0;
  double ERWeightedAlloc = 0;
  double EEFundsWeightedAlloc = 0;
  double ERFundsWeightedAlloc = 0;

private:
  void Notify() const {
    if (FOnChanged) FOnChanged();
  }
  TGFCSIFundType FFundType;
  double FEEContribAlloc = 0;
  TTSPAllocChanged FOnChanged;
};

class TGFCSIFunds : public TOwnedList<TGFCSIFund> {
public:
  // Fraction of contributions that goes to the five funds.
  double Allocation = 1;
  void SetOnChanged(TTSPAllocChanged aValue) { FOnChanged = std::move(aValue); }

  // Appends without notifying.
  TGFCSIFund* Add(TGFCSIFundType aFundType, Currency aBalance, double aShare);
  TGFCSIFund* GetByType(TGFCSIFundType aType) const;
  TGFCSIFund* GetByID(int aID) const;
  double TotalEEContribAlloc() const;
  Currency TotalBalance() const;
  // The fund's EEWeightedAlloc in percent; 0 for a missing fund.
  double GetElectivePercent(TGFCSIFundType aFundType) const;
  // Each fund's weight among the five funds only.
  void CalcFundsWeightedAlloc();
  void Assign(const TGFCSIFunds& aFunds);

private:
  TTSPAllocChanged FOnChanged;
};

class TTSPMixedAlloc : public TBaseTSPAllocation {
public:
  TTSPMixedAlloc(const TRetireActMgr* aActMgr, Currency aContrib, Currency aBalance, TBaseTSPLifeCycleFund* aFund);
  ~TTSPMixedAlloc() override;
  // The elected percent as a money number (25 percent is 25.0000).
  Currency Contrib() const { return FContrib; }
  void SetContrib(Currency aValue) { FContrib = aValue; }
  TBaseTSPLifeCycleFund* Fund() const { return FFund; }
  TPreRetireValues& PreRetireValues() const { return *FPreRetireValues; }
  double EEWeightedAlloc = 0;

  bool HasValues() const { return Balance() > Currency() || FContrib > Currency(); }
  // The employee deposit of the second accumulation row; the elected share
  // before any row exists.
  Currency InitEEContrib() const;
  Currency InitERContrib() const;
  Currency RetireBalance() const;
  void Clear();
  // Balance, share, fund and weight; not the rows.
  void Assign(const TTSPMixedAlloc& aAlloc);

private:
  Currency FContrib;
  TBaseTSPLifeCycleFund* FFund;
  std::unique_ptr<TPreRetireValues> FPreRetireValues;
};

class TTSPMixedAllocs : public TOwnedList<TTSPMixedAlloc> {
public:
  explicit TTSPMixedAllocs(const TRetireActMgr* aActMgr = nullptr) : FActMgr(aActMgr) {}
  // Fraction of contributions that goes to the mixed allocations.
  double Allocation = 0;
  void SetOnChanged(TTSPAllocChanged aValue) { FOnChanged = std::move(aValue); }

  TTSPMixedAlloc* Add(TBaseTSPLifeCycleFund* aFund, Currency aContrib, Currency aBalance);
  void Clear();
  TTSPMixedAlloc* FindByFund(const TBaseTSPLifeCycleFund* aFund) const;
  Currency TotalContrib() const;
  Currency TotalBalance() const;
  bool HasExpiredFunds() const;
  void Assign(const TTSPMixedAllocs& aAllocs);

private:
  void Notify() const {
    if (FOnChanged) FOnChanged();
  }
  const TRetireActMgr* FActMgr;
  TTSPAllocChanged FOnChanged;
};

struct TTSPFundAlloc {
  TGFCSIFundType Fund = tspG;
  Currency Balance;
};

class TTSPFundAllocs : public TOwnedList<TTSPFundAlloc> {
public:
  // Adds to the entry of the type, or appends one.
  void Add(TGFCSIFundType aFundType, Currency aBalance);
  Currency GetBalanceByFundType(TGFCSIFundType aFundType) const;
  Currency TotalBalance() const;
  // The type's share of the total in percent; 0 without a positive total.
  double GetFundTypeAlloc(TGFCSIFundType aFundType) const;
  // For G, F, C, S and I in this order: aAmount × the fund's share of
  // today's quarter, to the cent.
  void SpreadByLifeCycleFund(const TBaseTSPLifeCycleFund& aFund, Currency aAmount, TDateTime aDate);
};

struct TTSPActFundContrib {
  TTSPActType ActType = tatGFCSIFund;
  TTSPActTaxType TaxType = tspattPreTax;
  TGFCSIFundType FundType = tspG;
  int LifeCycleID = 0;
  Currency EEPayContrib, EEYearContrib, ERPayContrib, ERYearContrib;
  Currency RetireBalance, CurrentBalance;

  // The fund letter, the lifecycle fund's name, or "(unassigned)" for an ID
  // no lifecycle fund has.
  std::string Name() const;
  Currency TtlPayContrib() const { return EEPayContrib + ERPayContrib; }
  Currency TtlYearContrib() const { return EEYearContrib + ERYearContrib; }
  Currency GetValueByType(TTSPDataValueType aValueType) const;
};

class TTSPActFundContribs : public TOwnedList<TTSPActFundContrib> {
public:
  TTSPActFundContrib* Add(TGFCSIFundType aFundType, TTSPActTaxType aTaxType, Currency aRetireBalance,
                          Currency aCurrentBalance, Currency aERYearContrib, Currency aERPayContrib,
                          Currency aEEYearContrib, Currency aEEPayContrib);
  TTSPActFundContrib* Add(int aLifeCycleID, TTSPActTaxType aTaxType, Currency aRetireBalance,
                          Currency aCurrentBalance, Currency aERYearContrib, Currency aERPayContrib,
                          Currency aEEYearContrib, Currency aEEPayContrib);
};

}  // namespace kivu
