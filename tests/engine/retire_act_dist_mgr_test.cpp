#include "engine/retire_act_dist_mgr.h"

#include "engine/projection_act_kinds.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accum/side_fund.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

// An account the orders can read: a rate (or none), a balance, a payout
// method (or none), a tax basis and an account type.
class TFakeDistAct : public TRetireAccount, public IRetireActDistOptions {
public:
  TFakeDistAct(TRetireActMgr* aMgr, int aID, TRetireAccountType aType, double aROR, double aBalance,
               TRetireSavingsTaxBasis aBasis = rstbFullyTaxable, bool aHasRates = true)
      : TRetireAccount(aMgr, nullptr), FType(aType), FROR(aROR), FBalance(aBalance), FBasis(aBasis),
        FHasRates(aHasRates) {
    SetActID(aID);
  }
  std::string ClassName() const override { return "TFakeDistAct"; }
  bool PayoutAsNeeded() const override { return true; }
  std::string ActName(bool) const override { return InternalName(); }
  bool HasBalance() override { return true; }
  bool HasRetireBalance() override { return true; }
  bool IsTaxable() override { return FBasis != rstbNoTaxes; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return FType; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double&) override { return Currency(); }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }

  Currency RetireBalance() override { return Currency(FBalance); }
  bool HasRetireROR() const override { return FHasRates; }
  double RetireROR() const override { return FROR; }
  TRetireAccount* Account() override { return this; }
  TRetirePayoutMethod PayoutMethod() const override { return Payout; }
  bool HasPayoutMethod() const override { return FHasRates; }
  int ActID() const override { return TRetireAccount::ActID(); }
  TRetireSavingsTaxBasis TaxMethod() const override { return FBasis; }

  void SetRetireROR(double aROR) { FROR = aROR; }

  TRetirePayoutMethod Payout = rpmAsNeeded;

private:
  TRetireAccountType FType;
  double FROR, FBalance;
  TRetireSavingsTaxBasis FBasis;
  bool FHasRates;
};

struct DistMgrTest : ::testing::Test {
  TRetireActMgr ActMgr;
  TRetireActDistMgr Mgr;
  std::vector<std::unique_ptr<TRetireAccount>> Owned;
  int Notified = 0;
  struct TCounter : TKIVUObject {
    int* Count;
    void Changed(TKIVUObject*) { ++*Count; }
  } Counter;

  DistMgrTest() {
    Counter.Count = &Notified;
    Mgr.SetOnChanged(TNotifyEvent::Of<&TCounter::Changed>(&Counter));
  }
  TFakeDistAct* Act(int aID, TRetireAccountType aType, double aROR, double aBalance,
                    TRetireSavingsTaxBasis aBasis = rstbFullyTaxable, bool aHasRates = true) {
    Owned.push_back(std::make_unique<TFakeDistAct>(&ActMgr, aID, aType, aROR, aBalance, aBasis, aHasRates));
    return static_cast<TFakeDistAct*>(Owned.back().get());
  }
  TRetireSideFundAct* SideFund(double aROR) {
    auto fund = std::make_unique<TRetireSideFundAct>(&ActMgr);
    fund->SetROR(aROR);
    Owned.push_back(std::move(fund));
    return static_cast<TRetireSideFundAct*>(Owned.back().get());
  }
  static std::vector<TRetireAccount*> Order(const TRetireAccounts& aList) {
    return std::vector<TRetireAccount*>(aList.begin(), aList.end());
  }
  static void Fill(TRetireAccounts& aList, const std::vector<TRetireAccount*>& aActs) {
    for (TRetireAccount* a : aActs) aList.AddRef(a);
  }
};

