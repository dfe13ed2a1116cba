// The distribution priority editor offscreen on a real projection: a drag
// writes the new order for the right year and tells the page once, a drop
// on itself does nothing, the header follows the year shown, and of the
// clear buttons only "Clear Customization" asks first.
#include "gap/results/pages/act_dist_priority_editor.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/db_option_household.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

class ActDistPriorityEditor : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  std::unique_ptr<TframeActDistPriorityEditor> Editor;
  int Changes = 0;

  void Create(bool aAdvanced) {
    Editor = std::make_unique<TframeActDistPriorityEditor>(nullptr, H.Calcs.get(), aAdvanced);
    Editor->OnOrderChanged = [this](TframeActDistPriorityEditor*) { ++Changes; };
    Editor->SetRetireYear(2028);
    Editor->SetDisplayYear(2028);
    Editor->UpdateDisplay();
    Editor->show();
  }
  TRetireActDistMgr& Mgr() const { return H.Calcs->RetireValues().DistMgr(); }
  bool Drag(int aFrom, int aTo) {
    Editor->StartDrag(aFrom);
    return Editor->DropOn(aTo);
  }
};

TEST_F(ActDistPriorityEditor, ADragWritesTheOrderOfRetirement) {
  Create(false);
  ASSERT_EQ(Editor->Mode(), admTaxNeutral);
  ASSERT_GE(Editor->Rows().size(), 2u);
  EXPECT_EQ(Editor->lblHeader()->text(), "Priority at Retirement");
  EXPECT_TRUE(Editor->lgChangeYear()->isHidden());
  // Without a custom order there is nothing to clear.
  EXPECT_TRUE(Editor->lgFooter()->isHidden());
  // A drop on itself changes nothing and tells nobody.
  EXPECT_TRUE(Drag(0, 0));
  EXPECT_EQ(Changes, 0);
  EXPECT_FALSE(Mgr().GetHasCustomOrdering(admTaxNeutral));
  const std::string last = Editor->Rows().back().ActInternalName;
  ASSERT_TRUE(Drag(static_cast<int>(Editor->Rows().size()) - 1, 0));
  EXPECT_EQ(Changes, 1);
  ASSERT_EQ(Mgr().TaxNeutral.Years.Count(), 1);
  EXPECT_EQ(Mgr().TaxNeutral.Years[0]->Year, 0);
  EXPECT_EQ(Mgr().TaxNeutral.Years[0]->Acts.front(), last);
  EXPECT_EQ(Editor->Rows().front().ActInternalName, last);
  EXPECT_FALSE(Editor->lgFooter()->isHidden());
  EXPECT_FALSE(Editor->btnClear()->isHidden());
  EXPECT_TRUE(Editor->btnClearActive()->isHidden());
  // A drop without a drag started on a row is refused.
  Editor->StartDrag(-1);
  EXPECT_FALSE(Editor->DropOn(0));
}

TEST_F(ActDistPriorityEditor, ALaterYearTakesItsOwnOrderUnlessTheFirstYearIsChosen) {
  Create(true);
  Editor->SetAllowPostRetireChanges(true);
  Editor->SetDisplayYear(2040);
  EXPECT_EQ(Editor->lblHeader()->text(), "Priority Starting 2040.");
  EXPECT_FALSE(Editor->lgChangeYear()->isHidden());
  const int last = static_cast<int>(Editor->Rows().size()) - 1;
  Editor->lrbChangeAllYears()->setChecked(true);
  ASSERT_TRUE(Drag(last, 0));
  ASSERT_EQ(Mgr().TaxNeutral.Years.Count(), 1);
  EXPECT_EQ(Mgr().TaxNeutral.Years[0]->Year, 0);
  Editor->lrbChangeSelectedYear()->setChecked(true);
  ASSERT_TRUE(Drag(last, 0));
  EXPECT_TRUE(Mgr().GetHasCustomizationForYear(admTaxNeutral, 2040));
  EXPECT_EQ(Changes, 2);
  // "Clear Active Customization" clears the year shown without asking.
  EXPECT_TRUE(Editor->btnClearActive()->isEnabled());
  kui::ScriptedDialogs dialogs;
  Editor->btnClearActive()->click();
  EXPECT_TRUE(dialogs.shown().isEmpty());
  EXPECT_FALSE(Mgr().GetHasCustomizationForYear(admTaxNeutral, 2040));
  EXPECT_TRUE(Mgr().GetHasCustomOrdering(admTaxNeutral));
  EXPECT_EQ(Changes, 3);
}

TEST_F(ActDistPriorityEditor, ClearCustomizationAsksFirst) {
  Create(false);
  ASSERT_TRUE(Drag(static_cast<int>(Editor->Rows().size()) - 1, 0));
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo});
  Editor->btnClear()->click();
  EXPECT_TRUE(Mgr().GetHasCustomOrdering(admTaxNeutral));
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
  Editor->btnClear()->click();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_TRUE(dialogs.shown()[0].contains("Do you wish to delete custom distribution priorities?"));
  EXPECT_FALSE(Mgr().GetHasCustomOrdering(admTaxNeutral));
  EXPECT_TRUE(Editor->lgFooter()->isHidden());
  EXPECT_EQ(Changes, 2);
}

}  // namespace
}  // namespace kivu
