#pragma once
// A paycheck whose gross-to-net lines are set by the test, and a biweekly
// employer file with a 403(b) and a 457 rule.
#include <stdexcept>
#include <string>

#include "paycheck/paycheck.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/tax/withholding_fixtures.h"

namespace kivu::test {

class TStubLinesPaycheck : public TPaycheck {
public:
  explicit TStubLinesPaycheck(TPaycheckConfig* aConfig) : TPaycheck(aConfig) {}
  Currency FICA, Medicare, Pension, TSA, Four57, RothTSA;
  bool Fail = false;
  int Runs = 0;

protected:
  void CalculateLines() override {
    ++Runs;
    if (Fail) throw std::runtime_error("script failed");
    FFICACalc = FICA;
    FMedicareCalc = Medicare;
    FPensionDollarCalc = Pension;
    FTSADollarCalc = TSA;
    FFour57DollarCalc = Four57;
    FRothTSADollarCalc = RothTSA;
  }
};

// The tax tables the program carries, as start-up registers them.
inline void UseBuiltInTaxTables() {
  RegisterTaxScriptLibraries();
  RegisterBuiltInTaxTableData();
}

inline TBaseRetireFundTypeClass FundNamed(const std::string& aName) {
  for (int i = 0; i < RetireFunds().Count(); ++i)
    if (RetireFunds().Items(i)->FundName() == aName) return RetireFunds().Items(i);
  return nullptr;
}

inline void MakeBiweeklyEmployer(TEmployer& aEmployer) {
  aEmployer.SetEditorMode(eemAdvanced);  // every line shown
  aEmployer.SetPayPerYear(26);
  aEmployer.SetWithholdingTable(wtBiWeekly);
  aEmployer.TSA().SetFundTypeID(FundNamed("403(b)")->ID());
  aEmployer.Four57().SetFundTypeID(FundNamed("457(b)")->ID());
}

}  // namespace kivu::test
