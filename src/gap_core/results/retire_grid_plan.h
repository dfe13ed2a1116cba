#pragma once
// The column and band plan of the retirement values grid, worked out from
// the projection and the grid options without any widget: which columns
// stand under which band captions, which value object each one has, its
// style, whether the account pays anything, and the custom footer text.
// The grid window only maps a plan onto its view; comparing the present
// value objects with a fresh plan tells whether a change of the display
// values needs a rebuild or only new rows.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/results/retire_grid_values.h"
#include "gap_core/settings/gap_settings_enums.h"

namespace kivu {

class TRetireCalcs;

enum TRetireGridColumnKind : int {
  rgckYear, rgckDate, rgckClientSpouseAge, rgckClientAge, rgckSpouseAge, rgckClientNeed, rgckSpouseNeed,
  rgckTotalNeed, rgckTotalCustomExpenses, rgckCustomExpense, rgckActIncome, rgckActBalance, rgckActAltBalance,
  rgckSideFundIncome, rgckSideFundBalance, rgckTaxesPaid, rgckTotalIncome, rgckIgnoredIncome, rgckShortfall,
  rgckPercentTaxed,
};

enum TRetireGridColumnStyle : int {
  rgcsNone, rgcsRowHeader, rgcsNeed, rgcsFixedIncome, rgcsTotalIncome, rgcsBalance, rgcsShortfall,
};

// The column mode of the option panel.
enum TRetireGridColumnMode : int { rgcmIncomeAndBalances, rgcmIncome, rgcmBalances };

struct TRetireGridPlanOptions {
  bool DebugMode = false;
  bool ShowYear = true;
  bool ShowDate = true;
  TRetireYearsGridRowHeaderAgeConfig AgeOption = ryghacClientOnly;
  int AgeDecimals = 0;
  bool NeedInOneColumn = false;
  TShowSpecialExpenses SpecialExpenses = sseInIneed;
  bool IncludeExcessIncome = true;
  TRetireIncomeTaxType TaxType = rittAfterTax;
  bool ShowAnnualPercentTaxed = true;
  bool IgnoredIncomeColumn = true;
};

struct TRetireGridPlanColumn {
  // Band captions from the root: {"Incomes", "Client", "IRA"}; the row
  // headers stand under one empty caption.
  std::vector<std::string> BandPath;
  std::string Caption;
  TRetireGridColumnKind Kind = rgckYear;
  TRetireAccount* Act = nullptr;
  int ExpenseID = 0;
  // An account that pays nothing keeps a hidden income column that the
  // column mode never shows.
  bool NoDist = false;
  TRetireGridColumnStyle Style = rgcsNone;
  bool Money = true;
  bool Footer = false;
  // The footer's own text (the projection's total); empty: the grid's sum.
  std::string FooterText;
  bool HasFooterText = false;
  // The footer always shows its own text (percent taxed).
  bool AlwaysOverride = false;
};

struct TRetireGridPlan {
  std::vector<TRetireGridPlanColumn> Columns;
  // The person bands' captions: the first names.
  std::string ClientName, SpouseName;
  bool HasSpouse = false;
  bool ShowTransfers = false;
  // Some row can open a detail (a tax method, or transfers).
  bool HasDetailRows = false;
  int IndexOf(TRetireGridColumnKind aKind) const;
};

TRetireGridPlan BuildRetireGridPlan(TRetireCalcs& aCalcs, const TRetireGridPlanOptions& aOptions);
// The value object of a planned column over aValues, serving aClm.
std::unique_ptr<TRetireGridValueBase> MakeRetireGridValue(const TRetireGridPlanColumn& aColumn,
                                                          TRetireCalcs& aCalcs, const TRetireGridPlanOptions& aOptions,
                                                          TRetireValuesTimePeriods* aValues, TGridColumnRef aClm);
// True when the present value objects differ from what the plan would
// make: another class, account, expense or caption, a different
// distribution state, or another count. An empty list always differs.
bool GetRecreateColumns(const TRetireGridBaseColumns& aPresent, const std::vector<std::string>& aPresentCaptions,
                        const std::vector<bool>& aPresentNoDist, const TRetireGridPlan& aPlan);
// Whether a non-header column shows under the column mode.
bool RetireGridColumnVisible(const TRetireGridPlanColumn& aColumn, TRetireGridColumnMode aMode,
                             bool aTotalIncomeChecked);
// "$1,234" from a money total; whole units.
std::string RetireGridFooterMoney(Currency aValue);

}  // namespace kivu
