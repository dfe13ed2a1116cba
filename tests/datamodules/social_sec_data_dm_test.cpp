// A client's Social Security row and stored claiming scenarios, on a copy of
// a current-schema database.
#include "datamodules/social_sec_data_dm.h"

#include <gtest/gtest.h>

#include "db/access/db_connection.h"
#include "db/access/db_dataset.h"
#include "db/access/db_transaction.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/master_dm.h"
#include "datamodules/scripted_prompts.h"
#include "datamodules/ss_db_data_provider.h"
#include "datamodules/ss_persons.h"
#include "datamodules/ss_settings.h"
#include "db/schema/current_schema_template.h"
#include "gap_core/settings/default_setup.h"
#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

TDateTime D(int aYear, int aMonth, int aDay) { return EncodeDate(aYear, aMonth, aDay); }

// An action line of a stored scenario section.
std::string Section(const std::string& aName, int aID, const std::string& aTag, const std::string& aAction) {
  return "[" + aName + "]\nScenarioID=" + std::to_string(aID) + "\nScenarioTagName=" + aTag +
         "\nClientActionCount=1\nClientAction0=" + aAction + "\n";
}

class SocialSecDataTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FPrevious = SetUserPrompts(&FPrompts);
    FMaster = std::make_unique<TdmMaster>(*FDB);
    AddClient(1, "1964-01-15");
    AddClient(2, "1962-09-20");
    FMaster->LoadFile(1);
    FPersons = std::make_unique<TSSMasterPersons>(*FMaster);
    FModule = NewModule();
  }
  void TearDown() override {
    FModule.reset();
    FPersons.reset();
    FMaster.reset();
    SetUserPrompts(FPrevious);
    CurrentSchemaFixture::TearDown();
  }
  std::unique_ptr<TdmSocialSecData> NewModule() {
    return std::make_unique<TdmSocialSecData>(*FDB, *FPersons, &FSetup);
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  void AddClient(int aID, const std::string& aDOB) {
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" + std::to_string(aID) +
         ", 'C" + std::to_string(aID) + "', 'Test', 'F')");
    AddPerson(aID, 0, "'" + aDOB + "'");
  }
  void AddPerson(int aClientID, int aType, const std::string& aDOBLiteral) {
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, GENDER_ID) "
         "values (" + std::to_string(aClientID * 10 + aType) + ", " + std::to_string(aClientID) + ", " +
         std::to_string(aType) + ", " + aDOBLiteral + ", 65, 1, " + std::to_string(aType) + ")");
  }
  std::string Storage(int aClientID) {
    return CellText("select STORAGE from SOCIALSECURITYINFO where CLIENT_ID=" + std::to_string(aClientID));
  }
  void SetStorage(int aClientID, const std::string& aText) {
    auto tx = FDB->CreateTransaction(false);
    {
      auto s = FDB->CreateDSQL(tx.get(), "update SOCIALSECURITYINFO set STORAGE=:S where CLIENT_ID=:C");
      s->ParamByName("S").SetAsString(aText);
      s->ParamByName("C").SetAsInteger(aClientID);
      s->Execute();
    }
    tx->Commit();
  }
  // A scenario over the module's data filing once.
  std::unique_ptr<TSSScenario> Filing(int aID, TDateTime aDate, double aIncome) {
    auto s = std::make_unique<TSSScenario>(&FModule->Data(), 0, 0);
    s->SetID(aID);
    s->SetTagName("Tag " + std::to_string(aID));
    s->Client().AddAction(std::make_unique<TSSAction>(ssaFile, aDate, aIncome, 0));
    return s;
  }

  ScopedFixedClock FClock{EncodeDate(2025, 6, 30)};
  TScriptedPrompts FPrompts;
  IUserPrompts* FPrevious = nullptr;
  TSetupSocialSecurity FSetup;
  std::unique_ptr<TdmMaster> FMaster;
  std::unique_ptr<TSSMasterPersons> FPersons;
  std::unique_ptr<TdmSocialSecData> FModule;
};

