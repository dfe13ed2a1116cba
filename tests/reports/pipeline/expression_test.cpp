#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <string>

#include "reports/pipeline/expression.h"
#include "reports/pipeline/report_errors.h"

namespace kivu::report {
namespace {

class MapContext : public ExpressionContext {
public:
  std::map<std::string, Variant> Fields;  // "pl.Field" or ".Field" for the enclosing pipeline
  Variant FieldValue(std::string_view aPipeline, std::string_view aField) override {
    auto found = Fields.find(std::string(aPipeline) + "." + std::string(aField));
    return found == Fields.end() ? Variant::Null() : found->second;
  }
  bool SystemValue(std::string_view aName, Variant& aValue) override {
    if (aName != "Page") return false;
    aValue = Variant(2);
    return true;
  }
  int PipelineRecordCount(std::string_view) override { return 3; }
  int PipelineRecordIndex(std::string_view) override { return 2; }
};

TEST(Expressions, Evaluate) {
  MapContext context;
  context.Fields = {{"pl.Amount", Variant(1234.5)}, {".GroupIdx", Variant(1)}, {"pl.Name", Variant("Ann")},
                    {"pl.Missing", Variant::Null()}};
  struct Case {
    const char* Text;
    Variant Expected;
  };
  const Case cases[] = {
      {"1 + 2 * 3", Variant(7)},
      {"(1 + 2) * 3", Variant(9)},
      {"7 mod 4", Variant(3)},
      {"1 / 4", Variant(0.25)},
      {"'a''b' + pl.Name", Variant("a'bAnn")},
      {"GroupIdx > 0 and not false", Variant(true)},
      {"if(pl.Missing, 'yes', 'no')", Variant("no")},
      {"pl.Missing + 1", Variant::Null()},
      {"FormatFloat('#,##0.00', pl.Amount)", Variant("1,234.50")},
      {"FieldPercent(3, 4)", Variant("3.00%")},
      {"FieldPercent(-35.4558, 4)", Variant("-35.4558%")},
      {"FieldPercent(pl.Missing, 4)", Variant::Null()},
      // A count of decimals no field has: held to 18 (and none below zero), not a crash.
      {"FieldPercent(3, 10000000000 * 10000000000 * 10000000000)", Variant("3.00%")},
      {"FieldPercent(3.125, 10000000000 * 10000000000)", Variant("3.125%")},
      {"FieldPercent(3, -10000000000 * 10000000000)", Variant("3%")},
      {"Format('%s is %d', pl.Name, 3)", Variant("Ann is 3")},
      {"Color(pl.Missing)", Variant(static_cast<std::int64_t>(kNoColor))},
      {"Color(255)", Variant(static_cast<std::int64_t>(255))},
      // Past what a colour (or any 64-bit number) can be: no colour, not a crash.
      {"Color(10000000000 * 10000000000 * 10000000000)", Variant(static_cast<std::int64_t>(kNoColor))},
      {"Page", Variant(2)},
      {"IsLastRecord(plX) and not IsFristRecord(plX)", Variant(true)},
      {"-GroupIdx", Variant(-1)},
  };
  for (const auto& c : cases) EXPECT_EQ(Expression::Parse(c.Text).Evaluate(context), c.Expected) << c.Text;
}

// Integer arithmetic that leaves the 64-bit range goes on in floating point,
// as a mixed integer and float operation does; the remainder by -1 is 0.
TEST(Expressions, IntegerArithmeticNeverOverflows) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  MapContext context;
  context.Fields = {{"pl.Min", Variant(kMin)}, {"pl.Max", Variant(kMax)}, {"pl.Big", Variant(std::int64_t{1} << 62)}};
  struct Case {
    const char* Text;
    Variant Expected;
  };
  const Case cases[] = {
      {"pl.Min mod -1", Variant(0)},
      {"pl.Max mod -1", Variant(0)},
      {"-7 mod 2", Variant(-1)},
      {"pl.Max + 1", Variant(static_cast<double>(kMax) + 1.0)},
      {"pl.Min - 1", Variant(static_cast<double>(kMin) - 1.0)},
      {"pl.Big * 4", Variant(static_cast<double>(std::int64_t{1} << 62) * 4.0)},
      {"pl.Min * -1", Variant(-static_cast<double>(kMin))},
      {"-pl.Min", Variant(-static_cast<double>(kMin))},
      {"pl.Max - 1", Variant(kMax - 1)},
      {"pl.Big * 2 - pl.Big * 2", Variant(0.0)},
  };
  for (const auto& c : cases) EXPECT_EQ(Expression::Parse(c.Text).Evaluate(context), c.Expected) << c.Text;
}

TEST(Expressions, TextTemplatesInterpolate) {
  MapContext context;
  context.Fields = {{"pl.Name", Variant("Ann")}, {"pl.Missing", Variant::Null()}};
  EXPECT_EQ(TextTemplate::Parse("Dear {pl.Name}{pl.Missing}, {{x}}").Evaluate(context), "Dear Ann, {x}");
  EXPECT_EQ(TextTemplate::Parse("{'}'}").Evaluate(context), "}");
  std::vector<FieldRef> refs;
  TextTemplate::Parse("{pl.Name} {if(Other, RecordCount(plY), 0)}").CollectFieldRefs(refs);
  ASSERT_EQ(refs.size(), 2u);  // a pipeline named as a record-test argument is no field
  EXPECT_EQ(refs[0].Pipeline, "pl");
  EXPECT_EQ(refs[1].Field, "Other");
}

TEST(Expressions, ErrorsNameTheColumn) {
  struct Case {
    const char* Text;
    int Column;
  };
  const Case cases[] = {
      {"1 +", 4}, {"(1", 3}, {"Nope(1)", 1}, {"'open", 1}, {"1 $ 2", 3}, {"if(1, 2)", 1}, {"a..b", 1},
  };
  for (const auto& c : cases) {
    try {
      Expression::Parse(c.Text, 5, 1);
      ADD_FAILURE() << c.Text;
    } catch (const TemplateError& e) {
      EXPECT_EQ(e.Line(), 5) << c.Text;
      EXPECT_EQ(e.Column(), c.Column) << c.Text << ": " << e.what();
    }
  }
  EXPECT_THROW(TextTemplate::Parse("a {b"), TemplateError);
  MapContext context;
  EXPECT_THROW(Expression::Parse("Format('%d', 'text')").Evaluate(context), TemplateError);
  EXPECT_THROW(Expression::Parse(std::string(200, '(') + "1" + std::string(200, ')')), TemplateError);
  EXPECT_THROW(Expression::Parse(std::string(kMaxExpressionLength + 1, '1')), TemplateError);
}

TEST(Expressions, FuzzedTextNeverCrashes) {
  const std::string seeds[] = {"if(a.b > 1, FormatFloat('0.00', x), 'n')", "-(1+2)*3 mod 4 <> 5 or not c",
                               "Format('%d%s', 1, 'x')", "{a} {b.c}"};
  const std::string alphabet = "()',.#+-*/=<>{} aZ09_";
  std::mt19937 random(66);
  MapContext context;
  for (int round = 0; round < 4000; ++round) {
    std::string text = seeds[round % 4];
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = random() % text.size();
      if (random() % 2) {
        text[at] = alphabet[random() % alphabet.size()];
      } else {
        text.erase(at, 1);
      }
    }
    try {
      TextTemplate::Parse(text).Evaluate(context);
    } catch (const TemplateError&) {
    }
  }
}

}  // namespace
}  // namespace kivu::report
