#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/pipeline/expression.h"
#include "reports/functions/pipeline_records.h"
#include "reports/functions/report_script_functions.h"
#include "reports/functions/report_text_functions.h"
#include "reports/functions/truncated_names.h"
#include "reports/records/report_variables.h"
#include "shared/diagnostic.h"

namespace kivu {
namespace {

class NoFields : public report::ExpressionContext {
public:
  Variant FieldValue(std::string_view, std::string_view) override { return Variant::Null(); }
  int PipelineRecordCount(std::string_view aName) override { return aName == "plRows" ? 7 : 0; }
};

Variant Eval(const std::string& aText) {
  NoFields context;
  return report::Expression::Parse(aText).Evaluate(context);
}

TEST(ReportTextFunctions, MoneyAndSimpleFormats) {
  EXPECT_EQ(FormatMoney(1234.56, false), "$1,235");
  EXPECT_EQ(FormatMoney(1234.56, true), "$1,234.56");
  EXPECT_EQ(FormatMoney(1234.5, false), "$1,235");
  EXPECT_EQ(FormatSimple("Total: %s", "5"), "Total: 5");
  EXPECT_EQ(FormatSimple("%-6s|", "ab"), "ab    |");
  EXPECT_EQ(FormatSimple("100%% of %s", "pay"), "100% of pay");
}

TEST(ReportTextFunctions, HostileFormatsComeBackAsWritten) {
  const char* hostile[] = {"%s%s%n", "%d", "%n", "%x", "%s %s", "%1:s", "%99999s", "%.99999s", "%", "%s%",
                           "%*s", "%p", "%-", "%2147483648s", "%s%s%s%s%s%s%s%s%s%s%s%s"};
  for (const char* format : hostile) {
    const int before = GetDiagnostic().Count() < GetDiagnostic().MaxEntries() ? GetDiagnostic().Count() : -1;
    EXPECT_EQ(FormatSimple(format, "x"), format);
    if (before >= 0) EXPECT_EQ(GetDiagnostic().Count(), before + 1) << format;
  }
}

TEST(ReportScriptFunctions, ReachableFromExpressions) {
  RegisterReportScriptFunctions();
  std::map<std::string, std::string> book = {{"General|Income", "Income"}, {"General|Age", "Age"}};
  SetReportPhraseLookup([&book](const std::string& aBook, const std::string& aKey) {
    auto found = book.find(aBook + "|" + aKey);
    return found == book.end() ? std::string() : found->second;
  });
  struct Case {
    const char* Text;
    Variant Expected;
  };
  const Case cases[] = {
      {"FormatMoney(1234.56, false)", Variant("$1,235")},
      {"FormatMoney(1234.56, true)", Variant("$1,234.56")},
      {"FormatSimple('Total: %s', '5')", Variant("Total: 5")},
      {"FormatSimple('%s%s%n', 'x')", Variant("%s%s%n")},
      {"TrimmedPercent(12.5, 2)", Variant("12.5%")},
      {"MaxFloat(2, 3.5)", Variant(3.5)},
      {"GetValueInBook('General', 'Income')", Variant("Income")},
      {"GetValueInBook('General', 'Missing')", Variant("")},
      {"GetDBPipelineRecordCount(plRows)", Variant(7)},
      {"BandColumnPositions(1.23456, 2, 3, 4)", Variant("0,1.2345,3.7035,7.407")},
      {"GetContribAnalysisColumnWidth(3)", Variant(2.5)},
      {"ppMMToScrrenPixels(25400)", Variant(96)},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.Text).ToString(), c.Expected.ToString()) << c.Text;
  SetReportPhraseLookup(nullptr);
  EXPECT_EQ(GetValueInBook("General", "Income"), "");

  Eval("SetReportVariable('TotalIncome', 1500)");
  EXPECT_EQ(GetKIVUReportVariables().GetByName("totalincome")->Value().ToString(), "1500");
  UnnamedTruncatedNames().Add("Long", "L...");
  Eval("ResetTruncatedLabels()");
  EXPECT_EQ(UnnamedTruncatedNames().Count(), 0);
}

TEST(PipelineRecords, FirstLastAndCount) {
  report::JitPipeline pipe("plRows");
  pipe.SetRecordCount(3);
  EXPECT_EQ(GetDBPipelineRecordCount(&pipe), 3);
  EXPECT_TRUE(IsFirstRecord(&pipe));
  EXPECT_FALSE(IsLastRecord(&pipe));
  pipe.SetRecordIndex(2);
  EXPECT_TRUE(IsLastRecord(&pipe));
  EXPECT_FALSE(IsFirstRecord(&pipe));
  EXPECT_EQ(GetDBPipelineRecordCount(nullptr), 0);
  EXPECT_FALSE(IsLastRecord(nullptr));
  EXPECT_FALSE(IsFirstRecord(nullptr));
}

}  // namespace
}  // namespace kivu
