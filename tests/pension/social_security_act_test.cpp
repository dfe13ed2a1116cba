// The Social Security account of the projection: its monthly rows, the
// COLA and the one-time cut, the survivor switch, its activity and the
// stored scenarios it reads through its context's provider.
#include "pension/social_security_act.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "model/accounts/month_harness.h"
#include "pension/pension_fixture.h"
#include "pension/ss_scenario_store.h"
#include "pension/ss_calc_details.h"
#include "model/social_security/ss_benefit_formula.h"
#include "model/social_security/ss_scenario.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using test::PensionHousehold;

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

Currency Pay(TSocialSecurityAct& aAct, TDateTime aDate, double aAge = 70) {
  TRetireMonthPersonInfo month;
  month.Date = aDate;
  month.PersonAge = aAge;
  // The request sets its taxed share itself, as it says (RequestSetsTaxShare).
  double taxable = std::numeric_limits<double>::quiet_NaN();
  const Currency paid = aAct.RequestFunds(month, taxable);
  EXPECT_TRUE(aAct.RequestSetsTaxShare());
  EXPECT_FALSE(std::isnan(taxable));
  return paid;
}

const TSSBenefitRow& RowOf(TSocialSecurityAct& aAct, int aYear, int aMonth) {
  for (const TSSBenefitRow& r : aAct.Rows())
    if (YearOf(r.Date) == aYear && MonthOf(r.Date) == aMonth) return r;
  static TSSBenefitRow none;
  return none;
}

struct SSActTest : ::testing::Test {
  PensionHousehold H;
  TSocialSecurityAct& Act = H.Client->SocialSecurity();
  // An entered benefit at FRA, started at retirement or 62.
  void Entered(TSocialSecurityAct& aAct, double aValue) {
    aAct.SetStartMethod(sssmRetireAge);
    aAct.SetValueMethod(ssvmFRAValueFuture);
    aAct.SetManualValue(Currency(aValue));
  }
};

TEST_F(SSActTest, RowsStartAfterRetirementWithTheCOLAEachJanuaryAfterTheStart) {
  // Born 2 November 1965, retiring at 62 at the end of December 2027.
  PensionHousehold::SetUp(*H.Client, "Ann", D(1965, 11, 2), 62, 12);
  H.Mgr.Settings().SetRetireCOLA(2);
  Entered(Act, 1000);
  const Currency first = Act.InitialValue();
  ASSERT_GT(first, Currency());
  EXPECT_EQ(Act.Rows().front().Date, D(2027, 12, 31));
  EXPECT_EQ(Act.Rows().front().Benefit, Currency());  // the retirement month pays nothing
  // What is paid each month is the benefit rounded down to the whole dollar.
  const Currency paid(SSFloorToDollar(first.ToDouble()));
  EXPECT_EQ(RowOf(Act, 2028, 1).Benefit, paid);  // January of the start: no COLA yet
  EXPECT_EQ(RowOf(Act, 2028, 12).Benefit, paid);
  EXPECT_EQ(RowOf(Act, 2029, 1).Benefit, Currency(SSFloorToDollar(MoneyRound(first.ToDouble() * 1.02))));
  EXPECT_EQ(Act.Rows().back().Date, H.Client->RetireLifeExpectDate());
  EXPECT_EQ(Pay(Act, D(2029, 1, 31)), RowOf(Act, 2029, 1).Benefit);
  EXPECT_EQ(Pay(Act, H.Client->RetireLifeExpectDate() + 40), Currency());
}

TEST_F(SSActTest, OneTimeCutInTheRetirementYearStartsWithTheFirstRow) {
  PensionHousehold::SetUp(*H.Client, "Ann", D(1960, 1, 20), 68, 1);  // retires 31 January 2028
  Entered(Act, 1000);
  // Paid from February 2028, 13 months after the full retirement age of 67
  // (January 2027): 1,000 x (1 + 13 x 2/3 %), kept in cents.
  EXPECT_EQ(Act.StartDate(), D(2028, 2, 1));
  EXPECT_EQ(Act.InitialValue(), Currency(1086.67));
  const Currency uncut = RowOf(Act, 2028, 3).Benefit;
  EXPECT_EQ(uncut, Currency(1086));
  Act.SetReduceInRetirement(true);
  Act.SetReduceYear(2028);
  Act.SetReducePercent(10);
  // The cut is taken from the benefit in cents; the whole dollars are paid.
  const Currency cut(978);  // 1,086.67 x 0.9 = 978.00
  EXPECT_EQ(RowOf(Act, 2028, 2).Benefit, cut);
  // A cut ordered for a later January.
  Act.SetReduceYear(2030);
  EXPECT_EQ(RowOf(Act, 2029, 12).Benefit, uncut);
  EXPECT_EQ(RowOf(Act, 2030, 1).Benefit, cut);
}

