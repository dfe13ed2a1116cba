// The retirement ages of a defined-benefit account: the earliest leave,
// deferred start, same leave and benefit and current benefit dates the plan's
// normal and early requirements allow, the benefit start, the qualifying
// service through a date and the ages the survivor tables are read at.
#include <algorithm>
#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/db_early_retire_act.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/model_exceptions.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

// Stands for "no date found" while searching; never stored.
constexpr TDateTime kNoDate = 146098;

TDateTime Later(TDateTime a, TDateTime b) { return std::max(a, b); }

// The person as the search needs it (retirement at 99, no deferred
// election), put back on every way out, exceptions included.
class TEligibilitySearchScope {
public:
  explicit TEligibilitySearchScope(TDBAccount& aAct)
      : FAct(aAct), FPerson(*aAct.Person()), FRetireAge(FPerson.RetireAgeInt()),
        FElection(aAct.DeferredRetire().Data().Election()) {
    FNotations.Assign(aAct.Notations());
    if (TRetireActMgr* mgr = aAct.ActMgr()) mgr->BeginUpdate();
    FPerson.SetRetireAgeInt(99);
    aAct.DeferredRetire().Data().SetElection(0);
  }
  ~TEligibilitySearchScope() {
    FAct.DeferredRetire().Data().SetElection(FElection);
    FPerson.SetRetireAgeInt(FRetireAge);
    FAct.Notations().Assign(FNotations);
    if (TRetireActMgr* mgr = FAct.ActMgr()) mgr->EndUpdate();
  }
  TEligibilitySearchScope(const TEligibilitySearchScope&) = delete;
  TEligibilitySearchScope& operator=(const TEligibilitySearchScope&) = delete;

private:
  TDBAccount& FAct;
  TRetirePersonBase& FPerson;
  int FRetireAge;
  std::uint8_t FElection;
  TRetireActNotations FNotations;
};

// The arithmetic the searches share.
struct TSearch {
  TDBAccount& Act;
  TRetirePerson& Person;
  const TDBPlanEarlyRetire& Rules;
  TDateTime Today;
  TDateTime DOB;
  TDateTime RetireDate;  // the planned one, read before the search moves it
  double RetireAge;
  TDateTime LifeExpect;
  double Qt = 0;

  TDateTime A(double aYears) const { return CalculateDate(DOB, aYears); }
  double Q(TDateTime aDate) const { return Act.QualifyingYOSThrough(aDate); }
  // Dates past the life expectancy cannot be reached.
  TDateTime Reachable(TDateTime aDate) const { return aDate > LifeExpect ? kNoDate : aDate; }
  TDateTime DQ(double aYOS) const {
    return Reachable(Person.DateForQualifyingYOS(aYOS, Rules.PercentYOSQualifesForFullYear()));
  }
  TDateTime DAQ(double aSum) const {
    return Reachable(Person.DateForAgePlusQualifyingYOS(aSum, Rules.PercentYOSQualifesForFullYear()));
  }
  Currency AgeAt(TDateTime aDate) const {
    return Currency(RoundToDecimals(std::trunc(CalculateAge(aDate, DOB) * 365) / 365, 4));
  }
  Currency YOSAt(TDateTime aDate) const { return Currency(RoundToDecimals(Q(aDate), 4)); }
};

void SetLeave(const TSearch& s, TDBRetireAgeElgibilityOptions& r, TDateTime aLeave, TDateTime aStart) {
  r.EarliestLeaveDate = aLeave;
  r.EarliestLeaveAge = s.AgeAt(aLeave);
  r.EarliestLeaveYOS = s.YOSAt(aLeave);
  r.DeferredStartDate = LastDayOfMonth(Later(aStart, aLeave));
  r.DeferredStartAge = s.AgeAt(r.DeferredStartDate);
}

void SetSame(const TSearch& s, TDBRetireAgeElgibilityOptions& r, TDateTime aDate) {
  r.SameLeaveAndBenefitDate = LastDayOfMonth(aDate);
  r.SameLeaveAndBenefitAge = s.AgeAt(r.SameLeaveAndBenefitDate);
  r.SameLeaveAndBenefitYOS = s.YOSAt(r.SameLeaveAndBenefitDate);
}

