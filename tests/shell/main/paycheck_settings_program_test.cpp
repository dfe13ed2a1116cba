// The paycheck settings and the employer file of a new paycheck in the
// running program: start-up registers "Paycheck" and its three settings
// pages, which "Config..." lists and opens and whose OK reaches the
// settings; and a new paycheck row takes the adviser's default employer
// file through the employer data module over the main window's database.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "datamodules/init/paycheck_info_init.h"
#include "datamodules/employer_dm.h"
#include "db/schema/current_schema_template.h"
#include "paycheck/pay_setup.h"
#include "plans/employer/employer.h"
#include "settings/config.h"
#include "settings/employer_setup.h"
#include "shared/ini_file.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "ui/framework/choice_controls.h"
#include "ui/grid/tree_list.h"
#include "ui/framework/color_box.h"
#include "ui/setup_pages/setup_pay_proj.h"
#include "ui/setup_pages/setup_paycheck_calculator.h"
#include "ui/setup_pages/setup_paycheck_lists.h"
#include "ui/setup_pages/setup_paycheck_reporting.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

class PaycheckSettingsProgram : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->CreateProgramList(true);
    FMaster->UpdateMenuControls(true, true);
    Setup = GetConfig()->Get<TPaySetup>("Paycheck");
    ASSERT_NE(Setup, nullptr);
    FSaved.SaveSettings(FSavedIni);
    Employer = GetConfig()->Get<TEmployerSetup>("Employer");
    ASSERT_NE(Employer, nullptr);
    FSavedUseDefaultER = Employer->UseDefaultER();
    FSavedDefaultER = Employer->DefaultEmployer();
  }
  void TearDown() override {
    if (Setup) Setup->LoadSettings(FSavedIni);
    if (Employer) {
      Employer->SetUseDefaultER(FSavedUseDefaultER);
      Employer->SetDefaultEmployer(FSavedDefaultER);
    }
    FreeEmployerDM();
    FMaster.reset();
    CurrentSchemaFixture::TearDown();
  }
  void Config(const std::function<void(TfrmSetup&)>& aWhile) {
    bool reached = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      TfrmSetup* setup = FMaster->findChild<TfrmSetup*>();
      ASSERT_NE(setup, nullptr);
      reached = true;
      aWhile(*setup);
      if (setup->ModalResult() == mrNone) setup->btnCancel()->click();
    });
    QAction* config = FMaster->findChild<QAction*>("actConfig");
    ASSERT_NE(config, nullptr);
    config->trigger();
    EXPECT_TRUE(reached);
  }
  template <class TPage>
  TPage* Open(TfrmSetup& aSetup, const char* aPath) {
    aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption(aPath));
    return qobject_cast<TPage*>(aSetup.ActivePage());
  }

  // A person for a new paycheck row to belong to.
  void AddPerson() {
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID) values (1)", true);
    FDB->ExecuteSQL("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (1, 1, 0)", true);
  }
  // Employer 4 with the Rhode Island table and one local tax.
  void AddEmployer4(bool aPrompted) {
    FDB->ExecuteSQL("insert into EMPLOYERINFO (EMPLOYER_ID, EMPLOYER_NAME) values (4, 'District')", true);
    TEmployer employer;
    GetEmployerDM().LoadEmployer(4, employer);
    employer.SetStateTaxTableID(120);
    TEmployerLocalTax& tax = *employer.LocalTaxes().Add();
    tax.SetTaxName("City");
    tax.SetTaxMethod(ltmPercentOfGross);
    tax.SetValue(1.5);
    tax.SetPromptUser(aPrompted);
    GetEmployerDM().SaveEmployer(employer);
  }
  // A new paycheck row as the program writes one; its employer, state table and data text.
  std::string NewPaycheckRow() {
    auto tx = FDB->CreateTransaction(false);
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert("PAYCHECKINFO", "PAYCHECK_ID,PERSON_ID," +
                                                                                   TPaycheckInfoInit::Fields()));
    TPaycheckInfoInit::Initialize(*ins);
    ins->ParamByName("PAYCHECK_ID").SetAsInteger(1);
    ins->ParamByName("PERSON_ID").SetAsInteger(1);
    ins->ExecSQL();
    ins.reset();
    tx->Commit();
    return CellText("select EMPLOYER_ID from PAYCHECKINFO where PAYCHECK_ID=1") + "|" +
           CellText("select ALT_STATE_ID from PAYCHECKINFO where PAYCHECK_ID=1") + "|" +
           CellText("select DATA from PAYCHECKINFO where PAYCHECK_ID=1");
  }

  // The values a new paycheck row is given, before it is written (a row
  // naming an employer that does not exist could not be written).
  std::string NewPaycheckValues() {
    auto tx = FDB->CreateTransaction(false);
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert("PAYCHECKINFO", "PAYCHECK_ID,PERSON_ID," +
                                                                                   TPaycheckInfoInit::Fields()));
    TPaycheckInfoInit::Initialize(*ins);
    const std::string values = std::to_string(ins->ParamByName("EMPLOYER_ID").IntValue()) + "|" +
                               std::to_string(ins->ParamByName("ALT_STATE_ID").IntValue()) + "|" +
                               ins->ParamByName("DATA").TextValue();
    ins.reset();
    tx->Rollback();
    return values;
  }

  std::unique_ptr<TfrmMaster> FMaster;
  TPaySetup* Setup = nullptr;
  TEmployerSetup* Employer = nullptr;
  TPaySetup FSaved;
  TMemIniFile FSavedIni;
  bool FSavedUseDefaultER = false;
  int FSavedDefaultER = 4;
};

