#pragma once
// A pension plan in memory: the base plan, the defined-benefit plan and the
// defined-contribution plan with everything each owns, the list of loaded
// plans, the default plan of each state and the plan data list of scripts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/ee_contrib.h"
#include "model/contrib/retire_fund_types.h"
#include "model/model_enums.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/variant_values.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/db_cola.h"
#include "plans/plan/db_crediting.h"
#include "plans/plan/db_early_retire.h"
#include "plans/plan/db_options.h"
#include "plans/plan/db_plan_settings.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan_props.h"
#include "plans/plan/plan_script_error.h"
#include "model/plan_enums.h"
#include "plans/plan_name_list.h"
#include "shared/diag_logger.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

// Custom plans of the client database have IDs from 10,000,000 below
// 100,000,000; IDs from 100,000,000 up are plan-file plans of the library.
inline constexpr int kFirstCustomPlanID = 10000000;
inline constexpr int kFirstPlanFileID = 100000000;

class TPensionPlan : public TKIVUObject {
public:
  TPensionPlan();
  TPensionPlan(const TPensionPlan&) = delete;
  TPensionPlan& operator=(const TPensionPlan&) = delete;
  ~TPensionPlan() override;
  std::string ClassName() const override { return "TPensionPlan"; }

  // Clears the employee contribution rule and every custom calculation.
  virtual void Clear();
  // 0 for the base plan, 1 defined benefit, 2 defined contribution.
  virtual TPensionPlanType PlanType() const { return pptNone; }
  virtual bool HasCustomCalcs() const;
  virtual bool RequiresDOE() const { return false; }
  // A new plan of the same class with its construction defaults.
  virtual std::unique_ptr<TPensionPlan> Create() const;
  // A copy of this plan that shares nothing with it.
  std::unique_ptr<TPensionPlan> CreateClone() const;
  // Copies a plan; the parts of a class are copied only from the same class.
  virtual void Assign(const TPensionPlan& aPlan);
  // Runs the initialization calculation; the DB and DC plans answer a flag.
  virtual bool InitializePlan();
  // Whether the text occurs (case ignored) in one of the plan's scripts;
  // aCalcTypes receives the calculation types whose scripts hold it.
  virtual bool ScriptContains(std::string_view aSearchStr, TCustomPensionCalcTypesSet* aCalcTypes = nullptr) const;

  static bool IsCustomPlan(int aPlanID) { return aPlanID >= kFirstCustomPlanID && aPlanID < kFirstPlanFileID; }
  // Clears the custom prompts and every custom calculation.
  void ResetCustomPension();
  bool IsFederalPlan() const;
  bool HasCustomPensionInput() const { return FCustom.HasCustomInput(); }
  bool HasPlanWarning() const { return !FPlanWarning.empty(); }

