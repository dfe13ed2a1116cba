// The Pension Max settings as a table: every key's default and range rule,
// what a save writes only where it differs from its default, and the
// disclaimer kept as escaped HTML whatever older settings hold.
#include "gap_core/settings/pension_max_config.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include "gap_core/register_gap_settings.h"
#include "reports/richtext/rich_text_plain.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

TPensionMaxConfig Loaded(const TMemIniFile& aIni) {
  TMemIniFile copy;
  copy.SetStrings(aIni.GetStrings());
  TPensionMaxConfig config;
  config.LoadSettings(copy);
  return config;
}

TEST(PensionMaxConfig, StoredValuesAndTheirRanges) {
  struct TCase {
    const char* Section;
    const char* Key;
    const char* Stored;
    std::function<std::string(const TPensionMaxConfig&)> Read;
    const char* Loaded;
  };
  const auto num = [](double v) { return std::to_string(v); };
  const TCase cases[] = {
      {"PensionMax_Report", "BottomOffsetBody", "0.4", [&](auto& c) { return num(c.BottomOffsetBody) + "/" + num(c.BottomOffsetHeader); }, "0.400000/0.100000"},
      {"PensionMax", "PensionMaxName", "5", [](auto& c) { return c.LongName(); }, "Pension Maximization"},
      {"PensionMax", "PensionMaxName", "1", [](auto& c) { return c.LongName() + "|" + c.ShortName(); }, "Retirement Income Maximization|Retire Income Max"},
      {"PensionMax", "SideFundName", "1", [](auto& c) { return c.ReserveName(); }, "Side"},
      {"PensionMax", "SideFundName", "-1", [](auto& c) { return c.ReserveName(); }, "Reserve"},
      {"PensionMax", "GridCashFlowIncomeType", "3", [](auto& c) { return std::to_string(c.GridCashFlowIncomeType); }, "0"},
      {"PM_CashFlowChart", "BottomAxisTypeID", "2", [](auto& c) { return std::string(PenMaxChartBottomAxisName(c.CashFlowChartBottomAxis)); }, "Date"},
      {"PM_CashFlowChart", "BottomAxisTypeID", "9", [](auto& c) { return std::to_string(c.CashFlowChartBottomAxis); }, "0"},
      {"PM_CashFlowChart", "LeftAxisTypeID", "2", [](auto& c) { return std::to_string(c.ChartCashFlowIncomeType1); }, "0"},
      {"PM_ChartColor", "CostOfOptionAccumDiff", "255", [](auto& c) { return std::to_string(c.ChartColors.CostOfOptionAccumDiff) + "/" + std::to_string(c.ChartColors.CashFlowPensionPreTax); }, "255/10708548"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + "=" + c.Stored);
    TMemIniFile ini;
    ini.WriteString(c.Section, c.Key, c.Stored);
    EXPECT_EQ(c.Read(Loaded(ini)), c.Loaded);
  }
  // Without any key: the defaults.
  const TPensionMaxConfig defaults = Loaded(TMemIniFile());
  EXPECT_EQ(defaults.GridCashFlowIncomeType, pmcfitAvgMonthly);
  EXPECT_TRUE(defaults.ChartSeriesPensionAfterTax);
  EXPECT_FALSE(defaults.ChartSeriesPensionPreTax);
  EXPECT_EQ(defaults.ReportPMaxColor, 8819000);
  EXPECT_EQ(defaults.ReportPensionColor, 4887432);
  EXPECT_EQ(defaults.HeaderFont.Name(), "Calibri Light");
  EXPECT_EQ(defaults.FooterFont.Color(), 0x808080);
  EXPECT_EQ(defaults.CustomDisclaimerHeader, "Disclaimer");
}

TEST(PensionMaxConfig, ChartIncomeTypeStoresAndLoadsBack) {
  TPensionMaxConfig config;
  config.ChartCashFlowIncomeType1 = pmcfitAvgMonthly;
  TMemIniFile ini;
  config.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("PM_CashFlowChart", "LeftAxisTypeID", -1), 1);
  EXPECT_EQ(Loaded(ini).ChartCashFlowIncomeType1, pmcfitAvgMonthly);
}

