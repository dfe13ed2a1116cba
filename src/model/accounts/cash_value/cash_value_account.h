#pragma once
// The account with a cash balance: the base of savings and IRA accounts,
// defined-contribution and TSP accounts and the cash part of a defined-
// benefit plan. The accumulation hands it its balance, cost basis and first
// required distribution at retirement; from then on it keeps one monthly row
// a month, grows the balance by day-exact compounding and pays by one of
// eleven payout methods. On the engine's demand it pays further amounts for
// needs, transfers and required distributions, and it tracks the year's
// required distribution, an inherited account's 10-year rule, an annuity's
// survivor reduction and the cost basis that makes part of a payout tax free.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/cash_value/cash_growth_tables.h"
#include "model/accounts/cash_value/market_responsive_payout.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_account_clean_in_run.h"

namespace kivu {

class TCustomContribConfig;
class TRetireCalcSettings;

// Books a request of up to aAmount (already limited) on the row aIndex, taken
// from what the row holds, carries every later row forward and reports their
// new balances; what was taken. aRMDLeft (the year's remaining required
// distribution) is reduced by it, never below 0.
Currency TakeRequestFromRow(TActRetireMonths& aRows, int aIndex, TRetireAccountRequestType aType, Currency aAmount,
                            Currency& aRMDLeft, TRetireUpdatedBalances& aUpdatedBalances);

// The warning of an account whose TSP annuity method is annuitized instead.
std::string TSPAnnuityStandInWarning(const std::string& aActName);

class TCashValueAccount : public TRetireAccount,
                          public ISeqOfReturn,
                          public IRetireActDistOptions,
                          public ICashActDist {
public:
  TCashValueAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR,
                    TRetirePayoutMethod aPayoutMethod, TSavingsDistStartMethods aDistStartMethod,
                    double aDistStartValue);
  ~TCashValueAccount() override;

  void Assign(const TPersistent& aSource) override;

  // ---- Operations added for the cash kinds ----
  // The required distribution at the start of distributions (aDate: the
  // owner's retirement date).
  virtual void UpdateRMD(TDateTime aDate);
  // The settings' default method when the settings say so.
  TRetirePayoutMethod PayoutMethod() const override;
  // Calculates first when dirty (and not already calculating).
  Currency RetireBalance() override;
  // Fixes PayoutAmount for the opening balance.
  virtual void CalcPayout(Currency aBalance);
  // The risk profile's rate in retirement when the profile is active.
  double RetireROR() const override;
  TRetireSavingsTaxBasis TaxMethod() const override { return FTaxMethod; }
  virtual Currency CurrentBalance() { return Currency(); }
  // 0 none, 1 the owner's own required distributions, 2 inherited account.
  virtual int RMDMethod() const = 0;
  // The year of the death from which an inherited account came.
  virtual int RMDYearInherited() const { return 0; }
  // The birth year of the owner an inherited account came from; 0 when not
  // known.
  virtual int RMDDeceasedBirthYear() const { return 0; }
  virtual bool TSPAnnuityPurchase(bool /*aAtStart*/, Currency& /*aBalance*/) { return false; }
  virtual bool TSPAnnuityPayment(const TRetireMonthPersonInfo& /*aMonth*/, Currency& /*aAmount*/,
                                 Currency& /*aBalance*/) {
    return false;
  }
  virtual TClientSpouse OwnerClientSpouse() const;
  // What an inherited account under the 10-year rule pays in the month
  // before its final year-end; none here.
  virtual Currency InheritedDistAmount(int /*aYear*/, int /*aMonth*/, Currency /*aBalance*/, TDateTime /*aDate*/) {
    return Currency();
  }
  // The settings' defaults when the settings say to use the default rate.
  TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const override;
  double AnnuityReduceValue() const override;
  // True: the month grows by the account's own rates. An account that
  // replaces this sets FOwnMonthGrowth in its constructor: without it the
  // commonest months grow by the rates without asking.
  virtual bool UseStandardGrowth(const TRetireMonthPersonInfo& /*aMonth*/, double& /*aFactor*/) { return true; }
  // True: January's required distribution is computed for this month.
  virtual bool AllowRMDCalc(const TRetireMonthPersonInfo& /*aMonth*/) { return true; }
  // True: the month pays by the payout method (asked before each payout).
  virtual bool AllowPayout(const TRetireMonthPersonInfo& /*aMonth*/) { return true; }
  // True: money may be transferred out before retirement.
  virtual bool AllowPreRetireTransfer() const { return true; }
  // The payout stands in for a TSP annuity the account does not buy: an
  // annuity at the settings' default rate and survivor reduction.
  bool TSPAnnuityStandIn() const { return FTSPStandIn; }

