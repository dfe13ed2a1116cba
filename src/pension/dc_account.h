#pragma once
// The pension account of a defined-contribution plan. Before retirement it
// accumulates the employee's elective deposits and the employer's money
// through the plan's rules, together with its Roth part against one set of
// yearly limits; from retirement on it behaves like a cash account: it
// opens a monthly row, grows the balance day by day and pays by its payout
// method, pays further amounts on the engine's demand and tracks the
// year's required distribution. It keeps its own copy of every cash-account
// setting; the calculation settings may impose their defaults.
#include <memory>
#include <string>

#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/cash_value/cash_growth_tables.h"
#include "model/accounts/cash_value/market_responsive_payout.h"
#include "model/accounts/plain_growth_months.h"
#include "pension/pension_account.h"
#include "model/accum/dc_accum_accounts.h"
#include "model/contrib/max_contrib_mgr.h"

namespace kivu {

class TActAccumulators;
class TAnnualContribInfo;
class TCashCalcRetireBalance;
class TCashContribDepositInc;
class TCustomContribConfig;
class TDCAccumMemo;
class TDCPlan;
class TDCPreTaxAccumulator;
class TDCRothAccount;
class TRetireCalcSettings;
struct TAccumDate;

class TDCAccount;

// The per-paycheck maximum of the pre-tax part (cut to cents, then rounded).
class TDPreTaxCMaxContribMgr : public TMaxContribMgr {
public:
  explicit TDPreTaxCMaxContribMgr(TDCAccount* aDCAct = nullptr) : FDCAct(aDCAct) {}
  std::string ClassName() const override { return "TDPreTaxCMaxContribMgr"; }
  TDCAccount* DCAct() const { return FDCAct; }
  void SetDCAct(TDCAccount* aValue) { FDCAct = aValue; }
  Currency GetContrib(Currency aAnnualLimit, double aPercentOfMax) const override;

private:
  TDCAccount* FDCAct;
};

// DC contribution methods (ContribMethod): the ordinals of TRetireActDepMethod.
inline constexpr int dccmPercent = 0;
inline constexpr int dccmDollar = 1;
inline constexpr int dccmMaximum = 2;

class TDCAccount : public TPensionAccount,
                   public IDCAccumPlanAccount,
                   public ISeqOfReturn,
                   public IRetireActDistOptions,
                   public ICashActDist,
                   public ICashActContrib,
                   public ITxDepostAct {
public:
  TDCAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TDCAccount() override;
  std::string ClassName() const override { return "TDCAccount"; }

  void AssignTo(TPersistent& aDest) const override;

  // ---- The account towards the projection ----
  bool ActHasAccum() const override { return Active(); }
  bool ActHasDist() const override { return Active(); }
  bool PayoutAsNeeded() const override { return PayoutMethod() == rpmAsNeeded; }
  bool HasGrowthYears() const override { return true; }
  bool HasBalance() override;
  bool HasRetireBalance() override;
  bool HasRMDMoney() override { return FRMDRemaining >= Currency::FromRaw(100); }  // 0.01
  bool IndexContribLimits() const override;
  bool IndexERContribLimits() const override;
  int ActID() const override { return TPensionAccount::ActID(); }
  void Calculate() override;
  Currency GetEOYRMDDist(TDateTime aDate) override;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  // Open while the account's months only grow by its rates and pay nothing
  // of themselves (see NotePlainMonths).
  TPlainGrowthMonths* PlainGrowthMonths() override { return &FPlainMonths; }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  // Final: MayPayOnReRequestNow answers it inline.
  bool MayPayOnReRequest() final;
  bool AllowReRequest() override { return PayoutMethodForMonth() != rpmAnnuitize; }
  void Invalidate() override;
  void Changed() override;
  void SetPlan(std::unique_ptr<TPensionPlan> aPlan) override;
  int PlanType() const override { return 2; }
  std::string AltActName() const override;
  bool AllowDateYOSMethod() override { return true; }
  bool ShowYOS() const override;

  // ---- Plan and parts ----
  TDCPlan* DCPlan() const { return FDCPlan; }
  TDCRothAccount& RothAct() const { return *FRothAct; }
  TDCPreTaxAccumulator& Accumulator() const { return *FAccumulator; }
  TCashCalcRetireBalance& RetireCalc() const { return *FRetireCalc; }
  TCustomContribConfig& CustomContribChanges() const { return *FCustomContribChanges; }
  TCashContribDepositInc* IncInfo() override { return FIncInfo.get(); }
  TCashContribDepositInc& DepositIncrease() const { return *FIncInfo; }
  TDPreTaxCMaxContribMgr& MaxContribMgr() { return FMaxContribMgr; }
  // The yearly limits the account's record holds (shared with the Roth part
  // during a calculation).
  TAnnualContribInfo& Limits() const { return *FLimits; }
  // The accounts' settings, null without a manager.
  const TRetireCalcSettings* Settings() const;

  // ---- Stored settings (setters mark the account changed) ----
  int ContribMethodValue() const { return FContribMethod; }
  void SetContribMethod(TRetireActDepMethod aValue) override;
  void SetContribPercent(double aValue) override { SetElectivePercent(aValue); }
  Currency ElectiveDollar() const { return FElectiveDollar; }
  void SetElectiveDollar(Currency aValue);
  double PreTaxPercentOfMax() const { return FPreTaxPercentOfMax; }
  // Today: read once for the paychecks of an accumulation while it runs.
  TDateTime AccumToday() const;
  void SetPreTaxPercentOfMax(double aValue);
  bool AllowRothAct() const { return FAllowRothAct; }
  void SetAllowRothAct(bool aValue);
  // The flag in the account and its Roth part, neither marked changed: plan
  // scripts set it while the account calculates, and the next calculation
  // reads it.
  void StoreAllowRothAct(bool aValue);
  std::string ProfitSharingClass() const override { return FProfitSharingClass; }
  void SetProfitSharingClass(const std::string& aValue);
  double AccumROR() const override { return FAccumROR; }
  void SetAccumROR(double aValue);
  // Calculates first when dirty (not while calculating).
  Currency RetireActBalance() override;
  void SetRetireActBalance(Currency aValue);
  Currency ActBalance() const override { return FActBalance; }
  void SetActBalance(Currency aValue);
  TRetirePayoutMethod StoredPayoutMethod() const { return FPayoutMethod; }
  void SetPayoutMethod(TRetirePayoutMethod aValue);
  double PayoutROR() const;
  void SetPayoutROR(double aValue);
  double PayoutPercent() const { return FPayoutPercent; }
  void SetPayoutPercent(double aValue);
  Currency PayoutDollar() const { return FPayoutDollar; }
  void SetPayoutDollar(Currency aValue);
  Currency AmortizeEndingBalance() const { return FAmortizeEndingBalance; }
  void SetAmortizeEndingBalance(Currency aValue);
  TSavingsDistStartMethods DistStartMethod() const { return FDistStartMethod; }
  void SetDistStartMethod(TSavingsDistStartMethods aValue);
  double DistStartValue() const { return FDistStartValue; }
  void SetDistStartValue(double aValue);
  TRetirePayoutTimeHorizons PayoutTimeHorz() const { return FPayoutTimeHorz; }
  void SetPayoutTimeHorz(TRetirePayoutTimeHorizons aValue);
  TRetirePayoutAssetAlloc PayoutAssetAlloc() const { return FPayoutAssetAlloc; }
  void SetPayoutAssetAlloc(TRetirePayoutAssetAlloc aValue);
  TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const override;
  void SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue) override;
  double AnnuityReduceValue() const override;
  // Clamped to 0..100.
  void SetAnnuityReduceValue(double aValue) override;
  bool HasLoan() const override { return FHasLoan; }
  void SetHasLoan(bool aValue);
  int LoanNumPayments() const override { return FLoanNumPayments; }
  void SetLoanNumPayments(int aValue);
  Currency LoanPayment() const override { return FLoanPayment; }
  void SetLoanPayment(Currency aValue);

