// The open client file and the database-wide client maintenance, on a copy
// of a current-schema database.
#include "datamodules/master_dm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "datamodules/init/small_plan_library.h"
#include "datamodules/common_names.h"
#include "datamodules/scripted_prompts.h"
#include "datamodules/user_prompts.h"
#include "db/schema/current_schema_template.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"

namespace kivu::test {
namespace {

class MasterDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FPrevious = SetUserPrompts(&FPrompts);
    FMaster = std::make_unique<TdmMaster>(*FDB);
    FMaster->SetAgentID(7);
    Exec("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (7, 'adviser', 'x')");
  }
  void TearDown() override {
    FMaster.reset();
    SetUserPrompts(FPrevious);
    SetDefaultRiskProfileSource({});
    EXPECT_EQ(FPrompts.Open, 0);
    EXPECT_EQ(FPrompts.Busy, 0);
    CurrentSchemaFixture::TearDown();
  }

  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  std::string Scalar(const std::string& aSQL) { return CellText(aSQL); }
  // Client aID with a client person of the given plan and retirement month.
  void AddClientRow(int aID, const std::string& aFirst, int aPlan = 156, int aRetireMonth = 6) {
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" + std::to_string(aID) + ", '" +
         aFirst + "', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, "
         "PENSIONPLAN_ID, GENDER_ID) values (" +
         std::to_string(aID * 10) + ", " + std::to_string(aID) + ", 0, '1970-03-15', 62, " +
         std::to_string(aRetireMonth) + ", " + std::to_string(aPlan) + ", 1)");
  }

  TScriptedPrompts FPrompts;
  IUserPrompts* FPrevious = nullptr;
  std::unique_ptr<TdmMaster> FMaster;
};

TEST_F(MasterDMTest, OpeningAnEmptyDatabaseMakesTheInitialClientAndAMissingIDOpensTheLowest) {
  FMaster->LoadFile(5);
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("FirstName").AsString(), "Jane");
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("LastName").AsString(), "Doe");
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("Encrypted").AsString(), "F");
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("Agent_Id").AsInteger(), 7);
  const std::int64_t jane = FMaster->ClientID();
  EXPECT_EQ(FMaster->dsqClient().RecordCount(), 1);
  EXPECT_FALSE(FMaster->HasSpouse());
  EXPECT_EQ(Count("PERSONINFO", "CLIENT_ID=" + std::to_string(jane) + " and PERSON_TYPE_ID=0"), 1);
  EXPECT_EQ(Count("PERSONINFO"), 1);
  // The new person took the defaults of new rows, and the client's first name.
  EXPECT_EQ(FMaster->dsqClient().FieldByName("CITIZENSHIP").AsString(), "U.S. Citizen");
  EXPECT_EQ(Scalar("select FIRSTNAME from PERSONINFO where CLIENT_ID=" + std::to_string(jane)), "Jane");

  const std::int64_t added = FMaster->AddClient();
  EXPECT_GT(added, jane);
  EXPECT_EQ(Count("PERSONINFO", "CLIENT_ID=" + std::to_string(added)), 0);
  FMaster->RefreshData();
  FMaster->LoadFile(added);
  EXPECT_EQ(FMaster->ClientID(), added);
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("Client_Id").AsInteger(), added);
  EXPECT_EQ(Count("PERSONINFO", "CLIENT_ID=" + std::to_string(added) + " and PERSON_TYPE_ID=0"), 1);
  FMaster->LoadFile(999999);
  EXPECT_EQ(FMaster->ClientID(), jane);

  // A client added since the list was read, with no refresh between (a
  // batch run loads clients by ID): its own row, never the current one's.
  const std::int64_t unseen = FMaster->AddClient();
  FMaster->LoadFile(unseen);
  EXPECT_EQ(FMaster->ClientID(), unseen);
  EXPECT_EQ(FMaster->dsqMaster().FieldByName("Client_Id").AsInteger(), unseen);
}

TEST_F(MasterDMTest, AMappedPlanIsReplacedOnLoadAndTheClientShowsAsChanged) {
  AddClientRow(1, "Ann", 300);
  AddClientRow(2, "Bob", 156);
  FMaster->LoadFile(2);
  EXPECT_FALSE(FMaster->EditingData());
  FMaster->LoadFile(1);
  EXPECT_EQ(FMaster->dsqClient().FieldByName("PensionPlan_ID").AsInteger(), 301);
  EXPECT_TRUE(FMaster->EditingData());
  FMaster->SaveData();
  EXPECT_EQ(Scalar("select PENSIONPLAN_ID from PERSONINFO where PERSON_ID=10"), "301");
}

