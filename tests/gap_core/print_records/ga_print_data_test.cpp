#include "gap_core/print_records/ga_print_data.h"

#include <gtest/gtest.h>

#include "gap_core/print_records/tsp_overview.h"

namespace kivu {
namespace {

TEST(TGAClientReportRecords, RowsCarryTheHeadersOfTheirMoment) {
  TGAClientReportRecords rows;
  EXPECT_EQ(rows.Add(gdgClient, gartHeader, "Client Data"), nullptr);
  TGAClientReportRecord* name = rows.Add(gdgClient, "Name", "Ann");
  EXPECT_EQ(rows.Add(gdgClient, gartSubHeader, "Income"), nullptr);
  TGAClientReportRecord* pay = rows.Add(gdgClient, "Pay", "$50,000", "$52,000");
  TGAClientReportRecord* note = rows.Add(gdgSpouse, gartNotation, "* estimated");
  EXPECT_EQ(rows.Add(gdgClient, gartData, "text"), nullptr);  // data rows need their own adder
  EXPECT_EQ(rows.Add(gdgClient, gart3Column, "text"), nullptr);
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(name->Header, "Client Data");
  EXPECT_EQ(name->SubHeader, "");
  EXPECT_EQ(name->RecordType, gartData);
  EXPECT_EQ(pay->SubHeader, "Income");
  EXPECT_EQ(pay->Data2, "$52,000");
  EXPECT_EQ(pay->RecordType, gartPrompt2DataClms);
  EXPECT_EQ(note->Notation, "* estimated");
  EXPECT_EQ(note->GDG, gdgSpouse);
  EXPECT_TRUE(name->DrawBottomLine);
  EXPECT_DOUBLE_EQ(name->PromptWidth, 1.8025);

  TGAClientReportRecord* cols = rows.Add4Column(gdgCalcs, "a", "b", "c", "d");
  EXPECT_EQ(cols->Data, "c");
  EXPECT_EQ(cols->Data2, "d");
  EXPECT_FALSE(cols->DrawBottomLine);
  TGAClientReportRecord* budget = rows.AddBudgetItem("Housing", "Rent", "$1,000", "monthly");
  EXPECT_EQ(budget->GDG, gdgGeneral);
  EXPECT_EQ(budget->Header, "Client Data");
  EXPECT_EQ(budget->SubHeader, "Housing");
  EXPECT_EQ(budget->Column2, "Housing");
  TGAClientReportRecord* blank = rows.Add();
  EXPECT_EQ(blank->Header, "");
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(rows.Add(gdgClient, "x", "y")->Header, "");
}

TEST(TDCData, KeepsThreeValuesAndCountsTheLeadingFilledOnes) {
  TDCDataList list;
  TDCData* five = list.Add(gdgClient, "Balance", {"1", "2", "3", "4", "5"});
  TDCData* gap = list.AddHeader(gdgSpouse, "Roth", {"1", "", "3"});
  TDCData* none = list.Add();
  list.UpdateValueCounts();
  EXPECT_EQ(five->Value3(), "3");
  EXPECT_EQ(five->ValueCount(), 3);
  EXPECT_EQ(gap->ValueCount(), 1);
  EXPECT_TRUE(gap->IsHeader);
  EXPECT_EQ(gap->Value3(), "3");
  EXPECT_EQ(none->ValueCount(), 0);
  EXPECT_EQ(list.Add(gdgClient, "One", {"a"})->Value2(), "");
}

// A defined-benefit account with settable facts.
struct TFakeDBAct : IDBActInfoAccount {
  bool Federal = false, SuppActive = true;
  TDBPlanCreditingMethod EntryMethod = dbcmYOSFlat;
  TDBSSIFirstTierMethod FirstTier = dbssiftmIncomeBelowSSIL;
  TClientSpouse OwnerCS() const override { return csSpouse; }
  std::string PlanTerm(TDBPlanTerminology aTerm) const override {
    return aTerm == dbptFAS ? "HAS" : aTerm == dbptPrimaryOption ? "Basic" : "Multiplier";
  }
  double FAS() override { return 80000; }
  double CreditingValue() override { return 1.5; }
  double AnnualCrediting() override { return 0; }
  double PrePenaltyValue() override { return 36000; }
  bool IsEarly() override { return true; }
  double PenaltyPercent() override { return 6; }
  double PenaltyValue() override { return 2160; }
  int MonthsEarly() override { return 12; }
  double PrimaryOptionAnnualValue() override { return 33840; }
  bool PrimaryOptionHasDivorceReduction() override { return true; }
  double PrimaryOptionMonthlyDivorceReduct() override { return 100.46; }
  bool ReductionVisible() override { return false; }
  std::string ReducePrompt() override { return ""; }
  double ReduceValue() override { return 0; }
  double YOSForCalc() override { return 30; }
  bool UseAnnualCrediting() override { return true; }
  bool MaxPercentCreditingUsed() override { return false; }
  TDBPlanCreditingMethod ActiveCreditingMethod() override { return dbcmNone; }
  bool ActiveRuleShowFAS() override { return true; }
  TDBSSIFirstTierMethod SSILFirstTierMethod() override { return FirstTier; }
  TDBPlanCreditingMethod EntryCreditingMethod() override { return EntryMethod; }
  double SSIL() override { return 50000; }
  double SSILBelowIncome() override { return 50000; }
  double SSILAboveIncome() override { return 30000; }
  double SSILBelowPercent() override { return 1; }
  double SSILAbovePercent() override { return 1.5; }
  double SSILBelowValue() override { return 500; }
  double SSILAboveValue() override { return 450; }
  double SSILTotalValue() override { return 950; }
  bool IsFederalPlan() const override { return Federal; }
  bool FERSSuppIsActive() override { return SuppActive; }
  std::string FERSSuppFootnote() override { return "Paid until age 62."; }
  double FERSSuppSSAge62Value() override { return 1999.6; }
  double FERSSuppMonthlyValue() override { return 1234.5; }
  double FERSSuppYOS() override { return 20.5; }
};

TEST(TDBActInfo, ReadsTheAccountAndGatesItsParts) {
  TFakeDBAct act;
  TDBActInfoList list;
  const TDBActInfo& info = *list.Add(&act);
  EXPECT_EQ(info.CS(), csSpouse);
  EXPECT_EQ(info.FASName(), "HAS");
  EXPECT_DOUBLE_EQ(info.DivorceReduct(), 1206);  // 100.46 a month is 1,205.52 a year
  EXPECT_TRUE(info.ShowYOSForCalc());
  EXPECT_FALSE(info.ShowPrimaryCalcMethod());
  EXPECT_TRUE(info.ShowDBFASLine());
  EXPECT_FALSE(info.UseSSIL());
  EXPECT_EQ(info.SSIL() + info.SSILFASBelow() + info.SSILValueAbove() + info.SSILTotalValue(), 0);
  EXPECT_FALSE(info.IsFederal());
  EXPECT_EQ(info.FedAct(), nullptr);
  EXPECT_FALSE(info.FERSSuppActive());
  EXPECT_EQ(info.FERSSuppFootnote(), "");
  EXPECT_EQ(info.FERSSuppYOS(), "");
  EXPECT_EQ(info.FERSSuppSSAge62() + info.FERSSuppValue(), 0);

  act.EntryMethod = dbcmISS;
  act.FirstTier = dbssiftmFAS;
  EXPECT_DOUBLE_EQ(info.SSILTotalValue(), 950);  // read live
  EXPECT_EQ(info.SSILFirstTierCaption(), "Full HAS");

  TFakeDBAct fed;
  fed.Federal = true;
  const TDBActInfo& fedInfo = *list.Add(&fed);
  EXPECT_EQ(fedInfo.FedAct(), &fed);
  EXPECT_DOUBLE_EQ(fedInfo.FERSSuppSSAge62(), 2000);
  EXPECT_DOUBLE_EQ(fedInfo.FERSSuppValue(), 1234);  // half to even
  EXPECT_EQ(fedInfo.FERSSuppYOS(), "20y 6m");
  fed.SuppActive = false;
  EXPECT_EQ(fedInfo.FERSSuppFootnote(), "");
  EXPECT_EQ(fedInfo.SSILFirstTierCaption(), "Below SSIL");
}

TEST(TGAPrintData, ClearEmptiesTheListsButTheRiskProfile) {
  TGAPrintData data;
  TFakeDBAct act;
  data.PersonInfo.Add(gdgClient, gartHeader, "H");
  data.PersonInfo.Add(gdgClient, "P", "D");
  data.DBOptionGrid.Add(csClient, 45000, 60, 58, "Basic", 1000);
  data.DBPrimaryOptionList.Add(&act);
  data.DBOptions.Add(csClient, true, "Basic", "B", "", "100%", 1000, 0, 0, "", 0, "", 0);
  data.DCData.Add();
  data.DBPostCalcDetails.Add(csClient, "c", "v");
  data.RiskProfileData.Add(gdgClient, "Risk", "Moderate");
  data.Clear();
  EXPECT_EQ(data.PersonInfo.Count() + data.DBOptionGrid.Count() + data.DBPrimaryOptionList.Count() +
                data.DBOptions.Count() + data.DCData.Count() + data.DBPostCalcDetails.Count(),
            0);
  EXPECT_EQ(data.PersonInfo.Header(), "");
  EXPECT_EQ(data.RiskProfileData.Count(), 1);
}

TEST(TTSPActOverivew, FundContributionsKeepFourDecimals) {
  TTSPActOverivew overview;
  TTSPFundContribAmounts money;
  money.EEContribPerPaycheck = 123.456789;
  money.RetireBalance = 1e6 / 3;
  TTSPPersonActFundContrib* c = overview.Contribs.Add(csSpouse, tspC, tspattRoth, money);
  EXPECT_EQ(c->EEContribPerPaycheck, Currency(123.4568));
  EXPECT_EQ(c->RetireBalance, Currency(333333.3333));
  TTSPPersonActFundContrib* lc = overview.Contribs.Add(csClient, 2050, tspattPreTax, money);
  EXPECT_EQ(lc->ActType, tatLifeCycleFund);
  EXPECT_EQ(lc->FundType, tspG);
  EXPECT_EQ(lc->LifeCycleFundID, 2050);
  overview.Details.Add(csClient, true, 2.5, 3);
  overview.Clear();
  EXPECT_EQ(overview.Contribs.Count() + overview.Details.Count(), 0);
}

// An account's list copied under its owner: each item keeps its kind, fund
// or lifecycle ID, tax type and money.
TEST(TTSPActOverivew, AnAccountsContributionsAreCopiedUnderTheirOwner) {
  TTSPActFundContribs list;
  list.Add(tspS, tspattRoth, Currency(900), Currency(400), Currency(260), Currency(10), Currency(520), Currency(20));
  list.Add(2045, tspattPreTax, Currency(5000), Currency(3000), Currency(0), Currency(0), Currency(2600),
           Currency(100));
  TTSPActOverivew overview;
  overview.Contribs.Add(csSpouse, list);
  ASSERT_EQ(overview.Contribs.Count(), 2);
  const TTSPPersonActFundContrib& fund = *overview.Contribs.Items(0);
  EXPECT_EQ(fund.Owner, csSpouse);
  EXPECT_EQ(fund.ActType, tatGFCSIFund);
  EXPECT_EQ(fund.FundType, tspS);
  EXPECT_EQ(fund.TaxType, tspattRoth);
  EXPECT_EQ(fund.RetireBalance, Currency(900));
  EXPECT_EQ(fund.CurrentBalance, Currency(400));
  EXPECT_EQ(fund.ERContribPerYear, Currency(260));
  EXPECT_EQ(fund.ERContribPerPaycheck, Currency(10));
  EXPECT_EQ(fund.EEContribPerYear, Currency(520));
  EXPECT_EQ(fund.EEContribPerPaycheck, Currency(20));
  const TTSPPersonActFundContrib& life = *overview.Contribs.Items(1);
  EXPECT_EQ(life.ActType, tatLifeCycleFund);
  EXPECT_EQ(life.LifeCycleFundID, 2045);
  EXPECT_EQ(life.TaxType, tspattPreTax);
  EXPECT_EQ(life.EEContribPerPaycheck, Currency(100));
}

}  // namespace
}  // namespace kivu
