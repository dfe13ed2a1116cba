// The DB Account Income page offscreen: the figures of the calculation
// module in their labels, the rate captions, the two messages when the
// analysis cannot be made, and the error state after a failing update.
#include "gap/results/pages/db_plan_value_page.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <stdexcept>

#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"
#include "gap_core/print_data/db_plan_value_dm.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class DBPlanValuePageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcDBPlanValue* Page = nullptr;

  void Create() {
    Owned = TfrmDBCalcDBPlanValue::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmDBCalcDBPlanValue*>(Owned.get());
    Page->AfterCreate();
    Page->show();
    Page->UpdateDisplay(pasDisplay);
  }
  std::string Text(const char* aName) { return Page->Item(aName)->text().toStdString(); }
};

TEST_F(DBPlanValuePageTest, ShowsTheModulesFigures) {
  EXPECT_TRUE(TfrmDBCalcDBPlanValue::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TfrmDBCalcDBPlanValue::GetShowPage(csSpouse, pasDisplay, H.Calcs.get()));
  Create();
  EXPECT_TRUE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_FALSE(Page->ErrorGroup()->isVisibleTo(Page));
  const TDBValueCalcs c = Page->Calcs().Calcs();
  EXPECT_EQ(Text("lliTitle"), c.Title);
  EXPECT_EQ(Text("lliRetireDistCaption"), c.RetireDistCaption);
  EXPECT_EQ(Text("liActBalancesNote"), c.ActBalanceNote);
  EXPECT_EQ(Text("lliRetireROR1"), "3%");
  EXPECT_EQ(Text("lliRetireROR2"), "4%");
  EXPECT_EQ(Text("lliRetireROR3"), "5%");
  EXPECT_EQ(Text("lliTotalDist"), Text("lliDistColumn1"));
  EXPECT_EQ(Text("lliTotalDistFootnote"), "over the life expectancy. ");
  EXPECT_EQ(Text("lliDistColumn3"), c.TotalDistCaption[2]);
  EXPECT_EQ(Text("lliLifeAgeB1"), c.LifeExpectCaption[1]);
  EXPECT_EQ(Text("lliLifeAgeB2"), c.LifeExpectCaption[1]);
  EXPECT_EQ(Text("lliRetireBalanceC2"), c.BalanceCaption[2][1]);
  EXPECT_EQ(Text("lliRetireBalanceA1"), c.BalanceCaption[0][0]);
  EXPECT_EQ(Text("liCalcNotes"), c.Notes);
  EXPECT_FALSE(Page->Dirty());
}

TEST_F(DBPlanValuePageTest, MessagesWhenTheAnalysisCannotBeMade) {
  Create();
  Page->SetWorkingWith(csSpouse);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_TRUE(Page->ErrorGroup()->isVisibleTo(Page));
  EXPECT_EQ(Text("lliErrorMsg"), "This is anlaysis is only available for defined benefit plans.");

  // An option paying nothing a month.
  Page->SetWorkingWith(csClient);
  TDBActBaseOption* option = H.DBAct()->ActiveOption();
  ASSERT_NE(option, nullptr);
  option->SetMonthlyValue(Currency());
  ASSERT_EQ(H.DBAct()->ActiveOption()->MonthlyValue(), Currency()) << "the plan recalculates the value";
  Page->UpdateDisplay(pasDisplay);
  EXPECT_TRUE(Page->ErrorGroup()->isVisibleTo(Page));
  EXPECT_EQ(Text("lliErrorMsg"),
            "This select option for the defined benefit plan does not have a monthly income. This anlaysis cannot be "
            "preformed.");
}

TEST_F(DBPlanValuePageTest, AFailedUpdateShowsTheErrorStateNotStaleFigures) {
  Create();
  Page->OnUpdated = [] { throw std::runtime_error("no projection"); };
  Page->SetDirty(true);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->Dirty());
  EXPECT_FALSE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_TRUE(Page->Item("lblCalcError")->isVisibleTo(Page));
  Page->OnUpdated = nullptr;
  Page->UpdateDisplay(pasDisplay);
  EXPECT_TRUE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_FALSE(Page->Item("lblCalcError")->isVisibleTo(Page));
}

TEST_F(DBPlanValuePageTest, PrintingCalculatesEveryPersonWithAnIncome) {
  Create();
  Page->BeforePrint(nullptr, {});
  EXPECT_EQ(Page->Calcs().Persons(), (std::vector<TClientSpouse>{csClient}));
  EXPECT_EQ(Page->Calcs().plDBRetireActValue.RecordCount(), 1);
}

}  // namespace
}  // namespace kivu