// Rows built again after an input changed are the rows a fresh account
// builds from the changed inputs.
TEST_F(SSActTest, RowsFollowEveryChangedInput) {
  const auto rowsOf = [](TSocialSecurityAct& aAct) {
    std::vector<std::pair<TDateTime, Currency>> rows;
    for (const TSSBenefitRow& r : aAct.Rows()) rows.emplace_back(r.Date, r.Benefit);
    return rows;
  };
  const std::function<void(PensionHousehold&)> steps[] = {
      [](PensionHousehold& h) { h.Mgr.Settings().SetRetireCOLA(3); },
      [](PensionHousehold& h) { h.Client->SetRetireLifeExpectAgeData(88); },
      [](PensionHousehold& h) { PensionHousehold::SetUp(*h.Client, "Ann", D(1961, 3, 9), 66, 5); },
      [](PensionHousehold& h) { h.Client->SocialSecurity().SetManualValue(Currency(1200)); },
  };
  PensionHousehold::SetUp(*H.Client, "Ann", D(1960, 1, 20), 67, 1);
  Entered(Act, 1000);
  for (size_t n = 0; n < std::size(steps); ++n) {
    ASSERT_FALSE(Act.Rows().empty());
    steps[n](H);
    PensionHousehold fresh;
    PensionHousehold::SetUp(*fresh.Client, "Ann", D(1960, 1, 20), 67, 1);
    Entered(fresh.Client->SocialSecurity(), 1000);
    for (size_t k = 0; k <= n; ++k) steps[k](fresh);
    EXPECT_EQ(rowsOf(Act), rowsOf(fresh.Client->SocialSecurity())) << "after step " << n;
  }
}

TEST_F(SSActTest, TaxableShareAndActivity) {
  EXPECT_DOUBLE_EQ(Act.PercentTaxable(), 85);
  EXPECT_DOUBLE_EQ(Act.TaxableFractionForDate(D(2030, 5, 31)), 0.85);
  EXPECT_DOUBLE_EQ(Act.TaxableFractionForDate(D(2060, 1, 31)), 0.85);
  EXPECT_FALSE(Act.Active());  // sssmNone without a spouse
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SetRetireLifeExpectAgeData(70);  // dies first
  EXPECT_FALSE(Act.Active());
  Entered(spouse.SocialSecurity(), 1500);
  EXPECT_TRUE(Act.Active());  // a survivor benefit is possible
  spouse.SetRetireLifeExpectAgeData(95);
  EXPECT_FALSE(Act.Active());
}

TEST_F(SSActTest, SurvivorPaysTheLargerBenefitFromTheMonthAfterTheSpouseDies) {
  TRetirePerson& spouse = H.AddSpouse();  // born 10 March 1966
  spouse.SetRetireLifeExpectAgeData(75);  // to March 2041
  Entered(spouse.SocialSecurity(), 2000);
  spouse.SocialSecurity().SetIncludeSurvivorBenes(true);
  Entered(Act, 800);
  H.Mgr.Settings().SetRetireCOLA(2);
  ASSERT_TRUE(Act.HasSurvivorBenefit() || Act.InitialValue() > Currency());
  EXPECT_TRUE(Act.HasSurvivorBenefit());
  EXPECT_EQ(Act.SurvivorDate(), spouse.RetireLifeExpectDate());
  EXPECT_DOUBLE_EQ(Act.SurvivorFactor(), 1);  // the client is past the survivor FRA
  const Currency last = spouse.SocialSecurity().Rows().back().Benefit;
  const TDateTime before = LastDayOfMonth(spouse.RetireLifeExpectDate());
  EXPECT_EQ(Pay(Act, before), RowOf(Act, YearOf(before), MonthOf(before)).Benefit);
  const TDateTime after = LastDayOfMonth(IncMonth(before, 1));
  EXPECT_EQ(Pay(Act, after), last);
  EXPECT_EQ(Pay(Act, D(2042, 1, 31)), Currency(SSFloorToDollar(last.ToDouble() * 1.02)));
  // Below 60 on the date the switch waits.
  EXPECT_EQ(Pay(Act, after, 59), RowOf(Act, YearOf(after), MonthOf(after)).Benefit);
}

