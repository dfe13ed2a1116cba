// Texts and rules of the federal gap analysis report.
#include "datamodules/gap_fed_report_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/tsp/tsp_lifecycle_funds.h"

namespace kivu {
namespace {

class TFund : public TBaseTSPLifeCycleFund {
public:
  TFund(int aID, bool aActive) : FID(aID), FActive(aActive) {}
  int ID() const override { return FID; }
  bool IsActive() const override { return FActive; }
  bool HasExpired() const override { return !FActive; }

private:
  int FID;
  bool FActive;
};

TEST(FedReportTexts, ContributionAndRateSentences) {
  struct TCase {
    int Method;
    bool Roth;
    const char* Expected;
  };
  for (const TCase& c : {TCase{0, false, "5.5% of Income"}, TCase{1, false, "$100 per Paycheck"},
                         TCase{2, true, "60% of Maximum"}, TCase{2, false, "Maximum"}, TCase{3, false, "Undefined"},
                         TCase{-1, true, "Undefined"}})
    EXPECT_EQ(FedTSPContributionText(c.Method, 5.5, Currency(100), c.Roth, 60), c.Expected) << c.Method;

  EXPECT_EQ(FedTSPRORSentence(6, true, 7.25),
            "For Accumulation the Hypothetical Rate of Return is 6% for the Pre-Tax Account, and 7.25% for the Roth "
            "Account.");
  EXPECT_EQ(FedTSPRORSentence(6, true, 6), "For Accumulation the Hypothetical Rate of Return is 6%.");
  EXPECT_EQ(FedTSPRORSentence(6, false, 7.25), "For Accumulation the Hypothetical Rate of Return is 6%.");
  EXPECT_EQ(FedAnnualIncomeText(Currency(48000)), "$48,000  ($4,000 monthly)");
}

TEST(FedReportTexts, OptionCostsOffsetAndNames) {
  const TFedOptionCost primary = FedOptionCost(true, Currency(2000), Currency(2000));
  EXPECT_EQ(primary.Monthly, "N/A");
  EXPECT_EQ(primary.Annual, "N/A");
  // The primary income is rounded to whole money before the option's is taken off.
  const TFedOptionCost survivor = FedOptionCost(false, Currency(2000.40), Currency(1800));
  EXPECT_EQ(survivor.Monthly, "$200");
  EXPECT_EQ(survivor.Annual, "$2,400");

  EXPECT_EQ(FedCSRSOffsetText(Currency(650), 60), "$650, Starting At Age 62");
  EXPECT_EQ(FedCSRSOffsetText(Currency(650), 62), "$650");
  EXPECT_EQ(TSPActKindName(tspattRoth), "Roth Account");
  EXPECT_EQ(TSPActKindName(tspattPreTax), "Pre-Tax Account");
  EXPECT_STREQ(FedEmployeeTypeName(4), "Custom & Border Patrol");
  EXPECT_STREQ(FedRetireTypeName(1), "Voluntary Early Retirement Authority (VERA)");
  EXPECT_STREQ(FedRetireTypeName(9), "");
}

TEST(FedReportTexts, HighlightedFundsAreTheIncomeFundAndEveryOtherFromTheLatest) {
  TBaseTSPLifeCycleFunds funds;
  funds.Add(std::make_unique<TFund>(3, true));
  funds.Add(std::make_unique<TFund>(2020, true));  // below the year
  for (int year = 2025; year <= 2075; year += 5) funds.Add(std::make_unique<TFund>(year, true));
  std::vector<int> ids;
  for (const TBaseTSPLifeCycleFund* fund : FedFundsToHighlight(funds, 2025)) ids.push_back(fund->ID());
  EXPECT_EQ(ids, (std::vector<int>{3, 2035, 2045, 2055, 2065, 2075}));

  // An inactive fund is not counted in the every-other walk.
  TBaseTSPLifeCycleFunds fewer;
  fewer.Add(std::make_unique<TFund>(3, true));
  fewer.Add(std::make_unique<TFund>(2030, true));
  fewer.Add(std::make_unique<TFund>(2035, true));
  fewer.Add(std::make_unique<TFund>(2040, false));
  ids.clear();
  for (const TBaseTSPLifeCycleFund* fund : FedFundsToHighlight(fewer, 2025)) ids.push_back(fund->ID());
  EXPECT_EQ(ids, (std::vector<int>{3, 2035}));
}

// An estimator that answers the start age's benefit and may fail.
struct TFakeEstimator {
  int StartMethod() const { return Method; }
  void SetStartMethod(int aValue) { Method = aValue; }
  double ManualStartAge() const { return Age; }
  void SetManualStartAge(double aValue) { Age = aValue; }
  Currency MonthlyValue() {
    if (Fail) throw std::runtime_error("no earnings record");
    return Currency(Age * 30);
  }
  int Method = 1;
  double Age = 64;
  bool Fail = false;
};

TEST(FedReportTexts, SocialSecurityBlockByAgeRestoresTheEstimator) {
  struct TCase {
    double Age;
    std::vector<std::string> Headers;
  };
  const TCase cases[] = {{60, {"Age 62", "Full Retire. Age", "Age 70"}},
                         {63, {"Full Retire. Age", "Age 70", ""}},
                         {68, {"Age 70", "", ""}},
                         {70, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Age);
    TGrid4ColumnItems rows;
    TFakeEstimator estimator;
    AddFedSSBlock(rows, estimator, 3, c.Age, 67);
    EXPECT_EQ(estimator.Method, 1);
    EXPECT_EQ(estimator.Age, 64);
    if (c.Headers.empty()) {
      EXPECT_EQ(rows.Count(), 0);
      continue;
    }
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows[1]->Caption(), "Social Security");
    EXPECT_EQ(rows[2]->RecType(), g4t3ClmHeader);
    EXPECT_EQ(rows[2]->Value1(), c.Headers[0]);
    EXPECT_EQ(rows[2]->Value2(), c.Headers[1]);
    EXPECT_EQ(rows[2]->Value3(), c.Headers[2]);
    EXPECT_EQ(rows[3]->Caption(), "Est. Monthly Income");
    // Each amount stands in its age's column: the benefit at 70 is 70 × $30.
    const std::string values[] = {rows[3]->Value1(), rows[3]->Value2(), rows[3]->Value3()};
    for (int i = 0; i < 3; ++i) {
      if (c.Headers[i] == "Age 70") {
        EXPECT_EQ(values[i], "$2,100");
      } else if (c.Headers[i] == "Age 62") {
        EXPECT_EQ(values[i], "$1,860");
      } else if (c.Headers[i].empty()) {
        EXPECT_EQ(values[i], "");
      }
    }
  }
  TGrid4ColumnItems rows;
  TFakeEstimator failing;
  failing.Fail = true;
  EXPECT_THROW(AddFedSSBlock(rows, failing, 3, 63, 67), std::runtime_error);
  EXPECT_EQ(failing.Method, 1);
  EXPECT_EQ(failing.Age, 64);
}

}  // namespace
}  // namespace kivu
