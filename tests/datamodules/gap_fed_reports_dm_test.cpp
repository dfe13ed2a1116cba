// The federal gap report data over persons given as fixed values.
#include "datamodules/gap_fed_reports_dm.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/tsp/tsp_lifecycle_funds.h"

namespace kivu {
namespace {

class TFixedEstimator : public IFedReportSSEstimator {
public:
  int StartMethod() const override { return FMethod; }
  void SetStartMethod(int aValue) override { FMethod = aValue; }
  double ManualStartAge() const override { return FAge; }
  void SetManualStartAge(double aValue) override { FAge = aValue; }
  Currency MonthlyValue() override {
    if (Fail) throw std::runtime_error("estimate failed");
    return Currency(FAge * 40);
  }
  int FMethod = 1;
  double FAge = 66;
  bool Fail = false;
};

TFedReportPerson FederalPerson(TClientSpouse aCS, const std::string& aName) {
  TFedReportPerson p;
  p.CS = aCS;
  p.DefinedBenefitPlan = true;
  p.FederalAccount = true;
  p.Name = aName;
  p.CurrentAge = 55;
  p.PlanName = "FERS";
  p.PlanID = 443;
  p.RetireAge = 60;
  p.AnnualIncome = Currency(48000);
  p.Options = {{"Maximum", Currency(2000.40), Currency(0), true}, {"Full Survivor", Currency(1800), Currency(1000)}};
  p.FEGLI.Assigned = true;
  p.FEGLI.Coverage[0] = Currency(100000);
  return p;
}

class GapFedReportsTest : public ::testing::Test {
protected:
  TdmGapFedReports Module() {
    TdmGapFedReports::TSources sources;
    sources.Persons = [this] { return FPersons; };
    sources.ClientFullAddress = [] { return std::string("1 Main St\r\nTown, ST  12345\r\n"); };
    sources.IncludeSocialSecurity = [this] { return FIncludeSS; };
    return TdmGapFedReports(sources);
  }
  std::vector<TFedReportPerson> FPersons;
  bool FIncludeSS = false;
};

TEST_F(GapFedReportsTest, APersonWithoutAFederalPlanGivesNoRecords) {
  TFedReportPerson other = FederalPerson(csClient, "Ann Smith");
  other.FederalAccount = false;
  FPersons = {other};
  TdmGapFedReports dm = Module();
  dm.BeforePrint();
  EXPECT_TRUE(dm.Persons().empty());
  EXPECT_EQ(dm.SummaryData().Count(), 0);
  for (report::Pipeline* p : dm.Pipelines()) EXPECT_EQ(p->RecordCount(), 0) << p->Name();
  EXPECT_FALSE(dm.PersonIsFocused());
  EXPECT_EQ(dm.FocusedPerson(), csClient);
}

TEST_F(GapFedReportsTest, AFederalClientAloneOwnsEverySummaryRow) {
  FPersons = {FederalPerson(csClient, "Ann Smith")};
  TdmGapFedReports dm = Module();
  dm.BeforePrint();
  ASSERT_GT(dm.SummaryData().Count(), 0);
  EXPECT_EQ(dm.ClientSummaryData().StartIdx, 0);
  EXPECT_EQ(dm.ClientSummaryData().EndIdx, dm.SummaryData().Count() - 1);
  report::Pipeline& summary = dm.plFedSummary;
  EXPECT_EQ(summary.RecordCount(), dm.SummaryData().Count());
  int lastGroup = -1;
  bool survivorCaption = false;
  for (int i = 0; i < summary.RecordCount(); ++i) {
    summary.SetRecordIndex(i);
    EXPECT_EQ(summary.GetFieldValue("CS_ID"), Variant(0));
    EXPECT_EQ(summary.GetFieldValue("personname"), Variant("Ann Smith"));
    const int group = static_cast<int>(summary.GetFieldValue("GroupIdx").AsInteger());
    EXPECT_TRUE(group == lastGroup || group == lastGroup + 1) << i;
    lastGroup = group;
    if (summary.GetFieldValue("Caption") == Variant("Survivor Benefit Options")) survivorCaption = true;
  }
  summary.SetRecordIndex(0);
  EXPECT_EQ(summary.GetFieldValue("GroupIdx"), Variant(0));
  EXPECT_EQ(summary.GetFieldValue("Caption"), Variant("Personal"));
  EXPECT_TRUE(survivorCaption);
  EXPECT_TRUE(dm.PersonIsFocused());

  // The options, with their costs; beyond them an empty value.
  report::Pipeline& options = dm.plFedRptOptions;
  ASSERT_EQ(options.RecordCount(), 2);
  EXPECT_EQ(options.GetFieldValue("InitialMonthlyCost"), Variant("N/A"));
  options.SetRecordIndex(1);
  EXPECT_EQ(options.GetFieldValue("OptionName"), Variant("Full Survivor"));
  EXPECT_EQ(options.GetFieldValue("InitialMonthlyCost"), Variant("$200"));
  EXPECT_EQ(options.GetFieldValue("InitialAnnualCost"), Variant("$2,400"));
  options.SetRecordIndex(2);
  EXPECT_TRUE(options.GetFieldValue("OptionName").IsEmpty());
  EXPECT_EQ(dm.plFedRptClientSpouse.Master(), nullptr);
  EXPECT_EQ(options.Master(), &dm.plFedRptClientSpouse);
  EXPECT_EQ(options.MasterKeyField(), "CS_ID");
}

TEST_F(GapFedReportsTest, SummaryTextsAndTheSpouseRows) {
  TFedReportPerson client = FederalPerson(csClient, "Ann Smith");
  client.PlanID = kCSRSOffsetPlanID;
  client.OffsetValue = Currency(650);
  client.Roth.Active = true;
  client.PreTax.ContribMethod = 2;
  client.PreTax.PreTaxShareOfMax = 60;
  FPersons = {client, FederalPerson(csSpouse, "Bob Smith")};
  TdmGapFedReports dm = Module();
  dm.BeforePrint();
  const auto find = [&](const std::string& aCaption, int aFrom = 0) -> const TGrid4ColumnItem* {
    for (int i = aFrom; i < dm.SummaryData().Count(); ++i)
      if (dm.SummaryData()[i]->Caption() == aCaption) return dm.SummaryData()[i];
    return nullptr;
  };
  ASSERT_NE(find("Estimated Annual Income"), nullptr);
  EXPECT_EQ(find("Estimated Annual Income")->Value1(), "$48,000  ($4,000 monthly)");
  ASSERT_NE(find("CSRS Offset"), nullptr);
  EXPECT_EQ(find("CSRS Offset")->Value1(), "$650, Starting At Age 62");
  ASSERT_NE(find("Roth Account"), nullptr);
  EXPECT_EQ(find("Roth Account")->RecType(), g4tSubCaption);
  EXPECT_NE(find("Pre-Tax Account"), nullptr);
  EXPECT_NE(find("Estimated Balances at Retirement"), nullptr);
  EXPECT_EQ(find("Contribution")->Value1(), "40% of Maximum");  // the Roth account first

  report::Pipeline& summary = dm.plFedSummary;
  summary.SetRecordIndex(dm.ClientSummaryData().EndIdx + 1);
  EXPECT_EQ(summary.GetFieldValue("CS_ID"), Variant(1));
  EXPECT_EQ(summary.GetFieldValue("PersonName"), Variant("Bob Smith"));
  dm.plFedRptClientSpouse.SetRecordIndex(1);
  EXPECT_EQ(dm.FocusedPerson(), csSpouse);
  EXPECT_EQ(dm.plFedRptClientSpouse.GetFieldValue("Name"), Variant("Bob Smith"));
  EXPECT_EQ(dm.plFedRptRetire.RecordCount(), 9 + 8);  // the CSRS offset line for the client only
}

TEST_F(GapFedReportsTest, TheSocialSecurityBlockRestoresTheEstimatorAlsoOnFailure) {
  TFixedEstimator estimator;
  TFedReportPerson client = FederalPerson(csClient, "Ann Smith");
  client.CurrentAge = 63;
  client.SSInUse = true;
  client.Estimator = &estimator;
  FPersons = {client};
  FIncludeSS = true;
  TdmGapFedReports dm = Module();
  dm.BeforePrint();
  const TGrid4ColumnItem* last = dm.SummaryData()[dm.SummaryData().Count() - 1];
  EXPECT_EQ(last->Caption(), "Est. Monthly Income");
  EXPECT_EQ(dm.SummaryData()[dm.SummaryData().Count() - 2]->Value1(), "Full Retire. Age");
  EXPECT_EQ(estimator.FMethod, 1);
  EXPECT_EQ(estimator.FAge, 66);

  estimator.Fail = true;
  EXPECT_THROW(dm.BeforePrint(), std::runtime_error);
  EXPECT_EQ(estimator.FMethod, 1);
  EXPECT_EQ(estimator.FAge, 66);
}

// A lifecycle fund of one quarter that holds aG percent in the G fund and
// the rest in the C fund.
class TFund : public TBaseTSPLifeCycleFund {
public:
  TFund(int aID, double aG) : FID(aID) { FAllocs.Add({2020, 1, aG, 0, 100 - aG, 0, 0}); }
  int ID() const override { return FID; }
  bool IsActive() const override { return true; }
  bool HasExpired() const override { return false; }

private:
  int FID;
};

TEST_F(GapFedReportsTest, TheFundLevelTSPRowsOfBothPersonsAreServedClientFirst) {
  TFedReportPerson client = FederalPerson(csClient, "Ann Smith");
  client.TSPRows.FundRates = {{2.5, 3.0, 7.0, 8.0, 6.5}};
  TFedReportFundContrib g{tspattPreTax, "G Fund", 123};
  g.EEPerPaycheck = Currency(100);
  g.ERPerPaycheck = Currency(50);
  g.EEPerYear = Currency(2600);
  g.ERPerYear = Currency(1300);
  g.RetireBalance = Currency(250000);
  TFedReportFundContrib roth{tspattRoth, "L 2035", 456};
  client.TSPRows.Contribs = {g, roth};
  TFedReportAssetAlloc gRow{"G", 7, 60, 40};
  gRow.Fund = tspG;
  TFedReportAssetAlloc cRow{"C", 8, 25, 75};
  cRow.Fund = tspC;
  client.TSPRows.Allocs = {gRow, cRow};
  TFedReportCustomAlloc custom;
  custom.FundBalance = {Currency(1000), Currency(), Currency(3000), Currency(), Currency()};
  custom.ContribValue = "5% of Income";
  custom.FundContribPercent = {12.5, -1, 87.5, 0, -1};
  client.TSPRows.CustomAllocs = {custom};
  client.TSPRows.LifeFunds = {{"L Income", Currency(500), "50%"}, {"L 2035", Currency(700), "50%"}};
  TFedReportPerson spouse = FederalPerson(csSpouse, "Bob Smith");
  spouse.TSPRows.LifeCycles = {{"L 2040", Currency(9000), Currency(1000), "5% of Income", "2% of Income"}};
  spouse.TSPRows.Contribs = {{tspattPreTax, "L 2040", 9}};
  FPersons = {client, spouse};

  TBaseTSPLifeCycleFunds funds;
  funds.Add(std::make_unique<TFund>(3, 70));
  funds.Add(std::make_unique<TFund>(2035, 50));
  funds.Add(std::make_unique<TFund>(2045, 30));
  TdmGapFedReports::TSources sources;
  sources.Persons = [this] { return FPersons; };
  sources.LifeCycleFunds = &funds;
  sources.ManagerYear = 2025;
  TdmGapFedReports dm(sources);
  dm.PreparePrint();  // the income fund, then L 2045: two highlighted funds
  dm.BeforePrint();

  EXPECT_EQ(dm.plFedTSPRates.RecordCount(), 1);
  EXPECT_EQ(dm.plFedTSPRates.GetFieldValue("cfundror"), Variant(7.0));
  EXPECT_EQ(dm.plFedTSPRates.GetFieldValue("IFundROR"), Variant(6.5));

  report::Pipeline& contribs = dm.plFedTSPContribs;
  ASSERT_EQ(contribs.RecordCount(), 3);
  EXPECT_EQ(contribs.GetFieldValue("TaxType"), Variant("Pre-Tax Account"));
  EXPECT_EQ(contribs.GetFieldValue("Color"), Variant(123));
  EXPECT_EQ(contribs.GetFieldValue("TtlPayContrib"), Variant(150.0));
  EXPECT_EQ(contribs.GetFieldValue("TtlYearContrib"), Variant(3900.0));
  EXPECT_EQ(contribs.GetFieldValue("RetireBalance"), Variant(250000.0));
  contribs.SetRecordIndex(1);
  EXPECT_EQ(contribs.GetFieldValue("TaxType"), Variant("Roth Account"));
  contribs.SetRecordIndex(2);
  EXPECT_EQ(contribs.GetFieldValue("CS_ID"), Variant(1));
  EXPECT_EQ(contribs.GetFieldValue("Name"), Variant("L 2040"));
  contribs.SetRecordIndex(3);
  EXPECT_TRUE(contribs.GetFieldValue("Name").IsEmpty());

  // Each fund row's share in the highlighted lifecycle funds' mixes.
  report::Pipeline& allocs = dm.plFedTSPAssetAlloc;
  ASSERT_EQ(allocs.RecordCount(), 2);
  EXPECT_EQ(allocs.GetFieldValue("CurrAlloc"), Variant(60.0));
  EXPECT_EQ(allocs.GetFieldValue("RothAlloc"), Variant(40.0));
  EXPECT_NEAR(allocs.GetFieldValue("LCF_0").ToDouble(), 70, 1e-9);
  EXPECT_NEAR(allocs.GetFieldValue("LCF_1").ToDouble(), 30, 1e-9);
  EXPECT_TRUE(allocs.GetFieldValue("LCF_2").IsEmpty());
  allocs.SetRecordIndex(1);
  EXPECT_NEAR(allocs.GetFieldValue("LCF_0").ToDouble(), 30, 1e-9);
  EXPECT_NEAR(allocs.GetFieldValue("LCF_1").ToDouble(), 70, 1e-9);

  report::Pipeline& customs = dm.plFedRptTSPCustomAlloc;
  ASSERT_EQ(customs.RecordCount(), 1);
  EXPECT_EQ(customs.GetFieldValue("GFundBalance"), Variant(1000.0));
  EXPECT_EQ(customs.GetFieldValue("FFundBalance"), Variant(0.0));
  EXPECT_EQ(customs.GetFieldValue("ContribValue"), Variant("5% of Income"));
  EXPECT_EQ(customs.GetFieldValue("GFundContribPercent"), Variant("12.5000%"));
  EXPECT_EQ(customs.GetFieldValue("FFundContribPercent"), Variant("N/A"));
  EXPECT_EQ(customs.GetFieldValue("SFundContribPercent"), Variant("0.0000%"));

  report::Pipeline& lifeCycles = dm.plFedRptTSPLifeCycle;
  ASSERT_EQ(lifeCycles.RecordCount(), 1);
  EXPECT_EQ(lifeCycles.GetFieldValue("CS_ID"), Variant(1));
  EXPECT_EQ(lifeCycles.GetFieldValue("LifeCycleName"), Variant("L 2040"));
  EXPECT_EQ(lifeCycles.GetFieldValue("RothBalance"), Variant(1000.0));
  EXPECT_EQ(lifeCycles.GetFieldValue("RothContrib"), Variant("2% of Income"));

  report::Pipeline& lifeFunds = dm.plFedRptTSPLifeFunds;
  ASSERT_EQ(lifeFunds.RecordCount(), 2);
  lifeFunds.SetRecordIndex(1);
  EXPECT_EQ(lifeFunds.GetFieldValue("LifecycleName"), Variant("L 2035"));
  EXPECT_EQ(lifeFunds.GetFieldValue("Balance"), Variant(700.0));

  // A second run starts from nothing.
  FPersons = {FederalPerson(csClient, "Ann Smith")};
  dm.BeforePrint();
  for (report::Pipeline* p : {&dm.plFedTSPRates, &dm.plFedTSPContribs, &dm.plFedTSPAssetAlloc,
                              &dm.plFedRptTSPCustomAlloc, &dm.plFedRptTSPLifeCycle, &dm.plFedRptTSPLifeFunds})
    EXPECT_EQ(p->RecordCount(), 0) << p->Name();
}

}  // namespace
}  // namespace kivu