TEST_F(DistMgrTest, TaxNeutralDefaultKeysOrderByRateThenSideFundOnTies) {
  Mgr.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
  TRetireSideFundAct* fund = SideFund(5);
  TFakeDistAct* four = Act(1, ratSavings, 4, 0);
  TFakeDistAct* five = Act(2, ratSavings, 5, 0);
  const TTaxNeutralDistSetup& cfg = Mgr.TaxNeutral.DefaultDist;
  EXPECT_LT(TTaxNeutralCompareActs::CompareActSortOrder(cfg, four, fund), 0);
  EXPECT_LT(TTaxNeutralCompareActs::CompareActSortOrder(cfg, four, five), 0);
  EXPECT_LT(TTaxNeutralCompareActs::CompareActSortOrder(cfg, fund, five), 0);  // tie: side fund first
  EXPECT_GT(TTaxNeutralCompareActs::CompareActSortOrder(cfg, five, fund), 0);
  // The options an order reads, asked for twice: the same interface, or none.
  EXPECT_EQ(four->DistOptions(), static_cast<IRetireActDistOptions*>(four));
  EXPECT_EQ(four->DistOptions(), static_cast<IRetireActDistOptions*>(four));
  EXPECT_EQ(fund->DistOptions(), Supports<IRetireActDistOptions>(fund));

  // Every permutation of one input sorts to the same order.
  std::vector<TRetireAccount*> acts{fund, four, five, Act(3, ratSavings, 4, 0), Act(4, ratSavings, 4, 100)};
  std::sort(acts.begin(), acts.end());
  std::vector<TRetireAccount*> first;
  do {
    TRetireAccounts list;
    Fill(list, acts);
    Mgr.TaxNeutral.SortRetireActs(list);
    if (first.empty()) first = Order(list);
    ASSERT_EQ(Order(list), first);
  } while (std::next_permutation(acts.begin(), acts.end()));
  EXPECT_EQ(first.front(), four);
  EXPECT_EQ(first.back(), five);
}

TEST_F(DistMgrTest, TypeKeysAnnuitiesAndYearLists) {
  TTaxNeutralDistPriroties& keys = Mgr.TaxNeutral.DefaultDist.Priorities;
  keys.Add({rtndpLowerRetireROR, rtndpSavingsActs, rtndpRetireActs});
  TFakeDistAct* tsp = Act(1, ratRolloverTSP, 4, 0);
  TFakeDistAct* savings = Act(2, ratSavings, 4, 0);
  TFakeDistAct* unlisted = Act(3, ratSideFund, 4, 0);  // side-fund key not in the list
  TFakeDistAct* typeless = Act(4, ratKnownIncome, 4, 0);
  TRetireAccounts list;
    Fill(list, {typeless, tsp, savings, unlisted});
  Mgr.TaxNeutral.SortRetireActs(list);
  EXPECT_EQ(Order(list), (std::vector<TRetireAccount*>{unlisted, savings, tsp, typeless}));

  TFakeDistAct* annuity1 = Act(5, ratIncomeAnnuity, 0, 0, rstbFullyTaxable, false);
  TFakeDistAct* annuity2 = Act(6, ratIncomeAnnuity, 0, 0, rstbFullyTaxable, false);
  const TTaxNeutralDistSetup& cfg = Mgr.TaxNeutral.DefaultDist;
  EXPECT_EQ(TTaxNeutralCompareActs::CompareActSortOrder(cfg, annuity1, annuity2), 0);
  EXPECT_GT(TTaxNeutralCompareActs::CompareActSortOrder(cfg, annuity1, tsp), 0);

  // A year list naming some accounts puts the others first; without a year
  // only entries of year 0 or earlier apply.
  Mgr.TaxNeutral.SetOrder(2030, {typeless->InternalName(), tsp->InternalName()});
  EXPECT_EQ(Notified, 1);
  TRetireAccounts again;
    Fill(again, {tsp, typeless, savings, unlisted});
  Mgr.TaxNeutral.SortRetireActs(2031, again);
  EXPECT_EQ(Order(again), (std::vector<TRetireAccount*>{unlisted, savings, typeless, tsp}));
  Mgr.TaxNeutral.SortRetireActs(again);
  EXPECT_EQ(Order(again), (std::vector<TRetireAccount*>{unlisted, savings, tsp, typeless}));
}

// A kind built later tells its type key through its kind test.
class TFakeCashBalanceAct : public TFakeDistAct {
public:
  using TFakeDistAct::TFakeDistAct;
};

TEST_F(DistMgrTest, AKindToldLaterTakesItsTypeKey) {
  Mgr.TaxNeutral.DefaultDist.Priorities.Add({rtndpLowerRetireROR, rtndpDBCashAct, rtndpSavingsActs});
  TFakeDistAct* savings = Act(1, ratSavings, 4, 0);
  auto cash = std::make_unique<TFakeCashBalanceAct>(&ActMgr, 2, ratKnownIncome, 4, 0);
  SetTaxNeutralTypeKeyTest(rtndpDBCashAct, [](const TRetireAccount& aAct) {
    return dynamic_cast<const TFakeCashBalanceAct*>(&aAct) != nullptr;
  });
  struct TRestore {
    ~TRestore() { SetTaxNeutralTypeKeyTest(rtndpDBCashAct, nullptr); }
  } restore;
  EXPECT_EQ(TaxNeutralTypeKey(*cash), rtndpDBCashAct);
  EXPECT_EQ(TaxNeutralTypeKey(*savings), rtndpSavingsActs);
  TRetireAccounts list;
  Fill(list, {savings, cash.get()});
  Mgr.TaxNeutral.SortRetireActs(list);
  EXPECT_EQ(Order(list), (std::vector<TRetireAccount*>{cash.get(), savings}));
}

