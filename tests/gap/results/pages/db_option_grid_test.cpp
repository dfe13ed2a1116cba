// The option grid on screen (offscreen): bands and columns for the choices
// and the tax method, the band order, the grid's height, the cell texts and
// the survivor-percent masks with a plan's own pop-up text.
#include "gap/results/pages/db_option_grid.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "ui/grid/banded_header.h"
#include "shared/rtl/format.h"
#include "ui/grid/grid_model.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

TEST(SurvivorPercentMaskTest, ThePopupTextIsTakenLiterally) {
  const QString popup = "50% (J+S)";
  for (TSurvivorPercentMask kind : {TSurvivorPercentMask::ReadOnly, TSurvivorPercentMask::Editable}) {
    const kui::MaskPattern mask = SurvivorPercentMask(kind, 2, popup);
    EXPECT_TRUE(mask.matches("50% (J+S)")) << mask.regex().toStdString();
    EXPECT_FALSE(mask.matches("50% (JJS)"));
    EXPECT_FALSE(mask.matches("50% JJS"));
    EXPECT_TRUE(mask.matches("100%"));
    EXPECT_TRUE(mask.matches("66.67%"));
    EXPECT_TRUE(mask.matches("5"));
    EXPECT_FALSE(mask.matches("66.675%"));
  }
  const kui::MaskPattern editing = SurvivorPercentMask(TSurvivorPercentMask::Editing, 2, popup);
  EXPECT_TRUE(editing.matches("66.67"));
  EXPECT_FALSE(editing.matches("66.67%"));
  EXPECT_TRUE(editing.matches("50% (J+S)"));
  // Characters that would break a pattern stay plain text.
  const kui::MaskPattern odd = SurvivorPercentMask(TSurvivorPercentMask::ReadOnly, 4, R"(a\b[c)");
  EXPECT_TRUE(odd.matches(R"(a\b[c)"));
  EXPECT_TRUE(SurvivorPercentMask(TSurvivorPercentMask::ReadOnly, 2, "Pop-Up").matches("Pop-Up"));
}

class DBOptionGridTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TDBOptionData Data{*H.Calcs};
  kui::GridView View;
  std::unique_ptr<TDBOptionGrid> Grid;

  void SetUp() override {
    Data.SetDBAct(&Act);
    Data.SetSavingsReader([](TRetireCalcs&, TClientSpouse, double) { return TDBOptionSavings{}; });
    Data.UpdateData();
    Grid = std::make_unique<TDBOptionGrid>(View, Data);
  }
  bool Shown(int aItem) const { return View.isColumnShown(Grid->Column(aItem)); }
  int RowOf(const std::string& aName) const {
    for (int r = 0; r < Data.RecordCount(); ++r)
      if (Data.GridData().Items(r).Name == aName) return r;
    return -1;
  }
};

TEST_F(DBOptionGridTest, PercentOfPrimaryOnlyForPlansThatComputeFromIt) {
  Grid->Layout().Choices().BothPercent = true;
  Grid->ApplyLayout(rtmNone, false);
  EXPECT_FALSE(Shown(dbogiBothPercent));
  Grid->ApplyLayout(rtmNone, true);
  EXPECT_TRUE(Shown(dbogiBothPercent));
}

TEST_F(DBOptionGridTest, TaxWiseReplacesStartingToday) {
  Grid->ApplyLayout(rtmNone, true);
  EXPECT_TRUE(Shown(dbogiSavingsToday));
  EXPECT_FALSE(Shown(dbogiSavingsPreTax));
  Grid->ApplyLayout(rtmTaxWise, true);
  EXPECT_FALSE(Shown(dbogiSavingsToday));
  EXPECT_TRUE(Shown(dbogiSavingsPreTax));
  EXPECT_TRUE(Shown(dbogiSavingsAfterTax));
  EXPECT_EQ(Grid->Column(dbogiSavingsPreTax).Caption, "Pre-Tax Savings");
}

TEST_F(DBOptionGridTest, RightOfValuesPutsTheSavingsBandLast) {
  Grid->Layout().Choices().SavingsPosition = aspAfterValues;
  Grid->ApplyLayout(rtmNone, true);
  const std::vector<kui::GridBand*> bands = View.rootBand().children();
  EXPECT_EQ(bands.back(), &Grid->Band(dbogbSavings));
  Grid->Layout().Choices().SavingsPosition = aspBeforeValues;
  Grid->ApplyLayout(rtmNone, true);
  EXPECT_EQ(View.rootBand().children()[1], &Grid->Band(dbogbSavings));
}

TEST_F(DBOptionGridTest, HeightShowsTenRowsOrAll) {
  const int header = View.bandedHeader()->sizeHint().height();
  Grid->FitHeight(false);
  EXPECT_EQ(View.height(), header + 10 * View.rowHeight() + 2);
  Grid->FitHeight(true);
  EXPECT_EQ(View.height(), header + 21 * View.rowHeight() + 2);
}

TEST_F(DBOptionGridTest, CellTexts) {
  Grid->SetPercentOfPrimaryDecimals(2);
  kui::GridModel& model = Grid->Model();
  const int js = RowOf("Joint and Survivor 75%");
  EXPECT_EQ(model.displayText(0, dbogiBothPercent), "N/A");
  EXPECT_EQ(model.displayText(js, dbogiBothPercent).toStdString(),
            FormatFloat(",0.00", Data.GridData().Items(js).BothPercent) + "%");
  EXPECT_EQ(model.displayText(RowOf("Contingent Annuitant 50%"), dbogiBothPercent), "N/A");
  EXPECT_EQ(model.displayText(js, dbogiSpousePercent), "75.00%");
  EXPECT_EQ(model.displayText(RowOf("Joint and Survivor 75% Pop-Up"), dbogiClientPercent), "Pop-Up (J+S)");
}

TEST_F(DBOptionGridTest, SavingsCaptions) {
  Grid->SetSavingsCaptions(" Starting in 2 Years", "Savings per Paycheck Needed");
  EXPECT_EQ(Grid->Column(dbogiSavingsInMonths).Caption, " Starting in 2 Years");
  EXPECT_EQ(Grid->Column(dbogiSavingsInMonthsAfterTax).Caption, "After-Tax  Starting in 2 Years");
  EXPECT_EQ(Grid->Band(dbogbSavings).caption(), "Savings per Paycheck Needed");
}

TEST_F(DBOptionGridTest, EditsFollowTheEditRule) {
  const int js = RowOf("Joint and Survivor 75%");
  EXPECT_FALSE(Grid->Column(dbogiClientIncome).CanEdit({nullptr, js, dbogiClientIncome, {}}));
  Grid->SetCustomization(true, false);
  EXPECT_TRUE(Grid->Column(dbogiClientIncome).CanEdit({nullptr, js, dbogiClientIncome, {}}));
  EXPECT_FALSE(View.rowSelect());
  Grid->SetCustomization(false, false);
  EXPECT_TRUE(View.rowSelect());
}

}  // namespace
}  // namespace kivu
