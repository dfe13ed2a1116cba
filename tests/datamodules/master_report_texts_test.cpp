// The main data module's person texts and common report pipelines, on a copy
// of a current-schema database.
#include <gtest/gtest.h>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/master_dm.h"
#include "datamodules/scripted_prompts.h"
#include "datamodules/user_prompts.h"
#include "db/schema/current_schema_template.h"
#include "plans/pension_manager.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_variables.h"
#include "settings/agent_setup.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "settings/system_setup.h"
#include "shared/text_utils.h"

namespace kivu::test {
namespace {

class MasterReportTextsTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    FPrevious = SetUserPrompts(&FPrompts);
    FMaster = std::make_unique<TdmMaster>(*FDB);
    FSavedPronouns = System().AllowGenderPronouns();
    FSavedAgent = Agent();
    FSavedFax = Reports().CoverHasFaxNumber;
  }
  void TearDown() override {
    FMaster.reset();
    System().SetAllowGenderPronouns(FSavedPronouns);
    Agent().Phone = FSavedAgent.Phone;
    Agent().Fax = FSavedAgent.Fax;
    Agent().Designations = FSavedAgent.Designations;
    Agent().SetAdviserName(FSavedAgent.FirstName(), FSavedAgent.LastName());
    Reports().CoverHasFaxNumber = FSavedFax;
    SetReportLogoSource({});
    SetUserPrompts(FPrevious);
    CurrentSchemaFixture::TearDown();
  }

  static TSystemSetup& System() { return NewRowSettings<TSystemSetup>("System"); }
  static TAgentSetup& Agent() { return NewRowSettings<TAgentSetup>("Agents"); }
  static TReportsSetup& Reports() { return NewRowSettings<TReportsSetup>("Reports"); }

  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  static std::string Sql(const char* aText) { return aText ? "'" + std::string(aText) + "'" : "null"; }
  // A client row; null for the names not given.
  void AddClient(int aID, const char* aFirst, const char* aLast, const char* aSpouse, const char* aSpouseLast) {
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, SPOUSENAME, SPOUSE_LASTNAME, ENCRYPTED) "
         "values (" +
         std::to_string(aID) + ", " + Sql(aFirst) + ", " + Sql(aLast) + ", " + Sql(aSpouse) + ", " +
         Sql(aSpouseLast) + ", 'F')");
  }
  // A person row: type 0 the client, 1 the spouse; gender 0 female, 1 male.
  void AddPerson(int aClientID, int aType, int aGender, const char* aEMail = nullptr) {
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, PENSIONPLAN_ID, "
         "GENDER_ID, EMAIL, SALUTATION) values (" +
         std::to_string(aClientID * 10 + aType) + ", " + std::to_string(aClientID) + ", " + std::to_string(aType) +
         ", '1970-03-15', 62, 6, 156, " + std::to_string(aGender) + ", " + Sql(aEMail) + ", ' Dr. ')");
  }

  TScriptedPrompts FPrompts;
  IUserPrompts* FPrevious = nullptr;
  std::unique_ptr<TdmMaster> FMaster;
  bool FSavedPronouns = false;
  TAgentSetup FSavedAgent;
  bool FSavedFax = true;
};

TEST_F(MasterReportTextsTest, HouseholdAndPersonNames) {
  struct TCase {
    const char *First, *Last, *Spouse, *SpouseLast;
    const char *Household, *SpouseName, *ClientFirst, *SpouseFirst;
  };
  const TCase cases[] = {
      {"Ann", "Smith", nullptr, nullptr, "Ann Smith", "Smith (Spouse)", "Ann", "Spouse"},
      {"Ann", "Smith", "Bob", "jones", "Ann Smith and Bob jones", "Bob Smith", "Ann", "Bob"},
      {"Ann", "Smith", "Bob", "SMITH", "Ann and Bob SMITH", "Bob Smith", "Ann", "Bob"},
      {"Ann", "Smith", "Bob", "", "Ann and Bob Smith", "Bob Smith", "Ann", "Bob"},
      // The same first name does not tell them apart.
      {"Sam", "Lee", "sam", nullptr, "Sam and sam Lee", "sam Lee", "Client", "Spouse"},
  };
  int id = 1;
  for (const TCase& c : cases) {
    AddClient(id, c.First, c.Last, c.Spouse, c.SpouseLast);
    AddPerson(id++, 0, 0);
  }
  id = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Household);
    FMaster->LoadFile(id);
    EXPECT_EQ(FMaster->ClientSpouseName(), c.Household);
    EXPECT_EQ(FMaster->GetPersonName(csClient), std::string(c.First) + " " + c.Last);
    EXPECT_EQ(FMaster->GetPersonName(csSpouse), c.SpouseName);
    EXPECT_EQ(FMaster->GetPersonsFirstName(csClient), c.ClientFirst);
    EXPECT_EQ(FMaster->GetPersonsFirstName(csSpouse), c.SpouseFirst);
    ++id;
  }
  // A given default replaces the built-in one.
  EXPECT_EQ(FMaster->GetPersonsFirstName(csSpouse, "your spouse"), "your spouse");
  EXPECT_EQ(FMaster->ClientName(), "Sam Lee");
  // With the master closed, the last composed text.
  FMaster->dsqMaster().Close();
  EXPECT_EQ(FMaster->ClientSpouseName(), "Sam and sam Lee");
}

