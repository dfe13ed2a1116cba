#include "model/social_security/ss_calcs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "platform/async/task.h"
#include "model/social_security/failing_allocation.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

const TSSAction* ActionOf(const TSSScenario& aScenario, TClientSpouse aCS, TSSActionType aType) {
  return aScenario.GetPerson(aCS).Actions().GetActionByType(aType);
}

// The driver with the list's plain scan for duplicates, to hold the index to.
class TPlainScanCalcs : public TSocialSecurityCalcs {
public:
  using TSocialSecurityCalcs::TSocialSecurityCalcs;

protected:
  int IndexOfMatching(const TSSScenario& aCandidate) const override {
    const TSSScenario* found = const_cast<TPlainScanCalcs*>(this)->GeneratedScenarios().FindMatching(aCandidate);
    return found ? const_cast<TPlainScanCalcs*>(this)->GeneratedScenarios().IndexOf(found) : -1;
  }
};

// Client and spouse calculated on 16 December 2026 without COLA.
struct SSCalcsTest : ::testing::Test {
  ScopedFixedClock Clock{D(2026, 12, 16)};
  TSocialSecurityData Data;

  void Single(TDateTime aDOB, TScenarioFrequency aFreq, double aPIA = 2000) {
    Data.FCOLAMethod = ssimZero;
    Data.FScenarioFreq = aFreq;
    Data.Client().SetDOB(aDOB);
    Data.Client().FSSIncomeFRA = Currency(aPIA);
  }
  // Both 61 and born mid-month, PIAs 2,400 and 1,200, life expectancies 90 and 92.
  void Couple(TScenarioFrequency aFreq) {
    Single(D(1965, 3, 15), aFreq, 2400);
    Data.FIncludeSpouse = true;
    Data.Client().FLifeExpectAge = 90;
    Data.Spouse().SetDOB(D(1965, 8, 15));
    Data.Spouse().FSSIncomeFRA = Currency(1200);
    Data.Spouse().FLifeExpectAge = 92;
  }
  TSSGenScenarios& Generate(TSocialSecurityCalcs& aCalcs) {
    Data.CalcPersons();
    aCalcs.GenerateScenarios();
    return aCalcs.GeneratedScenarios();
  }
};

// ---- Claim dates ----

TEST_F(SSCalcsTest, SingleClientGetsOneScenarioPerClaimDatePlusTheFullRetirementMonth) {
  // Born mid-month: July 2028 to June 2036, FRA June 2033 off the grid;
  // born on the 2nd: June 2028 to June 2036, FRA on it; born on the 1st:
  // each age a month earlier (May 2036 at 70, FRA May 2033).
  const std::tuple<int, TScenarioFrequency, int> cases[] = {
      {15, sfAnnual, 10}, {15, sfQuarterly, 34}, {15, sfSemiannual, 18}, {15, sfMonthly, 96},
      {2, sfAnnual, 9},   {2, sfQuarterly, 33},  {2, sfSemiannual, 17},  {2, sfMonthly, 97},
      {1, sfAnnual, 10},  {1, sfQuarterly, 34},  {1, sfSemiannual, 18},  {1, sfMonthly, 96},
      {15, sfQuick, 10}};
  for (const auto& [day, freq, expected] : cases) {
    TSocialSecurityData data;
    Data.Assign(data);
    Single(D(1966, 6, day), freq);
    TSocialSecurityCalcs calcs(&Data);
    TSSGenScenarios& list = Generate(calcs);
    ASSERT_EQ(list.Count(), expected) << "day " << day << " frequency " << freq;
    std::set<TDateTime> dates;
    for (const TSSScenario* s : list) {
      ASSERT_EQ(s->Client().Actions().Count(), 1);
      dates.insert(s->Client().Actions().First()->Date());
    }
    EXPECT_TRUE(dates.count(Data.Client().FEarliestStartDate)) << day << " " << freq;
    EXPECT_TRUE(dates.count(FirstDayOfMonth(Data.Client().FAge70Date))) << day << " " << freq;
    EXPECT_TRUE(dates.count(Data.Client().FFRAFirstDayOfMonth)) << day << " " << freq;
  }
}

TEST_F(SSCalcsTest, OwnActionCarriesItsReductionAndNote) {
  Single(D(1966, 6, 15), sfAnnual);
  TSocialSecurityCalcs calcs(&Data);
  const TSSScenario& first = *Generate(calcs).Items(0);
  const TSSAction& file = *first.Client().Actions().First();
  // July 2028 is 59 months before FRA (June 2033): 5/9 % for 36 months and
  // 5/12 % for 23: 29.5833 % less, the 591.67 taken as 591.70.
  EXPECT_EQ(file.Date(), D(2028, 7, 1));
  EXPECT_EQ(file.MonthsEarly(), 59);
  EXPECT_DOUBLE_EQ(file.Income(), 1408.30);
  ASSERT_EQ(file.Notes().size(), 1u);
  EXPECT_EQ(file.Notes()[0], "(The benefit was reduced from $2,000 to $1,408 for filing before reaching FRA.)");
}

TEST_F(SSCalcsTest, DuplicatesAreFoundAfterTheListChanged) {
  Single(D(1966, 6, 15), sfAnnual);
  TSocialSecurityCalcs calcs(&Data);
  TSSGenScenarios& list = Generate(calcs);
  const TDateTime first = list.Items(0)->Client().Actions().First()->Date();
  const TDateTime later = list.Items(5)->Client().Actions().First()->Date();
  list.Delete(0);
  const int count = list.Count();
  calcs.CreateSingleScenario(Data.Client(), later);
  EXPECT_EQ(list.Count(), count);
  calcs.CreateSingleScenario(Data.Client(), first);
  EXPECT_EQ(list.Count(), count + 1);
}

