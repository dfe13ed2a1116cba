#pragma once
// TdmInterestCalc: what the interest calculator's reports read. The window
// copies its display settings in before printing; the rows come straight
// from the window's models, so a report shows the grid's edits as well.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/interest_calculator/model/int_calc.h"
#include "datamodules/master_report_pipelines.h"
#include "datamodules/report_row_lists.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TDBDataSet;

// The disclaimer printed with every interest illustration.
const std::string& InterestCalcDisclaimer();
// The opening paragraph of an illustration of this kind of fund.
std::string InterestCalcIntroduction(TIntCalcTypeOfFund aFund);

class TdmInterestCalc {
public:
  TdmInterestCalc(const TIntCalcClass& aCalc1, const TIntCalcClass& aCalc2, const TIntCalcClass& aDistCalc);
  ~TdmInterestCalc();

  // The client's record that plInterest reads.
  void SetRecord(TDBDataSet& aRecord);

  TIntCalcTypeOfFund CalcType = tofFutureValue;
  TIntCalcCalculateInterestField CalcField = cifFutureValue;
  TIntCalcDistCalcOption DistCalcField = icdcoPayment;
  TIntCalcGridDisplayType GridDisplayType = gdtAnnual;
  bool UseTaxRate = false;
  bool Show2ndAct = false;
  double PaycheckValue = 0;
  double PercentOfPaycheck = 0;

  // The input lines and the rows to print, from the settings above and the
  // record's values.
  void PreparePrint();
  const TPromptItems& InputData() const { return FInputData; }
  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();

private:
  void FillInputData();
  Variant ConfigValue(std::string_view aField) const;
  Variant YearValue(int aIndex, std::string_view aField) const;
  Variant DistValue(int aIndex, std::string_view aField) const;
  const TIntCalcDeposits& Rows(const TIntCalcClass& aCalc) const;
  double Field(const char* aName) const;

  const TIntCalcClass* FCalc1;
  const TIntCalcClass* FCalc2;
  const TIntCalcClass* FDistCalc;
  TDBDataSet* FRecord = nullptr;
  bool FUseDates = false;
  TPromptItems FInputData;
  std::unique_ptr<TCurrentRowSource> FRecordRows;
  std::unique_ptr<report::DataSetPipeline> FInterest;
  TOnDemandPipeline plIntCalcConfig;
  TPromptItemsPipeline plCalcData;
  report::JitPipeline plYears, plYearsDist;
};

}  // namespace kivu
