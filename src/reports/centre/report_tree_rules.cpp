#include "reports/centre/report_tree_rules.h"

#include <algorithm>

#include "reports/records/report_catalogue.h"
#include "reports/records/report_printer_settings.h"
#include "settings/report_configs.h"
#include "settings/reports_setup.h"
#include "shared/rtl/comma_text.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

void FillReportRow(TReportTreeNode& aRow, const TCalculatorReport& aReport, const TKIVUCalculatorReport& aEntry,
                   const std::string& aCategory, const TReportPrinterSettingsList* aPrinterSettings) {
  aRow.SetValue(rtcReportID, aReport.ReportID);
  aRow.SetValue(rtcPrintReport, aReport.Required);
  aRow.SetValue(rtcReportName, aReport.Caption());
  aRow.SetValue(rtcSource, static_cast<int>(aReport.ReportSource));
  aRow.SetValue(rtcPrintableForm, Variant());
  aRow.SetValue(rtcReportType, aEntry.ReportType());
  aRow.SetValue(rtcVisible, aReport.Visible);
  aRow.SetValue(rtcRadioGroup, aReport.RadioGroup);
  aRow.SetValue(rtcRequired, aReport.Required);
  const TReportPrinterSettings* stored = aPrinterSettings ? aPrinterSettings->ByID(aReport.ReportID) : nullptr;
  aRow.SetValue(rtcCustomPrinterCfg, stored && stored->Active());
  aRow.SetValue(rtcPrinterSettings, stored ? Variant(stored->PrinterSettings()) : Variant::Null());
  aRow.SetValue(rtcClearParentMargins, aReport.ClearParentMargins);
  aRow.SetValue(rtcCategory, aCategory);
  aRow.SetValue(rtcRevisedDate, Variant::FromDate(aReport.RevisedDate));
  aRow.SetValue(rtcOrientation, aReport.Orientation == 1 ? 1 : 0);
  aRow.SetPrintableForm(aEntry.Calculator());
  aRow.SetReport(&aReport);
}

void AddReportRows(TReportTree& aTree, TReportTreeNode* aParent, const TKIVUReportCategory& aCategory,
                   const TKIVUCalculatorReport& aEntry, const TReportPrinterSettingsList* aPrinterSettings) {
  for (int i = 0; i < aCategory.Reports().Count(); ++i)
    FillReportRow(*aTree.AddNode(aParent), *aCategory.Reports().Items(i), aEntry, aCategory.Name(), aPrinterSettings);
}

}  // namespace

void BuildReportTree(TReportTree& aTree, const TKIVUCalculatorReports& aCatalogue,
                     const TReportPrinterSettingsList* aPrinterSettings) {
  aTree.Clear();
  int group = kFirstGroupNumber;
  for (int e = 0; e < aCatalogue.Count(); ++e) {
    const TKIVUCalculatorReport& entry = *aCatalogue.Items(e);
    if (!entry.HasReports()) continue;
    TReportTreeNode* calc = aTree.AddNode(nullptr);
    calc->SetValue(rtcReportID, group--);
    calc->SetValue(rtcPrintReport, std::string());
    calc->SetValue(rtcReportName, entry.Description());
    calc->SetValue(rtcSource, 0);
    calc->SetValue(rtcReportType, entry.ReportType());
    calc->SetValue(rtcVisible, true);
    calc->SetPrintableForm(entry.Calculator());
    const TKIVUReportCategories& categories = entry.Categories();
    if (categories.Count() < 2) {
      if (categories.Count() == 1) AddReportRows(aTree, calc, *categories.Items(0), entry, aPrinterSettings);
      continue;
    }
    aTree.DottedLines = true;
    for (int c = 0; c < categories.Count(); ++c) {
      const TKIVUReportCategory& category = *categories.Items(c);
      if (category.OnlyRequiedReports()) continue;
      TReportTreeNode* row = aTree.AddNode(calc);
      row->SetValue(rtcReportID, group--);
      row->SetValue(rtcPrintReport, false);
      row->SetValue(rtcReportName, category.Name().empty() ? std::string(kGeneralReportsCaption) : category.Name());
      row->SetValue(rtcSource, 1);
      row->SetValue(rtcPrintableForm, 0);
      row->SetValue(rtcReportType, entry.ReportType());
      row->SetValue(rtcVisible, true);
      row->SetValue(rtcCategory, category.Name());
      row->SetPrintableForm(entry.Calculator());
      AddReportRows(aTree, row, category, entry, aPrinterSettings);
    }
  }
  TReportTreeChecks(aTree).UpdateParentStates();
}

