// The quick-change tools' rules: the settle delay on the program's clock,
// the slider scales, the contribution scale and limits, the five-slider
// apply step on real accounts, the person tool's dates and the tax tiers.
#include "gap_core/scenarios/quick_change_rules.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/quick_change_accounts.h"
#include "gap_core/scenarios/quick_income_rules.h"
#include "gap_core/scenarios/quick_person_rules.h"
#include "pension/federal_account.h"
#include "model/model_constants.h"
#include "model/tax/withdrawal_tiers.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

constexpr double kMs = 1.0 / 86400000.0;

TEST(QuickChangeDebounce, AChangeIsDueOnlyOnceTheSlidersWereStillFor25Milliseconds) {
  TDateTime now = EncodeDate(2026, 3, 15) + 0.5;
  SetClock([&now] { return now; });
  TQuickChangeDebounce debounce;
  // Ten moves 5 ms apart keep postponing the change.
  for (int i = 0; i < 10; ++i) {
    debounce.Start();
    EXPECT_FALSE(debounce.Due());
    now += 5 * kMs;
  }
  now += 14 * kMs;  // 19 ms after the last move
  EXPECT_FALSE(debounce.Due());
  now += 7 * kMs;  // 26 ms after it
  EXPECT_TRUE(debounce.Due());
  SetClock({});
}

TEST(QuickChangeScales, TopPositionsAndStoredValues) {
  EXPECT_DOUBLE_EQ(RateAtPosition(kRateMaxPosition), 12);
  EXPECT_DOUBLE_EQ(AnnuityRateAtPosition(kAnnuityRateMaxPosition), 50);
  EXPECT_DOUBLE_EQ(PayoutPercentAtPosition(kPayoutPercentMaxPosition), 100);
  EXPECT_DOUBLE_EQ(RateAtPosition(kRateMaxPosition + 5), 12);
  EXPECT_EQ(RatePosition(7.25), 72);
  // 2.3 × 10 is 22.999… in binary.
  EXPECT_EQ(RatePosition(2.3), 23);
  EXPECT_EQ(AnnuityRatePosition(4.5), 45);
  EXPECT_EQ(PayoutPercentPosition(4.3), 17);
}

