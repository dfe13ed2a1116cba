#pragma once
// One retirement projection of a context: its period lists, the side fund
// that takes excess income, the income-need models, and the lump sum that
// would close the shortfall. Any result read after a change runs the whole
// projection once: accounts collected, the months built with their needs,
// the distribution run, the savings needed worked out.
#include <memory>
#include <string>

#include "engine/projection_seams.h"
#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_income_models.h"
#include "engine/tax_neutral_income.h"
#include "engine/tax_wise_income.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_accounts.h"
#include "model/income_need/retire_need_base.h"
#include "shared/notify_event.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TICashActContribs;
class TPreRetireDailyRates;
class TPreRetireRORs;
class TRetireCalcs;
class TRetireCalcSettings;
class TRetireSideFundAct;

// Which money a savings-needed figure is measured in.
enum TRetireTaxSavingsMethod : int { rtsmNoTaxes, rtsmPreTaxMoney, rtsmAfterTaxMoney };

class TRetireSavingValues : public TKIVUObject {
public:
  explicit TRetireSavingValues(TRetireCalcs& aRetireCalcs);
  ~TRetireSavingValues() override;
  TRetireSavingValues(const TRetireSavingValues&) = delete;
  TRetireSavingValues& operator=(const TRetireSavingValues&) = delete;
  std::string ClassName() const override { return "TRetireSavingValues"; }

  void Assign(const TRetireSavingValues& aItem);

  TRetireCalcs& RetireCalcs() const { return FRetireCalcs; }
  TRetireCalcSettings& Settings() const;
  TRetireSideFundAct& SideFundAct() const { return *FSideFundAct; }
  // The accounts of the last run (not owned).
  const TRetireAccounts& Accounts() const { return *FAccounts; }
  TNotifyEvent OnChanged() const { return FOnChanged; }
  void SetOnChanged(TNotifyEvent aValue) { FOnChanged = aValue; }

  // ---- The income-need models ----
  TRetireIncomeModels& IncomeModels() const { return *FIncomeModels; }
  // ritnmDollar under the tax-wise method.
  TRetireIncomeTaxNeutralMethod IncomeMethod() const { return FIncomeModels->IncomeMethod(); }
  void SetIncomeMethod(TRetireIncomeTaxNeutralMethod aValue) { FIncomeModels->SetIncomeMethod(aValue); }
  // The model of the chosen method (tax-wise always takes the dollar
  // model); null when no registered class serves it.
  TRetireNeedBase* ActiveIncomeModel() const { return FIncomeModels->ActiveModel(); }

  // ---- Withdrawal orders ----
  TRetireActDistMgr& DistMgr() const { return *FDistMgr; }

  // ---- The month loop ----
  // Not owned; null restores the projection's own tax-neutral loop.
  void SetDistributionLoop(IRetireDistributionLoop* aLoop) {
    FDistributionLoop = aLoop ? aLoop : FTaxNeutralIncome.get();
  }
  TTaxNeutralIncome& TaxNeutralIncome() const { return *FTaxNeutralIncome; }
  // The loop of the tax-wise method, with its yearly taxation items.
  TTaxWiseIncome& TaxWiseIncome() const { return *FTaxWiseIncome; }

  // ---- Settings ----
  Currency InitialNeed() const { return FInitialNeed; }
  void SetInitialNeed(Currency aValue);
  double RetireROR() const { return FRetireROR; }
  void SetRetireROR(double aValue);
  double PreRetireROR() const { return FPreRetireROR; }
  void SetPreRetireROR(double aValue);
  bool IncreaseMonthlySavings() const { return FIncreaseMonthlySavings; }
  void SetIncreaseMonthlySavings(bool aValue);
  bool EvenDistributions() const { return FEvenDistributions; }
  void SetEvenDistributions(bool aValue) { FEvenDistributions = aValue; }

  // ---- Change tracking ----
  void Invalidate();
  void Changed();
  bool Dirty() const;
  // How many times the projection has run.
  int CalculateCount() const { return FCalculateCount; }
  void Calculate();
  // Off, a projection leaves its months unrolled into the yearly, average
  // and total periods (callers that compare many alternatives read only the
  // savings); reading one of those periods then runs the projection again
  // in full. On by default.
  void SetRollUpPeriods(bool aValue) { FRollUpPeriods = aValue; }
  bool RollUpPeriodsOn() const { return FRollUpPeriods; }

  // ---- Results (each runs the projection first when it is stale) ----
  TRetireValuesMonthlyMonies& MonthlyValues();
  TRetireValuesTimePeriods& AnnualValues();
  TRetireValuesTimePeriods& MonthlyAvgs();
  TRetireValuesTimePeriod& Averages();
  TRetireValuesTimePeriod& GetTotals();
  Currency RetireSavingsNeeded();
  Currency SavingsNeededPreTax();
  Currency SavingsNeededAfterTax();
  double YearsUntilRetire();
  Currency RetireBalance();
  Currency FinalBalanceTotal();
  Currency GetLifeExpectBalancePreTax();
  Currency GetBalanceAtRetireEnd();
  bool HasShortfall();
  // These never run the projection.
  Currency CurrBalance() const;
  Currency CurrRetireSavings() const;
  Currency GetLifeExpectBalanceAfterTax() const;
  Currency GetLifeExpectBalanceCapitalGains() const;
  bool GetHasIgnoredIncome();
  int RerequestActListCount() const;

