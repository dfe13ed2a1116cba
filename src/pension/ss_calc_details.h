#pragma once
// The explanatory texts and the benefits at 62, FRA and 70 that the Social
// Security details page shows for one person's account.
#include <string>

#include "shared/rtl/currency.h"

namespace kivu {

class TSocialSecurityAct;
class TSSEstimator;
class TSSAnnualEarnings;

class TSSCalcDetails {
public:
  explicit TSSCalcDetails(TSocialSecurityAct& aSSAct);
  void Update();

  const TSSAnnualEarnings& Earnings() const;
  std::string FCurrentBenefitNote, FBenefitAtAgesNote;
  double FCOLA = 0;
  Currency FPIAValue;
  std::string FPIANote;
  Currency FAIMEValue;
  std::string FAIMENote;
  Currency FAge62Value, FFRAValue, FAge70Value;
  std::string FAge62ValueFormatted, FFRAValueFormatted, FAge70ValueFormatted, FFRAShortDescrip;

private:
  TSocialSecurityAct& FSSAct;
  TSSEstimator& FSSEst;
};

}  // namespace kivu