// A calculation from the inputs of the last build takes back the rows of
// the last run whole while nothing wrote them since; a survivor's months
// write the benefit paid into the rows, and the next calculation puts the
// built rows back. Either way the rows are those of the build.
TEST_F(SSActTest, RowsNothingWroteComeBackWholeAndWrittenOnesAsBuilt) {
  TRetirePerson& spouse = H.AddSpouse();  // born 10 March 1966
  spouse.SetRetireLifeExpectAgeData(75);  // to March 2041
  Entered(spouse.SocialSecurity(), 2000);
  spouse.SocialSecurity().SetIncludeSurvivorBenes(true);
  Entered(Act, 800);
  const auto rowsOf = [](TSocialSecurityAct& aAct) {
    std::vector<std::pair<TDateTime, Currency>> rows;
    for (const TSSBenefitRow& r : aAct.Rows()) rows.emplace_back(r.Date, r.Benefit);
    return rows;
  };
  const auto built = rowsOf(Act);
  ASSERT_GT(built.size(), 24u);
  const TSSBenefitRow* storage = Act.Rows().data();
  Act.Invalidate();
  EXPECT_EQ(rowsOf(Act), built);
  EXPECT_EQ(Act.Rows().data(), storage);
  // The survivor's first months write the spouse's larger benefit.
  const TDateTime after = LastDayOfMonth(IncMonth(LastDayOfMonth(spouse.RetireLifeExpectDate()), 1));
  const Currency paid = Pay(Act, after);
  ASSERT_GT(paid, RowOf(Act, 2040, 12).Benefit);
  EXPECT_EQ(RowOf(Act, YearOf(after), MonthOf(after)).Benefit, paid);
  ASSERT_NE(rowsOf(Act), built);
  Act.Invalidate();
  EXPECT_EQ(rowsOf(Act), built);
  Act.Invalidate();
  EXPECT_EQ(rowsOf(Act), built);
}

// A run notes an account without a survivor's link clean for its months;
// what comes after the run must still be seen in the next: an edit of the
// account and a spouse's benefit that gives it the link.
TEST_F(SSActTest, ARunsCleanNoteDoesNotHideTheEditsBeforeTheNext) {
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SetRetireLifeExpectAgeData(75);  // to March 2041
  Entered(Act, 800);
  H.Mgr.Settings().SetRetireCOLA(2);
  const TDateTime after = LastDayOfMonth(IncMonth(LastDayOfMonth(spouse.RetireLifeExpectDate()), 1));
  const auto run = [&] {
    test::TMonthHarness harness(H.Mgr);
    harness.Add(Act);
    harness.Run(D(2041, 1, 31), D(2041, 8, 31));
    return harness.Step(Act, YearOf(after), MonthOf(after))->Paid;
  };
  EXPECT_FALSE(Act.HasSurvivorBenefit());
  EXPECT_EQ(run(), RowOf(Act, YearOf(after), MonthOf(after)).Benefit);

  Entered(Act, 900);
  const Currency edited = run();
  EXPECT_EQ(edited, RowOf(Act, YearOf(after), MonthOf(after)).Benefit);

  Entered(spouse.SocialSecurity(), 2000);
  spouse.SocialSecurity().SetIncludeSurvivorBenes(true);
  const Currency survivor = run();
  EXPECT_TRUE(Act.HasSurvivorBenefit());
  EXPECT_EQ(survivor, spouse.SocialSecurity().Rows().back().Benefit);
  EXPECT_GT(survivor, edited);
}

