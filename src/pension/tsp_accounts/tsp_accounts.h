#pragma once
// A federal employee's Thrift Savings Plan as two linked cash accounts of
// one person: the traditional (pre-tax) account and its Roth companion. The
// pre-tax account simulates both paycheck by paycheck to retirement (employee
// deposits under the yearly limits, FERS agency money, a loan being repaid)
// and calculates both; with the TSP annuity payout the balance buys a TSP
// life annuity whose monthly payment replaces the withdrawals.
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "pension/db_cash_account.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/tsp/tsp_accum_account.h"
#include "model/tsp/tsp_allocations.h"

namespace kivu {

class TBaseTSPAccumulators;
class TBaseTSPLifeCycleFund;
class TCashContribDepositInc;
class TMaxContribMgr;
class TTSPAnnuities;
class TTSPAnnuityInterestRateConfig;
class TTSPFundRates;
class TTSPSimulationMemo;

// The agency deposit of one paycheck: 1 % automatic, dollar for dollar on
// the first 3 % of pay the employee puts in and half on the next 2 %.
Currency AgencyContrib(Currency aPay, Currency aEEContrib);

class TTSPBaseAccount : public TDBBaseCashAccount, public ITSPAccumAccount, public ICashActContrib {
public:
  TTSPBaseAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TTSPBaseAccount() override;
  std::string ClassName() const override { return "TTSPBaseAccount"; }
  void Assign(const TPersistent& aSource) override;

  // ---- The pair's own operations ----
  virtual bool IsMixedAlloc() const = 0;
  virtual bool IsCustomAlloc() const = 0;
  virtual Currency FundERContrib(TGFCSIFundType /*aFundType*/) const { return Currency(); }
  virtual TTSPActTaxType TaxType() const = 0;
  // The account's share of the maximum contribution, in percent.
  virtual double PercentOfMax() const = 0;
  TTSPActTaxType TSPTaxType() const override { return TaxType(); }

  // ---- Replaced operations ----
  bool HasGrowthYears() const override { return true; }
  std::string ActName(bool aWithOwner = false) const override;
  std::string UniqueName() const override;
  void Calculate() override;
  Currency CurrentBalance() override;
  bool TSPAnnuityPurchase(bool aAtStart, Currency& aBalance) override;
  bool TSPAnnuityPayment(const TRetireMonthPersonInfo& aMonth, Currency& aAmount, Currency& aBalance) override;
  TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const override;
  double AnnuityReduceValue() const override;

  // ---- Contribution answers ----
  // The percent, the dollars, "Maximum" or "N/A" by the method.
  std::string ContribDescription() const;
  // The dollars, or for percent of pay the percent as a money number.
  Currency ContribValue() const;
  bool IsPercentContrib() const { return FContribMethod == 0; }
  // This year's employee limit (rounded to dollars) for the flags.
  Currency MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Incease, double aCOLA);
  // Per pay: the second accumulation row's employee deposit spread by the
  // fund's weight, for a custom allocation only.
  Currency FundEEContrib(TGFCSIFundType aFundType) const;
  // The desired employee deposit of one paycheck; increases count from the
  // day after aToday (the day the simulation started).
  Currency DesiredContrib(int aPayNo, Currency aPay, TDateTime aDate, TDateTime aToday);
  // The deposits of the first period of the simulation.
  Currency InitEEContrib() const;
  Currency InitERContrib() const;

  // ---- Settings ----
  Currency CurrBalance() const { return FCurrBalance; }
  void SetCurrBalance(Currency aValue);
  // 0 percent of pay, 1 dollars per pay, 2 the maximum.
  TRetireActDepMethod ContribMethod() const override { return static_cast<TRetireActDepMethod>(FContribMethod); }
  void SetContribMethod(int aValue);
  double ContribPercent() const override { return FContribPercent; }
  void SetContribPercent(double aValue) override;
  Currency ContribDollar() const { return FContribDollar; }
  void SetContribDollar(Currency aValue);
  double AccumROR() const { return FAccumROR; }
  void SetAccumROR(double aValue);
  int RORMethod() const { return FRORMethod; }
  void SetRORMethod(int aValue);
  TFedTSPAnnuityOption AnnuityOption() const { return FAnnuityOption; }
  void SetAnnuityOption(TFedTSPAnnuityOption aValue);

  TGFCSIFunds& GFCSIFunds() { return FGFCSIFunds; }
  const TGFCSIFunds& GFCSIFunds() const { return FGFCSIFunds; }
  TTSPMixedAllocs& MixedAllocs() { return *FMixedAllocs; }
  const TTSPMixedAllocs& MixedAllocs() const { return *FMixedAllocs; }
  // The rows the per-fund contribution figures read: the account's own
  // accumulation rows.
  TPreRetireValues& FundPreRetireValues() const { return PreRetireValues(); }
  TTSPAnnuities& Annuities() const { return *FAnnuities; }
  TCashContribDepositInc& DepositIncrease() const { return *FDepositInc; }
  TMaxContribMgr& MaxContribMgr() const { return *FMaxContribMgr; }
  // The year's limits and year-to-date deposits the simulation checks.
  TAnnualContribInfo& Limits() const { return *FLimits; }

