#include "pension/pension_account.h"

#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/pension_script_error_display.h"
#include "model/accounts/retire_act_msgs.h"
#include "pension/retire_person/retire_person.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"

namespace kivu {

TPensionAccount::TPensionAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TRetireAccount(aActMgr, aPerson),
      FCustom(std::make_unique<TCustomPromptDataMgr>()),
      FComparisons(std::make_unique<TPensionComparisons>()) {}

TPensionAccount::~TPensionAccount() {
  if (FPlan) FPlan->SetOnScriptError({});
}

void TPensionAccount::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TPensionAccount*>(&aDest);
  if (!dest) return;
  dest->FElectivePercent = FElectivePercent;
  dest->FElectiveFactor = FElectiveFactor;
  dest->FCustomPlanName = FCustomPlanName;
  dest->FCustom->Assign(*FCustom);
  dest->FScriptErrors = FScriptErrors;
  dest->FComparisons->Assign(*FComparisons);
  dest->FInitialized = false;
}

// ---- plan ----

void TPensionAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan) {
  if (aPlan.get() == FPlan.get()) return;
  if (FPlan) FPlan->SetOnScriptError({});
  FPlan = std::move(aPlan);
  if (FPlan) {
    FPlan->SetOnScriptError([this](TKIVUObject*, const std::string& aText, bool& aShowError) {
      PlanScriptError(aText, aShowError);
    });
    if (Person()) FPlan->CustomPensionCalcs().AddObjectToScript("Person", Person());
  }
  Changed();
}

int TPensionAccount::PlanID() const { return FPlan ? FPlan->PlanID() : -1; }

bool TPensionAccount::IsCustomPlan() const { return FPlan && TPensionPlan::IsCustomPlan(FPlan->PlanID()); }

bool TPensionAccount::HasCustomPrompts() const { return !FCustom->Prompts().IsEmpty(); }

TPensionYOSMethod TPensionAccount::PlanYOSMethod() const { return FPlan ? FPlan->YOSMethod() : pymStandard; }

TRetirePerson* TPensionAccount::RetirePerson() const { return dynamic_cast<TRetirePerson*>(Person()); }

bool TPensionAccount::RunningScript() const { return FPlan && FPlan->CustomPensionCalcs().Calculating(); }

// ---- hooks ----

bool TPensionAccount::HookActive(TCustomPensionCalcTypes aType) const {
  return FPlan && FPlan->CustomPensionCalcs().Active(aType);
}

bool TPensionAccount::RunHook(TCustomPensionCalcTypes aType) {
  TScriptedVariables none;
  return RunHook(aType, none);
}

bool TPensionAccount::RunHook(TCustomPensionCalcTypes aType, TScriptedVariables& aVariables) {
  if (!HookActive(aType)) return false;
  EnterCalculating();
  try {
    FPlan->CustomPensionCalcs().RunCalc(aType, aVariables);
  } catch (...) {
    ExitCalculating();
    throw;
  }
  ExitCalculating();
  return true;
}

void TPensionAccount::PlanScriptError(const std::string& aMessage, bool& aShowError) {
  // Kept as plain text for the window layer, and shown through the display
  // the program installed.
  FScriptErrors.push_back(aMessage);
  Errors().Add(rmtError, rmoNA, aMessage, Name());
  ShowPensionScriptError(aMessage);
  bool goOn = false;
  aShowError = false;
  if (FOnScriptError) FOnScriptError(*this, PlanID(), goOn, aMessage, FPlan ? FPlan->PlanName() : std::string());
}

// ---- lifecycle ----

void TPensionAccount::Initialize() {
  if (!FPlan) return;
  if (FPlan->PlanID() != FPromptsLoadedPlanID) {
    FCustom->LoadPrompts(&FPlan->Custom().PromptDefs());
    FPromptsLoadedPlanID = FPlan->PlanID();
  }
  if (!FInitialized) {
    RunHook(cpcInitPensionAct);
    FInitialized = true;
  }
  FCustom->Answers().Init(FPlan->Custom().Questions());
}

void TPensionAccount::ClearNotations() {
  TRetireAccount::ClearNotations();
  FScriptErrors.clear();
  FComparisons->Clear();
  FNextCustomNotationCode = kFirstCustomNotationCode;
  const bool hadEnd = FScriptedYOSEndDate > 0;
  FScriptedYOSEndDate = 0;
  if (hadEnd) UpdatePersonYOS();
  RunHook(cpcBeginCalculate);
}

void TPensionAccount::Calculate() {
  ClearNotations();
  TRetireAccount::Calculate();
  // The base calculation starts a fresh message list; errors of the start
  // hook stay reported.
  for (const std::string& error : FScriptErrors) Errors().Add(rmtError, rmoNA, error, Name());
}

void TPensionAccount::UpdatePersonYOS() {
  if (TRetirePerson* person = RetirePerson()) person->RecountYOS();
}

void TPensionAccount::SetScriptedYOSEndDate(TDateTime aValue) {
  if (std::trunc(aValue) == std::trunc(FScriptedYOSEndDate)) return;
  FScriptedYOSEndDate = aValue;
  UpdatePersonYOS();
}

void TPensionAccount::SetElectivePercent(double aValue) {
  if (std::fabs(aValue - FElectivePercent) <= 0.0001) return;
  FElectivePercent = aValue;
  FElectiveFactor = aValue * 0.01;
  Changed();
}

double TPensionAccount::CreditingYOSThrough(TDateTime aDate) {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (std::trunc(aDate) == std::trunc(person->RetireDate())) return person->RetireYOS();
  if (TRetirePerson* rp = RetirePerson()) return rp->YOSThrough(aDate, 100);
  return person->YOSThrough(aDate);
}

double TPensionAccount::CreditingYOS() { return Person() ? Person()->RetireYOS() : 0; }

// ---- notations ----

void TPensionAccount::AddCustomNotation(int aID, const std::string& aNotation) {
  Notations().AddNotation(aID, aNotation);
}

void TPensionAccount::UpdateNotations() {
  for (const TCustomQuestionAnswerValue* answer : FCustom->Answers()) {
    const TPromptConfigQuestionDef* question = answer->Question();
    if (question && question->IncludeInKIVU() && answer->HasNotation())
      AddCustomNotation(NextCustomNotationCode(), answer->Notation());
  }
}

// ---- names ----

std::string TPensionAccount::PlanNameText(bool aShort) const {
  if (!FPlan) return {};
  if (FPlan->AllowCustomNaming() && !FCustomPlanName.empty()) return FCustomPlanName;
  if (aShort && !FPlan->PlanShortName().empty()) return FPlan->PlanShortName();
  return FPlan->PlanName();
}

std::string TPensionAccount::OwnerLabel() const {
  return Person() && Person()->ClientSpouse() == csSpouse ? "Spouse" : "Client";
}

std::string TPensionAccount::ActName(bool aWithOwner) const {
  return (aWithOwner ? OwnerLabel() + ": " : std::string()) + PlanNameText(false);
}

std::string TPensionAccount::ActShortName(bool aWithOwner) const {
  return (aWithOwner ? OwnerLabel() + ": " : std::string()) + PlanNameText(true);
}

std::string TPensionAccount::Name() const { return PlanNameText(false) + (Person() ? OwnerSuffix() : std::string()); }

std::string TPensionAccount::ShortName() const {
  return PlanNameText(true) + (Person() ? OwnerSuffix() : std::string());
}

int TPensionAccount::ActID() const { return FPlan ? FPlan->PlanID() : 0; }

std::string TPensionAccount::UniqueName() const {
  return ClassName() + "_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

}  // namespace kivu
