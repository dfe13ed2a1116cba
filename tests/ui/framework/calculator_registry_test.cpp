#include "ui/framework/calculate_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/rtl/exceptions.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

TEST_CALCULATOR(TfrmGapAnalysis, "Gap Analysis", 100)
TEST_CALCULATOR(TfrmQuickGap, "Quick Gap", 200)
TEST_CALCULATOR(TfrmChildInterest, "&Interest Calculator", 700)
TEST_CALCULATOR(TfrmChild72t, "72(t)", 1000)

class TfrmFixedHeader : public TTestCalc<TfrmFixedHeader> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Fixed"; }
  static int ClassCalculatorOrder() { return 5; }
  static bool ClassExclusive() { return true; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmFixedHeader> cls("TfrmFixedHeader");
    return cls;
  }
  bool AllowMinimizeHeader() const override { return false; }
};

std::vector<std::string> Names(const TCalculateFormClassList& aList) {
  std::vector<std::string> names;
  for (const TCalculateFormClass* c : aList) names.push_back(c->ClassName());
  return names;
}

TCalculateFormClassList Shuffled() {
  TCalculateFormClassList list;
  list.Add(TfrmChild72t::Class());
  list.Add(TfrmQuickGap::Class());
  list.Add(TfrmChildInterest::Class());
  list.Add(TfrmGapAnalysis::Class());
  return list;
}

TEST(CalculatorRegistry, SortByOrderAndCustomOrders) {
  TCalculateFormClassList list = Shuffled();
  list.Sort();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"TfrmGapAnalysis", "TfrmQuickGap", "TfrmChildInterest",
                                                   "TfrmChild72t"}));

  TCalculateFormClassList order;  // the user's order, lacking the quick gap and the gap analysis
  order.Add(TfrmChild72t::Class());
  order.Add(TfrmChildInterest::Class());
  list = Shuffled();
  list.CustomSort(order);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(Names(list)[2], "TfrmChild72t");
  EXPECT_EQ(Names(list)[3], "TfrmChildInterest");

  list = Shuffled();
  list.CustomSort(std::vector<std::string>{"TfrmChild72t", "TfrmChildInterest"});
  EXPECT_EQ(Names(list), (std::vector<std::string>{"TfrmChild72t", "TfrmChildInterest", "TfrmGapAnalysis",
                                                   "TfrmQuickGap"}));
  // Names match exactly there: a lower-case name moves nothing.
  list = Shuffled();
  list.CustomSort(std::vector<std::string>{"tfrmchild72t"});
  EXPECT_EQ(Names(list)[0], "TfrmGapAnalysis");
}

TEST(CalculatorRegistry, LookupsByNameIgnoreCase) {
  TCalculateFormClassList& registry = CalculateFormClasses();
  registry.Clear();
  registry.Add(TfrmGapAnalysis::Class());
  registry.Add(TfrmQuickGap::Class());
  EXPECT_EQ(registry.ByName("tfrmgapanalysis"), &TfrmGapAnalysis::Class());
  EXPECT_EQ(registry.IndexOfClassName("TFRMQUICKGAP"), 1);
  EXPECT_EQ(registry.ByName("TfrmNothing"), nullptr);
  EXPECT_EQ(registry.IndexOfClassName("TfrmNothing"), -1);
  EXPECT_EQ(registry.Items(0)->ClassCalcGroup(), tcgIndividual);
  EXPECT_TRUE(registry.Items(0)->ClassShowAsToolBtn());
  EXPECT_FALSE(registry.Items(0)->ClassExclusive());
  EXPECT_TRUE(TfrmFixedHeader::Class().ClassExclusive());
  registry.Clear();
}

TEST(CalculatorWindow, CaptionIconsHeaderAndPrintingAfterTheFirstShow) {
  auto created = TfrmChildInterest::Class().Create(nullptr);
  TCalculateForm& calc = *created;
  EXPECT_EQ(calc.windowTitle().toStdString(), "Interest Calculator");
  EXPECT_TRUE(calc.Class().ClassGetBitmap(16).isNull());
  EXPECT_THROW(calc.Class().ClassGetPNG(16), EKIVUException);

  int statusChanges = 0;
  calc.OnPrintStatusChanged = [&](TfrmKIVUPrintable*) { ++statusChanges; };
  kui::DrainQueuedCalls();
  EXPECT_TRUE(calc.Header()->isVisibleTo(&calc));
  calc.show();
  EXPECT_TRUE(calc.AfterShowTimer()->Enabled());
  EXPECT_FALSE(calc.PrintAvailable());
  calc.AfterShowTimer()->Tick();
  EXPECT_TRUE(calc.PrintAvailable());
  EXPECT_FALSE(calc.AfterShowTimer()->Enabled());
  EXPECT_EQ(statusChanges, 1);

  calc.SetMinimizedHeader(true);
  EXPECT_FALSE(calc.Header()->isVisibleTo(&calc));
  calc.SetMinimizedHeader(true);
  EXPECT_FALSE(calc.Header()->isVisibleTo(&calc));
  calc.SetMinimizedHeader(false);
  EXPECT_TRUE(calc.Header()->isVisibleTo(&calc));

  calc.ShowDebugAction()->trigger();
  EXPECT_TRUE(calc.ShowDebug());
}

TEST(CalculatorWindow, APrintableWindowIsNotPrintableBeforeItsTimerTicked) {
  TfrmQuickGap calc(nullptr);
  kui::DrainQueuedCalls();
  calc.show();
  EXPECT_FALSE(calc.PrintAvailable());
  ASSERT_TRUE(kui::ProcessUntil([&] { return calc.PrintAvailable(); }, 5000));
}

TEST(CalculatorWindow, AHeaderThatMayNotBeMinimisedStaysVisible) {
  TfrmFixedHeader calc(nullptr);
  kui::DrainQueuedCalls();
  calc.SetMinimizedHeader(true);
  EXPECT_TRUE(calc.Header()->isVisibleTo(&calc));
}

TEST(CalculatorWindow, ResetPrinterFiresWhenThePrintableWindowIsFreed) {
  bool reset = false;
  {
    TfrmChild72t calc(nullptr);
    calc.OnResetPrinter = [&](TfrmKIVUPrintable*, bool aValue) { reset = aValue; };
  }
  EXPECT_TRUE(reset);
  kui::DrainQueuedCalls();
}

}  // namespace
}  // namespace kivu
