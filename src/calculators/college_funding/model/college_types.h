#pragma once
// College types: the built-in average annual costs of one base year and the
// adviser's own types, which live in the client database's CollegeTypes.
#include <set>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

class TCollegeType {
public:
  TCollegeType(int aID, std::string aName, Currency aAnnualCost, bool aVisible)
      : FName(std::move(aName)), FVisible(aVisible), FAnnualCost(aAnnualCost) {
    SetID(aID);
  }
  int ID() const { return FID; }
  void SetID(int aID) {
    FID = aID;
    FIsInternal = aID >= 1 && aID <= 100;
  }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& aName) { FName = aName; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  Currency AnnualCost() const { return FAnnualCost; }
  void SetAnnualCost(Currency aValue) { FAnnualCost = aValue; }
  // IDs 1 to 100 are the built-in types.
  bool IsInternal() const { return FIsInternal; }
  // A negative ID marks a type not stored yet.
  bool IsNew() const { return FID < 0; }

private:
  int FID = 0;
  std::string FName;
  bool FVisible = true;
  Currency FAnnualCost;
  bool FIsInternal = false;
};

class TCollegeTypes {
public:
  TCollegeType& Add(int aID, const std::string& aName, Currency aAnnualCost, bool aVisible);
  int Count() const { return static_cast<int>(FItems.size()); }
  TCollegeType& Items(int aIndex) { return FItems.at(static_cast<size_t>(aIndex)); }
  const TCollegeType& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  void Clear() { FItems.clear(); }
  void Delete(int aIndex) { FItems.erase(FItems.begin() + aIndex); }
  const TCollegeType* GetByID(int aID) const;
  TCollegeType* GetByID(int aID);
  bool IDExists(int aID) const { return GetByID(aID) != nullptr; }
  // The type's annual cost, 0 for an ID not in the list.
  double ExpenseByID(int aID) const;

  // The user types' IDs that this run read from or wrote to the table: only
  // those may be deleted from it when the adviser removes them, so a list
  // never loaded, or rows another adviser added meanwhile, lose nothing.
  std::set<int>& StoredIDs() { return FStoredIDs; }
  const std::set<int>& StoredIDs() const { return FStoredIDs; }

  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<TCollegeType> FItems;
  std::set<int> FStoredIDs;
};

// The base year of the built-in costs.
inline constexpr int kCollegeDefaultBaseYear = 2021;

struct TBuiltInCollegeType {
  int ID;
  const char* Name;
  double AnnualCost;
};
// The eight built-in types in ID order.
const std::vector<TBuiltInCollegeType>& BuiltInCollegeTypes();

}  // namespace kivu