// The month loops pay a stretch of the same benefit through the account's
// lane once the account has paid its first month. Every month must pay what
// the account's own request pays, and leave its rows as they do: the COLA
// each January, a one-time cut, the survivor's benefit from the month after
// the spouse dies (a year's stretch at a time), a run after an edit and a
// run that follows one in which the survivor's months rewrote the rows.
TEST_F(SSActTest, TheLanePaysEachMonthWhatTheAccountsOwnRequestPays) {
  TRetirePerson& spouse = H.AddSpouse();  // born 10 March 1966
  spouse.SetRetireLifeExpectAgeData(75);  // to March 2041
  H.Mgr.Settings().SetRetireCOLA(2);
  Entered(Act, 800);
  // The survivor's months write the benefit paid into their rows.
  std::vector<Currency> rows;
  const auto run = [&](bool aLane, int& aLanePaid) {
    test::TMonthHarness harness(H.Mgr);
    harness.Add(Act);
    harness.SetPaySteadyMonths(aLane);
    harness.Run(D(2027, 7, 31), D(2052, 12, 31));
    aLanePaid = harness.SteadyMonthsPaid(Act);
    rows.clear();
    for (const TSSBenefitRow& r : Act.Rows()) rows.push_back(r.Benefit);
    return harness.Steps(Act);
  };
  struct TCase {
    const char* Name;
    std::function<void()> Set;
  };
  const TCase cases[] = {
      {"the COLA each January", [] {}},
      {"a one-time cut in 2031",
       [&] {
         Act.SetReduceInRetirement(true);
         Act.SetReduceYear(2031);
         Act.SetReducePercent(10);
       }},
      {"the survivor's benefit after the spouse dies in March 2041",
       [&] {
         Entered(spouse.SocialSecurity(), 2000);
         spouse.SocialSecurity().SetIncludeSurvivorBenes(true);
       }},
      {"an edited benefit", [&] { Act.SetManualValue(Currency(950)); }},
      {"a second run of the same rows", [] {}},
      // The own benefit's whole dollars stay the same over Januaries in which
      // the survivor's grows.
      {"a survivor's benefit over an own one of a few dollars", [&] { Act.SetManualValue(Currency(10)); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set();
    int ownPaid = 0, lanePaid = 0;
    const std::vector<test::TMonthStep> own = run(false, ownPaid);
    const std::vector<Currency> ownRows = rows;
    const std::vector<test::TMonthStep> lane = run(true, lanePaid);
    EXPECT_EQ(rows, ownRows);
    ASSERT_GT(own.size(), 290u);
    ASSERT_EQ(lane.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lane[i].Date, own[i].Date);
      EXPECT_EQ(lane[i].Paid, own[i].Paid);
      EXPECT_EQ(lane[i].PercentTaxable, own[i].PercentTaxable);
    }
    EXPECT_EQ(ownPaid, 0);
    // The account pays the first month of each new benefit itself, and of
    // each of the survivor's twelve years.
    EXPECT_GT(lanePaid, static_cast<int>(own.size()) * 3 / 4);
    EXPECT_LT(lanePaid, static_cast<int>(own.size()) - 12);
  }
  EXPECT_TRUE(Act.HasSurvivorBenefit());
}

TEST(SSActSurvivorFactor, WholeMonthsBeforeTheSurvivorFRA) {
  EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1957, 66), 1 - 2 * 0.385 / 100, 1e-12);
  EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1957, 60), 1 - 74 * 0.385 / 100, 1e-12);
  EXPECT_DOUBLE_EQ(TSocialSecurityAct::SurvivorBenefitFactor(1950, 66), 1);
  EXPECT_NEAR(TSocialSecurityAct::SurvivorBenefitFactor(1972, 60), 1 - 84 * 0.339 / 100, 1e-12);
}

TEST_F(SSActTest, ASurvivorYoungerThan60CountsAs60) {
  PensionHousehold::SetUp(*H.Client, "Ann", D(1972, 5, 10), 62, 5);
  TRetirePerson& spouse = H.AddSpouse();
  PensionHousehold::SetUp(spouse, "Bob", D(1960, 3, 10), 62, 3);
  spouse.SetRetireLifeExpectAgeData(70);  // March 2030, when the client is 57
  Entered(spouse.SocialSecurity(), 2000);
  spouse.SocialSecurity().SetIncludeSurvivorBenes(true);
  Entered(Act, 800);
  Act.InitialValue();
  EXPECT_NEAR(Act.SurvivorFactor(), 1 - 84 * 0.339 / 100, 1e-12);
}