// A couple who both file keeps pairs of months made once, which generation
// does not look up: a pair made again afterwards is still found, in a list
// as generated and in one changed behind the driver's back.
TEST_F(SSCalcsTest, CouplePairsMadeAgainAreFoundInTheListAsGeneratedOrChanged) {
  // Monthly, the full retirement months repeat a pair of the loop; quarterly
  // they make a pair of their own. The list is changed first, or only after
  // more pairs were made again than a pass scans the list for.
  for (TScenarioFrequency freq : {sfMonthly, sfQuarterly})
    for (bool changeFirst : {true, false}) {
      SCOPED_TRACE(std::to_string(freq) + (changeFirst ? " changed first" : " changed last"));
      Couple(freq);
      TSocialSecurityCalcs calcs(&Data);
      TSSGenScenarios& list = Generate(calcs);
      ASSERT_GT(list.Count(), 10);
      auto pairOf = [&](int aIndex) {
        return std::pair{list.Items(aIndex)->OrigClientDate1(), list.Items(aIndex)->OrigSpouseDate1()};
      };
      auto makeAgain = [&](std::pair<TDateTime, TDateTime> aPair) {
        calcs.CreateCoupleScenario(Data.Client(), Data.Spouse(), aPair.first, aPair.second);
      };
      auto change = [&] {
        const int count = list.Count();
        const auto first = pairOf(0), fifth = pairOf(5);
        list.Delete(0);
        makeAgain(fifth);
        EXPECT_EQ(list.Count(), count - 1);
        makeAgain(first);
        EXPECT_EQ(list.Count(), count);
        makeAgain(first);
        EXPECT_EQ(list.Count(), count);
      };
      if (changeFirst) change();
      const int count = list.Count();
      for (int i : {count - 1, 0, count / 2, 3, count - 2, 1, 7}) {
        makeAgain(pairOf(i));
        ASSERT_EQ(list.Count(), count) << i;
      }
      if (!changeFirst) change();
    }
}

// ---- Couples ----

TEST_F(SSCalcsTest, MonthlyCoupleKeepsEveryPairOnceAndTheIndexKeepsWhatThePlainScanKeeps) {
  struct TCase {
    const char* Name;
    TScenarioFrequency Freq;
    int ClientLife;
    double SpousePIA;
    int Scenarios;  // 0: not pinned
  };
  const TCase cases[] = {
      {"monthly", sfMonthly, 90, 1200, 96 * 96},
      {"quarterly", sfQuarterly, 90, 1200, 0},
      // The client dies at 63: the spouse's own filings after the survivor
      // benefit are dropped, so pairs of different months make the same
      // actions (duplicates in the middle of the pairs).
      {"client dies at 63", sfMonthly, 63, 1200, 0},
      // Spousal benefits on both persons' parts.
      {"low-earning spouse", sfQuarterly, 90, 500, 0},
  };
  for (const TCase& c : cases) {
    Couple(c.Freq);
    Data.Client().FLifeExpectAge = c.ClientLife;
    Data.Spouse().FSSIncomeFRA = Currency(c.SpousePIA);
    TSocialSecurityCalcs indexed(&Data);
    TPlainScanCalcs plain(&Data);
    TSSGenScenarios& a = Generate(indexed);
    TSSGenScenarios& b = Generate(plain);
    if (c.Scenarios > 0) EXPECT_EQ(a.Count(), c.Scenarios) << c.Name;
    ASSERT_EQ(a.Count(), b.Count()) << c.Name;
    for (int i = 0; i < a.Count(); ++i) {
      ASSERT_TRUE(TSSScenarios::SameScenario(*a.Items(i), *b.Items(i))) << c.Name << " " << i;
      ASSERT_TRUE(TSSScenarios::SameScenario(*b.Items(i), *a.Items(i))) << c.Name << " " << i;
    }
  }
}

// Counts the candidates generation makes, each looked up among the kept
// scenarios (a dropped candidate's scenario is reused: CreateScenario does
// not count them).
class TCountingCalcs : public TSocialSecurityCalcs {
public:
  using TSocialSecurityCalcs::TSocialSecurityCalcs;
  mutable int Made = 0;

protected:
  int IndexOfMatching(const TSSScenario& aCandidate) const override {
    ++Made;
    return TSocialSecurityCalcs::IndexOfMatching(aCandidate);
  }
};

TEST_F(SSCalcsTest, BothFilingMakeEachPairOfMonthsInOneOrderOnly) {
  Couple(sfAnnual);
  TCountingCalcs calcs(&Data);
  TSSGenScenarios& list = Generate(calcs);
  std::set<std::pair<TDateTime, TDateTime>> pairs;
  for (const TSSScenario* s : list)
    pairs.insert({ActionOf(*s, csClient, ssaFile)->Date(), ActionOf(*s, csSpouse, ssaFile)->Date()});
  // Each pair of months once, and made once: the spouse-first order of a
  // pair would file in the client-first one's months, a duplicate.
  EXPECT_EQ(static_cast<int>(pairs.size()), list.Count());
  EXPECT_EQ(calcs.Made, list.Count());
}

// Everything a kept scenario's actions carry, notes and descriptions included.
std::string Portrait(const TSSScenario& aScenario) {
  std::string text;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TSSActions& actions = aScenario.GetPerson(cs).Actions();
    for (int i = 0; i < actions.Count(); ++i) {
      const TSSAction& a = *actions.Items(i);
      text += std::to_string(cs) + ":" + std::to_string(a.ActionType()) + "@" + std::to_string(a.DateInt()) + " " +
              std::to_string(a.Income()) + " " + std::to_string(a.DisplayIncome()) + " " +
              std::to_string(a.IncomeFV()) + " " + std::to_string(a.MonthsEarly()) + " " +
              std::to_string(a.Years()) + "y" + std::to_string(a.Months()) + (a.SubjectToGPO() ? " gpo" : "");
      for (const std::string& note : a.Notes()) text += " [" + note + "]";
      text += "\n";
    }
  }
  for (TSSDescriptionType type : {ssdtCSSeparate, ssdtCSTogether, ssdtShort})
    text += aScenario.GetDescription(type) + "\n";
  return text;
}

