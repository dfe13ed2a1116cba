// The Social Security calculator as an adviser meets it: the program's own
// start-up on the embedded database, the calculator opened from the program
// list on the open client, a person entered, the claiming scenarios
// generated in the background, and the input saved to the client's row.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/ss_base_page.h"
#include "calculators/social_security/ss_calculator_window.h"
#include "calculators/social_security/ss_disclosure_page.h"
#include "calculators/social_security/ss_page_host.h"
#include "calculators/social_security/ss_person_page.h"
#include "db/access/db_access.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_settings.h"
#include "gap_core/settings/default_setup.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "shared/ini_file.h"
#include "calculators/social_security/window/ss_window_session.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/message_sink.h"

namespace kivu {
namespace {

using namespace kivu::test;

TEST_F(SocialSecurityWindow, TheProgramListOpensItOnTheOpenClientWithItsPagesInOrder) {
  ASSERT_EQ(CalculateFormClasses().IndexOf(&TfrmEstSocialSecurity::Class()) >= 0, true);
  EXPECT_EQ(TfrmEstSocialSecurity::Class().ClassKeyTip(), "SS");
  QAction* action = FMaster->ProgramAction(TfrmEstSocialSecurity::Class());
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->text().contains("Tarnwell Social Security")) << action->text().toStdString();
  EXPECT_FALSE(TfrmEstSocialSecurity::Class().ClassGetBitmap(32).isNull());
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  kui::PageControl& tabs = *host.pgctrlPages();
  ASSERT_EQ(tabs.count(), 5);
  const std::string first = GetMasterDM().GetPersonsFirstName(csClient);
  EXPECT_EQ(tabs.pageCaption(0).toStdString(), first.empty() ? "Client" : first);
  EXPECT_EQ(host.CalcPages()[0]->PageClass().ClassName, "TfrmSSClient");
  EXPECT_EQ(host.CalcPages()[1]->PageClass().ClassName, "TfrmSSSpouse");
  EXPECT_EQ(tabs.pageCaption(2), "Select Scenarios");
  EXPECT_EQ(tabs.pageCaption(3), "Scenario Compare");
  EXPECT_EQ(tabs.pageCaption(4), "Disclosure");
  // The client had no Social Security row: opening gave it one.
  EXPECT_TRUE(GetSocialSecDataDM().HasRow(GetMasterDM().ClientID()));
  EXPECT_EQ(tabs.isPageEnabled(1), host.Data().FIncludeSpouse);
  auto* disclosure = static_cast<TfrmSSDisclosure*>(host.PageByClass("TfrmSSDisclosure"));
  ASSERT_NE(disclosure, nullptr);
  EXPECT_EQ(disclosure->memDisclosure()->toPlainText().toStdString(), TfrmSSDisclosure::kDisclosureText);

