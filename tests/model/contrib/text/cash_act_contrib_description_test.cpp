#include "model/contrib/text/cash_act_contrib_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/retire_account.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"

namespace kivu {
namespace {

// The contribution settings of a cash account, as plain values.
struct TFakeContrib : ICashActContrib {
  TRetireActDepMethod Method = radmPercentOfPay;
  double Percent = 0;
  Currency PerPaycheck;
  double Mandatory = 0;
  TCashContribDepositInc Inc;
  TCustomContribConfig Custom;
  double MaxShare = 0;
  bool RothSide = false, PreTax = false, OtherMax = false;
  double DCPreTaxOfMax = 0;
  int Deposits = 0;

  int _AddRef() override { return -1; }
  int _Release() override { return -1; }
  TRetireActDepMethod ContribMethod() const override { return Method; }
  double ContribPercent() const override { return Percent; }
  Currency AnnualContribDollar() const override { return Currency(); }
  Currency RetireActBalance() override { return Currency(); }
  Currency ContribLimit(bool, bool, bool, double) override { return Currency(); }
  Currency ContribPerPaycheck() const override { return PerPaycheck; }
  double MandatoryContribPercent() const override { return Mandatory; }
  const TCustomContribConfig* CustomContribs() const override { return &Custom; }
  const TCashContribDepositInc* DepositInc() const override { return &Inc; }
  double MaxContribSharePercent() const override { return MaxShare; }
  bool DCPlanHasRothAct() const override { return RothSide; }
  bool IsPreTaxOfRothPair() const override { return PreTax; }
  bool RothPairOtherUsesMaximum() const override { return OtherMax; }
  double DCPreTaxPercentOfMax() const override { return DCPreTaxOfMax; }
  int SavingsDepositsPerYear() const override { return Deposits; }