TEST_F(SSCalcsTest, ReusedCandidatesCarryNothingOfTheDroppedOnes) {
  // Every other candidate of this couple is dropped and its scenario and
  // actions make the next one: each kept scenario must be what a driver
  // that made it alone makes.
  Couple(sfQuarterly);
  Data.FCOLAMethod = ssimCustom;
  Data.FCOLACustomValue = 2.5;
  TSocialSecurityCalcs calcs(&Data);
  TSSGenScenarios& list = Generate(calcs);
  ASSERT_GT(list.Count(), 1000);
  int withNotes = 0;
  for (const TSSScenario* s : list) {
    TSocialSecurityCalcs alone(&Data);
    alone.CreateCoupleScenario(Data.Client(), Data.Spouse(), s->OrigClientDate1(), s->OrigSpouseDate1());
    ASSERT_EQ(alone.GeneratedScenarios().Count(), 1);
    ASSERT_EQ(Portrait(*s), Portrait(*alone.GeneratedScenarios().Items(0)));
    for (TClientSpouse cs : {csClient, csSpouse})
      for (int i = 0; i < s->GetPerson(cs).Actions().Count(); ++i)
        withNotes += s->GetPerson(cs).Actions().Items(i)->Notes().empty() ? 0 : 1;
  }
  EXPECT_GT(withNotes, list.Count());
}

// A couple's fresh pairs take their totals from the persons' tables by
// claiming month and make their actions only when read: read before the
// calculation, after it, or read and changed before it, each scenario is
// what a driver that made it alone and calculated it gives (figures,
// actions with the amounts first paid, notes and descriptions).
TEST_F(SSCalcsTest, ScenariosWhoseActionsWaitAreThoseMadeOneByOne) {
  enum TRead { rdAfter, rdBefore, rdChangedBefore };
  struct TCase {
    const char* Name;
    TRead Read;
  };
  const TCase cases[] = {{"read after the calculation", rdAfter},
                         {"read before it", rdBefore},
                         {"survivor benefit taken off before it", rdChangedBefore}};
  for (const TCase& c : cases) {
    Couple(sfQuarterly);
    Data.FCOLAMethod = ssimCustom;
    Data.FCOLACustomValue = 2.5;
    TSocialSecurityCalcs calcs(&Data);
    TSSGenScenarios& list = Generate(calcs);
    ASSERT_GT(list.Count(), 1000) << c.Name;
    int waiting = 0;
    for (const TSSScenario* s : list) waiting += s->ActionsDeferred() ? 1 : 0;
    // Only the pairs of a pattern's first filing are made at once.
    EXPECT_GT(waiting, list.Count() * 9 / 10) << c.Name;
    // Every third scenario is read early, so its neighbours still wait.
    const auto early = [&](int aIndex) { return c.Read != rdAfter && aIndex % 3 == 0; };
    const auto change = [](TSSScenario& aScenario) {
      TSSActions& actions = aScenario.Spouse().Actions();
      if (actions.Last()->ActionType() == ssaSurvivor) actions.Delete(actions.Count() - 1);
    };
    for (int i = 0; i < list.Count(); ++i) {
      if (!early(i)) continue;
      if (c.Read == rdChangedBefore)
        change(*list.Items(i));
      else
        ASSERT_GT(list.Items(i)->Client().Actions().Count(), 0);
    }
    list.CalculateAll(nullptr, calcs.RunNow());
    for (int i = 0; i < list.Count(); ++i) {
      TSSScenario& s = *list.Items(i);
      TSocialSecurityCalcs alone(&Data);
      alone.CreateCoupleScenario(Data.Client(), Data.Spouse(), s.OrigClientDate1(), s.OrigSpouseDate1());
      ASSERT_EQ(alone.GeneratedScenarios().Count(), 1);
      TSSScenario& made = *alone.GeneratedScenarios().Items(0);
      if (c.Read == rdChangedBefore && early(i)) change(made);
      alone.GeneratedScenarios().CalculateAll(nullptr, calcs.RunNow());
      const std::string where = std::string(c.Name) + " " + std::to_string(i);
      ASSERT_EQ(s.LifetimeIncome(), made.LifetimeIncome()) << where;
      ASSERT_EQ(s.IncomeStartDate(), made.IncomeStartDate()) << where;
      ASSERT_EQ(s.IncomeEndDate(), made.IncomeEndDate()) << where;
      ASSERT_EQ(Portrait(s), Portrait(made)) << where;
      ASSERT_EQ(s.TimeValueOfMoney(), made.TimeValueOfMoney()) << where;
    }
  }
}

// A scenario whose actions fail to be made (memory ran out) stays waiting
// for them: the next read makes them, rather than finding them "being made"
// for ever and hanging the page that reads it.
TEST_F(SSCalcsTest, ActionsThatFailToBeMadeAreMadeOnTheNextRead) {
  Couple(sfQuarterly);
  TSocialSecurityCalcs calcs(&Data);
  TSSGenScenarios& list = Generate(calcs);
  list.CalculateAll(nullptr, calcs.RunNow());
  TSSScenario* waiting = nullptr;
  for (int i = 0; i < list.Count() && !waiting; ++i)
    if (list.Items(i)->ActionsDeferred()) waiting = list.Items(i);
  ASSERT_NE(waiting, nullptr);
  // Actions take their memory from a pool that asks for more only now and
  // then: hold actions until it must, so that the next one made fails.
  const TSSScenario* made = nullptr;
  for (int i = 0; i < list.Count() && !made; ++i)
    if (!list.Items(i)->ActionsDeferred()) made = list.Items(i);
  ASSERT_NE(made, nullptr);
  const TSSAction& pattern = *made->Client().Actions().First();
  std::vector<std::unique_ptr<TSSAction>> held;
  held.reserve(1'000'000);
  bool full = false;
  while (!full && held.size() < 1'000'000) {
    test::TFailNextAllocation fail;
    try {
      held.push_back(std::make_unique<TSSAction>(pattern, TSSAction::TRepeat{}));
    } catch (const std::bad_alloc&) {
      full = true;
    }
  }
  ASSERT_TRUE(full);
  {
    test::TFailNextAllocation fail;
    EXPECT_THROW(waiting->Client(), std::bad_alloc);
    EXPECT_TRUE(fail.Failed());
  }
  EXPECT_TRUE(waiting->ActionsDeferred());
  ASSERT_GT(waiting->Client().Actions().Count(), 0);
  EXPECT_FALSE(waiting->ActionsDeferred());
  TSocialSecurityCalcs alone(&Data);
  alone.CreateCoupleScenario(Data.Client(), Data.Spouse(), waiting->OrigClientDate1(), waiting->OrigSpouseDate1());
  ASSERT_EQ(alone.GeneratedScenarios().Count(), 1);
  alone.GeneratedScenarios().CalculateAll(nullptr, calcs.RunNow());
  EXPECT_EQ(Portrait(*waiting), Portrait(*alone.GeneratedScenarios().Items(0)));
  EXPECT_EQ(waiting->LifetimeIncome(), alone.GeneratedScenarios().Items(0)->LifetimeIncome());
}

