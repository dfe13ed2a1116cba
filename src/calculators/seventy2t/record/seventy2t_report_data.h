#pragma once
// The 72(t) report's data: the record with its results (pl72t), the input
// rows (pl72tData), the result rows (pl72tCalcs) and the texts of the
// report (pl72tConfig).
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TSeventy2Calc;
class Tdm72t;

enum T72PromptType : int { ptData = 0, ptNote = 1 };

struct T72tPrompt {
  std::string Prompt;
  std::string Value;
  T72PromptType PromptType = ptData;
};

class T72tPrompts {
public:
  void Add(const std::string& aPrompt, const std::string& aValue) { FItems.push_back({aPrompt, aValue, ptData}); }
  void Add(const std::string& aHeader) { FItems.push_back({aHeader, {}, ptNote}); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const T72tPrompt& operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }

private:
  std::vector<T72tPrompt> FItems;
};

// The disclaimer of the report, with the IRS's current limit on the rate.
extern const char* const k72tDisclaimer;
extern const char* const k72tDescription;

class T72tReportData {
public:
  T72tReportData();
  T72tReportData(const T72tReportData&) = delete;
  T72tReportData& operator=(const T72tReportData&) = delete;

  // Fills the rows from the record and the model brought up to date.
  void PreparePrint(const Tdm72t& aRecord, TSeventy2Calc& aCalcs, TDateTime aDOB);
  const T72tPrompts& Data() const { return FData; }
  const T72tPrompts& Calcs() const { return FCalcs; }
  std::vector<report::Pipeline*> Pipelines();
  static report::PipelineDecls Declarations();

private:
  Variant RecordField(std::string_view aField) const;
  Variant PromptField(const T72tPrompts& aPrompts, int aIndex, std::string_view aField) const;
  Variant ConfigField(std::string_view aField) const;

  T72tPrompts FData;
  T72tPrompts FCalcs;
  double FLifeExpect = 0, FDivLife = 0, FAmortize = 0, FAnnuitize = 0, FFactor = 0;
  report::JitPipeline pl72t{"pl72t"};
  report::JitPipeline pl72tData{"pl72tData"};
  report::JitPipeline pl72tCalcs{"pl72tCalcs"};
  report::JitPipeline pl72tConfig{"pl72tConfig"};
};

}  // namespace kivu
