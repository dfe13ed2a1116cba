// The text form of stored claiming scenarios, without a database.
#include "datamodules/ss_stored_scenarios.h"

#include <gtest/gtest.h>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

TEST(SSStoredScenarios, AnActionLineSplitsOnlyAtBars) {
  const std::vector<std::string> fields = SplitSSActionText("0|Apr 1, 2027|1,234");
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[1], "Apr 1, 2027");
  EXPECT_EQ(fields[2], "1,234");
  EXPECT_EQ(SplitSSActionText("a||").size(), 3u);
}

TEST(SSStoredScenarios, ActionLinesReadInTheFixedAndTheOlderForm) {
  struct TCase {
    const char* Text;
    bool Reads;
    TDateTime Date;
    double Income;
  };
  const TDateTime april = EncodeDate(2027, 4, 1);
  const TCase cases[] = {
      {"0|2027-04-01|1234.56", true, april, 1234.56}, {"5|4/1/2027|1234,56", true, april, 1234.56},
      {"9|2027-04-01|-12", true, april, -12},         {"0|2027-04-01", false, 0, 0},
      {"0|2027-04-01|1|2", false, 0, 0},              {"12|2027-04-01|1", false, 0, 0},
      {"-1|2027-04-01|1", false, 0, 0},               {"x|2027-04-01|1", false, 0, 0},
      {"0|Apr 1, 2027|1", false, 0, 0},               {"0|2027-04-01|1,234.5", false, 0, 0},
      {"0|2027-04-01|", false, 0, 0},                 {"", false, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TSSActionType type = ssaNote;
    TDateTime date = -1;
    double income = -1;
    ASSERT_EQ(ParseSSActionText(c.Text, type, date, income), c.Reads);
    if (!c.Reads) {
      EXPECT_EQ(date, -1);  // nothing half-read
      continue;
    }
    EXPECT_EQ(date, c.Date);
    EXPECT_DOUBLE_EQ(income, c.Income);
  }
}

TEST(SSStoredScenarios, EarningsTestRecalculationsAreTheirOwnKind) {
  for (TSSActionType type : {ssaEaringIncomePIAAdj, ssaEarnedIncomePIASpousalAdj})
    EXPECT_NE(dynamic_cast<TSSPIAAdjAction*>(NewStoredSSAction(type, EncodeDate(2030, 1, 1), 10).get()), nullptr);
  EXPECT_EQ(dynamic_cast<TSSPIAAdjAction*>(NewStoredSSAction(ssaFile, EncodeDate(2030, 1, 1), 10).get()), nullptr);
}

TEST(SSStoredScenarios, TheSpousesActionsTravelOnlyWithASpouse) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 30));
  TSocialSecurityData data;
  data.FIncludeSpouse = true;
  data.Client().SetDOB(EncodeDate(1964, 1, 15));
  data.Spouse().SetDOB(EncodeDate(1963, 5, 20));
  data.CalcPersons();
  TSSScenarios list;
  auto s = std::make_unique<TSSScenario>(&data, 0, 0);
  s->SetID(2);
  s->Client().AddAction(std::make_unique<TSSAction>(ssaFile, EncodeDate(2027, 4, 1), 1500, 0));
  s->Spouse().AddAction(std::make_unique<TSSAction>(ssaFile, EncodeDate(2028, 6, 1), 900.5, 0));
  list.Add(std::move(s));
  const std::string couple = WriteSSStorage(&list, true, {});
  EXPECT_NE(couple.find("SpouseAction0=0|2028-06-01|900.5"), std::string::npos) << couple;
  EXPECT_EQ(WriteSSStorage(&list, false, {}).find("Spouse"), std::string::npos);
  EXPECT_EQ(WriteSSStorage(nullptr, true, {}), "");

  TSSScenarios back;
  const TSSStorageContents contents = ReadSSStorage(couple, data, back);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back[0]->Spouse().Actions().Count(), 1);
  EXPECT_EQ(contents.NextSaveID, 3);
  std::unique_ptr<TSSScenario> found = FindSSStoredScenario(couple, 2, data);
  ASSERT_NE(found, nullptr);
  EXPECT_DOUBLE_EQ(found->Spouse().Actions().First()->Income(), 900.5);
  EXPECT_EQ(FindSSStoredScenario(couple, 3, data), nullptr);
}

}  // namespace
}  // namespace kivu
