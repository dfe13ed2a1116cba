#pragma once
// The pension account of a defined-benefit plan: from the member's service,
// pay history and retirement date it computes the final average salary, the
// crediting percent and the annual benefit before the early-retirement
// penalty, and keeps the customisable values of its payment options. Plan
// scripts read and override the values at the plan's hook points.
//
// The retirement ages, the early-retirement reduction, the payment options
// (db_act_options.h) and the monthly payments are parts of the account in
// files of their own.
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/steady_pay_months.h"
#include "pension/db_act_options.h"
#include "pension/db_cola_config.h"
#include "pension/db_cola_script_memo.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_iss_crediting.h"
#include "pension/db_option_values.h"
#include "pension/db_support_records.h"
#include "model/projection/act_retire_months.h"
#include "pension/pension_account.h"
#include "plans/plan/db_crediting.h"
#include "plans/report/db_plan_descrip.h"

namespace kivu {

class TDBCashAccount;
class TDBCashAccounts;
class TDBPlan;
class TDBPlanOption;
class TCustomPensionInflationCalc;

class TDBAccount : public TPensionAccount, public IDBDescripAccount {
public:
  TDBAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TDBAccount() override;
  std::string ClassName() const override { return "TDBAccount"; }

  void AssignTo(TPersistent& aDest) const override;

  // ---- Overrides ----
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return true; }
  bool PayoutAsNeeded() const override { return false; }
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  void ClearNotations() override;
  void Calculate() override;
  void ResetRequests() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  // Open after a steady month (SteadyMonth) for the months like it.
  TSteadyPayMonths* SteadyPayMonths() override { return &FSteadyMonths; }
  // A month's row is made by its request.
  void InitMonth(const TRetireMonthPersonInfo&) final {}
  TDateTime MonthStartsDoneFrom() final { return -std::numeric_limits<TDateTime>::infinity(); }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
  bool AllowReRequest() override { return false; }
  void Changed() override;
  void Invalidate() override;
  void SetPlan(std::unique_ptr<TPensionPlan> aPlan) override;
  int PlanType() const override { return 1; }
  std::string AltActName() const override;
  bool RunningScript() const override;
  bool AllowDateYOSMethod() override;
  bool ShowYOS() const override { return true; }
  bool ShowCreditingAndQualifingYOS() override;
  double CreditingYOSThrough(TDateTime aDate) override;
  double CreditingYOS() override;
  void ClearCustomization() override;
  void Initialize() override;
  void UpdateNotations() override;
  void SaveCustomValuesToStream(std::ostream& aStream) override;
  void LoadCustomValuesFromStream(std::istream& aStream) override;

