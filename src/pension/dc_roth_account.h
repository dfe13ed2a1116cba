#pragma once
// The Roth part of a defined-contribution account: after-tax deposits of
// the member with their own method, balance, rate and loan, accumulated by
// the DC account together with its pre-tax part against one set of yearly
// limits. In retirement it is a tax-free cash account of its own; it never
// calculates on its own: asking it calculates its DC account.
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accum/dc_accum_accounts.h"
#include "model/contrib/max_contrib_mgr.h"

namespace kivu {

class TCashContribDepositInc;
class TDCAccount;
class TDCPlan;
class TDCRothAccumulator;
struct TAccumDate;

// Designated Roth accounts of employer plans have no required minimum
// distributions for the years from this one on (SECURE 2.0 Act § 325).
inline constexpr int kFirstYearWithoutDesignatedRothRMD = 2024;

// The per-paycheck maximum of the Roth part (cut to cents, then rounded).
class TDCRothMaxContribMgr : public TMaxContribMgr {
public:
  explicit TDCRothMaxContribMgr(TDCAccount* aDCAct = nullptr) : FDCAct(aDCAct) {}
  std::string ClassName() const override { return "TDCRothMaxContribMgr"; }
  TDCAccount* DCAct() const { return FDCAct; }
  Currency GetContrib(Currency aAnnualLimit, double aPercentOfMax) const override;

private:
  TDCAccount* FDCAct;
};

class TDCRothAccount : public TCashValueAccount, public IDCAccumRothAccount, public ICashActContrib {
public:
  TDCRothAccount(TDCAccount* aDCAct, TRetirePersonBase* aPerson);
  ~TDCRothAccount() override;
  std::string ClassName() const override { return "TDCRothAccount"; }
  void Assign(const TPersistent& aSource) override;

  // ---- The account kind ----
  bool Active() const override;
  std::string ActName(bool aWithOwner = false) const override;
  bool IsTaxable() override { return false; }
  std::string Name() const override;
  std::string UniqueName() const override;
  bool IsStandalone() const override { return false; }
  TRetireAccount* ParentAccount() const override;
  bool IndexContribLimits() const override;
  bool IndexERContribLimits() const override;
  TRetireAccountType RetireAccountType() const override { return ratRolloverTSP; }
  void Calculate() override;
  // As Calculate, on the day the plan account's calculation read once for
  // both parts.
  void CalculateOn(TDateTime aToday);
  void Changed() override;
  double RetireROR() const override;
  Currency CurrentBalance() override { return FActBalance; }
  // 1 when the settings ask for Roth distributions (for years before 2024
  // only, see AllowRMDCalc and UpdateRMD), else 0.
  int RMDMethod() const override;
  bool AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) override;
  void UpdateRMD(TDateTime aDate) override;
  // The plan's "AllowsPreRetireTx".
  bool AllowPreRetireTransfer() const override;
  int ActID() const override { return TCashValueAccount::ActID(); }
  TRetireSavingsTaxBasis TaxMethod() const override { return TCashValueAccount::TaxMethod(); }
  TRetirePayoutMethod PayoutMethod() const override { return TCashValueAccount::PayoutMethod(); }

  // The DC account runs this before every calculation.
  void Init();

  // ---- Settings ----
  TDCAccount* DCAct() const { return FDCAct; }
  TDCPlan* DCPlan() const;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue);
  // Inside the DC account's calculation: no change is signalled.
  void SetEnabledQuiet(bool aValue) { FEnabled = aValue; }
  // The accumulation's result at retirement (the DC account hands it over).
  void TakeAccumulation(Currency aRetireBalance);
  // The DC account changed: this part must be calculated again with it.
  void ParentChanged();
  Currency ActBalance() const override { return FActBalance; }
  void SetActBalance(Currency aValue);
  double AccumROR() const override { return FAccumROR; }
  void SetAccumROR(double aValue);
  double ElectivePercent() const { return FElectivePercent; }
  void SetElectivePercent(double aValue);
  Currency ElectiveDollar() const { return FElectiveDollar; }
  void SetElectiveDollar(Currency aValue);
  void SetContribMethod(TRetireActDepMethod aValue) override;
  void SetContribPercent(double aValue) override { SetElectivePercent(aValue); }
  bool HasLoan() const override { return FHasLoan; }
  void SetHasLoan(bool aValue);
  int LoanNumPayments() const override { return FLoanNumPayments; }
  void SetLoanNumPayments(int aValue);
  Currency LoanPayment() const override { return FLoanPayment; }
  void SetLoanPayment(Currency aValue);
  TCashContribDepositInc* IncInfo() override { return FIncInfo.get(); }
  TCashContribDepositInc& DepositIncrease() const { return *FIncInfo; }
  TDCRothAccumulator& Accumulator() const { return *FAccumulator; }
  TDCRothMaxContribMgr& MaxContribMgr() { return FMaxContribMgr; }
  bool CalculatingByParent() const { return FParentCalc; }
  void SetCalculatingByParent(bool aValue) { FParentCalc = aValue; }

  // ---- Derived ----
  double ContribValue() const;
  void SetContribValue(double aValue);
  std::string ContribValuePic() const;
  bool HasContrib() const;
  Currency DollarContribCalc() const;
  bool UsesMaxContribMethod() const;
  bool HasDepositInc() const;
  double RothPercentOfMax() const;
  Currency MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA);

  // ---- IDCAccumRothAccount ----
  TRetireActDepMethod ContribMethod() const override { return FContribMethod; }
  TRetireActDepMethod ContribMethodForDate(TDateTime aDate) const override;
  int CustomContribChangeCount() const override;
  const IDCAccumPlanAccount& PreTaxAccount() const override;

  // ---- ICashActContrib ----
  double ContribPercent() const override { return FElectivePercent; }
  Currency AnnualContribDollar() const override;
  Currency RetireActBalance() override { return RetireBalance(); }
  Currency ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool aRMDAgeThisYear,
                        double aCOLA) override;
  Currency ContribPerPaycheck() const override { return FElectiveDollar; }
  const TCustomContribConfig* CustomContribs() const override { return &CustomContribChanges(); }
  TCustomContribConfig* ContribChangeEvents() override { return &CustomContribChanges(); }
  const TCashContribDepositInc* DepositInc() const override { return FIncInfo.get(); }
  double MaxContribSharePercent() const override { return RothPercentOfMax(); }
  bool DCPlanHasRothAct() const override;
  bool IsPreTaxOfRothPair() const override { return false; }
  bool RothPairOtherUsesMaximum() const override;
  double DCPreTaxPercentOfMax() const override;

private:
  Currency EEContribution(TAccumDate& aDate);
  Currency ERContribution(TAccumDate& aDate, Currency aEEContrib, Currency aEROutside);
  template <class T>
  void Store(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }

  TDCAccount* FDCAct;
  bool FEnabled = true;
  Currency FActBalance;
  double FAccumROR = 0;
  double FElectivePercent = 0;
  Currency FElectiveDollar;
  TRetireActDepMethod FContribMethod = radmPercentOfPay;
  std::unique_ptr<TCashContribDepositInc> FIncInfo;
  TDCRothMaxContribMgr FMaxContribMgr;
  std::unique_ptr<TDCRothAccumulator> FAccumulator;
  bool FHasLoan = false;
  int FLoanNumPayments = 0;
  Currency FLoanPayment;
  bool FParentCalc = false;
};

}  // namespace kivu