TEST_F(SocialSecDataTest, ANewRowTakesTheDefaultsAndAnInvalidSpouseBirthDateGives90) {
  TDefaultSetup& defaults = NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName);
  const TLifeExpectMethod method = defaults.LifeExpectMethod();
  const double stated = defaults.LifeExpectAge();
  struct TCase {
    double Stated;
    int RetireAge;
    double Expected;
  };
  for (const TCase& c : {TCase{85, 65, 85}, TCase{120, 65, 110}, TCase{50, 55, 62}}) {
    const double age = c.Stated, expected = c.Expected;
    SCOPED_TRACE(age);
    Exec("delete from SOCIALSECURITYINFO");
    Exec("delete from PERSONINFO where PERSON_TYPE_ID=1");
    Exec("update PERSONINFO set RETIREAGE=" + std::to_string(c.RetireAge) + " where PERSON_ID=10");
    AddPerson(1, 1, "NULL");
    FMaster->RefreshData();
    defaults.SetLifeExpectMethod(lemAge);
    defaults.SetLifeExpectAge(age);
    auto module = NewModule();
    module->LoadClient(1, nullptr);
    const std::string row = " from SOCIALSECURITYINFO where CLIENT_ID=1";
    EXPECT_EQ(Count("SOCIALSECURITYINFO", "CLIENT_ID=1"), 1);
    EXPECT_EQ(CellText("select INCLUDESPOUSE" + row), "T");
    for (const char* flag : {"CLIENTHASWEP", "CLIENTHASGPO", "CLIENTPENSIONINCCOMPOUND", "CLIENTHASEXSPOUSEBENES",
                             "CLIENTHASWIDOWBENES", "SPOUSEHASWEP", "SPOUSEHASGPO", "SPOUSEPENSIONINCCOMPOUND"})
      EXPECT_EQ(CellText(std::string("select ") + flag + row), "F") << flag;
    EXPECT_EQ(CellText("select CLIENTPENSIONSTARTAGE" + row), "60");
    EXPECT_EQ(CellText("select SPOUSEPENSIONSTARTMONTH" + row), "1");
    EXPECT_EQ(CellText("select SPOUSEPENSIONANNUALINC" + row), "0");
    EXPECT_DOUBLE_EQ(std::stod(CellText("select CLIENTLIFEEXPECTAGE" + row)), expected);
    EXPECT_DOUBLE_EQ(std::stod(CellText("select SPOUSELIFEEXPECTAGE" + row)), 90.0);
    EXPECT_GT(std::stoll(CellText("select SOCIALSECURITY_ID" + row)), 0);
    EXPECT_TRUE(module->Data().FIncludeSpouse);
    EXPECT_DOUBLE_EQ(module->Data().Client().FLifeExpectAge, expected);
    EXPECT_FALSE(module->DataChanged());
  }
  defaults.SetLifeExpectMethod(method);
  defaults.SetLifeExpectAge(stated);
}

TEST_F(SocialSecDataTest, NullFlagsReadAsFAndTheRepairedRowIsPosted) {
  Exec("insert into SOCIALSECURITYINFO (SOCIALSECURITY_ID, CLIENT_ID, INCLUDESPOUSE, CLIENTLIFEEXPECTAGE, "
       "CLIENTSSFRA, DATA) values (500, 1, 'F', 88.7, 2100, '[Page]' || ascii_char(10) || 'x=1')");
  TMemIniFile data;
  FModule->LoadClient(1, &data);
  EXPECT_EQ(data.ReadString("Page", "x", ""), "1");
  for (const char* flag : {"CLIENTHASEXSPOUSEBENES", "CLIENTHASWIDOWBENES", "CLIENTPENSIONINCCOMPOUND",
                           "SPOUSEPENSIONINCCOMPOUND", "CLIENTHASWEP"})
    EXPECT_EQ(CellText(std::string("select ") + flag + " from SOCIALSECURITYINFO where CLIENT_ID=1"), "F") << flag;
  EXPECT_DOUBLE_EQ(FModule->Data().Client().FLifeExpectAge, 88.7);  // the stored age, fraction and all
  EXPECT_EQ(FModule->Data().Client().FSSIncomeFRA, Currency(2100));
  EXPECT_EQ(FModule->Data().Client().DOB(), D(1964, 1, 15));
  EXPECT_FALSE(FModule->Data().FIncludeSpouse);

  data.WriteString("Page", "Value", "2");
  FMaster->dsqClient().Edit();  // the person's pending edit is posted with the row
  FMaster->dsqClient().FieldByName("RetireAge").SetAsInteger(66);
  FModule->SaveClient(1, &data);
  EXPECT_EQ(FMaster->dsqClient().State(), dsBrowse);
  EXPECT_EQ(CellText("select RETIREAGE from PERSONINFO where PERSON_ID=10"), "66");
  EXPECT_NE(CellText("select DATA from SOCIALSECURITYINFO where CLIENT_ID=1").find("Value=2"), std::string::npos);
}