  KIVU_PLAN_PROP(int, PlanID)
  KIVU_PLAN_PROP(TPensionPlanCountry, PlanCountry)
  KIVU_PLAN_PROP(TPensionPlanCategory, PlanCategory)
  KIVU_PLAN_PROP(int, StateID)
  TEEContrib& EEContrib() { return *FEEContrib; }
  const TEEContrib& EEContrib() const { return *FEEContrib; }
  KIVU_PLAN_TEXT(PlanName)
  TCustomPensionCalcMgr& CustomPensionCalcs() { return *FCustomPensionCalcs; }
  const TCustomPensionCalcMgr& CustomPensionCalcs() const { return *FCustomPensionCalcs; }
  KIVU_PLAN_PROP(bool, HasRetireActBalance)
  KIVU_PLAN_PROP(bool, AllowCustomNaming)
  TCustomPromptDefMgr& Custom() { return FCustom; }
  const TCustomPromptDefMgr& Custom() const { return FCustom; }
  KIVU_PLAN_PROP(int, RedirectedID)
  KIVU_PLAN_PROP(int, DOEStarting)
  KIVU_PLAN_PROP(int, DOEEnding)
  // The plan name when no short name is stored.
  std::string PlanShortName() const { return FPlanShortName.empty() ? FPlanName : FPlanShortName; }
  void SetPlanShortName(std::string aValue) { FPlanShortName = std::move(aValue); }
  TVariantValues& Variables() { return FVariables; }
  const TVariantValues& Variables() const { return FVariables; }
  TDiagLogger& ScriptTimerLog() { return FScriptTimerLog; }
  KIVU_PLAN_TEXT(PlanWarning)
  KIVU_PLAN_PROP(bool, ScriptsYOSEndDate)
  int CreateID() const { return FCreateID; }
  KIVU_PLAN_PROP(int, PrimaryGroupID)
  KIVU_PLAN_PROP(int, SecondaryGroupID)
  KIVU_PLAN_PROP(int, TertiaryGroupID)
  KIVU_PLAN_TEXT(GroupName)
  KIVU_PLAN_PROP(TPensionYOSMethod, YOSMethod)
  const TPensoinPlanScriptErrorEvent& OnScriptError() const { return FOnScriptError; }
  void SetOnScriptError(TPensoinPlanScriptErrorEvent aEvent) { FOnScriptError = std::move(aEvent); }
  // Hands a script error to the receiver; aShowError stays set without one.
  void ScriptError(TKIVUObject* aSender, const std::string& aErrorText, bool& aShowError) const;

private:
  int FPlanID = 0;
  TPensionPlanCountry FPlanCountry = ppcUS;
  TPensionPlanCategory FPlanCategory = ppcState;
  int FStateID = 0;
  std::unique_ptr<TEEContrib> FEEContrib;
  std::string FPlanName = "(None)";
  std::unique_ptr<TCustomPensionCalcMgr> FCustomPensionCalcs;
  bool FHasRetireActBalance = false;
  bool FAllowCustomNaming = false;
  TCustomPromptDefMgr FCustom;
  int FRedirectedID = 0;
  int FDOEStarting = -1;
  int FDOEEnding = -1;
  std::string FPlanShortName;
  TVariantValues FVariables;
  TDiagLogger FScriptTimerLog;
  std::string FPlanWarning;
  bool FScriptsYOSEndDate = false;
  int FCreateID;
  int FPrimaryGroupID = 0;
  int FSecondaryGroupID = 0;
  int FTertiaryGroupID = 0;
  std::string FGroupName;
  TPensionYOSMethod FYOSMethod = pymStandard;
  TPensoinPlanScriptErrorEvent FOnScriptError;
};

class TDBPlan : public TPensionPlan {
public:
  TDBPlan();
  ~TDBPlan() override;
  std::string ClassName() const override { return "TDBPlan"; }

  // Drops the options and the primary option's description.
  void Clear() override;
  TPensionPlanType PlanType() const override { return pptDB; }
  bool HasCustomCalcs() const override;
  bool RequiresDOE() const override;
  std::unique_ptr<TPensionPlan> Create() const override;
  void Assign(const TPensionPlan& aPlan) override;
  // Also finds what the scripts reveal; the months-early flag.
  bool InitializePlan() override;
  bool ScriptContains(std::string_view aSearchStr, TCustomPensionCalcTypesSet* aCalcTypes = nullptr) const override;

  // The primary option's name (ID 0), then every option's name with its ID.
  void GetOptionList(TNamedIDList& aStrs) const;
  bool AllowsEditingOptions() const;
  bool RequireDisplaySpousePercent() const;
  bool HasAddYOS() const;
  // The primary option at position 0, the options at 1, 2, ... in list order.
  void RenumberOptions();

