// The retirement plan page over a copy of a current-schema client database
// and the built-in plan library.
#include "gap/input/pages/retirement_plan_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTimer>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap/input/pages/bis_grid.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/settings/pension_config.h"
#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/pension_plan_source.h"
#include "model/employment/employment_history.h"
#include "pension/retire_person/retire_person.h"
#include "plans/pension_manager.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::test {
namespace {

// What the generic plan's prompt window saves: the DROP months as given and
// its other prompts at their defaults.
std::vector<std::string> GenericPlanValues(const std::string& aDropMonths) {
  return {aDropMonths, "VoluntaryContrib_Method=0", "VoluntaryContrib_Percent=0", "VoluntaryContrib_Dollar=0",
          "UnusedSickLeaveDays=0", "FinalYearOvertime=0"};
}

constexpr int kStart = TBISGrid::kColStart;
constexpr int kEnd = TBISGrid::kColEnd;
constexpr int kService = TBISGrid::kColService;
const std::string kPlanWarning =
    "Benefits are estimated for members of the current tier; the retirement system's own benefit statement governs.";

class RetirementPlanPageTest : public CurrentSchemaFixture {
protected:
  // The retirement date is no earlier than the current month: the client's
  // December 2025 retirement is held at December 2026.
  ScopedFixedClock Clock{D(2026, 12, 15)};
  // The plans' start-up scripts run against the program's script libraries.
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void SetUp() override {
    // Other suites of this binary register a small plan library; start from
    // the built-in one with no plan reader or plan data left from them.
    RegisterBuiltInPlanData();
    PensionManager().Disconnect();
    FreePensionPlanData();
    // The generic defined-contribution plan, made to need the date of
    // employment, so that the breaks in service move with it.
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) {
      std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(aPlanID);
      if (plan && aPlanID == 901) plan->SetDOEStarting(static_cast<int>(D(1950, 1, 1)));
      return plan;
    });
    CurrentSchemaFixture::SetUp();
    RegisterSharedSettingsClasses();
    RegisterGapSettingsClasses();
    FreeConfig();
    GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH, "
         "PENSIONPLAN_ID, ENTEREDPLANDATE) values (10, 1, 0, '1960-05-10', 65, 12, 156, '2000-01-01')");
  }
  void TearDown() override {
    Close();
    SetMasterDBAccess(nullptr);
    FreeConfig();
    SetPensionPlanLookup({});
    FreePensionPlanData();
    UnregisterBuiltInResource(kPensionDataResource);
    CurrentSchemaFixture::TearDown();
  }
  void Open() {
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    TRetirePersonBase& client = Calcs->Client();
    client.SetDOB(D(1960, 5, 10));
    client.SetRetireAgeInt(65);
    client.SetRetireMonth(12);  // retires 31 December 2025
    Data = std::make_unique<TdmFedPenData>(Calcs.get(), true, FDB.get());
    Data->LoadClient();
    Page = std::make_unique<TframeFedClientPension>(nullptr, Calcs.get(), Data.get());
    Page->OnLoadPensionPlan = [this](TframeBaseAdvPension* aPage) {
      Calcs->Persons(csClient).SetPlanID(aPage->PensionPlanID());
    };
    Page->OnDataChanged = [this](TframeBaseAdvPension*, bool) { ++Changes; };
    Page->LoadData();
    Page->AssignCalcValues();
    Page->UpdateControls();
    Changes = 0;
  }
  void Close() {
    Page.reset();
    Data.reset();
    Calcs.reset();
    FreeMasterDM();
  }
  void Store(const std::string& aAssignments) {
    Close();
    Exec("update PERSONINFO set " + aAssignments + " where PERSON_ID=10");
    Open();
  }
  void AddBreak(const std::string& aStart, const std::string& aEnd, double aPercent) {
    static int id = 100;
    Exec("insert into EMPLOYMENTHISTORYINFO (EMPLOYMENTHISTORY_ID, PERSON_ID, HISTORYKIND_ID, STARTINGDATE, "
         "ENDINGDATE, PERCENTEMPLOYED) values (" +
         std::to_string(++id) + ", 10, 1, " + aStart + ", " + aEnd + ", " + std::to_string(aPercent) + ")");
  }
  void ChoosePlan(int aPlanID) {
    QComboBox* list = Page->dbicbPensionPlans();
    const int index = list->findData(aPlanID);
    ASSERT_GE(index, 0) << aPlanID;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  bool Shown(const char* aName) const { return Page->lctrlRetirePrompts()->findElement(aName)->isVisible(); }
  std::string Text(int aRow, int aColumn) const { return Page->BISGrid()->CellText(aRow, aColumn).toStdString(); }
  int GridRows() const { return Page->BISGrid()->RowCount(); }
  bool HasMessage(const std::string& aPart) const {
    for (int i = 0; i < Page->ErrorMsgs().Count(); ++i)
      if (Page->ErrorMsgs().Items(i)->Description().find(aPart) != std::string::npos) return true;
    return false;
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TDataSetField& Column(const char* aName) { return GetMasterDM().GetCSDataset(csClient).FieldByName(aName); }
  TRetirePerson& Person() { return dynamic_cast<TRetirePerson&>(Calcs->Client()); }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<TframeFedClientPension> Page;
  int Changes = 0;
};

TEST_F(RetirementPlanPageTest, BalancesAreRoundedHalfToEvenOnLoad) {
  Store("DCBALANCE=1234.5");
  EXPECT_DOUBLE_EQ(Column("DCBalance").AsFloat(), 1234);
  EXPECT_EQ(Page->dbcurDCActBalance()->Value(), Currency(1234));
  Store("DCBALANCE=1235.5");
  EXPECT_DOUBLE_EQ(Column("DCBalance").AsFloat(), 1236);
}

TEST_F(RetirementPlanPageTest, TheStoredDefinedContributionBalanceAndRateReachTheAccount) {
  Store("PENSIONPLAN_ID=901, DCBALANCE=145000, DCRATE=6.5");
  TDCAccount* act = Person().DCAct();
  ASSERT_NE(act, nullptr);
  EXPECT_EQ(act->ActBalance(), Currency(145000));
  EXPECT_DOUBLE_EQ(act->AccumROR(), 6.5);
  EXPECT_EQ(Page->dbcurDCAccumROR()->Value(), 6.5);

  // A rate typed on the page is what the row keeps and the account takes.
  Page->dbcurDCAccumROR()->SetValue(4.75);
  Page->AssignCalcValues();
  EXPECT_DOUBLE_EQ(act->AccumROR(), 4.75);
  Page->SaveData();
  EXPECT_DOUBLE_EQ(Column("DCRate").AsFloat(), 4.75);
}

TEST_F(RetirementPlanPageTest, TheDefaultPlanShowsItsDefinedBenefitEditors) {
  Open();
  ASSERT_NE(Person().DBAct(), nullptr);
  EXPECT_TRUE(Shown("lgDBEditors"));
  EXPECT_FALSE(Shown("lgDCEditors"));
  EXPECT_EQ(Page->Item("liDB_DOE")->caption(), "Date Entered Plan");
  EXPECT_TRUE(Shown("liDBAddCreditingYOS"));
  EXPECT_EQ(Page->dbcurDBAddCreditingYOS()->Properties().DisplayFormat, ",0.0");
  EXPECT_FALSE(Shown("liDBAddFunds"));
  EXPECT_TRUE(Shown("lgDBCustomCOLA"));
  EXPECT_TRUE(Shown("liDBSpousesDOB"));
  // The warning that the plan's start-up script sets.
  EXPECT_TRUE(Shown("lgPlanWarning"));
  EXPECT_EQ(Page->Item("lliPlanWarningNote")->caption().toStdString(), kPlanWarning);
  EXPECT_EQ(Page->Item("lrbBISOnePlan")->caption(), "Breaks in Service within the Same Retirement Plan");
  EXPECT_EQ(Person().DOE(), D(2000, 1, 1));
}

TEST_F(RetirementPlanPageTest, AStoredBreaksChoiceOutsideTheListChecksNoBreaks) {
  Store("SERVICEBREAKS_ID=7");
  EXPECT_TRUE(Page->Item("lrbBISNone")->isChecked());
  EXPECT_FALSE(Page->HasBreaksInService());
}

TEST_F(RetirementPlanPageTest, TabbingThroughAnEditorChangesNothing) {
  Open();
  kui::DateEdit* doe = Page->dbdteDB_DOE();
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QCoreApplication::sendEvent(doe, &in);
  QCoreApplication::sendEvent(doe, &out);
  EXPECT_EQ(Changes, 0);
  EXPECT_FALSE(Page->DataChanged());

  QCoreApplication::sendEvent(doe, &in);
  doe->setText(QString::fromStdString(DateToStr(D(2001, 2, 1))));
  emit doe->textEdited(doe->text());
  doe->PostEditValue();
  QCoreApplication::sendEvent(doe, &out);
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Page->DataChanged());
  EXPECT_EQ(Person().DOE(), D(2001, 2, 1));
}

