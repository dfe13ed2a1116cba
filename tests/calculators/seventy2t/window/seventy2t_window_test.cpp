// The 72(t) calculator as a new user meets it: the program's own first start
// on the embedded database, "72(t)" chosen from the program list, the
// window opened on the open client; its record, results, rate button and
// rate history; and the settings page among those the settings window
// offers.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "calculators/seventy2t/model/seventy2_calc.h"
#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "calculators/seventy2t/record/seventy2t_dm.h"
#include "calculators/seventy2t/seventy2t_pages.h"
#include "calculators/seventy2t/seventy2t_setup_form.h"
#include "calculators/seventy2t/seventy2t_window.h"
#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "shared/rtl/format.h"
#include "settings/web/server_comm.h"
#include "settings/web/web_errors.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

using namespace kivu::test;

class Seventy2tWindow : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    SetServiceURLForTesting("");
    FSavedHost = ServerCommSettings().WebServiceHost;
    // A build that names no rate-service host.
    ServerCommSettings().WebServiceHost = "";
  }
  void TearDown() override {
    ServerCommSettings().WebServiceHost = FSavedHost;
    GapWindowSession::TearDown();
  }
  // Chooses "72(t)" from the main window's program list.
  TfrmChild72t* Open72t() {
    QAction* program = FMaster->ProgramAction(TfrmChild72t::Class());
    EXPECT_NE(program, nullptr);
    if (!program) return nullptr;
    program->trigger();
    for (int i = 0; i < 20 && !FindWindow(); ++i) Pump(1);
    TfrmChild72t* window = FindWindow();
    Pump();
    return window;
  }
  TfrmChild72t* FindWindow() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmChild72t*>(child)) return w;
    return nullptr;
  }
  static void SetDOB(TDateTime aDOB) {
    TDBDataSet& client = GetMasterDM().dsqClient();
    client.Edit();
    client.FieldByName("DOB").SetAsDateTime(aDOB);
    client.Post();
  }
  std::string FSavedHost;
};

TEST_F(Seventy2tWindow, TheProgramListOpensTheWindowOnTheOpenClient) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 2));
  SetDOB(EncodeDate(1970, 6, 15));
  // Its key tip and its icons, drawn for the program.
  EXPECT_EQ(TfrmChild72t::Class().ClassKeyTip(), "7");
  for (int size : {16, 32, 64, 128}) EXPECT_EQ(TfrmChild72t::Class().ClassGetBitmap(size).width(), size) << size;
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Record().ClientID(), GetMasterDM().ClientID());
  // A new client's row: every number 0, method 0.
  TDBDataSet& row = window->Record().ds72t();
  ASSERT_EQ(row.RecordCount(), 1);
  EXPECT_EQ(row.FieldByName("CLIENT_ID").AsInteger(), GetMasterDM().ClientID());
  for (const char* field : {"BALANCE", "INTEREST_RATE", "REQUIRED_INCOME"})
    EXPECT_EQ(row.FieldByName(field).AsFloat(), 0.0) << field;
  EXPECT_EQ(window->Record().CalcMethod(), s2tcmCalcIncome);
  EXPECT_TRUE(window->IncomeMethod().isChecked());
  // The results of a zero balance, and the factor of age 55 at rate 0.
  EXPECT_EQ(window->ResultText("Life Expectancy"), "31.60");
  EXPECT_EQ(window->ResultText("Amortization"), "$0.00");
  EXPECT_EQ(window->ResultText("Annuity Factor"), QString::fromStdString(AnnuityFactorText(AnnuityFactor(55, 0))));
  EXPECT_EQ(window->ResultText("Header"), "Required Annual Distributions");

  // The account value typed in becomes the amount to distribute; at 5 %.
  Type(window->ActValueEdit(), "500000");
  Type(window->IntRateEdit(), "5");
  Pump(10);
  window->RefreshDisplay();
  EXPECT_EQ(window->DistValueEdit().Value(), std::optional<Currency>(Currency(500000)));
  EXPECT_EQ(window->ResultText("Divided by Life Expectancy"), "$15,822.78");
  EXPECT_EQ(window->ResultText("Amortization"), "$31,806.70");
  // The factor as a number with four decimals, no percent sign.
  EXPECT_EQ(window->ResultText("Annuity Factor"), "15.9091");
  EXPECT_TRUE(window->DataChanged());

  // Saved by the main window, the record is the client's and only the client's.
  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(window->DataChanged());
  const std::int64_t client = GetMasterDM().ClientID();
  const std::int64_t otherClient = GetMasterDM().AddClient();
  ASSERT_NE(otherClient, client);
  Tdm72t other(GetMasterDM().DBAccess());
  other.LoadClient(otherClient);
  EXPECT_EQ(other.DistValue(), 0.0);
  EXPECT_EQ(other.ds72t().RecordCount(), 1);
  Tdm72t same(GetMasterDM().DBAccess());
  same.LoadClient(client);
  EXPECT_EQ(same.DistValue(), 500000.0);
  EXPECT_EQ(same.IntRate(), 5.0);

  // The balance method shows the income editor only.
  window->BalanceMethod().click();
  Pump();
  EXPECT_EQ(window->Record().CalcMethod(), s2tcmCalcBalance);
  EXPECT_EQ(window->ResultText("Header"), "Required Balance for Income");
  EXPECT_FALSE(window->DistValueEdit().isVisibleTo(window));
  EXPECT_TRUE(window->IncomeEdit().isVisibleTo(window));
}

