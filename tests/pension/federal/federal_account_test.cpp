// The federal account on the program's own CSRS, FERS and CSRS Offset plans:
// the annuity, eligibility and the reduction for age, the eligibility cache,
// the cost-of-living rules, the changes at 62, leave and the notations.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "model/accounts/act_notations.h"
#include "model/accounts/month_harness.h"
#include "pension/federal/fed_household.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using test::FedHousehold;
using test::TFixedOffset;
using test::TMonthHarness;

std::string NotationText(TFederalAccount& aAct, int aCode) {
  for (int i = 0; i < aAct.Notations().Count(); ++i)
    if (aAct.Notations().NotationID(i) == aCode) return aAct.Notations().Notation(i);
  return {};
}

const TDateTime k1960 = EncodeDate(1960, 7, 15);

TEST(FederalAccountTest, AnnuityOfTheSeedFERSPlan) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // The seed rows (a requirement at 57, 1% crediting) do not decide: the
  // member born in 1960 has the MRA 56 and 1.1% at 62 with 20 years.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(2002, 8, 1), 62);
  EXPECT_DOUBLE_EQ(act.MRA(), 56);
  EXPECT_EQ(act.GetCreditingService(), TFedDurRec::Create(20, 0, 0));
  EXPECT_NEAR(act.CreditingValue(), 22.0, 0.0001);
  EXPECT_DOUBLE_EQ(act.FinalYearCrediting(), 1.1);
  h.Person->SetRetireAgeInt(61);
  EXPECT_NEAR(act.CreditingValue(), 19.0, 0.0001);

  // High-3 of 90,000 with 25 years at 62: 24,750 a year.
  h.Person->SetDOE(EncodeDate(1997, 8, 1));
  h.Person->SetRetireAgeInt(62);
  act.SetFAS(Currency(90000));
  EXPECT_NEAR(act.CreditingValue(), 27.5, 0.0001);
  EXPECT_EQ(act.FAS(), Currency(90000));
  EXPECT_EQ(act.PrePenaltyValue(), Currency(24750));
  ASSERT_NE(act.PrimaryOption(), nullptr);
  EXPECT_EQ(act.PrimaryOption()->Values().MonthlyValue, Currency(2062.5));
  EXPECT_TRUE(act.GetRetireAllowed());
}

TEST(FederalAccountTest, AnnuityOfTheSeedCSRSPlanAndACopy) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(439, k1960, EncodeDate(1992, 8, 1), 62);
  EXPECT_EQ(act.GetCreditingService(), TFedDurRec::Create(30, 0, 0));
  EXPECT_NEAR(act.CreditingValue(), 56.25, 0.0001);
  EXPECT_DOUBLE_EQ(act.FinalYearCrediting(), 2.0);
  act.SetEEType(fetLawEnforecement);
  act.SickLeave().SetCurrentHoursSaved(2087);
  EXPECT_NEAR(act.CreditingValue(), 2.5 * 20 + 2 * 11, 0.0001);

  TFederalAccount copy(&h.Mgr, h.Person.get());
  copy.SetPlan(h.Factory.CreatePension(439));
  act.AssignTo(copy);
  EXPECT_EQ(copy.EEType(), fetLawEnforecement);
  EXPECT_EQ(copy.SickLeave().CurrentHoursSaved(), 2087);
  EXPECT_NEAR(copy.CreditingValue(), act.CreditingValue(), 0.0001);
}

TEST(FederalAccountTest, TheCSRSLimitAndATransferToFERS) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // 42 years: 80%, and 6 months of sick leave (1,044 hours) add 1% on top.
  TFederalAccount& csrs = h.Member(439, k1960, EncodeDate(1980, 8, 1), 62);
  EXPECT_NEAR(csrs.CreditingValue(), 80, 0.0001);
  csrs.SickLeave().SetCurrentHoursSaved(1044);
  EXPECT_EQ(csrs.GetSickLeaveServiceAtRetire(), TFedDurRec::Create(0, 6, 0));
  EXPECT_NEAR(csrs.CreditingValue(), 81, 0.0001);

  // 10 years under CSRS, then 20 under FERS, retiring at 62.
  TFederalAccount& fers = h.Member(440, k1960, EncodeDate(1992, 8, 1), 62);
  fers.SetFERSTransferMethod(ftmDate);
  fers.SetFERSTransferDate(EncodeDate(2002, 7, 31));
  EXPECT_NEAR(fers.CSRSCrediting(), 16.25, 0.0001);
  EXPECT_NEAR(fers.FERSCrediting(), 22.0, 0.0001);
  EXPECT_NEAR(fers.CreditingValue(), 38.25, 0.0001);
}