TEST_F(RetirementPlanPageTest, DateOfEmploymentIsLimitedByTheBirthDate) {
  Open();
  const TDateRange range = DOERange(D(1960, 5, 10), Person().RetireDate());
  EXPECT_EQ(range.Min, D(1975, 5, 10));
  kui::DateEdit* doe = Page->dbdteDB_DOE();
  doe->setText(QString::fromStdString(DateToStr(D(1970, 1, 1))));
  EXPECT_FALSE(doe->PostEditValue());
  EXPECT_EQ(doe->Value(), D(1975, 5, 10));
  EXPECT_NE(doe->ErrorHint().toStdString().find("occurs before the minimum age of 15"), std::string::npos);
  doe->setText(QStringLiteral("no date"));
  EXPECT_FALSE(doe->PostEditValue());
  EXPECT_EQ(doe->Value(), D(1975, 5, 10));
  EXPECT_EQ(doe->ErrorHint(), "The Date Entered Plan is an invalid date. The date has been reset.");
}

TEST_F(RetirementPlanPageTest, SwitchingPlansMovesTheBreaksAndKeepsEachPlansPromptValues) {
  Store("PENSIONPLAN_ID=900, PENSIONCUSTOMDATA='[CustomPromptData_900]\nDROPMonths=12\n'");
  ASSERT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=12"));
  ChoosePlan(901);
  ASSERT_NE(Person().DCAct(), nullptr);
  EXPECT_FALSE(Shown("lgDBEditors"));
  EXPECT_TRUE(Shown("lgDCEditors"));
  EXPECT_FALSE(Shown("lgPlanWarning"));
  EXPECT_TRUE(Shown("lgBreaksInSvc"));
  EXPECT_EQ(Page->Group("lgBreaksInSvc")->parentGroup(), Page->Group("lgDCLeft"));
  EXPECT_EQ(Page->Item("lrbBISOnePlan")->caption(), "Breaks in Service");
  EXPECT_TRUE(Page->CustomPrompts()->Values().empty());
  Page->SaveData();
  EXPECT_NE(Column("PensionCustomData").AsString().find("[CustomPromptData_900]"), std::string::npos);

  ChoosePlan(900);
  EXPECT_TRUE(Shown("lgDBEditors"));
  EXPECT_EQ(Page->Group("lgBreaksInSvc")->parentGroup(), Page->Group("lgDBRightEditors"));
  EXPECT_EQ(Page->Item("lrbBISOnePlan")->caption(), "Breaks in Service within the Same Retirement Plan");
  EXPECT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=12"));
}