  // ---- ICashActContrib: what the contribution sentence and the tools read ----
  Currency AnnualContribDollar() const override;
  Currency RetireActBalance() override { return RetireBalance(); }
  Currency ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool aRMDAgeThisYear,
                        double aCOLA) override;
  Currency ContribPerPaycheck() const override { return FContribDollar; }
  const TCustomContribConfig* CustomContribs() const override { return &CustomContribChanges(); }
  const TCashContribDepositInc* DepositInc() const override { return FDepositInc.get(); }
  // Under the maximum: the share of it this account of the pair takes.
  double MaxContribSharePercent() const override;
  void SetContribMethod(TRetireActDepMethod aValue) override { SetContribMethod(static_cast<int>(aValue)); }
  TCustomContribConfig* ContribChangeEvents() override { return &CustomContribChanges(); }
  TCashContribDepositInc* IncInfo() override { return FDepositInc.get(); }

  // ---- State of a bought annuity ----
  Currency AnnuityPayment() const { return FAnnuityPayment; }
  bool IncreasingPayments() const { return FIncreasingPayments; }
  double AnnuityIncreaseFactor() const { return FAnnuityIncreaseFactor; }
  bool HalfSurvivorPayment() const { return FHalfSurvivorPayment; }
  bool AnnuityStopsAtDeath() const { return FAnnuityStopsAtDeath; }
  TDateTime AnnuityEndDate() const { return FAnnuityEndDate; }

protected:
  // The TSP account name of the settings (or its short form), with the tax
  // suffix and the owner.
  std::string TSPName(bool aShort, const std::string& aSuffix) const;
  void PartChanged(TKIVUObject* aSender);
  const TTSPAnnuityInterestRateConfig* AnnuitySettings() const;
  // Setters store a value that differs (money at cents, floats at 0.0001)
  // and mark the account changed.
  template <class T>
  void Store(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  void StoreMoney(Currency& aField, Currency aValue);
  void StoreFloat(double& aField, double aValue);

private:

  Currency FCurrBalance;
  int FContribMethod = 0;
  double FContribPercent = 0;
  Currency FContribDollar;
  double FAccumROR = 0;
  int FRORMethod = 0;
  TFedTSPAnnuityOption FAnnuityOption = tao1A;
  TGFCSIFunds FGFCSIFunds;
  std::unique_ptr<TTSPMixedAllocs> FMixedAllocs;
  std::unique_ptr<TTSPAnnuities> FAnnuities;
  std::unique_ptr<TCashContribDepositInc> FDepositInc;
  std::unique_ptr<TMaxContribMgr> FMaxContribMgr;
  TAnnualContribInfo* FLimits = nullptr;
  std::unique_ptr<TAnnualContribInfo> FOwnLimits;

  Currency FAnnuityPayment;
  bool FIncreasingPayments = false;
  double FAnnuityIncreaseFactor = 1;
  bool FHalfSurvivorPayment = false;
  bool FAnnuityStopsAtDeath = false;
  TDateTime FAnnuityEndDate = 0;
};

class TTSPAccount;

class TTSPRothAccount : public TTSPBaseAccount {
public:
  TTSPRothAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  std::string ClassName() const override { return "TTSPRothAccount"; }
  void Assign(const TPersistent& aSource) override;

  bool Active() const override;
  // Follow the pre-tax account's allocation: one contribution allocation
  // applies to both balances.
  bool IsMixedAlloc() const override;
  bool IsCustomAlloc() const override;
  TTSPActTaxType TaxType() const override { return tspattRoth; }
  double PercentOfMax() const override;
  double TaxableFraction() override { return 0; }
  std::string Name() const override { return TSPName(false, " Roth"); }
  std::string ShortName() const override { return TSPName(true, " Roth"); }
  bool IsStandalone() const override { return false; }
  TRetireAccount* ParentAccount() const override;
  TRetireAccountType RetireAccountType() const override { return ratTSPRoth; }
  void Calculate() override;
  Currency CurrentBalance() override;
  // Roth TSP money has no required distributions from 2024 on (SECURE 2.0
  // Act § 325), whatever the setting asks for.
  int RMDMethod() const override;
  bool AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) override;

  bool Included() const { return FIncluded; }
  void SetIncluded(bool aValue);
  TTSPAccount* PreTaxAct() const { return FPreTaxAct; }
  bool CalcingFromPreTax() const { return FCalcingFromPreTax; }

private:
  friend class TTSPAccount;
  bool FIncluded = false;
  TTSPAccount* FPreTaxAct = nullptr;
  bool FCalcingFromPreTax = false;
};