TEST_F(PaycheckSettingsProgram, TheEditorListsTheFourPaycheckPagesAndEachOpens) {
  Config([&](TfrmSetup& aSetup) {
    const std::vector<std::string> paths = aSetup.NodePaths();
    for (const char* page :
         {"Paycheck:Calculator", "Paycheck:Lists", "Paycheck:Reporting", "Paycheck:Projection's Chart Options"}) {
      EXPECT_NE(std::find(paths.begin(), paths.end(), page), paths.end()) << page;
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption(page));
      ASSERT_NE(aSetup.ActivePage(), nullptr) << page;
      EXPECT_EQ(aSetup.ActiveSetup(), page);
    }
  });
}

TEST_F(PaycheckSettingsProgram, ListsEditedOnThePageReachTheSettingsAndSurviveTheSettingsText) {
  Setup->DefaultAfterTaxItems() = {"Dues"};
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPaycheckLists>(aSetup, "Paycheck:Lists");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->memAfterTax()->toPlainText(), "Dues");
    page->btnResetAfterTax()->click();
    page->memSec125()->setPlainText("Health, Dental\nA=B\n\n");
    aSetup.btnOK()->click();
  });
  EXPECT_EQ(Setup->DefaultAfterTaxItems(), DefaultAfterTaxItemNames());
  const std::vector<std::string> names{"Health, Dental", "A=B"};
  EXPECT_EQ(Setup->Default125Items(), names);
  TMemIniFile ini;
  Setup->SaveSettings(ini);
  TPaySetup reread;
  reread.LoadSettings(ini);
  EXPECT_EQ(reread.Default125Items(), names);
  // An emptied list comes back as the built-in names.
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPaycheckLists>(aSetup, "Paycheck:Lists");
    ASSERT_NE(page, nullptr);
    page->memSec125()->clear();
    aSetup.btnOK()->click();
  });
  TMemIniFile emptied;
  Setup->SaveSettings(emptied);
  reread.LoadSettings(emptied);
  EXPECT_EQ(reread.Default125Items(), DefaultSec125ItemNames());
}

