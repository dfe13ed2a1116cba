#pragma once
// The printed cost of a defined-benefit payout option: the option overview
// of every person with a defined-benefit plan, and the year-by-year
// comparison of the option pair chosen on the page for each person the page
// allowed, served to the report through two pipelines.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gap_core/results/db_cost_analysis.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TRetireCalcs;

class TdmCostOfDBOptionPrint {
public:
  explicit TdmCostOfDBOptionPrint(TRetireCalcs* aCalcs);
  TdmCostOfDBOptionPrint(const TdmCostOfDBOptionPrint&) = delete;
  TdmCostOfDBOptionPrint& operator=(const TdmCostOfDBOptionPrint&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines() { return {&plDBCostOfOptionRecs, &plDBOverviewCompare}; }

  bool GetAllow(TClientSpouse aCS) const { return FAllow[aCS]; }
  void SetAllow(TClientSpouse aCS, bool aValue) { FAllow[aCS] = aValue; }
  const std::string& GetPrimaryOptionName(TClientSpouse aCS) const { return FPrimaryOptionName[aCS]; }
  void SetPrimaryOptionName(TClientSpouse aCS, std::string aValue) { FPrimaryOptionName[aCS] = std::move(aValue); }
  const std::string& GetFSecondaryOptionName(TClientSpouse aCS) const { return FSecondaryOptionName[aCS]; }
  void SetSecondaryOptionName(TClientSpouse aCS, std::string aValue) {
    FSecondaryOptionName[aCS] = std::move(aValue);
  }
  bool ShowAccumDiffWithROR = true;
  double ROR = 4;

  // Rebuilds everything and sets both pipelines' record counts.
  void PreparePrint();

  const TDBCostAnalysisOverview& OverviewCalcs() const { return *FOverviewCalcs; }
  const TDBCostAnalysisCalc& Calcs(TClientSpouse aCS) const { return *FCalcs[aCS]; }
  const std::vector<TClientSpouse>& ClientSpouse() const { return FClientSpouse; }
  int ClientYearsCount() const { return FClientYearsCount; }

  // The person's full name for the report; the first name without it.
  std::function<std::string(TClientSpouse)> PersonName;

  report::JitPipeline plDBCostOfOptionRecs{"plDBCostOfOptionRecs"};
  report::JitPipeline plDBOverviewCompare{"plDBOverviewCompare"};

private:
  Variant RecordField(const std::string& aField) const;
  Variant OverviewField(const std::string& aField) const;
  std::string NameOf(TClientSpouse aCS) const;

  TRetireCalcs* FRetireCalcs;
  std::unique_ptr<TDBCostAnalysisOverview> FOverviewCalcs;
  std::array<std::unique_ptr<TDBCostAnalysisCalc>, 2> FCalcs;
  std::array<std::string, 2> FPrimaryOptionName;
  std::array<std::string, 2> FSecondaryOptionName;
  std::array<bool, 2> FAllow{};
  std::vector<TClientSpouse> FClientSpouse;
  int FClientYearsCount = 0;
};

}  // namespace kivu
