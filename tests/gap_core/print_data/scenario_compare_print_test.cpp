// The printed scenario comparison over a FERS couple (TSP in percent, Roth
// TSP in dollars): the page header, column groups, rows and their values,
// the calculation rows from applying each scenario, and the pipelines.
#include "gap_core/print_data/scenario_compare_print_dm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/retire_act_dist_mgr.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_apply.h"
#include "gap_core/scenarios/scenario_capture.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal_account.h"
#include "model/model_constants.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

struct Printed {
  explicit Printed(bool aSpouse = true) : H(FERS_ID), Config(*H.Calcs) {
    H.Calcs->SetHasSpouse(aSpouse);
    Config.SetIncludeAccumROR(true);
    Config.SetIncludeDistOptions(true);
    if (TFederalAccount* fed = Config.GetFedAct(csClient)) {
      fed->TSPAct().SetContribMethod(0);
      fed->TSPAct().SetContribPercent(5);
      fed->TSPRothAct().SetIncluded(true);
      fed->TSPRothAct().SetContribMethod(1);
      fed->TSPRothAct().SetContribDollar(Currency(150));
    }
    Capture();
    Module = std::make_unique<TdmFedPrintScenarios>(Config, *H.Calcs, &Settings);
    Module->PersonName = [](TClientSpouse aCS) { return std::string(aCS == csClient ? "Ann Able" : "Bob Able"); };
    Module->OnAssignScenario = [this](TdmFedPrintScenarios*, const std::string& aName) {
      Assigned.push_back(aName);
      for (const TScenarioDataItems* s : List)
        if (s->Name() == aName)
          ApplyScenarioEditorValues(Config, ScenarioEditorValuesFromItems(Facts, *s, DefaultValues));
    };
  }
  void Capture() {
    Facts = BuildScenarioEditorFacts(Config, nullptr);
    DefaultValues = ScenarioEditorValuesFromFacts(Facts);
    CaptureScenarioItems(Facts, DefaultValues, true, nullptr, Defaults);
  }
  TScenarioDataItems& Add(const std::string& aName) {
    Scenarios.push_back(std::make_unique<TScenarioDataItems>(aName, &Defaults));
    return *Scenarios.back();
  }
  void Print() {
    List.clear();
    List.push_back(&Defaults);
    for (const auto& s : Scenarios) List.push_back(s.get());
    Module->PreparePrint(List);
  }
  const TGapScenarioItem* Row(const std::string& aCaption, TRetireScenarioDataType aType) const {
    for (const TGapScenarioItem& row : Module->Rows())
      if (row.Caption() == aCaption && row.ScenarioType() == aType) return &row;
    return nullptr;
  }
  const TGapScenarioItem* CalcRow(const std::string& aCaption) const {
    for (const TGapScenarioItem& row : Module->Rows())
      if (row.Info().IsCalcRow && row.Caption() == aCaption) return &row;
    return nullptr;
  }
  bool HasType(TRetireScenarioDataType aType) const {
    const auto& rows = Module->Rows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TGapScenarioItem& r) { return !r.Info().IsCalcRow && r.ScenarioType() == aType; });
  }

  test::DBOptionHousehold H;
  TGapScenarioConfig Config;
  TPensionConfig Settings;
  TScenarioEditorFacts Facts;
  TScenarioEditorValues DefaultValues;
  TScenarioDataItems Defaults{STR_CURRENT_SCENARIO};
  std::vector<std::unique_ptr<TScenarioDataItems>> Scenarios;
  TGapRetireScenarios List;
  std::vector<std::string> Assigned;
  std::unique_ptr<TdmFedPrintScenarios> Module;
};

Variant Field(report::Pipeline& aPipe, int aIndex, const char* aField) {
  aPipe.SetRecordIndex(aIndex);
  return aPipe.GetFieldValue(aField);
}

TEST(ScenarioComparePrint, WithoutOnAssignScenarioNothingIsBuilt) {
  Printed p;
  p.Module->OnAssignScenario = nullptr;
  p.Add("Early").Add(rsdtClientRetireAge, 60);
  try {
    p.Print();
    FAIL() << "expected an error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to prepare scenarios for print: OnAssignScenario not assigned.");
  }
  EXPECT_TRUE(p.Module->Rows().empty());
}

