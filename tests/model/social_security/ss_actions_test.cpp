#include "model/social_security/ss_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

std::unique_ptr<TSSAction> Act(TSSActionType aType, TDateTime aDate, double aIncome = 1000) {
  if (aType == ssaEaringIncomePIAAdj || aType == ssaEarnedIncomePIASpousalAdj)
    return std::make_unique<TSSPIAAdjAction>(aType, aDate, aIncome, 0);
  return std::make_unique<TSSAction>(aType, aDate, aIncome, 0);
}

struct ActionsTest : ::testing::Test {
  ScopedFixedClock Clock{D(2021, 6, 15)};
  TSSPerson Person{csClient};
  TSSActions Actions{&Person};
  ActionsTest() { Person.SetDOB(D(1960, 3, 1)); }

  std::vector<TSSActionType> InEffect(TDateTime aDate, int* aNext = nullptr) {
    std::vector<TSSAction*> found;
    int next = 0;
    Actions.GetActionsForDate(aDate, found, next);
    if (aNext) *aNext = next;
    std::vector<TSSActionType> types;
    for (TSSAction* a : found) types.push_back(a->ActionType());
    return types;
  }
};

TEST_F(ActionsTest, ActionsInEffect) {
  Actions.Add(Act(ssaFile, D(2024, 5, 1)));
  Actions.Add(Act(ssaSpousal, D(2026, 5, 1)));
  Actions.Add(Act(ssaEaringIncomePIAAdj, D(2030, 5, 1)));
  // The recalculation replaces the filing; with the spousal benefit the walk stops.
  EXPECT_EQ(InEffect(D(2031, 1, 1)), (std::vector<TSSActionType>{ssaSpousal, ssaEaringIncomePIAAdj}));
  int next = 0;
  // Before the recalculation the filing and the spousal benefit both pay, and
  // the set changes at the recalculation's month.
  EXPECT_EQ(InEffect(D(2027, 1, 1), &next), (std::vector<TSSActionType>{ssaFile, ssaSpousal}));
  EXPECT_EQ(next, static_cast<int>(D(2030, 5, 1)));
  EXPECT_EQ(InEffect(D(2024, 4, 1), &next), std::vector<TSSActionType>{});
  EXPECT_EQ(next, static_cast<int>(D(2024, 5, 1)));
  // The last action in effect leaves no next date.
  InEffect(D(2031, 1, 1), &next);
  EXPECT_EQ(next, kSSNoNextActionDate);
}

TEST_F(ActionsTest, ZeroIncomeAndSurvivorRules) {
  Actions.Add(Act(ssaFile, D(2024, 5, 1)));
  Actions.Add(Act(ssaFileSuspend, D(2025, 5, 1), 0));
  EXPECT_EQ(InEffect(D(2026, 1, 1)), std::vector<TSSActionType>{ssaFile});
  Actions.Add(Act(ssaSurvivor, D(2027, 5, 1)));
  Actions.Add(Act(ssaSpousal, D(2028, 5, 1)));
  // The survivor benefit ends the walk: the filing before it no longer counts.
  EXPECT_EQ(InEffect(D(2029, 1, 1)), (std::vector<TSSActionType>{ssaSurvivor, ssaSpousal}));
}

TEST_F(ActionsTest, SortingAndPreviousActions) {
  Actions.Add(Act(ssaSpousal, D(2025, 5, 20)));
  Actions.Add(Act(ssaRestrictedApplication, D(2025, 5, 1)));
  Actions.Add(Act(ssaFile, D(2025, 5, 10)));
  Actions.Add(Act(ssaEaringIncomePIAAdj, D(2027, 1, 1)));
  // Dates are kept as the first of the month; the filing leads the day, the
  // others keep the order they were added in.
  ASSERT_EQ(Actions.Count(), 4);
  EXPECT_EQ(Actions.Items(0)->ActionType(), ssaFile);
  EXPECT_EQ(Actions.Items(1)->ActionType(), ssaSpousal);
  EXPECT_EQ(Actions.Items(2)->ActionType(), ssaRestrictedApplication);
  EXPECT_EQ(Actions.Items(0)->Date(), D(2025, 5, 1));
  EXPECT_EQ(Actions.GetPrevAction(Actions.Items(0)), nullptr);
  EXPECT_EQ(Actions.GetPrevAction(Actions.Items(2)), Actions.Items(1));
  // The own recalculation goes back to the filing, past the other actions.
  EXPECT_EQ(Actions.GetPrevAction(Actions.Items(3)), Actions.Items(0));
  EXPECT_EQ(Actions.GetActionByType(ssaSpousal), Actions.Items(1));
  TSSAction stranger(ssaFile, D(2025, 1, 1), 1, 0);
  EXPECT_EQ(Actions.GetPrevAction(&stranger), nullptr);
}

