#include "gap_core/results/average_values.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "gap_core/results/overview_values.h"
#include "pension/db_account.h"
#include "model/accounts/retire_account.h"
#include "shared/amount_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// One decimal, halves to the even tenth.
double RoundTenthHalfEven(double aValue) {
  const double scaled = aValue * 10;
  double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (std::fabs(rest - 0.5) < 1e-9) {
    if (std::fmod(whole, 2.0) != 0) whole += 1;
  } else {
    whole = std::round(scaled);
  }
  return whole / 10;
}

std::string TrimRight(std::string aText) {
  while (!aText.empty() && (aText.back() == ' ' || aText.back() == '\t')) aText.pop_back();
  return aText;
}

}  // namespace

std::string IncomeTypeName(int aType) {
  switch (aType) {
    case itFixedIncome: return "Fixed Income";
    case itFlexibleIncome: return "Flexible Income";
    case itIncomeShortfall: return "Income Shortfall";
    default: return {};
  }
}

TFixedIncomeActMethod ReadFixedIncomeActMethod(const TMemIniFile& aClientSettings) {
  const int stored = aClientSettings.ReadInteger(kAverageValuesSection, kFixedIncomeActMethodKey, fimAutomatic);
  return stored == fimManual ? fimManual : fimAutomatic;
}

void WriteFixedIncomeActMethod(TMemIniFile& aClientSettings, int aMethod) {
  aClientSettings.WriteInteger(kAverageValuesSection, kFixedIncomeActMethodKey, aMethod == fimManual ? 1 : 0);
}

std::string FixedIncomeKey(const std::string& aUniqueName) { return aUniqueName + "_FixedIncome"; }

bool IsDefaultFixedIncome(const TRetireAccount& aAct) {
  const TRetireAccountType type = aAct.RetireAccountType();
  if (type == ratSS) return true;
  return type == ratPension && dynamic_cast<const TDBAccount*>(&aAct) != nullptr;
}

bool IsFixedIncome(TFixedIncomeActMethod aMethod, const TRetireAccount& aAct,
                   const std::vector<TFixedIncomeChoice>& aChoices) {
  if (aMethod == fimManual) {
    const std::string name = aAct.UniqueName();
    for (const TFixedIncomeChoice& c : aChoices)
      if (SameText(c.UniqueName, name)) return c.Fixed;
  }
  return IsDefaultFixedIncome(aAct);
}

TIncomeTypeShares SumIncomeTypes(const std::vector<TAvgIncomeAccount>& aAccounts, bool aIncludeShortfall,
                                 Currency aShortfall) {
  TIncomeTypeShares shares;
  shares.Last = aIncludeShortfall ? itIncomeShortfall : itFlexibleIncome;
  for (const TAvgIncomeAccount& a : aAccounts)
    if (a.Income > Currency(0)) shares.Amounts[a.Fixed ? itFixedIncome : itFlexibleIncome] += a.Income;
  if (aIncludeShortfall) shares.Amounts[itIncomeShortfall] = aShortfall;
  for (int i = 0; i <= shares.Last; ++i) shares.Total += shares.Amounts[static_cast<std::size_t>(i)];
  if (shares.Total > Currency(0))
    for (int i = 0; i <= shares.Last; ++i)
      shares.Percents[static_cast<std::size_t>(i)] = RoundTenthHalfEven(
          shares.Amounts[static_cast<std::size_t>(i)].ToDouble() / shares.Total.ToDouble() * 100);
  return shares;
}

std::string IncomeTypeSentence(const TIncomeTypeShares& aShares, bool aIncludeShortfall) {
  std::string sentence = aIncludeShortfall ? "" : "Of the Income ";
  const int k = aShares.Last;
  for (int i = 0; i <= k; ++i) {
    if (i == k) sentence = TrimRight(sentence) + ", and ";
    else if (i > 0) sentence = TrimRight(sentence) + ", ";
    sentence += TrimmedPercent(aShares.Percents[static_cast<std::size_t>(i)], 1) + " is " + IncomeTypeName(i) + " ";
  }
  return TrimRight(sentence) + ".";
}

std::string ShortfallMarkText(Currency aTotalNeed, double aPercentShortfall) {
  if (aTotalNeed <= Currency(0) || aPercentShortfall <= 0) return {};
  return Format("Represents %.2f%% of\rmonthly income needed.", {aPercentShortfall});
}

std::vector<TAvgChartItem> AvgChartItems(const std::vector<TAvgIncomeAccount>& aAccounts,
                                         const TAvgChartRequest& aRequest) {
  std::vector<TAvgChartItem> items;
  const auto add = [&](TAvgChartItemKind aKind, const std::string& aName, double aValue, int aIndex,
                       const std::string& aValueText) {
    if (aValue <= 0) return;
    TAvgChartItem item;
    item.Kind = aKind;
    item.Name = aName;
    item.Value = aValue;
    item.Index = aIndex;
    item.Label = aRequest.IncludeValueInName ? aName + "\r" + aValueText : aName;
    items.push_back(std::move(item));
  };
  const auto money = [&](Currency aValue) {
    const std::string text = OverviewMoney(aValue);
    return aRequest.Bars ? "<b>" + text + "</b>" : text;
  };
  if (!aRequest.Bars && aRequest.ByIncomeType) {
    const TIncomeTypeShares shares = SumIncomeTypes(aAccounts, aRequest.IncludeShortfall, aRequest.Shortfall);
    if (shares.Total <= Currency(0)) return items;
    for (int i = 0; i <= shares.Last; ++i) {
      // Every type gets its slice, an empty share too.
      TAvgChartItem item;
      item.Kind = TAvgChartItemKind::IncomeType;
      item.Name = IncomeTypeName(i);
      item.Value = shares.Percents[static_cast<std::size_t>(i)];
      item.Index = i;
      item.Label = item.Name + "\r" + TrimmedPercent(item.Value, 1);
      items.push_back(std::move(item));
    }
    return items;
  }
  const Currency shortfall = aRequest.Shortfall > Currency(0) ? aRequest.Shortfall : Currency(0);
  add(TAvgChartItemKind::Shortfall, "Shortfall", shortfall.ToDouble(), -1, money(shortfall));
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(aAccounts.size()); ++i)
    if (aAccounts[static_cast<std::size_t>(i)].Income > Currency(0)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const double cents = (aAccounts[static_cast<std::size_t>(a)].Income.ToDouble() -
                          aAccounts[static_cast<std::size_t>(b)].Income.ToDouble()) * 100;
    return std::llround(cents) < 0;
  });
  for (int i : order) {
    const TAvgIncomeAccount& a = aAccounts[static_cast<std::size_t>(i)];
    add(TAvgChartItemKind::Account, a.Name, a.Income.ToDouble(), i, money(a.Income));
  }
  if (aRequest.Bars)
    add(TAvgChartItemKind::IncomeGoal, "Income Goal", aRequest.TotalNeed.ToDouble(), -1, money(aRequest.TotalNeed));
  return items;
}

bool PrintValuesInMarks(bool aPie, int aSeriesCount, int aPointCount) {
  return !aPie && aSeriesCount == 1 && aPointCount > 5;
}

}  // namespace kivu
