#include "calculators/college_funding/model/college_types.h"

namespace kivu {

TCollegeType& TCollegeTypes::Add(int aID, const std::string& aName, Currency aAnnualCost, bool aVisible) {
  FItems.emplace_back(aID, aName, aAnnualCost, aVisible);
  return FItems.back();
}

const TCollegeType* TCollegeTypes::GetByID(int aID) const {
  for (const TCollegeType& type : FItems)
    if (type.ID() == aID) return &type;
  return nullptr;
}

TCollegeType* TCollegeTypes::GetByID(int aID) {
  for (TCollegeType& type : FItems)
    if (type.ID() == aID) return &type;
  return nullptr;
}

double TCollegeTypes::ExpenseByID(int aID) const {
  const TCollegeType* type = GetByID(aID);
  return type ? type->AnnualCost().ToDouble() : 0.0;
}

}  // namespace kivu
