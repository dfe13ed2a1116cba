// The Pension Max sub-pages over a real projection: the registry's order,
// the person setter, the grids' cells and the life-insurance values kept
// per person.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_household.h"
#include "calculators/pension_max/pages/pmax_calc_base.h"
#include "calculators/pension_max/pages/pmax_cash_flow_pages.h"
#include "calculators/pension_max/pages/pmax_cost_of_option_pages.h"
#include "calculators/pension_max/pages/pmax_event_pump.h"
#include "calculators/pension_max/pages/pmax_grid_sources.h"
#include "calculators/pension_max/pages/pmax_ins_needed_pages.h"
#include "calculators/pension_max/pages/pmax_life_ins_values_page.h"
#include "calculators/pension_max/pages/pmax_overview_page.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using pmax_test::PMaxHousehold;
using pmax_test::Pump;

// A sub-page that counts its setter calls.
class TCountingPage : public TframePMaxCalcBase {
public:
  using TframePMaxCalcBase::TframePMaxCalcBase;
  static std::string ClassCaption() { return "Counting"; }
  static int CalcOrder() { return 999; }
  void UpdateCalcs() override {}
  void SetCSActive(TClientSpouse aValue) override {
    ++Sets;
    TframePMaxCalcBase::SetCSActive(aValue);
  }
  int Sets = 0;
};

template <int Order>
class TOrderPage : public TCountingPage {
public:
  using TCountingPage::TCountingPage;
  static int CalcOrder() { return Order; }
};

TEST(PMaxCalcRegistry, AnyRegistrationOrderGivesTheTabsInCalcOrder) {
  TframePMaxCalcBaseClassList list;
  static const TframePMaxCalcBaseClassOf<TOrderPage<100>> a("A");
  static const TframePMaxCalcBaseClassOf<TOrderPage<200>> b("B");
  static const TframePMaxCalcBaseClassOf<TOrderPage<210>> c("C");
  static const TframePMaxCalcBaseClassOf<TOrderPage<300>> d("D");
  static const TframePMaxCalcBaseClassOf<TOrderPage<310>> e("E");
  static const TframePMaxCalcBaseClassOf<TOrderPage<400>> f("F");
  static const TframePMaxCalcBaseClassOf<TOrderPage<410>> g("G");
  static const TframePMaxCalcBaseClassOf<TOrderPage<500>> h("H");
  for (const TframePMaxCalcBaseClass* cls : std::initializer_list<const TframePMaxCalcBaseClass*>{&h, &c, &a, &g, &e, &b, &f, &d, &a})
    list.Add(*cls);
  std::vector<int> orders;
  for (const TframePMaxCalcBaseClass* cls : list) orders.push_back(cls->CalcOrder());
  EXPECT_EQ(orders, (std::vector<int>{100, 200, 210, 300, 310, 400, 410, 500}));
}

TEST(PMaxCalcRegistry, SettingThePersonAlwaysCallsEachSetter) {
  TframePMaxCalcBaseList pages;
  auto* one = static_cast<TCountingPage*>(pages.Add(std::make_unique<TCountingPage>(nullptr, nullptr, nullptr, nullptr)));
  auto* two = static_cast<TCountingPage*>(pages.Add(std::make_unique<TCountingPage>(nullptr, nullptr, nullptr, nullptr)));
  pages.SetCSActive(csClient);
  pages.SetCSActive(csClient);
  EXPECT_EQ(one->Sets, 2);
  EXPECT_EQ(two->Sets, 2);
  EXPECT_EQ(two->CSActive(), csClient);
  Pump();
}

TEST(PMaxCalcRegistry, APageWithoutPicturesSuppliesNone) {
  TCountingPage page(nullptr, nullptr, nullptr, nullptr);
  TKIVUReportGraphic rg("imgLivePMaxFlowChart", QRect(0, 0, 100, 100));
  EXPECT_FALSE(page.GetReportGraphic(rg));
  Pump();
}

