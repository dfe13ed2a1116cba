#pragma once
// TdmDBCalcs: the report data of the printed gap analysis. It does not
// compute: once per print run (PreparePrint) it turns the values of a
// projection context into rows and records, and answers the report
// templates' 18 just-in-time pipelines field by field from those rows or
// straight from the projection. Plain C++; the gap windows own one each.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "gap_core/print_data/alloc_chart.h"
#include "gap_core/print_data/contrib_rows.h"
#include "gap_core/print_records/dc_print_records.h"
#include "gap_core/print_records/ga_print_data.h"
#include "shared/rtl/currency.h"
#include "shared/variant.h"

namespace kivu {

class TAfterTaxIncomeTiers;
class TCashContribDepositInc;
class TContribChangeEvents;
class TCustomPromptDataMgr;
class TDCAccount;
class TDCPlan;
class TTSPBaseAccount;
class TCustomPromptDefMgr;
class TDBAccount;
class TDBPlan;
class TDBActInfoSource;
class TFederalAccount;
class TRetireIncomeBudgetModel;
class TSavingsAct;
class TRetireIncomeDollarModel;
class TAgentSetup;
class TGapChartConfig;
class TPensionConfig;
class TReportsSetup;
class TRetireCalcs;
class TRetirePerson;
class TRetirePersonBase;
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;
class TRTFTextPreparrer;
class TSSCalcDetails;
class TSocialSecurityAct;

struct TPayDescrip {
  int PayPerYear;
  const char* Name;
};
inline constexpr std::array<TPayDescrip, 5> PayDescrips{
    {{12, "Monthly"}, {13, "Quad-Weekly"}, {24, "Semi-Monthly"}, {26, "Bi-Weekly"}, {52, "Weekly"}}};

// The name of a pay frequency; empty for a count without one.
std::string PayFrequencyName(int aPayPerYear);

// The disclaimer of a tax method, with the defined-benefit sentence when asked.
std::string GapReportDisclaimer(TRetireTaxMethod aTaxMethod, bool aHasDefinedBenefitPlan);

// The settings objects the module reads; not owned. Any left null is
// served by a default object of the module's own.
struct TDBCalcsSettings {
  TPensionConfig* PensionConfig = nullptr;
  TAgentSetup* AgentSetup = nullptr;
  TGapChartConfig* ChartPensionCfg = nullptr;
  TReportsSetup* ReportSetup = nullptr;
  // "PENSION_CONFIG", "Agents", "PensionSeriesClrs" and "Reports" of the
  // program's settings root, where registered.
  static TDBCalcsSettings FromConfig();
};

// What the module takes from the main data module of the program; the
// owner wires them. Unset, names come from the projection's persons.
struct TDBCalcsMasterTexts {
  // The stored first name of a person, or aDefault when none is stored.
  std::function<std::string(TClientSpouse aCS, const std::string& aDefault)> PersonsFirstName;
  // The master data set's "SpouseName".
  std::function<std::string()> MasterSpouseName;
};

// The Social Security values of a person under the client's stored claiming
// scenario, read from the client's Social Security data.
struct TDBCalcsScenarioSS {
  double FRAValue = 0;
  std::string ActionsDescription;
};
using TDBCalcsScenarioSSSource = std::function<TDBCalcsScenarioSS(TClientSpouse aCS)>;

class TdmDBCalcs {
public:
  TdmDBCalcs(TRetireCalcs& aRetireCalcs, TDBCalcsSettings aSettings = TDBCalcsSettings::FromConfig(),
             TDBCalcsMasterTexts aMasterTexts = {});
  ~TdmDBCalcs();
  TdmDBCalcs(const TdmDBCalcs&) = delete;
  TdmDBCalcs& operator=(const TdmDBCalcs&) = delete;