// The next run gives the saved IDs to the scenarios of the same claiming
// months, comparing their actions without making those generation left
// for later.
TEST_F(SSCalcsTest, SavedScenariosAreMatchedWithoutMakingTheGeneratedActions) {
  Couple(sfQuarterly);
  Data.CalcPersons();
  TSocialSecurityCalcs calcs(&Data);
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  const int count = list.Count();
  std::vector<std::pair<TDateTime, TDateTime>> pairs;
  int id = 100;
  for (int i : {0, count / 3, count / 2, count - 1}) {
    list.Items(i)->SetID(id++);
    pairs.push_back({list.Items(i)->OrigClientDate1(), list.Items(i)->OrigSpouseDate1()});
  }
  calcs.SaveGeneratedScenarios();
  calcs.Calculate();
  int waiting = 0;
  for (const TSSScenario* s : list) waiting += s->ActionsDeferred() ? 1 : 0;
  EXPECT_GT(waiting, list.Count() * 9 / 10);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const TSSScenario* tagged = list.ByID(100 + static_cast<int>(k));
    ASSERT_NE(tagged, nullptr) << k;
    EXPECT_EQ(std::make_pair(tagged->OrigClientDate1(), tagged->OrigSpouseDate1()), pairs[k]) << k;
    EXPECT_TRUE(TSSScenarios::SameScenario(*calcs.SavedScenarios1().ByID(tagged->ID()), *tagged)) << k;
  }
}

TEST_F(SSCalcsTest, CoupleCases) {
  // Spouse without a benefit of her own: she takes a spousal benefit, never
  // before the client files.
  {
    Couple(sfAnnual);
    Data.Spouse().FBenefitMethod = ssbmNone;
    TSocialSecurityCalcs calcs(&Data);
    TSSGenScenarios& list = Generate(calcs);
    ASSERT_GT(list.Count(), 0);
    for (const TSSScenario* s : list) {
      const TSSAction* spousal = ActionOf(*s, csSpouse, ssaSpousal);
      ASSERT_NE(spousal, nullptr);
      EXPECT_EQ(ActionOf(*s, csSpouse, ssaFile), nullptr);
      EXPECT_GE(spousal->Date(), ActionOf(*s, csClient, ssaFile)->Date());
    }
  }
  // Equal life expectancy dates: no survivor.
  {
    Couple(sfAnnual);
    Data.Spouse().SetDOB(Data.Client().DOB());
    Data.Spouse().FLifeExpectAge = Data.Client().FLifeExpectAge;
    TSocialSecurityCalcs calcs(&Data);
    for (const TSSScenario* s : Generate(calcs)) {
      EXPECT_EQ(ActionOf(*s, csClient, ssaSurvivor), nullptr);
      EXPECT_EQ(ActionOf(*s, csSpouse, ssaSurvivor), nullptr);
    }
  }
  // The spouse outlives the client by two years: her survivor benefit is the
  // client's, but never below 82.5 % of his PIA (1,980).
  {
    Couple(sfAnnual);
    TSocialSecurityCalcs calcs(&Data);
    int raised = 0, kept = 0;
    for (const TSSScenario* s : Generate(calcs)) {
      const TSSAction* survivor = ActionOf(*s, csSpouse, ssaSurvivor);
      ASSERT_NE(survivor, nullptr);
      EXPECT_EQ(survivor->Date(), FirstDayOfNextMonth(Data.Client().FLifeExpectDate));
      EXPECT_EQ(s->Spouse().Actions().Last(), survivor);
      const double deceased = ActionOf(*s, csClient, ssaFile)->Income();
      if (deceased < 1980) {
        ++raised;
        EXPECT_DOUBLE_EQ(survivor->Income(), 1980);
        EXPECT_TRUE(survivor->HasNote("(The benefit was set to the minimum of 82.5% of the deceased spouse's PIA.)"));
      } else {
        ++kept;
        EXPECT_DOUBLE_EQ(survivor->Income(), deceased);
        EXPECT_TRUE(survivor->Notes().empty());
      }
    }
    EXPECT_GT(raised, 0);
    EXPECT_GT(kept, 0);
  }
}

TEST_F(SSCalcsTest, ExSpouseScenarioOnlyWhenTheOwnPIAIsBelowHalfTheExSpouses) {
  for (double own : {900.0, 1100.0}) {
    Single(D(1966, 6, 15), sfAnnual, own);
    Data.Client().FHasExSpouseBenes = true;
    Data.Client().FExSpousePIA = Currency(2000);
    TSocialSecurityCalcs calcs(&Data);
    int exSpouse = 0;
    for (const TSSScenario* s : Generate(calcs))
      if (ActionOf(*s, csClient, ssaSpousal) && !ActionOf(*s, csClient, ssaFile)) ++exSpouse;
    if (own < 1000)
      EXPECT_GT(exSpouse, 0);
    else
      EXPECT_EQ(exSpouse, 0);
  }
}