void SetCurrent(const TSearch& s, TDBRetireAgeElgibilityOptions& r, TDateTime aDate) {
  r.CurrentBenefitDate = LastDayOfMonth(aDate);
  r.CurrentBenefitAge = s.AgeAt(r.CurrentBenefitDate);
  r.CurrentBenefitYOS = s.YOSAt(r.CurrentBenefitDate);
}

void CopyLeave(const TDBRetireAgeElgibilityOptions& aFrom, TDBRetireAgeElgibilityOptions& aTo) {
  aTo.EarliestLeaveDate = aFrom.EarliestLeaveDate;
  aTo.EarliestLeaveAge = aFrom.EarliestLeaveAge;
  aTo.EarliestLeaveYOS = aFrom.EarliestLeaveYOS;
  aTo.DeferredStartDate = aFrom.DeferredStartDate;
  aTo.DeferredStartAge = aFrom.DeferredStartAge;
}

void CopySame(const TDBRetireAgeElgibilityOptions& aFrom, TDBRetireAgeElgibilityOptions& aTo) {
  aTo.SameLeaveAndBenefitDate = aFrom.SameLeaveAndBenefitDate;
  aTo.SameLeaveAndBenefitAge = aFrom.SameLeaveAndBenefitAge;
  aTo.SameLeaveAndBenefitYOS = aFrom.SameLeaveAndBenefitYOS;
}

// The earliest leave of a set of (leave, start) candidates, ties by start.
struct TBestLeave {
  TDateTime Leave = kNoDate;
  TDateTime Start = kNoDate;
  void Offer(TDateTime aLeave, TDateTime aStart) {
    if (aLeave >= kNoDate || aStart >= kNoDate) return;
    if (aLeave < Leave || (aLeave == Leave && aStart < Start)) {
      Leave = aLeave;
      Start = aStart;
    }
  }
  bool Found() const { return Leave < kNoDate; }
};

void NormalOptions(const TSearch& s, TDBRetireAgeElgibilityOptions& r, bool aNoElection) {
  const double ssAge = s.Person.SSFRA();
  TBestLeave best;
  for (const TDBPlanNormalRequirement* req : s.Rules.NormalRequirements()) {
    const double age = req->GetRequiredAge(ssAge);
    TDateTime start = 0;
    TDateTime service = 0;
    if (age > 0) start = Later(start, req->AgePlusYOS() > 0 ? s.A(req->AgePlusYOS() - s.Qt) : s.A(age));
    if (req->YOS() > 0) {
      service = s.Qt >= req->YOS() ? s.Today : s.DQ(req->YOS());
      if (req->AgePlusYOS() > 0) start = Later(start, s.A(req->AgePlusYOS() - std::max(req->YOS(), s.Qt)));
    } else if (age <= 0 && req->AgePlusYOS() > 0) {
      const TDateTime date = s.A(req->AgePlusYOS() - s.Qt);
      start = date < s.LifeExpect ? Later(start, date) : kNoDate;
    }
    if (service >= kNoDate) continue;
    best.Offer(Later(service > 0 ? LastDayOfMonth(service) : 0, s.Today), start);
  }
  if (best.Found()) SetLeave(s, r, LastDayOfMonth(best.Leave), best.Start);

  TDateTime same = kNoDate;
  for (const TDBPlanNormalRequirement* req : s.Rules.NormalRequirements()) {
    const double age = req->GetRequiredAge(ssAge);
    TDateTime date = 0;
    if (age > 0) date = Later(date, s.Reachable(s.A(age)));
    if (req->YOS() > 0) date = Later(date, s.DQ(req->YOS()));
    if (req->AgePlusYOS() > 0) date = Later(date, s.DAQ(req->AgePlusYOS()));
    if (date > 0) same = std::min(same, date);
  }
  if (same < kNoDate) SetSame(s, r, same);

  if (aNoElection && r.SameLeaveAndBenefitDate > 0 && s.RetireDate >= r.SameLeaveAndBenefitDate) {
    r.CurrentBenefitDate = r.SameLeaveAndBenefitDate;
    r.CurrentBenefitAge = r.SameLeaveAndBenefitAge;
    r.CurrentBenefitYOS = r.SameLeaveAndBenefitYOS;
    return;
  }
  const double qr = s.Q(s.RetireDate);
  TDateTime current = kNoDate;
  for (const TDBPlanNormalRequirement* req : s.Rules.NormalRequirements()) {
    if (req->YOS() > qr) continue;
    const double age = req->GetRequiredAge(ssAge);
    TDateTime date = s.RetireDate;
    if (age > 0) {
      date = req->AgePlusYOS() > 0 ? s.A(std::max(req->AgePlusYOS() - qr, age)) : s.A(age);
    } else if (req->AgePlusYOS() > 0) {
      const double years = req->AgePlusYOS() - qr - s.RetireAge;
      date = years > 0 ? CalculateDate(s.RetireDate, years) : s.RetireDate;
    }
    current = std::min(current, s.Reachable(Later(date, s.RetireDate)));
  }
  if (current < kNoDate) SetCurrent(s, r, current);
}

