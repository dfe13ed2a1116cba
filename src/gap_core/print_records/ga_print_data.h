#pragma once
// Everything the gap-analysis report prints, gathered before the report
// runs; cleared and refilled in every print preparation.
#include "gap_core/print_records/db_print_records.h"
#include "gap_core/print_records/dc_print_records.h"
#include "gap_core/print_records/ga_client_report_records.h"

namespace kivu {

class TGAPrintData {
public:
  TGAClientReportRecords PersonInfo;
  TDBOptionGridRecords DBOptionGrid;
  TDBActInfoList DBPrimaryOptionList;
  TDBOptionToPrintList DBOptions;
  TDCDataList DCData;
  TGAClientReportRecords RiskProfileData;  // cleared by its own filler
  TDBPostCalcDetails DBPostCalcDetails;
  void Clear();
};

}  // namespace kivu