TEST_F(SocialSecDataTest, StoredScenariosRoundTripInTheFixedTextForm) {
  FModule->LoadClient(1, nullptr);
  TSSScenarios list;
  list.Add(Filing(3, D(2027, 4, 1), 1234.56));
  list.Add(Filing(9, D(2030, 1, 1), 2000));
  FModule->SaveScenarios(1, &list);
  const std::string stored = Storage(1);
  EXPECT_NE(stored.find("ClientAction0=0|2027-04-01|1234.56"), std::string::npos) << stored;
  EXPECT_NE(stored.find("[Scenario9]"), std::string::npos);

  auto fresh = NewModule();
  TSSScenarios loaded;
  fresh->LoadStoredScenarios(1, loaded);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded[0]->ID(), 3);
  EXPECT_EQ(loaded[0]->TagName(), "Tag 3");
  EXPECT_EQ(loaded[0]->Client().Actions().First()->Date(), D(2027, 4, 1));
  EXPECT_DOUBLE_EQ(loaded[0]->Client().Actions().First()->Income(), 1234.56);
  EXPECT_EQ(fresh->NextSaveID(), 10);
  EXPECT_EQ(fresh->NextSaveID(), 11);
  EXPECT_TRUE(FPrompts.Messages.empty());
}

TEST_F(SocialSecDataTest, SectionNamesAndOlderTextsLoad) {
  FModule->LoadClient(1, nullptr);
  SetStorage(1, Section("Scenario7", 7, "Seven", "0|4/1/2027|1234,56") +
                    Section("scenario12", 12, "Twelve", "0|2028-01-01|1500") +
                    Section("Scen", 13, "No", "0|2028-01-01|1500"));
  auto fresh = NewModule();
  TSSScenarios loaded;
  fresh->LoadStoredScenarios(1, loaded);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded[0]->ID(), 7);
  EXPECT_EQ(loaded[0]->Client().Actions().First()->Date(), D(2027, 4, 1));
  EXPECT_DOUBLE_EQ(loaded[0]->Client().Actions().First()->Income(), 1234.56);
  EXPECT_EQ(loaded[1]->ID(), 12);
  EXPECT_EQ(fresh->NextSaveID(), 13);  // "Scen" is no scenario section
  // A save rewrites the older text in the fixed form.
  fresh->SaveScenarios(1, &loaded);
  EXPECT_NE(Storage(1).find("0|2027-04-01|1234.56"), std::string::npos);
}