TEST(QuickChangeContribScale, PercentAndDollarScalesWithTheirCaps) {
  struct Case {
    const char* Name;
    int Method;
    double Limit, Income;
    int PerYear;
    double Current;
    double Max, Step;
    int MaxPosition, Position;
  } cases[] = {
      {"46 % of 50,000", kContribPercent, 23000, 50000, 26, 6, 46, 0.1, 460, 60},
      {"capped at 90 %", kContribPercent, 23000, 20000, 26, 0, 90, 0.1, 900, 0},
      {"no income", kContribPercent, 23000, 0, 26, 5, 0, 0, 0, 0},
      {"per contribution", kContribDollar, 23000, 100000, 26, 150, 23000.0 / 26, 8, 111, 19},
      {"no contributions", kContribDollar, 23000, 100000, 0, 150, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TContribScale s = ContribScaleFor(c.Method, c.Limit, c.Income, c.PerYear, c.Current);
    EXPECT_NEAR(c.Method == kContribPercent ? s.MaxPercent : s.MaxDollar, c.Max, 1e-9);
    EXPECT_DOUBLE_EQ(s.Step, c.Step);
    EXPECT_EQ(s.MaxPosition, c.MaxPosition);
    EXPECT_EQ(s.Position, c.Position);
  }
  // The last dollar position gives the maximum itself, not 888.
  const TContribScale dollar = ContribScaleFor(kContribDollar, 23000, 100000, 26, 0);
  EXPECT_DOUBLE_EQ(ContribAtPosition(dollar, kContribDollar, dollar.MaxPosition), 23000.0 / 26);
  EXPECT_EQ(ContribText(kContribDollar, 150), "$150");
  EXPECT_EQ(ContribText(2, 150), "Unknown");
}

// 2026 elective deferral limit 24,500 with the age-50 catch-up of 8,000, or
// for ages 60 to 63 the larger catch-up of 11,250 in its place (IRS, 2026
// limits; SECURE 2.0 section 109).
TEST(QuickChangeContribLimits, TheAge60CatchUpReplacesTheAge50One) {
  struct Case {
    TDateTime DOB;
    double Limit;
  } cases[] = {{EncodeDate(1966, 5, 10), 24500 + 11250}, {EncodeDate(1962, 5, 10), 24500 + 8000},
               {EncodeDate(1980, 5, 10), 24500}};
  for (const Case& c : cases) {
    DBOptionHousehold h(FERS_ID);
    h.Calcs->Client().SetDOB(c.DOB);
    auto& person = static_cast<TRetirePerson&>(h.Calcs->Client());
    TPlanQuickValues values(person, h.Calcs->Settings(), false);
    ASSERT_TRUE(values.IsFedAct());
    EXPECT_DOUBLE_EQ(values.MaxAnnualContrib(), c.Limit) << DateToStr(c.DOB);
  }
  const TContribScale s = ContribScaleFor(kContribPercent, 35750, 100000, 26, 0);
  EXPECT_DOUBLE_EQ(s.MaxPercent, 35.75);
  EXPECT_EQ(s.MaxPosition, 358);
}

// A savings account as the template reads and applies it.
struct SavingsTool {
  DBOptionHousehold H;
  TSavingsAct& Act = *H.Calcs->SavingsActs()[0];
  TSavingsQuickValues Values{Act, H.Calcs->Settings()};
};

TEST(QuickChangeCashAct, AStoredRateShowsTruncatedAndOnlyMovedSlidersApply) {
  SavingsTool t;
  t.Act.SetPreRetireInt(7.25);
  t.Act.SetPayoutMethod(rpmPercentOfAct);
  t.Act.SetPayoutPercent(4);
  TCashActSliders s = ReadCashActSliders(t.Values);
  EXPECT_TRUE(s.AccumShown);
  EXPECT_EQ(s.Positions[qcsadtAccumROR], 72);
  EXPECT_TRUE(s.PayoutRORShown && s.PayoutPercentShown && s.PayoutGroupBorder);
  EXPECT_EQ(s.PayoutRORCaption.rfind("Rate of Return: ", 0), 0u);
  // Nothing moved: nothing is rewritten, 7.25 stays.
  EXPECT_TRUE(ApplyCashActSliders(t.Values, s, {}).Empty());
  EXPECT_DOUBLE_EQ(t.Act.PreRetireInt(), 7.25);
  // Two sliders moved within one settle delay are both applied.
  s.Positions[qcsadtAccumROR] = 80;
  s.Positions[qcsadtPayoutPercent] = 20;
  const TGapQuickChangeDataSet changed =
      ApplyCashActSliders(t.Values, s, TGQSavingsActDataTypeSet{qcsadtAccumROR, qcsadtPayoutPercent});
  EXPECT_EQ(changed, (TGapQuickChangeDataSet{gqcdSavingsAccumROR, gqcdSavingsPayoutPercent}));
  EXPECT_DOUBLE_EQ(t.Act.PreRetireInt(), 8);
  EXPECT_DOUBLE_EQ(t.Act.PayoutPercent(), 5);
  // A value the account already has (within 0.0001) reports nothing.
  EXPECT_TRUE(ApplyCashActSliders(t.Values, s, TGQSavingsActDataTypeSet{qcsadtAccumROR}).Empty());
  EXPECT_EQ(t.Values.DataIndex(), t.Act.ActID());
}

TEST(QuickChangeCashAct, InterestPayoutShowsOnlyThePayoutRateAndDefaultsMoveToTheDefaultsTool) {
  SavingsTool t;
  t.Act.SetPayoutMethod(rpmInterest);
  TCashActSliders s = ReadCashActSliders(t.Values);
  EXPECT_TRUE(s.PayoutRORShown);
  EXPECT_FALSE(s.PayoutPercentShown);
  EXPECT_FALSE(s.PayoutGroupBorder);
  EXPECT_EQ(s.PayoutRORCaption, "Payout Rate of Return: 4.5%");

  TRetireCalcSettings& settings = t.H.Calcs->Settings();
  settings.SetUseDefaultAccumROR(true);
  settings.SetDefaultAccumROR(5);
  EXPECT_FALSE(ReadCashActSliders(t.Values).AccumShown);
  TDefaultRatesQuickValues defaults(*t.H.Calcs);
  s = ReadCashActSliders(defaults);
  EXPECT_TRUE(s.AccumShown);
  EXPECT_FALSE(s.ContribShown);
  EXPECT_EQ(s.Positions[qcsadtAccumROR], 50);
  s.Positions[qcsadtAccumROR] = 65;
  EXPECT_EQ(ApplyCashActSliders(defaults, s, TGQSavingsActDataTypeSet{qcsadtAccumROR}),
            TGapQuickChangeDataSet{gqcdDefaultAccumValue});
  EXPECT_DOUBLE_EQ(settings.DefaultAccumROR(), 6.5);
  EXPECT_TRUE(t.H.Calcs->Dirty() || t.H.Calcs->RetireValues().Dirty());
  EXPECT_THROW(defaults.QuickChangeDataFor(qcsadtContrib), EKIVUException);
}

TEST(QuickChangePlan, FederalPlanRowsAndTheRothRowOnlyWithAnActiveRothTSP) {
  DBOptionHousehold h(FERS_ID);
  auto& person = static_cast<TRetirePerson&>(h.Calcs->Client());
  auto* fed = dynamic_cast<TFederalAccount*>(person.DBAct());
  ASSERT_NE(fed, nullptr);
  fed->TSPRothAct().SetIncluded(false);
  EXPECT_FALSE(TPlanQuickValues(person, h.Calcs->Settings(), false).HasRothAct());
  fed->TSPRothAct().SetIncluded(true);
  TPlanQuickValues plan(person, h.Calcs->Settings(), false);
  TPlanQuickValues roth(person, h.Calcs->Settings(), true);
  EXPECT_TRUE(plan.HasRothAct());
  EXPECT_TRUE(plan.ContribVisible());
  EXPECT_TRUE(plan.AccumRORVisible());
  // The Roth payout rate is the Roth account's own, even at the pre-tax value.
  fed->TSPAct().SetPayoutMethod(rpmInterest);
  fed->TSPAct().SetPayoutROR(5);
  fed->TSPRothAct().SetPayoutROR(3);
  TCashActSliders s = ReadCashActSliders(roth);
  ASSERT_TRUE(s.PayoutRORShown);
  s.Positions[qcsadtRetireROR] = 50;
  EXPECT_EQ(ApplyCashActSliders(roth, s, TGQSavingsActDataTypeSet{qcsadtRetireROR}),
            TGapQuickChangeDataSet{gqcdDCPayoutROR});
  EXPECT_DOUBLE_EQ(fed->TSPRothAct().PayoutROR(), 5);
  EXPECT_DOUBLE_EQ(fed->TSPAct().PayoutROR(), 5);
}

TEST(QuickChangePlan, ADollarContributionReadsWithItsCountPerYear) {
  DBOptionHousehold h(FERS_ID);
  auto& person = static_cast<TRetirePerson&>(h.Calcs->Client());
  person.SetPayPerYear(26);
  auto* fed = dynamic_cast<TFederalAccount*>(person.DBAct());
  fed->TSPAct().SetContribMethod(1);
  fed->TSPAct().SetContribDollar(Currency(150));
  TPlanQuickValues plan(person, h.Calcs->Settings(), false);
  TCashActSliders s = ReadCashActSliders(plan);
  ASSERT_TRUE(s.ContribShown);
  EXPECT_EQ(s.ContribCaption, "Contribution: $150, 26 x Year");
  EXPECT_EQ(CashActHint(s, qcsadtContrib, 10).Title, "Contribution Value");
  // The last position gives the per-contribution maximum and is stored as money.
  s.Positions[qcsadtContrib] = s.Contrib.MaxPosition;
  EXPECT_EQ(ApplyCashActSliders(plan, s, TGQSavingsActDataTypeSet{qcsadtContrib}),
            TGapQuickChangeDataSet{gqcdDCContrib});
  EXPECT_NEAR(fed->TSPAct().ContribDollar().ToDouble(), s.Contrib.MaxDollar, 0.0001);
}

TEST(QuickChangePlan, ANonFederalDBPlanOffersOnlyTheAnnuityRateOfItsCashAccount) {
  DBOptionHousehold h;
  auto& person = static_cast<TRetirePerson&>(h.Calcs->Client());
  ASSERT_EQ(person.PensionActType(), pptDB);
  TPlanQuickValues plan(person, h.Calcs->Settings(), false);
  EXPECT_FALSE(plan.IsFedAct());
  TCashActSliders s = ReadCashActSliders(plan);
  EXPECT_FALSE(s.ContribShown || s.AccumShown || s.PayoutRORShown || s.PayoutPercentShown);
  ASSERT_TRUE(s.AnnuityShown);
  s.Positions[qcsadtAnnuityRate] = 55;
  EXPECT_EQ(ApplyCashActSliders(plan, s, TGQSavingsActDataTypeSet{qcsadtAnnuityRate}),
            TGapQuickChangeDataSet{gqcdDCAnnuityRate});
  EXPECT_DOUBLE_EQ(h.DBAct()->CashAct().PayoutROR(), 5.5);
}

// ---- Person tool ----

TEST(QuickPersonRules, ThePositionsOfAPersonAged35RunFromAge40ToAge85AndEleven) {
  DBOptionHousehold h;
  TRetirePersonBase& p = h.Calcs->Client();
  p.SetDOB(EncodeDate(1990, 8, 20));  // 35 on the fixed day
  ASSERT_LT(p.CurrentAge(), 40);
  const TPersonSliderRange r = RetireAgeRange(p);
  EXPECT_EQ(RetireDateAtPosition(r.MinDate, 1), LastDayOfMonth(IncMonth(CalculateDateEOM(p.DOB(), 40), 1)));
  EXPECT_EQ(RetireDateAtPosition(r.MinDate, r.MaxPosition),
            LastDayOfMonth(IncMonth(CalculateDateEOM(p.DOB(), 85), 11)));
  // A move to position 1 retires the person in that month.
  EXPECT_TRUE(ApplyRetireDate(p, RetireDateAtPosition(r.MinDate, 1)));
  EXPECT_EQ(p.RetireAgeInt(), 40);
  EXPECT_FALSE(ApplyRetireDate(p, RetireDateAtPosition(r.MinDate, 1)));
}

TEST(QuickPersonRules, LifeExpectancyNeverBeforeAMonthAfterRetirementAndInThePersonsMethod) {
  DBOptionHousehold h;
  TRetirePersonBase& p = h.Calcs->Client();
  const TPersonSliderRange r = LifeExpectRange(p);
  const TDateTime earliest = LifeExpectDateAtPosition(r.MinDate, p.RetireDate(), 0);
  EXPECT_GE(earliest, IncMonth(p.RetireDate() + 1, 1) - 1);
  // The IRS tables become an age.
  p.SetRetireLifeExpectMethod(lemIRSTables);
  const TDateTime at88 = LastDayOfMonth(CalculateDate(p.DOB(), 88));
  EXPECT_TRUE(ApplyLifeExpectDate(p, at88));
  EXPECT_EQ(p.RetireLifeExpectMethod(), lemAge);
  EXPECT_NEAR(p.StoredRetireLifeExpectAgeData(), CalculateAge(p.DOB(), at88), 0.01);
  // A percentile stores the survival probability in percent.
  p.SetRetireLifeExpectMethod(lemPercentile);
  EXPECT_TRUE(ApplyLifeExpectDate(p, LastDayOfMonth(CalculateDate(p.DOB(), 95))));
  EXPECT_GT(p.RetireLifeExpectProb(), 0);
  EXPECT_LT(p.RetireLifeExpectProb(), 100);
}

// IRS Single Life Table for 2022 and later (T.D. 9930; Pub. 590-B,
// Appendix B, Table I): 22.9 years at age 65, which the table reader cuts to
// 22.89.
TEST(QuickPersonRules, IRSTablesPlusYearsStoresTheYearsPastTheTable) {
  DBOptionHousehold h;
  TRetirePersonBase& p = h.Calcs->Client();
  p.SetRetireAgeInt(65);
  p.SetRetireMonth(MonthOf(p.DOB()));
  p.SetRetireLifeExpectMethod(lemIRSTablesPlusYears);
  p.SetRetireLifeExpectAddYears(0);
  EXPECT_NEAR(p.RetireLifeExpectIRSTableValue(), 22.89, 1e-5);
  const TDateTime base =
      LastDayOfMonth(CalculateDate(p.DOB(), p.RetireAgeDbl() + p.RetireLifeExpectIRSTableValue()));
  EXPECT_EQ(WholeYearsBetween(p.DOB(), base), 87);
  EXPECT_TRUE(ApplyLifeExpectDate(p, LastDayOfMonth(IncMonth(base, 24))));
  EXPECT_NEAR(p.RetireLifeExpectAddYears(), 2.0, 0.01);
}

// ---- Income and tax threshold tools ----

TEST(QuickIncomeRules, ReadingStartsNothingAndEveryMovedSliderIsApplied) {
  DBOptionHousehold h;
  TIncomeSliders s = ReadIncomeSliders(*h.Calcs);
  EXPECT_TRUE(s.PercentEditors);
  EXPECT_EQ(s.Positions[gqcidtFirstRetire], 85);
  s.Positions[gqcidtFirstRetire] = 90;
  s.Positions[gqcidtRetireCOLA] = 250;
  const TGapQuickChangeDataSet changed =
      ApplyIncomeSliders(*h.Calcs, TGQCIncomeDataTypeSet{gqcidtFirstRetire, gqcidtRetireCOLA}, s.Positions);
  EXPECT_EQ(changed, (TGapQuickChangeDataSet{gqcdIncomeValues, gqcdRetireCOLA}));
  EXPECT_DOUBLE_EQ(h.Calcs->RetireValues().IncomeModels().PercentModel().FirstRetired(), 90);
  EXPECT_DOUBLE_EQ(h.Calcs->Settings().RetireCOLA(), 2.5);
  EXPECT_EQ(IncomeHint(gqcidtFirstRetire, 80, false).Text,
            "Set the retiree's percent of income at retirement to 80%");
  EXPECT_EQ(IncomeHint(gqcidtPercentOfIncome, -10, true).Text,
            "Reduce the Income from the Current Scenario by 10%");
}

TEST(QuickTaxThreshold, TiersGetAZeroTierInFrontAndPositionsOutsideChangeNothing) {
  TRetireIncomeTaxTiers brackets;
  for (double b : {10.0, 12.0, 22.0, 24.0}) brackets.Add(b, Currency(1000));
  TTaxThresholdTiers tiers;
  EXPECT_TRUE(tiers.Update(brackets));
  EXPECT_EQ(tiers.Tiers(), (std::vector<double>{0, 10, 12, 22, 24}));
  EXPECT_EQ(tiers.OffsetIdx(), 1);
  EXPECT_EQ(tiers.MaxPosition(), 4);
  EXPECT_FALSE(tiers.Update(brackets));
  EXPECT_EQ(tiers.TickLabel(0), "0%");
  EXPECT_EQ(tiers.TickLabel(5), "-");
  EXPECT_EQ(tiers.HintText(3), "Tax Threshold: 22%");
  EXPECT_EQ(tiers.HintText(7), "Unable to access tiers from track bar position. Position: 7; Count: 5.");
  EXPECT_EQ(tiers.PositionFor(22), 3);
  EXPECT_EQ(tiers.PositionFor(15), 2);

  DBOptionHousehold h;
  EXPECT_FALSE(TaxThresholdApplies(*h.Calcs));
  EXPECT_FALSE(ApplyTaxThreshold(*h.Calcs, tiers, 9));
  EXPECT_TRUE(ApplyTaxThreshold(*h.Calcs, tiers, 3));
  EXPECT_DOUBLE_EQ(CurrentTaxThreshold(*h.Calcs), 22);
  EXPECT_FALSE(ApplyTaxThreshold(*h.Calcs, tiers, 3));
}

}  // namespace
}  // namespace kivu