TEST(FederalAccountTest, NoPenaltyRetireDateOfContinuingService) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // 30 years on 31 July 2020 at 60, after the MRA (56): the end of July 2020.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1990, 8, 1), 62);
  EXPECT_EQ(act.GetNoPenaltyRetireDate(), EncodeDate(2020, 7, 31));
  // 20 years only in 2025, after 60: 62 comes first.
  h.Person->SetDOE(EncodeDate(2005, 8, 1));
  EXPECT_EQ(act.GetNoPenaltyRetireDate(), EncodeDate(2022, 7, 31));
}

TEST(FederalAccountTest, NormalAndEarlyRetirementDates) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // 10 years at the end of July 2015, the MRA (56) in July 2016, 62 in July 2022.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(2005, 8, 1), 57);
  EXPECT_EQ(act.GetNormalRetireDate(), EncodeDate(2022, 7, 31));
  EXPECT_EQ(act.GetEarlyRetireDate(), EncodeDate(2016, 7, 31));
  EXPECT_NEAR(act.GetEarlyRetireAge().ToDouble(), CalculateAge(k1960, EncodeDate(2016, 7, 31)), 0.0001);
  EXPECT_TRUE(act.AllowsReducedEarlyRetire());
  // Under CSRS the reduced FERS rule does not exist.
  TFederalAccount& csrs = h.Member(439, k1960, EncodeDate(1985, 8, 1), 57);
  EXPECT_FALSE(csrs.AllowsReducedEarlyRetire());
}

TEST(FederalAccountTest, MinimumRetirementAgeOfTheAccount) {
  FedHousehold h(EncodeDate(2000, 1, 1));
  EXPECT_DOUBLE_EQ(h.Member(440, EncodeDate(1958, 3, 1), EncodeDate(1990, 1, 1), 62).MRA(), 56);
  EXPECT_DOUBLE_EQ(h.Member(440, EncodeDate(1949, 3, 1), EncodeDate(1990, 1, 1), 62).MRA(), 55.3333);
  EXPECT_DOUBLE_EQ(h.Member(439, EncodeDate(1958, 3, 1), EncodeDate(1980, 1, 1), 62).MRA(), 55);
}

