// The federal rules of the retirement plan page on the program's own federal
// plans: the lists, the start age and transfer date the account takes, the
// retirement-age options with what they put back, the service lines and what
// the deposit, CSRS offset and sick leave windows show.
#include "gap_core/input/fed_plan_rules.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "gap_core/input/plan_page_values.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_household.h"
#include "pension/federal/fed_supplemental.h"
#include "shared/date_routines.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::FedHousehold;

const TDateTime kToday = EncodeDate(2025, 6, 15);

TEST(FedRetireTypeListTest, MandatoryOnlyOutsideRegularEmploymentAndLast) {
  struct Case {
    int EmployeeType;
    bool Mandatory;
  } cases[] = {{fetRegular, false}, {fetFirefighter, true}, {fetLawEnforecement, true},
               {fetATC, true},      {fetCBPO, true},        {fetMilitaryReserveTech, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.EmployeeType);
    const auto items = FedRetireTypeItems(c.EmployeeType);
    ASSERT_EQ(items.size(), c.Mandatory ? 4u : 3u);
    EXPECT_EQ(items[0], (std::pair<std::string, int>{"Regular", 0}));
    if (c.Mandatory) {
      EXPECT_EQ(items[3], (std::pair<std::string, int>{"Mandatory", 3}));
    }
  }
  // A regular employee's stored "Mandatory" becomes "Regular"; nothing else moves.
  EXPECT_EQ(FedRetireTypeFor(fetRegular, frtMandatory), frtRegular);
  EXPECT_EQ(FedRetireTypeFor(fetRegular, frtOptionalElective), frtOptionalElective);
  EXPECT_EQ(FedRetireTypeFor(fetLawEnforecement, frtMandatory), frtMandatory);
}

TEST(FedDistStartAgeTest, TheAgeAtTheEndOfTheMonthTheEnteredAgeIsReached) {
  // Born 10 March 1965: 57.5 is reached on 10 September 2022, the month ends
  // on the 30th, at 57 years, 6 months and 20 days (30/360).
  EXPECT_NEAR(FedDistStartAge(EncodeDate(1965, 3, 10), 57.5), 57 + 6 / 12.0 + 20 / 360.0, 1e-9);
  // Born on the last day of a month the age stays as entered.
  EXPECT_NEAR(FedDistStartAge(EncodeDate(1965, 3, 31), 60), 60, 1e-9);
  EXPECT_EQ(FedDistStartAge(EncodeDate(1965, 3, 10), 0), 0);
}

TEST(FedFERSTransferDateTest, TheServiceComputationDateWhenEmptyOrEarlier) {
  const TDateTime scd = EncodeDate(1980, 5, 1);
  struct Case {
    std::optional<TDateTime> Entered;
    TDateTime Expected;
  } cases[] = {
      {EncodeDate(1987, 7, 1), EncodeDate(1987, 7, 1)},
      {scd, scd},
      {EncodeDate(1979, 12, 31), scd},
      {std::nullopt, scd},
      {TDateTime(0), scd},
  };
  for (const Case& c : cases) EXPECT_EQ(FedFERSTransferDate(c.Entered, scd), c.Expected);
}

TEST(FedHourlyRateTest, TheAccountsEstimateOverTheWorkYearOf2087Hours) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1965, 7, 15), EncodeDate(1995, 7, 1), 62);
  act.AnnualLeave().SetActive(true);
  struct Case {
    int Checks;
    double Pay;
    const char* Shown;
  } cases[] = {
      {26, 2080.00, "$25.91  "},   // 54,080 / 2,087
      {1, 54972.00, "$26.34  "},   // OPM's example of annual pay
      {26, 0, "$0.00  "},          // no pay on the paychecks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    h.Person->SetPayPerYear(c.Checks);
    h.Person->SetPayrollIncome(Currency(c.Pay));
    EXPECT_EQ(FedHourlyRateText(act), c.Shown);
  }
  // The manual method keeps the typed rate.
  act.AnnualLeave().SetHourlyMethod(1);
  act.AnnualLeave().SetCurrHourlyRate(Currency(31.5));
  h.Person->SetPayPerYear(26);
  EXPECT_EQ(FedHourlyRateText(act), "$31.50  ");
}

// ---- the assignment ----

