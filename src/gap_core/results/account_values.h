#pragma once
// What the "Accounts at Retirement" page charts, worked out without
// widgets: the balance of every account that pays distributions on the
// date the first person retires, its titles, and the page's stored chart
// choices.
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireAccount;
class TRetireSavingValues;

inline constexpr char kAccountValuesSection[] = "TfrmAccountValuesAtRetirement";

// "ChartType": 0 pie, 1 bar; any other value reads as the pie.
enum TAccountValuesChartType { avcPie = 0, avcBar = 1 };
TAccountValuesChartType AccountValuesChartType(int aStored);
// "LegendAlign": 0 left, 1 right, 2 top, 3 bottom; anything else reads as bottom.
int AccountValuesLegendAlign(int aStored);

// "Estimated Account Balances at Retirement in March, 2031"; "First
// Retirement" when a spouse retires on another date.
std::string AccountValuesTitle(bool aHasSpouse, bool aRetireDatesDiffer, TDateTime aFirstRetired);
// "Estimated Total Balances at First Retirement: $123,456", "First " only
// with a spouse.
std::string AccountValuesSubtitle(bool aHasSpouse, Currency aTotal);

// An account as the chart sees it.
struct TAccountBalanceInput {
  std::string ShortName;
  bool HasPerson = false;
  TClientSpouse Owner = csClient;
  bool HasDist = true;
  Currency Balance;  // on the first retirement date
  int Index = -1;    // the caller's account index
};

struct TAccountBalancePoint {
  std::string Label;  // the name ("Client: " or "Spouse: " before it with a spouse), a line break, the balance
  double Value = 0;   // whole currency units, truncated
  Currency Balance;
  int Index = -1;
};

struct TAccountBalanceChart {
  std::vector<TAccountBalancePoint> Points;
  Currency Total;
};

// Accounts that pay no distributions, or have no balance above 0, are left out.
TAccountBalanceChart AccountBalancePoints(const std::vector<TAccountBalanceInput>& aAccounts, bool aHasSpouse);

// The projection's accounts in order (side fund first) with their balances
// on the date; runs the projection when it is stale.
std::vector<TAccountBalanceInput> AccountBalancesOn(TRetireSavingValues& aValues, TDateTime aDate,
                                                    std::vector<TRetireAccount*>* aAccounts = nullptr);

}  // namespace kivu