TEST_F(SocialSecDataTest, ScenariosLeftOutOfTheListStayStoredAndOnlyADeletedOneGoes) {
  FModule->LoadClient(1, nullptr);
  // Its first claim month has passed.
  std::string text = Section("Scenario20", 20, "Past claim", "0|2025-01-01|1400");
  for (int id = 1; id <= 6; ++id) text += Section("Scenario" + std::to_string(id), id, "S" + std::to_string(id),
                                                  "0|2028-0" + std::to_string(id) + "-01|1500");
  SetStorage(1, text);
  FModule = NewModule();
  TSSScenarios loaded;
  FModule->LoadStoredScenarios(1, loaded);
  ASSERT_EQ(loaded.Count(), 5);
  ASSERT_EQ(FPrompts.Messages.size(), 1u);
  EXPECT_NE(FPrompts.Messages[0].find("\"Past claim\" can no longer be calculated"), std::string::npos);
  EXPECT_NE(FPrompts.Messages[0].find("\"S6\""), std::string::npos);
  EXPECT_EQ(FModule->NextSaveID(), 21);

  // A reload names nobody again.
  FModule->LoadStoredScenarios(1, loaded);
  EXPECT_EQ(FPrompts.Messages.size(), 1u);

  loaded.Delete(1);  // the adviser deletes S2
  FModule->SaveScenarios(1, &loaded);
  const std::string stored = Storage(1);
  EXPECT_EQ(stored.find("[Scenario2]"), std::string::npos);
  for (const char* kept : {"[Scenario1]", "[Scenario6]", "[Scenario20]", "ClientAction0=0|2025-01-01|1400"})
    EXPECT_NE(stored.find(kept), std::string::npos) << kept;

  // Deleting one the list could not show drops it on the next save.
  EXPECT_TRUE(FModule->DeleteLeftOutScenario(1, 20));
  FModule->SaveScenarios(1, &loaded);
  EXPECT_EQ(Storage(1).find("[Scenario20]"), std::string::npos);
  EXPECT_NE(Storage(1).find("[Scenario6]"), std::string::npos);
}

TEST_F(SocialSecDataTest, ASaveWithoutALoadFirstStillKeepsWhatALoadWouldLeaveOut) {
  FModule->LoadClient(1, nullptr);
  SetStorage(1, Section("Scenario2", 2, "Past claim", "0|2025-01-01|1400") +
                    Section("Scenario3", 3, "Listed", "0|2028-01-01|1500"));
  FModule = NewModule();
  TSSScenarios list;
  list.Add(Filing(4, D(2029, 1, 1), 1600));
  FModule->SaveScenarios(1, &list);
  const std::string stored = Storage(1);
  EXPECT_NE(stored.find("[Scenario2]"), std::string::npos);
  EXPECT_NE(stored.find("[Scenario4]"), std::string::npos);
  EXPECT_EQ(stored.find("[Scenario3]"), std::string::npos);  // listed, and not in the list saved
  EXPECT_TRUE(FPrompts.Messages.empty());
}

TEST_F(SocialSecDataTest, ADamagedStorageLoadsWhatItCanAndKeepsTheRestAsItWas) {
  FModule->LoadClient(1, nullptr);
  const std::string cut = "[Scenario2]\nScenarioID=2\nScenarioTagName=Cut\nClientActionCount=2\n"
                          "ClientAction0=0|2028-01-01|1500\n";
  const std::string text = Section("Scenario1", 1, "Good", "0|2028-01-01|1500") + cut +
                           Section("Scenario3", 3, "Ordinal", "42|2028-01-01|1500") +
                           Section("Scenario4", 4, "Number", "0|2028-01-01|12x") +
                           Section("Scenario5", 5, "Comma date", "0|1,1,2028|1500");
  SetStorage(1, text);
  FModule = NewModule();
  TSSScenarios loaded;
  FModule->LoadStoredScenarios(1, loaded);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded[0]->TagName(), "Good");
  ASSERT_EQ(FModule->LeftOutScenarios().size(), 4u);
  for (const TSSStoredSection& s : FModule->LeftOutScenarios()) EXPECT_EQ(s.State, ssstDamaged) << s.Name;
  FModule->SaveScenarios(1, &loaded);
  const std::string stored = Storage(1);
  for (const char* line : {"ClientActionCount=2", "42|2028-01-01|1500", "0|2028-01-01|12x", "0|1,1,2028|1500"})
    EXPECT_NE(stored.find(line), std::string::npos) << line;
}