TEST_F(RetirementPlanPageTest, AFederalPlanCaptionsTheServiceComputationDate) {
  Store("PENSIONPLAN_ID=439, PLANYOSMETHOD_ID=1, ENTEREDPLANDATE='1984-01-01'");
  EXPECT_EQ(Page->Item("liDB_DOE")->caption(), "Service Computation Date");
  EXPECT_FALSE(Shown("liDBYOSMethod"));
  EXPECT_TRUE(Shown("liDB_DOE"));
  EXPECT_TRUE(Shown("lgFederal"));
  EXPECT_TRUE(HasMessage("SCD for CSRS is after 12/31/1983."));
  EXPECT_TRUE(Page->DataOkay());  // a warning only
}

TEST_F(RetirementPlanPageTest, OneBreaksRowShowsTheWholeServiceScaledByThePercent) {
  AddBreak("'2000-01-01'", "'2025-12-31'", 100);
  Store("SERVICEBREAKS_ID=1");
  ASSERT_TRUE(Page->HasBreaksInService());
  ASSERT_EQ(GridRows(), 1);
  ASSERT_EQ(Person().RetireDate(), D(2026, 12, 31));
  EXPECT_EQ(Text(0, kService), "27y 0m 0d");
  EXPECT_EQ(Text(0, kEnd), "Retirement");
  EXPECT_EQ(Page->BISGrid()->TotalText(), "27y 0m 0d");
  EXPECT_EQ(Page->GridRowsShown(), 3);
  Exec("update EMPLOYMENTHISTORYINFO set PERCENTEMPLOYED=50");
  Store("SERVICEBREAKS_ID=1");
  EXPECT_EQ(Text(0, kService), "13y 6m 0d");
  Exec("update EMPLOYMENTHISTORYINFO set PERCENTEMPLOYED=120");
  Store("SERVICEBREAKS_ID=1");
  EXPECT_EQ(Text(0, kService), "27y 0m 0d");
  ASSERT_EQ(Person().PlanHistory().Count(), 1);
  EXPECT_EQ(Person().PlanHistory().GetTier(0).StartDate(), -1);
  EXPECT_EQ(Person().PlanHistory().GetTier(0).EndDate(), -1);
}

