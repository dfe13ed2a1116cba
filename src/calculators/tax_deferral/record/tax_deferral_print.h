#pragma once
// The report data of the tax deferral calculator: the inputs as captioned
// lines, one column pair (deposits, balance) per shown account and year,
// and each shown account's value after taxes at the end.
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

class TTaxProductComparison;

struct TTaxDeferralPrompt {
  bool IsSubHeader = false;
  std::string Caption, Value;
};

struct TTaxDeferralAfterTaxValue {
  std::string Caption;
  double Value = 0;
};

struct TGridDataValue {
  int Year = 0;  // from 0
  double Value = 0;
  bool ShowLine = true;
  bool SolidLine = true;
};

class TdmTaxDeferralPrint {
public:
  explicit TdmTaxDeferralPrint(TTaxProductComparison& aCalcs);
  ~TdmTaxDeferralPrint();
  void PreparePrint();
  std::vector<report::Pipeline*> Pipelines() const;
  static report::PipelineDecls Declarations();

  const std::vector<TTaxDeferralPrompt>& Prompts() const { return FPrompts; }
  const std::vector<std::string>& Headers() const { return FHeaders; }
  const std::vector<TTaxDeferralAfterTaxValue>& AfterTaxValues() const { return FAfterTaxValues; }
  const std::vector<TGridDataValue>& GridData() const { return FGridData; }
  const std::string& DepositSubHeader() const { return FDepositSubHeader; }
  int DataColumnCount() const { return FDataColumnCount; }

private:
  void Add(const std::string& aCaption, const std::string& aValue);
  void AddSubHeader(const std::string& aCaption);
  void AddMoney(const std::string& aCaption, double aValue);
  void AddPercent(const std::string& aCaption, double aValue);

  TTaxProductComparison& FCalcs;
  std::vector<TTaxDeferralPrompt> FPrompts;
  std::vector<std::string> FHeaders;
  std::vector<TTaxDeferralAfterTaxValue> FAfterTaxValues;
  std::vector<TGridDataValue> FGridData;
  std::string FDepositSubHeader;
  int FDataColumnCount = 0;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

// The four accounts' names, in the order used everywhere.
const char* TaxDeferralAccountName(int aAccount);

}  // namespace kivu
