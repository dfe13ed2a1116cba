#include "pension/federal/fed_leave.h"

#include <algorithm>
#include <cmath>

#include "model/person/retire_person_base.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

// ---- sick leave ----

void TFedSickLeaveBalance::Assign(const TFedSickLeaveBalance& aSickLeave) {
  FHoursPerWeek = aSickLeave.FHoursPerWeek;
  FCurrentHoursSaved = aSickLeave.FCurrentHoursSaved;
  FIsPostalEmployee = aSickLeave.FIsPostalEmployee;
}

void TFedSickLeaveBalance::SetHoursPerWeek(double aValue) {
  if (!ValuesDiffer(aValue, FHoursPerWeek)) return;
  FHoursPerWeek = aValue;
  Notify();
}

void TFedSickLeaveBalance::SetCurrentHoursSaved(std::int32_t aValue) {
  if (aValue == FCurrentHoursSaved) return;
  FCurrentHoursSaved = aValue;
  Notify();
}

void TFedSickLeaveBalance::SetIsPostalEmployee(bool aValue) {
  if (aValue == FIsPostalEmployee) return;
  FIsPostalEmployee = aValue;
  Notify();
}

int TFedSickLeaveBalance::HoursPerYear() const {
  const bool fers = FContext.IsFERS && FContext.IsFERS();
  return FIsPostalEmployee && !fers ? 2080 : 2087;
}

int TFedSickLeaveBalance::BiWeeksUntilRetire() const {
  const TDateTime retire = FContext.RetireDate ? FContext.RetireDate() : 0;
  const double days = std::trunc(retire) - std::trunc(Date());
  return days > 0 ? static_cast<int>(days / 14) : 0;
}

int TFedSickLeaveBalance::HoursSavedAtRetire() const {
  return static_cast<int>(std::trunc(BiWeeksUntilRetire() * FHoursPerWeek));
}

// ---- annual leave ----

void TFedAnnualLeave::Assign(const TFedAnnualLeave& aAnnualLeave) {
  FActive = aAnnualLeave.FActive;
  FHoursAtRetire = aAnnualLeave.FHoursAtRetire;
  FHourlyMethod = aAnnualLeave.FHourlyMethod;
  FCurrHourlyRate = aAnnualLeave.FCurrHourlyRate;
  FDirty = true;
  FChecksPerYear = -1;
}

void TFedAnnualLeave::SetActive(bool aValue) {
  if (aValue == FActive) return;
  FActive = aValue;
  FDirty = true;
}

void TFedAnnualLeave::SetHoursAtRetire(std::int32_t aValue) {
  if (aValue == FHoursAtRetire) return;
  FHoursAtRetire = aValue;
  FDirty = true;
}

void TFedAnnualLeave::SetHourlyMethod(std::uint8_t aValue) {
  if (aValue == FHourlyMethod) return;
  FHourlyMethod = aValue;
  FDirty = true;
}

void TFedAnnualLeave::SetCurrHourlyRate(Currency aValue) {
  if (RoundToDecimals(aValue.ToDouble(), 4) == RoundToDecimals(FCurrHourlyRate.ToDouble(), 4)) return;
  FCurrHourlyRate = aValue;
  FDirty = true;
}

void TFedAnnualLeave::Update() {
  if (!FPerson) return;
  const bool payChanged =
      FHourlyMethod == 0 && (FPerson->PayrollIncome() != FPayPerCheck || FPerson->PayPerYear() != FChecksPerYear);
  if (!FDirty && !payChanged) return;
  FPayPerCheck = FPerson->PayrollIncome();
  FChecksPerYear = FPerson->PayPerYear();
  // The hourly rate of annual pay is the pay over the 2,087-hour work year.
  if (FHourlyMethod == 0)
    FCurrHourlyRate = FChecksPerYear > 0
                          ? Currency(MoneyRound(FPayPerCheck.ToDouble() * FChecksPerYear / kHoursPerYear))
                          : Currency();
  FRetireHourlyRate = FPerson->RaisedIncomeForDate(FPerson->RetireDate(), FCurrHourlyRate);
  FRetireAnnualLeave = Currency(MoneyRound(FHoursAtRetire * FRetireHourlyRate.ToDouble()));
  FDirty = false;
}

Currency TFedAnnualLeave::CurrHourlyRate() {
  if (FActive) Update();
  return FCurrHourlyRate;
}

Currency TFedAnnualLeave::RetireHourlyRate() {
  if (!FActive) return Currency();
  Update();
  return FRetireHourlyRate;
}

Currency TFedAnnualLeave::RetireAnnualLeave() {
  if (!FActive) return Currency();
  Update();
  return FRetireAnnualLeave;
}

// ---- controller time ----

void TFedATCVision100::Assign(const TFedATCVision100& aItem) {
  FQualified = aItem.FQualified;
  FYears = aItem.FYears;
  FMonths = aItem.FMonths;
}

void TFedATCVision100::SetQualified(bool aValue) { Store(FQualified, aValue); }
void TFedATCVision100::SetYears(std::int32_t aValue) { Store(FYears, aValue); }
void TFedATCVision100::SetMonths(std::int32_t aValue) { Store(FMonths, aValue); }

double TFedATCVision100::TotalTime() const { return std::max(FYears + FMonths / 12.0, 20.0); }

}  // namespace kivu
