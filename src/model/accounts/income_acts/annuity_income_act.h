#pragma once
// An annuity contract the client owns: an income annuity (immediate or
// deferred) or a deferred annuity with a lifetime income rider. Before
// payments begin it grows at an initial and then an average rate, credited
// monthly or yearly; a rider may carry an income base of its own. From a
// start event it pays a percent of the balance or income base, or a fixed
// amount, at a chosen frequency and for a chosen term, with an optional
// cost-of-living increase and a survivor reduction. Its settings are stored as
// one INI text.
#include <array>
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/income_acts/annuity_income_base.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/steady_pay_months.h"

namespace kivu {

class TMemIniFile;

class TRetireAnnuityIncomeAct : public TRetireAccount, public IRetireActDistOptions {
public:
  TRetireAnnuityIncomeAct(TRetireActMgr* aActMgr, int aActID);
  ~TRetireAnnuityIncomeAct() override;
  std::string ClassName() const override { return "TRetireAnnuityIncomeAct"; }

  void AssignTo(TPersistent& aDest) const override;
  // The account's INI text (sections Main, Accumulation, Distribution and
  // IncomeBase). Loading sets the values without change notifications.
  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIFile(TMemIniFile& aIF) const;

  // ---- Settings ----
  bool ActiveSetting() const { return FActive; }
  void SetActive(bool aValue);
  TRetireAnnuityClass AnnuityClass() const { return FAnnuityClass; }
  void SetAnnuityClass(TRetireAnnuityClass aValue);
  // Not negative.
  Currency CurrBalance() const { return FCurrBalance; }
  void SetCurrBalance(Currency aValue);
  double InitAccumROR() const { return FInitAccumROR; }
  void SetInitAccumROR(double aValue);
  double AvgAccumROR() const { return FAvgAccumROR; }
  void SetAvgAccumROR(double aValue);
  TRetireAnnuityInitROREndMethod AccumROREndMethod() const { return FAccumROREndMethod; }
  void SetAccumROREndMethod(TRetireAnnuityInitROREndMethod aValue);
  Currency InitAccumRORYears() const { return FInitAccumRORYears; }
  void SetInitAccumRORYears(Currency aValue);
  TDateTime InitAccumRORDate() const { return FInitAccumRORDate; }
  void SetInitAccumRORDate(TDateTime aValue);
  TRetireAnnuityIntAccuralFreq IntAccuralFreq() const { return FIntAccuralFreq; }
  void SetIntAccuralFreq(TRetireAnnuityIntAccuralFreq aValue);
  // 0 = January.
  int IntAccuralMonth() const { return FIntAccuralMonth; }
  void SetIntAccuralMonth(int aValue);
  double PayoutPercent() const { return FPayoutPercent; }
  void SetPayoutPercent(double aValue);
  TRetireAnnuityPayoutFreq PayoutFreq() const { return FPayoutFreq; }
  void SetPayoutFreq(TRetireAnnuityPayoutFreq aValue);
  TRetireAnnuityPayoutTerm PayoutTerm() const { return FPayoutTerm; }
  void SetPayoutTerm(TRetireAnnuityPayoutTerm aValue);
  TClientSpouse AnuityOwner() const { return FAnuityOwner; }
  void SetAnuityOwner(TClientSpouse aValue);
  // Not negative.
  int PayoutYears() const { return FPayoutYears; }
  void SetPayoutYears(int aValue);
  // Stored clamped to 0..100.
  double SurvivorReduction() const { return FSurvivorReduction; }
  void SetSurvivorReduction(double aValue);
  double SurvivorFactor() const { return FSurvivorFactor; }
  bool RegPaymentsReducePrincipal() const { return FRegPaymentsReducePrincipal; }
  void SetRegPaymentsReducePrincipal(bool aValue);
  bool ReturnOfPrincipal() const { return FReturnOfPrincipal; }
  void SetReturnOfPrincipal(bool aValue);
  TRetireAnnuityStartMethod StartMethod() const { return FStartMethod; }
  void SetStartMethod(TRetireAnnuityStartMethod aValue);
  double StartAge() const { return FStartAge; }
  void SetStartAge(double aValue);
  // A negative date is stored as 0.
  TDateTime StartDate() const { return FStartDate; }
  void SetStartDate(TDateTime aValue);
  TRetireAnnuityCOLAMethod PayoutCOLAMethod() const { return FPayoutCOLAMethod; }
  void SetPayoutCOLAMethod(TRetireAnnuityCOLAMethod aValue);
  double PayoutCustomCOLA() const { return FPayoutCustomCOLA; }
  void SetPayoutCustomCOLA(double aValue);
  bool AllowBalanceDist() const { return FAllowBalanceDist; }
  void SetAllowBalanceDist(bool aValue);
  TRetireAnnuityTaxBasis TaxBasis() const { return FTaxBasis; }
  void SetTaxBasis(TRetireAnnuityTaxBasis aValue);
  double PercentTaxed() const { return FPercentTaxed; }
  void SetPercentTaxed(double aValue);
  // The "PayoutMethod" setting (percent or dollar); PayoutMethod() is the
  // distribution option every account answers.
  TRetireAnnuityPayoutMethod AnnuityPayoutMethod() const { return FPayoutMethod; }
  void SetAnnuityPayoutMethod(TRetireAnnuityPayoutMethod aValue);
  // The amount of each payment under the dollar method; not negative.
  Currency PayoutDollarMonthly() const { return FPayoutDollarMonthly; }
  void SetPayoutDollarMonthly(Currency aValue);
  bool WaitForAccrualMonth() const { return FWaitForAccrualMonth; }
  void SetWaitForAccrualMonth(bool aValue);
  bool HasIncomeBaseBalance() const { return FHasIncomeBaseBalance; }
  void SetHasIncomeBaseBalance(bool aValue);
  TAnnuityActIncomeBase& IncomeBase() { return *FIncomeBase; }
  const TAnnuityActIncomeBase& IncomeBase() const { return *FIncomeBase; }
  TAnnuityActTxDeposits& Deposits() { return *FDeposits; }
  bool Loading() const { return FLoadCount > 0; }

