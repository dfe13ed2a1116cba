// The portfolio page: which portfolios and families it offers for a score,
// the fund labels, and the allocation chart it draws on screen and into a
// report picture.
#include "calculators/asset_allocation/portfolio_options.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "calculators/asset_allocation/model/aa_model.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::shared_ptr<TAAQuestionnaire> FamilyGrid() {
  auto q = std::make_shared<TAAQuestionnaire>();
  q->LoadFromFile(std::string(kivu::test::SourceTreeFolder()) + "/tests/calculators/asset_allocation/data/family_grid_questionnaire.ini");
  return q;
}

// Two portfolios overlapping on 10–12; the second's first fund is named on
// two lines.
std::shared_ptr<TAAQuestionnaire> Overlapping() {
  auto q = std::make_shared<TAAQuestionnaire>(1, "Overlap");
  TAAPortfolio* a = q->FModels.Add(1, "Safe", "", 0, 12, 0, 0, 0, 0, 0, 0);
  a->FFunds.Add(1, "Bonds", 100, "", 0, 0, 0);
  TAAPortfolio* b = q->FModels.Add(2, "Bold", "", 10, 20, 0, 0, 0, 0, 0, 1);
  b->FFunds.Add(2, "International Equity\nclass A shares", 60, "", 0, 0, 0);
  b->FFunds.Add(3, "Cash", 0, "", 0, 0, 1);
  b->FFunds.Add(4, "Domestic Equity", 40, "", 0, 0, 2);
  return q;
}

TEST(AAFundLabels, FirstLineWrappedAtTheFirstBlankAfterTheMiddle) {
  struct Case {
    const char* Name;
    const char* Label;
  };
  const Case cases[] = {
      {"Bonds", "Bonds"},
      {"International Equity\nclass A shares", "International Equity"},
      {"Large Company Growth Stock Fund", "Large Company Growth\nStock Fund"},
      {"Short Term Fundxxxxxxxxxxxxxxx", "Short Term Fundxxxxxxxxxxxxxxx"},  // 30 characters, no blank in the second half
      {"Growth and Incomes Fund Class", "Growth and Incomes\nFund Class"},  // the blank on the middle itself
      {"  Padded  ", "Padded"},
  };
  for (const Case& c : cases) EXPECT_EQ(AAFundLabel(c.Name), c.Label) << c.Name;
}

TEST(AAPortfolioPage, WhatTheScoreOffers) {
  TfrmPortfolioOptions page;
  // The grid model with a score outside every band: nothing to choose.
  page.UpdateValues(FamilyGrid(), 99, 99);
  EXPECT_EQ(page.PortfolioLabel().text(), "No Portfolios");
  EXPECT_TRUE(page.PortfolioCombo().isHidden());
  EXPECT_EQ(page.SelectedPortfolioID(), -1);
  // One portfolio: the label alone; two: the list.
  page.UpdateValues(Overlapping(), 5, 0);
  EXPECT_EQ(page.PortfolioLabel().text(), "Safe");
  EXPECT_TRUE(page.PortfolioCombo().isHidden());
  page.UpdateValues(Overlapping(), 11, 0);
  EXPECT_FALSE(page.PortfolioCombo().isHidden());
  EXPECT_EQ(page.PortfolioCombo().count(), 2);
}

TEST(AAPortfolioPage, TheChartHasASliceForEachWeightedFundWithItsFirstLine) {
  TfrmPortfolioOptions page;
  page.UpdateValues(Overlapping(), 15, 0);
  ASSERT_EQ(page.SelectedPortfolioID(), 2);
  kui::charts::Chart& chart = page.ChartView().chart();
  ASSERT_EQ(chart.SeriesCount(), 1);
  const kui::charts::Series& pie = chart.SeriesAt(0);
  ASSERT_EQ(pie.Count(), 2) << "the weightless fund has no slice";
  EXPECT_EQ(pie.Point(0).Label, "International Equity");
  EXPECT_DOUBLE_EQ(pie.Point(0).Y, 60);
  EXPECT_DOUBLE_EQ(pie.Point(1).Y, 40);
  // The report picture of either portfolio, and the refusals for unknown IDs.
  TKIVUReportGraphic graphic("imgLiveChart", QRect(0, 0, 400, 300));
  page.GetGraphics(1, graphic);
  EXPECT_FALSE(graphic.GraphicIsEmpty());
  TKIVUReportGraphic none("imgLiveChart", QRect(0, 0, 400, 300));
  EXPECT_THROW(page.GetGraphics(77, none), std::exception);
  // The slices' colours are the ones the report puts beside the funds.
  const std::vector<std::uint32_t> colors = TfrmPortfolioOptions::SliceColors();
  ASSERT_GE(colors.size(), 2u);
  EXPECT_NE(colors[0], colors[1]);
}

TEST(AAPortfolioPage, AFamilyChosenForAPortfolioIsKeptWhenItComesBack) {
  TfrmPortfolioOptions page;
  std::shared_ptr<TAAQuestionnaire> q = FamilyGrid();
  page.UpdateValues(q, 5, 1);
  ASSERT_EQ(page.SelectedPortfolioID(), 3);
  EXPECT_EQ(page.SelectedFamilyID(), 31) << "the default family first";
  page.FamilyCombo().setCurrentIndex(page.FamilyCombo().findData(32));
  EXPECT_EQ(page.SelectedFamilyID(), 32);
  page.UpdateValues(q, 15, 1);
  page.UpdateValues(q, 5, 1);
  EXPECT_EQ(page.SelectedFamilyID(), 32);
  EXPECT_THROW(
      {
        TKIVUReportGraphic graphic("imgLiveChart", QRect(0, 0, 400, 300));
        page.GetGraphics(99, graphic);
      },
      std::exception);
}

}  // namespace
}  // namespace kivu
