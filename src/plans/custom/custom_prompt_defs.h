#pragma once
// The custom prompts a plan or a tax year declares: each prompt with its
// editor kind, limits, default and texts, the groups that arrange them, the
// items of a multi-selection prompt, the accounts and notes of a prompt's
// analysis, and the configuration questions of a plan with their answers.
// A client's values for them are TCustomPromptDataMgr's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.h"
#include "plans/custom/custom_prompt_enums.h"
#include "script/engine/script_value.h"
#include "plans/plan_props.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TMemIniFile;
class TCustomPromptDefMgr;


// ---- items of a multi-selection prompt ----

class TPromtDetailItem : public TKIVUObject {
public:
  TPromtDetailItem(std::string aID, std::string aDescription)
      : FID(std::move(aID)), FDescription(std::move(aDescription)) {}
  std::string ClassName() const override { return "TPromtDetailItem"; }
  KIVU_PLAN_TEXT(ID)
  KIVU_PLAN_TEXT(Description)

private:
  std::string FID;
  std::string FDescription;
};

struct TPromtDetailItemKeys {
  static std::string_view Name(const TPromtDetailItem& aItem) { return aItem.ID(); }
};

class TPromtDetailItems : public TOwnedList<TPromtDetailItem, TPromtDetailItemKeys> {
public:
  // An ID already present (case ignored) gets the new description.
  TPromtDetailItem* Add(std::string_view aID, std::string_view aDescription);
  void Assign(const TPromtDetailItems& aItems);
  TPromtDetailItem* GetItemByID(std::string_view aID) const { return ByName(aID); }
  bool GetIDExists(std::string_view aID) const { return IndexOfName(aID) >= 0; }
};

// ---- accounts and notes of a prompt's analysis ----

class TPlanAnalysisAct : public TKIVUObject {
public:
  TPlanAnalysisAct(bool aSelected, int aActID, std::string aName)
      : FName(std::move(aName)), FSelected(aSelected), FActID(aActID) {}
  std::string ClassName() const override { return "TPlanAnalysisAct"; }
  KIVU_PLAN_TEXT(Name)
  KIVU_PLAN_PROP(bool, Selected)
  KIVU_PLAN_PROP(int, ActID)
  int ID() const { return FActID; }

private:
  std::string FName;
  bool FSelected;
  int FActID;
};

class TPlanAnalysisActs : public TOwnedList<TPlanAnalysisAct>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPlanAnalysisActs"; }
  TPlanAnalysisAct* Add(bool aSelected, int aActID, std::string aName) {
    return AddNew(aSelected, aActID, std::move(aName));
  }
  void Assign(const TPlanAnalysisActs& aItems);
  bool GetActIDExists(int aActID) const { return IndexOfID(aActID) >= 0; }
};

class TPensionPromptAnalysisNote : public TKIVUObject {
public:
  TPensionPromptAnalysisNote(int aID, bool aActive, TDBCashAssumKind aKind, int aOrder, std::string aDescrip)
      : FID(aID), FActive(aActive), FKind(aKind), FOrder(aOrder), FDescrip(std::move(aDescrip)) {}
  std::string ClassName() const override { return "TPensionPromptAnalysisNote"; }
  KIVU_PLAN_PROP(int, ID)
  KIVU_PLAN_PROP(bool, Active)
  KIVU_PLAN_PROP(TDBCashAssumKind, Kind)
  KIVU_PLAN_PROP(int, Order)
  const std::string& Descirp() const { return FDescrip; }
  void SetDescirp(std::string aValue) { FDescrip = std::move(aValue); }

private:
  int FID;
  bool FActive;
  TDBCashAssumKind FKind;
  int FOrder;
  std::string FDescrip;
};

class TPensionPromptAnalysisNotes : public TOwnedList<TPensionPromptAnalysisNote>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionPromptAnalysisNotes"; }
  TPensionPromptAnalysisNote* Add(int aID, bool aActive, TDBCashAssumKind aKind, int aOrder, std::string aDescrip) {
    return AddNew(aID, aActive, aKind, aOrder, std::move(aDescrip));
  }
  // A custom note: ID 0, inactive, bulleted, order -1, no text.
  TPensionPromptAnalysisNote* Add() { return Add(0, false, cakBullet, -1, ""); }
  void Assign(const TPensionPromptAnalysisNotes& aItems);
  // Null when no note has the ID.
  TPensionPromptAnalysisNote* ByID(int aID) const { return TOwnedList::ByID(aID); }
  // Notes with ID 0.
  int CustomCount() const;
  // The aIndex-th note with ID 0; null past the end.
  TPensionPromptAnalysisNote* GetCustomItem(int aIndex) const;
};