  // Printing: never on the client tab; the status is announced only when it flips.
  int statusChanges = 0, viewChanges = 0;
  host.OnPrintStatusChanged = [&] { ++statusChanges; };
  host.OnViewChange = [&](QObject*) { ++viewChanges; };
  EXPECT_EQ(tabs.currentIndex(), 0);
  EXPECT_FALSE(host.AllowPrinting());
  EXPECT_FALSE(window->PrintAvailable());
  ASSERT_TRUE(tabs.setCurrentIndex(4));
  Pump();
  EXPECT_EQ(statusChanges, 1);
  EXPECT_EQ(viewChanges, 1);
  EXPECT_TRUE(host.AllowPrinting());
  if (tabs.isPageEnabled(1)) {
    ASSERT_TRUE(tabs.setCurrentIndex(1));
    Pump();
    EXPECT_EQ(statusChanges, 1);  // between two tabs that both allow it
    EXPECT_EQ(viewChanges, 2);
  }
  ASSERT_TRUE(tabs.setCurrentIndex(0));
  Pump();
  EXPECT_EQ(statusChanges, 2);
  EXPECT_EQ(host.LastCalcPage(), host.CalcPages()[0].get());
}

TEST_F(SocialSecurityWindow, APersonEnteredIsCalculatedInTheBackgroundAndPrintingWaitsForTheEnd) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  if (page->dbchkIncludeSpouse()->isChecked()) {
    page->dbchkIncludeSpouse()->click();  // Jane alone
    Pump();
  }
  EnterJane(*page);
  EXPECT_EQ(host.Data().Client().DOB(), EncodeDate(1966, 3, 15));
  EXPECT_EQ(host.Data().Client().FSSIncomeFRA, Currency(2400));
  EXPECT_FALSE(page->grpErrors()->isVisibleTo(page));
  EXPECT_EQ(page->lblFRA()->text(), "67 years");
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(4));
  Pump();
  EXPECT_TRUE(window->PrintAvailable());

  int statusChanges = 0;
  host.OnPrintStatusChanged = [&] { ++statusChanges; };
  SocialSecuritySetup().SetScenarioFrequency(sfMonthly);
  host.SetupDataChanged();
  host.Calcs().Calculate();
  // Jane's 96 scenarios may all be calculated before the first look. A run
  // once seen ended stays ended, so when the host's poll still sees it going,
  // the two looks before it saw it going too.
  const bool allowedAtOnce = host.AllowPrinting();
  const bool availableAtOnce = window->PrintAvailable();
  host.CheckPrintStatus();  // the host's poll sees the run
  const bool seenRunning = statusChanges == 1;
  if (seenRunning) {
    EXPECT_FALSE(allowedAtOnce);
    EXPECT_FALSE(availableAtOnce);
  } else {
    EXPECT_EQ(statusChanges, 0);
  }
  ASSERT_TRUE(WaitForCalculation(host));
  // Jane alone, born 15 March 1966, claims from April 2028 (the first month
  // she is 62 throughout) to March 2036 (the month she turns 70): 96 months.
  EXPECT_EQ(host.Calcs().ScenarioCount(), 96);
  TSSScenario* best = host.Calcs().GeneratedScenarios().HighestIncome();
  ASSERT_NE(best, nullptr);
  EXPECT_GT(best->LifetimeIncome(), 0.0);
  // The status flips back once the host sees the run ended.
  host.tmrSaveData()->SetEnabled(false);
  host.CheckPrintStatus();
  EXPECT_TRUE(host.AllowPrinting());
  EXPECT_EQ(statusChanges, seenRunning ? 2 : 0);
  EXPECT_TRUE(FMessages.empty());

  // A scenario the adviser keeps is stored with the client and listed again
  // when the client is loaded.
  const int id = GetSocialSecDataDM().NextSaveID();
  best->SetID(id);
  window->SaveClient();
  ASSERT_EQ(host.Calcs().SavedScenarios1().Count(), 1);
  EXPECT_FALSE(RowText("Storage").empty());
  bool go = true;
  window->LoadClient(go);
  ASSERT_EQ(host.Calcs().SavedScenarios1().Count(), 1);
  EXPECT_EQ(host.Calcs().SavedScenarios1()[0]->ID(), id);
}

TEST_F(SocialSecurityWindow, WEPAndGPOStoredAsSetChangeNoBenefit) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  EnterJane(*page);
  for (QCheckBox* check : {page->dbchkHasWEP(), page->dbchkHasGPO()})
    if (check->isChecked()) check->click();
  Pump();
  const Currency pia = host.Data().Client().FPIA, at62 = host.Data().Client().FSSIncomeAge62;
  EXPECT_GT(at62, Currency());
  page->dbchkHasWEP()->click();
  page->dbchkHasGPO()->click();
  Pump();
  host.tmrSaveData()->Tick();
  EXPECT_EQ(RowText("ClientHasWEP"), "T");
  EXPECT_EQ(RowText("ClientHasGPO"), "T");
  // Since January 2024 neither reduces a benefit (Social Security Fairness Act).
  EXPECT_FALSE(host.Data().Client().FSubjectToWEP);
  EXPECT_EQ(host.Data().Client().FPIA, pia);
  EXPECT_EQ(host.Data().Client().FSSIncomeAge62, at62);
}

