// Deposits and redeposits of civilian service: interest by OPM's rules and
// published rates, the service each period adds under CSRS and FERS, the
// CSRS annuity reductions of unpaid periods, and the validation texts.
#include <gtest/gtest.h>

#include "model/accounts/act_notations.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_household.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::FedHousehold;

std::string NotationText(TFederalAccount& aAct, int aCode) {
  for (int i = 0; i < aAct.Notations().Count(); ++i)
    if (aAct.Notations().NotationID(i) == aCode) return aAct.Notations().Notation(i);
  return {};
}

void SetPeriod(TFedBaseDeposit& aPeriod, TDateTime aStart, TDateTime aEnd, double aAmount) {
  aPeriod.SetActive(true);
  aPeriod.SetStartDate(aStart);
  aPeriod.SetEndDate(aEnd);
  aPeriod.SetInitialAmount(Currency(aAmount));
}

TEST(FedDepositTest, InterestByTheRulesOfTheServiceDates) {
  // Retiring at the end of December 1986 (born December 1930, at 56), the
  // deposit paid at retirement. Hand computations, cents each year:
  //  - service before October 1982 accrues daily at 3 % throughout:
  //    1980 2/366 of a year, 1981-1985 whole years, 1986 364/365;
  //  - later service takes 3 % for 1983 (2/365) and 1984, OPM's 13 % for
  //    1985, and nothing for 1986, paid by its 31 December.
  struct Case {
    TDateTime Start, End, DOE;
    double Total;
  } cases[] = {
      {EncodeDate(1980, 7, 1), EncodeDate(1981, 6, 30), EncodeDate(1982, 1, 1), 1194.14},
      {EncodeDate(1983, 7, 1), EncodeDate(1984, 6, 30), EncodeDate(1985, 1, 1), 1164.08},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(1985, 1, 1));
    TFederalAccount& act = h.Member(439, EncodeDate(1930, 12, 15), c.DOE, 56);
    TFedDeposit& dep = act.Deposit();
    SetPeriod(dep, c.Start, c.End, 1000);
    SCOPED_TRACE(c.Total);
    EXPECT_EQ(dep.ErrorMsg(), "");
    EXPECT_EQ(dep.InterestStartDate(), c.Start + 182);
    EXPECT_NEAR(dep.TotalDeposit(), c.Total, 0.001);
    EXPECT_EQ(dep.DepositNeededAtRetire(), Currency(c.Total));
  }
}

TEST(FedDepositTest, ServiceIn2023AccruesAtTheTreasurysRateOfThatYear) {
  // Service in 2023 alone, paid in 2024: from the middle of the period
  // (2 July 2023), 183/365 of 2023 at 1.375 %: 1,000 x 1.0068938 = 1,006.89.
  FedHousehold h(EncodeDate(2024, 1, 1));
  TFedDeposit& dep = h.Member(439, EncodeDate(1960, 7, 15), EncodeDate(2024, 1, 2), 65).Deposit();
  SetPeriod(dep, EncodeDate(2023, 1, 1), EncodeDate(2023, 12, 31), 1000);
  dep.SetDepositDate(EncodeDate(2024, 6, 30));
  EXPECT_EQ(dep.ErrorMsg(), "");
  EXPECT_NEAR(dep.TotalDeposit(), 1006.89, 0.001);
}