TEST_F(RetirementPlanPageTest, BadRowsShowNAAndTheErrorStyleAndTheCheckNamesThem) {
  AddBreak("'2000-01-01'", "'2004-12-31'", 100);
  AddBreak("'2004-12-31'", "'2003-01-01'", 100);
  AddBreak("'2009-01-01'", "'2025-12-31'", 100);
  Store("SERVICEBREAKS_ID=1");
  ASSERT_EQ(GridRows(), 3);
  EXPECT_EQ(Text(1, kService), "N/A");
  EXPECT_TRUE(Page->BISStartCellInError(1));
  EXPECT_FALSE(Page->BISStartCellInError(2));
  EXPECT_TRUE(HasMessage("Row #2: The Start Date (" + DateToStr(D(2004, 12, 31)) +
                         ") must be greater than the previous row's End Date (" + DateToStr(D(2004, 12, 31)) + ")."));
  EXPECT_FALSE(Page->DataOkay());
  // Two tiers at either end open.
  ASSERT_EQ(Person().PlanHistory().Count(), 3);
  EXPECT_EQ(Person().PlanHistory().GetTier(0).EndDate(), D(2004, 12, 31));
  EXPECT_EQ(Person().PlanHistory().GetTier(2).StartDate(), D(2009, 1, 1));
  EXPECT_EQ(Person().PlanHistory().GetTier(2).EndDate(), -1);
}

TEST_F(RetirementPlanPageTest, GridSizeFollowsTheRowsAndChoosingBreaksAddsTheFirstRow) {
  Open();
  EXPECT_FALSE(Shown("liBISGrid"));
  Page->Item("lrbBISOnePlan")->setChecked(true);
  EXPECT_TRUE(Page->HasBreaksInService());
  EXPECT_TRUE(Shown("liBISGrid"));
  EXPECT_EQ(Data->BISDataset(csClient).RecordCount(), 1);
  EXPECT_EQ(GridRows(), 1);
  EXPECT_EQ(Page->GridRowsShown(), 3);
  Page->InsertBISRow();
  ASSERT_EQ(GridRows(), 2);
  // The inserted row starts a year after the previous row's end.
  EXPECT_EQ(Text(1, kStart), DateToStr(IncMonth(D(2026, 12, 31), 12)));
}

TEST_F(RetirementPlanPageTest, TwelveRowsSizeTheGridForTen) {
  for (int y = 0; y < 12; ++y) {
    const std::string year = std::to_string(2001 + y);
    AddBreak("'" + year + "-01-01'", "'" + year + "-06-30'", 100);
  }
  Store("SERVICEBREAKS_ID=1");
  EXPECT_EQ(GridRows(), 12);
  EXPECT_EQ(Page->GridRowsShown(), 10);
}