TEST_F(SocialSecurityWindow, AChangeDuringARunIsSavedAfterTheRunIsStoppedAndTheAgeKeepsItsFraction) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  EnterJane(*page);
  host.tmrSaveData()->Tick();
  const int saves = host.SaveCount();

  // Two changes within 100 ms: the timer restarts, one save follows.
  Type(*page->dbspnLifeExpectAge(), "88.5");
  EXPECT_TRUE(host.tmrSaveData()->IsRunning());
  EXPECT_TRUE(window->DataChanged());
  SocialSecuritySetup().SetScenarioFrequency(sfMonthly);
  host.SetupDataChanged();
  host.Calcs().Calculate();
  const bool running = host.Calcs().Calculating();
  Type(*page->dbcurSSFRA(), "2500");  // typed while scenarios are generated
  EXPECT_FALSE(host.Calcs().Calculating());  // the page's write stopped the run first
  host.tmrSaveData()->Tick();
  EXPECT_EQ(host.SaveCount(), saves + 1);
  host.tmrSaveData()->Tick();  // stopped by its save
  EXPECT_EQ(host.SaveCount(), saves + 1);
  if (running) EXPECT_EQ(host.Calcs().ScenarioCount(), 0);
  EXPECT_FALSE(window->DataChanged());
  EXPECT_EQ(std::stod(RowText("ClientSSFRA")), 2500);
  EXPECT_DOUBLE_EQ(std::stod(RowText("ClientLifeExpectAge")), 88.5);
  EXPECT_DOUBLE_EQ(host.Data().Client().FLifeExpectAge, 88.5);
  // The same age again leaves the row unedited.
  Type(*page->dbspnLifeExpectAge(), "88.50");
  EXPECT_FALSE(GetSocialSecDataDM().DataChanged());
  // Reloading reads the age back as stored.
  bool go = true;
  window->LoadClient(go);
  EXPECT_DOUBLE_EQ(*page->dbspnLifeExpectAge()->Value(), 88.5);
  EXPECT_DOUBLE_EQ(host.Data().Client().FLifeExpectAge, 88.5);

  // With a run going, the Gap Analysis person page loading the same client's
  // data stops the run before the module rebuilds it.
  host.Calcs().Calculate();
  const bool runningAgain = host.Calcs().Calculating();
  GetSocialSecDataDM().LoadClient(GetMasterDM().ClientID(), nullptr);
  EXPECT_FALSE(host.Calcs().Calculating());
  if (runningAgain) EXPECT_EQ(host.Calcs().ScenarioCount(), 0);

  // An unposted edit is saved when the window is closed.
  Type(*page->dbcurSSFRA(), "2600");
  host.tmrSaveData()->SetEnabled(false);
  ASSERT_TRUE(GetSocialSecDataDM().DataChanged());
  EXPECT_TRUE(window->DataChanged());
  {
    kui::ScriptedDialogs dialogs;  // "Data has changed. Do you wish to save the changes?"
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
    window->parentWidget()->close();
    Pump();
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(std::stod(RowText("ClientSSFRA")), 2600);
}

// A run can end in the background before any poll takes its end (the
// generation queues the calculations itself): a change typed then drops that
// list, made from the data before it, as it stops a run still going; the
// next poll would otherwise show it as current.
TEST_F(SocialSecurityWindow, AChangeAfterARunEndedUnpolledDropsItsList) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  EnterJane(*page);
  host.tmrSaveData()->Tick();
  SocialSecuritySetup().SetScenarioFrequency(sfMonthly);
  host.SetupDataChanged();
  host.Calcs().Calculate();
  host.Calcs().WaitForCalcs();
  host.Calcs().AsyncScenarios().WaitUntilNoneRunning();
  ASSERT_GT(host.Calcs().ScenarioCount(), 0);
  Type(*page->dbcurSSFRA(), "2500");
  EXPECT_FALSE(host.Calcs().Calculating());
  EXPECT_EQ(host.Calcs().ScenarioCount(), 0);
  host.tmrSaveData()->Tick();
  EXPECT_EQ(std::stod(RowText("ClientSSFRA")), 2500);
}