  // ---- New virtual operations ----
  virtual void DoAfterCalculateValue() { RunHook(cpcAfterCalculateValue); }
  virtual double QualifyingYOS() { return QualifyingYOSThrough(SeparationDate()); }
  virtual double QualifyingYOSThrough(TDateTime aDate);
  virtual void CalcCrediting(int aMonths);
  virtual void AfterBenefitCalculated() {}
  // The plan's COLA rule in a sentence; empty without a plan.
  virtual std::string RetireCOLADescrip() const;
  // The benefit start date, age and qualifying service.
  virtual void CalcBenefitStart(TDateTime& aDate, double& aAge, double& aYOS);
  virtual bool UsesDeferredRetire() const { return true; }
  virtual std::unique_ptr<TDBEarlyRetire> EarlyRetireClass() { return std::make_unique<TDBEarlyRetire>(this); }
  // The earliest dates the plan's normal (early) requirements allow; an
  // all-zero record without a date of employment.
  virtual void CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions);
  virtual void CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions);
  void ClearRetireAgeCalcs();
  // The values of the options other than the primary one.
  void CalcAltOptions();
  // The option's payments month by month from the distribution start to the
  // later of the two dates (the client alive through the first, the spouse
  // through the second); the active option, the life expectancy and the
  // reduction switch are put back afterwards, also after a failure.
  void GetMonthlyIncome(int aOptionIdx, TDateTime aClientLifeDate, TDateTime aSpouseLifeDate,
                        TPensionMonthlyValuesList& aMonthlyValues);
  Currency GetLifetimeIncome(int aOptionIdx);
  Currency GetClientIncomeThroughDate(int aOptionIdx, TDateTime aLifeExpectDate);
  // The same for each of the options, in their order: the life expectancy is
  // moved once for all of them and put back once.
  std::vector<Currency> GetClientIncomesThroughDate(const std::vector<int>& aOptionIdxs, TDateTime aLifeExpectDate);
  // The monthly value the COLA rules give for this month (used inside the
  // payments).
  virtual Currency ApplyCOLA(int aYear, int aMonth, TDateTime aDate, double aPaymentPercent, double aClientAge,
                             Currency aCurrentValue, Currency aBaseValue);

  // ---- Components ----
  TDBPlan* DBPlan() const { return FDBPlan; }
  // The crediting rule for the member's date of employment (chosen at the
  // start of every calculation).
  const TDBCrediting* Crediting() const { return FCrediting; }
  TDBCashAccounts& CashActs() const { return *FCashActs; }
  TDBCashAccount& CashAct() const { return *FCashAct; }
  THoldQualifiedHistoryItems& HeldQualifyingYOS() const { return *FHoldQualified; }
  TDBActISSCrediting& SSIL() { CheckCalc(); return *FSSIL; }
  TDBActISSCrediting& SSILNoCalc() const { return *FSSIL; }
  TDBCOLAConfig& COLA() const { return *FCOLA; }
  TDBReduceAccount& ReductionPrompt() const { return *FReductionPrompt; }
  TDBActDeferredRetire& DeferredRetire() const { return *FDeferredRetire; }
  TDBActBaseOptions& Options() const { return *FOptions; }
  TDBActPrimaryOption* PrimaryOption() const { return FOptions->PrimaryOption(); }
  int ActiveOptionIdx() const { return FActiveOptionIdx; }
  // An index out of range or of a hidden option selects the default one.
  void SetActiveOptionIdx(int aIndex);
  int DefaultOptionIdx() const;
  // The option at the active index when it is visible, else the first one.
  TDBActBaseOption* ActiveOption() const {
    return FOptions->IsEmpty() ? nullptr : FOptions->Items(ActiveIndexInRange());
  }
  void SetActiveOption(const TDBActBaseOption* aOption) { SetActiveOptionIdx(FOptions->IndexOf(aOption)); }
  std::string ActiveOptionName() const;
  // False when no visible option has the name (case ignored).
  bool SetActiveOptionName(const std::string& aName);
  int VisibleCount() const { return FOptions->VisibleCount(); }
  // The active option's position among the visible ones (0 when hidden).
  int ActiveOptionVisibleIdx() const;
  void SetActiveOptionVisibleIdx(int aPosition);
  // The options' names with their IDs, in list order.
  std::vector<std::pair<std::string, int>> GetOptionList(bool aOnlyVisible) const;
  // The plan COLA script's raises kept from earlier runs; forgotten, every
  // raise runs the script again.
  const TDBCOLAScriptMemo& KeptCOLARaises() const { return FCOLAScriptMemo; }
  void ForgetKeptCOLARaises() { FCOLAScriptMemo.Forget(); }
  // The option's payments of the last projection, one row a month.
  TActRetireMonths& OptionMonthlyValues(int aIndex) { return FOptions->Items(aIndex)->MonthlyValues(); }
  // -1 without an option.
  int ActiveOptionID() const;
  // An unknown or hidden option selects the default option.
  void SetActiveOptionID(int aID);
  TDBEarlyRetire& EarlyRetire() { CheckCalc(); return *FEarlyRetire; }
  TDBEarlyRetire& EarlyRetireNoCalc() const { return *FEarlyRetire; }
  bool RetireAllowed();
  TDBRetireElgibility& NormalEligibility() { return FNormalEligibility; }
  TDBRetireElgibility& EarlyEligibility() { return FEarlyEligibility; }

  // ---- Final average salary ----
  Currency FAS();
  void SetFAS(Currency aValue);
  Currency FASCalc();
  Currency FASExact() { CheckCalc(); return FFASExact; }
  void SetFASExact(Currency aValue);
  Currency FASSimple() { CheckCalc(); return FFASSimple; }
  void SetFASSimple(Currency aValue);
  Currency FASManual() const { return FFASManual; }
  void SetFASManual(Currency aValue);
  TDBFASMethod FASMethod() const { return FFASMethod; }
  void SetFASMethod(TDBFASMethod aValue);
  bool CalcFAS() const { return FCalcFAS; }
  Currency AddFunds() const { return FAddFunds; }
  void SetAddFunds(Currency aValue);
  // The salary through aRetireDate (the retirement date when negative),
  // aAdjMonths months earlier.
  Currency CalcFASExact(TDateTime aRetireDate, int aAdjMonths);
  Currency CalcFASSimple(TDateTime aRetireDate, int aAdjMonths);

  // ---- Crediting ----
  double CreditingValue() { CheckCalc(); return FCreditingValue; }
  void SetCreditingValue(double aValue);
  double AverageCrediting() { return CreditingValue(); }
  double FinalYearCrediting() { CheckCalc(); return FFinalYearCrediting; }
  void SetFinalYearCrediting(double aValue);
  double AnnualCrediting();
  void SetAnnualCrediting(double aValue);
  bool UseAnnualCrediting() { CheckCalc(); return FUseAnnualCrediting; }
  void SetUseAnnualCrediting(bool aValue);
  bool MaxPercentCreditingUsed() { CheckCalc(); return FMaxPercentCreditingUsed; }
  TDBPlanCreditingMethod ActiveCreditingMethod();
  bool ManualCrediting() const { return false; }

  // ---- Pre-penalty value ----
  Currency PrePenaltyValue() { CheckCalc(); return FPrePenaltyValue; }
  void SetPrePenaltyValue(Currency aValue);

  // ---- Added service ----
  double AddCreditingYOS() const { return FAddCreditingYOS; }
  void SetAddCreditingYOS(double aValue);
  double AddQualifyingYOS() const { return FAddQualifyingYOS; }
  void SetAddQualifyingYOS(double aValue);
  double ScriptedAddCreditingYOS = 0;
  double ScriptedAddQualifyingYOS = 0;

  // ---- Values reset at every calculation ----
  Currency MinMonthlyValue;
  Currency SSOffsetValue() const { return FSSOffsetValue; }
  void SetSSOffsetValue(Currency aValue);
  double SSOffsetAge = 62;
  Currency PensionAdjValue() const { return FPensionAdjValue; }
  void SetPensionAdjValue(Currency aValue);
  double PensionAdjAge = 0;
  TDateTime ScriptDelayedStartDate = -1;
  int COLAStartDate = 0;
  std::string CreditingNote;
  bool HasCreditingNote() const { return !CreditingNote.empty(); }
  bool AlwaysConsiderSpouseAlive = false;

  // ---- Divorce reduction ----
  std::uint8_t DivorceReduceMethod() const { return FDivorceReduceMethod; }
  void SetDivorceReduceMethod(std::uint8_t aValue);
  double DivorceReducePercent() const { return FDivorceReducePercent; }
  double DivorceReduceFactor() const { return FDivorceReduceFactor; }
  void SetDivorceReducePercent(double aValue);
  Currency DivorceReduceDollar() const { return FDivorceReduceDollar; }
  void SetDivorceReduceDollar(Currency aValue);
  double DivorcePercentYOS() const { return FDivorcePercentYOS; }
  void SetDivorcePercentYOS(double aValue);
  bool HasDivorceReduction() const;

  // ---- Dates ----
  TDateTime SeparationDate();
  double SeparationAge();
  TDateTime IncomeStartDate();
  TDateTime FASDate();
  TDateTime BenefitStartDate() { CheckCalc(); return FBenefitStartDate; }
  // The benefit start of the running (or last) calculation, not recomputed.
  TDateTime StoredBenefitStartDate() const { return FBenefitStartDate; }
  TDateTime DelayedStartDate();
  int BenefitStartYear();
  double BenefitStartSpouseAge();
  double SeparationSpouseAge();
  int SeparationYear();
  double RetirePenaltyAge();
  TDateTime EarliestNormalRetireDate();
  double EarliestNormalRetireAge();
  double SurvivorBenefitClientAge() { CheckCalc(); return FSurvivorBenefitClientAge; }
  double SurvivorBenefitSpouseAge() { CheckCalc(); return FSurvivorBenefitSpouseAge; }
  TDateTime SurvivorBenefitElectionDate() { CheckCalc(); return FSurvivorBenefitElectionDate; }
  double BenefitStartAge() { CheckCalc(); return FBenefitStartAge; }

  // ---- COLA and payment state ----
  bool HasCOLA() const;
  int COLAMonth() const { return FCOLAMonth; }
  TDateTime FirstFullCOLADate() const { return FFirstFullCOLADate; }
  int COLAYearOffset() const { return FCOLAYearOffset; }
  double RetireCOLARate() const { return FRetireCOLARate; }
  bool HasSupplement() const { return FHasSupplement; }
  bool AdjustmentPending() const { return FAdjustmentPending; }
  Currency CurrentMonthlyValue() const { return FCurrentMonthlyValue; }
  TDBCashAccount* ReducedCashAccount() const { return FReducedCashAct; }
  // The reduced cash account is looked for only while this is on.
  bool ReductionSwitch = false;

  bool Loading() const { return FLoading; }
  bool CustomizedPrimaryOption();
  bool OptionsCustomized() const;

  // ---- What the plan report reads (db_account_descrip.cpp) ----
  const TDBPlan* DescripPlan() const override { return FDBPlan; }
  const TRetirePersonBase* DescripPerson() const override;
  TDBFASMethod DescripFASMethod() const override { return FFASMethod; }
  std::optional<TDBPlanCreditingMethod> DescripActiveCreditingMethod() const override;
  bool DescripUseAnnualCrediting() const override;
  Currency DescripFAS() const override;
  double DescripYOS() const override;
  TDBDescripISSValues DescripISSCrediting() const override;
  bool DescripOverrideCOLA() const override;
  std::string DescripCOLAReportDescription() const override;
  int DescripVisibleOptionCount() const override;
  std::string DescripVisibleOptionName(int aIndex) const override;
  std::string DescripVisibleOptionText(int aIndex) const override;

