#pragma once
// The report data of the life insurance calculator: one line per group
// caption, setting and input with its value, the children's grid, and the
// total; read by the report template through two pipelines.
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TLifeInsNeedPrintValue {
  int Id = 0;  // group number
  std::string SubHeader, Description, Value;
  bool ShowValue = true;
  bool ShowSubHeader = false;
  bool ShowCategorySubTotal = false;
  bool ShowPrompt = false;
  bool ShowConfig = false;
  bool ShowCollegeGrid = false;
};

struct TLINCollegePerson {
  std::string Name;
  int CollegeAge = 0;
  Currency CurrentCost;
  TDateTime DOB = 0;
  int YearsInCollege = 0;
  Currency LifeInsNeeded;
};

class TLifeInsNeedPrintValues {
public:
  void Clear();
  // A group caption with its subtotal text (none when empty).
  void AddSubtitle(const std::string& aCaption, const std::string& aSubtotal);
  TLifeInsNeedPrintValue& AddConfig(const std::string& aCaption, const std::string& aValue);
  void AddPrompt(const std::string& aCaption, const std::string& aValue);
  const std::vector<TLifeInsNeedPrintValue>& Items() const { return FItems; }
  std::vector<TLINCollegePerson> Colleges;
  std::string TotalNeed, TotalNeedPrompt;

private:
  int FGroup = 0;
  std::vector<TLifeInsNeedPrintValue> FItems;
};

class TdmLifeInsNeeds {
public:
  TdmLifeInsNeeds();
  ~TdmLifeInsNeeds();
  TLifeInsNeedPrintValues& Values() { return FValues; }
  // Sets the record counts of the pipelines from the values.
  void PreparePrint();
  std::vector<report::Pipeline*> Pipelines() const;
  // The pipelines and fields the templates may use.
  static report::PipelineDecls Declarations();

private:
  TLifeInsNeedPrintValues FValues;
  std::unique_ptr<report::JitPipeline> FplLINValues, FplLINColleges;
};

}  // namespace kivu
