#pragma once
// The printed facts of a defined-benefit account read live from the account
// (and, for a federal account, its FERS supplement).
#include "gap_core/print_records/db_print_records.h"

namespace kivu {

class TDBAccount;
class TFederalAccount;

class TDBActInfoSource : public IDBActInfoAccount {
public:
  explicit TDBActInfoSource(TDBAccount& aAct);

  TClientSpouse OwnerCS() const override;
  std::string PlanTerm(TDBPlanTerminology aTerm) const override;
  double FAS() override;
  double CreditingValue() override;
  double AnnualCrediting() override;
  double PrePenaltyValue() override;
  bool IsEarly() override;
  double PenaltyPercent() override;
  double PenaltyValue() override;
  int MonthsEarly() override;
  double PrimaryOptionAnnualValue() override;
  bool PrimaryOptionHasDivorceReduction() override;
  double PrimaryOptionMonthlyDivorceReduct() override;
  bool ReductionVisible() override;
  std::string ReducePrompt() override;
  double ReduceValue() override;
  double YOSForCalc() override;
  bool UseAnnualCrediting() override;
  bool MaxPercentCreditingUsed() override;
  TDBPlanCreditingMethod ActiveCreditingMethod() override;
  bool ActiveRuleShowFAS() override;
  TDBSSIFirstTierMethod SSILFirstTierMethod() override;
  TDBPlanCreditingMethod EntryCreditingMethod() override;
  double SSIL() override;
  double SSILBelowIncome() override;
  double SSILAboveIncome() override;
  double SSILBelowPercent() override;
  double SSILAbovePercent() override;
  double SSILBelowValue() override;
  double SSILAboveValue() override;
  double SSILTotalValue() override;
  bool IsFederalPlan() const override;
  bool FERSSuppIsActive() override;
  std::string FERSSuppFootnote() override;
  double FERSSuppSSAge62Value() override;
  double FERSSuppMonthlyValue() override;
  double FERSSuppYOS() override;

private:
  TDBAccount& FAct;
  TFederalAccount* FFedAct;
};

}  // namespace kivu