  // ---- Replaced operations of the account base ----
  bool PayoutAsNeeded() const override { return PayoutMethod() == rpmAsNeeded; }
  bool ActHasAccum() const override { return FActHasAccum; }
  bool ActHasDist() const override { return Active(); }
  void InitDistributions() override { RestartMonths(); }
  void ClearPerson() override;
  void UpdateValues() override;
  bool HasBalance() override;
  bool HasRetireBalance() override;
  double TaxableFraction() override;
  bool IsTaxable() override { return TaxMethod() != rstbNoTaxes; }
  bool IsFullyTaxable() override { return TaxMethod() == rstbFullyTaxable; }
  bool IsTaxFree() override { return TaxMethod() == rstbNoTaxes; }
  bool HasRMDMoney() override { return FRMDAmount >= Currency::FromRaw(100); }  // 0.01
  int ActID() const override { return TRetireAccount::ActID(); }
  void ClearNotations() override {}
  void Calculate() override;
  Currency GetEOYRMDDist(TDateTime aDate) override;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  bool RequestSetsTaxShare() const override { return true; }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  // Final: MayPayOnReRequestNow answers it inline.
  bool MayPayOnReRequest() final;
  bool AllowReRequest() override { return !Annuitizing(); }
  void Changed() override;
  void Invalidate() override;
  // Final: TaxableFractionForDateNow answers it with its fixed shares inline.
  double TaxableFractionForDate(TDateTime aDate) final;
  // TaxableFractionForDate for the re-request passes, which ask it of the
  // account they ask to pay, about once a month: the fixed shares, which
  // need no row, without the call.
  double TaxableFractionForDateNow(TDateTime aDate) {
    const TRetireSavingsTaxBasis method = TaxMethod();
    if (method == rstbNoTaxes) return 0;
    if (method == rstbFullyTaxable) return 1;
    return TaxableFractionForDate(aDate);
  }

  // ---- ISeqOfReturn ----
  void SetAccumRateFunc(TRateForPeriodFunc aFunc) override { FAccumRateFunc = std::move(aFunc); }
  // Also tells the monthly rows whether the rate in retirement is fixed.
  void SetDistRateFunc(TRateForPeriodFunc aFunc) override;
  void SetAccumAnnualFeeFunc(TRateForAnnualFee aFunc) override { FAccumAnnualFeeFunc = std::move(aFunc); }
  void SetDistAnnualFeeFunc(TRateForAnnualFee aFunc) override { FDistAnnualFeeFunc = std::move(aFunc); }
  const TRateForPeriodFunc& AccumRateFunc() const { return FAccumRateFunc; }
  const TRateForAnnualFee& AccumAnnualFeeFunc() const { return FAccumAnnualFeeFunc; }

  // ---- IRetireActDistOptions ----
  bool HasRetireROR() const override { return true; }
  TRetireAccount* Account() override { return this; }
  bool HasPayoutMethod() const override { return true; }

  // Cash accounts keep no ignored-distribution marks.
  void SetIgnoredDistFlag(bool /*aValue*/) {}
  int IgnoredDistIndex() const { return -1; }
  void SetIgnoredDistIndex(int /*aValue*/) {}