  TDBPlanPrimaryOption& PrimaryOption() { return *FPrimaryOption; }
  const TDBPlanPrimaryOption& PrimaryOption() const { return *FPrimaryOption; }
  TDBPlanOptions& Options() { return *FOptions; }
  const TDBPlanOptions& Options() const { return *FOptions; }
  std::vector<std::string>& DefaultOptions() { return FDefaultOptions; }
  const std::vector<std::string>& DefaultOptions() const { return FDefaultOptions; }
  // What a plan script holds for the default-options list.
  TScriptOpaqueRef& DefaultOptionsRef() { return FDefaultOptionsRef; }
  KIVU_PLAN_PROP(bool, BenePackageAsIncome)
  TDBCreditingList& Crediting() { return *FCrediting; }
  const TDBCreditingList& Crediting() const { return *FCrediting; }
  TDBPlanEarlyRetire& EarlyRetire() { return *FEarlyRetire; }
  const TDBPlanEarlyRetire& EarlyRetire() const { return *FEarlyRetire; }
  TDBPlanDeferredRetire& DeferredRetire() { return *FDeferredRetire; }
  const TDBPlanDeferredRetire& DeferredRetire() const { return *FDeferredRetire; }
  TDBCOLA& COLA() { return *FCOLA; }
  const TDBCOLA& COLA() const { return *FCOLA; }
  TDBAddYOS& AddCreditingYOS() { return *FAddCreditingYOS; }
  const TDBAddYOS& AddCreditingYOS() const { return *FAddCreditingYOS; }
  TDBAddYOS& AddQualifingYOS() { return *FAddQualifingYOS; }
  const TDBAddYOS& AddQualifingYOS() const { return *FAddQualifingYOS; }
  KIVU_PLAN_PROP(bool, AllowAddFunds)
  TDBPrintingCfg& Printing() { return *FPrinting; }
  const TDBPrintingCfg& Printing() const { return *FPrinting; }
  TDBPlanReductionPrompt& ReductionPrompt() { return *FReductionPrompt; }
  const TDBPlanReductionPrompt& ReductionPrompt() const { return *FReductionPrompt; }
  TDBTerms& Terms() { return *FTerms; }
  const TDBTerms& Terms() const { return *FTerms; }
  TDBActScripted& Scripted() { return *FScripted; }
  const TDBActScripted& Scripted() const { return *FScripted; }
  TDBPlanCashAct& CashAct() { return *FCashAct; }
  const TDBPlanCashAct& CashAct() const { return *FCashAct; }
  KIVU_PLAN_PROP(TDBSurvivorBenefitTableMethod, SurvivorBenefitTableMethod)
  KIVU_PLAN_PROP(TDBSurvivorBenefitOffsetAgeMethod, SurvivorBenefitOffsetAgeMethod)
  KIVU_PLAN_PROP(bool, MirrorOffsetAges)
  TDBSalaryCap& SalaryCap() { return *FSalaryCap; }
  const TDBSalaryCap& SalaryCap() const { return *FSalaryCap; }

private:
  std::unique_ptr<TDBPlanDeferredRetire> FDeferredRetire;
  std::unique_ptr<TDBCOLA> FCOLA;
  std::unique_ptr<TDBCreditingList> FCrediting;
  std::unique_ptr<TDBPlanEarlyRetire> FEarlyRetire;
  std::unique_ptr<TDBPlanPrimaryOption> FPrimaryOption;
  std::unique_ptr<TDBAddYOS> FAddCreditingYOS;
  std::unique_ptr<TDBAddYOS> FAddQualifingYOS;
  std::unique_ptr<TDBPlanOptions> FOptions;
  std::vector<std::string> FDefaultOptions;
  TScriptOpaqueRef FDefaultOptionsRef;
  std::unique_ptr<TDBPrintingCfg> FPrinting;
  std::unique_ptr<TDBPlanReductionPrompt> FReductionPrompt;
  std::unique_ptr<TDBTerms> FTerms;
  std::unique_ptr<TDBActScripted> FScripted;
  std::unique_ptr<TDBPlanCashAct> FCashAct;
  std::unique_ptr<TDBSalaryCap> FSalaryCap;
  bool FBenePackageAsIncome = false;
  bool FAllowAddFunds = false;
  TDBSurvivorBenefitTableMethod FSurvivorBenefitTableMethod = dbsbtmSpouseAge;
  TDBSurvivorBenefitOffsetAgeMethod FSurvivorBenefitOffsetAgeMethod = dbsboaNegativeOlder;
  bool FMirrorOffsetAges = false;
};

class TDCPlan : public TPensionPlan {
public:
  TDCPlan();
  ~TDCPlan() override;
  std::string ClassName() const override { return "TDCPlan"; }

  TPensionPlanType PlanType() const override { return pptDC; }
  bool RequiresDOE() const override;
  std::unique_ptr<TPensionPlan> Create() const override;
  void Assign(const TPensionPlan& aPlan) override;
  // Also tells the employer model whether its contribution is overridden by a
  // script; that flag.
  bool InitializePlan() override;

  double MaxYOSRequired() const;
  bool RequiresDOEDOB() const;
  // The employer contribution paragraph in the active report language. The
  // profit sharing is told for the employee class aProfitSharingClass; "None"
  // lists every class. An empty paragraph gives the no-contribution text
  // unless blanks are allowed.
  std::string GetERContribDescrip(const std::string& aProfitSharingClass, bool aAllowBlankDescip) const;

