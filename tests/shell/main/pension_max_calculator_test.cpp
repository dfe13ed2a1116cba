// The stand-alone Pension Max calculator as the adviser meets it: opened from
// the main window's program list for the open client on the embedded
// database, its data pages filled in, the results under "Calculations", and
// its reports listed in the report centre and printed to PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>

#include "calculators/pension_max/calc/pension_max_calc_window.h"
#include "calculators/pension_max/calc/pmax_data_insurance.h"
#include "calculators/pension_max/calc/pmax_data_personal.h"
#include "calculators/pension_max/calc/pmax_data_retire_plan.h"
#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "datamodules/pmax_data_dm.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap/input/pages/fed_offset_dialogs.h"
#include "pension/db_account.h"
#include "pension/federal_account.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/db_early_retire.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/tab_stops.h"
#include "ui/error_msgs/error_msgs_form.h"
#include "ui/grid/grid_model.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PensionMaxCalculator : public GapWindowSession {
protected:
  TfrmPensionMaxCalc* Open() {
    QAction* action = FMaster->ProgramAction(TfrmPensionMaxCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    return Find();
  }
  TfrmPensionMaxCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* window = qobject_cast<TfrmPensionMaxCalc*>(child)) return window;
    return nullptr;
  }
  template <class TPage>
  static TPage* Page(TfrmPensionMaxCalc& aWindow) {
    for (const auto& page : aWindow.InputFrames())
      if (auto* p = dynamic_cast<TPage*>(page.get())) return p;
    return nullptr;
  }
  std::string Cell(const std::string& aSQL) {
    auto c = GetMasterDM().DBAccess().CreateCursor(nullptr, aSQL);
    c->Open();
    const std::string v = c->Eof() ? "<none>" : c->Fields(0).IsNull() ? "<null>" : c->Fields(0).AsString();
    c.reset();
    return v;
  }
  // The client without a spouse's birth date and without a plan.
  void ClearSpouseAndPlan() {
    Exec("update PERSONINFO set SPOUSEDOB = null, PENSIONPLAN_ID = null where PERSON_TYPE_ID = 0 and CLIENT_ID = " +
         Client());
    GetMasterDM().RefreshData();
  }
  std::string Client() { return std::to_string(GetMasterDM().ClientID()); }
  void Exec(const std::string& aSQL) { GetMasterDM().DBAccess().ExecuteSQL(aSQL, true); }
  static void SetCell(QTableWidget& aGrid, int aRow, int aColumn, const QString& aText) {
    ASSERT_LT(aRow, aGrid.rowCount());
    if (!aGrid.item(aRow, aColumn)) aGrid.setItem(aRow, aColumn, new QTableWidgetItem);
    aGrid.item(aRow, aColumn)->setText(aText);
    QTest::qWait(20);  // grid edits are told after a short pause
    Pump();
  }
  static QStringList Column(const QTableWidget& aGrid, int aColumn) {
    QStringList texts;
    for (int r = 0; r < aGrid.rowCount(); ++r) texts << (aGrid.item(r, aColumn) ? aGrid.item(r, aColumn)->text() : "");
    return texts;
  }
  static void Click(QAbstractButton* aButton) {
    aButton->click();
    Pump();
  }
  // The spouse's birth date typed on the Personal page.
  static void EnterSpouse(TfrmPensionMaxCalc& aWindow) {
    TfrmPMaxDataPersonal* personal = Page<TfrmPMaxDataPersonal>(aWindow);
    ASSERT_NE(personal, nullptr);
    Type(*personal->dteDOB(), "6/15/1962");
    Type(*personal->dteSpousesDOB(), "2/10/1964");
  }
};

