#include "model/tax/retire_act_tax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "shared/rtl/exceptions.h"
#include "tax_test_support.h"

namespace kivu {
namespace {

using tax_test::Money;

// Accounts of no manager. The lists compare them by identity and place
// their items by the accounts' run numbers, unset (-1) until a test numbers
// them, then by their addresses.
class TAccounts {
public:
  explicit TAccounts(int aCount) {
    for (int i = 0; i < aCount; ++i) FActs.push_back(std::make_unique<test::TSavingsAct>(nullptr, nullptr));
  }
  const TRetireAccount* operator[](int aIndex) const { return FActs[static_cast<size_t>(aIndex)].get(); }
  void Number(int aIndex, int aNumber) { FActs[static_cast<size_t>(aIndex)]->SetActIndex(aNumber); }
  // Numbers every account from aFirst on, as a run does from 0.
  void NumberFrom(int aFirst) {
    for (int i = 0; i < static_cast<int>(FActs.size()); ++i) Number(i, aFirst + i);
  }

private:
  std::vector<std::unique_ptr<test::TSavingsAct>> FActs;
};

TEST(RetireActTaxInfos, MergesByRequestTypeAndSumsSelectedTypes) {
  TRetireActTaxInfos infos;
  infos.Add(rartRequired, Money(1000), Money(800), Money(640), Money(200));
  infos.Add(rartRequired, Money(500), Money(500), Money(400), Money(0));
  infos.Add(rartTransfer, Money(3000), Money(3000), Money(2400), Money(0));
  infos.Add(rartFinalDist, Money(100), Money(0), Money(0), Money(100));
  ASSERT_EQ(infos.Count(), 3);
  const TRetireActTaxInfo* required = infos.ItemByType(rartRequired);
  ASSERT_NE(required, nullptr);
  EXPECT_EQ(required->PreTaxIncome(), Money(1500));
  EXPECT_EQ(required->TotalAfterTaxIncome(), Money(1240));
  EXPECT_EQ(infos.ItemByType(rartEOYRMD), nullptr);

  EXPECT_EQ(infos.GetTotalIncome({}, {}, rittPreTax), Money(4600));
  EXPECT_EQ(infos.GetTotalIncome({rartTransfer}, {}, rittPreTax), Money(3000));
  EXPECT_EQ(infos.GetTotalIncome({}, {rartTransfer}, rittPreTax), Money(1600));
  EXPECT_EQ(infos.GetTotalIncome({}, {}, rittAfterTax), Money(1240 + 2400 + 100));
  EXPECT_EQ(infos.GetTotalIncome({rartTransfer}, {rartTransfer}, rittPreTax), Money(0));

  // The plain Add appends without merging.
  infos.Add(rartRequired);
  EXPECT_EQ(infos.Count(), 4);
  EXPECT_THROW(infos.Items(4), EListError);
}

TEST(RetireActTaxInfo, AverageAndTotals) {
  TRetireActTaxInfo info(rartRestrictedNeed, Money(1000), Money(600), Money(500), Money(400));
  info.AverageValues(1.0 / 12);
  EXPECT_EQ(info.PreTaxIncome(), Money(83.33));
  EXPECT_EQ(info.TaxableIncome(), Money(50));
  EXPECT_EQ(info.TaxableAfterTaxIncome(), Money(41.67));
  EXPECT_EQ(info.NonTaxableIncome(), Money(33.33));
  EXPECT_EQ(info.GetTotalIncome(rittPreTax), Money(83.33));
  EXPECT_EQ(info.GetTotalIncome(rittAfterTax), Money(75));

  TRetireActTaxInfo copy(rartRequired);
  copy.Assign(info);
  EXPECT_EQ(copy.RequestType(), rartRestrictedNeed);
  copy.AddIncomes(info);
  EXPECT_EQ(copy.PreTaxIncome(), Money(166.66));
}

TEST(RetireActTaxes, MergesBySameAccountAndBracket) {
  const TAccounts acts(2);
  const TRetireAccount* first = acts[0];
  const TRetireAccount* second = acts[1];
  TRetireActTaxes taxes;
  taxes.Add(first, Money(100), Money(100), Money(78), Money(22), Money(0), 22);
  taxes.Add(first, Money(100), Money(100), Money(78), Money(22), Money(0), 22.00005);
  EXPECT_EQ(taxes.Count(), 1);
  taxes.Add(first, Money(100), Money(100), Money(76), Money(24), Money(0), 24);
  taxes.Add(second, Money(100), Money(100), Money(76), Money(24), Money(0), 24);
  ASSERT_EQ(taxes.Count(), 3);
  EXPECT_EQ(taxes.Items(0)->PreTax(), Money(200));
  EXPECT_EQ(taxes.Items(0)->TotalAfterTaxIncome(), Money(156));
  EXPECT_EQ(taxes.TaxesPaid(), Money(92));

  // A month summed into a period.
  TRetireActTaxes period;
  period.AddValues(taxes);
  period.AddValues(taxes);
  ASSERT_EQ(period.Count(), 3);
  EXPECT_EQ(period.TaxesPaid(), Money(184));

  TRetireActTaxes copy;
  copy.Add(second, Money(1), Money(1), Money(1), Money(1), Money(1), 10);
  copy.Assign(taxes);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.TaxesPaid(), Money(92));
}

TEST(RetireActTaxes, AnAmountGoesToItsAccountsFirstItemWithinTheBracketTolerance) {
  const TAccounts tags(3);
  struct TBooking {
    int Act;
    double Bracket;
  };
  // Accounts interleaved; brackets within and just beyond the tolerance.
  const TBooking bookings[] = {{0, 10}, {1, 10}, {0, 12},     {1, 10.00005}, {0, 10.0001},
                               {2, 12}, {0, 12.0002}, {1, 12}, {0, 12.0001}};
  struct TItem {
    int Act;
    double Bracket;
    double Taxes;
  };
  const TItem expected[] = {{0, 10, 2}, {1, 10, 2}, {0, 12, 2}, {2, 12, 1}, {0, 12.0002, 1}, {1, 12, 1}};
  TRetireActTaxes taxes;
  for (const TBooking& b : bookings) taxes.Add(tags[b.Act], Money(1), Money(1), Money(1), Money(1), Money(0), b.Bracket);
  const auto expectItems = [&](const TRetireActTaxes& aList, double aScale) {
    ASSERT_EQ(aList.Count(), 6);
    for (int i = 0; i < 6; ++i) {
      const TItem& item = expected[i];
      EXPECT_EQ(aList[i]->Act(), tags[item.Act]) << i;
      EXPECT_EQ(aList[i]->TaxBracket(), item.Bracket) << i;
      EXPECT_EQ(aList[i]->TaxesPaid(), Money(item.Taxes * aScale)) << i;
    }
  };
  expectItems(taxes, 1);
  // A copy and a sum into a list that already holds items find the same items.
  TRetireActTaxes copy;
  copy.Assign(taxes);
  expectItems(copy, 1);
  copy.AddValues(taxes);
  expectItems(copy, 2);
  for (const TBooking& b : bookings) copy.Add(tags[b.Act], Money(1), Money(1), Money(1), Money(1), Money(0), b.Bracket);
  expectItems(copy, 3);
  copy.Clear();
  copy.Add(tags[1], Money(1), Money(1), Money(1), Money(1), Money(0), 12);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy[0]->Act(), tags[1]);
  EXPECT_THROW(copy.Items(1), EListError);
  EXPECT_THROW(copy.Items(-1), EListError);
}

