// The payment options of a defined-benefit account: the primary value under
// the plan's annual maximum, survivor values from the factor tables and the
// notations of invalid table values, customisation, the client's and
// spouse's shares and the choice of the active option.
#include <gtest/gtest.h>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/model_exceptions.h"

namespace kivu {
namespace {

using test::PensionHousehold;

class DBOptionCalcTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;

  // A plan paying 2,000 a month with two survivor options whose tables
  // (no spouse age) hold aFirst and aSecond at 60 and 0.8 at 70.
  TDBAccount& Account(float aFirst, float aSecond, std::function<void(TDBPlan&)> aMore = {}) {
    H.Plans[960] = [=] {
      std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(960, dbcmYOSFlat, [](TDBCrediting& r) {
        r.AddYOSCrediting(40, 2);
      });
      int id = 1;
      for (float factor : {aFirst, aSecond}) {
        TDBPlanOption* o = plan->Options().Add(id, id, "Option " + std::to_string(id), "", 100, 50,
                                               dbspmReducedOption, 0, false);
        o->Table().SetRequiresSpouseDOB(false);
        o->Table().ClientAges() = {60, 70};
        o->Table().Grid() = {{factor}, {0.8f}};
        ++id;
      }
      if (aMore) aMore(*plan);
      return plan;
    };
    P.SetPlanID(0);
    P.SetPlanID(960);
    TDBAccount& act = *P.DBAct();
    act.SetPrePenaltyValue(Currency(24000));
    return act;
  }
  static std::string Notation(TDBAccount& aAct, int aCode) {
    for (int i = 0; i < aAct.Notations().Count(); ++i)
      if (aAct.Notations().NotationID(i) == aCode) return aAct.Notations().Notation(i);
    return {};
  }
  static std::vector<std::string> NotationsFrom(TDBAccount& aAct, int aFirst) {
    std::vector<std::string> texts;
    for (int i = 0; i < aAct.Notations().Count(); ++i)
      if (aAct.Notations().NotationID(i) >= aFirst) texts.push_back(aAct.Notations().Notation(i));
    return texts;
  }
};

TEST_F(DBOptionCalcTest, SurvivorValuesFollowTheirTablesAndShares) {
  TDBAccount& act = Account(0.9f, 1.0f);
  act.Calculate();
  const TDBActBaseOption& primary = *act.Options()[0];
  const TDBActBaseOption& first = *act.Options()[1];
  EXPECT_EQ(primary.MonthlyValue(), Currency(2000));
  // The client is 62 when payments start: 0.9 + 0.2 × (0.8 − 0.9).
  EXPECT_DOUBLE_EQ(first.PercentOfPrimary(), 88);
  EXPECT_EQ(first.MonthlyValue(), Currency(1760));
  EXPECT_EQ(first.ClientValue(), Currency(1760));
  EXPECT_EQ(first.SpouseValue(), Currency(880));
  EXPECT_EQ(first.MonthlyCost(), Currency(240));
  EXPECT_FALSE(first.IsHighestMonthlyValue());
  EXPECT_TRUE(primary.IsHighestMonthlyValue());
  // The single-life option leaves the survivor without a benefit.
  EXPECT_EQ(Notation(act, 1001),
            "Important Information: When electing a retirement option with no survivor benefit, the survivor may lose "
            "benefits if the participant dies first. Consult the plan document for more information.");
  act.SetActiveOptionIdx(1);
  act.Calculate();
  EXPECT_EQ(Notation(act, 1001), "");
}

TEST_F(DBOptionCalcTest, TheAnnualMaximumLimitsThePrimaryValue) {
  TDBAccount& act = Account(0.9f, 1.0f, [](TDBPlan& aPlan) {
    aPlan.Crediting().Items(0)->SetMaxAnnualBenefitDollar(Currency(24000));
  });
  act.SetPrePenaltyValue(Currency(25200));
  act.Calculate();
  EXPECT_EQ(act.Options()[0]->MonthlyValue(), Currency(2000));
  EXPECT_EQ(Notation(act, 1004),
            "The calculated annual value ($25,200) exceeds the annual maximum dollar limit ($24,000).  The income has "
            "been set to the maximum monthly value.");
}

TEST_F(DBOptionCalcTest, InvalidTableValuesStopTheOptionAndAreNamedOnce) {
  TDBAccount& act = Account(-1.0f, -1.0f);
  act.Calculate();
  EXPECT_EQ(static_cast<TDBActOption*>(act.Options()[1])->OptionTableMsg(), dbotwmtDataError);
  EXPECT_EQ(act.Options()[1]->MonthlyValue(), Currency());
  EXPECT_EQ(NotationsFrom(act, kFirstCustomNotationCode),
            std::vector<std::string>{"For Option 1 and Option 2 the survivor benefit values at the client's age of 60 "
                                     "and spouse's age of 0 are invalid."});

  TDBAccount& one = Account(-1.0f, 1.0f);
  one.Calculate();
  EXPECT_EQ(NotationsFrom(one, kFirstCustomNotationCode),
            std::vector<std::string>{"For Option 1 the survivor benefit value at the client's age of 60 and spouse's "
                                     "age of 0 is invalid."});
}

TEST_F(DBOptionCalcTest, CustomisationAndShares) {
  TDBAccount& act = Account(0.9f, 1.0f, [](TDBPlan& aPlan) { aPlan.Options().Items(1)->SetClientPercent(-1); });
  act.Options()[1]->SetMonthlyValue(Currency(800));
  act.Calculate();
  // The percent of primary follows a customised monthly value.
  EXPECT_DOUBLE_EQ(act.Options()[1]->PercentOfPrimary(), 40);
  EXPECT_EQ(act.Options()[1]->CustomizedFlags(), unsigned{dbocfMonthlyValue});
  EXPECT_EQ(act.Options()[1]->CustomizedValues(), unsigned{dbocfPercentOfPrimary});
  // A negative client percent pays the client the primary value.
  EXPECT_EQ(act.Options()[2]->ClientValue(), Currency(2000));
  EXPECT_TRUE(act.Options()[2]->ClientValuePopsUpToPrimary());
  EXPECT_EQ(act.Options()[2]->ClientPercentStr("0.##"), "Pop-Up");
  EXPECT_EQ(act.Options()[1]->ClientPercentStr("0.##"), "100");

  std::string message;
  act.Options()[1]->SetSpousePercent(120, message);
  EXPECT_EQ(message,
            "The spouse's percent is above the maximum allowed value of 100%. The percentage has been set to the "
            "maximum value.");
  EXPECT_DOUBLE_EQ(act.Options()[1]->SpousePercent(), 100);
  act.Options()[1]->SetSpousePercent(-1, message);
  EXPECT_EQ(message, "");
  EXPECT_DOUBLE_EQ(act.Options()[1]->SpousePercent(), -1);
  EXPECT_THROW(act.Options()[0]->SetPercentOfPrimary(50), ERetirePlanException);
  EXPECT_THROW(act.Options()[1]->SetPreDivorceReductMonthlyValue(Currency(5)), ERetirePlanException);
}

TEST_F(DBOptionCalcTest, TheSpousesAmountStaysWithinThePlansCustomPercents) {
  TDBAccount& act = Account(0.9f, 1.0f, [](TDBPlan& aPlan) {
    aPlan.Options().Items(0)->SetMinCustomSpousePercent(25);
    aPlan.Options().Items(0)->SetMaxCustomSpousePercent(75);
    aPlan.Options().Items(0)->SetEditSpouseDollar(true);
  });
  act.Calculate();  // Option 1 pays 1,760
  std::string message;
  TDBActBaseOption& first = *act.Options()[1];
  first.SetSpouseDollar(Currency(1500), message);
  EXPECT_EQ(message,
            "The spouse's income is above the maximum values of $1,320 (75% of Option 1's income). The income has "
            "been set to the maximum value.");
  EXPECT_EQ(first.SpouseValue(), Currency(1320));
  first.SetSpouseDollar(Currency(100), message);
  EXPECT_EQ(message,
            "The spouse's income is below the minimum allowed value of $440. The income has been set to the minimum "
            "value.");
  first.SetSpouseDollar(Currency(600), message);
  EXPECT_EQ(message, "");
  act.Calculate();
  EXPECT_EQ(first.SpouseValue(), Currency(600));
  EXPECT_NEAR(first.SpousePercent(), 600.0 / 1760 * 100, 1e-9);
}

TEST_F(DBOptionCalcTest, ThePersonSavesAndPutsBackTheActiveOption) {
  TDBAccount& act = Account(0.9f, 1.0f);
  act.SetActiveOptionIdx(2);
  EXPECT_EQ(P.DBActiveOptionIdx(), 2);
  P.SetDBActiveOptionIdx(1);
  EXPECT_EQ(act.ActiveOptionIdx(), 1);
  // A person without a defined-benefit plan has no option to keep.
  P.SetPlanID(0);
  EXPECT_EQ(P.DBActiveOptionIdx(), -1);
  P.SetDBActiveOptionIdx(1);
}

TEST_F(DBOptionCalcTest, AHiddenActiveOptionSelectsTheDefault) {
  TDBAccount& act = Account(0.9f, 1.0f, [](TDBPlan& aPlan) {
    aPlan.PrimaryOption().SetName("Single Life");
    aPlan.Options().Items(0)->SetVisible(false);
    aPlan.DefaultOptions() = {"Option 2 full"};
    aPlan.Options().Items(1)->SetFullName("Option 2 full");
  });
  act.Calculate();
  EXPECT_FALSE(act.Options()[1]->Visible());
  act.SetActiveOptionIdx(1);
  EXPECT_EQ(act.ActiveOptionIdx(), 2);
  act.SetActiveOptionIdx(7);
  EXPECT_EQ(act.ActiveOptionIdx(), 2);
  EXPECT_EQ(act.ActiveOptionVisibleIdx(), 1);
  EXPECT_EQ(act.GetOptionList(true), (std::vector<std::pair<std::string, int>>{{"Single Life", 0}, {"Option 2", 2}}));
  act.SetActiveOptionVisibleIdx(0);
  EXPECT_EQ(act.ActiveOptionIdx(), 0);
  EXPECT_FALSE(act.SetActiveOptionName("option 1"));
  EXPECT_TRUE(act.SetActiveOptionName("option 2"));
  EXPECT_EQ(act.ActiveOptionName(), "Option 2");
}

}  // namespace
}  // namespace kivu