  // ---- Stored settings (setters mark the account changed) ----
  TRetirePayoutMethod StoredPayoutMethod() const { return FPayoutMethod; }
  void SetPayoutMethod(TRetirePayoutMethod aValue);
  // The settings' default rate (or annuity rate) when the settings say so.
  double PayoutROR() const;
  void SetPayoutROR(double aValue);
  double DistStartValue() const { return FDistStartValue; }
  void SetDistStartValue(double aValue);
  TSavingsDistStartMethods DistStartMethod() const { return FDistStartMethod; }
  void SetDistStartMethod(TSavingsDistStartMethods aValue);
  // Percent a year, 0 to 100.
  double PayoutPercent() const { return FPayoutPercent; }
  void SetPayoutPercent(double aValue);
  double MonthlyPayoutFraction() const { return FMonthlyPayoutFraction; }
  Currency TaxCostBasis() const { return FTaxCostBasis; }
  void SetTaxCostBasis(Currency aValue);
  void SetTaxMethod(TRetireSavingsTaxBasis aValue);
  TCustomContribConfig& CustomContribChanges() const { return *FCustomContribChanges; }
  Currency AmortizeEndingBalance() const { return FAmortizeEndingBalance; }
  void SetAmortizeEndingBalance(Currency aValue);
  // Monthly amount of the dollar methods.
  Currency PayoutDollar() const { return FPayoutDollar; }
  void SetPayoutDollar(Currency aValue);
  TRetirePayoutTimeHorizons PayoutTimeHorz() const { return FPayoutTimeHorz; }
  void SetPayoutTimeHorz(TRetirePayoutTimeHorizons aValue);
  TRetirePayoutAssetAlloc PayoutAssetAlloc() const { return FPayoutAssetAlloc; }
  void SetPayoutAssetAlloc(TRetirePayoutAssetAlloc aValue);
  void SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue) override;
  // Stored clamped to 0..100.
  void SetAnnuityReduceValue(double aValue) override;
  TAnnuitySurvivorReduceMethod StoredAnnuityReduceMethod() const { return FAnnuityReduceMethod; }
  double StoredAnnuityReduceValue() const { return FAnnuityReduceValue; }

  // ---- Values the accumulation delivers ----
  // Set by the accumulation before it calls UpdateValues.
  void SetRetireBalance(Currency aValue) { FRetireBalance = aValue; }
  // The balance at retirement as last computed, without calculating.
  Currency RetireBalanceStored() const { return FRetireBalance; }
  Currency RetireCostBasis() const { return FRetireCostBasis; }
  void SetRetireCostBasis(Currency aValue) { FRetireCostBasis = aValue; }
  Currency RMDAmount() const { return FRMDAmount; }
  void SetRMDAmount(Currency aValue) { FRMDAmount = aValue; }
  TCashActTransferCostBasisItems& CostBasisTransfers() const { return FCostBasisTransfers; }

  // ---- The plain month, for a month loop that grows it itself ----
  // Whether the month on aDate is one the loop may make itself: its row
  // grown by the tables alone and its request answered with nothing, taxed
  // at nothing. That is a later month of begun months with an owner, no
  // annuity, rate function or risk profile, a method that pays only when
  // asked, no cost basis to take in, no fee to charge (aDecember), nothing
  // of a derived account's own month steps and the account clean in the
  // run (January's required distribution then noted by
  // NoteJanuaryRequired). The owner's retirement is the caller's to check.
  // Any other month takes InitMonth and RequestFunds, which give the same
  // row for this one. Asked by a loop that holds the account's manager
  // calculating for its whole run (CleanInCalculatingRun), on a day its
  // month record's span holds (the record's MonthFactorPlace found), so
  // below 2958466.
  bool LoopMayGrowMonthInRun(TDateTime aDate, bool aDecember) const {
    const TDateTime start = StoredDistStartDate();
    // RequestFunds asks |start| < 9.2e18 of a later month; a start at
    // least two days before such a day is a number below it already, so
    // only the lower bound is asked.
    return CleanAndLoopGrowReady() && FCostBasisTransfers.IsEmpty() && aDate - start >= 2 && start > -9.2e18 &&
           !(aDecember && FDistAnnualFeeFunc);
  }
  // LoopMayGrowMonthInRun of a month after one the loop grew, with no
  // month step of the account's own between (its InitMonth not called):
  // what the start and the cost-basis transfers gave then they give now.
  // The start is set by Calculate alone, which starts the months again
  // (FLoopMonths false until the account's own InitMonth opens them), and
  // a later date less the same start is no less; the transfers are only
  // ever emptied in a run. The flags a calculation, an edit or the rows
  // cleared change are asked again.
  bool LoopMayGrowNextMonthInRun(bool aDecember) const {
    return CleanAndLoopGrowReady() && !(aDecember && FDistAnnualFeeFunc);
  }
  // The growth of a month of 28 to 31 days, common and leap year in turn
  // (valid while LoopMayGrowMonthInRun holds).
  const double* MonthFactors() const { return FMonthFactors.data(); }
  // The owner of the begun months as a set of one (none without an owner):
  // the retirement a plain month asks for, one test of the month's status.
  TRetirementStatusSet BegunMonthsOwnerSet() const { return FMonthOwnerSet; }
  // The required distribution of a plain January from the balance of the
  // December before, as InitMonth works it out; the January row may be
  // grown before or after.
  void NoteJanuaryRequired(const TRetireMonthPersonInfo& aMonth, Currency aLastBalance) {
    JanuaryRequired(aMonth, aLastBalance);
  }

  // ---- Results and state ----
  Currency PayoutAmount() const { return FPayoutAmount; }
  Currency StartBalance() const { return FStartBalance; }
  bool FirstMonthDone() const { return FFirstMonthDone; }
  int DistStartYear() const { return FDistStartYear; }
  double MRPayoutPercent() const { return FMRPayoutPercent; }
  const TMarketResponsivePayout& MarketResponsiveState() const { return FMRState; }
  double AnnuityTaxableFraction() const { return FAnnuityTaxableFraction; }
  double SurvivorFactor() const { return FSurvivorFactor; }
  TDateTime RMDDate() const { return FRMDDate; }
  bool RORTablesReady() const { return FRORTablesReady; }
  bool UpdatingValues() const { return FUpdatingValues > 0; }
  // The growth of aDays days in a year of the kind (builds the tables when needed).
  double GrowthFactor(int aDays, bool aLeapYear) {
    if (!FRORTablesReady) BuildGrowthTables();
    return FGrowth.Factor(aDays, aLeapYear);
  }
  // The taxable share of a balance under the tax method.
  double TaxableFractionOf(Currency aBalance) const;
  // The same under aMethod, for callers that have the method at hand.
  double TaxableFractionUnder(TRetireSavingsTaxBasis aMethod, Currency aBalance) const;
  // The tax-free part of a payout uses up cost basis.
  void ReduceCostBasis(double aFraction, Currency aAmount);
  // rpmAnnuitize or rpmTSPAnnuity.
  bool Annuitizing() const;
  // The balance at the end of a year from the monthly rows, else the yearly
  // pre-retirement rows, else 0.
  Currency EOYBalanceForYear(int aYear) const;