// Accounts whose addresses share a slot, more accounts than there are
// slots, and more than a slot can number: each booking still finds its own
// account's item, in a list made by Add, a copy of it and a sum into it.
TEST(RetireActTaxes, EveryAccountFindsItsOwnItemsHoweverManyShareTheirSlots) {
  // Unnumbered (placed by address), numbered from 0 as a run numbers them
  // (past the slots by address), and numbered from 30 (the two ways mixed).
  for (const int firstNumber : {-1, 0, 30}) {
    for (const int accounts : {2, 5, 31, 32, 33, 126, 127, 128, 300}) {
      SCOPED_TRACE(accounts);
      SCOPED_TRACE(firstNumber);
      TAccounts tags(accounts);
      if (firstNumber >= 0) tags.NumberFrom(firstNumber);
      TRetireActTaxes taxes;
      // Twice round, then once more in the other order and another bracket.
      for (int round = 0; round < 2; ++round)
        for (int i = 0; i < accounts; ++i)
          taxes.Add(tags[i], Money(i + 1), Money(i + 1), Money(1), Money(1),
                    Money(0), 12);
      for (int i = accounts - 1; i >= 0; --i)
        taxes.AddPayment(tags[i], {}, Money(i + 1));
      const auto expectItems = [&](const TRetireActTaxes& aList, int aScale) {
        ASSERT_EQ(aList.Count(), 2 * accounts);
        for (int i = 0; i < accounts; ++i) {
          const TRetireActTaxPaid& taxed = *aList[i];
          EXPECT_EQ(taxed.Act(), tags[i]) << i;
          EXPECT_EQ(taxed.PreTax(), Money(2 * (i + 1) * aScale)) << i;
          const TRetireActTaxPaid& untaxed = *aList[2 * accounts - 1 - i];
          EXPECT_EQ(untaxed.Act(), tags[i]) << i;
          EXPECT_EQ(untaxed.TaxBracket(), 0) << i;
          EXPECT_EQ(untaxed.NonTaxable(), Money((i + 1) * aScale)) << i;
          EXPECT_EQ(aList.MatchOf(taxed), i) << i;
        }
      };
      expectItems(taxes, 1);
      TRetireActTaxes copy;
      copy.Assign(taxes);
      expectItems(copy, 1);
      copy.AddValues(taxes);
      expectItems(copy, 2);
      for (int i = 0; i < accounts; ++i) {
        copy.Add(tags[i], Money(2 * (i + 1)), Money(0), Money(0), Money(0),
                 Money(0), 12);
        copy.AddPayment(tags[i], {}, Money(i + 1));
      }
      expectItems(copy, 3);
    }
  }
}

