// The current-value labels of the scenario editor and the reset markers:
// the label texts by method and household, and which markers show for the
// active scenario's changes.
#include "gap_core/scenarios/scenario_value_labels.h"

#include <gtest/gtest.h>

#include "gap_core/scenarios/scenario_markers.h"

namespace kivu {
namespace {

TScenarioEditorFacts Client(bool aSpouse) {
  TScenarioEditorFacts f;
  f.HasSpouse = aSpouse;
  f.Persons[0].Exists = true;
  f.Persons[1].Exists = aSpouse;
  return f;
}

TEST(ScenarioValueLabels, MonthNamesAndAgesInYearsAndMonths) {
  struct Case {
    int Month;
    const char* Name;
  } months[] = {{1, "January"}, {12, "December"}, {0, ""}, {13, ""}};
  for (const Case& c : months) EXPECT_EQ(MonthName(c.Month), c.Name) << c.Month;
  struct Age {
    double Years;
    const char* Text;
  } ages[] = {{88.5, "88y 6m"}, {90, "90y 0m"}, {89.99, "90y 0m"}, {87.25, "87y 3m"}};
  for (const Age& a : ages) EXPECT_EQ(YearsAndMonthsText(a.Years), a.Text) << a.Years;
  TScenarioEditorFacts f = Client(false);
  f.Persons[0].RetireMonth = 12;
  EXPECT_EQ(ScenarioValueLabels(f, {}).at("lliClientRetireMonthValue"), "December");
}

TEST(ScenarioValueLabels, TheLifeExpectancyLabelByMethod) {
  struct Case {
    TLifeExpectMethod Method;
    const char* Adj;
    const char* Percentile;
    const char* Age;
  } cases[] = {{lemAge, "", "", "92y 6m"},
               {lemIRSTables, "", "", "92y 6m"},
               {lemIRSTablesPlusYears, "2.5", "", ""},
               {lemPercentile, "", "75%", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method);
    TScenarioEditorFacts f = Client(false);
    f.Persons[0].LifeExpectMethod = c.Method;
    f.Persons[0].LifeExpectAge = 92.5;
    f.Persons[0].LifeExpectAdjust = 2.5;
    f.Persons[0].LifeExpectPercentile = 75;
    const TScenarioValueLabels l = ScenarioValueLabels(f, {});
    EXPECT_EQ(l.at("lliClientLifeAdjValue"), c.Adj);
    EXPECT_EQ(l.at("lliClientLifeExpectPercentileValue"), c.Percentile);
    EXPECT_EQ(l.at("lliClientLifeExpectAgeValue"), c.Age);
  }
}

TEST(ScenarioValueLabels, TaxLabelsOnlyUnderTaxWise) {
  const char* const taxLabels[] = {"lliTaxFactorYearValue", "lliTaxFactorRateValue", "lliFedTaxDeductValue",
                                   "lliStateTaxDeductValue", "lliTaxDistThresholdValue"};
  TScenarioEditorFacts f = Client(false);
  f.TaxFactorYear = 4;
  f.TaxFactorRatePercent = 0.25;
  f.FedDeduct = 12950.4;
  f.StateDeduct = 3000;
  f.HasStateTaxMethod = true;
  f.ActTypeThreshold = 22.125;
  for (TRetireTaxMethod method : {rtmNone, rtmFlatTax}) {
    f.TaxMethod = method;
    const TScenarioValueLabels l = ScenarioValueLabels(f, {});
    for (const char* name : taxLabels) EXPECT_EQ(l.at(name), "") << method << " " << name;
  }
  f.TaxMethod = rtmTaxWise;
  const TScenarioValueLabels l = ScenarioValueLabels(f, {});
  EXPECT_EQ(l.at("lliTaxFactorYearValue"), "[Year #4]");
  EXPECT_EQ(l.at("lliTaxFactorRateValue"), "25%");
  EXPECT_EQ(l.at("lliFedTaxDeductValue"), "$12,950");
  EXPECT_EQ(l.at("lliStateTaxDeductValue"), "$3,000");
  EXPECT_EQ(l.at("lliTaxDistThresholdValue"), "22.13%");
}

TEST(ScenarioValueLabels, CashBalanceDefaults) {
  TScenarioEditorFacts f = Client(false);
  f.DefaultPayoutMethod = rpmAnnuitize;
  f.DefaultAnnuityRate = 6.5;
  f.DefaultPayoutROR = 4;
  f.DefaultAnnuityReduceMethod = asrmFirstDemise;
  f.DefaultAnnuityReduceValue = 50;
  TScenarioEditorValues annuitize;
  annuitize.Set(rsdtDefaultCashActDistMethod, rpmAnnuitize);
  // An annuity rate is money with cents.
  TScenarioValueLabels l = ScenarioValueLabels(f, annuitize);
  EXPECT_EQ(l.at("lliCashBalanceDistMethodValue"), "Annuitize");
  EXPECT_EQ(l.at("lliCashBalancePayoutRORValue"), "$6.50");
  EXPECT_EQ(l.at("lliCashBalancePayoutPercentValue"), "");
  // Without a spouse no reduction label is filled.
  EXPECT_EQ(l.at("lliCashBalanceAnnuityReduceMethodValue"), "");
  EXPECT_EQ(l.at("lliCashBalanceAnnuityReduceValueValue"), "");
  f.HasSpouse = true;
  l = ScenarioValueLabels(f, annuitize);
  EXPECT_EQ(l.at("lliCashBalanceAnnuityReduceMethodValue"), "First Death");
  EXPECT_EQ(l.at("lliCashBalanceAnnuityReduceValueValue"), "50%");
  f.DefaultPayoutMethod = rpmInterest;
  f.DefaultPayoutPercent = 4.25;
  TScenarioEditorValues interest;
  interest.Set(rsdtDefaultCashActDistMethod, rpmInterest);
  l = ScenarioValueLabels(f, interest);
  EXPECT_EQ(l.at("lliCashBalancePayoutRORValue"), "4%");
  EXPECT_EQ(l.at("lliCashBalancePayoutPercentValue"), "4.25%");
  EXPECT_EQ(l.at("lliCashBalanceAnnuityReduceMethodValue"), "");
}

TEST(ScenarioValueLabels, IncomeLabelsBySettingAndHousehold) {
  TScenarioEditorFacts f = Client(false);
  f.ShowIncomePercent = true;
  f.IncomeFirst = 80;
  f.IncomeBoth = 75;
  f.IncomeSurvivor = 60;
  f.IncomeOffset = 5;
  TScenarioValueLabels l = ScenarioValueLabels(f, {});
  EXPECT_EQ(l.at("lliPercentIncomeFirstValue"), "80%");
  EXPECT_EQ(l.at("lliPercentIncomeBothValue"), "");
  EXPECT_EQ(l.at("lliIncomeAdjValue"), "");
  f.ShowIncomePercent = false;
  l = ScenarioValueLabels(f, {});
  EXPECT_EQ(l.at("lliIncomeAdjValue"), "5%");
  EXPECT_EQ(l.at("lliPercentIncomeFirstValue"), "");
}

TEST(ScenarioValueLabels, SocialSecurityStartAndAccounts) {
  struct Case {
    TSSStartMethod Method;
    const char* Text;
  } cases[] = {{sssmRetireAge, "Retirement"}, {sssmNoPenalty, "62.5"}, {sssmManualAge, "67.25"},
               {sssmNone, "No Calculations"}, {sssmScenario, "No Calculations"}};
  for (const Case& c : cases) {
    TScenarioPersonFacts p;
    p.SSStartMethod = c.Method;
    p.RetireAgeYears = 62.5;
    p.SSManualAge = 67.25;
    EXPECT_EQ(SSStartText(p), c.Text) << c.Method;
  }
  TScenarioEditorFacts f = Client(false);
  TScenarioActFacts& a = f.Persons[0].Acts[sratPreTax];
  a.Shown = true;
  a.PayoutMethod = rpmAnnuitize;
  a.PayoutROR = 7;
  a.ContribDollar = 250;
  a.TSPAnnuity = tao3B;
  TScenarioValueLabels l = ScenarioValueLabels(f, {});
  EXPECT_EQ(l.at("lliClientDCPreTaxPayoutRORValue"), "$7.00");
  EXPECT_EQ(l.at("lliClientDCPreTaxContribDollarValue"), "$250");
  EXPECT_EQ(l.at("lliClientDCPreTaxTSPAnnuityValue"), "");
  EXPECT_EQ(l.at("lliClientDCRothPayoutRORValue"), "");
  f.Persons[0].FedDBAct = true;
  l = ScenarioValueLabels(f, {});
  EXPECT_EQ(l.at("lliClientDCPreTaxTSPAnnuityValue"), "Joint Life-50%, Level Payments");
}

TEST(ScenarioMarkers, TheCurrentDataShowsOnlyTheIncomeAdjustmentMarkerWithAnOffset) {
  const TRetireScenarioDataTypeSet everything =
      TRetireScenarioDataTypeSet::Range(rsdtInflationBeforeReitre, kLastScenarioDataType);
  EXPECT_TRUE(ScenarioMarkersShown(true, everything, 0).empty());
  EXPECT_EQ(ScenarioMarkersShown(true, everything, -5), (std::vector<std::string>{"btnChangeIncomeAdj"}));
}

TEST(ScenarioMarkers, AScenarioShowsExactlyTheMarkersOfItsChanges) {
  struct Case {
    TRetireScenarioDataTypeSet Changes;
    std::vector<std::string> Shown;
  } cases[] = {
      {{}, {}},
      {{rsdtClientRetireAge}, {"btnChangeClientRetireAge"}},
      // A contribution method belongs to both amount rows and to the maximum row.
      {{rsdtSpouseDCRothContribMethod},
       {"btnChangeSpouseDCRothContribDollar", "btnChangeSpouseDCRothContribPercent",
        "btnChangeSpouseDCRothContribMax"}},
      {{rsdtClientDCPreTaxContribPercent}, {"btnChangeClientDCPreTaxContribPercent"}},
      {{radtSpecialExpenseActive, rsdtAdjIncome}, {"btnChangeIncomeAdj", "btnChangeSpecialExpenses"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScenarioMarkersShown(false, c.Changes, 7), c.Shown);
}

TEST(ScenarioMarkers, EveryMarkerHasItsOwnNameAndRegistersWithItsItem) {
  std::set<std::string> names;
  for (const TScenarioMarkerDef& def : ScenarioMarkerDefs()) EXPECT_TRUE(names.insert(def.Name).second) << def.Name;
  // The spouse has no Social Security scenario marker.
  EXPECT_EQ(names.count("btnChangeSpouseSSScenario"), 0u);
  TScenarioChangeImages images;
  int asked = 0;
  RegisterScenarioMarkers(images, [&](const std::string&) -> void* { return &++asked; });
  EXPECT_EQ(images.Count(), static_cast<int>(ScenarioMarkerDefs().size()));
  ASSERT_NE(images.ByType(rsdtClientDCPreTaxContribMethod, false), nullptr);
  EXPECT_TRUE(ScenarioMarkerShows(*images.ByType(rsdtClientDCPreTaxContribMethod, true),
                                  {rsdtClientDCPreTaxContribMethod}));
}

}  // namespace
}  // namespace kivu