// ---- groups ----

class TCustomPromptGroup : public TKIVUObject {
public:
  std::string ClassName() const override { return "TCustomPromptGroup"; }
  KIVU_PLAN_PROP(int, ID)
  KIVU_PLAN_TEXT(Name)
  KIVU_PLAN_TEXT(Caption)
  KIVU_PLAN_PROP(bool, Visible)
  void Assign(const TCustomPromptGroup& aItem);

private:
  int FID = 0;
  std::string FName;
  std::string FCaption;
  bool FVisible = true;
};

class TCustomPromptGroups : public TOwnedList<TCustomPromptGroup>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TCustomPromptGroups"; }
  TCustomPromptGroup* Add(std::unique_ptr<TCustomPromptGroup> aItem) { return TOwnedList::Add(std::move(aItem)); }
  TCustomPromptGroup* Add() { return AddNew(); }
  // The group with the ID, created when missing; then name and caption set.
  TCustomPromptGroup* Add(int aID, std::string aName, std::string aCaption);
  void Assign(const TCustomPromptGroups& aItems);
  TCustomPromptGroup* GetByID(int aID) const { return ByID(aID); }
  bool IDExists(int aID) const { return IndexOfID(aID) >= 0; }
  TCustomPromptGroup* GetByName(std::string_view aName) const { return ByName(aName); }
  // Compares the captions (case ignored), not the names.
  bool NameExists(std::string_view aCaption) const;
  // Empty for an unknown group.
  std::string GetGroupCaption(int aHeaderID) const;
};

// ---- configuration questions ----

class TPromptConfigQuestionDefAnswer : public TKIVUObject {
public:
  TPromptConfigQuestionDefAnswer() = default;
  TPromptConfigQuestionDefAnswer(int aAnswerID, std::string aText, std::string aNotation,
                                 std::string aKIVUSubMenuCaption, bool aChecked)
      : FAnswerID(aAnswerID), FText(std::move(aText)), FNotation(std::move(aNotation)),
        FKIVUSubMenuCaption(std::move(aKIVUSubMenuCaption)), FChecked(aChecked) {}
  std::string ClassName() const override { return "TPromptConfigQuestionDefAnswer"; }
  KIVU_PLAN_PROP(int, AnswerID)
  KIVU_PLAN_TEXT(Text)
  KIVU_PLAN_TEXT(Notation)
  KIVU_PLAN_TEXT(KIVUSubMenuCaption)
  KIVU_PLAN_PROP(bool, Checked)
  int ID() const { return FAnswerID; }

private:
  int FAnswerID = 0;
  std::string FText;
  std::string FNotation;
  std::string FKIVUSubMenuCaption;
  bool FChecked = false;
};

class TPromptConfigQuestionDefAnswers : public TOwnedList<TPromptConfigQuestionDefAnswer>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPromptConfigQuestionDefAnswers"; }
  TPromptConfigQuestionDefAnswer* Add(int aAnswerID, std::string aText, std::string aNotation,
                                      std::string aKIVUSubMenu, bool aChecked) {
    return AddNew(aAnswerID, std::move(aText), std::move(aNotation), std::move(aKIVUSubMenu), aChecked);
  }
  TPromptConfigQuestionDefAnswer* Add() { return AddNew(); }
  void Assign(const TPromptConfigQuestionDefAnswers& aItems);
  // The answers of one question, from the keys of section aSection.
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection);

  TPromptConfigQuestionDefAnswer* ByID(int aAnswerID) const { return TOwnedList::ByID(aAnswerID); }
  bool ValidID(int aAnswerID) const { return IndexOfID(aAnswerID) >= 0; }
  // Whether an answer has that Checked flag.
  bool CheckStateValid(bool aChecked) const { return ByChecked(aChecked) != nullptr; }
  TPromptConfigQuestionDefAnswer* ByChecked(bool aChecked) const;

  // The stored id while it is valid, else the first answer's id, else -1.
  int DefaultAnswerID() const;
  // A valid id is stored; otherwise the first answer's id, or -1 without answers.
  void SetDefaultAnswerID(int aValue);
  // The answer with the stored id, else the first answer, else null.
  TPromptConfigQuestionDefAnswer* DefaultAnswer() const;