struct PMaxSubPagesTest : PMaxHousehold {
  TPensionMaxCalcs PMax{Calcs.get()};
  TPMaxPerson& Ann = PMax.GetPerson(csClient);
  TdmPMaxCalcs Reports{PMax};
  TdmPMaxPrinting Letter{PMax};
  TMemIniFile Ini;

  void Calculate(TPM_ManualPayoutMethod aMethod = pmmpmAnnuitizePercentPerYear) {
    Ann.PensionMax().SetManualPayoutMethod(aMethod);
    Ann.PensionMax().SetManualPayoutRate(5);
    Ann.Option1 = Option("Unassigned");
    Ann.Option2 = Option("Joint 100%");
    Ann.UpdateCalcs(true);
    ASSERT_NE(Ann.Options().SelectedOption(), nullptr);
  }
  template <class T>
  std::unique_ptr<T> Page() {
    auto page = std::make_unique<T>(nullptr, &Reports, &Letter, &Ini);
    page->resize(900, 600);
    Pump();
    return page;
  }
};

TEST_F(PMaxSubPagesTest, OverviewShowsErrorAndNotApplicableCellsOfAFailedCandidate) {
  Calculate();
  TPMaxOverviewDS ds;
  ds.SetOptions(&Ann.Options());
  ASSERT_GT(ds.RecordCount(), 0);
  EXPECT_EQ(ds.GetValue(0, TPMaxOverviewDS::kOptionName).ToString(), Ann.Options().Items(0)->Option2Name);
  Ann.Options().Items(0)->ErrorMsg = "no amount found";
  EXPECT_EQ(ds.GetValue(0, TPMaxOverviewDS::kLifeIns).ToString(), "Error");
  EXPECT_EQ(ds.GetValue(0, TPMaxOverviewDS::kTotalInsurance).ToString(), "N/A");
  EXPECT_EQ(ds.GetValue(0, TPMaxOverviewDS::kFirstTermPolicy).ToString(), "N/A");
  // Outside the records or items: an empty cell.
  EXPECT_TRUE(ds.GetValue(ds.RecordCount(), TPMaxOverviewDS::kOptionName).IsEmpty());
  EXPECT_TRUE(ds.GetValue(-1, TPMaxOverviewDS::kOptionName).IsEmpty());
  EXPECT_TRUE(ds.GetValue(0, TPMaxOverviewDS::kFirstTermPolicy + TPMaxOverviewDS::kMaxTermColumns).IsEmpty());
}

TEST_F(PMaxSubPagesTest, OverviewPageCaptionsWithoutTermPolicies) {
  Calculate();
  auto page = Page<TframePMaxCalcOverview>();
  page->UpdateCalcs();
  EXPECT_EQ(page->SpouseBand()->caption(), "Spouse as Survivor");
  EXPECT_EQ(page->IncomeColumn()->Caption, "Income");
  EXPECT_FALSE(page->PoliciesBand()->isVisible());
  EXPECT_EQ(page->LifeInsColumn()->Band, page->SpouseBand());
  EXPECT_EQ(page->DataSource().RecordCount(), Ann.Options().Count());
  EXPECT_NE(page->IncomeLabel(0)->text(), "N/A");
}