TEST_F(PensionMaxCalculator, ANewClientGetsARowAndThePagesShowTheirDefaults) {
  const TCalculateFormClass* listed = CalculateFormClasses().ByName("TfrmPensionMaxCalc");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->ClassGetName(), "Pension Max");
  EXPECT_EQ(listed->ClassKeyTip(), "X");
  EXPECT_EQ(listed->ClassCalcType(), tctPensionMax);
  Exec("delete from PENSIONINFO where CLIENT_ID = " + Client());
  ClearSpouseAndPlan();
  const std::string generator = Cell("select gen_id(GEN_PENSION_ID, 0) from RDB$DATABASE");
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Cell("select count(*) from PENSIONINFO where CLIENT_ID = " + Client()), "1");
  EXPECT_EQ(Cell("select PENSION_ID from PENSIONINFO where CLIENT_ID = " + Client()),
            std::to_string(std::stoll(generator) + 1));
  EXPECT_EQ(Cell("select SETTINGS from PENSIONINFO where CLIENT_ID = " + Client()), "<null>");

  QTabWidget& tabs = *window->pgctrlPMax();
  ASSERT_EQ(tabs.count(), 4);
  EXPECT_EQ(tabs.tabText(0), "Personal");
  EXPECT_EQ(tabs.tabText(1), "Retirement Plan");
  EXPECT_EQ(tabs.tabText(2), "Insurance");
  EXPECT_EQ(tabs.tabText(3), "Calculations");
  TfrmPMaxDataPersonal* personal = Page<TfrmPMaxDataPersonal>(*window);
  ASSERT_NE(personal, nullptr);
  for (int cs = 0; cs < 2; ++cs) EXPECT_EQ(personal->LifeExpectMethod(cs)->currentText(), "IRS Tables");
  EXPECT_EQ(personal->curRetireTaxBracket()->Value(), std::optional<Currency>(Currency(30)));
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(plan->chkCalcUsingPlanValues()->isChecked());
  TfrmPMaxDataInsurance* insurance = Page<TfrmPMaxDataInsurance>(*window);
  ASSERT_NE(insurance, nullptr);
  EXPECT_TRUE(insurance->chkUseTermPolicies()->isChecked());
  EXPECT_EQ(Column(*insurance->TermGrid(), 0), QStringList({"Term Life #1", "Term Life #2"}));
  EXPECT_EQ(Column(*insurance->TermGrid(), 1), QStringList({"10", "20"}));
  EXPECT_EQ(insurance->icbManualPayoutMethod()->currentText(), "Annuitize-Dollars per Month per Thousand");
  EXPECT_EQ(insurance->edtPolicyName()->text(), "Life Insurance");
  EXPECT_EQ(insurance->curFinalActBalance()->Value(), std::optional<Currency>(Currency(100000)));

  // Without the spouse's birth date the later pages and the results wait.
  TPmaxDataInputErrors errors;
  personal->GetDataErrors(errors);
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors[0]->Descrip, "No date of birth is entered for the spouse.");
  EXPECT_TRUE(tabs.isTabEnabled(0));
  EXPECT_FALSE(tabs.isTabEnabled(1));
  EXPECT_FALSE(tabs.isTabEnabled(2));
  EXPECT_FALSE(tabs.isTabEnabled(3));
  // Nothing to choose from yet.
  EXPECT_FALSE(window->Option1Group()->isEnabled());
  EXPECT_EQ(window->lliSelectedOption()->text(), "N/A");
  EXPECT_EQ(window->lliIncomeOption()->text(), "N/A");
  EXPECT_TRUE(window->btnErrorMsgs()->isVisibleTo(window));
  Click(window->btnErrorMsgs());
  ASSERT_NE(window->ErrorList(), nullptr);
  EXPECT_EQ(window->ErrorList()->Model().rowCount(), 1);
  EXPECT_FALSE(window->DataChanged());
}