TEST_F(MasterDMTest, ANewClientRowTakesTheAdviserAndTheDefaultRiskProfile) {
  FMaster->LoadFile(0);
  for (const std::optional<int> profile : {std::optional<int>(5), std::optional<int>()}) {
    SetDefaultRiskProfileSource([profile] { return profile; });
    FMaster->dsqMaster().Append();
    EXPECT_EQ(FMaster->dsqMaster().FieldByName("Agent_Id").AsInteger(), 7);
    EXPECT_EQ(FMaster->dsqMaster().FieldByName("RISKPROFILE_ID").IsNull(), !profile.has_value());
    if (profile) EXPECT_EQ(FMaster->dsqMaster().FieldByName("RISKPROFILE_ID").AsInteger(), *profile);
    FMaster->dsqMaster().Cancel();
  }
}

TEST_F(MasterDMTest, AClientAddedByCommandTakesTheDefaultRiskProfileToo) {
  for (const std::optional<int> profile : {std::optional<int>(4), std::optional<int>()}) {
    SetDefaultRiskProfileSource([profile] { return profile; });
    const std::int64_t added = FMaster->AddClient();
    const std::string stored = Scalar("select RISKPROFILE_ID from CLIENTINFO where CLIENT_ID=" + std::to_string(added));
    if (profile) EXPECT_EQ(stored, "4");
    else EXPECT_NE(stored, "4");
  }
}

TEST_F(MasterDMTest, TheSpouseFollowsTheClientsSpouseBirthDateAndIsRemovedOnlyWhenConfirmed) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 30));
  AddClientRow(1, "Ann");
  Exec("update PERSONINFO set SPOUSEDOB='1972-08-01', GENDER_ID=1 where PERSON_ID=10");
  Exec("update CLIENTINFO set SPOUSENAME=' Bob ' where CLIENT_ID=1");
  FMaster->LoadFile(1);
  // No spouse yet: changing SPOUSEDOB touches nothing else.
  FMaster->dsqClient().Edit();
  FMaster->dsqClient().FieldByName("SpouseDOB").SetAsDateTime(EncodeDate(1972, 8, 1));
  EXPECT_EQ(FMaster->dsqSpouse().State(), dsBrowse);
  FMaster->SaveData();

  FMaster->SetHasSpouse(true);
  ASSERT_TRUE(FMaster->HasSpouse());
  EXPECT_EQ(FMaster->dsqSpouse().FieldByName("GENDER_ID").AsInteger(), 0);
  EXPECT_EQ(FMaster->dsqSpouse().FieldByName("DOB").AsDateTime(), EncodeDate(1972, 8, 1));
  EXPECT_EQ(FMaster->GetGender(csSpouse), 0);
  EXPECT_EQ(FMaster->dsqSpouse().FieldByName("FirstName").AsString(), "Bob");  // the new row takes the spouse's name

  // A valid spouse birth date goes to the client row, an implausible one clears it.
  FMaster->dsqSpouse().Edit();
  FMaster->dsqSpouse().FieldByName("DOB").SetAsDateTime(EncodeDate(1973, 2, 3));
  EXPECT_EQ(FMaster->dsqClient().FieldByName("SpouseDOB").AsDateTime(), EncodeDate(1973, 2, 3));
  FMaster->dsqSpouse().FieldByName("DOB").SetAsDateTime(EncodeDate(1900, 1, 1));
  EXPECT_TRUE(FMaster->dsqClient().FieldByName("SpouseDOB").IsNull());
  // The client's SPOUSEDOB goes to the spouse, without the spouse handler writing it back.
  FMaster->dsqClient().FieldByName("SpouseDOB").SetAsDateTime(EncodeDate(1974, 4, 4));
  EXPECT_EQ(FMaster->dsqSpouse().FieldByName("DOB").AsDateTime(), EncodeDate(1974, 4, 4));
  FMaster->SaveData();

  FPrompts.Answer = false;
  FMaster->SetHasSpouse(false);
  EXPECT_TRUE(FMaster->HasSpouse());
  ASSERT_EQ(FPrompts.Questions.size(), 1u);
  EXPECT_EQ(FPrompts.Questions[0], "Deleting the spouse will remove all spouse files, including paycheck, pension and "
                                   "personal information. Do you wish to continue?");
  EXPECT_FALSE(FPrompts.LastDefaultYes);
  FPrompts.Answer = true;
  FMaster->SetHasSpouse(false);
  EXPECT_FALSE(FMaster->HasSpouse());
  EXPECT_EQ(Count("PERSONINFO", "PERSON_TYPE_ID=1"), 0);
}

