// The client's record text: defaults, the round trip, the section order and
// the older forms.
#include <gtest/gtest.h>

#include <clocale>
#include <iterator>
#include <string>
#include <vector>

#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/model/ntier_record_text.h"
#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/model/ntier_solvers.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class SplitAnnuityRecordText : public ::testing::Test {
protected:
  ScopedFixedClock FClock{EncodeDate(2026, 12, 1)};
  TNTierAnnuitySetup FSetup;
  TNTierCalcClass FCalc;
  TNTierRecord FRecord;

  void Load(const std::string& aText, TNTierCalcClass& aCalc) {
    aCalc.SetDOB(EncodeDate(1960, 6, 15));
    LoadNTierRecordText(aCalc, FRecord, aText, false, FSetup);
  }
};

TEST_F(SplitAnnuityRecordText, AnEmptyTextGivesTheDefaults) {
  Load("", FCalc);
  ASSERT_EQ(FCalc.TierCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FCalc.Tier(i).DistYears(), 5) << i;
    EXPECT_DOUBLE_EQ(FCalc.Tier(i).AccumROR().AnnualRate(), 0.06) << i;
    EXPECT_EQ(FCalc.Tier(i).AccumSurrender.CommaText(), "10,9,8,7,6,5,4");
    EXPECT_EQ(FCalc.Tier(i).AccumSurrender.Method, ntsfmNoFee);
  }
  EXPECT_DOUBLE_EQ(FCalc.TaxRate(), 0.28);
  EXPECT_DOUBLE_EQ(FCalc.Inflation(), 0.03);
  EXPECT_EQ(FCalc.StartMethod(), ntastImmedately);
  EXPECT_EQ(FCalc.SolveFor(), ntsfIncome);
  EXPECT_EQ(FCalc.StartAge(), 66);
  EXPECT_EQ(FCalc.StartMonth(), 5);
  EXPECT_DOUBLE_EQ(FCalc.FinalTierGLIRPayoutRate(), 0.05);
  EXPECT_EQ(FRecord.Options.PayoutMethod, ntpmInterestRate);
}

TEST_F(SplitAnnuityRecordText, SaveThenLoadGivesTheSameText) {
  Load("", FCalc);
  FCalc.SetInitialPrincipal(250000);
  FCalc.SetTierCount(4);
  FCalc.Tier(1).AccumSurrender.Method = ntsfmCommaText;
  FCalc.Tier(1).AccumSurrender.SetCommaText("12.5,11,10");
  FCalc.Tier(1).AccumSurrender.NumberOfYears = 3;
  FCalc.Tier(2).SetAccumFeePercent(0.0125);
  FCalc.Tier(2).AccumAnnuityType = ntaatVariable;
  FCalc.Tier(0).SetTierName("Now");
  FRecord.Options.ShowMonthlyIncome = true;
  FRecord.InterestRateInputs.Principal = 100000;
  FRecord.InterestRateInputs.MonthlyPayment = 1110.21;
  const std::string text = BuildNTierRecordText(FCalc, FRecord);

  TNTierCalcClass again;
  Load(text, again);
  EXPECT_EQ(BuildNTierRecordText(again, FRecord), text);
  EXPECT_EQ(again.Tier(1).AccumSurrender.CommaText(), "12.5,11,10");
  EXPECT_DOUBLE_EQ(again.Tier(2).AccumFeePercent(), 0.0125);
  EXPECT_EQ(again.Tier(2).AccumAnnuityType, ntaatVariable);
  EXPECT_DOUBLE_EQ(again.InitialPrincipal(), 250000);
  EXPECT_TRUE(FRecord.Options.ShowMonthlyIncome);
  EXPECT_DOUBLE_EQ(FRecord.InterestRateInputs.MonthlyPayment, 1110.21);

  TMemIniFile ini;
  ini.LoadFromText(text);
  EXPECT_EQ(ini.ReadSections(),
            (std::vector<std::string>{"Main", "AnnuityStart", "FinalTier", "FirstTier", "Tier1", "Tier2", "Tier3",
                                      "Tier4", "NTierConfig", "CalcAnnuityRate", "CalcInterestRate"}));
  EXPECT_EQ(ini.ReadString("Tier2", "AccumSurrenderFeeCSVs", ""), "12%2E5%2C11%2C10");
  EXPECT_EQ(ini.ReadString("Tier1", "TierName", ""), "Allocation 1");
  EXPECT_EQ(ini.ReadString("Tier3", "AccumFeePercent", ""), "1.25");
}

TEST_F(SplitAnnuityRecordText, TheTextDoesNotFollowTheProcessLocale) {
  Load("[Main]\nPrincipal=1234.5\nTaxRate=22.5\n", FCalc);
  const char* before = std::setlocale(LC_ALL, nullptr);
  const std::string saved = before ? before : "C";
  // A locale with a decimal comma when the machine has one.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
  const std::string text = BuildNTierRecordText(FCalc, FRecord);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(text.find("Principal=1234.5"), std::string::npos) << german;
  EXPECT_NE(text.find("TaxRate=22.5"), std::string::npos);
  TNTierCalcClass again;
  Load(text, again);
  EXPECT_DOUBLE_EQ(again.InitialPrincipal(), 1234.5);
  EXPECT_DOUBLE_EQ(again.TaxRate(), 0.225);
}