TEST_F(MasterReportTextsTest, PronounsFollowTheSystemSetting) {
  AddClient(1, "Ann", "Smith", "Bob", nullptr);
  AddPerson(1, 0, 0);
  AddPerson(1, 1, 1);
  FMaster->LoadFile(1);
  System().SetAllowGenderPronouns(false);
  EXPECT_EQ(FMaster->GetPersonHisHer(csSpouse), "Bob");
  EXPECT_EQ(FMaster->GetPersonHeShe(csClient), "Ann");
  EXPECT_EQ(FMaster->GetPersonHimHer(csSpouse), "Bob");
  System().SetAllowGenderPronouns(true);
  EXPECT_EQ(FMaster->GetPersonHisHer(csClient), "her");
  EXPECT_EQ(FMaster->GetPersonHisHer(csSpouse), "his");
  EXPECT_EQ(FMaster->GetPersonHeShe(csSpouse), "he");
  EXPECT_EQ(FMaster->GetPersonHimHer(csClient), "her");
  EXPECT_EQ(FMaster->GetPersonHimHer(csSpouse), "him");
  EXPECT_EQ(FMaster->GetPersonSalutation(csClient), "Dr.");
  EXPECT_EQ(FMaster->GetPersonsLastName(csClient), "Smith");
  // A library plan answers the library's name for the plan.
  EXPECT_FALSE(FMaster->GetRetirePlanName(csClient).empty());
  EXPECT_EQ(FMaster->GetRetirePlanName(csClient), Trim(GetPensionPlanName(156)));
}

TEST_F(MasterReportTextsTest, ClientNamesFollowTheOrderAsked) {
  AddClient(3, "Cy", "Three", nullptr, nullptr);
  AddClient(5, "Eve", "Five", nullptr, nullptr);
  AddClient(7, "Gus", "Seven", "Hal", nullptr);
  std::vector<TClientNameItem> names;
  FMaster->GetClientNames({7, 3}, names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].Text, "Gus & Hal Seven");
  EXPECT_EQ(names[0].ClientID, 7);
  EXPECT_EQ(names[1].Text, "Cy Three");
  FMaster->GetClientNames({}, names);
  EXPECT_TRUE(names.empty());
}

TEST_F(MasterReportTextsTest, AdviserPhoneInfoAndUnknownFields) {
  struct TCase {
    const char *Phone, *Fax;
    bool FaxOnCover;
    Variant Expected;
  };
  const TCase cases[] = {
      {"555-1000", "555-2000", true, Variant("p: 555-1000\r\nf: 555-2000")},
      {"555-1000", "555-2000", false, Variant("555-1000")},
      {"555-1000", "  ", true, Variant("555-1000")},
      {"", "555-2000", true, Variant("f: 555-2000")},
      {"", "555-2000", false, Variant::Null()},
      {" ", "", true, Variant::Null()},
  };
  report::Pipeline& agent = FMaster->plAgent();
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Phone) + "/" + c.Fax + (c.FaxOnCover ? " on" : " off"));
    Agent().Phone = c.Phone;
    Agent().Fax = c.Fax;
    Reports().CoverHasFaxNumber = c.FaxOnCover;
    EXPECT_EQ(agent.GetFieldValue("PhoneInfo"), c.Expected);
  }
  Agent().SetAdviserName("Pat", "Quill");
  EXPECT_EQ(agent.GetFieldValue("fullname"), Variant(Agent().FullName()));
  EXPECT_EQ(agent.GetFieldValue("FIRSTNAME"), Variant("Pat"));
  EXPECT_EQ(agent.GetFieldValue("Nickname"), Variant("plAgent:ERROR: Nickname"));
  EXPECT_TRUE(agent.GetFieldValue("DBA").IsNull());
  // Outside the one record every value is Null.
  agent.SetRecordIndex(3);
  EXPECT_TRUE(agent.GetFieldValue("FullName").IsNull());
  agent.SetRecordIndex(-1);
  EXPECT_TRUE(agent.GetFieldValue("FullName").IsNull());
  agent.First();
}