// The date n years before aDate (the day after the same calendar day n years
// earlier, less one day).
TDateTime YearsBefore(TDateTime aDate, int aYears) { return IncYear(aDate + 1, -aYears) - 1; }

void CheckWindow(const TDBPlanEarlyRequirement& aReq) {
  if (aReq.YearsWithinNormalAge() <= 0 || aReq.Age() > 0 || aReq.YOS() > 0) return;
  if (aReq.AgePlusYOS() > 0)
    throw ERetirePlanException(
        "Years within Normal Retirement Age with an Age plus YOS requirement is not handleed. Please contact a "
        "manager to inform them.");
  throw ERetirePlanException(
      "Years within Normal Retirement Age with no Age or YOS requirement is not handleed. Please contact support "
      "about this issuem.");
}

void EarlyOptions(const TSearch& s, const TDBRetireAgeElgibilityOptions& n, TDBRetireAgeElgibilityOptions& r) {
  TBestLeave best;
  for (const TDBPlanEarlyRequirement* req : s.Rules.EarlyRequirements()) {
    CheckWindow(*req);
    const TDateTime window = req->YearsWithinNormalAge() > 0 && n.EarliestLeaveDate > 0
                                 ? YearsBefore(n.EarliestLeaveDate, req->YearsWithinNormalAge())
                                 : 0;
    TDateTime start = 0;
    TDateTime service = 0;
    if (req->Age() > 0) {
      if (req->AgePlusYOS() > 0) {
        const TDateTime ageDate = s.A(req->Age());
        const double sa = ageDate > s.Today ? s.Q(ageDate) : s.Qt;
        start = Later(start, s.A(std::max(req->Age(), req->AgePlusYOS() - sa)));
      } else {
        start = Later(start, s.A(req->Age()));
      }
    }
    if (req->YOS() > 0) {
      double served;
      if (s.Qt >= req->YOS()) {
        service = s.Today;
        served = s.Qt;
      } else {
        service = Later(s.DQ(req->YOS()), req->Age() > 0 ? s.A(req->Age()) : 0);
        served = req->YOS();
      }
      // The age at which age and service reach the sum.
      if (req->AgePlusYOS() > 0) start = Later(start, Later(s.A(req->AgePlusYOS() - served), service));
    } else if (req->Age() <= 0 && req->AgePlusYOS() > 0) {
      const TDateTime date = s.DAQ(req->AgePlusYOS());
      start = date < s.LifeExpect ? Later(start, Later(date, s.Today)) : kNoDate;
    }
    service = Later(service, window);
    if (service >= kNoDate) continue;
    best.Offer(service > 0 ? service : s.Today, start);
  }
  bool replaced = false;
  if (best.Found()) {
    const TDateTime leave = LastDayOfMonth(Later(best.Leave, s.Today));
    const TDateTime deferred = LastDayOfMonth(Later(best.Start, leave));
    if (n.EarliestLeaveDate <= 0 || leave < n.EarliestLeaveDate ||
        (leave == n.EarliestLeaveDate && deferred < n.DeferredStartDate)) {
      SetLeave(s, r, leave, best.Start);
      replaced = true;
    }
  }
  if (!replaced) CopyLeave(n, r);

  TDateTime same = kNoDate;
  for (const TDBPlanEarlyRequirement* req : s.Rules.EarlyRequirements()) {
    TDateTime date = 0;
    if (req->Age() > 0) date = Later(date, s.Reachable(s.A(req->Age())));
    if (req->YOS() > 0) date = Later(date, s.DQ(req->YOS()));
    if (req->AgePlusYOS() > 0) date = Later(date, s.DAQ(req->AgePlusYOS()));
    if (req->YearsWithinNormalAge() > 0 && n.EarliestLeaveDate > 0)
      date = Later(date, YearsBefore(n.EarliestLeaveDate, req->YearsWithinNormalAge()));
    if (date > 0) same = std::min(same, date);
  }
  if (same < kNoDate) same = Later(LastDayOfMonth(same), LastDayOfMonth(s.Today));
  if (same < kNoDate && (n.SameLeaveAndBenefitDate <= 0 || same < n.SameLeaveAndBenefitDate))
    SetSame(s, r, same);
  else
    CopySame(n, r);

  const double qr = s.Q(s.RetireDate);
  TDateTime current = kNoDate;
  for (const TDBPlanEarlyRequirement* req : s.Rules.EarlyRequirements()) {
    if (req->YOS() > qr) continue;
    TDateTime date = s.RetireDate;
    if (req->Age() > 0) date = Later(date, s.A(req->Age()));
    if (req->AgePlusYOS() > 0) date = Later(date, s.A(req->AgePlusYOS() - qr));
    if (req->YearsWithinNormalAge() > 0 && n.EarliestLeaveDate > 0)
      date = Later(date, YearsBefore(n.EarliestLeaveDate, req->YearsWithinNormalAge()));
    current = std::min(current, s.Reachable(date));
    if (current <= s.RetireDate) break;
  }
  if (current < kNoDate) SetCurrent(s, r, current);
}

}  // namespace