protected:
  // The owner's age from which a derived account changes the payment of a
  // steady month itself; none here.
  virtual double SteadyPayChangeAge() const;
  friend class TDBActBaseOption;
  // A derived account's own early-retirement class, in place of the one the
  // constructor made (virtual calls there reach only this class).
  void RecreateEarlyRetire() { FEarlyRetire = EarlyRetireClass(); }
  // The crediting result of a derived account's own formula (no annual
  // crediting, no plan maximum).
  void SetCreditingResult(double aPercent, double aFinalYearCrediting) {
    FCreditingValue = aPercent;
    FFinalYearCrediting = aFinalYearCrediting;
    FAnnualCrediting = 0;
    FUseAnnualCrediting = false;
    FMaxPercentCreditingUsed = false;
  }
  // The last monthly row of the active option, for a change made after the
  // inherited payment.
  TActRetireMonths& ActiveOptionRows() { return ActiveOption()->MonthlyValues(); }
  // Recalculates first when dirty and not already calculating.
  void CheckCalc() {
    if (Dirty() && !Calculating()) Calculate();
  }
  // For a derived class whose ApplyCOLA raises nothing outside one calendar
  // month, that month: the payments then leave the call out in the other
  // eleven. 0 for this class's own rule (the plan's COLA month).
  void SetOwnCOLAMonth(int aMonth) { FOwnCOLAMonth = aMonth; }