TEST_F(MasterDMTest, ASpouseBirthDateReachesTheClientRowOnlyWhenPlausibleForTheYear) {
  AddClientRow(1, "Ann");
  FMaster->LoadFile(1);
  FMaster->SetHasSpouse(true);
  const struct {
    TDateTime Today, DOB;
    bool Copied;
  } cases[] = {
      {EncodeDate(2026, 3, 1), EncodeDate(2009, 1, 1), true},   {EncodeDate(2026, 3, 1), EncodeDate(1920, 1, 1), true},
      {EncodeDate(2026, 3, 1), EncodeDate(2009, 1, 2), false},  {EncodeDate(2026, 3, 1), EncodeDate(1919, 12, 31), false},
      {EncodeDate(2031, 7, 1), EncodeDate(2013, 5, 1), true},   {EncodeDate(2031, 7, 1), EncodeDate(2014, 1, 2), false},
      {EncodeDate(2031, 7, 1), EncodeDate(1924, 12, 31), false},
  };
  for (const auto& c : cases) {
    const ScopedFixedClock clock(c.Today);
    FMaster->dsqClient().Edit();
    FMaster->dsqClient().FieldByName("SpouseDOB").SetAsDateTime(EncodeDate(1970, 1, 1));
    FMaster->dsqSpouse().Edit();
    FMaster->dsqSpouse().FieldByName("DOB").SetAsDateTime(c.DOB);
    TDataSetField& spouseDOB = FMaster->dsqClient().FieldByName("SpouseDOB");
    if (c.Copied) {
      EXPECT_EQ(spouseDOB.AsDateTime(), c.DOB) << DateToISO(c.DOB);
    } else {
      EXPECT_TRUE(spouseDOB.IsNull()) << DateToISO(c.DOB);
    }
    FMaster->SaveData();
  }
}

TEST_F(MasterDMTest, TheSSNIsMaskedOnlyOnDisplay) {
  const std::pair<const char*, const char*> cases[] = {
      {"12345", "12345"}, {"123456789", "12345XXXX"}, {"123-45-6789", "123-45-XXXX"}, {" 12345 ", "12345"}};
  for (const auto& [stored, shown] : cases) EXPECT_EQ(SSNDisplayText(stored), shown) << stored;

  AddClientRow(1, "Ann");
  Exec("update CLIENTINFO set SSN='123456789' where CLIENT_ID=1");
  FMaster->LoadFile(1);
  TDataSetField& ssn = FMaster->dsqMaster().FieldByName("SSN");
  EXPECT_EQ(ssn.DisplayText(), "12345XXXX");
  EXPECT_EQ(ssn.AsString(), "123456789");
  FMaster->dsqMaster().Edit();
  FMaster->dsqMaster().FieldByName("FirstName").SetAsString("Anne");
  FMaster->SaveData();
  EXPECT_EQ(Scalar("select SSN from CLIENTINFO where CLIENT_ID=1"), "123456789");
}

TEST_F(MasterDMTest, AnImpossibleRetirementMonthShowsEmptyRetirementFields) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 30));
  // An older database without the month check.
  Exec("alter table PERSONINFO alter RETIREMONTH type integer");
  AddClientRow(1, "Ann", 156, 13);
  AddClientRow(2, "Bob", 156, 6);
  EXPECT_NO_THROW(FMaster->LoadFile(1));
  TDBDataSet& client = FMaster->dsqClient();
  for (const char* name : {"RetireDateCalc", "RetireAgeCalc", "YearsUntilRetireCalc", "RetireAgeDescrip",
                           "YearsUntilRetireDescrip"})
    EXPECT_TRUE(client.FieldByName(name).IsNull()) << name;
  EXPECT_FALSE(client.FieldByName("CurrAgeCalc").IsNull());
  EXPECT_EQ(FMaster->ClientRetireMonth(), 0);
  EXPECT_THROW(FMaster->ClientRetireDate(), EConvertError);
  EXPECT_NO_THROW(FMaster->dsqMaster().Next());
  EXPECT_EQ(client.FieldByName("FullName").AsString(), "Bob Test");
  EXPECT_EQ(client.FieldByName("RetireDateCalc").AsDateTime(), EncodeDate(2032, 6, 30));
  EXPECT_EQ(FMaster->ClientRetireMonth(), 0);  // the open client is still Ann
}

