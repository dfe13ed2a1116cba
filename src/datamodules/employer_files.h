#pragma once
// Employer files as rows of EMPLOYERINFO: listed by name, read into and
// written from a TEmployer through the employer data module (its column
// map is the only one), and deleted only while no paycheck names the
// employer. Values always travel as parameters.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TDBAccess;
class TdmEmployer;
class TEmployer;
class TEmployerNames;

struct TEmployerFileItem {
  int EmployerID = 0;
  std::string EmployerName;
};

// The width of EMPLOYER_NAME.
inline constexpr int kEmployerNameLength = 48;

class TEmployerFiles {
public:
  explicit TEmployerFiles(TDBAccess& aDBAccess);
  ~TEmployerFiles();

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
  TdmEmployer& Module();
  TDBAccess& FDBAccess;
  std::unique_ptr<TdmEmployer> FModule;
};

// What a refused delete says.
std::string EmployerInUseMessage(const std::string& aEmployerName, int aPaychecks);

}  // namespace kivu

namespace kivu {
// Installs the employer files of the main data module's database as the
// employer names the client lists filter by (none while no database is open).
void RegisterEmployerFiles();
}  // namespace kivu
