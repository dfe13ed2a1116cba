#include "gap_core/input/tsp_page_rules.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

// ---- contribution items ----

TEST(TSPSideVisibilityTest, OneTableOverTheMethodsTheChangeTheIncreaseAndTheLimit) {
  struct Case {
    const char* What;
    TTSPSideInput In;
    // Percent, Dollar, PercentOfMax, FutureMethod, FuturePercent, FutureDollar, IncMethod,
    // IncPercent, IncPercentage, IncDollar, LimitMethod, NumYears, MaxIncDollar, MaxIncPercent,
    // HasMaxContrib, MaxContribPercent.
    std::vector<bool> Shown;
  };
  auto in = [](int aMethod, bool aChange, int aFuture, int aInc, int aLimit, bool aRoth, bool aHasMax = true) {
    TTSPSideInput i;
    i.ContribMethod = aMethod;
    i.ChangeFuture = aChange;
    i.FutureMethod = aFuture;
    i.IncMethod = aInc;
    i.LimitMethod = aLimit;
    i.RothIncluded = aRoth;
    i.HasMaxContrib = aHasMax;
    return i;
  };
  const Case cases[] = {
      {"percent of pay, no increase", in(0, false, 0, 0, 0, false),
       {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"dollars per deposit, no increase", in(1, false, 0, 0, 0, false),
       {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"maximum without Roth", in(2, false, 0, 1, 0, false), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"maximum with Roth", in(2, false, 0, 0, 0, true), {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"percent, increase in value for years", in(0, false, 0, 1, 0, false),
       {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}},
      {"percent, increase in value to a maximum", in(0, false, 0, 1, 1, false),
       {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1}},
      {"dollars, increase in value to a maximum", in(1, false, 0, 1, 1, false),
       {0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0}},
      {"percentage increase", in(0, false, 0, 2, 0, false), {1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1}},
      {"change to dollars", in(0, true, 1, 1, 0, false), {1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0}},
      {"change to percent", in(1, true, 0, 0, 0, false), {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"change to the maximum hides every increase", in(0, true, 2, 1, 1, false),
       {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TTSPSideVisibility v = TSPSideVisibility(c.In);
    const std::vector<bool> shown{v.Percent,      v.Dollar,        v.PercentOfMax,  v.FutureMethod,
                                  v.FuturePercent, v.FutureDollar,  v.IncMethod,     v.IncPercent,
                                  v.IncPercentage, v.IncDollar,     v.LimitMethod,   v.NumYears,
                                  v.MaxIncDollar,  v.MaxIncPercent, v.HasMaxContrib, v.MaxContribPercent};
    EXPECT_EQ(shown, c.Shown) << c.What;
    EXPECT_EQ(v.YearsBeforeChange, c.In.ChangeFuture) << c.What;
    EXPECT_TRUE(v.Group) << c.What;
  }
}

TEST(TSPSideVisibilityTest, TheRothSideShowsOnlyWithTheRothAccountAndNeverThePercentOfMaximum) {
  TTSPSideInput roth;
  roth.RothSide = true;
  roth.ContribMethod = kTSPMaximum;
  EXPECT_FALSE(TSPSideVisibility(roth).Group);
  roth.RothIncluded = true;
  EXPECT_TRUE(TSPSideVisibility(roth).Group);
  EXPECT_FALSE(TSPSideVisibility(roth).PercentOfMax);
}

TEST(TSPSideVisibilityTest, TheRateOfReturnMethod) {
  EXPECT_EQ(TSPEffectiveRORMethod(std::nullopt, true), kTSPCustomROR);
  EXPECT_EQ(TSPEffectiveRORMethod(kTSPDefaultROR, true), kTSPDefaultROR);
  // Without a default accumulation rate a stored 1 acts as 2.
  EXPECT_EQ(TSPEffectiveRORMethod(kTSPDefaultROR, false), kTSPCustomROR);
  EXPECT_EQ(TSPEffectiveRORMethod(kTSPCustomROR, true), kTSPCustomROR);
  // A value the list does not offer (a new row's 0) reads as the custom rate.
  EXPECT_EQ(TSPEffectiveRORMethod(0, true), kTSPCustomROR);
  EXPECT_EQ(TSPEffectiveRORMethod(7, false), kTSPCustomROR);
}

// ---- distribution panel ----

class TSPPayoutRuleTest : public ::testing::Test {
protected:
  ScopedFixedClock Clock{EncodeDate(2025, 1, 1) + 0.5};
  TTSPPayoutInput In = [] {
    TTSPPayoutInput i;
    for (int m = 0; m <= 10; ++m) i.OfferedMethods.push_back(m);
    i.GapDefaultMethod = 2;
    i.Today = EncodeDate(2025, 1, 1);
    i.RetireDate = EncodeDate(2030, 6, 30);
    i.RetireAge = 55.5;
    i.RetireYear = 2030;
    return i;
  }();
  bool Corrected(const TTSPPayoutRule& aRule, TTSPPayoutField aField, double* aValue = nullptr) const {
    for (const TTSPCorrection& c : aRule.Corrections)
      if (c.Field == aField) {
        if (aValue) *aValue = c.Value;
        return true;
      }
    return false;
  }
};

TEST_F(TSPPayoutRuleTest, MarketResponsiveTableNoteAndCap) {
  struct Case {
    int TimeHorz, AssetAlloc;
    bool Note;
    double Max;
  };
  In.Method = 10;
  for (const Case& c : {Case{0, 2, true, 9.9}, Case{1, 1, false, 6.6}, Case{2, 1, false, 5.8},
                        Case{3, 0, true, 9.9}, Case{3, 2, false, 5.3}}) {
    In.TimeHorz = c.TimeHorz;
    In.AssetAlloc = c.AssetAlloc;
    In.Percent = 1;
    const TTSPPayoutRule r = TSPPayoutRule(In);
    EXPECT_EQ(r.MarketNote, c.Note) << c.TimeHorz << "/" << c.AssetAlloc;
    EXPECT_DOUBLE_EQ(r.PercentMax, c.Max) << c.TimeHorz << "/" << c.AssetAlloc;
    EXPECT_TRUE(r.AssetAllocItem && r.TimeHorzItem && r.PercentItem);
    EXPECT_EQ(r.PercentCaption, "Initial Payout Percent");
  }
  In.TimeHorz = 0;
  In.AssetAlloc = 2;
  EXPECT_EQ(TSPPayoutRule(In).MarketNoteText,
            "The Market Responsive payout option is not aviable with a Asset Allocation of \"Moderate-Aggressive "
            "(IV)\" and a Time Horizon of \"20 Years\". Market Responsive distributions are turned off.");
}

TEST_F(TSPPayoutRuleTest, AStoredPercentAboveTheCapIsLoweredForTheModelAndReported) {
  In.Method = 10;
  In.TimeHorz = 2;
  In.AssetAlloc = 1;
  In.Percent = 8;
  const TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_DOUBLE_EQ(r.Percent, 5.8);
  double value = 0;
  ASSERT_TRUE(Corrected(r, tpfPayoutPercent, &value));
  EXPECT_DOUBLE_EQ(value, 5.8);
  EXPECT_NE(r.Corrections[0].Message.find("Pre-Tax distributions"), std::string::npos);
  // Percent of Account: 0 to 100.
  In.Method = 5;
  EXPECT_DOUBLE_EQ(TSPPayoutRule(In).Percent, 8);
  EXPECT_EQ(TSPPayoutRule(In).PercentCaption, "Payout Percent");
  EXPECT_TRUE(TSPPayoutRule(In).Corrections.empty());
}

TEST_F(TSPPayoutRuleTest, RatesAreCappedByTheirEditor) {
  In.Method = 0;
  In.Rate = 60;
  TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_TRUE(r.AnnuityRate);
  EXPECT_DOUBLE_EQ(r.Rate, 50);
  In.Method = 2;
  In.Rate = 13;
  r = TSPPayoutRule(In);
  EXPECT_FALSE(r.AnnuityRate);
  EXPECT_DOUBLE_EQ(r.Rate, 12);
  EXPECT_TRUE(Corrected(r, tpfPayoutRate));
  In.Rate = 6;
  EXPECT_TRUE(TSPPayoutRule(In).Corrections.empty());
}

TEST_F(TSPPayoutRuleTest, StartRangesAndResets) {
  struct Case {
    const char* What;
    int Method;
    double Stored;
    double RetireAge;
    TDateTime RetireDate;
    double Min, Max, Handed;
    bool Reported;
  };
  const TDateTime today = EncodeDate(2025, 1, 1);
  const TDateTime retire = EncodeDate(2030, 6, 30);
  const TDateTime retired = EncodeDate(2020, 6, 30);
  const Case cases[] = {
      {"age 45 for a person retiring at 55.5", 2, 45, 55.5, retire, 50, 99, 55.5, true},
      {"age 60 is kept", 2, 60, 55.5, retire, 50, 99, 60, false},
      {"an age of 48 within the range of a person retiring at 48", 2, 48, 48, retire, 48, 99, 48, false},
      {"years after retirement above 50", 3, 51, 55.5, retire, 0, 50, 0, true},
      {"a date before today resets to the retirement date", 1, today - 10, 55.5, retire, today,
       EncodeDate(2080, 12, 31), retire, true},
      {"a person already retired resets to today", 1, today - 10, 55.5, retired, today, EncodeDate(2070, 12, 31),
       today, true},
  };
  for (const Case& c : cases) {
    In.Method = 2;
    In.StartMethod = c.Method;
    In.StartValue = c.Stored;
    In.RetireAge = c.RetireAge;
    In.RetireDate = c.RetireDate;
    In.RetireYear = YearOf(c.RetireDate);
    const TTSPPayoutRule r = TSPPayoutRule(In);
    EXPECT_DOUBLE_EQ(r.StartMin, c.Min) << c.What;
    EXPECT_DOUBLE_EQ(r.StartMax, c.Max) << c.What;
    EXPECT_DOUBLE_EQ(r.StartValue, c.Handed) << c.What;
    EXPECT_EQ(Corrected(r, tpfStartValue), c.Reported) << c.What;
    // Whatever is corrected lies in the range itself.
    EXPECT_GE(r.StartValue, r.StartMin) << c.What;
    EXPECT_LE(r.StartValue, r.StartMax) << c.What;
  }
  In.StartMethod = 2;
  EXPECT_EQ(TSPPayoutRule(In).StartValueCaption, "Owner's Age");
  // Annuitize and the TSP annuity have no start.
  In.Method = 7;
  EXPECT_FALSE(TSPPayoutRule(In).StartMethodItem);
  EXPECT_EQ(TSPPayoutRule(In).StartMethod, 0);
}

TEST_F(TSPPayoutRuleTest, JointAnnuityOptionsNeedTheSpousesBirthDate) {
  In.Method = 7;
  In.AnnuityOption = 7;
  In.SpousesDOBValid = false;
  TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_EQ(r.AnnuityOptionCount, 6);
  EXPECT_EQ(r.AnnuityOption, 0);
  EXPECT_TRUE(Corrected(r, tpfAnnuityOption));
  EXPECT_TRUE(r.Annuity);
  EXPECT_FALSE(r.RateItem);
  In.SpousesDOBValid = true;
  r = TSPPayoutRule(In);
  EXPECT_EQ(r.AnnuityOptionCount, 18);
  EXPECT_EQ(r.AnnuityOption, 7);
  EXPECT_FALSE(r.OtherDOBItem);
  In.AnnuityOption = 15;
  EXPECT_TRUE(TSPPayoutRule(In).OtherDOBItem);
  In.AnnuityOption = 30;
  EXPECT_EQ(TSPPayoutRule(In).AnnuityOption, 0);
}

TEST_F(TSPPayoutRuleTest, TaxTierItemsOnlyWhenTaxWiseByBracket) {
  In.Method = 2;
  In.TaxModel = 2;
  EXPECT_FALSE(TSPPayoutRule(In).TaxTierItem);
  EXPECT_FALSE(TSPPayoutRule(In).TierCountItem);
  In.TaxTierApplies = true;
  TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_TRUE(r.TaxTierItem && r.TierCountItem);
  EXPECT_FALSE(r.TierValueItem || r.TierPriorityItem);
  In.TaxModel = 5;
  r = TSPPayoutRule(In);
  EXPECT_TRUE(r.TierValueItem && !r.TierCountItem);
  In.Method = 3;
  r = TSPPayoutRule(In);
  EXPECT_TRUE(r.TierPriorityItem && !r.TierValueItem);
}

TEST_F(TSPPayoutRuleTest, DefaultPayoutValuesReplaceTheEditors) {
  In.UseDefaultsOnTSP = true;
  In.UseDefaultMethod = true;
  In.UseDefaultValues = true;
  In.DefaultMethod = 3;
  In.DefaultROR = 5.25;
  In.DefaultPercent = 4;
  In.Method = 10;
  In.Rate = 2;
  TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_EQ(r.Method, 3);
  EXPECT_TRUE(r.MethodLabel);
  EXPECT_FALSE(r.MethodList);
  EXPECT_EQ(r.MethodLabelText, "Amortize, No Inflation");
  EXPECT_DOUBLE_EQ(r.Rate, 5.25);
  EXPECT_FALSE(r.RateItem || r.ReduceMethodItem || r.AssetAllocItem || r.PercentItem || r.DollarItem);
  EXPECT_TRUE(r.DefaultRateLabel);
  EXPECT_EQ(r.DefaultRateText, "5.25%");
  EXPECT_TRUE(r.StartMethodItem);
  // The TSP annuity method keeps its annuity items.
  In.DefaultMethod = 7;
  r = TSPPayoutRule(In);
  EXPECT_TRUE(r.Annuity);
  EXPECT_FALSE(r.DefaultRateLabel);
}

TEST_F(TSPPayoutRuleTest, AMethodTheSettingsNoLongerOfferFallsBackToTheGapDefault) {
  In.OfferedMethods = {2, 3};
  In.Method = 10;
  TTSPPayoutRule r = TSPPayoutRule(In);
  EXPECT_EQ(r.Method, 2);
  EXPECT_TRUE(Corrected(r, tpfPayoutMethod));
  // An empty list takes the default without a message.
  In.Method.reset();
  r = TSPPayoutRule(In);
  EXPECT_EQ(r.Method, 2);
  EXPECT_TRUE(r.Corrections.empty());
}

TEST_F(TSPPayoutRuleTest, TheOtherSurvivorMayBeAChild) {
  EXPECT_LE(TSPOtherDOBMin(), EncodeDate(1919, 1, 1));
  EXPECT_EQ(TSPOtherDOBMax(), EncodeDate(2025, 1, 1));
  EXPECT_LE(EncodeDate(2024, 5, 1), TSPOtherDOBMax());
}

TEST_F(TSPPayoutRuleTest, DefaultStartValues) {
  EXPECT_EQ(TSPDefaultStartValue(1, EncodeDate(2030, 6, 30), 55.5), std::optional<double>(EncodeDate(2035, 6, 30)));
  EXPECT_EQ(TSPDefaultStartValue(2, 0, 55.5), std::optional<double>(60.5));
  EXPECT_EQ(TSPDefaultStartValue(3, 0, 55.5), std::optional<double>(5));
  EXPECT_EQ(TSPDefaultStartValue(4, 0, 55.5), std::nullopt);
}

}  // namespace
}  // namespace kivu