  // ---- Print options the owner and the result pages set ----
  TGapInputMode InputMode() const { return FInputMode; }
  void SetInputMode(TGapInputMode aValue) { FInputMode = aValue; }
  int MonthsToWait() const { return FMonthsToWait; }
  void SetMonthsToWait(int aValue) { FMonthsToWait = aValue; }
  TRetireGridDisplayValues GridDisplayValues() const { return FGridDisplayValues; }
  void SetGridDisplayValues(TRetireGridDisplayValues aValue);
  bool RetireYearsChartShowIncomeAboveNeed() const { return FRetireYearsChartShowIncomeAboveNeed; }
  void SetRetireYearsChartShowIncomeAboveNeed(bool aValue) { FRetireYearsChartShowIncomeAboveNeed = aValue; }
  void SetScenarioSSSource(TDBCalcsScenarioSSSource aSource) { FScenarioSS = std::move(aSource); }

  // ---- The print run ----
  void PreparePrint();
  void SelectGridValues();
  // The allocation chart of a report graphic: "AllocDefault" or
  // "AllocRecommended" (any letter case) for the portfolio of the client's
  // years until retirement; none for another name or without funds.
  std::optional<TAllocChart> AllocChart(const std::string& aGraphicName) const;
  // Hands the graphic's allocation chart, when there is one, to aDraw. The
  // answer is always false; callers ignore it.
  bool GetGraphic(const std::string& aGraphicName, const std::function<void(const TAllocChart&)>& aDraw);
  // The firm's advisory program is chosen: its report type and its questionnaire.
  bool IsFelnhartPlanAdvisory() const;

  // ---- Small routines the row builders share ----
  std::string PersonFirstName(int aCS) const;
  TRetireCalcs& RetireCalcs() const { return FRetireCalcs; }
  TGAPrintData& PrintData() { return *FPrintData; }
  const std::string& ReportDisclaimer() const { return FReportDisclaimer; }
  const TAfterTaxIncomeTiers& AfterTaxIncomeTiers() const { return *FAfterTaxIncomeTiers; }
  int TopTaxTierCount() const { return FTopTaxTierCount; }
  const std::string& TaxWiseUnderstandingClosing() const { return FTaxWiseUnderstandingClosing; }
  const TRetireContribLimitItems& PlanContribLimits() const { return *FPlanContribLimits; }
  int ClientNotationCount() const { return FClientNotationCount; }

  // ---- The pipelines the report templates read ----
  std::vector<report::JitPipeline*> Pipelines();
  report::PipelineSet PipelineSet();
  // The 18 pipelines with their declared fields, for the template contract.
  static report::PipelineDecls Declarations();

  report::JitPipeline plGapClientSpouse{"plGapClientSpouse"};
  report::JitPipeline plGapConfig{"plGapConfig"};
  report::JitPipeline plPlanContribLimits{"plPlanContribLimits"};
  report::JitPipeline plGapPersonInfo{"plGapPersonInfo"};
  report::JitPipeline plGARiskProfilePersonInfo{"plGARiskProfilePersonInfo"};
  report::JitPipeline plNotations{"plNotations"};
  report::JitPipeline plRetireYears{"plRetireYears"};
  report::JitPipeline plDBNormalData{"plDBNormalData"};
  report::JitPipeline plDBOptions{"plDBOptions"};
  report::JitPipeline plDBOptionsGrid{"plDBOptionsGrid"};
  report::JitPipeline plDBCostYears{"plDBCostYears"};
  report::JitPipeline plDBCostOptions{"plDBCostOptions"};
  report::JitPipeline plDBPostCalcDetails{"plDBPostCalcDetails"};
  report::JitPipeline plDCValues{"plDCValues"};
  report::JitPipeline plTaxBracketsThisYear{"plTaxBracketsThisYear"};
  report::JitPipeline plTaxValuesThisYear{"plTaxValuesThisYear"};
  report::JitPipeline plSSDetails{"plSSDetails"};
  report::JitPipeline plSSEarnings{"plSSEarnings"};

