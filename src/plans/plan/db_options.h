#pragma once
// The forms of payment of a defined-benefit plan: the primary option and the
// survivor and other options, with their settings and scripts. The option
// scripts' engine, the factor-table look-ups and the option texts are built
// on these classes by the option rules.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.h"
#include "plans/plan/plan_script_error.h"
#include "plans/plan_props.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBPlan;
class TDBPlanOption;
class TDBPlanOptions;

// The survivor factor table of one option: member ages by rows, beneficiary
// ages (or age offsets) by columns, factors as fractions.
class TDBPlanOptionTable {
public:
  TDBPlanOptionTable(TDBPlan* aDBPlan, TDBPlanOption* aOption) : FPlan(aDBPlan), FOption(aOption) {}
  // Copies the layout and the factors; plan and option stay.
  void Assign(const TDBPlanOptionTable& aTable);

  TDBPlan* Plan() const { return FPlan; }
  TDBPlanOption* Option() const { return FOption; }
  KIVU_PLAN_PROP(std::uint8_t, TranslateMethod)
  KIVU_PLAN_PROP(bool, RequiresSpouseDOB)
  std::vector<int>& ClientAges() { return FClientAges; }
  std::vector<int>& SpouseAges() { return FSpouseAges; }
  std::vector<int>& AgeOffsets() { return FAgeOffsets; }
  std::vector<std::vector<float>>& Grid() { return FGrid; }
  const std::vector<int>& ClientAges() const { return FClientAges; }
  const std::vector<int>& SpouseAges() const { return FSpouseAges; }
  const std::vector<int>& AgeOffsets() const { return FAgeOffsets; }
  const std::vector<std::vector<float>>& Grid() const { return FGrid; }

private:
  TDBPlan* FPlan;
  TDBPlanOption* FOption;
  std::uint8_t FTranslateMethod = 0;
  std::vector<int> FClientAges;
  std::vector<int> FSpouseAges;
  std::vector<int> FAgeOffsets;
  std::vector<std::vector<float>> FGrid;
  bool FRequiresSpouseDOB = true;
};

// What both option kinds share.
class TDBPlanBaseOption : public TKIVUObject {
public:
  static constexpr int kScriptedCalcCount = 13;  // index 0 is never set

  explicit TDBPlanBaseOption(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}
  TDBPlanBaseOption(const TDBPlanBaseOption&) = delete;
  TDBPlanBaseOption& operator=(const TDBPlanBaseOption&) = delete;
  std::string ClassName() const override { return "TDBPlanBaseOption"; }

  // The source copies itself into this option (AssignTo).
  void Assign(const TDBPlanBaseOption& aOption) { aOption.AssignTo(*this); }
  virtual void AssignTo(TDBPlanBaseOption& aDest) const;

  // False for an option without script; else whether the script holds the
  // text, case ignored.
  bool ScriptContains(std::string_view aSearchStr) const;

  TDBPlan* Plan() const { return FPlan; }
  void SetPlan(TDBPlan* aPlan) { FPlan = aPlan; }
  bool RunningScript() const { return FRunDepth > 0; }
  KIVU_PLAN_TEXT(Description)
  KIVU_PLAN_TEXT(Name)
  KIVU_PLAN_PROP(double, SpousePercent)
  KIVU_PLAN_TEXT(ScriptErrorMsg)
  KIVU_PLAN_PROP(bool, ScriptErrorOccurred)
  KIVU_PLAN_PROP(bool, Scripted)
  bool ScripterInitialized() const { return FScripterInitialized; }
  KIVU_PLAN_TEXT(TMSScript)
  KIVU_PLAN_TEXT(ShortName)
  KIVU_PLAN_TEXT(FullName)
  KIVU_PLAN_PROP(int, GuaranteeCount)
  bool Guarantee() const { return FGuaranteeCount > 0; }
  KIVU_PLAN_PROP(std::uint8_t, ActiveProc)
  bool ScriptedCalc(int aProc) const;
  void SetScriptedCalc(int aProc, bool aValue);
  std::vector<std::string>& GlobalNames() { return FGlobalNames; }
  KIVU_PLAN_PROP(int, ListPosition)
  const TPensoinPlanScriptErrorEvent& OnScriptError() const { return FOnScriptError; }
  void SetOnScriptError(TPensoinPlanScriptErrorEvent aEvent) { FOnScriptError = std::move(aEvent); }

protected:
  int FRunDepth = 0;
  bool FScripterInitialized = false;

private:
  TDBPlan* FPlan;
  std::string FDescription;
  std::string FName = "Unassigned";
  double FSpousePercent = 0;
  std::string FScriptErrorMsg;
  bool FScriptErrorOccurred = false;
  bool FScripted = false;
  std::string FTMSScript;
  std::string FShortName;
  std::string FFullName;
  int FGuaranteeCount = 0;
  std::uint8_t FActiveProc = 0;
  std::array<bool, kScriptedCalcCount> FScriptedCalc{};
  TPensoinPlanScriptErrorEvent FOnScriptError;
  std::vector<std::string> FGlobalNames;
  int FListPosition = 0;
};

