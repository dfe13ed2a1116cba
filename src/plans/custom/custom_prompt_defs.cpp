#include "plans/custom/custom_prompt_defs.h"

#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

// ---- detail items, analysis accounts and notes ----

TPromtDetailItem* TPromtDetailItems::Add(std::string_view aID, std::string_view aDescription) {
  if (TPromtDetailItem* item = GetItemByID(aID)) {
    item->SetDescription(std::string(aDescription));
    return item;
  }
  return AddNew(std::string(aID), std::string(aDescription));
}

void TPromtDetailItems::Assign(const TPromtDetailItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TPromtDetailItem* item : aItems) AddNew(item->ID(), item->Description());
}

void TPlanAnalysisActs::Assign(const TPlanAnalysisActs& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TPlanAnalysisAct* item : aItems) Add(item->Selected(), item->ActID(), item->Name());
}

void TPensionPromptAnalysisNotes::Assign(const TPensionPromptAnalysisNotes& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TPensionPromptAnalysisNote* item : aItems)
    Add(item->ID(), item->Active(), item->Kind(), item->Order(), item->Descirp());
}

int TPensionPromptAnalysisNotes::CustomCount() const {
  int count = 0;
  for (const TPensionPromptAnalysisNote* item : *this)
    if (item->ID() == 0) ++count;
  return count;
}

TPensionPromptAnalysisNote* TPensionPromptAnalysisNotes::GetCustomItem(int aIndex) const {
  int seen = 0;
  for (TPensionPromptAnalysisNote* item : *this) {
    if (item->ID() != 0) continue;
    if (seen++ == aIndex) return item;
  }
  return nullptr;
}

// ---- groups ----

void TCustomPromptGroup::Assign(const TCustomPromptGroup& aItem) {
  FID = aItem.FID;
  FName = aItem.FName;
  FCaption = aItem.FCaption;
  FVisible = aItem.FVisible;
}

TCustomPromptGroup* TCustomPromptGroups::Add(int aID, std::string aName, std::string aCaption) {
  TCustomPromptGroup* group = GetByID(aID);
  if (!group) {
    group = Add();
    group->SetID(aID);
  }
  group->SetName(std::move(aName));
  group->SetCaption(std::move(aCaption));
  return group;
}

void TCustomPromptGroups::Assign(const TCustomPromptGroups& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TCustomPromptGroup* item : aItems) Add()->Assign(*item);
}

bool TCustomPromptGroups::NameExists(std::string_view aCaption) const {
  for (const TCustomPromptGroup* item : *this)
    if (SameText(item->Caption(), aCaption)) return true;
  return false;
}

std::string TCustomPromptGroups::GetGroupCaption(int aHeaderID) const {
  const TCustomPromptGroup* group = GetByID(aHeaderID);
  return group ? group->Caption() : std::string();
}

// ---- questions ----

void TPromptConfigQuestionDefAnswers::Assign(const TPromptConfigQuestionDefAnswers& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TPromptConfigQuestionDefAnswer* a : aItems)
    Add(a->AnswerID(), a->Text(), a->Notation(), a->KIVUSubMenuCaption(), a->Checked());
  SetDefaultAnswerID(aItems.FDefaultAnswerID);
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::ByChecked(bool aChecked) const {
  for (TPromptConfigQuestionDefAnswer* a : *this)
    if (a->Checked() == aChecked) return a;
  return nullptr;
}

int TPromptConfigQuestionDefAnswers::DefaultAnswerID() const {
  if (ValidID(FDefaultAnswerID)) return FDefaultAnswerID;
  return IsEmpty() ? -1 : Items(0)->AnswerID();
}

