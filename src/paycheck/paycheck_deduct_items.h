#pragma once
// An itemised list of deductions (the Section 125 items and the after-tax
// items of a paycheck) with its storage text: one "name,amount" line per
// item, the name URL-escaped so that a comma in it survives.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

struct TPaycheckDeductItem {
  std::string Name;
  Currency Value;
};

class TPaycheckDeductItems {
public:
  explicit TPaycheckDeductItems(std::function<void()> aOnChanged = {}) : FOnChanged(std::move(aOnChanged)) {}

  int Count() const { return static_cast<int>(FItems.size()); }
  TPaycheckDeductItem& Items(int aIndex) { return FItems.at(static_cast<std::size_t>(aIndex)); }
  const TPaycheckDeductItem& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }
  TPaycheckDeductItem& Add(const std::string& aName, Currency aValue);
  int Add(const TPaycheckDeductItem& aItem);
  void Clear();
  void Assign(const TPaycheckDeductItems& aSource);
  Currency TotalValue() const;
  // The first item of that name, compared without regard to case; null when absent.
  TPaycheckDeductItem* ItemByName(const std::string& aName);
  // Adds the positive amounts of aItems to the same-named items, appending the missing ones.
  void AddItemsAndValues(const TPaycheckDeductItems& aItems);
  // Appends to aTarget each item with a positive amount whose name it lacks.
  void AddItemsWithValues(TPaycheckDeductItems& aTarget) const;
  void LoadDefaultItems(const std::vector<std::string>& aNames);

  void SaveToStream(std::ostream& aStream) const;
  // Reads what it can: a line without a comma is skipped, an amount that is
  // no number reads 0, a name whose escapes do not decode is kept as written.
  void LoadFromStream(std::istream& aStream);
  std::string Text() const;
  void SetText(const std::string& aText);

private:
  void Changed() {
    if (FOnChanged) FOnChanged();
  }
  std::function<void()> FOnChanged;
  std::vector<TPaycheckDeductItem> FItems;
};

}  // namespace kivu
