#pragma once
// TdmRMD: the RMD calculator's client record (one RMDInfo row per client,
// read by its client id) and its report data: the prompts of the inputs,
// the quick-calculation rows, the header values and the projected years.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datamodules/master_report_pipelines.h"
#include "datamodules/report_row_lists.h"
#include "reports/pipeline/pipeline.h"
#include "shared/owned_list.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBAccess;
class TDBDataSet;
class TRMDAccount;
class TRMDSetup;

enum TRMDPromptType : int { rmdptHeader, rmdptNormal, rmdptCheckBox };

struct TRMDPrompt {
  TRMDPromptType FPromptType = rmdptNormal;
  std::string FPromptLabel, FPromptValue;
  bool FCheckBoxChecked = false;
};

class TRMDPrompts : public TOwnedList<TRMDPrompt> {
public:
  TRMDPrompt* Add(TRMDPromptType aType);
  TRMDPrompt* Add(const std::string& aHeader);
  TRMDPrompt* Add(const std::string& aLabel, const std::string& aValue);
};

// The header values of the window, as the report reads them.
struct TRMDCalcValues {
  std::string RMDFirstYearLabel, BenesDOBPic, ActBalanceLabel, ActDepIncValuePic, RemainingDistributionLabel,
      RemainingDistribution, Dec311986Balance_Pic, BenesLifeExpectPic, ClientsAge, BenesAge, ClientsLifeExpectAge,
      BenesLifeExpectAge;
  double RMDFirstYear = 0;
  double TotalYTDDistributions_Calc = 0;
};

// What a new row takes from the open client.
struct TRMDNewRowValues {
  std::int64_t ClientID = 0;
  int RetireAge = 0;
  TDateTime SpouseDOB = 0;
};

class TdmRMD {
public:
  TdmRMD(TDBAccess& aDB, TRMDAccount& aAccount, TRMDSetup& aSetup);
  ~TdmRMD();

  // The client's row, or a new one with the calculator's defaults.
  void LoadClient(const TRMDNewRowValues& aClient);
  // Posts the row when it is being edited or inserted, and commits.
  void SaveClient();
  bool Editing() const;
  TDBDataSet& dsRMD() const { return *FRMDInfo; }

  TRMDPrompts& Prompts() { return FPrompts; }
  TTwoDataColumnItems& QuickCalcs() { return FQuickCalcs; }
  TRMDCalcValues& CalcValues() { return FCalcValues; }

  // Sets the record counts of the report pipelines.
  void PreparePrint();
  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();

private:
  void NewRecord(TDBDataSet& aDS);
  Variant ConfigValue(std::string_view aField) const;
  Variant CalcsValue(std::string_view aField) const;
  Variant YearValue(int aIndex, std::string_view aField) const;
  Variant DetailValue(int aIndex, std::string_view aField) const;

  TDBAccess* FDB;
  TRMDAccount* FAccount;
  TRMDSetup* FSetup;
  std::unique_ptr<TDBDataSet> FRMDInfo;
  TRMDNewRowValues FNewRow;
  TRMDPrompts FPrompts;
  TTwoDataColumnItems FQuickCalcs;
  TRMDCalcValues FCalcValues;
  TCurrentRowSource FRMDRow;
  report::DataSetPipeline plRMD;
  TOnDemandPipeline plRMDConfig, plRMDCalcs;
  report::JitPipeline plRMDPrompts, plRMDQuickCalcs, plRMDYears;
  // The grid's rows: one per projected year, amounts as numbers.
  report::JitPipeline plRMDDetails;
};

}  // namespace kivu
