// The rules of the distribution priority editor: the year a change goes to,
// the brackets an account draws from, the rows per mode, which drops are
// taken and the order a drop writes to the distribution manager.
#include "gap_core/results/act_dist_priority.h"

#include <gtest/gtest.h>

#include "engine/retire_act_dist_mgr.h"
#include "gap_core/results/db_option_household.h"

namespace kivu {
namespace {

TEST(ActDistPriority, ChangeYear) {
  struct Case {
    bool Writing, FirstYear;
    int Display, Retire, Year;
  };
  const Case cases[] = {
      {true, true, 2040, 2033, 0},     // "First Year of Retirement" while a later year shows
      {false, true, 2040, 2033, 2040},  // shown: the display year's own order
      {true, false, 2040, 2033, 2040},
      {true, false, 2033, 2033, 0},     // the retirement year is year 0
      {false, false, 2033, 2033, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActDistChangeYear(c.Writing, c.FirstYear, c.Display, c.Retire), c.Year)
        << c.Writing << c.FirstYear << c.Display;
}

TEST(ActDistPriority, BracketsAnAccountDrawsFrom) {
  const std::vector<double> rates{10, 12, 22, 24};
  struct Case {
    const char* Name;
    TRetireTaxTierInclusion Inclusion;
    double Value;
    std::vector<bool> Draws;
  };
  const Case cases[] = {
      {"all tiers", rtdmAllTiers, 0, {true, true, true, true}},
      {"highest", rtdmHighest, 0, {false, false, false, true}},
      {"highest two", rtdmHighestCount, 2, {false, false, true, true}},
      {"at or above 12", rtdmTiersAtAbove, 12, {false, true, true, true}},
      {"at or below 12", rtdmTiersAtBelow, 12, {true, true, false, false}},
      // As the projection draws: up to the second bracket, not above it.
      {"lowest two", rdtmLowestCount, 2, {true, true, false, false}},
      {"lowest five of four", rdtmLowestCount, 5, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ActDrawsFromBracket(c.Inclusion, c.Value, i, rates), c.Draws[i]) << i;
  }
  EXPECT_EQ(BracketGroupText(22), "22%");
  EXPECT_EQ(BracketGroupText(24.25), "24.25%");
  EXPECT_EQ(BracketGroupText(0), "0%");
}

class ActDistRows : public ::testing::Test {
protected:
  TRetireActDistMgr Mgr;
  TRetireAccounts NoActs;
};

TEST_F(ActDistRows, ByAccountTypeADragWritesTheThresholdsOrder) {
  for (TTaxWiseDistPrioirtyMethod m : {twdpmAtOrBelowValue, twdpmAboveValue}) {
    TTaxWiseDistPriorities order(m);
    order.Clear();
    order.Add({rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable});
    Mgr.TaxWise.ActType.SetOrder(0, m, order);
  }
  std::vector<TActDistPriorityRow> rows = BuildActDistRows(Mgr, NoActs, {}, admActType, 0, true);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].ThresholdDescrip, "Below Threshold");
  EXPECT_EQ(rows[4].ThresholdDescrip, "Above Threshold");
  EXPECT_EQ(rows[1].PriorityDescrip, "Non-Taxable");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i].SortIdx, i);
  // Across thresholds: refused; onto itself: taken but moves nothing.
  EXPECT_FALSE(ActDistDropAllowed(rows, 1, 5, admActType));
  EXPECT_TRUE(ActDistDropAllowed(rows, 1, 1, admActType));
  // "Capital Gains" above the threshold dragged to the top of its group.
  ASSERT_TRUE(ActDistDropAllowed(rows, 6, 4, admActType));
  MoveActDistRow(rows, 6, 4);
  EXPECT_EQ(rows[4].PriorityDescrip, "Capital Gains");
  EXPECT_EQ(rows[5].PriorityDescrip, "Fully Taxable");
  EXPECT_EQ(rows[6].PriorityDescrip, "Non-Taxable");
  WriteActDistOrder(Mgr, rows, 4, admActType, 2040);
  const TTaxWiseDistPriorities& above = Mgr.TaxWise.ActType.GetSortOrderForYearMethod(2040, twdpmAboveValue);
  EXPECT_EQ(above.Items(), (std::vector<TRetireTaxWiseDistPriority>{rtwdpCapGains, rtwdpFullyTaxable, rtwdpNonTaxable,
                                                                   rtwdpPartiallyTaxable}));
  // The threshold below keeps its order, and year 0 is untouched.
  EXPECT_EQ(Mgr.TaxWise.ActType.GetSortOrderForYearMethod(2040, twdpmAtOrBelowValue).Items().front(), rtwdpFullyTaxable);
  EXPECT_EQ(Mgr.TaxWise.ActType.GetSortOrderForYearMethod(0, twdpmAboveValue).Items().front(), rtwdpFullyTaxable);
  EXPECT_TRUE(Mgr.GetHasCustomizationForYear(admActType, 2040));
}

