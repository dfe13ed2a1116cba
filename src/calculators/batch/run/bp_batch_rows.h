#pragma once
// One batch run's value records: the paycheck, person and client read once
// per run, joined into one row per (client, person, paycheck) (the rows are
// held in a TClientPersonPays), and the window's selection the counting
// operations take.
#include <functional>
#include <string>
#include <vector>

#include "calculators/batch/model/bp_layout_config.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TBPPaycheckRec {
  int PaycheckId = 0;
  int PersonId = 0;
  int EmployerId = 0;
};

struct TBPPersonRec {
  int PersonId = 0;
  int ClientId = 0;
  int PersonTypeId = 0;  // 0 client, 1 spouse
  std::string Email;
  TDateTime DOB = 0;
  int RetireAge = 0;    // whole years
  int RetireMonth = 1;  // 1-12
  Currency PaycheckValue;
  int PayPerYear = 0;
  Currency DCBalance;
  Currency DCRothBalance;
};

struct TBPClientRec {
  int ClientId = 0;
  std::string State, Firstname, Lastname, Address, City, Zip, HomePhone;
};

struct TClientPersonPay {
  TBPClientRec Client;
  TBPPersonRec Person;
  TBPPaycheckRec Paycheck;
};

struct TBatchParameters {
  TBatchImportListType BatchListType = biltAll;
  bool IncludeSpouse = false;
  bool ExcludeZeroIncome = false;
  bool ExcludeClientWithSpouse = false;
  bool ExcludeClientWithAccount = false;
  int ExcludeClientWithGapReportsMonths = 0;
  std::vector<int> IDs;
};

// An employer file: its name and id, as the window's lists show them.
struct TBPEmployerItem {
  int ID = 0;
  std::string Name;
};
using TBPEmployerItems = std::vector<TBPEmployerItem>;

// Called before each row; setting aCancel stops the run at once.
using TBPCalcProgress =
    std::function<void(int aCheckNumber, int aCheckCount, const std::string& aName, bool& aCancel)>;

}  // namespace kivu
