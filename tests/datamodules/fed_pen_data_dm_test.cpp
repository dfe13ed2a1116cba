// The gap analysis's federal data sets on a copy of a current-schema
// database: the gap row, TSP rows, expired lifecycle funds, distribution
// events and the employer address.
#include "datamodules/fed_pen_data_dm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>

#include "datamodules/master_dm.h"
#include "datamodules/init/small_plan_library.h"
#include "db/schema/current_schema_template.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/pension_plan_source.h"
#include "model/employment/employment_history.h"
#include "pension/retire_person/retire_person.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "shared/cmdline.h"
#include "shared/ini_file.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "gap_core/settings/default_setup.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"
#include "shared/text_utils.h"

namespace kivu::test {
namespace {

class FedPenDataDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    CurrentSchemaFixture::SetUp();
    RegisterTSPLifeCycleFunds();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(10, 1, 0, '1970-03-15', 62, 6)");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    FData = std::make_unique<TdmFedPenData>(nullptr, false, FDB.get());
  }
  void TearDown() override {
    FData.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    SetRetirePlanNameSource({});
    CurrentSchemaFixture::TearDown();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  void AddCustomAlloc(int aLifecycle, double aBalance, double aAllocation = 0) {
    Exec("insert into TSPCUSTOMALLOCINFO (PERSON_ID, LIFECYCLE_ID, BALANCE, ALLOCATION, ROTHBALANCE, ROTHALLOCATION) "
         "values (10, " + std::to_string(aLifecycle) + ", " + std::to_string(aBalance) + ", " +
         std::to_string(aAllocation) + ", 0, 0)");
  }
  double Number(const std::string& aSQL) {
    const std::string text = CellText(aSQL);
    return text == "<none>" || text == "<null>" ? -999 : std::stod(text);
  }
  int MonitorCount(const std::string& aWord) const {
    return static_cast<int>(std::count_if(MonitorLines.begin(), MonitorLines.end(), [&](const std::string& aLine) {
      return aLine.find(aWord) != std::string::npos;
    }));
  }

  std::unique_ptr<TdmFedPenData> FData;
};

TEST_F(FedPenDataDMTest, LoadingAClientWithoutAGapRowPostsOneWithTheDefaults) {
  FData->LoadClient();
  EXPECT_EQ(Count("PENSIONINFO", "CLIENT_ID=1"), 1);
  EXPECT_EQ(Number("select MONTHSTOWAIT from PENSIONINFO"), 12);
  for (const char* column : {"NEEDDOLLARCLIENT", "NEEDDOLLARFIRST", "NEEDDOLLARBOTH", "NEEDDOLLARSURVIVOR"})
    EXPECT_EQ(Number(std::string("select ") + column + " from PENSIONINFO"), 5000) << column;
  EXPECT_EQ(FData->MonthsToWait(), 12);
  FData->LoadClient();
  EXPECT_EQ(Count("PENSIONINFO"), 1);
}

TEST_F(FedPenDataDMTest, InputModeOutsideTheTwoModesReadsStandard) {
  FData->LoadClient();
  const struct {
    int Stored;
    TGapInputMode Expected;
  } cases[] = {{0, gimStandard}, {1, gimPlanAndSavingsAnalysis}, {2, gimStandard}, {-1, gimStandard}};
  for (const auto& c : cases) {
    Exec("update PENSIONINFO set INPUTMODE=" + std::to_string(c.Stored));
    FData->LoadClient();
    EXPECT_EQ(FData->InputMode(), c.Expected) << c.Stored;
  }
}

TEST_F(FedPenDataDMTest, QuestionnaireAndSettingsSurviveASaveAndABrokenBlobLoadsDefaults) {
  FData->LoadClient();
  FData->SetQuestionnaireData("a=1&b=2 [x] caf\xC3\xA9");
  FData->SetQuestionnaireScore(17);
  FData->Settings().WriteString("Gap", "Key", "Value");
  FData->SaveClient();

  TdmFedPenData again(nullptr, false, FDB.get());
  again.LoadClient();
  EXPECT_EQ(again.QuestionnaireData(), "a=1&b=2 [x] caf\xC3\xA9");
  EXPECT_EQ(again.QuestionnaireScore(), 17);
  EXPECT_EQ(again.Settings().ReadString("Gap", "Key", ""), "Value");

  Exec("update PENSIONINFO set CUSTOMVALUES='[[[Questionnaire' || ascii_char(0) || '=]]', SETTINGS='=====[x'");
  TdmFedPenData broken(nullptr, false, FDB.get());
  broken.LoadClient();
  EXPECT_EQ(broken.QuestionnaireScore(), 0);
  EXPECT_EQ(broken.Settings().ReadString("Gap", "Key", "none"), "none");
}

// The stand-alone Pension Max calculator keeps a section of its own in the
// same settings text: saving the gap analysis keeps it as another window
// stored it meanwhile, byte for byte, and writes only its own sections.
TEST_F(FedPenDataDMTest, SavingTheSettingsReplacesOnlyTheSectionsThisWindowChanged) {
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (5, 1, "
       "'[TframePMaxLifeInsValues_0]\r\ncurCurrInsurance=1\r\n[GapOwn]\r\nA=1\r\n')");
  FData->LoadClient();
  FData->Settings().WriteString("GapOwn", "A", "2");
  // Meanwhile the other window saved its section.
  Exec("update PENSIONINFO set SETTINGS='[TframePMaxLifeInsValues_0]\r\ncurCurrInsurance=250000\r\n"
       "[GapOwn]\r\nA=1\r\n' where PENSION_ID=5");
  FData->SaveClient();
  TdmFedPenData again(nullptr, false, FDB.get());
  again.LoadClient();
  EXPECT_EQ(again.Settings().ReadString("TframePMaxLifeInsValues_0", "curCurrInsurance", ""), "250000");
  EXPECT_EQ(again.Settings().ReadString("GapOwn", "A", ""), "2");
}

TEST(FedPenDataSettingsMerge, UnchangedSectionsLeaveTheStoredTextAsItIs) {
  const std::string stored = "[Other]\r\nX=  spaced  \r\n[Mine]\r\nA=1\r\n";
  TMemIniFile current;
  current.LoadFromText("[Mine]\r\nA=1\r\n");
  EXPECT_EQ(MergeSettingsSections(stored, "[Mine]\r\nA=1\r\n", current), stored);
  current.EraseSection("Mine");
  TMemIniFile merged;
  merged.LoadFromText(MergeSettingsSections(stored, "[Mine]\r\nA=1\r\n", current));
  EXPECT_FALSE(merged.SectionExists("Mine"));
  EXPECT_TRUE(merged.SectionExists("Other"));
}

TEST_F(FedPenDataDMTest, AClientWithTwoGapRowsOpensTheLowestRowEveryTime) {
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (9, 1, '[Row]\r\nId=9\r\n')");
  Exec("insert into PENSIONINFO (PENSION_ID, CLIENT_ID, SETTINGS) values (4, 1, '[Row]\r\nId=4\r\n')");
  for (int i = 0; i < 2; ++i) {
    TdmFedPenData data(nullptr, false, FDB.get());
    data.LoadClient();
    EXPECT_EQ(data.Settings().ReadString("Row", "Id", ""), "4");
  }
}

TEST_F(FedPenDataDMTest, GFCSIRowsAreCompletedWithTheDefaultRatesOnce) {
  FData->LoadClient();
  Exec("insert into TSPALLOCINFO (PERSON_ID, TSPTYPE_ID, RATE) values (10, 0, 1.5)");
  Exec("insert into TSPALLOCINFO (PERSON_ID, TSPTYPE_ID, RATE) values (10, 2, 2.5)");
  FData->UpdateClientSpouseDatasets(csClient);
  FData->CheckTSPGFCSIAlloc(csClient);
  const TDefaultSetup defaults;
  EXPECT_EQ(Count("TSPALLOCINFO", "PERSON_ID=10"), 5);
  EXPECT_EQ(Number("select RATE from TSPALLOCINFO where TSPTYPE_ID=0"), 1.5);
  EXPECT_DOUBLE_EQ(Number("select RATE from TSPALLOCINFO where TSPTYPE_ID=1"), defaults.TSP_F());
  EXPECT_DOUBLE_EQ(Number("select RATE from TSPALLOCINFO where TSPTYPE_ID=3"), defaults.TSP_S());
  EXPECT_DOUBLE_EQ(Number("select RATE from TSPALLOCINFO where TSPTYPE_ID=4"), defaults.TSP_I());
  FData->CheckTSPGFCSIAlloc(csClient);
  EXPECT_EQ(Count("TSPALLOCINFO", "PERSON_ID=10"), 5);

  FData->AssignDefaultTSPROR(csClient);
  EXPECT_DOUBLE_EQ(Number("select RATE from TSPALLOCINFO where TSPTYPE_ID=0"), defaults.TSP_G());
}

TEST_F(FedPenDataDMTest, LifecycleRowsAreAddedOnlyForActiveFundsThatAreNeitherCustomNorMixed) {
  FData->LoadClient();
  FData->CheckTSPCustomAlloc(csClient);
  const TBaseTSPLifeCycleFunds& funds = TSPLifeCycleFunds();
  for (int i = 0; i < funds.Count(); ++i) {
    const TBaseTSPLifeCycleFund* fund = funds.Items(i);
    const bool wanted = !fund->IsCustom() && !fund->IsMixed() && !fund->HasExpired();
    EXPECT_EQ(Count("TSPCUSTOMALLOCINFO", "LIFECYCLE_ID=" + std::to_string(fund->ID())), wanted ? 1 : 0) << fund->ID();
  }
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO", "LIFECYCLE_ID=3"), 1);     // L Income
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO", "LIFECYCLE_ID=2010"), 0);  // long expired
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO", "LIFECYCLE_ID in (1, 2)"), 0);

  TDBDataSet& ds = FData->TSPCustomAllocDataset(csClient);
  ds.First();
  EXPECT_FALSE(ds.FieldByName("Name").AsString().empty());
  Exec("insert into TSPCUSTOMALLOCINFO (PERSON_ID, LIFECYCLE_ID) values (10, 4242)");
  ds.Refresh();
  ASSERT_TRUE(ds.Locate("LIFECYCLE_ID", std::int64_t{4242}));
  EXPECT_EQ(ds.FieldByName("Name").AsString(), "Unknown [4242]");
}

TEST_F(FedPenDataDMTest, ExpiredFundsMoveTheirMoneyToTheIncomeFund) {
  FData->LoadClient();
  AddCustomAlloc(2010, 1000, 20);
  AddCustomAlloc(2020, 500, 10);
  AddCustomAlloc(3, 250, 5);
  AddCustomAlloc(2075, 40, 65);
  FData->MoveExpiredLCF(csClient);
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO", "LIFECYCLE_ID in (2010, 2020)"), 0);
  EXPECT_EQ(Number("select BALANCE from TSPCUSTOMALLOCINFO where LIFECYCLE_ID=3"), 1750);
  EXPECT_EQ(Number("select ALLOCATION from TSPCUSTOMALLOCINFO where LIFECYCLE_ID=3"), 35);
  EXPECT_EQ(Number("select BALANCE from TSPCUSTOMALLOCINFO where LIFECYCLE_ID=2075"), 40);

  // Nothing expired: nothing changes.
  FData->MoveExpiredLCF(csClient);
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO"), 2);
  EXPECT_EQ(Number("select BALANCE from TSPCUSTOMALLOCINFO where LIFECYCLE_ID=3"), 1750);
}

TEST_F(FedPenDataDMTest, ExpiredMoneyWithoutAnIncomeFundRowGetsANewOneInsteadOfVanishing) {
  FData->LoadClient();
  AddCustomAlloc(2010, 1000);
  AddCustomAlloc(2020, 500);
  FData->MoveExpiredLCF(csClient);
  EXPECT_EQ(Count("TSPCUSTOMALLOCINFO"), 1);
  EXPECT_EQ(Number("select BALANCE from TSPCUSTOMALLOCINFO where LIFECYCLE_ID=3 and PERSON_ID=10"), 1500);
}

TEST_F(FedPenDataDMTest, DistributionEventTypesSetTheirStartValues) {
  FData->LoadClient();
  TDBDataSet& ds = FData->dsqRetireDistInfo();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("EVENTSTARTVALUE").AsFloat(), 0);  // the later default wins over the handler
  EXPECT_EQ(ds.FieldByName("RETIREDISTNAME").AsString(), "Event Name");
  const TDateTime retire = GetMasterDM().ClientRetireDate();
  const struct {
    int Type;
    double Expected;
  } cases[] = {{1, LastDayOfMonth(IncMonth(retire, 60))}, {2, 5.0}, {0, 72.0}, {5, 72.0}, {-3, 72.0}};
  for (const auto& c : cases) {
    ds.FieldByName("EVENTTYPE_ID").SetAsInteger(c.Type);
    EXPECT_EQ(ds.FieldByName("EVENTSTARTVALUE").AsFloat(), c.Expected) << c.Type;
  }
  ds.FieldByName("EVENTTYPE_ID").SetAsInteger(0);
  FData->SaveClient();
  EXPECT_EQ(Count("RETIREDISTINFO", "CLIENT_ID=1"), 1);
}