void TDBAccount::ClearRetireAgeCalcs() {
  FNormalEligibility.Reset();
  FEarlyEligibility.Reset();
}

void TDBAccount::RunEligibilitySearch(bool aEarly, TDBRetireAgeElgibilityOptions& aOptions) {
  TRetirePerson* person = RetirePerson();
  // Read before the search moves the retirement to 99.
  TSearch s{*this, *person, FDBPlan->EarlyRetire(), Date(), person->DOB(), person->RetireDate(),
            person->RetireAgeDbl(), person->RetireLifeExpectDate()};
  const bool noElection = FDeferredRetire->Data().Election() == 0;
  TDBRetireAgeElgibilityOptions normal;
  if (aEarly) CalcNormalRetireOptions(normal);
  TEligibilitySearchScope scope(*this);
  s.Qt = s.Q(s.Today);
  if (aEarly) EarlyOptions(s, normal, aOptions);
  else NormalOptions(s, aOptions, noElection);
}

void TDBAccount::RunEarliestSeparationScript() {
  static const char* const kNames[8] = {"aPenaltyLeaveDate", "aPenaltyStartDate",
                                        "aPenaltySameLeaveAndBenefitDate", "aPenaltyCurrentBenefitDate",
                                        "aNormalLeaveDate", "aNormalStartDate",
                                        "aNormalSameLeaveAndBenefitDate", "aNormalCurrentBenefitDate"};
  TRetirePerson* person = RetirePerson();
  // The current-benefit dates are also taken under the names the plan
  // definitions' hook list gives them.
  TScriptedVariables vars(10);
  for (int i = 0; i < 8; ++i) vars[i].Init(kNames[i], ScriptValue(), true, i == 3 || i == 7);
  vars[8].Init("aPenaltyCurrentLeaveAndBenefitDate", ScriptValue(), true, true);
  vars[9].Init("aNormalCurrentLeaveAndBenefitDate", ScriptValue(), true, true);
  {
    TEligibilitySearchScope scope(*this);
    RunHook(cpcCalcEarliestSeparation, vars);
  }
  TSearch s{*this, *person, FDBPlan->EarlyRetire(), Date(), person->DOB(), person->RetireDate(),
            person->RetireAgeDbl(), person->RetireLifeExpectDate()};
  const auto dateOf = [&vars](int i) -> TDateTime {
    if (vars[i].IsNull() && (i == 3 || i == 7)) i = i == 3 ? 8 : 9;
    return vars[i].IsNull() ? 0 : vars[i].Value.AsDouble();
  };
  const auto fill = [&](int aFirst, TDBRetireAgeElgibilityOptions& r) {
    r.Clear();
    if (const TDateTime leave = dateOf(aFirst); leave > 0) SetLeave(s, r, leave, dateOf(aFirst + 1));
    if (const TDateTime same = dateOf(aFirst + 2); same > 0) SetSame(s, r, same);
    if (const TDateTime current = dateOf(aFirst + 3); current > 0) SetCurrent(s, r, current);
  };
  TDBRetireAgeElgibilityOptions early;
  TDBRetireAgeElgibilityOptions normal;
  fill(0, early);
  fill(4, normal);
  FEarlyEligibility.AddValues(*this, early);
  FNormalEligibility.AddValues(*this, normal);
}