class FedPlanValuesTest : public ::testing::Test {
protected:
  TFederalAccount& Member(int aPlanID) {
    return h.Member(aPlanID, EncodeDate(1965, 7, 15), EncodeDate(1985, 7, 1), 62);
  }
  FedHousehold h{kToday};
};

TEST_F(FedPlanValuesTest, TransferDateVisionAndMilitaryByTheirConditions) {
  const TDateTime scd = EncodeDate(1985, 7, 1);
  struct Case {
    const char* Name;
    int Plan;
    int EmployeeType;
    bool Military;
    std::optional<TDateTime> Transfer;
    TDateTime ExpectedTransfer;
    bool ExpectedVision;
    double ExpectedUnpurchased;
  } cases[] = {
      {"FERS, transfer date kept", kFERSPlanID, fetATC, true, EncodeDate(1987, 7, 1), EncodeDate(1987, 7, 1), true, 2},
      {"FERS, empty date", kFERSPlanID, fetRegular, false, std::nullopt, scd, false, 0},
      {"FERS, date before the SCD", kFERSPlanID, fetRegular, true, EncodeDate(1984, 1, 1), scd, false, 2},
      {"CSRS, no transfer", kCSRSPlanID, fetATC, false, EncodeDate(1987, 7, 1), 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFederalAccount& act = Member(c.Plan);
    TPlanPageValues v;
    v.DOE = scd;
    v.Federal.EmployeeType = c.EmployeeType;
    v.Federal.FERSTransferred = true;
    v.Federal.FERSTransferDate = c.Transfer;
    v.Federal.ATCQualified = true;
    v.Federal.ATCYears = 22;
    v.Federal.MilitaryIncluded = c.Military;
    v.Federal.MilitaryUnpurchased = 2;
    v.Federal.MilitaryPurchased = 1.5;
    AssignPlanPageValues(v, *h.Person);
    EXPECT_EQ(act.FERSTransferDate(), c.ExpectedTransfer);
    EXPECT_EQ(act.FERSTransferMethod(), c.Plan == kFERSPlanID ? ftmDate : ftmNone);
    EXPECT_EQ(act.ATCVision100().Qualified(), c.ExpectedVision);
    EXPECT_DOUBLE_EQ(act.MilitarySvcUnpurchased(), c.ExpectedUnpurchased);
    EXPECT_DOUBLE_EQ(act.MilitarySvcPurchased(), c.Military ? 1.5 : 0);
  }
}

TEST_F(FedPlanValuesTest, TheWindowsValuesAndTheStartAgeReachTheAccount) {
  TFederalAccount& act = Member(kFERSPlanID);
  TPlanPageValues v;
  v.DOE = EncodeDate(1985, 7, 1);
  v.AddFunds = 5000;  // a federal plan takes none
  v.Federal.RetireType = frtOptionalGovtOffer;
  v.Federal.SSAge62Entered = true;
  v.Federal.SSAge62Value = 1800;
  v.Federal.SupplementHasCOLA = true;
  v.Federal.DistStartMethod = fdsmSpecificAge;
  v.Federal.DistStartAge = 57.5;
  v.Federal.Deposit = {true, EncodeDate(1980, 1, 1), EncodeDate(1982, 12, 31), 1200, std::nullopt, true, 1, 2.5, {}};
  v.Federal.Redeposit.Active = true;
  v.Federal.Redeposit.RefundDate = EncodeDate(1983, 2, 1);
  v.Federal.SickLeave = {true, 4, 500};
  AssignPlanPageValues(v, *h.Person);
  EXPECT_EQ(act.AddFunds(), Currency());
  EXPECT_EQ(act.RetireType(), frtOptionalGovtOffer);
  EXPECT_EQ(act.Supplemental().SSAge62Method(), 1);
  EXPECT_EQ(act.Supplemental().EnteredSSAge62Value(), Currency(1800));
  EXPECT_TRUE(act.Supplemental().HasCOLA());
  EXPECT_EQ(act.DistStartMethod(), fdsmSpecificAge);
  // Born 15 July 1965: 57.5 on 15 January 2023, the month ends on the 31st (day 30).
  EXPECT_NEAR(act.DistStartAge(), 57 + 6 / 12.0 + 15 / 360.0, 1e-6);
  EXPECT_TRUE(act.Deposit().Active());
  EXPECT_EQ(act.Deposit().EndDate(), EncodeDate(1982, 12, 31));
  EXPECT_EQ(act.Deposit().InitialAmount(), Currency(1200));
  EXPECT_TRUE(act.Deposit().DepositMade());
  EXPECT_EQ(act.Deposit().RORMethod(), fdrmCustom);
  EXPECT_EQ(act.Redeposit().RefundDate(), EncodeDate(1983, 2, 1));
  EXPECT_EQ(act.SickLeave().CurrentHoursSaved(), 500);
  EXPECT_DOUBLE_EQ(act.SickLeave().HoursPerWeek(), 4);
}

TEST_F(FedPlanValuesTest, StoredChoicesOutOfRangeCountAsTheFirst) {
  TFederalAccount& act = Member(kFERSPlanID);
  TPlanPageValues v;
  v.Federal.EmployeeType = 9;
  v.Federal.RetireType = -1;
  v.Federal.DistStartMethod = 7;
  v.Federal.Deposit.RORMethod = 5;
  AssignPlanPageValues(v, *h.Person);
  EXPECT_EQ(act.EEType(), fetRegular);
  EXPECT_EQ(act.RetireType(), frtRegular);
  EXPECT_EQ(act.DistStartMethod(), fdsmNoPenaltyAge);
  EXPECT_EQ(act.Deposit().RORMethod(), fdrm20YearAvg);
}

// ---- the retirement-age options ----

// Raises while the options table recalculates the account.
class TRaisingFederalAccount : public TFederalAccount {
public:
  using TFederalAccount::TFederalAccount;
  TFedDurRec DepositService() const override {
    if (CalcingRetireOptions()) throw std::runtime_error("no service");
    return TFederalAccount::DepositService();
  }
};

TEST(FedRetireOptionsTest, TheColumnsFillAndThePersonIsPutBack) {
  FedHousehold h(kToday);
  // FERS from 2005: at the minimum retirement age 20 years, so the earliest
  // retirement is the reduced MRA+10 one, before the no-penalty date.
  TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1965, 7, 15), EncodeDate(2005, 1, 1), 62);
  const TFedRetireOptions r = FedRetireOptions(*h.Person, &act, fdsmNoPenaltyAge, 0);
  ASSERT_TRUE(r.Allowed);
  EXPECT_TRUE(r.StartMethodEnabled);
  EXPECT_FALSE(r.StartAgeEnabled);
  EXPECT_EQ(r.Values[focCurrent][0], "62y");
  for (int column : {focCurrent, focNoPenalty, focEarliest})
    for (int row = 0; row < 7; ++row) EXPECT_NE(r.Values[column][row], "N/A") << column << "/" << row;
  EXPECT_EQ(r.Values[focNoPenalty][7], "N/A");
  EXPECT_NE(r.Values[focEarliest][7], "N/A");
  EXPECT_EQ(h.Person->RetireAgeInt(), 62);
  EXPECT_EQ(h.Person->RetireMonth(), 7);
  EXPECT_FALSE(act.CalcingRetireOptions());
  EXPECT_EQ(act.DistStartMethod(), fdsmNoPenaltyAge);
}