  // ---- Account ----
  Currency IncomeBaseForDate(TDateTime aDate) const override;
  bool Active() const override { return FActive; }
  bool ActHasAccum() const override;
  bool ActHasDist() const override { return FActive; }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool /*aWithOwner*/ = false) const override { return Name(); }
  bool HasBalance() override;
  bool HasRetireBalance() override { return true; }
  bool HasPerson() const override { return false; }
  double TaxableFraction() override;
  bool IsTaxable() override { return FTaxBasis != ratbTaxFree; }
  TDateTime DistRequestEndDate() override;
  std::string UniqueName() const override { return ClassName() + "_" + std::to_string(ActID()); }
  TRetireAccountType RetireAccountType() const override { return ratIncomeAnnuity; }
  void Calculate() override;
  void BeforeProjection() override;
  void AfterProjection() override { FHasBalanceNoted = false; }
  void InitDistributions() override { FHasBalanceNoted = false; }
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  bool RequestSetsTaxShare() const override { return true; }
  TSteadyPayMonths* SteadyPayMonths() override { return &FSteadyMonths; }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  bool AllowReRequest() override { return FAnnuityClass == racLifetimeIncomeRider && FAllowBalanceDist; }
  // Only marks the account dirty while loading.
  void Changed() override;

  // ---- IRetireActDistOptions ----
  Currency RetireBalance() override { return PayoutBalance(); }
  bool HasRetireROR() const override { return false; }
  double RetireROR() const override { return 0; }
  TRetireAccount* Account() override { return this; }
  TRetirePayoutMethod PayoutMethod() const override { return rpmDollarCOLA; }
  bool HasPayoutMethod() const override { return false; }
  int ActID() const override { return TRetireAccount::ActID(); }
  TRetireSavingsTaxBasis TaxMethod() const override;