protected:
  // Null without a manager.
  const TRetireCalcSettings* Settings() const;

private:
  // The months start again with the next opening row. The owner is asked
  // for on every month and stays the one of the opening month until then:
  // an edit of the account or its owner clears the rows, Calculate and a
  // freed owner start the months again.
  void RestartMonths() {
    FFirstMonthDone = false;
    FMonthOwner = nullptr;
    NotePlainMonths();
  }
  // What the months ask for on every month and what stays as it is while
  // they run (nothing edits the settings or the account in a run, and an
  // edit of the account clears the rows): taken at the opening row, so
  // that a month need not look the settings up again.
  struct TRunMonthState {
    TRetirePayoutMethod Method = rpmAsNeeded;
    bool Annuitizing = false;
    bool RiskProfileGrowth = false;
    // The account came from a death in 2020 or later (RMDYearInherited).
    bool InheritedSince2020 = false;
    // Neither the method nor an inherited account's 10-year rule pays of
    // itself: a month pays only when asked (see RequestFunds).
    bool PaysNothingItself = false;
  };
  void TakeRunMonthState();
  // FPlainMonths again from what it sums up; after every change of one of them.
  // FQuietMonths likewise.
  void NotePlainMonths() {
    FPlainMonths = FFirstMonthDone && !FRunMonth.Annuitizing && !FHasDistRateFunc && !FRunMonth.RiskProfileGrowth &&
                   FMonthOwner != nullptr;
    FQuietMonths = FFirstMonthDone && FRunMonth.PaysNothingItself && FMonthOwner != nullptr;
    FLoopMonths = FPlainMonths && FQuietMonths && !FOwnMonthGrowth && !FOwnMonthSteps;
    NoteLoopGrowReady();
    // Every change of the owner ends here; a person's side never changes.
    FMonthOwnerSet = OwnerSetOf(FMonthOwner);
  }
  static TRetirementStatusSet OwnerSetOf(const TRetirePersonBase* aOwner);
  // The payout method and whether it annuitizes: as taken at the opening
  // row once the months have begun, else as the settings say now.
  TRetirePayoutMethod MonthPayoutMethod() const { return FFirstMonthDone ? FRunMonth.Method : PayoutMethod(); }
  bool MonthAnnuitizing() const { return FFirstMonthDone ? FRunMonth.Annuitizing : Annuitizing(); }
  // The owner of the months after the opening one, else Person().
  TRetirePersonBase* MonthOwner() const { return FMonthOwner ? FMonthOwner : Person(); }
  void ContribChangesChanged(TKIVUObject* aSender);
  void BuildGrowthTables();
  // GrowthFactor for a month of 28 to 31 days from the copy kept with the
  // month's other state, else from the tables.
  double MonthGrowthFactor(int aDays, bool aLeapYear) {
    const auto slot = static_cast<unsigned>(aDays - kFirstMonthDays);
    if (FRORTablesReady && slot < kMonthLengths) return FMonthFactors[slot * 2 + (aLeapYear ? 1 : 0)];
    return GrowthFactor(aDays, aLeapYear);
  }
  // MonthGrowthFactor, for a month of 30 or 31 days of the kind of year
  // last asked from the copy on the month line; the first month of another
  // kind of year notes that kind's factors for the months after.
  double LongMonthGrowthFactor(int aDays, bool aLeapYear) {
    if (FLongMonthsLeap != static_cast<std::int8_t>(aLeapYear)) return NoteLongMonthFactors(aDays, aLeapYear);
    const auto slot = static_cast<unsigned>(aDays - (kFirstMonthDays + 2));
    return slot < 2 ? FLongMonthFactors[slot] : MonthGrowthFactor(aDays, aLeapYear);
  }
  [[gnu::noinline]] double NoteLongMonthFactors(int aDays, bool aLeapYear);
  // Whenever FMonthFactors are made again or may no longer hold.
  void DropLongMonthFactors() { FLongMonthsLeap = kNoLongMonths; }
  void FixPayout(Currency aBalance);
  // Pays the month by the payout method; sets the last row.
  Currency MethodPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance, TRetirePersonBase& aOwner,
                        const TRetireCalcSettings* aSettings, TRetirePayoutMethod aMethod);
  Currency TenYearRulePayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance);
  // InitMonth for every month but the common one grown by the tables.
  [[gnu::noinline]] void InitMonthInFull(const TRetireMonthPersonInfo& aMonth);
  // InitMonth for a plain month but the commonest.
  [[gnu::noinline]] void InitPlainMonth(const TRetireMonthPersonInfo& aMonth);
  // January's required distribution from last year's closing balance, when
  // the account has one to work out: before the month's row is grown.
  [[gnu::noinline]] void JanuaryRequired(const TRetireMonthPersonInfo& aMonth, Currency aLastBalance);
  // RequestFunds for every month but the common one that pays nothing.
  [[gnu::noinline]] Currency RequestFundsInFull(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable);
  // aAmount capped to aBalance, never below 0, booked as the month's required
  // distribution of the last row.
  Currency BookRequired(Currency aAmount, Currency aBalance);
  double MonthGrowth(const TRetireMonthPersonInfo& aMonth, TDateTime aLastDate, TRetirePersonBase& aOwner);
  void UpdateRMDForJanuary(const TRetireMonthPersonInfo& aMonth, Currency aLastBalance);
  // aAnnuitizing: Annuitizing() under aSettings.
  double PercentTaxable(Currency aAmount, const TRetireCalcSettings* aSettings, bool aAnnuitizing);
  // The annuity payment of the month after the survivor reduction.
  Currency AnnuityPayment(const TRetireMonthPersonInfo& aMonth, TAnnuitySurvivorReduceMethod aReduceMethod);
  void OpenTSPAnnuityStandIn(Currency aBalance);

  // What every month reads, side by side on a cache line of its own: a
  // month of a projection finds the account cold, and each further line
  // costs a miss. The cost-basis transfers come last, so that what their
  // emptiness reads (the list's first words) falls on the line too.
  alignas(64) bool FFirstMonthDone = false;
  // The months have begun with an owner, no annuity, no rate function and
  // no risk profile: what InitMonth asks of every month in one question.
  bool FPlainMonths = false;
  // The months have begun with an owner and the method pays nothing of
  // itself: what RequestFunds asks of every month in one question.
  bool FQuietMonths = false;
  // Both, and neither of the derived account's own month steps: what
  // LoopMayGrowMonthInRun asks of the account's state in one question.
  bool FLoopMonths = false;
  bool FRORTablesReady = false;
  // FLoopMonths and FRORTablesReady both, which the loops ask of every
  // month they grow with the note of being clean in the run
  // (CleanAndLoopGrowReady): one test in place of three. Noted again
  // wherever either is written.
  void NoteLoopGrowReady() { SetLoopGrowReady(FLoopMonths && FRORTablesReady); }
  // FDistRateFunc is set.
  bool FHasDistRateFunc = false;
  // The kind of year FLongMonthFactors are for (1 leap, 0 common), else
  // kNoLongMonths.
  static constexpr std::int8_t kNoLongMonths = -1;
  std::int8_t FLongMonthsLeap = kNoLongMonths;
  TRunMonthState FRunMonth;