TEST_F(ActDistRows, TaxNeutralAndBracketDragsWriteAccountKeys) {
  test::DBOptionHousehold h;
  TRetireAccounts acts;
  h.Calcs->RetireValues().GetAccounts(acts, [](const TRetireAccount& aAct) {
    return const_cast<TRetireAccount&>(aAct).AllowReRequest();
  });
  ASSERT_GE(acts.Count(), 2);
  std::vector<TActDistPriorityRow> rows = BuildActDistRows(Mgr, acts, {}, admTaxNeutral, 0, true);
  ASSERT_EQ(static_cast<int>(rows.size()), acts.Count());
  const std::string first = rows[0].ActInternalName, last = rows.back().ActInternalName;
  MoveActDistRow(rows, static_cast<int>(rows.size()) - 1, 0);
  EXPECT_EQ(rows[0].ActInternalName, last);
  EXPECT_EQ(rows[1].ActInternalName, first);
  WriteActDistOrder(Mgr, rows, 0, admTaxNeutral, 0);
  ASSERT_EQ(Mgr.TaxNeutral.Years.Count(), 1);
  EXPECT_EQ(Mgr.TaxNeutral.Years[0]->Year, 0);
  EXPECT_EQ(Mgr.TaxNeutral.Years[0]->Acts.front(), last);

  // By bracket: one group per rate; a drop into another bracket is refused,
  // and a drag writes the bracket's own list.
  for (TRetireAccount* act : acts) act->SetTaxDistModel(rdtmLowestCount), act->SetTaxDistValue(2);
  rows = BuildActDistRows(Mgr, acts, {10, 12, 22}, admTaxBracket, 2040, true);
  ASSERT_EQ(static_cast<int>(rows.size()), 3 * acts.Count());
  const int n = acts.Count();
  EXPECT_EQ(rows[n].TaxBracketID, 1);
  EXPECT_FALSE(ActDistDropAllowed(rows, 0, n, admTaxBracket));
  for (const TActDistPriorityRow& row : rows) EXPECT_EQ(row.NameDisabled, row.TaxBracketID == 2) << row.TaxBracketID;
  MoveActDistRow(rows, n + 1, n);
  WriteActDistOrder(Mgr, rows, n, admTaxBracket, 2040);
  ASSERT_EQ(Mgr.TaxWise.ActBracket.Years.Count(), 1);
  EXPECT_EQ(Mgr.TaxWise.ActBracket.Years[0]->Year, 2040);
  EXPECT_DOUBLE_EQ(Mgr.TaxWise.ActBracket.Years[0]->Bracket, 12);
  EXPECT_EQ(Mgr.TaxWise.ActBracket.Years[0]->Acts.front(), rows[n].ActInternalName);
  acts.Clear();
}

}  // namespace
}  // namespace kivu
