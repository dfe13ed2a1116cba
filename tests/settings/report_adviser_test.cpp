// Whom the reports name as the adviser: the client's adviser first, then
// the program user's profile, then the system account's full name; nobody
// when none has a name.
#include "settings/report_adviser.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(ReportAdviser, TheClientsAdviserThenTheProfileThenTheAccountsName) {
  struct TCase {
    const char* What;
    TAdviserName Client, Profile;
    const char* Account;
    const char* Name;
    bool OwnProfile;
  } const cases[] = {
      {"the client's adviser", {"Robin", "Vale"}, {"Pat", "Quill"}, "Morgan Lee", "Robin Vale", false},
      {"a client's adviser with a last name only", {"", "Vale"}, {"Pat", "Quill"}, "", "Vale", false},
      {"a client's adviser of blanks", {" ", " "}, {"Pat", "Quill"}, "", "Pat Quill", true},
      {"the profile", {}, {"Pat", "Quill"}, "Morgan Lee", "Pat Quill", true},
      {"a profile with a first name only", {}, {" Pat ", ""}, "Morgan Lee", "Pat", true},
      {"the account's name", {}, {}, "Morgan Lee", "Morgan Lee", true},
      {"nobody", {}, {" ", ""}, "  ", "", true},
  };
  for (const TCase& c : cases) {
    const TReportAdviser adviser = ChooseReportAdviser(c.Client, c.Profile, c.Account);
    EXPECT_EQ(adviser.Name(), c.Name) << c.What;
    EXPECT_EQ(adviser.OwnProfile, c.OwnProfile) << c.What;
  }
}

TEST(ReportAdviser, AFullNameSplitsBeforeItsLastWord) {
  struct TCase {
    const char *Full, *First, *Last;
  } const cases[] = {
      {"Morgan Lee", "Morgan", "Lee"},
      {"Ann Marie  Lee ", "Ann Marie", "Lee"},
      {"Cher", "", "Cher"},
      {"", "", ""},
  };
  for (const TCase& c : cases) {
    const TAdviserName name = SplitFullName(c.Full);
    EXPECT_EQ(name.FirstName, c.First) << c.Full;
    EXPECT_EQ(name.LastName, c.Last) << c.Full;
  }
}

}  // namespace
}  // namespace kivu
