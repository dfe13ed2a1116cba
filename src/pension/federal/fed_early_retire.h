#pragma once
// Whether a federal member may retire at the chosen dates and the reduction
// for age: FERS MRA+10 annuities lose 5/12% for each month the member is
// under 62 when the annuity starts, CSRS early (VERA) annuities 1/6% for
// each month under 55.
#include <string>

#include "pension/db_early_retire_act.h"

namespace kivu {

class TFederalAccount;

class TFedEarlyRetire : public TDBEarlyRetire {
public:
  explicit TFedEarlyRetire(TFederalAccount* aFedAct);
  std::string ClassName() const override { return "TFedEarlyRetire"; }
  std::string Descrip() const override { return FDescrip; }
  void Calculate(TDateTime aRetireDate, TDateTime aBenefitDate) override;
  void Assign(const TDBEarlyRetire& aItem) override;

private:
  TFederalAccount* FFedAct;
  std::string FDescrip;
};

}  // namespace kivu
