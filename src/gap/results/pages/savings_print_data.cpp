#include "gap/results/pages/savings_print_data.h"

#include "gap_core/results/solution_descriptions.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldDef;
using report::FieldType;

const char* const kPageHeader =
    "Retirement planning is important.  But every individual has a unique and complex set of circumstances, making "
    "retirement planning a complex issue. With so many factors to consider (e.g. retirement age, inflation, income "
    "needed, life expectancy, rates of return, risk tolerance), many are overwhelmed by the complexity of the "
    "process. For example, how does changing the retirement age (one retirement factor) change the additional "
    "monthly savings needed? Below are a variety of scenarios that illustrate how changing a particular factor "
    "affects the additional savings calculations needed for retirement. In the charts below, unless otherwise "
    "noted, the middle bar represents the current scenario. The bars on either side represent what happens to the "
    "additional savings needed when the illustrated factor is changed.";

std::vector<FieldDef> OneChartFields() {
  std::vector<FieldDef> fields;
  for (int i = 0; i < 10; ++i) {
    const std::string suffix = SolutionReportSuffix(static_cast<TRetireSavingsSolution>(i));
    fields.push_back({"Title_" + suffix, FieldType::String});
    fields.push_back({"Descrip_" + suffix, FieldType::Memo});
  }
  return fields;
}

bool StartsWithText(std::string_view aText, std::string_view aPrefix) {
  return aText.size() >= aPrefix.size() && SameText(std::string(aText.substr(0, aPrefix.size())), std::string(aPrefix));
}

}  // namespace

TdmDBCalcSavingsAnalysis::TdmDBCalcSavingsAnalysis(TdmDBCalcs* aGACalcs, bool aHasSpouse) : FHasSpouse(aHasSpouse) {
  for (const report::PipelineDecl& decl : Declarations()) {
    report::JitPipeline* pipe = decl.Name == plSavingsAnalysis.Name()          ? &plSavingsAnalysis
                                : decl.Name == plGASavingsAnalysisCurrent.Name() ? &plGASavingsAnalysisCurrent
                                                                                 : &plSavingsAnalysis_OneChart;
    for (const FieldDef& f : decl.Fields) pipe->AddField(f);
  }
  plSavingsAnalysis.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return SavingsAnalysisField(f); };
  plSavingsAnalysis.OnGetFieldAsPicture = [this](report::JitPipeline& aPipe, std::string_view f) {
    const int i = aPipe.RecordIndex();
    if (!SameText(std::string(f), "Chart") || i < 0 || i >= static_cast<int>(FPrintingOptions.size())) return report::FieldPicture{};
    return FPrintingOptions[static_cast<std::size_t>(i)].Picture;
  };
  plGASavingsAnalysisCurrent.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return CurrentField(f); };
  plSavingsAnalysis_OneChart.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return OneChartField(f); };
  plSavingsAnalysis_OneChart.SetRecordCount(1);
  if (aGACalcs) plGASavingsAnalysisCurrent.SetMaster(&aGACalcs->plGapClientSpouse, "CS_ID");
}

report::PipelineDecls TdmDBCalcSavingsAnalysis::Declarations() {
  static const report::PipelineDecls decls = {
      {"plSavingsAnalysis",
       {{"RecIdx", FieldType::Integer}, {"CS_ID", FieldType::Integer}, {"ClientSpouseName", FieldType::String},
        {"Scenario", FieldType::Integer}, {"Title", FieldType::String}, {"Description", FieldType::Memo},
        {"Chart", FieldType::Graphic}, {"PageHeader", FieldType::Memo}, {"IsLastGroup", FieldType::Boolean},
        {"ChartHeight", FieldType::Double}}},
      {"plGASavingsAnalysisCurrent", {{"CS_ID", FieldType::Integer}, {"Description", FieldType::Memo}}},
      {"plSavingsAnalysis_OneChart", OneChartFields()},
  };
  return decls;
}