TEST_F(PensionMaxCalculator, ErrorsOnTheSecondPageDisableTheThirdAndMoveBackToTheSecond) {
  ClearSpouseAndPlan();
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EnterSpouse(*window);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  QTabWidget& tabs = *window->pgctrlPMax();
  // No plan is chosen: the second page holds the error.
  EXPECT_TRUE(tabs.isTabEnabled(1));
  EXPECT_FALSE(tabs.isTabEnabled(2));
  EXPECT_EQ(plan->RetirePlanID(), 0);

  // Options entered by hand: two rows of 1,000 and 500, the plan -200.
  Click(plan->chkCalcUsingPlanValues());
  EXPECT_EQ(plan->RetirePlanID(), kPMaxEnteredOptionsPlanID);
  EXPECT_EQ(window->PensionPlanID(), kPMaxEnteredOptionsPlanID);
  QTableWidget& grid = *plan->OptionsGrid();
  EXPECT_EQ(Column(grid, 0), QStringList({"Option 1", "Option 2"}));
  EXPECT_EQ(Column(grid, 1), QStringList({"1000", "1000"}));
  EXPECT_EQ(Column(grid, 2), QStringList({"500", "500"}));
  // Two equal options leave nothing to maximise.
  EXPECT_FALSE(tabs.isTabEnabled(2));
  TPmaxDataInputErrors errors;
  plan->GetDataErrors(errors);
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors[0]->Descrip, "Survivor benefit options do not permit a Pension Max solution.");
  SetCell(grid, 0, 1, "3000");
  SetCell(grid, 0, 2, "0");
  SetCell(grid, 1, 1, "2700");
  SetCell(grid, 1, 2, "2700");
  EXPECT_TRUE(tabs.isTabEnabled(2));
  EXPECT_TRUE(tabs.isTabEnabled(3));

  tabs.setCurrentIndex(2);
  Pump();
  Click(plan->chkCalcUsingPlanValues());
  EXPECT_EQ(tabs.currentIndex(), 1);
  EXPECT_TRUE(tabs.isTabEnabled(1));
  EXPECT_FALSE(tabs.isTabEnabled(2));
  EXPECT_FALSE(tabs.isTabEnabled(3));
  EXPECT_TRUE(window->DataChanged());
}

TEST_F(PensionMaxCalculator, TheNumberOfEnteredOptionsIsHeldToTwoToTenAndTheAge40RuleIsAddedOnce) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EnterSpouse(*window);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  Click(plan->chkCalcUsingPlanValues());
  Type(*plan->spnNumOptions(), "1");
  EXPECT_EQ(plan->OptionsGrid()->rowCount(), 2);
  Type(*plan->spnNumOptions(), "15");
  EXPECT_EQ(plan->OptionsGrid()->rowCount(), 10);
  EXPECT_EQ(plan->OptionsGrid()->item(9, 0)->text(), "Option 10");
  Type(*plan->spnNumOptions(), "3");
  ASSERT_EQ(plan->OptionsGrid()->rowCount(), 3);
  // Every change assigns the entered plan again.
  for (int i = 0; i < 3; ++i) SetCell(*plan->OptionsGrid(), 2, 1, QString::number(800 + i));
  TRetirePerson* person = window->PMaxCalcs().GetPerson(csClient).RetirePerson();
  ASSERT_NE(person, nullptr);
  ASSERT_NE(person->DBAct(), nullptr);
  EXPECT_EQ(person->DBAct()->Options().Count(), 3);
  EXPECT_EQ(person->DBAct()->DBPlan()->EarlyRetire().NormalRequirements().Count(), 1);
}

TEST_F(PensionMaxCalculator, TermPolicyNamesAreCheckedAndAStoredCountOfSevenIsCutToFour) {
  Exec("delete from PENSIONINFO where CLIENT_ID = " + Client());
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmPMaxDataInsurance* insurance = Page<TfrmPMaxDataInsurance>(*window);
  ASSERT_NE(insurance, nullptr);
  insurance->SetTermRows({{"A", 10}, {" a ", 20}, {"", 30}});
  TPmaxDataInputErrors errors;
  insurance->GetDataErrors(errors);
  ASSERT_EQ(errors.Count(), 2);
  EXPECT_EQ(errors[0]->Descrip, "Duplicate term policy names.");
  EXPECT_EQ(errors[1]->Descrip, "Term policy name cannot be blank.");

  TMemIniFile stored;
  stored.WriteInteger("TermPolicies", "Count", 7);
  insurance->LoadData(stored);
  EXPECT_EQ(insurance->TermGrid()->rowCount(), 7);
  EXPECT_EQ(insurance->spnNumTermPolicies()->Value(), std::optional<double>(4));
  insurance->UpdateControls();
  EXPECT_EQ(insurance->TermGrid()->rowCount(), 4);
}

