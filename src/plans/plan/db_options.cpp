#include "plans/plan/db_options.h"

#include "model/model_constants.h"
#include "shared/text_utils.h"

namespace kivu {

void TDBPlanOptionTable::Assign(const TDBPlanOptionTable& aTable) {
  if (&aTable == this) return;
  FTranslateMethod = aTable.FTranslateMethod;
  FClientAges = aTable.FClientAges;
  FSpouseAges = aTable.FSpouseAges;
  FAgeOffsets = aTable.FAgeOffsets;
  FGrid = aTable.FGrid;
  FRequiresSpouseDOB = aTable.FRequiresSpouseDOB;
}

void TDBPlanBaseOption::AssignTo(TDBPlanBaseOption& aDest) const {
  if (&aDest == this) return;
  aDest.FRunDepth = 0;
  aDest.FDescription = FDescription;
  aDest.FName = FName;
  aDest.FSpousePercent = FSpousePercent;
  aDest.FScriptErrorMsg = FScriptErrorMsg;
  aDest.FScriptErrorOccurred = FScriptErrorOccurred;
  aDest.FScripted = FScripted;
  aDest.FTMSScript = FTMSScript;
  aDest.FShortName = FShortName;
  aDest.FFullName = FFullName;
  aDest.FGuaranteeCount = FGuaranteeCount;
  aDest.FActiveProc = FActiveProc;
  aDest.FScriptedCalc = FScriptedCalc;
  aDest.FListPosition = FListPosition;
  // The copy builds its own engine when it first runs.
  aDest.FScripterInitialized = false;
}

bool TDBPlanBaseOption::ScriptContains(std::string_view aSearchStr) const {
  return FScripted && UpperCase(FTMSScript).find(UpperCase(aSearchStr)) != std::string::npos;
}

bool TDBPlanBaseOption::ScriptedCalc(int aProc) const {
  return aProc > 0 && aProc < kScriptedCalcCount && FScriptedCalc[static_cast<size_t>(aProc)];
}

void TDBPlanBaseOption::SetScriptedCalc(int aProc, bool aValue) {
  if (aProc > 0 && aProc < kScriptedCalcCount) FScriptedCalc[static_cast<size_t>(aProc)] = aValue;
}

void TDBPlanPrimaryOption::AssignTo(TDBPlanBaseOption& aDest) const {
  TDBPlanBaseOption::AssignTo(aDest);
  if (auto* dest = dynamic_cast<TDBPlanPrimaryOption*>(&aDest); dest && dest != this) {
    dest->FSpouseBenefitLoss = FSpouseBenefitLoss;
    dest->FSpouseBenefitLossNotes = FSpouseBenefitLossNotes;
  }
}

TDBPlanOption::TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions)
    : TDBPlanBaseOption(aDBPlan), FOptions(aOptions), FTable(aDBPlan, this) {}

void TDBPlanOption::AssignTo(TDBPlanBaseOption& aDest) const {
  TDBPlanBaseOption::AssignTo(aDest);
  auto* dest = dynamic_cast<TDBPlanOption*>(&aDest);
  if (!dest || dest == this) return;
  dest->FSpousePercentMethod = FSpousePercentMethod;
  dest->FOptionID = FOptionID;
  dest->FTable.Assign(FTable);
  dest->FClientPercent = FClientPercent;
  dest->FOrder = FOrder;
  dest->FMaxCustomSpousePercent = FMaxCustomSpousePercent;
  dest->FMinCustomSpousePercent = FMinCustomSpousePercent;
  dest->FEditSpousePercent = FEditSpousePercent;
  dest->FEditPrimaryPercent = FEditPrimaryPercent;
  dest->FEditClientPercent = FEditClientPercent;
  dest->FEditSpouseDollar = FEditSpouseDollar;
  dest->FPercentOfOptionCalcMethod = FPercentOfOptionCalcMethod;
  dest->FCalcPercentOfAltOptionName = FCalcPercentOfAltOptionName;
  dest->FPercentOfOptionDisplay = FPercentOfOptionDisplay;
  dest->FDBPercentOfOptionCustomText = FDBPercentOfOptionCustomText;
  dest->FVisible = FVisible;
}

int TDBPlanOptions::Add(std::unique_ptr<TDBPlanOption> aOption) {
  aOption->SetListPosition(Count());
  const int index = Count();
  TOwnedList::Add(std::move(aOption));
  Sort([](const TDBPlanOption& a, const TDBPlanOption& b) { return a.Order() < b.Order(); });
  return index;
}

TDBPlanOption* TDBPlanOptions::AddNew() {
  auto option = std::make_unique<TDBPlanOption>(FPlan, this);
  TDBPlanOption* item = option.get();
  Add(std::move(option));
  return item;
}

void TDBPlanOptions::Assign(const TDBPlanOptions& aOptions) {
  if (&aOptions == this) return;
  FPopupTextMethod = aOptions.FPopupTextMethod;
  FCustomPopupText = aOptions.FCustomPopupText;
  FInterpolateAgeMethod = aOptions.FInterpolateAgeMethod;
  FNumDecSurvivorPercent = aOptions.FNumDecSurvivorPercent;
  FNumDecOptionGrid = aOptions.FNumDecOptionGrid;
  FCalcsUsePercentOfPrimary = aOptions.FCalcsUsePercentOfPrimary;
  while (Count() > aOptions.Count()) Delete(Count() - 1);
  while (Count() < aOptions.Count()) TOwnedList::Add(std::make_unique<TDBPlanOption>(FPlan, this));
  for (int i = 0; i < Count(); ++i) Items(i)->Assign(*aOptions.Items(i));
}

TDBPlanOption* TDBPlanOptions::ByName(std::string_view aName) const {
  if (TDBPlanOption* option = TOwnedList::ByName(aName)) return option;
  for (TDBPlanOption* option : *this)
    if (SameText(option->ShortName(), aName)) return option;
  return nullptr;
}

int TDBPlanOptions::IndexByFullName(std::string_view aFullName) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->FullName(), aFullName)) return i;
  return -1;
}

bool TDBPlanOptions::HasCustomCalcs() const {
  for (const TDBPlanOption* option : *this)
    if (option->Scripted()) return true;
  return false;
}

bool TDBPlanOptions::ScriptContains(std::string_view aSearchStr) const {
  for (const TDBPlanOption* option : *this)
    if (option->ScriptContains(aSearchStr)) return true;
  return false;
}

std::string TDBPlanOptions::PopupText() const {
  if (FPopupTextMethod == dbpotCustom && !FCustomPopupText.empty()) return FCustomPopupText;
  return STR_DB_OPTION_POPUP_TEXT;
}

}  // namespace kivu
