#pragma once
// An account with a chosen tax treatment for the tax-wise tests.
#include "engine_fixture.h"

namespace kivu::test {

class TTaxedAct : public TRecordingAct {
public:
  using TRecordingAct::TRecordingAct;
  bool IsTaxable() override { return Fraction > 0; }
  bool IsFullyTaxable() override { return Fraction >= 1; }
  bool IsTaxFree() override { return Fraction <= 0; }
  double TaxableFraction() override { return Fraction; }
  double TaxableFractionForDate(TDateTime) override { return Fraction; }

  double Fraction = 1;
};

}  // namespace kivu::test