TEST_F(ActionsTest, WithheldMonthsCountOnTheRecalculation) {
  Person.FLifeExpectAge = 90;
  Person.FSSIncomeFRA = Currency(2000);
  Person.Calculate();
  TSSPIAAdjAction* adj = Actions.AddEarnedIncomeAdj(Person, Now());
  ASSERT_NE(adj, nullptr);
  EXPECT_EQ(adj->Date(), Person.FFRAYearMonth);
  EXPECT_EQ(Actions.AddEarnedIncomeAdj(Person, Now()), adj);
  EXPECT_EQ(adj->EarnedIncomeAdjMonths(), 2);
  Actions.ResetEarnedIncomeAdj();
  EXPECT_EQ(adj->EarnedIncomeAdjMonths(), 0);
  // A full-retirement month on or after the end of life creates nothing.
  TSSPerson shortLife(csClient);
  shortLife.SetDOB(D(1960, 3, 1));
  shortLife.FLifeExpectAge = 66.5;
  shortLife.Calculate();
  TSSActions other(&shortLife);
  EXPECT_EQ(other.AddEarnedIncomeAdj(shortLife, Now()), nullptr);
  EXPECT_EQ(other.Count(), 0);
  // A recalculation month already past moves to next month.
  ScopedFixedClock later(D(2028, 2, 10));
  TSSActions late(&Person);
  EXPECT_EQ(late.AddEarnedIncomeSpousalAdj(Person, Now())->Date(), D(2028, 3, 1));
}

TEST(SSActionAges, BirthOnTheFirstCountsFromThePreviousMonth) {
  ScopedFixedClock clock(D(2021, 6, 15));
  TSocialSecurityData data;
  data.Client().SetDOB(D(1960, 3, 1));
  data.Client().FSSIncomeFRA = Currency(2000);
  data.CalcPersons();
  TSSPersonScenario person(&data, csClient);
  person.AddAction(std::make_unique<TSSAction>(ssaFile, D(2027, 2, 1), 2000, 0));
  person.AddAction(std::make_unique<TSSAction>(ssaFile, D(2022, 3, 1), 1400, 0));
  const TSSAction& atFRA = *person.Actions().Items(1);
  const TSSAction& early = *person.Actions().Items(0);
  EXPECT_EQ(atFRA.Years(), 67);
  EXPECT_EQ(atFRA.Months(), 0);
  EXPECT_EQ(atFRA.MonthsEarly(), 0);
  EXPECT_EQ(early.Years(), 62);
  EXPECT_EQ(early.Months(), 1);
  EXPECT_EQ(early.MonthsEarly(), 59);
  // Any other birth day counts from the birth month.
  TSSPerson mid(csClient);
  mid.SetDOB(D(1960, 3, 15));
  EXPECT_EQ(SSAgeMonthsAt(&mid, D(2022, 3, 1)), 62 * 12);
}

TEST(SSActionCopies, AssignKeepsKindsAndCounts) {
  TSSPerson person(csClient);
  TSSActions source(&person), copy(&person);
  source.Add(std::make_unique<TSSAction>(ssaFile, D(2030, 1, 1), 1500, 12));
  source.Add(std::make_unique<TSSPIAAdjAction>(ssaEaringIncomePIAAdj, D(2032, 1, 1), 1, 0));
  static_cast<TSSPIAAdjAction*>(source.Items(1))->IncEarnedIncomeAdjMonths();
  source.Items(0)->AddNote("(a note)");
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(0)->MonthsEarly(), 12);
  EXPECT_EQ(copy.Items(0)->Notes(), std::vector<std::string>{"(a note)"});
  auto* adj = dynamic_cast<TSSPIAAdjAction*>(copy.Items(1));
  ASSERT_NE(adj, nullptr);
  EXPECT_EQ(adj->EarnedIncomeAdjMonths(), 1);
  EXPECT_NE(copy.Items(0), source.Items(0));
}

TEST(SSActionNotes, SharedTextsInTheOrderAdded) {
  TSSAction action(ssaFile, D(2027, 1, 1), 1000, 0);
  const TSSNoteText shared = std::make_shared<const std::string>("(first)");
  action.AddNote(shared);
  action.AddNote(std::string("(second)"));
  action.AddNote(SSEarningsTestNoteText());
  action.AddNote(std::string("(fourth)"));
  EXPECT_EQ(action.Notes(), (std::vector<std::string>{"(first)", "(second)", SS_EARNINGS_TEST_NOTE, "(fourth)"}));
  EXPECT_EQ(action.Notes().Handle(0).get(), shared.get());
  EXPECT_TRUE(action.HasEarningsTestNote());
  EXPECT_TRUE(action.HasNote("(fourth)"));
  EXPECT_FALSE(action.HasNote("(fifth)"));
  // A copy shares the texts; the fixed note counts no references.
  const TSSAction copy(action);
  EXPECT_EQ(copy.Notes(), action.Notes());
  EXPECT_EQ(copy.Notes().Handle(1).get(), action.Notes().Handle(1).get());
  EXPECT_EQ(copy.Notes().Handle(2).use_count(), 0);
  std::vector<std::string> texts(copy.Notes().begin(), copy.Notes().end());
  EXPECT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3], "(fourth)");
}

