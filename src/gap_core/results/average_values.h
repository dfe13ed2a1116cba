#pragma once
// What the "Average Values" page charts, worked out without widgets: each
// account's average monthly income sorted into fixed and flexible income,
// the shares of the income types with the sentence that states them, and
// the chart's items with their labels.
#include <array>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

class TMemIniFile;
class TRetireAccount;

// The page's section, in the adviser's settings and in the client's.
inline constexpr char kAverageValuesSection[] = "TfrmDBCalcAverageValues";
inline constexpr char kFixedIncomeActMethodKey[] = "FixedIncomeActMethod";

enum TIncomeType { itFixedIncome = 0, itFlexibleIncome = 1, itIncomeShortfall = 2 };
inline constexpr int kIncomeTypeCount = 3;
std::string IncomeTypeName(int aType);

// How accounts are sorted into fixed and flexible income.
enum TFixedIncomeActMethod { fimAutomatic = 0, fimManual = 1 };
// The client's stored method; a value outside the two reads as automatic.
TFixedIncomeActMethod ReadFixedIncomeActMethod(const TMemIniFile& aClientSettings);
void WriteFixedIncomeActMethod(TMemIniFile& aClientSettings, int aMethod);
// The client's key of an account's choice: its unique name and "_FixedIncome".
std::string FixedIncomeKey(const std::string& aUniqueName);

// Social Security, and a defined-benefit pension, are fixed income; every
// other account is flexible income.
bool IsDefaultFixedIncome(const TRetireAccount& aAct);

// A row of the page's grid of accounts: the account's "Fixed" box.
struct TFixedIncomeChoice {
  std::string UniqueName;
  bool Fixed = false;
};

// Whether the account counts as fixed income: the automatic rule, or under
// "Manual" the row of the same unique name (any case); an account without
// a row keeps the automatic rule.
bool IsFixedIncome(TFixedIncomeActMethod aMethod, const TRetireAccount& aAct,
                   const std::vector<TFixedIncomeChoice>& aChoices);

// One account with its average monthly after-tax income.
struct TAvgIncomeAccount {
  std::string Name;        // the short name the chart shows
  std::string UniqueName;  // the key of the fixed-income choice
  Currency Income;
  bool Fixed = false;      // the income type decided for the account
};

struct TIncomeTypeShares {
  int Last = 1;  // the income types in use are 0 … Last
  std::array<Currency, kIncomeTypeCount> Amounts{};
  std::array<double, kIncomeTypeCount> Percents{};  // one decimal, halves to even; 0 when nothing is counted
  Currency Total;
};

// Accounts without income above 0 count nowhere; with the shortfall as an
// income type its amount is the period's shortfall as it stands.
TIncomeTypeShares SumIncomeTypes(const std::vector<TAvgIncomeAccount>& aAccounts, bool aIncludeShortfall,
                                 Currency aShortfall);

// "Of the Income 60% is Fixed Income, and 40% is Flexible Income."; with the
// shortfall counted the opening words go.
std::string IncomeTypeSentence(const TIncomeTypeShares& aShares, bool aIncludeShortfall);

// The mark of the shortfall bar: "Represents 12.50% of\rmonthly income
// needed.", empty without a need or without a shortfall.
std::string ShortfallMarkText(Currency aTotalNeed, double aPercentShortfall);

enum class TAvgChartItemKind { Shortfall, Account, IncomeGoal, IncomeType };

struct TAvgChartItem {
  TAvgChartItemKind Kind = TAvgChartItemKind::Account;
  std::string Name;
  std::string Label;  // the name, with the value on a second line when asked for
  double Value = 0;
  int Index = -1;  // the account's index in the input, or the income type
};

struct TAvgChartRequest {
  bool Bars = true;              // horizontal bars, else a pie
  bool ByIncomeType = false;     // the pie of income types
  bool IncludeValueInName = true;
  bool IncludeShortfall = false; // the shortfall as an income type
  Currency Shortfall;            // the period's, negative for income above the need
  Currency TotalNeed;
};

// The chart's items in drawing order: the income types' slices, or the
// shortfall, the accounts by income (smallest first) and, on bars, the
// income goal; items whose value is not above 0 are left out.
std::vector<TAvgChartItem> AvgChartItems(const std::vector<TAvgIncomeAccount>& aAccounts,
                                         const TAvgChartRequest& aRequest);

// A printed bar chart of more than five bars carries the values in its
// marks, its labels only the names.
bool PrintValuesInMarks(bool aPie, int aSeriesCount, int aPointCount);

}  // namespace kivu
