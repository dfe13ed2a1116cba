#pragma once
// The Social Security benefit of one person as an income account of the
// retirement projection: one row per month from the retirement month to the
// life-expectancy date, each with the benefit paid that month, from the
// estimator or from the claiming scenario the adviser stored. When the spouse
// dies first the account may switch to a survivor benefit.
#include <optional>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/steady_pay_months.h"
#include "model/social_security/ss_account_enums.h"
#include "model/social_security/ss_data_provider.h"
#include "model/social_security/ss_estimator.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

class TRetirePerson;

struct TSSBenefitRow {
  TDateTime Date = 0;
  double Age = 0;
  Currency Benefit;
};

class TSocialSecurityAct : public TRetireAccount {
public:
  TSocialSecurityAct(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TSocialSecurityAct() override;
  std::string ClassName() const override { return "TSocialSecurityAct"; }

  // Copies the settings the person hands on in its AssignTo.
  void AssignSettings(const TSocialSecurityAct& aSource);

  // ---- Where the stored data comes from ----
  // The context that runs the projection hands in its provider and client.
  void SetDataProvider(const ISSDataProvider* aProvider, int aClientID);
  int ClientID() const { return FClientID; }
  // The stored scenario the client's account pays from; nil when none.
  TSSScenario* StoredScenario() const { return Scenario(); }
  // A what-if's claiming scenario in place of the client's stored choice
  // (-1: none); nullopt, or the stored choice itself, goes back to the
  // stored choice. Set on the client's account, which holds the scenario
  // for both.
  void SetChosenScenarioID(std::optional<int> aID);
  std::optional<int> ChosenScenarioID() const { return FChosenScenarioID; }

  // ---- Settings ----
  TSSStartMethod StartMethod() const { return FStartMethod; }
  void SetStartMethod(TSSStartMethod aValue);
  TSSValueMethod ValueMethod() const { return FValueMethod; }
  void SetValueMethod(TSSValueMethod aValue);
  double MaxRetireCOLA() const { return FMaxRetireCOLA; }
  void SetMaxRetireCOLA(double aValue);
  bool HasMaxRetireCOLA() const { return FHasMaxRetireCOLA; }
  void SetHasMaxRetireCOLA(bool aValue);
  Currency ManualValue() const { return FManualValue; }
  void SetManualValue(Currency aValue);
  double ManualStartAge() const { return FManualStartAge; }
  void SetManualStartAge(double aValue);
  double PercentOfCalcValue() const { return FPercentOfCalcValue; }
  void SetPercentOfCalcValue(double aValue);
  // At most 85 % of benefits is taxable, the default of a new account.
  double PercentTaxable() const { return FPercentTaxable; }
  void SetPercentTaxable(double aValue);
  int NumIncomeYears() const { return FNumIncomeYears; }
  void SetNumIncomeYears(int aValue);
  double PreRetirePercentCOLA() const { return FPreRetirePercentCOLA; }
  void SetPreRetirePercentCOLA(double aValue);
  bool IncludeSurvivorBenes() const { return FIncludeSurvivorBenes; }
  void SetIncludeSurvivorBenes(bool aValue);
  bool UseMinimumRaise() const { return FUseMinimumRaise; }
  void SetUseMinimumRaise(bool aValue);
  double MinimumRaise() const { return FMinimumRaise; }
  void SetMinimumRaise(double aValue);
  bool ReduceInRetirement() const { return FReduceInRetirement; }
  void SetReduceInRetirement(bool aValue);
  int ReduceYear() const { return FReduceYear; }
  void SetReduceYear(int aValue);
  double ReducePercent() const { return FReducePercent; }
  void SetReducePercent(double aValue);

  // ---- Results ----
  Currency InitialValue();
  double SSStartAge();
  TDateTime StartDate();
  double PenaltyPercent();
  Currency PenaltyDollar();
  double FRA() const;
  // The monthly benefit for a start at aAge (the estimator moved there).
  Currency SSIncomeAtAge(double aAge);
  Currency Age62Value() { return SSIncomeAtAge(62); }
  bool ShowBenefitInScenarios() const;
  std::string StartAgeDescrip();
  const std::vector<TSSBenefitRow>& Rows();
  double COLAFactor() const { return FCOLAFactor; }
  bool HasSurvivorBenefit() const { return FHasSurvivorBenefit; }
  TDateTime SurvivorDate() const { return FSurvivorDate; }
  double SurvivorFactor() const { return FSurvivorFactor; }
  TSSEstimator& Estimator() { return *FEstimator; }

  // The share of the spouse's benefit a survivor of aSSBirthYear gets at aAge.
  static double SurvivorBenefitFactor(int aSSBirthYear, double aAge);

  // ---- The projection's operations ----
  bool Active() const override;
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return Active(); }
  bool PayoutAsNeeded() const override { return false; }
  bool Dirty() const override;
  std::string ActName(bool aWithOwner = false) const override;
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  bool IsTaxable() override { return FPercentTaxable > 0; }
  bool IsFullyTaxable() override { return FPercentTaxable >= 100; }
  std::string Name() const override;
  TDateTime DistRequestEndDate() override;
  std::string UniqueName() const override;
  TRetireAccountType RetireAccountType() const override { return ratSS; }
  void Calculate() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  bool RequestSetsTaxShare() const override { return true; }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
  bool AllowReRequest() override { return false; }
  double TaxableFractionForDate(TDateTime) override { return FTaxableFraction; }
  double TaxableFraction() override { return FTaxableFraction; }
  TSteadyPayMonths* SteadyPayMonths() override { return &FSteadyMonths; }
  // Its months are its benefit rows, made as it calculates.
  void InitMonth(const TRetireMonthPersonInfo&) final {}
  TDateTime MonthStartsDoneFrom() final { return -std::numeric_limits<TDateTime>::infinity(); }

private:
  TRetirePerson* SpousePerson() const;
  TSocialSecurityAct* SpouseAct() const;
  TSocialSecurityAct* ClientAct() const;
  void CalcIfDirty();
  void FeedEstimator();
  void BuildEstimatorRows();
  // The estimator rows from the retirement to the life-expectancy date,
  // paid from the start month, added to the rows already there.
  void AppendEstimatorRows(TDateTime aRetire, TDateTime aLifeEnd);
  void BuildScenarioRows(const TSSMonthlyIncomes& aMonths);
  bool ScenarioPath();
  // What keeps the client's stored scenario from this analysis: birth dates
  // or the spouse that differ, and an action that cannot be claimed.
  std::vector<std::string> ScenarioMessages() const;
  // The client's stored scenario, loaded from the provider and calculated
  // once per calculation of the client's account; nil when none is stored.
  TSSScenario* Scenario() const;
  void LoadScenario() const;
  void SetUpSurvivor();
  // Within a projection run the persons and settings stand, so Active and
  // Dirty are answered once and noted until the account calculates, is
  // marked dirty or has its rows cleared.
  bool InRun() const;
  // The loops' lane closes with them: what it pays was read in the run.
  void ForgetRunNotes() {
    FActiveNoted = FCleanNoted = false;
    FSteadyMonths.Close();
  }
  // Opens FSteadyMonths after aMonth paid the row at aPaid: the months
  // straight after it that pay the same benefit, up to a survivor's first
  // month, are the loops' to pay.
  void NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth, size_t aPaid);
  // As NoteSteadyMonths for a survivor's month that paid aPaidBenefit, its
  // own benefit aOwn: the months after it up to the year's end whose row
  // pays the same are the loops' to pay, their rows written as paid.
  void NoteSurvivorMonths(const TRetireMonthPersonInfo& aMonth, size_t aPaid, Currency aOwn, Currency aPaidBenefit);
  void InitDistributions() override { ForgetRunNotes(); }
  void BeforeProjection() override { ForgetRunNotes(); }
  void AfterProjection() override { ForgetRunNotes(); }

  TSSStartMethod FStartMethod = sssmNone;
  TSSValueMethod FValueMethod = ssvmCalculate;
  double FMaxRetireCOLA = 0;
  bool FHasMaxRetireCOLA = false;
  Currency FManualValue;
  double FManualStartAge = 0;
  double FPercentOfCalcValue = 100;
  double FPercentTaxable = 85;
  double FTaxableFraction = 0.85;
  int FNumIncomeYears = 35;
  double FPreRetirePercentCOLA = 100;
  bool FIncludeSurvivorBenes = false;
  bool FUseMinimumRaise = false;
  double FMinimumRaise = 0;
  bool FReduceInRetirement = false;
  int FReduceYear = 0;
  double FReducePercent = 0;

  Currency FInitialValue;
  double FSSStartAge = 0;
  TDateTime FStartDate = 0;
  double FPenaltyPercent = 0;
  Currency FPenaltyDollar;
  double FCOLAFactor = 1;
  TSocialSecurityAct* FSpouseSSAct = nullptr;
  bool FHasSurvivorBenefit = false;
  TDateTime FSurvivorDate = 0;
  mutable bool FActiveNoted = false;
  mutable bool FActiveNote = false;
  mutable bool FCleanNoted = false;
  double FSurvivorFactor = 1;
  TDateTime FIncomeEndDate = -1;
  std::vector<TSSBenefitRow> FRows;
  // MonthNumber of each row's date, read on every projection month.
  std::vector<int> FRowMonths;
  // The row after the one paid last: the months are paid in order, and a
  // month dated as that row's day is found without its date being split.
  size_t FNextPaidRow = 0;
  TSteadyPayMonths FSteadyMonths;
  // The estimator rows of the last build and the bit patterns of everything
  // they were built from: the same inputs give the same rows.
  std::array<std::uint64_t, 9> FBuiltRowsKey{};
  bool FBuiltRowsValid = false;
  std::vector<TSSBenefitRow> FBuiltRows;
  std::vector<int> FBuiltRowMonths;
  // FRows and FRowMonths are the built rows: nothing wrote them since they
  // were built or taken (the survivor's months write the benefit paid).
  bool FRowsAsBuilt = false;
  // The last run's rows, put aside as a calculation starts, and whether
  // they were the built rows then.
  std::vector<TSSBenefitRow> FRowsAside;
  std::vector<int> FRowMonthsAside;
  bool FAsideAsBuilt = false;
  std::unique_ptr<TSSEstimator> FEstimator;
  const ISSDataProvider* FProvider = nullptr;
  int FClientID = -1;
  // The client's stored data and scenario (the client's account only).
  mutable std::unique_ptr<TSocialSecurityData> FSSData;
  mutable std::unique_ptr<TSSScenario> FScenario;
  mutable bool FScenarioLoaded = false;
  mutable bool FHasStoredScenario = false;
  std::optional<int> FChosenScenarioID;
};

}  // namespace kivu