TEST_F(PaycheckSettingsProgram, TheCalculatorPageShowsTheYearToDateMethodAndSavesItBack) {
  Setup->SetFICACalcMethod(fcmUseYTDIncome);
  Setup->SetShowFedBrackets(false);
  Setup->SetShowFedBracketTotals(true);
  Setup->SetInitialCheckCount(2);
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPaycheck>(aSetup, "Paycheck:Calculator");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->rbFICAYTDIncome()->isChecked());
    EXPECT_FALSE(page->rbFICAPaycheckIncome()->isChecked());
    EXPECT_TRUE(page->rbFICAYTDIncome()->isVisibleTo(page));
    EXPECT_FALSE(page->chkShowFedBracketTotals()->isEnabled());
    EXPECT_TRUE(page->chkShowFedBracketTotals()->isChecked());
    page->chkShowFedBrackets()->setChecked(true);
    EXPECT_TRUE(page->chkShowFedBracketTotals()->isEnabled());
    EXPECT_EQ(page->cbInitialCheckCount()->Value().toInt(), 2);
    page->cbInitialCheckCount()->SetValue(3);
    page->cbFedPre2020W4()->SetValue(2);
    aSetup.btnOK()->click();
  });
  EXPECT_EQ(Setup->FICACalcMethod(), fcmUseYTDIncome);
  EXPECT_TRUE(Setup->ShowFedBrackets());
  EXPECT_EQ(Setup->InitialCheckCount(), 3);
  EXPECT_EQ(Setup->FedPre2020W4Option(), pfpwPost2019);
}

TEST_F(PaycheckSettingsProgram, TheReportingPageEnablesTheItemizationTotalOnlyWithAnItemizedList) {
  Setup->SetPrintItemizeSec125(false);
  Setup->SetPrintItemizeAfterTax(false);
  Setup->SetPrintShowItemizationTotal(true);
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPaycheckReporting>(aSetup, "Paycheck:Reporting");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->chkShowItemizationTotal()->isEnabled());
    EXPECT_TRUE(page->chkShowItemizationTotal()->isChecked());
    page->chkItemizeAfterTax()->setChecked(true);
    EXPECT_TRUE(page->chkShowItemizationTotal()->isEnabled());
    page->cbERContribInReports()->SetValue(1);
    aSetup.btnOK()->click();
  });
  EXPECT_TRUE(Setup->PrintItemizeAfterTax());
  EXPECT_TRUE(Setup->PrintShowItemizationTotal());
  EXPECT_EQ(Setup->ERContribInReports(), pecrdERHasContrib);
}

TEST_F(PaycheckSettingsProgram, ANewPaycheckTakesTheDefaultEmployersStateTableAndPromptedLocalTaxes) {
  AddPerson();
  AddEmployer4(true);
  Employer->SetUseDefaultER(true);
  Employer->SetDefaultEmployer(4);
  EXPECT_EQ(NewPaycheckRow(), "4|120|[LocalTax]\r\nCity=1.5\r\n\r\n");
}

TEST_F(PaycheckSettingsProgram, ANewPaycheckGetsNoDataWithoutAPromptedTaxAndNoStateWithoutTheEmployer) {
  AddPerson();
  AddEmployer4(false);
  Employer->SetUseDefaultER(true);
  Employer->SetDefaultEmployer(4);
  EXPECT_EQ(NewPaycheckRow(), "4|120|");
  Employer->SetDefaultEmployer(5);  // no such employer file
  EXPECT_EQ(NewPaycheckValues(), "5|0|");
}

constexpr const char* kProjectionPage = "Paycheck:Projection's Chart Options";

