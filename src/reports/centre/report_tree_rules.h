#pragma once
// What the report centre does with its tree: building it from the
// catalogue, checking rows (required, radio groups, parents' common state),
// the default selection, the disclaimer check and the cover orientation.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reports/centre/report_tree.h"

namespace kivu {

class TCalculatorReportConfigs;
class TKIVUCalculatorReports;
class TReportPrinterSettingsList;
class TSelectedReport;
class TSelectedReports;

inline constexpr int kFirstGroupNumber = -1000;

// Fills the tree from the catalogue: a calculator row per entry with
// reports; its reports directly under it when it has fewer than two
// categories, else a row per category not made only of required reports.
// Report rows take their stored printer settings from the list (may be null).
void BuildReportTree(TReportTree& aTree, const TKIVUCalculatorReports& aCatalogue,
                     const TReportPrinterSettingsList* aPrinterSettings);

class TReportTreeChecks {
public:
  explicit TReportTreeChecks(TReportTree& aTree) : FTree(aTree) {}

  // A changed report's further selections, asked of the first calculator's
  // window with the changed row's report type, ID and state.
  std::function<void(const std::string& aReportType, const TSelectedReport& aChanged, TSelectedReports& aResult)>
      CheckSelectedReports;

  // A checked report row takes its Required flag, an unchecked one becomes
  // checked, other rows flip; a parent passes its state on to its children.
  void Toggle(TReportTreeNode& aRow);
  // The Space key on the focused row: nothing on a calculator row or while
  // the tree is searching. True when the row was toggled.
  bool KeyToggle(TReportTreeNode& aRow);
  // Radio group partners unchecked, then the window's further selections.
  void ReportChanged(TReportTreeNode& aRow);
  void SelectAll();
  void ClearAll();
  // Every category row shows the common state of its children ("Gray" when mixed).
  void UpdateParentStates();

private:
  void UpdateParentState(TReportTreeNode* aParent);
  TReportTree& FTree;
};

// The stored selection key of a row: report type and category after the
// window's alias mapping.
using TConfigAliasProc = std::function<std::pair<std::string, std::string>(const TReportTreeNode& aRow)>;
using TDefaultIdsProc = std::function<std::string(const TReportTreeNode& aRow)>;

// Required rows checked; others checked exactly when the stored selection of
// their (aliased) report type and category holds them, or, without one and
// with aAutoSelect, when the window's default IDs do.
void SelectDefaultReports(TReportTree& aTree, const TCalculatorReportConfigs& aConfigs, bool aAutoSelect,
                          const TConfigAliasProc& aAlias, const TDefaultIdsProc& aDefaultIds);

// One line per group of rows that holds no report whose caption contains
// "Disclosure" or "Disclaimer" (case-sensitive).
std::vector<std::string> RunDisclaimerCheck(const TReportTree& aTree);

// 0 portrait, 1 landscape; aLayout is a TReportCoverPageLayout.
int CoverOrientation(const TReportTree& aTree, int aLayout);

// Some report row that is not required is checked.
bool HasCheckedOptionalReport(const TReportTree& aTree);

// The checked leaf rows printed on their own, before the combined report.
std::vector<TReportTreeNode*> StandaloneReportRows(const TReportTree& aTree);
// The checked leaf rows of the combined report: a required row only when no
// checked optional row follows it anywhere later and a sibling optional row
// is checked.
std::vector<TReportTreeNode*> CombinedReportRows(const TReportTree& aTree);

}  // namespace kivu