TEST_F(DistMgrTest, TaxWiseAllowsAndOrdersByCategory) {
  TTaxWiseActTypeDistConfig& type = Mgr.TaxWise.ActType;
  type.SetBracketThreshold(22);
  TFakeDistAct* roth = Act(1, ratSavings, 4, 0, rstbNoTaxes);
  TFakeDistAct* ira = Act(2, ratSavings, 4, 0, rstbFullyTaxable);
  Notified = 0;
  EXPECT_FALSE(type.SetAllowDistForYearMethod(2027, twdpmAboveValue, rtwdpNonTaxable, true));
  EXPECT_EQ(Notified, 0);
  EXPECT_TRUE(type.SetAllowDistForYearMethod(2027, twdpmAboveValue, rtwdpNonTaxable, false));
  EXPECT_EQ(Notified, 1);
  EXPECT_TRUE(type.GetAllowsDist(2027, *roth, 22));  // at the threshold: at or below
  EXPECT_FALSE(type.GetAllowsDist(2030, *roth, 24));
  EXPECT_TRUE(type.GetAllowsDist(2026, *roth, 24));
  EXPECT_TRUE(type.GetAllowsDist(2030, *ira, 24));
  Mgr.SetBracketSensative(false);
  EXPECT_TRUE(type.GetAllowsDist(2030, *roth, 24));
  Mgr.SetBracketSensative(true);

  TRetireAccounts list;
    Fill(list, {ira, roth});
  type.SortRetireActs(2030, list, 24);  // above: non-taxable first
  EXPECT_EQ(Order(list).front(), roth);
  type.SortRetireActs(2030, list, 12);  // at or below: fully taxable first
  EXPECT_EQ(Order(list).front(), ira);

  Notified = 0;
  Mgr.ClearCustomOrderingForYear(radmTaxWiseActType, 2040);
  EXPECT_EQ(Notified, 0);
  EXPECT_TRUE(Mgr.GetHasCustomizationForYear(radmTaxWiseActType, 2027));
  Mgr.ClearCustomOrderingForYear(radmTaxWiseActType, 2027);
  EXPECT_EQ(Notified, 1);
  EXPECT_FALSE(Mgr.GetHasCustomOrdering(radmTaxWiseActType));
}

TEST_F(DistMgrTest, TaxWiseOrdersSortedBackIntoAnEarlierOrderFollowTheAccountsOfTheMoment) {
  Mgr.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
  TTaxWiseActTypeDistConfig& type = Mgr.TaxWise.ActType;
  type.SetBracketThreshold(22);
  TFakeDistAct* roth = Act(1, ratSavings, 3, 0, rstbNoTaxes);
  TFakeDistAct* low = Act(2, ratSavings, 2, 0);
  TFakeDistAct* mid = Act(3, ratSavings, 5, 0);
  TFakeDistAct* high = Act(4, ratSavings, 8, 0);
  TRetireAccounts list;
  Fill(list, {high, roth, mid, low});
  // The passes of a year switch between the orders at or below and above the threshold.
  type.SortRetireActs(2030, list, 12);
  const std::vector<TRetireAccount*> below = Order(list);
  type.SortRetireActs(2030, list, 24);
  ASSERT_NE(Order(list), below);
  type.SortRetireActs(2030, list, 12);
  EXPECT_EQ(Order(list), below);

  // A rate changed between passes: the order is that of a fresh sort.
  low->SetRetireROR(9);
  type.SortRetireActs(2030, list, 24);
  type.SortRetireActs(2030, list, 12);
  TRetireActDistMgr fresh;
  fresh.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
  fresh.TaxWise.ActType.SetBracketThreshold(22);
  TRetireAccounts other;
  Fill(other, {low, mid, roth, high});
  fresh.TaxWise.ActType.SortRetireActs(2030, other, 12);
  EXPECT_EQ(Order(list), Order(other));
  EXPECT_NE(Order(list), below);
}

