#include "gap_core/settings/pension_analysis_windows.h"

#include <algorithm>

#include "gap_core/results/db_calc_form_registry.h"
#include "shared/text_utils.h"

namespace kivu {

TPensionAnalysisWindow::TPensionAnalysisWindow(std::string aClassPageName, std::string aName, bool aShowInQuickGap,
                                               bool aDefaultVisibleInQuickGap, int aSortOrder)
    : FClassPageName(std::move(aClassPageName)),
      FName(std::move(aName)),
      FShowInQuickGap(aShowInQuickGap),
      FDefaultVisibleInQuickGap(aDefaultVisibleInQuickGap),
      FSortOrder(aSortOrder) {}

void TPensionAnalysisWindow::Assign(const TPensionAnalysisWindow& aCalcWindow) {
  FClassPageName = aCalcWindow.FClassPageName;
  FName = aCalcWindow.FName;
  FShowInQuickGap = aCalcWindow.FShowInQuickGap;
  FDefaultVisibleInQuickGap = aCalcWindow.FDefaultVisibleInQuickGap;
  FSortOrder = aCalcWindow.FSortOrder;
  FAdvancedCalc = aCalcWindow.FAdvancedCalc;
}

bool TPensionAnalysisWindow::Visible() const {
  const TDBCalcFormClass* c = DBCalcFormClasses().GetByClassName(FClassPageName);
  return c && c->ClassPageVisible();
}

bool TPensionAnalysisWindow::IsDebug() const {
  const TDBCalcFormClass* c = DBCalcFormClasses().GetByClassName(FClassPageName);
  return c && c->ClassDebugPage();
}

int TPensionAnalysisWindows::Add(const std::string& aClassName, const std::string& aName, bool aShowInQuickGap,
                                 bool aDefaultVisibleInQuickGap, int aSortOrder) {
  FItems.push_back(std::make_unique<TPensionAnalysisWindow>(aClassName, aName, aShowInQuickGap,
                                                            aDefaultVisibleInQuickGap, aSortOrder));
  const int index = Count() - 1;
  UpdateOrder();
  return index;
}

void TPensionAnalysisWindows::Assign(const TPensionAnalysisWindows& aItems) {
  if (&aItems == this) return;
  for (const auto& item : aItems.FItems) {
    FItems.push_back(std::make_unique<TPensionAnalysisWindow>(*item));
    UpdateOrder();
  }
}

TPensionAnalysisWindow* TPensionAnalysisWindows::GetByName(const std::string& aName) const {
  for (const auto& item : FItems)
    if (SameText(item->Name(), aName)) return item.get();
  return nullptr;
}

TPensionAnalysisWindow* TPensionAnalysisWindows::GetByClassName(const std::string& aClassName) const {
  for (const auto& item : FItems)
    if (SameText(item->ClassPageName(), aClassName)) return item.get();
  return nullptr;
}

void TPensionAnalysisWindows::UpdateOrder() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    if (a->ShowInQuickGap() != b->ShowInQuickGap()) return a->ShowInQuickGap();
    return a->SortOrder() < b->SortOrder();
  });
  for (int i = 0; i < Count(); ++i) FItems[static_cast<size_t>(i)]->SetSortOrder(i);
}

}  // namespace kivu
