// The batch run's selection on a generated client database: the count of
// every list type and filter against the same question asked in SQL, a
// client of two chosen groups once, the spouse filter dropping the whole
// client, and the employer files without a raise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_batch_selection.h"
#include "shared/rtl/clock.h"
#include "support/batch_client_database.h"

namespace kivu::test {
namespace {

class BatchSelection : public BatchClientFixture {
protected:
  void SetUp() override {
    BatchClientFixture::SetUp();
    FEngine.SetDBAccess(FDB.get());
  }
  // The independent count: paychecks of the persons the condition keeps.
  int SQLCount(const std::string& aCondition) {
    return std::stoi(CellText(
        "select count(*) from PAYCHECKINFO py join PERSONINFO pi on pi.PERSON_ID=py.PERSON_ID join CLIENTINFO ci on "
        "ci.CLIENT_ID=pi.CLIENT_ID where " +
        aCondition));
  }
  // The clock the recent-report filter counts back from.
  ScopedFixedClock FClock{EncodeDate(2027, 1, 1) + 0.5};
  TdmBatchPaycheck FEngine;
};

TEST_F(BatchSelection, EveryListTypeAndFilterCountsWhatSQLCounts) {
  const std::string clientsOnly = "pi.PERSON_TYPE_ID=0";
  const std::string noSpouse =
      "not exists (select 1 from PERSONINFO s where s.CLIENT_ID=pi.CLIENT_ID and s.PERSON_TYPE_ID=1)";
  const std::string noAccounts =
      "not exists (select 1 from SAVINGSINFO x where x.CLIENT_ID=pi.CLIENT_ID) and not exists (select 1 from "
      "KNOWNINCOMEINFO x where x.CLIENT_ID=pi.CLIENT_ID) and not exists (select 1 from CASHINFUSIONINFO x where "
      "x.CLIENT_ID=pi.CLIENT_ID)";
  // Six months before the pinned clock.
  const std::string noRecent =
      "not exists (select 1 from REPORTLOGINFO r where r.CLIENT_ID=pi.CLIENT_ID and r.REPORT_TIMESTAMP > "
      "'2026-07-01 12:00:00')";
  const std::string inGroups12 =
      "exists (select 1 from CLIENTGROUPLIST g where g.CLIENT_ID=pi.CLIENT_ID and g.GROUP_ID in (1,2))";
  struct TCase {
    const char* Name;
    TBatchImportListType List;
    std::vector<int> IDs;
    bool Spouse, Zero, ExSpouse, ExAccount;
    int Months;
    std::string Condition;
  };
  const std::vector<TCase> cases = {
      {"all", biltAll, {}, false, false, false, false, 0, clientsOnly},
      {"all with spouses", biltAll, {}, true, false, false, false, 0, "1=1"},
      {"no zero income", biltAll, {}, true, true, false, false, 0, "py.INCOME > 0"},
      {"no client with a spouse", biltAll, {}, true, false, true, false, 0, noSpouse},
      {"no other accounts", biltAll, {}, false, false, false, true, 0, clientsOnly + " and " + noAccounts},
      {"no recent reports", biltAll, {}, false, false, false, false, 6, clientsOnly + " and " + noRecent},
      {"employers 1 and 3", biltEmployer, {1, 3}, false, false, false, false, 0,
       clientsOnly + " and py.EMPLOYER_ID in (1,3)"},
      {"employer 2 with spouses, no zero", biltEmployer, {2}, true, true, false, false, 0,
       "py.EMPLOYER_ID=2 and py.INCOME > 0"},
      {"groups 1 and 2", biltClientGroup, {1, 2}, false, false, false, false, 0, clientsOnly + " and " + inGroups12},
      {"groups 1 and 2, every filter", biltClientGroup, {1, 2}, true, true, true, true, 6,
       inGroups12 + " and py.INCOME > 0 and " + noSpouse + " and " + noAccounts + " and " + noRecent},
      {"chosen clients", biltClient, {2, 3, 5, 8, 13, 21, 34}, true, false, false, false, 0,
       "pi.CLIENT_ID in (2,3,5,8,13,21,34)"},
      {"no ids", biltClient, {}, true, false, false, false, 0, "1=0"},
      {"unknown group", biltClientGroup, {99}, true, false, false, false, 0, "1=0"},
  };
  for (const TCase& c : cases) {
    TBatchParameters p;
    p.BatchListType = c.List;
    p.IDs = c.IDs;
    p.IncludeSpouse = c.Spouse;
    p.ExcludeZeroIncome = c.Zero;
    p.ExcludeClientWithSpouse = c.ExSpouse;
    p.ExcludeClientWithAccount = c.ExAccount;
    p.ExcludeClientWithGapReportsMonths = c.Months;
    const int expected = SQLCount(c.Condition);
    EXPECT_EQ(FEngine.GetPaycheckCount(p), expected) << c.Name;
    if (c.Condition != "1=0") EXPECT_GT(expected, 0) << c.Name << ": the fixture should meet the case";
  }
}

TEST_F(BatchSelection, AClientInTwoChosenGroupsComesOnce) {
  const auto twoGroups = std::find_if(FPopulation.Clients.begin(), FPopulation.Clients.end(), [](const auto& c) {
    return c.GroupIds.size() == 2;
  });
  ASSERT_NE(twoGroups, FPopulation.Clients.end());
  TBatchParameters p;
  p.BatchListType = biltClientGroup;
  p.IDs = twoGroups->GroupIds;
  const TClientPersonPays rows = SelectBatchRows(*FDB, p, Now());
  std::multiset<int> clients;
  std::size_t found = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    clients.insert(rows.ClientId(i));
    if (rows.ClientId(i) == twoGroups->ClientId) found = i;
  }
  EXPECT_EQ(clients.count(twoGroups->ClientId), 1u);
  for (int id : clients) EXPECT_EQ(clients.count(id), 1u) << id;
  // The group read brings the address with it.
  ASSERT_LT(found, rows.size());
  EXPECT_EQ(rows.Row(found).Client.Address, std::to_string(100 + twoGroups->ClientId) + " Main Street");
}

TEST_F(BatchSelection, TheSpouseFilterDropsTheWholeClientAndShownSpousesFollowTheirClient) {
  const auto lonely = std::find_if(FPopulation.Clients.begin(), FPopulation.Clients.end(), [](const auto& c) {
    return c.Persons.size() == 2 && c.Persons[1].PaycheckId == 0;
  });
  const auto paired = std::find_if(FPopulation.Clients.begin(), FPopulation.Clients.end(), [](const auto& c) {
    return c.Persons.size() == 2 && c.Persons[1].PaycheckId != 0;
  });
  ASSERT_NE(lonely, FPopulation.Clients.end());
  ASSERT_NE(paired, FPopulation.Clients.end());
  const auto rowsOf = [&](const TClientPersonPays& aRows, int aClient) {
    std::vector<TClientPersonPay> found;
    for (std::size_t i = 0; i < aRows.size(); ++i)
      if (aRows.ClientId(i) == aClient) found.push_back(aRows.Row(i));
    return found;
  };
  TBatchParameters p;
  p.IncludeSpouse = true;
  const TClientPersonPays all = SelectBatchRows(*FDB, p, Now());
  EXPECT_EQ(rowsOf(all, lonely->ClientId).size(), 1u);  // the spouse has no paycheck
  const auto pair = rowsOf(all, paired->ClientId);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].Person.PersonTypeId, 0);
  EXPECT_EQ(pair[1].Person.PersonTypeId, 1);
  EXPECT_EQ(pair[1].Person.PersonId, paired->Persons[1].PersonId);
  EXPECT_EQ(pair[1].Paycheck.PaycheckId, paired->Persons[1].PaycheckId);
  EXPECT_EQ(pair[1].Person.DCBalance, Currency(paired->Persons[1].DCBalance));
  EXPECT_EQ(pair[1].Person.RetireMonth, paired->Persons[1].RetireMonth);
  p.ExcludeClientWithSpouse = true;
  const TClientPersonPays filtered = SelectBatchRows(*FDB, p, Now());
  EXPECT_TRUE(rowsOf(filtered, lonely->ClientId).empty());
  EXPECT_TRUE(rowsOf(filtered, paired->ClientId).empty());
}

