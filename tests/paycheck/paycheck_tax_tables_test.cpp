// The paycheck's federal and state elections on the tax tables the program
// carries (table 88 and the state tables).
#include <gtest/gtest.h>

#include "paycheck/paycheck.h"
#include "paycheck/paycheck_descriptions.h"
#include "paycheck_test_support.h"

namespace kivu::test {
namespace {

constexpr int kPennsylvania = 119;

class PaycheckTaxTablesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  TTaxTable& Federal() { return *TaxTables().FederalTable(); }
  TPaycheckConfig FConfig;
  TStubLinesPaycheck FPay{&FConfig};
};

TEST_F(PaycheckTaxTablesTest, AFederalStatusTakesTheDefaultYearOfTable88) {
  ASSERT_FALSE(Federal().Years().IsEmpty());
  FPay.SetFedStatus("s");
  EXPECT_EQ(FPay.FederalTaxYearID(), Federal().Years().DefaultYearID());
  EXPECT_EQ(FPay.FedStatus(), "S");
  EXPECT_EQ(FPay.FedStatusName(), Federal().Years().GetYearByID(FPay.FederalTaxYearID())->Statuses().GetStatusByAbbr("S")->StatusName());
  FPay.SetFedStatus("Q");  // no such status: the year's first
  const TTaxYear* year = Federal().Years().GetYearByID(FPay.FederalTaxYearID());
  EXPECT_EQ(FPay.FedStatus(), year->Statuses().Items(0)->StatusAbbr());

  const int before = FPay.FederalTaxYearID();
  FPay.SetFederalTaxYearID(9999);  // not a year of the table
  EXPECT_EQ(FPay.FederalTaxYearID(), before);
  EXPECT_EQ(GetFedStatusShortDescrip(FPay), FPay.FedStatus());
  FPay.SetFedUsePre2020W4(true);
  FPay.SetFedAllow(2);
  EXPECT_EQ(GetFedStatusShortDescrip(FPay), FPay.FedStatus() + "/2");
}

TEST_F(PaycheckTaxTablesTest, PennsylvaniaTakesItsDefaultYearStatusAndPrompts) {
  FPay.SetStateMethod(smUseCustomState);
  FPay.SetStateTaxTableID(kPennsylvania);
  EXPECT_EQ(FPay.UsedStateTaxTableID(), kPennsylvania);
  EXPECT_EQ(FPay.StateTaxYearID(), 2);
  TTaxTable* table = FPay.StateWithholding().TaxTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->TaxTableID(), kPennsylvania);
  EXPECT_EQ(table->Years().GetYearByID(2)->Description(), "2026");
  EXPECT_EQ(FPay.StateStatus(), "S");
  EXPECT_EQ(FPay.StatePrompts().Prompts().Count(), 0);  // a flat rate asks nothing
  EXPECT_EQ(FPay.StateWithDescrip(), "");
  EXPECT_EQ(GetStateStatusShortDescrip(FPay), "N/A");
  FPay.SetStateAddTx(10);
  EXPECT_EQ(FPay.StateWithDescrip(), "; Add. Tax: $10");
}

TEST_F(PaycheckTaxTablesTest, TheEmployersStateTableServesUnlessACustomStateIsChosen) {
  TEmployer employer;
  MakeBiweeklyEmployer(employer);
  employer.SetStateTaxTableID(kPennsylvania);
  FPay.SetEmployer(&employer);
  EXPECT_EQ(FPay.UsedStateTaxTableID(), kPennsylvania);
  EXPECT_EQ(FPay.StateWithholding().TaxTableID(), kPennsylvania);
  FPay.SetStateTaxTableID(78);  // California, not used while the employer's state serves
  EXPECT_EQ(FPay.StateWithholding().TaxTableID(), kPennsylvania);
  FPay.SetStateMethod(smUseCustomState);
  EXPECT_EQ(FPay.StateWithholding().TaxTableID(), 78);
  FPay.SetStateStatus("m");
  EXPECT_EQ(FPay.StateStatus(), "M");
  EXPECT_NE(FPay.StateWithDescrip(), "Unavailable");
}

TEST_F(PaycheckTaxTablesTest, AssignDoesNotCopyTheTaxYears) {
  FPay.SetFedStatus("M");
  FPay.SetStateMethod(smUseCustomState);
  FPay.SetStateTaxTableID(kPennsylvania);
  TStubLinesPaycheck copy(&FConfig);
  copy.Assign(FPay);
  EXPECT_EQ(copy.FedStatus(), "M");
  EXPECT_EQ(copy.FederalTaxYearID(), 0);
  EXPECT_EQ(copy.StateTaxTableID(), kPennsylvania);
  EXPECT_TRUE(copy.Changed());
}

}  // namespace
}  // namespace kivu::test
