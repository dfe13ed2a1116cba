// The tax tier debug page offscreen on a tax-wise projection: one column per
// tier of the projection, the radio buttons switching the values while the
// columns stay, and footers that sum each tier's column.
#include "gap/results/pages/debug_tax_brackets.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include "engine/annual_taxation_items.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/tax_wise_income.h"
#include "gap_core/results/db_option_household.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/tax/tax_bracket_tiers.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

class DebugTaxBracketsPage : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcDebugTaxBrackets* Page = nullptr;

  void Create() {
    Owned = TfrmDBCalcDebugTaxBrackets::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmDBCalcDebugTaxBrackets*>(Owned.get());
    Page->AfterCreate();
    Page->UpdateDisplay(pasDisplay);
  }
  std::vector<QString> Captions() const {
    std::vector<QString> captions;
    const kui::GridColumns& columns = Page->btvTiers()->columns();
    for (int i = 0; i < columns.count(); ++i) captions.push_back(columns[i].Caption);
    return captions;
  }
};

TEST_F(DebugTaxBracketsPage, OfferedOnlyForATaxWiseProjection) {
  H.Calcs->Settings().SetTaxMethod(rtmNone);
  EXPECT_FALSE(TfrmDBCalcDebugTaxBrackets::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  EXPECT_TRUE(TfrmDBCalcDebugTaxBrackets::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TfrmDBCalcDebugTaxBrackets::GetShowPage(csClient, pasDisplay, nullptr));
  const TDBCalcFrameClass& c = TfrmDBCalcDebugTaxBrackets::Class();
  EXPECT_TRUE(c.ClassDebugPage());
  EXPECT_TRUE(c.ClassAdvancedOnly());
  EXPECT_EQ(c.ClassPageName(), "Tax Tier Grid");
  EXPECT_EQ(c.CalcReportPageName(), "TaxTierGrid");
  EXPECT_EQ(c.ImageName(cis16x16), "DEBUG_16");
  EXPECT_EQ(c.ClassPageOrder(), 1000);
}

TEST_F(DebugTaxBracketsPage, TheRadioButtonsSwitchValuesAndKeepTheColumns) {
  H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  Create();
  EXPECT_FALSE(Page->Dirty());
  const TTaxBracketTiers& tiers = H.Calcs->RetireValues().TaxWiseIncome().TaxationItems().TaxTiers();
  const std::vector<QString> captions = Captions();
  ASSERT_EQ(static_cast<int>(captions.size()), tiers.Count() + 1);
  EXPECT_EQ(captions.front(), "Year");
  EXPECT_EQ(Page->btvTiers()->gridModel()->recordCount(), H.Calcs->RetireValues().AnnualValues().Count());
  ASSERT_GE(tiers.Count(), 1) << "the tax-wise projection books its withdrawals by tier";
  for (int i = 0; i < tiers.Count(); ++i)
    EXPECT_EQ(captions[static_cast<size_t>(i) + 1].toStdString(),
              TaxTierCaption(tiers[i]->IncomeTaxBracket(), tiers[i]->TaxRate()));

  auto sums = [this] {
    std::vector<double> s;
    for (int c = 1; c < Page->btvTiers()->columns().count(); ++c) s.push_back(Page->btvTiers()->columnSum(c));
    return s;
  };
  const std::vector<double> preTax = sums();
  Page->rbtnTaxesPaid()->click();
  EXPECT_EQ(Captions(), captions);
  EXPECT_EQ(Page->Data().DataType(), gtdtTaxesPaid);
  const std::vector<double> taxes = sums();
  Page->rbtnAfterTaxIncome()->click();
  const std::vector<double> afterTax = sums();
  EXPECT_EQ(Captions(), captions);
  double total = 0;
  for (size_t i = 0; i < preTax.size(); ++i) {
    EXPECT_NEAR(preTax[i], afterTax[i] + taxes[i], 0.011) << i;
    total += preTax[i];
  }
  EXPECT_GT(total, 0);
  // A footer sums its column as shown.
  const QString footer = Page->btvTiers()->footerText(1);
  EXPECT_TRUE(footer.startsWith("$")) << footer.toStdString();
  EXPECT_TRUE(footer.contains('.')) << footer.toStdString();
}

}  // namespace
}  // namespace kivu