TEST_F(PensionMaxCalculator, AFERSRegularEmployeeIsNotOfferedMandatoryRetirement) {
  Exec("update PERSONINFO set FEDRETIREMENTTYPE_ID = 3, FEDEMPLOYEETYPE_ID = 0, PENSIONPLAN_ID = 440, "
       "FEDTRANSFER_ID = 1, FEDTRANSFERDATE = '1985-01-01', ENTEREDPLANDATE = '1990-03-01', DOB = '1962-06-15', "
       "SPOUSEDOB = '1964-02-10' where PERSON_TYPE_ID = 0 and CLIENT_ID = " + Client());
  GetMasterDM().RefreshData();
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->RetirePlanID(), 440);
  EXPECT_TRUE(plan->FederalGroup()->isVisibleTo(plan));
  EXPECT_EQ(plan->dbicbFedRetireType()->findData(3), -1);
  EXPECT_EQ(plan->dbicbFedRetireType()->currentData().toInt(), 0);
  EXPECT_EQ(GetMasterDM().dsqClient().FieldByName("FEDRETIREMENTTYPE_ID").AsInteger(), 0);
  // Another employment type offers it again.
  Choose(*plan->dbicbFedEmpType(), 1);
  EXPECT_GE(plan->dbicbFedRetireType()->findData(3), 0);
  // A transfer before the service computation date uses that date; the column keeps the entry.
  TRetirePerson* person = window->PMaxCalcs().GetPerson(csClient).RetirePerson();
  auto* fers = dynamic_cast<TFederalAccount*>(person->DBAct());
  ASSERT_NE(fers, nullptr);
  EXPECT_EQ(fers->FERSTransferDate(), EncodeDate(1990, 3, 1));
  EXPECT_EQ(GetMasterDM().dsqClient().FieldByName("FEDTRANSFERDATE").AsDateTime(), EncodeDate(1985, 1, 1));
}

TEST_F(PensionMaxCalculator, TheReportAliasAndTheEnabledReports) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    std::string Type, Category, WantType, WantCategory;
  };
  for (const Case& c : {Case{"pension", "Pension Maximization", "Pension Max", ""},
                        Case{"PENSION", "PENSION MAXIMIZATION", "Pension Max", ""},
                        Case{"PENSION", "Pension Max", "PENSION", "Pension Max"},
                        Case{"GAP", "Pension Maximization", "GAP", "Pension Maximization"}}) {
    std::string type = c.Type, category = c.Category;
    window->FindConfigAlias(type, category);
    EXPECT_EQ(type, c.WantType) << c.Type << "/" << c.Category;
    EXPECT_EQ(category, c.WantCategory) << c.Type << "/" << c.Category;
  }
  std::string name;
  std::vector<std::string> with = {"OTHER", "GAP_PENSIONMAX_NEW"}, without = {"GAP_PENSIONMAX"};
  EXPECT_EQ(window->GetEnableReport("PENSION", "", name, with), treTrue);
  EXPECT_EQ(window->GetEnableReport("PENSION", "", name, without), treFalse);
}

// A couple whose member has a single life option of $3,000 a month and a
// 100 % survivor option of $2,700, the side fund kept at 5 % interest.
TEST_F(PensionMaxCalculator, EnteredOptionsAreCalculatedAndPrintedThroughTheReportCentre) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EnterSpouse(*window);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  Click(plan->chkCalcUsingPlanValues());
  QTableWidget& grid = *plan->OptionsGrid();
  SetCell(grid, 0, 0, "Single Life");
  SetCell(grid, 0, 1, "3000");
  SetCell(grid, 0, 2, "0");
  SetCell(grid, 1, 0, "100% Survivor");
  SetCell(grid, 1, 1, "2700");
  SetCell(grid, 1, 2, "2700");
  TfrmPMaxDataInsurance* insurance = Page<TfrmPMaxDataInsurance>(*window);
  ASSERT_NE(insurance, nullptr);
  Choose(*insurance->icbManualPayoutMethod(), static_cast<int>(pmmpmInterest));
  Type(*insurance->curPayoutRate(), "5");
  EXPECT_EQ(insurance->PayoutRateCaption()->text(), "Interest Rate");

  QTabWidget& tabs = *window->pgctrlPMax();
  ASSERT_TRUE(tabs.isTabEnabled(window->CalcsTabIndex()));
  tabs.setCurrentIndex(window->CalcsTabIndex());
  Pump();
  EXPECT_TRUE(window->PrintAvailable());
  // One option to elect: its name stands in place of the list.
  EXPECT_FALSE(window->icbOption1()->isVisibleTo(window));
  EXPECT_EQ(window->lliSelectedOption()->text(), "Single Life");
  EXPECT_EQ(window->lliIncomeOption()->text(), "100% Survivor");
  EXPECT_GT(window->CalcPages().Count(), 0);
  const TPMaxPerson& person = window->PMaxCalcs().GetPerson(csClient);
  ASSERT_NE(person.Options().SelectedOption(), nullptr);
  EXPECT_FALSE(person.Options().SelectedOption()->HasError()) << person.Options().SelectedOption()->ErrorMsg;
  // "View Error Message(s)" does nothing here.
  window->ShowErrorMessages();
  EXPECT_EQ(window->ErrorList(), nullptr);

  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  WaitForPreview(*centre);
  const std::vector<std::string> checked = CheckedReports(*centre);
  for (const char* id : {"1185", "1191", "1192", "1193", "1194", "1195", "1196", "1197", "1199", "1224", "1331", "1369"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), id), checked.end()) << id;
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase :
       {// both options as typed, and what the survivor option costs: 3,000 - 2,700 a month, 3,600 a year
        "Single Life $3,000 $0 100% Survivor $2,700 $2,700", "Each month while both live $300",
        "Each year while both live $3,600", "Interest Bearing Interest Rate: 5%", "Life insurance needed $",
        // the pictures' pages and the default disclaimer
        "Pension Max Estimated Cash Flow", "Cost of the Survivor Option",
        "Disclaimer When retiring, important decisions must be made concerning pension benefits."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}

