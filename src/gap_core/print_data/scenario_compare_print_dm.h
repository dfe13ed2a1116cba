#pragma once
// The printed comparison of a client's what-if scenarios: one column per
// scenario (the current data first), one row per value that some scenario
// changes and that matters for the client, grouped under up to three
// headings, then the calculation rows obtained by applying each scenario to
// the projection in turn. Columns print in groups of five. The report reads
// the table through five pipelines.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gap_core/scenarios/scenario_data_items.h"
#include "gap_core/scenarios/scenario_editor_facts.h"
#include "gap_core/scenarios/scenario_print_items.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TGapScenarioConfig;
class TPensionConfig;
class TRetireCalcs;

// One row of the table: a print item, headings and caption that override
// the item's when not empty, and one printed value per scenario.
class TGapScenarioItem {
public:
  explicit TGapScenarioItem(TScenarioPrintItem aInfo) : FInfo(std::move(aInfo)) {}
  const TScenarioPrintItem& Info() const { return FInfo; }
  // aLevel 1 to 3: the row's own heading when set, else the item's.
  const std::string& Header(int aLevel) const;
  void SetHeader(int aLevel, std::string aValue);
  const std::string& Caption() const { return FCaption.empty() ? FInfo.Caption : FCaption; }
  void SetCaption(std::string aValue) { FCaption = std::move(aValue); }
  TRetireScenarioDataType ScenarioType() const { return FInfo.DataType; }
  TClientSpouse ClientSpouse() const { return FInfo.ClientSpouse(); }
  std::vector<std::string>& Values() { return FValues; }
  const std::vector<std::string>& Values() const { return FValues; }

private:
  TScenarioPrintItem FInfo;
  std::string FHeaders[3];
  std::string FCaption;
  std::vector<std::string> FValues;
};

// In one scenario and for one account, the row of NewType prints the item of PrevType.
struct TScenarioConvertDataType {
  int ScenarioID = 0;
  int ActID = -1;
  TRetireScenarioDataType NewType = rsdtInflationBeforeReitre;
  TRetireScenarioDataType PrevType = rsdtInflationBeforeReitre;
};

// A plan prompt of a person's defined-benefit plan that the scenario editor offers.
struct TScenarioPrintPrompt {
  std::string Name;
  std::string Caption;       // the prompt's scenario caption
  std::string GroupCaption;  // the caption of the prompt's group ('' when none)
};

class TdmFedPrintScenarios {
public:
  // Must make the scenario of that name the one the projection holds.
  using TAssignScenarioEvent = std::function<void(TdmFedPrintScenarios*, const std::string&)>;

  // aPensionConfig null: the "PENSION_CONFIG" settings object, or its
  // defaults when the program has none.
  TdmFedPrintScenarios(TGapScenarioConfig& aConfig, TRetireCalcs& aRetireCalcs,
                       TPensionConfig* aPensionConfig = nullptr);
  ~TdmFedPrintScenarios();
  TdmFedPrintScenarios(const TdmFedPrintScenarios&) = delete;
  TdmFedPrintScenarios& operator=(const TdmFedPrintScenarios&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines() {
    return {&plGapScenarioConfig, &plGapScenarioGroups, &plGapScenarioHeaders, &plGapScenarioRows,
            &plGapScenarioRowValues};
  }

  // Builds the table from the scenarios (the current data first) and sets
  // the record counts. Raises EKIVUException when OnAssignScenario is not
  // assigned. Leaves the projection on the last scenario applied.
  void PreparePrint(const TGapRetireScenarios& aScenarios);

  TAssignScenarioEvent OnAssignScenario;
  // The person's full name for "<%PERSON%>"; "Client" or "Spouse" without it.
  std::function<std::string(TClientSpouse)> PersonName;
  // The short description of the client's stored claiming scenario of an
  // ID; none gives "Unknown".
  std::function<std::optional<std::string>(int)> SSScenarioDescription;
  // The scenario prompts of a person's defined-benefit plan, and the text of
  // a prompt item's value (none: the person has no such prompt).
  std::function<std::vector<TScenarioPrintPrompt>(TClientSpouse)> PlanPrompts;
  std::function<std::optional<std::string>(TClientSpouse, const TScenarioDataItem&)> PromptValueText;

  const std::string& PageHeader() const { return FPageHeader; }
  int GroupCount() const { return FGroupCount; }
  int ColumnCount() const { return FColumnCount; }
  const std::vector<int>& ColumnsInGroup() const { return FColumnsInGroup; }
  const std::vector<std::string>& Headers() const { return FHeaders; }
  const std::vector<std::string>& Values() const { return FValues; }
  const std::vector<TGapScenarioItem>& Rows() const { return FScenarioRows; }
  const std::vector<TScenarioConvertDataType>& Conversions() const { return FConversions; }

  report::JitPipeline plGapScenarioConfig{"plGapScenarioConfig"};
  report::JitPipeline plGapScenarioGroups{"plGapScenarioGroups"};
  report::JitPipeline plGapScenarioHeaders{"plGapScenarioHeaders"};
  report::JitPipeline plGapScenarioRows{"plGapScenarioRows"};
  report::JitPipeline plGapScenarioRowValues{"plGapScenarioRowValues"};

private:
  struct TGroupPass;
  void Clear();
  void BuildPageHeader(int aScenarioCount);
  void AddGroupRows(int aGroup, const TGapRetireScenarios& aScenarios);
  void AddActRows(TGroupPass& aPass, int aActID);
  void AddCalcRows(const TGapRetireScenarios& aScenarios);
  bool RuleHolds(TRetireScenarioDataType aType, const TScenarioDataItems& aScenario, int aActID,
                 const TGapRetireScenarios& aScenarios) const;
  std::string ResolveTag(const std::string& aText, const TGapScenarioItem& aRow, int aActID,
                         const TGapRetireScenarios& aScenarios) const;
  std::string FormatItem(const TScenarioPrintItem& aInfo, const TScenarioDataItem& aItem,
                         const TScenarioDataItems& aScenario, int aActID) const;
  const TScenarioConvertDataType* ConversionByNewType(int aScenarioID, int aActID,
                                                      TRetireScenarioDataType aType) const;
  Variant ConfigField(std::string_view aField) const;
  Variant GroupField(std::string_view aField) const;
  Variant HeaderField(std::string_view aField) const;
  Variant RowField(std::string_view aField) const;
  Variant RowValueField(std::string_view aField) const;

  TGapScenarioConfig* FConfig;
  TRetireCalcs* FRetireCalcs;
  TPensionConfig* FPensionConfig;
  std::unique_ptr<TPensionConfig> FDefaultPensionConfig;
  TScenarioEditorFacts FFacts;
  int FGroupCount = 0;
  int FColumnCount = 0;
  std::vector<int> FValuesInGroup;
  std::vector<int> FColumnsInGroup;
  std::vector<TGapScenarioItem> FScenarioRows;
  std::vector<std::string> FHeaders;
  std::vector<std::string> FValues;
  std::vector<TScenarioConvertDataType> FConversions;
  std::vector<std::pair<int, std::string>> FCustomExpenses;
  std::string FPageHeader;
};

}  // namespace kivu
