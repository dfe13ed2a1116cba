#pragma once
// TdmPayProjPrint: the report data of the paycheck projections. It rebuilds
// the accumulation, distribution and cost-of-waiting years from the
// projection context of the paycheck data, and serves them, the prompts and
// the descriptions to the report templates through eleven pipelines. The
// projection window's result pages read the same lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "paycheck/fed_1040_calcs.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck_enums.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "paycheck/projection/pay_proj_years.h"
#include "reports/pipeline/pipeline.h"
#include "paycheck/projection_data/pay_proj_prompts.h"

namespace kivu {

class TPaycheck;
class TRetireCalcs;
class TRetirePerson;
class TdmPayProjPrint;

// Asks the host to assign its editors to the paycheck and the projection.
using TPayProjAssignScenarioEvent = std::function<void(TdmPayProjPrint& aSender, TPayProjScenario aScenario)>;

class TdmPayProjPrint {
public:
  // The twelve paychecks and the projection context of the paycheck data.
  TdmPayProjPrint(const TPaycheckCalcs& aPaychecks, TRetireCalcs& aCalcs);
  ~TdmPayProjPrint();
  TdmPayProjPrint(const TdmPayProjPrint&) = delete;
  TdmPayProjPrint& operator=(const TdmPayProjPrint&) = delete;

  static report::PipelineDecls Declarations();

  TClientSpouse ActivePerson() const { return FCS; }
  void SetActivePerson(TClientSpouse aValue) { FCS = aValue; }
  const TPayProjAssignScenarioEvent& OnAssignScenario() const { return FOnAssignScenario; }
  void SetOnAssignScenario(TPayProjAssignScenarioEvent aEvent) { FOnAssignScenario = std::move(aEvent); }

  // Rebuilds everything the pipelines show, for the illustrated paycheck.
  void PreparePrint(TPaycheckIllustrationType aScenario);
  void UpdateAccumDistValues();
  void UpdateCTW(TPaycheckIllustrationType aScenario);

  static int GetRecordCount(TPayProjectionShowing aViewType, int aRecordCount);
  // Rows 0, 5, 10 … and always the last.
  static int GetSummaryModeIdx(int aRecordIdx, int aRecordCount);

  std::string AccumDescrip();
  std::string DistDescrip();

  const TPayProjAccumYears& AccumYears() const { return FAccumYears; }
  const TPayProjDistYears& DistYears() const { return FDistYears; }
  const TPayPrjoCTWYears& CTWYears() const { return FCTWYears; }
  const std::vector<int>& CTWRecordIndexes() const { return FCTWRecordIndexes; }
  const std::string& CTWDescrip() const { return FCTWDescrip; }
  const TProjPromptItems& ProjPrompts() const { return FProjPrompts; }
  const TPayContribDescrips& ContribDescrips() const { return FContribDescrips; }
  bool TSAHasRoth() const { return FTSAHasRoth; }
  TPaycheckIllustrationType PropScenario() const { return FPropScenario; }

  // The pipelines by name (case ignored); null for another name.
  report::JitPipeline* Pipeline(std::string_view aName) const;
  void AddPipelines(report::PipelineSet& aSet) const;

private:
  TPaycheck& PaycheckOf(TPaycheckIllustrationType aType) const;
  TRetirePerson& Person() const;
  void BuildPrompts(TPaycheck& aSelected);
  void InstallFieldHandlers();
  Variant AccumValue(int aYearIdx, std::string_view aField) const;
  Variant DistValue(int aYearIdx, std::string_view aField) const;
  Variant CTWValue(int aRecord, std::string_view aField) const;
  Variant ConfigValue(std::string_view aField) const;

  TClientSpouse FCS = csClient;
  TPaycheckCalcs FPaychecks;
  TRetireCalcs& FCalcs;
  TPaySetup* FPaySetup = nullptr;
  TPaycheckIllustrationType FPropScenario = pitCurrent;
  TProjPromptItems FProjPrompts;
  bool FTSAHasRoth = false;
  TPayProjAccumYears FAccumYears;
  TPayProjDistYears FDistYears;
  TPayPrjoCTWYears FCTWYears;
  TPayProjAssignScenarioEvent FOnAssignScenario;
  TPayContribDescrips FContribDescrips;
  std::vector<int> FCTWRecordIndexes;
  std::string FCTWDescrip;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

// Makes the projection pipelines known to the template checks (start-up).
void RegisterPayProjPrintPipelines();

}  // namespace kivu