TEST(FedRetireOptionsTest, NoEarliestColumnWhenTheNoPenaltyDateIsNotLater) {
  FedHousehold h(kToday);
  // CSRS from 2005: no reduced early retirement before the date without
  // penalty, which is still ahead.
  TFederalAccount& act = h.Member(kCSRSPlanID, EncodeDate(1965, 7, 15), EncodeDate(2005, 1, 1), 62);
  ASSERT_GT(act.GetNormalRetireDate(), kToday);
  ASSERT_GT(act.GetNoPenaltyRetireDate(), 0);
  ASSERT_LE(act.GetNoPenaltyRetireDate(), act.GetEarlyRetireDate());
  const TFedRetireOptions r = FedRetireOptions(*h.Person, &act, fdsmSpecificAge, 60);
  EXPECT_TRUE(r.StartAgeEnabled);
  EXPECT_NE(r.Values[focNoPenalty][1], "N/A");
  for (const std::string& value : r.Values[focEarliest]) EXPECT_EQ(value, "N/A");
  EXPECT_EQ(act.DistStartMethod(), fdsmSpecificAge);
}

TEST(FedRetireOptionsTest, ThePersonIsPutBackWhenTheAccountRaises) {
  FedHousehold h(kToday);
  h.Person->SetOnGetPensionAct([&h](TRetirePerson& aPerson, int, TPensionPlanType, std::unique_ptr<TPensionAccount>& aAct) {
    aAct = std::make_unique<TRaisingFederalAccount>(&h.Mgr, &aPerson);
  });
  TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1965, 7, 15), EncodeDate(2005, 1, 1), 62);
  ASSERT_NE(dynamic_cast<TRaisingFederalAccount*>(&act), nullptr);
  EXPECT_THROW(FedRetireOptions(*h.Person, &act, fdsmEarliest, 0), std::runtime_error);
  EXPECT_EQ(h.Person->RetireAgeInt(), 62);
  EXPECT_EQ(h.Person->RetireMonth(), 7);
  EXPECT_FALSE(act.CalcingRetireOptions());
  EXPECT_EQ(act.DistStartMethod(), fdsmEarliest);
}