  // ---- Computed (each calculates first when dirty) ----
  Currency PayoutBalance();
  // The income base at the payout start; in a projection the running income base.
  Currency PayoutIncomeBaseBalance();
  // The payment, and what the payments of one year come to.
  Currency PayoutPayment();
  Currency PayoutValue();
  bool PayoutStarted() const { return FPayoutStarted; }
  // 1-12, 0 for none.
  int AccrualMonth();
  bool IsPaymentMonth(int aMonth);
  // The account's initial-period end (0 for none).
  TDateTime CalcedInitROREndDate() const;
  // The person whose life and retirement place the payments.
  TRetirePersonBase* PayoutPerson() const;
  // The manager's person for the owner (the client without a spouse).
  TRetirePersonBase* OwnerPerson() const;
  // Set by the accumulation to retirement.
  void SetIncomeBaseSimpleInterest(Currency aRegular, Currency aInitial);
  Currency IncomeBaseSimpleInterest(bool aInitial) const { return FIBSimpleInterest[aInitial ? 1 : 0]; }

protected:
  bool IncomeBaseDeferredOn(TDateTime aDate) const override;

private:
  // DistStartDate for the month steps, which ask it twice a month: the
  // stored date without a call once the account is known clean in the run.
  inline TDateTime MonthDistStartDate();
  // InitMonth for every month but a payout month of a run the account is
  // known clean in.
  [[gnu::noinline]] void InitMonthInFull(const TRetireMonthPersonInfo& aMonth);
  // The payout month's row of InitMonth for an account with an income base,
  // which the row carries too: out of line, so that the month of an account
  // without one is the append alone.
  [[gnu::noinline]] void InitPayoutMonthWithIncomeBase(const TRetireMonthPersonInfo& aMonth);
  // HasBalance past its kept answer, out of line.
  [[gnu::noinline]] bool HasBalanceAnew();
  void Recalc() {
    if (Dirty()) Calculate();
  }
  void SettingChanged() { Changed(); }
  void IncomeBaseChanged(TKIVUObject* aSender);
  TDateTime PayoutStartDate() const;
  TDateTime PayoutEndDate(TDateTime aStart) const;
  // True when the accumulation engine ran.
  bool AccumulateToPayoutStart(TDateTime aStart);
  void ComputeGrowthFactors();
  Currency PercentPayment(Currency aBase) const;
  void ResetProjectionState();
  // aMonth is aDate's month.
  bool ColaDue(TDateTime aDate, int aMonth) const;
  // Opens FSteadyMonths after a month of the payout that paid aPaid (the
  // payout starting on aStart): the months after it pay the same from
  // their rows while the living status stays, up to the COLA month and the
  // payout's end. Not for payments other than monthly ones.
  void NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth, Currency aPaid, TDateTime aStart);

  int FLoadCount = 0;
  std::unique_ptr<TAnnuityActIncomeBase> FIncomeBase;
  std::unique_ptr<TAnnuityActTxDeposits> FDeposits;

  bool FActive = true;
  TRetireAnnuityClass FAnnuityClass = racIncomeAnnuity;
  Currency FCurrBalance;
  double FInitAccumROR = 0;
  double FAvgAccumROR = 0;
  TRetireAnnuityInitROREndMethod FAccumROREndMethod = raiemNA;
  Currency FInitAccumRORYears;
  TDateTime FInitAccumRORDate = 0;
  TRetireAnnuityIntAccuralFreq FIntAccuralFreq = raiafMonthly;
  int FIntAccuralMonth = 0;
  double FPayoutPercent = 0;
  TRetireAnnuityPayoutFreq FPayoutFreq = rapfMonthly;
  TRetireAnnuityPayoutTerm FPayoutTerm = raptSingleLife;
  TClientSpouse FAnuityOwner = csClient;
  int FPayoutYears = 1;
  double FSurvivorReduction = 0;
  double FSurvivorFactor = 1;
  bool FRegPaymentsReducePrincipal = true;
  bool FReturnOfPrincipal = false;
  TRetireAnnuityStartMethod FStartMethod = rasmRetirement;
  double FStartAge = 72;
  TDateTime FStartDate = 0;
  TRetireAnnuityCOLAMethod FPayoutCOLAMethod = racmNone;
  double FPayoutCustomCOLA = 0;
  bool FAllowBalanceDist = false;
  TRetireAnnuityTaxBasis FTaxBasis = ratbTaxFree;
  double FPercentTaxed = 0;
  TRetireAnnuityPayoutMethod FPayoutMethod = rapmPercent;
  Currency FPayoutDollarMonthly;
  bool FWaitForAccrualMonth = true;
  bool FHasIncomeBaseBalance = false;

  // Computed by Calculate; the last four are the projection's state.
  TDateTime FEndDate = 0;
  Currency FPayoutBalance;
  Currency FStartIncomeBase;
  int FAccrualMonth = 0;
  std::array<bool, 12> FPaymentMonths{};
  bool FCOLAActive = false;
  int FCOLAMonth = 0;
  int FCOLALag = 0;
  double FCOLAFactor = 1;
  double FTaxableFraction = 1;
  // [0] regular rate, [1] initial rate.
  std::array<double, 2> FActMonthlyFactor{1, 1};
  std::array<double, 2> FActAnnualFactor{1, 1};
  std::array<double, 2> FIBMonthlyFactor{1, 1};
  std::array<double, 2> FIBAnnualFactor{1, 1};
  std::array<Currency, 2> FIBSimpleInterest{};
  Currency FCalcedPayment;
  bool FPayoutStarted = false;
  // HasBalance reads settings and the persons' dates only, which stand
  // within a projection run: it is answered once a run (see HasBalance).
  bool FHasBalanceNoted = false;
  bool FHasBalanceNote = false;
  Currency FPayoutPayment;
  Currency FPayoutValue;
  Currency FPayoutIncomeBase;
  TSteadyPayMonths FSteadyMonths;
};

}  // namespace kivu