// The account value is the client's own: kept beside a different amount to
// distribute, saved, and back when the client opens again after another.
TEST_F(Seventy2tWindow, TheAccountValueIsSavedForEachClient) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 2));
  SetDOB(EncodeDate(1970, 6, 15));
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  if (window->BalanceMethod().isChecked()) window->IncomeMethod().click();
  const std::int64_t first = GetMasterDM().ClientID();
  Type(window->ActValueEdit(), "500000");
  Type(window->DistValueEdit(), "300000");
  Pump(10);
  FMaster->SaveData(false);
  Pump();
  // As stored: a reader of the table sees both values.
  Tdm72t stored(GetMasterDM().DBAccess());
  stored.LoadClient(first);
  EXPECT_EQ(stored.ActValue(), 500000.0);
  EXPECT_EQ(stored.DistValue(), 300000.0);

  // Another client opens as the program opens one (its windows close first).
  const std::int64_t second = GetMasterDM().AddClient();
  ASSERT_NE(second, first);
  FMaster->OpenRecentClient(static_cast<int>(second));
  Pump(10);
  window = Open72t();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Record().ClientID(), second);
  EXPECT_EQ(window->ActValueEdit().Value(), std::optional<Currency>(Currency(0)));
  Type(window->ActValueEdit(), "120000");
  Pump(10);
  FMaster->SaveData(false);
  Pump();

  FMaster->OpenRecentClient(static_cast<int>(first));
  Pump(10);
  window = Open72t();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Record().ClientID(), first);
  EXPECT_EQ(window->ActValueEdit().Value(), std::optional<Currency>(Currency(500000)));
  EXPECT_EQ(window->DistValueEdit().Value(), std::optional<Currency>(Currency(300000)));
  Tdm72t other(GetMasterDM().DBAccess());
  other.LoadClient(second);
  EXPECT_EQ(other.ActValue(), 120000.0);
  EXPECT_EQ(other.DistValue(), 120000.0);
}

TEST_F(Seventy2tWindow, WithNoServiceTheShippedListGivesTheRateAndTheHistory) {
  // A first start on a build that names no rate service, on 10 January 2026:
  // the settings hold the shipped list of 120 % mid-term rates.
  const ScopedFixedClock clock(EncodeDate(2026, 1, 10));
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  const T72tSetup& setup = *GetConfig()->Get<T72tSetup>("72T");
  T72Rates shipped;
  Read72tRateListText(Shipped72tRateListText(), shipped);
  ASSERT_EQ(setup.Rates().Count(), shipped.Count());
  // November 2025 (4.60) and December 2025 (4.55) are both below the 5 %
  // floor, so the button gives 5 % without asking the service.
  kui::ScriptedDialogs dialogs;
  window->GetRateButton().click();
  Pump();
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().value(0).toStdString();
  EXPECT_DOUBLE_EQ(window->Record().IntRate(), 5.0);

  // The history page is enabled and shows one point a month of the list,
  // from January 2015, each month once and in order.
  auto* history = window->findChild<Tframe72tRateHistory*>();
  ASSERT_NE(history, nullptr);
  if (!history->ShowAllYears().isChecked()) history->ShowAllYears().click();
  window->RefreshDisplay();
  EXPECT_TRUE(window->PageTabs().isTabEnabled(1));
  const auto& points = history->Chart().chart().SeriesAt(0);
  ASSERT_EQ(points.Count(), shipped.Count());
  EXPECT_EQ(points.Point(0).Label, "January\n2015");
  EXPECT_DOUBLE_EQ(points.Point(0).Y, 2.10);
  for (int i = 1; i < points.Count(); ++i) {
    const auto month = [&](int aIndex) { return YearOf(shipped[aIndex].Date()) * 12 + MonthOf(shipped[aIndex].Date()); };
    EXPECT_GT(month(i), month(i - 1)) << i;
    EXPECT_EQ(points.Point(i).Label, QString::fromStdString(FormatDateTime("mmmm\nyyyy", shipped[i].Date()))) << i;
    EXPECT_DOUBLE_EQ(points.Point(i).Y, shipped[i].Value()) << i;
  }
  EXPECT_EQ(points.Point(points.Count() - 1).Label, "December\n2025");
}