TEST_F(SocialSecurityWindow, TheBenefitMethodDecidesWhatThePageShows) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  Type(*page->dbdteDOB(), "3/15/1966");
  struct TCase {
    int Method;
    bool Earnings, CalcPIA, Estimate, Current, Calculated, PayPeriods;
  } cases[] = {
      {0, false, false, true, false, true, true},
      {1, true, true, false, false, true, false},
      {2, false, false, false, true, false, false},
      {3, false, false, false, false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Method);
    Choose(*page->dbicbBenefitMethod(), c.Method);
    EXPECT_EQ(page->RowShown(page->EarningsGroup()), c.Earnings);
    EXPECT_EQ(page->RowShown(page->lblPIA()), c.CalcPIA);
    EXPECT_EQ(page->RowShown(page->dbcurSSFRA()), c.Estimate);
    EXPECT_EQ(page->RowShown(page->dbcurMonthlyBenefit()), c.Current);
    EXPECT_EQ(page->RowShown(page->CalculatedValues()), c.Calculated);
    EXPECT_EQ(page->RowShown(page->dbspnPayPerYear()), c.PayPeriods);
    EXPECT_FALSE(page->grpWEPGPO()->isVisibleTo(page));  // WEP and GPO reduce nothing since 2024
  }

  // "Include Spouse" hides the ex-spouse and widow groups and enables the spouse tab.
  kui::PageControl& tabs = *window->Host().pgctrlPages();
  for (int round = 0; round < 2; ++round) {
    page->dbchkIncludeSpouse()->click();
    Pump();
    const bool spouse = page->dbchkIncludeSpouse()->isChecked();
    SCOPED_TRACE(spouse);
    EXPECT_EQ(window->Host().Data().FIncludeSpouse, spouse);
    EXPECT_EQ(tabs.isPageEnabled(1), spouse);
    EXPECT_EQ(page->grpExSpouse()->isVisibleTo(page), !spouse);
    EXPECT_EQ(page->grpWidow()->isVisibleTo(page), !spouse);
  }
  EXPECT_EQ(page->lblEarningsNote()->text(), "Max Earnings are projected past 2026 at 3.42% per year.");
}

TEST_F(SocialSecurityWindow, AnInvalidBirthDateReachesNothingAndShowsTheErrors) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  EnterJane(*page);
  const TDateTime before = host.Data().Client().DOB();
  // A birth date that makes her younger than 17 (held by the editor, as a
  // date kept from an older year would be): nothing reaches the engine.
  page->dbdteDOB()->SetValue(EncodeDate(2015, 6, 1));
  page->dbcurSSFRA()->SetValue(Currency(2900));
  host.PageDataChanged(page);
  EXPECT_EQ(host.Data().Client().DOB(), before);
  EXPECT_EQ(host.Data().Client().FSSIncomeFRA, Currency(2400));
  // An empty estimate is an input error the page names.
  TSSErrors errors;
  host.Data().GetHasErrors();
  host.Data().Errors().GetPersonErrors(csClient, errors);
  EXPECT_EQ(page->grpErrors()->isVisibleTo(page), errors.Count() > 0);
  if (errors.Count() > 0) {
    EXPECT_EQ(page->lblErrorHeader()->text(), errors.Count() == 1 ? "Error:" : "Errors:");
  }
  EXPECT_EQ(TfrmBaseSS::AxisTitle(host.Data(), batCalendarYear), "Calendar Year");
  host.Data().Client().FFirstName = "Ann";
  host.Data().Spouse().FFirstName = "Bob";
  host.Data().FIncludeSpouse = false;
  EXPECT_EQ(TfrmBaseSS::AxisTitle(host.Data(), batAges), "Ann's Age");
  host.Data().FIncludeSpouse = true;
  EXPECT_EQ(TfrmBaseSS::AxisTitle(host.Data(), batAges), "Ann's Age/Bob's Age");
  EXPECT_EQ(TfrmBaseSS::AxisTitle(host.Data(), static_cast<TBottomAxisType>(7)), "Unknown Axis Type");
}

