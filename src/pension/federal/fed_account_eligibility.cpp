// The federal account's eligibility: the no-penalty and reduced ages, the
// federal date questions and the eligibility options with their cache.
#include <algorithm>
#include <cmath>
#include <functional>

#include "model/accounts/act_notations.h"
#include "pension/federal/fed_retire_rules.h"
#include "pension/federal_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

double Round4(double aValue) { return RoundToDecimals(aValue, 4); }
TDateTime Day(TDateTime aDate) { return std::trunc(aDate); }

}  // namespace

// Runs the exit step when the scope ends, also after a failure.
class TRestore {
public:
  explicit TRestore(std::function<void()> aExit) : FExit(std::move(aExit)) {}
  ~TRestore() { FExit(); }
  TRestore(const TRestore&) = delete;
  TRestore& operator=(const TRestore&) = delete;

private:
  std::function<void()> FExit;
};

// ---- eligibility ----

TDateTime TFederalAccount::DateAtQualifyingYOS(double aYOS) {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  const bool include = FIncludeSickLeave;
  FIncludeSickLeave = false;
  TRestore restore([this, include] { FIncludeSickLeave = include; });
  return person->DateAtYOS(aYOS);
}

double TFederalAccount::NoPenaltyAgeForYOS(double aYOS) {
  TRetirePersonBase* person = Person();
  if (!person) return 99;
  const double ageAtYOS = CalculateAge(person->DOB(), DateAtQualifyingYOS(aYOS));
  return FedNoPenaltyAge(RuleTable(), CalcMRA(), ageAtYOS, aYOS);
}

double TFederalAccount::EarliestReducedAge(double aYOS) {
  TRetirePersonBase* person = Person();
  if (!person) return 99;
  const double ageAtYOS = CalculateAge(person->DOB(), DateAtQualifyingYOS(aYOS));
  return std::min(FedNoPenaltyAge(FedEarlyRules(), CalcMRA(), ageAtYOS, aYOS),
                  FedNoPenaltyAge(FedRegularRules(), CalcMRA(), ageAtYOS, aYOS));
}

bool TFederalAccount::AllowsReducedEarlyRetire() {
  if (!IsFERS()) return false;
  return Round4(NoPenaltyAge()) >= GetEarlyRetireAge().ToDouble();
}

TDateTime TFederalAccount::GetNoPenaltyRetireDate() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  TDateTime best = EncodeDate(2999, 12, 31);
  for (const TFedRetireElgibilityRule& rule : RuleTable()) {
    const double ruleAge = rule.IsMRA ? CalcMRA() : rule.Age;
    const double ageAtYOS = Round4(CalculateAge(person->DOB(), DateAtQualifyingYOS(rule.YOS)));
    best = std::min(best, CalculateDate(person->DOB(), std::max(ageAtYOS, ruleAge)));
  }
  return LastDayOfMonth(std::max(best, Day(Date())));
}

TDateTime TFederalAccount::GetNormalRetireDate() {
  TDBRetireAgeElgibilityOptions n;
  CalcNormalRetireOptions(n);
  TRetirePersonBase* person = Person();
  return person && person->RetireDate() < n.SameLeaveAndBenefitDate ? n.DeferredStartDate : n.SameLeaveAndBenefitDate;
}

double TFederalAccount::NoPenaltyAge() {
  TDBRetireAgeElgibilityOptions n;
  CalcNormalRetireOptions(n);
  TRetirePersonBase* person = Person();
  return (person && person->RetireDate() < n.SameLeaveAndBenefitDate ? n.DeferredStartAge : n.SameLeaveAndBenefitAge)
      .ToDouble();
}

TDateTime TFederalAccount::GetEarlyRetireDate() {
  TDBRetireAgeElgibilityOptions e;
  CalcEarlyRetireOptions(e);
  return e.SameLeaveAndBenefitDate;
}

Currency TFederalAccount::GetEarlyRetireAge() {
  TDBRetireAgeElgibilityOptions e;
  CalcEarlyRetireOptions(e);
  return e.SameLeaveAndBenefitAge;
}