void TReportTreeChecks::Toggle(TReportTreeNode& aRow) {
  bool state;
  if (aRow.IsReportRow())
    state = aRow.Checked() ? aRow.Required() : true;
  else
    state = !aRow.Checked();
  aRow.SetChecked(state);
  if (!aRow.IsLeaf()) {
    for (const auto& child : aRow.Children()) {
      child->SetChecked(state || child->Required());
      ReportChanged(*child);
    }
  } else {
    ReportChanged(aRow);
  }
  UpdateParentStates();
  if (FTree.OnChanged) FTree.OnChanged();
}

bool TReportTreeChecks::KeyToggle(TReportTreeNode& aRow) {
  if (FTree.Searching || aRow.IsCalculatorRow()) return false;
  Toggle(aRow);
  return true;
}

void TReportTreeChecks::ReportChanged(TReportTreeNode& aRow) {
  if (!aRow.IsReportRow()) return;
  const std::string group = aRow.RadioGroup();
  if (!group.empty() && aRow.Parent()) {
    for (const auto& sibling : aRow.Parent()->Children())
      if (sibling.get() != &aRow && sibling->IsReportRow() && SameText(sibling->RadioGroup(), group))
        sibling->SetChecked(sibling->Required());
  }
  if (!CheckSelectedReports) return;
  TSelectedReports result;
  CheckSelectedReports(aRow.ReportType(), TSelectedReport(aRow.ReportID(), aRow.Checked()), result);
  for (int i = 0; i < result.Count(); ++i) {
    const TSelectedReport& selection = *result.Items(i);
    if (TReportTreeNode* row = FTree.FindReport(CellText(selection.ReportID())))
      row->SetChecked(selection.Selected() || row->Required());
  }
}

void TReportTreeChecks::SelectAll() {
  for (TReportTreeNode* row : FTree.Rows())
    if (!row->IsCalculatorRow()) row->SetChecked(true);
  if (FTree.OnChanged) FTree.OnChanged();
}

void TReportTreeChecks::ClearAll() {
  for (TReportTreeNode* row : FTree.Rows()) {
    if (row->IsCategoryRow())
      row->SetChecked(false);
    else if (row->IsReportRow() && !row->Required())
      row->SetChecked(false);
  }
  if (FTree.OnChanged) FTree.OnChanged();
}

void TReportTreeChecks::UpdateParentState(TReportTreeNode* aParent) {
  if (!aParent || aParent->IsCalculatorRow() || aParent->IsLeaf()) return;
  const bool first = aParent->Child(0)->Checked();
  const bool same = std::all_of(aParent->Children().begin(), aParent->Children().end(),
                                [first](const auto& child) { return child->Checked() == first; });
  aParent->SetValue(rtcPrintReport, same ? Variant(first) : Variant(kMixedCheckState));
}

void TReportTreeChecks::UpdateParentStates() {
  for (TReportTreeNode* row : FTree.Rows())
    if (row->IsCategoryRow()) UpdateParentState(row);
}