  // A first scheduled change in aYears years.
  TContribChangeEvent& Change(double aYears, TRetireActDepMethod aMethod, double aPercent, Currency aDollar = {}) {
    Inc.SetMethod(sadimCustomize);
    Custom.SetChangeEventType(ccetYears);
    TContribChangeEvent& e = *Custom.Events().Add();
    e.SetYears(aYears);
    e.SetContribMethod(aMethod);
    e.SetPercentContrib(aPercent);
    e.SetDollarContrib(aDollar);
    return e;
  }
};

void Raises(TCashContribDepositInc& aInc, TSavingsActDepIncMethod aMethod, double aPercent, int aRaises) {
  aInc.SetMethod(aMethod);
  aInc.SetIncPercent(aPercent);
  aInc.SetIncPercentage(aPercent);
  aInc.SetIncLimitMethod(saditYears);
  aInc.SetIncYears(aRaises);
}

struct TSentenceCase {
  const char* Name;
  std::function<void(TFakeContrib&)> Setup;
  int PayPerYear;
  std::string Sentence;
};

TEST(GetCashActContribDescription, Sentences) {
  const std::vector<TSentenceCase> cases = {
      {"percent alone", [](TFakeContrib& c) { c.Percent = 6; }, 26, "Contributes 6% of gross pay."},
      {"mandatory and elective",
       [](TFakeContrib& c) { c.Mandatory = 3, c.Percent = 4; }, 26,
       "Contributes a mandatory 3%, and an additional elective 4% of gross pay."},
      {"rising with three raises",
       [](TFakeContrib& c) { c.Percent = 5, Raises(c.Inc, sadimIncContribValue, 1, 3); }, 26,
       "Contributes 5% of gross pay and increases the value of the contribution by 1% with the next 3 raises."},
      {"savings deposited twice a year",
       [](TFakeContrib& c) { c.Method = radmDollar, c.PerPaycheck = 100, c.Deposits = 2; }, 26,
       "Contributes $100 twice per year."},
      {"first change in 2 years to 7 percent",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(2, radmPercentOfPay, 7); }, 26,
       "Contributes 5% of gross pay, and in 2 years increase the contributions to 7% of pay."},
      {"nothing at all", [](TFakeContrib&) {}, 26, "No contributions are made."},
      {"change in a year",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(1, radmPercentOfPay, 3); }, 26,
       "Contributes 5% of gross pay, and in a year decrease the contributions to 3% of pay."},
      {"change in 2.5 years to dollars",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(2.5, radmDollar, 0, 150); }, 26,
       "Contributes 5% of gross pay, and in 2.5 years change the contributions to $150 per paycheck."},
      {"one raise",
       [](TFakeContrib& c) { c.Percent = 5, Raises(c.Inc, sadimIncContribPercent, 10, 1); }, 26,
       "Contributes 5% of gross pay and increases the contribution by 10% with the next raise."},
      {"two raises of a dollar amount",
       [](TFakeContrib& c) {
         c.Method = radmDollar, c.PerPaycheck = 50, Raises(c.Inc, sadimIncContribValue, 0, 2);
         c.Inc.SetIncDollar(5);
       },
       26, "Contributes $50 per paycheck and increases the value of the contribution by $5 per paycheck with the next 2 raises."},
      {"twelve deposits, twelve paychecks",
       [](TFakeContrib& c) { c.Method = radmDollar, c.PerPaycheck = 100, c.Deposits = 12; }, 12,
       "Contributes $100 per paycheck."},
      {"twelve deposits, twenty-six paychecks",
       [](TFakeContrib& c) { c.Method = radmDollar, c.PerPaycheck = 100, c.Deposits = 12; }, 26,
       "Contributes $100 twelve times per year."},
      {"owner unknown",
       [](TFakeContrib& c) { c.Method = radmDollar, c.PerPaycheck = 100, c.Deposits = 12; }, 0,
       "Contributes $100 per paycheck."},
      {"cap of 10 percent",
       [](TFakeContrib& c) {
         c.Percent = 6, Raises(c.Inc, sadimIncContribValue, 1, 3);
         c.Inc.SetHasMaxContrib(true), c.Inc.SetMaxContrib(10);
       },
       26,
       "Contributes 6% of gross pay and increases the value of the contribution by 1% with the next 3 raises. "
       "The contribution will not exceed 10%."},
      {"each raise up to a largest increase",
       [](TFakeContrib& c) {
         c.Percent = 4, c.Mandatory = 2, c.Inc.SetMethod(sadimIncContribValue), c.Inc.SetIncPercent(0.5);
         c.Inc.SetIncLimitMethod(saditMaxIncrease), c.Inc.SetMaxIncValue(3);
       },
       26,
       "Contributes a mandatory 2%, and an additional elective 4% of gross pay and increases the value of the "
       "elective contribution by 0.5% with each raise, with the contribution not increasing more than 3%."},
      {"maximum of a split pair, pre-tax side",
       [](TFakeContrib& c) {
         c.Method = radmMaximum, c.RothSide = c.PreTax = c.OtherMax = true, c.MaxShare = c.DCPreTaxOfMax = 60;
       },
       26, "Contributes 60% of the maximum allowable contribution."},
      {"maximum of a split pair, Roth side",
       [](TFakeContrib& c) {
         c.Method = radmMaximum, c.RothSide = c.OtherMax = true, c.MaxShare = c.DCPreTaxOfMax = 60;
       },
       26, "Contributes 40% of the maximum allowable contribution."},
      {"maximum after the other side",
       [](TFakeContrib& c) { c.Method = radmMaximum, c.RothSide = c.PreTax = true, c.DCPreTaxOfMax = 100; }, 26,
       "Contributes the maximum allowable contribution (after Roth contributions)."},
      {"mandatory and the maximum",
       [](TFakeContrib& c) { c.Method = radmMaximum, c.Mandatory = 3; }, 26,
       "Contributes a mandatory 3% and the maximum allowable contribution."},
      {"mandatory part alone",
       [](TFakeContrib& c) { c.Mandatory = 3; }, 26, "Contributes a mandatory 3%."},
      {"change to the maximum",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(2, radmMaximum, 0); }, 26,
       "Contributes 5% of gross pay, and in 2 years change the contributions to the maximum allowable contribution."},
      {"change to nothing",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(2, radmPercentOfPay, 0); }, 26,
       "Contributes 5% of gross pay, and in 2 years stop making contributions to the account."},
      {"change with its own increase",
       [](TFakeContrib& c) {
         c.Percent = 5;
         Raises(c.Change(2, radmPercentOfPay, 7).IncInfo(), sadimIncContribValue, 1, 2);
       },
       26,
       "Contributes 5% of gross pay, and in 2 years increase the contributions to 7% of pay, then increases the "
       "value of the contribution by 1% with the next 2 raises."},
      {"a change that changes nothing is no change",
       [](TFakeContrib& c) { c.Percent = 5, c.Change(2, radmPercentOfPay, 5); }, 26, "Contributes 5% of gross pay."},
  };
  for (const TSentenceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeContrib contrib;
    c.Setup(contrib);
    EXPECT_EQ(GetCashActContribDescription(contrib, c.PayPerYear), c.Sentence);
  }
}

class TPlainAct : public TRetireAccount {
public:
  TPlainAct() : TRetireAccount(nullptr, nullptr) {}
  std::string ClassName() const override { return "TPlainAct"; }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool) const override { return Name(); }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  bool IsTaxable() override { return true; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratSavings; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double&) override { return Currency(); }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
};

class TContribAct : public TPlainAct, public TFakeContrib {
public:
  int _AddRef() override { return -1; }
  int _Release() override { return -1; }
};

TEST(GetCashActContribDescription, ReadsTheAccountsContributionSettings) {
  EXPECT_EQ(GetCashActContribDescription(nullptr), "");
  TPlainAct lumpSum;
  EXPECT_EQ(GetCashActContribDescription(&lumpSum), "");
  TContribAct savings;
  savings.Method = radmDollar, savings.PerPaycheck = 100, savings.Deposits = 4;
  EXPECT_EQ(GetCashActContribDescription(&savings), "Contributes $100 per paycheck.");  // no owner
}

}  // namespace
}  // namespace kivu