  // ---- Steps of a run ----
  using TCheckActFunc = std::function<bool(const TRetireAccount&)>;
  void CollectAccounts(TRetireAccounts& aActs, bool aIncludeInactive, const TCheckActFunc& aCheckAct = {}) const;
  void GetAccounts(TRetireAccounts& aActs, const TCheckActFunc& aCheckAct = {}) const {
    CollectAccounts(aActs, false, aCheckAct);
  }
  void RunProjection();
  void PrepareProjection();
  void BuildIncomeNeed();
  // The months rolled up into AnnualValues, MonthlyAvgs, GetTotals and Averages.
  void RollUpPeriods();
  // The lump sum at retirement that covers the shortfalls up to the last one.
  Currency CalcSavingsNeeded(TRetireTaxSavingsMethod aTaxMethod, bool aUpdatePeriods, double aBracket);
  // The household's retirement income of a calendar year.
  Currency RetirementIncomeForYear(int aYear) const;

  // ---- Funding solvers (retire_funding_solvers.cpp and neighbours) ----
  // The savings needed of the method, at retirement or discounted to
  // aYearsFromNow years from today.
  Currency GetLumpSumSavingsNeeded(TRetireTaxSavingsMethod aTaxMethod, bool aAtRetirement, int aYearsFromNow);
  // The deposit per saving period of person aCS, from aYearsFromNow years on
  // until retirement, that grows into the savings needed; aBracket < 0 for
  // all brackets.
  Currency CalcAddMonthlySavings(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod, double aYearsFromNow,
                                 double aBracket);
  Currency GetAddMonthlySavings(TClientSpouse aCS, double aYearsFromNow) {
    return CalcAddMonthlySavings(aCS, rtsmNoTaxes, aYearsFromNow, -1);
  }
  // The sums over the tax-wise brackets below, at and above aBracket.
  Currency GetAddMonthlySavingsBelowBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod, double aBracket);
  Currency GetAddMonthlySavingsAtBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod, double aBracket);
  Currency GetAddMonthlySavingsAboveBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod, double aBracket);
  // Percent of the income need funded (to aDecimals), -1 when even a 90 %
  // cut leaves a shortfall, -2 when even a 200 % rise is funded.
  double GetPercentOfIncomeFunded(int aDecimals);
  // The earliest retirement dates at which the need is funded, both -2 when
  // retiring at 86 is not; the spouse's date stays -1 without a spouse.
  void FullyFundedRetireDate(TDateTime& aClientDate, TDateTime& aSpouseDate);
  // The extra percent of pay, spread over aContribs by aFundingOption, that
  // removes the shortfall.
  TRetireShortfallErrorType CalcAddContribsForShortfall(TICashActContribs& aContribs,
                                                        TBGShortfallIncFundingOption aFundingOption,
                                                        std::string& aMessage, double& aPercentOfPay,
                                                        int aYearsFromNow);
  // The all-year tax brackets the solvers sum over (not owned); null for
  // the tax-wise loop's own.
  void SetTaxationBrackets(const IRetireTaxationBrackets* aBrackets) { FTaxationBrackets = aBrackets; }
  // The growth-factor cache of the deposit schedules.
  TPreRetireRORs& PreRetireRORs() const { return *FPreRetireRORs; }

  // An account is leaving: forget it at once and run again on the next read.
  void AccountLeaving(TRetireAccount* aAct);

private:
  void EnsureCalculated();
  // EnsureCalculated, and the periods rolled up.
  void EnsurePeriods();
  void ModelsChanged(TKIVUObject* aSender);
  // The savings needed of the method (the solvers' target).
  Currency SavingsNeededOf(TRetireTaxSavingsMethod aTaxMethod);
  // The funding measure of the search solvers: funded when at most 0.
  Currency FundingMeasure();
  Currency AddMonthlySavingsForBrackets(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod, int aCompare,
                                        double aBracket);
  static Currency LastRowBalance(TRetireAccount& aAct);

  TRetireCalcs& FRetireCalcs;
  Currency FSavingsNeededPreTax = Currency(-1);
  Currency FSavingsNeededAfterTax = Currency(-1);
  Currency FRetireSavingsNeeded = Currency(-1);
  std::unique_ptr<TRetireAccounts> FAccounts;
  TNotifyEvent FOnChanged;
  bool FDirty = true;
  bool FRollUpPeriods = true;
  bool FPeriodsMissing = false;
  Currency FInitialNeed;
  std::unique_ptr<TRetireSideFundAct> FSideFundAct;
  std::unique_ptr<TRetireValuesMonthlyMonies> FMonthlyValues;
  std::unique_ptr<TRetireValuesTimePeriods> FAnnualValues;
  std::unique_ptr<TRetireValuesTimePeriods> FMonthlyAvgs;
  std::unique_ptr<TRetireValuesTimePeriod> FAverages;
  std::unique_ptr<TRetireValuesTimePeriod> FTotals;
  double FPreRetireROR = 0;
  double FRetireROR = 0;
  double FYearsUntilRetire = 0;
  bool FIncreaseMonthlySavings = false;
  bool FEvenDistributions = false;
  std::unique_ptr<TRetireIncomeModels> FIncomeModels;
  std::unique_ptr<TRetireActDistMgr> FDistMgr;
  std::unique_ptr<TTaxNeutralIncome> FTaxNeutralIncome;
  std::unique_ptr<TTaxWiseIncome> FTaxWiseIncome;
  IRetireDistributionLoop* FDistributionLoop = nullptr;
  int FCalculateCount = 0;
  std::unique_ptr<TPreRetireRORs> FPreRetireRORs;
  std::unique_ptr<TPreRetireDailyRates> FPreRetireDailyRates;
  const IRetireTaxationBrackets* FTaxationBrackets = nullptr;
};

}  // namespace kivu
