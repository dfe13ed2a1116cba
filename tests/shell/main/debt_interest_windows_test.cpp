// The debt analyzer and the interest calculator as a user meets them: the
// program list's entries open their windows on the open client of the
// embedded database, and their records, settings page and grids work there.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "calculators/debt_analyzer/debt_minimizer_dm.h"
#include "calculators/debt_analyzer/debt_minimizer_window.h"
#include "calculators/debt_analyzer/model/loan_minimizer_config.h"
#include "calculators/debt_analyzer/setup_debt_minimizer.h"
#include "calculators/interest_calculator/interest_window.h"
#include "db/access/db_access.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

using namespace kivu::test;

class DebtInterestWindows : public GapWindowSession {
protected:
  // The program list's caption may be the short name, so the action is found by its window's class.
  QAction* ProgramAction(const TCalculateFormClass& aClass) { return FMaster->ProgramAction(aClass); }
  template <class TWindow>
  TWindow* OpenedWindow() {
    for (int i = 0; i < 20; ++i) {
      for (QWidget* child : FMaster->Mdi().Children())
        if (auto* window = qobject_cast<TWindow*>(child)) return window;
      Pump(1);
    }
    return nullptr;
  }
  TfrmDebtMinimizer* OpenDebtAnalyzer() {
    QAction* action = ProgramAction(TfrmDebtMinimizer::Class());
    if (!action) return nullptr;
    action->trigger();
    return OpenedWindow<TfrmDebtMinimizer>();
  }
  static void Enter(QAbstractSpinBox& aEditor, const QString& aText) {
    aEditor.setFocus();
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    emit aEditor.editingFinished();
    Pump();
  }
};