TEST_F(BatchSelection, EmployerFilesWithoutARaiseAreNamedOnceWhenTheSelectionUsesThem) {
  {
    auto tx = FDB->CreateTransaction(false);
    FDB->CreateDSQL(tx.get(), "update EMPLOYERINFO set RAISEPERCENT=0 where EMPLOYER_ID=2")->ExecSQL();
    FDB->CreateDSQL(tx.get(), "update EMPLOYERINFO set RAISECHECKNU=0 where EMPLOYER_ID=3")->ExecSQL();
    tx->Commit();
  }
  TBatchParameters p;
  const TBPEmployerItems all = FEngine.GetERsWithProblems(p);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].ID, 2);
  EXPECT_EQ(all[0].Name, "Lakeside County");
  EXPECT_EQ(all[1].ID, 3);
  p.BatchListType = biltEmployer;
  p.IDs = {1, 3};
  const TBPEmployerItems some = FEngine.GetERsWithProblems(p);
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some[0].ID, 3);
  EXPECT_EQ(FEngine.GetEmployerName(2), "Lakeside County");
  EXPECT_EQ(FEngine.GetEmployerName(77), "");
  EXPECT_EQ(FEngine.GetActiveEmployers().size(), 3u);
}

TEST_F(BatchSelection, TheWindowsListsHoldEveryEmployerGroupAndPaidClient) {
  FEngine.OpenTables();
  EXPECT_EQ(FEngine.EmployerList().size(), 3u);
  EXPECT_EQ(FEngine.GroupList().size(), 3u);
  EXPECT_EQ(static_cast<int>(FEngine.ClientList().size()), SQLCount("pi.PERSON_TYPE_ID=0"));
}

}  // namespace
}  // namespace kivu::test