// SSA rounds every benefit amount down to the dime before the payment is cut
// to the dollar: half the worker's PIA, and the spousal amount after its
// reduction (25/36 of 1 % a month for 36 months, 5/12 of 1 % beyond).
TEST_F(SSCalcsTest, SpousalAmountsAreWholeDimes) {
  struct Case {
    double WorkerPIA;
    TDateTime Claim;
    double Half, Spousal;
  } cases[] = {
      // 1,000.50 x (1 - 35 %) = 650.325 -> 650.30 (60 months early, at 62)
      {2001, D(2027, 6, 1), 1000.50, 650.30},
      // half of 2,000.30 = 1,000.15 -> 1,000.10; x 75 % (36 months) = 750.075 -> 750.00
      {2000.30, D(2029, 6, 1), 1000.10, 750.00},
      // at the full retirement age: 1,000.10 unreduced
      {2000.30, D(2032, 6, 1), 1000.10, 1000.10},
      // 918.50 x 70 % (48 months) = 642.95 -> 642.90
      {1837, D(2028, 6, 1), 918.50, 642.90},
  };
  for (const Case& c : cases) {
    Single(D(1962, 6, 2), sfAnnual, c.WorkerPIA);
    Data.FIncludeSpouse = true;
    // Born 2 June 1965: full retirement age 67 in June 2032.
    Data.Spouse().SetDOB(D(1965, 6, 2));
    Data.Spouse().FSSIncomeFRA = Currency(0);
    Data.CalcPersons();
    SCOPED_TRACE(c.WorkerPIA);
    const Currency half = Data.Client().GetSpousalBenefit(Data.Spouse(), false);
    EXPECT_EQ(half, Currency(c.Half));
    TSocialSecurityCalcs calcs(&Data);
    std::unique_ptr<TSSAction> action = calcs.CreateSpousalAction(Data.Spouse(), 0, half.ToDouble(), c.Claim);
    EXPECT_NEAR(action->Income(), c.Spousal, 1e-9);
  }
}

TEST(SSCalcsWidow, SurvivorBenefitByAgeAtTheSurvivorDate) {
  ScopedFixedClock clock(D(2022, 12, 16));
  TSocialSecurityData data;
  data.FCOLAMethod = ssimZero;
  data.FScenarioFreq = sfAnnual;
  TSSClient& client = data.Client();
  client.FHasWidowBenes = true;
  client.FPredeceasedPIA = Currency(2000);
  // Born 1957: survivor full retirement age 66 and 2 months. The reduced
  // amount is a benefit amount, rounded down to the dime.
  const std::tuple<TDateTime, TDateTime, double, double> cases[] = {
      // exactly 66: 2,000 x (0.285 x 72/74 + 0.715) = 1,984.5946 -> 1,984.50
      {D(1957, 3, 15), D(2023, 3, 1), 0.285 * 72 / 74 + 0.715, 1984.50},
      {D(1957, 3, 15), D(2023, 5, 1), 1.0, 2000},  // at the survivor FRA
      {D(1957, 3, 15), D(2024, 1, 1), 1.0, 2000},  // above it
      {D(1963, 3, 15), D(2023, 3, 1), 0.715, 1430},  // exactly 60: 2,000 x 71.5 %
      // born on the 1st, 60 and a month: 2,000 x (0.285/84 + 0.715) = 1,436.7857 -> 1,436.70
      {D(1963, 3, 1), D(2023, 3, 1), 0.285 / 84 + 0.715, 1436.70},
  };
  for (const auto& [dob, when, factor, amount] : cases) {
    client.SetDOB(dob);
    data.CalcPersons();
    TSocialSecurityCalcs calcs(&data);
    calcs.CreateWidowScenario(when, 0);
    ASSERT_EQ(calcs.GeneratedScenarios().Count(), 1);
    const TSSAction* survivor = ActionOf(*calcs.GeneratedScenarios().Items(0), csClient, ssaSurvivor);
    ASSERT_NE(survivor, nullptr);
    EXPECT_NEAR(survivor->Income(), amount, 0.0001);
    EXPECT_EQ(survivor->Notes().empty(), factor == 1.0);
  }
  EXPECT_NEAR(0.285 * 72 / 74 + 0.715, 0.9923, 0.00005);
}

TEST(SSCalcsWidow, WidowWithoutAnOwnBenefitGeneratesFromSixty) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  data.FScenarioFreq = sfAnnual;
  data.Client().SetDOB(D(1968, 3, 15));
  data.Client().FBenefitMethod = ssbmNone;
  data.Client().FHasWidowBenes = true;
  data.Client().FPredeceasedPIA = Currency(2000);
  data.CalcPersons();
  TSocialSecurityCalcs calcs(&data);
  calcs.GenerateScenarios();
  ASSERT_GT(calcs.GeneratedScenarios().Count(), 0);
  TDateTime first = 0;
  for (const TSSScenario* s : calcs.GeneratedScenarios()) {
    const TSSAction* survivor = ActionOf(*s, csClient, ssaSurvivor);
    ASSERT_NE(survivor, nullptr);
    if (first == 0 || survivor->Date() < first) first = survivor->Date();
  }
  EXPECT_EQ(first, D(2028, 4, 1));
}

// ---- The index against the plain scan ----