// An account numbered anew while a list holds its items (a household edit
// renumbers the run's accounts): the slots noted by the old numbers no
// longer tell where its items are, nor that an account has none, and the
// list looks for them among its accounts until it is emptied.
TEST(RetireActTaxes, AnAccountNumberedAnewStillFindsItsItems) {
  TAccounts acts(3);
  acts.NumberFrom(0);
  TRetireActTaxes taxes;
  taxes.Add(acts[0], Money(1), Money(1), Money(1), Money(1), Money(0), 12);
  taxes.Add(acts[1], Money(2), Money(2), Money(2), Money(2), Money(0), 12);
  TRetireActTaxes copy;
  copy.Assign(taxes);
  // The first two take each other's numbers, and the third the second's
  // new one (a list may hold accounts numbered by two runs).
  acts.Number(0, 1);
  acts.Number(1, 0);
  acts.Number(2, 0);
  for (TRetireActTaxes* list : {&taxes, &copy}) {
    list->Add(acts[0], Money(1), Money(1), Money(1), Money(1), Money(0), 12);
    list->AddPayment(acts[1], {}, Money(5));
    list->Add(acts[1], Money(2), Money(2), Money(2), Money(2), Money(0), 12);
    list->Add(acts[2], Money(3), Money(3), Money(3), Money(3), Money(0), 12);
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ((*list)[0]->Act(), acts[0]);
    EXPECT_EQ((*list)[0]->PreTax(), Money(2));
    EXPECT_EQ((*list)[1]->Act(), acts[1]);
    EXPECT_EQ((*list)[1]->PreTax(), Money(4));
    EXPECT_EQ((*list)[2]->Act(), acts[1]);
    EXPECT_EQ((*list)[2]->NonTaxable(), Money(5));
    EXPECT_EQ((*list)[3]->Act(), acts[2]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->MatchOf(*(*list)[i]), i) << i;
  }
  // Emptied and filled again, the list places its items by the new numbers.
  taxes.Clear();
  for (int round = 0; round < 2; ++round)
    for (int i = 2; i >= 0; --i) taxes.Add(acts[i], Money(1), Money(1), Money(1), Money(1), Money(0), 12);
  ASSERT_EQ(taxes.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(taxes[i]->Act(), acts[2 - i]) << i;
    EXPECT_EQ(taxes[i]->PreTax(), Money(2)) << i;
  }
}

TEST(RetireActTaxes, APaymentAddsAsItsTiersAndUntaxedPartOneByOne) {
  // Forty accounts, more than the list has slots, so that accounts share
  // slots; payments with no, one and two tiers, with and without an untaxed
  // part, tiers at 0 % (the untaxed part's bracket) and brackets within the
  // tolerance of ones already held.
  const TAccounts tags(40);
  struct TPayment {
    int Act;
    int Tiers;
    double Brackets[2];
    double Untaxed;
  };
  const TPayment payments[] = {{0, 1, {10, 0}, 0},       {1, 0, {0, 0}, 50},        {0, 1, {10.00005, 0}, 25},
                               {2, 2, {10, 12}, 10},     {1, 1, {0, 0}, 5},         {0, 2, {12, 10}, 0},
                               {3, 1, {22, 0}, 0},       {2, 1, {12.0002, 0}, 0},   {3, 0, {0, 0}, 0},
                               {1, 2, {0, 22}, 7}};
  TRetireActTaxes byPayment;
  TRetireActTaxes byItem;
  const auto book = [&](const TRetireAccount* aAct, const TPayment& aPayment, double aScale) {
    std::vector<TTaxBracketTier> tiers;
    for (int t = 0; t < aPayment.Tiers; ++t)
      tiers.emplace_back(aPayment.Brackets[t], aPayment.Brackets[t], Money(80 * aScale), Money(20 * aScale));
    const Currency untaxed = Money(aPayment.Untaxed * aScale);
    byPayment.AddPayment(aAct, tiers, untaxed);
    for (const TTaxBracketTier& tier : tiers)
      byItem.Add(aAct, tier.PreTaxIncome(), tier.PreTaxIncome(), tier.AfterTaxIncome(), tier.TaxesPaid(), Currency(),
                 tier.TaxRate());
    if (untaxed > Currency()) byItem.Add(aAct, untaxed, Currency(), untaxed, Currency(), untaxed, 0);
  };
  for (int round = 0; round < 2; ++round)
    for (int a = 0; a < 40; ++a)
      for (const TPayment& p : payments) book(tags[(a + p.Act) % 40], p, 1 + a % 3);
  ASSERT_EQ(byPayment.Count(), byItem.Count());
  for (int i = 0; i < byItem.Count(); ++i) {
    const TRetireActTaxPaid& got = *byPayment[i];
    const TRetireActTaxPaid& want = *byItem[i];
    EXPECT_EQ(got.Act(), want.Act()) << i;
    EXPECT_EQ(got.TaxBracket(), want.TaxBracket()) << i;
    EXPECT_EQ(got.PreTax(), want.PreTax()) << i;
    EXPECT_EQ(got.Taxable(), want.Taxable()) << i;
    EXPECT_EQ(got.TaxableAfterTax(), want.TaxableAfterTax()) << i;
    EXPECT_EQ(got.TaxesPaid(), want.TaxesPaid()) << i;
    EXPECT_EQ(got.NonTaxable(), want.NonTaxable()) << i;
  }
}