private:
  int FDefaultAnswerID = -1;
};

class TPromptConfigQuestionDef : public TKIVUObject {
public:
  std::string ClassName() const override { return "TPromptConfigQuestionDef"; }
  void Assign(const TPromptConfigQuestionDef& aItem);
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection);

  KIVU_PLAN_PROP(int, QuestionID)
  KIVU_PLAN_TEXT(Name)
  KIVU_PLAN_TEXT(Question)
  KIVU_PLAN_TEXT(KIVUMenuCaption)
  KIVU_PLAN_PROP(bool, HasDescription)
  KIVU_PLAN_TEXT(Description)
  TPromptConfigQuestionDefAnswers& Answers() { return FAnswers; }
  const TPromptConfigQuestionDefAnswers& Answers() const { return FAnswers; }
  KIVU_PLAN_PROP(bool, IncludeInKIVU)
  KIVU_PLAN_PROP(TKIVUQuestionMenuType, KIVUMenuType)
  KIVU_PLAN_PROP(bool, KIVUDefaultBoolAnswer)
  KIVU_PLAN_PROP(bool, Visible)
  int ID() const { return FQuestionID; }
  int DefaultAnswerID() const { return FAnswers.DefaultAnswerID(); }
  TPromptConfigQuestionDefAnswer* DefaultAnswer() const { return FAnswers.DefaultAnswer(); }

private:
  int FQuestionID = 0;
  std::string FName;
  std::string FQuestion;
  std::string FKIVUMenuCaption;
  bool FHasDescription = false;
  std::string FDescription;
  TPromptConfigQuestionDefAnswers FAnswers;
  bool FIncludeInKIVU = true;
  TKIVUQuestionMenuType FKIVUMenuType = tmtCheckItem;
  bool FKIVUDefaultBoolAnswer = true;
  bool FVisible = true;
};

class TPromptConfigQuestionDefs : public TOwnedList<TPromptConfigQuestionDef>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPromptConfigQuestionDefs"; }
  TPromptConfigQuestionDef* Add() { return AddNew(); }
  void Assign(const TPromptConfigQuestionDefs& aItems);
  // Appends the questions of [ConfigQuestions]; the list is not emptied first.
  void LoadFromINIFile(const TMemIniFile& aIF);
  bool HasQuestions() const { return !IsEmpty(); }
  TPromptConfigQuestionDef* GetByID(int aQuestionID) const { return ByID(aQuestionID); }
  // Questions shown in the program's question menu.
  int KIVUVisibleCount() const;
  // The aIndex-th of those; null past the end.
  TPromptConfigQuestionDef* GetKIVUVisibleItem(int aIndex) const;
  KIVU_PLAN_PROP(bool, Active)

private:
  bool FActive = false;
};

// ---- prompts ----

// Exists only while a prompt list is loaded.
struct TCustomPromptDefConfig {
  bool AllowHidden = false;
};

class TCustomPromptDefs;

class TCustomPromptDef : public TKIVUObject {
public:
  explicit TCustomPromptDef(TCustomPromptDefs* aPrompts) : FPrompts(aPrompts) {}
  std::string ClassName() const override { return "TCustomPromptDef"; }

