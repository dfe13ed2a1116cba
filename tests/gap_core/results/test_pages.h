#pragma once
// Descriptors standing in for result-page classes.
#include <string>
#include <vector>

#include "gap_core/results/db_calc_form_registry.h"

namespace kivu::test {

class TTestPage : public TDBCalcFormClass {
public:
  TTestPage(std::string aClassName, int aOrder, std::string aPageName, TGapPageType aType, bool aDebug = false)
      : TDBCalcFormClass(std::move(aClassName)),
        FOrder(aOrder),
        FPageName(std::move(aPageName)),
        FType(aType),
        FDebug(aDebug) {}
  int ClassPageOrder() const override { return FOrder; }
  std::string ClassDescrip() const override { return FPageName; }
  std::string ClassPageName() const override { return FPageName; }
  bool ClassDebugPage() const override { return FDebug; }
  TGapPageType ClassPageType() const override { return FType; }
  std::string CalcReportPageName() const override { return "Gap_" + FPageName; }
  std::string ImageBaseName(TCalcImageSize) const override { return "OVERVIEW"; }

private:
  int FOrder;
  std::string FPageName;
  TGapPageType FType;
  bool FDebug;
};

// Three pages in registry order: Overview, Retirement Years, General Overview.
inline std::vector<const TTestPage*> RegisterThreeTestPages() {
  static const TTestPage overview("TfrmPensionOverview", 5, "Overview", gptOverview);
  static const TTestPage years("TfrmDBCalcRetirementYears", 10, "Retirement Years", gptRetireYears);
  static const TTestPage general("TfrmDBCalcGeneralOverview", 20, "General Overview", gptGeneralOverview);
  ClearDBCalcFormRegistry();
  RegisterDBCalcForm(general);
  RegisterDBCalcForm(overview);
  RegisterDBCalcForm(years);
  return {&overview, &years, &general};
}

}  // namespace kivu::test