TEST_F(SplitAnnuityRecordText, OlderTexts) {
  Load("[Config]\nShowTierName=1\nSolveFor=2\n[Main]\nNumberTiers=2\n", FCalc);
  EXPECT_TRUE(FCalc.TierConfig().UseCustomTierNames);
  EXPECT_TRUE(FRecord.Options.EditTiersName);
  EXPECT_EQ(FCalc.SolveFor(), ntsfGLIR);
  const std::string text = BuildNTierRecordText(FCalc, FRecord);
  TMemIniFile ini;
  ini.LoadFromText(text);
  EXPECT_FALSE(ini.SectionExists("Config"));
  EXPECT_TRUE(ini.ReadBool("NTierConfig", "ShowTierName", false));

  Load("[FinalTier]\nAccumRateGuaranteed=0\nAccumAnnuityType=1\n[Tier1]\nAccumAnnuityType=0\n", FCalc);
  for (int i = 0; i < FCalc.TierCount(); ++i) EXPECT_EQ(FCalc.Tier(i).AccumAnnuityType, ntaatVariable) << i;

  const struct {
    std::string Text;
    int Tiers;
    TNTierSolveFor SolveFor;
    TNTierPayoutMethod Payout;
  } cases[] = {{"[NTierConfig]\nSolveFor=9\nPayoutMethod=3\n", 3, ntsfIncome, ntpmAnnuityRate},
               {"[Main]\nNumberTiers=0\n", 2, ntsfIncome, ntpmInterestRate},
               {"[Main]\nNumberTiers=12\n", 5, ntsfIncome, ntpmInterestRate}};
  for (const auto& c : cases) {
    TNTierCalcClass calc;
    Load(c.Text, calc);
    EXPECT_EQ(calc.TierCount(), c.Tiers) << c.Text;
    EXPECT_EQ(calc.SolveFor(), c.SolveFor) << c.Text;
    EXPECT_EQ(FRecord.Options.PayoutMethod, c.Payout) << c.Text;
  }
}

TEST_F(SplitAnnuityRecordText, AFutureStartWithoutItsMonthStartsFromToday) {
  Load("[AnnuityStart]\nMethod=1\nStartAge=70\n", FCalc);
  EXPECT_EQ(FCalc.StartMethod(), ntastFutureAge);
  EXPECT_EQ(FCalc.StartAge(), 66);
  EXPECT_EQ(FCalc.StartMonth(), 5);
  EXPECT_DOUBLE_EQ(FCalc.PreDistROR(), 0.04);
  EXPECT_EQ(FCalc.StartDeferredMonths(), 0);
  Load("[AnnuityStart]\nMethod=1\nStartAge=70\nStartMonth=5\nPreDistROR=5\n", FCalc);
  EXPECT_EQ(FCalc.StartAge(), 70);
  EXPECT_DOUBLE_EQ(FCalc.PreDistROR(), 0.05);
  // From 1 December 2026 to 30 June 2030.
  EXPECT_EQ(FCalc.StartDeferredMonths(), 42);
}

TEST_F(SplitAnnuityRecordText, TooLongATextChangesNothing) {
  Load("[Main]\nPrincipal=5\n", FCalc);
  EXPECT_THROW(Load(std::string(kMaxNTierRecordBytes + 1, ' '), FCalc), EKIVUException);
  EXPECT_DOUBLE_EQ(FCalc.InitialPrincipal(), 5);
}

TEST_F(SplitAnnuityRecordText, DamagedValuesReadWithinBoundsAndWriteBackStable) {
  const char* const texts[] = {
      "[Main]\nPrincipal=1e300\nTaxRate=nan\nNumberTiers=-7\nDOB=99999999999\n",
      "[Tier1]\nNumberYears=100000\nAccumROR=-5000\nAccumSurrenderFeeYears=999\nAccumSurrenderFeeCSVs=%ZZ\n",
      "[Tier2]\nAccumSurrenderFeeCSVs=1%2C2%2C3%2C4%2C5%2C6%2C7%2C8%2C9%2C10%2C11%2C12\nAccumAnnuityType=77\n"
      "[NTierConfig]\nSolveFor=-1\nInlfationMethod=5\n[AnnuityStart]\nMethod=1\nStartAge=999\nStartMonth=40\n",
      "[FinalTier]\nFinalTierPayoutRate=0.0000001\nPremiumBonus=-300\n[Main]\nNumberTiers=5\n[Tier5]\nTierName=\xff\xfe\n",
      // A text marked UTF-8 whose values are not: a surrender list that
      // decodes to Windows-1252 bytes, and a name whose cut falls inside a
      // character.
      "\xEF\xBB\xBF[Tier1]\nAccumSurrenderFeeCSVs=12%2E5%2C%3E%F8%FF%FF%7F\n",
      "\xEF\xBB\xBF[Tier1]\nAccumSurrenderFeeCSVs=1%2C\xF8\xFF\n",
  };
  std::vector<std::string> all(std::begin(texts), std::end(texts));
  all.push_back("[Tier2]\nTierName=" + std::string(199, 'a') + "\xC3\xA9\n");
  for (const std::string& text : all) {
    TNTierCalcClass calc;
    ASSERT_NO_THROW(Load(text, calc)) << text;
    EXPECT_GE(calc.TierCount(), 2);
    EXPECT_LE(calc.TierCount(), 5);
    ASSERT_NO_THROW(calc.UpdateCalc()) << text;
    const std::string written = BuildNTierRecordText(calc, FRecord);
    TNTierCalcClass again;
    Load(written, again);
    EXPECT_EQ(BuildNTierRecordText(again, FRecord), written) << text;
  }
}

