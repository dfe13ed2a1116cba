#include "gap/windows/gap_report_enable.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(GapReportEnabled, TheFirstRuleWhoseWordStandsDecides) {
  struct Case {
    const char* Name;
    std::string Type;
    bool CalcPageActive;
    std::vector<TPensionPlanType> Kinds;
    std::vector<std::string> Properties;
    int OtherAccounts, DBPlanAccounts;
    bool CalcPageAnswer;
    TKIVUReportEnabled Expected;
  };
  const Case cases[] = {
      {"another report type", "TSP", true, {pptDB}, {}, 0, 0, true, treUnassigned},
      {"another tab", "PENSION", false, {pptDB}, {}, 0, 0, true, treUnassigned},
      {"the type without regard to case", "pension", true, {pptDB}, {}, 0, 0, true, treTrue},
      {"DC and DB: DB decides (in use)", "PENSION", true, {pptDB}, {"DC", "DB"}, 0, 0, false, treTrue},
      {"DC and DB: DB decides (not in use)", "PENSION", true, {pptDC}, {"DC", "DB"}, 0, 0, true, treFalse},
      {"DC alone", "PENSION", true, {pptDB, pptDC}, {"DC"}, 0, 0, false, treTrue},
      {"None: a person without a plan", "PENSION", true, {pptDB, pptNone}, {"None", "DB"}, 0, 0, false, treTrue},
      {"None: everybody has a plan", "PENSION", true, {pptDB, pptDC}, {"None", "DB"}, 0, 0, true, treFalse},
      {"DBPlanReport with accounts", "PENSION", true, {pptDB}, {"DBPlanReport"}, 0, 1, false, treTrue},
      {"DBPlanReport without accounts", "PENSION", true, {pptDB}, {"DBPlanReport"}, 0, 0, true, treFalse},
      {"OtherAccounts with one", "PENSION", true, {pptNone}, {"OtherAccounts"}, 1, 0, false, treTrue},
      {"OtherAccounts with none", "PENSION", true, {pptNone}, {"OtherAccounts"}, 0, 0, true, treFalse},
      {"empty properties", "PENSION", true, {pptNone}, {}, 0, 0, false, treTrue},
      {"blank lines", "PENSION", true, {pptNone}, {" ", ""}, 0, 0, false, treTrue},
      {"a page's words: the page answers yes", "PENSION", true, {pptDB}, {"Gap_Overview"}, 0, 0, true, treTrue},
      {"a page's words: the page answers no", "PENSION", true, {pptDB}, {"Gap_Overview"}, 0, 0, false, treFalse},
      {"words match whole trimmed lines only", "PENSION", true, {pptDB}, {" db ", "DBX"}, 0, 0, false, treTrue},
  };
  for (const Case& c : cases) {
    TGapReportFacts facts;
    facts.CalcPageActive = c.CalcPageActive;
    facts.PlanKinds = c.Kinds;
    facts.OtherAccountCount = c.OtherAccounts;
    facts.FillDBPlanReports = [&](bool) { return c.DBPlanAccounts; };
    facts.CalcPageEnablesReport = [&] { return c.CalcPageAnswer; };
    EXPECT_EQ(GapReportEnabled(c.Type, c.Properties, facts), c.Expected) << c.Name;
  }
}

TEST(GapReportEnabled, DBPlanReportFillsTheModuleOnlyWithADefinedBenefitPlan) {
  for (const auto& [kinds, dbInUse] : {std::pair<std::vector<TPensionPlanType>, bool>{{pptDC, pptNone}, false},
                                       {{pptDC, pptDB}, true}}) {
    std::vector<bool> calls;
    TGapReportFacts facts;
    facts.CalcPageActive = true;
    facts.PlanKinds = kinds;
    facts.FillDBPlanReports = [&](bool aInUse) {
      calls.push_back(aInUse);
      return 0;
    };
    EXPECT_EQ(GapReportEnabled("PENSION", {"DBPlanReport"}, facts), treFalse);
    EXPECT_EQ(calls, std::vector<bool>{dbInUse});  // emptied every time, filled only with one in use
  }
}

}  // namespace
}  // namespace kivu