TEST(FederalAccountTest, EligibilityAndTheReductionForAge) {
  struct Case {
    const char* What;
    int PlanID;
    TDateTime DOB;
    TDateTime DOE;
    int RetireAge;
    TFedEmployeeType Type;
    TFedRetireType RetireType;
    TFedDistStartMethod Start;
    double StartAge;
    bool Allowed;
    int MonthsEarly;
    double Penalty;
  } cases[] = {
      // Separating 31 July 2017, the annuity from 1 August 2017: 59 full
      // months before 15 July 2022, 59 x 5/12 = 24.5833 %.
      {"MRA+10 starting at once", 440, k1960, EncodeDate(2005, 8, 1), 57, fetRegular, frtRegular, fdsmEarliest, 0,
       true, 59, 24.5833},
      // From 1 August 2020: 23 full months before 15 July 2022, 9.5833 %.
      {"MRA+10 postponed to 60", 440, k1960, EncodeDate(2005, 8, 1), 57, fetRegular, frtRegular, fdsmSpecificAge, 60,
       true, 23, 9.5833},
      {"MRA+10 postponed to 62", 440, k1960, EncodeDate(2005, 8, 1), 57, fetRegular, frtRegular, fdsmNoPenaltyAge, 0,
       true, 0, 0},
      {"3 years of service", 440, k1960, EncodeDate(2014, 8, 1), 57, fetRegular, frtRegular, fdsmEarliest, 0, false, 0,
       0},
      {"law enforcement with 18 years", 440, k1960, EncodeDate(1999, 8, 1), 57, fetLawEnforecement, frtRegular,
       fdsmEarliest, 0, false, 0, 0},
      {"law enforcement with 22 years at 50", 440, EncodeDate(1967, 7, 15), EncodeDate(1995, 8, 1), 50,
       fetLawEnforecement, frtRegular, fdsmNoPenaltyAge, 0, true, 0, 0},
      // Separating 31 July 2015: 23 full months and 15 days under 55
      // (15 July 2017), 23 / 6 = 3.8333 %.
      {"CSRS VERA at 53", 439, EncodeDate(1962, 7, 15), EncodeDate(1988, 8, 1), 53, fetRegular, frtOptionalGovtOffer,
       fdsmNoPenaltyAge, 0, true, 23, 3.8333},
      {"CSRS at 55 with 30 years", 439, EncodeDate(1960, 7, 15), EncodeDate(1985, 8, 1), 55, fetRegular, frtRegular,
       fdsmNoPenaltyAge, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(c.PlanID, c.DOB, c.DOE, c.RetireAge);
    // A year of unused sick leave never helps a member qualify.
    act.SickLeave().SetCurrentHoursSaved(2087);
    act.SetEEType(c.Type);
    act.SetRetireType(c.RetireType);
    act.SetDistStartMethod(c.Start);
    act.SetDistStartAge(c.StartAge);
    EXPECT_EQ(act.GetRetireAllowed(), c.Allowed) << c.What;
    EXPECT_EQ(act.EarlyRetire().MonthsEarly(), c.MonthsEarly) << c.What;
    EXPECT_NEAR(act.EarlyRetire().PenaltyPercent(), c.Penalty, 0.0001) << c.What;
    if (!c.Allowed) {
      EXPECT_EQ(act.EarlyRetire().Descrip(),
                "The " + act.Plan()->PlanName() + " participant does not qualify for retirement benefts.")
          << c.What;
    }
  }
}

// OPM's MRA+10 reduction: 5/12 of 1 % for each full month by which the
// annuity's commencing date (the first of the month after separation, or
// the later month asked for) precedes the 62nd birthday.
TEST(FederalAccountTest, TheMRAPlus10ReductionCountsFullMonthsBefore62) {
  struct Case {
    const char* What;
    TDateTime DOB;
    int RetireAge, RetireMonth;
    TFedDistStartMethod Start;
    double StartAge;
    TDateTime Commencing;
    int Months;
  } cases[] = {
      // 1 Aug 2017 to 1 Jul 2022: 59 whole months, the 1st itself included.
      {"born on the 1st", EncodeDate(1960, 7, 1), 57, 7, fdsmEarliest, 0, EncodeDate(2017, 8, 1), 59},
      // 1 Aug 2017 to 15 Jul 2022: 59 whole months and 14 days.
      {"born on the 15th", EncodeDate(1960, 7, 15), 57, 7, fdsmEarliest, 0, EncodeDate(2017, 8, 1), 59},
      // 1 Aug 2017 to 31 Jul 2022: 59 whole months and 30 days.
      {"born on the last day", EncodeDate(1960, 7, 31), 57, 7, fdsmEarliest, 0, EncodeDate(2017, 8, 1), 59},
      // 1 Aug 2017 to 1 Aug 2022: 60 whole months.
      {"born on the 1st of the next month", EncodeDate(1960, 8, 1), 56, 7, fdsmEarliest, 0, EncodeDate(2017, 8, 1),
       60},
      // Leaving in September: 1 Oct 2017 to 15 Mar 2022, 53 whole months.
      {"separating months after the birthday", EncodeDate(1960, 3, 15), 57, 9, fdsmEarliest, 0,
       EncodeDate(2017, 10, 1), 53},
      // Postponed to 60: 1 Aug 2020 to 31 Jul 2022, 23 whole months.
      {"postponed, born on the last day", EncodeDate(1960, 7, 31), 57, 7, fdsmSpecificAge, 60,
       EncodeDate(2020, 8, 1), 23},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(440, c.DOB, EncodeDate(2005, 8, 1), c.RetireAge);
    h.Person->SetRetireMonth(c.RetireMonth);
    act.SetDistStartMethod(c.Start);
    act.SetDistStartAge(c.StartAge);
    ASSERT_TRUE(act.GetRetireAllowed()) << c.What;
    EXPECT_EQ(LastDayOfMonth(act.GetBenefitStartDate()) + 1, c.Commencing) << c.What;
    EXPECT_EQ(act.EarlyRetire().MonthsEarly(), c.Months) << c.What;
    EXPECT_NEAR(act.EarlyRetire().PenaltyPercent(), c.Months * 5 / 12.0, 0.00005) << c.What;
  }
}

// OPM's CSRS early (VERA) reduction: 1/6 of 1 % for each full month the
// member is under 55 at the date of separation (5 U.S.C. 8339(h)).
TEST(FederalAccountTest, TheCSRSEarlyReductionCountsFullMonthsUnder55AtSeparation) {
  struct Case {
    const char* What;
    TDateTime DOB;
    int RetireAge;
    int Months;
  } cases[] = {
      // Separating 31 Jul 2015; 55 on 1 Jul 2017: 23 full months and 1 day.
      {"born on the 1st", EncodeDate(1962, 7, 1), 53, 23},
      // 55 on 15 Jul 2017: 23 full months and 15 days.
      {"born on the 15th", EncodeDate(1962, 7, 15), 53, 23},
      // 55 on 31 Jul 2017: exactly 24 months.
      {"born on the last day", EncodeDate(1962, 7, 31), 53, 24},
      // Separating 31 Jul 2015 at 52; 55 on 1 Aug 2017: 24 full months and 1 day.
      {"born on the 1st of the next month", EncodeDate(1962, 8, 1), 52, 24},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(439, c.DOB, EncodeDate(1988, 8, 1), c.RetireAge);
    h.Person->SetRetireMonth(7);
    act.SetRetireType(frtOptionalGovtOffer);
    act.SetDistStartMethod(fdsmNoPenaltyAge);
    ASSERT_TRUE(act.GetRetireAllowed()) << c.What;
    EXPECT_EQ(std::trunc(act.SeparationDate()), EncodeDate(2015, 7, 31)) << c.What;
    EXPECT_EQ(act.EarlyRetire().MonthsEarly(), c.Months) << c.What;
    EXPECT_NEAR(act.EarlyRetire().PenaltyPercent(), c.Months / 6.0, 0.00005) << c.What;
  }
}

TEST(FederalAccountTest, NoPenaltyAgeForService) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // 31 years reached at 56 years and a few days: that age, above the MRA.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1985, 7, 1), 56);
  const double ageAt31 = CalculateAge(k1960, h.Person->DateAtYOS(31));
  EXPECT_NEAR(act.NoPenaltyAgeForYOS(31), std::max(ageAt31, 56.0), 0.0001);
  EXPECT_DOUBLE_EQ(act.NoPenaltyAgeForYOS(12), 62);
  EXPECT_DOUBLE_EQ(act.NoPenaltyAgeForYOS(3), 99);
  EXPECT_GE(act.EarliestReducedAge(12), 56);
  EXPECT_LT(act.EarliestReducedAge(12), 62);
}

