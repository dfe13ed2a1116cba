#include "shared/double_list.h"

#include <cmath>

#include "shared/integer_list.h"
#include "shared/amount_texts.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

// Ascending, with NaN after every number so the order stays strict.
bool ValueLess(const TDoubleClass& a, const TDoubleClass& b) {
  if (std::isnan(a.Value())) return false;
  return std::isnan(b.Value()) || a.Value() < b.Value();
}

}  // namespace

void TDoubleList::SetSorted(bool aValue) {
  FSorted = aValue;
  SortUnlessHeld();
}

namespace {

// IndexOf(aValue) in one pass over the boxes, inline in Add: the rate lists
// ask on every taxed booking of a projection.
template <class List>
inline int IndexOfExact(const List& aItems, double aValue) {
  int i = 0;
  for (const TDoubleClass* item : aItems) {
    if (item->Value() == aValue) return i;
    ++i;
  }
  return -1;
}

[[noreturn]] void RaiseDuplicate(double aValue) {
  throw EListError(Format("Value already exists in list (%.2f)", {aValue}));
}

}  // namespace

int TDoubleList::IndexOfDuplicate(double aValue) const {
  if (FDuplicates == dupAccept) return -1;
  const int existing = IndexOfExact(FItems, aValue);
  if (existing >= 0 && FDuplicates == dupError) RaiseDuplicate(aValue);
  return existing;
}

int TDoubleList::AddItem(std::unique_ptr<TDoubleClass> aItem, TDoubleClass** aAdded) {
  const int existing = IndexOfDuplicate(aItem->Value());
  if (existing >= 0) {
    if (aAdded) *aAdded = FItems.Items(existing);
    return existing;
  }
  TDoubleClass* added = FItems.Add(std::move(aItem));
  if (aAdded) *aAdded = added;
  const int index = Count() - 1;
  SortUnlessHeld();
  return index;
}

int TDoubleList::Add(double aValue) {
  // A value that is not added costs no allocation; a new one takes a box
  // the list kept from before when it has one.
  if (FDuplicates != dupAccept) {
    const int existing = IndexOfExact(FItems, aValue);
    if (existing >= 0) {
      if (FDuplicates == dupError) RaiseDuplicate(aValue);
      return existing;
    }
  }
  FItems.AppendNew(aValue);
  const int index = Count() - 1;
  SortUnlessHeld();
  return index;
}

int TDoubleList::Add(std::unique_ptr<TDoubleClass> aValue) {
  if (!aValue) aValue = std::make_unique<TDoubleClass>();
  return AddItem(std::move(aValue), nullptr);
}

void TDoubleList::Add(const std::vector<double>& aValues) {
  const std::vector<double> values = aValues;
  BeginUpdate();
  try {
    for (double v : values) Add(v);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TDoubleClass* TDoubleList::Add() {
  TDoubleClass* added = nullptr;
  AddItem(std::make_unique<TDoubleClass>(), &added);
  return added;
}

void TDoubleList::Insert(int aIndex, double aValue) {
  FItems.Insert(aIndex, std::make_unique<TDoubleClass>(aValue));
  SortUnlessHeld();
}

int TDoubleList::IndexOf(double aValue, double aTolerance) const {
  for (int i = 0; i < Count(); ++i) {
    const double v = FItems[i]->Value();
    if (aTolerance > 0 ? std::fabs(v - aValue) <= aTolerance : v == aValue) return i;
  }
  return -1;
}

bool TDoubleList::Find(double aValue, int& aIndex) const {
  aIndex = IndexOf(aValue);
  return aIndex >= 0;
}

void TDoubleList::Sort() { FItems.Sort(ValueLess); }

void TDoubleList::EndUpdate() {
  if (FHold.End() && FSorted) Sort();
}

void TDoubleList::SortUnlessHeld() {
  if (FSorted && !FHold.Held()) Sort();
}

double TDoubleList::Sum() const {
  double sum = 0;
  for (const TDoubleClass* item : FItems) sum += item->Value();
  return sum;
}

void TDoubleList::SetCommaText(const std::string& aValue) {
  std::vector<double> values;
  for (const std::string& item : SplitCommaText(aValue)) values.push_back(StrToFloat(item));
  AssignFromArray(values);
}

std::string TDoubleList::GetCommaText(const std::string& aFormat) const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    const double v = FItems[i]->Value();
    text += aFormat.empty() ? TrimmedValue(v, 4) : Format(aFormat, {v});
  }
  return text;
}

std::string TDoubleList::TrimmedCommaText(int aDecimalCount) const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    text += TrimmedValue(FItems[i]->Value(), aDecimalCount);
  }
  return text;
}

void TDoubleList::Assign(const TDoubleList& aSource) {
  if (&aSource != this) AssignFromArray(aSource.ToAnArray());
}

void TDoubleList::Assign(const TIntegerList& aSource) {
  std::vector<double> values;
  for (int v : aSource) values.push_back(v);
  AssignFromArray(values);
}

void TDoubleList::AssignFromArray(const std::vector<double>& aValues) {
  const std::vector<double> values = aValues;
  Clear();
  Add(values);
}

std::vector<double> TDoubleList::ToAnArray() const {
  std::vector<double> values;
  values.reserve(static_cast<size_t>(Count()));
  for (const TDoubleClass* item : FItems) values.push_back(item->Value());
  return values;
}

}  // namespace kivu
