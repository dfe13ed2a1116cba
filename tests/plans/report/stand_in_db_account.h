#pragma once
// A member's defined-benefit account as the plan summary reads it: a plan,
// a person and the account's own figures, all set by the test.
#include <string>
#include <utility>
#include <vector>

#include "model/person/test_person.h"
#include "plans/plan/db_crediting.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_plan_descrip.h"

namespace kivu::test {

class TStandInDBAccount : public IDBDescripAccount {
public:
  TTestManager Manager;
  TTestPerson Person{&Manager, csClient, nullptr};
  TDBPlan Plan;
  TDBFASMethod FASMethod = fasmExact;
  bool UseAnnualCrediting = false;
  Currency FAS = Currency(65000);
  double YOS = 12.5;
  TDBDescripISSValues ISS;
  bool OverrideCOLA = false;
  std::string COLAReportDescription;
  // Name and description of each visible option, the primary one first.
  std::vector<std::pair<std::string, std::string>> Options = {{"Maximum", "Paid for the member's life."}};

  int _AddRef() override { return -1; }
  int _Release() override { return -1; }
  const TDBPlan* DescripPlan() const override { return &Plan; }
  const TRetirePersonBase* DescripPerson() const override { return &Person; }
  TDBFASMethod DescripFASMethod() const override { return FASMethod; }
  std::optional<TDBPlanCreditingMethod> DescripActiveCreditingMethod() const override {
    const TDBCrediting* rule = Plan.Crediting().GetCreditingMethodForDOEDate(Person.DOE());
    if (!rule) return std::nullopt;
    return rule->CreditingMethod();
  }
  bool DescripUseAnnualCrediting() const override { return UseAnnualCrediting; }
  Currency DescripFAS() const override { return FAS; }
  double DescripYOS() const override { return YOS; }
  TDBDescripISSValues DescripISSCrediting() const override { return ISS; }
  bool DescripOverrideCOLA() const override { return OverrideCOLA; }
  std::string DescripCOLAReportDescription() const override { return COLAReportDescription; }
  int DescripVisibleOptionCount() const override { return static_cast<int>(Options.size()); }
  std::string DescripVisibleOptionName(int aIndex) const override { return Options.at(aIndex).first; }
  std::string DescripVisibleOptionText(int aIndex) const override { return Options.at(aIndex).second; }
};

}  // namespace kivu::test
