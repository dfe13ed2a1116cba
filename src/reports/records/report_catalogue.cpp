#include "reports/records/report_catalogue.h"

#include "shared/text_utils.h"

namespace kivu {

std::string CaptionWithoutNote(const std::string& aCaption) {
  const size_t open = aCaption.find('{');
  if (open == std::string::npos) return aCaption;
  const size_t close = aCaption.find('}', open);
  if (close == std::string::npos) return aCaption;
  return Trim(aCaption.substr(0, open) + aCaption.substr(close + 1));
}

void TCalculatorReport::Assign(const TCalculatorReport& aReport) {
  ReportID = aReport.ReportID;
  Name = aReport.Name;
  RadioGroup = aReport.RadioGroup;
  PrintStandalone = aReport.PrintStandalone;
  Required = aReport.Required;
  Orientation = aReport.Orientation;
  ReportSource = aReport.ReportSource;
  Properties = aReport.Properties;
  Visible = aReport.Visible;
  SectionName = aReport.SectionName;
  Params = aReport.Params;
  INIFileName = aReport.INIFileName;
  ReportFileName = aReport.ReportFileName;
  CustomReportSettings = aReport.CustomReportSettings;
  CustomPrinterCfg = aReport.CustomPrinterCfg;
  ClearParentMargins = aReport.ClearParentMargins;
  ParentReportID = aReport.ParentReportID;
  IsParentReport = aReport.IsParentReport;
  FixedOrientation = aReport.FixedOrientation;
  RevisedDate = aReport.RevisedDate;
  IncludeInTOC = aReport.IncludeInTOC;
  AllowTOC = aReport.AllowTOC;
}

void TCalculatorReport::SetValues(const std::string& aReportID, const std::string& aProperties,
                                  const std::string& aCaption, const std::string& aParams, TDateTime aRevisedDate,
                                  bool aRequired, bool aPrintStandalone, const std::string& aRadioGroup,
                                  TKIVUReportSource aReportSource, bool aVisible, bool aClearParentMargins,
                                  bool aIsParentReport, const std::string& aParentReportID, bool aFixedOrientation,
                                  int aOrientation, bool aAllowTOC) {
  ReportID = aReportID;
  Properties = aProperties;
  if (!aCaption.empty()) Name = CaptionWithoutNote(aCaption);
  Params = aParams;
  RevisedDate = aRevisedDate;
  Required = aRequired;
  PrintStandalone = aPrintStandalone;
  RadioGroup = aRadioGroup;
  ReportSource = aReportSource;
  Visible = aVisible;
  ClearParentMargins = aClearParentMargins;
  IsParentReport = aIsParentReport;
  ParentReportID = aParentReportID;
  FixedOrientation = aFixedOrientation;
  Orientation = aOrientation;
  AllowTOC = aAllowTOC;
}

int TKIVUReports::Add(std::unique_ptr<TCalculatorReport> aReport) {
  TOwnedList::Add(std::move(aReport));
  return Count() - 1;
}

TCalculatorReport* TKIVUReports::Add() { return AddNew(); }

void TKIVUReports::Insert(int aIndex, std::unique_ptr<TCalculatorReport> aReport) {
  TOwnedList::Insert(aIndex, std::move(aReport));
}

TCalculatorReport* TKIVUReports::Insert(int aIndex) {
  return TOwnedList::Insert(aIndex, std::make_unique<TCalculatorReport>());
}

int TKIVUReports::GetReportIdxByID(const std::string& aID) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->ReportID, aID)) return i;
  return -1;
}

TCalculatorReport* TKIVUReports::GetReportByID(const std::string& aID) const {
  const int i = GetReportIdxByID(aID);
  return i < 0 ? nullptr : Items(i);
}

bool TKIVUReports::RemoveByID(const std::string& aID) {
  const int i = GetReportIdxByID(aID);
  if (i < 0) return false;
  Delete(i);
  return true;
}

