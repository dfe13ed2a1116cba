#pragma once
// TdmPayPrint: the report data of the paycheck calculator's reports. Before
// each print it builds the input summary, the comparison table of the
// active person's paychecks, the footnote and the disclaimers and, for the
// Form 1040 reports, the return rows and entry lists; the templates read
// them, the chart legend and the household return through fourteen
// pipelines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/model_enums.h"
#include "paycheck/fed_1040_calcs.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck_enums.h"
#include "paycheck/paycheck_value_prompts.h"
#include "reports/pipeline/pipeline.h"
#include "paycheck/print_data/pay_print_records.h"
#include "reports/records/report_prompts.h"

namespace kivu {

class TPaycheck;
class TPaycheckYTDValues;
class TFederalAnnualValues;
class TEmployer;

// A chart legend item: its text and its colour (blue, green, red bytes).
using TPaycheckChartLegendItem = std::pair<std::string, std::uint32_t>;
using TPersonNameSource = std::function<std::string(TClientSpouse)>;
// The state the employee lives in, as entered with the household.
using TEmployeeStateSource = std::function<std::string()>;

// The second and third paychecks in the order the comparison reports print
// them: with Quick Max on the right, a Quick Max second paycheck goes last.
std::pair<TPaycheckIllustrationType, TPaycheckIllustrationType> PrintedPaycheckOrder(
    bool aQuickMaxOnRight, TPaycheckIllustrationType aSecond, TPaycheckIllustrationType aThird);

class TdmPayPrint {
public:
  // The twelve paychecks and the household return over them. Without
  // aSetup the registered "Paycheck" settings are read.
  TdmPayPrint(const TPaycheckCalcs& aPaychecks, TFed1040Calcs& aFederal, TPaySetup* aSetup = nullptr);
  ~TdmPayPrint();
  TdmPayPrint(const TdmPayPrint&) = delete;
  TdmPayPrint& operator=(const TdmPayPrint&) = delete;

  static report::PipelineDecls Declarations();

  void PreparePrint(TClientSpouse aActivePerson, TPaycheckIllustrationType aActive, TPaycheckIllustrationType aSecond,
                    TPaycheckIllustrationType aThird, bool aFederalActive, TPaycheckTaxDisplayMethod aTaxDisplayMethod);
  void Prepare1040Print(TPaycheckIllustrationType aActive);

  // The legend of the charts window, copied in before each preparation.
  std::vector<TPaycheckChartLegendItem>& PaycheckChartLegend() { return FPaycheckChartLegend; }
  // The name of the client or the spouse ("PersonName").
  void SetPersonNameSource(TPersonNameSource aSource) { FPersonName = std::move(aSource); }
  void SetEmployeeStateSource(TEmployeeStateSource aSource) { FEmployeeState = std::move(aSource); }

  // What the preparation built.
  TClientSpouse ActivePerson() const { return FActivePerson; }
  TPaycheckIllustrationType ActiveScenario() const { return FActiveScenario; }
  TPaycheckIllustrationType Clm2Scenario() const { return FClm2Scenario; }
  TPaycheckIllustrationType Clm3Scenario() const { return FClm3Scenario; }
  TPaycheckIllustrationType Clm4Scenario() const { return FClm4Scenario; }
  TPaycheckIllustrationType SecondScenario() const { return F2ndScenario; }
  TPaycheckIllustrationType ThirdScenario() const { return F3rdScenario; }
  const std::string& PaycheckDisclaimer() const { return FPaycheckDisclaimer; }
  const std::string& Paycheck1040Disclaimer() const { return FPaycheck1040Disclaimer; }
  const std::string& PaycheckCalcsFootnote() const { return FPaycheckCalcsFootnote; }
  const TKIVUReportPromptList& PaycheckPrompts() const { return FPaycheckPrompts; }
  TPaycheckValuePrompts& PaycheckValues() { return FPaycheckValues; }
  TPaycheckValuePrompts& Values1040() { return F1040Values; }
  const T1040Records& AddIncome1040() const { return F1040AddIncome; }
  const T1040Records& AdjIncome1040() const { return F1040AdjIncome; }
  const T1040Records& SchedA1040() const { return F1040SchedA; }
  const T1040Records& ClientYTD1040() const { return F1040ClientYTD; }
  const T1040Records& SpouseYTD1040() const { return F1040SpouseYTD; }
  const T1040AnalysisRecords& Analysis1040() const { return F1040Analysis; }