TEST(FedDepositTest, LaterYearsTakeOPMsPublishedRates) {
  // 2010 service paid in mid-2024: 183/365 of 2010 at 3.125 %, then
  // 2.75, 2.25, 1.625, 1.625, 2.0, 2.0, 1.875 (2017), 2.125, 2.75, 2.25,
  // 1.375, 1.375, 1.375 (2023), and nothing for 2024, each year to the cent:
  // 1,015.67, 1,043.60, 1,067.08, 1,084.42, 1,102.04, 1,124.08, 1,146.56,
  // 1,168.06, 1,192.88, 1,225.68, 1,253.26, 1,270.49, 1,287.96, 1,305.67.
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(439, EncodeDate(1960, 7, 15), EncodeDate(2011, 1, 1), 65);
  TFedDeposit& dep = act.Deposit();
  SetPeriod(dep, EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31), 1000);
  dep.SetDepositDate(EncodeDate(2024, 6, 30));
  EXPECT_NEAR(dep.TotalDeposit(), 1305.67, 0.001);

  // Only years after the published table take the 20-year average or the
  // custom rate.
  TFedDepositRates rates;
  EXPECT_DOUBLE_EQ(rates.RateFor(2024), 3.75);
  EXPECT_DOUBLE_EQ(rates.RateFor(FedLastPublishedDepositRateYear() + 1), 3.906);
  rates.RORMethod = fdrmCustom;
  rates.CustomROR = 5;
  EXPECT_DOUBLE_EQ(rates.RateFor(2018), 2.125);
  EXPECT_DOUBLE_EQ(rates.RateFor(FedLastPublishedDepositRateYear() + 1), 5);
  rates.EarlyRules = true;
  EXPECT_DOUBLE_EQ(rates.RateFor(1947), 4);
  EXPECT_DOUBLE_EQ(rates.RateFor(1990), 3);
}

TEST(FedDepositTest, ServiceOfUnpaidAndPaidCSRSDeposits) {
  struct Case {
    TDateTime Start, End;
    bool Made;
    TFedDepositCalcMode Mode;
    double Qualifying, Crediting;
    bool Reduced;
  } cases[] = {
      // Unpaid service before October 1982 counts in full, the annuity reduced.
      {EncodeDate(1978, 1, 1), EncodeDate(1980, 12, 31), false, fdcmNormal, 3, 3, true},
      // Unpaid later service counts for eligibility only.
      {EncodeDate(1984, 1, 1), EncodeDate(1985, 12, 31), false, fdcmNormal, 2, 0, false},
      {EncodeDate(1978, 1, 1), EncodeDate(1980, 12, 31), true, fdcmNormal, 3, 3, false},
      // A paid period read as unpaid.
      {EncodeDate(1978, 1, 1), EncodeDate(1980, 12, 31), true, fdcmNeverCalc, 3, 3, true},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(439, EncodeDate(1955, 7, 15), EncodeDate(1990, 8, 1), 62);
    act.SetFAS(Currency(60000));
    const TFedDurRec before = act.GetCreditingService();
    const Currency beforeValue = act.PrimaryOption()->MonthlyValue();
    TFedDeposit& dep = act.Deposit();
    SetPeriod(dep, c.Start, c.End, 1000);
    dep.SetDepositMade(c.Made);
    dep.SetCalcMode(c.Mode);
    SCOPED_TRACE(c.Qualifying + 10 * c.Crediting + 100 * c.Made + 1000 * c.Mode);
    EXPECT_NEAR(dep.QualifingYOS(), c.Qualifying, 0.01);
    EXPECT_NEAR(dep.CreditingYOS(), c.Crediting, 0.01);
    EXPECT_NEAR(act.DepositYOS(), c.Qualifying, 0.01);
    EXPECT_NEAR(act.GetCreditingService().ToFloat() - before.ToFloat(), c.Crediting, 0.01);
    const double unreduced = MoneyRound(act.PrePenaltyValue().ToDouble() / 12);
    const std::string note = NotationText(act, kFedDepositNotation);
    if (c.Reduced) {
      const double r = MoneyRound(dep.DepositNeededAtRetire().ToDouble() / 12 * 0.1);
      EXPECT_NEAR(act.PrimaryOption()->MonthlyValue().ToDouble(), unreduced - r, 0.011);
      EXPECT_NE(note.find("The CSRS Deposit was not made resulting in the"), std::string::npos) << note;
      EXPECT_NE(note.find("which is 10% of the estimated deposit"), std::string::npos) << note;
      EXPECT_EQ(note.find("the  being"), std::string::npos) << note;
    } else {
      EXPECT_EQ(note, "");
      EXPECT_GE(act.PrimaryOption()->MonthlyValue(), beforeValue);
    }
  }
}