void TFederalAccount::LeaveAndStart(TDBRetireAgeElgibilityOptions& aOptions, bool aCurrent, TDateTime aDate,
                                    double aYOS, double aAge) {
  TRetirePersonBase* person = Person();
  const auto eomAtAge = [person](double aAtAge) { return LastDayOfMonth(CalculateDate(person->DOB(), aAtAge)); };
  TDateTime leave = aDate;
  TDateTime start = aDate;
  if (SpecialEligibility()) {
    if (aYOS < 25) {
      if (aYOS < 20) leave = LastDayOfMonth(DateAtQualifyingYOS(20));
      if (aAge < 50) start = eomAtAge(50);
    }
  } else if (aYOS >= 30) {
    start = eomAtAge(FMRA);
  } else if (aYOS >= 20) {
    if (aAge < 60) start = FAge60Date;
  } else {
    if (aYOS < 5) leave = LastDayOfMonth(DateAtQualifyingYOS(5));
    if (aAge < 62) start = FAge62Date;
  }
  start = std::max(leave, start);
  const Currency yos(Round4(QualifyingYOSThrough(leave)));
  if (aCurrent) {
    aOptions.CurrentBenefitDate = start;
    aOptions.CurrentBenefitAge = Currency(Round4(CalculateAge(person->DOB(), start)));
    aOptions.CurrentBenefitYOS = yos;
  } else {
    aOptions.EarliestLeaveDate = leave;
    aOptions.EarliestLeaveAge = Currency(Round4(CalculateAge(person->DOB(), leave)));
    aOptions.EarliestLeaveYOS = yos;
    aOptions.DeferredStartDate = start;
    aOptions.DeferredStartAge = Currency(Round4(CalculateAge(person->DOB(), start)));
  }
}

namespace {

// The eligibility search looks at continuing service: no start method, the
// retirement moved to 99 and sick leave left out; everything is put back
// when the search ends, also after a failure.
class TFedSearchScope {
public:
  TFedSearchScope(TFederalAccount& aAct, std::function<void(TFedDistStartMethod, bool)> aSet)
      : FAct(aAct), FPerson(*aAct.Person()), FSet(std::move(aSet)), FMethod(aAct.DistStartMethod()),
        FInclude(aAct.IncludeSickLeave()), FRetireAge(FPerson.RetireAgeInt()) {
    FNotations.Assign(aAct.Notations());
    if (TRetireActMgr* mgr = aAct.ActMgr()) mgr->BeginUpdate();
    FSet(fdsmNoPenaltyAge, false);
    FPerson.SetRetireAgeInt(99);
  }
  ~TFedSearchScope() {
    FPerson.SetRetireAgeInt(FRetireAge);
    FSet(FMethod, FInclude);
    FAct.Notations().Assign(FNotations);
    if (TRetireActMgr* mgr = FAct.ActMgr()) mgr->EndUpdate();
  }
  TFedSearchScope(const TFedSearchScope&) = delete;
  TFedSearchScope& operator=(const TFedSearchScope&) = delete;

private:
  TFederalAccount& FAct;
  TRetirePersonBase& FPerson;
  std::function<void(TFedDistStartMethod, bool)> FSet;
  TFedDistStartMethod FMethod;
  bool FInclude;
  int FRetireAge;
  TRetireActNotations FNotations;
};

}  // namespace

