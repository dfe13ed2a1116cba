// The FERS supplement on the program's own FERS plan: its share of the
// age-62 Social Security value, who qualifies, when it pays, its COLA and
// its texts.
#include <gtest/gtest.h>

#include <cmath>

#include "model/accounts/act_notations.h"
#include "model/accounts/month_harness.h"
#include "pension/federal/fed_household.h"
#include "pension/federal/fed_supplemental.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

using test::FedHousehold;
using test::TMonthHarness;

// Born in 1960: the minimum retirement age is 56.
const TDateTime k1960 = EncodeDate(1960, 7, 15);

std::string NotationText(TFederalAccount& aAct, int aCode) {
  for (int i = 0; i < aAct.Notations().Count(); ++i)
    if (aAct.Notations().NotationID(i) == aCode) return aAct.Notations().Notation(i);
  return {};
}

TFedSupplemental& EnteredAge62(TFederalAccount& aAct, double aValue) {
  TFedSupplemental& supp = aAct.Supplemental();
  supp.SetSSAge62Method(1);
  supp.SetSSAge62Value(Currency(aValue));
  return supp;
}

TEST(FedSupplementalTest, ShareOfTheAge62ValueByWholeYearsOfService) {
  // Retiring at the MRA of 56 at the end of July 2016 with 1,600 at 62.
  struct Case {
    TDateTime DOE;
    double Years;
    double Monthly;
  } cases[] = {
      {EncodeDate(1986, 8, 1), 30, 1200},   // 30 / 40
      {EncodeDate(1986, 4, 1), 30, 1200},   // 30 years 4 months round down
      {EncodeDate(1985, 12, 1), 31, 1240},  // 30 years 8 months round up
      {EncodeDate(1971, 8, 1), 40, 1600},   // 45 years: never more than the age-62 value
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(440, k1960, c.DOE, 56);
    TFedSupplemental& supp = EnteredAge62(act, 1600);
    SCOPED_TRACE(c.Years);
    EXPECT_TRUE(supp.Active());
    EXPECT_DOUBLE_EQ(supp.GetSuppYOS(), c.Years);
    EXPECT_EQ(supp.GetSuppValue(), Currency(c.Monthly));
    EXPECT_EQ(supp.GetSSAge62Value(), Currency(1600));
  }
}

TEST(FedSupplementalTest, MilitaryTimeIsNotCounted) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1984, 8, 1), 56);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  EXPECT_DOUBLE_EQ(supp.GetSuppYOS(), 32);
  act.SetMilitarySvcPurchased(2);
  EXPECT_DOUBLE_EQ(supp.GetSuppYOS(), 30);
  EXPECT_EQ(supp.GetSuppValue(), Currency(1200));
}

// OPM pays the supplement through the end of the month in which the member
// becomes 62, and one becomes 62 on the day before the 62nd birthday.
TEST(FedSupplementalTest, PaysFromRetirementThroughTheMonthOfBecoming62) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1986, 8, 1), 56);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  // Born 15 July 1960: 62 on 14 July 2022, paid for July 2022.
  EXPECT_EQ(supp.EndDate(), EncodeDate(2022, 7, 31));
  EXPECT_EQ(supp.DistRequestEndDate(), EncodeDate(2022, 7, 31));
  EXPECT_EQ(supp.RetireAccountType(), ratFedSupp);
  TMonthHarness harness(h.Mgr);
  harness.Add(supp);
  EXPECT_EQ(supp.CalcedRetireDate(), EncodeDate(2016, 7, 31));
  harness.Run(supp.CalcedRetireDate(), EncodeDate(2023, 12, 31));
  // The retirement month is the start period and pays nothing.
  ASSERT_NE(harness.Step(supp, 2016, 7), nullptr);
  EXPECT_EQ(harness.Step(supp, 2016, 7)->Paid, Currency());
  EXPECT_EQ(harness.Step(supp, 2016, 8)->Paid, Currency(1200));
  EXPECT_EQ(harness.Step(supp, 2022, 6)->Paid, Currency(1200));
  EXPECT_EQ(harness.Step(supp, 2022, 7)->Paid, Currency(1200));
  EXPECT_EQ(harness.Step(supp, 2022, 8)->Paid, Currency());
  EXPECT_EQ(harness.TotalForYear(supp, 2017), Currency(14400));
}

