// The INI text of a stored paycheck, without a database.
#include "datamodules/pay_calc_data_text.h"

#include <gtest/gtest.h>

#include "paycheck/paycheck.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

TEST(PayCalcDataText, StatePromptSectionNames) {
  EXPECT_EQ(StateCustomPromptSectionName("", 0), "StateCustomPrompts_");
  EXPECT_EQ(StateCustomPromptSectionName("", 12), "StateCustomPrompts_12");
  EXPECT_EQ(StateCustomPromptSectionName("Alt", -3), "StateCustomPromptsAlt_");
}

TEST(PayCalcDataText, StatePromptsKeepOnlyLinesWithKeyAndValue) {
  const std::string stored =
      "[LocalTax]\nCity=1.5\n"
      "[StateCustomPrompts_12]\nEmpty=\n=NoKey\n  Padded Key  =  padded value  \n"
      "[StateCustomPrompts_40]\nBlank=   \n=x\n"
      "[statecustomprompts_7]\r\nDependents=2\r\n";
  EXPECT_EQ(FilterStateCustomPrompts(stored),
            "[StateCustomPrompts_12]\n  Padded Key  =  padded value  \n[statecustomprompts_7]\nDependents=2\n");
  EXPECT_EQ(FilterStateCustomPrompts(""), "");
  EXPECT_EQ(FilterStateCustomPrompts("Orphan=1\n[Other]\nA=1\n"), "");
}

TEST(PayCalcDataText, MergeReplacesStatePromptSectionsAndKeepsTheRest) {
  TMemIniFile ini;
  ini.WriteString("LocalTax", "City", "1.5");
  ini.WriteString("StateCustomPrompts_3", "Old", "1");
  const std::string merged = MergeStateCustomPrompts(ini, "[StateCustomPrompts_12]\n  A = b \n");
  EXPECT_EQ(merged.find("Old=1"), std::string::npos) << merged;
  EXPECT_EQ(merged.rfind("[StateCustomPrompts_12]\n  A = b \n\n", 0), 0u) << merged;
  EXPECT_EQ(FilterStateCustomPrompts(merged), "[StateCustomPrompts_12]\n  A = b \n");
  TMemIniFile back;
  back.LoadFromText(merged);
  EXPECT_EQ(back.ReadString("LocalTax", "City", ""), "1.5");
  EXPECT_EQ(MergeStateCustomPrompts(TMemIniFile(), ""), "");
}

TEST(PayCalcDataText, QuickMaxOptionsRoundTripAndReadOutOfRangeAsZero) {
  TPaycheckConfig config;
  TPaycheck out(&config);
  out.SetMaxTSAIncOption(pqmiccProportional);
  out.SetMaxTSAIncPropOption(pqmpicBoth);
  out.SetMax457IncOption(pqmiccRothOnly);
  out.SetMax457IncPropOption(pqmpicRoth);
  TMemIniFile ini;
  SaveQuickMaxOptions(ini, out);
  TPaycheck back(&config);
  LoadQuickMaxOptions(ini, back);
  EXPECT_EQ(back.MaxTSAIncOption(), pqmiccProportional);
  EXPECT_EQ(back.MaxTSAIncPropOption(), pqmpicBoth);
  EXPECT_EQ(back.Max457IncOption(), pqmiccRothOnly);
  EXPECT_EQ(back.Max457IncPropOption(), pqmpicRoth);

  TMemIniFile none;
  SaveQuickMaxOptions(none, TPaycheck(&config));
  EXPECT_EQ(none.SectionCount(), 0u);
  LoadQuickMaxOptions(none, back);  // missing keys leave the options
  EXPECT_EQ(back.Max457IncPropOption(), pqmpicRoth);

  TMemIniFile bad;
  bad.LoadFromText("[QuickMaxOptions]\nAccountIncOption=9\nProportionIncOption=x\n[457QuickMaxOptions]\n"
                   "AccountIncOption=-1\nProportionIncOption=3\n");
  LoadQuickMaxOptions(bad, back);
  EXPECT_EQ(back.MaxTSAIncOption(), pqmiccPreTax);
  EXPECT_EQ(back.MaxTSAIncPropOption(), pqmpicPreTax);
  EXPECT_EQ(back.Max457IncOption(), pqmiccPreTax);
  EXPECT_EQ(back.Max457IncPropOption(), pqmpicPreTax);
}

TEST(PayCalcDataText, W4StepAmountsRoundTripAndZeroLeavesNoKey) {
  TPaycheckConfig config;
  TPaycheck out(&config);
  out.SetFedDependentCredits(Currency(2000));
  out.SetFedOtherIncome(Currency(1500));
  TMemIniFile ini;
  SaveW4StepAmounts(ini, out);
  TPaycheck back(&config);
  LoadW4StepAmounts(ini, back);
  EXPECT_EQ(back.FedDependentCredits(), Currency(2000));
  EXPECT_EQ(back.FedOtherIncome(), Currency(1500));

  out.SetFedOtherIncome(Currency(0));
  TMemIniFile one;
  SaveW4StepAmounts(one, out);
  EXPECT_FALSE(one.ValueExists(kW4StepSection, kW4Step4aKey));
  EXPECT_TRUE(one.ValueExists(kW4StepSection, kW4Step3Key));

  for (const char* value : {"abc", "-5", "1e300", "nan"}) {
    SCOPED_TRACE(value);
    TMemIniFile bad;
    bad.WriteString(kW4StepSection, kW4Step3Key, value);
    LoadW4StepAmounts(bad, back);
    EXPECT_EQ(back.FedDependentCredits(), Currency(0));
  }
}

TEST(PayCalcDataText, PriorYearWagesRoundTripAndABadValueReadsNone) {
  TPaycheckConfig config;
  TPaycheck out(&config);
  out.SetPriorYearWages(Currency(155000));
  TMemIniFile ini;
  SavePriorYearWages(ini, out);
  TPaycheck back(&config);
  LoadPriorYearWages(ini, back);
  EXPECT_EQ(back.PriorYearWages(), Currency(155000));
  for (const char* value : {"abc", "-5", "1e300"}) {
    SCOPED_TRACE(value);
    TMemIniFile bad;
    bad.WriteString(kCatchUpSection, kPriorYearWagesKey, value);
    LoadPriorYearWages(bad, back);
    EXPECT_EQ(back.PriorYearWages(), Currency(0));
  }
}

TEST(PayCalcDataText, OversizedTextsAreRefusedWithAClearError) {
  EXPECT_NO_THROW(CheckPaycheckDataText(std::string(1000, 'a')));
  EXPECT_THROW(CheckPaycheckDataText(std::string(kMaxPaycheckDataText + 1, 'a')), EKIVUException);
  EXPECT_THROW(FilterStateCustomPrompts(std::string(kMaxPaycheckDataLines + 1, '\n')), EKIVUException);
}

}  // namespace
}  // namespace kivu