void TFederalAccount::CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) {
  aOptions.Clear();
  TRetirePersonBase* person = Person();
  if (!person || person->DOE() <= 0) return;
  if (FFedNormal.FindValues(*this, aOptions)) return;
  SetAgeDates();
  const TDateTime retireDate = person->RetireDate();
  const double retireYOS = QualifyingYOS();
  const double retireAge = person->RetireAgeDbl();
  {
    TFedSearchScope scope(*this, [this](TFedDistStartMethod aMethod, bool aInclude) {
      FDistStartMethod = aMethod;
      FIncludeSickLeave = aInclude;
    });
    const TDateTime today = Day(Date());
    const double ageToday = CalculateAge(person->DOB(), today);
    const double yosToday = QualifyingYOSThrough(today);
    const auto atAge = [person](double aAge) { return CalculateDate(person->DOB(), aAge); };
    const auto D = [this](double aYOS) { return DateAtQualifyingYOS(aYOS); };
    TDateTime q;
    if (SpecialEligibility() || FRetireType == frtOptionalGovtOffer) {
      const TDateTime at50 = EncodeDate(person->BirthYear() + 50, person->BirthMonth(), 1);
      q = std::min(std::max(D(20), at50), D(25));
    } else {
      q = std::min({std::max(D(30), atAge(FMRA)), std::max(D(20), FAge60Date), std::max(D(5), FAge62Date)});
    }
    q = std::max(LastDayOfMonth(q), today);
    aOptions.SameLeaveAndBenefitDate = q;
    aOptions.SameLeaveAndBenefitAge =
        Currency(Round4(std::trunc(CalculateAge(person->DOB(), q) * 365) / 365));
    aOptions.SameLeaveAndBenefitYOS = Currency(Round4(person->YOSThrough(q)));
    LeaveAndStart(aOptions, false, today, yosToday, ageToday);
    LeaveAndStart(aOptions, true, retireDate, retireYOS, retireAge);
  }
  FFedNormal.AddValues(*this, aOptions);
}

void TFederalAccount::CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) {
  aOptions.Clear();
  TRetirePersonBase* person = Person();
  if (!person || person->DOE() <= 0) return;
  if (FFedEarly.FindValues(*this, aOptions)) return;
  TDBRetireAgeElgibilityOptions n;
  CalcNormalRetireOptions(n);
  {
    TFedSearchScope scope(*this, [this](TFedDistStartMethod aMethod, bool aInclude) {
      FDistStartMethod = aMethod;
      FIncludeSickLeave = aInclude;
    });
    const TDateTime today = Day(Date());
    const double yosToday = QualifyingYOSThrough(today);
    const TDateTime atMRA = LastDayOfMonth(CalculateDate(person->DOB(), FMRA));
    TDateTime e = IsFERS() ? LastDayOfMonth(std::max(DateAtQualifyingYOS(10), atMRA))
                           : LastDayOfMonth(DateAtQualifyingYOS(25));
    e = std::max(e, today);
    if (n.SameLeaveAndBenefitDate > e) {
      aOptions.SameLeaveAndBenefitDate = e;
      aOptions.SameLeaveAndBenefitAge = Currency(Round4(CalculateAge(person->DOB(), e)));
      aOptions.SameLeaveAndBenefitYOS = Currency(Round4(QualifyingYOSThrough(e)));
    } else {
      aOptions = n;
    }
    if (IsFERS()) {
      const TDateTime leave = yosToday < 10 ? DateAtQualifyingYOS(10) : today;
      const TDateTime start = std::max(atMRA, today);
      const TDateTime same = aOptions.SameLeaveAndBenefitDate > 0 ? aOptions.SameLeaveAndBenefitDate
                                                                  : n.SameLeaveAndBenefitDate;
      if (start > leave && leave < same) {
        aOptions.EarliestLeaveDate = leave;
        aOptions.EarliestLeaveAge = Currency(Round4(CalculateAge(person->DOB(), leave)));
        aOptions.EarliestLeaveYOS = Currency(Round4(QualifyingYOSThrough(leave)));
        aOptions.DeferredStartDate = start;
        aOptions.DeferredStartAge = Currency(Round4(CalculateAge(person->DOB(), start)));
      }
    }
  }
  FFedEarly.AddValues(*this, aOptions);
}

bool TFederalAccount::GetRetireAllowed() {
  CheckCalc();
  return EarlyRetireNoCalc().RetireAllowed();
}

TDateTime TFederalAccount::GetBenefitStartDate() {
  CheckCalc();
  return FFedBenefitStartDate;
}

Currency TFederalAccount::GetBenefitStartAge() {
  const TDateTime date = GetBenefitStartDate();
  TRetirePersonBase* person = Person();
  return person && date > 0 ? Currency(Round4(CalculateAge(person->DOB(), date))) : Currency();
}

}  // namespace kivu