TEST(ScenarioComparePrint, PageHeaderCountsTheScenariosInWords) {
  struct Case {
    int Scenarios;  // besides the current data
    const char* Count;
    const char* Sentence;
  };
  const Case cases[] = {
      {1, "the two retirement", "the other column shows the data that was changed from the current scenario."},
      {2, "the three retirement", "the other columns show the data that is changed for that specific scenario."},
      {10, "the eleven retirement", "the other columns show"},
      {100, "the 101 retirement", "the other columns show"},
  };
  for (const Case& c : cases) {
    Printed p;
    p.Settings.SetScenarioCalcAddMonthlySavings(false);
    p.Settings.SetScenarioCalcAddLumpSumToday(false);
    p.Settings.SetScenarioCalcAddLumpSumRetire(false);
    p.Settings.SetScenarioCalcFirstShortfallDate(false);
    p.Settings.SetScenarioCalcCashAvailableAtLifeExpect(false);
    for (int i = 0; i < c.Scenarios; ++i) p.Add("S" + std::to_string(i)).Add(rsdtClientRetireAge, 60);
    p.Print();
    const std::string& header = p.Module->PageHeader();
    EXPECT_NE(header.find(c.Count), std::string::npos) << header;
    EXPECT_NE(header.find(c.Sentence), std::string::npos) << header;
    EXPECT_NE(header.find(" The calculations at the bottom provide a brief summary"), std::string::npos);
  }
}

TEST(ScenarioComparePrint, SevenScenariosPrintInGroupsOfFiveAndTwo) {
  Printed p;
  // The current data and six scenarios.
  for (int i = 0; i < 5; ++i) p.Add("S" + std::to_string(i + 2)).Add(rsdtClientRetireAge, 60 + i);
  p.Add("S7").Add(rsdtInflationRetire, 4.0);
  p.Print();
  EXPECT_EQ(p.Module->ColumnCount(), 7);
  ASSERT_EQ(p.Module->GroupCount(), 2);
  EXPECT_EQ(p.Module->ColumnsInGroup(), (std::vector<int>{5, 2}));
  const int n = static_cast<int>(p.Module->Rows().size());
  ASSERT_GT(n, 2);
  EXPECT_EQ(p.Module->plGapScenarioRows.RecordCount(), 2 * n);
  EXPECT_EQ(p.Module->plGapScenarioRowValues.RecordCount(), 7 * n);
  EXPECT_EQ(p.Module->plGapScenarioHeaders.RecordCount(), 7);
  // Each row once per group, and each header in its group.
  for (int r = 0; r < n; ++r) {
    EXPECT_EQ(Field(p.Module->plGapScenarioRows, r, "GroupID").ToString(), "0");
    EXPECT_EQ(Field(p.Module->plGapScenarioRows, r + n, "GroupID").ToString(), "1");
    EXPECT_EQ(Field(p.Module->plGapScenarioRows, r, "caption").ToString(),
              Field(p.Module->plGapScenarioRows, r + n, "Caption").ToString());
    EXPECT_EQ(Field(p.Module->plGapScenarioRows, r + n, "ColumnCount").ToString(), "2");
  }
  EXPECT_EQ(Field(p.Module->plGapScenarioHeaders, 5, "GroupID").ToString(), "1");
  EXPECT_EQ(Field(p.Module->plGapScenarioHeaders, 5, "Caption").ToString(), "S6");
  // A value's RecID: group x rows + its row within the group.
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 0, "RecID").ToString(), "0");
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 4, "RecID").ToString(), "0");
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 5, "RecID").ToString(), "1");
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 5 * n, "RecID").ToString(), std::to_string(n));
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 5 * n + 3, "RecID").ToString(), std::to_string(n + 1));
  EXPECT_TRUE(Field(p.Module->plGapScenarioRowValues, 7 * n, "Value").IsNull());
  EXPECT_EQ(Field(p.Module->plGapScenarioRowValues, 7 * n, "ValueID").ToString(), std::to_string(7 * n));
  // The retirement-age row: the current age, then each scenario's, "--" where unchanged.
  const TGapScenarioItem* age = p.Row("Retirement Age", rsdtClientRetireAge);
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(age->Header(1), "Ann Able");
  EXPECT_EQ(age->Values(), (std::vector<std::string>{"62", "60", "61", "62", "63", "64", "--"}));
}

TEST(ScenarioComparePrint, CalculationRowsApplyEachScenarioAndAnUnchangedOneStillGetsThem) {
  Printed p;
  p.Add("Early").Add(rsdtClientRetireAge, 58);
  p.Add("Nothing");
  p.Print();
  EXPECT_EQ(p.Assigned, (std::vector<std::string>{"Current Scenario", "Early", "Nothing"}));
  const TGapScenarioItem* nothing = nullptr;
  for (const TGapScenarioItem& row : p.Module->Rows()) {
    if (row.Info().IsCalcRow) continue;
    ASSERT_EQ(row.Values().size(), 3u);
    EXPECT_EQ(row.Values()[2], "--") << row.Caption();
    nothing = &row;
  }
  ASSERT_NE(nothing, nullptr);
  const TGapScenarioItem* lump = p.CalcRow("Additional Lump Sum Today");
  ASSERT_NE(lump, nullptr);
  ASSERT_EQ(lump->Values().size(), 3u);
  for (const std::string& v : lump->Values()) {
    EXPECT_EQ(v.find('.'), std::string::npos) << v;  // whole dollars
    EXPECT_NE(v.find('$'), std::string::npos) << v;
  }
  // The unchanged scenario calculates as the current data; retiring earlier costs more.
  EXPECT_EQ(lump->Values()[2], lump->Values()[0]);
  EXPECT_NE(lump->Values()[1], lump->Values()[0]);
  ASSERT_NE(p.CalcRow(" Monthly Savings"), nullptr);
  ASSERT_NE(p.CalcRow("First Shortfall Date"), nullptr);
  ASSERT_NE(p.CalcRow("Balance at Life Expectancy"), nullptr);
  const int n = static_cast<int>(p.Module->Rows().size());
  EXPECT_EQ(Field(p.Module->plGapScenarioRows, n - 1, "SectionHeader").ToString(), "Calculations");
  EXPECT_EQ(Field(p.Module->plGapScenarioRows, 0, "SectionHeader").ToString(), "Scenario Data");
}