  // Every field and deep copies of the owned lists; the owning list stays.
  void Assign(const TCustomPromptDef& aItem);
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection, const TCustomPromptDefConfig& aConfig);
  // Brings the stored default into the form the kind needs.
  void CheckDefaultValue();

  TCustomPromptDefs* Prompts() const { return FPrompts; }
  const TCustomEditorTypeTraits& Traits() const { return EditorTypeTraits(FPromptType); }
  bool HasData() const { return Traits().HasData; }
  bool IsNumeric() const { return Traits().IsNumeric; }
  bool IsNotation() const { return Traits().IsNotation; }
  bool PrintOnly() const { return Traits().PrintOnly; }
  bool CustomizableWidth() const { return Traits().CustomizableWidth; }

  // A checkbox's default is "1" for a stored "True" or "1" (case ignored),
  // else "0"; every other kind gives the stored text.
  std::string DefaultValue() const;
  void SetDefaultValue(std::string aValue) { FDefaultValue = std::move(aValue); }
  const std::string& StoredDefaultValue() const { return FDefaultValue; }
  // Kinds 3 and 10 a float, kind 2 an integer (0 for an empty default), else text.
  ScriptValue DefaultVarValue() const;

  KIVU_PLAN_PROP(TCustomEditorType, PromptType)
  KIVU_PLAN_TEXT(Caption)
  KIVU_PLAN_PROP(double, MinValue)
  KIVU_PLAN_TEXT(Details)
  KIVU_PLAN_TEXT(Name)
  KIVU_PLAN_PROP(int, GroupID)
  KIVU_PLAN_PROP(double, MaxValue)
  KIVU_PLAN_PROP(int, DecimalPlaces)
  KIVU_PLAN_TEXT(DisplayFormat)
  KIVU_PLAN_PROP(int, EditorWidth)
  KIVU_PLAN_PROP(bool, HasMaxValue)
  KIVU_PLAN_PROP(bool, HasMinValue)
  KIVU_PLAN_TEXT(Hint)
  KIVU_PLAN_PROP(bool, Visible)
  KIVU_PLAN_PROP(int, CaptionHeight)
  KIVU_PLAN_PROP(int, DetailsHeight)
  KIVU_PLAN_PROP(int, HintHeight)
  KIVU_PLAN_PROP(TCustomContribMethod, DefaultContribMethod)
  KIVU_PLAN_PROP(Currency, DefaultContribDollar)
  KIVU_PLAN_PROP(double, DefaultContribPercent)
  KIVU_PLAN_PROP(bool, ShowInScenarioEditor)
  KIVU_PLAN_PROP(bool, AnalysisActive)
  KIVU_PLAN_TEXT(AnalysisName)
  KIVU_PLAN_PROP(TDBPlanAnalysisActMethod, AnalysisActMethod)
  TPlanAnalysisActs& AnalysisActs() { return FAnalysisActs; }
  const TPlanAnalysisActs& AnalysisActs() const { return FAnalysisActs; }
  TPensionPromptAnalysisNotes& AnalysisNotes() { return FAnalysisNotes; }
  const TPensionPromptAnalysisNotes& AnalysisNotes() const { return FAnalysisNotes; }
  KIVU_PLAN_PROP(bool, HasCustomScenarioPrompt)
  KIVU_PLAN_TEXT(CustomScenarioPrompt)
  KIVU_PLAN_PROP(bool, AllowMaxValueSelection)
  KIVU_PLAN_TEXT(MaxValueText)
  KIVU_PLAN_PROP(bool, LoadFromAltDataField)
  std::vector<std::string>& AltDataFields() { return FAltDataFields; }
  const std::vector<std::string>& AltDataFields() const { return FAltDataFields; }
  KIVU_PLAN_PROP(TCustomPensionPortalPromptValueMethod, PensionPortalValueMethod)
  KIVU_PLAN_TEXT(PensionPortalCaption)
  TPromtDetailItems& DetailItems() { return FDetailItems; }
  const TPromtDetailItems& DetailItems() const { return FDetailItems; }
  KIVU_PLAN_PROP(bool, IncludeInReports)
  KIVU_PLAN_PROP(bool, EffectsRetireElgibility)

private:
  TCustomPromptDefs* FPrompts;
  TCustomEditorType FPromptType = cetComboBox;
  std::string FCaption;
  double FMinValue = 0;
  std::string FDetails;
  std::string FName;
  std::string FDefaultValue;
  int FGroupID = 0;
  double FMaxValue = 0;
  int FDecimalPlaces = 0;
  std::string FDisplayFormat;
  int FEditorWidth = 0;
  bool FHasMaxValue = false;
  bool FHasMinValue = false;
  std::string FHint;
  bool FVisible = true;
  int FCaptionHeight = 0;
  int FDetailsHeight = 0;
  int FHintHeight = 0;
  TCustomContribMethod FDefaultContribMethod = ccmPercent;
  Currency FDefaultContribDollar;
  double FDefaultContribPercent = 0;
  bool FShowInScenarioEditor = false;
  bool FAnalysisActive = false;
  std::string FAnalysisName;
  TDBPlanAnalysisActMethod FAnalysisActMethod = paamPrimary;
  TPlanAnalysisActs FAnalysisActs;
  TPensionPromptAnalysisNotes FAnalysisNotes;
  bool FHasCustomScenarioPrompt = false;
  std::string FCustomScenarioPrompt;
  bool FAllowMaxValueSelection = false;
  std::string FMaxValueText;
  bool FLoadFromAltDataField = false;
  std::vector<std::string> FAltDataFields;
  TCustomPensionPortalPromptValueMethod FPensionPortalValueMethod = cpppvmDisplay;
  std::string FPensionPortalCaption;
  TPromtDetailItems FDetailItems;
  bool FIncludeInReports = true;
  bool FEffectsRetireElgibility = false;
};