class TTSPAccount : public TTSPBaseAccount {
public:
  TTSPAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TTSPRothAccount* aRothAct);
  ~TTSPAccount() override;
  std::string ClassName() const override { return "TTSPAccount"; }
  void Assign(const TPersistent& aSource) override;

  bool IsMixedAlloc() const override;
  bool IsCustomAlloc() const override;
  Currency FundERContrib(TGFCSIFundType aFundType) const override;
  TTSPActTaxType TaxType() const override { return tspattPreTax; }
  double PercentOfMax() const override;
  std::string Name() const override;
  std::string ShortName() const override;
  double RateForDate(int aSelector, TDateTime aDate, double aRate) const override;
  // The daily growth factor of aAct's money (this account or its Roth
  // companion) on a date before retirement by the lifecycle fund: its
  // quarter's mix, or a mixed allocation's funds weighted; 1 without a fund
  // or for a custom G/F/C/S/I mix.
  double FundMixDailyFactor(const TTSPBaseAccount& aAct, TDateTime aDate) const;
  void Calculate() override;
  void Invalidate() override;

  // Recomputes the fund and allocation weights of both accounts.
  void UpdateGFCSIFunds();
  // Whether the Roth account takes part in the simulation.
  bool RothTakesPart() const;
  // Method 2 with the Roth account active.
  bool UsesMaxWithRoth() const { return ContribMethod() == 2 && RothActive(); }

  TTSPRothAccount& RothAct() const { return *FRothAct; }
  TBaseTSPLifeCycleFund* LifeCycleFund() const { return FLifeCycleFund; }
  void SetLifeCycleFund(TBaseTSPLifeCycleFund* aValue);
  bool HasERContrib() const { return FHasERContrib; }
  void SetHasERContrib(bool aValue);
  TTSPFundRates& FundRates() const { return *FFundRates; }
  TBaseTSPAccumulators& Accumulators() const { return *FAccumulators; }
  bool HasLoan() const { return FHasLoan; }
  void SetHasLoan(bool aValue);
  double LoanPercentRoth() const { return FLoanPercentRoth; }
  void SetLoanPercentRoth(double aValue);
  int LoanNumPayments() const { return FLoanNumPayments; }
  void SetLoanNumPayments(int aValue);
  Currency LoanPayment() const { return FLoanPayment; }
  void SetLoanPayment(Currency aValue);
  double PreTaxPercentOfMax() const { return FPreTaxPercentOfMax; }
  void SetPreTaxPercentOfMax(double aValue);
  TDCContribConfig& PreTaxContribConfig() { return FPreTaxContribConfig; }
  TDCContribConfig& RothContribConfig() { return FRothContribConfig; }

private:
  friend class TTSPSimulationMemo;
  bool RothActive() const { return FRothAct && FRothAct->Active(); }
  void Simulate();
  // The paycheck walk itself, from the day before aToday to retirement.
  void WalkPaychecks(TDateTime aToday, bool aRoth);
  void UpdateYearLimits(int aYear, bool aResetYTD);
  void CalcEEWeightedAlloc(TTSPBaseAccount& aAct, bool aMixed);
  void UpdateERWeights();

  TTSPRothAccount* FRothAct;
  TBaseTSPLifeCycleFund* FLifeCycleFund = nullptr;
  bool FHasERContrib = false;
  std::unique_ptr<TTSPFundRates> FFundRates;
  std::unique_ptr<TBaseTSPAccumulators> FAccumulators;
  bool FHasLoan = false;
  double FLoanPercentRoth = 0;
  int FLoanNumPayments = 0;
  Currency FLoanPayment;
  double FPreTaxPercentOfMax = 100;
  TDCContribConfig FRothContribConfig;
  TDCContribConfig FPreTaxContribConfig;
  std::unique_ptr<TTSPSimulationMemo> FSimMemo;
};

// The account's money by fund today, for the allocation pages and reports.
class TTSPCurrentAlloc {
public:
  explicit TTSPCurrentAlloc(TTSPBaseAccount* aAct) : FAct(aAct) {}
  void GetClientAlloc(const TBaseTSPLifeCycleFund& aFund, TTSPFundAllocs& aAllocation) const;
  // 100,000 spread by the composition of the lifecycle fund with the ID.
  static void GetLifeCycleAlloc(int aID, TTSPFundAllocs& aAllocation);

private:
  TTSPBaseAccount* FAct;
};

// The account's contributions by fund per pay and per year.
class TTSPContribAlloc {
public:
  explicit TTSPContribAlloc(TTSPBaseAccount* aAct) : FAct(aAct) {}
  void GetContribInfo(const TBaseTSPLifeCycleFund& aFund, TTSPActFundContribs& aContribs) const;

private:
  TTSPBaseAccount* FAct;
};

}  // namespace kivu