void SelectDefaultReports(TReportTree& aTree, const TCalculatorReportConfigs& aConfigs, bool aAutoSelect,
                          const TConfigAliasProc& aAlias, const TDefaultIdsProc& aDefaultIds) {
  std::pair<std::string, std::string> previous;
  bool havePrevious = false;
  std::vector<std::string> checkedIDs;
  for (TReportTreeNode* row : aTree.LeafReportRows()) {
    if (row->Required()) {
      row->SetChecked(true);
      continue;
    }
    std::pair<std::string, std::string> key =
        aAlias ? aAlias(*row) : std::make_pair(row->ReportType(), row->Category());
    if (!havePrevious || !SameText(key.first, previous.first) || !SameText(key.second, previous.second)) {
      previous = key;
      havePrevious = true;
      checkedIDs.clear();
      if (const TCalculatorReportConfig* stored = aConfigs.GetByTypeAndCat(key.first, key.second)) {
        checkedIDs = stored->CheckedReportIDs;
      } else if (aAutoSelect && aDefaultIds) {
        const std::string ids = aDefaultIds(*row);
        if (!ids.empty()) checkedIDs = SplitCommaText(ids);
      }
      for (std::string& id : checkedIDs) id = Trim(id);
    }
    const std::string id = row->ReportID();
    row->SetChecked(std::any_of(checkedIDs.begin(), checkedIDs.end(),
                                [&](const std::string& checked) { return SameText(checked, id); }));
  }
  TReportTreeChecks(aTree).UpdateParentStates();
}

std::vector<std::string> RunDisclaimerCheck(const TReportTree& aTree) {
  std::vector<std::string> errors;
  const std::vector<TReportTreeNode*> rows = aTree.Rows();
  if (rows.size() < 2) return errors;
  std::string groupName = rows[1]->Category();
  std::size_t i = 1;
  while (i < rows.size()) {
    if (rows[i]->IsCategoryRow()) {
      groupName = rows[i]->Category();
      ++i;
      continue;
    }
    const std::string display = groupName.empty() ? std::string(kGeneralReportsCaption) : groupName;
    bool found = false;
    while (i < rows.size() && !rows[i]->IsCategoryRow()) {
      const std::string caption = rows[i]->Caption();
      if (!found && (caption.find("Disclosure") != std::string::npos || caption.find("Disclaimer") != std::string::npos))
        found = true;
      ++i;
    }
    if (!found) errors.push_back("No disclaimer/disclosure report found for reports in " + display + ".");
  }
  return errors;
}

int CoverOrientation(const TReportTree& aTree, int aLayout) {
  if (aLayout == rcplLandscape) return 1;
  if (aLayout == rcplPortrait) return 0;
  int landscape = 0;
  int portrait = 0;
  for (TReportTreeNode* row : aTree.Rows()) {
    if (!row->IsReportRow()) continue;
    (row->Orientation() == 1 ? landscape : portrait) += 1;
  }
  return landscape >= portrait ? 1 : 0;
}

bool HasCheckedOptionalReport(const TReportTree& aTree) {
  for (TReportTreeNode* row : aTree.Rows())
    if (row->IsReportRow() && row->Checked() && !row->Required()) return true;
  return false;
}

namespace {
bool PrintsStandalone(const TReportTreeNode& aRow) { return aRow.Report() && aRow.Report()->PrintStandalone; }
}  // namespace

std::vector<TReportTreeNode*> StandaloneReportRows(const TReportTree& aTree) {
  std::vector<TReportTreeNode*> rows;
  for (TReportTreeNode* row : aTree.LeafReportRows())
    if (row->Checked() && PrintsStandalone(*row))
      rows.push_back(row);
  return rows;
}

std::vector<TReportTreeNode*> CombinedReportRows(const TReportTree& aTree) {
  const std::vector<TReportTreeNode*> leaves = aTree.LeafReportRows();
  std::vector<TReportTreeNode*> rows;
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    TReportTreeNode* row = leaves[i];
    if (!row->Checked() || PrintsStandalone(*row)) continue;
    if (row->Required()) {
      const bool optionalFollows = std::any_of(leaves.begin() + static_cast<std::ptrdiff_t>(i) + 1, leaves.end(),
                                               [](TReportTreeNode* r) { return r->Checked() && !r->Required(); });
      bool siblingChecked = false;
      if (row->Parent())
        for (const auto& sibling : row->Parent()->Children())
          if (sibling->IsReportRow() && !sibling->Required() && sibling->Checked()) siblingChecked = true;
      if (optionalFollows || !siblingChecked) continue;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kivu
