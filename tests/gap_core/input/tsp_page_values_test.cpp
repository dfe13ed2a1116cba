// The TSP page's hand-over, read back from the real federal account of a
// FERS member and its TSP pair.
#include "gap_core/input/tsp_page_values.h"

#include <gtest/gtest.h>

#include <map>

#include "pension/dc_fixture.h"
#include "model/accounts/pre_retire_values.h"
#include "pension/federal/fed_household.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_annuities.h"

namespace kivu {
namespace {

class TSPPageValuesTest : public ::testing::Test {
protected:
  TSPPageValuesTest() {
    // Born 1 March 1980: 44 at the start of 2025, retiring at 57.
    Act = &H.Member(440, EncodeDate(1980, 3, 1), EncodeDate(2005, 9, 1), 57);
    H.Person->SetPayPerYear(26);
    H.Person->SetPayrollIncome(Currency(4000));
    for (int m = 0; m <= 10; ++m) Context.OfferedMethods.push_back(m);
    Context.GapDefaultMethod = 2;
    Context.Today = EncodeDate(2025, 1, 1);
    Context.RetireDate = H.Person->RetireDate();
    Context.RetireAge = H.Person->RetireAgeDbl();
    Context.RetireYear = H.Person->RetireYear();
  }
  TTSPRowReader Reader() const {
    return [this](const std::string& aColumn) -> std::optional<double> {
      auto it = Row.find(aColumn);
      if (it == Row.end()) return std::nullopt;
      return it->second;
    };
  }
  void Assign() { AssignTSPPageValues(ReadTSPPageValues(Reader(), Context), *Act); }