TEST(FedSupplementalTest, TheLastMonthByTheDayOfBirth) {
  struct Case {
    TDateTime DOB;
    TDateTime End;
  } cases[] = {
      {EncodeDate(1960, 7, 1), EncodeDate(2022, 6, 30)},   // 62 on 30 June 2022
      {EncodeDate(1960, 7, 2), EncodeDate(2022, 7, 31)},   // 62 on 1 July 2022
      {EncodeDate(1960, 7, 15), EncodeDate(2022, 7, 31)},  // 62 on 14 July 2022
      {EncodeDate(1960, 7, 31), EncodeDate(2022, 7, 31)},  // 62 on 30 July 2022
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(440, c.DOB, EncodeDate(1986, 8, 1), 56);
    TFedSupplemental& supp = EnteredAge62(act, 1600);
    SCOPED_TRACE(DayOf(c.DOB));
    ASSERT_TRUE(supp.Active());
    EXPECT_EQ(supp.EndDate(), c.End);
    TMonthHarness harness(h.Mgr);
    harness.Add(supp);
    harness.Run(supp.CalcedRetireDate(), EncodeDate(2023, 12, 31));
    EXPECT_EQ(harness.Step(supp, YearOf(c.End), MonthOf(c.End))->Paid, Currency(1200));
    const TDateTime after = c.End + 1;
    EXPECT_EQ(harness.Step(supp, YearOf(after), MonthOf(after))->Paid, Currency());
  }
}

TEST(FedSupplementalTest, AVERARetirementPaysOnlyOnceTheAgePassesTheMRA) {
  FedHousehold h(EncodeDate(2010, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1986, 8, 1), 52);
  act.SetRetireType(frtOptionalGovtOffer);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  EXPECT_TRUE(supp.Active());
  EXPECT_DOUBLE_EQ(supp.StartAge(), 56);
  EXPECT_EQ(supp.GetSuppValue(), Currency(1040));  // 26 years
  TMonthHarness harness(h.Mgr);
  harness.Add(supp);
  harness.Run(supp.CalcedRetireDate(), EncodeDate(2017, 12, 31));
  EXPECT_EQ(harness.Step(supp, 2013, 1)->Paid, Currency());
  EXPECT_EQ(harness.Step(supp, 2016, 6)->Paid, Currency());
  EXPECT_EQ(harness.Step(supp, 2016, 7)->Paid, Currency(1040));
  EXPECT_NE(supp.GetDescription().find("starting at 56"), std::string::npos) << supp.GetDescription();
}

TEST(FedSupplementalTest, WhoQualifiesAndTheNotationOfThoseWhoDoNot) {
  struct Case {
    TFedEmployeeType EEType;
    TFedRetireType RetireType;
    TDateTime DOE;
    int RetireAge;
    bool Active;
    const char* Note;  // a part of the 1002 text
  } cases[] = {
      {fetRegular, frtRegular, EncodeDate(1993, 8, 1), 58, false, "has the required 20 years of service"},
      {fetRegular, frtRegular, EncodeDate(1993, 8, 1), 60, true, ""},
      {fetRegular, frtRegular, EncodeDate(1985, 8, 1), 55, false, "minimum retirement age (MRA) of 56y"},
      {fetRegular, frtRegular, EncodeDate(2000, 8, 1), 58, false, "must be last least 60 years old"},
      {fetRegular, frtOptionalElective, EncodeDate(1986, 8, 1), 56, true, ""},
      {fetRegular, frtMandatory, EncodeDate(1986, 8, 1), 56, false, ""},
      {fetLawEnforecement, frtRegular, EncodeDate(1990, 8, 1), 50, true, ""},
      {fetLawEnforecement, frtRegular, EncodeDate(1998, 8, 1), 50, false, "either 25 years of service"},
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2009, 1, 1));
    TFederalAccount& act = h.Member(440, k1960, c.DOE, c.RetireAge);
    act.SetEEType(c.EEType);
    act.SetRetireType(c.RetireType);
    TFedSupplemental& supp = EnteredAge62(act, 1600);
    SCOPED_TRACE(c.Note);
    SCOPED_TRACE(c.RetireAge);
    EXPECT_EQ(supp.Active(), c.Active);
    const std::string note = NotationText(act, kFedSupplementNotation);
    if (*c.Note) {
      EXPECT_NE(note.find(c.Note), std::string::npos) << note;
      EXPECT_NE(note.find("the Client "), std::string::npos) << note;
    } else {
      EXPECT_EQ(note, "");
    }
    if (!c.Active) EXPECT_EQ(supp.GetDescription(), "No FERS Supplement is available.");
  }
}