TEST(FedRetireOptionsTest, AMemberWhoCannotRetireGetsTheRequirementText) {
  FedHousehold h(kToday);
  // A year and a half of FERS service at 50, too little even for a deferred annuity.
  TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1980, 7, 15), EncodeDate(2029, 1, 1), 50);
  const TFedRetireOptions r = FedRetireOptions(*h.Person, &act, fdsmNoPenaltyAge, 0);
  EXPECT_FALSE(r.Allowed);
  EXPECT_FALSE(r.StartMethodEnabled);
  EXPECT_FALSE(r.RequirementText.empty());
  for (const auto& column : r.Values)
    for (const std::string& value : column) EXPECT_EQ(value, "N/A");
  EXPECT_EQ(h.Person->RetireAgeInt(), 50);
}

TEST(FedRetireOptionsTest, NotApplicableWithoutAccountOrWithABirthDateNotBeforeEmployment) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1965, 7, 15), EncodeDate(1965, 7, 15), 62);
  for (TFederalAccount* a : {static_cast<TFederalAccount*>(nullptr), &act}) {
    const TFedRetireOptions r = FedRetireOptions(*h.Person, a, fdsmNoPenaltyAge, 0);
    for (const auto& column : r.Values)
      for (const std::string& value : column) EXPECT_EQ(value, "N/A");
  }
}

// ---- the service lines ----

TEST(FedServiceTextsTest, ByPlanAndDepositErrors) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kCSRSOffsetPlanID, EncodeDate(1960, 7, 15), EncodeDate(1984, 8, 1), 62);
  act.Deposit().SetActive(true);
  act.Deposit().SetStartDate(EncodeDate(1981, 1, 1));
  act.Deposit().SetEndDate(EncodeDate(1982, 6, 30));
  act.Redeposit().SetActive(true);
  act.Redeposit().SetStartDate(EncodeDate(1982, 1, 1));
  act.Redeposit().SetEndDate(EncodeDate(1981, 1, 1));  // ends before it starts
  TFedServiceTexts t = FedServiceTexts(*h.Person);
  EXPECT_EQ(t.Deposit, "1y 6m 0d");
  EXPECT_EQ(t.Redeposit, "N/A");
  EXPECT_EQ(t.SickLeave, "None");
  EXPECT_EQ(t.CSRSOffset, "$0");
  h.Member(kFERSPlanID, EncodeDate(1960, 7, 15), EncodeDate(1980, 8, 1), 62);
  EXPECT_EQ(FedServiceTexts(*h.Person).CSRSOffset, "N/A");
  h.Person->SetPlanID(0);
  t = FedServiceTexts(*h.Person);
  EXPECT_EQ(t.SickLeave, "N/A");
  EXPECT_EQ(t.Deposit, "N/A");
}

// ---- the deposit window ----