bool TKIVUReports::GetHasStandaloneReports() const {
  for (auto* r : *this)
    if (r->PrintStandalone) return true;
  return false;
}

bool TKIVUReportCategory::OnlyRequiedReports() const {
  for (auto* r : FReports)
    if (!r->Required) return false;
  return true;
}

void TKIVUReportCategory::GetRadioGroupNames(std::vector<std::string>& aNames) const {
  for (auto* r : FReports)
    if (!r->RadioGroup.empty()) aNames.push_back(r->RadioGroup);
}

void TKIVUReportCategory::SortReportList(const std::vector<std::string>& aReportIDs) {
  int n = 0;
  for (const std::string& id : aReportIDs) {
    const int i = FReports.GetReportIdxByID(id);
    if (i < 0) continue;
    FReports.Move(i, n);
    ++n;
  }
}

TKIVUReportCategory* TKIVUReportCategories::Add(const std::string& aName) {
  if (TKIVUReportCategory* existing = ByName(aName)) return existing;
  return AddNew(aName);
}

TKIVUReportCategory* TKIVUReportCategories::Insert(int aIndex, const std::string& aName) {
  return TOwnedList::Insert(aIndex, std::make_unique<TKIVUReportCategory>(aName));
}

bool TKIVUCalculatorReport::HasReports() const {
  for (auto* c : FCategories)
    if (c->HasReports()) return true;
  return false;
}

int TKIVUCalculatorReport::PrimaryOrientation() const {
  int portrait = 0, landscape = 0;
  for (auto* c : FCategories)
    for (auto* r : c->Reports()) {
      if (r->Orientation == 0) ++portrait;
      else if (r->Orientation == 1) ++landscape;
    }
  return portrait > landscape ? 0 : 1;
}

int TKIVUCalculatorReport::RadioGroupCount() const {
  std::vector<std::string> names;
  for (auto* c : FCategories) c->GetRadioGroupNames(names);
  return static_cast<int>(names.size());
}

TCalculatorReport* TKIVUCalculatorReport::GetReportByID(const std::string& aID) const {
  for (auto* c : FCategories)
    if (TCalculatorReport* r = c->Reports().GetReportByID(aID)) return r;
  return nullptr;
}

int TKIVUCalculatorReport::ReportCount() const {
  int count = 0;
  for (auto* c : FCategories) count += c->Reports().Count();
  return count;
}

bool TKIVUCalculatorReport::RemoveReportByID(const std::string& aID) {
  for (auto* c : FCategories)
    if (c->Reports().RemoveByID(aID)) return true;
  return false;
}

TKIVUCalculatorReport* TKIVUCalculatorReports::Add(TfrmKIVUPrintable* aCalculator, const std::string& aReportType,
                                                   const std::string& aDescription) {
  return AddNew(aCalculator, aDescription, aReportType);
}

TCalculatorReport* TKIVUCalculatorReports::FindReportByID(const std::string& aID) const {
  for (auto* e : *this)
    if (TCalculatorReport* r = e->GetReportByID(aID)) return r;
  return nullptr;
}

TKIVUCalculatorReport* TKIVUCalculatorReports::GetCalculatorByID(const std::string& aID) const {
  for (auto* e : *this)
    if (e->GetReportByID(aID)) return e;
  return nullptr;
}

TKIVUReportCategory* TKIVUCalculatorReports::GetRptCategoryByID(const std::string& aID) const {
  for (auto* e : *this)
    for (auto* c : e->Categories())
      if (c->Reports().GetReportByID(aID)) return c;
  return nullptr;
}

bool TKIVUCalculatorReports::HasRadioGroups() const {
  for (auto* e : *this)
    if (e->RadioGroupCount() > 0) return true;
  return false;
}

bool TSelectedReport::SameReportID(const Variant& aReportID) const {
  if (aReportID.IsNull()) return FReportID.IsNull();
  return SameText(AssignVarStr(FReportID), AssignVarStr(aReportID));
}

}  // namespace kivu
