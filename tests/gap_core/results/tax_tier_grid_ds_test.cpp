// The tax tier debug grid's rows: the year, then each tier's income of the
// year by the chosen kind, and the texts that stand for a cell it cannot read.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/results/tax_tier_grid_ds.h"
#include "model/tax/tax_bracket_tiers.h"

namespace kivu::test {
namespace {

class TaxTierGrid : public ::testing::Test, public TEngineHousehold {
protected:
  TRetireValuesTimePeriods Years{rmtAnnualTotal, &Calcs->ActMgr(), nullptr};
  TRecordingAct& Ira = AddIncome(Currency(0), "IRA");
  TTaxBracketTiers Tiers;
  TTaxTierGridDataSource Source;

  TaxTierGrid() {
    // The withdrawal went in the 22 % bracket, taxed at 12 %: 880 after tax, 120 taxes.
    TTaxBracketTiers paid;
    paid.Add(22, 12, Currency(880), Currency(120));
    TRetireValuesTimePeriod& y = *Years.Add(D(2030, 12, 31), TRetirementStatusSet{csClient}, itpBothRetired);
    y.AddAccount(&Ira, rartRequired, Currency(1000), Currency(1000), Currency(880), Currency(), Currency(),
                 Currency(), &paid);
    Years.Add(D(2031, 12, 31), TRetirementStatusSet{csClient}, itpBothRetired);
    Tiers.Add(22, 12, Currency(), Currency());
  }
};

TEST_F(TaxTierGrid, ATiersColumnShowsItsIncomeByTheChosenKind) {
  EXPECT_EQ(TaxTierCaption(22, 12), "22% / 12%");
  EXPECT_EQ(TaxTierCaption(12.5, 10), "12.5% / 10%");
  int reloads = 0;
  Source.AddDataChangedListener([&reloads] { ++reloads; });
  Source.SetYears(&Years);
  Source.SetTiers(&Tiers);
  EXPECT_EQ(reloads, 2);
  ASSERT_EQ(Source.RecordCount(), 2);
  EXPECT_EQ(Source.GetValue(0, 0), Variant("2030"));
  struct Case {
    TGridTaxDataType Type;
    double Year1;
  };
  for (const Case& c : {Case{gtdtPreTaxIncome, 1000}, Case{gtdtAfterTaxIncome, 880}, Case{gtdtTaxesPaid, 120}}) {
    SCOPED_TRACE(c.Type);
    Source.SetDataType(c.Type);
    EXPECT_EQ(Source.GetValue(0, 1), Variant(c.Year1));
    EXPECT_EQ(Source.GetValue(1, 1), Variant(0.0));
  }
  const int before = reloads;
  Source.SetDataType(gtdtTaxesPaid);  // unchanged: no reload
  EXPECT_EQ(reloads, before);
}

TEST_F(TaxTierGrid, CellsItCannotReadSayWhy) {
  Source.SetYears(&Years);
  EXPECT_EQ(Source.GetValue(0, 0), Variant(-2));  // no tiers yet
  TTaxBracketTiers none;
  Source.SetTiers(&none);
  EXPECT_EQ(Source.RecordCount(), 2);  // one row per year, only the year
  EXPECT_EQ(Source.GetValue(1, 0), Variant("2031"));
  Source.SetTiers(&Tiers);
  EXPECT_EQ(Source.GetValue(0, 2), Variant("2/1"));
  EXPECT_EQ(Source.GetValue(0, -1), Variant("-1/1"));
  EXPECT_EQ(Source.GetValue(5, 1), Variant(-3));
  Source.SetYears(nullptr);
  EXPECT_EQ(Source.RecordCount(), 0);
}

}  // namespace
}  // namespace kivu::test
