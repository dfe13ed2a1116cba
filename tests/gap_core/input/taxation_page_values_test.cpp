// The Taxation input page's rules without a window: the tax factor of the
// track-bar positions with its texts, the neutral positions, and the preview
// of combined brackets against the published 2026 IRS brackets (Rev. Proc.
// 2025-32: single filers 10 % to $12,400, 12 % to $50,400, 22 % to $105,700;
// married filing jointly 10 % to $24,800, 12 % to $100,800, 22 % to $211,400).
#include "gap_core/input/taxation_page_values.h"

#include <gtest/gtest.h>

#include "engine/retire_income_dollar_model.h"
#include "model/tax/federal_tax_tables.h"

namespace kivu {
namespace {

TEST(TaxationPageValues, TheFactorOfEachPositionAndItsTexts) {
  const struct {
    int Position;
    double Factor;
    const char* Hint;
  } cases[] = {{0, 0.5, "50%"}, {5, 1.0, "100%"}, {10, 1.5, "150%"}, {25, 3.0, "300%"}, {7, 1.2, "120%"}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TaxFactorOfPosition(c.Position), c.Factor, 1e-9) << c.Position;
    EXPECT_EQ(TaxFactorPercentText(c.Position), c.Hint);
  }
  EXPECT_EQ(TaxFactorRateLabel(1.5), "[150%]");
  EXPECT_EQ(TaxFactorYearLabel(3), "[Year #3]");
}

TEST(TaxationPageValues, PositionsOutsideTheBarsAreNeutral) {
  EXPECT_EQ(CheckedTaxFactorRate(-1), 5);
  EXPECT_EQ(CheckedTaxFactorRate(26), 5);
  EXPECT_EQ(CheckedTaxFactorRate(25), 25);
  EXPECT_EQ(CheckedTaxFactorYear(0), 1);
  EXPECT_EQ(CheckedTaxFactorYear(26), 1);
  EXPECT_EQ(CheckedTaxFactorYear(25), 25);
}

class TaxPreview : public ::testing::Test {
protected:
  TaxPreview() : Model(nullptr, {}) {
    Model.SetFedTaxMethod(ftmInternalModel);
    Model.SetFedTaxModelID(42);  // 2026 single
    Model.SetFedDeduct(Currency(0));
  }
  TRetireIncomeDollarModel Model;
};

TEST_F(TaxPreview, WithoutDeductionsTheBoundsAreThePublishedOnes) {
  ASSERT_NE(FederalTaxTableModelClasses().ByID(42), nullptr);
  ASSERT_EQ(FederalTaxTableModelClasses().ByID(42)->Descrip(), "2026 Single");
  const auto rows = TaxPreviewRows(Model, 2026, 3, false, 1, 90);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].Low, Currency(0));
  EXPECT_EQ(rows[0].High, Currency(12400));
  EXPECT_EQ(rows[0].Rate, 10);
  EXPECT_EQ(rows[1].High, Currency(50400));
  EXPECT_EQ(rows[1].Rate, 12);
  EXPECT_EQ(rows[2].High, Currency(105700));
  EXPECT_EQ(rows[1].BaseTax, Currency(1240));
  EXPECT_TRUE(rows.back().Unbounded);
  Model.SetFedTaxModelID(41);  // 2026 joint, the default table
  ASSERT_EQ(FederalTaxTableModelClasses().DefaultTable(), FederalTaxTableModelClasses().ByID(41));
  const auto joint = TaxPreviewRows(Model, 2026, 3, false, 1, 90);
  ASSERT_EQ(joint.size(), 7u);
  EXPECT_EQ(joint[0].High, Currency(24800));
  EXPECT_EQ(joint[1].High, Currency(100800));
  EXPECT_EQ(joint[2].High, Currency(211400));
  Model.SetFedTaxModelID(42);
  EXPECT_EQ(rows.back().Rate, 37);
  for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_FALSE(rows[i].Unbounded);
}

TEST_F(TaxPreview, TheFactorRaisesRatesCapsAndMergesThem) {
  // × 1.5: 15, 18, 33, 36, 48, 52.5, 55.5; a cap of 50 makes the top two one.
  const auto rows = TaxPreviewRows(Model, 2026, 0, true, 1.5, 50);
  ASSERT_EQ(rows.size(), 6u);
  const double rates[] = {15, 18, 33, 36, 48, 50};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Rate, rates[i]) << i;
  EXPECT_EQ(rows[4].High, Currency(256225));
  EXPECT_TRUE(rows[5].Unbounded);
  const auto uncapped = TaxPreviewRows(Model, 2026, 0, true, 1.5, 90);
  ASSERT_EQ(uncapped.size(), 7u);
  EXPECT_EQ(uncapped[5].Rate, 52.5);
}

TEST_F(TaxPreview, ADeductionAddsAZeroRateTier) {
  Model.SetFedDeduct(Currency(16100));
  const auto rows = TaxPreviewRows(Model, 2026, 0, false, 1, 90);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].Rate, 0);
  EXPECT_EQ(rows[0].High, Currency(16100));
  EXPECT_EQ(rows[1].High, Currency(16100 + 12400));
}

}  // namespace
}  // namespace kivu