TEST(FedSupplementalTest, TheNotationSurvivesARecalculationOfTheAnnuity) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1993, 8, 1), 58);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  EXPECT_FALSE(supp.Active());
  act.Calculate();
  EXPECT_EQ(NotationText(act, kFedSupplementNotation),
            "The Federal Supplement account is not active. While the Client has the required 20 years of service "
            "(YOS) at retirement, as a Regular employee need to be at least 60 years old (or 30 YOS at the minimum "
            "retirement age of 56y).");
}

TEST(FedSupplementalTest, NoSupplementOutsideFERSOrFrom62) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& csrs = h.Member(439, k1960, EncodeDate(1986, 8, 1), 56);
  EXPECT_FALSE(EnteredAge62(csrs, 1600).Active());
  TFederalAccount& late = h.Member(440, k1960, EncodeDate(1986, 8, 1), 62);
  EXPECT_FALSE(EnteredAge62(late, 1600).Active());
  EXPECT_EQ(NotationText(late, kFedSupplementNotation), "");
}

TEST(FedSupplementalTest, TheCOLAFromTheFirstJanuaryAfterRetirement) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  h.Mgr.Settings().SetRetireCOLA(3);  // the FERS COLA of a 3 % CPI rise is 2 %
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1986, 8, 1), 56);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  supp.SetHasCOLA(true);
  EXPECT_DOUBLE_EQ(supp.COLAFactor(), 1.02);
  EXPECT_DOUBLE_EQ(supp.FirstYearFraction(), 5.0 / 12);
  TMonthHarness harness(h.Mgr);
  harness.Add(supp);
  harness.Run(supp.CalcedRetireDate(), EncodeDate(2018, 12, 31));
  EXPECT_EQ(harness.Step(supp, 2016, 12)->Paid, Currency(1200));
  EXPECT_EQ(harness.Step(supp, 2017, 1)->Paid, Currency(MoneyRound(1200 * std::pow(1.02, 5.0 / 12))));
  EXPECT_EQ(harness.Step(supp, 2018, 3)->Paid, Currency(MoneyRound(1200 * std::pow(1.02, 1 + 5.0 / 12))));
  EXPECT_EQ(supp.COLAYear(), 2018);
  EXPECT_EQ(supp.GetDescription(),
            "The monthly FERS Supplement of $1,200 is provided starting at retirement until age 62. An annual COLA "
            "is applied to the income.");
}

TEST(FedSupplementalTest, FootnoteAndNames) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(440, k1960, EncodeDate(1986, 8, 1), 56);
  TFedSupplemental& supp = EnteredAge62(act, 1600);
  EXPECT_EQ(supp.GetFootnote(),
            "The estimated Social Security income at age 62 was manually entered. The YOS does not include sick "
            "leave or any military time. The income occurs between July, 2016 and July, 2022.");
  supp.SetSSAge62Method(0);
  EXPECT_EQ(supp.GetFootnote().rfind("The estimated Social Security income at age 62 was calculated.", 0), 0u);
  EXPECT_EQ(supp.ActName(true), "Ann FERS Supplement");
  EXPECT_EQ(supp.ShortName(), "FERS Supplement");
  EXPECT_EQ(supp.UniqueName(), "TFedSupplemental_0");
  EXPECT_FALSE(supp.HasBalance());
  EXPECT_TRUE(supp.IsTaxable());
}

}  // namespace
}  // namespace kivu