using TCustomPromptDefRefs = std::vector<TCustomPromptDef*>;

class TCustomPromptDefs : public TOwnedList<TCustomPromptDef>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TCustomPromptDefs"; }
  explicit TCustomPromptDefs(TCustomPromptDefMgr* aOwner = nullptr) : FOwner(aOwner) {}

  TCustomPromptDef* Add() { return AddNew(this); }
  void Assign(const TCustomPromptDefs& aItems);
  TCustomPromptDef* GetByName(std::string_view aName) const { return ByName(aName); }
  bool NameExists(std::string_view aName) const { return IndexOfName(aName) >= 0; }
  // Prompts that are neither labels nor notations (print notations count).
  int DataCount() const;
  int EffectingRetireAgeCount() const;
  bool GetGroupHasVisiblePrompts(int aGroupID) const;
  bool HasAnalysisPrompts() const;
  // Appends the prompts; this list keeps ownership.
  void GetAnalysisPrompts(TCustomPromptDefRefs& aPrompts) const;
  bool HasScenarioPrompts() const;
  void GetScenarioPrompts(TCustomPromptDefRefs& aPrompts) const;
  // Every prompt but the print notations has a group; true for an empty list.
  bool AllPromptsHaveGroups() const;

  TCustomPromptDefMgr* Owner() const { return FOwner; }
  KIVU_PLAN_PROP(bool, AllowLoadFromAltDataFields)

private:
  TCustomPromptDefMgr* FOwner;
  bool FAllowLoadFromAltDataFields = false;
};

// ---- the manager ----

class TCustomPromptDefMgr : public TKIVUObject {
public:
  TCustomPromptDefMgr();
  TCustomPromptDefMgr(const TCustomPromptDefMgr&) = delete;
  TCustomPromptDefMgr& operator=(const TCustomPromptDefMgr&) = delete;
  std::string ClassName() const override { return "TCustomPromptDefMgr"; }

  // Empties prompts, groups, questions and the script; the storage section stays.
  void Clear();
  void Assign(const TCustomPromptDefMgr& aConfig);
  // Reads the prompt sections of a plan definition or tax-year text.
  void LoadFromINIFile(const TMemIniFile& aIF, bool aAppend);
  // Case ignored.
  bool ScriptContains(std::string_view aSearchStr) const;

  TCustomPromptDefs& PromptDefs() { return FPromptDefs; }
  const TCustomPromptDefs& PromptDefs() const { return FPromptDefs; }
  TCustomPromptGroups& Groups() { return FGroups; }
  const TCustomPromptGroups& Groups() const { return FGroups; }
  TPromptConfigQuestionDefs& Questions() { return FQuestions; }
  const TPromptConfigQuestionDefs& Questions() const { return FQuestions; }
  // The script of the prompt form, as one text.
  KIVU_PLAN_TEXT(GUIScript)
  KIVU_PLAN_TEXT(StorageSection)
  KIVU_PLAN_PROP(bool, ShowGroupCaption)
  KIVU_PLAN_TEXT(GroupCaption)

  bool HasCustomInput() const { return !FPromptDefs.IsEmpty(); }
  bool HasScript() const;

private:
  TCustomPromptDefs FPromptDefs{this};
  TCustomPromptGroups FGroups;
  std::string FGUIScript;
  std::string FStorageSection = "CustomForm";
  bool FShowGroupCaption = false;
  std::string FGroupCaption;
  TPromptConfigQuestionDefs FQuestions;
};


}  // namespace kivu
