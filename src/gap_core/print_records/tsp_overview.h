#pragma once
// The TSP overview the federal report fills: fund returns, fund
// contributions, account details and life-cycle allocations per person.
#include <array>
#include <string>

#include "model/model_enums.h"
#include "model/tsp/tsp_allocations.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TTSPFundROR {
public:
  TClientSpouse Owner = csClient;
  double SFundROR = 0, IFundROR = 0, CFundROR = 0, FFundROR = 0, GFundROR = 0;
};

// One fund contribution of a person's TSP account. The money is kept as
// currency rounded to four decimals.
class TTSPPersonActFundContrib {
public:
  TClientSpouse Owner = csClient;
  TTSPActType ActType = tatGFCSIFund;
  TGFCSIFundType FundType = tspG;
  int LifeCycleFundID = 0;
  TTSPActTaxType TaxType = tspattPreTax;
  Currency EEContribPerPaycheck, ERContribPerPaycheck, EEContribPerYear, ERContribPerYear;
  Currency CurrentBalance, RetireBalance;
};

// The money of a fund contribution as doubles, in this order.
struct TTSPFundContribAmounts {
  double EEContribPerPaycheck = 0, ERContribPerPaycheck = 0, EEContribPerYear = 0, ERContribPerYear = 0;
  double CurrentBalance = 0, RetireBalance = 0;
};

class TTSPActDetails {
public:
  int AnnualIncPaycheckNo = 0;
  double AnnualIncPercent = 0;
  bool AnnuallyIncDep = false;  // the deposit increases every year
  TClientSpouse CS = csClient;
  TClientSpouse Owner() const { return CS; }
};

class TTSPPersonAndLCAlloc {
public:
  TClientSpouse CS = csClient;
  std::string Name;
  std::int32_t Color = 0;
  double PreTaxAlloc = 0, RothAlloc = 0;
  std::array<double, 6> LCF{};  // the six life-cycle fund shares
};

struct TTSPOverviewKeys {};

class TTSPFundRORList : public TOwnedList<TTSPFundROR, TTSPOverviewKeys> {
public:
  using TOwnedList::Add;
  TTSPFundROR* Add(TClientSpouse aOwner, double aGROR, double aFROR, double aCROR, double aSROR, double aIROR);
};

class TTSPPersonActFundContribList : public TOwnedList<TTSPPersonActFundContrib, TTSPOverviewKeys> {
public:
  using TOwnedList::Add;
  // A G, F, C, S or I fund.
  TTSPPersonActFundContrib* Add(TClientSpouse aOwner, TGFCSIFundType aFundType, TTSPActTaxType aTaxType,
                                const TTSPFundContribAmounts& aAmounts);
  // A life-cycle fund (fund type G).
  TTSPPersonActFundContrib* Add(TClientSpouse aOwner, int aLifeCycleFundID, TTSPActTaxType aTaxType,
                                const TTSPFundContribAmounts& aAmounts);
  // Every contribution of one account's list under owner aCS: lifecycle
  // funds by their ID, the others by their fund.
  void Add(TClientSpouse aCS, const TTSPActFundContribs& aList);
};

class TTSPActDetailsList : public TOwnedList<TTSPActDetails, TTSPOverviewKeys> {
public:
  using TOwnedList::Add;
  TTSPActDetails* Add(TClientSpouse aCS, bool aHasInc, double aIncPercent, int aIncPaycheckNo);
};

class TTSPPersonAndLCAllocList : public TOwnedList<TTSPPersonAndLCAlloc, TTSPOverviewKeys> {
public:
  using TOwnedList::Add;
  TTSPPersonAndLCAlloc* Add(TClientSpouse aCS, const std::string& aName, std::int32_t aColor, double aPreTaxAlloc,
                            double aRothAlloc, const std::array<double, 6>& aLCF);
};

class TTSPActOverivew {
public:
  TTSPFundRORList FundRORs;
  TTSPPersonActFundContribList Contribs;
  TTSPActDetailsList Details;
  TTSPPersonAndLCAllocList Allocs;
  void Clear();
};

}  // namespace kivu