TEST_F(MasterDMTest, TheMasterRowCarriesTheHouseholdNameAndFullAddress) {
  AddClientRow(1, "Ann");
  Exec("update CLIENTINFO set SPOUSENAME = 'Bob', SPOUSE_LASTNAME = 'Jones', ADDRESS = '12 Elm St', "
       "CITY = 'Springfield', STATE = 'IL', ZIP = '62701' where CLIENT_ID = 1");
  FMaster->LoadFile(1);
  TDBDataSet& master = FMaster->dsqMaster();
  EXPECT_EQ(master.FieldByName("ClientAndSpouseName").AsString(), "Ann Test and Bob Jones");
  EXPECT_EQ(master.FieldByName("FullAddress").AsString(), FormatFullAddress("12 Elm St", "Springfield", "IL", "62701"));
  EXPECT_EQ(master.FieldByName("FullAddress").AsString().rfind("12 Elm St\r\n", 0), 0u);
  EXPECT_EQ(FMaster->FullAddress(), master.FieldByName("FullAddress").AsString());
  EXPECT_EQ(FMaster->ClientSpouseName(), "Ann Test and Bob Jones");
  master.Close();
  EXPECT_EQ(FMaster->ClientSpouseName(), "Ann Test and Bob Jones");  // the last one composed
}

TEST_F(MasterDMTest, GettersGiveTheirDefaultsForMissingRows) {
  Exec("insert into CLIENTINFO (CLIENT_ID, ENCRYPTED) values (1, 'F')");
  FMaster->LoadFile(1);
  Exec("delete from PERSONINFO");
  EXPECT_EQ(FMaster->SpouseDOB(), EncodeDate(1980, 1, 1));
  EXPECT_EQ(FMaster->GetDOB(csClient), EncodeDate(1980, 1, 1));
  EXPECT_EQ(FMaster->ClientDOB(), 0);
  EXPECT_EQ(FMaster->GetPersonRetireAge(csClient), 65);
  EXPECT_EQ(FMaster->ClientRetireMonth(), 0);
  EXPECT_EQ(FMaster->GetPersonID(csSpouse), 0);
  EXPECT_EQ(FMaster->GetPersonDOE(csClient), 0);
  EXPECT_EQ(FMaster->GetGender(csClient), 0);
  EXPECT_EQ(FMaster->GetGender(csSpouse), 1);  // the opposite of the client's
  EXPECT_FALSE(FMaster->SpouseDOBValid());
}

TEST_F(MasterDMTest, DeletingClients) {
  AddClientRow(1, "Ann");
  FMaster->LoadFile(1);
  FMaster->DeleteClient(1);
  FMaster->DeleteClient(2);
  ASSERT_EQ(FPrompts.Messages.size(), 2u);
  EXPECT_EQ(FPrompts.Messages[0], "Can not delete the active file.");
  EXPECT_EQ(FPrompts.Messages[1], "Unable to delete record. Database must contain at least one client.");
  AddClientRow(2, "Bob");
  Exec("update CLIENTINFO set SPOUSENAME='Cy' where CLIENT_ID=2");
  FMaster->DeleteClient(2);
  EXPECT_EQ(FPrompts.Questions.back(), "Do you want to delete \r\"Test, Bob, Cy\"?");
  EXPECT_EQ(Count("CLIENTINFO"), 1);

  std::vector<std::int64_t> ids(1234);
  for (int i = 0; i < 1234; ++i) ids[static_cast<size_t>(i)] = 1000 + i;
  FPrompts.Answer = false;
  FMaster->DeleteClients(ids);
  EXPECT_EQ(FPrompts.Questions.back(),
            "Do you want to delete 1,234 client file(s)? Warning: Process is not reversible.");

  for (int id : {3, 4, 5}) AddClientRow(id, "C" + std::to_string(id));
  FPrompts.Answer = true;
  FPrompts.FailAtProgress = 60;  // after the first of three rows
  FPrompts.Messages.clear();
  FMaster->DeleteClients({3, 4, 5});
  EXPECT_EQ(Count("CLIENTINFO"), 4);
  ASSERT_EQ(FPrompts.Messages.size(), 1u);
  EXPECT_EQ(FPrompts.Messages[0].rfind("Client files not deleted: An exception occurred deleting the client "
                                       "file(s): forced failure\r\rClent files not deleted. (",
                                       0),
            0u)
      << FPrompts.Messages[0];
  FPrompts.FailAtProgress = 0;
  FMaster->DeleteClients({3, 4, 5});
  EXPECT_EQ(FPrompts.ProgressTitle, "Deleting Clients");
  EXPECT_EQ(FPrompts.LastStatus, "Deleting Client 3 of 3");
  EXPECT_EQ(FPrompts.LastPercent, 100);
  EXPECT_EQ(Count("CLIENTINFO"), 1);
}