TEST(RetireActTaxes, AnAccountsFirstPaymentAddsAsAPaymentThatFindsNoItems) {
  // Months as the tax-wise loop books them: each account's first payment
  // into the emptied list (with no, one and two tiers, with and without an
  // untaxed part), then more payments of the same accounts, which must find
  // the items the first ones made. Forty accounts share the slots, first
  // unnumbered, then numbered as a run numbers them, then numbered anew.
  TAccounts tags(40);
  struct TPayment {
    int Tiers;
    double Brackets[2];
    double Untaxed;
  };
  // One tier at 0, and one within the tolerance of 0, take the untaxed part's item into theirs.
  const TPayment payments[] = {{1, {10, 0}, 0},  {0, {0, 0}, 50}, {2, {10, 12}, 10},
                               {1, {0, 0}, 5},   {1, {22, 0}, 3}, {1, {0.00005, 0}, 4}};
  constexpr int kPayments = static_cast<int>(std::size(payments));
  TRetireActTaxes first;
  TRetireActTaxes general;
  for (int month = 0; month < 6; ++month) {
    if (month == 2) tags.NumberFrom(0);
    if (month == 4) tags.NumberFrom(7);
    first.Clear();
    general.Clear();
    for (int pass = 0; pass < 2; ++pass)
      for (int a = 0; a < 40; ++a) {
        const TPayment& p = payments[static_cast<size_t>((a + month + pass) % kPayments)];
        std::vector<TTaxBracketTier> tiers;
        for (int t = 0; t < p.Tiers; ++t)
          tiers.emplace_back(p.Brackets[t], p.Brackets[t], Money(80 + a), Money(20 + month));
        const TRetireAccount* act = tags[(a * 7 + month) % 40];
        if (pass == 0)
          first.AddFirstPayment(act, tiers, Money(p.Untaxed));
        else
          first.AddPayment(act, tiers, Money(p.Untaxed));
        general.AddPayment(act, tiers, Money(p.Untaxed));
      }
    ASSERT_EQ(first.Count(), general.Count()) << month;
    for (int i = 0; i < general.Count(); ++i) {
      const TRetireActTaxPaid& got = *first[i];
      const TRetireActTaxPaid& want = *general[i];
      EXPECT_EQ(got.Act(), want.Act()) << month << " " << i;
      EXPECT_EQ(got.TaxBracket(), want.TaxBracket()) << month << " " << i;
      EXPECT_EQ(got.PreTax(), want.PreTax()) << month << " " << i;
      EXPECT_EQ(got.TaxableAfterTax(), want.TaxableAfterTax()) << month << " " << i;
      EXPECT_EQ(got.TaxesPaid(), want.TaxesPaid()) << month << " " << i;
      EXPECT_EQ(got.NonTaxable(), want.NonTaxable()) << month << " " << i;
    }
  }
}

