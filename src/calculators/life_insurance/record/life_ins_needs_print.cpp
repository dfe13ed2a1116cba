#include "calculators/life_insurance/record/life_ins_needs_print.h"

#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

void TLifeInsNeedPrintValues::Clear() {
  FGroup = 0;
  FItems.clear();
  Colleges.clear();
  TotalNeed.clear();
  TotalNeedPrompt.clear();
}

void TLifeInsNeedPrintValues::AddSubtitle(const std::string& aCaption, const std::string& aSubtotal) {
  ++FGroup;
  TLifeInsNeedPrintValue& v = FItems.emplace_back();
  v.Id = FGroup;
  v.ShowSubHeader = true;
  v.SubHeader = aCaption;
  v.Value = aSubtotal;
  v.ShowCategorySubTotal = !aSubtotal.empty();
}

TLifeInsNeedPrintValue& TLifeInsNeedPrintValues::AddConfig(const std::string& aCaption, const std::string& aValue) {
  TLifeInsNeedPrintValue& v = FItems.emplace_back();
  v.Id = FGroup;
  v.Description = aCaption;
  v.Value = aValue;
  v.ShowConfig = true;
  return v;
}

void TLifeInsNeedPrintValues::AddPrompt(const std::string& aCaption, const std::string& aValue) {
  TLifeInsNeedPrintValue& v = FItems.emplace_back();
  v.Id = FGroup;
  v.Description = aCaption;
  v.Value = aValue;
  v.ShowPrompt = true;
}

namespace {

const char* const kValueFields[] = {"ID",       "ShowSubHeader",   "SubHeader",  "Description",
                                    "Value",    "ShowValue",       "ShowCategorySubTotal", "ShowPrompt",
                                    "ShowCollegeGrid", "ShowConfig", "TotalNeedPrompt", "TotalNeed"};
const char* const kCollegeFields[] = {"Name", "DOB", "StartAge", "YearsInCollege", "AnnualCost", "LifeInsNeeded"};

}  // namespace

TdmLifeInsNeeds::TdmLifeInsNeeds()
    : FplLINValues(std::make_unique<report::JitPipeline>("plLINValues")),
      FplLINColleges(std::make_unique<report::JitPipeline>("plLINColleges")) {
  for (const report::PipelineDecl& decl : Declarations()) {
    report::JitPipeline& p = decl.Name == "plLINValues" ? *FplLINValues : *FplLINColleges;
    for (const report::FieldDef& f : decl.Fields) p.AddField(f);
  }
  FplLINValues->OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) -> Variant {
    // The total is the report's own, the same on every record; the summary
    // reads it after the last line.
    if (SameText(aField, "TotalNeedPrompt")) return FValues.TotalNeedPrompt;
    if (SameText(aField, "TotalNeed")) return FValues.TotalNeed;
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(FValues.Items().size())) return {};
    const TLifeInsNeedPrintValue& v = FValues.Items()[static_cast<size_t>(i)];
    if (SameText(aField, "ID")) return v.Id;
    if (SameText(aField, "ShowSubHeader")) return v.ShowSubHeader;
    if (SameText(aField, "SubHeader")) return v.SubHeader;
    if (SameText(aField, "Description")) return v.Description;
    if (SameText(aField, "Value")) return v.Value;
    if (SameText(aField, "ShowValue")) return v.ShowValue;
    if (SameText(aField, "ShowCategorySubTotal")) return v.ShowCategorySubTotal;
    if (SameText(aField, "ShowPrompt")) return v.ShowPrompt;
    if (SameText(aField, "ShowCollegeGrid")) return v.ShowCollegeGrid;
    if (SameText(aField, "ShowConfig")) return v.ShowConfig;
    return {};
  };
  FplLINColleges->OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) -> Variant {
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(FValues.Colleges.size())) return {};
    const TLINCollegePerson& c = FValues.Colleges[static_cast<size_t>(i)];
    if (SameText(aField, "Name")) return c.Name;
    if (SameText(aField, "DOB")) return FormatDateTime("m/d/yyyy", c.DOB);
    if (SameText(aField, "StartAge")) return c.CollegeAge;
    if (SameText(aField, "YearsInCollege")) return c.YearsInCollege;
    if (SameText(aField, "AnnualCost")) return Format("%.0m", {c.CurrentCost});
    if (SameText(aField, "LifeInsNeeded")) return Format("%.0m", {c.LifeInsNeeded});
    return {};
  };
}

TdmLifeInsNeeds::~TdmLifeInsNeeds() = default;

void TdmLifeInsNeeds::PreparePrint() {
  FplLINValues->SetRecordCount(static_cast<int>(FValues.Items().size()));
  FplLINColleges->SetRecordCount(static_cast<int>(FValues.Colleges.size()));
}

std::vector<report::Pipeline*> TdmLifeInsNeeds::Pipelines() const { return {FplLINValues.get(), FplLINColleges.get()}; }

report::PipelineDecls TdmLifeInsNeeds::Declarations() {
  using report::FieldType;
  report::PipelineDecl values{"plLINValues", {}};
  for (const char* f : kValueFields) {
    const std::string name = f;
    const bool flag = name.rfind("Show", 0) == 0;
    values.Fields.push_back({name, name == "ID" ? FieldType::Integer : flag ? FieldType::Boolean : FieldType::String});
  }
  report::PipelineDecl colleges{"plLINColleges", {}};
  for (const char* f : kCollegeFields) {
    const std::string name = f;
    colleges.Fields.push_back(
        {name, name == "StartAge" || name == "YearsInCollege" ? FieldType::Integer : FieldType::String});
  }
  return {values, colleges};
}

}  // namespace kivu
