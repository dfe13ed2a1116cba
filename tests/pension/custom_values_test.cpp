// The custom-values text of a defined-benefit account: what is written and
// what a text, old or new, restores.
#include <gtest/gtest.h>

#include <sstream>

#include "pension/db_account.h"
#include "pension/db_option_values.h"
#include "pension/pension_fixture.h"

namespace kivu {
namespace {

TDBActOptionValuesList Options() {
  TDBActOptionValuesList list(3);
  list[0].Primary = true;
  list[0].Name = "Maximum";
  list[1].OptionID = 1;
  list[1].Name = "Joint 100%";
  list[2].OptionID = 2;
  list[2].Name = "Joint 50%";
  for (int i = 1; i < 3; ++i) list[i].EditSpouseDollar = list[i].EditSpousePercent = true;
  return list;
}

struct Loaded {
  TDBActOptionValuesList Options = kivu::Options();
  int ActiveID = -2;
};

Loaded Load(const std::string& aText) {
  Loaded result;
  for (TDBActOptionValues& o : result.Options) o.SetClientPercent(5);  // to be cleared by every load
  std::istringstream in(aText);
  LoadCustomValues(in, result.Options, result.ActiveID);
  return result;
}

TEST(CustomValuesTextTest, RoundTripKeepsEveryDigit) {
  TDBActOptionValuesList options = Options();
  options[1].SetPercentOfPrimary(87.5);
  options[2].SetMonthlyValue(Currency(1234.5678));
  options[2].SetSpousePercent(33.3333);
  std::ostringstream out;
  SaveCustomValues(out, options, 2);
  EXPECT_EQ(out.str(),
            "VERSION=1\r\nActiveOptionID=2\r\nOPTION_1=1,0.875,0,0,0,0,0\r\n"
            "OPTION_2=34,1,1234.5678,0,0,0,33.3333\r\n");
  const Loaded back = Load(out.str());
  EXPECT_EQ(back.ActiveID, 2);
  EXPECT_DOUBLE_EQ(back.Options[1].PercentOfPrimary, 87.5);
  EXPECT_EQ(back.Options[1].Flags, unsigned(dbocfPercentOfPrimary));
  EXPECT_EQ(back.Options[2].MonthlyValue, Currency(1234.5678));
  EXPECT_DOUBLE_EQ(back.Options[2].SpousePercent, 33.3333);
  EXPECT_EQ(back.Options[2].Flags, unsigned(dbocfMonthlyValue | dbocfSpousePercent));
  EXPECT_FALSE(back.Options[0].Customized());
}

TEST(CustomValuesTextTest, WhatATextRestores) {
  struct Case {
    const char* Name;
    std::string Text;
    int ActiveID;
    unsigned Flags1;
    double Percent1;
    double SpousePercent2;
  } cases[] = {
      {"version and no active option", "VERSION=1\r\nActiveOptionID=-1\r\n", -1, 0, 100, 0},
      {"version 0: spouse lines only", "VERSION=0\r\nActiveOptionID=1\r\nOPTION_1=1,0.5,0,0,0,0,0\r\n"
                                       "OPTION_2_SPOUSE_PERCENT=40\r\n",
       1, 0, 100, 40},
      {"six fields", "VERSION=1\r\nOPTION_1=1,0.5,0,0,0,0\r\n", -1, 0, 100, 0},
      {"eight fields", "VERSION=1\r\nOPTION_1=1,0.5,0,0,0,0,0,0\r\n", -1, 0, 100, 0},
      {"empty", "", -1, 0, 100, 0},
      {"two-decimal writer", "VERSION=1\nActiveOptionID=0\nOPTION_1=1,0.88,0.00,0.00,0.00,0.00,0.00\n", 0,
       dbocfPercentOfPrimary, 88, 0},
      {"malformed lines skipped", "VERSION=1\r\ngarbage\r\nOPTION_1=1,x,0,0,0,0,0\r\nOPTION_2_SPOUSE_PERCENT=abc\r\n",
       -1, 0, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Loaded r = Load(c.Text);
    EXPECT_EQ(r.ActiveID, c.ActiveID);
    EXPECT_EQ(r.Options[1].Flags, c.Flags1);
    EXPECT_DOUBLE_EQ(r.Options[1].PercentOfPrimary, c.Percent1);
    EXPECT_DOUBLE_EQ(r.Options[2].SpousePercent, c.SpousePercent2);
    EXPECT_FALSE(r.Options[0].Customized());
    EXPECT_EQ(r.Options[2].IsCustomized(dbocfSpousePercent), c.SpousePercent2 > 0);
  }
}

TEST(CustomValuesTextTest, AccountRestoresTheDefaultOption) {
  test::PensionHousehold h;
  h.Plans[900] = [] {
    auto plan = test::PensionHousehold::DBPlan(900);
    TDBPlanOption* option = plan->Options().AddNew();
    option->SetOptionID(7);
    option->SetOrder(1);
    return plan;
  };
  h.Client->SetPlanID(900);
  TDBAccount& act = *h.Client->DBAct();
  ASSERT_EQ(act.Options().Count(), 2);
  act.SetActiveOptionID(7);
  act.Options()[1]->SetClientPercent(60);
  EXPECT_EQ(act.ActiveOptionID(), 7);
  std::ostringstream out;
  act.SaveCustomValuesToStream(out);
  std::istringstream restore("VERSION=1\r\nActiveOptionID=-1\r\n");
  act.LoadCustomValuesFromStream(restore);
  EXPECT_EQ(act.ActiveOptionID(), 0);
  EXPECT_FALSE(act.OptionsCustomized());
  std::istringstream again(out.str());
  act.LoadCustomValuesFromStream(again);
  EXPECT_EQ(act.ActiveOptionID(), 7);
  EXPECT_DOUBLE_EQ(act.Options()[1]->ClientPercent(), 60);
  EXPECT_FALSE(act.Loading());
}

// Which stored texts read back completely: what the writer makes and older
// two-decimal texts do; damaged or oversized ones do not.
TEST(CustomValuesTextTest, ReadableTexts) {
  TDBActOptionValuesList options = Options();
  options[2].SetSpousePercent(33.3333);
  std::ostringstream written;
  SaveCustomValues(written, options, 2);
  const struct {
    const char* Name;
    std::string Text;
    bool Readable;
  } cases[] = {
      {"empty", "", true},
      {"as written", written.str(), true},
      {"two decimals, bare line ends", "VERSION=1\nActiveOptionID=0\nOPTION_1=1,0.88,0.00,0.00,0.00,0.00,0.00\n", true},
      {"an empty spouse value", "VERSION=0\r\nOPTION_2_SPOUSE_DOLLAR=\r\n", true},
      {"no version", "ActiveOptionID=2\r\n", false},
      {"version not a number", "VERSION=one\r\n", false},
      {"a line without a value", "VERSION=1\r\ngarbage\r\n", false},
      {"six fields", "VERSION=1\r\nOPTION_1=1,0.5,0,0,0,0\r\n", false},
      {"a field not a number", "VERSION=1\r\nOPTION_1=1,x,0,0,0,0,0\r\n", false},
      {"a spouse value not a number", "VERSION=1\r\nOPTION_2_SPOUSE_PERCENT=abc\r\n", false},
      {"too long", "VERSION=1\r\n" + std::string(kMaxCustomValuesText, ' '), false},
  };
  for (const auto& c : cases) EXPECT_EQ(CustomValuesReadable(c.Text), c.Readable) << c.Name;
}

}  // namespace
}  // namespace kivu