TEST(FedDepositViewTest, AnEndBeforeTheStartShowsTheErrorAndNoResults) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kCSRSPlanID, EncodeDate(1960, 7, 15), EncodeDate(1985, 1, 1), 62);
  AssignFedDeposit({true, EncodeDate(1982, 1, 1), EncodeDate(1981, 1, 1), 1000, {}, false, 0, 0, {}}, act.Deposit());
  const TFedDepositView v = FedDepositView(act, act.Deposit(), false);
  EXPECT_TRUE(v.HasErrors);
  EXPECT_FALSE(v.ErrorMsg.empty());
  for (const std::string* s : {&v.ServiceWithout, &v.Service, &v.ServiceTotal, &v.Initial, &v.Interest, &v.Total,
                               &v.NeededAtRetire})
    EXPECT_EQ(*s, "N/A");
  for (const auto& row : v.Comparison.Cells)
    for (const std::string& cell : row) EXPECT_EQ(cell, "N/A");
}

TEST(FedDepositViewTest, ThePaidDepositHidesTheInterestGroupAndTheModeComesBack) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kCSRSPlanID, EncodeDate(1960, 7, 15), EncodeDate(1985, 1, 1), 62);
  TFedDepositInputs in{true, EncodeDate(1980, 1, 1), EncodeDate(1981, 12, 31), 1000, {}, false, 0, 0, {}};
  AssignFedDeposit(in, act.Deposit());
  TFedDepositView v = FedDepositView(act, act.Deposit(), false);
  ASSERT_FALSE(v.HasErrors) << v.ErrorMsg;
  EXPECT_TRUE(v.InterestGroup);
  EXPECT_EQ(v.Service, "2y 0m 0d");
  EXPECT_EQ(v.Initial, "$1,000");
  EXPECT_EQ(act.Deposit().CalcMode(), fdcmNormal);
  in.DepositMade = true;
  AssignFedDeposit(in, act.Deposit());
  v = FedDepositView(act, act.Deposit(), false);
  EXPECT_FALSE(v.InterestGroup);
  EXPECT_EQ(act.Deposit().CalcMode(), fdcmNormal);
}

// Raises while the comparison reads the account with the deposit paid.
class TRaisingWithDepositAccount : public TFederalAccount {
public:
  using TFederalAccount::TFederalAccount;
  TFedDurRec DepositService() const override {
    if (Deposit().CalcMode() == fdcmAlwaysCalc) throw std::runtime_error("no value");
    return TFederalAccount::DepositService();
  }
};

TEST(FedDepositViewTest, TheCalculationModeComesBackWhenReadingAValueFails) {
  FedHousehold h(kToday);
  h.Person->SetOnGetPensionAct([&h](TRetirePerson& aPerson, int, TPensionPlanType, std::unique_ptr<TPensionAccount>& aAct) {
    aAct = std::make_unique<TRaisingWithDepositAccount>(&h.Mgr, &aPerson);
  });
  TFederalAccount& act = h.Member(kCSRSPlanID, EncodeDate(1960, 7, 15), EncodeDate(1985, 1, 1), 62);
  AssignFedDeposit({true, EncodeDate(1980, 1, 1), EncodeDate(1981, 12, 31), 1000, {}, false, 0, 0, {}},
                   act.Deposit());
  EXPECT_THROW(FedDepositView(act, act.Deposit(), false), std::runtime_error);
  EXPECT_EQ(act.Deposit().CalcMode(), fdcmNormal);
}

TEST(FedDepositTextsTest, TitlesAndNotesByPlan) {
  EXPECT_EQ(FedDepositTitle(false, false), "CSRS Deposit");
  EXPECT_EQ(FedDepositTitle(true, false), "FERS Deposit");
  EXPECT_EQ(FedDepositTitle(true, true), "FERS Redeposit");
  EXPECT_EQ(FedDepositTitle(false, true), "CSRS Redeposit");
  EXPECT_EQ(FedDepositNotes(true, false, "")[0],
            "A deposit made on or after January 1, 1989 is not allowed and will not be credited.");
  EXPECT_EQ(FedDepositNotes(false, false, "")[0].rfind("For deposit service with an end date prior to October 1, 1982", 0),
            0u);
  const auto csrs = FedDepositNotes(false, true, "Refund Repayment Date");
  ASSERT_EQ(csrs.size(), 3u);
  EXPECT_EQ(csrs[2], "Leave \"Refund Repayment Date\" Blank to Use Retirement Date.");
  EXPECT_EQ(FedDepositNotes(true, true, "Refund Repayment Date").size(), 2u);
}

// ---- the CSRS offset window ----

