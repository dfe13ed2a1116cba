#pragma once
// What the college funding report prints: the report items (headers and
// caption/value rows, built from the model before a print run) and the
// pipelines the report template reads.
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

class TCollegeFundingCalc;
class TCollegeCashFlows;

// The text under the chart, on the Chart page and in the report.
const std::string& CollegeChartFooter();

enum TCollegeRecordType : int { crtHeader, crtSubHeader, crtTeriary, crtHighlight, crtData, crtNote };

struct TCollegePrintItem {
  TCollegeRecordType FRecType = crtData;
  std::string FCaption, FValue, FCaption2, FValue2;
  bool FUnderlineCaption2 = false, FUnderlineCaption1 = false, FBoldCaption2 = false, FBoldCaption1 = false;
  int FGroupID = 0;
};

class TCollegePrintItems {
public:
  void Clear() { FItems.clear(), FGroupID = 0; }
  TCollegePrintItem& Add1stHeader(const std::string& aCaption);
  TCollegePrintItem& Add2ndHeader(const std::string& aCaption);
  TCollegePrintItem& Add3rdHeader(const std::string& aCaption);
  TCollegePrintItem& Add4thHeader(const std::string& aCaption);
  TCollegePrintItem& Add(const std::string& aCaption, const std::string& aValue);
  TCollegePrintItem& Add(const std::string& aCaption, const std::string& aValue, const std::string& aCaption2,
                         const std::string& aValue2);
  TCollegePrintItem& AddNote(const std::string& aCaption, const std::string& aValue);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TCollegePrintItem& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }

private:
  TCollegePrintItem& Append(TCollegeRecordType aType, const std::string& aCaption);
  std::vector<TCollegePrintItem> FItems;
  int FGroupID = 0;
};

class TCollegeReportData {
public:
  TCollegeReportData();
  // Fills the items and the record counts from the calculated model; the
  // annual rows are printed when aAnnual is set, else the monthly ones.
  void PreparePrint(const TCollegeFundingCalc& aCalc, bool aAnnual);
  const TCollegePrintItems& PrintItems() const { return FPrintItems; }
  std::vector<report::Pipeline*> Pipelines();
  static report::PipelineDecls Declarations();

private:
  Variant DataValue(std::string_view aField) const;
  Variant CashflowValue(std::string_view aField) const;
  Variant StudentValue(std::string_view aField) const;
  Variant FundingGridValue(std::string_view aField) const;

  TCollegePrintItems FPrintItems;
  const TCollegeFundingCalc* FData = nullptr;
  bool FGridData = false;
  report::JitPipeline plCollegeData{"plCollegeData"}, plCollegeCashflow{"plCollegeCashflow"},
      plCollegeStudents{"plCollegeStudents"}, plCollegeOverivew{"plCollegeOverivew"},
      plCollegeFundingGrid{"plCollegeFundingGrid"}, plCollegeMonths{"plCollegeMonths"};
};

}  // namespace kivu