TEST_F(SocialSecDataTest, ADatabaseErrorReachesTheCallerWithTheTransactionReleased) {
  // No client 77: the new row breaks the client key.
  EXPECT_ANY_THROW(FModule->LoadClient(77, nullptr));
  EXPECT_FALSE(FDB->IBConn().DefaultTransaction().InTransaction());
  EXPECT_FALSE(FModule->DataChanged());
  FModule->LoadClient(1, nullptr);
  EXPECT_EQ(Count("SOCIALSECURITYINFO"), 1);
}

TEST_F(SocialSecDataTest, TheProviderLoadsAnotherClientWithoutTouchingTheOpenOne) {
  FModule->LoadClient(1, nullptr);
  TSSScenarios mine;
  mine.Add(Filing(4, D(2027, 4, 1), 1500));
  FModule->SaveScenarios(1, &mine);
  const std::string storageA = Storage(1);

  auto other = NewModule();  // client B's stored data, written as any window would
  other->LoadClient(2, nullptr);
  EXPECT_EQ(CellText("select INCLUDESPOUSE from SOCIALSECURITYINFO where CLIENT_ID=2"), "F");  // no spouse
  SetStorage(2, Section("Scenario8", 8, "B eight", "0|2026-01-01|1800") +
                    Section("Scenario9", 9, "B nine", "0|2027-01-01|1900"));
  Exec("update PERSONINFO set SSMODELID=9 where PERSON_ID=20");
  other.reset();

  TSSDatabaseDataProvider provider(*FDB, FModule.get());
  TSocialSecurityData data;
  TSSScenarios list;
  ASSERT_TRUE(provider.LoadClientData(2, data, &list));
  EXPECT_EQ(data.Client().DOB(), D(1962, 9, 20));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1]->TagName(), "B nine");
  TSSScenario chosen(&data, 0, 0);
  ASSERT_TRUE(provider.LoadStoredScenario(2, data, chosen));
  EXPECT_EQ(chosen.ID(), 9);
  EXPECT_EQ(chosen.Client().Actions().First()->Date(), D(2027, 1, 1));

  EXPECT_EQ(FModule->ClientID(), 1);
  EXPECT_EQ(FModule->Data().Client().DOB(), D(1964, 1, 15));
  EXPECT_EQ(Storage(1), storageA);
  EXPECT_EQ(FModule->StorageText(), storageA);
  // The open client comes from the module; no row means no data.
  ASSERT_TRUE(provider.LoadStoredScenario(1, data, chosen));
  EXPECT_EQ(data.Client().DOB(), D(1964, 1, 15));
  EXPECT_EQ(chosen.ID(), -1);  // client A chose none
  AddClient(3, "1970-01-01");
  EXPECT_FALSE(provider.LoadStoredScenario(3, data, chosen));
  EXPECT_EQ(Count("SOCIALSECURITYINFO", "CLIENT_ID=3"), 0);
}

TEST_F(SocialSecDataTest, ListenersHearOfEveryRewriteOfTheDataBeforeItHappens) {
  // A calculator stops its background tasks before the data they read changes:
  // each listener is called while the data still holds the old values.
  FModule->LoadClient(1, nullptr);
  FModule->Data().Client().FLifeExpectAge = 77;  // the value the rewrite replaces
  std::vector<double> seen;
  int other = 0;
  const int owner = 0, otherOwner = 0;
  FModule->AddDataRewriteListener(&owner, [&] { seen.push_back(FModule->Data().Client().FLifeExpectAge); });
  FModule->AddDataRewriteListener(&otherOwner, [&] { ++other; });
  FModule->UpdateData(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_DOUBLE_EQ(seen[0], 77);
  TSSScenarios list;
  FModule->LoadStoredScenarios(1, list);
  FModule->LoadClient(1, nullptr);  // LoadClient ends with UpdateData: heard twice
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(other, 4);
  FModule->RemoveDataRewriteListener(&owner);
  FModule->UpdateData(1);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(other, 5);
}

}  // namespace
}  // namespace kivu::test
