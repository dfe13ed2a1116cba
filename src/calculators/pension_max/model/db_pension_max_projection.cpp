// The engine over the shared projection: the member's account and its
// admissible options, the survivor's final date, one calculation from the
// member's incomes, the need by year and on a date, and the comparison of
// every admissible option 2.
#include <cmath>
#include <exception>
#include <memory>

#include "calculators/pension_max/model/db_pension_max.h"
#include "calculators/pension_max/model/pmax_income_rows.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/unwind_safe.h"

namespace kivu {

namespace {

// Puts a value of the shared projection back when the call ends, on every
// path. A failure of the restoring step while another failure is on its way
// out is dropped, so that the first one arrives.
template <class Restore>
class TProjectionRestore {
public:
  explicit TProjectionRestore(Restore aRestore)
      : FRestore(std::move(aRestore)), FExceptionsAtStart(std::uncaught_exceptions()) {}
  TProjectionRestore(const TProjectionRestore&) = delete;
  TProjectionRestore& operator=(const TProjectionRestore&) = delete;
  ~TProjectionRestore() noexcept(false) { RunUnwindSafe(FExceptionsAtStart, FRestore); }

private:
  Restore FRestore;
  int FExceptionsAtStart;
};

// The entry of a calculation in the diagnostic log, only while it is on.
void TraceEntry(const char* aName) {
  if (IsLoggingOn()) DiagLogger().Send(aName);
}

}  // namespace

TRetirePerson* TDBPensionMax::RetirePerson() const {
  if (!FRetireCalcs) return nullptr;
  return dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(ClientSpouse));
}

TDBAccount* TDBPensionMax::DBAct() const {
  if (!FRetireCalcs || FRetireCalcs->HighCS() < ClientSpouse) return nullptr;
  TRetirePerson* person = RetirePerson();
  if (!person || person->PlanType() != pptDB) return nullptr;
  return person->DBAct();
}

bool TDBPensionMax::GetCanCalculate(const TDBActBaseOption* aOption1, const TDBActBaseOption* aOption2) const {
  const TDBAccount* act = DBAct();
  if (!act || !aOption1 || !aOption2) return false;
  return act->Options().IndexOf(aOption1) >= 0 && act->Options().IndexOf(aOption2) >= 0 && aOption1->Visible() &&
         aOption2->Visible();
}

void TDBPensionMax::GetAllowedOption1(TPMaxDBPlanOptions& aOptions) const {
  aOptions.clear();
  TDBAccount* act = DBAct();
  if (!act) return;
  if (act->Dirty()) act->Calculate();
  const TDBActBaseOption* best = nullptr;
  for (const TDBActBaseOption* option : act->Options())
    if (option->Visible() && (!best || option->SpouseValue() > best->SpouseValue())) best = option;
  if (!best) return;
  for (TDBActBaseOption* option : act->Options())
    if (option->Visible() && option->SpouseValue() < best->SpouseValue() &&
        option->MonthlyValue() > best->MonthlyValue())
      aOptions.push_back(option);
}

void TDBPensionMax::GetAllowedOption2s(const TDBActBaseOption* aOption1, TPMaxDBPlanOptions& aAllowOption2s) const {
  aAllowOption2s.clear();
  const TDBAccount* act = DBAct();
  if (!act || !aOption1) return;
  for (TDBActBaseOption* option : act->Options())
    if (option->Visible() && option->SpouseValue() > aOption1->SpouseValue() &&
        option->MonthlyValue() < aOption1->MonthlyValue())
      aAllowOption2s.push_back(option);
}

bool TDBPensionMax::GetAllowedAsOption2(const TDBActBaseOption* aOption1, const TDBActBaseOption* aOption2) const {
  TPMaxDBPlanOptions allowed;
  GetAllowedOption2s(aOption1, allowed);
  for (const TDBActBaseOption* option : allowed)
    if (option == aOption2) return true;
  return false;
}

TDBActBaseOption* TDBPensionMax::GetDefaultOption2(const TDBActBaseOption* aOption1) const {
  TPMaxDBPlanOptions allowed;
  GetAllowedOption2s(aOption1, allowed);
  return allowed.empty() ? nullptr : allowed.front();
}

TDateTime TDBPensionMax::SpouseFinalDate() const {
  TRetirePerson* person = RetirePerson();
  if (!person) return 0;
  if (!FUsesLocalSpouseLifeExpectValues) return person->RetireSpouseLifeExpectDate();
  const double age = person->RetireSpouseAge();
  const double value = FSpousesLifeExpectValue.ToDouble();
  const double years = TLifeExpectancyValues::CalcLifeExpectYears(FSpousesLifeExpectMethod, age, value, value, value);
  const int months = static_cast<int>(std::ceil(years * 12));
  const TDateTime retirementMonth = LastDayOfMonth(person->RetireDate());
  return months <= 0 ? retirementMonth : NextMonthLastDay(static_cast<std::uint16_t>(months), retirementMonth);
}

