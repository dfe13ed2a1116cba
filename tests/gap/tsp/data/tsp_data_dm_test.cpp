// The TSP annuity payout analysis over a projection of FERS members: the
// break-even texts, the stored purchase choices, the printed rows with their
// group counters, the pipelines, and that printing leaves the accounts'
// own annuities alone.
#include "gap/tsp/data/tsp_data_dm.h"

#include <gtest/gtest.h>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "pension/federal_account.h"
#include "pension/register_ss_act_kind.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_annuities.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/pension_manager.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class TSPDataTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FCalcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    FCalcs->SetHasSpouse(true);
    FCalcs->Settings().SetRetireCOLA(2.5);
  }
  // A FERS member born aYearsAgo years ago, retiring at 62, with both TSP
  // balances and the Roth account active.
  TFederalAccount& Federal(TClientSpouse aCS, double aYearsAgo, bool aRoth = true) {
    TRetirePersonBase& p = FCalcs->Persons(aCS);
    p.SetDOB(std::trunc(Date() - aYearsAgo * 365.25));
    p.SetRetireAgeInt(62);
    p.SetPlanID(FERS_ID);
    auto* person = dynamic_cast<TRetirePerson*>(&p);
    auto* federal = person ? dynamic_cast<TFederalAccount*>(person->Pension()) : nullptr;
    EXPECT_NE(federal, nullptr);
    federal->TSPAct().SetCurrBalance(Currency(200000));
    federal->TSPAct().RothAct().SetCurrBalance(Currency(50000));
    federal->TSPAct().RothAct().SetIncluded(aRoth);
    return *federal;
  }
  void SpouseDOBs() {
    FCalcs->Persons(csClient).SetSpousesDOB(FCalcs->Persons(csSpouse).DOB());
    FCalcs->Persons(csSpouse).SetSpousesDOB(FCalcs->Persons(csClient).DOB());
  }
  static Variant Field(report::JitPipeline& aPipe, int aIndex, const char* aField) {
    aPipe.SetRecordIndex(aIndex);
    return aPipe.GetFieldValue(aField);
  }
  std::unique_ptr<TdmTSPData> Module() {
    auto dm = std::make_unique<TdmTSPData>(FCalcs.get());
    dm->PersonFirstName = [](TClientSpouse aCS) { return std::string(aCS == csClient ? "Ann" : "Bob"); };
    return dm;
  }
  std::unique_ptr<TRetireCalcs> FCalcs;
};

TEST(TSPBreakEvenText, MonthsReadAsYearsAndMonths) {
  const std::pair<int, const char*> cases[] = {
      {1, "1 month"},          {7, "7 months"},          {11, "11 months"},
      {12, "1 year, 0 months"}, {13, "1 year, 1 month"}, {25, "2 years, 1 month"},
      {30, "2 years, 6 months"}, {36, "3 years, 0 months"}, {0, "0 months"},
      {-1, "N/A"},
  };
  for (const auto& [months, text] : cases) EXPECT_EQ(TSPBreakEvenText(months), text) << months;
}

TEST_F(TSPDataTest, ChoicesWithoutTheirSectionAreNotWrittenAndACentIsTheSmallestChange) {
  auto dm = Module();
  TMemIniFile ini;
  dm->LoadData(ini);
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k)
      EXPECT_FALSE(dm->GetData(static_cast<TClientSpouse>(cs), static_cast<TTSPActTaxType>(k)).HasData());
  dm->SaveData(ini);
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k)
      EXPECT_FALSE(ini.SectionExists("TSPAnnuityPayout_" + std::to_string(cs) + "_" + std::to_string(k)));

  TTSPPayoutData d;
  d.SetCustomBalance1(1000.00);
  EXPECT_TRUE(d.HasData());
  d.ClearData();
  d.SetCustomBalance1(1000.005);
  EXPECT_FALSE(d.HasData());
  EXPECT_DOUBLE_EQ(d.CustomBalance1(), 1000.00);
  d.SetCustomBalance1(1000.02);
  EXPECT_TRUE(d.HasData());
}

