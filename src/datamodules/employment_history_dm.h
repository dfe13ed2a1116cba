#pragma once
// TdmEmploymentHistory: a person's employment history and plan history in
// the client database (table EmploymentHistoryInfo, one row a tier, the kind
// in HistoryKind_Id). Each operation runs in a short transaction of its own;
// the module keeps no state.
#include <cstdint>

#include "model/employment/employment_history.h"
#include "model/employment/history_type.h"

namespace kivu {

class TDBAccess;

class TdmEmploymentHistory {
public:
  // Without a data-access module the program's own (DBAccess()) is used.
  explicit TdmEmploymentHistory(TDBAccess* aDB = nullptr) : FDB(aDB) {}

  // Deletes the person's rows of the kind.
  void ClearHistory(std::int64_t aPersonID, THistoryType aType);
  void ClearEmploymentHistory(std::int64_t aPersonID) { ClearHistory(aPersonID, htEmployment); }
  void ClearPlanHistory(std::int64_t aPersonID) { ClearHistory(aPersonID, htPlan); }

  // Replaces the tiers of aHistory with the person's rows of the kind, in
  // the order the database delivers them; dates truncated to whole days.
  void GetHistory(std::int64_t aPersonID, THistoryType aType, TEmploymentHistory& aHistory);
  void GetEmploymentHistory(std::int64_t aPersonID, TEmploymentHistory& aHistory) {
    GetHistory(aPersonID, htEmployment, aHistory);
  }
  void GetPlanHistory(std::int64_t aPersonID, TEmploymentHistory& aHistory) { GetHistory(aPersonID, htPlan, aHistory); }

  bool GetHistoryExists(std::int64_t aPersonID, THistoryType aType);
  bool GetEmploymentHistoryExists(std::int64_t aPersonID) { return GetHistoryExists(aPersonID, htEmployment); }
  bool GetPlanHistoryExists(std::int64_t aPersonID) { return GetHistoryExists(aPersonID, htPlan); }

  // Replaces the person's rows of the kind with the tiers of aHistory. The
  // delete and the inserts are one transaction: when an insert fails the
  // previous rows stay.
  void SetHistory(std::int64_t aPersonID, THistoryType aType, const TEmploymentHistory& aHistory);
  void SetEmploymentHistory(std::int64_t aPersonID, const TEmploymentHistory& aHistory) {
    SetHistory(aPersonID, htEmployment, aHistory);
  }
  void SetPlanHistory(std::int64_t aPersonID, const TEmploymentHistory& aHistory) {
    SetHistory(aPersonID, htPlan, aHistory);
  }

private:
  TDBAccess& DB() const;
  TDBAccess* FDB;
};

}  // namespace kivu