TEST_F(SocialSecurityWindow, TheEarningsHistoryIsCorrectedToTheBirthDateAndRoundTripsThroughTheRow) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  Type(*page->dbdteDOB(), "3/15/1966");
  Choose(*page->dbicbBenefitMethod(), 1);
  // A first year of 1981 is before 16 and becomes 1982; an end year of 2040 becomes 2036.
  Type(*page->dbspnEarningsStartYear(), "1981");
  EXPECT_EQ(*page->dbspnEarningsStartYear()->Value(), 1982);
  Type(*page->dbspnEarningsEndYear(), "2040");
  EXPECT_EQ(*page->dbspnEarningsEndYear()->Value(), 2036);
  // Every year from 16 to 70, nothing entered yet.
  QTableWidget& grid = *page->grdEarnings();
  ASSERT_EQ(grid.rowCount(), 2036 - 1982 + 1);
  EXPECT_EQ(grid.item(0, 0)->text(), "1982");
  EXPECT_EQ(grid.item(54, 0)->text(), "2036");
  EXPECT_TRUE(grid.item(0, 3)->text().isEmpty());
  EXPECT_LE(*page->dbcurEarningsInc()->Value(), 10);
  Type(*page->dbcurEarningsInc(), "11");  // outside 0 to 10: the editor keeps its value
  EXPECT_LE(*page->dbcurEarningsInc()->Value(), 10);

  grid.item(0, 3)->setText("1000");  // 1982
  grid.item(2, 3)->setText("250000");  // 1984: above that year's wage base
  EXPECT_TRUE(page->tmrEarningsDataChanged()->IsRunning());
  page->EarningsTimerFired();
  EXPECT_EQ(page->Earnings().IncomeByYear(1982), Currency(1000));
  EXPECT_EQ(host.Data().Client().FEarnings.IncomeByYear(1984), Currency(250000));
  EXPECT_TRUE(grid.item(2, 1)->text().endsWith(QString::fromUtf8("\u2020"))) << grid.item(2, 1)->text().toStdString();
  EXPECT_FALSE(grid.item(0, 1)->text().endsWith(QString::fromUtf8("\u2020")));

  // Narrowing keeps the remaining years, widening shows the earlier ones again.
  Type(*page->dbspnEarningsStartYear(), "1984");
  ASSERT_EQ(grid.item(0, 0)->text(), "1984");
  EXPECT_EQ(grid.item(0, 3)->text(), "$250,000");
  Type(*page->dbspnEarningsStartYear(), "1982");
  EXPECT_EQ(grid.item(0, 3)->text(), "$1,000");

  host.tmrSaveData()->Tick();
  TMemIniFile data;
  data.LoadFromText(RowText("Data"));
  EXPECT_EQ(data.ReadFloat("Client_EEEarnings", "1982", -1), 1000);
  EXPECT_EQ(data.ReadFloat("Client_EEEarnings", "1984", -1), 250000);
  EXPECT_EQ(RowText("ClientEarningsStartYear"), "1982");

  // Every cell emptied and taken over: no section is left.
  grid.item(0, 3)->setText("");
  grid.item(2, 3)->setText("");
  page->EarningsTimerFired();
  host.tmrSaveData()->Tick();
  data.LoadFromText(RowText("Data"));
  EXPECT_FALSE(data.SectionExists("Client_EEEarnings"));
}

// WEP as given, through the check box as the adviser clicks it (an earlier
// test of the session may have left the row's WEP checked).
void SetWEP(TfrmSSPersonBase& aPage, bool aChecked) {
  if (aPage.dbchkHasWEP()->isChecked() != aChecked) aPage.dbchkHasWEP()->click();
  ASSERT_EQ(aPage.dbchkHasWEP()->isChecked(), aChecked);
}

// The grid's open cell editor (the one closed last is hidden until deleted).
QLineEdit* OpenCellEditor(QTableWidget& aGrid) {
  for (QLineEdit* e : aGrid.viewport()->findChildren<QLineEdit*>())
    if (!e->isHidden()) return e;
  return nullptr;
}

