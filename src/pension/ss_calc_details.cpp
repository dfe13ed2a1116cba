#include "pension/ss_calc_details.h"

#include "pension/social_security_act.h"
#include "model/model_helpers.h"
#include "model/person/retire_person_base.h"
#include "model/social_security/ss_benefit_formula.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
std::string Formatted(Currency aValue) { return aValue > Currency() ? Format("%.0m", {aValue}) : "N/A"; }
}  // namespace

TSSCalcDetails::TSSCalcDetails(TSocialSecurityAct& aSSAct) : FSSAct(aSSAct), FSSEst(aSSAct.Estimator()) {}

const TSSAnnualEarnings& TSSCalcDetails::Earnings() const { return FSSEst.AIMECalc().Earnings(); }

void TSSCalcDetails::Update() {
  TRetirePersonBase* person = FSSAct.Person();
  if (!person) return;
  FCurrentBenefitNote = Format("Your estimated monthly benefit amount, beginning at age %s in %d, is %.0m.",
                               {GetYearsDescription(FSSAct.SSStartAge()), YearOf(FSSAct.StartDate()),
                                FSSAct.InitialValue()});
  FBenefitAtAgesNote = Format(
      "Below are estimated benefit amounts for retirement at 3 different ages, including your normal (or full) "
      "retire age (%s). Values are shown in future (inflated) dollars.",
      {GetYearsDescription(FSSAct.FRA())});
  FCOLA = FSSEst.RetireCOLA();
  TSSPIACalcDetails tiers;
  FPIAValue = TSSEstimator::CalcSSIncome(SSBirthYearOf(person->DOB()) + 62, FSSAct.PreRetirePercentCOLA() / 100,
                                         FSSEst.AIME(), tiers);
  FPIANote = Format(
      "The PIA (Primary Insurance Amount) is the sum of the three separate percentages of portions of the AIME. The "
      "points at which those percentages change are referred to as bend points. Projected bend points are 90%% of "
      "the first %m, 32%% of the amount between %m and %m, and 15%% of anything above that amount. The bend points "
      "are provided by the Social Security Administration. For years in the future KIVU projects the bend points "
      "based off of previous averages.",
      {tiers.Tier1High, tiers.Tier1High, tiers.Tier2High});
  FAIMEValue = FSSEst.AIME();
  const int years = Earnings().YearsWithIndexedEarnings();
  FAIMENote =
      "The AIME (Averaged Indexed Monthly Earnings) is the sum of the highest 35 annual earnings (less years are "
      "used if there is insufficient work history). Years before age 60 are indexed. The total is divided by 420 "
      "(35 years x 12 months) for the final AIME value." +
      (Earnings().Count() > 0 ? Format(" The total earning years used for this propjection are %d.", {years})
                              : std::string());
  FAge62Value = FFRAValue = FAge70Value = Currency();
  const TSSStartMethod method = FSSEst.StartMethod();
  const double age = FSSEst.ManualStartAge();
  // Each value is the estimate moved to a specified start age.
  const double current = person->CurrentAge();
  if (current < 62) FAge62Value = FSSAct.SSIncomeAtAge(62);
  if (FSSAct.FRA() > current) FFRAValue = FSSAct.SSIncomeAtAge(FSSAct.FRA());
  FAge70Value = FSSAct.SSIncomeAtAge(70);
  FSSEst.SetStartMethod(method);
  FSSEst.SetManualStartAge(age);
  FSSAct.Calculate();
  FAge62ValueFormatted = Formatted(FAge62Value);
  FFRAValueFormatted = Formatted(FFRAValue);
  FAge70ValueFormatted = Formatted(FAge70Value);
  int fraYears = 0, fraMonths = 0;
  GetSSFullRetireAge(SSBirthYearOf(person->DOB()), fraYears, fraMonths);
  FFRAShortDescrip = "Age " + std::to_string(fraYears);
  if (fraMonths > 0) FFRAShortDescrip += "y " + std::to_string(fraMonths) + "m";
  FFRAShortDescrip += " (FRA)";
}

}  // namespace kivu