TEST_F(RetirementPlanPageTest, ValuesSurviveSavingAndOpeningAgain) {
  Open();
  Page->dbcurDBAddFunds()->SetValue(Currency(2500));
  Page->dbcurDBAddCreditingYOS()->SetValue(1.5);
  Page->dbdteDB_DOE()->SetValue(D(1999, 3, 1));
  Page->dbdteSpousesDOB()->SetValue(D(1962, 8, 8));
  Page->Item("lrbBISOnePlan")->setChecked(true);
  Page->AssignCalcValues();
  EXPECT_EQ(Person().DBAct()->AddFunds(), Currency());  // the plan takes none
  EXPECT_DOUBLE_EQ(Person().DBAct()->AddCreditingYOS(), 1.5);
  Page->SaveData();
  Data->SaveClient();
  Close();
  FDB = MakeAccess();
  ConnectOrFail();
  Open();
  EXPECT_EQ(Page->PensionPlanID(), 156);
  EXPECT_EQ(Page->dbcurDBAddFunds()->Value(), Currency(2500));
  EXPECT_EQ(Page->dbcurDBAddCreditingYOS()->Value(), 1.5);
  EXPECT_EQ(Page->dbdteDB_DOE()->Value(), D(1999, 3, 1));
  EXPECT_EQ(Page->dbdteSpousesDOB()->Value(), D(1962, 8, 8));
  EXPECT_TRUE(Page->HasBreaksInService());
  EXPECT_DOUBLE_EQ(Person().DBAct()->AddCreditingYOS(), 1.5);
}

TEST_F(RetirementPlanPageTest, BadStoredValuesLeaveTheWindowUsable) {
  Store("PENSIONPLAN_ID=123456");
  EXPECT_EQ(Page->PensionPlanID(), -1);
  EXPECT_FALSE(Shown("lgDBEditors"));
  EXPECT_FALSE(Shown("lgDCEditors"));

  AddBreak("'2000-01-01'", "'1890-01-01'", -20);
  AddBreak("'2010-01-01'", "'2025-12-31'", 100);
  ASSERT_NO_THROW(Store("PENSIONPLAN_ID=156, SERVICEBREAKS_ID=1"));
  EXPECT_EQ(GridRows(), 2);
  EXPECT_EQ(Text(0, kService), "N/A");
  EXPECT_TRUE(HasMessage("Row #1: The End Date"));
  EXPECT_DOUBLE_EQ(Person().PlanHistory().GetTier(0).Percent(), 0);
  ChoosePlan(440);
  EXPECT_TRUE(Shown("lgDBEditors"));
}

// The navigator inserts before the focused row; the new row takes its
// dates a year from its neighbours, and the order survives opening again.
TEST_F(RetirementPlanPageTest, InsertingPutsTheRowAtTheFocusedRowWithDefaultDates) {
  AddBreak("'2000-01-01'", "'2004-12-31'", 100);
  AddBreak("'2012-01-01'", "'2025-12-31'", 50);
  Store("SERVICEBREAKS_ID=1");
  ASSERT_EQ(GridRows(), 2);
  Page->BISGrid()->FocusRow(1);
  Page->InsertBISRow();
  ASSERT_EQ(GridRows(), 3);
  EXPECT_EQ(Text(1, kStart), DateToStr(D(2005, 12, 31)));
  EXPECT_EQ(Text(1, kEnd), DateToStr(D(2011, 1, 1)));
  EXPECT_EQ(Text(2, kStart), DateToStr(D(2012, 1, 1)));
  EXPECT_EQ(Text(2, kEnd), "Retirement");
  EXPECT_FALSE(Page->BISStartCellInError(1));
  Page->SaveData();
  Data->SaveClient();
  Store("SERVICEBREAKS_ID=1");
  ASSERT_EQ(GridRows(), 3);
  EXPECT_EQ(Text(1, kStart), DateToStr(D(2005, 12, 31)));
  EXPECT_EQ(Text(2, kStart), DateToStr(D(2012, 1, 1)));
  EXPECT_EQ(Text(2, 3), FormatFloat(",0.0000%;(,0.0000%)", 50.0));
}

// Choosing "No Breaks in Service" and saving keeps the periods, so choosing
// breaks again brings them back.
TEST_F(RetirementPlanPageTest, NoBreaksKeepsThePeriodsThroughASave) {
  AddBreak("'2000-01-01'", "'2004-12-31'", 100);
  AddBreak("'2009-01-01'", "'2025-12-31'", 60);
  Store("SERVICEBREAKS_ID=1");
  Page->Item("lrbBISNone")->setChecked(true);
  ASSERT_FALSE(Page->HasBreaksInService());
  Page->AssignCalcValues();
  EXPECT_EQ(Person().PlanHistory().Count(), 0);
  Page->SaveData();
  Data->SaveClient();
  Close();
  Open();
  EXPECT_FALSE(Page->HasBreaksInService());
  Page->Item("lrbBISOnePlan")->setChecked(true);
  ASSERT_EQ(GridRows(), 2);
  EXPECT_EQ(Text(1, kStart), DateToStr(D(2009, 1, 1)));
  ASSERT_EQ(Person().PlanHistory().Count(), 2);
  EXPECT_DOUBLE_EQ(Person().PlanHistory().GetTier(1).Percent(), 60);
}

