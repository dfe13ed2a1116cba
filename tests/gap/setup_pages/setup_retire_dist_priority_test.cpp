#include "gap/setup_pages/setup_retire_dist_priority.h"

#include <QToolButton>

#include "gap/setup_pages/gap_setup_page_fixture.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/drag_list_box.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using SetupRetireDistPriority = test::GapSetupPageTest;

std::vector<std::string> Texts(const QListWidget& aList) {
  std::vector<std::string> texts;
  for (int i = 0; i < aList.count(); ++i) texts.push_back(aList.item(i)->text().toStdString());
  return texts;
}

std::vector<int> SelectedRows(const QListWidget& aList) {
  std::vector<int> rows;
  for (int i = 0; i < aList.count(); ++i)
    if (aList.item(i)->isSelected()) rows.push_back(i);
  return rows;
}

void Select(QListWidget& aList, std::initializer_list<int> aRows) {
  aList.clearSelection();
  for (int r : aRows) aList.item(r)->setSelected(true);
  aList.setCurrentRow(*aRows.begin(), QItemSelectionModel::NoUpdate);
}

const std::vector<std::string> kDefaultSelected{"Side Fund", "Lower Retire Rate-of-Return",
                                                "Smaller Retirement Balance"};

TEST_F(SetupRetireDistPriority, AnEmptyTaxNeutralListShowsTheThreeDefaults) {
  Reopen("[GapTaxNeutralActDistPriority]\nCount=0\n");
  {
    auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
    EXPECT_EQ(Texts(*page.lbxTaxNeutralSelected()), kDefaultSelected);
    EXPECT_EQ(page.lbxTaxNeutralUnSelected()->count(), 7);
    EXPECT_EQ(page.lbxTaxNeutralUnSelected()->item(0)->text().toStdString(), "DB Cash Account");  // sorted
  }
  CloseAll();
  Pension().ActDist().TaxNeutralPriorities.clear();
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  EXPECT_EQ(Texts(*page.lbxTaxNeutralSelected()), kDefaultSelected);
  // Nine payout methods: the annuities are left out.
  const std::vector<std::string> methods = Texts(*page.lbxTaxNeutralPayoutMethods());
  ASSERT_EQ(methods.size(), 9u);
  EXPECT_EQ(methods.front(), "Retain Principal");
  EXPECT_EQ(methods.back(), "Market Responsive");
  EXPECT_FALSE(page.lbxTaxNeutralPayoutMethods()->isEnabled());  // no "Payout Method" selected
}

TEST_F(SetupRetireDistPriority, SavingUntouchedWritesTheSameOrdersAndSignalsNothing) {
  TGapActDist& dist = Pension().ActDist();
  dist.TaxNeutralPriorities = {7, 3, 9};
  std::swap(dist.PayoutMethodPriority[0], dist.PayoutMethodPriority[4]);
  dist.TaxWisePriority[1] = {rtwdpCapGains, rtwdpNonTaxable, rtwdpFullyTaxable, rtwdpPartiallyTaxable};
  dist.TaxWiseAllowed[1] = {rtwdpCapGains, rtwdpFullyTaxable};
  dist.TaxWiseAllowed[2] = {rtwdpNonTaxable};
  Defaults().SetTaxWiseBracketTreshold(24.5);
  const std::string before = Stored();
  const TGapActDist expected = dist;
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  EXPECT_EQ(Texts(*page.lbxTaxNeutralSelected()),
            (std::vector<std::string>{"Payout Method", "Larger Retirement Balance", "Income Annuity"}));
  EXPECT_TRUE(page.lbxTaxNeutralPayoutMethods()->isEnabled());
  EXPECT_EQ(page.curTaxBracketTreshold()->Value(), 24.5);
  page.SaveSettings();
  EXPECT_FALSE(page.DataChanged());
  EXPECT_TRUE(Changed.Empty());
  EXPECT_EQ(Pension().ActDist(), expected);
  EXPECT_EQ(Stored(), before);
}