  // The pipelines by name (case ignored); null for another name.
  report::JitPipeline* Pipeline(std::string_view aName) const;
  void AddPipelines(report::PipelineSet& aSet) const;
  // The value of a field of a pipeline's record, as a template reads it.
  Variant FieldValue(std::string_view aPipeline, int aRecord, std::string_view aField) const;

private:
  TPaycheck& PaycheckOf(TPaycheckIllustrationType aType) const;
  TPaycheck& PaycheckOf(TClientSpouse aCS, TPaycheckIllustrationType aType) const;
  TPaySetup& Setup() const;
  void InstallFieldHandlers();
  TPaycheckIllustrationType ColumnScenario(int aColumn) const;

  // The preparation's steps.
  void SetColumnLayout(TPaycheckIllustrationType aSecond, TPaycheckIllustrationType aThird);
  void ComposeDisclaimers(const TEmployer* aEmployer);
  void BuildInputSummary(TPaycheck& aCurrent, TEmployer& aEmployer);
  void BuildValueTable(TPaycheck& aCurrent, TEmployer& aEmployer, TPaycheckIllustrationType aLast,
                       bool aFederalActive, TPaycheckTaxDisplayMethod aTaxDisplayMethod);
  void AddPerson1040Records(TClientSpouse aPerson, const TPaycheckYTDValues& aYTD, const TFederalAnnualValues& aAnnual,
                            T1040Records& aList, const TEmployer* aEmployer);
  bool HasQualifiedPlanSavingsCredit();

  // The field values of each pipeline.
  Variant ConfigValue(std::string_view aField) const;
  Variant PromptValue(int aIndex, std::string_view aField) const;
  Variant CalcsValue(int aIndex, std::string_view aField) const;
  Variant LegendValue(int aIndex, std::string_view aField) const;
  Variant OverviewValue(int aIndex, std::string_view aField) const;
  Variant BracketValue(int aIndex, std::string_view aField) const;
  Variant Calcs1040Value(int aIndex, std::string_view aField) const;
  Variant Data1040Value(std::string_view aField) const;
  Variant AnalysisValue(int aIndex, std::string_view aField) const;
  static Variant RecordValue(int aIndex, std::string_view aField, const T1040Records& aList);
  double ChangeInTakeHomePay(TPaycheckIllustrationType aScenario) const;

  TPaycheckCalcs FPaychecks;
  TFed1040Calcs& FFederal;
  TPaySetup* FPaySetup = nullptr;
  std::unique_ptr<TPaySetup> FOwnSetup;
  TPersonNameSource FPersonName;
  TEmployeeStateSource FEmployeeState;
  TClientSpouse FActivePerson = csClient;
  TPaycheckIllustrationType FActiveScenario = pitCurrent;
  std::string FPaycheckDisclaimer;
  std::string FPaycheck1040Disclaimer;
  TPaycheckIllustrationType FClm2Scenario = pitMaximum, FClm3Scenario = pitProposed1, FClm4Scenario = pitProposed2;
  TPaycheckIllustrationType F2ndScenario = pitCurrent, F3rdScenario = pitCurrent;
  TKIVUReportPromptList FPaycheckPrompts;
  TPaycheckValuePrompts FPaycheckValues;
  TPaycheckValuePrompts F1040Values;
  std::vector<TPaycheckChartLegendItem> FPaycheckChartLegend;
  T1040Records F1040AddIncome, F1040AdjIncome, F1040SchedA, F1040ClientYTD, F1040SpouseYTD;
  T1040AnalysisRecords F1040Analysis;
  std::string FPaycheckCalcsFootnote;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

// Makes the paycheck report pipelines known to the template checks.
void RegisterPayPrintPipelines();

}  // namespace kivu