// Stored prompt values are read only for a plan with prompts whose prompts
// group shows; a plan without prompts leaves the blob as it was.
TEST_F(RetirementPlanPageTest, PromptValuesLoadOnlyWhereThePromptsShow) {
  const std::string blob = "[CustomPromptData_156]\nDROPMonths=12\n";
  Store("PENSIONCUSTOMDATA='" + blob + "'");
  EXPECT_TRUE(Page->CustomPrompts()->Values().empty());
  Page->SaveData();
  EXPECT_EQ(Column("PensionCustomData").AsString(), blob);

  Store("PENSIONPLAN_ID=900, PENSIONCUSTOMDATA='[CustomPromptData_900]\nDROPMonths=12\n'");
  ASSERT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=12"));
  Page->CustomPrompts()->Reset();  // the prompt back at its default
  ASSERT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=0"));
  Page->Group("lgDBEditors")->setVisible(false);
  Page->LoadCustomData();
  EXPECT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=0"));
  Page->Group("lgDBEditors")->setVisible(true);
  Page->LoadCustomData();
  EXPECT_EQ(Page->CustomPrompts()->Values(), GenericPlanValues("DROPMonths=12"));
}

// A plan's prompt script that never ends stops at the step budget and is one
// of the page's data errors, with its place; the prompts are still built.
TEST_F(RetirementPlanPageTest, APromptScriptThatNeverEndsIsOneDataErrorOfThePage) {
  Store("PENSIONPLAN_ID=900");
  TPensionAccount* act = Person().Pension();
  ASSERT_NE(act, nullptr);
  ASSERT_NE(act->Plan(), nullptr);
  act->Plan()->Custom().SetGUIScript("begin\n  while True do ;\nend.");
  Page->ConfigCustomRetirePlanPrompts();
  auto count = [this] {
    int n = 0;
    for (int i = 0; i < Page->ErrorMsgs().Count(); ++i)
      if (Page->ErrorMsgs().Items(i)->Description().find("custom prompt script stopped") != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(HasMessage("line 2"));
  Page->ClearDataErrors();  // the page's check again: the error stays, once
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(Page->CustomPrompts()->PromptCount(), 4);
  act->Plan()->Custom().SetGUIScript("");
  Page->ConfigCustomRetirePlanPrompts();
  Page->ClearDataErrors();
  EXPECT_EQ(count(), 0);
}

// A value typed into the grid is posted through the data set at once; an
// emptied percent keeps the stored one.
TEST_F(RetirementPlanPageTest, ATypedPercentIsPostedAndRescalesTheService) {
  AddBreak("'2000-01-01'", "'2025-12-31'", 100);
  Store("SERVICEBREAKS_ID=1");
  QAbstractItemModel* model = Page->BISGrid()->View()->model();
  const QModelIndex percent = model->index(0, TBISGrid::kColPercent);
  // The only row's start is the start of service and its end the retirement: neither is typed.
  EXPECT_FALSE(model->flags(model->index(0, kStart)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model->flags(model->index(0, kEnd)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model->flags(percent) & Qt::ItemIsEditable);
  ASSERT_TRUE(model->setData(percent, QVariant::fromValue(Variant(50.0)), kui::GridModel::ValueRole));
  QCoreApplication::processEvents();
  EXPECT_EQ(Data->BISDataset(csClient).State(), dsBrowse);
  EXPECT_EQ(Text(0, kService), "13y 6m 0d");
  EXPECT_EQ(Changes, 1);
  EXPECT_DOUBLE_EQ(Person().PlanHistory().GetTier(0).Percent(), 50);
  ASSERT_TRUE(model->setData(percent, QVariant::fromValue(Variant::Null()), kui::GridModel::ValueRole));
  EXPECT_DOUBLE_EQ(Data->BISDataset(csClient).FieldByName("PERCENTEMPLOYED").AsFloat(), 50);
}

}  // namespace
}  // namespace kivu::test