TEST(SSScenarioIndex, FindsTheFirstKeptScenarioThePlainScanFinds) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  data.FIncludeSpouse = true;
  data.Client().SetDOB(D(1965, 3, 15));
  data.Spouse().SetDOB(D(1965, 8, 15));
  data.CalcPersons();
  struct A {
    TClientSpouse cs;
    TSSActionType type;
    int month;
    double income;
  };
  auto make = [&](std::initializer_list<A> aActions) {
    auto s = std::make_unique<TSSScenario>(&data, 0, 0);
    for (const A& a : aActions)
      s->GetPerson(a.cs).Actions().Add(std::make_unique<TSSAction>(a.type, D(2028, a.month, 1), a.income, 0));
    return s;
  };
  const A f1{csClient, ssaFile, 1, 1000}, f2{csClient, ssaFile, 2, 1000}, s1{csSpouse, ssaFile, 1, 500};
  const A sv{csSpouse, ssaSurvivor, 9, 1000}, cur{csClient, ssaCurrBenefits, 1, 800};
  const A f1near{csClient, ssaFile, 1, 1000.005}, f1far{csClient, ssaFile, 1, 1000.01};
  struct Case {
    std::vector<std::vector<A>> kept;
    std::vector<A> candidate;
    int expected;
  };
  const Case cases[] = {
      {{{f1, s1}}, {f1, s1}, 0},
      {{{f1}}, {f1, s1, sv}, 0},         // a subset of the candidate's actions
      {{{f1, s1, sv}}, {f1, s1}, -1},    // one direction only
      {{{f2}, {cur}}, {f1}, 1},          // no comparable actions: matches everything
      {{{cur}, {f1}}, {f1}, 0},          // the first in list order
      {{{s1}, {f1, s1}}, {f1, s1}, 0},   // filed under different keys, the earlier wins
      {{{f1, s1}, {s1}}, {f1, s1}, 0},
      {{{f2, s1}, {s1}}, {f1, s1}, 1},
      {{{f1}}, {f1near}, 0},             // incomes within the tolerance
      {{{f1}}, {f1far}, -1},
      {{{f1}}, {f2}, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    TSSScenarios list;
    TSSScenarioIndex index;
    for (const std::vector<A>& k : c.kept) {
      auto s = std::make_unique<TSSScenario>(&data, 0, 0);
      for (const A& a : k)
        s->GetPerson(a.cs).Actions().Add(std::make_unique<TSSAction>(a.type, D(2028, a.month, 1), a.income, 0));
      list.Add(std::move(s));
      index.Add(*list.Items(list.Count() - 1), list.Count() - 1);
    }
    std::unique_ptr<TSSScenario> candidate = make({});
    for (const A& a : c.candidate)
      candidate->GetPerson(a.cs).Actions().Add(std::make_unique<TSSAction>(a.type, D(2028, a.month, 1), a.income, 0));
    const TSSScenario* plain = list.FindMatching(*candidate);
    EXPECT_EQ(plain ? list.IndexOf(plain) : -1, c.expected) << "case " << n;
    EXPECT_EQ(index.FindMatching(list, *candidate), c.expected) << "case " << n;
    ++n;
  }
}

// ---- Comparison and quick selects ----

TEST_F(SSCalcsTest, HighestIncomeKeepsTheEarlierOfEquals) {
  Single(D(1966, 6, 15), sfAnnual);
  Data.CalcPersons();
  TSSGenScenarios list;
  for (int i = 0; i < 2; ++i) {
    auto s = std::make_unique<TSSScenario>(&Data, 0, 0);
    s->Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, D(2030, 1, 1), 1500, 0));
    list.Add(std::move(s));
  }
  list.CalculateAll();
  ASSERT_GT(list.Items(0)->LifetimeIncome(), 0);
  EXPECT_EQ(list.HighestIncome(), list.Items(0));
  // Spread over the runs of a pool, the first of the equals still wins.
  TSSGenScenarios many;
  for (int i = 0; i < 64; ++i) {
    auto s = std::make_unique<TSSScenario>(&Data, 0, 0);
    s->Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, D(2030, 1, 1), 1500, 0));
    many.Add(std::move(s));
  }
  async::ThreadPool pool(4);
  many.CalculateAll(&pool);
  EXPECT_EQ(many.HighestIncome(), many.Items(0));
  TSSQuickSelectHighest highest;
  EXPECT_TRUE(highest.Compare(list, 0));
  EXPECT_FALSE(highest.Compare(list, 1));
  highest.Resolve(list);
  EXPECT_EQ(highest.Tag(), 0);
  EXPECT_EQ(highest.Scenario(), list.Items(0));
}

TEST_F(SSCalcsTest, QuickSelectsOfASingleClient) {
  Single(D(1966, 6, 15), sfAnnual);
  Data.Client().FLifeExpectAge = 90;
  TSocialSecurityCalcs calcs(&Data);
  Data.CalcPersons();
  calcs.Calculate();
  calcs.UpdateQuickSelectScenarios();
  TSSQuickSelectManager& m = calcs.QuickSelectManager();
  for (TSSQuickSelectType t : {qstEarlyClientLateSpouse, qstLateClientEarlySpouse, qstClientSpouseFRA, qstHighestReal,
                               qstLowestReal, qstHighestInvestment, qstLowestInvestment})
    EXPECT_EQ(m.GetQuickSelectByType(t)->Scenario(), nullptr) << t;
  const TSSScenario* fra = m.GetQuickSelectByType(qstClientFRA)->Scenario();
  ASSERT_NE(fra, nullptr);
  EXPECT_EQ(fra->Client().Actions().First()->Date(), Data.Client().FFRAFirstDayOfMonth);
  EXPECT_EQ(fra->TagName(), "Client FRA");
  // Filing at the earliest start pays least over a life to 90: the later
  // criterion's name, both numbers.
  const TSSScenario* earliest = m.GetQuickSelectByType(qstEarliest)->Scenario();
  ASSERT_EQ(earliest, m.GetQuickSelectByType(qstLowest)->Scenario());
  EXPECT_EQ(earliest->TagName(), "Lowest Total Income");
  EXPECT_EQ(earliest->QuickSelectIds(), (std::vector<int>{0, 5}));
  EXPECT_EQ(m.GetQuickSelectByType(qstHighest)->Scenario(), calcs.GeneratedScenarios().HighestIncome());
  EXPECT_EQ(m.GetQuickSelectByType(qstLatest)->Scenario()->Client().Actions().First()->Date(),
            FirstDayOfMonth(Data.Client().FAge70Date));

  // Without a scenario filing in the full-retirement month nothing is "Client FRA".
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  list.Delete(list.IndexOf(fra));
  for (TSSScenario* s : list) s->SetTagName("");
  calcs.UpdateQuickSelectScenarios();
  EXPECT_EQ(m.GetQuickSelectByType(qstClientFRA)->Scenario(), nullptr);
  EXPECT_EQ(m.GetQuickSelectByType(qstClientFRA)->Tag(), -1);
  for (const TSSScenario* s : list) EXPECT_NE(s->TagName(), "Client FRA");
}

