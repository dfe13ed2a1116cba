// Client pay in the salary details reaches only the diagnostic logger, and
// only while it is switched on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/diagnostic.h"
#include "shared/file_routines.h"

namespace kivu {
namespace {

class DBAccountLoggingTest : public ::testing::Test {
protected:
  void SetUp() override {
    FFile = MakeTempFileName("kivu_pension_log");
    FOldFile = DiagLogger().LogFileName();
    DiagLogger().SetLogFileName(FFile);
    GetDiagnostic().Clear();
    H.AddDBPlan(900, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); });
    H.Client->SetPayrollIncome(Currency(72000));
    H.Client->SetPlanID(900);
  }
  void TearDown() override {
    SetCommandLine(std::vector<std::string>{"kivu"});
    InitCodeSiteLogging();
    DiagLogger().SetLogFileName(FOldFile);
    std::remove(FFile.c_str());
  }
  void Logging(bool aOn) {
    SetCommandLine(aOn ? std::vector<std::string>{"kivu", "/CS"} : std::vector<std::string>{"kivu"});
    InitCodeSiteLogging();
  }
  std::string LogText() const {
    std::ifstream in(FFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string DiagnosticText() const {
    std::string text;
    for (const std::string& line : GetDiagnostic().Lines()) text += line + "\n";
    return text;
  }

  test::PensionHousehold H;
  std::string FFile, FOldFile;
};

TEST_F(DBAccountLoggingTest, SalaryDetailsOnlyWithTheLoggerOn) {
  Logging(false);
  H.Client->DBAct()->Calculate();
  EXPECT_GT(H.Client->DBAct()->FAS(), Currency());
  EXPECT_EQ(LogText(), "");
  EXPECT_EQ(DiagnosticText(), "");

  Logging(true);
  H.Client->DBAct()->Calculate();
  const std::string log = LogText();
  EXPECT_NE(log.find("FAS Methods"), std::string::npos) << log;
  EXPECT_NE(log.find("Current Method"), std::string::npos) << log;
  EXPECT_NE(log.find("TDBAccount.Calculate [Plan 900:900]"), std::string::npos) << log;
  EXPECT_EQ(DiagnosticText().find("FAS"), std::string::npos);
}

}  // namespace
}  // namespace kivu
