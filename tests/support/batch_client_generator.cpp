#include "support/batch_client_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "model/contrib/retire_fund_types.h"

namespace kivu::test {

namespace {

// splitmix64: the same numbers on every platform and standard library,
// which the distributions of <random> do not promise.
class TGeneratorRandom {
public:
  explicit TGeneratorRandom(std::uint64_t aSeed) : FState(aSeed) {}
  std::uint64_t Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  int Int(int aLow, int aHigh) { return aLow + static_cast<int>(Next() % static_cast<std::uint64_t>(aHigh - aLow + 1)); }
  bool Percent(int aPercent) { return Int(0, 99) < aPercent; }
  // Uniform in [aLow, aHigh], in cents.
  double Money(double aLow, double aHigh) { return std::round((aLow + Unit() * (aHigh - aLow)) * 100) / 100; }

private:
  std::uint64_t FState;
};

const char* const kFirstNames[] = {"Ada",   "Bram",  "Carla", "Dmitri", "Elena", "Farid", "Greta", "Hugo",
                                   "Ines",  "Jonas", "Keiko", "Liam",   "Marta", "Nils",  "Olga",  "Pavel",
                                   "Quinn", "Rosa",  "Sven",  "Tara",   "Umar",  "Vera",  "Wade",  "Xenia",
                                   "Yusuf", "Zoe",   "Anton", "Beth",   "Cyril", "Dana",  "Emil",  "Fay"};
const char* const kLastNames[] = {"Abbott",  "Baker",   "Castillo", "Dalton",  "Eriksen", "Fischer", "Garcia",
                                  "Holm",    "Ibsen",   "Jansen",   "Keller",  "Lindqvist", "Moreau", "Nakamura",
                                  "O'Neill", "Petrov",  "Quist",    "Romano",  "Schmidt", "Tanaka",  "Ueda",
                                  "Varga",   "Weber",   "Xu",       "Young",   "Zimmer",  "de Vries", "McKay",
                                  "Novak",   "Okafor",  "Pereira",  "Sato"};
constexpr int kFirstNameCount = sizeof kFirstNames / sizeof *kFirstNames;
constexpr int kLastNameCount = sizeof kLastNames / sizeof *kLastNames;

// The employer files: a raise each, on different checks.
struct TEmployerSeed {
  const char* Name;
  double RaisePercent;
  int RaiseCheckNo;
  double MatchPercent, MaxMatchPercent;
};
const TEmployerSeed kEmployers[] = {{"Cedar Valley Schools", 3.0, 1, 50, 6},  {"Lakeside County", 2.5, 14, 100, 4},
                                    {"Harbor City Hospital", 3.5, 7, 0, 0},   {"North Ridge College", 2.0, 1, 50, 8},
                                    {"Pine Hill District", 2.75, 20, 25, 6},  {"River Port Authority", 3.25, 3, 100, 3},
                                    {"Summit Unified", 1.5, 10, 50, 5},       {"Twin Lakes Transit", 4.0, 26, 0, 0},
                                    {"Westfield Library", 2.25, 5, 75, 6}};
constexpr int kEmployerSeedCount = sizeof kEmployers / sizeof *kEmployers;

const char* const kGroupNames[] = {"Cohort North", "Cohort South", "Cohort East", "Cohort West", "Cohort Central",
                                   "Cohort Coast", "Cohort Hills", "Cohort Plains", "Cohort Delta"};

TGeneratedPerson MakePerson(TGeneratorRandom& aRandom, const TBatchClientOptions& aOptions, int aPersonType) {
  TGeneratedPerson p;
  p.PersonTypeId = aPersonType;
  const int year = aRandom.Int(aOptions.FirstBirthYear, aOptions.LastBirthYear);
  const int month = aRandom.Int(1, 12);
  const int day = aRandom.Int(1, DaysInAMonth(year, month));
  p.DOB = EncodeDate(year, month, day);
  p.RetireAge = aOptions.RetireAge;
  p.RetireMonth = month;
  p.PaycheckValue = aRandom.Money(aOptions.MinPay, aOptions.MaxPay);
  p.DCBalance = aRandom.Money(0, aOptions.MaxDCBalance);
  p.TSAPercent = aRandom.Percent(aOptions.ZeroContribPercent)
                     ? 0
                     : std::round(aRandom.Unit() * aOptions.MaxContribPercent * 2) / 2;
  if (aRandom.Percent(aOptions.RothPercent)) {
    p.DCRothBalance = aRandom.Money(0, aOptions.MaxRothBalance);
    if (aRandom.Percent(50)) p.RothTSAPercent = aRandom.Int(1, 6);
  }
  return p;
}

// The employer's withholding table (its stored ordinal) for the pays a year.
int WithholdingTableOrdinal(int aPayPerYear) {
  switch (aPayPerYear) {
    case 52: return 0;  // weekly
    case 26: return 1;  // bi-weekly
    case 24: return 2;  // semi-monthly
    case 13: return 3;  // four-weekly
    case 12: return 4;  // monthly
    case 1: return 5;   // annual
    default: return 6;  // custom
  }
}

TGeneratedPerson FixedPerson(const TFixedBatchPerson& aFixed, const TBatchClientOptions& aOptions, int aPersonType,
                             int& aPersonId, int& aPaycheckId) {
  TGeneratedPerson p;
  p.PersonId = ++aPersonId;
  p.PersonTypeId = aPersonType;
  p.DOB = aFixed.DOB;
  p.RetireAge = aOptions.RetireAge;
  p.RetireMonth = MonthOf(aFixed.DOB);
  p.PaycheckValue = aFixed.Pay;
  p.PaycheckId = ++aPaycheckId;
  p.EmployerId = aFixed.EmployerId;
  p.Income = aFixed.Pay;
  p.TSAPercent = aFixed.TSAPercent;
  p.DCBalance = aFixed.DCBalance;
  return p;
}

void AddFixedClients(const TBatchClientOptions& aOptions, TBatchClientPopulation& aPopulation, int& aPersonId,
                     int& aPaycheckId) {
  int id = aOptions.ClientCount;
  for (const TFixedBatchClient& fixed : aOptions.FixedClients) {
    TGeneratedClient c;
    c.ClientId = ++id;
    c.Firstname = fixed.Firstname;
    c.Lastname = fixed.Lastname;
    char ssn[16];
    std::snprintf(ssn, sizeof ssn, "900-%02d-%04d", id / 10000 % 100, id % 10000);
    c.SSN = ssn;
    c.State = "CA";
    if (fixed.GroupId > 0) c.GroupIds.push_back(fixed.GroupId);
    c.Persons.push_back(FixedPerson(fixed.Client, aOptions, 0, aPersonId, aPaycheckId));
    if (fixed.Spouse) {
      c.SpouseName = fixed.SpouseName;
      c.Persons.push_back(FixedPerson(*fixed.Spouse, aOptions, 1, aPersonId, aPaycheckId));
    }
    aPopulation.Clients.push_back(std::move(c));
  }
}

void CheckOptions(const TBatchClientOptions& aOptions) {
  if (aOptions.ClientCount < 0 || aOptions.EmployerCount < 1 || aOptions.EmployerCount > kEmployerSeedCount ||
      aOptions.GroupCount < 0 || aOptions.GroupCount > 9 || aOptions.FirstBirthYear > aOptions.LastBirthYear ||
      aOptions.PayPerYear < 1)
    throw std::invalid_argument("batch client generator: options out of range");
  for (const TFixedBatchClient& fixed : aOptions.FixedClients)
    if (fixed.GroupId < 0 || fixed.GroupId > aOptions.GroupCount || fixed.Client.EmployerId < 1 ||
        fixed.Client.EmployerId > aOptions.EmployerCount || (fixed.Spouse && (fixed.SpouseName.empty() ||
        fixed.Spouse->EmployerId < 1 || fixed.Spouse->EmployerId > aOptions.EmployerCount)))
      throw std::invalid_argument("batch client generator: options out of range");
}

}  // namespace

TBatchClientOptions BenchmarkBatchClientOptions(int aClients) {
  TBatchClientOptions o;
  o.ClientCount = aClients;
  return o;
}

TBatchClientOptions FilterMixBatchClientOptions(int aClients) {
  TBatchClientOptions o;
  o.ClientCount = aClients;
  o.SpousePercent = 30;
  o.SecondGroupPercent = 15;
  o.ZeroIncomePercent = 10;
  o.SavingsPercent = 10;
  o.KnownIncomePercent = 8;
  o.CashInfusionPercent = 6;
  o.ReportLogPercent = 20;
  return o;
}

TBatchClientPopulation MakeBatchClientPopulation(const TBatchClientOptions& aOptions) {
  CheckOptions(aOptions);
  TGeneratorRandom random(aOptions.Seed);
  TBatchClientPopulation population;
  for (int e = 0; e < aOptions.EmployerCount; ++e)
    population.Employers.push_back(
        {e + 1, kEmployers[e].Name, kEmployers[e].RaisePercent, kEmployers[e].RaiseCheckNo});
  for (int g = 0; g < aOptions.GroupCount; ++g) population.GroupIds.push_back(g + 1);
  int personId = 0, paycheckId = 0;
  for (int i = 1; i <= aOptions.ClientCount; ++i) {
    TGeneratedClient c;
    c.ClientId = i;
    c.Firstname = kFirstNames[random.Int(0, kFirstNameCount - 1)];
    c.Lastname = kLastNames[random.Int(0, kLastNameCount - 1)];
    char ssn[16];
    std::snprintf(ssn, sizeof ssn, "%03d-%02d-%04d", 100 + i % 800, 10 + (i / 800) % 90, i % 10000);
    c.SSN = ssn;
    c.State = "CA";
    if (aOptions.GroupCount > 0) {
      const int group = random.Int(1, aOptions.GroupCount);
      c.GroupIds.push_back(group);
      if (aOptions.GroupCount > 1 && random.Percent(aOptions.SecondGroupPercent))
        c.GroupIds.push_back(group % aOptions.GroupCount + 1);
    }
    const int employer = random.Int(1, aOptions.EmployerCount);
    TGeneratedPerson client = MakePerson(random, aOptions, 0);
    client.PersonId = ++personId;
    client.PaycheckId = ++paycheckId;
    client.EmployerId = employer;
    client.Income = random.Percent(aOptions.ZeroIncomePercent) ? 0 : client.PaycheckValue;
    c.Persons.push_back(client);
    if (random.Percent(aOptions.SpousePercent)) {
      c.SpouseName = kFirstNames[random.Int(0, kFirstNameCount - 1)];
      TGeneratedPerson spouse = MakePerson(random, aOptions, 1);
      spouse.PersonId = ++personId;
      if (random.Percent(aOptions.SpousePaycheckPercent)) {
        spouse.PaycheckId = ++paycheckId;
        spouse.EmployerId = random.Int(1, aOptions.EmployerCount);
        spouse.Income = spouse.PaycheckValue;
      }
      c.Persons.push_back(spouse);
    }
    c.HasSavings = random.Percent(aOptions.SavingsPercent);
    c.HasKnownIncome = random.Percent(aOptions.KnownIncomePercent);
    c.HasCashInfusion = random.Percent(aOptions.CashInfusionPercent);
    if (random.Percent(aOptions.ReportLogPercent))
      c.LastReport = aOptions.Today - random.Int(1, 365) + random.Int(0, 86399) / 86400.0;
    population.Clients.push_back(std::move(c));
  }
  AddFixedClients(aOptions, population, personId, paycheckId);
  return population;
}

TBatchClientPopulation GenerateBatchClients(TDBAccess& aDB, const TBatchClientOptions& aOptions) {
  TBatchClientPopulation population = MakeBatchClientPopulation(aOptions);
  auto tx = aDB.CreateTransaction(false);
  const auto run = [&](const std::string& aSQL) { aDB.CreateDSQL(tx.get(), aSQL)->ExecSQL(); };

  auto employer = aDB.CreateDSQL(
      tx.get(),
      "insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME, PAYPERYEAR, RAISEPERCENT, RAISECHECKNU, STATE, "
      "STATETAX_ID, WITHHOLDINGTABLE_ID, USEDEFAULTFICAMEDICARERATE, PRIMARYTSATYPE, SECONDARYTSATYPE, "
      "EETSAMETHOD_ID, EE457METHOD_ID, ROTHEETSAMETHOD, ROTHEE457METHOD, TSAERMATCHPERCENT, TSAERMAXPERCENT, "
      "TSAERPERCENT, TSAERDOLLAR, RETIRECALCMETHOD_ID, LOCALTAXMETHOD_ID, EMPLOYERMODE_ID) values (:Id, :Name, "
      ":Pays, :Raise, :RaiseCheck, 'CA', 78, :Table, 'T', :TSAType, :Type457, 1, 1, 1, 1, :Match, :MaxMatch, 0, 0, "
      ":PensionMethod, 0, 0)");
  for (const TGeneratedEmployer& e : population.Employers) {
    const TEmployerSeed& seed = kEmployers[e.EmployerId - 1];
    employer->ParamByName("Id").SetAsInteger(e.EmployerId);
    employer->ParamByName("Name").SetAsString(e.Name);
    employer->ParamByName("Pays").SetAsInteger(aOptions.PayPerYear);
    employer->ParamByName("Raise").SetAsDouble(e.RaisePercent);
    employer->ParamByName("RaiseCheck").SetAsInteger(std::min(e.RaiseCheckNo, aOptions.PayPerYear));
    employer->ParamByName("Table").SetAsInteger(WithholdingTableOrdinal(aOptions.PayPerYear));
    employer->ParamByName("TSAType").SetAsInteger(TTSAFund::Class()->ID());
    employer->ParamByName("Type457").SetAsInteger(T457Fund::Class()->ID());
    employer->ParamByName("Match").SetAsDouble(seed.MatchPercent);
    employer->ParamByName("MaxMatch").SetAsDouble(seed.MaxMatchPercent);
    employer->ParamByName("PensionMethod").SetAsInteger(4);  // no pension contribution
    employer->ExecSQL();
  }
  employer.reset();

  auto group = aDB.CreateDSQL(tx.get(), "insert into GROUPINFO (GROUP_ID, GROUP_NAME, GROUP_DATE) values (:Id, :Name, :Date)");
  for (int id : population.GroupIds) {
    group->ParamByName("Id").SetAsInteger(id);
    group->ParamByName("Name").SetAsString(kGroupNames[id - 1]);
    group->ParamByName("Date").SetAsDateTime(aOptions.Today - 400 + id);
    group->ExecSQL();
  }
  group.reset();

  auto client = aDB.CreateDSQL(
      tx.get(),
      "insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, SSN, STATE, ADDRESS, CITY, ZIP, HOMEPHONE, "
      "ENCRYPTED, CREATED_DATETIME, UPDATED_DATETIME) values (:Id, :First, :Last, :Spouse, :SSN, :State, :Address, "
      "'Sacramento', :Zip, :Phone, 'F', :Created, :Created)");
  auto member = aDB.CreateDSQL(tx.get(), "insert into CLIENTGROUPLIST (GROUP_ID, CLIENT_ID) values (:Group, :Client)");
  auto person = aDB.CreateDSQL(
      tx.get(),
      "insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, FIRSTNAME, LASTNAME, DOB, DOE, RETIREAGE, "
      "RETIREMONTH, PAYCHECKVALUE, PAYPERYEAR, DCBALANCE, DCROTHBALANCE, EMAIL, GENDER_ID) values (:Id, :Client, "
      ":Type, :First, :Last, :DOB, :DOE, :RetireAge, :RetireMonth, :Pay, :Pays, :DC, :Roth, :Email, :Gender)");
  auto paycheck = aDB.CreateDSQL(
      tx.get(),
      "insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID, INCOME, ADDINCOME, FEDSTATUS, FEDALLOW, "
      "FEDADDTAX, FEDADDDEDUCT, FEDUSESPRE2020W4, FEDMULTIPLEJOBS, STATEMETHOD_ID, STSTATUS, STATEALLOW, "
      "STATEADDALLOW, STADDTAX, SEC125, TSACONTRIBCONFIG, TSAPERCENT, TSA, TSAROTHCONTRIBCONFIG, ROTHTSAPERCENT, "
      "ROTHTSADOLLAR, FOUR57CONTRIBCONFIG, FOUR57PERCENT, FOUR57, PENSIONPLANDOLLAR, PENSIONPLANPERCENT, "
      "AFTERTAXDEDUCT, FICAMETHOD_ID, ALT_FICARATE, ALT_MEDICARERATE, SP_METHOD_ID, OVERRIDEPAYPERYEAR) values "
      "(:Id, :Person, :Employer, :Income, 0, :Status, :Allow, 0, 0, 'F', 'F', 0, :Status, :Allow, 0, 0, 0, 1, "
      ":TSAPercent, 0, 1, :RothPercent, 0, 1, 0, 0, 0, 0, 0, 0, 6.2, 1.45, 0, 'F')");
  auto savings = aDB.CreateDSQL(
      tx.get(), "insert into SAVINGSINFO (SAVINGS_ID, CLIENT_ID, FUND_NAME, BALANCE) values (:Id, :Client, 'Savings', 5000)");
  auto known = aDB.CreateDSQL(tx.get(),
                              "insert into KNOWNINCOMEINFO (KNOWNINCOME_ID, CLIENT_ID, KNOWNSAVIGNS_NAME, PAYVALUE, "
                              "PAYPERYEAR) values (:Id, :Client, 'Rental', 400, 12)");
  auto lump = aDB.CreateDSQL(tx.get(),
                             "insert into CASHINFUSIONINFO (CASHINFUSION_ID, CLIENT_ID, FUND_NAME, TRIGGER_VALUE) "
                             "values (:Id, :Client, 'Inheritance', 20000)");
  auto report = aDB.CreateDSQL(tx.get(),
                               "insert into REPORTLOGINFO (REPORTLOG_ID, CLIENT_ID, REPORTTYPE, REPORT_TIMESTAMP) "
                               "values (:Id, :Client, 'Participant Gap', :Time)");
  int savingsId = 0, knownId = 0, lumpId = 0, reportId = 0;
  for (const TGeneratedClient& c : population.Clients) {
    client->ParamByName("Id").SetAsInteger(c.ClientId);
    client->ParamByName("First").SetAsString(c.Firstname);
    client->ParamByName("Last").SetAsString(c.Lastname);
    if (c.SpouseName.empty())
      client->ParamByName("Spouse").Clear();
    else
      client->ParamByName("Spouse").SetAsString(c.SpouseName);
    client->ParamByName("SSN").SetAsString(c.SSN);
    client->ParamByName("State").SetAsString(c.State);
    client->ParamByName("Address").SetAsString(std::to_string(100 + c.ClientId) + " Main Street");
    client->ParamByName("Zip").SetAsString(std::to_string(95800 + c.ClientId % 100));
    client->ParamByName("Phone").SetAsString("916-555-" + std::to_string(1000 + c.ClientId % 9000));
    client->ParamByName("Created").SetAsDateTime(aOptions.Today - 700 + c.ClientId % 500);
    client->ExecSQL();
    for (int g : c.GroupIds) {
      member->ParamByName("Group").SetAsInteger(g);
      member->ParamByName("Client").SetAsInteger(c.ClientId);
      member->ExecSQL();
    }
    for (const TGeneratedPerson& p : c.Persons) {
      person->ParamByName("Id").SetAsInteger(p.PersonId);
      person->ParamByName("Client").SetAsInteger(c.ClientId);
      person->ParamByName("Type").SetAsInteger(p.PersonTypeId);
      person->ParamByName("First").SetAsString(p.PersonTypeId ? c.SpouseName : c.Firstname);
      person->ParamByName("Last").SetAsString(c.Lastname);
      person->ParamByName("DOB").SetAsDateTime(p.DOB);
      // Hired at 22 or later, at least a year ago.
      const TDateTime hired = std::min(IncYear(p.DOB, 22 + (p.PersonId % 9)), aOptions.Today - 365);
      person->ParamByName("DOE").SetAsDateTime(hired);
      person->ParamByName("RetireAge").SetAsInteger(p.RetireAge);
      person->ParamByName("RetireMonth").SetAsInteger(p.RetireMonth);
      person->ParamByName("Pay").SetAsDouble(p.PaycheckValue);
      person->ParamByName("Pays").SetAsInteger(aOptions.PayPerYear);
      person->ParamByName("DC").SetAsDouble(p.DCBalance);
      person->ParamByName("Roth").SetAsDouble(p.DCRothBalance);
      person->ParamByName("Email").SetAsString("person" + std::to_string(p.PersonId) + "@example.org");
      person->ParamByName("Gender").SetAsInteger(p.PersonId % 2);
      person->ExecSQL();
      if (!p.PaycheckId) continue;
      paycheck->ParamByName("Id").SetAsInteger(p.PaycheckId);
      paycheck->ParamByName("Person").SetAsInteger(p.PersonId);
      paycheck->ParamByName("Employer").SetAsInteger(p.EmployerId);
      paycheck->ParamByName("Income").SetAsDouble(p.Income);
      paycheck->ParamByName("Status").SetAsString(p.PersonTypeId == 0 && c.SpouseName.empty() ? "S" : "M");
      paycheck->ParamByName("Allow").SetAsInteger(p.PersonId % 3);
      paycheck->ParamByName("TSAPercent").SetAsDouble(p.TSAPercent);
      paycheck->ParamByName("RothPercent").SetAsDouble(p.RothTSAPercent);
      paycheck->ExecSQL();
    }
    const auto add = [&](TDBDSQL& aStatement, int& aId, bool aWanted) {
      if (!aWanted) return;
      aStatement.ParamByName("Id").SetAsInteger(++aId);
      aStatement.ParamByName("Client").SetAsInteger(c.ClientId);
      aStatement.ExecSQL();
    };
    add(*savings, savingsId, c.HasSavings);
    add(*known, knownId, c.HasKnownIncome);
    add(*lump, lumpId, c.HasCashInfusion);
    if (c.LastReport > 0) {
      report->ParamByName("Time").SetAsDateTime(c.LastReport);
      add(*report, reportId, true);
    }
  }
  client.reset();
  member.reset();
  person.reset();
  paycheck.reset();
  savings.reset();
  known.reset();
  lump.reset();
  report.reset();
  // The keys were given: the generators go past them, as the insert
  // triggers would have moved them.
  int persons = 0, paychecks = 0;
  for (const TGeneratedClient& c : population.Clients)
    for (const TGeneratedPerson& p : c.Persons) {
      persons = std::max(persons, p.PersonId);
      paychecks = std::max(paychecks, p.PaycheckId);
    }
  run("set generator GEN_CLIENT_ID to " + std::to_string(population.Clients.size()));
  run("set generator GEN_PERSON_ID to " + std::to_string(persons));
  run("set generator GEN_PAYCHECK_ID to " + std::to_string(paychecks));
  run("set generator GEN_EMPLOYER_ID to " + std::to_string(aOptions.EmployerCount));
  run("set generator GEN_GROUP_ID to " + std::to_string(aOptions.GroupCount));
  run("set generator GEN_SAVINGS_ID to " + std::to_string(savingsId));
  run("set generator GEN_KNOWNINCOME_ID to " + std::to_string(knownId));
  run("set generator GEN_CASHINFUSION_ID to " + std::to_string(lumpId));
  run("set generator GEN_REPORTLOG_ID to " + std::to_string(reportId));
  tx->Commit();
  return population;
}

std::string BatchClientOptionsKey(const TBatchClientOptions& o) {
  char text[512];
  std::snprintf(text, sizeof text, "%d-%llu-%d-%d-%d-%d-%d-%.2f-%.2f-%d-%.2f-%.2f-%.2f-%d-%d-%d-%d-%d-%d-%d-%d-%d-%d-%.5f",
                o.ClientCount, static_cast<unsigned long long>(o.Seed), o.EmployerCount, o.GroupCount,
                o.FirstBirthYear, o.LastBirthYear, o.RetireAge, o.MinPay, o.MaxPay, o.PayPerYear, o.MaxDCBalance,
                o.MaxRothBalance, o.MaxContribPercent, o.RothPercent, o.ZeroContribPercent, o.SpousePercent,
                o.SpousePaycheckPercent, o.SecondGroupPercent, o.ZeroIncomePercent, o.SavingsPercent,
                o.KnownIncomePercent, o.CashInfusionPercent, o.ReportLogPercent, o.Today);
  std::string key = text;
  const auto person = [&](const TFixedBatchPerson& p) {
    std::snprintf(text, sizeof text, ",%.5f,%.2f,%.2f,%.2f,%d", p.DOB, p.Pay, p.DCBalance, p.TSAPercent, p.EmployerId);
    key += text;
  };
  for (const TFixedBatchClient& fixed : o.FixedClients) {
    key += "|" + fixed.Firstname + "," + fixed.Lastname + "," + std::to_string(fixed.GroupId);
    person(fixed.Client);
    if (fixed.Spouse) {
      key += "," + fixed.SpouseName;
      person(*fixed.Spouse);
    }
  }
  return key;
}

}  // namespace kivu::test