using test::TScenarioStore;

TEST(SSActScenario, EachContextPaysItsOwnClientsScenario) {
  TScenarioStore store;
  store.Add(1, D(1965, 7, 15), D(2029, 8, 1), 1500);
  store.Add(2, D(1965, 7, 15), D(2030, 1, 1), 2000);
  PensionHousehold first, second;
  for (auto [h, id] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
    h->Client->SocialSecurity().SetStartMethod(sssmScenario);
    h->Client->SocialSecurity().SetDataProvider(&store, id);
  }
  TSocialSecurityAct& a = first.Client->SocialSecurity();
  TSocialSecurityAct& b = second.Client->SocialSecurity();
  EXPECT_EQ(a.InitialValue(), Currency(1500));
  EXPECT_EQ(b.InitialValue(), Currency(2000));
  EXPECT_EQ(Pay(a, D(2029, 8, 31)), Currency(1500));
  EXPECT_EQ(Pay(a, D(2035, 8, 31)), Currency(1500));
  EXPECT_EQ(Pay(a, D(2029, 7, 31)), Currency());
  EXPECT_EQ(Pay(b, D(2030, 1, 31)), Currency(2000));
  // Paid on the third Wednesday (a birth on the 15th), for August: the
  // start shown is the month's first day.
  EXPECT_EQ(a.StartDate(), D(2029, 8, 1));
  EXPECT_TRUE(a.Active());
  EXPECT_EQ(a.Errors().Count(), 0);
}

// The start age shown beside the start month is the age SSA counts in that
// month (64 is attained on 14 July 2029 by a birth on 15 July 1965), also
// for a claim made while still working, which the gap pays from the
// retirement on.
TEST(SSActScenario, TheStartAgeIsTheAgeInTheStartMonth) {
  struct Case {
    const char* Why;
    TDateTime Filing;
    int RetireAge;
    TDateTime Start;
    double Age;
    TDateTime FirstPaid;
  };
  const Case cases[] = {
      {"filed after the retirement", D(2029, 8, 1), 62, D(2029, 8, 1), 64 + 1 / 12.0, D(2029, 8, 31)},
      {"filed at 62 and 1 month, retiring at 64", D(2027, 8, 1), 64, D(2027, 8, 1), 62 + 1 / 12.0,
       D(2029, 8, 31)},
  };
  for (const Case& c : cases) {
    TScenarioStore store;
    store.Add(1, D(1965, 7, 15), c.Filing, 1500);
    PensionHousehold h;
    h.Client->SetRetireAgeInt(c.RetireAge);
    TSocialSecurityAct& act = h.Client->SocialSecurity();
    act.SetStartMethod(sssmScenario);
    act.SetDataProvider(&store, 1);
    EXPECT_EQ(DateToISO(act.StartDate()), DateToISO(c.Start)) << c.Why;
    EXPECT_DOUBLE_EQ(act.SSStartAge(), c.Age) << c.Why;
    EXPECT_EQ(Pay(act, c.FirstPaid - 31), Currency()) << c.Why;
    EXPECT_EQ(Pay(act, c.FirstPaid), Currency(1500)) << c.Why;
  }
}

TEST(SSActScenario, TheSpousesAccountPaysTheSpouseSide) {
  TScenarioStore store;
  TScenarioStore::TStored& s = store.Add(4, D(1965, 7, 15), D(2029, 8, 1), 1500);
  s.Data.FIncludeSpouse = true;
  s.Data.Spouse().SetDOB(D(1966, 3, 10));
  s.Data.Spouse().FBenefitMethod = ssbmNone;
  s.Data.CalcPersons();
  s.Scenario.Spouse().AddAction(std::make_unique<TSSAction>(ssaSpousal, D(2033, 3, 1), 1000, 0));
  PensionHousehold h;
  TRetirePerson& spouse = h.AddSpouse();
  h.Client->SocialSecurity().SetStartMethod(sssmScenario);
  h.Client->SocialSecurity().SetDataProvider(&store, 4);
  TSocialSecurityAct& act = spouse.SocialSecurity();
  EXPECT_EQ(act.InitialValue(), Currency(1000));
  EXPECT_EQ(Pay(act, D(2033, 2, 28)), Currency());
  EXPECT_EQ(Pay(act, D(2033, 3, 31)), Currency(1000));
  EXPECT_EQ(Pay(h.Client->SocialSecurity(), D(2033, 3, 31)), Currency(1500));
}

