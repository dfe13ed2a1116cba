#pragma once
// The gap settings of each result page: whether the Quick Gap window offers
// it and where it stands.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TPensionAnalysisWindow {
public:
  TPensionAnalysisWindow(std::string aClassPageName, std::string aName, bool aShowInQuickGap,
                         bool aDefaultVisibleInQuickGap, int aSortOrder);
  void Assign(const TPensionAnalysisWindow& aCalcWindow);

  const std::string& ClassPageName() const { return FClassPageName; }
  const std::string& Name() const { return FName; }
  bool ShowInQuickGap() const { return FShowInQuickGap; }
  void SetShowInQuickGap(bool aValue) { FShowInQuickGap = aValue; }
  int SortOrder() const { return FSortOrder; }
  void SetSortOrder(int aValue) { FSortOrder = aValue; }
  bool AdvancedCalc() const { return FAdvancedCalc; }
  void SetAdvancedCalc(bool aValue) { FAdvancedCalc = aValue; }
  bool DefaultVisibleInQuickGap() const { return FDefaultVisibleInQuickGap; }
  // From the registered page class; false when no class has this name.
  bool Visible() const;
  bool IsDebug() const;

private:
  std::string FClassPageName;
  std::string FName;
  bool FShowInQuickGap;
  bool FDefaultVisibleInQuickGap;
  int FSortOrder;
  bool FAdvancedCalc = false;
};

class TPensionAnalysisWindows {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TPensionAnalysisWindow& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  void Clear() { FItems.clear(); }

  // Appends, then UpdateOrder; returns the index the item was appended at.
  int Add(const std::string& aClassName, const std::string& aName, bool aShowInQuickGap,
          bool aDefaultVisibleInQuickGap, int aSortOrder);
  // Appends a copy of every item (the list is not emptied first).
  void Assign(const TPensionAnalysisWindows& aItems);
  // Without regard to case; null when none.
  TPensionAnalysisWindow* GetByName(const std::string& aName) const;
  TPensionAnalysisWindow* GetByClassName(const std::string& aClassName) const;
  // Pages shown in the Quick Gap window first, then by SortOrder; the
  // orders are renumbered 0, 1, 2, ...
  void UpdateOrder();

private:
  std::vector<std::unique_ptr<TPensionAnalysisWindow>> FItems;
};

}  // namespace kivu