TEST_F(MasterReportTextsTest, StylingDefinitionAndConfigurationValues) {
  Reports().ReportDefs().SetActiveReportType(rdtGreen);
  FMaster->SetReportCaption("Old caption");
  GetKIVUReportVariables().GetByName("Leftover");
  FMaster->BeforePrint();
  EXPECT_EQ(FMaster->ReportCaption(), "");
  EXPECT_EQ(GetKIVUReportVariables().Count(), 0);
  EXPECT_EQ(FMaster->ReportFooterNotation1(), "Report is incomplete without attached disclaimer.");

  report::Pipeline& config = FMaster->plReportConfig();
  EXPECT_EQ(config.GetFieldValue("ReportTitleColor"), Variant(0x845625));
  EXPECT_EQ(config.GetFieldValue("secondaryheaderbackcolor"), Variant(0xB68D66));
  EXPECT_EQ(config.GetFieldValue("RowAltColor"), Variant(0xF7ECE1));
  EXPECT_EQ(config.GetFieldValue("InternalLine"), Variant(true));
  EXPECT_TRUE(config.GetFieldValue("CS_ID").IsNull());

  report::Pipeline& def = FMaster->plReportDef();
  const TReportDef& green = BuiltInReportDef(rdtGreen);
  EXPECT_EQ(def.GetFieldValue("CaptionFontColor"), Variant(static_cast<std::int64_t>(green.CaptionFontColor)));
  EXPECT_EQ(def.GetFieldValue("TeriaryGradiantStartColor"),
            Variant(static_cast<std::int64_t>(green.TeriaryGradiantStart)));
  EXPECT_EQ(def.GetFieldValue("TitleBottomOffset"), Variant(static_cast<double>(green.TitleBottomOffset)));
  EXPECT_EQ(def.GetFieldValue("HeaderFooterHMargin"), Variant(2000));
  EXPECT_EQ(def.GetFieldValue("FooterNotation1"), Variant("Report is incomplete without attached disclaimer."));
  EXPECT_EQ(def.GetFieldValue("HasBranding"), Variant(true));
  const report::FieldPicture logo = def.GetFieldAsPicture("ReportBranding");
  ASSERT_FALSE(logo.Empty());
  EXPECT_EQ(logo.Data.substr(0, 2), std::string("\xFF\xD8"));  // a JPEG
  EXPECT_TRUE(def.GetFieldAsPicture("Other").Empty());

  // A missing logo resource leaves no branding.
  SetReportLogoSource([](const std::string&) { return std::string(); });
  FMaster->BeforePrint();
  EXPECT_EQ(def.GetFieldValue("HasBranding"), Variant(false));
  EXPECT_TRUE(def.GetFieldAsPicture("ReportBranding").Empty());

  report::Pipeline& kivu = FMaster->plKIVUConfig();
  FMaster->SetReportCaption("Gap Analysis");
  EXPECT_EQ(kivu.GetFieldValue("reportcaption"), Variant("Gap Analysis"));
  EXPECT_EQ(kivu.GetFieldValue("ShowCoverFooter"), Variant(false));
  EXPECT_TRUE(kivu.GetFieldValue("DisclaimerRefNo").IsNull());
  FMaster->OnGetDisclaimerPageFieldValue = [](const std::string& aName) { return Variant(aName + "-42"); };
  EXPECT_EQ(kivu.GetFieldValue("DisclaimerRefNo"), Variant("DisclaimerRefNo-42"));
}

