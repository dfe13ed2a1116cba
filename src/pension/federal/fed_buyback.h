#pragma once
// The cost of buying back temporary service, grown year by year from the
// end of that employment to the repurchase date, for the buy-back page.
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TBuyBackYear {
  TDateTime EOYDate = 0;
  Currency EOYValue;
};

class TBuyBackYears {
public:
  void Add(Currency aEOYValue, TDateTime aDate) { FItems.push_back({aDate, aEOYValue}); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TBuyBackYear& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<TBuyBackYear> FItems;
};

class TBuyBackTempSvcCost {
public:
  static int MaxYear() { return 2007; }

  TDateTime EmploymentEndDate() const { return FEmploymentEndDate; }
  void SetEmploymentEndDate(TDateTime aValue) { FEmploymentEndDate = aValue; }
  TDateTime RepurchaseDate() const { return FRepurchaseDate; }
  void SetRepurchaseDate(TDateTime aValue) { FRepurchaseDate = aValue; }
  Currency InitialRepurchaseCost() const { return FInitialRepurchaseCost; }
  void SetInitialRepurchaseCost(Currency aValue) { FInitialRepurchaseCost = aValue; }
  // The rows of the last BuybackCost.
  const TBuyBackYears& Values() const { return FValues; }
  Currency BuybackCost();
  // Percent for aYear.
  double RateFor(int aYear) const;

private:
  TDateTime FEmploymentEndDate = 0;
  TDateTime FRepurchaseDate = 0;
  Currency FInitialRepurchaseCost;
  TBuyBackYears FValues;
};

}  // namespace kivu