void TDBPensionMax::RecalculateProjection() const {
  if (!FRetireCalcs) return;
  FRetireCalcs->RetireValues().Invalidate();
  FRetireCalcs->RetireValues().RetireSavingsNeeded();
}

void TDBPensionMax::InitializeYears(const TDBActBaseOption* aOption1, const TDBActBaseOption* aOption2,
                                    TPMaxInsuanceNeed& aNeed, Currency& aLifetimeCost) {
  TDBAccount& act = *DBAct();
  TRetirePerson& person = *RetirePerson();
  const int option1 = act.Options().IndexOf(aOption1);
  const int option2 = act.Options().IndexOf(aOption2);
  const TDateTime memberLifeDate = person.RetireLifeExpectDate();
  const TDateTime spouseFinalDate = SpouseFinalDate();
  const TDateTime retireDate = person.RetireDate();
  // The survivor's spouse-lists run to the month in which the survivor
  // reaches 120, long enough for any death month.
  const TDateTime survivorAt120 = LastDayOfMonth(CalculateDate(person.SpousesDOB(), 120));
  TPensionMonthlyValuesList bothOption1, bothOption2, spouseOption1, spouseOption2;
  act.GetMonthlyIncome(option1, memberLifeDate, spouseFinalDate, bothOption1);
  act.GetMonthlyIncome(option2, memberLifeDate, spouseFinalDate, bothOption2);
  act.GetMonthlyIncome(option1, retireDate, survivorAt120, spouseOption1);
  act.GetMonthlyIncome(option2, retireDate, survivorAt120, spouseOption2);
  const TPMaxIncomeLists incomes{bothOption1, bothOption2, spouseOption1, spouseOption2};

  BuildSurvivorMonths(ClientSpouse, incomes, spouseFinalDate, FEffectiveTaxRate, aNeed.SpouseMonths);
  TDateTime firstDate = act.BenefitStartDate();
  if (firstDate > retireDate) firstDate = PrevMonthLastDay(firstDate);
  BuildBothMonths(ClientSpouse, incomes, firstDate, CalculateAge(person.DOB(), firstDate), memberLifeDate,
                  aNeed.BothMonths);
  aLifetimeCost = bothOption1.IncomeThroughDate(memberLifeDate) - bothOption2.IncomeThroughDate(memberLifeDate);
}

std::unique_ptr<TPMaxInsuanceNeed> TDBPensionMax::LifeInsuranceNeeded(const TDBActBaseOption* aOption1,
                                                                      const TDBActBaseOption* aOption2,
                                                                      std::string& aErrorMsg) {
  TraceEntry("TDBPensionMax.LifeInsuranceNeeded");
  aErrorMsg.clear();
  FErrorMsg.clear();
  if (FDirty) UpdateCalcValues();
  auto need = std::make_unique<TPMaxInsuanceNeed>();
  if (!GetCanCalculate(aOption1, aOption2)) return need;
  if (!FTermPolicies.IsEmpty())
    InitTermPolicyEndDates(TermPoliciesStart == pmtpsRetirement ? RetirePerson()->RetireDate() : Date());

  Currency lifetimeCost;
  InitializeYears(aOption1, aOption2, *need, lifetimeCost);
  if (need->SpouseMonths.Count() < 2) {
    aErrorMsg = kPMaxSpouseLifeExpectEnded;
    FErrorMsg = aErrorMsg;
    return need;
  }
  // A death month must be one of the survivor months.
  if (FInsuranceStartMonthIdx < 0 || FInsuranceStartMonthIdx >= need->SpouseMonths.Count()) return need;

  GetLifeInsNeeded(aOption1->Name(), aOption2->Name(), need->SpouseMonths, *need, aErrorMsg);
  if (aErrorMsg.empty()) {
    need->LifetimeCostOfOption = lifetimeCost;
    need->UpdateAnnualValues();
    need->MonthlyPreTaxAnnuity = FMonthlyPreTaxAnnuity2;
    need->MonthlyAfterTaxAnnuityWithExclusion = FMonthlyAfterTaxAnnuityWithExclusion;
    need->ExclusionRatio = FExclusionRatio;
    need->ExclusionExpireDate = FExclusionExpireDate;
    need->MonthlyAfterTaxAnnuityNoExclusion = FMonthlyAfterTaxAnnuityNoExclusion;
  } else {
    need->LifetimeCostOfOption = Currency();
    need->ErrorMsg = aErrorMsg;
    FErrorMsg = aErrorMsg;
  }
  return need;
}

