#pragma once
// The one data module of the employer files (EMPLOYERINFO): a row read into
// and written from a TEmployer, copies and deletes, the name lists and
// look-ups, and the changes made to every employer at once. Each operation
// runs in a short transaction of its own; values always travel as
// parameters. The state withholding table lives in STATETAX_ID.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plans/employer/employer_enums.h"

namespace kivu {

class TDBAccess;
class TEmployer;
class TEmployerNames;
class TIntegerList;

// The employer columns after EMPLOYER_NAME, in the module's order.
const std::vector<std::string>& EmployerInfoColumns();
// The three columns that no employer property carries: never written by
// SaveEmployer, so whatever a row holds there stays.
const std::vector<std::string>& EmployerInfoUnboundColumns();

class TdmEmployer {
public:
  // Gives the employers without plan types the settings' fund types
  // (aTSA1TypeID for the primary, aTSA2TypeID for the secondary plan).
  TdmEmployer(TDBAccess& aDBAccess, int aTSA1TypeID, int aTSA2TypeID);

  // Leaves the employer unchanged when no row has the ID. Nulls read as
  // the defaults and a stored ordinal outside its enumeration as its first
  // value (the enumerations whose fallback is another value say so).
  // False when no row has the ID.
  bool LoadEmployer(int aEmployerID, TEmployer& aEmployer);
  // Into the row of the employer's EmployerID.
  void SaveEmployer(const TEmployer& aEmployer);
  // A new row of every bound column under the employer's EmployerID; the
  // unbound ones take the table's defaults.
  void InsertEmployer(const TEmployer& aEmployer);
  // A copy of the source row under a new key and the name; the new key.
  // Raises EKIVUException "Unable to locate source employer file
  // (Employer ID: n)" when there is no source row.
  int CreateNewEmployer(const std::string& aName, int aSourceEmployerID);
  void DeleteEmployer(int aEmployerID);

  // (name, ID) in the database's order, emptied first; with aOnlyUsed only
  // the employers some paycheck names.
  void GetEmployerNames(std::vector<std::pair<std::string, int>>& aNames, bool aOnlyUsed);
  void GetEmployerNames(TEmployerNames& aNames);
  // Case ignored; false when the one found is aIgnoreID.
  bool GetEmployerNameExists(const std::string& aName, int aIgnoreID);
  bool EmployerIDExists(int aEmployerID);
  // The lowest key, 0 without employers.
  int DefaultEmployerID();
  // 0 without the row.
  int GetERPayPerYear(int aEmployerID);
  // 78 without the row.
  int GetERStateID(int aEmployerID);
  void IDsUseByPaychecks(TIntegerList& aIDs);

  void SaveHiddenFields(int aEmployerID, const TIntegerList& aHiddenFields);
  void SetWithholdingStateID(int aEmployerID, int aStateTaxTableID);
  // Every employer.
  void SetWithholdingStateID(int aStateTaxTableID);
  void SetFICAMedicareRate(int aEmployerID, double aFICARate, double aMedicareRate);
  // Every employer, both plans.
  void SetEEContribMethod(TEEContribMethod aMethod);
  // Every employer; the secondary type only when aSecondaryTypeID >= 0.
  void SetPlanTypes(int aPrimaryTypeID, int aSecondaryTypeID);
  // Every employer in one transaction: each ID of aHide not yet listed is
  // appended, the first line equal to each ID of aShow removed.
  void SetHiddenFieldState(const std::vector<std::string>& aHide, const std::vector<std::string>& aShow);

  TDBAccess& DBAccess() const { return FDBAccess; }

private:
  void FillMissingPlanTypes(int aTSA1TypeID, int aTSA2TypeID);
  TDBAccess& FDBAccess;
};

// The IDs of a hidden-field text: each line that reads as an integer above
// 0, in order.
std::vector<int> HiddenFieldIDs(const std::string& aText);

// The program's module over the main data module's database, made on
// first use (and anew for another database) with the "Paycheck" settings'
// fund types. Raises EKIVUException while the main data module has none.
TdmEmployer& GetEmployerDM();
// A module of its own over aDBAccess, with the same fund types.
std::unique_ptr<TdmEmployer> NewEmployerDM(TDBAccess& aDBAccess);
void FreeEmployerDM();

}  // namespace kivu
