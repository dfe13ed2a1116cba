// A paycheck's local taxes: the methods, inclusion in the state line, the
// description and the "LocalTax" section.
#include <gtest/gtest.h>

#include "paycheck/paycheck.h"
#include "paycheck_test_support.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class PaycheckLocalTaxesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  void SetUp() override {
    MakeBiweeklyEmployer(FEmployer);
    FPay.SetEmployer(&FEmployer);
    FPay.SetFedStatus("S");
    FPay.SetIncome(1234.50);
    FPay.SetStateUsePercent(true);
    FPay.SetStatePercent(10);  // a state tax of 123.45
  }
  TEmployerLocalTax& AddTax(const std::string& aName, TLocalTaxMethod aMethod, double aValue) {
    TEmployerLocalTax& tax = *FEmployer.LocalTaxes().Add();
    tax.SetTaxName(aName);
    tax.SetTaxMethod(aMethod);
    tax.SetValue(aValue);
    FPay.EmployerChanged();
    return tax;
  }
  ScopedFixedClock FClock{EncodeDate(2025, 6, 1)};
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  TPaycheck FPay{&FConfig};
};

TEST_F(PaycheckLocalTaxesTest, APercentOfTheStateTaxRoundsHalfToEven) {
  AddTax("City", ltmPercentOfState, 10);
  EXPECT_EQ(FPay.StateTaxCalc(), Currency(123.45));
  EXPECT_EQ(FPay.LocalTaxes().Items(0).Tax(), Currency(12.34));  // 1,234.5 cents
  EXPECT_EQ(FPay.LocalTaxes().TaxTotal(), Currency(12.34));
  EXPECT_DOUBLE_EQ(FPay.LocalTaxes().Items(0).Bracket(), 1);  // 10 % of the state's 10 %
  EXPECT_EQ(FPay.THP(), FPay.Income() - FPay.FICACalc() - FPay.MedicareCalc() - FPay.FedTaxCalc() -
                            Currency(123.45) - Currency(12.34));
}

TEST_F(PaycheckLocalTaxesTest, ATaxIncludedInTheStateLineLeavesItsItemAtZero) {
  AddTax("School", ltmDollar, 5).SetIncludeInStateTax(true);
  FPay.Invalidate();
  EXPECT_EQ(FPay.StateTaxCalc(), Currency(128.45));
  EXPECT_EQ(FPay.LocalTaxes().Items(0).Tax(), Currency(0));
  EXPECT_EQ(FPay.LocalTaxes().TaxTotal(), Currency(0));
}

TEST_F(PaycheckLocalTaxesTest, TwoTaxedItemsDescribeAsOneSentence) {
  AddTax("A", ltmDollar, 5);
  AddTax("B", ltmDollar, 7);
  EXPECT_EQ(FPay.LocalTaxes().GetDescription(false), "A of $5 and B of $7.");
  AddTax("C", ltmDollar, 1.5);
  EXPECT_EQ(FPay.LocalTaxes().GetDescription(true), "A of $5.00; B of $7.00; and C of $1.50.");
  FPay.LocalTaxes().Items(1).SetActive(false);  // an inactive item owes nothing
  EXPECT_EQ(FPay.LocalTaxes().Items(1).Tax(), Currency(0));
  EXPECT_EQ(FPay.LocalTaxes().GetDescription(false), "A of $5 and C of $2.");
}

TEST_F(PaycheckLocalTaxesTest, PercentOfStateTaxableNeedsTheStateTableOfThisCalculation) {
  AddTax("District", ltmPercentOfStateTaxable, 1);
  EXPECT_EQ(FPay.LocalTaxes().Items(0).Tax(), Currency(0));  // the state line used its percent
  FEmployer.SetStateTaxTableID(78);
  FPay.SetStateUsePercent(false);
  FPay.SetIncome(2000);
  FPay.EmployerChanged();
  // California 2026 (DE 44): 52,000 less the 5,706 standard deduction is a
  // taxable 46,294 a year, 1,780.54 a check; 1 % of it.
  EXPECT_EQ(FPay.LocalTaxes().Items(0).Tax(), Currency(17.81));
  EXPECT_EQ(FPay.StateWithholding().TaxableIncome(), Currency(46294));
  EXPECT_DOUBLE_EQ(FPay.LocalTaxes().Items(0).Bracket(), 1);
}

TEST_F(PaycheckLocalTaxesTest, TaxNamesWithSectionCharactersSurviveTheLocalTaxSection) {
  TEmployerLocalTax& tax = AddTax("Wage=Tax [City]\nNorth", ltmPercentOfGross, 1);
  tax.SetPromptUser(true);
  ASSERT_TRUE(tax.PromptUser());
  FPay.LocalTaxes().Items(0).SetValue(2.5);
  TMemIniFile ini;
  FPay.LocalTaxes().SaveToINIFile(ini, FEmployer.LocalTaxes());
  ASSERT_EQ(ini.ReadSections().size(), 1u);
  TMemIniFile back;
  back.LoadFromText(ini.SaveToText());
  FPay.LocalTaxes().Items(0).SetValue(0);
  FPay.LocalTaxes().LoadFromINIFile(back, FEmployer.LocalTaxes());
  EXPECT_DOUBLE_EQ(FPay.LocalTaxes().Items(0).Value(), 2.5);
  TMemIniFile empty;  // nothing stored: the employer's value
  FPay.LocalTaxes().LoadFromINIFile(empty, FEmployer.LocalTaxes());
  EXPECT_DOUBLE_EQ(FPay.LocalTaxes().Items(0).Value(), 1);
}

}  // namespace
}  // namespace kivu::test