TEST(PensionMaxConfig, OnlyWhatDiffersFromItsDefaultIsWritten) {
  TMemIniFile ini;
  ini.WriteString("PensionMax_Report", "Stale", "1");
  ini.WriteString("Pension_Max_Custom_Disclaimer", "Stale", "1");
  TPensionMaxConfig config;
  config.CustomDisclaimerHeader = "disclaimer";  // the default, ignoring case
  config.CustomDisclaimer = TPensionMaxConfig::DefaultDisclaimer();
  config.SaveSettings(ini);
  EXPECT_TRUE(ini.ReadSection("PensionMax_Report").empty());
  EXPECT_TRUE(ini.ReadSection("Pension_Max_Custom_Disclaimer").empty());

  config.BodyFont.SetSize(12);
  config.BottomOffsetHeader = 0.2;
  config.UseCustomDisclaimer = true;
  config.SaveSettings(ini);
  EXPECT_EQ(ini.ReadSection("PensionMax_Report"), (std::vector<std::string>{"Font_Body_Size", "BottomOffsetHeader"}));
  EXPECT_EQ(ini.ReadInteger("PensionMax_Report", "Font_Body_Size", 0), 12);
  EXPECT_EQ(ini.ReadSection("Pension_Max_Custom_Disclaimer"), (std::vector<std::string>{"UseCustomDisclaimer"}));
  const TPensionMaxConfig loaded = Loaded(ini);
  EXPECT_EQ(loaded.BodyFont.Size(), 12);
  EXPECT_DOUBLE_EQ(loaded.BottomOffsetHeader, 0.2);
  EXPECT_DOUBLE_EQ(loaded.BottomOffsetBody, 0.25);
}

TEST(PensionMaxConfig, TheDefaultDisclaimerRendersAsFourParagraphs) {
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
  }
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(TPensionMaxConfig::DefaultDisclaimer()));
  EXPECT_EQ(doc.blockCount(), 4);
  EXPECT_TRUE(doc.firstBlock().text().startsWith("When retiring, important decisions"));
  EXPECT_TRUE(doc.lastBlock().text().endsWith("will affect the actual results."));
}

TEST(PensionMaxConfig, ACustomDisclaimerTypedAsTextComesBackAsThatText) {
  TPensionMaxConfig config;
  config.CustomDisclaimer = richtext::PlainTextToHtml("<b>x</b> & y");
  config.CustomDisclaimerHeader = "Note & <i>";
  TMemIniFile ini;
  config.SaveSettings(ini);
  const TPensionMaxConfig loaded = Loaded(ini);
  EXPECT_EQ(loaded.CustomDisclaimer, config.CustomDisclaimer);
  EXPECT_EQ(loaded.CustomDisclaimerHeader, "Note & <i>");
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(loaded.CustomDisclaimer));
  EXPECT_EQ(doc.toPlainText().toStdString(), "<b>x</b> & y");
}

TEST(PensionMaxConfig, AStoredRtfDisclaimerLoadsAsItsTextAndSavesAsHtml) {
  TMemIniFile ini;
  ini.WriteString("Pension_Max_Custom_Disclaimer", "CustomDisclaimer",
                  URLEncodeStr("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Old <text>\\par Second}"));
  const TPensionMaxConfig loaded = Loaded(ini);
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(loaded.CustomDisclaimer));
  EXPECT_EQ(doc.toPlainText().toStdString(), "Old <text>\nSecond");
  TPensionMaxConfig copy = loaded;
  TMemIniFile saved;
  copy.SaveSettings(saved);
  const std::string stored = URLDecodeStr(saved.ReadString("Pension_Max_Custom_Disclaimer", "CustomDisclaimer", ""));
  EXPECT_EQ(stored.find("\\rtf"), std::string::npos);
  EXPECT_EQ(stored, "<p>Old &lt;text&gt;</p><p>Second</p>");
}

TEST(PensionMaxConfig, StartUpRegistrationGivesThePensionMaxSettings) {
  RegisterGapSettingsClasses();
  ASSERT_NE(GetConfig(), nullptr);
  EXPECT_NE(GetConfig()->Get<TPensionMaxConfig>("PensionMax"), nullptr);
}

}  // namespace
}  // namespace kivu
