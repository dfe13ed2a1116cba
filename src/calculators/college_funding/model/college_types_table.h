#pragma once
// The adviser's own college types in the client database's CollegeTypes.
#include "calculators/college_funding/model/college_types.h"

namespace kivu {

class TDBAccess;

// Appends the stored user types (IDs above 100 with a cost above -1.00) and
// remembers their IDs as stored.
void LoadCollegeTypesTable(TDBAccess& aDB, TCollegeTypes& aTypes);
// In one write transaction: inserts the new user types (their IDs from
// GEN_COLLEGETYPE_ID), updates the others, and deletes the stored rows this
// run knew of that the list no longer holds. Built-in types are never
// written.
void SaveCollegeTypesTable(TDBAccess& aDB, TCollegeTypes& aTypes);

}  // namespace kivu
