// The generated batch client population: the same seed gives the same rows,
// the benchmark's mix holds, fixed clients follow the drawn ones as given,
// and the database holds what was drawn.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "datamodules/employer_dm.h"
#include "model/contrib/retire_fund_types.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/employer/employer.h"
#include "support/batch_client_database.h"

namespace kivu::test {
namespace {

TEST(BatchClientPopulation, TheSeedFixesEveryValue) {
  const auto a = MakeBatchClientPopulation(BenchmarkBatchClientOptions(200));
  const auto b = MakeBatchClientPopulation(BenchmarkBatchClientOptions(200));
  ASSERT_EQ(a.Clients.size(), 200u);
  ASSERT_EQ(BatchClientOptionsKey(BenchmarkBatchClientOptions(200)), BatchClientOptionsKey(BenchmarkBatchClientOptions(200)));
  for (size_t i = 0; i < a.Clients.size(); ++i) {
    ASSERT_EQ(a.Clients[i].Lastname, b.Clients[i].Lastname);
    ASSERT_EQ(a.Clients[i].Persons.size(), b.Clients[i].Persons.size());
    EXPECT_EQ(a.Clients[i].Persons[0].DOB, b.Clients[i].Persons[0].DOB);
    EXPECT_EQ(a.Clients[i].Persons[0].DCBalance, b.Clients[i].Persons[0].DCBalance);
  }
  auto other = BenchmarkBatchClientOptions(200);
  other.Seed += 1;
  const auto c = MakeBatchClientPopulation(other);
  int differ = 0;
  for (size_t i = 0; i < a.Clients.size(); ++i) differ += a.Clients[i].Persons[0].DOB != c.Clients[i].Persons[0].DOB;
  EXPECT_GT(differ, 150);
}

TEST(BatchClientPopulation, TheBenchmarkMixIsTheOneAskedFor) {
  const auto p = MakeBatchClientPopulation(BenchmarkBatchClientOptions(1000));
  EXPECT_EQ(p.Employers.size(), 3u);
  EXPECT_EQ(p.GroupIds.size(), 3u);
  std::set<double> raises;
  for (const auto& e : p.Employers) raises.insert(e.RaisePercent);
  EXPECT_EQ(raises.size(), 3u);
  EXPECT_EQ(raises.count(0), 0u);
  int spouses = 0, zero = 0, roth = 0, persons = 0;
  std::set<int> groups;
  for (const auto& c : p.Clients) {
    ASSERT_EQ(c.GroupIds.size(), 1u);
    groups.insert(c.GroupIds[0]);
    spouses += c.Persons.size() == 2;
    for (const auto& person : c.Persons) {
      ++persons;
      EXPECT_GE(YearOf(person.DOB), 1962);
      EXPECT_LE(YearOf(person.DOB), 1998);
      EXPECT_EQ(person.RetireAge, 65);
      EXPECT_EQ(person.RetireMonth, MonthOf(person.DOB));
      EXPECT_GE(person.PaycheckValue, 800);
      EXPECT_LE(person.PaycheckValue, 6000);
      EXPECT_GE(person.DCBalance, 0);
      EXPECT_LE(person.DCBalance, 300000);
      EXPECT_GE(person.TSAPercent, 0);
      EXPECT_LE(person.TSAPercent, 15);
      zero += person.TSAPercent == 0;
      roth += person.DCRothBalance > 0;
    }
  }
  EXPECT_EQ(groups.size(), 3u);
  // Drawn rates within a few points of the asked ones.
  EXPECT_NEAR(spouses / 1000.0, 0.10, 0.03);
  EXPECT_NEAR(static_cast<double>(zero) / persons, 0.20, 0.04);
  EXPECT_NEAR(static_cast<double>(roth) / persons, 0.30, 0.04);
}

// Two fixed clients after three drawn ones: a single one in no group and
// one with a spouse on another employer.
TBatchClientOptions WithFixedClients() {
  TBatchClientOptions o;
  o.ClientCount = 3;
  TFixedBatchClient single;
  single.Firstname = "Uma";
  single.Lastname = "Underwood";
  single.GroupId = 0;
  single.Client = {EncodeDate(1981, 3, 10), 3000, 20000, 3, 1};
  TFixedBatchClient couple;
  couple.Firstname = "Otto";
  couple.Lastname = "Overby";
  couple.GroupId = 2;
  couple.Client = {EncodeDate(1971, 5, 20), 4000, 2500000, 10, 2};
  couple.Spouse = TFixedBatchPerson{EncodeDate(1973, 11, 2), 2500, 150000, 5, 3};
  couple.SpouseName = "Olive";
  o.FixedClients = {single, couple};
  return o;
}

TEST(BatchClientPopulation, FixedClientsFollowTheDrawnOnesAsGiven) {
  const TBatchClientOptions options = WithFixedClients();
  TBatchClientOptions drawnOnly = options;
  drawnOnly.FixedClients.clear();
  const auto p = MakeBatchClientPopulation(options);
  const auto drawn = MakeBatchClientPopulation(drawnOnly);
  ASSERT_EQ(p.Clients.size(), 5u);
  // The fixed clients draw nothing: the drawn ones are the same.
  for (size_t i = 0; i < drawn.Clients.size(); ++i) {
    EXPECT_EQ(p.Clients[i].Lastname, drawn.Clients[i].Lastname);
    EXPECT_EQ(p.Clients[i].Persons[0].DOB, drawn.Clients[i].Persons[0].DOB);
  }
  EXPECT_NE(BatchClientOptionsKey(options), BatchClientOptionsKey(drawnOnly));
  TBatchClientOptions richer = options;
  richer.FixedClients[1].Spouse->DCBalance += 1;
  EXPECT_NE(BatchClientOptionsKey(options), BatchClientOptionsKey(richer));

  std::set<int> personIds, paycheckIds;
  for (const auto& c : p.Clients)
    for (const auto& person : c.Persons) {
      EXPECT_TRUE(personIds.insert(person.PersonId).second) << c.Lastname;
      EXPECT_TRUE(paycheckIds.insert(person.PaycheckId).second || person.PaycheckId == 0) << c.Lastname;
    }
  const TGeneratedClient& single = p.Clients[3];
  EXPECT_EQ(single.ClientId, 4);
  EXPECT_EQ(single.Lastname, "Underwood");
  EXPECT_TRUE(single.GroupIds.empty());
  EXPECT_TRUE(single.SpouseName.empty());
  ASSERT_EQ(single.Persons.size(), 1u);
  const TGeneratedClient& couple = p.Clients[4];
  EXPECT_EQ(couple.ClientId, 5);
  EXPECT_EQ(couple.GroupIds, std::vector<int>{2});
  EXPECT_EQ(couple.SpouseName, "Olive");
  ASSERT_EQ(couple.Persons.size(), 2u);
  struct Case {
    const TGeneratedPerson& Person;
    const TFixedBatchPerson& Given;
    int Type;
  };
  for (const Case& c : {Case{single.Persons[0], options.FixedClients[0].Client, 0},
                        Case{couple.Persons[0], options.FixedClients[1].Client, 0},
                        Case{couple.Persons[1], *options.FixedClients[1].Spouse, 1}}) {
    SCOPED_TRACE(c.Person.PersonId);
    EXPECT_EQ(c.Person.PersonTypeId, c.Type);
    EXPECT_EQ(c.Person.DOB, c.Given.DOB);
    EXPECT_EQ(c.Person.RetireAge, options.RetireAge);
    EXPECT_EQ(c.Person.RetireMonth, MonthOf(c.Given.DOB));
    EXPECT_EQ(c.Person.PaycheckValue, c.Given.Pay);
    EXPECT_EQ(c.Person.Income, c.Given.Pay);
    EXPECT_NE(c.Person.PaycheckId, 0);
    EXPECT_EQ(c.Person.EmployerId, c.Given.EmployerId);
    EXPECT_EQ(c.Person.TSAPercent, c.Given.TSAPercent);
    EXPECT_EQ(c.Person.DCBalance, c.Given.DCBalance);
    EXPECT_EQ(c.Person.DCRothBalance, 0);
  }
}

TEST(BatchClientPopulation, AFixedClientOutsideTheOptionsIsRefused) {
  const std::vector<std::function<void(TFixedBatchClient&)>> faults = {
      [](TFixedBatchClient& c) { c.GroupId = 4; },            // 3 groups
      [](TFixedBatchClient& c) { c.GroupId = -1; },
      [](TFixedBatchClient& c) { c.Client.EmployerId = 0; },
      [](TFixedBatchClient& c) { c.Client.EmployerId = 4; },  // 3 employers
      [](TFixedBatchClient& c) { c.SpouseName.clear(); },
      [](TFixedBatchClient& c) { c.Spouse->EmployerId = 10; },
  };
  EXPECT_NO_THROW(MakeBatchClientPopulation(WithFixedClients()));
  for (size_t i = 0; i < faults.size(); ++i) {
    TBatchClientOptions o = WithFixedClients();
    faults[i](o.FixedClients[1]);
    EXPECT_THROW(MakeBatchClientPopulation(o), std::invalid_argument) << "fault " << i;
  }
}

class BatchClientDatabase : public BatchClientFixture {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
};

TEST_F(BatchClientDatabase, HoldsThePopulationDrawn) {
  size_t persons = 0, paychecks = 0, memberships = 0, spouses = 0;
  for (const auto& c : FPopulation.Clients) {
    memberships += c.GroupIds.size();
    for (const auto& p : c.Persons) {
      ++persons;
      paychecks += p.PaycheckId != 0;
      spouses += p.PersonTypeId == 1;
    }
  }
  EXPECT_EQ(CellText("select count(*) from CLIENTINFO"), std::to_string(FPopulation.Clients.size()));
  EXPECT_EQ(CellText("select count(*) from PERSONINFO"), std::to_string(persons));
  EXPECT_EQ(CellText("select count(*) from PERSONINFO where PERSON_TYPE_ID=1"), std::to_string(spouses));
  EXPECT_EQ(CellText("select count(*) from PAYCHECKINFO"), std::to_string(paychecks));
  EXPECT_EQ(CellText("select count(*) from CLIENTGROUPLIST"), std::to_string(memberships));
  EXPECT_EQ(CellText("select count(*) from EMPLOYERINFO where RAISEPERCENT > 0 and RAISECHECKNU > 0"), "3");
  EXPECT_GT(spouses, 0u);
  EXPECT_LT(paychecks, persons);  // some spouses have no paycheck
  // The filter mix meets every filter.
  for (const char* table : {"SAVINGSINFO", "KNOWNINCOMEINFO", "CASHINFUSIONINFO", "REPORTLOGINFO"})
    EXPECT_NE(CellText(std::string("select count(*) from ") + table), "0") << table;
  EXPECT_NE(CellText("select count(*) from PAYCHECKINFO where INCOME = 0"), "0");
  // The employer files load with their raises and pays.
  TdmEmployer employers(*FDB, TTSAFund::Class()->ID(), T457Fund::Class()->ID());
  for (const auto& generated : FPopulation.Employers) {
    TEmployer e;
    ASSERT_TRUE(employers.LoadEmployer(generated.EmployerId, e));
    EXPECT_EQ(e.EmployerName(), generated.Name);
    EXPECT_EQ(e.PayPerYear(), 26);
    EXPECT_DOUBLE_EQ(e.RaisePercent(), generated.RaisePercent);
    EXPECT_EQ(e.RaiseCheckNo(), generated.RaiseCheckNo);
    EXPECT_EQ(e.StateTaxTableID(), 78);
  }
  // A new client takes the next key.
  EXPECT_EQ(CellText("select gen_id(GEN_CLIENT_ID, 0) from RDB$DATABASE"), std::to_string(FPopulation.Clients.size()));
}


class FixedBatchClientDatabase : public BatchClientFixture {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  TBatchClientOptions Options() const override { return WithFixedClients(); }
};

TEST_F(FixedBatchClientDatabase, HoldsTheFixedClientsAndTheirSpouse) {
  EXPECT_EQ(CellText("select count(*) from CLIENTINFO"), "5");
  EXPECT_EQ(CellText("select SPOUSENAME from CLIENTINFO where CLIENT_ID=5"), "Olive");
  EXPECT_EQ(CellText("select GROUP_ID from CLIENTGROUPLIST where CLIENT_ID=5"), "2");
  EXPECT_EQ(CellText("select count(*) from CLIENTGROUPLIST where CLIENT_ID=4"), "0");
  EXPECT_EQ(CellText("select count(*) from PERSONINFO where CLIENT_ID=5"), "2");
  EXPECT_EQ(CellText("select FIRSTNAME from PERSONINFO where CLIENT_ID=5 and PERSON_TYPE_ID=1"), "Olive");
  // The spouse's paycheck on her own employer, at her percent.
  const std::string spouse = "(select PERSON_ID from PERSONINFO where CLIENT_ID=5 and PERSON_TYPE_ID=1)";
  EXPECT_EQ(CellText("select EMPLOYER_ID from PAYCHECKINFO where PERSON_ID=" + spouse), "3");
  EXPECT_EQ(std::stod(CellText("select TSAPERCENT from PAYCHECKINFO where PERSON_ID=" + spouse)), 5);
  EXPECT_EQ(std::stod(CellText("select INCOME from PAYCHECKINFO where PERSON_ID=" + spouse)), 2500);
  EXPECT_EQ(std::stod(CellText("select DCBALANCE from PERSONINFO where PERSON_ID=" + spouse)), 150000);
  EXPECT_EQ(CellText("select gen_id(GEN_CLIENT_ID, 0) from RDB$DATABASE"), "5");
  EXPECT_EQ(CellText("select gen_id(GEN_PERSON_ID, 0) from RDB$DATABASE"), CellText("select max(PERSON_ID) from PERSONINFO"));
  EXPECT_EQ(CellText("select gen_id(GEN_PAYCHECK_ID, 0) from RDB$DATABASE"), CellText("select max(PAYCHECK_ID) from PAYCHECKINFO"));
}

}  // namespace
}  // namespace kivu::test