TEST_F(PMaxSubPagesTest, OverviewWithTermPoliciesPutsTheirColumnsBeforeWholeLifeAndTotal) {
  Ann.PensionMax().TermPolicies().Add("Term 10", 10);
  Ann.PensionMax().WholeLifePolicyName = "Whole Life";
  Calculate();
  ASSERT_TRUE(Ann.PensionMax().UseTermPolicies());
  auto page = Page<TframePMaxCalcOverview>();
  page->UpdateCalcs();
  EXPECT_TRUE(page->PoliciesBand()->isVisible());
  EXPECT_EQ(page->SpouseBand()->caption(), "");
  EXPECT_EQ(page->IncomeColumn()->Caption, "Spouse Income");
  EXPECT_EQ(page->LifeInsColumn()->Caption, "Whole Life");
  ASSERT_GE(page->TermColumnCount(), 1);
  EXPECT_EQ(page->TermColumn(0)->Caption, "Term 10");
  const auto& columns = page->PoliciesBand()->columns();
  const auto at = [&](const kui::GridColumn* aColumn) {
    return std::find(columns.begin(), columns.end(), aColumn) - columns.begin();
  };
  EXPECT_LT(at(page->TermColumn(0)), at(page->LifeInsColumn()));
  EXPECT_LT(at(page->LifeInsColumn()), at(page->TotalColumn()));
}

TEST_F(PMaxSubPagesTest, CashFlowGridHidesAnnuityBandsForTheInterestMethod) {
  Calculate(pmmpmInterest);
  auto page = Page<TframePMaxCashFlowGrid>();
  page->UpdateCalcs();
  EXPECT_FALSE(page->Band("Annuity")->isVisible());
  EXPECT_FALSE(page->Band("Diff")->isVisible());
  Calculate(pmmpmAnnuitizePercentPerYear);
  page->UpdateCalcs();
  EXPECT_TRUE(page->Band("Annuity")->isVisible());
  EXPECT_TRUE(page->Band("Diff")->isVisible());
}

TEST_F(PMaxSubPagesTest, CashFlowChartAndGridShowTheSameYears) {
  Calculate();
  auto chart = Page<TframePMaxCashFlowChart>();
  auto grid = Page<TframePMaxCashFlowGrid>();
  chart->PMaxConfig().ChartCashFlowIncomeType1 = pmcfitAnnual;
  grid->PMaxConfig().GridCashFlowIncomeType = pmcfitAnnual;
  chart->UpdateCalcs();
  grid->UpdateCalcs();
  ASSERT_GT(grid->DataSource().RecordCount(), 0);
  EXPECT_EQ(chart->Chart().SeriesAt(pcfsPensionAfterTax).Count(), grid->DataSource().RecordCount());
  EXPECT_DOUBLE_EQ(chart->Chart().SeriesAt(pcfsPensionAfterTax).Point(0).Y,
                   grid->DataSource().GetValue(0, TPMaxCashFlowDS::kAfterTaxNeed).AsCurrency().ToDouble());
  // No two placed notes cover each other.
  const auto& rects = chart->NoteRects();
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (rects[i] && rects[j]) EXPECT_FALSE(rects[i]->Intersects(*rects[j])) << i << "/" << j;
}

TEST_F(PMaxSubPagesTest, InsuranceNeededGridLeavesAYearInErrorEmpty) {
  Calculate();
  auto page = Page<TframePMaxInsNeededGrid>();
  EXPECT_TRUE(page->CalcPageVisible());
  page->UpdateCalcs();
  ASSERT_GT(page->DataSource().RecordCount(), 0);
  EXPECT_FALSE(page->DataSource().GetValue(0, TPMaxInsNeededDS::kNeeded).IsEmpty());
  const_cast<TPMaxInsNeedYear*>(Ann.InsNeededByYear().Items(0))->ErrorMsg = "failed";
  EXPECT_TRUE(page->DataSource().GetValue(0, TPMaxInsNeededDS::kNeeded).IsEmpty());
  EXPECT_FALSE(page->DataSource().GetValue(0, TPMaxInsNeededDS::kInPlace).IsEmpty());
}

TEST_F(PMaxSubPagesTest, InsuranceNeededTabsHideForAPersonWithoutNeedYears) {
  auto chart = Page<TframePMaxInsNeededChart>();
  auto grid = Page<TframePMaxInsNeededGrid>();
  EXPECT_FALSE(chart->CalcPageVisible());
  EXPECT_FALSE(grid->CalcPageVisible());
  EXPECT_TRUE(TframePMaxInsNeededChart::AdvancedOnly());
  EXPECT_TRUE(TframePMaxInsNeededGrid::AdvancedOnly());
}