TEST(FederalAccountTest, TheEligibilityCacheKeysOnEveryInput) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(2005, 8, 1), 57);
  TDBRetireAgeElgibilityOptions first;
  act.CalcNormalRetireOptions(first);
  const int sets = act.FedNormalEligibility().Count();
  TDBRetireAgeElgibilityOptions again;
  act.CalcNormalRetireOptions(again);
  EXPECT_EQ(act.FedNormalEligibility().Count(), sets);
  EXPECT_EQ(again.CurrentBenefitDate, first.CurrentBenefitDate);

  // A later retirement is a new entry with its own current benefit date.
  h.Person->SetRetireAgeInt(63);
  TDBRetireAgeElgibilityOptions later;
  act.CalcNormalRetireOptions(later);
  EXPECT_EQ(act.FedNormalEligibility().Count(), sets + 1);
  EXPECT_GT(later.CurrentBenefitDate, first.CurrentBenefitDate);
  // The search leaves the person and the account as they were.
  EXPECT_EQ(h.Person->RetireAgeInt(), 63);
  EXPECT_TRUE(act.IncludeSickLeave());
  EXPECT_EQ(act.DistStartMethod(), fdsmNoPenaltyAge);

  // A solver trying many dates never grows the cache past its bound.
  for (int i = 0; i < 300; ++i) {
    h.Person->SetRetireAgeDbl(57 + i / 100.0);
    TDBRetireAgeElgibilityOptions o;
    act.CalcNormalRetireOptions(o);
  }
  EXPECT_LE(act.FedNormalEligibility().Count(), kMaxRetireElgibilitySets + 1);
}

