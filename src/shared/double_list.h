#pragma once
// An owning list of boxed doubles: values and rates. Duplicates are accepted
// after creation; with dupIgnore an exact value already present is not added
// again, with dupError it raises.
// Scripts can hold the lists, so they derive from the root object.
#include <memory>
#include <string>
#include <vector>

#include "shared/counted_owned_list.h"
#include "shared/rtl/kivu_object.h"
#include "shared/value_list_base.h"

namespace kivu {

class TIntegerList;

class TDoubleClass {
public:
  explicit TDoubleClass(double aValue = 0) : FValue(aValue) {}
  double Value() const { return FValue; }
  void SetValue(double aValue) { FValue = aValue; }
  void Add(double aAmount) { FValue += aAmount; }

private:
  double FValue;
};

class TDoubleList : public TKIVUObject {
public:
  explicit TDoubleList(bool aSorted = false) : FSorted(aSorted) {}

  bool Sorted() const { return FSorted; }
  void SetSorted(bool aValue);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates aValue) { FDuplicates = aValue; }

  int Count() const { return FItems.Count(); }
  bool IsEmpty() const { return FItems.IsEmpty(); }
  // Raise EListError for an index outside the list.
  TDoubleClass* Items(int aIndex) const { return FItems.Items(aIndex); }
  double Values(int aIndex) const { return FItems.Items(aIndex)->Value(); }
  double operator[](int aIndex) const { return Values(aIndex); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  // Each returns the index where the value was appended (before a re-sort),
  // or under dupIgnore the index of the equal value already there.
  int Add(double aValue);
  // The list takes the boxed value; under dupIgnore a duplicate is freed.
  int Add(std::unique_ptr<TDoubleClass> aValue);
  void Add(const std::vector<double>& aValues);
  // Appends a zero value and returns it (under dupIgnore an existing zero).
  TDoubleClass* Add();
  // Add without the index: under dupIgnore a value equal to the last one
  // listed is there already, found without the search (a period's rate
  // lists are given the rate they were given last nearly every time).
  // The first value of a list has nothing to be found among or sorted
  // with: it is appended without either.
  void Include(double aValue) {
    if (FItems.IsEmpty()) {
      AppendFirst(aValue);
      return;
    }
    if (FDuplicates == dupIgnore && FItems.Items(Count() - 1)->Value() == aValue) return;
    Add(aValue);
  }
  void Insert(int aIndex, double aValue);
  void Delete(int aIndex) { FItems.Delete(aIndex); }
  void Clear() { FItems.Clear(); }

  // With a tolerance above 0 the first value at most that far away, else the
  // first equal one; -1 when none.
  int IndexOf(double aValue, double aTolerance = 0) const;
  bool Find(double aValue, int& aIndex) const;
  void Sort();

  void BeginUpdate() { FHold.Begin(); }
  void EndUpdate();

  double Sum() const;
  double Total() const { return Sum(); }

  // Clears and adds each comma-text item as a number; an item that is not a
  // number raises EConvertError.
  void SetCommaText(const std::string& aValue);
  // Each value formatted with aFormat ("%.4f"), or trimmed to at most 4
  // decimals when aFormat is empty, joined by ",".
  std::string GetCommaText(const std::string& aFormat = std::string()) const;
  std::string TrimmedCommaText(int aDecimalCount) const;

  void Assign(const TDoubleList& aSource);
  void Assign(const TIntegerList& aSource);
  void AssignFromArray(const std::vector<double>& aValues);
  std::vector<double> ToAnArray() const;

private:
  // The index of aValue when it must not be added again (raising under
  // dupError), else -1.
  int IndexOfDuplicate(double aValue) const;
  // Inline: a period's rate lists take their first value once a period
  // of every recompute, mostly into a box kept from the last one.
  void AppendFirst(double aValue) { FItems.AppendNew(aValue); }
  int AddItem(std::unique_ptr<TDoubleClass> aItem, TDoubleClass** aAdded);
  void SortUnlessHeld();

  // Emptied lists keep their boxes in place: the projection clears and
  // refills its rate lists for every period of every recompute.
  TCountedOwnedList<TDoubleClass> FItems;
  bool FSorted;
  TDuplicates FDuplicates = dupAccept;
  TSortHold FHold;
};

}  // namespace kivu