TEST_F(PMaxSubPagesTest, CostOfOptionGridHasARowPerBothAliveYear) {
  Calculate();
  auto page = Page<TframePMaxCostOfOptionGrid>();
  page->UpdateCalcs();
  const TPMaxBothYears& years = Ann.Options().SelectedOption()->InsNeeded.BothYears;
  EXPECT_EQ(page->Model().recordCount(), years.Count());
  EXPECT_EQ(page->Grid()->columns().byName("clmOption1")->Caption, "Unassigned");
}

TEST_F(PMaxSubPagesTest, PicturesAreDrawnAndThePageShowsItsPersonAfterwardsAlsoOnAFailure) {
  Calculate();
  auto cost = Page<TframePMaxCostOfOptionChart>();
  cost->UpdateCalcs();
  const int points = cost->Chart().SeriesAt(0).Count();
  EXPECT_EQ(cost->Chart().Axis(kui::charts::AxisId::Left).LabelsFormat, "$,0");
  TKIVUReportGraphic rg(kPMaxCostChartImage, QRect(0, 0, 640, 400));
  ASSERT_TRUE(cost->GetReportGraphic(rg));
  EXPECT_FALSE(rg.Bitmap().isNull());
  EXPECT_EQ(rg.Bitmap().width(), 640);
  EXPECT_FALSE(cost->Printing());
  EXPECT_EQ(cost->Chart().SeriesAt(0).Count(), points);
  TKIVUReportGraphic other("imgSomethingElse", QRect(0, 0, 640, 400));
  EXPECT_FALSE(cost->GetReportGraphic(other));

  auto flow = Page<TframePMaxCashFlowChart>();
  flow->UpdateCalcs();
  flow->OnDrawPicture = [] { throw std::runtime_error("draw failed"); };
  TKIVUReportGraphic failing(kPMaxFlowChartImage, QRect(0, 0, 640, 400));
  EXPECT_THROW(flow->GetReportGraphic(failing), std::runtime_error);
  EXPECT_FALSE(flow->Printing());
  EXPECT_GT(flow->Chart().SeriesAt(pcfsPensionAfterTax).Count(), 0);
}

TEST_F(PMaxSubPagesTest, LifeInsuranceValuesLiveInTheirPersonsSectionAndReachTheSelectedOption) {
  Calculate();
  auto page = Page<TframePMaxLifeInsValues>();
  page->LoadValues();
  EXPECT_EQ(page->SectionName(), "TframePMaxLifeInsValues_0");
  page->PrintCheck()->setChecked(true);
  page->Editor(2)->SetValue(Currency(250));
  page->SaveValues();
  page->ApplyValues();
  EXPECT_EQ(Ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost, Currency(250));
  EXPECT_TRUE(Ann.Options().SelectedOption()->InsValues.PrintLifeInsuranceValuesInReport);
  EXPECT_DOUBLE_EQ(Ini.ReadFloat("TframePMaxLifeInsValues_0", "curLifeInsRetireMonthlyCost", 0), 250);
  // The spouse's values are their own section; switching person reloads.
  const int loads = page->LoadCount();
  page->SetCSActiveValue(csSpouse);
  EXPECT_EQ(page->LoadCount(), loads + 1);
  EXPECT_EQ(page->SectionName(), "TframePMaxLifeInsValues_1");
  EXPECT_EQ(page->Editor(2)->Value(), Currency(0));
  page->SetCSActiveValue(csSpouse);
  EXPECT_EQ(page->LoadCount(), loads + 1);
  page->SetCSActiveValue(csClient);
  EXPECT_EQ(page->Editor(2)->Value(), Currency(250));
}

}  // namespace
}  // namespace kivu