TEST_F(FedPenDataDMTest, EmployerAddressLeavesOutEmptyLinesAndIsReadOnce) {
  Exec("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME, ADDRESS, CITY, STATE, ZIPCODE, CONTACTNAME) values "
       "(5, '  Agency  ', '', '', '', '', 'Pat HR')");
  Exec("insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID) values (7, 10, 5)");
  report::Pipeline& pipeline = FData->plGAEmployerAddress();
  EXPECT_EQ(pipeline.GetFieldValue("address").AsString(), "Agency");
  const int reads = MonitorCount("EmployerInfo");
  EXPECT_EQ(pipeline.GetFieldValue("Contact").AsString(), "Pat HR");
  EXPECT_EQ(pipeline.GetFieldValue("Other").AsString(), "");
  EXPECT_EQ(MonitorCount("EmployerInfo"), reads);

  Exec("update EMPLOYERINFO set ADDRESS='1 Main St', CITY='Reno', STATE='NV', ZIPCODE='89501'");
  SetRetirePlanNameSource([] { return std::string("FERS"); });
  TdmFedPenData fresh(nullptr, false, FDB.get());
  EXPECT_EQ(fresh.plGAEmployerAddress().GetFieldValue("Address").AsString(),
            "Agency\r\nFERS\r\n1 Main St\r\nReno, NV  89501");
}