protected:
  // A savings account's own switch (see TSavingsAct::Active), kept on this
  // line: the engine asks every account whether it is active every month.
  bool FActActive = true;
  // Set by a derived account that replaces UseStandardGrowth: every month
  // asks it then, rather than the commonest growing by the account's own
  // rates without a call.
  bool FOwnMonthGrowth = false;
  // Set by a derived account that replaces InitMonth, RequestFunds or
  // AllowPayout: no month of it is made by the loop (LoopMayGrowMonthInRun).
  bool FOwnMonthSteps = false;

private:
  TRetirePersonBase* FMonthOwner = nullptr;
  TRetirementStatusSet FMonthOwnerSet;
  // FMonthFactors of 30 and 31 days for the kind of year the months were
  // last in: ten months of twelve need no other line. Dropped whenever the
  // factors are made again.
  std::array<double, 2> FLongMonthFactors{};
  // Asked for on every month; kept here rather than behind a pointer.
  mutable TCashActTransferCostBasisItems FCostBasisTransfers;
  Currency FRMDAmount;
  static constexpr int kFirstMonthDays = 28;
  static constexpr unsigned kMonthLengths = 4;
  // FGrowth's factors for 28 to 31 days, common and leap year in turn.
  std::array<double, kMonthLengths * 2> FMonthFactors{};
  double FMonthlyPayoutFraction = 0;
  Currency FStartBalance;
  TRetirePayoutMethod FPayoutMethod;
  double FPayoutROR;
  double FDistStartValue;
  TSavingsDistStartMethods FDistStartMethod;
  double FPayoutPercent = 0;
  Currency FTaxCostBasis;
  TRetireSavingsTaxBasis FTaxMethod = rstbNoTaxes;
  std::unique_ptr<TCustomContribConfig> FCustomContribChanges;
  Currency FAmortizeEndingBalance;
  Currency FPayoutDollar;
  TRetirePayoutTimeHorizons FPayoutTimeHorz = rpth20Years;
  TRetirePayoutAssetAlloc FPayoutAssetAlloc = rpaaConservative;
  int FDistStartYear = 0;
  TMarketResponsivePayout FMRState;
  double FMRPayoutPercent = 0;
  double FAnnuityTaxableFraction = 0;
  bool FActHasAccum = false;
  double FSurvivorFactor = 1;
  int FUpdatingValues = 0;
  Currency FRetireBalance;
  TCashGrowthTables FGrowth;
  Currency FPayoutAmount;
  Currency FRetireCostBasis;
  TDateTime FRMDDate = -1;
  bool FTSPStandIn = false;
  TAnnuitySurvivorReduceMethod FAnnuityReduceMethod = asrmNone;
  double FAnnuityReduceValue = 0;
  TRateForPeriodFunc FAccumRateFunc;
  TRateForPeriodFunc FDistRateFunc;
  TRateForAnnualFee FAccumAnnualFeeFunc;
  TRateForAnnualFee FDistAnnualFeeFunc;
};

}  // namespace kivu
