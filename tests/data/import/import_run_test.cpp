// The import run on a current-schema embedded database: the actions and the
// match rules, one transaction for the whole run, the group membership,
// updates that keep what the row does not write, and the log.
#include <gtest/gtest.h>

#include "data/import/import_data_module.h"
#include "datamodules/master_dm.h"
#include "import_run_fixture.h"

namespace kivu {
namespace {

using test::ImportRunFixture;

class ImportRunTest : public ImportRunFixture {};

std::string Actions(const TImportClientNotes& e) {
  return ImportRecordActionText(e.ClientRecordAction) + "/" + ImportRecordActionText(e.PersonRecordAction) + "/" +
         ImportRecordActionText(e.PensionRecordAction) + "/" + ImportRecordActionText(e.PaycheckRecordAction);
}

TEST_F(ImportRunTest, ActionsAndMatchRules) {
  const std::int64_t ann = Seed("Ann", "Smith", "111-22-3333");
  ASSERT_GT(ann, 0);
  Written({"FirstName", "LastName", "SSN", "Income"});
  FSettings.GroupConfig().UseExistingGroup = true;
  FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (77, 'Staff')", true);
  FSettings.GroupConfig().ExistingGroupID = 77;

  // Always add: a repeated SSN makes a second client.
  Row({{"FirstName", "Ann"}, {"LastName", "Smith"}, {"SSN", "111-22-3333"}});
  Run(iatAlwaysAdd, ireSSN);
  EXPECT_EQ(Count("ClientInfo where SSN='111-22-3333'"), 2);
  EXPECT_EQ(Actions(FData->ImportLog().Items(0)), "Added/Added/No action/Added");

  // Update only without a match writes nothing and logs every row as such.
  const std::int64_t clients = Count("ClientInfo");
  Row({{"FirstName", "Nobody"}, {"LastName", "Here"}, {"SSN", "999-99-9999"}});
  Row({{"FirstName", "No"}, {"LastName", "One"}, {"SSN", "888-88-8888"}});
  Run(iatUpdateOnly, ireSSN);
  EXPECT_EQ(Count("ClientInfo"), clients);
  ASSERT_EQ(FData->ImportLog().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(FData->ImportLog().Items(i).KIVUID, 0);
    EXPECT_FALSE(FData->ImportLog().Items(i).Found);
    EXPECT_EQ(Actions(FData->ImportLog().Items(i)), "No action/No action/No action/No action");
  }

  // Add but do not update: a match writes nothing but joins the group.
  Row({{"FirstName", "Ann"}, {"LastName", "Smith"}, {"SSN", "111-22-3333"}, {"Income", 999.0}});
  Run(iatAddDontUpdate, ireSSN);
  const TImportClientNotes& kept = FData->ImportLog().Items(0);
  EXPECT_TRUE(kept.Found);
  EXPECT_EQ(kept.KIVUID, ann);
  EXPECT_EQ(Actions(kept), "No action/No action/No action/No action");
  EXPECT_EQ(Count("ClientInfo"), clients);
  EXPECT_EQ(Count("PaycheckInfo where Income=999"), 0);
  EXPECT_EQ(Count("ClientGroupList where Group_Id=77 and Client_Id=" + Id(ann)), 1);
}

TEST_F(ImportRunTest, NameMatchesWithAndWithoutCase) {
  const std::int64_t stored = Seed("Ann", "McDonald");
  // The names match but are not written, so the stored case stays.
  Written({"Income"});
  struct Case {
    bool CaseSensitive;
    const char* Last;
    bool Found;
  } cases[] = {{false, "MCDONALD", true}, {false, "mcdonald", true}, {true, "McDonald", true}, {true, "MCDONALD", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Last);
    Row({{"FirstName", "Ann"}, {"LastName", c.Last}, {"Income", 100.0}});
    Run(iatUpdateOnly, ireFirstLastName, c.CaseSensitive);
    EXPECT_EQ(FData->ImportLog().Items(0).Found, c.Found);
    EXPECT_EQ(FData->ImportLog().Items(0).KIVUID, c.Found ? stored : 0);
  }
}

// Names outside ASCII match by the program's own upper-casing when case is
// ignored, so "update or add" updates the stored client and adds no second
// one; with case kept only the same spelling matches.
TEST_F(ImportRunTest, NamesOutsideAsciiMatchAsTheCaseRuleSays) {
  const std::int64_t jose = Seed("José", "Núñez");
  const std::int64_t zoe = Seed("Zoë", "Müller");
  Written({"FirstName", "LastName", "Income"});
  struct Case {
    const char* First;
    const char* Last;
    bool CaseSensitive;
    std::int64_t Matched;  // 0: none, a client is added
  } cases[] = {
      // Case kept first: a match with case ignored writes the row's spelling.
      {"JOSÉ", "NÚÑEZ", true, 0},       {"José", "Núñez", true, jose},    {"Zoë", "Müller", true, zoe},
      {"José", "Núñez", false, jose},   {"JOSÉ", "NÚÑEZ", false, jose},   {"josé", "núñez", false, jose},
      {"ZOË", "MÜLLER", false, zoe},    {"Zoe", "Muller", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.First) + " " + c.Last + (c.CaseSensitive ? " (case kept)" : ""));
    const std::int64_t clients = Count("ClientInfo");
    Row({{"FirstName", c.First}, {"LastName", c.Last}, {"Income", 100.0}});
    Run(iatUpdateAdd, ireFirstLastName, c.CaseSensitive);
    EXPECT_EQ(FData->ImportLog().Items(0).Found, c.Matched != 0);
    if (c.Matched) EXPECT_EQ(FData->ImportLog().Items(0).KIVUID, c.Matched);
    EXPECT_EQ(Count("ClientInfo"), clients + (c.Matched ? 0 : 1));
  }
  // The employer rule compares the same way (the lowest of the matches).
  Row({{"FirstName", "JOSÉ"}, {"LastName", "NÚÑEZ"}, {"Income", 100.0}});
  Run(iatUpdateAdd, ireFirstLastEmployer);
  EXPECT_EQ(FData->ImportLog().Items(0).KIVUID, jose);
}

TEST_F(ImportRunTest, EmployerMatchFindsOnlyThatEmployersPaychecks) {
  FSettings.EmployerID = 6;
  const std::int64_t atSix = Seed("Bo", "Lee");
  FSettings.EmployerID = 5;
  Written({"FirstName", "LastName", "Income"});
  Row({{"FirstName", "Bo"}, {"LastName", "Lee"}, {"Income", 50.0}});
  Run(iatUpdateAdd, ireFirstLastEmployer);
  EXPECT_FALSE(FData->ImportLog().Items(0).Found);
  const std::int64_t atFive = FData->ImportLog().Items(0).KIVUID;
  EXPECT_NE(atFive, atSix);

  FSettings.EmployerID = 6;
  Row({{"FirstName", "Bo"}, {"LastName", "Lee"}, {"Income", 60.0}});
  Run(iatUpdateAdd, ireFirstLastEmployer);
  EXPECT_TRUE(FData->ImportLog().Items(0).Found);
  EXPECT_EQ(FData->ImportLog().Items(0).KIVUID, atSix);
}

TEST_F(ImportRunTest, SeveralMatchesUpdateTheLowestIDAndSaySo) {
  const std::int64_t first = Seed("Cy", "Twin");
  const std::int64_t second = Seed("Cy", "Twin");
  ASSERT_LT(first, second);
  Written({"FirstName", "LastName", "Income"});
  Row({{"FirstName", "Cy"}, {"LastName", "Twin"}, {"Income", 321.0}});
  Run(iatUpdateAdd, ireFirstLastName);
  const TImportClientNotes& e = FData->ImportLog().Items(0);
  EXPECT_EQ(e.KIVUID, first);
  EXPECT_TRUE(e.SeveralMatched);
  EXPECT_NE(Notes(0).find("More than one client matched"), std::string::npos);
  EXPECT_EQ(Number("select py.Income from PaycheckInfo py join PersonInfo pi on pi.Person_Id=py.Person_Id "
                   "where pi.Client_Id=" + Id(first)),
            321.0);
}

TEST_F(ImportRunTest, CancelAndWriterErrorsLeaveTheDatabaseAsBefore) {
  Seed("Ann", "Smith", "111");
  const std::int64_t clients = Count("ClientInfo"), persons = Count("PersonInfo"), paychecks = Count("PaycheckInfo");
  Written({"FirstName", "LastName", "Import ID"});
  FSettings.GroupConfig().CreateNewGroup = true;
  FSettings.GroupConfig().NewGroupName = "Spring import";

  for (int i = 0; i < 4; ++i) Row({{"FirstName", "R" + std::to_string(i)}, {"LastName", "X"}});
  FData->OnProgress = [](TdmImportKIVUData&, int aIdx, int, bool& aAbort) { aAbort = aIdx == 3; };
  EXPECT_THROW(FData->LoadDataSetToDatabase(iatAlwaysAdd, ireUnassigned, false), EImportAborted);
  FData->Reset();
  FData->OnProgress = nullptr;
  EXPECT_EQ(Count("ClientInfo"), clients);
  EXPECT_EQ(Count("PersonInfo"), persons);
  EXPECT_EQ(Count("PaycheckInfo"), paychecks);
  EXPECT_EQ(Count("GroupInfo where Group_Name='Spring import'"), 1);
  EXPECT_EQ(Count("ClientGroupList"), 0);

  // The second row's import ID is longer than the column: the database
  // refuses it and the first row goes too.
  Row({{"FirstName", "Ok"}, {"LastName", "Row"}, {"Import ID", "A1"}});
  Row({{"FirstName", "Bad"}, {"LastName", "Row"}, {"Import ID", std::string(60, 'x')}});
  EXPECT_ANY_THROW(FData->LoadDataSetToDatabase(iatAlwaysAdd, ireUnassigned, false));
  FData->Reset();
  EXPECT_EQ(Count("ClientInfo"), clients);
  EXPECT_EQ(Count("KnownIncomeInfo where Client_Id not in (select Client_Id from ClientInfo)"), 0);
  EXPECT_EQ(Count("GroupInfo where Group_Name='Spring import'"), 2);
  EXPECT_EQ(Count("ClientGroupList"), 0);
}

TEST_F(ImportRunTest, TwoRowsForOneClientUpdateItTwiceAndJoinTheGroupOnce) {
  const std::int64_t ann = Seed("Ann", "Smith", "111");
  Written({"SSN", "Income"});
  FSettings.GroupConfig().CreateNewGroup = true;
  FSettings.GroupConfig().NewGroupName = "G";
  Row({{"SSN", "111"}, {"Income", 100.0}});
  Row({{"SSN", "111"}, {"Income", 200.0}});
  Run(iatUpdateAdd, ireSSN);
  EXPECT_EQ(FData->ImportLog().Items(1).KIVUID, ann);
  EXPECT_EQ(Count("ClientGroupList where Client_Id=" + Id(ann) + " and Group_Id=" + Id(FData->RunGroupID())), 1);
  EXPECT_EQ(Number("select PaycheckValue from PersonInfo where Client_Id=" + Id(ann)), 200.0);
  std::vector<std::pair<std::string, int>> groups;
  FData->GetGroupList(groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].first, "G");
  EXPECT_EQ(groups[0].second, FData->RunGroupID());
}

