#include <gtest/gtest.h>

#include "model/accounts/account_fixture.h"
#include "model/accounts/retire_accounts.h"

namespace kivu::test {
namespace {

class TFractionAct : public TSavingsAct {
public:
  using TSavingsAct::TSavingsAct;
  double Fraction = 1.0;
  double TaxableFraction() override { return Fraction; }
};

class SortByBracketTest : public ::testing::Test, public Household {
protected:
  std::vector<std::unique_ptr<TFractionAct>> Owned;
  TRetireAccounts List;

  TFractionAct& Add(const char* aName, double aFraction, TAccountIncomeTaxedMethod aTax = aitmIncome,
                    TRetireTaxTierInclusion aTiers = rtdmAllTiers) {
    Owned.push_back(std::make_unique<TFractionAct>(&Mgr, Client.get()));
    TFractionAct& act = *Owned.back();
    act.SetName(aName);
    act.Fraction = aFraction;
    act.SetTaxModel(aTax);
    act.SetTaxDistModel(aTiers);
    List.AddRef(&act);
    return act;
  }
  std::string Order() const {
    std::string names;
    for (const TRetireAccount* act : List) names += act->Name();
    return names;
  }
};

TEST_F(SortByBracketTest, PartialTierAccountsFirstThenTheSmallerKey) {
  Add("A", 1.0);
  Add("B", 0.5);
  TFractionAct& gains = Add("C", 1.0, aitmCapitalGains);
  Add("D", 1.0, aitmIncome, rtdmHighest);
  Add("E", 1.0);
  List.SortByBracket(0.07, 0.3);
  // Keys: A 0.3, B 0.2, C 0.3 - 0.07, D 0.3 (not all tiers), E 0.3 (ties keep their order).
  EXPECT_EQ(Order(), "DBCAE");
  EXPECT_NEAR(gains.BracketSortValue(), 0.23, 1e-12);
  EXPECT_NEAR(List[0]->BracketSortValue(), 0.3, 1e-12);
}

TEST_F(SortByBracketTest, SortByKeyAsksEachAccountOnceAndKeepsTiesInOrder) {
  Add("A", 0.5);
  Add("B", 1.0);
  Add("C", 0.5);
  Add("D", 0.0);
  int asked = 0;
  // Key: the taxable fraction in tenths.
  List.StableSortByKey([&asked](const TRetireAccount& aAct) {
    ++asked;
    return static_cast<int>(const_cast<TRetireAccount&>(aAct).TaxableFraction() * 10);
  });
  EXPECT_EQ(Order(), "DACB");
  EXPECT_EQ(asked, 4);
}

// A list takes its own accounts in an order a sort gave them, keeping them
// all; an order of another length is refused and the list stays as it was.
TEST_F(SortByBracketTest, TakeOrderPutsTheListsOwnAccountsInTheGivenOrder) {
  TFractionAct& a = Add("A", 1.0);
  TFractionAct& b = Add("B", 1.0);
  TFractionAct& c = Add("C", 1.0);
  const std::vector<TRetireAccount*> order{&c, &a, &b};
  List.TakeOrder(order);
  EXPECT_EQ(Order(), "CAB");
  const std::vector<TRetireAccount*> shorter{&a, &b};
  EXPECT_THROW(List.TakeOrder(shorter), EListError);
  EXPECT_EQ(Order(), "CAB");
  EXPECT_EQ(Owned.size(), 3u);
}

}  // namespace
}  // namespace kivu::test
