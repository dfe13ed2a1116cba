#include "pension/pension_comparisons.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

TPensionComparison::TPensionComparison(int aID, std::string aCategory, std::string aTitle, std::string aValue)
    : FID(aID), FCategory(std::move(aCategory)), FTitle(std::move(aTitle)), FValue(std::move(aValue)) {}

void TPensionComparison::UpdateValues(std::string aCategory, std::string aTitle, std::string aValue) {
  FCategory = std::move(aCategory);
  FTitle = std::move(aTitle);
  FValue = std::move(aValue);
}

void TPensionComparison::Assign(const TPensionComparison& aItem) {
  FID = aItem.FID;
  UpdateValues(aItem.FCategory, aItem.FTitle, aItem.FValue);
}

void TPensionComparisons::Assign(const TPensionComparisons& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TPensionComparison* item : aItems) Add(item->ID(), item->Category(), item->Title(), item->Value());
}

TPensionComparison* TPensionComparisons::Add(int aID, const std::string& aCategory, const std::string& aTitle,
                                             const std::string& aValue) {
  if (TPensionComparison* line = ByID(aID)) {
    line->UpdateValues(aCategory, aTitle, aValue);
    return line;
  }
  return TOwnedList::Add(std::make_unique<TPensionComparison>(aID, aCategory, aTitle, aValue));
}

TPensionComparison* TPensionComparisons::ByID(int aID) const {
  for (TPensionComparison* item : *this)
    if (item->ID() == aID) return item;
  return nullptr;
}

void TPensionComparisons::Sort() {
  TOwnedList::Sort([](const TPensionComparison& a, const TPensionComparison& b) { return a.ID() < b.ID(); });
}

int TPensionComparisons::CategoryCount() const {
  if (IsEmpty()) return 0;
  int runs = 1;
  for (int i = 1; i < Count(); ++i)
    if (!SameText(Items(i)->Category(), Items(i - 1)->Category())) ++runs;
  return runs;
}

std::string TPensionComparisons::Category(int aIndex) const {
  if (aIndex < 0 || IsEmpty()) return {};
  int run = 0;
  for (int i = 1; i < Count() && run < aIndex; ++i)
    if (!SameText(Items(i)->Category(), Items(i - 1)->Category())) {
      ++run;
      if (run == aIndex) return Items(i)->Category();
    }
  return run == aIndex ? Items(0)->Category() : std::string();
}

int TPensionComparisons::CategoryIdx(const TPensionComparison* aItem) const {
  int run = -1;
  std::string last = "----";
  for (const TPensionComparison* item : *this) {
    if (!SameText(item->Category(), last)) {
      ++run;
      last = item->Category();
    }
    if (item == aItem) return run;
  }
  return -1;
}

}  // namespace kivu
