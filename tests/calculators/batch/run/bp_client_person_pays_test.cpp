// The run's compact row list: every field of a row comes back as it was
// added (texts of every length, empty, with a zero byte or accents), a
// reused full row keeps nothing of the row before, the sorts are stable and
// case-insensitive, and erasing or re-dating a row leaves the others whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/batch/run/bp_client_person_pays.h"

namespace kivu::test {
namespace {

struct TAdded {
  TBPClientRec Client;
  TBPPersonRec Person;
  TBPPaycheckRec Paycheck;
};

TAdded MakeRow(int aClient, int aPersonType, const std::string& aFirst, const std::string& aLast) {
  TAdded r;
  r.Client.ClientId = aClient;
  r.Client.Firstname = aFirst;
  r.Client.Lastname = aLast;
  r.Client.State = "OH";
  r.Person.PersonId = aClient * 10 + aPersonType;
  r.Person.ClientId = aClient;
  r.Person.PersonTypeId = aPersonType;
  r.Person.DOB = 20000 + aClient;
  r.Person.RetireAge = 60 + aPersonType;
  r.Person.RetireMonth = 1 + aClient % 12;
  r.Paycheck = {aClient * 100 + aPersonType, r.Person.PersonId, 1 + aClient % 3};
  return r;
}

void Add(TClientPersonPays& aRows, const TAdded& aRow) { aRows.Add(aRow.Client, aRow.Person, aRow.Paycheck); }

void ExpectRow(const TClientPersonPay& aGot, const TAdded& aWant, const std::string& aCase) {
  SCOPED_TRACE(aCase);
  const TBPClientRec &c = aGot.Client, &wc = aWant.Client;
  EXPECT_EQ(c.ClientId, wc.ClientId);
  EXPECT_EQ(c.Firstname, wc.Firstname);
  EXPECT_EQ(c.Lastname, wc.Lastname);
  EXPECT_EQ(c.State, wc.State);
  EXPECT_EQ(c.Address, wc.Address);
  EXPECT_EQ(c.City, wc.City);
  EXPECT_EQ(c.Zip, wc.Zip);
  EXPECT_EQ(c.HomePhone, wc.HomePhone);
  const TBPPersonRec &p = aGot.Person, &wp = aWant.Person;
  EXPECT_EQ(p.PersonId, wp.PersonId);
  EXPECT_EQ(p.ClientId, wp.ClientId);
  EXPECT_EQ(p.PersonTypeId, wp.PersonTypeId);
  EXPECT_EQ(p.Email, wp.Email);
  EXPECT_EQ(p.DOB, wp.DOB);
  EXPECT_EQ(p.RetireAge, wp.RetireAge);
  EXPECT_EQ(p.RetireMonth, wp.RetireMonth);
  EXPECT_EQ(p.PaycheckValue, wp.PaycheckValue);
  EXPECT_EQ(p.PayPerYear, wp.PayPerYear);
  EXPECT_EQ(p.DCBalance, wp.DCBalance);
  EXPECT_EQ(p.DCRothBalance, wp.DCRothBalance);
  EXPECT_EQ(aGot.Paycheck.PaycheckId, aWant.Paycheck.PaycheckId);
  EXPECT_EQ(aGot.Paycheck.PersonId, aWant.Paycheck.PersonId);
  EXPECT_EQ(aGot.Paycheck.EmployerId, aWant.Paycheck.EmployerId);
}

TEST(ClientPersonPays, EveryFieldComesBackAsAddedIntoAFreshOrAReusedRow) {
  std::vector<TAdded> added;
  TAdded full = MakeRow(7, 0, "Ann", "O'Neil");
  full.Client.Address = "12 Main Street";
  full.Client.City = "Columbus";
  full.Client.Zip = "43004-1234";
  full.Client.HomePhone = "(614) 555-0100";
  full.Person.Email = "ann.oneil@example.com";
  full.Person.PaycheckValue = Currency(2345.6789);
  full.Person.PayPerYear = 26;
  full.Person.DCBalance = Currency(-12.5);
  full.Person.DCRothBalance = Currency(99999999.9999);
  added.push_back(full);
  added.push_back(MakeRow(8, 1, "", ""));  // texts empty
  // Lengths at the edges of one, two and three length bytes, a zero byte
  // and accented letters.
  TAdded odd = MakeRow(9, 0, std::string(127, 'a'), std::string(128, 'b'));
  odd.Client.Address = std::string(16383, 'c');
  odd.Client.City = std::string(16384, 'd');
  odd.Client.Zip = std::string("1\0002", 3);
  odd.Person.Email = "jos\xc3\xa9@exa\xc3\xb1o.example";
  added.push_back(odd);
  TClientPersonPays rows;
  for (const TAdded& r : added) Add(rows, r);
  rows.ShrinkToFit();
  ASSERT_EQ(rows.size(), added.size());
  // The reused row first holds the longest texts, then each row in turn.
  TClientPersonPay reused;
  rows.Read(2, reused);
  for (std::size_t i = 0; i < added.size(); ++i) {
    ExpectRow(rows.Row(i), added[i], "fresh row " + std::to_string(i));
    rows.Read(i, reused);
    ExpectRow(reused, added[i], "reused row " + std::to_string(i));
    EXPECT_EQ(rows.ClientId(i), added[i].Client.ClientId);
    EXPECT_EQ(rows.Firstname(i), added[i].Client.Firstname);
    EXPECT_EQ(rows.Lastname(i), added[i].Client.Lastname);
    EXPECT_EQ(rows.DOB(i), added[i].Person.DOB);
  }
}

std::vector<int> PersonIds(const TClientPersonPays& aRows) {
  std::vector<int> ids;
  for (std::size_t i = 0; i < aRows.size(); ++i) ids.push_back(aRows.Row(i).Person.PersonId);
  return ids;
}

TEST(ClientPersonPays, SortsAreStableAndNamesCompareWithoutCase) {
  // Client 3 and its spouse share the client's names and keep their order.
  const std::vector<TAdded> added = {MakeRow(3, 0, "Bea", "smith"), MakeRow(3, 1, "Bea", "smith"),
                                     MakeRow(1, 0, "ann", "Smith"), MakeRow(2, 0, "Carl", "Adams"),
                                     MakeRow(4, 0, "Abe", "SMITH")};
  TClientPersonPays rows;
  for (const TAdded& r : added) Add(rows, r);
  rows.SortByName();
  EXPECT_EQ(PersonIds(rows), (std::vector<int>{20, 40, 10, 30, 31}));
  rows.SortByID();
  EXPECT_EQ(PersonIds(rows), (std::vector<int>{10, 20, 30, 31, 40}));
  ExpectRow(rows.Row(3), added[1], "the spouse after both sorts");
}

TEST(ClientPersonPays, ErasingOrRedatingARowLeavesTheOthersWhole) {
  const std::vector<TAdded> added = {MakeRow(1, 0, "Ann", "Avery"), MakeRow(2, 0, "Bo", "Burke"),
                                     MakeRow(3, 0, "Cy", "Cole")};
  TClientPersonPays rows;
  for (const TAdded& r : added) Add(rows, r);
  rows.SetRetirement(2, 67, 12);
  rows.Erase(1);
  ASSERT_EQ(rows.size(), 2u);
  ExpectRow(rows.Row(0), added[0], "the first row");
  TAdded redated = added[2];
  redated.Person.RetireAge = 67;
  redated.Person.RetireMonth = 12;
  ExpectRow(rows.Row(1), redated, "the re-dated row");
  rows.Erase(0);
  rows.Erase(0);
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace kivu::test