TEST_F(FedPenDataDMTest, TheEmployerAddressNamesTheOpenClientsPlan) {
  Exec("update PERSONINFO set PENSIONPLAN_ID=156 where PERSON_ID=10");
  // A main data module made afresh installs the plan name again.
  FreeMasterDM();
  GetMasterDM().LoadFile(1);
  Exec("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME, ADDRESS, CITY, STATE, ZIPCODE, CONTACTNAME) values "
       "(5, 'Agency', '1 Main St', 'Reno', 'NV', '89501', '')");
  Exec("insert into PAYCHECKINFO (PAYCHECK_ID, PERSON_ID, EMPLOYER_ID) values (7, 10, 5)");
  const std::string plan = GetMasterDM().GetRetirePlanName(csClient);
  ASSERT_EQ(plan, Trim(GetPensionPlanName(156)));
  TdmFedPenData fresh(nullptr, false, FDB.get());
  EXPECT_EQ(fresh.plGAEmployerAddress().GetFieldValue("Address").AsString(),
            "Agency\r\n" + plan + "\r\n1 Main St\r\nReno, NV  89501");
}

TEST_F(FedPenDataDMTest, NewServiceHistoryRowsArePostedAtOnceWithThePersonsDates) {
  FData->LoadClient();
  TDBDataSet& bis = FData->BISDataset(csClient);
  bis.Append();
  EXPECT_EQ(bis.State(), dsBrowse);
  EXPECT_EQ(Count("EMPLOYMENTHISTORYINFO", "PERSON_ID=10 and HISTORYKIND_ID=1 and PERCENTEMPLOYED=100"), 1);
  EXPECT_EQ(bis.FieldByName("ENDINGDATE").AsDateTime(), GetMasterDM().ClientRetireDate());
}

