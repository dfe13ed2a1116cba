#include "calculators/pension_max/model/pmax_person.h"

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "shared/diag_logger.h"

namespace kivu {

TPMaxPerson::TPMaxPerson(TClientSpouse aCS, TRetireCalcs& aRetireCalcs)
    : FRetireCalcs(aRetireCalcs), FPensionMax(&aRetireCalcs), FCS(aCS),
      FRetirePerson(dynamic_cast<TRetirePerson*>(&aRetireCalcs.Persons(aCS))) {
  FPensionMax.ClientSpouse = aCS;
}

void TPMaxPerson::PrepareCalcs() { FRetireCalcs.RetireValues().Calculate(); }

void TPMaxPerson::ClearResults() {
  FInsNeededByYear.Clear();
  FOptions.Clear();
}

namespace {

// The recalculation's lines in the diagnostic log under a category of their
// own, cleared again however the recalculation ends.
class TCalcsLogCategory {
public:
  TCalcsLogCategory() : FOn(IsLoggingOn()) {
    if (!FOn) return;
    DiagLogger().SetCategory("PensionMax - Calcs");
    DiagLogger().Send("TPMaxPerson.UpdateCalcs");
  }
  ~TCalcsLogCategory() {
    if (FOn) DiagLogger().SetCategory("");
  }
  TCalcsLogCategory(const TCalcsLogCategory&) = delete;
  TCalcsLogCategory& operator=(const TCalcsLogCategory&) = delete;

private:
  bool FOn;
};

}  // namespace

void TPMaxPerson::UpdateCalcs(bool aResetInsValues) {
  const TCalcsLogCategory logCategory;
  TPMLifeInsValuesList kept;
  if (!aResetInsValues)
    for (const TPMaxLifeInsOption* row : FOptions) kept.Add()->Assign(row->InsValues);
  ClearResults();
  FPensionMax.InsuranceByYear(Option1, Option2, FInsNeededByYear);
  FPensionMax.RunComparison(Option1, Option2, FOptions);
  for (const TPMLifeInsValues* values : kept)
    if (TPMaxLifeInsOption* row = FOptions.GetByOptionName(values->Option2Name)) row->InsValues.Assign(*values);
}

bool TPMaxPerson::CanCalculate(std::string& aErrorMsg) const {
  aErrorMsg.clear();
  if (FPensionMax.GetCanCalculate(Option1, Option2)) return true;
  aErrorMsg = kPMaxOptionsNotAllowed;
  return false;
}

bool TPMaxPerson::OptionsValid() const {
  const TDBAccount* act = FPensionMax.DBAct();
  if (!act) return false;
  return act->Options().IndexOf(Option1) >= 0 || act->Options().IndexOf(Option2) >= 0;
}

bool TPMaxPerson::CanPrint() const {
  if (FRetireCalcs.HighCS() < FCS) return false;
  const TDBAccount* act = FPensionMax.DBAct();
  return act && act->VisibleCount() > 1 && OptionsValid();
}

bool TPMaxPerson::UsesSideFund() {
  const TDBAccount* act = FPensionMax.DBAct();
  if (act && act->HasCOLA()) return true;
  if (FPensionMax.PayoutMethod() == pmpmInterest) return true;
  if (FPensionMax.SideFundFinalBalance() > Currency()) return true;
  const TPMaxLifeInsOption* selected = FOptions.SelectedOption();
  return selected && selected->InsNeeded.SpouseMonths.HasSideFundBalance();
}

}  // namespace kivu