// Two options pay the member more than the 100 % survivor option: both are
// offered, and a choice whose name is gone falls back to the first.
TEST_F(PensionMaxCalculator, TheOptionToSelectKeepsItsChoiceByNameOrFallsBackToTheFirst) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  EnterSpouse(*window);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  // Whatever an earlier session left, the options are entered by hand.
  if (plan->chkCalcUsingPlanValues()->isChecked()) Click(plan->chkCalcUsingPlanValues());
  ASSERT_FALSE(plan->chkCalcUsingPlanValues()->isChecked());
  Type(*plan->spnNumOptions(), "3");
  QTableWidget& grid = *plan->OptionsGrid();
  const char* rows[3][3] = {{"Single Life", "3000", "0"}, {"Half", "2900", "1000"}, {"Full", "2700", "2700"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) SetCell(grid, r, c, rows[r][c]);
  QTabWidget& tabs = *window->pgctrlPMax();
  tabs.setCurrentIndex(window->CalcsTabIndex());
  Pump();
  QComboBox& option1 = *window->icbOption1();
  ASSERT_TRUE(option1.isVisibleTo(window));
  EXPECT_FALSE(window->lliSelectedOption()->isVisibleTo(window));
  ASSERT_EQ(option1.count(), 2);
  Choose(option1, option1.itemData(option1.findText("Half")));
  EXPECT_EQ(window->PMaxCalcs().GetPerson(csClient).Option1->Name(), "Half");
  // Another change keeps the choice by its name.
  tabs.setCurrentIndex(1);
  Pump();
  SetCell(grid, 0, 1, "3100");
  EXPECT_EQ(option1.currentText(), "Half");
  SetCell(grid, 1, 0, "Half Survivor");
  EXPECT_EQ(option1.currentText(), "Single Life");
  EXPECT_EQ(window->PMaxCalcs().GetPerson(csClient).Option1->Name(), "Single Life");
}

TEST_F(PensionMaxCalculator, SavingTwiceWithoutAChangeLeavesTheRowAlone) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->SaveClient();
  Exec("update PENSIONINFO set UPDATED_DATETIME = '2000-01-01 00:00:00' where CLIENT_ID = " + Client());
  const std::string stamp = Cell("select UPDATED_DATETIME from PENSIONINFO where CLIENT_ID = " + Client());
  const std::string settings = Cell("select SETTINGS from PENSIONINFO where CLIENT_ID = " + Client());
  window->SaveClient();
  EXPECT_EQ(Cell("select UPDATED_DATETIME from PENSIONINFO where CLIENT_ID = " + Client()), stamp);
  EXPECT_EQ(Cell("select SETTINGS from PENSIONINFO where CLIENT_ID = " + Client()), settings);
  EXPECT_FALSE(window->DataChanged());
}

