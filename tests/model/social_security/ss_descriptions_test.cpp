#include "model/social_security/ss_descriptions.h"

#include <gtest/gtest.h>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_input_data.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// Two persons born 10 April 1965 and 10 October 1966.
struct DescriptionsTest : ::testing::Test {
  ScopedFixedClock Clock{D(2026, 12, 16)};
  TSSPerson Client{csClient}, Spouse{csSpouse};
  TSSActions C{&Client}, S{&Spouse};
  DescriptionsTest() {
    Client.SetDOB(D(1965, 4, 10));
    Spouse.SetDOB(D(1966, 10, 10));
  }
  static TSSAction& Add(TSSActions& aList, TSSActionType aType, TDateTime aDate, double aPaid) {
    auto a = std::make_unique<TSSAction>(aType, aDate, aPaid, 0);
    a->SetIncomeFV(aPaid);
    TSSAction& ref = *a;
    aList.Add(std::move(a));
    return ref;
  }
};

TEST_F(DescriptionsTest, SeparateSentences) {
  const TSSAction& file = Add(C, ssaFile, D(2027, 4, 1), 1850);
  EXPECT_EQ(TSSDescriptionCSSeparate::GetActionDescription(file),
            "At 62 (Apr 2027) file a standard application resulting in a benefit of $1,850.");
  // A single person: no name line.
  EXPECT_EQ(SSDescription(ssdtCSSeparate, C, "Ann", nullptr, ""), TSSDescriptionCSSeparate::GetActionDescription(file));
  // An early spousal benefit shows its reduced part, not the total it pays.
  TSSAction& spousal = Add(S, ssaSpousal, D(2029, 1, 1), 1900);
  spousal.SetDisplayIncome(612.4);
  EXPECT_EQ(TSSDescriptionCSSeparate::GetActionDescription(spousal),
            "At 62 and 3 months (Jan 2029) file for spousal benefits of $612.");
  // A recalculation has no sentence; only its notes appear.
  TSSAction& adj = Add(C, ssaEaringIncomePIAAdj, D(2032, 4, 1), 1);
  EXPECT_EQ(TSSDescriptionCSSeparate::GetActionDescription(adj), "");
  adj.AddNote(SS_EARNINGS_TEST_NOTE);
  EXPECT_EQ(TSSDescriptionCSSeparate::GetActionDescription(adj), SS_EARNINGS_TEST_NOTE);
  EXPECT_EQ(SSDescription(ssdtCSSeparate, C, "Ann", &S, "Bob"),
            std::string("Ann\r\n") + TSSDescriptionCSSeparate::GetActionDescription(file) + "\r\n" +
                SS_EARNINGS_TEST_NOTE + "\r\n\r\nBob\r\n" + TSSDescriptionCSSeparate::GetActionDescription(spousal));
}

TEST_F(DescriptionsTest, AgeTexts) {
  EXPECT_EQ(TSSDescriptionCSSeparate::GetAgeDescription(62, 0), "62");
  EXPECT_EQ(TSSDescriptionCSSeparate::GetAgeDescription(62, 1), "62 and 1 month");
  EXPECT_EQ(TSSDescriptionCSSeparate::GetAgeDescription(62, 3), "62 and 3 months");
  EXPECT_EQ(SSShortAgeDescription(62, 3), "62y 3m");
  EXPECT_EQ(SSShortAgeDescription(70, 0), "70y");
}

TEST_F(DescriptionsTest, TogetherPutsTheSpouseFirstInOneMonth) {
  Add(C, ssaFile, D(2029, 1, 1), 1500);
  Add(C, ssaCurrBenefits, D(2030, 1, 1), 1500);  // no sentence in this style
  Add(S, ssaSpousal, D(2029, 1, 1), 700);
  Add(S, ssaSurvivor, D(2040, 1, 1), 1800);
  EXPECT_EQ(SSDescription(ssdtCSTogether, C, "Ann", &S, "Bob"),
            "Bob files for spousal benefits of $700 at age 62y 3m.\r\n"
            "Ann files a standard application resulting in a benefit of $1,500 at age 63y 9m.\r\n"
            "Bob files for a survivor benefit of $1,800 at age 73y 3m.");
}

TEST_F(DescriptionsTest, ShortForm) {
  Add(C, ssaFile, D(2029, 1, 1), 1500);
  Add(C, ssaEaringIncomePIAAdj, D(2032, 4, 1), 1);
  Add(S, ssaSpousal, D(2029, 1, 1), 700);
  EXPECT_EQ(SSDescription(ssdtShort, C, "Ann", nullptr, ""), "63y 9m file");
  EXPECT_EQ(SSDescription(ssdtShort, C, "Ann", &S, "Bob"), "Ann 63y 9m file; Bob 62y 3m spousal");
}

TEST(SSDescriptionWriters, OnePerType) {
  const TSSDescriptions& all = TSSDescriptions::Instance();
  EXPECT_EQ(&all, &TSSDescriptions::Instance());
  ASSERT_EQ(all.Count(), 3);
  for (TSSDescriptionType t : {ssdtCSSeparate, ssdtCSTogether, ssdtShort}) {
    ASSERT_NE(all.ByType(t), nullptr);
    EXPECT_EQ(all.ByType(t)->DescriptionType(), t);
  }
  EXPECT_EQ(all.ByType(static_cast<TSSDescriptionType>(3)), nullptr);
}

}  // namespace
}  // namespace kivu