TEST(RetireActTaxes, ASumOfListsWhoseItemsMoveMatchesTheItemsAddedOneByOne) {
  const TAccounts tags(3);
  struct TBooking {
    int Act;
    double Bracket;
  };
  // Months of one period, one after the other: the same items, then ones
  // shifted by an item before them, taken out, brought in between, of a
  // bracket only near one held, and more than a sum remembers places for.
  std::vector<std::vector<TBooking>> months = {
      {{0, 0}, {1, 0}, {2, 0}},
      {{0, 0}, {1, 0}, {2, 0}},
      {{0, 10}, {0, 0}, {1, 0}, {2, 0}},
      {{0, 0}, {1, 0}, {2, 0}},
      {{1, 0}, {2, 0}},
      {{1, 0}, {0, 12}, {2, 0}, {0, 0}},
      {{1, 0.00005}, {0, 12}, {2, 0}, {0, 0}},
      {{0, 0}, {0, 10}, {0, 12}, {1, 0}, {1, 10}, {1, 12}, {2, 0}, {2, 10}, {2, 12}},
      {{2, 12}, {2, 10}, {2, 0}, {1, 12}, {1, 10}, {1, 0}, {0, 12}, {0, 10}, {0, 0}},
      {{0, 0}, {1, 0}, {2, 0}},
  };
  // And lists longer than the places a sum remembers, in one order and
  // another and again, so that items past them meet the item after the one
  // last added to, or not.
  std::vector<TBooking> longList;
  for (int act = 0; act < 3; ++act)
    for (double bracket : {0.0, 10.0, 12.0, 22.0, 24.0, 32.0}) longList.push_back({act, bracket});
  months.push_back(longList);
  months.push_back(longList);
  months.push_back(std::vector<TBooking>(longList.rbegin(), longList.rend()));
  std::rotate(longList.begin(), longList.begin() + 5, longList.end());
  months.push_back(longList);
  months.push_back({{2, 32}, {0, 0}});
  const auto book = [&](TRetireActTaxes& aList, const std::vector<TBooking>& aMonth, double aTaxes) {
    for (const TBooking& b : aMonth)
      aList.Add(tags[b.Act], Money(1), Money(2), Money(3), Money(aTaxes), Money(5), b.Bracket);
  };
  const auto expectSame = [](const TRetireActTaxes& aList, const TRetireActTaxes& aExpected, int aMonth) {
    ASSERT_EQ(aList.Count(), aExpected.Count()) << aMonth;
    for (int i = 0; i < aList.Count(); ++i) {
      EXPECT_EQ(aList[i]->Act(), aExpected[i]->Act()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->TaxBracket(), aExpected[i]->TaxBracket()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->PreTax(), aExpected[i]->PreTax()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->Taxable(), aExpected[i]->Taxable()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->TaxableAfterTax(), aExpected[i]->TaxableAfterTax()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->TaxesPaid(), aExpected[i]->TaxesPaid()) << aMonth << " " << i;
      EXPECT_EQ(aList[i]->NonTaxable(), aExpected[i]->NonTaxable()) << aMonth << " " << i;
    }
  };
  // Twice over the same sum, emptied in between: what it remembers of the
  // first round only ever guides it to the item it would find.
  TRetireActTaxes sum;
  for (int round = 0; round < 2; ++round) {
    sum.Clear();
    TRetireActTaxes expected;
    for (size_t m = 0; m < months.size(); ++m) {
      TRetireActTaxes month;
      book(month, months[m], static_cast<double>(m + 1));
      sum.AddValues(month);
      book(expected, months[m], static_cast<double>(m + 1));
      expectSame(sum, expected, static_cast<int>(m));
      // The bracket only near one held (month 6) is found through the
      // account's chain, not taken there as exact, and told as merged.
      EXPECT_EQ(sum.NearBracketsMerged(), m >= 6) << m;
    }
  }
}