TEST(FedDepositTest, AFERSDepositCountsOnlyBefore1989) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, EncodeDate(1960, 7, 15), EncodeDate(1991, 1, 1), 62);
  TFedDeposit& dep = act.Deposit();
  SetPeriod(dep, EncodeDate(1987, 1, 1), EncodeDate(1990, 12, 31), 1000);
  dep.SetDepositMade(true);
  EXPECT_NEAR(dep.QualifingYOS(), 2, 0.001);
  EXPECT_NEAR(dep.CreditingYOS(), 2, 0.001);
  EXPECT_EQ(dep.CreditingService(), TFedDurRec::Create(2, 0, 0));
  dep.SetDepositMade(false);
  EXPECT_DOUBLE_EQ(dep.QualifingYOS(), 0);
  EXPECT_DOUBLE_EQ(dep.CreditingYOS(), 0);
}

TEST(FedDepositTest, AnUnpaidCSRSRedepositReducesTheAnnuityByThePresentValueFactor) {
  // Refunded in the retirement year after October 1982: no interest yet, so
  // 10,000 is due; at 62 the factor is 234.8, the sum that funds $1 a month,
  // so the annuity loses 10,000 / 234.8 = 42.59 a month (511.08 a year).
  FedHousehold h(EncodeDate(1990, 1, 1));
  TFederalAccount& act = h.Member(439, EncodeDate(1929, 12, 15), EncodeDate(1962, 1, 1), 62);
  act.SetFAS(Currency(30000));
  TFedRedeposit& red = act.Redeposit();
  SetPeriod(red, EncodeDate(1955, 1, 1), EncodeDate(1961, 12, 31), 10000);
  red.SetRefundDate(EncodeDate(1991, 1, 10));
  EXPECT_EQ(red.ErrorMsg(), "");
  EXPECT_EQ(red.RedepositNeededAtRetire(), Currency(10000));
  EXPECT_DOUBLE_EQ(red.CSRSPresentValueFactor(), 234.8);
  EXPECT_NEAR(red.CreditingYOS(), 7, 0.001);
  const double unreduced = MoneyRound(act.PrePenaltyValue().ToDouble() / 12);
  EXPECT_NEAR(act.PrimaryOption()->MonthlyValue().ToDouble(), unreduced - 42.59, 0.011);
  const std::string note = NotationText(act, kFedRedepositNotation);
  EXPECT_NE(note.find("reduced annually by $511"), std::string::npos) << note;
  EXPECT_NE(note.find("CSRS Present Value Factor at retirment of 234.8;"), std::string::npos) << note;

  // Paid: no reduction, the service counts.
  red.SetDepositMade(true);
  EXPECT_DOUBLE_EQ(red.CSRSPresentValueFactor(), 0);
  EXPECT_NEAR(act.PrimaryOption()->MonthlyValue().ToDouble(), unreduced, 0.011);
  EXPECT_EQ(NotationText(act, kFedRedepositNotation), "");
}

TEST(FedDepositTest, OutsideTheFactorTableNoReductionIsMade) {
  FedHousehold h(EncodeDate(1990, 1, 1));
  TFederalAccount& act = h.Member(439, EncodeDate(1900, 12, 15), EncodeDate(1962, 1, 1), 91);
  act.SetFAS(Currency(30000));
  TFedRedeposit& red = act.Redeposit();
  SetPeriod(red, EncodeDate(1955, 1, 1), EncodeDate(1961, 12, 31), 10000);
  red.SetRefundDate(EncodeDate(1991, 1, 10));
  EXPECT_DOUBLE_EQ(red.CSRSPresentValueFactor(), -1);
  const double unreduced = MoneyRound(act.PrePenaltyValue().ToDouble() / 12);
  EXPECT_NEAR(act.PrimaryOption()->MonthlyValue().ToDouble(), unreduced, 0.011);
  EXPECT_EQ(NotationText(act, kFedRedepositNotation),
            "Unable to calculate the reduction from the Redeposit not begin made: the retirement age of 91 was out of "
            "the CSRS Present Value Factor range.");
}

TEST(FedDepositTest, TheFactorTableEndsAt90) {
  EXPECT_DOUBLE_EQ(CSRSPresentValueFactorAt(40), 378.1);
  EXPECT_DOUBLE_EQ(CSRSPresentValueFactorAt(90), 52.2);
  EXPECT_DOUBLE_EQ(CSRSPresentValueFactorAt(91), -1);
  EXPECT_DOUBLE_EQ(CSRSPresentValueFactorAt(39), -1);
}