class MasterSSValuesTest : public MasterDMTest {
protected:
  void SetUp() override {
    MasterDMTest::SetUp();
    Exec("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (8, 'other', 'x')");
    // Clients 1 and 2 are the adviser's, 3 another adviser's.
    for (int id : {1, 2, 3}) AddClientRow(id, "C" + std::to_string(id));
    Exec("update CLIENTINFO set AGENT_ID=7 where CLIENT_ID in (1, 2)");
    Exec("update CLIENTINFO set AGENT_ID=8 where CLIENT_ID=3");
    // 10: method 2, nothing entered; 20: method 1, an entered FRA value;
    // 30: the other adviser's, method 2, nothing entered.
    Exec("update PERSONINFO set SSVALUEMETHOD=2, SSKNOWNVALUE=1500 where PERSON_ID=10");
    Exec("update PERSONINFO set SSVALUEMETHOD=1, SSKNOWNVALUE=1100, SSFRAVALUEFRA=900 where PERSON_ID=20");
    Exec("update PERSONINFO set SSVALUEMETHOD=2, SSKNOWNVALUE=1300, SSFRAVALUEPRESENT=0 where PERSON_ID=30");
    // The adviser's spouse row: method 1, no old value, an empty FRA value.
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, SSVALUEMETHOD, SSKNOWNVALUE, SSFRAVALUEFRA) "
         "values (11, 1, 1, 1, 0, 0)");
  }
  std::string Values() {
    return Scalar("select list(PERSON_ID || ':' || coalesce(cast(SSFRAVALUEPRESENT as integer), -1) || '/' || "
                  "coalesce(cast(SSFRAVALUEFRA as integer), -1) || '/' || cast(SSKNOWNVALUE as integer), ' ') from "
                  "(select * from PERSONINFO order by PERSON_ID)");
  }
};

TEST_F(MasterSSValuesTest, UpdatingForAllFillsOnlyEmptyFRAValuesOfTheAdvisersClients) {
  FMaster->UpdateEveryonesSSValues(true, true);
  EXPECT_EQ(Values(), "10:1500/-1/0 11:-1/0/0 20:-1/900/0 30:0/-1/1300");
}

TEST_F(MasterSSValuesTest, ClearingForAllZeroesOnlyTheOldValues) {
  FMaster->UpdateEveryonesSSValues(true, false);
  EXPECT_EQ(Values(), "10:-1/-1/0 11:-1/0/0 20:-1/900/0 30:0/-1/1300");
}

TEST_F(MasterSSValuesTest, AFaultInTheSecondStepChangesNoRow) {
  Exec("create exception SS_FAULT 'injected'");
  Exec("create trigger SS_FAULT_TRG for PERSONINFO before update as begin "
       "if (new.SSKNOWNVALUE = 0 and old.SSKNOWNVALUE <> 0) then exception SS_FAULT; end");
  const std::string before = Values();
  EXPECT_ANY_THROW(FMaster->UpdateEveryonesSSValues(true, true));
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(before, "10:-1/-1/1500 11:-1/0/0 20:-1/900/1100 30:0/-1/1300");
}

