// TSP fund history: yearly rows, averages, the stored form, and a refresh
// that never loses the stored history.
#include <gtest/gtest.h>

#include <cmath>

#include "model/tsp/settings/register_tsp_settings.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "settings/config.h"
#include "settings/web/called_services.h"

namespace kivu {
namespace {

int Month(int aYear, int aMonth) { return static_cast<int>(EncodeDate(aYear, aMonth, 1)); }

TEST(TSPHistoricalData, YearlyRowsAndAverages) {
  TTSPHistoricalData data;
  for (int m = 1; m <= 12; ++m) data.MonthlyData().Add(Month(2023, m), 0.2, 0.1, 1, 0, 0, false, false);
  for (int m = 1; m <= 12; ++m) data.MonthlyData().Add(Month(2024, m), 0.3, 0.1, 2, 1.5, 0, true, false);
  data.CalcAnnualData();
  ASSERT_EQ(data.AnnualData().Count(), 2);
  EXPECT_NEAR(data.AnnualData()[0].FGRate, (std::pow(1.002, 12) - 1) * 100, 1e-12);  // about 2.4266, not rounded
  EXPECT_EQ(data.AnnualData()[0].FDate, Month(2023, 1));
  EXPECT_FALSE(data.AnnualData()[0].FHasSRate);
  EXPECT_TRUE(data.AnnualData()[1].FHasSRate);
  // 24 months stored: a five-year average takes those 24.
  EXPECT_DOUBLE_EQ(data.GetHistoricalAverage(tspC, 5),
                   std::round((std::pow(std::pow(1.01, 12) * std::pow(1.02, 12), 12.0 / 24) - 1) * 1e6) / 1e4);
  EXPECT_DOUBLE_EQ(data.GetHistoricalAverage(tspS, 1), std::round((std::pow(1.015, 12) - 1) * 1e6) / 1e4);
  EXPECT_EQ(data.GetHistoricalAverage(tspI, 0), 0);  // no month has an I rate
}

TEST(TSPHistoricalData, StoredFormSkipsBadItemsAndIsWrittenOnlyAfterARefresh) {
  TMemIniFile ini;
  ini.WriteInteger("TSPHistoricData", "Count", 3);
  ini.WriteInteger("TSPHistoricData0", "Date", Month(2024, 2));
  ini.WriteFloat("TSPHistoricData0", "G", 0.3);
  ini.WriteFloat("TSPHistoricData0", "S", 1.5);
  ini.WriteInteger("TSPHistoricData1", "Date", -5);
  ini.WriteInteger("TSPHistoricData2", "Date", Month(2024, 1));
  TTSPHistoricalData data;
  data.LoadSettings(ini);
  ASSERT_EQ(data.MonthlyData().Count(), 2);
  EXPECT_EQ(data.MonthlyData()[0].FDate, Month(2024, 1));  // sorted
  EXPECT_TRUE(data.MonthlyData()[1].FHasSRate);
  EXPECT_FALSE(data.MonthlyData()[1].FHasIRate);
  EXPECT_TRUE(data.HasTSPData());
  TMemIniFile out;
  data.SaveSettings(out);
  EXPECT_FALSE(out.ValueExists("TSPHistoricData", "Count"));
}

// The service as the web layer hands it out, answering what the test says.
class TFakeHistory : public ITSPHistory {
public:
  bool Answer = true;
  bool SendArray = true;
  int Records = 2;
  std::string Error;
  bool Throw = false;

  bool AddUpdateTSPValues(const std::string&, const std::string&, const TTSPHistoricalInfoArray*,
                          std::string&) override { return false; }
  bool DeleteTSPValues(const std::string&, const std::string&, const IntegerArray*, std::string&) override {
    return false;
  }
  bool GetTSPRateList(TDateTime aStartDate, std::unique_ptr<TTSPHistoricalInfoArray>& aRates,
                      std::string& aErrorMsg) override {
    EXPECT_EQ(aStartDate, -1);
    if (Throw) throw EKIVUException("connection refused");
    aErrorMsg = Error;
    if (SendArray) {
      aRates = std::make_unique<TTSPHistoricalInfoArray>();
      for (int i = 0; i < Records; ++i) {
        TSPHistoricalInfo* r = aRates->Add();
        r->SetRateDate(EncodeDate(2025, i + 1, 1) + 0.5);
        r->SetGRate(0.25);
        r->SetCRate(1.0);
        r->SetHasSRate(i == 1);
        r->SetSRate(i == 1 ? 2.0 : 0);
      }
    }
    return Answer;
  }
};

struct RefreshTest : ::testing::Test {
  TTSPHistoricalData Data;
  TFakeHistory Service;
  std::vector<std::string> Shown;
  std::string Stored;

  RefreshTest() {
    SetTSPDataErrorReport([this](const std::string& aCaption, const std::string& aText) {
      EXPECT_EQ(aCaption, "Error Accessing Historical TSP Data on Server");
      Shown.push_back(aText);
    });
    TMemIniFile ini;
    ini.WriteInteger("TSPHistoricData", "Count", 1);
    ini.WriteInteger("TSPHistoricData0", "Date", Month(2020, 1));
    ini.WriteFloat("TSPHistoricData0", "G", 0.1);
    Data.LoadSettings(ini);
    Stored = SavedAfterRefreshOf(Data);
  }
  ~RefreshTest() override { SetTSPDataErrorReport(nullptr); }