TEST_F(PaycheckSettingsProgram, TheProjectionPagesOtherAccountRowsFollowTheCountWithinItsRange) {
  TPayProjSetup& p = Setup->Projection();
  p.SetUseDefaultCustomColors(false);
  p.SetColorMethod(ppcmCustomize);
  p.SetOtherActCount(10);
  for (int i = 0; i < 10; ++i) p.SetOtherActClrs(i, 0x000100 + i);
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPayProj>(aSetup, kProjectionPage);
    ASSERT_NE(page, nullptr);
    QTableWidget* grid = page->grdCustomColors();
    EXPECT_EQ(grid->rowCount(), 15);
    EXPECT_EQ(grid->item(5, 0)->text(), "Other Account #1");
    EXPECT_EQ(page->RowColor(14), 0x000109);
    EXPECT_TRUE(page->lgCustomChartColors()->isVisibleTo(page));
    EXPECT_FALSE(page->lgColorArray()->isVisibleTo(page));
    page->spnOtherActColorCount()->setValue(4);
    EXPECT_EQ(grid->rowCount(), 9);
    page->spnOtherActColorCount()->setValue(10);
    // The rows come back with the palette's colours, not the ones removed.
    EXPECT_EQ(page->RowColor(5 + 3), 0x000103);
    EXPECT_EQ(page->RowColor(5 + 4), GetDefaultOtherActColor(4));
    EXPECT_EQ(page->RowColor(5 + 9), GetDefaultOtherActColor(9));
    aSetup.btnOK()->click();
  });
  ASSERT_EQ(p.OtherActCount(), 10);
  EXPECT_EQ(p.GetOtherActClrs(3), 0x000103);
  EXPECT_EQ(p.GetOtherActClrs(4), GetDefaultOtherActColor(4));
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPayProj>(aSetup, kProjectionPage);
    ASSERT_NE(page, nullptr);
    page->spnOtherActColorCount()->setValue(40);
    EXPECT_EQ(page->grdCustomColors()->rowCount(), 34);
    page->spnOtherActColorCount()->setValue(1);
    EXPECT_EQ(page->grdCustomColors()->rowCount(), 8);
    aSetup.btnOK()->click();
  });
  EXPECT_EQ(p.OtherActCount(), 3);
}

TEST_F(PaycheckSettingsProgram, TheProjectionPageKeepsStoredColoursUnderTheDefaultsAndSavesADisabledHighlight) {
  TPayProjSetup& p = Setup->Projection();
  p.SetUseDefaultCustomColors(false);
  p.SetOtherActCount(3);
  p.SetPrimaryClr(0x112233);
  p.SetOtherActClrs(2, 0x445566);
  p.SetUseDefaultCustomColors(true);
  p.SetColorMethod(ppcmArray);
  p.SetHighlightOption(pphoPrimaryAct);
  p.SetHighlightColor(0x010101);
  Config([&](TfrmSetup& aSetup) {
    auto* page = Open<TfrmSetupPayProj>(aSetup, kProjectionPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->lgColorArray()->isVisibleTo(page));
    // The grid shows the stored colours, not the palette, and cannot be edited.
    EXPECT_EQ(page->RowColor(0), 0x112233);
    EXPECT_FALSE(page->grdCustomColors()->isEnabled());
    EXPECT_TRUE(page->ccbColorArrayHighlight()->isEnabled());
    page->icbHighlightOption()->SetValue(0);
    EXPECT_FALSE(page->ccbColorArrayHighlight()->isEnabled());
    page->ccbColorArrayHighlight()->SetColor(0x0A0A0A);
    page->SetRowColor(0, 0x999999);  // not saved while the defaults are used
    aSetup.btnOK()->click();
  });
  EXPECT_TRUE(Setup->Projection().UseDefaultCustomColors());
  EXPECT_EQ(p.HighlightOption(), pphoNone);
  EXPECT_EQ(p.HighlightColor(), 0x0A0A0A);
  p.SetUseDefaultCustomColors(false);
  EXPECT_EQ(p.PrimaryClr(), 0x112233);
  EXPECT_EQ(p.GetOtherActClrs(2), 0x445566);
}

}  // namespace
}  // namespace kivu
