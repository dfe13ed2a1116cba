// The chart series read from the yearly rows: a component that ends drops
// vertically at the age of its last year, and a paid-up option that still
// insures shows on the coverage chart.
#include "gap/fegli/data/fegli_chart_series.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TFEGLIYears Rows(int aFirstAge, int aCount, int aOptionCYears) {
  TFEGLIYears years;
  for (int i = 0; i < aCount; ++i) {
    const bool c = i < aOptionCYears;
    years.Add(EncodeDate(2027 + i, 1, 1), aFirstAge + i, false, Currency(1000.0), Currency(), Currency(), Currency(),
              Currency(50000.0), Currency(100.0), Currency(), Currency(), Currency(), Currency(),
              c ? Currency(5000.0) : Currency(), c ? Currency(30.0) : Currency());
  }
  return years;
}

const TFEGLIChartSeries& Named(const std::vector<TFEGLIChartSeries>& aSeries, const std::string& aTitle) {
  for (const TFEGLIChartSeries& s : aSeries)
    if (s.Title == aTitle) return s;
  static const TFEGLIChartSeries none;
  ADD_FAILURE() << aTitle << " missing";
  return none;
}

TEST(FEGLIChartSeries, OptionCEndingEarlyDropsAndEveryOtherSeriesRepeatsItsPoint) {
  const std::vector<TFEGLIChartSeries> s = FEGLIChartSeries(Rows(50, 5, 2), fivPremium, false);
  ASSERT_EQ(s.size(), 2u);
  const TFEGLIChartSeries& c = Named(s, "Option C");
  const TFEGLIChartSeries& basic = Named(s, "Basic Coverage");
  // Five rows and one repeated point at 51, the age of Option C's last year.
  ASSERT_EQ(c.Points.size(), 6u);
  EXPECT_EQ(c.Points[1].Age, 51);
  EXPECT_EQ(c.Points[1].Value, 30.0);
  EXPECT_EQ(c.Points[2].Age, 51);
  EXPECT_FALSE(c.Points[2].Value.has_value());
  EXPECT_FALSE(c.Points[3].Value.has_value());
  ASSERT_EQ(basic.Points.size(), 6u);
  EXPECT_EQ(basic.Points[2].Age, 51);
  EXPECT_EQ(basic.Points[2].Value, 100.0);
}

TEST(FEGLIChartSeries, APaidUpOptionBShowsOnTheCoverageChartOnly) {
  TFEGLIYears years;
  for (int age = 70; age < 73; ++age)
    years.Add(EncodeDate(2027 + age - 70, 1, 1), age, true, Currency(), Currency(), Currency(), Currency(),
              Currency(20000.0), Currency(), Currency(), Currency(), Currency(40000.0), Currency(), Currency(),
              Currency());
  const auto coverage = FEGLIChartSeries(years, fivCoverage, false);
  ASSERT_EQ(coverage.size(), 2u);
  EXPECT_EQ(coverage[1].Title, "Option B");
  EXPECT_EQ(coverage[1].Points.front().Value, 40000.0);
  EXPECT_EQ(FEGLIChartSeries(years, fivPremium, false).size(), 1u);
}

TEST(FEGLIChartSeries, TheCoverageLineJoinsOnlyTheAccumulatedChart) {
  const TFEGLIYears years = Rows(50, 3, 0);
  const auto accum = FEGLIChartSeries(years, fivAccumPremium, true);
  ASSERT_EQ(accum.size(), 2u);
  EXPECT_TRUE(accum.back().Line);
  EXPECT_EQ(accum.back().Points.front().Value, 50000.0);
  EXPECT_EQ(FEGLIChartSeries(years, fivPremium, true).size(), 1u);
}

TEST(FEGLIChartSeries, GraphicNamesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(FEGLIChartKindOf("fegliamount"), fivCoverage);
  EXPECT_EQ(FEGLIChartKindOf("FEGLIPremium"), fivPremium);
  EXPECT_EQ(FEGLIChartKindOf("FEGLIAccumPremium"), fivAccumPremium);
  EXPECT_FALSE(FEGLIChartKindOf("FEGLI").has_value());
  EXPECT_EQ(FEGLIChartKind(fivCoverage).Title, "FEGLI Coverage by Age");
}

TEST(FEGLIChartSeries, APersonsPictureNameNamesTheKindAndThePerson) {
  struct Case {
    const char* Name;
    std::optional<TFEGLIInsuranceValue> Kind;
    std::optional<TClientSpouse> Person;
  };
  for (const Case& c : std::vector<Case>{{"FEGLIPremium", fivPremium, std::nullopt},
                                         {"FEGLIPremium_Client", fivPremium, csClient},
                                         {"fegliamount_spouse", fivCoverage, csSpouse},
                                         {"FEGLIAccumPremium_Spouse", fivAccumPremium, csSpouse},
                                         {"FEGLIPremium_Walter", std::nullopt, std::nullopt},
                                         {"FEGLI_Client", std::nullopt, std::nullopt}}) {
    const auto request = FEGLIChartRequestOf(c.Name);
    ASSERT_EQ(request.has_value(), c.Kind.has_value()) << c.Name;
    if (!request) continue;
    EXPECT_EQ(request->Kind, *c.Kind) << c.Name;
    EXPECT_EQ(request->Person, c.Person) << c.Name;
  }
  EXPECT_EQ(FEGLIPersonGraphicName(fivCoverage, csSpouse), "FEGLIAmount_Spouse");
  EXPECT_EQ(FEGLIPersonChartTitle(fivPremium, "Jane Doe"), "Jane Doe: Annual Premium by Age");
  EXPECT_EQ(FEGLIPersonChartTitle(fivPremium, ""), "Annual Premium by Age");
}

}  // namespace
}  // namespace kivu

#include "pension/federal/fegli_codes.h"

namespace kivu {
namespace {

// Basic with Option B three times pay is spelled with the digit nine.
TEST(FEGLICodeTable, BasicWithOptionBThreeTimesIsNinetyNotALetter) {
  const TFEGLICode* code = FindFEGLICode("90");
  ASSERT_NE(code, nullptr);
  EXPECT_TRUE(code->Basic);
  EXPECT_FALSE(code->OptionA);
  EXPECT_EQ(code->OptionBMulti, 3);
  EXPECT_FALSE(code->OptionC);
  EXPECT_EQ(FindFEGLICode("O0"), nullptr);
  EXPECT_EQ(FEGLICodes().size(), 75u);
  EXPECT_EQ(FEGLICodes()[39].FEGLICode, "90");
}

}  // namespace
}  // namespace kivu