TEST_F(FedPenDataDMTest, TheSpousesDataSetsOpenWithTheSpousesKeyAndLeaveTheClientsAlone) {
  Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
       "(11, 1, 1, '1972-01-10', 60, 1)");
  Exec("insert into TSPALLOCINFO (PERSON_ID, TSPTYPE_ID, RATE) values (10, 0, 1)");
  Exec("insert into TSPALLOCINFO (PERSON_ID, TSPTYPE_ID, RATE) values (11, 0, 2)");
  Exec("insert into TSPALLOCINFO (PERSON_ID, TSPTYPE_ID, RATE) values (11, 1, 3)");
  GetMasterDM().LoadFile(1);
  FData->LoadClient();
  TDBDataSet& client = FData->TSPAllocDataset(csClient);
  client.First();
  client.Edit();
  client.FieldByName("RATE").SetAsFloat(9);
  FData->UpdateClientSpouseDatasets(csSpouse);
  EXPECT_EQ(FData->TSPAllocDataset(csSpouse).RecordCount(), 2);
  EXPECT_EQ(client.State(), dsEdit);  // the client's set was not reopened
  EXPECT_EQ(client.RecordCount(), 1);
}

TEST_F(FedPenDataDMTest, LifecycleCheckLogsEachFundsClassWhileDiagnosticsAreOn) {
  const std::string log = FFolder->Path() + "/gap.log";
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(log);
  FData->LoadClient();
  FData->CheckTSPCustomAlloc(csClient);
  SetCommandLine(std::vector<std::string>{"kivu"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(DefaultDiagLogFileName());
  FData->CheckTSPCustomAlloc(csClient);  // logging off: nothing more is written

  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t lines = 0;
  for (std::size_t at = text.find("lFund.ClassName"); at != std::string::npos;
       at = text.find("lFund.ClassName", at + 1))
    ++lines;
  // Every fund of the list, the skipped ones included.
  EXPECT_EQ(lines, static_cast<std::size_t>(TSPLifeCycleFunds().Count()));
  EXPECT_NE(text.find(TSPLifeCycleFunds().Items(0)->ClassName()), std::string::npos);
}

// Saving the gap analysis of a projection whose client has a defined-benefit
// plan: the chosen option, the plan's custom values and plan history go to
// the person, the withdrawal orders to the gap row; a second save without
// changes writes nothing to the person.
class FedPenDataSaveTest : public FedPenDataDMTest {
protected:
  static constexpr int kPlanID = 960;
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  std::unique_ptr<TRetireCalcs> Calcs;

  void SetUp() override {
    FedPenDataDMTest::SetUp();
    RegisterEngineClasses();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      if (aPlanID != kPlanID) return nullptr;
      auto plan = std::make_unique<TDBPlan>();
      plan->SetPlanID(kPlanID);
      plan->SetPlanName("City Plan");
      for (int id : {1, 2})
        plan->Options().Add(id, id, "Joint " + std::to_string(id), "", 100, 50, dbspmReducedOption, 0, false);
      return plan;
    });
    Calcs = NewCalcs();
    FData = std::make_unique<TdmFedPenData>(Calcs.get(), false, FDB.get());
  }
  void TearDown() override {
    FData.reset();
    Calcs.reset();
    SetPensionPlanLookup({});
    FedPenDataDMTest::TearDown();
  }
  static std::unique_ptr<TRetireCalcs> NewCalcs() {
    auto calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    auto& client = static_cast<TRetirePerson&>(calcs->Client());
    client.SetDOB(EncodeDate(1970, 3, 15));
    client.SetOnGetPensionPlanType([](TRetirePerson&, int, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = pptDB;
    });
    client.SetPlanID(kPlanID);
    return calcs;
  }
  TRetirePerson& Client() { return static_cast<TRetirePerson&>(Calcs->Client()); }
};