TEST_F(SetupRetireDistPriority, SelectedItemsMoveAsABlockAndStaySelected) {
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  kui::DragListBox& selected = *page.lbxTaxNeutralSelected();
  Select(selected, {0, 1});
  page.btnTaxNeutralDown()->click();
  EXPECT_EQ(Texts(selected), (std::vector<std::string>{"Smaller Retirement Balance", "Side Fund",
                                                       "Lower Retire Rate-of-Return"}));
  EXPECT_EQ(SelectedRows(selected), (std::vector<int>{1, 2}));
  page.MoveSelectedBlock(selected, 1);  // already at the end
  EXPECT_EQ(SelectedRows(selected), (std::vector<int>{1, 2}));
  EXPECT_EQ(selected.item(2)->text().toStdString(), "Lower Retire Rate-of-Return");
  EXPECT_TRUE(page.DataChanged());

  kui::DragListBox& payout = *page.lbxTaxNeutralPayoutMethods();
  Select(payout, {2, 3});
  page.btnTaxNeutralPayoutMethodUp()->setEnabled(true);
  page.MoveSelectedBlock(payout, -1);
  EXPECT_EQ(SelectedRows(payout), (std::vector<int>{1, 2}));
  page.SaveSettings();
  EXPECT_TRUE(Changed.Contains(scdRetireActDistPriority));
  EXPECT_EQ(Pension().ActDist().TaxNeutralPriorities, (std::vector<int>{2, 6, 0}));
  EXPECT_EQ(Pension().ActDist().PayoutMethodPriority[1], rpmAmortizeNoInflation);
  EXPECT_EQ(Pension().ActDist().PayoutMethodPriority[2], rpmAmortizeWithInflation);
  EXPECT_EQ(Pension().ActDist().PayoutMethodPriority[3], rpmAsNeeded);
}

TEST_F(SetupRetireDistPriority, ItemsMoveBetweenTheListsAndThePayoutListFollowsPayoutMethod) {
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  kui::DragListBox& unselected = *page.lbxTaxNeutralUnSelected();
  kui::DragListBox& selected = *page.lbxTaxNeutralSelected();
  const QList<QListWidgetItem*> found = unselected.findItems("Payout Method", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  unselected.setCurrentItem(found.front());
  page.btnTaxNeutralMoveRight()->click();
  EXPECT_EQ(selected.item(3)->text().toStdString(), "Payout Method");
  EXPECT_EQ(selected.currentRow(), 3);
  EXPECT_TRUE(page.lbxTaxNeutralPayoutMethods()->isEnabled());
  selected.setCurrentRow(0);
  page.btnTaxNeutralMoveLeft()->click();
  EXPECT_EQ(selected.count(), 3);
  const std::vector<std::string> left = Texts(unselected);
  EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
  EXPECT_NE(std::find(left.begin(), left.end(), "Side Fund"), left.end());
  page.btnTaxNeutralClearRight()->click();
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(unselected.count(), 10);
  EXPECT_FALSE(page.btnTaxNeutralClearRight()->isEnabled());
  EXPECT_FALSE(page.lbxTaxNeutralPayoutMethods()->isEnabled());
}

TEST_F(SetupRetireDistPriority, EachSensitivityKeepsItsOwnOrderAndChecks) {
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  kui::CheckListBox& list = *page.clbTaxWiseSelected();
  // Disregarding brackets every kind may be drawn: no check marks.
  EXPECT_FALSE(list.item(0)->data(Qt::CheckStateRole).isValid());
  page.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAtOrBelowValue));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Fully Taxable", "Partially Taxable", "Capital Gains",
                                                   "Non-Taxable"}));
  EXPECT_EQ(list.CheckedCount(), 4);
  list.setCurrentRow(0);
  page.btnTaxWiseDown()->click();
  list.SetChecked(3, false);  // "Non-Taxable"
  page.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAboveValue));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Non-Taxable", "Capital Gains", "Partially Taxable",
                                                   "Fully Taxable"}));
  EXPECT_EQ(list.CheckedCount(), 4);
  list.SetChecked(1, false);  // "Capital Gains"
  page.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAtOrBelowValue));
  const std::vector<std::string> below{"Partially Taxable", "Fully Taxable", "Capital Gains", "Non-Taxable"};
  EXPECT_EQ(Texts(list), below);
  EXPECT_FALSE(list.Checked(3));
  EXPECT_EQ(list.CheckedCount(), 3);
  page.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAboveValue));
  EXPECT_FALSE(list.Checked(1));
  page.SaveSettings();
  const TGapActDist& dist = Pension().ActDist();
  EXPECT_EQ(dist.TaxWisePriority[1],
            (std::vector<TRetireTaxWiseDistPriority>{rtwdpPartiallyTaxable, rtwdpFullyTaxable, rtwdpCapGains,
                                                     rtwdpNonTaxable}));
  EXPECT_EQ(dist.TaxWiseAllowed[1],
            (std::vector<TRetireTaxWiseDistPriority>{rtwdpPartiallyTaxable, rtwdpFullyTaxable, rtwdpCapGains}));
  EXPECT_EQ(dist.TaxWiseAllowed[2],
            (std::vector<TRetireTaxWiseDistPriority>{rtwdpNonTaxable, rtwdpPartiallyTaxable, rtwdpFullyTaxable}));
  EXPECT_EQ(dist.TaxWiseAllowed[0].size(), 4u);
  EXPECT_TRUE(Changed.Contains(scdRetireActDistPriority));
}

