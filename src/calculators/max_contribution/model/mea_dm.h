#pragma once
// TdmMEA: the MAC calculator's client record (one MEAInfo row per client),
// its worksheet run, the printed inputs and the report pipelines.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calculators/max_contribution/model/mea_457_history.h"
#include "calculators/max_contribution/model/mea_worksheet.h"
#include "datamodules/master_report_pipelines.h"
#include "reports/pipeline/pipeline.h"
#include "shared/owned_list.h"

namespace kivu {

class TDBAccess;
class TDBDataSet;
class TMEAInputClass;
class TMEASetup;

enum TMEAInputRowType : int {
  mitData, mitSubHeader, mit457HistoricalWIthContrib, mit457HistoricalNoContrib, mitEmloyHistory, mitContribs
};

struct TMEAInput {
  TMEAInputRowType FRowType = mitData;
  std::string FCaption, FFootnoteNumber, FValue;
  bool FIndent = false;
};

class TMEAInputs : public TOwnedList<TMEAInput> {
public:
  TMEAInput* Add(const std::string& aCaption, const std::string& aValue);
  TMEAInput* Add(TMEAInputRowType aRowType);
  TMEAInput* Add(const std::string& aSubHeader);
};

// What a new row takes from the open client.
struct TMEANewRowValues {
  std::int64_t ClientID = 0;
  int RetireAge = 0;
};

// What the printed inputs and report values take from outside the record.
struct TMEAPrintContext {
  std::string PlanName;
  TDateTime DOB = 0;
  // The client has an employment-tier history and the years of service are derived.
  bool HasEmploymentHistory = false;
};

class TdmMEA {
public:
  TdmMEA(TDBAccess& aDB, TMEASetup& aSetup);
  ~TdmMEA();

  // The client's row, or a new one with the calculator's defaults (posted).
  void LoadClient(const TMEANewRowValues& aClient);
  // Posts the row when it is being edited or inserted, and commits.
  void SaveClient();
  bool Editing() const;
  TDBDataSet& dsMEA() const { return *FMEAInfo; }

  void SetMEAInput(TMEAInputClass* aInput) { FMEAInput = aInput; }
  TMEAInputClass* MEAInput() const { return FMEAInput; }
  void SetPrintContext(const TMEAPrintContext& aContext) { FContext = aContext; }

  // The worksheet, the 457 history for the report, the printed inputs and
  // the record counts of the pipelines.
  void Calculate();
  TMEAWorksheet& Worksheet() { return FWorksheet; }
  TMEAInputs& Inputs() { return FInputs; }
  TMEA457HistoricComps& HistoricContrib() { return F457_HistoricContrib; }
  double Four57_UnusedContrib() const { return F457_UnusedContrib; }

  // The record's lookup lists: ID (0-based position) and text of the
  // age-50 catch-up accounts and of the pre-2002 catch-up elections.
  using TLookupRows = std::vector<std::pair<int, std::string>>;
  const TLookupRows& MatureSaverLookup() const { return FMatureSaverLookup; }
  const TLookupRows& CatchupElectionLookup() const { return FCatchupElectionLookup; }

  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();
  // A value of plMEAValues (field names without regard to case).
  Variant ValuesValue(std::string_view aField) const;

private:
  void NewRecord(TDBDataSet& aDS);
  void BuildInputs();
  Variant ItemValue(const TMEAPrintItems& aItems, int aIndex, std::string_view aField) const;
  Variant EmployHistoryValue(int aIndex, std::string_view aField) const;
  Variant HistoricValue(int aIndex, std::string_view aField) const;
  Variant InputValue(int aIndex, std::string_view aField) const;
  std::string FieldText(const char* aName) const;
  int FieldInt(const char* aName, int aDefault = 0) const;

  TDBAccess* FDB;
  TMEASetup* FSetup;
  TMEAInputClass* FMEAInput = nullptr;
  std::unique_ptr<TDBDataSet> FMEAInfo;
  TMEANewRowValues FNewRow;
  TMEAPrintContext FContext;
  TMEAWorksheet FWorksheet;
  TMEAInputs FInputs;
  TLookupRows FMatureSaverLookup, FCatchupElectionLookup;
  TMEA457HistoricComps F457_HistoricContrib;
  double F457_UnusedContrib = 0;
  TCurrentRowSource FMEARow;
  report::DataSetPipeline plMEA;
  report::JitPipeline plMEACalcsLeftColumn, plMEACalcsRightColumn, plMEAOverviewLeftColumn, plMEAOverviewRightColumn,
      plMEAEmployHistory, plMEA457HistoricContrib, plMEAInputs;
  TOnDemandPipeline plMEAConfig, plMEAValues;
};

}  // namespace kivu