private:
  // Holds the person's life expectancy at a valuation's date while options
  // are valued over it; puts it back on every way out.
  class TLifetimeValuation;
  // One option's payments over the lifetimes the valuation has set.
  void MonthlyIncomeOverLifetimes(int aOptionIdx, TDateTime aClientLifeDate, TDateTime aSpouseLifeDate,
                                  TPensionMonthlyValuesList& aMonthlyValues);
  int ActiveIndexInRange() const {
    return FActiveOptionIdx >= 0 && FActiveOptionIdx < FOptions->Count() &&
                   FOptions->Items(FActiveOptionIdx)->Visible()
               ? FActiveOptionIdx
               : 0;
  }
  // A value brought forward with every COLA from the retirement to the last
  // request.
  Currency BringForwardByCOLA(Currency aValue);
  // Whether the month's payment is the last one and nothing else happens.
  bool SteadyMonth(const TRetireMonthPersonInfo& aMonth, const TDBActBaseOption& aOption) const;
  // The COLA month of a steady month's state, paid.
  Currency SteadyCOLAMonth(const TRetireMonthPersonInfo& aMonth, const TDBActBaseOption& aOption);
  // What a steady month asks that stays for a run: that the option pays
  // without a script's last word and the plan has no payment hook. Noted by
  // a paying month of the general path, forgotten with the run's requests
  // and by every calculation.
  bool LaneSteady(const TDBActBaseOption& aOption) const;
  void NoteLane(const TDBActBaseOption& aOption);
  void ForgetLane() {
    FLaneOption = nullptr;
    FLanePlan = nullptr;
    FLaneSteady = false;
    FSteadyMonths.Close();
  }
  // Opens FSteadyMonths after the steady month on aDate paid aPaid into
  // aRows: the months after it pay the same until the living status, the
  // COLA month or the age of SteadyPayChangeAge comes. Not after a month on
  // or before the payments' start.
  void NoteSteadyMonths(TActRetireMonths& aRows, Currency aPaid, TDateTime aDate);
  // NoteSteadyMonths after a month of the general path on aDate, into the
  // rows of aOption, when the next month would be steady by all the
  // account's own state: it would pay the steady month's payment.
  void NoteSteadyMonthsAfterOwn(const TDBActBaseOption& aOption, TActRetireMonths& aRows, TDateTime aDate);

  void DeferredPreRun();
  void RunEligibilitySearch(bool aEarly, TDBRetireAgeElgibilityOptions& aOptions);
  void RunEarliestSeparationScript();
  double PartTimeQualifyingYOS(TDateTime aDate);
  void CalcSurvivorBenefitAges();
  void CalcFinalAverageSalary();
  void CalcPrePenalty();
  void SetupCOLA();
  void FindReducedCashAccount();
  // The cash accounts' kept accumulations are not to be taken again.
  void ForgetKeptAccums();
  Currency SalaryFor(int aMethod, TDateTime aRetireDate, int aAdjMonths);
  void LogTimer(const std::string& aText) const;
  // The script-only setters' guard.
  void RequireScript(const char* aName) const;

  TDBPlan* FDBPlan = nullptr;
  const TDBCrediting* FCrediting = nullptr;
  std::unique_ptr<TDBCashAccounts> FCashActs;
  std::unique_ptr<THoldQualifiedHistoryItems> FHoldQualified;
  std::unique_ptr<TDBActBaseOptions> FOptions;
  std::unique_ptr<TDBActISSCrediting> FSSIL;
  std::unique_ptr<TDBCashAccount> FCashAct;
  std::unique_ptr<TDBCOLAConfig> FCOLA;
  std::unique_ptr<TDBReduceAccount> FReductionPrompt;
  std::unique_ptr<TDBActDeferredRetire> FDeferredRetire;
  std::unique_ptr<TDBEarlyRetire> FEarlyRetire;
  TDBRetireElgibility FNormalEligibility;
  TDBRetireElgibility FEarlyEligibility;
  double FSurvivorBenefitClientAge = 0;
  double FSurvivorBenefitSpouseAge = 0;
  TDateTime FSurvivorBenefitElectionDate = 0;
  int FActiveOptionIdx = 0;

  Currency FFASExact;
  Currency FFASSimple;
  Currency FFASManual;
  TDBFASMethod FFASMethod = fasmExact;
  bool FCalcFAS = true;
  Currency FAddFunds;
  double FCreditingValue = 0;
  double FAnnualCrediting = 0;
  double FFinalYearCrediting = 0;
  bool FUseAnnualCrediting = false;
  bool FMaxPercentCreditingUsed = false;
  bool FCreditingComputed = true;
  Currency FPrePenaltyValue;
  bool FPrePenaltyComputed = true;
  double FAddCreditingYOS = 0;
  double FAddQualifyingYOS = 0;
  Currency FSSOffsetValue;
  Currency FPensionAdjValue;
  std::uint8_t FDivorceReduceMethod = 0;
  double FDivorceReducePercent = 0;
  double FDivorceReduceFactor = 0;
  Currency FDivorceReduceDollar;
  double FDivorcePercentYOS = 0;

  TDateTime FBenefitStartDate = 0;
  double FBenefitStartAge = 0;
  TDateTime FEndOfProjection = 0;
  TCustomPensionInflationCalc* FInflationCalc = nullptr;
  // The COLA script's raises of earlier runs (see TDBCOLAScriptMemo).
  TDBCOLAScriptMemo FCOLAScriptMemo;
  int FCOLAArrayPos = 0;
  bool FCOLAStarted = false;
  int FCOLAMonth = 0;
  int FOwnCOLAMonth = 0;
  TDateTime FFirstFullCOLADate = 0;
  int FCOLAYearOffset = 0;
  double FRetireCOLARate = 0;
  bool FHasSupplement = false;
  bool FAdjustmentPending = false;
  TRetireLivingStatus FLastLivingStatus = rlsBothAlive;
  Currency FCurrentMonthlyValue;
  Currency FBaseMonthlyValue;
  TDateTime FLastRequestDate = -1;
  TDBCashAccount* FReducedCashAct = nullptr;
  const TDBActBaseOption* FLaneOption = nullptr;
  const TPensionPlan* FLanePlan = nullptr;
  bool FLaneSteady = false;
  TSteadyPayMonths FSteadyMonths;
  bool FLoading = false;
  bool FPreRun = false;
};

}  // namespace kivu