// Fails inside the eligibility search once told to.
class TFailingFedAccount : public TFederalAccount {
public:
  using TFederalAccount::TFederalAccount;
  double DepositYOS() const override {
    // Only inside the search, where the retirement is moved to 99.
    if (Fail && Person()->RetireAgeInt() == 99) throw std::runtime_error("deposit service unavailable");
    return 0;
  }
  bool Fail = false;
};

TEST(FederalAccountTest, TheSearchPutsThePersonBackAfterAFailure) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  h.Member(440, k1960, EncodeDate(2005, 8, 1), 57);
  TFailingFedAccount act(&h.Mgr, h.Person.get());
  act.SetPlan(h.Factory.CreatePension(440));
  act.SetDistStartMethod(fdsmEarliest);
  act.Fail = true;
  TDBRetireAgeElgibilityOptions o;
  EXPECT_THROW(act.CalcNormalRetireOptions(o), std::runtime_error);
  EXPECT_EQ(h.Person->RetireAgeInt(), 57);
  EXPECT_EQ(act.DistStartMethod(), fdsmEarliest);
  EXPECT_TRUE(act.IncludeSickLeave());
  EXPECT_EQ(act.FedNormalEligibility().Count(), 0);
}

TEST(FederalAccountTest, COLARules) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  const Currency base(1000);
  // FERS at CPI 1.5, 2.5 and 4% for a special-category member a full year
  // after retiring.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1990, 8, 1), 57);
  act.SetEEType(fetLawEnforecement);
  for (const auto& [cpi, expected] : {std::pair{1.5, 1015.0}, std::pair{2.5, 1020.0}, std::pair{4.0, 1030.0}}) {
    h.Mgr.Settings().SetRetireCOLA(cpi);
    EXPECT_EQ(act.ApplyCOLA(2020, 1, EncodeDate(2020, 1, 31), 100, 59.5, base, base), Currency(expected)) << cpi;
    EXPECT_EQ(act.ApplyCOLA(2020, 2, EncodeDate(2020, 2, 29), 100, 59.5, base, base), base) << cpi;
  }
  // The first year after retiring (July) is prorated by 5/12.
  h.Mgr.Settings().SetRetireCOLA(2.5);
  EXPECT_EQ(act.ApplyCOLA(2018, 1, EncodeDate(2018, 1, 31), 100, 57.5, base, base), Currency(1008.33));

  // A regular FERS retiree at 57: nothing through the year of 62, then 5/12
  // (born in July), then the full rate.
  act.SetEEType(fetRegular);
  EXPECT_EQ(act.ApplyCOLA(2018, 1, EncodeDate(2018, 1, 31), 100, 57.5, base, base), base);
  EXPECT_EQ(act.ApplyCOLA(2022, 1, EncodeDate(2022, 1, 31), 100, 61.5, base, base), base);
  EXPECT_EQ(act.ApplyCOLA(2023, 1, EncodeDate(2023, 1, 31), 100, 62.5, base, base), Currency(1008.33));
  EXPECT_EQ(act.ApplyCOLA(2024, 1, EncodeDate(2024, 1, 31), 100, 63.5, base, base), Currency(1020));

  // CSRS takes the full CPI.
  TFederalAccount& csrs = h.Member(439, k1960, EncodeDate(1980, 8, 1), 57);
  h.Mgr.Settings().SetRetireCOLA(4);
  EXPECT_EQ(csrs.ApplyCOLA(2019, 1, EncodeDate(2019, 1, 31), 100, 58.5, base, base), Currency(1040));
  EXPECT_EQ(csrs.ApplyCOLA(2018, 1, EncodeDate(2018, 1, 31), 100, 57.5, base, base), Currency(1016.67));
  EXPECT_EQ(csrs.RetireCOLADescrip(), "The COLA matches the Consumer Price for Workers (CPI-W) index.");
}