// The tax-neutral sort of the same accounts again, run after run: a rate
// or a balance changed in between, or a year's own order, gives the order
// of a fresh sort.
TEST_F(DistMgrTest, TaxNeutralSortsAgainFollowTheAccountsOfTheMoment) {
  Mgr.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
  Mgr.TaxNeutral.SetOrder(2040, {"TFakeDistAct_1"});
  TFakeDistAct* a = Act(1, ratSavings, 2, 0);
  TFakeDistAct* b = Act(2, ratSavings, 5, 0);
  TFakeDistAct* c = Act(3, ratSavings, 8, 0);
  TFakeDistAct* d = Act(4, ratSavings, 6, 0);
  const auto sorted = [&](TRetireActDistMgr& aMgr, int aYear) {
    TRetireAccounts list;
    Fill(list, {d, c, b, a});
    aMgr.TaxNeutral.SortRetireActs(aYear, list);
    return Order(list);
  };
  const auto fresh = [&](int aYear) {
    TRetireActDistMgr other;
    other.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
    other.TaxNeutral.SetOrder(2040, {"TFakeDistAct_1"});
    return sorted(other, aYear);
  };
  EXPECT_EQ(sorted(Mgr, 2030), (std::vector<TRetireAccount*>{a, b, d, c}));
  EXPECT_EQ(sorted(Mgr, 2030), fresh(2030));
  EXPECT_EQ(sorted(Mgr, 2041), (std::vector<TRetireAccount*>{b, d, c, a}));  // the named account last
  b->SetRetireROR(9);
  EXPECT_EQ(sorted(Mgr, 2030), fresh(2030));
  EXPECT_EQ(sorted(Mgr, 2030), (std::vector<TRetireAccount*>{a, d, c, b}));
  EXPECT_EQ(sorted(Mgr, 2041), fresh(2041));
  a->SetRetireROR(7);
  d->SetRetireROR(7);  // a tie on the rate: the names decide
  EXPECT_EQ(sorted(Mgr, 2030), fresh(2030));
  EXPECT_EQ(sorted(Mgr, 2030), (std::vector<TRetireAccount*>{a, d, c, b}));
  c->SetRetireROR(1);
  EXPECT_EQ(sorted(Mgr, 2030), fresh(2030));
  EXPECT_EQ(sorted(Mgr, 2030).front(), c);
}

// The sorts find an account's facts by its run number first and by its
// address when the number tells nothing: numbers missing, shared (a list of
// accounts numbered by another run), past the table or dense, and an
// account listed twice all sort as the same accounts without numbers do,
// in the tax-neutral order and the tax-wise ones at and above the threshold.
TEST_F(DistMgrTest, SortsByRunNumberGiveTheOrderOfTheAccountsWithoutNumbers) {
  Mgr.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
  Mgr.TaxWise.ActType.SetBracketThreshold(22);
  TFakeDistAct* a = Act(1, ratSavings, 4, 0);
  TFakeDistAct* b = Act(2, ratSavings, 4, 0, rstbNoTaxes);
  TFakeDistAct* c = Act(3, ratSavings, 2, 100);
  TFakeDistAct* d = Act(4, ratSavings, 4, 50);
  TRetireSideFundAct* fund = SideFund(4);
  const std::vector<TRetireAccount*> acts{a, b, c, d, fund};
  const auto sortEachWay = [&](const std::vector<TRetireAccount*>& aInput) {
    std::vector<std::vector<TRetireAccount*>> orders;
    for (const double bracket : {-1.0, 12.0, 24.0}) {
      TRetireAccounts list;
      Fill(list, aInput);
      if (bracket < 0)
        Mgr.TaxNeutral.SortRetireActs(list);
      else
        Mgr.TaxWise.ActType.SortRetireActs(2030, list, bracket);
      orders.push_back(Order(list));
    }
    return orders;
  };
  const std::vector<std::vector<int>> numberings = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0},    {7, 7, 7, 7, 7},
                                                    {0, 0, 1, 1, 2}, {70, 1, 100, -1, 64}, {63, 62, -1, -1, 0}};
  const std::vector<std::vector<TRetireAccount*>> inputs = {
      {a, b, c, d, fund}, {fund, d, c, b, a}, {c, a, fund, b, d}, {a, b, a, c, d, fund}, {d, fund, d, b}};
  for (const auto& input : inputs) {
    for (TRetireAccount* act : acts) act->SetActIndex(-1);
    const auto expected = sortEachWay(input);
    for (const auto& numbering : numberings) {
      for (size_t i = 0; i < acts.size(); ++i) acts[i]->SetActIndex(numbering[i]);
      // Twice: the second sort of each way starts from the order the first kept.
      EXPECT_EQ(sortEachWay(input), expected) << "numbers from " << numbering[0];
      EXPECT_EQ(sortEachWay(input), expected) << "numbers from " << numbering[0] << ", again";
    }
  }
  for (TRetireAccount* act : acts) act->SetActIndex(-1);
  const auto plain = sortEachWay({a, b, c, d, fund});
  EXPECT_EQ(plain[0], (std::vector<TRetireAccount*>{c, fund, a, b, d}));  // rate, then balance, then names
  EXPECT_EQ(plain[2], (std::vector<TRetireAccount*>{fund, b, c, a, d}));  // above: non-taxable first
}

