#pragma once
// The college funding model: for a client's students, the monthly college
// payments from next month until the last student leaves college, the
// college savings under the client's current savings, and the monthly
// savings needed starting next month (Plan A) or after waiting up to a year
// (Plan B), each possibly in several tiers.
#include <memory>
#include <string>
#include <vector>

#include "calculators/college_funding/model/college_cash_flow.h"
#include "calculators/college_funding/model/college_enums.h"
#include "calculators/college_funding/model/college_student.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TCollegeSetup;

class TCollegeFundingCalc {
public:
  // The "College" settings of the settings root when none is given; a copy
  // with the built-in types when there is no root.
  explicit TCollegeFundingCalc(TCollegeSetup* aConfig = nullptr);
  ~TCollegeFundingCalc();
  TCollegeFundingCalc(const TCollegeFundingCalc&) = delete;
  TCollegeFundingCalc& operator=(const TCollegeFundingCalc&) = delete;

  // Every input back to a new model's value, no students.
  void Clear();
  // Clear, then one new student with ID 1.
  void CreateDefaults();
  void Calculate();

  double RateOfReturn() const { return FSavingsRate; }
  void SetRateOfReturn(double aValue);
  double COLA() const { return FCOLA; }
  void SetCOLA(double aValue);
  Currency Balance() const { return FBalance; }
  void SetBalance(Currency aValue);
  Currency MonthlySavings() const { return FMonthlySavings; }
  void SetMonthlySavings(Currency aValue);
  double AnnIncMonthlySavings() const { return FAnnIncMonthlySavings; }
  void SetAnnIncMonthlySavings(double aValue);
  int AnnIncMonthID() const { return FAnnIncMonth; }
  // 0 (January) to 11; other values are ignored.
  void SetAnnIncMonthID(int aValue);
  TCollegeExpenseMethod ExpenseMethod() const { return FExpenseMethod; }
  void SetExpenseMethod(TCollegeExpenseMethod aValue);
  TCollegeFudingConfigOption CostConfig() const { return FCostConfig; }
  void SetCostConfig(TCollegeFudingConfigOption aValue);

  TCollegeStudents& Students() { return FStudents; }
  const TCollegeStudents& Students() const { return FStudents; }
  const TCollegeSetup& Config() const { return *FConfig; }
  TCollegeSetup& Config() { return *FConfig; }
  int DefaultCollegeTypeID() const { return FStudents.DefaultCollegeTypeID(); }
  void SetDefaultCollegeTypeID(int aID) { FStudents.SetDefaultCollegeTypeID(aID); }

  const std::vector<std::string>& ErrorMsgs() const { return FErrorMsgs; }
  bool HasErrors() const { return !FErrorMsgs.empty(); }
  const TCollegeCashFlows& MonthlyCashFlow() const { return FMonthlyCashFlow; }
  const TCollegeCashFlows& AnnualCashFlow() const { return FAnnualCashFlow; }
  const TCollegeSavingsEvents& AddSavings() const { return FAddSavings; }
  const TCollegeSavingsEvents& AddSavings12Months() const { return FAddSavings12Months; }
  int WaitMonths() const { return FWaitMonths; }
  bool CurrentlyFunded() const { return FCurrentlyFunded; }
  Currency CurrentFinalBalnace() const { return FCurrentFinalBalance; }
  bool MoreThanOneSavingsTier() const { return FAddSavings.Count() > 1 || FAddSavings12Months.Count() > 2; }
  std::string WaitPeriodDescrip() const;
  std::string WaitPeriodLongDescrip() const;

  bool DataChanged() const { return FDataChanged; }
  void MarkChanged() { FDataChanged = true; }

private:
  void ValidateInputs();
  void BuildMonthlyCashFlow();
  void CalcAddSavings();
  void BuildAnnualCashFlow();
  enum class TStore { None, Current, Proposed };
  Currency RunSavingsPlan(TCollegeCashFlows& aRows, TCollegeSavingsEvents& aEvents, bool aFullRun, Currency aTry,
                          TStore aStore) const;
  // Solves the last level of the events; true when no savings are needed.
  bool CalcAddSavingsYears(TCollegeCashFlows& aRows, TCollegeSavingsEvents& aEvents) const;
  // Adds levels starting at row aFirst until the plan needs no more; true
  // when the last solve needed no savings.
  bool SolveTiers(TCollegeCashFlows& aRows, TCollegeSavingsEvents& aEvents, int aFirst) const;

  double FSavingsRate = 0;
  double FCOLA = 0;
  Currency FBalance;
  Currency FMonthlySavings;
  double FAnnIncMonthlySavings = 0;
  int FAnnIncMonth = 0;
  TCollegeExpenseMethod FExpenseMethod = cemAnnually;
  TCollegeFudingConfigOption FCostConfig = cfcoAverageValues;
  TCollegeStudents FStudents;
  std::unique_ptr<TCollegeSetup> FOwnConfig;
  TCollegeSetup* FConfig;
  std::vector<std::string> FErrorMsgs;
  TCollegeCashFlows FMonthlyCashFlow, FAnnualCashFlow;
  TCollegeSavingsEvents FAddSavings, FAddSavings12Months;
  int FWaitMonths = 0;
  bool FCurrentlyFunded = false;
  Currency FCurrentFinalBalance;
  bool FDataChanged = false;
};

}  // namespace kivu