TEST_F(SocialSecurityWindow, EnterAndTabMoveDownTheEarningsColumn) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  Type(*page->dbdteDOB(), "3/15/1966");
  Choose(*page->dbicbBenefitMethod(), 1);
  Type(*page->dbspnEarningsStartYear(), "1982");
  Type(*page->dbspnEarningsEndYear(), "1985");
  QTableWidget& grid = *page->grdEarnings();
  ASSERT_EQ(grid.rowCount(), 4);

  // Enter in a cell takes the entry and opens the next year's cell; Tab too.
  grid.setCurrentCell(0, 3);
  grid.editItem(grid.item(0, 3));
  QLineEdit* editor = OpenCellEditor(grid);
  ASSERT_NE(editor, nullptr);
  editor->setText("1500");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid.item(0, 3)->text(), "1500");
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 3);
  editor = OpenCellEditor(grid);
  ASSERT_NE(editor, nullptr);
  editor->setText("2500");
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_EQ(grid.item(1, 3)->text(), "2500");
  EXPECT_EQ(grid.currentRow(), 2);
  EXPECT_EQ(grid.currentColumn(), 3);
  // Shift+Tab goes back a year, never into the year or wage-base columns.
  editor = OpenCellEditor(grid);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Backtab);
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 3);
  editor = OpenCellEditor(grid);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(OpenCellEditor(grid), nullptr);

  // Without an open editor Enter moves on too, and the last year stays put.
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(grid.currentRow(), 2);
  grid.setCurrentCell(3, 3);
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(grid.currentRow(), 3);
  EXPECT_EQ(grid.currentColumn(), 3);

  ASSERT_TRUE(page->tmrEarningsDataChanged()->IsRunning());
  page->EarningsTimerFired();
  EXPECT_EQ(page->Earnings().IncomeByYear(1982), Currency(1500));
  EXPECT_EQ(page->Earnings().IncomeByYear(1983), Currency(2500));
  EXPECT_LT(page->Earnings().IncomeByYear(1984), Currency());
}

TEST_F(SocialSecurityWindow, TheGridMenuShowsAndHidesItsOptionalColumns) {
  TSetupSocialSecurity& setup = SocialSecuritySetup();
  const bool keptMax = setup.ShowGridMaxEarnings(), keptSubstantial = setup.ShowGridSubstantialEarnings();
  setup.SetShowGridMaxEarnings(true);
  setup.SetShowGridSubstantialEarnings(false);
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  Type(*page->dbdteDOB(), "3/15/1966");
  Choose(*page->dbicbBenefitMethod(), 1);
  SetWEP(*page, false);
  QTableWidget& grid = *page->grdEarnings();
  QMenu& menu = *page->EarningsGridMenu();
  ASSERT_EQ(menu.actions().size(), 2);
  QAction& showMax = *menu.actions()[0];
  QAction& showSubstantial = *menu.actions()[1];
  EXPECT_EQ(showMax.text(), "Show Max. Earnings Column");
  EXPECT_EQ(showSubstantial.text(), "Show Substantial Earnings Column");

  emit grid.customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_TRUE(showMax.isChecked());
  EXPECT_FALSE(showSubstantial.isChecked());
  showMax.trigger();
  EXPECT_FALSE(setup.ShowGridMaxEarnings());
  EXPECT_TRUE(grid.isColumnHidden(1));
  menu.close();

  // The substantial-earnings column follows the setting only for a person
  // subject to WEP; the menu shows it so.
  emit grid.customContextMenuRequested(QPoint(5, 5));
  EXPECT_FALSE(showMax.isChecked());
  showSubstantial.trigger();
  menu.close();
  EXPECT_TRUE(setup.ShowGridSubstantialEarnings());
  EXPECT_TRUE(grid.isColumnHidden(2));
  SetWEP(*page, true);
  EXPECT_FALSE(grid.isColumnHidden(2));
  emit grid.customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(showSubstantial.isChecked());
  showMax.trigger();
  menu.close();
  EXPECT_TRUE(setup.ShowGridMaxEarnings());
  EXPECT_FALSE(grid.isColumnHidden(1));
  EXPECT_FALSE(grid.isColumnHidden(2));
  SetWEP(*page, false);
  EXPECT_TRUE(grid.isColumnHidden(2));

  setup.SetShowGridMaxEarnings(keptMax);
  setup.SetShowGridSubstantialEarnings(keptSubstantial);
}