// A CSRS Offset member: the stored sick leave and offset inputs show at once;
// each dialog opens under its button and a closed sick leave calculator
// feeds the plan and its label; a plain CSRS plan hides the offset line.
TEST_F(PensionMaxCalculator, TheCSRSOffsetAndSickLeaveDialogsOpenUnderTheirButtonsAndFeedThePlan) {
  Exec("update PERSONINFO set PENSIONPLAN_ID = 441, FEDEMPLOYEETYPE_ID = 0, FEDRETIREMENTTYPE_ID = 0, "
       "ENTEREDPLANDATE = '1985-03-01', DOB = '1962-06-15', SPOUSEDOB = '1964-02-10', "
       "CSRSSICKACCUMHOURS = 441, CSRSSICKHOURSPERWEEK = 0, FEDISVAORPOSTALWORKER = 'F', "
       "CSRSOFFSETDATE = " + std::to_string(static_cast<int>(EncodeDate(1990, 1, 1))) + ", CSRSOFFSET62SS = 1200, CSRSOFFSET62OFFSETSS = 600 "
       "where PERSON_TYPE_ID = 0 and CLIENT_ID = " + Client());
  GetMasterDM().RefreshData();
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  if (!plan->chkCalcUsingPlanValues()->isChecked()) Click(plan->chkCalcUsingPlanValues());
  ASSERT_EQ(plan->RetirePlanID(), 441);
  // 441 hours over the 2,087-hour year.
  EXPECT_EQ(plan->lblSickLeave()->text(), "0.2113");
  EXPECT_TRUE(plan->lblCSRSOffsetValue()->isVisibleTo(plan));
  EXPECT_TRUE(plan->lblCSRSOffsetValue()->text().startsWith("$")) << plan->lblCSRSOffsetValue()->text().toStdString();

  ASSERT_NE(plan->SickLeaveCalc(), nullptr);
  window->show();
  Pump();
  Click(plan->btnSickLeave());
  TFederalAddFundsQuickCalc* sick = plan->SickLeaveCalc();
  EXPECT_TRUE(sick->isVisible());
  EXPECT_EQ(sick->windowTitle(), "Unused Sick Leave at Retirement Calculator");
  const QPoint under = plan->btnSickLeave()->mapToGlobal(QPoint(0, plan->btnSickLeave()->height()));
  EXPECT_EQ(sick->pos(), under);
  Type(*sick->AccumHours(), "882");
  sick->close();
  Pump();
  EXPECT_EQ(plan->lblSickLeave()->text(), "0.4226");
  EXPECT_EQ(GetMasterDM().dsqClient().FieldByName("CSRSSICKACCUMHOURS").AsFloat(), 882);
  auto* fed = dynamic_cast<TFederalAccount*>(window->PMaxCalcs().GetPerson(csClient).RetirePerson()->DBAct());
  ASSERT_NE(fed, nullptr);
  EXPECT_NEAR(fed->SickLeave().RetireAddYOS(), 882.0 / 2087.0, 1e-9);

  Click(plan->btnCSRSOffset());
  ASSERT_NE(plan->CSRSOffsetCalc(), nullptr);
  EXPECT_TRUE(plan->CSRSOffsetCalc()->isVisible());
  plan->CSRSOffsetCalc()->close();
  Pump();

  Choose(*plan->dbicbRetirePlan(), 439);
  Pump();
  EXPECT_FALSE(plan->lblCSRSOffsetValue()->isVisibleTo(plan));
  EXPECT_TRUE(plan->lblSickLeave()->isVisibleTo(plan));
}

