#pragma once
// The report data of the federal life insurance page: one record per
// person with a federal plan (client before spouse), the person's chosen
// year rows and Option C dependents, read from the FEGLI model of each
// person's federal account.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pension/federal/fegli.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TPensionConfig;
class TRetireCalcs;
class TRetirePerson;

class TdmFEGLIPrint {
public:
  TdmFEGLIPrint(TRetireCalcs* aRetireCalcs, TPensionConfig* aPensionConfig);
  TdmFEGLIPrint(const TdmFEGLIPrint&) = delete;
  TdmFEGLIPrint& operator=(const TdmFEGLIPrint&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines();
  void BeforePrint();

  // The person's full name (the main data module's).
  std::function<std::string(TClientSpouse)> PersonName;

  int PersonCount() const { return FPersonCount; }
  const TFEGLIYears& FEGLIYears(TClientSpouse aCS) const { return FFEGLIYears[aCS]; }

  report::JitPipeline plFEGLIPerson{"plFEGLIPerson"};
  report::JitPipeline plFEGLIYears{"plFEGLIYears"};
  report::JitPipeline plFEGLIDependents{"plFEGLIDependents"};
  // One record per printed person, after the person's tables: the band of
  // the person's charts.
  report::JitPipeline plFEGLICharts{"plFEGLICharts"};

  Variant plFEGLIPersonGetFieldValue(std::string_view aField);
  Variant plFEGLIYearsGetFieldValue(std::string_view aField);
  Variant plFEGLIDependentsGetFieldValue(std::string_view aField);

private:
  struct TEntry {
    TRetirePerson* Person;
    TFEGLIClass* FEGLI;
  };

  int FPersonCount = 0;
  TRetireCalcs* FRetireCalcs;
  std::vector<TEntry> FPersons;
  TPensionConfig* FPensionConfig;
  std::array<TFEGLIYears, 2> FFEGLIYears;
};

// The FEGLI model of the person's federal account; null without one.
TFEGLIClass* FederalFEGLIOf(TRetirePerson& aPerson);

// A premium per two weeks as one per month (× 26 / 12), to cents, ties to even.
double FEGLIMonthlyPremium(Currency aBiWeekly);

// "Reduce by n", "Reduce All", "No Reduction"; "N/A" when not elected.
std::string FEGLIAge65ReduceText(bool aElected, TFEGLIMultiplierReduction aMethod, int aCount);

}  // namespace kivu