TEST_F(SocialSecurityWindow, TheSubstantialEarningsColumnShowsEachYearsFigureBoldWhenReached) {
  TSetupSocialSecurity& setup = SocialSecuritySetup();
  const bool kept = setup.ShowGridSubstantialEarnings();
  setup.SetShowGridSubstantialEarnings(true);
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  Type(*page->dbdteDOB(), "3/15/1966");
  Choose(*page->dbicbBenefitMethod(), 1);
  Type(*page->dbspnEarningsStartYear(), "1982");
  Type(*page->dbspnEarningsEndYear(), "2036");
  SetWEP(*page, true);
  QTableWidget& grid = *page->grdEarnings();
  ASSERT_FALSE(grid.isColumnHidden(2));
  ASSERT_EQ(grid.item(2, 0)->text(), "1984");
  // 1984 needs $7,050 and 1985 $7,425: exactly the figure counts, a dollar short does not.
  grid.item(2, 3)->setText("7050");
  grid.item(3, 3)->setText("7424");
  page->EarningsTimerFired();
  EXPECT_EQ(grid.item(0, 2)->text(), "$6,075");
  EXPECT_EQ(grid.item(2, 2)->text(), "$7,050");
  EXPECT_TRUE(grid.item(2, 2)->font().bold());
  EXPECT_EQ(grid.item(3, 2)->text(), "$7,425");
  EXPECT_FALSE(grid.item(3, 2)->font().bold());
  EXPECT_FALSE(grid.item(0, 2)->font().bold());  // nothing entered before the first entry
  EXPECT_EQ(grid.item(2024 - 1982, 2)->text(), "$31,275");
  EXPECT_TRUE(grid.item(2025 - 1982, 2)->text().isEmpty());  // the provision ended with 2023's benefits
  SetWEP(*page, false);
  setup.SetShowGridSubstantialEarnings(kept);
}

TEST_F(SocialSecurityWindow, TheWebsiteLinkOpensOnlyASecureAddress) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  std::vector<QString> opened;
  page->OpenWebAddress = [&](const QString& aAddress) { opened.push_back(aAddress); };
  emit page->lliSSWebsite()->linkActivated("ssa");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://www.ssa.gov/myaccount/");
  const std::string kept = SocialSecuritySetup().EarningsStatementURL();
  SocialSecuritySetup().SetEarningsStatementURL("http://ssa.example/statement");
  page->OpenSSWebsite();
  SocialSecuritySetup().SetEarningsStatementURL(kept);
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(FMessages[0].find("is not a secure web address"), std::string::npos) << FMessages[0];
}

// Lets the held scenarios go as the program asks its question: the save that
// follows stops the run, and the stop waits for the scenarios running.
class TReleasingDialogs : public kui::ScriptedDialogs {
public:
  explicit TReleasingDialogs(TLatch& aLatch) : FLatch(aLatch) {}
  TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon aIcon, kui::MsgButtons aButtons,
                       kui::MsgButton aDefault) override {
    FLatch.Release();
    return ScriptedDialogs::message(aText, aCaption, aIcon, aButtons, aDefault);
  }

private:
  TLatch& FLatch;
};