TEST_F(SSCalcsTest, PresentValueCriteriaOnlyUnderTheirAnalysis) {
  Single(D(1966, 6, 15), sfAnnual);
  Data.FRetireCOLA = 3;
  Data.FRetireROR = 6;
  TSocialSecurityCalcs calcs(&Data);
  Data.CalcPersons();
  calcs.Calculate();
  for (TSSCompareIncomeMethod method : {sscaTimeValueMoney, sscaLumpSumInvestment}) {
    Data.FCalcAnalysis = method;
    calcs.UpdateScenarioAnalysis();
    EXPECT_DOUBLE_EQ(calcs.GeneratedScenarios().Items(0)->TimeValueRate(), method == sscaTimeValueMoney ? 0.03 : 0.06);
    calcs.UpdateQuickSelectScenarios();
    TSSQuickSelectManager& m = calcs.QuickSelectManager();
    const bool real = method == sscaTimeValueMoney;
    EXPECT_EQ(m.GetQuickSelectByType(qstHighestReal)->Scenario() != nullptr, real);
    EXPECT_EQ(m.GetQuickSelectByType(qstLowestReal)->Scenario() != nullptr, real);
    EXPECT_EQ(m.GetQuickSelectByType(qstHighestInvestment)->Scenario() != nullptr, !real);
    EXPECT_EQ(m.GetQuickSelectByType(qstLowestInvestment)->Scenario() != nullptr, !real);
  }
}

// Each row against its scenario as it stands, for every scenario of the list.
void ExpectRowsOfTheScenarios(const TSSGenScenarios& aList, const std::string& aStep) {
  for (int i = 0; i < aList.Count(); ++i) {
    const TSSScenario& s = *aList.Items(i);
    const TSSScenarioRow& row = aList.Row(i);
    EXPECT_EQ(row.LifetimeIncome, s.LifetimeIncome()) << aStep << ", scenario " << i;
    EXPECT_EQ(row.IncomeStart, s.IncomeStartDate()) << aStep << ", scenario " << i;
    for (TClientSpouse cs : {csClient, csSpouse}) {
      const std::size_t k = cs == csSpouse ? 1 : 0;
      const TSSAction* first = s.GetPerson(cs).Actions().First();
      EXPECT_EQ(row.FirstPayment[k], s.GetPerson(cs).IncomeStartDate()) << aStep << ", scenario " << i;
      EXPECT_EQ(row.HasActions[k], first != nullptr) << aStep << ", scenario " << i;
      if (first) {
        EXPECT_EQ(row.FirstActionDay[k], first->DateInt()) << aStep << ", scenario " << i;
      }
    }
  }
}

TEST_F(SSCalcsTest, RowsFollowTheListAndItsCalculations) {
  Couple(sfAnnual);
  TSocialSecurityCalcs calcs(&Data);
  Data.CalcPersons();
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  ASSERT_GT(list.Count(), 4);
  ExpectRowsOfTheScenarios(list, "calculated");
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"the first scenario deleted", [&] { list.Delete(0); }},
      {"the first scenario filing otherwise, the list calculated again",
       [&] {
         TSSActions& actions = list.Items(0)->Client().Actions();
         while (actions.Count() > 0) actions.Delete(0);
         actions.Add(std::make_unique<TSSAction>(ssaFile, D(2034, 5, 1), 2500, 0));
         list.Items(0)->Invalidate();
         list.CalculateAll();
       }},
      // As many scenarios again, of other amounts.
      {"a larger benefit, generated and calculated again",
       [&] {
         Data.Client().FSSIncomeFRA = Currency(3100);
         Data.CalcPersons();
         calcs.Calculate();
       }},
  };
  for (const auto& step : steps) {
    const double before = list.Row(0).LifetimeIncome;
    step.change();
    EXPECT_NE(list.Row(0).LifetimeIncome, before) << step.step;
    ExpectRowsOfTheScenarios(list, step.step);
  }
}