void TDBAccount::CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) {
  aOptions.Clear();
  TRetirePerson* person = RetirePerson();
  if (!person || !FDBPlan || person->DOE() <= 0) return;
  if (FNormalEligibility.FindValues(*this, aOptions)) return;
  if (HookActive(cpcCalcEarliestSeparation)) {
    RunEarliestSeparationScript();
    FNormalEligibility.FindValues(*this, aOptions);
    return;
  }
  RunEligibilitySearch(false, aOptions);
  FNormalEligibility.AddValues(*this, aOptions);
}

void TDBAccount::CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) {
  aOptions.Clear();
  TRetirePerson* person = RetirePerson();
  if (!person || !FDBPlan || person->DOE() <= 0 || !FDBPlan->EarlyRetire().Allowed()) return;
  if (FEarlyEligibility.FindValues(*this, aOptions)) return;
  if (HookActive(cpcCalcEarliestSeparation)) {
    RunEarliestSeparationScript();
    FEarlyEligibility.FindValues(*this, aOptions);
    return;
  }
  RunEligibilitySearch(true, aOptions);
  FEarlyEligibility.AddValues(*this, aOptions);
}

// ---- benefit start ----

void TDBAccount::CalcBenefitStart(TDateTime& aDate, double& aAge, double& aYOS) {
  TRetirePersonBase* person = Person();
  aDate = 0;
  aAge = aYOS = 0;
  if (!person) return;
  const TDateTime retireDate = person->RetireDate();
  const auto atRetirement = [&] {
    aDate = retireDate;
    aAge = person->RetireAgeDbl();
    aYOS = QualifyingYOS();
  };
  const auto take = [&](TDateTime aD, Currency aA, Currency aQ) {
    aDate = aD;
    aAge = aA.ToDouble();
    aYOS = aQ.ToDouble();
  };
  TDBRetireAgeElgibilityOptions n;
  TDBRetireAgeElgibilityOptions e;
  CalcNormalRetireOptions(n);
  if (FDBPlan && FDBPlan->EarlyRetire().Allowed()) CalcEarlyRetireOptions(e);
  else e = n;

  const TDBActDeferredRetireData& deferred = FDeferredRetire->Data();
  if (deferred.Election() == 1) {
    if (deferred.SeparationStartBenefitStart() == 1) take(n.CurrentBenefitDate, n.CurrentBenefitAge, n.CurrentBenefitYOS);
    else if (deferred.SeparationStartBenefitStart() == 2)
      take(e.CurrentBenefitDate, e.CurrentBenefitAge, e.CurrentBenefitYOS);
    else if (retireDate < e.CurrentBenefitDate) take(e.CurrentBenefitDate, e.CurrentBenefitAge, e.CurrentBenefitYOS);
    else atRetirement();
  } else if (deferred.Election() == 2) {
    const double qs = QualifyingYOS();
    TDateTime date = kNoDate;
    if (e.DeferredStartDate > 0 && qs >= e.EarliestLeaveYOS.ToDouble()) date = e.DeferredStartDate;
    if (n.DeferredStartDate > 0 && n.DeferredStartDate < date && qs >= n.EarliestLeaveYOS.ToDouble())
      date = n.DeferredStartDate;
    if (date >= kNoDate) date = 0;
    aDate = std::max({date, FDeferredRetire->DelayDate(), retireDate});
  } else if (retireDate >= e.CurrentBenefitDate) {
    atRetirement();
  } else if (n.CurrentBenefitDate <= 0 || e.CurrentBenefitDate < n.CurrentBenefitDate) {
    take(e.CurrentBenefitDate, e.CurrentBenefitAge, e.CurrentBenefitYOS);
  } else {
    take(n.CurrentBenefitDate, n.CurrentBenefitAge, n.CurrentBenefitYOS);
  }

  if (aDate <= 0) {
    atRetirement();
  } else {
    if (aAge <= 0) aAge = std::trunc(aDate) == std::trunc(retireDate) ? person->RetireAgeDbl()
                                                                       : CalculateAge(person->DOB(), aDate);
    if (aYOS <= 0) aYOS = QualifyingYOSThrough(aDate);
  }
  if (FEarlyRetire) {
    const double earliest = FEarlyRetire->EarliestRetirementAge(aAge, Currency(aYOS));
    if (earliest < 99 && earliest > aAge) {
      aDate = LastDayOfMonth(CalculateDate(person->DOB(), earliest));
      aAge = CalculateAge(person->DOB(), aDate);
      aYOS = QualifyingYOSThrough(aDate);
    }
  }
}