TEST_F(FedPenDataSaveTest, ThePersonsPensionAndTheWithdrawalOrdersAreSaved) {
  FData->LoadClient();
  ASSERT_NE(Client().DBAct(), nullptr);
  Client().DBAct()->SetActiveOptionIdx(2);
  ASSERT_EQ(Client().DBAct()->ActiveOptionIdx(), 2);
  Calcs->RetireValues().DistMgr().TaxNeutral.SetOrder(2031, {"TSavingsAct_2", "TSavingsAct_1"});
  MonitorLines.clear();
  FData->SaveClient();
  ASSERT_GT(MonitorCount("PERSONINFO"), 0);

  EXPECT_EQ(Number("select DB_SELECTED_OPTION from PERSONINFO where PERSON_ID=10"), 2);
  std::ostringstream values;
  Client().DBAct()->SaveCustomValuesToStream(values);
  EXPECT_EQ(CellText("select PM_CUSTOMPLANVALUES from PERSONINFO where PERSON_ID=10"), values.str());
  EXPECT_NE(values.str().find("ActiveOptionID=2"), std::string::npos);

  // Another projection reads the orders back from the gap row.
  std::unique_ptr<TRetireCalcs> other = NewCalcs();
  TdmFedPenData reader(other.get(), false, FDB.get());
  reader.LoadClient();
  EXPECT_TRUE(other->RetireValues().DistMgr().TaxNeutral.HasCustomizationForYear(2031));
  EXPECT_FALSE(other->RetireValues().DistMgr().TaxNeutral.HasCustomizationForYear(2030));

  MonitorLines.clear();
  FData->SaveClient();
  EXPECT_EQ(MonitorCount("PERSONINFO"), 0);
}