TEST_F(DistMgrTest, TextRoundTripAndAssignKeepTheTargetsSettings) {
  Mgr.TaxNeutral.SetOrder(2028, {"My IRA", "Side Fund"});
  Mgr.TaxWise.ActBracket.SetOrder(2029, {"TSP"}, 22);
  Mgr.TaxWise.ActType.SetAllowDistForYearMethod(2030, twdpmAtOrBelowValue, rtwdpCapGains, false);
  TMemIniFile ini;
  Mgr.SaveToINIFile(ini);
  TRetireActDistMgr other;
  for (int pass = 0; pass < 2; ++pass) {
    other.LoadFromINIFile(ini);
    EXPECT_EQ(other.TaxNeutral.Years.Count(), 1);
    EXPECT_EQ(other.TaxWise.ActBracket.Years.Count(), 1);
    ASSERT_EQ(other.TaxWise.ActType.Years.Count(), 1);
    EXPECT_FALSE(other.TaxWise.ActType.Years[0]->AllowDists.Exists(rtwdpCapGains));
  }
  TMemIniFile again;
  other.SaveToINIFile(again);
  EXPECT_EQ(again.ReadSections(), ini.ReadSections());

  // The settings hand their defaults over; the customizations stay.
  TRetireActDistPriority defaults;
  defaults.TaxNeutral.Priorities.AddDefaultItems();
  defaults.TaxWise.ActTypeConfig.GetAllowDist(twdpmAboveValue).Clear();
  Notified = 0;
  Mgr.AssignDefaultsDist(defaults);
  EXPECT_EQ(Notified, 0);
  EXPECT_EQ(Mgr.TaxNeutral.DefaultDist.Priorities.Count(), 3);
  EXPECT_EQ(Mgr.TaxWise.ActType.DefaultDist.ActTypeConfig.GetAllowDist(twdpmAboveValue).Count(), 0);
  EXPECT_EQ(Mgr.TaxNeutral.Years.Count(), 1);

  TRetireActDistMgr target;
  target.TaxWise.SetDistMethod(twdcActBracket);
  target.SetBracketSensative(false);
  target.Assign(Mgr);
  EXPECT_EQ(target.TaxWise.DistMethod(), twdcActBracket);
  EXPECT_FALSE(target.BracketSensative());
  EXPECT_EQ(target.TaxNeutral.Years.Count(), 1);
  EXPECT_EQ(target.TaxNeutral.DefaultDist.Priorities.Count(), 3);
}

TEST_F(DistMgrTest, DefaultBracketOrdersDrawTaxableMoneyInLowTiersFirst) {
  TFakeDistAct* ira = Act(1, ratSavings, 4, 0);  // all taxable
  TRetireSideFundAct* fund = SideFund(4);          // nothing taxable
  TRetireIncomeTaxTiers tiers;
  for (double b : {10.0, 22.0, 32.0}) tiers.Add(b, Currency(1000));
  tiers.Update();
  TRetireAccounts list;
  Fill(list, {fund, ira});
  const std::vector<TActNames> orders = TTaxWiseTaxActBracketConfig::DefineDefaultActDist(list, tiers, 15);
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_EQ(orders[0], (TActNames{ira->InternalName(), fund->InternalName()}));  // position 0
  EXPECT_EQ(orders[2], (TActNames{fund->InternalName(), ira->InternalName()}));  // position 1
  EXPECT_EQ(Order(list).front(), fund);
  EXPECT_DOUBLE_EQ(ira->BracketSortValue(), 1);
}

}  // namespace
}  // namespace kivu
