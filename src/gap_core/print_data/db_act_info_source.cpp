#include "gap_core/print_data/db_act_info_source.h"

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_iss_crediting.h"
#include "pension/db_support_records.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/db_crediting.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

TDBActInfoSource::TDBActInfoSource(TDBAccount& aAct) : FAct(aAct), FFedAct(dynamic_cast<TFederalAccount*>(&aAct)) {}

TClientSpouse TDBActInfoSource::OwnerCS() const {
  return FAct.Person() ? FAct.Person()->ClientSpouse() : csClient;
}

std::string TDBActInfoSource::PlanTerm(TDBPlanTerminology aTerm) const {
  return FAct.DBPlan() ? FAct.DBPlan()->Terms().Term(aTerm) : std::string();
}

double TDBActInfoSource::FAS() { return FAct.FAS().ToDouble(); }
double TDBActInfoSource::CreditingValue() { return FAct.CreditingValue(); }
double TDBActInfoSource::AnnualCrediting() { return FAct.AnnualCrediting(); }
double TDBActInfoSource::PrePenaltyValue() { return FAct.PrePenaltyValue().ToDouble(); }
bool TDBActInfoSource::IsEarly() { return FAct.EarlyRetire().IsEarly(); }
double TDBActInfoSource::PenaltyPercent() { return FAct.EarlyRetire().PenaltyPercent(); }
double TDBActInfoSource::PenaltyValue() { return FAct.EarlyRetire().PenaltyValue().ToDouble(); }
int TDBActInfoSource::MonthsEarly() { return FAct.EarlyRetire().MonthsEarly(); }

double TDBActInfoSource::PrimaryOptionAnnualValue() {
  return FAct.PrimaryOption() ? FAct.PrimaryOption()->AnnualValue().ToDouble() : 0;
}

bool TDBActInfoSource::PrimaryOptionHasDivorceReduction() {
  return FAct.PrimaryOption() && FAct.PrimaryOption()->HasDivorceReduction();
}

double TDBActInfoSource::PrimaryOptionMonthlyDivorceReduct() {
  return FAct.PrimaryOption() ? FAct.PrimaryOption()->MonthlyDivorceReduct().ToDouble() : 0;
}

bool TDBActInfoSource::ReductionVisible() { return FAct.ReductionPrompt().Visible(); }
std::string TDBActInfoSource::ReducePrompt() { return FAct.ReductionPrompt().Text; }
double TDBActInfoSource::ReduceValue() { return FAct.ReductionPrompt().Value.ToDouble(); }
double TDBActInfoSource::YOSForCalc() { return FAct.CreditingYOS(); }
bool TDBActInfoSource::UseAnnualCrediting() { return FAct.UseAnnualCrediting(); }
bool TDBActInfoSource::MaxPercentCreditingUsed() { return FAct.MaxPercentCreditingUsed(); }
TDBPlanCreditingMethod TDBActInfoSource::ActiveCreditingMethod() { return FAct.ActiveCreditingMethod(); }

bool TDBActInfoSource::ActiveRuleShowFAS() {
  FAct.ActiveCreditingMethod();  // brings the active rule up to date
  return FAct.Crediting() && FAct.Crediting()->ShowFAS();
}

TDBSSIFirstTierMethod TDBActInfoSource::SSILFirstTierMethod() {
  FAct.ActiveCreditingMethod();
  return FAct.Crediting() ? FAct.Crediting()->SSIL().FirstTierMethod() : dbssiftmIncomeBelowSSIL;
}

TDBPlanCreditingMethod TDBActInfoSource::EntryCreditingMethod() {
  if (!FAct.DBPlan() || !FAct.Person()) return dbcmNone;
  const TDBCrediting* rule = FAct.DBPlan()->Crediting().GetCreditingMethodForDOEDate(FAct.Person()->DOE());
  return rule ? rule->CreditingMethod() : dbcmNone;
}

double TDBActInfoSource::SSIL() { return FAct.SSIL().SSIL().ToDouble(); }
double TDBActInfoSource::SSILBelowIncome() { return FAct.SSIL().BelowIncome().ToDouble(); }
double TDBActInfoSource::SSILAboveIncome() { return FAct.SSIL().AboveIncome().ToDouble(); }
double TDBActInfoSource::SSILBelowPercent() { return FAct.SSIL().BelowPercent(); }
double TDBActInfoSource::SSILAbovePercent() { return FAct.SSIL().AbovePercent(); }
double TDBActInfoSource::SSILBelowValue() { return FAct.SSIL().BelowValue().ToDouble(); }
double TDBActInfoSource::SSILAboveValue() { return FAct.SSIL().AboveValue().ToDouble(); }
double TDBActInfoSource::SSILTotalValue() { return FAct.SSIL().TotalValue().ToDouble(); }

bool TDBActInfoSource::IsFederalPlan() const { return FFedAct != nullptr; }
bool TDBActInfoSource::FERSSuppIsActive() { return FFedAct && FFedAct->Supplemental().Active(); }
std::string TDBActInfoSource::FERSSuppFootnote() { return FFedAct ? FFedAct->Supplemental().GetFootnote() : ""; }

double TDBActInfoSource::FERSSuppSSAge62Value() {
  return FFedAct ? FFedAct->Supplemental().GetSSAge62Value().ToDouble() : 0;
}

double TDBActInfoSource::FERSSuppMonthlyValue() {
  return FFedAct ? FFedAct->Supplemental().GetSuppValue().ToDouble() : 0;
}

double TDBActInfoSource::FERSSuppYOS() { return FFedAct ? FFedAct->Supplemental().GetSuppYOS() : 0; }

}  // namespace kivu