TEST_F(MasterDMTest, DatabaseWideQuestionsAndMaintenance) {
  AddClientRow(1, "Ann");
  AddClientRow(2, "Bob");
  Exec("update CLIENTINFO set SSN='111223333', SPOUSENAME='Al', SPOUSE_LASTNAME='Other', ADDRESS='1 Main' "
       "where CLIENT_ID=1");
  Exec("update CLIENTINFO set SPOUSE_SSN='444556666', SPOUSENAME='' where CLIENT_ID=2");
  Exec("update PERSONINFO set EMAIL='a@b.c', CELLPHONE='555', CITIZENSHIP='X', SSVALUEMETHOD=2, SSKNOWNVALUE=1500");
  FMaster->LoadFile(1);

  EXPECT_EQ(FMaster->ClientCount(), 2);
  EXPECT_GT(FMaster->DBVersion(), 1200);
  EXPECT_FALSE(FMaster->CheckDBEncrypted());
  Exec("update PERSONINFO set ENCRYPTED='T' where PERSON_ID=20");
  EXPECT_TRUE(FMaster->CheckDBEncrypted());
  Exec("update PERSONINFO set ENCRYPTED='F'");

  EXPECT_EQ(FMaster->SSNExists(""), -1);
  EXPECT_EQ(FMaster->SSNExists("444556666"), 2);
  EXPECT_EQ(FMaster->SSNExists("999999999"), 0);
  EXPECT_TRUE(FMaster->HasSSNumbers());
  FMaster->EraseSSNs();
  EXPECT_FALSE(FMaster->HasSSNumbers());
  // The open client's data set still holds the old number; saving a name edit does not write it back.
  FMaster->dsqMaster().Edit();
  FMaster->dsqMaster().FieldByName("FirstName").SetAsString("Anne");
  FMaster->SaveData();
  EXPECT_EQ(Scalar("select SSN from CLIENTINFO where CLIENT_ID=1"), "<null>");

  Exec("update CLIENTINFO set AGENT_ID=7");
  FMaster->UpdateEveryonesSSValues(false, false);
  EXPECT_EQ(Scalar("select SSFRAVALUEPRESENT from PERSONINFO where PERSON_ID=10"), "<null>");
  FMaster->UpdateEveryonesSSValues(true, true);
  EXPECT_EQ(Scalar("select cast(SSFRAVALUEPRESENT as integer) || '|' || cast(SSKNOWNVALUE as integer) from PERSONINFO "
                   "where PERSON_ID=10"),
            "1500|0");

  FMaster->SetRandomSeed(42);
  FMaster->ClearPersonalData();
  EXPECT_EQ(Scalar("select count(*) from PERSONINFO where EMAIL<>'' or CELLPHONE<>'' or WORKPHONE<>'' or "
                   "WORKPHONEEXT<>'' or COUNTRY_OF_RES<>'' or CITIZENSHIP<>''"),
            "0");
  const auto& firsts = CommonFirstNames();
  const auto& lasts = CommonLastNames();
  EXPECT_EQ(firsts.size(), 201u);
  EXPECT_EQ(lasts.size(), 200u);
  for (int id : {1, 2}) {
    const std::string where = " from CLIENTINFO where CLIENT_ID=" + std::to_string(id);
    EXPECT_NE(std::find(firsts.begin(), firsts.end(), Scalar("select FIRSTNAME" + where)), firsts.end());
    EXPECT_NE(std::find(lasts.begin(), lasts.end(), Scalar("select LASTNAME" + where)), lasts.end());
    EXPECT_EQ(Scalar("select ADDRESS" + where), "");
  }
  EXPECT_NE(std::find(lasts.begin(), lasts.end(), Scalar("select SPOUSE_LASTNAME from CLIENTINFO where CLIENT_ID=1")),
            lasts.end());
  EXPECT_EQ(Scalar("select SPOUSENAME from CLIENTINFO where CLIENT_ID=2"), "");
  EXPECT_EQ(Scalar("select SPOUSE_LASTNAME from CLIENTINFO where CLIENT_ID=2"), "<null>");
}

TEST_F(MasterDMTest, AFailingMaintenanceStatementChangesNothing) {
  AddClientRow(1, "Ann");
  FMaster->LoadFile(1);
  // A trigger that refuses client updates makes the operation fail after the person rows were changed.
  Exec("create exception E_NO_CLEAR 'blocked'");
  Exec("create trigger T_NO_CLEAR for CLIENTINFO before update as begin exception E_NO_CLEAR; end");
  EXPECT_ANY_THROW(FMaster->ClearPersonalData());
  EXPECT_EQ(Scalar("select CITIZENSHIP from PERSONINFO where PERSON_ID=10"), "<null>");
  EXPECT_EQ(Scalar("select FIRSTNAME from CLIENTINFO where CLIENT_ID=1"), "Ann");
}

}  // namespace
}  // namespace kivu::test