// The monthly payments of a member from the retirement to the end of aLast.
std::vector<std::pair<TDateTime, Currency>> Payments(FedHousehold& aH, TFederalAccount& aAct, TDateTime aLast) {
  TMonthHarness harness(aH.Mgr);
  harness.Add(aAct);
  harness.Run(aAct.CalcedRetireDate(), aLast);
  std::vector<std::pair<TDateTime, Currency>> paid;
  for (const auto& step : harness.Steps(aAct)) paid.emplace_back(step.Date, step.Paid);
  return paid;
}

Currency PaidIn(const std::vector<std::pair<TDateTime, Currency>>& aPaid, int aYear, int aMonth) {
  for (const auto& [date, amount] : aPaid)
    if (YearOf(date) == aYear && MonthOf(date) == aMonth) return amount;
  throw std::out_of_range("no payment in that month");
}

// Paid month by month, a member's benefit moves in January only, and there by
// the January COLA rule (FERS and CSRS alike, the first raise prorated),
// whatever COLA month the plan's data names.
TEST(FederalAccountTest, PaymentsRiseInJanuaryOnly) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  h.Mgr.Settings().SetRetireCOLA(3);
  for (const auto& [plan, planCOLAMonth] : {std::pair{439, 0}, std::pair{440, 0}, std::pair{439, 7}}) {
    TFederalAccount& act = h.Member(plan, k1960, EncodeDate(1985, 8, 1), 57);
    act.SetEEType(fetLawEnforecement);
    act.SetFAS(Currency(60000));
    if (planCOLAMonth != 0) {
      act.DBPlan()->COLA().SetMonth(planCOLAMonth);
      act.Calculate();
    }
    const auto paid = Payments(h, act, EncodeDate(2021, 12, 31));
    int raises = 0;
    for (size_t i = 2; i < paid.size(); ++i) {
      const auto& [date, amount] = paid[i];
      const Currency before = paid[i - 1].second;
      ASSERT_GT(before, Currency()) << plan;
      const int month = MonthOf(date);
      const Currency expected =
          month == 1 ? act.ApplyCOLA(YearOf(date), 1, date, 100, 0, before, before) : before;
      EXPECT_EQ(amount, expected) << plan << " " << planCOLAMonth << " " << YearOf(date) << "-" << month;
      if (amount != before) ++raises;
    }
    // Retired in July 2017: raises in January 2018 to 2021.
    EXPECT_EQ(raises, 4) << plan;
  }
}

TEST(FederalAccountTest, TheCSRSOffsetFrom62) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  h.Mgr.Settings().SetRetireCOLA(2);
  TFederalAccount& act = h.Member(441, k1960, EncodeDate(1985, 8, 1), 60);
  act.SetFAS(Currency(60000));
  TFixedOffset none(0);
  act.SetCSRSOffset(&none);
  const auto full = Payments(h, act, EncodeDate(2024, 3, 31));
  EXPECT_EQ(NotationText(act, kFedOffsetNotation), "");

  TFixedOffset offset(300);
  act.SetCSRSOffset(&offset);
  const auto reduced = Payments(h, act, EncodeDate(2024, 3, 31));
  const auto difference = [&](int aYear, int aMonth) { return PaidIn(full, aYear, aMonth) - PaidIn(reduced, aYear, aMonth); };
  EXPECT_EQ(difference(2021, 5), Currency());
  EXPECT_EQ(difference(2022, 6), Currency());
  EXPECT_EQ(difference(2022, 8), Currency(300));
  EXPECT_EQ(difference(2022, 12), Currency(300));
  EXPECT_EQ(difference(2023, 1), Currency(306));
  EXPECT_EQ(difference(2024, 2), Currency(312.12));
  EXPECT_EQ(NotationText(act, kFedOffsetNotation),
            "An offset of $300 was calculated starting at age 62, which is applied in the Retirement Years cash "
            "flow (e.g., Retirement Years chart and Grid).");

  TFixedOffset huge(100000);
  act.SetCSRSOffset(&huge);
  const auto none62 = Payments(h, act, EncodeDate(2023, 3, 31));
  EXPECT_EQ(PaidIn(none62, 2022, 9), Currency());
  EXPECT_EQ(PaidIn(none62, 2021, 9), PaidIn(full, 2021, 9));
}