TEST_F(DebtInterestWindows, TheProgramListOpensBothCalculatorsOnTheOpenClient) {
  QAction* debt = ProgramAction(TfrmDebtMinimizer::Class());
  QAction* interest = ProgramAction(TfrmChildInterest::Class());
  ASSERT_NE(debt, nullptr);
  ASSERT_NE(interest, nullptr);
  EXPECT_EQ(interest->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  EXPECT_EQ(TfrmDebtMinimizer::Class().ClassKeyTip(), "DA");
  EXPECT_EQ(TfrmChildInterest::Class().ClassGetBitmap(16).width(), 16);
  EXPECT_EQ(TfrmDebtMinimizer::Class().ClassGetBitmap(128).width(), 128);
  TfrmDebtMinimizer* window = OpenDebtAnalyzer();
  ASSERT_NE(window, nullptr);
  FMaster->activateWindow();
  QApplication::setActiveWindow(FMaster.get());
  QTest::keyClick(FMaster.get(), Qt::Key_I, Qt::ControlModifier);
  TfrmChildInterest* calc = OpenedWindow<TfrmChildInterest>();
  ASSERT_NE(calc, nullptr);
  const std::int64_t client = GetMasterDM().ClientID();
  EXPECT_EQ(window->Data().LoanInfo().FieldByName("CLIENT_ID").AsInteger(), client);
  EXPECT_EQ(calc->Record().FieldByName("CLIENT_ID").AsInteger(), client);
  // A new client: accumulation, solving the future value, every amount 0.
  EXPECT_EQ(calc->FundType(), tofFutureValue);
  EXPECT_EQ(calc->SolvedField(), cifFutureValue);
  EXPECT_EQ(calc->Record().FieldByName("PRESENTVALUE").AsFloat(), 0);
  EXPECT_EQ(calc->ResultLabel()->text(), "Calculated Future Value: $0.00");
}

TEST_F(DebtInterestWindows, TheDebtMinimizerPageIsOffered) {
  bool offered = false;
  for (const TSetupFormClass* page : SetupFormsToOffer(true))
    offered = offered || page->ClassCalculatorName() == "Debt Minimizer";
  EXPECT_TRUE(offered);
}

TEST_F(DebtInterestWindows, ANewClientsDebtRecordAndItsRules) {
  TfrmDebtMinimizer* window = OpenDebtAnalyzer();
  ASSERT_NE(window, nullptr);
  TDBDataSet& row = window->Data().LoanInfo();
  EXPECT_EQ(row.FieldByName("PAYPERYEAR").AsInteger(), 12);
  EXPECT_EQ(row.FieldByName("DEPPERYEAR").AsInteger(), 12);
  EXPECT_EQ(row.FieldByName("DEPOSIT").AsFloat(), 200);
  EXPECT_EQ(row.FieldByName("RATEOFRETURN").AsFloat(), 6);
  EXPECT_EQ(row.FieldByName("TAXBACKET").AsFloat(), 28);
  EXPECT_EQ(row.FieldByName("LOANRATE").AsFloat(), 4);
  EXPECT_EQ(row.FieldByName("BASE_RATE").AsFloat(), 2);
  EXPECT_EQ(row.FieldByName("LOANABLEPERCENT").AsFloat(), 50);
  EXPECT_EQ(row.FieldByName("INCREASE_TO_TSA").AsFloat(), 100);
  EXPECT_EQ(window->DebtsGrid()->rowCount(), 0);
  EXPECT_FALSE(window->Tabs()->isTabEnabled(1));

  // Paychecks 12 → 26 take the deposits along; deposits of 24 stay.
  Enter(*window->PayPerYearEdit(), "26");
  EXPECT_EQ(window->DepPerYearEdit()->value(), 26);
  EXPECT_EQ(row.FieldByName("DEPPERYEAR").AsInteger(), 26);
  Enter(*window->DepPerYearEdit(), "24");
  Enter(*window->PayPerYearEdit(), "12");
  EXPECT_EQ(window->DepPerYearEdit()->value(), 24);

  // A debt whose payment is too low, a zero balance, then one that pays off.
  window->AddDebtButton()->click();
  Pump();
  ASSERT_EQ(window->DebtsGrid()->rowCount(), 1);
  EXPECT_EQ(window->DebtsGrid()->item(0, 4)->text(), "No balance");
  window->DebtsGrid()->item(0, 1)->setText("1000");
  Pump();
  window->DebtsGrid()->item(0, 2)->setText("5");
  Pump();
  EXPECT_EQ(window->DebtsGrid()->item(0, 4)->text(), "Payment too low");
  EXPECT_FALSE(window->Tabs()->isTabEnabled(1));
  window->DebtsGrid()->item(0, 2)->setText("100");
  Pump();
  EXPECT_NE(window->DebtsGrid()->item(0, 4)->text(), "Payment too low");
  Enter(*window->Editor("ACT_BALANCE"), "20000");
  EXPECT_TRUE(window->Tabs()->isTabEnabled(1));
  window->Tabs()->setCurrentIndex(1);
  Pump();
  EXPECT_TRUE(window->PrintAvailable());
  EXPECT_GT(window->ActionsGrid()->rowCount(), 0);
  EXPECT_EQ(window->ActionsGrid()->item(0, 0)->text(), "Immediately");
  EXPECT_TRUE(window->OverviewValue("InterestSaved")->text().contains("$"));
  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(window->DataChanged());
}

TEST_F(DebtInterestWindows, ThePlanTypeSettingRenamesTheOpenWindow) {
  TfrmDebtMinimizer* window = OpenDebtAnalyzer();
  ASSERT_NE(window, nullptr);
  TLoanMinimizerConfig* config = LoanMinimizerConfig();
  ASSERT_NE(config, nullptr);
  TTSetupDebtMinimizer page;
  page.LoadSettings();
  const int index457 = page.PlanTypes()->findText("457(b)");
  ASSERT_GE(index457, 0);
  EXPECT_LT(page.PlanTypes()->findText("403(b)(7)"), 0);  // it supports no loans
  page.PlanTypes()->setCurrentIndex(index457);
  page.SaveSettings();
  Pump();
  EXPECT_EQ(window->PlanName(), "457(b)");
  EXPECT_EQ(window->Model().AccountType(), "457(b)");
  for (const std::string& caption : window->PlanCaptions()) {
    EXPECT_EQ(caption.find("403(b)"), std::string::npos) << caption;
    EXPECT_NE(caption.find("457(b)"), std::string::npos) << caption;
  }
  config->SetPlanTypeID(TLoanMinimizerConfig::kDefaultPlanID);
}

TEST_F(DebtInterestWindows, YearRateEditsCarryDownAccountOneOnly) {
  FMaster->activateWindow();
  QApplication::setActiveWindow(FMaster.get());
  QTest::keyClick(FMaster.get(), Qt::Key_I, Qt::ControlModifier);
  TfrmChildInterest* calc = OpenedWindow<TfrmChildInterest>();
  ASSERT_NE(calc, nullptr);
  Enter(*calc->Editor("PRESENTVALUE"), "10000");
  Enter(*calc->Editor("INTERESTRATE"), "6");
  Enter(*calc->Editor("NUMBEROFYEARS"), "10");
  EXPECT_EQ(calc->ResultLabel()->text(), "Calculated Future Value: $17,908.49");
  calc->FullPage()->setChecked(true);
  Pump();
  calc->CarryValues()->setChecked(true);
  calc->Grid()->item(3, 1)->setText("8");
  Pump();
  const TIntCalcDeposits& one = calc->Accumulation().Years();
  const TIntCalcDeposits& two = calc->Copy().Years();
  for (int y = 1; y <= 10; ++y) {
    EXPECT_DOUBLE_EQ(one.Items(y).ROR(), y >= 3 ? 8 : 6) << y;
    EXPECT_DOUBLE_EQ(two.Items(y).ROR(), 6) << y;
  }
  EXPECT_EQ(calc->Grid()->horizontalHeaderItem(9)->text(), "Account  #1 Gain");
  EXPECT_EQ(calc->Grid()->item(2, 9)->text(), "$0.00");
  const double gain = one.Items(10).EndBalance() - two.Items(10).EndBalance();
  EXPECT_GT(gain, 0);
  EXPECT_EQ(calc->Grid()->item(10, 9)->text().toStdString(), Format("%m", {gain}));
  // Accumulation followed by distribution starts from the accumulated value.
  Choose(*calc->FundTypeList(), static_cast<int>(tofAccumAndDist));
  EXPECT_EQ(calc->ReportType(), "INTCALCAD");
  Enter(*calc->Editor("NUMBEROFYEARSDIST"), "5");
  EXPECT_DOUBLE_EQ(calc->Distribution().CurrentValue(), 17908.49);
  bool marker = false;
  for (int r = 0; r < calc->Grid()->rowCount(); ++r)
    marker = marker || (calc->Grid()->item(r, 0) && calc->Grid()->item(r, 0)->text() == "Distributions");
  EXPECT_TRUE(marker);
  // The loan retitles the present-value report.
  Choose(*calc->FundTypeList(), static_cast<int>(tofLoan));
  std::string name = "Present Value";
  std::vector<std::string> properties;
  EXPECT_EQ(calc->GetEnableReport("INTCALC", "", name, properties), treTrue);
  EXPECT_EQ(name, "Loan Payment Illustration");
}

TEST_F(DebtInterestWindows, TwoClientsDebtsStayApartAndStoredTypesKeepTheirOrdinals) {
  TDBAccess& db = GetMasterDM().DBAccess();
  const std::int64_t first = GetMasterDM().AddClient();
  const std::int64_t second = GetMasterDM().AddClient();
  TDebtMinimizer model("401(k)", 5, 180);
  {
    TdmDebtMinimizer data(db, model);
    data.LoadClient(first);
    const std::int64_t debt = data.AddDebt();
    data.SetDebtValue(debt, "BALANCE", 2500);
    data.SaveClient();
  }
  {
    TdmDebtMinimizer data(db, model);
    data.LoadClient(second);
    EXPECT_TRUE(data.LoanActInfo().IsEmpty());
    data.SetDebtValue(data.AddDebt(), "BALANCE", 700);
    data.SaveClient();
  }
  TdmDebtMinimizer data(db, model);
  data.LoadClient(first);
  int rows = 0;
  for (data.LoanActInfo().First(); !data.LoanActInfo().Eof(); data.LoanActInfo().Next()) {
    ++rows;
    EXPECT_EQ(data.LoanActInfo().FieldByName("BALANCE").AsFloat(), 2500);
  }
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(data.LoanInfo().FieldByName("CLIENT_ID").AsInteger(), first);

  // A debt stored with ordinal 2 on the open client reads as the same type.
  TdmDebtMinimizer open(db, model);
  open.LoadClient(GetMasterDM().ClientID());
  const std::int64_t stored = open.AddDebt();
  open.SetDebtValue(stored, "ACTTYPE_ID", 2);
  open.SaveClient();
  TfrmDebtMinimizer* window = OpenDebtAnalyzer();
  ASSERT_NE(window, nullptr);
  QComboBox* type = nullptr;
  for (int r = 0; r < window->DebtsGrid()->rowCount(); ++r)
    if (window->DebtsGrid()->item(r, 1)->data(Qt::UserRole).toLongLong() == stored)
      type = qobject_cast<QComboBox*>(window->DebtsGrid()->cellWidget(r, 0));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->currentText(), "Department Store");
  QStringList names;
  for (int i = 0; i < type->count(); ++i) names << type->itemText(i);
  for (const char* neutral : {"Credit Card", "Charge Card", "Bank Card", "Store Card"})
    EXPECT_TRUE(names.contains(neutral)) << neutral;
  for (const char* brand : {"Visa", "Master Card", "Discover", "American Express"})
    EXPECT_FALSE(names.contains(brand)) << brand;
}

