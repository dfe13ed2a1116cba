// The generated batch client population: the same seed gives the same rows,
// the benchmark's mix holds, and the database holds what was drawn.
#include <gtest/gtest.h>

#include <set>

#include "db/modules/employer_dm.h"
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

}  // namespace
}  // namespace kivu::test
