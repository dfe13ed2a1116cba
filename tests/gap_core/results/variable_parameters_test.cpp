#include "gap_core/results/variable_parameters.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

const std::string kPossessive = "\xE2\x80\x99s";

TEST(VariableParameters, ParseSplitsNameAndParameters) {
  TVariableParameters p;
  EXPECT_EQ(p.Parse("Person<" + kPossessive + ">"), "Person");
  ASSERT_EQ(p.Count(), 1);
  EXPECT_EQ(p.Items(0).Param(), kPossessive);
  EXPECT_EQ(p.Items(0).Position(), vpAfter);

  EXPECT_EQ(p.Parse("<a>PreROR<d:1>"), "PreROR");
  ASSERT_EQ(p.Count(), 2);
  EXPECT_EQ(p.Items(0).Position(), vpBefore);
  EXPECT_EQ(p.Items(1).Param(), "d");
  EXPECT_EQ(p.Items(1).Value(), 1);

  // An unclosed "<" stays, and all that follows it.
  EXPECT_EQ(p.Parse("Rate<d:1>x<open"), "Ratex<open");
  EXPECT_EQ(p.Count(), 1);
}

TEST(VariableParameters, AddSplitsValues) {
  TVariableParameters p;
  EXPECT_EQ(p.Add(vpAfter, ":5").Param(), ":5");
  EXPECT_EQ(p.Add(vpAfter, ":5").Value(), 0);
  EXPECT_EQ(p.Add(vpAfter, "d:x").Value(), -1);
  EXPECT_EQ(p.Add(vpAfter, "d:3").Value(), 3);
  EXPECT_EQ(p.DecimalsParam(2), 3);
  EXPECT_EQ(p.IndexOfParam("D"), 3);
  EXPECT_EQ(p.IndexOfParam("a"), -1);
}

TEST(VariableParameters, RulesAsOneTable) {
  struct Case {
    std::string variable;
    std::string value;  // empty: a percentage case
    double percent;
    std::string expected;
  };
  const Case cases[] = {
      {"Person<" + kPossessive + ">", "James", 0, "James\xE2\x80\x99"},
      {"Person<" + kPossessive + ">", "Anna", 0, "Anna" + kPossessive},
      {"Person<'s>", "Anna", 0, "Anna" + kPossessive},
      {"Person<" + kPossessive + ">", "", 0, ""},
      {"<a>Plan", "Annuity", 0, "an Annuity"},
      {"<a>Plan", "pension", 0, "a pension"},
      {"<a>Rate", "", 8, "an 8%"},
      {"<a>Rate", "", 80, "an 80%"},
      {"<a>Rate", "", 11.5, "an 11.5%"},
      {"<a>Rate", "", 18, "an 18%"},
      {"<a>Rate", "", 1, "a 1%"},
      {"<a>Rate", "", 5, "a 5%"},
      {"<a>Rate", "", 12, "a 12%"},
      {"<a>Rate", "", 19, "a 19%"},
      {"Rate<d:1>", "", 6.5, "6.5%"},
      {"Rate<d:1>", "", 6.0, "6%"},
      {"Rate", "", 6.125, "6.13%"},
  };
  for (const Case& c : cases) {
    TVariableParameters p;
    p.Parse(c.variable);
    const std::string value = c.value.empty() && c.expected.find('%') != std::string::npos
                                  ? p.FormattedPercent(2, c.percent)
                                  : c.value;
    // The article of a percentage is used up, so AddParams adds no second one.
    EXPECT_EQ(p.AddParams(value), c.expected) << c.variable << " " << c.value << c.percent;
  }
}

}  // namespace
}  // namespace kivu