  // ---- Field handlers, one per pipeline ----
  Variant plGapClientSpouseGetFieldValue(std::string_view aField);
  Variant plGapConfigGetFieldValue(std::string_view aField);
  Variant plPlanContribLimitsGetFieldValue(std::string_view aField);
  Variant plGapPersonInfoGetFieldValue(std::string_view aField);
  Variant plGARiskProfilePersonInfoGetFieldValue(std::string_view aField);
  Variant plNotationsGetFieldValue(std::string_view aField);
  Variant plRetireYearsGetFieldValue(std::string_view aField);
  Variant plTaxBracketsThisYearGetFieldValue(std::string_view aField);
  Variant plTaxValuesThisYearGetFieldValue(std::string_view aField);
  Variant plSSDetailsGetFieldValue(std::string_view aField);
  Variant plSSEarningsGetFieldValue(std::string_view aField);
  Variant plDBNormalDataGetFieldValue(std::string_view aField);
  Variant plDBOptionsGetFieldValue(std::string_view aField);
  Variant plDBOptionsGridGetFieldValue(std::string_view aField);
  Variant plDBCostYearsGetFieldValue(std::string_view aField);
  Variant plDBCostOptionsGetFieldValue(std::string_view aField);
  Variant plDBPostCalcDetailsGetFieldValue(std::string_view aField);
  Variant plDCValuesGetFieldValue(std::string_view aField);

  // The person, option position and year position the current records of
  // the two cost pipelines stand for; year position -1 when none.
  struct TDBCostPosition {
    int CS = 0;
    int Option = 0;
    int Year = -1;
  };
  TDBCostPosition FindDBCostPosition() const;