// The service-history rows as entered survive a save whatever the
// projection's copy of them holds: none without breaks in service, open
// ends (-1) with them.
TEST_F(FedPenDataSaveTest, SavingKeepsTheServiceHistoryRowsAsEntered) {
  FData->LoadClient();
  TDBDataSet& bis = FData->BISDataset(csClient);
  for (const auto& [start, end, percent] : {std::tuple{EncodeDate(2000, 1, 1), EncodeDate(2010, 12, 31), 100.0},
                                            std::tuple{EncodeDate(2012, 1, 1), EncodeDate(2036, 3, 31), 50.0}}) {
    bis.Append();
    bis.Edit();
    bis.FieldByName("STARTINGDATE").SetAsDateTime(start);
    bis.FieldByName("ENDINGDATE").SetAsDateTime(end);
    bis.FieldByName("PERCENTEMPLOYED").SetAsFloat(percent);
    bis.Post();
  }
  const auto rows = [this](const std::string& aWhere) {
    return Number("select count(*) from EMPLOYMENTHISTORYINFO where PERSON_ID=10 and HISTORYKIND_ID=1 and " + aWhere);
  };
  const std::string first = "STARTINGDATE='2000-01-01' and ENDINGDATE='2010-12-31' and PERCENTEMPLOYED=100";
  const std::string second = "STARTINGDATE='2012-01-01' and ENDINGDATE='2036-03-31' and PERCENTEMPLOYED=50";
  ASSERT_EQ(Client().PlanHistory().Count(), 0);  // "No Breaks in Service"
  FData->SaveClient();
  EXPECT_EQ(rows(first), 1);
  EXPECT_EQ(rows(second), 1);

  Client().PlanHistory().AddTier(-1, EncodeDate(2010, 12, 31), 100);
  Client().PlanHistory().AddTier(EncodeDate(2012, 1, 1), -1, 50);
  FData->SaveClient();
  EXPECT_EQ(rows(first), 1);
  EXPECT_EQ(rows(second), 1);
  EXPECT_EQ(rows("1=1"), 2);
  // The rows the data set shows are still the stored ones: an edit reaches the database.
  bis.First();
  bis.Edit();
  bis.FieldByName("PERCENTEMPLOYED").SetAsFloat(80);
  FData->SaveClient();
  EXPECT_EQ(rows("PERCENTEMPLOYED=80"), 1);
}

// Without the data set open nothing else holds the rows: the projection's
// history is written.
TEST_F(FedPenDataSaveTest, WithTheServiceHistoryClosedThePlanHistoryIsWritten) {
  FData->LoadClient();
  FData->BISDataset(csClient).Close();
  Client().PlanHistory().AddTier(EncodeDate(2000, 1, 1), EncodeDate(2010, 12, 31), 100);
  Client().PlanHistory().AddTier(EncodeDate(2011, 1, 1), -1, 50);
  FData->SaveClient();
  EXPECT_EQ(Count("EMPLOYMENTHISTORYINFO", "PERSON_ID=10 and HISTORYKIND_ID=1"), 2);
}

}  // namespace
}  // namespace kivu::test
