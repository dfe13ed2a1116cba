#include <gtest/gtest.h>

#include "model/accounts/account_fixture.h"
#include "model/accum/savings_acts.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

struct SavingsFooterTest : ::testing::Test, Household {
  SavingsFooterTest() {
    // 10,000 fully taxable; 5,000 without taxes; 8,000 taxed above a 3,000 cost basis.
    Add(10000, rstbFullyTaxable, 0);
    Add(5000, rstbNoTaxes, 0);
    Add(8000, rstbAboveCost, 3000);
  }
  void Add(double aBalance, TRetireSavingsTaxBasis aMethod, double aCost) {
    kivu::TSavingsAct* act = Acts.AddAccount(Acts.Count() + 1);
    act->SetBalance(Currency(aBalance));
    act->SetTaxMethod(aMethod);
    act->SetTaxCostBasis(Currency(aCost));
  }
  static std::string Money(Currency aValue) { return Format("%.0m", {aValue}); }
  kivu::TSavingsActs Acts{&Mgr};
};

TEST_F(SavingsFooterTest, EachTypeWithEachTaxMethod) {
  Currency retire;
  Currency retireTaxable;
  Currency retireNonTaxable;
  for (int i = 0; i < Acts.Count(); ++i) {
    kivu::TSavingsAct& act = *static_cast<kivu::TSavingsAct*>(Acts.Items(i));
    retire += act.RetireBalance();
  }
  const std::string type0 = "Current Total Balance:\t" + Money(Currency(23000)) + "\rTotal Est. Retire Balance:\t" +
                            Money(retire);
  const std::string type1 = "Current Balances\rTaxable:\t" + Money(Currency(15000)) + "\rNon-Taxable:\t" +
                            Money(Currency(8000));
  struct Case {
    int Type;
    TRetireTaxMethod TaxMethod;
    std::string Expected;  // empty: the retirement form, checked below
  };
  const Case cases[] = {
      {0, rtmNone, type0}, {0, rtmFlatTax, type0}, {0, rtmTaxWise, type0},
      {1, rtmNone, type0}, {1, rtmFlatTax, type1}, {1, rtmTaxWise, type1},
      {2, rtmNone, type0}, {2, rtmFlatTax, ""},    {2, rtmTaxWise, ""},
  };
  for (const Case& c : cases) {
    Acts.SetFooterType(c.Type);
    const std::string text = Acts.FooterText(c.TaxMethod);
    if (!c.Expected.empty()) {
      EXPECT_EQ(text, c.Expected) << c.Type << " " << c.TaxMethod;
      continue;
    }
    EXPECT_EQ(text.rfind("Estimated Retirement Balances\rTaxable:\t", 0), 0u) << text;
    EXPECT_NE(text.find("\rNon-Taxable:\t"), std::string::npos) << text;
  }
}

TEST_F(SavingsFooterTest, FooterTypeIsStoredUnderTheClassName) {
  TMemIniFile ini;
  for (const auto& [stored, expected] : std::vector<std::pair<std::string, int>>{
           {"2", 2}, {"3", 0}, {"-1", 0}, {"x", 0}, {"1", 1}}) {
    ini.LoadFromText("[TSavingsActs]\nFooterType=" + stored + "\n");
    Acts.LoadFooterType(ini);
    EXPECT_EQ(Acts.FooterType(), expected) << stored;
  }
  ini.Clear();
  Acts.SaveFooterType(ini);
  EXPECT_EQ(ini.ReadInteger("TSavingsActs", "FooterType", -1), 1);
  EXPECT_EQ(kivu::TSavingsActs::FooterDisplayMenuItems().size(), 3u);
}

}  // namespace
}  // namespace kivu::test