TEST(SSActScenario, ABirthDateThatDiffersGivesTheMessageAndZeroPayments) {
  TScenarioStore store;
  store.Add(7, D(1965, 7, 16), D(2029, 8, 1), 1500);
  PensionHousehold h;
  TSocialSecurityAct& act = h.Client->SocialSecurity();
  act.SetStartMethod(sssmScenario);
  act.SetDataProvider(&store, 7);
  act.Calculate();
  ASSERT_EQ(act.Errors().Count(), 1);
  EXPECT_EQ(act.Errors().Strings()[0],
            "The Client's date of birth (DOB) for the Social Security scenario (7/16/1965) does not match the DOB "
            "for this analysis (7/15/1965).");
  EXPECT_EQ(Pay(act, D(2029, 8, 31)), Currency());
  EXPECT_FALSE(act.Active());
}

TEST(SSActScenario, AChosenScenarioWhoseClaimHasPassedSaysSo) {
  TScenarioStore store;
  PensionHousehold h;  // the clock stands at 15 June 2025
  PensionHousehold::SetUp(*h.Client, "Ann", D(1961, 1, 15), 66, 1);
  TScenarioStore::TStored& s = store.Add(8, D(1961, 1, 15), D(2025, 9, 1), 1800);
  s.Scenario.SetTagName("Client 64y 8m");
  // Stored in February, when September 2024 was still to come.
  s.Scenario.Client().Actions().Clear();
  s.Scenario.Client().AddAction(std::make_unique<TSSAction>(ssaFile, D(2024, 9, 1), 1800, 0));
  TSocialSecurityAct& act = h.Client->SocialSecurity();
  act.SetStartMethod(sssmScenario);
  act.SetDataProvider(&store, 8);
  act.Calculate();
  ASSERT_EQ(act.Errors().Count(), 1);
  EXPECT_EQ(act.Errors().Strings()[0],
            "The Social Security scenario (Client 64y 8m) cannot be used: the client's standard application in "
            "Sep 2024 is already past.");
  EXPECT_FALSE(act.Active());
  EXPECT_EQ(Pay(act, D(2028, 8, 31)), Currency());
  // A client without stored data has no scenario and no message.
  act.SetDataProvider(&store, 9);
  act.Calculate();
  EXPECT_EQ(act.Errors().Count(), 0);
  EXPECT_EQ(act.StoredScenario(), nullptr);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST_F(SSActTest, DetailsTextsAndBenefitsAtAges) {
  PensionHousehold::SetUp(*H.Client, "Ann", D(1970, 4, 20), 62, 4);  // FRA 67
  Entered(Act, 2000);
  TSSCalcDetails details(Act);
  details.Update();
  EXPECT_EQ(details.FFRAShortDescrip, "Age 67 (FRA)");
  EXPECT_EQ(details.FAge70ValueFormatted, "$2,480");
  EXPECT_EQ(details.FFRAValue, Currency(2000));
  EXPECT_EQ(details.FAge62ValueFormatted, Format("%.0m", {details.FAge62Value}));
  EXPECT_LT(details.FAge62Value, Currency(1420));  // 62 and a month: 59 months early
  EXPECT_EQ(details.FCurrentBenefitNote, Format("Your estimated monthly benefit amount, beginning at age %s in %d, is %.0m.",
                                                {GetYearsDescription(Act.SSStartAge()), 2032, Act.InitialValue()}));
  EXPECT_EQ(Act.StartMethod(), sssmRetireAge);  // the account's own settings are back
  PensionHousehold::SetUp(*H.Client, "Ann", D(1957, 4, 20), 62, 4);
  details.Update();
  EXPECT_EQ(details.FFRAShortDescrip, "Age 66y 6m (FRA)");
  EXPECT_EQ(details.FAge62ValueFormatted, "N/A");  // already past 62
}

}  // namespace
}  // namespace kivu