void TPromptConfigQuestionDefAnswers::SetDefaultAnswerID(int aValue) {
  if (ValidID(aValue)) FDefaultAnswerID = aValue;
  else FDefaultAnswerID = IsEmpty() ? -1 : Items(0)->AnswerID();
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::DefaultAnswer() const {
  if (TPromptConfigQuestionDefAnswer* a = ByID(FDefaultAnswerID)) return a;
  return IsEmpty() ? nullptr : Items(0);
}

void TPromptConfigQuestionDef::Assign(const TPromptConfigQuestionDef& aItem) {
  if (&aItem == this) return;
  FQuestionID = aItem.FQuestionID;
  FName = aItem.FName;
  FQuestion = aItem.FQuestion;
  FKIVUMenuCaption = aItem.FKIVUMenuCaption;
  FHasDescription = aItem.FHasDescription;
  FDescription = aItem.FDescription;
  FAnswers.Assign(aItem.FAnswers);
  FIncludeInKIVU = aItem.FIncludeInKIVU;
  FKIVUMenuType = aItem.FKIVUMenuType;
  FKIVUDefaultBoolAnswer = aItem.FKIVUDefaultBoolAnswer;
  FVisible = aItem.FVisible;
}

void TPromptConfigQuestionDefs::Assign(const TPromptConfigQuestionDefs& aItems) {
  if (&aItems == this) return;
  FActive = aItems.FActive;
  Clear();
  for (const TPromptConfigQuestionDef* q : aItems) Add()->Assign(*q);
}

int TPromptConfigQuestionDefs::KIVUVisibleCount() const {
  int count = 0;
  for (const TPromptConfigQuestionDef* q : *this)
    if (q->IncludeInKIVU()) ++count;
  return count;
}

TPromptConfigQuestionDef* TPromptConfigQuestionDefs::GetKIVUVisibleItem(int aIndex) const {
  int seen = 0;
  for (TPromptConfigQuestionDef* q : *this) {
    if (!q->IncludeInKIVU()) continue;
    if (seen++ == aIndex) return q;
  }
  return nullptr;
}

// ---- prompts ----

void TCustomPromptDef::Assign(const TCustomPromptDef& aItem) {
  if (&aItem == this) return;
  TCustomPromptDefs* prompts = FPrompts;
  FPromptType = aItem.FPromptType;
  FCaption = aItem.FCaption;
  FMinValue = aItem.FMinValue;
  FDetails = aItem.FDetails;
  FName = aItem.FName;
  FDefaultValue = aItem.FDefaultValue;
  FGroupID = aItem.FGroupID;
  FMaxValue = aItem.FMaxValue;
  FDecimalPlaces = aItem.FDecimalPlaces;
  FDisplayFormat = aItem.FDisplayFormat;
  FEditorWidth = aItem.FEditorWidth;
  FHasMaxValue = aItem.FHasMaxValue;
  FHasMinValue = aItem.FHasMinValue;
  FHint = aItem.FHint;
  FVisible = aItem.FVisible;
  FCaptionHeight = aItem.FCaptionHeight;
  FDetailsHeight = aItem.FDetailsHeight;
  FHintHeight = aItem.FHintHeight;
  FDefaultContribMethod = aItem.FDefaultContribMethod;
  FDefaultContribDollar = aItem.FDefaultContribDollar;
  FDefaultContribPercent = aItem.FDefaultContribPercent;
  FShowInScenarioEditor = aItem.FShowInScenarioEditor;
  FAnalysisActive = aItem.FAnalysisActive;
  FAnalysisName = aItem.FAnalysisName;
  FAnalysisActMethod = aItem.FAnalysisActMethod;
  FAnalysisActs.Assign(aItem.FAnalysisActs);
  FAnalysisNotes.Assign(aItem.FAnalysisNotes);
  FHasCustomScenarioPrompt = aItem.FHasCustomScenarioPrompt;
  FCustomScenarioPrompt = aItem.FCustomScenarioPrompt;
  FAllowMaxValueSelection = aItem.FAllowMaxValueSelection;
  FMaxValueText = aItem.FMaxValueText;
  FLoadFromAltDataField = aItem.FLoadFromAltDataField;
  FAltDataFields = aItem.FAltDataFields;
  FPensionPortalValueMethod = aItem.FPensionPortalValueMethod;
  FPensionPortalCaption = aItem.FPensionPortalCaption;
  FDetailItems.Assign(aItem.FDetailItems);
  FIncludeInReports = aItem.FIncludeInReports;
  FEffectsRetireElgibility = aItem.FEffectsRetireElgibility;
  FPrompts = prompts;
}

std::string TCustomPromptDef::DefaultValue() const {
  if (FPromptType == cetCheckbox) return SameText(FDefaultValue, "True") || FDefaultValue == "1" ? "1" : "0";
  return FDefaultValue;
}

ScriptValue TCustomPromptDef::DefaultVarValue() const {
  switch (FPromptType) {
    case cetFloat:
    case cetContrib: {
      double value = 0;
      return ScriptValue(TryStrToFloat(Trim(FDefaultValue), value) ? value : 0.0);
    }
    case cetInteger: {
      int value = 0;
      return ScriptValue(TryStrToInt(Trim(FDefaultValue), value) ? value : 0);
    }
    default: return ScriptValue(DefaultValue());
  }
}

void TCustomPromptDefs::Assign(const TCustomPromptDefs& aItems) {
  if (&aItems == this) return;
  FAllowLoadFromAltDataFields = aItems.FAllowLoadFromAltDataFields;
  Clear();
  for (const TCustomPromptDef* item : aItems) Add()->Assign(*item);
}

int TCustomPromptDefs::DataCount() const {
  int count = 0;
  for (const TCustomPromptDef* p : *this)
    if (p->PromptType() != cetLabel && p->PromptType() != cetNotation) ++count;
  return count;
}

int TCustomPromptDefs::EffectingRetireAgeCount() const {
  int count = 0;
  for (const TCustomPromptDef* p : *this)
    if (p->EffectsRetireElgibility()) ++count;
  return count;
}

bool TCustomPromptDefs::GetGroupHasVisiblePrompts(int aGroupID) const {
  for (const TCustomPromptDef* p : *this)
    if (p->Visible() && p->GroupID() == aGroupID) return true;
  return false;
}

bool TCustomPromptDefs::HasAnalysisPrompts() const {
  for (const TCustomPromptDef* p : *this)
    if (p->AnalysisActive()) return true;
  return false;
}

void TCustomPromptDefs::GetAnalysisPrompts(TCustomPromptDefRefs& aPrompts) const {
  for (TCustomPromptDef* p : *this)
    if (p->AnalysisActive()) aPrompts.push_back(p);
}

bool TCustomPromptDefs::HasScenarioPrompts() const {
  for (const TCustomPromptDef* p : *this)
    if (p->ShowInScenarioEditor()) return true;
  return false;
}

void TCustomPromptDefs::GetScenarioPrompts(TCustomPromptDefRefs& aPrompts) const {
  for (TCustomPromptDef* p : *this)
    if (p->ShowInScenarioEditor()) aPrompts.push_back(p);
}

bool TCustomPromptDefs::AllPromptsHaveGroups() const {
  for (const TCustomPromptDef* p : *this)
    if (!p->PrintOnly() && p->GroupID() == 0) return false;
  return true;
}

// ---- the manager ----

TCustomPromptDefMgr::TCustomPromptDefMgr() = default;

void TCustomPromptDefMgr::Clear() {
  FPromptDefs.Clear();
  FGroups.Clear();
  FQuestions.Clear();
  FQuestions.SetActive(false);
  FGUIScript.clear();
  FShowGroupCaption = false;
  FGroupCaption.clear();
}

void TCustomPromptDefMgr::Assign(const TCustomPromptDefMgr& aConfig) {
  if (&aConfig == this) return;
  FPromptDefs.Assign(aConfig.FPromptDefs);
  FGroups.Assign(aConfig.FGroups);
  FGUIScript = aConfig.FGUIScript;
  FStorageSection = aConfig.FStorageSection;
  FShowGroupCaption = aConfig.FShowGroupCaption;
  FGroupCaption = aConfig.FGroupCaption;
  FQuestions.Assign(aConfig.FQuestions);
}

bool TCustomPromptDefMgr::ScriptContains(std::string_view aSearchStr) const {
  return UpperCase(FGUIScript).find(UpperCase(aSearchStr)) != std::string::npos;
}

bool TCustomPromptDefMgr::HasScript() const { return !Trim(FGUIScript).empty(); }

}  // namespace kivu