TEST_F(SetupRetireDistPriority, ResetThenSaveTellsTheOpenWindows) {
  Pension().ActDist().TaxWisePriority[1] = {rtwdpNonTaxable, rtwdpCapGains, rtwdpFullyTaxable, rtwdpPartiallyTaxable};
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  page.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAtOrBelowValue));
  EXPECT_EQ(page.clbTaxWiseSelected()->item(0)->text().toStdString(), "Non-Taxable");
  EXPECT_FALSE(page.DataChanged());  // switching the sensitivity alone changes nothing
  page.btnTaxWiseReset()->click();
  EXPECT_EQ(Texts(*page.clbTaxWiseSelected()), (std::vector<std::string>{"Fully Taxable", "Partially Taxable",
                                                                         "Capital Gains", "Non-Taxable"}));
  EXPECT_TRUE(page.DataChanged());
  page.SaveSettings();
  EXPECT_TRUE(Changed.Contains(scdRetireActDistPriority));
  EXPECT_EQ(Pension().ActDist().TaxWisePriority[1], TGapActDist::DefaultTaxWiseOrder(twdpmAtOrBelowValue));

  // A reset that finds the default order already in place changes nothing.
  CloseAll();
  Changed = {};
  auto& again = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  again.icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAtOrBelowValue));
  again.btnTaxWiseReset()->click();
  again.SaveSettings();
  EXPECT_TRUE(Changed.Empty());
}

TEST_F(SetupRetireDistPriority, TheThresholdIsSavedIntoTheDefaultsAndComesBack) {
  {
    auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
    EXPECT_EQ(page.curTaxBracketTreshold()->Value(), 20);
    page.curTaxBracketTreshold()->setText("22.75");
    page.SaveSettings();
  }
  EXPECT_DOUBLE_EQ(Defaults().TaxWiseBracketTreshold(), 22.75);
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  EXPECT_EQ(page.curTaxBracketTreshold()->Value(), 22.75);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

using SetupRetireDistPriorityStore = test::GapSetupPageTest;

TEST_F(SetupRetireDistPriorityStore, UnknownStoredItemsAreDroppedAndASavedOrderComesBack) {
  Reopen("[GapTaxNeutralActDistPriority]\nCount=3\nItem_0=42\nItem_1=4\nItem_2=-1\n");
  {
    auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
    EXPECT_EQ(Texts(*page.lbxTaxNeutralSelected()), (std::vector<std::string>{"Retirement Plans"}));
    kui::DragListBox& unselected = *page.lbxTaxNeutralUnSelected();
    unselected.setCurrentItem(unselected.findItems("Income Annuity", Qt::MatchExactly).front());
    page.MoveRight();
    page.SaveSettings();
  }
  EXPECT_TRUE(Changed.Contains(scdRetireActDistPriority));
  const std::string text = Stored();
  CloseAll();
  Reopen(text);
  auto& page = Open<TfrmSetupRetireDistPriority>("TfrmSetupRetireDistPriority");
  EXPECT_EQ(Texts(*page.lbxTaxNeutralSelected()), (std::vector<std::string>{"Retirement Plans", "Income Annuity"}));
}

}  // namespace
}  // namespace kivu
