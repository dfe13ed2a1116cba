#pragma once
// Comparison lines that plan scripts publish for an account: an ID, a
// category, a title and a value. Consecutive lines of the same category
// (case ignored) form a category run.
#include <string>

#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TPensionComparison : public TKIVUObject {
public:
  TPensionComparison(int aID, std::string aCategory, std::string aTitle, std::string aValue);
  std::string ClassName() const override { return "TPensionComparison"; }

  void UpdateValues(std::string aCategory, std::string aTitle, std::string aValue);
  void Assign(const TPensionComparison& aItem);

  int ID() const { return FID; }
  const std::string& Category() const { return FCategory; }
  const std::string& Title() const { return FTitle; }
  const std::string& Value() const { return FValue; }

private:
  int FID;
  std::string FCategory;
  std::string FTitle;
  std::string FValue;
};

class TPensionComparisons : public TOwnedList<TPensionComparison>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionComparisons"; }
  void Assign(const TPensionComparisons& aItems);
  // Replaces the line with that ID in place, or appends a new one.
  TPensionComparison* Add(int aID, const std::string& aCategory, const std::string& aTitle,
                          const std::string& aValue);
  TPensionComparison* ByID(int aID) const;
  // Ascending by ID.
  void Sort();
  int CategoryCount() const;
  // The category of run aIndex; empty outside the runs.
  std::string Category(int aIndex) const;
  // The run holding the line; -1 when the line is not in the list.
  int CategoryIdx(const TPensionComparison* aItem) const;
};

}  // namespace kivu