std::vector<report::Pipeline*> TdmDBCalcSavingsAnalysis::Pipelines() {
  return {&plSavingsAnalysis, &plGASavingsAnalysisCurrent, &plSavingsAnalysis_OneChart};
}

const TRetirementScenario* TdmDBCalcSavingsAnalysis::GetScenarios(TRetireSavingsSolution aFactor) const {
  for (const TRetirementScenario& s : FPrintingOptions)
    if (s.Scenario == aFactor) return &s;
  return nullptr;
}

void TdmDBCalcSavingsAnalysis::BeforePrint() {
  plSavingsAnalysis.SetRecordCount(static_cast<int>(FPrintingOptions.size()));
  plGASavingsAnalysisCurrent.SetRecordCount(!FCurrDescrip[csSpouse].empty()  ? 2
                                            : !FCurrDescrip[csClient].empty() ? 1
                                                                              : 0);
  FPageHeader = kPageHeader;
  if (FHasSpouse) FPageHeader += " Additional savings occurs until the first retirement.";
}

std::string TdmDBCalcSavingsAnalysis::Tags(const std::string& aText) const {
  return ReplaceReportTags(aText, ReportVariable);
}

Variant TdmDBCalcSavingsAnalysis::SavingsAnalysisField(std::string_view aField) {
  const std::string f(aField);
  const int i = plSavingsAnalysis.RecordIndex();
  if (SameText(f, "PageHeader")) return Variant(FPageHeader);
  if (SameText(f, "RecIdx")) return Variant(i);
  if (SameText(f, "ChartHeight")) return Variant(FChartHeight);
  const bool inList = i >= 0 && i < static_cast<int>(FPrintingOptions.size());
  if (SameText(f, "IsLastGroup"))
    return Variant(FPrintingOptions.empty() ||
                   (inList && FPrintingOptions.back().CS == FPrintingOptions[static_cast<std::size_t>(i)].CS));
  if (!inList) return Variant(std::string());
  const TRetirementScenario& s = FPrintingOptions[static_cast<std::size_t>(i)];
  if (SameText(f, "CS_ID")) return Variant(static_cast<int>(s.CS));
  if (SameText(f, "Scenario")) return Variant(static_cast<int>(s.Scenario));
  if (SameText(f, "Title")) return Variant(s.Title);
  if (SameText(f, "Description")) return Variant(Tags(s.Descrip));
  if (SameText(f, "ClientSpouseName")) {
    std::string name = FirstName ? FirstName(s.CS) : std::string();
    if (name.empty()) name = s.CS == csClient ? "the Client" : "the Spouse";
    return Variant(name);
  }
  return Variant(std::string());
}

Variant TdmDBCalcSavingsAnalysis::CurrentField(std::string_view aField) {
  const std::string f(aField);
  const int i = plGASavingsAnalysisCurrent.RecordIndex();
  if (SameText(f, "CS_ID")) return Variant(i);
  if (SameText(f, "Description")) {
    if (i == 0 || i == 1) return Variant(Tags(FCurrDescrip[static_cast<std::size_t>(i)]));
    return Variant(std::string("Error in accessing data"));
  }
  return Variant(std::string());
}

Variant TdmDBCalcSavingsAnalysis::OneChartField(std::string_view aField) {
  for (int i = 0; i < 10; ++i) {
    const auto factor = static_cast<TRetireSavingsSolution>(i);
    const std::string suffix = SolutionReportSuffix(factor);
    for (const char* prefix : {"Title_", "Descrip_"}) {
      if (!StartsWithText(aField, prefix) || !SameText(std::string(aField.substr(std::string_view(prefix).size())), suffix))
        continue;
      const TRetirementScenario* s = GetScenarios(factor);
      if (!s) return Variant(std::string());
      return Variant(prefix[0] == 'T' ? s->Title : Tags(s->Descrip));
    }
  }
  return Variant(std::string());
}

}  // namespace kivu