void TDBPensionMax::InsuranceByYear(const TDBActBaseOption* aOption1, const TDBActBaseOption* aOption2,
                                    TPMaxInsNeedYears& aYears) {
  TraceEntry("TDBPensionMax.InsuranceByYear");
  aYears.Clear();
  TRetirePerson* person = RetirePerson();
  if (!person) return;
  const TProjectionRestore restore([this] { FInsuranceStartMonthIdx = 0; });
  TPMaxInsuanceNeed first;
  double memberAge = person->RetireAgeDbl();
  double survivorAge = person->RetireSpouseAge();
  const TDateTime end = SpouseFinalDate();
  TDateTime date = person->RetireDate();
  FInsuranceStartMonthIdx = 0;
  while (end > date) {
    std::string message;
    const std::unique_ptr<TPMaxInsuanceNeed> need = LifeInsuranceNeeded(aOption1, aOption2, message);
    if (FInsuranceStartMonthIdx == 0) {
      if (!message.empty()) first.ErrorMsg = message;
      else first.Assign(*need);
    }
    aYears.Add(FInsuranceStartMonthIdx / 12, date, memberAge, survivorAge, first.InsForDate(date),
               message.empty() ? need.get() : nullptr, message);
    const TDateTime next = DateOf(IncMonth(date + 1, 12) - 1);
    if (end < next) {
      const double years = CalculateAge(date, end);
      FInsuranceStartMonthIdx += static_cast<int>(Round((end - date) / 30));
      memberAge += years;
      survivorAge += years;
      date = end;
    } else {
      date = next;
      FInsuranceStartMonthIdx += 12;
      memberAge += 1;
      survivorAge += 1;
    }
    if (survivorAge > 120) break;
  }
}

std::unique_ptr<TPMaxInsuanceNeed> TDBPensionMax::InsuranceForDate(const TDBActBaseOption* aOption1,
                                                                   const TDBActBaseOption* aOption2, TDateTime aDate,
                                                                   double& aClientAge, double& aSpouseAge,
                                                                   std::string& aErrorMsg) {
  TraceEntry("TDBPensionMax.InsuranceForDate");
  aClientAge = 0;
  aSpouseAge = 0;
  aErrorMsg.clear();
  TRetirePerson* member = RetirePerson();
  if (!member || !GetCanCalculate(aOption1, aOption2)) return nullptr;
  // The member lives long enough for a death on any date to be asked about.
  const TLifeExpectMethod method = member->RetireLifeExpectMethod();
  const double ageData = member->StoredRetireLifeExpectAgeData();
  const TProjectionRestore restore([this, member, method, ageData] {
    member->SetRetireLifeExpectMethod(method);
    member->SetRetireLifeExpectAgeData(ageData);
    FInsuranceStartMonthIdx = 0;
    RecalculateProjection();
  });
  member->SetRetireLifeExpectMethod(lemAge);
  member->SetRetireLifeExpectAgeData(110);
  RecalculateProjection();

  // The survivor month that contains the date, by the survivor rows' own dates.
  FInsuranceStartMonthIdx = 0;
  TPMaxInsuanceNeed rows;
  Currency unused;
  InitializeYears(aOption1, aOption2, rows, unused);
  const int index = rows.SpouseMonths.IndexOfDate(LastDayOfMonth(aDate));
  if (index < 0) return nullptr;
  aClientAge = CalculateAge(member->DOB(), aDate);
  aSpouseAge = CalculateAge(member->SpousesDOB(), aDate);
  FInsuranceStartMonthIdx = index;
  return LifeInsuranceNeeded(aOption1, aOption2, aErrorMsg);
}

void TDBPensionMax::RunComparison(const TDBActBaseOption* aOption1, const TDBActBaseOption* aOption2,
                                  TPMaxLifeInsOptions& aOptions) {
  TraceEntry("TDBPensionMax.RunComparison");
  aOptions.Clear();
  TDBAccount* act = DBAct();
  if (!aOption1 || !aOption2 || !act) return;
  const int activeIdx = act->ActiveOptionIdx();
  // Every other page reads the projection after this: it must show the
  // account's own option again, not the last candidate's.
  const TProjectionRestore restore([this, act, activeIdx] {
    act->SetActiveOptionIdx(activeIdx);
    RecalculateProjection();
  });
  act->SetActiveOption(aOption1);
  RecalculateProjection();
  TPMaxDBPlanOptions candidates;
  GetAllowedOption2s(aOption1, candidates);
  for (const TDBActBaseOption* candidate : candidates) {
    if (!GetCanCalculate(aOption1, candidate)) continue;
    act->SetActiveOption(candidate);
    RecalculateProjection();
    std::string message;
    const std::unique_ptr<TPMaxInsuanceNeed> need = LifeInsuranceNeeded(aOption1, candidate, message);
    TPMaxLifeInsOption* row = aOptions.Add(
        ClientSpouse, candidate->Name(), candidate->ShortName(), candidate->ClientValue() < Currency(),
        candidate->MonthlyValue(), candidate->SpouseValue(), aOption1->MonthlyValue() - candidate->MonthlyValue(),
        aOption1->SpouseValue() - candidate->SpouseValue(), candidate->MonthlyValue() - aOption1->MonthlyValue(),
        candidate->SpousePercent(), candidate->PercentOfPrimary(), need.get(), message);
    if (candidate == aOption2) aOptions.SetSelectedOption(row->Option2Name);
  }
}

}  // namespace kivu