TEST_F(TSPDataTest, ChoicesSavedAndLoadedAgainAreEqualForEveryPersonAndKind) {
  auto dm = Module();
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k) {
      TTSPPayoutData& d = dm->GetData(static_cast<TClientSpouse>(cs), static_cast<TTSPActTaxType>(k));
      d.SetHasCustomPurchaseDate(k == 0);
      d.SetCustomPurchaseDate(EncodeDate(2030 + cs, 1 + k, 15));
      d.SetHasCustomBalance(cs == 1);
      d.SetCustomBalance1(12345.67 + cs * 1000 + k);
    }
  TMemIniFile ini;
  dm->SaveData(ini);
  auto again = Module();
  again->LoadData(ini);
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k) {
      const TTSPPayoutData& a = dm->GetData(static_cast<TClientSpouse>(cs), static_cast<TTSPActTaxType>(k));
      const TTSPPayoutData& b = again->GetData(static_cast<TClientSpouse>(cs), static_cast<TTSPActTaxType>(k));
      EXPECT_EQ(a.HasCustomPurchaseDate(), b.HasCustomPurchaseDate()) << cs << k;
      EXPECT_DOUBLE_EQ(a.CustomPurchaseDate(), b.CustomPurchaseDate()) << cs << k;
      EXPECT_EQ(a.HasCustomBalance(), b.HasCustomBalance()) << cs << k;
      EXPECT_NEAR(a.CustomBalance1(), b.CustomBalance1(), 0.001) << cs << k;
    }
  // Loading settings without a section clears the flags, not the values.
  TMemIniFile empty;
  again->LoadData(empty);
  const TTSPPayoutData& c = again->GetData(csClient, tspattRoth);
  EXPECT_FALSE(c.HasCustomPurchaseDate());
  EXPECT_FALSE(c.HasData());
  EXPECT_DOUBLE_EQ(c.CustomPurchaseDate(), EncodeDate(2030, 1, 15));
}

TEST_F(TSPDataTest, BothPersonsWithRothAccountsGiveFourBlocksOfTwentyEightRows) {
  Federal(csClient, 50);
  Federal(csSpouse, 48);
  SpouseDOBs();
  auto dm = Module();
  dm->BeforePrint();
  ASSERT_EQ(dm->PrintValueCount(), 4);
  const std::pair<TClientSpouse, TTSPActTaxType> order[] = {
      {csClient, tspattRoth}, {csClient, tspattPreTax}, {csSpouse, tspattRoth}, {csSpouse, tspattPreTax}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dm->PrintValues(i).CS(), order[i].first) << i;
    EXPECT_EQ(dm->PrintValues(i).ActType(), order[i].second) << i;
  }
  const TTSPReportItems& rows = dm->ReportItems();
  ASSERT_EQ(rows.Count(), 4 * 28);
  EXPECT_EQ(dm->plTSPAnnuityOptions.RecordCount(), 4 * 28);
  EXPECT_EQ(dm->plTSPAnnuities.RecordCount(), 4);
  EXPECT_EQ(rows.Items(0).FCaption, "Annuity Payout Analysis for Ann's Federal Savings Plan Roth Account");
  EXPECT_EQ(rows.Items(28).FCaption, "Annuity Payout Analysis for Ann's Federal Savings Plan Pre-Tax Account");
  EXPECT_EQ(rows.Items(56).FCaption, "Annuity Payout Analysis for Bob's Federal Savings Plan Roth Account");

  auto indexes = [&rows](int aRow) {
    const TTSPReportItem& r = rows.Items(aRow);
    return std::array<int, 3>{r.GetGroupIndex(tgit1), r.GetGroupIndex(tgit2), r.GetGroupIndex(tgit3)};
  };
  using A = std::array<int, 3>;
  EXPECT_EQ(rows.Items(0).FItemType, tritHeader);
  EXPECT_EQ(indexes(0), (A{1, 1, 1}));
  EXPECT_EQ(indexes(7), (A{1, 1, 1}));  // the other-survivor birth date row
  EXPECT_EQ(rows.Items(8).FCaption, "Calculation of Annuities");
  EXPECT_EQ(indexes(8), (A{1, 2, 2}));
  EXPECT_EQ(rows.Items(14).FCaption, "Single Join Life with Spouse");
  EXPECT_EQ(indexes(14), (A{1, 2, 3}));
  EXPECT_EQ(rows.Items(21).FCaption, "Single Join Life with Survivor");
  EXPECT_EQ(indexes(21), (A{1, 2, 4}));
  EXPECT_EQ(indexes(28), (A{2, 3, 5}));
  EXPECT_EQ(rows.Items(11).FCaption, "Standard Annuity");
  EXPECT_EQ(rows.Items(11).FItemType, trit2x4ClmData);
  EXPECT_EQ(rows.Items(10).FCaption, "Single Life Annuity");
  EXPECT_EQ(rows.Items(10).FValue3, "Monthly Income");
  // Married: the joint options are valued.
  EXPECT_NE(rows.Items(16).FValue1, "N/A");
  // The pipeline serves the rows.
  EXPECT_EQ(VarToIntDef(Field(dm->plTSPAnnuityOptions, 8, "RecType"), -1), static_cast<int>(tritSubHeader));
  EXPECT_EQ(VarToIntDef(Field(dm->plTSPAnnuityOptions, 28, "GroupIdx3"), -1), 5);
  EXPECT_EQ(Field(dm->plTSPAnnuityOptions, 11, "caption1").ToString(), "Standard Annuity");
  EXPECT_TRUE(Field(dm->plTSPAnnuityOptions, 4 * 28, "Caption").IsNull());
  EXPECT_FALSE(Field(dm->plTSPAnnuityOptions, 4 * 28, "Footnote").IsNull());
  EXPECT_TRUE(Field(dm->plTSPAnnuityOptions, 0, "NoSuchField").IsNull());
}