TEST_F(ImportRunTest, AnUpdateWritesOnlyTheGivenColumns) {
  const std::int64_t ann = Seed("Ann", "Smith", "111");
  Written({"SSN", "Income"});
  Row({{"SSN", "111"}, {"Income", 2500.0}});
  Run(iatUpdateOnly, ireSSN);
  EXPECT_EQ(Actions(FData->ImportLog().Items(0)), "Updated/Updated/No action/Updated");
  const std::string w = " from ClientInfo where Client_Id=" + Id(ann);
  EXPECT_EQ(Text("select Address" + w), "1 Main St");
  EXPECT_EQ(Text("select HomePhone" + w), "555-0100");
  EXPECT_EQ(Text("select SpouseName" + w), "Pat");
  EXPECT_EQ(Text("select Firstname" + w), "Ann");
  EXPECT_EQ(Number("select Income from PaycheckInfo py join PersonInfo pi on pi.Person_Id=py.Person_Id "
                   "where pi.Client_Id=" + Id(ann)),
            2500.0);
  EXPECT_EQ(Count("PersonInfo where Client_Id=" + Id(ann)), 1);
}

TEST_F(ImportRunTest, AnUpdateWithoutBirthDateChecksAgainstTheStoredOne) {
  const std::int64_t ann = Seed("Ann", "Smith", "111", {{"DOB", Variant::FromDate(EncodeDate(1970, 3, 1))}});
  Written({"SSN", "DOE"});
  // Age 16 for one born 1970, but age 7 for the default birth date.
  Row({{"SSN", "111"}, {"DOE", Variant::FromDate(EncodeDate(1987, 1, 1))}});
  Run(iatUpdateOnly, ireSSN);
  EXPECT_EQ(Notes(0), "");
  EXPECT_EQ(Text("select DOE from PersonInfo where Client_Id=" + Id(ann)).substr(0, 10), "1987-01-01");
  EXPECT_EQ(Text("select DOB from PersonInfo where Client_Id=" + Id(ann)).substr(0, 10), "1970-03-01");
}