TEST_F(SocialSecurityWindow, TheGapAnalysisPersonPageLoadingTheClientFindsNoCalculationRunning) {
  // A whole monthly run takes a few milliseconds: held, it is surely still
  // going when the Gap Analysis is opened.
  HoldScenarios();
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  EnterJane(*page);
  SocialSecuritySetup().SetScenarioFrequency(sfMonthly);
  host.SetupDataChanged();
  // Heard after the host's own listener, as the module rebuilds its data
  // (the calculator may be closed by then: its destruction waits for the run).
  std::vector<bool> runningAtRewrite;
  const int owner = 0;
  QPointer<TfrmEstSocialSecurity> alive(window);
  GetSocialSecDataDM().AddDataRewriteListener(&owner, [&] {
    runningAtRewrite.push_back(alive && alive->Host().Calcs().Calculating());
  });
  host.Calcs().Calculate();
  ASSERT_TRUE(host.Calcs().Calculating());
  TfrmGapAnalysis* gap = nullptr;
  QAction* gapAction = FMaster->ProgramAction(TfrmGapAnalysis::Class());
  ASSERT_NE(gapAction, nullptr);
  // The changed calculator is asked before its program group closes it; Yes
  // saves it, which is the path that rebuilds the data during the run.
  TReleasingDialogs dialogs(FLatch);  // "Data has changed. Do you wish to save the changes?"
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
  gapAction->trigger();
  for (int i = 0; i < 50 && !gap; ++i) {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* g = qobject_cast<TfrmGapAnalysis*>(child)) gap = g;
    Pump(1);
  }
  GetSocialSecDataDM().RemoveDataRewriteListener(&owner);
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_NE(gap, nullptr);
  ASSERT_FALSE(runningAtRewrite.empty());
  for (bool running : runningAtRewrite) EXPECT_FALSE(running);
  if (alive) EXPECT_FALSE(alive->Host().Calcs().Calculating());
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// A client without a spouse: "Include Spouse" makes the spouse's person row,
// so what is typed on the spouse's page is kept and reaches the calculation.
TEST_F(SocialSecurityWindow, ASpouseIncludedHereKeepsWhatIsTypedOnTheSpousePage) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  if (page->dbchkIncludeSpouse()->isChecked()) {
    page->dbchkIncludeSpouse()->click();
    Pump();
  }
  GetMasterDM().SetShowSpouseDeleteWarningMsg(false);
  GetMasterDM().SetHasSpouse(false);
  ASSERT_FALSE(GetMasterDM().HasSpouse());
  EnterJane(*page);
  page->dbchkIncludeSpouse()->click();
  Pump();
  ASSERT_TRUE(page->dbchkIncludeSpouse()->isChecked());
  EXPECT_TRUE(GetMasterDM().HasSpouse()) << "the spouse's row is made with the tick";
  auto* spouse = static_cast<TfrmSSPersonBase*>(window->Host().PageByClass("TfrmSSSpouse"));
  ASSERT_NE(spouse, nullptr);
  window->Host().pgctrlPages()->setCurrentIndex(1);
  Pump();
  try {
    Type(*spouse->dbdteDOB(), "7/1/1964");
    Choose(*spouse->dbicbBenefitMethod(), 0);
    Type(*spouse->dbcurSSFRA(), "1800");
    Pump();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "typing on the spouse's page: " << e.what();
  }
  for (const std::string& m : FMessages) ADD_FAILURE() << "message: " << m;
  EXPECT_EQ(window->Host().Data().Spouse().DOB(), EncodeDate(1964, 7, 1));
  EXPECT_EQ(GetMasterDM().GetCSDataset(csSpouse).FieldByName("DOB").AsDateTime(), EncodeDate(1964, 7, 1));
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// A PIA of $3,000 at a full retirement age of 67 (born 1964), as SSA counts
// ages: a person attains an age the day before the birthday, is paid from
// the first month throughout which 62, and a person born on the 1st has
// the previous month as birth month (so reaches 67 in it).
//  Born 2 Jan 1964: 62 on 1 Jan 2026, throughout January 2026; 67 in
//   January 2031: 60 months early, 36 x 5/9 % + 24 x 5/12 % = 30 %:
//   $2,100.00. At 70 (January 2034), 36 months x 2/3 % = 24 % more: $3,720.
//  Born 1 Jan 1964: 62 on 31 Dec 2025, so throughout January 2026 first;
//   67 on 31 Dec 2030, in December 2030: 59 months early, 20 % + 23 x 5/12 %
//   = 29.5833 %: $2,112.50. At 70, December 2033: 24 % more, $3,720.
TEST_F(SocialSecurityWindow, AgeSixtyTwoAndSeventyFollowTheDayBeforeTheBirthday) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  TfrmSSClient* page = ClientPage(*window);
  ASSERT_NE(page, nullptr);
  const TSSCOLAMethod cola = SocialSecuritySetup().COLAMethod();
  SocialSecuritySetup().SetCOLAMethod(ssimZero);
  host.SetupDataChanged();
  struct Case {
    const char* DOB;
    Currency At62, At70;
  } cases[] = {{"1/2/1964", Currency(2100), Currency(3720)}, {"1/1/1964", Currency(2112.50), Currency(3720)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.DOB);
    Type(*page->dbdteDOB(), c.DOB);
    Choose(*page->dbicbBenefitMethod(), 0);
    Type(*page->dbcurSSFRA(), "3000");
    Pump();
    EXPECT_EQ(host.Data().Client().FPIA, Currency(3000));
    EXPECT_EQ(host.Data().Client().FSSIncomeAge62, c.At62);
    EXPECT_EQ(host.Data().Client().FSSIncomeAge70, c.At70);
  }
  SocialSecuritySetup().SetCOLAMethod(cola);
}

}  // namespace
}  // namespace kivu
