#include "gap_core/print_data/general_overview_dm.h"

#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldDef;
using report::FieldType;

std::vector<FieldDef> LineFields(bool aNotation, bool aOneValue) {
  std::vector<FieldDef> f;
  if (aNotation) f.push_back({"Notation", FieldType::String, 0});
  f.push_back({"Caption", FieldType::String, 0});
  f.push_back({"Indent", FieldType::String, 0});
  f.push_back({"ShowTotalLine", FieldType::Boolean, 0});
  f.push_back({"ShowPlusSign", FieldType::Boolean, 0});
  if (aOneValue) {
    f.push_back({"Value", FieldType::String, 0});
  } else {
    f.push_back({"Value1", FieldType::String, 0});
    f.push_back({"Value2", FieldType::String, 0});
  }
  f.push_back({"BoldLine", FieldType::Boolean, 0});
  return f;
}

}  // namespace

TdmRetireGeneralOverview::TdmRetireGeneralOverview() {
  const auto wire = [this](report::JitPipeline& aPipe, TGeneralValueType aType, bool aNotation, bool aOneValue) {
    for (FieldDef& f : LineFields(aNotation, aOneValue)) aPipe.AddField(std::move(f));
    aPipe.OnGetFieldValue = [this, aType](report::JitPipeline& aP, std::string_view aField) {
      return LineValue(aType, aP.RecordIndex(), aField);
    };
  };
  wire(plGONeeds, gvtIncomeNeeded, false, false);
  wire(plGOIncomes, gvtIncomeSource, true, false);
  wire(plGOSolutions, gvtSavingsSolution, true, true);
  const report::PipelineDecls decls = Declarations();
  for (const auto& f : decls.back().Fields) plGOData.AddField(f);
  plGOData.SetRecordCount(1);
  plGOData.OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    if (aP.RecordIndex() != 0) return Variant::Null();
    if (SameText(aField, "AvgMonthlyNeed")) return IncomeNeedAllYears;
    if (SameText(aField, "ShowShortfallPercent")) return ShowShortfallPercent;
    if (SameText(aField, "AvgShortfallFirstYear")) return AvgShortfallFirstYear;
    if (SameText(aField, "AvgShortfallAllYears")) return AvgShortfallAllYears;
    return Variant::Null();
  };
}

report::PipelineDecls TdmRetireGeneralOverview::Declarations() {
  return {{"plGONeeds", LineFields(false, false)},
          {"plGOIncomes", LineFields(true, false)},
          {"plGOSolutions", LineFields(true, true)},
          {"plGOData",
           {{"AvgMonthlyNeed", FieldType::String, 0},
            {"ShowShortfallPercent", FieldType::Boolean, 0},
            {"AvgShortfallFirstYear", FieldType::String, 0},
            {"AvgShortfallAllYears", FieldType::String, 0}}}};
}

std::vector<report::JitPipeline*> TdmRetireGeneralOverview::Pipelines() {
  return {&plGONeeds, &plGOIncomes, &plGOSolutions, &plGOData};
}

TGeneralReportLines& TdmRetireGeneralOverview::Lines(TGeneralValueType aType) {
  return aType == gvtIncomeNeeded ? FNeeds : aType == gvtIncomeSource ? FIncomes : FSolutions;
}

const TGeneralReportLines& TdmRetireGeneralOverview::GetLines(TGeneralValueType aType) const {
  return aType == gvtIncomeNeeded ? FNeeds : aType == gvtIncomeSource ? FIncomes : FSolutions;
}

void TdmRetireGeneralOverview::Clear() {
  FNeeds.clear();
  FIncomes.clear();
  FSolutions.clear();
  IncomeNeedAllYears = "N/A";
  AvgShortfallFirstYear.clear();
  AvgShortfallAllYears.clear();
}

TGeneralReportLine& TdmRetireGeneralOverview::AddNotation(TGeneralValueType aType, const std::string& aNotation) {
  auto line = std::make_unique<TGeneralReportLine>();
  line->Notation = aNotation;
  return *Lines(aType).emplace_back(std::move(line));
}

TGeneralReportLine& TdmRetireGeneralOverview::AddLine(TGeneralValueType aType, bool aIndent,
                                                      const std::string& aCaption, const std::string& aValue1,
                                                      const std::string& aValue2) {
  auto line = std::make_unique<TGeneralReportLine>();
  (aIndent ? line->Indent : line->Caption) = aCaption;
  line->Value1 = aValue1;
  line->Value2 = aValue2;
  return *Lines(aType).emplace_back(std::move(line));
}

TGeneralReportLine& TdmRetireGeneralOverview::AddLine(TGeneralValueType aType, bool aIndent,
                                                      const std::string& aCaption, const std::string& aValue1) {
  return AddLine(aType, aIndent, aCaption, aValue1, std::string());
}

void TdmRetireGeneralOverview::AddPlusToLastLine(TGeneralValueType aType) {
  TGeneralReportLines& lines = Lines(aType);
  if (lines.size() >= 2) lines.back()->ShowPlusSign = true;
}

void TdmRetireGeneralOverview::AddTotalLineToLastLine(TGeneralValueType aType) {
  TGeneralReportLines& lines = Lines(aType);
  if (lines.size() >= 2) lines.back()->ShowTotalLine = true;
}

void TdmRetireGeneralOverview::BeforePrint() {
  plGONeeds.SetRecordCount(static_cast<int>(FNeeds.size()));
  plGOIncomes.SetRecordCount(static_cast<int>(FIncomes.size()));
  plGOSolutions.SetRecordCount(static_cast<int>(FSolutions.size()));
}

Variant TdmRetireGeneralOverview::LineValue(TGeneralValueType aType, int aIndex, std::string_view aField) const {
  const TGeneralReportLines& lines = GetLines(aType);
  if (aIndex < 0 || aIndex >= static_cast<int>(lines.size())) return Variant::Null();
  const TGeneralReportLine& l = *lines[static_cast<size_t>(aIndex)];
  if (SameText(aField, "Notation") && aType != gvtIncomeNeeded) return l.Notation;
  if (SameText(aField, "Caption")) return l.Caption;
  if (SameText(aField, "Indent")) return l.Indent;
  if (SameText(aField, "ShowTotalLine")) return l.ShowTotalLine;
  if (SameText(aField, "ShowPlusSign")) return l.ShowPlusSign;
  if (SameText(aField, "BoldLine")) return l.BoldLine;
  if (aType == gvtSavingsSolution) {
    if (SameText(aField, "Value")) return l.Value1;
  } else {
    if (SameText(aField, "Value1")) return l.Value1;
    if (SameText(aField, "Value2")) return l.Value2;
  }
  return Variant::Null();
}

}  // namespace kivu