TEST_F(ImportRunTest, RepeatedUpdatesKeepOneDBIncomeAccount) {
  const std::int64_t ann = Seed("Ann", "Smith", "111");
  EXPECT_EQ(Count("KnownIncomeInfo where Client_Id=" + Id(ann)), 1);
  Written({"SSN", "DBValue"});
  for (int i = 0; i < 2; ++i) {
    Row({{"SSN", "111"}, {"DBValue", 20000.0}});
    Run(iatUpdateOnly, ireSSN);
  }
  EXPECT_EQ(Count("KnownIncomeInfo where Client_Id=" + Id(ann)), 1);
  EXPECT_EQ(Number("select PayValue from KnownIncomeInfo where Knownsavigns_Name='DB Income' and Client_Id=" + Id(ann)),
            20000.0);
  EXPECT_EQ(Number("select DBKnownValue from PersonInfo where Client_Id=" + Id(ann)), 20000.0);
}

TEST_F(ImportRunTest, NamesWithQuotesAndSemicolonsAreStoredAsText) {
  Written({"FirstName", "LastName", "SSN"});
  const std::string name = "O'Brien\"; delete from ClientInfo; --";
  Row({{"FirstName", name}, {"LastName", "x' or '1'='1"}, {"SSN", "1'; drop table ClientInfo"}});
  Run(iatAlwaysAdd);
  const std::int64_t id = FData->ImportLog().Items(0).KIVUID;
  EXPECT_EQ(Text("select Firstname from ClientInfo where Client_Id=" + Id(id)), name);
  Row({{"FirstName", name}, {"LastName", "x' or '1'='1"}, {"SSN", "1'; drop table ClientInfo"}});
  Run(iatUpdateOnly, ireFirstLastName, true);
  EXPECT_EQ(FData->ImportLog().Items(0).KIVUID, id);
  Run(iatUpdateOnly, ireSSN);
  EXPECT_EQ(Count("ClientInfo"), 1);
}

TEST_F(ImportRunTest, LogTextsAndTheDefaultRiskProfile) {
  SetDefaultRiskProfileSource([] { return std::optional<int>(42); });
  const std::int64_t id = Seed("Ann", "Smith", "111");
  SetDefaultRiskProfileSource({});
  EXPECT_EQ(Number("select RiskProfile_Id from ClientInfo where Client_Id=" + Id(id)), 42);
  EXPECT_EQ(ImportRecordActionText(iraNoAction), "No action");
  EXPECT_EQ(ImportRecordActionText(iraAdded), "Added");
  EXPECT_EQ(ImportRecordActionText(iraUpdated), "Updated");
  EXPECT_EQ(Text("select Encrypted from ClientInfo where Client_Id=" + Id(id)), "F");
}

}  // namespace
}  // namespace kivu