TDateTime TDBAccount::DelayedStartDate() {
  CheckCalc();
  return FBenefitStartDate;
}

bool TDBAccount::RetireAllowed() {
  CheckCalc();
  return FEarlyRetire->RetireAllowed();
}

TDateTime TDBAccount::EarliestNormalRetireDate() {
  TDBRetireAgeElgibilityOptions n;
  CalcNormalRetireOptions(n);
  return n.SameLeaveAndBenefitDate;
}

double TDBAccount::EarliestNormalRetireAge() {
  TDBRetireAgeElgibilityOptions n;
  CalcNormalRetireOptions(n);
  return n.SameLeaveAndBenefitAge.ToDouble();
}

int TDBAccount::BenefitStartYear() { return YearOf(BenefitStartDate()); }

double TDBAccount::BenefitStartSpouseAge() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (FDeferredRetire->Data().Election() == 2)
    return std::max(FDeferredRetire->DelaySpousesAge(), person->RetireSpouseAge());
  return person->RetireSpouseAge();
}

double TDBAccount::SeparationSpouseAge() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (ScriptedYOSEndDate() > 0)
    return person->SpousesDOBValid() ? CalculateAge(person->SpousesDOB(), ScriptedYOSEndDate()) : 0;
  if (FDeferredRetire->Data().Election() == 1)
    return std::min(FDeferredRetire->SeparationSpousesAge(), person->RetireSpouseAge());
  return person->RetireSpouseAge();
}

int TDBAccount::SeparationYear() { return YearOf(SeparationDate()); }

double TDBAccount::RetirePenaltyAge() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  switch (FDeferredRetire->Data().Election()) {
    case 1: return BenefitStartAge();
    case 2: return std::max(FDeferredRetire->DelayAge(), person->RetireAgeDbl());
    default: return person->RetireAgeDbl();
  }
}

// ---- survivor-table ages ----

namespace {
double SurvivorTableAge(double aAge, TDBOptionTableInterpolateMethod aMethod) {
  switch (aMethod) {
    case dbotimUseFractionalAges: return aAge;
    case dbotimRoundAges: return std::trunc(aAge + 0.5);
    // Whole months, quarters and half years of age.
    case dbotimMonthlyAge: return std::trunc(aAge * 12 + 1e-9) / 12;
    case dbotimQuarterlyAge: return std::trunc(aAge * 4 + 1e-9) / 4;
    case dbotimSemiAnnualAge: return std::trunc(aAge * 2 + 1e-9) / 2;
    default: return std::trunc(aAge);
  }
}
}  // namespace