TEST(FedDepositTest, ValidationTexts) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // Employed from August 1990, retiring at the end of July 2022.
  TFederalAccount& act = h.Member(439, EncodeDate(1960, 7, 15), EncodeDate(1990, 8, 1), 62);
  const TDateTime min = GetMinDateFromDOB(EncodeDate(1960, 7, 15));
  struct Case {
    TDateTime Start, End, DepositDate;
    std::string Text;
  } cases[] = {
      {0, EncodeDate(1985, 1, 1), 0, "The Start Date must be entered."},
      {min - 1, EncodeDate(1985, 1, 1), 0, "The Start Date is before minimum date of " + DateToStr(min) + "."},
      {EncodeDate(1990, 8, 1), EncodeDate(1991, 1, 1), 0, "The Start Date must be before the maximum date (8/1/1990)."},
      {EncodeDate(1985, 1, 1), 0, 0, "The End Date must be entered."},
      {EncodeDate(1985, 1, 1), EncodeDate(1990, 9, 1), 0, "The End Date must be before the maximum date (8/1/1990)."},
      {EncodeDate(1985, 1, 1), EncodeDate(1984, 1, 1), 0, "The End Date must be after Start Date."},
      {EncodeDate(1985, 1, 1), EncodeDate(1986, 1, 1), EncodeDate(1985, 6, 1),
       "The Deposit Date must be on or after the End Date."},
      {EncodeDate(1985, 1, 1), EncodeDate(1986, 1, 1), EncodeDate(2023, 1, 1),
       "The Deposit Date must be before the maximum date (7/31/2022)."},
      {EncodeDate(1985, 1, 1), EncodeDate(1986, 1, 1), 0, ""},
  };
  for (const Case& c : cases) {
    TFedDeposit& dep = act.Deposit();
    SetPeriod(dep, c.Start, c.End, 1000);
    dep.SetDepositDate(c.DepositDate);
    EXPECT_EQ(dep.ErrorMsg(), c.Text);
    EXPECT_EQ(dep.HasErrors(), !c.Text.empty());
  }
  TFedRedeposit& red = act.Redeposit();
  SetPeriod(red, EncodeDate(1985, 1, 1), EncodeDate(1986, 1, 1), 1000);
  EXPECT_EQ(red.ErrorMsg(), "The Refund Date must be entered.");
  red.SetRefundDate(EncodeDate(1985, 6, 1));
  EXPECT_EQ(red.ErrorMsg(), "The Refund Date must be on/after End Date.");
  red.SetRefundDate(EncodeDate(2022, 7, 31));
  EXPECT_EQ(red.ErrorMsg(), "The Refund Date must be before the retirement date (7/31/2022).");
  red.SetActive(false);
  EXPECT_EQ(red.ErrorMsg(), "");
}

TEST(FedDepositTest, ServiceAtSeparationWithoutAndWithThePeriod) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(439, EncodeDate(1955, 7, 15), EncodeDate(1990, 8, 1), 62);
  TFedDeposit& dep = act.Deposit();
  SetPeriod(dep, EncodeDate(1984, 1, 1), EncodeDate(1985, 12, 31), 1000);
  dep.SetDepositMade(true);
  const TFedDurRec separation = act.ServiceAtSeparation();
  EXPECT_GT(separation.ToFloat(), 20);
  EXPECT_EQ(dep.RetireYOSWithoutDeposit(), separation);
  EXPECT_EQ(dep.RetireYOSWithDeposit(), separation + TFedDurRec::Create(2, 0, 0));
  // Unpaid later CSRS service adds nothing to the annuity.
  dep.SetDepositMade(false);
  EXPECT_EQ(dep.RetireYOSWithDeposit(), separation);
  // An invalid period has no service figures.
  dep.SetStartDate(0);
  EXPECT_EQ(dep.RetireYOSWithoutDeposit(), TFedDurRec());
}

}  // namespace
}  // namespace kivu