// A list emptied and filled again writes its new items over the ones it
// kept: none of the old items, their links or their chains may show through,
// whether it is refilled with fewer items, copied into from a shorter or a
// longer list, or moved from.
TEST(RetireActTaxes, AListRefilledOverItsKeptItemsHoldsOnlyItsNewOnes) {
  TAccounts acts(3);
  acts.NumberFrom(0);
  // Three items of the first account, linked one after another, then one
  // of each other account.
  const auto fillLong = [&](TRetireActTaxes& aList) {
    aList.Add(acts[0], Money(100), Money(100), Money(90), Money(10), Money(0), 10);
    aList.Add(acts[0], Money(100), Money(100), Money(88), Money(12), Money(0), 12);
    aList.Add(acts[0], Money(100), Money(100), Money(85), Money(15), Money(0), 15);
    aList.Add(acts[1], Money(100), Money(100), Money(78), Money(22), Money(0), 22);
    aList.Add(acts[2], Money(100), Money(100), Money(76), Money(24), Money(0), 24);
  };
  // The first account at 10, the second at 12, then the first at 12: the
  // first account's item at 10 must start a chain of its own, or a link
  // kept from the long fill would lead its amount to the second's item.
  const auto fillShort = [&](TRetireActTaxes& aList) {
    aList.Add(acts[0], Money(10), Money(10), Money(9), Money(1), Money(0), 10);
    aList.Add(acts[1], Money(20), Money(20), Money(18), Money(2), Money(0), 12);
    aList.Add(acts[0], Money(30), Money(30), Money(27), Money(3), Money(0), 12);
  };
  const auto expectShort = [&](const TRetireActTaxes& aList) {
    ASSERT_EQ(aList.Count(), 3);
    const struct {
      const TRetireAccount* Act;
      double Bracket;
      double PreTax;
    } expected[] = {{acts[0], 10, 10}, {acts[1], 12, 20}, {acts[0], 12, 30}};
    int k = 0;
    for (const TRetireActTaxPaid* item : aList) {
      ASSERT_LT(k, 3);
      EXPECT_EQ(item->Act(), expected[k].Act) << k;
      EXPECT_EQ(item->TaxBracket(), expected[k].Bracket) << k;
      EXPECT_EQ(item->PreTax(), Money(expected[k].PreTax)) << k;
      ++k;
    }
    EXPECT_EQ(k, 3);
    EXPECT_EQ(aList.TaxesPaid(), Money(6));
    EXPECT_THROW(aList.Items(3), EListError);
    EXPECT_EQ(aList.MatchOf(TRetireActTaxPaid(acts[2], Money(1), Money(1), Money(1), Money(0), Money(0), 24)), -1);
  };

  TRetireActTaxes list;
  fillLong(list);
  ASSERT_EQ(list.Count(), 5);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.TaxesPaid(), Money(0));
  fillShort(list);
  expectShort(list);

  // More items again than it held: the new ones past the kept ones.
  list.Clear();
  fillLong(list);
  list.Add(acts[1], Money(100), Money(100), Money(70), Money(30), Money(0), 30);
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(list.TaxesPaid(), Money(10 + 12 + 15 + 22 + 24 + 30));

  // Copied into a list holding more items, and into an empty one.
  TRetireActTaxes shortList;
  fillShort(shortList);
  list.Assign(shortList);
  expectShort(list);
  TRetireActTaxes fresh;
  fresh.Assign(list);
  expectShort(fresh);
  // Into a list with room for more items but fewer chains (one account's
  // items only): the copy makes the chains' room as well.
  TRetireActTaxes oneAccount;
  for (int bracket : {10, 12, 15, 22})
    oneAccount.Add(acts[0], Money(1), Money(1), Money(1), Money(0), Money(0), bracket);
  oneAccount.Clear();
  oneAccount.Assign(shortList);
  expectShort(oneAccount);
  oneAccount.Add(acts[1], Money(1), Money(1), Money(1), Money(0), Money(0), 12);
  EXPECT_EQ(oneAccount.Count(), 3);
  EXPECT_EQ(oneAccount.Items(1)->PreTax(), Money(21));
  // A copy adds on as the list it copied would.
  fresh.Add(acts[0], Money(1), Money(1), Money(1), Money(0), Money(0), 12);
  EXPECT_EQ(fresh.Count(), 3);
  EXPECT_EQ(fresh.Items(2)->PreTax(), Money(31));

  // Moved from: the new list holds the items, the old one none.
  TRetireActTaxes moved(std::move(list));
  expectShort(moved);
  EXPECT_TRUE(list.IsEmpty());  // NOLINT(bugprone-use-after-move): left empty
  fillShort(list);
  expectShort(list);
  TRetireActTaxes other;
  fillLong(other);
  other = std::move(moved);
  expectShort(other);
}

TEST(RetireActTaxPaid, AvgTaxesScalesOnlyTheTaxes) {
  const TAccounts acts(1);
  const TRetireAccount* account = acts[0];
  TRetireActTaxPaid paid(account, Money(500), Money(400), Money(300), Money(100), Money(50), 22);
  paid.AvgTaxes(1.0 / 3);
  EXPECT_EQ(paid.TaxesPaid(), Money(33.33));
  EXPECT_EQ(paid.PreTax(), Money(500));
  EXPECT_EQ(paid.Taxable(), Money(400));
  EXPECT_EQ(paid.TaxableAfterTax(), Money(300));
  EXPECT_EQ(paid.NonTaxable(), Money(50));
  EXPECT_EQ(paid.Act(), account);
}


// Payments booked as the tax-wise loop books a month's: each one's lines
// taxed into the block after the lines kept, then kept, and the payment
// either added to `written` at once or noted on `noted`, to be listed
// when `noted` is first read.
class TNotedMonth {
public:
  struct TPayment {
    int Act;
    std::vector<double> Rates;
    double Untaxed;
    bool First;
  };
  explicit TNotedMonth(const TAccounts& aActs) : FActs(aActs) {}
  void Book(TPaymentTiers& aLines, TRetireActTaxes& aNoted, TRetireActTaxes& aWritten, const TPayment& aPayment) {
    TPaymentTiers& tiers = aLines;
    tiers.Clear();
    for (const double rate : aPayment.Rates) tiers.Add(rate, rate, Money(70 + ++FAmount), Money(5 + FAmount));
    const std::vector<TTaxBracketTier> made(tiers.begin(), tiers.end());
    const int from = tiers.KeptCount();
    tiers.Keep();
    const TRetireAccount* act = FActs[aPayment.Act];
    aNoted.NotePayment(aLines, from, tiers.KeptCount(), act, Money(aPayment.Untaxed), aPayment.First);
    if (aPayment.First) aWritten.AddFirstPayment(act, made, Money(aPayment.Untaxed));
    else aWritten.AddPayment(act, made, Money(aPayment.Untaxed));
  }

private:
  const TAccounts& FActs;
  int FAmount = 0;
};