  // What the next save writes, over a text that already holds the old history.
  static std::string SavedAfterRefreshOf(TTSPHistoricalData& aData) {
    TMemIniFile ini;
    ini.WriteInteger("TSPHistoricData", "Count", 1);
    ini.WriteInteger("TSPHistoricData0", "Date", Month(2020, 1));
    ini.WriteFloat("TSPHistoricData0", "G", 0.1);
    aData.SaveSettings(ini);
    return ini.SaveToText();
  }
};

TEST_F(RefreshTest, AGoodReplyReplacesTheHistoryAndTheNextSaveWritesIt) {
  Data.UpdateHistoricalData(Service);
  EXPECT_TRUE(Shown.empty());
  ASSERT_EQ(Data.MonthlyData().Count(), 2);
  EXPECT_EQ(Data.MonthlyData()[0].FDate, Month(2025, 1));  // cut to the day
  EXPECT_TRUE(Data.MonthlyData()[1].FHasSRate);
  EXPECT_TRUE(Data.DataChanged());
  TMemIniFile out;
  Data.SaveSettings(out);
  EXPECT_EQ(out.ReadInteger("TSPHistoricData", "Count", 0), 2);
  EXPECT_EQ(out.ReadFloat("TSPHistoricData1", "S", 0), 2.0);
  EXPECT_FALSE(out.ValueExists("TSPHistoricData0", "S"));
}

TEST_F(RefreshTest, AFailedReplyKeepsTheStoredHistory) {
  struct Case { bool Answer, SendArray; int Records; const char* Error; bool Throw; const char* Shown; };
  const Case cases[] = {
      {false, true, 2, "Database offline", false,
       "The following error occurred accessing historical data on the server: Database offline"},
      {true, false, 0, "", false,
       "The following error occurred accessing historical data on the server: The web service sent no list."},
      {true, true, 0, "", false,
       "The following error occurred accessing historical data on the server: The web service sent no list."},
      {true, true, 2, "", true,
       "The following error occurred accessing historical data on the server: connection refused [EKIVUException]"},
  };
  for (const Case& c : cases) {
    Shown.clear();
    Service.Answer = c.Answer;
    Service.SendArray = c.SendArray;
    Service.Records = c.Records;
    Service.Error = c.Error;
    Service.Throw = c.Throw;
    if (c.Throw) EXPECT_THROW(Data.UpdateHistoricalData(Service), EKIVUException);
    else Data.UpdateHistoricalData(Service);
    EXPECT_EQ(Shown, std::vector<std::string>{c.Shown});
    EXPECT_FALSE(Data.DataChanged());
    ASSERT_EQ(Data.MonthlyData().Count(), 1);
    EXPECT_EQ(SavedAfterRefreshOf(Data), Stored);  // byte for byte
  }
}

TEST(TSPAnnuityRate, StoredFormSourceTextsAndTheAutomaticCheck) {
  ScopedFixedClock clock(EncodeDate(2026, 12, 16) + 0.4);
  TMemIniFile ini;
  ini.WriteInteger("TSPAnnuityRate", "DATA_TYPE", 7);
  TTSPAnnuityInterestRateConfig rate;
  rate.LoadSettings(ini);
  EXPECT_EQ(rate.DataType(), tartAutomatic);
  EXPECT_EQ(rate.AnnuityRate(), 2.0);
  EXPECT_TRUE(rate.UpdateAutomatically());
  EXPECT_EQ(rate.GetRateSourceDescrip(),
            "The TSP Annuity Interest Rate is using the default value.  It should be updated.");

  rate.SetAnnuityRateDate(EncodeDate(2026, 12, 1));
  EXPECT_FALSE(rate.AutoCheckForUpdate());  // this month's rate
  EXPECT_EQ(rate.GetRateSourceDescrip(), "The TSP Annuity Interest Rate from December, 2026.");
  rate.SetAnnuityRateDate(EncodeDate(2026, 11, 1));
  EXPECT_TRUE(rate.AutoCheckForUpdate());
  rate.SetLastAutoUpdteChecked(EncodeDate(2026, 12, 17) + 0.1);  // a check "tomorrow": the clock went back
  EXPECT_FALSE(rate.AutoCheckForUpdate());
  rate.SetLastAutoUpdteChecked(EncodeDate(2026, 12, 16) + 0.1);  // earlier today
  EXPECT_TRUE(rate.AutoCheckForUpdate());
  rate.SetDataType(tartManual);
  rate.SetAnnuityRateDate(EncodeDate(2026, 12, 2));
  EXPECT_TRUE(rate.AutoCheckForUpdate());
  EXPECT_EQ(rate.GetRateSourceDescrip(), "The TSP Annuity Interest Rate has been mannually entered on December 2, 2026.");
  rate.SetUpdateAutomatically(false);
  EXPECT_FALSE(rate.AutoCheckForUpdate());

  rate.SetAnnuityRate(4.875);
  TMemIniFile out;
  rate.SaveSettings(out);
  TTSPAnnuityInterestRateConfig back;
  back.LoadSettings(out);
  EXPECT_EQ(back.AnnuityRate(), 4.875);
  EXPECT_EQ(back.DataType(), tartManual);
  EXPECT_EQ(back.AnnuityRateDate(), EncodeDate(2026, 12, 2));
  EXPECT_DOUBLE_EQ(back.LastAutoUpdteChecked(), EncodeDate(2026, 12, 16) + 0.1);
  EXPECT_FALSE(back.UpdateAutomatically());
}

TEST(TSPSettings, TheSettingsRootFindsBothClassesAfterRegistration) {
  RegisterTSPSettings();
  TConfig* root = GetConfig();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->Get<TTSPHistoricalData>("TSPHistoricalData"), nullptr);
  EXPECT_NE(root->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity"), nullptr);
  FreeConfig();
}

}  // namespace
}  // namespace kivu