  test::ScopedContribLimitRecord Limits;
  test::FedHousehold H{EncodeDate(2025, 1, 1)};
  TFederalAccount* Act = nullptr;
  TTSPPageContext Context;
  std::map<std::string, double> Row;
};

TEST_F(TSPPageValuesTest, TheStoredBalanceAndPercentReachTheAccountAndGrowIt) {
  Row = {{"FedTSPBalance", 100000}, {"FedTSPPercent", 5}, {"DCRate", 6}, {"TSPContribMethod_ID", 0}};
  Assign();
  EXPECT_EQ(Act->TSPAct().CurrBalance(), Currency(100000));
  EXPECT_DOUBLE_EQ(Act->TSPAct().ContribPercent(), 5);
  EXPECT_DOUBLE_EQ(Act->TSPAct().AccumROR(), 6);
  EXPECT_EQ(Act->TSPAct().RORMethod(), kTSPCustomROR);
  EXPECT_GT(Act->TSPAct().RetireBalance(), Currency(100000));
}

// The Roth account contributes by its own stored method when it has a valid
// one, else by the page's; each account takes the amount of its method.
TEST_F(TSPPageValuesTest, TheRothAccountKeepsAMethodOfItsOwn) {
  struct TCase {
    const char* Name;
    int PageMethod;
    std::optional<double> RothMethod;
    int PreTax, Roth;
  };
  const TCase cases[] = {
      {"none of its own", 1, std::nullopt, 1, 1},
      {"dollars beside a percent", 0, 1, 0, 1},
      {"a percent beside dollars", 1, 0, 1, 0},
      {"the same as the page's", 0, 0, 0, 0},
      {"outside the three", 1, 7, 1, 1},
  };
  for (const TCase& c : cases) {
    Row = {{"TSPContribMethod_ID", c.PageMethod}, {"FedTSPUseRothAct", 1}, {"FedTSPPercent", 5},
           {"FedTSPDollar", 300},                 {"FedTSPRothPercent", 2}, {"FedTSPRothDollar", 250}};
    if (c.RothMethod) Row["TSPRothContribMethod_ID"] = *c.RothMethod;
    const TTSPPageValues values = ReadTSPPageValues(Reader(), Context);
    EXPECT_EQ(TSPRothMethod(values), c.Roth) << c.Name;
    AssignTSPPageValues(values, *Act);
    const TTSPAccount& preTax = Act->TSPAct();
    const TTSPRothAccount& roth = Act->TSPRothAct();
    EXPECT_EQ(preTax.ContribMethod(), c.PreTax) << c.Name;
    EXPECT_EQ(roth.ContribMethod(), c.Roth) << c.Name;
    if (c.PreTax == 1) EXPECT_EQ(preTax.ContribDollar(), Currency(300)) << c.Name;
    else EXPECT_DOUBLE_EQ(preTax.ContribPercent(), 5) << c.Name;
    if (c.Roth == 1) EXPECT_EQ(roth.ContribDollar(), Currency(250)) << c.Name;
    else EXPECT_DOUBLE_EQ(roth.ContribPercent(), 2) << c.Name;
  }
}

TEST_F(TSPPageValuesTest, LoanRothShareAndPercentOfMaximumAsOneTable) {
  struct Case {
    const char* What;
    std::map<std::string, double> Row;
    bool HasLoan;
    double LoanPercentRoth;
    double PercentOfMax;
  };
  const Case cases[] = {
      {"a loan with payments", {{"HasTSPLoan", 1}, {"TSPLoanNumPayments", 10}, {"TSPLoanPaymentValue", 200}}, true, 0,
       100},
      {"no payments left", {{"HasTSPLoan", 1}, {"TSPLoanNumPayments", 0}, {"TSPLoanPaymentValue", 200}}, false, 0,
       100},
      {"a payment of 0", {{"HasTSPLoan", 1}, {"TSPLoanNumPayments", 10}, {"TSPLoanPaymentValue", 0}}, false, 0, 100},
      {"the box not checked", {{"HasTSPLoan", 0}, {"TSPLoanNumPayments", 10}, {"TSPLoanPaymentValue", 200}}, false,
       0, 100},
      {"without the Roth account",
       {{"HasTSPLoan", 1},
        {"TSPLoanNumPayments", 10},
        {"TSPLoanPaymentValue", 200},
        {"TSPLoanRothPercent", 30},
        {"DCMaxContribPercentPerTax", 60}},
       true, 0, 100},
      {"with the Roth account",
       {{"HasTSPLoan", 1},
        {"TSPLoanNumPayments", 10},
        {"TSPLoanPaymentValue", 200},
        {"TSPLoanRothPercent", 30},
        {"DCMaxContribPercentPerTax", 60},
        {"FedTSPUseRothAct", 1}},
       true, 30, 60},
  };
  for (const Case& c : cases) {
    Row = c.Row;
    Assign();
    const TTSPAccount& a = Act->TSPAct();
    EXPECT_EQ(a.HasLoan(), c.HasLoan) << c.What;
    if (c.HasLoan) {
      EXPECT_DOUBLE_EQ(a.LoanPercentRoth(), c.LoanPercentRoth) << c.What;
      EXPECT_EQ(a.LoanNumPayments(), 10) << c.What;
      EXPECT_EQ(a.LoanPayment(), Currency(200)) << c.What;
    }
    EXPECT_DOUBLE_EQ(a.PreTaxPercentOfMax(), c.PercentOfMax) << c.What;
  }
}

TEST_F(TSPPageValuesTest, AFutureChangeIsOneEventWithTheFutureMethodAndValue) {
  Row = {{"DCPreTaxChangeContrib", 1},       {"DCPreTaxChangeContribYears", 3}, {"DCPreTaxNewContribMethod", 1},
         {"DCPreTaxNewContribDollar", 250},  {"DCEEContribIncMethod_ID", 1},    {"DCEEContribIncDollar", 10},
         {"DCEEContribIncTermMethod_ID", 1}, {"DCEEContribIncMaxIncDollar", 90}, {"DCEEContribIncMaxIncPercent", 4}};
  Assign();
  TTSPAccount& a = Act->TSPAct();
  ASSERT_EQ(a.CustomContribChanges().Events().Count(), 1);
  EXPECT_EQ(a.CustomContribChanges().ChangeMethodID(), 3);
  EXPECT_EQ(a.DepositIncrease().Method(), sadimCustomize);
  TContribChangeEvent& e = *a.CustomContribChanges().Events().Items(0);
  EXPECT_DOUBLE_EQ(e.Years(), 3);
  EXPECT_EQ(e.ContribMethod(), radmDollar);
  EXPECT_EQ(e.DollarContrib(), Currency(250));
  EXPECT_EQ(e.IncInfo().Method(), sadimIncContribValue);
  EXPECT_EQ(e.IncInfo().IncDollar(), Currency(10));
  EXPECT_EQ(e.IncInfo().IncLimitMethod(), saditMaxIncrease);
  EXPECT_DOUBLE_EQ(e.IncInfo().MaxIncValue(), 90);  // the dollar form for dollars

  // A future change to the maximum gets no increase; unchecking clears the event.
  Row["DCPreTaxNewContribMethod"] = 2;
  Assign();
  EXPECT_EQ(a.CustomContribChanges().Events().Items(0)->IncInfo().Method(), sadimNone);
  Row["DCPreTaxChangeContrib"] = 0;
  Assign();
  EXPECT_EQ(a.CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(a.DepositIncrease().Method(), sadimIncContribValue);
  EXPECT_DOUBLE_EQ(a.DepositIncrease().MaxIncValue(), 4);  // the percent form for percent of pay
}

TEST_F(TSPPageValuesTest, TheMaximumSplitsThePublishedLimitBetweenTheAccounts) {
  // 2025: the elective deferral limit of IRC 402(g)(1) is $23,500 (IRS
  // Notice 2024-80); a person under 50 has no catch-up.
  Row = {{"TSPContribMethod_ID", 2}, {"FedTSPUseRothAct", 1}, {"DCMaxContribPercentPerTax", 60}};
  Assign();
  TTSPAccount& a = Act->TSPAct();
  a.Calculate();
  EXPECT_NEAR(a.PreRetireValues().ItemizedValues().EEContribForYear(2025).ToDouble(), 14100, 0.3);
  EXPECT_NEAR(Act->TSPRothAct().PreRetireValues().ItemizedValues().EEContribForYear(2025).ToDouble(), 9400, 0.3);
}

TEST_F(TSPPageValuesTest, PayoutValuesAndCorrectionsReachTheAccount) {
  Row = {{"DCPayoutMethod_ID", 10}, {"DCPreTaxTimeHorizon_ID", 2}, {"DCPreTaxAssetAlloc_ID", 1},
         {"DCPayoutPercent", 8},    {"DCPayoutRate", 5},           {"DCDistStartMethod_ID", 3},
         {"DCDistStartValue", 4},   {"DCTAXDISTMODEL_ID", 2},      {"DCTaxDistTierCount", 3}};
  Assign();
  TTSPAccount& a = Act->TSPAct();
  EXPECT_EQ(a.StoredPayoutMethod(), rpmMarketResponsive);
  EXPECT_DOUBLE_EQ(a.PayoutPercent(), 5.8);
  EXPECT_EQ(a.PayoutTimeHorz(), rpth30Years);
  EXPECT_EQ(a.PayoutAssetAlloc(), rpaaModerate);
  EXPECT_EQ(a.DistStartMethod(), sdsmYearsAfterRetirement);
  EXPECT_DOUBLE_EQ(a.DistStartValue(), 4);
  EXPECT_EQ(a.TaxDistModel(), rtdmHighestCount);
  EXPECT_DOUBLE_EQ(a.TaxDistValue(), 3);

  // The TSP annuity with an other survivor born last year.
  Row = {{"DCPayoutMethod_ID", 7}, {"TSPPreTaxAnnity_ID", 3},
         {"TSPPreTaxAnnuityOtherDOB", EncodeDate(2024, 4, 2)}};
  Assign();
  EXPECT_EQ(a.StoredPayoutMethod(), rpmTSPAnnuity);
  EXPECT_EQ(a.AnnuityOption(), tao2A);
  EXPECT_EQ(a.Annuities().OtherDOB(), EncodeDate(2024, 4, 2));
  // The Roth account takes its panel only while it is active.
  Row["DCRothPayoutMethod_ID"] = 5;
  Assign();
  EXPECT_NE(Act->TSPRothAct().StoredPayoutMethod(), rpmPercentOfAct);
  Row["FedTSPUseRothAct"] = 1;
  Assign();
  EXPECT_EQ(Act->TSPRothAct().StoredPayoutMethod(), rpmPercentOfAct);
}

TEST_F(TSPPageValuesTest, StoredChoicesOutsideTheirListsReadAsTheFirst) {
  Row = {{"DCPayoutMethod_ID", 10},      {"DCPreTaxTimeHorizon_ID", 9}, {"DCPreTaxAssetAlloc_ID", -4},
         {"DCDistStartMethod_ID", 1e300}, {"TSPContribMethod_ID", 77},   {"TSPLoanNumPayments", -1e20},
         {"DCTAXDISTMODEL_ID", 12}};
  Assign();
  TTSPAccount& a = Act->TSPAct();
  EXPECT_EQ(a.PayoutTimeHorz(), rpth20Years);
  EXPECT_EQ(a.PayoutAssetAlloc(), rpaaConservative);
  EXPECT_EQ(a.DistStartMethod(), sdsmAtRetirement);
  EXPECT_EQ(a.ContribMethod(), radmPercentOfPay);
  EXPECT_FALSE(a.HasLoan());
  EXPECT_EQ(a.TaxDistModel(), rtdmAllTiers);
}

TEST_F(TSPPageValuesTest, TheAnnuityReductionGoesOverOnlyForAnnuitize) {
  Row = {{"DCPayoutMethod_ID", 0}, {"DCPreTaxAnnuityReduceMethod", 1}, {"DCPreTaxAnnuityReduceValue", 50}};
  Assign();
  EXPECT_EQ(Act->TSPAct().StoredAnnuityReduceMethod(), asrmFirstDemise);
  EXPECT_DOUBLE_EQ(Act->TSPAct().StoredAnnuityReduceValue(), 50);
  Row["DCPayoutMethod_ID"] = 2;
  Row["DCPreTaxAnnuityReduceMethod"] = 2;
  Assign();
  EXPECT_EQ(Act->TSPAct().StoredAnnuityReduceMethod(), asrmFirstDemise);
}

}  // namespace
}  // namespace kivu