TEST_F(TSPDataTest, TheAnnuityRecordShowsWhatTheWorkingCopyPrices) {
  TFederalAccount& federal = Federal(csClient, 50, false);
  FCalcs->SetHasSpouse(false);
  auto dm = Module();
  dm->BeforePrint();
  ASSERT_EQ(dm->PrintValueCount(), 1);
  report::JitPipeline& p = dm->plTSPAnnuities;
  EXPECT_EQ(Field(p, 0, "AccountOwner").ToString(), "Ann");
  EXPECT_EQ(Field(p, 0, "AccountType").ToString(), "Pre-Tax Account");
  EXPECT_TRUE(Field(p, 0, "PurchaseAtRetirement").AsBoolean());
  EXPECT_EQ(Field(p, 0, "SpousesAge").ToString(), "N/A");
  EXPECT_EQ(Field(p, 0, "RetireCOLA").ToString(), "2.5%");
  TTSPAnnuities& a = dm->PrintValues(0).Annuities();
  EXPECT_EQ(a.Balance(), federal.TSPAct().RetireBalance());
  EXPECT_EQ(Field(p, 0, "PayoutOption1A_Value").ToString(), TdmTSPData::GetPayoutDisplayValue(a, tao1A));
  EXPECT_NE(Field(p, 0, "payoutoption1a_value").ToString(), "N/A");
  EXPECT_EQ(Field(p, 0, "PayoutOption2C_BET").ToString(), TdmTSPData::GetBETDisplayValue(a, tao2C));
  // Without a spouse every joint option reads "N/A".
  for (int o = tao3A; o <= tao4D; ++o) {
    const std::string code = TSPAnnuityOptionCode(static_cast<TFedTSPAnnuityOption>(o));
    EXPECT_EQ(Field(p, 0, ("PayoutOption" + code + "_Value").c_str()).ToString(), "N/A") << code;
    EXPECT_EQ(Field(p, 0, ("PayoutOption" + code + "_BET").c_str()).ToString(), "N/A") << code;
  }
  EXPECT_EQ(dm->ReportItems().Items(4).FValue2, "N/A");  // "Spouse's Age"
  EXPECT_EQ(Field(p, 0, "BETNote").ToString(), TSPBreakEvenNote());
  EXPECT_TRUE(Field(p, 0, "NoSuchField").IsNull());
  EXPECT_TRUE(Field(p, 1, "AccountOwner").IsNull());
}