  // ---- Derived ----
  double ContribValue() const;
  void SetContribValue(double aValue);
  std::string ContribValuePic() const;
  bool HasContrib() const;
  Currency DollarContribCalc() const;
  bool UsesMaxContribMethod() const;
  bool HasDepositInc() const;
  bool CanHaveEEContrib() const;
  bool RequiresPreTaxPercentOfMax() const;
  Currency MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA);
  // Pay periods a year that take deposits: the owner's less the skipped
  // paychecks of the plan's employee rule, at least 1.
  int DepositPayPeriods() const;
  // Whether the last calculation took the kept accumulation of both parts.
  bool AccumulationKept() const { return FAccumKept; }
  Currency RemainingRMD() const { return FRMDRemaining; }
  // The year's required distribution still to pay (plan scripts set it).
  void SetRemainingRMD(Currency aValue) { FRMDRemaining = aValue; }
  Currency MonthlyPayment() const { return FMonthlyPayment; }
  double SurvivorFactor() const { return FSurvivorFactor; }
  double MRCurrentPercent() const { return FMRPercent; }

  // ---- IDCAccumPlanAccount ----
  TRetireActDepMethod ContribMethod() const override { return static_cast<TRetireActDepMethod>(FContribMethod); }
  TRetireActDepMethod ContribMethodForDate(TDateTime aDate) const override;
  int CustomContribChangeCount() const override;
  TDCERDepositTiming ERDepositTiming() const override;
  double QualifyingYears() const override;
  const TDCProfitSharing& ProfitSharing() const override;
  double MaxYOSRequired() const override;
  bool RequiresContribAge() const override;
  bool HasRothAct() const override;
  TRateForAnnualFee AnnualFeeAccumFunc() const override { return FAccumFeeFunc; }
  // The accumulation's annual-fee function as one object that a script can
  // hold and pass but not call; null without a function.
  TKIVUObject* AnnualFeeAccumFuncObject() { return FAccumFeeFunc ? &FAccumFeeFuncObject : nullptr; }

  // ---- ISeqOfReturn ----
  void SetAccumRateFunc(TRateForPeriodFunc aFunc) override { FAccumRateFunc = std::move(aFunc); }
  bool HasAccumRateFunc() const { return static_cast<bool>(FAccumRateFunc); }
  void SetDistRateFunc(TRateForPeriodFunc aFunc) override { FDistRateFunc = std::move(aFunc); }
  void SetAccumAnnualFeeFunc(TRateForAnnualFee aFunc) override { FAccumFeeFunc = std::move(aFunc); }
  void SetDistAnnualFeeFunc(TRateForAnnualFee aFunc) override { FDistFeeFunc = std::move(aFunc); }

  // ---- IRetireActDistOptions ----
  Currency RetireBalance() override { return RetireActBalance(); }
  bool HasRetireROR() const override { return true; }
  double RetireROR() const override;
  TRetireAccount* Account() override { return this; }
  TRetirePayoutMethod PayoutMethod() const override;
  bool HasPayoutMethod() const override { return true; }
  TRetireSavingsTaxBasis TaxMethod() const override { return rstbFullyTaxable; }

  // ---- ICashActContrib ----
  double ContribPercent() const override { return ElectivePercent(); }
  Currency AnnualContribDollar() const override;
  Currency ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool aRMDAgeThisYear,
                        double aCOLA) override;
  Currency ContribPerPaycheck() const override { return FElectiveDollar; }
  const TCustomContribConfig* CustomContribs() const override { return FCustomContribChanges.get(); }
  TCustomContribConfig* ContribChangeEvents() override { return FCustomContribChanges.get(); }
  const TCashContribDepositInc* DepositInc() const override { return FIncInfo.get(); }
  double MaxContribSharePercent() const override;
  bool DCPlanHasRothAct() const override { return HasRothAct(); }
  bool IsPreTaxOfRothPair() const override { return true; }
  bool RothPairOtherUsesMaximum() const override;
  double DCPreTaxPercentOfMax() const override { return FPreTaxPercentOfMax; }

  // ---- ITxDepostAct ----
  TRetireAccount* TxAccount() override { return this; }
  TClientSpouse TxOwner() const override;
  bool TxHasMonth(TDateTime aDate) const override;
  void TxDeposit(const TRetireAccount* aTarget, TDateTime aDate, Currency aAmount) override;
  void CheckTxSource(TRetireAccount& aSource) override;

