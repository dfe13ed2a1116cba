#pragma once
// A deterministic population of batch clients written into a client
// database at the current schema: employer files with raises, client
// groups, clients with their persons and paychecks, DC and Roth balances,
// some spouses, and (for the selection's filters) a few clients with other
// accounts, recent reports, zero-income paychecks or a second group. The
// same options and seed always give the same rows, so tests may count on
// them and benchmarks compare runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {
class TDBAccess;
}

namespace kivu::test {

// A client of given data, for tests that need one of a kind (a drawn
// population rarely holds the one wanted). Its persons retire at the
// options' age in their birth month and have a paycheck each.
struct TFixedBatchPerson {
  TDateTime DOB = 0;
  double Pay = 0;  // per check
  double DCBalance = 0;
  double TSAPercent = 0;  // pre-tax contribution
  int EmployerId = 1;     // 1 to the options' EmployerCount
};
struct TFixedBatchClient {
  std::string Firstname, Lastname;
  int GroupId = 1;  // 0: in no group
  TFixedBatchPerson Client;
  // A spouse of that first name with a paycheck of her own.
  std::optional<TFixedBatchPerson> Spouse;
  std::string SpouseName;
};

struct TBatchClientOptions {
  int ClientCount = 25;
  std::uint64_t Seed = 20270101;
  int EmployerCount = 3;  // 1 to 9; each with a raise
  int GroupCount = 3;     // 0 to 9; every client is in one of them
  int FirstBirthYear = 1962;
  int LastBirthYear = 1998;
  int RetireAge = 65;  // retiring in the birth month
  double MinPay = 800;
  double MaxPay = 6000;
  int PayPerYear = 26;
  double MaxDCBalance = 300000;
  double MaxRothBalance = 100000;
  double MaxContribPercent = 15;
  // Percents of the clients (each drawn on its own).
  int RothPercent = 30;        // a Roth balance (half of them also contribute to Roth)
  int ZeroContribPercent = 20; // no pre-tax contribution
  int SpousePercent = 10;      // a spouse person
  int SpousePaycheckPercent = 50;  // of the spouses: with a paycheck of their own
  int SecondGroupPercent = 0;  // also in the next group
  int ZeroIncomePercent = 0;   // a paycheck of 0
  int SavingsPercent = 0;      // a savings account
  int KnownIncomePercent = 0;  // a known income
  int CashInfusionPercent = 0; // a lump sum
  int ReportLogPercent = 0;    // a report log row within the last 12 months
  // The day the generated ages and report times are measured from.
  TDateTime Today = EncodeDate(2027, 1, 1);
  // After the drawn clients, taking the next keys and drawing nothing (the
  // drawn clients stay the same).
  std::vector<TFixedBatchClient> FixedClients;
};

// The benchmark's population of aClients clients: 3 employer files with
// raises, 3 groups, birth years 1962-1998 retiring at 65, 800 to 6,000 a
// check with 26 pays, DC balances to 300,000, Roth balances for 30 %,
// contributions 0 to 15 % with 20 % at 0, spouses for 10 %.
TBatchClientOptions BenchmarkBatchClientOptions(int aClients);
// The same with every selection filter meeting some clients.
TBatchClientOptions FilterMixBatchClientOptions(int aClients);

struct TGeneratedPerson {
  int PersonId = 0;
  int PersonTypeId = 0;  // 0 client, 1 spouse
  TDateTime DOB = 0;
  int RetireAge = 0;
  int RetireMonth = 1;
  double PaycheckValue = 0;
  int PaycheckId = 0;  // 0: no paycheck
  int EmployerId = 0;
  double Income = 0;  // the paycheck's pay per check
  double TSAPercent = 0;
  double RothTSAPercent = 0;
  double DCBalance = 0;
  double DCRothBalance = 0;
};

struct TGeneratedClient {
  int ClientId = 0;
  std::string Firstname, Lastname, SpouseName, SSN, State;
  std::vector<int> GroupIds;
  std::vector<TGeneratedPerson> Persons;  // the client first
  bool HasSavings = false, HasKnownIncome = false, HasCashInfusion = false;
  TDateTime LastReport = 0;  // 0: none
};

struct TGeneratedEmployer {
  int EmployerId = 0;
  std::string Name;
  double RaisePercent = 0;
  int RaiseCheckNo = 1;
};

struct TBatchClientPopulation {
  std::vector<TGeneratedEmployer> Employers;
  std::vector<int> GroupIds;
  std::vector<TGeneratedClient> Clients;
};

// The population the options give, without writing anything.
TBatchClientPopulation MakeBatchClientPopulation(const TBatchClientOptions& aOptions);
// Writes the population into aDB (a connected database at the current
// schema without clients) in one transaction; keys are given and the
// generators moved past them.
TBatchClientPopulation GenerateBatchClients(TDBAccess& aDB, const TBatchClientOptions& aOptions);

// A key of the options, for naming a database built from them.
std::string BatchClientOptionsKey(const TBatchClientOptions& aOptions);

}  // namespace kivu::test