TEST(FederalAccountTest, UnboughtMilitaryTimeEndsAt62) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(439, k1960, EncodeDate(1980, 8, 1), 60);
  act.SetFAS(Currency(60000));
  const auto before = Payments(h, act, EncodeDate(2023, 3, 31));
  act.SetMilitarySvcUnpurchased(4);
  act.SetHas40SSQuarters(true);
  ASSERT_TRUE(act.MilitaryCreditEndsAt62());
  // The 4 years stay in the service until 62.
  const double years = act.GetCreditingService().YearsAndMonths();
  EXPECT_NEAR(years, 40, 0.0001);
  EXPECT_NEAR(act.MilitaryAt62Factor(), 1 - 4 / years, 1e-9);
  EXPECT_TRUE(act.HasAge62Reduction());
  ASSERT_GT(PaidIn(before, 2022, 9), Currency());
  const auto after = Payments(h, act, EncodeDate(2023, 3, 31));
  EXPECT_EQ(PaidIn(after, 2021, 9), PaidIn(before, 2021, 9));
  EXPECT_EQ(PaidIn(after, 2022, 9), Currency(MoneyRound(PaidIn(before, 2022, 9).ToDouble() * (1 - 4 / years))));
  // Without 40 quarters the unbought time never counts.
  act.SetHas40SSQuarters(false);
  EXPECT_NEAR(act.GetCreditingService().YearsAndMonths(), 36, 0.0001);
}

TEST(FederalAccountTest, SickLeaveAnnualLeaveAndControllerTime) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // Retiring 31 July 2025: 10 years and 213 days away, 275 pay periods.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1995, 8, 1), 65);
  TFedSickLeaveBalance& sick = act.SickLeave();
  sick.SetHoursPerWeek(4);
  sick.SetCurrentHoursSaved(500);
  const int periods = sick.BiWeeksUntilRetire();
  EXPECT_EQ(periods, static_cast<int>((EncodeDate(2025, 7, 31) - EncodeDate(2015, 1, 1)) / 14));
  EXPECT_EQ(sick.TotalRetireHours(), periods * 4 + 500);
  EXPECT_DOUBLE_EQ(act.RetireYOSAdjust(), (periods * 4 + 500) / 2087.0);
  EXPECT_DOUBLE_EQ(act.CurrYOSAdjust(), 500 / 2087.0);
  // The sick leave counts in the crediting service, never in the qualifying.
  EXPECT_EQ(act.GetCreditingService(), TFedDurRec::Create(30, 0, 0) + act.GetSickLeaveServiceAtRetire());
  EXPECT_EQ(act.GetQualifyingService(), TFedDurRec::Create(30, 0, 0));
  act.SetIncludeSickLeave(false);
  EXPECT_EQ(act.GetCreditingService(), TFedDurRec::Create(30, 0, 0));
  EXPECT_DOUBLE_EQ(act.RetireYOSAdjust(), 0);

  // A CSRS postal employee's year is 2,080 hours; a FERS one's 2,087.
  sick.SetIsPostalEmployee(true);
  EXPECT_EQ(sick.HoursPerYear(), 2087);
  TFederalAccount& csrs = h.Member(439, k1960, EncodeDate(1980, 8, 1), 65);
  csrs.SickLeave().SetIsPostalEmployee(true);
  EXPECT_EQ(csrs.SickLeave().HoursPerYear(), 2080);

  // Annual leave: 3,200 a check, 26 checks, 240 hours.
  h.Person->SetPayrollIncome(Currency(3200));
  h.Person->SetPayPerYear(26);
  TFedAnnualLeave& annual = csrs.AnnualLeave();
  EXPECT_EQ(annual.RetireAnnualLeave(), Currency());
  annual.SetActive(true);
  annual.SetHoursAtRetire(240);
  EXPECT_EQ(annual.CurrHourlyRate(), Currency(39.87));
  EXPECT_EQ(annual.RetireAnnualLeave(), Currency(9568.8));
  annual.SetHourlyMethod(1);
  annual.SetCurrHourlyRate(Currency(50));
  EXPECT_EQ(annual.RetireAnnualLeave(), Currency(12000));

  TFedATCVision100& vision = csrs.ATCVision100();
  vision.SetYears(18);
  vision.SetMonths(6);
  EXPECT_DOUBLE_EQ(vision.TotalTime(), 20);
  vision.SetYears(23);
  EXPECT_DOUBLE_EQ(vision.TotalTime(), 23.5);
}