private:
  struct TCounter;
  void PartChanged(TKIVUObject* /*aSender*/) { Changed(); }
  void BuildRateTables();
  double MonthFactor(const TRetireMonthPersonInfo& aMonth, TDateTime aLastDate);
  // Opens FPlainMonths where the months from now on are plain: a method that
  // pays only when asked, growth by the account's own tables (no rate
  // function, no risk profile), no hook on the request; closes it otherwise.
  // Noted by each month the account makes itself.
  void NotePlainMonths();
  void OpenPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance);
  Currency MethodPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance);
  Currency EEContribution(TAccumDate& aDate);
  Currency ERContribution(TAccumDate& aDate, Currency aEEContrib, Currency aEROutside);
  // The effective method, with the TSP annuity replaced (see the .cpp).
  TRetirePayoutMethod PayoutMethodForMonth();
  template <class T>
  void Store(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }

  TDCPlan* FDCPlan = nullptr;
  std::unique_ptr<TDCRothAccount> FRothAct;
  std::unique_ptr<TCashContribDepositInc> FIncInfo;
  std::unique_ptr<TCustomContribConfig> FCustomContribChanges;
  std::unique_ptr<TDCPreTaxAccumulator> FAccumulator;
  std::unique_ptr<TCashCalcRetireBalance> FRetireCalc;
  TDPreTaxCMaxContribMgr FMaxContribMgr;
  TAnnualContribInfo* FLimits = nullptr;
  std::unique_ptr<TAnnualContribInfo> FOwnLimits;
  int FContribMethod = dccmPercent;
  Currency FElectiveDollar;
  double FPreTaxPercentOfMax = 100;
  bool FAllowRothAct = true;
  std::string FProfitSharingClass;
  double FAccumROR = 0;
  Currency FRetireActBalance;
  Currency FActBalance;
  TRetirePayoutMethod FPayoutMethod = rpmAsNeeded;
  double FPayoutROR = 0;
  double FPayoutPercent = 0;
  double FMonthlyPayoutFraction = 0;
  Currency FPayoutDollar;
  Currency FAmortizeEndingBalance;
  TSavingsDistStartMethods FDistStartMethod = sdsmAtRetirement;
  double FDistStartValue = 0;
  TRetirePayoutTimeHorizons FPayoutTimeHorz = rpth20Years;
  TRetirePayoutAssetAlloc FPayoutAssetAlloc = rpaaConservative;
  TAnnuitySurvivorReduceMethod FAnnuityReduceMethod = asrmNone;
  double FAnnuityReduceValue = 0;
  bool FHasLoan = false;
  int FLoanNumPayments = 0;
  Currency FLoanPayment;
  TCashGrowthTables FGrowth;
  TRateForPeriodFunc FAccumRateFunc;
  TRateForPeriodFunc FDistRateFunc;
  TRateForPeriodFunc FThirdRateFunc;
  TRateForAnnualFee FAccumFeeFunc;
  TKIVUObject FAccumFeeFuncObject;
  TRateForAnnualFee FDistFeeFunc;
  Currency FRMDRemaining;
  TPlainGrowthMonths FPlainMonths;
  Currency FMonthlyPayment;
  TMarketResponsivePayout FMRState;
  double FMRPercent = 0;
  int FMRStartYear = 0;
  double FSurvivorFactor = 1;
  int FCalcCounter = 0;
  // The payout the month loop uses in this run.
  TRetirePayoutMethod FRunMethod = rpmAsNeeded;
  // Today while the accumulation runs, else 0.
  TDateTime FAccumToday = 0;
  // The last accumulation of both parts while nothing it read has changed.
  std::unique_ptr<TDCAccumMemo> FAccumMemo;
  bool FAccumKept = false;
};

}  // namespace kivu
