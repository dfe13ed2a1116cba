// With the start-up's displays installed, a tax script that does not compile
// and a TSP history the server refuses reach the adviser in the exception
// dialog under their own captions; an error raised on a worker shows on the
// UI thread without the worker waiting for it. Charts take the colours of the
// active report styling when printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>
#include <thread>

#include "model/tsp/settings/tsp_historical_data.h"
#include "plans/tax/tax_script_host.h"
#include "ui/chart_config/chart_config.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "settings/web/called_services.h"
#include "shell/shown_dialog.h"
#include "shell/startup_registration.h"
#include "ui/framework/exception_msg.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu {
namespace {

using test::TShownDialog;

// A history service that always says no.
class TRefusingTSPHistory : public ITSPHistory {
public:
  bool AddUpdateTSPValues(const std::string&, const std::string&, const TTSPHistoricalInfoArray*,
                          std::string&) override {
    return false;
  }
  bool DeleteTSPValues(const std::string&, const std::string&, const IntegerArray*, std::string&) override {
    return false;
  }
  bool GetTSPRateList(TDateTime, std::unique_ptr<TTSPHistoricalInfoArray>&, std::string& aErrorMsg) override {
    aErrorMsg = "The history is being rebuilt.";
    return false;
  }
};

class ModelErrorDisplays : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kivu_shell_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    RegisterStartupServices();
  }
  void SetUp() override {
    QObject::connect(&FCloser, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<kui::TfrmKIVUExceptMsg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      Shown.push_back({dialog->windowTitle(), dialog->ExceptionMsg(), async::isUiThread()});
      dialog->OkayButton()->click();
    });
    FCloser.start(20);
  }

  kui::QtUiDispatcher FDispatcher;
  QTimer FCloser;
  std::vector<TShownDialog> Shown;
};

TEST_F(ModelErrorDisplays, ATaxScriptErrorShowsInTheExceptionDialog) {
  ReportTaxScriptError("Error compiling tax table", "Unknown identifier 'Brackt'");
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Caption, "Error compiling tax table");
  EXPECT_EQ(Shown[0].Message, "Unknown identifier 'Brackt'");
}

TEST_F(ModelErrorDisplays, ARefusedTSPHistoryFromAWorkerShowsOnTheUiThread) {
  TTSPHistoricalData history;
  TRefusingTSPHistory service;
  std::thread worker([&] { history.UpdateHistoricalData(service); });
  worker.join();  // a worker that waited for the dialog would never get here
  EXPECT_TRUE(Shown.empty());
  ASSERT_TRUE(kui::ProcessUntil([&] { return !Shown.empty(); }, 10000));
  EXPECT_EQ(Shown[0].Caption, "Error Accessing Historical TSP Data on Server");
  EXPECT_NE(Shown[0].Message.indexOf("The history is being rebuilt."), -1) << Shown[0].Message.toStdString();
  EXPECT_TRUE(Shown[0].OnUiThread);
}

TEST(ChartColourSources, PrintedChartsFollowTheActiveReportStyling) {
  RegisterStartupServices();
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  TReportsSetup* reports = config->Get<TReportsSetup>("Reports");
  ASSERT_NE(reports, nullptr);
  const TReportDefType was = reports->ReportDefs().ActiveReportType();
  for (TReportDefType type : {rdtGreen, rdtOrange, rdtBlue}) {
    reports->ReportDefs().SetActiveReportType(type);
    const TReportDef& def = BuiltInReportDef(type);
    const TChartSchemeColors colours = TChartConfig::SchemeColors(cctPrinting);
    const auto rgb = [](TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    EXPECT_EQ(colours.ChartTitle, rgb(def.TitleFontColor)) << type;
    EXPECT_EQ(colours.AxisTitle, rgb(def.SubHeaderFontColor)) << type;
    EXPECT_EQ(colours.Line, rgb(def.VertLineColor)) << type;
  }
  reports->ReportDefs().SetActiveReportType(was);
}

}  // namespace
}  // namespace kivu