TEST(CSRSOffsetViewTest, TheLesserMethodAndNotApplicableOutsideTheOffsetPlan) {
  // Retiring at the end of July 2022 (62): offset years by the start date.
  struct Case {
    double SS62, Without;
    TDateTime OffsetDate;
    const char *Method1, *Method2, *Offset;
  } cases[] = {
      {1200, 900, EncodeDate(2012, 7, 31), "$300", "$300", "$300"},  // 10 years
      {1200, 900, EncodeDate(2017, 7, 31), "$300", "$150", "$150"},  // 5 years
      {1200, 1300, EncodeDate(2012, 7, 31), "$0", "$300", "$0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method2);
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(kCSRSOffsetPlanID, EncodeDate(1960, 7, 15), EncodeDate(1984, 8, 1), 62);
    AssignCSRSOffset({c.OffsetDate, c.SS62, c.Without, false, 0}, act.CSRSOffset());
    const TCSRSOffsetView v = CSRSOffsetView(&act);
    EXPECT_TRUE(v.Applies);
    EXPECT_EQ(v.Method1, c.Method1);
    EXPECT_EQ(v.Method2, c.Method2);
    EXPECT_EQ(v.Offset, c.Offset);
  }
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& csrs = h.Member(kCSRSPlanID, EncodeDate(1960, 7, 15), EncodeDate(1984, 8, 1), 62);
  const TCSRSOffsetView v = CSRSOffsetView(&csrs);
  EXPECT_FALSE(v.Applies);
  EXPECT_EQ(v.Offset, "N/A");
  EXPECT_EQ(v.Method1, "N/A");
  EXPECT_EQ(CSRSOffsetView(nullptr).Method2, "N/A");
}

// ---- the unused sick leave window ----

TEST(FedSickLeaveViewTest, HoursAtRetirementByTheChart) {
  // Retiring today: only the hours saved count.
  struct Case {
    int Hours;
    int Years, Months, Days;
    const char* Text;
  } cases[] = {
      {2087, 1, 0, 0, "1 Year 0 Month 0 Day"},
      {441, 0, 2, 16, "2 Months 16 Days"},  // OPM's example
      {3, 0, 0, 1, "1 Day"},
      {174, 0, 1, 0, "1 Month 0 Day"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hours);
    FedHousehold h(EncodeDate(2025, 7, 31));
    TFederalAccount& act = h.Member(kFERSPlanID, EncodeDate(1963, 7, 15), EncodeDate(1990, 1, 1), 62);
    AssignFedSickLeave({false, 4, static_cast<double>(c.Hours)}, act);
    const TFedSickLeaveView v = FedSickLeaveView(act);
    EXPECT_EQ(v.Periods, "0");
    EXPECT_EQ(v.HoursPerYear, "2,087");
    const TFedDurRec added = act.GetSickLeaveServiceAtRetire();
    EXPECT_EQ(added, TFedDurRec::Create(c.Years, static_cast<std::uint16_t>(c.Months), static_cast<std::uint16_t>(c.Days)));
    EXPECT_EQ(v.AddedTime, c.Text);
  }
}

TEST(FedSickLeaveViewTest, PeriodsUntilRetirementAndThePostalYear) {
  FedHousehold h(kToday);
  TFederalAccount& act = h.Member(kCSRSPlanID, EncodeDate(1963, 7, 15), EncodeDate(1980, 1, 1), 62);
  // 15 June 2025 to 31 July 2025: 46 days, three whole two-week periods.
  AssignFedSickLeave({true, 2.5, 1000}, act);
  const TFedSickLeaveView v = FedSickLeaveView(act);
  EXPECT_EQ(v.Periods, "3");
  EXPECT_EQ(v.Credited, "7");
  EXPECT_EQ(v.HoursAtRetire, "1,007");
  EXPECT_EQ(v.HoursPerYear, "2,080");  // a CSRS VA or postal employee
  h.Member(kFERSPlanID, EncodeDate(1963, 7, 15), EncodeDate(1980, 1, 1), 62);
  TFederalAccount& fers = *dynamic_cast<TFederalAccount*>(h.Person->DBAct());
  AssignFedSickLeave({true, 2.5, 1000}, fers);
  EXPECT_EQ(FedSickLeaveView(fers).HoursPerYear, "2,087");
}

}  // namespace
}  // namespace kivu