void TDBAccount::CalcSurvivorBenefitAges() {
  TRetirePersonBase* person = Person();
  FSurvivorBenefitElectionDate = StoredDistStartDate();
  FSurvivorBenefitClientAge = FSurvivorBenefitSpouseAge = 0;
  if (!person || !FDBPlan) return;
  const TDBOptionTableInterpolateMethod method = FDBPlan->Options().InterpolateAgeMethod();
  FSurvivorBenefitClientAge = SurvivorTableAge(CalculateAge(person->DOB(), FSurvivorBenefitElectionDate), method);
  if (person->SpousesDOBValid())
    FSurvivorBenefitSpouseAge =
        SurvivorTableAge(CalculateAge(person->SpousesDOB(), FSurvivorBenefitElectionDate), method);
}

// ---- qualifying service ----

double TDBAccount::PartTimeQualifyingYOS(TDateTime aDate) {
  TRetirePerson* person = RetirePerson();
  const TDBPlanEarlyRetire& rules = FDBPlan->EarlyRetire();
  TEmploymentHistory fullTime;
  const TEmploymentHistory* history = &person->PlanHistory();
  if (history->Count() == 0) {
    fullTime.AddTier(-1, -1, 100);
    history = &fullTime;
  }
  const int held = FHoldQualified->ByEndDate(aDate);
  if (held >= 0) {
    const THoldQualifiedHistory* item = FHoldQualified->Items(held);
    if (item->Matches(PlanID(), person->DOE(), aDate, *history)) return item->YOS;
    FHoldQualified->Delete(held);
  }
  const bool dateYOS = person->YOSMethod() == rymDateYOS;
  const TDateTime start = dateYOS ? person->YOSDate() + 1 : person->DOE();
  double years = dateYOS ? person->YOSThroughDate() : 0;
  const double threshold = rules.PercentYOSQualifesForFullYear();
  const TDateTime employEnd = SeparationDate();
  const auto add = [&](TDateTime aFrom, TDateTime aTo, double aWorth) {
    const double r = history->PercentEmployedInPeriod(person->DOE(), employEnd, aFrom, aTo);
    if (r >= threshold) years += aWorth;
    // Below the threshold the period counts in proportion, whichever way
    // the plan names it.
    else if (threshold > 0) years += aWorth * r / threshold;
  };
  if (rules.QualifingYOSTimePeriodMethod() != 0) {
    const TDateTime last = LastDayOfMonth(aDate);
    for (TDateTime from = FirstDayOfMonth(start); from <= last; from = IncMonth(from, 1))
      add(from, LastDayOfMonth(from), 1.0 / 12);
  } else {
    for (int year = YearOf(start); year <= YearOf(aDate); ++year)
      add(EncodeDate(year, 1, 1), EncodeDate(year, 12, 31), 1);
  }
  years = RoundToDecimals(years, 4);
  THoldQualifiedHistory* item = FHoldQualified->Add(PlanID(), person->DOE(), aDate);
  item->History.Assign(*history);
  item->YOS = years;
  return years;
}

double TDBAccount::QualifyingYOSThrough(TDateTime aDate) {
  TRetirePerson* person = RetirePerson();
  if (!person) return 0;
  double years;
  if (FDBPlan && FDBPlan->EarlyRetire().LessThanFullTimeQualifiesForFullCrediting()) {
    years = PartTimeQualifyingYOS(aDate);
  } else {
    const bool dateYOS = person->YOSMethod() == rymDateYOS;
    if (dateYOS || std::trunc(aDate) != std::trunc(person->RetireDate())) {
      years = dateYOS ? person->YOSThroughDate() : 0;
      const TDateTime after = dateYOS ? person->YOSDate() + 1 : -1;
      if (aDate > after) years += person->YOSBetween(-1, aDate, 100);
    } else {
      years = person->YOSThrough(aDate, 100);
    }
  }
  return years + RetireYOSAdjust() + FAddQualifyingYOS;
}

}  // namespace kivu
