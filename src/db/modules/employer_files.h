#pragma once
// Employer files as rows of EMPLOYERINFO: listed by name, read into and
// written from a TEmployer (the columns the employer window edits, in one
// place), and deleted only while no paycheck names the employer. Values
// always travel as parameters.
#include <string>
#include <vector>

namespace kivu {

class TDBAccess;
class TDBCursor;
class TDBDSQL;
class TEmployer;
class TEmployerNames;

struct TEmployerFileItem {
  int EmployerID = 0;
  std::string EmployerName;
};

// The width of EMPLOYER_NAME.
inline constexpr int kEmployerNameLength = 48;

// The columns read and written for an employer file, in the order the two
// routines below take them.
const char* EmployerFileColumns();
// The current row's columns (selected as EmployerFileColumns) into the employer.
void ReadEmployerColumns(TDBCursor& aRow, TEmployer& aEmployer);
// The employer into the statement's parameters named as the columns.
void WriteEmployerParams(TDBDSQL& aStatement, const TEmployer& aEmployer);

class TEmployerFiles {
public:
  explicit TEmployerFiles(TDBAccess& aDBAccess) : FDBAccess(aDBAccess) {}

  // Every employer, by name (case ignored).
  std::vector<TEmployerFileItem> List();
  // Clears the list and fills it; with aOnlyUsed only employers a paycheck names.
  void GetNames(TEmployerNames& aNames, bool aOnlyUsed);
  // False, the employer untouched, when no row has that ID.
  bool Load(int aEmployerID, TEmployer& aEmployer);
  // Inserts an employer whose ID is 0 (the key from GEN_EMPLOYER_ID, given
  // to the employer at once) and updates any other; the ID. Refuses an
  // empty name with EKIVUException and changes nothing.
  int Save(TEmployer& aEmployer);
  int PaychecksNaming(int aEmployerID);
  // Refuses, with EKIVUException giving the count and changing nothing,
  // while paychecks name the employer.
  void Delete(int aEmployerID);

private:
  int NewEmployerID();
  TDBAccess& FDBAccess;
};

// What a refused delete says.
std::string EmployerInUseMessage(const std::string& aEmployerName, int aPaychecks);

}  // namespace kivu

namespace kivu {
// Installs the employer files of the main data module's database as the
// employer names the client lists filter by (none while no database is open).
void RegisterEmployerFiles();
}  // namespace kivu
