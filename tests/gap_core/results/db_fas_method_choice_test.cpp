// Accepting the final-average-salary method dialog: what changes, and when
// the client's data count as changed.
#include "gap_core/results/db_fas_method_choice.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"

namespace kivu {
namespace {

TEST(DBFASMethodChoiceTest, ChangedOnlyWhenTheMethodOrTheManualValueDiffers) {
  test::DBOptionHousehold h;
  TDBAccount& act = *h.DBAct();  // manual, 90,000
  struct Case {
    const char* Name;
    TDBFASMethod Method;
    double Value;
    bool Changed;
    TDBFASMethod After;
    double AfterValue;
  } cases[] = {
      {"manual again, same value", fasmManual, 90000, false, fasmManual, 90000},
      {"manual, same value within a cent's fraction", fasmManual, 90000.00001, false, fasmManual, 90000},
      {"manual, new value rounded to four decimals", fasmManual, 91000.123456, true, fasmManual, 91000.1235},
      {"to the rounding method", fasmSimple, 0, true, fasmSimple, 91000.1235},
      {"rounding again", fasmSimple, 5, false, fasmSimple, 91000.1235},
      {"to the exact method", fasmExact, 0, true, fasmExact, 91000.1235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ApplyFASMethodChoice(act, c.Method, Currency(c.Value)), c.Changed);
    EXPECT_EQ(act.FASMethod(), c.After);
    EXPECT_NEAR(act.FASManual().ToDouble(), c.AfterValue, 1e-9);
  }
}

TEST(DBFASMethodChoiceTest, Texts) {
  test::DBOptionHousehold h;
  TDBAccount& act = *h.DBAct();
  EXPECT_EQ(FASMethodCaption(act), "Final Average Salary Calculation Method");
  EXPECT_EQ(FASMethodDescription(act),
            "There are a few methods for estimating a person's Final Average Salary. Select the preferred method "
            "from the options below.");
  act.SetFASMethod(fasmSimple);
  EXPECT_EQ(FASMethodShown(act), fasmSimple);
  act.SetFASMethod(static_cast<TDBFASMethod>(7));
  EXPECT_EQ(FASMethodShown(act), fasmExact);
}

}  // namespace
}  // namespace kivu