TEST_F(SplitAnnuityRecordText, ABirthDateCenturiesAwayGivesAStartAgeWithinBoundsAndWritesBackStable) {
  const std::string text = "[Main]\nDOB=220800\n[AnnuityStart]\nMethod=1\nStartAge=70\n";
  TNTierCalcClass calc;
  LoadNTierRecordText(calc, FRecord, text, true, FSetup);
  EXPECT_GE(calc.StartAge(), 0);
  EXPECT_LE(calc.StartAge(), 150);
  const std::string written = BuildNTierRecordText(calc, FRecord);
  TNTierCalcClass again;
  LoadNTierRecordText(again, FRecord, written, true, FSetup);
  EXPECT_EQ(BuildNTierRecordText(again, FRecord), written);
}

TEST_F(SplitAnnuityRecordText, AFuzzedTextWithoutABirthDateWritesBackStable) {
  // Found by the record fuzzer: a tier losing 99 % a year needs a principal
  // of trillions, more than a record holds. The calculation says so and
  // keeps the principal entered, so the record written reads back the same.
  const std::string text =
      "[Main]\n"
      "DOB=22082\n"
      "Principal=250000\n"
      "PrincipalType=0\n"
      "TaxRate=28\n"
      "Inffation=3\n"
      "InitialIncome=5\n"
      "NumberTiers=3\n"
      "[Annuity=70\n"
      "StartMonth=5\n"
      "PreDistROR=4\n"
      "[FinalTie]r\n"
      "BalanceGoal=0\n"
      "ROR=6\n"
      "FinalTierPayoutRate=5\n"
      "AccumRateGuarStartMonth=5\n"
      "PreDistROR=4\n"
      "[FinalTie]r\n"
      "BalanceGoal=0\n"
      "ROR=6\n"
      "FinalTierPayoutRate=5\n"
      "AccumRateGuaranteed=0\n"
      "[FirstTier]\n"
      "TierType=1\002DeferredYears=2Vs=12%2E5%2C11%2C10\n"
      "[Tier2]\n"
      "NumberYears=6\n"
      "AccumFeePercent=1125\n"
      "PayoutAnnuityType=1\n"
      "[Config]\n"
      "ShowTierName=1\n"
      "SolveFor=5\n";
  TNTierCalcClass calc;
  LoadNTierRecordText(calc, FRecord, text, true, FSetup);
  calc.UpdateCalc();
  EXPECT_EQ(calc.ErrorMsg(), kPrincipalBeyondRecord);
  EXPECT_LE(calc.InitialPrincipal(), kNTierMaxMoney);
  const std::string written = BuildNTierRecordText(calc, FRecord);
  TNTierCalcClass again;
  TNTierRecord againRecord;
  LoadNTierRecordText(again, againRecord, written, true, FSetup);
  EXPECT_EQ(BuildNTierRecordText(again, againRecord), written);
}

TEST(SplitAnnuitySettings, DefaultsAndStoredValues) {
  TMemIniFile ini;
  TNTierAnnuitySetup setup;
  setup.LoadSettings(ini);
  EXPECT_EQ(setup.PayoutMethod, ntpmInterestRate);
  EXPECT_EQ(setup.InflationMethod, ntimSingle);
  EXPECT_TRUE(setup.ShowMonthlyIncome && setup.ShowFutureBalance && setup.ShowExclusionRatio);
  EXPECT_TRUE(setup.ChartLastClmImageVisible);
  EXPECT_EQ(setup.CalcNameType, ntcnSplitAnnuity);
  setup.CalcNameType = ntcnSplitIncome;
  setup.EditTiersName = true;
  setup.ShowFutureBalance = false;
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("NTierAnnuity", "CalcNameID", -1), 1);
  EXPECT_FALSE(ini.ReadBool("NTierAnnuity", "ShowFutureBalaceColumn", true));
  TNTierAnnuitySetup read;
  read.LoadSettings(ini);
  EXPECT_EQ(read.CalcNameType, ntcnSplitIncome);
  EXPECT_TRUE(read.EditTiersName);
  ini.WriteInteger("NTierAnnuity", "PayoutMethod", 7);
  read.LoadSettings(ini);
  EXPECT_EQ(read.PayoutMethod, ntpmAnnuityRate);
  EXPECT_STREQ(NTierCalcNameText(ntcnSplitAnnuity), "Multi-tier Split Annuity");
}

}  // namespace
}  // namespace kivu
