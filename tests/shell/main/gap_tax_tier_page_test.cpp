// The tax tier debug page through the program: the Calculations page of the
// Gap Analysis window lists "Tax Tier Grid" for a tax-wise client only with
// debug mode and "Load Debug Pages" on, opens it from its link, and hides
// the link for a tax-neutral client.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "gap/input/pages/setup_page.h"
#include "gap/results/pages/debug_tax_brackets.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/base_form.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTaxTierPage : public GapWindowSession {
protected:
  void TearDown() override {
    TKIVUBaseForm::SetDebugMode(false);
    GapWindowSession::TearDown();
  }
  static TframeFederalCalcs* ShowCalculations(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
    Pump();
    return aGap.ActiveCalcsPage();
  }
  static void LoadDebugPages(TframeFederalCalcs& aCalcs, bool aOn) {
    QCheckBox* box = aCalcs.findChild<QCheckBox*>("lcbLoadDebugPages");
    ASSERT_NE(box, nullptr);
    box->setChecked(aOn);
    aCalcs.LoadCalcPageList();
    aCalcs.UpdateControls();
    Pump();
  }
};

TEST_F(GapTaxTierPage, ListedForATaxWiseClientInDebugModeAndOpenedFromItsLink) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  setup->lrbIncomeModelTaxWise()->click();
  Pump();
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);

  // Neither debug mode alone nor the option alone lists the page.
  LoadDebugPages(*calcs, true);
  EXPECT_FALSE(ResultPageListed(*calcs, "Tax Tier Grid"));
  TKIVUBaseForm::SetDebugMode(true);
  LoadDebugPages(*calcs, false);
  EXPECT_FALSE(ResultPageListed(*calcs, "Tax Tier Grid"));
  LoadDebugPages(*calcs, true);
  ASSERT_TRUE(ResultPageListed(*calcs, "Tax Tier Grid"));

  calcs->SelectLinkByCaption("Tax Tier Grid");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcDebugTaxBrackets*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Dirty());
  ASSERT_NE(page->btvTiers(), nullptr);
  EXPECT_EQ(page->btvTiers()->columns()[0].Caption, "Year");
  EXPECT_GT(page->Data().RecordCount(), 0);
  EXPECT_EQ(page->btvTiers()->columns().count(), page->Data().Tiers()->Count() + 1);
  // The Quick Gap window skips the page.
  EXPECT_TRUE(TfrmDBCalcDebugTaxBrackets::Class().ClassAdvancedOnly());

  // Tax-neutral: the link is hidden.
  setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  setup->lrbIncomeModelTaxNeutral()->click();
  Pump();
  calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  calcs->UpdateControls();
  Pump();
  EXPECT_FALSE(ResultPageListed(*calcs, "Tax Tier Grid"));
}

// The start-up registration hands the templates the print module's pipelines.
TEST_F(GapTaxTierPage, TheRetirementYearsPipelinesAreRegisteredAtStartUp) {
  int found = 0;
  for (const report::PipelineDecl& d : report::RegisteredPipelineDeclarations())
    for (const char* name : {"plRYGConfig", "plPMVRecords", "plPMVRowDescrip", "plPMVActValues", "plPMVHeaderLine1",
                             "plPMVHeaderLine2", "plPMVHeaderLine3", "plPMSummaryRecords", "plPMSummaryValues",
                             "plPMSummaryHeader1", "plPMSummaryHeader2", "plPMSummaryHeader3"})
      if (d.Name == name) ++found;
  EXPECT_EQ(found, 12);
}

}  // namespace
}  // namespace kivu