TEST_F(TSPDataTest, ACustomDateAndBalanceArePrintedAndADateOutOfRangeDropsTheAccount) {
  Federal(csClient, 50, false);
  FCalcs->SetHasSpouse(false);
  auto dm = Module();
  TTSPPayoutData& d = dm->GetData(csClient, tspattPreTax);
  d.SetHasCustomPurchaseDate(true);
  d.SetCustomPurchaseDate(std::trunc(Date()) + 400);
  d.SetHasCustomBalance(true);
  d.SetCustomBalance1(150000.004);
  dm->BeforePrint();
  ASSERT_EQ(dm->PrintValueCount(), 1);
  EXPECT_FALSE(Field(dm->plTSPAnnuities, 0, "PurchaseAtRetirement").AsBoolean());
  EXPECT_EQ(dm->PrintValues(0).Annuities().Balance(), Currency(150000));
  EXPECT_DOUBLE_EQ(dm->PrintValues(0).Annuities().AnnuityDate(), std::trunc(Date()) + 400);
  d.SetCustomPurchaseDate(std::trunc(Date()));  // today: before tomorrow
  dm->BeforePrint();
  EXPECT_EQ(dm->PrintValueCount(), 0);
  EXPECT_EQ(dm->ReportItems().Count(), 0);
}

TEST_F(TSPDataTest, AnOwnerPastRetirementAgeIsStillPrintedWithADateFromTomorrowOn) {
  Federal(csClient, 66, false);  // retirement age 62 has passed
  FCalcs->SetHasSpouse(false);
  auto dm = Module();
  dm->BeforePrint();
  ASSERT_EQ(dm->PrintValueCount(), 1);
  TTSPAnnuities& a = dm->PrintValues(0).Annuities();
  EXPECT_GE(a.AnnuityDate(), a.MinAnnuityDate());
  EXPECT_GE(a.AnnuityDate(), std::trunc(Date()) + 1);
  EXPECT_NE(TdmTSPData::GetPayoutDisplayValue(a, tao1A), "N/A");
}

TEST_F(TSPDataTest, ANonFederalPersonContributesNothing) {
  Federal(csClient, 50);
  FCalcs->Persons(csSpouse).SetPlanID(901);
  auto dm = Module();
  dm->BeforePrint();
  EXPECT_EQ(dm->PrintValueCount(), 2);
  for (int i = 0; i < dm->PrintValueCount(); ++i) EXPECT_EQ(dm->PrintValues(i).CS(), csClient);
}

TEST_F(TSPDataTest, PrintingTwiceLeavesTheAccountsOwnAnnuityAlone) {
  TFederalAccount& federal = Federal(csClient, 50, false);
  FCalcs->SetHasSpouse(false);
  TTSPAnnuities& own = federal.TSPAct().Annuities();
  own.SetAnnuityDate(EncodeDate(2040, 1, 1));
  own.SetBalance(Currency(1234));
  own.SetAnnuityInterestRate(4.5);
  own.SetRetireCOLA(1);
  const Currency before = own.MonthlyPayout(tao1A);
  auto dm = Module();
  TTSPPayoutData& d = dm->GetData(csClient, tspattPreTax);
  d.SetHasCustomBalance(true);
  d.SetCustomBalance1(99000);
  dm->BeforePrint();
  dm->BeforePrint();
  EXPECT_DOUBLE_EQ(own.AnnuityDate(), EncodeDate(2040, 1, 1));
  EXPECT_EQ(own.Balance(), Currency(1234));
  EXPECT_DOUBLE_EQ(own.AnnuityInterestRate(), 4.5);
  EXPECT_DOUBLE_EQ(own.RetireCOLA(), 1);
  EXPECT_EQ(own.MonthlyPayout(tao1A), before);
}

TEST(TSPIncreasingOptions, TheNoteStatesTheFixedTwoPercentIncrease) {
  // FRTIB final rule, 85 FR 12431 (3 March 2020), in force from 1 March 2020.
  EXPECT_NE(TSPIncreasingPaymentNote().find("The annual increase is 2% per year."), std::string::npos);
}

}  // namespace
}  // namespace kivu