  KIVU_PLAN_PROP(std::uint8_t, ContribPlanType)
  TDCERContrib& ERContrib() { return *FERContrib; }
  const TDCERContrib& ERContrib() const { return *FERContrib; }
  TAnnualContribInfo& ContribLimits() { return *FContribLimits; }
  const TAnnualContribInfo& ContribLimits() const { return *FContribLimits; }
  KIVU_PLAN_TEXT(DCPlanType)
  TDCERRothMatchingContrib& ERRothContrib() { return *FERRothContrib; }
  const TDCERRothMatchingContrib& ERRothContrib() const { return *FERRothContrib; }
  // The stored flag, the fund class taking employee and Roth deposits.
  bool HasRothAct() const;
  void SetHasRothAct(bool aValue) { FHasRothAct = aValue; }
  TBaseRetireFundTypeClass FundClass() const { return FFundClass; }
  // Also sets the contribution limits' class and ContribPlanType.
  void SetFundClass(TBaseRetireFundTypeClass aValue);
  KIVU_PLAN_PROP(double, AnnualPercentFee)
  KIVU_PLAN_PROP(double, QualifyingYears)
  KIVU_PLAN_PROP(bool, PreTaxAllowsLoans)
  KIVU_PLAN_PROP(bool, RothAllowsLoans)
  KIVU_PLAN_PROP(double, ScriptedYOSRequired)
  KIVU_PLAN_PROP(bool, ScriptedAgeRequired)
  KIVU_PLAN_PROP(bool, AllowsPreRetireTx)

private:
  std::unique_ptr<TDCERRothMatchingContrib> FERRothContrib;
  std::unique_ptr<TDCERContrib> FERContrib;
  std::unique_ptr<TAnnualContribInfo> FContribLimits;
  std::uint8_t FContribPlanType = 0;
  std::string FDCPlanType;
  bool FHasRothAct = false;
  TBaseRetireFundTypeClass FFundClass = nullptr;
  double FAnnualPercentFee = 0;
  double FQualifyingYears = 0;
  bool FPreTaxAllowsLoans = true;
  bool FRothAllowsLoans = true;
  double FScriptedYOSRequired = 0;
  bool FScriptedAgeRequired = false;
  bool FAllowsPreRetireTx = false;
};

// The loaded plans.
class TPensionPlans : public TOwnedList<TPensionPlan>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionPlans"; }
  TPensionPlan* ByID(int aPlanID) const;
  // Appends (without emptying aPlans) every plan of the state, or every plan
  // for state 0; aPlans refers to the plans and must not free them.
  void GetPensionPlans(int aStateID, std::vector<TPensionPlan*>& aPlans) const;
};

class TStateDefaultPensonPlan : public TKIVUObject {
public:
  std::string ClassName() const override { return "TStateDefaultPensonPlan"; }
  TStateDefaultPensonPlan(int aStateID, int aPlanID) : FStateID(aStateID), FPlanID(aPlanID) {}
  KIVU_PLAN_PROP(int, StateID)
  KIVU_PLAN_PROP(int, PlanID)

private:
  int FStateID;
  int FPlanID;
};

class TDefaultPensionPlansByState : public TOwnedList<TStateDefaultPensonPlan>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TDefaultPensionPlansByState"; }
  // The state's entry gets the plan; a new state is appended.
  TStateDefaultPensonPlan* Add(int aStateID, int aPlanID);
  TStateDefaultPensonPlan* GetByStateID(int aStateID) const;
  // CR LF, state, ":", plan for each entry in order.
  std::string CommaText() const;
};

class TPensionPlanDataItem : public TKIVUObject {
public:
  // Scripts know the plan record as TPensionPlanData.
  std::string ClassName() const override { return "TPensionPlanData"; }
  KIVU_PLAN_PROP(int, ID)
  KIVU_PLAN_TEXT(Data)

private:
  int FID = 0;
  std::string FData;
};

// Plan IDs with their definition texts, for scripts.
class TPensionPlanDataList : public TOwnedList<TPensionPlanDataItem>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionPlanDataList"; }
  TPensionPlanDataItem* Add(int aID, std::string aData);
};

}  // namespace kivu