// The plan's scripted prompts show inside "Pension Plan Custom Data"; a typed
// value reaches the account, is stored in the plan's own section of the
// person's blob (where the Gap Analysis reads it) and shows again on reopening.
TEST_F(PensionMaxCalculator, ThePlansCustomPromptsAreShownStoredAndShownAgain) {
  Exec("update PERSONINFO set PENSIONPLAN_ID = 900, ENTEREDPLANDATE = '1996-09-01', DOB = '1962-06-15', "
       "SPOUSEDOB = '1964-02-10', PENSIONCUSTOMDATA = null where PERSON_TYPE_ID = 0 and CLIENT_ID = " + Client());
  GetMasterDM().RefreshData();
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  if (!plan->chkCalcUsingPlanValues()->isChecked()) Click(plan->chkCalcUsingPlanValues());
  ASSERT_EQ(plan->RetirePlanID(), 900);
  ASSERT_TRUE(plan->CustomDataGroup()->isVisibleTo(plan));
  EXPECT_EQ(plan->CustomDataGroup()->title(), "Pension Plan Custom Data");
  TfrmCustomGUIPrompts* prompts = plan->CustomPrompts();
  EXPECT_EQ(prompts->ProductID(), 900);
  ASSERT_EQ(prompts->PromptCount(), 4);
  auto* months = prompts->findChild<QLineEdit*>("edtDROPMonths");
  ASSERT_NE(months, nullptr);
  window->show();
  Pump();
  QApplication::setActiveWindow(months->window());
  months->setFocus();
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(months, &in);
  months->selectAll();
  QTest::keyClicks(months, "24");
  QTest::keyClick(months, Qt::Key_Return);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(months, &out);
  Pump();
  TPensionAccount* act = window->PMaxCalcs().GetPerson(csClient).RetirePerson()->Pension();
  ASSERT_NE(act, nullptr);
  ASSERT_NE(act->Custom().Prompts().GetByName("DROPMonths"), nullptr);
  EXPECT_EQ(act->Custom().Prompts().GetByName("DROPMonths")->Value().AsInteger(), 24);
  EXPECT_TRUE(window->DataChanged());

  window->SaveClient();
  GetMasterDM().SaveData();
  TMemIniFile stored;
  stored.LoadFromText(Cell("select PENSIONCUSTOMDATA from PERSONINFO where PERSON_TYPE_ID = 0 and CLIENT_ID = " +
                           Client()));
  EXPECT_EQ(stored.ReadString("CustomPromptData_900", "DROPMonths", ""), "24");

  // A plan without prompts hides the group and leaves the stored section alone.
  Choose(*plan->dbicbRetirePlan(), 156);
  EXPECT_FALSE(plan->CustomDataGroup()->isVisibleTo(plan));
  window->SaveClient();
  GetMasterDM().SaveData();
  stored.LoadFromText(Cell("select PENSIONCUSTOMDATA from PERSONINFO where PERSON_TYPE_ID = 0 and CLIENT_ID = " +
                           Client()));
  EXPECT_EQ(stored.ReadString("CustomPromptData_900", "DROPMonths", ""), "24");

  Choose(*plan->dbicbRetirePlan(), 900);
  ASSERT_TRUE(plan->CustomDataGroup()->isVisibleTo(plan));
  months = prompts->findChild<QLineEdit*>("edtDROPMonths");
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->text(), "24");
}

// The Tab key walks the Retirement Plan page's controls in the order the
// page placed them in its rows.
TEST_F(PensionMaxCalculator, TheTabKeyWalksTheRetirementPlanPageInTheOrderOfItsRows) {
  TfrmPensionMaxCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmPMaxDataRetirePlan* plan = Page<TfrmPMaxDataRetirePlan>(*window);
  ASSERT_NE(plan, nullptr);
  const char* expected = R"(
chkCalcUsingPlanValues dbicbRetirePlan dbdteDOE dbcurDBAddFunds dbcurDBAddCreditingYOS
dbcurDBAddQualifyingYOS dbicbFedEmpType dbicbFedRetireType rbtnFERSTranMethodNone
rbtnFERSTranMethodDate dbdteFERSTransfer dbchkFedCBPOOptOut rbtnFERSSuppCalcSS62Value
rbtnFERSSuppEnterSS62Value dbcurFERSSuppSSAge62 dbchkFERSSuppHasCOLA
chkSCDIncludesUnpuchasedMilitaryTime dbcurMilitaryYOSUnpurchased dbcurMilitaryYOSPurchased
dbchkSS40Quarters Expand spnNumOptions grdOptions dbchkUseCustomCOLA dbicbCOLAMethod
dbicbCOLAFreq dbcurCOLAFixedRate dbcurCOLAPercentOfInflation
)";
  EXPECT_EQ(TabStops(*plan).join('\n').toStdString(), TabStopList(expected).join('\n').toStdString());
}

}  // namespace
}  // namespace kivu
