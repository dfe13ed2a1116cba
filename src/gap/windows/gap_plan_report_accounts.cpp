#include "gap/windows/gap_plan_report_accounts.h"

#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/retire_person/retire_person.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/text_parser.h"

namespace kivu {

TPensionPlanType GapPlanKindOf(TRetireCalcs& aCalcs, int aCS) {
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs.Persons(aCS));
  return person && person->DefaultPensionAct() ? static_cast<TPensionPlanType>(person->DefaultPensionAct()->PlanType())
                                               : pptNone;
}

void SetPlanTextVariables(TParser& aParser, TRetirePersonBase& aPerson) {
  TVariableService& vars = aParser.VariableService();
  vars.AddVariable("RetireYOS", aPerson.RetireYOS(), "");
  vars.AddVariable("RetireDate", Variant::FromDate(aPerson.RetireDate()), "");
  vars.AddVariable("DOE", Variant::FromDate(aPerson.DOE()), "");
  vars.AddVariable("DOB", Variant::FromDate(aPerson.DOB()), "");
  vars.AddVariable("Age", TRetirePersonBase::CalcCurrAge(aPerson.DOB()), "");
  vars.AddVariable("RetireAge", aPerson.RetireAgeDbl(), "");
}

int AddDBPlanReportAccounts(TdmDBActReporting& aReporting, TRetireCalcs& aCalcs,
                            const std::function<TParser&(TClientSpouse)>& aParser) {
  for (int cs = csClient; cs <= aCalcs.HighCS(); ++cs) {
    auto* person = dynamic_cast<TRetirePerson*>(&aCalcs.Persons(cs));
    if (!person || GapPlanKindOf(aCalcs, cs) != pptDB || GetIsFederalPlan(person->PlanID())) continue;
    TDBAccount* account = person->DBAct();
    if (!account || !account->DBPlan() || !account->DBPlan()->Printing().Active()) continue;
    // Only accounts that can describe themselves take part in the plan report.
    const auto* described = dynamic_cast<const IDBDescripAccount*>(account);
    if (!described) continue;
    aReporting.DBActs().push_back(described);
    aReporting.AddTextParser(static_cast<int>(aReporting.DBActs().size()) - 1, &aParser(static_cast<TClientSpouse>(cs)));
  }
  return static_cast<int>(aReporting.DBActs().size());
}

}  // namespace kivu