TEST_F(DebtInterestWindows, TheDebtReportPrintsWhatTheWindowShows) {
  TfrmDebtMinimizer* window = OpenDebtAnalyzer();
  ASSERT_NE(window, nullptr);
  // The client's one debt.
  while (window->DebtsGrid()->rowCount() > 0) {
    window->DebtsGrid()->setCurrentCell(0, 1);
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->text() == "Delete Debt") b->click();
    Pump();
  }
  window->AddDebtButton()->click();
  Pump();
  window->DebtsGrid()->item(0, 1)->setText("1000");
  Pump();
  window->DebtsGrid()->item(0, 2)->setText("100");
  Pump();
  Enter(*window->Editor("ACT_BALANCE"), "20000");
  window->Tabs()->setCurrentIndex(1);
  Pump();
  ASSERT_TRUE(window->PrintAvailable());
  const QString timeFrame = window->OverviewValue("TimeFrame")->text();
  QString saved = window->OverviewValue("InterestSaved")->text();
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1257"), listed.end());
  EXPECT_GT(WaitForPreview(*centre), 0);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const QString& phrase : {QString("Time to Payout Loans"), QString("Interest Saved"),
                                timeFrame.section("  /  ", 0, 0), timeFrame.section("  /  ", 1, 1),
                                QString("IRS Loan Requirements - IRS section 72(p)"), QString("Immediately")})
    EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
  // The window rounds to whole dollars as the report does.
  EXPECT_TRUE(text.contains(saved.remove(','))) << saved.toStdString() << "\n" << text.toStdString();
}

}  // namespace
}  // namespace kivu
