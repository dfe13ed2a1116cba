#include "pension/db_cola_config.h"

#include <cmath>

#include "pension/db_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {
const char* FrequencyWord(std::uint8_t aFrequency) {
  switch (aFrequency) {
    case 1: return "every other year";
    case 2: return "every third year";
    default: return "annually";
  }
}
}  // namespace

// ---- the COLA override ----

void TDBCOLAConfig::Assign(const TDBCOLAConfig& aItem) {
  FMethod = aItem.FMethod;
  FFrequency = aItem.FFrequency;
  FOverrideCOLA = aItem.FOverrideCOLA;
  FMaxCOLA = aItem.FMaxCOLA;
  FEffectiveMaxCOLA = aItem.FEffectiveMaxCOLA;
  FPercentOfCOLA = aItem.FPercentOfCOLA;
  FEffectivePercentOfCOLA = aItem.FEffectivePercentOfCOLA;
  FFixedRate = aItem.FFixedRate;
  FEffectiveFixedRate = aItem.FEffectiveFixedRate;
}

void TDBCOLAConfig::DoChange() {
  if (FOnChange) FOnChange();
}

void TDBCOLAConfig::SetMethod(TDBCustomCOLAMethod aValue) {
  if (aValue == FMethod) return;
  FMethod = aValue;
  DoChange();
}

void TDBCOLAConfig::SetFrequency(std::uint8_t aValue) {
  if (aValue == FFrequency) return;
  FFrequency = aValue;
  DoChange();
}

bool TDBCOLAConfig::OverrideCOLA() const {
  const TDBPlan* plan = FOwner ? FOwner->DBPlan() : nullptr;
  return FOverrideCOLA && plan && plan->COLA().AllowOverride();
}

void TDBCOLAConfig::SetOverrideCOLA(bool aValue) {
  if (aValue == FOverrideCOLA) return;
  FOverrideCOLA = aValue;
  DoChange();
}

void TDBCOLAConfig::SetMaxCOLA(double aValue) {
  if (!ValuesDiffer(aValue, FMaxCOLA)) return;
  FMaxCOLA = aValue;
  FEffectiveMaxCOLA = 1 + aValue / 100;
  DoChange();
}

void TDBCOLAConfig::SetPercentOfCOLA(double aValue) {
  if (!ValuesDiffer(aValue, FPercentOfCOLA)) return;
  FPercentOfCOLA = aValue;
  FEffectivePercentOfCOLA = aValue / 100;
  DoChange();
}

void TDBCOLAConfig::SetFixedRate(double aValue) {
  if (!ValuesDiffer(aValue, FFixedRate)) return;
  FFixedRate = aValue;
  FEffectiveFixedRate = 1 + aValue / 100;
  DoChange();
}

std::string TDBCOLAConfig::ReportDescription() const {
  std::string text =
      "The internally configured cost of living adjustment (COLA) was overridden for illustration purposes. ";
  if (FMethod == dbccmNoCOLA) return text + "No COLAs are applied during retirement.";
  text += "The COLA in retirement ";
  switch (FMethod) {
    case dbccmInflation: {
      const std::string tail = FMaxCOLA > 0 ? " but will not exceed " + TrimmedPercent(FMaxCOLA) + "." : ".";
      return text + "is " + TrimmedPercent(FPercentOfCOLA) + " of inflation" + tail;
    }
    case dbccmFixedRateCompound:
      return text + "is " + TrimmedPercent(FFixedRate) + " compounded " + FrequencyWord(FFrequency) + ".";
    case dbccmFixedRateSimple:
      return text + "is a non-compounding " + TrimmedPercent(FFixedRate) + ".";
    default:
      return text + "; unknown COLA Method: " + std::string(EnumType<TDBCustomCOLAMethod>().NameOf(FMethod));
  }
}

// ---- the deferred-retirement election ----

void TDBActDeferredRetireData::Assign(const TDBActDeferredRetireData& aItem) {
  FElection = aItem.FElection;
  FMethod = aItem.FMethod;
  FSeparationStartAge = aItem.FSeparationStartAge;
  FSeparationStartMonth = aItem.FSeparationStartMonth;
  FSeparationStartDate = aItem.FSeparationStartDate;
  FSeparationStartBenefitStart = aItem.FSeparationStartBenefitStart;
  FDelayStartAge = aItem.FDelayStartAge;
  FDelayStartMonth = aItem.FDelayStartMonth;
  FDelayStartDate = aItem.FDelayStartDate;
  Changed();
}

void TDBActDeferredRetireData::Changed() {
  if (FOwner) FOwner->DataChanged();
}

TDBActDeferredRetire::TDBActDeferredRetire(TDBAccount* aOwner, TDBSettingsChanged aOnChange)
    : FOwner(aOwner), FOnChange(std::move(aOnChange)) {}

void TDBActDeferredRetire::Assign(const TDBActDeferredRetire& aItem) {
  FData.Assign(aItem.FData);
  FSeparationDate = aItem.FSeparationDate;
  FSeparationAge = aItem.FSeparationAge;
  FSeparationSpousesAge = aItem.FSeparationSpousesAge;
  FDelayDate = aItem.FDelayDate;
  FDelayAge = aItem.FDelayAge;
  FDelaySpousesAge = aItem.FDelaySpousesAge;
  FDirty = true;
}

void TDBActDeferredRetire::DataChanged() {
  FDirty = true;
  if (FOwner && FOwner->Person()) FOwner->Person()->Invalidate();
  if (FOnChange) FOnChange();
}

void TDBActDeferredRetire::Recalculate() {
  TRetirePersonBase* person = FOwner ? FOwner->Person() : nullptr;
  FDirty = false;
  if (!person) return;
  const TDateTime retireDate = person->RetireDate();
  const bool spouseValid = person->SpousesDOBValid();
  const auto spouseAge = [&](TDateTime aDate) {
    return spouseValid ? TRetirePersonBase::CalcRetireAge(person->SpousesDOB(), aDate) : 0.0;
  };
  FSeparationDate = FDelayDate = retireDate;
  FSeparationAge = FDelayAge = person->RetireAgeDbl();
  FSeparationSpousesAge = FDelaySpousesAge = spouseAge(retireDate);

  const TDBPlan* plan = FOwner->DBPlan();
  const int election = FData.Election();
  if (election == 0 || !plan || !plan->DeferredRetire().Allowed()) return;
  const bool separation = election == 1;
  TDateTime chosen;
  if (FData.Method() == 0) {
    // A month that names no calendar month (0 when none was chosen) is the
    // month of the birthday at which the person reaches the age.
    const int month = separation ? FData.SeparationStartMonth() : FData.DelayStartMonth();
    chosen = TRetirePersonBase::CalcRetireDate(person->DOB(),
                                               separation ? FData.SeparationStartAge() : FData.DelayStartAge(),
                                               month >= 1 && month <= 12 ? month : MonthOf(person->DOB()));
  } else {
    chosen = LastDayOfMonth(separation ? FData.SeparationStartDate() : FData.DelayStartDate());
  }
  TDateTime& date = separation ? FSeparationDate : FDelayDate;
  double& age = separation ? FSeparationAge : FDelayAge;
  double& spouse = separation ? FSeparationSpousesAge : FDelaySpousesAge;
  date = chosen;
  if (std::trunc(chosen) != std::trunc(retireDate)) {
    age = TRetirePersonBase::CalcRetireAge(person->DOB(), chosen);
    if (spouseValid) spouse = spouseAge(chosen);
  }
}

}  // namespace kivu
