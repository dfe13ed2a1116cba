// The Pension Max page of the Gap Analysis window over a real projection of
// a couple whose plan offers a single life and two survivor options: which
// persons get the page, its tabs, the input strip's rules, and printing
// questions that leave the page as it was.
#include "calculators/pension_max/pages/db_pension_max_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QTabWidget>

#include "calculators/pension_max/model/pmax_household.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_event_pump.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "calculators/pension_max/pages/pmax_config_frame.h"
#include "gap_core/settings/pension_max_config.h"
#include "calculators/pension_max/pages/pmax_life_ins_values_page.h"
#include "calculators/pension_max/pages/register_pmax_calc_pages.h"
#include "gap_core/results/db_calc_form_registry.h"
#include "ui/framework/editors.h"
#include "ui/framework/message_sink.h"

namespace kivu {
namespace {

using pmax_test::PMaxHousehold;
using pmax_test::Pump;

struct PMaxPageTest : PMaxHousehold {
  std::vector<std::string> Messages;
  PMaxPageTest() {
    RegisterPMaxCalcPages();
    kui::SetMessageHandler([this](const std::string& aText) { Messages.push_back(aText); });
  }
  ~PMaxPageTest() override { kui::SetMessageHandler({}); }
  std::unique_ptr<TfrmDBPensionMax> NewPage() {
    auto page = std::make_unique<TfrmDBPensionMax>(nullptr, false, nullptr, Calcs.get(), nullptr);
    page->resize(1100, 700);
    page->SetConfigured(true);
    Pump();
    page->SetWorkingWith(csClient);
    page->UpdateDisplay(pasDisplay);
    Pump();
    return page;
  }
  static void Choose(QComboBox& aBox, int aData) {
    const int i = aBox.findData(aData);
    ASSERT_GE(i, 0);
    aBox.setCurrentIndex(i);
    Pump();
  }
  static void Type(kui::CurrencyEdit& aEdit, double aValue, TfrmDBPensionMax& aPage) {
    aEdit.SetValue(Currency(aValue));
    emit aEdit.exited();
    Pump();
    (void)aPage;
  }
};

TEST_F(PMaxPageTest, ShowsTheSixGapTabsInOrder) {
  auto page = NewPage();
  QTabWidget& tabs = *page->CalcTabs();
  QStringList captions;
  for (int i = 0; i < tabs.count(); ++i) captions << tabs.tabText(i);
  EXPECT_EQ(captions, (QStringList{"Overview", "Cash Flow Analysis-Chart", "Cash Flow Analysis-Grid",
                                   "Cost of Option-Chart", "Cost of Option-Grid", "Life Insurance Values"}));
  EXPECT_FALSE(page->ErrorGroup()->isVisibleTo(page.get()));
  EXPECT_GT(page->RecalcCount(), 0);
  ASSERT_NE(page->GetPMaxPerson(csClient).Options().SelectedOption(), nullptr);
}

TEST_F(PMaxPageTest, NoPageForOneVisibleOptionOrAPrimaryPayingNothing) {
  EXPECT_TRUE(TfrmDBPensionMax::GetShowPage(csClient, pasDisplay, Calcs.get()));
  EXPECT_FALSE(TfrmDBPensionMax::GetShowPage(csSpouse, pasDisplay, Calcs.get()));  // no plan of his own
  for (TDBActBaseOption* o : Act().Options())
    if (o != Act().Options().PrimaryOption()) o->SetVisible(false);
  EXPECT_FALSE(TfrmDBPensionMax::GetShowPage(csClient, pasDisplay, Calcs.get()));
}

TEST_F(PMaxPageTest, PrintingBeforeThePageWasShownNeedsTheAlwaysAllowSetting) {
  ASSERT_FALSE(TfrmDBPensionMax::PageShown());
  EXPECT_FALSE(TfrmDBPensionMax::GetShowPage(csClient, pasPrinting, Calcs.get()));
  auto page = NewPage();
  page->Display();
  EXPECT_TRUE(TfrmDBPensionMax::GetShowPage(csClient, pasPrinting, Calcs.get()));
  page.reset();
  EXPECT_FALSE(TfrmDBPensionMax::PageShown());
}

TEST_F(PMaxPageTest, WithASpouseTheSurvivorLifeExpectancyInputsAreHidden) {
  auto page = NewPage();
  EXPECT_FALSE(page->ItemShown(page->LifeExpectMethodEditor()));
  EXPECT_FALSE(page->ItemShown(page->LifeExpectValueEditor()));
  EXPECT_TRUE(page->GetPMaxPerson(csClient).PensionMax().UsesLocalSpouseLifeExpectValues() == false);
}

TEST_F(PMaxPageTest, WithoutASpouseSpecifiedAgeStartsAt95WithinSixtyToOneTwenty) {
  Calcs->SetHasSpouse(false);
  auto page = NewPage();
  EXPECT_TRUE(page->ItemShown(page->LifeExpectMethodEditor()));
  Choose(*page->LifeExpectMethodEditor(), lemAge);
  kui::CurrencyEdit& value = *page->LifeExpectValueEditor();
  EXPECT_EQ(value.Value(), Currency(95));
  EXPECT_EQ(value.Properties().MinValue, Currency(60));
  EXPECT_EQ(value.Properties().MaxValue, Currency(120));
  EXPECT_EQ(page->LifeExpectValueCaption()->text(), "Spouse's Life Expectancy Age");
  EXPECT_TRUE(page->ItemShown(page->LifeExpectValueEditor()));
}

TEST_F(PMaxPageTest, InterestBearingHidesTheSideFundRateAndCapsTheRateAtTwelve) {
  auto page = NewPage();
  EXPECT_TRUE(page->ItemShown(page->SideFundRateEditor()));
  Choose(*page->PayoutMethodEditor(), pmmpmInterest);
  EXPECT_FALSE(page->ItemShown(page->SideFundRateEditor()));
  EXPECT_EQ(page->PayoutRateCaption()->text(), "Interest Rate");
  Type(*page->PayoutRateEditor(), 15, *page);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Payout Rate exceeds maximum. Set to maximum value (12.00%).");
  EXPECT_EQ(page->PayoutRateEditor()->Value(), Currency(12));
  EXPECT_DOUBLE_EQ(page->GetPMaxPerson(csClient).PensionMax().ManualPayoutRate(), 12);
}

TEST_F(PMaxPageTest, AnOptionTwoLeavingTheSurvivorLessSwitchesToTheFirstThatLeavesMore) {
  auto page = NewPage();
  TPMaxPerson& ann = page->GetPMaxPerson(csClient);
  // Option 1 "Joint 50%": the only option 2 allowed is "Joint 100%".
  const int i50 = page->Option1Editor()->findText("Joint 50%");
  ASSERT_GE(i50, 0);
  page->Option1Editor()->setCurrentIndex(i50);
  Pump();
  EXPECT_EQ(ann.Option1->Name(), "Joint 50%");
  ASSERT_NE(ann.Option2, nullptr);
  EXPECT_GT(ann.Option2->SpouseValue(), ann.Option1->SpouseValue());
  EXPECT_EQ(ann.Option2->Name(), "Joint 100%");
}

TEST_F(PMaxPageTest, IllustrationValuesSurviveEveryRecalculation) {
  auto page = NewPage();
  TPMaxPerson& ann = page->GetPMaxPerson(csClient);
  TframePMaxLifeInsValues* values = nullptr;
  for (const auto& sub : page->CalcPages())
    if (auto* v = dynamic_cast<TframePMaxLifeInsValues*>(sub.get())) values = v;
  ASSERT_NE(values, nullptr);
  // The adviser types the monthly cost at retirement on the values page.
  values->Editor(2)->SetValue(Currency(321));
  emit values->Editor(2)->exited();
  EXPECT_EQ(ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost, Currency(321));
  EXPECT_TRUE(page->DataChanged());
  page->UpdateCalcs(true);
  EXPECT_EQ(ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost, Currency(321));
  Choose(*page->PayoutMethodEditor(), pmmpmAnnuitizeDollarPerMonth);
  EXPECT_EQ(ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost, Currency(321));
}

TEST_F(PMaxPageTest, AskingWhetherToShowTheReportChangesNothing) {
  auto page = NewPage();
  TPMaxPerson& ann = page->GetPMaxPerson(csClient);
  ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost = Currency(77);
  for (TPMaxLifeInsOption* o : ann.Options()) o->InsValues.LifeInsCurrLifeIns = Currency(5);
  const int recalcs = page->RecalcCount();
  EXPECT_TRUE(page->ShowReport({"GAP_PENSIONMAX_NEW"}));
  EXPECT_EQ(page->RecalcCount(), recalcs);
  EXPECT_EQ(page->WorkingWith(), csClient);
  EXPECT_EQ(ann.Options().SelectedOption()->InsValues.LifeInsRetireMonthlyCost, Currency(77));
  for (TPMaxLifeInsOption* o : ann.Options()) EXPECT_EQ(o->InsValues.LifeInsCurrLifeIns, Currency(5));
}

TEST_F(PMaxPageTest, APrintRunWithoutItsReportsLeavesThePageAlone) {
  auto page = NewPage();
  const int recalcs = page->RecalcCount();
  page->BeforePrint(nullptr, [](TKIVUCalculatorReports&) {});
  EXPECT_FALSE(page->BeforePrintRun());
  TKIVUReportGraphic rg("imgLivePMaxFlowChart", QRect(0, 0, 500, 300));
  EXPECT_FALSE(page->GetReportGraphic(rg));
  page->AfterPrint(nullptr);
  EXPECT_EQ(page->RecalcCount(), recalcs);
}

TEST_F(PMaxPageTest, TheConfigurationFrameChangesTheCashFlowGridRowsAndRecalculates) {
  auto page = NewPage();
  QComboBox& values = *page->ConfigFrame().CashFlowDisplayValues();
  const int before = page->RecalcCount();
  const int annual = values.findData(static_cast<int>(pmcfitAnnual));
  const int monthly = values.findData(static_cast<int>(pmcfitAvgMonthly));
  values.setCurrentIndex(values.currentIndex() == annual ? monthly : annual);
  Pump();
  EXPECT_EQ(page->RecalcCount(), before + 1);
}

TEST_F(PMaxPageTest, IsRegisteredAsAResultPage) {
  RegisterPensionMaxPage();
  const TDBCalcFormClass* c = DBCalcFormClasses().GetByPageName("Pension Max");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CalcReportPageName(), "GAP_PENSIONMAX_NEW");
  EXPECT_EQ(c->ClassPageOrder(), 80);
  EXPECT_EQ(c->ImageName(cis16x16), "CALC_PENSION_MAX_16");
}

}  // namespace
}  // namespace kivu