TEST_F(SSCalcsTest, QuickSelectNumbersFollowTheCurrentChoicesOnly) {
  Couple(sfAnnual);
  TSocialSecurityCalcs calcs(&Data);
  Data.CalcPersons();
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  TSSQuickSelectManager& m = calcs.QuickSelectManager();
  const auto expectNumbersOfTheChoices = [&](const char* aStep) {
    for (const TSSQuickSelectBase* q : m.QuickSelects()) {
      if (!q->Scenario()) continue;
      EXPECT_EQ(list.Items(q->Tag()), q->Scenario()) << aStep << ", " << q->TagName();
    }
    for (int i = 0; i < list.Count(); ++i) {
      std::set<int> chosenBy;
      for (const TSSQuickSelectBase* q : m.QuickSelects())
        if (q->Scenario() == list.Items(i)) chosenBy.insert(static_cast<int>(q->SelectType()));
      const std::vector<int>& ids = list.Items(i)->QuickSelectIds();
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), chosenBy) << aStep << ", scenario " << i;
    }
  };
  // The first of the highest and of the lowest lifetime incomes, and the
  // best of the scenarios filing both in their full-retirement months.
  const auto expectIncomeChoices = [&](const char* aStep) {
    int highest = 0, lowest = 0, bothFRA = -1;
    for (int i = 0; i < list.Count(); ++i) {
      const TSSScenario& s = *list.Items(i);
      if (s.LifetimeIncome() > list.Items(highest)->LifetimeIncome()) highest = i;
      if (s.LifetimeIncome() < list.Items(lowest)->LifetimeIncome()) lowest = i;
      const TSSAction* client = s.Client().Actions().First();
      const TSSAction* spouse = s.Spouse().Actions().First();
      const bool fra = client && spouse && client->Date() == Data.Client().FFRAFirstDayOfMonth &&
                       spouse->Date() == Data.Spouse().FFRAFirstDayOfMonth;
      if (fra && (bothFRA < 0 || s.LifetimeIncome() > list.Items(bothFRA)->LifetimeIncome())) bothFRA = i;
    }
    EXPECT_EQ(m.GetQuickSelectByType(qstHighest)->Tag(), highest) << aStep;
    EXPECT_EQ(m.GetQuickSelectByType(qstLowest)->Tag(), lowest) << aStep;
    EXPECT_EQ(m.GetQuickSelectByType(qstClientSpouseFRA)->Tag(), bothFRA) << aStep;
  };
  // First with present values compared, so that their criteria choose too.
  Data.FRetireCOLA = 3;
  Data.FCalcAnalysis = sscaTimeValueMoney;
  calcs.UpdateScenarioAnalysis();
  calcs.UpdateQuickSelectScenarios();
  ASSERT_NE(m.GetQuickSelectByType(qstHighestReal)->Scenario(), nullptr);
  ASSERT_NE(m.GetQuickSelectByType(qstClientSpouseFRA)->Scenario(), nullptr);
  expectNumbersOfTheChoices("present values compared");
  expectIncomeChoices("present values compared");
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      // Their choices stay in the list, without the numbers.
      {"present values no longer compared", [&] { Data.FCalcAnalysis = sscaNone; }},
      // Others take the places; the numbers of the old places go with them.
      {"the choices of the highest income and the earliest start deleted",
       [&] {
         std::set<const TSSScenario*> gone;
         for (TSSQuickSelectType type : {qstHighest, qstEarliest})
           gone.insert(m.GetQuickSelectByType(type)->Scenario());
         for (const TSSScenario* s : gone) list.Delete(list.IndexOf(s));
       }},
      {"generated again", [&] { calcs.Calculate(); }},
  };
  for (const auto& step : steps) {
    step.change();
    calcs.UpdateQuickSelectScenarios();
    expectNumbersOfTheChoices(step.step);
    expectIncomeChoices(step.step);
  }
}

// ---- Saving ----

TEST_F(SSCalcsTest, SavingNamesUntaggedScenariosAndPutsTheHighestFirst) {
  Single(D(1966, 6, 15), sfAnnual);
  TSocialSecurityCalcs calcs(&Data);
  Data.CalcPersons();
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  TSSScenario* highest = list.HighestIncome();
  ASSERT_NE(highest, nullptr);
  ASSERT_NE(highest, list.Items(3));
  list.Items(1)->SetID(11);
  list.Items(3)->SetID(12);
  list.Items(3)->SetTagName("SCENARIO 1");
  highest->SetID(13);
  highest->SetTagName("Highest Total Income");
  list.Items(0)->SetID(10);
  calcs.SaveGeneratedScenarios();
  TSSScenarios& saved = calcs.SavedScenarios1();
  ASSERT_EQ(saved.Count(), 4);
  EXPECT_EQ(saved.Items(0)->ID(), 13);
  EXPECT_EQ(saved.Items(0)->TagName(), "Highest Total Income");
  EXPECT_EQ(saved.ByID(10)->TagName(), "Scenario 2");
  EXPECT_EQ(saved.ByID(11)->TagName(), "Scenario 3");
  EXPECT_EQ(saved.ByID(12)->TagName(), "SCENARIO 1");
  EXPECT_EQ(list.Items(0)->TagName(), "Scenario 2");
  EXPECT_EQ(saved.IndexOfID(99), -1);

  // The next run gives the matching generated scenarios the saved IDs.
  calcs.Calculate();
  EXPECT_NE(calcs.GeneratedScenarios().ByID(12), nullptr);
  EXPECT_TRUE(TSSScenarios::SameScenario(*calcs.GeneratedScenarios().ByID(12), *saved.ByID(12)));
}

// The highest-income choice after a calculation, with and without a failed
// scenario (dropped before the choice), and once more after the comparison
// changes and the incomes are read from the scenarios.
TEST(SSScenarios, TheHighestIncomeSkipsFailedScenarios) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  data.Client().SetDOB(D(1965, 3, 15));
  data.Client().FLifeExpectAge = 85;
  data.CalcPersons();
  // Filing later pays fewer months: the first scenario has the highest income.
  auto fill = [&](TSSGenScenarios& aList) {
    for (int i = 0; i < 5; ++i) {
      auto s = std::make_unique<TSSScenario>(&data, 0, 0);
      s->Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, D(2028 + i, 1, 1), 1800, 0));
      aList.Add(std::move(s));
    }
  };
  TSSGenScenarios plain;
  fill(plain);
  plain.CalculateAll();
  ASSERT_EQ(plain.Count(), 5);
  EXPECT_EQ(plain.HighestIncome(), plain.Items(0));
  for (int i = 1; i < plain.Count(); ++i) EXPECT_GT(plain.Items(0)->LifetimeIncome(), plain.Items(i)->LifetimeIncome());

  TSSGenScenarios failing;
  fill(failing);
  failing.Items(0)->Client().SetHasCalcErrors(true);
  TSSScenario* second = failing.Items(1);
  failing.CalculateAll();
  ASSERT_EQ(failing.Count(), 4);
  EXPECT_EQ(failing.Items(0), second);
  EXPECT_EQ(failing.HighestIncome(), second);
  EXPECT_EQ(second->LifetimeIncome(), plain.Items(1)->LifetimeIncome());

  // A comparison changed after the calculation reads the scenarios again.
  failing.SetCompareIncomeMethod(sscaTimeValueMoney);
  failing.SetCompareIncomeMethod(sscaNone);
  EXPECT_EQ(failing.HighestIncome(), second);
}

TEST(SSScenarios, EmptyListSpansFromTheEndOf2099) {
  TSSScenarios list;
  EXPECT_EQ(list.IncomeStartDate(), D(2099, 12, 31));
  EXPECT_EQ(list.IncomeEndDate(), 0);
}

}  // namespace
}  // namespace kivu