TEST(SSActionNotes, RenewMakesTheActionOverAsNew) {
  TSSPerson person(csClient);
  person.SetDOB(D(1960, 3, 15));
  TSSActions actions(&person);
  actions.Add(std::make_unique<TSSAction>(ssaFile, D(2025, 6, 20), 1500, 12));
  TSSAction& used = *actions.Items(0);
  used.AddNote(std::string("(old)"));
  used.SetIncomeFV(1600);
  used.SetDisplayIncome(1700);
  std::vector<std::unique_ptr<TSSAction>> spare;
  actions.MoveItemsTo(spare);
  EXPECT_EQ(actions.Count(), 0);
  ASSERT_EQ(spare.size(), 1u);
  spare[0]->Renew(ssaSurvivor, D(2030, 2, 9), 900, 3);
  const TSSAction fresh(ssaSurvivor, D(2030, 2, 9), 900, 3);
  const TSSAction& renewed = *spare[0];
  EXPECT_EQ(renewed.ActionType(), fresh.ActionType());
  EXPECT_EQ(renewed.Date(), D(2030, 2, 1));
  EXPECT_EQ(renewed.DateInt(), fresh.DateInt());
  EXPECT_EQ(renewed.Income(), 900);
  EXPECT_EQ(renewed.IncomeFV(), 0);
  EXPECT_EQ(renewed.DisplayIncome(), 0);
  EXPECT_EQ(renewed.MonthsEarly(), 3);
  EXPECT_EQ(renewed.Years(), 0);
  EXPECT_EQ(renewed.Months(), 0);
  EXPECT_TRUE(renewed.SubjectToGPO());
  EXPECT_TRUE(renewed.Notes().empty());
}

// Adds aCount notes, "(<prefix>0)" and on, to aAction.
void AddNotes(TSSAction& aAction, int aCount, const char* aPrefix) {
  for (int i = 0; i < aCount; ++i) aAction.AddNote("(" + std::string(aPrefix) + std::to_string(i) + ")");
}

TEST(SSActionRepeats, ARepeatIsItsPatternAsItStands) {
  TSSPerson person(csClient);
  person.SetDOB(D(1960, 3, 15));
  // Note counts of the pattern and of the action repeated over: in place,
  // spilled past the two kept in place, and none.
  const struct {
    int PatternNotes, OldNotes;
  } cases[] = {{0, 0}, {1, 0}, {0, 2}, {1, 3}, {3, 1}, {3, 4}, {2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.PatternNotes) + " notes over " + std::to_string(c.OldNotes));
    TSSActions pattern(&person);
    pattern.Add(std::make_unique<TSSAction>(ssaSpousal, D(2025, 6, 20), 1500, 12));
    TSSAction& source = *pattern.Items(0);
    source.SetIncomeFV(1600);
    source.SetDisplayIncome(1700);
    AddNotes(source, c.PatternNotes, "p");
    TSSAction over(ssaFile, D(2031, 1, 1), 10, 0);
    over.SetAge(70, 3);
    AddNotes(over, c.OldNotes, "o");
    const TSSAction fresh(source, TSSAction::TRepeat{});
    over.Repeat(source);
    const TSSAction* const repeats[] = {&fresh, &over};
    for (const TSSAction* repeat : repeats) {
      EXPECT_EQ(repeat->ActionType(), ssaSpousal);
      EXPECT_TRUE(repeat->SubjectToGPO());
      EXPECT_EQ(repeat->Date(), D(2025, 6, 1));
      EXPECT_EQ(repeat->DateInt(), source.DateInt());
      EXPECT_EQ(repeat->Income(), 1500);
      EXPECT_EQ(repeat->IncomeFV(), 1600);
      EXPECT_EQ(repeat->DisplayIncome(), 1700);
      EXPECT_EQ(repeat->MonthsEarly(), 12);
      EXPECT_EQ(repeat->Years() * 12 + repeat->Months(), source.Years() * 12 + source.Months());
      EXPECT_TRUE(repeat->Notes() == source.Notes());
      EXPECT_EQ(repeat->Notes().size(), static_cast<std::size_t>(c.PatternNotes));
    }
  }
  // Added as aged, a repeat keeps the age it has; added plainly, it gets the
  // list's person's.
  TSSPerson older(csSpouse);
  older.SetDOB(D(1950, 3, 15));
  TSSActions list(&older);
  TSSActions source(&person);
  source.Add(std::make_unique<TSSAction>(ssaFile, D(2025, 6, 1), 1500, 0));
  list.AddAged(std::make_unique<TSSAction>(*source.Items(0), TSSAction::TRepeat{}));
  list.Add(std::make_unique<TSSAction>(*source.Items(0), TSSAction::TRepeat{}));
  EXPECT_EQ(list.Items(0)->Years(), 65);
  EXPECT_EQ(list.Items(1)->Years(), 75);
}

}  // namespace
}  // namespace kivu