void ExpectSameTaxes(const TRetireActTaxes& aGot, const TRetireActTaxes& aWant, const char* aCase) {
  ASSERT_EQ(aGot.Count(), aWant.Count()) << aCase;
  EXPECT_EQ(aGot.NearBracketsMerged(), aWant.NearBracketsMerged()) << aCase;
  EXPECT_EQ(aGot.TaxesPaid(), aWant.TaxesPaid()) << aCase;
  for (int i = 0; i < aWant.Count(); ++i) {
    const TRetireActTaxPaid& got = *aGot[i];
    const TRetireActTaxPaid& want = *aWant[i];
    EXPECT_EQ(got.Act(), want.Act()) << aCase << " " << i;
    EXPECT_EQ(got.TaxBracket(), want.TaxBracket()) << aCase << " " << i;
    EXPECT_EQ(got.PreTax(), want.PreTax()) << aCase << " " << i;
    EXPECT_EQ(got.Taxable(), want.Taxable()) << aCase << " " << i;
    EXPECT_EQ(got.TaxableAfterTax(), want.TaxableAfterTax()) << aCase << " " << i;
    EXPECT_EQ(got.TaxesPaid(), want.TaxesPaid()) << aCase << " " << i;
    EXPECT_EQ(got.NonTaxable(), want.NonTaxable()) << aCase << " " << i;
  }
}

TEST(RetireActTaxes, NotedPaymentsListAsTheAddsWouldHaveWheneverTheListIsRead) {
  // A month's payments: first payments (one tier, none, two, a tier at 0
  // taking the untaxed part), then more of the same accounts (a bracket
  // within the tolerance of one held, one that adds nothing), the lines of
  // another month's payments kept between them.
  TAccounts acts(4);
  acts.NumberFrom(0);
  const std::vector<TNotedMonth::TPayment> month = {
      {0, {10}, 0, true},     {1, {}, 40, true},   {2, {10, 12}, 6, true}, {0, {0}, 3, false},
      {2, {12.00005}, 0, false}, {2, {}, 0, false}, {2, {12}, 2, false},   {1, {22, 10}, 0, false}};
  const TNotedMonth::TPayment other = {1, {22}, 1, false};
  // When the noted list is first read: right after the bookings, after
  // its lines are emptied for the next run (and refilled), after they are
  // gone, through a copy, a move and a sum, and after an item added
  // directly, which must come after the noted ones.
  enum TRead { trAtOnce, trLinesEmptied, trLinesGone, trCopy, trMove, trSum, trAddAfter };
  for (const TRead read : {trAtOnce, trLinesEmptied, trLinesGone, trCopy, trMove, trSum, trAddAfter}) {
    SCOPED_TRACE(static_cast<int>(read));
    TNotedMonth booker(acts);
    auto lines = std::make_unique<TPaymentTiers>();
    TRetireActTaxes noted;
    TRetireActTaxes written;
    TRetireActTaxes otherNoted;
    TRetireActTaxes otherWritten;
    // A list with items written before, as a month re-booked in a pass keeps them.
    noted.Add(acts[3], Money(9), Money(9), Money(7), Money(2), Money(0), 10);
    written.Add(acts[3], Money(9), Money(9), Money(7), Money(2), Money(0), 10);
    for (std::size_t i = 0; i < month.size(); ++i) {
      booker.Book(*lines, noted, written, month[i]);
      if (i % 3 == 1) booker.Book(*lines, otherNoted, otherWritten, other);
    }
    EXPECT_FALSE(noted.IsEmpty());
    switch (read) {
      case trAtOnce:
        ExpectSameTaxes(noted, written, "at once");
        break;
      case trLinesEmptied:
        lines->ClearAll();
        booker.Book(*lines, otherNoted, otherWritten, other);
        ExpectSameTaxes(noted, written, "lines emptied");
        break;
      case trLinesGone:
        lines.reset();
        ExpectSameTaxes(noted, written, "lines gone");
        break;
      case trCopy: {
        const TRetireActTaxes copy(noted);
        ExpectSameTaxes(copy, written, "copy");
        break;
      }
      case trMove: {
        const TRetireActTaxes moved(std::move(noted));
        ExpectSameTaxes(moved, written, "move");
        break;
      }
      case trSum: {
        TRetireActTaxes sum;
        TRetireActTaxes sumWritten;
        sum.AddValues(otherNoted);
        sum.AddValues(noted);
        sumWritten.AddValues(otherWritten);
        sumWritten.AddValues(written);
        ExpectSameTaxes(sum, sumWritten, "sum");
        break;
      }
      case trAddAfter:
        noted.Add(acts[0], Money(1), Money(1), Money(1), Money(0), Money(0), 33);
        written.Add(acts[0], Money(1), Money(1), Money(1), Money(0), Money(0), 33);
        ExpectSameTaxes(noted, written, "added after");
        break;
    }
    ExpectSameTaxes(otherNoted, otherWritten, "other month");
  }
}

