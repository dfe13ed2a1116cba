#pragma once
// Which scenario editors apply to one client's calculation: the persons, the
// accounts of each person's retirement plan, the contribution, payout and
// rate editors, and the Social Security and income-need editors; with the
// user's three display options of the scenario editor.
#include "gap_core/scenarios/scenario_data_types.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"

namespace kivu {

class TCashValueAccount;
class TDCAccount;
class TFederalAccount;
class TRetireCalcSettings;
class TRetireCalcs;
class TRetirePerson;

class TGapScenarioConfig {
public:
  explicit TGapScenarioConfig(TRetireCalcs& aRC);

  TRetireCalcs& RC() const { return *FRC; }
  bool IncludeAccumROR() const { return FIncludeAccumROR; }
  void SetIncludeAccumROR(bool aValue) { FIncludeAccumROR = aValue; }
  bool IncludeDistOptions() const { return FIncludeDistOptions; }
  void SetIncludeDistOptions(bool aValue) { FIncludeDistOptions = aValue; }
  bool DisableNonRelevantEditors() const { return FDisableNonRelevantEditors; }
  void SetDisableNonRelevantEditors(bool aValue) { FDisableNonRelevantEditors = aValue; }

  // The client, or the spouse of a calculation that has one.
  bool PersonExists(TClientSpouse aCS) const;
  // The existing person as a retirement person (null otherwise).
  TRetirePerson* Person(TClientSpouse aCS) const;
  // pptNone for an absent person.
  TPensionPlanType PlanType(TClientSpouse aCS) const;

  // A defined-benefit plan that is a federal plan: the account then holds
  // the TSP account and its Roth TSP account.
  bool GetIsFedAct(TClientSpouse aCS) const;
  TFederalAccount* GetFedAct(TClientSpouse aCS) const;
  TDCAccount* GetDCAct(TClientSpouse aCS) const;
  bool GetShowDBAct(TClientSpouse aCS) const;
  bool GetShowDCAct(TClientSpouse aCS, TSceanrioRetireActType aActType) const;
  // 0 percent of pay, 1 dollars per paycheck, 2 maximum; 0 without such an account.
  int GetContribMethod(TClientSpouse aCS, TSceanrioRetireActType aActType) const;
  bool GetShowDCAccumROR(bool aAllow, TClientSpouse aCS, bool aAct) const;
  bool GetShowDCPayoutMethod(bool aAllow, TClientSpouse aCS, bool aAct) const;
  bool GetShowDCPayoutROR(bool aAllow, TClientSpouse aCS, TRetirePayoutMethod aPayoutMethod, bool aAct) const;
  bool GetShowTSPAnnuity(TClientSpouse aCS, bool aAct, TRetirePayoutMethod aPayoutMethod) const;

  bool ShowIncomePercentMethod() const;
  bool ShowIncomeAdjValue() const { return !ShowIncomePercentMethod(); }
  bool ShowSpouse() const;
  bool ShowSSScenarios() const;
  bool GetShowSSStartMethod(TClientSpouse aCS) const;

  bool GetShowSavingsPayoutMethod(const TCashValueAccount& aAct) const;
  bool GetShowSavingsPayoutROR(const TCashValueAccount& aAct) const;
  bool GetShowSavingsAccumROR(const TCashValueAccount& aAct) const;

private:
  TRetireCalcs* FRC;
  TRetireCalcSettings* FRCSettings;
  bool FIncludeAccumROR = false;
  bool FIncludeDistOptions = false;
  bool FDisableNonRelevantEditors = false;
};

}  // namespace kivu
