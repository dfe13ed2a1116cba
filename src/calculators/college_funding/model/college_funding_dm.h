#pragma once
// The college funding calculator's data module: the client's record (one
// CollegeInfo row whose Data holds the record text) and the printed report's
// items and rows.
#include <cstdint>
#include <string>

#include "calculators/college_funding/model/college_report_data.h"

namespace kivu {

class TDBAccess;
class TCollegeFundingCalc;

// The client's record into the model: the record text when the client has
// a row, else the model's defaults with one new student.
void LoadCollegeRecord(TDBAccess& aDB, std::int64_t aClientID, TCollegeFundingCalc& aCalc);
// The model's record text into the client's row (an update, or an insert
// with a key from GEN_COLLEGE_ID when the client has none), in one write
// transaction.
void SaveCollegeRecord(TDBAccess& aDB, std::int64_t aClientID, const TCollegeFundingCalc& aCalc);

class TdmCollegeFunding {
public:
  // The current client of the main data module.
  void LoadData(TCollegeFundingCalc& aCalc);
  void SaveData(const TCollegeFundingCalc& aCalc);
  void SetData(TCollegeFundingCalc* aCalc) { FData = aCalc; }
  TCollegeFundingCalc* Data() const { return FData; }
  // Whether the annual rows are printed (the result grid's choice).
  void SetGridData(bool aAnnual) { FGridData = aAnnual; }
  // The report items and record counts from the model set into the module.
  void PreparePrint();
  TCollegeReportData& ReportData() { return FReportData; }

private:
  TCollegeFundingCalc* FData = nullptr;
  bool FGridData = false;
  TCollegeReportData FReportData;
};

// The single data module, made on first use.
TdmCollegeFunding& GetCollegeFundingDM();

}  // namespace kivu