class TDBPlanPrimaryOption : public TDBPlanBaseOption {
public:
  using TDBPlanBaseOption::TDBPlanBaseOption;
  std::string ClassName() const override { return "TDBPlanPrimaryOption"; }
  void AssignTo(TDBPlanBaseOption& aDest) const override;
  // Empties the description.
  void Clear() { SetDescription(""); }
  bool SpouseHasPercent() const { return SpousePercent() > 0; }
  KIVU_PLAN_PROP(TDBSpouseBenefitLostMethod, SpouseBenefitLoss)
  std::vector<std::string>& SpouseBenefitLossNotes() { return FSpouseBenefitLossNotes; }
  const std::vector<std::string>& SpouseBenefitLossNotes() const { return FSpouseBenefitLossNotes; }

private:
  TDBSpouseBenefitLostMethod FSpouseBenefitLoss = dbsblUnassigned;
  std::vector<std::string> FSpouseBenefitLossNotes;
};

class TDBPlanOption : public TDBPlanBaseOption {
public:
  TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions);
  std::string ClassName() const override { return "TDBPlanOption"; }
  void AssignTo(TDBPlanBaseOption& aDest) const override;

  TDBPlanOptions* Options() const { return FOptions; }
  KIVU_PLAN_PROP(TDBSurvivorBaseMethod, SpousePercentMethod)
  KIVU_PLAN_PROP(int, OptionID)
  TDBPlanOptionTable& Table() { return FTable; }
  const TDBPlanOptionTable& Table() const { return FTable; }
  KIVU_PLAN_PROP(double, ClientPercent)
  KIVU_PLAN_PROP(int, Order)
  KIVU_PLAN_PROP(double, MaxCustomSpousePercent)
  KIVU_PLAN_PROP(bool, EditSpousePercent)
  KIVU_PLAN_PROP(bool, EditPrimaryPercent)
  KIVU_PLAN_PROP(bool, EditClientPercent)
  KIVU_PLAN_PROP(double, MinCustomSpousePercent)
  KIVU_PLAN_PROP(bool, EditSpouseDollar)
  KIVU_PLAN_PROP(std::uint8_t, PercentOfOptionCalcMethod)
  KIVU_PLAN_TEXT(CalcPercentOfAltOptionName)
  KIVU_PLAN_PROP(std::uint8_t, PercentOfOptionDisplay)
  KIVU_PLAN_TEXT(DBPercentOfOptionCustomText)
  KIVU_PLAN_PROP(bool, Visible)
  bool Popup() const { return FClientPercent == -1 || SpousePercent() == -1; }
  bool Editable() const { return FEditPrimaryPercent || FEditClientPercent || FEditSpousePercent; }

private:
  TDBPlanOptions* FOptions;
  TDBSurvivorBaseMethod FSpousePercentMethod = dbspmReducedOption;
  int FOptionID = 0;
  TDBPlanOptionTable FTable;
  double FClientPercent = 0;
  int FOrder = 0;
  double FMaxCustomSpousePercent = 0;
  bool FEditSpousePercent = false;
  bool FEditPrimaryPercent = false;
  bool FEditClientPercent = false;
  double FMinCustomSpousePercent = 0;
  bool FEditSpouseDollar = false;
  std::uint8_t FPercentOfOptionCalcMethod = 0;
  std::string FCalcPercentOfAltOptionName;
  std::uint8_t FPercentOfOptionDisplay = 0;
  std::string FDBPercentOfOptionCustomText;
  bool FVisible = true;
};

struct TDBPlanOptionKeys {
  static int ID(const TDBPlanOption& aItem) { return aItem.OptionID(); }
  static std::string_view Name(const TDBPlanOption& aItem) { return aItem.Name(); }
};

class TDBPlanOptions : public TOwnedList<TDBPlanOption, TDBPlanOptionKeys> {
public:
  explicit TDBPlanOptions(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}

  // Gives the option its list position, appends it and sorts by Order;
  // returns the index it was appended at.
  int Add(std::unique_ptr<TDBPlanOption> aOption);
  // A new blank option of this list and plan, added.
  TDBPlanOption* AddNew();
  // Copies the list settings and option by option; the counts are made equal.
  void Assign(const TDBPlanOptions& aOptions);
  // By Name, else by ShortName (case ignored).
  TDBPlanOption* ByName(std::string_view aName) const;
  TDBPlanOption* ByID(int aID) const { return TOwnedList::ByID(aID); }
  int IndexByFullName(std::string_view aFullName) const;
  bool HasCustomCalcs() const;
  bool ScriptContains(std::string_view aSearchStr) const;
  std::string PopupText() const;

  TDBPlan* Plan() const { return FPlan; }
  KIVU_PLAN_PROP(TDBPopupOptionText, PopupTextMethod)
  KIVU_PLAN_TEXT(CustomPopupText)
  KIVU_PLAN_PROP(TDBOptionTableInterpolateMethod, InterpolateAgeMethod)
  KIVU_PLAN_PROP(int, NumDecSurvivorPercent)
  KIVU_PLAN_PROP(int, NumDecOptionGrid)
  KIVU_PLAN_PROP(bool, CalcsUsePercentOfPrimary)

private:
  TDBPlan* FPlan;
  TDBPopupOptionText FPopupTextMethod = dbpotPopup;
  std::string FCustomPopupText;
  TDBOptionTableInterpolateMethod FInterpolateAgeMethod = dbotimTruncateAges;
  int FNumDecSurvivorPercent = 0;
  int FNumDecOptionGrid = 0;
  bool FCalcsUsePercentOfPrimary = true;
};

}  // namespace kivu