  // The option and grid records of one person's defined-benefit account.
  // The projection's inputs it changes are put back on every path.
  void UpdateOptionsGrid(int aCS);
  // Called between the steps of UpdateOptionsGrid; lets a test make a step fail.
  std::function<void(const char* aStep)> OnOptionsGridStep;

private:
  // ---- The row groups of a print run, one file per group ----
  void AddPersonInfo(int aCS);
  void AddRetirePlanInfo(int aCS);
  void AddRetirePlanInfo(int aCS, TGAClientReportRecords& aRows, bool aWithCalcs);
  void AddDBPlanInfo(int aCS, TDBAccount& aAct, TGAClientReportRecords& aRows, bool aWithCalcs);
  void AddDBPostCalcDetails(int aCS, TDBAccount& aAct, bool aIsFederal);
  void AddCashBalanceRows(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TDBPlan& aPlan,
                          TDBAccount& aAct, bool aRatesShown);
  void AddFederalPlanInfo(int aCS, TFederalAccount& aAct, TGAClientReportRecords& aRows);
  void AddTSPInfo(int aCS, TFederalAccount& aAct, TGAClientReportRecords& aRows);
  void AddTSPActInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup, TTSPBaseAccount& aPart,
                     const std::string& aTitle, int aContribMethod);
  void AddEmploymentHistory(TGAClientReportRecords& aRows, TGapDataGroup aGroup, TRetirePersonBase& aPerson);
  void AddCustomPromptInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TCustomPromptDefMgr& aDefs,
                           const TCustomPromptDataMgr& aValues, const std::string& aCaption);
  void AddOptionRecords(int aCS, TDBAccount& aAct);
  void AddOptionGridRecords(int aCS, TDBAccount& aAct);
  TDBAccount* DBAct(int aCS) const;
  void AddDCPlanInfo(int aCS, TDCAccount& aAct, TGAClientReportRecords& aRows, bool aWithCalcs);
  void AddEmployerRows(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TDCPlan& aPlan,
                       const TDCAccount& aAct);
  void AddDCValueTable(int aCS, TDCAccount& aAct);
  void AddContribInfo(TGAClientReportRecords& aRows, const TContribRowsInput& aIn);
  void AddDepositIncreaseRows(TGAClientReportRecords& aRows, const TCashContribDepositInc& aIncrease,
                              TRetireActDepMethod aMethod, double aValue, double aRaise,
                              const TContribChangeEvents* aEvents);
  void AddPayoutInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TPayoutRowsInput& aIn);
  // The text of the value table in the input mode (sentence case in the
  // plan-and-savings analysis).
  std::string PromptCase(const std::string& aText) const;
  void AddRetireIncomeInfo();
  void AddBudgetRows(TRetireIncomeBudgetModel& aBudget);
  void AddTaxationRows(TRetireIncomeDollarModel& aModel);
  void AddRetireInvestments(TGAClientReportRecords& aRows, bool aShowRatesOfReturn);
  void AddSavingsActRows(TGAClientReportRecords& aRows, TSavingsAct& aAct, bool aShowRatesOfReturn);
  void AddKnownIncomeRows(TGAClientReportRecords& aRows);
  void AddLumpSumRows(TGAClientReportRecords& aRows);
  void AddAnnuityRows(TGAClientReportRecords& aRows);
  void UpdateRiskProfileData();
  void AddCalcInfo();
  void UpdateAfterTaxIncomeTiers();
  void LoadPlanContribLimits();

  void AddPersonSocialSecurity(int aCS, TRetirePersonBase& aPerson);
  void AddPersonAgeRows(int aCS, TRetirePersonBase& aPerson);
  void AddPersonYOSRows(int aCS, TRetirePersonBase& aPerson);
  void UpdateNotations();
  void UpdateSSDetails();
  std::string LowerTaxTierText() const;
  std::string RetireNeedText() const;

  TRetirePerson* RetirePerson(int aCS) const;
  TSocialSecurityAct* SSAct(int aCS) const;
  bool HasPensionPlan(int aCS) const;
  int RetirePlanType(int aCS) const;
  bool ShowSSDetailCalcs(int aCS) const;
  // The period list of the display choice, taken from the projection on
  // every read so a rebuilt projection is never read through a stale list.
  TRetireValuesTimePeriods& GridValues() const;
  TRetireValuesTimePeriod* GridPeriod(int aIndex) const;
  Variant RecordFieldValue(const TGAClientReportRecords& aRows, int aIndex, std::string_view aField) const;

  TGapInputMode FInputMode = gimStandard;
  TAgentSetup* FAgentSetup;
  std::unique_ptr<TAfterTaxIncomeTiers> FAfterTaxIncomeTiers;
  TRetireValuesTimePeriods* FGridMonthlyValues = nullptr;
  std::string FReportDisclaimer;
  std::unique_ptr<TRetireContribLimitItems> FPlanContribLimits;
  TGapChartConfig* FChartPensionCfg;
  TPensionConfig* FPensionConfig;
  TReportsSetup* FReportSetup;
  int FMonthsToWait = 12;
  TRetireCalcs& FRetireCalcs;
  std::unique_ptr<TGAPrintData> FPrintData;
  int FTopTaxTierCount = 1;
  TRetireGridDisplayValues FGridDisplayValues = rgdvMonthlyAvgs;
  // Each notation with its person index (0 client, 1 spouse).
  std::vector<std::pair<std::string, int>> FNotations;
  int FClientNotationCount = 0;
  bool FRetireYearsChartShowIncomeAboveNeed = false;
  std::string FOverviewHeader;
  std::unique_ptr<TRTFTextPreparrer> FFormatter;
  std::string FTaxWiseUnderstandingClosing;

  TDBCalcsMasterTexts FMasterTexts;
  TDBCalcsScenarioSSSource FScenarioSS;
  // The Social Security details of each person, remade by every print run.
  std::array<std::unique_ptr<TSSCalcDetails>, 2> FSSDetails;
  std::array<int, 2> FSSEarningsCount{};
  // The printed facts of the accounts listed in plDBNormalData.
  std::vector<std::unique_ptr<TDBActInfoSource>> FDBActInfoSources;
  struct TOwnSettings;
  std::unique_ptr<TOwnSettings> FOwnSettings;
};

}  // namespace kivu