TEST_F(Seventy2tWindow, GetCurrentRateUsesTheListAndSaysWhenTheServiceIsNotThere) {
  const ScopedFixedClock clock(EncodeDate(2026, 1, 10));
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  T72tSetup& setup = *GetConfig()->Get<T72tSetup>("72T");
  setup.Rates().Clear();
  const double rateBefore = window->Record().IntRate();
  // An empty list: the history tab is disabled, and the button asks the
  // service, which this build does not name.
  window->RefreshDisplay();
  EXPECT_FALSE(window->PageTabs().isTabEnabled(1));
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt, -1});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt, -1});
  window->GetRateButton().click();
  Pump();
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_TRUE(dialogs.shown()[0].contains(kWebServicesNotConfigured)) << dialogs.shown()[0].toStdString();
  EXPECT_TRUE(dialogs.shown()[1].contains("Rate for January, 2026 not found.")) << dialogs.shown()[1].toStdString();
  EXPECT_EQ(window->Record().IntRate(), rateBefore);
  EXPECT_TRUE(setup.Rates().Empty());

  // With the two months before in the list: the greater of them and 5 %.
  setup.Rates().Add(5.20, EncodeDate(2025, 12, 1));
  setup.Rates().Add(5.40, EncodeDate(2025, 11, 1));
  window->GetRateButton().click();
  Pump();
  EXPECT_DOUBLE_EQ(window->Record().IntRate(), 5.40);
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(Seventy2tWindow, TheHistoryShowsTheLastYearsOfMonthlyRates) {
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  T72tSetup& setup = *GetConfig()->Get<T72tSetup>("72T");
  setup.Rates().Clear();
  for (int m = 0; m < 120; ++m) setup.Rates().Add(4 + m * 0.01, IncMonth(EncodeDate(2016, 1, 1), m));
  auto* history = window->findChild<Tframe72tRateHistory*>();
  ASSERT_NE(history, nullptr);
  history->ShowAllYears().setChecked(false);
  history->Years().SetValue(3);
  window->RefreshDisplay();
  EXPECT_TRUE(window->PageTabs().isTabEnabled(1));
  // The month of the last rate and the 36 before it.
  EXPECT_EQ(history->Chart().chart().SeriesAt(0).Count(), 37);
  EXPECT_EQ(history->Chart().chart().SeriesAt(0).Point(0).Label, "December\n2022");
  history->ShowAllYears().click();
  EXPECT_EQ(history->Chart().chart().SeriesAt(0).Count(), 120);
  EXPECT_FALSE(history->Years().isEnabled());
  // The pages were made in their order and captioned by their names.
  EXPECT_EQ(window->PageTabs().tabText(0), "Chart");
  EXPECT_EQ(window->PageTabs().tabText(1), "Historical Rates");
}

TEST_F(Seventy2tWindow, APrintRequestPrintsTheResultsAndTheDisclaimer) {
  const ScopedFixedClock clock(EncodeDate(2025, 6, 2));
  SetDOB(EncodeDate(1970, 6, 15));
  TfrmChild72t* window = Open72t();
  ASSERT_NE(window, nullptr);
  if (window->BalanceMethod().isChecked()) window->IncomeMethod().click();
  Type(window->ActValueEdit(), "500000");
  Type(window->IntRateEdit(), "5");
  Pump(10);
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1152"), listed.end());
  EXPECT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1152"}));
  // The choice is changed once the opening preview is made, and printed once
  // the preview of the new choice is (a busy sanitizer build is slow).
  const int openingPages = WaitForPreview(*centre);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows())
    row->SetChecked(row->ReportID() == "1152" || row->ReportID() == "1153");
  Pump();
  centre->GeneratePreview();
  for (int i = 0; i < 6000 && (centre->PreviewPageCount() == openingPages || centre->GeneratingReport()); ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1152", "1153"}));
  const QString text = PdfText(PrintToPdf(*centre));
  for (const char* phrase : {"72(t) Distributions", "Amount of Distribution $500,000", "Interest Rate* 5%",
                             "Annuitized $31,428", "Amortized $31,806.70", "Divided by Life Expectancy $15,822.78",
                             "the greater of 5% or 120% of the federal mid-term rate"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("limited to 120% of the mid-term")) << text.toStdString();
  // The window's chart is printed as a picture that keeps its texts: the
  // method as its axis title and each bar's amount as its mark.
  for (const char* phrase : {"Required Annual Distributions", "$31,428"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}

TEST_F(Seventy2tWindow, TheSettingsWindowOffersThe72tPage) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* c : SetupFormsToOffer(true)) offered.push_back(c->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "72(t)"), offered.end());
  T72tSetup& setup = *GetConfig()->Get<T72tSetup>("72T");
  setup.SetShowCalcExplainInReport(false);
  Tfrm72tSetup page;
  page.LoadSettings();
  page.ShowCalcExplain().setChecked(true);
  page.SaveSettings();
  EXPECT_TRUE(setup.ShowCalcExplainInReport());
}

}  // namespace
}  // namespace kivu
