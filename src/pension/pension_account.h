#pragma once
// The person-side account of one retirement plan: it owns the bound plan,
// keeps the client's prompt values and question answers for it, runs the
// plan's scripted hooks, and carries the script errors, notations and
// comparison lines a calculation produces. The defined-benefit and
// defined-contribution accounts build on it.
//
// A plan script's error opens no window from here: it is kept in
// ScriptErrors and the account's error messages, shown through the display
// the program installs (pension_script_error_display.h) and handed to
// OnScriptError.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "pension/pension_comparisons.h"
#include "model/accounts/retire_account.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "shared/owned_list.h"

namespace kivu {

class TCustomPromptDataMgr;
class TPensionPlan;
class TRetireActMgr;
class TRetirePerson;

// The first code of the notations of answered plan questions and of the
// options' survivor-table warnings.
inline constexpr int kFirstCustomNotationCode = 4000;

class TPensionAccount;
// The account, the plan ID, whether to go on (by reference), the message and
// the plan name.
using TPensionScriptErrorEvent =
    std::function<void(TPensionAccount& aAccount, int aPlanID, bool& aContinue, const std::string& aMessage,
                       const std::string& aPlanName)>;

class TPensionAccount : public TRetireAccount {
public:
  TPensionAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TPensionAccount() override;
  std::string ClassName() const override { return "TPensionAccount"; }

  void AssignTo(TPersistent& aDest) const override;

  // ---- Overrides of the account ----
  std::string ActName(bool aWithOwner = false) const override;
  std::string ActShortName(bool aWithOwner = false) const override;
  double TaxableFraction() override { return 1.0; }
  bool IsTaxable() override { return true; }
  // Final, as the share it fixes: a pension's payments are taxed in full
  // whatever the month.
  bool IsFullyTaxable() final { return true; }
  int FixedTaxShare() const final { return 1; }
  std::string Name() const override;
  std::string ShortName() const override;
  // The plan's ID, 0 without a plan.
  int ActID() const override;
  std::string UniqueName() const override;
  void ClearNotations() override;
  TRetireAccountType RetireAccountType() const override { return ratPension; }
  void Calculate() override;

  // ---- New operations ----
  // Takes the plan; the same plan again does nothing.
  virtual void SetPlan(std::unique_ptr<TPensionPlan> aPlan);
  virtual int PlanType() const { return 0; }
  virtual std::string AltActName() const = 0;
  virtual double CurrYOSAdjust() { return 0; }
  virtual double RetireYOSAdjust() { return 0; }
  virtual bool RunningScript() const;
  virtual bool AllowDateYOSMethod() = 0;
  virtual bool ShowYOS() const = 0;
  virtual bool ShowCreditingAndQualifingYOS() { return false; }
  virtual void UpdateNotations();
  virtual double CreditingYOSThrough(TDateTime aDate);
  virtual double CreditingYOS();
  virtual void ClearCustomization() {}
  virtual void Initialize();
  virtual void SaveCustomValuesToStream(std::ostream& /*aStream*/) {}
  virtual void LoadCustomValuesFromStream(std::istream& /*aStream*/) { ClearCustomization(); }

  // ---- Plan ----
  TPensionPlan* Plan() const { return FPlan.get(); }
  // -1 without a plan.
  int PlanID() const;
  // A plan of the client database's own range.
  bool IsCustomPlan() const;
  bool HasCustomPrompts() const;
  TPensionYOSMethod PlanYOSMethod() const;
  // The owner as a retirement person (null for another kind of person).
  TRetirePerson* RetirePerson() const;

  // ---- Hooks ----
  bool HookActive(TCustomPensionCalcTypes aType) const;
  // Runs the hook when the plan has it active, with the account counted as
  // calculating; whether it ran.
  bool RunHook(TCustomPensionCalcTypes aType);
  bool RunHook(TCustomPensionCalcTypes aType, TScriptedVariables& aVariables);
  void ConfigChanged() { RunHook(cpcConfigPrompts); }

  // ---- Values ----
  bool Initialized() const { return FInitialized; }
  double ElectivePercent() const { return FElectivePercent; }
  double ElectiveFactor() const { return FElectiveFactor; }
  void SetElectivePercent(double aValue);
  const std::string& CustomPlanName() const { return FCustomPlanName; }
  void SetCustomPlanName(const std::string& aValue) { FCustomPlanName = aValue; }
  TCustomPromptDataMgr& Custom() const { return *FCustom; }
  TDateTime ScriptedYOSEndDate() const { return FScriptedYOSEndDate; }
  void SetScriptedYOSEndDate(TDateTime aValue);
  std::vector<std::string>& ScriptErrors() { return FScriptErrors; }
  const std::vector<std::string>& ScriptErrors() const { return FScriptErrors; }
  // The script errors as one object for scripts; freed with the account.
  TOwnerListRef& ScriptErrorsObject() { return FScriptErrorsObject; }
  TPensionComparisons& Comparisons() const { return *FComparisons; }
  const TPensionScriptErrorEvent& OnScriptError() const { return FOnScriptError; }
  void SetOnScriptError(TPensionScriptErrorEvent aEvent) { FOnScriptError = std::move(aEvent); }

  // ---- Notations ----
  // Adds a coded notation, replacing one with the same code.
  void AddCustomNotation(int aID, const std::string& aNotation);
  // The next unused code from 4000 up in this calculation: answered-question
  // notations and survivor-table warnings draw from the same counter, so one
  // never replaces another.
  int NextCustomNotationCode() { return FNextCustomNotationCode++; }
  void Update() { Calculate(); }

protected:
  // The plan's name text: the custom name when the plan allows it, else the
  // short or the long plan name.
  std::string PlanNameText(bool aShort) const;
  std::string OwnerLabel() const;
  // The person's service through its retirement date or a date.
  void UpdatePersonYOS();

private:
  void PlanScriptError(const std::string& aMessage, bool& aShowError);

  bool FInitialized = false;
  std::unique_ptr<TPensionPlan> FPlan;
  double FElectivePercent = 0;
  double FElectiveFactor = 0;
  std::string FCustomPlanName;
  std::unique_ptr<TCustomPromptDataMgr> FCustom;
  int FPromptsLoadedPlanID = -1;
  TPensionScriptErrorEvent FOnScriptError;
  std::vector<std::string> FScriptErrors;
  TOwnerListRef FScriptErrorsObject{"TStrings"};
  TDateTime FScriptedYOSEndDate = 0;
  std::unique_ptr<TPensionComparisons> FComparisons;
  int FNextCustomNotationCode = kFirstCustomNotationCode;
};

// A person's further pension accounts.
using TPensionAccounts = TOwnedList<TPensionAccount>;

}  // namespace kivu