TEST(FederalAccountTest, SickLeaveOfTenYearsOfPayPeriods) {
  // 4 hours for 260 periods plus 500 saved: 1,540 hours, 8 months 26 days.
  FedHousehold h(EncodeDate(2025, 7, 31) - 260 * 14);
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1995, 8, 1), 65);
  act.SickLeave().SetHoursPerWeek(4);
  act.SickLeave().SetCurrentHoursSaved(500);
  EXPECT_EQ(act.SickLeave().BiWeeksUntilRetire(), 260);
  EXPECT_EQ(act.SickLeave().TotalRetireHours(), 1540);
  EXPECT_DOUBLE_EQ(act.RetireYOSAdjust(), 1540 / 2087.0);
  EXPECT_EQ(act.GetSickLeaveServiceAtRetire(), TFedDurRec::Create(0, 8, 26));
}

TEST(FederalAccountTest, Notations) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // A firefighter with 25 years retiring at 58.
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1993, 8, 1), 58);
  act.SetEEType(fetFirefighter);
  act.CreditingValue();
  EXPECT_EQ(NotationText(act, kFedMandatoryAgeNotation),
            "Warning: The mandatory retirement age for Firefighters Law Enforcement Officers is age 57, or anytime "
            "after age 57, upon reaching 20 years covered service.");
  act.SetEEType(fetATC);
  act.CreditingValue();
  EXPECT_EQ(NotationText(act, kFedMandatoryAgeNotation),
            "Warning: The mandatory retirement age for Air Traffice Controllers is age 57, or anytime after age 57, "
            "upon reaching 20 years covered service.");
  act.SetEEType(fetCBPO);
  h.Person->SetDOE(EncodeDate(2009, 1, 1));
  h.Person->SetRetireAgeInt(61);
  act.CreditingValue();
  EXPECT_EQ(NotationText(act, kFedMandatoryAgeNotation),
            "Warning: The mandatory retirement age for Customs and Border Patrol is age 57, or anytime after age 57, "
            "upon reaching 20 years covered service (but not to exceed age 60).");
  act.SetEEType(fetRegular);
  act.CreditingValue();
  EXPECT_EQ(NotationText(act, kFedMandatoryAgeNotation), "");
  // The seed plan's only option leaves the spouse nothing.
  EXPECT_EQ(NotationText(act, kFedSurvivorLossNotation),
            "Warning: When electing a retirement option with no income for the spouse, the spouse will also lose "
            "life and health insurance at the death of the civil service employee.");

  // An annuity postponed to 62 names its first month.
  h.Person->SetDOE(EncodeDate(2005, 8, 1));
  h.Person->SetRetireAgeInt(57);
  act.CreditingValue();
  EXPECT_EQ(NotationText(act, kFedLaterStartNotation), "The monthly income from FERS begins in July, 2022.");
  EXPECT_EQ(act.Plan()->PlanShortName(), "FERS");
}

}  // namespace
}  // namespace kivu