// The cover's "Prepared by": the adviser the open client belongs to (alone,
// without the user's designations and contacts), the user's own profile for
// the user's clients, then the system account's full name, else nobody.
TEST_F(MasterReportTextsTest, TheAdviserNamedIsTheClientsThenTheProfileThenTheAccount) {
  for (const char* adviser : {"3, 'pat', '', 'T', 'Pat', 'Quill'", "7, 'robin', '', 'F', 'Robin', 'Vale'",
                               "8, 'temp', '', 'F', null, ' '"})
    Exec(std::string("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD, ADMINRIGHTS, FIRSTNAME, LASTNAME) "
                     "values (") + adviser + ")");
  // Clients 1 to 4 belong to Robin, to the user Pat, to the adviser without a name, and to nobody.
  const char* const owners[] = {"7", "3", "8", "null"};
  for (int id = 1; id <= 4; ++id) {
    AddClient(id, "Ann", "Smith", nullptr, nullptr);
    AddPerson(id, 0, 0);
    Exec(std::string("update CLIENTINFO set AGENT_ID = ") + owners[id - 1] + " where CLIENT_ID = " + std::to_string(id));
  }
  FMaster->SetAgentID(3);
  Agent().SetAdviserName("Pat", "Quill");
  Agent().Designations = "CFP";
  Agent().Phone = "555-1000";
  std::string account = "Morgan Lee";
  FMaster->AccountFullName = [&] { return account; };
  report::Pipeline& agent = FMaster->plAgent();
  const auto printedFor = [&](int aClientID) {
    FMaster->LoadFile(aClientID);
    FMaster->BeforePrint();
    return agent.GetFieldValue("FullName");
  };
  EXPECT_EQ(printedFor(1), Variant("Robin Vale"));
  EXPECT_EQ(agent.GetFieldValue("NameAndContactInfo"), Variant("Robin Vale"));
  EXPECT_EQ(agent.GetFieldValue("FirstName"), Variant("Robin"));
  EXPECT_EQ(FMaster->ReportAdviserFullName(), "Robin Vale");
  EXPECT_EQ(printedFor(2), Variant("Pat Quill, CFP"));
  EXPECT_EQ(agent.GetFieldValue("NameAndContactInfo"), Variant("Pat Quill, CFP\r\n555-1000"));
  EXPECT_EQ(printedFor(3), Variant("Pat Quill, CFP"));
  EXPECT_EQ(printedFor(4), Variant("Pat Quill, CFP"));
  Agent().SetAdviserName("", "");
  EXPECT_EQ(printedFor(2), Variant("Morgan Lee, CFP"));
  EXPECT_EQ(agent.GetFieldValue("LastName"), Variant("Lee"));
  account.clear();
  Agent().Designations.clear();
  EXPECT_EQ(printedFor(2), Variant(""));
  EXPECT_EQ(agent.GetFieldValue("NameAndContactInfo"), Variant("555-1000"));
  // A name given to the client's adviser meanwhile is read at the next print.
  Exec("update AGENTINFO set FIRSTNAME = 'Robyn' where AGENT_ID = 7");
  EXPECT_EQ(printedFor(1), Variant("Robyn Vale"));
}

TEST_F(MasterReportTextsTest, BeforePrintPostsEditsAndTheCoverReadsTheOpenClient) {
  AddClient(1, "Ann", "Smith", "Bob", "Jones");
  AddPerson(1, 0, 0, "ann@example.com");
  FMaster->LoadFile(1);
  FMaster->dsqClient().Edit();
  FMaster->dsqClient().FieldByName("EMAIL").SetAsString("new@example.com");
  FMaster->BeforePrint();
  EXPECT_EQ(FMaster->dsqClient().State(), dsBrowse);

  report::Pipeline& cover = FMaster->plClientCover();
  EXPECT_EQ(cover.GetFieldValue("ClientAndSpouseName"), Variant("Ann Smith and Bob Jones"));
  EXPECT_EQ(cover.GetFieldValue("email"), Variant("new@example.com"));
  EXPECT_TRUE(cover.GetFieldValue("NoSuchField").IsNull());
  FMaster->OnGetCoverPageFieldValue = [](const std::string& aName) {
    return aName == "ClientAndSpouseName" ? Variant("Trust of Ann Smith") : Variant::Null();
  };
  EXPECT_EQ(cover.GetFieldValue("ClientAndSpouseName"), Variant("Trust of Ann Smith"));
  EXPECT_EQ(cover.GetFieldValue("EMail"), Variant("new@example.com"));

  // The live data sets: the open client's row only.
  report::Pipeline& master = FMaster->plMaster();
  EXPECT_EQ(master.RecordCount(), 1);
  EXPECT_EQ(master.GetFieldValue("lastname"), Variant("Smith"));
  EXPECT_EQ(FMaster->plSpouse().RecordCount(), 0);
  master.SetRecordIndex(1);
  EXPECT_TRUE(master.GetFieldValue("LastName").IsNull());
  master.First();
  EXPECT_EQ(FMaster->ReportPipelines().size(), 8u);
}

}  // namespace
}  // namespace kivu::test