TEST(RetireActTaxes, EveryListNotesPastTheRoomItHoldsWhateverWasCopiedOrMovedIntoIt) {
  // Each list keeps its own room for notes: copies and moves bring items,
  // never room. Lists that held more notes or fewer than the one copied or
  // moved into them, and lists made as copies and moves, each note more
  // payments than any list held before, and hold what adding them would.
  TAccounts acts(3);
  acts.NumberFrom(0);
  TNotedMonth booker(acts);
  TPaymentTiers lines;
  const auto noteMonth = [&](TRetireActTaxes& aNoted, TRetireActTaxes& aWritten, int aPayments) {
    for (int i = 0; i < aPayments; ++i)
      booker.Book(lines, aNoted, aWritten, {i % 3, {10.0 + i % 4}, i % 5 == 0 ? 2.0 : 0.0, i < 3});
  };
  enum TInto { tiCopiedIntoFewer, tiCopiedIntoMore, tiMovedIntoFewer, tiMovedIntoMore, tiCopyMade, tiMoveMade };
  for (const TInto into :
       {tiCopiedIntoFewer, tiCopiedIntoMore, tiMovedIntoFewer, tiMovedIntoMore, tiCopyMade, tiMoveMade}) {
    SCOPED_TRACE(static_cast<int>(into));
    TRetireActTaxes many, manyWritten, few, fewWritten;
    noteMonth(many, manyWritten, 9);
    noteMonth(few, fewWritten, 2);
    const bool intoFew = into == tiCopiedIntoFewer || into == tiMovedIntoFewer;
    TRetireActTaxes& target = intoFew ? few : many;
    TRetireActTaxes& source = intoFew ? many : few;
    TRetireActTaxes& sourceWritten = intoFew ? manyWritten : fewWritten;
    std::unique_ptr<TRetireActTaxes> made;
    TRetireActTaxes* noted = &target;
    switch (into) {
      case tiCopiedIntoFewer:
      case tiCopiedIntoMore:
        target = source;
        break;
      case tiMovedIntoFewer:
      case tiMovedIntoMore:
        target = std::move(source);
        break;
      case tiCopyMade:
        made = std::make_unique<TRetireActTaxes>(source);
        noted = made.get();
        break;
      case tiMoveMade:
        made = std::make_unique<TRetireActTaxes>(std::move(source));
        noted = made.get();
        break;
    }
    TRetireActTaxes written(sourceWritten);
    noteMonth(*noted, written, 14);
    ExpectSameTaxes(*noted, written, "noted after");
    // A list moved from notes again in the room it kept.
    if (into == tiMovedIntoFewer || into == tiMovedIntoMore || into == tiMoveMade) {
      TRetireActTaxes movedWritten;
      noteMonth(source, movedWritten, 14);
      ExpectSameTaxes(source, movedWritten, "moved from");
    }
  }
}

TEST(RetireActTaxes, AListEmptiedOrGoneLeavesItsNotedLinesAndOthersReadingThem) {
  // Three months noted on one block of lines: the first emptied (it holds
  // nothing after, whatever the lines do), the second gone before the
  // lines are emptied, the third listed when they are; then a month
  // noted on a new block after its notes on the old one were listed.
  TAccounts acts(2);
  TNotedMonth booker(acts);
  TPaymentTiers lines;
  TRetireActTaxes emptied;
  TRetireActTaxes kept;
  TRetireActTaxes keptWritten;
  TRetireActTaxes scratch;
  {
    auto gone = std::make_unique<TRetireActTaxes>();
    for (int i = 0; i < 4; ++i) {
      const TNotedMonth::TPayment p = {i % 2, {10.0 + i}, i == 3 ? 5.0 : 0.0, i < 2};
      booker.Book(lines, emptied, scratch, p);
      booker.Book(lines, *gone, scratch, p);
      booker.Book(lines, kept, keptWritten, p);
    }
    emptied.Clear();
    EXPECT_TRUE(emptied.IsEmpty());
  }
  lines.ClearAll();
  EXPECT_TRUE(emptied.IsEmpty());
  EXPECT_EQ(emptied.Count(), 0);
  // Noted again on the same block after it was emptied, and on another.
  TPaymentTiers next;
  booker.Book(lines, kept, keptWritten, {0, {22}, 0, false});
  booker.Book(next, kept, keptWritten, {1, {24}, 1, false});
  booker.Book(lines, kept, keptWritten, {1, {0}, 2, false});
  lines.ClearAll();
  ExpectSameTaxes(kept, keptWritten, "across blocks");
}

}  // namespace
}  // namespace kivu