TEST(ScenarioComparePrint, WithoutASpouseNoSpouseRowPrints) {
  Printed p(false);
  TScenarioDataItems& s = p.Add("Spouse early");
  s.Add(rsdtSpouseRetireAge, 58);
  s.Add(rsdtClientRetireAge, 61);
  p.Print();
  EXPECT_TRUE(p.HasType(rsdtClientRetireAge));
  EXPECT_FALSE(p.HasType(rsdtSpouseRetireAge));
}

TEST(ScenarioComparePrint, APercentOfPayContributionPrintsAsAPercentInTheContributionRow) {
  Printed p;
  p.Add("More").Add(rsdtClientDCPreTaxContribPercent, 7.5);
  p.Print();
  EXPECT_FALSE(p.HasType(rsdtClientDCPreTaxContribPercent));
  const TGapScenarioItem* row = p.Row("Contribution", rsdtClientDCPreTaxContribDollar);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Header(3), "Pre-Tax Account");
  EXPECT_EQ(row->Values(), (std::vector<std::string>{"5%", "7.5%"}));
}

TEST(ScenarioComparePrint, AMethodSwitchPrintsEachScenarioByItsOwnMethod) {
  Printed p;
  TScenarioDataItems& s = p.Add("Dollars");
  s.Add(rsdtClientDCPreTaxContribMethod, 1);
  s.Add(rsdtClientDCPreTaxContribDollar, 300.0);
  s.Add(rsdtClientDCPreTaxContribPercent, 5.0);
  p.Print();
  const TGapScenarioItem* method = p.Row("Contrib. Method", rsdtClientDCPreTaxContribMethod);
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->Values(), (std::vector<std::string>{"Percent of Pay", "Dollars per Deposit"}));
  const TGapScenarioItem* amount = p.Row("Contribution", rsdtClientDCPreTaxContribDollar);
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Values(), (std::vector<std::string>{"5%", "$300"}));
  EXPECT_FALSE(p.HasType(rsdtClientDCPreTaxContribPercent));
}

TEST(ScenarioComparePrint, PercentsPrintAsPercents) {
  Printed p;
  // The adjustment shows with the need in dollars.
  p.H.Calcs->RetireValues().IncomeModels().SetIncomeMethod(ritnmDollar);
  p.H.Calcs->Settings().SetUseDefaultPayoutROR(false);
  p.Capture();
  TScenarioDataItems& s = p.Add("Percents");
  s.Add(rsdtAdjIncome, 5.0);
  s.Add(rsdtClientDCPreTaxPayoutMethod, static_cast<int>(rpmMarketResponsive));
  s.Add(rsdtClientDCPreTaxPayoutPercent, 5.2);
  s.Add(rsdtClientRetireMonth, 0);
  p.Print();
  const TGapScenarioItem* adj = p.Row("Adjustment to Income", rsdtAdjIncome);
  ASSERT_NE(adj, nullptr);
  EXPECT_EQ(adj->Values()[1], "5%");
  const TGapScenarioItem* payout = p.Row("Payout Percent", rsdtClientDCPreTaxPayoutPercent);
  ASSERT_NE(payout, nullptr);
  EXPECT_EQ(payout->Values()[1], "5.2%");
  const TGapScenarioItem* month = p.Row("End of Month to Retire", rsdtClientRetireMonth);
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->Values()[1], "January");  // stored from 0
}

TEST(ScenarioComparePrint, TheThresholdRowBelongsToTheDistributionByAccountType) {
  for (const TTaxWiseDistributionControl control : {twdcActType, twdcActBracket}) {
    Printed p;
    p.H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
    p.H.Calcs->RetireValues().DistMgr().TaxWise.SetDistMethod(control);
    p.Capture();
    p.Add("Threshold").Add(radtTaxDistThreshold, 22.0);
    p.Print();
    EXPECT_EQ(p.HasType(radtTaxDistThreshold), control == twdcActType);
  }
}

}  // namespace
}  // namespace kivu
