#include "engine/retire_calcs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "model/person/retire_person_base.h"
#include "model/ror_equivalents.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

TRetireCalcs::TRetireCalcs(bool aAdvanced, const TRetirePersonFactory& aPersonFactory) : FAdvanced(aAdvanced) {
  if (!aPersonFactory) throw EKIVUException("A projection needs a way to make its client and spouse.");
  FROREquivalents = std::make_unique<TROREquivalents>();
  FActMgr = std::make_unique<TRetireActMgr>();

  FActMgr->SetOnChange(TNotifyEvent::Of<&TRetireCalcs::ManagerChanged>(this));
  TRiskProfileConfig& risk = FActMgr->RiskProfile();
  risk.SetOnGetROROffsetFactor([this](const TRetireBaseAct* aAct, double aOffset, TDateTime aRetireDate,
                                      TDateTime aEndDate, TDateTime aStartDate) {
    return GetRiskProfileROR(aAct, aOffset, aRetireDate, aEndDate, aStartDate);
  });
  risk.SetOnGetRetireROR([this](TRiskProfileConfig&) { return RetireRORForProfile(); });
  FActMgr->SetOnGetAnnualIncome(
      [this](TKIVUObject*, int aYear, Currency& aAmount) { aAmount = HouseholdIncomeForYear(aYear); });

  FLifeValues = std::make_unique<TLifeExpectancyValues>();
  FPersons[csClient] = aPersonFactory(FActMgr.get(), csClient, FLifeValues.get());
  FPersons[csSpouse] = aPersonFactory(FActMgr.get(), csSpouse, FLifeValues.get());
  if (!FPersons[csClient] || !FPersons[csSpouse])
    throw EKIVUException("A projection needs a way to make its client and spouse.");

  FRetireValues = std::make_unique<TRetireSavingValues>(*this);
  FRetireValues->SetOnChanged(TNotifyEvent::Of<&TRetireCalcs::DataChanged>(this));
  FRetireValues->DistMgr().SetOnChanged(TNotifyEvent::Of<&TRetireCalcs::DataChanged>(this));
  FActMgr->SetOnAccountLeaving([this](TRetireAccount* aAct) {
    if (FRetireValues) FRetireValues->AccountLeaving(aAct);
  });

  Client().SetSpouse(&Spouse());
  Spouse().SetSpouse(&Client());
  for (auto& person : FPersons) {
    person->SetOnChange(TNotifyEvent::Of<&TRetireCalcs::DataChanged>(this));
    person->SetOnAccountChanged(TNotifyEvent::Of<&TRetireCalcs::AccountChanged>(this));
  }

  FSavingsActs = std::make_unique<TSavingsActs>(FActMgr.get());
  FKnownIncomeActs = std::make_unique<TKnownIncomeActs>(FActMgr.get());
  FLumpSumActs = std::make_unique<TLumpSumActs>(FActMgr.get());
  FAnnuityIncomeActs = std::make_unique<TRetireAnnuityIncomeActs>(FActMgr.get());
  FDirty = false;
}

TRetireCalcs::~TRetireCalcs() {
  // Nothing is told of the accounts that go with the context.
  FActMgr->SetOnAccountLeaving({});
  FActMgr->SetOnChange({});
  FROREquivalents.reset();
  FLumpSumActs.reset();
  FKnownIncomeActs.reset();
  FSavingsActs.reset();
  FAnnuityIncomeActs.reset();
  for (auto& person : FPersons) person.reset();
  FRetireValues.reset();
  FLifeValues.reset();
  FActMgr.reset();
}

TRetirePersonBase& TRetireCalcs::Persons(int aIndex) const {
  if (aIndex < 0 || aIndex > 1) RaiseListIndexError(aIndex);
  return *FPersons[static_cast<size_t>(aIndex)];
}

TRetireCalcSettings& TRetireCalcs::Settings() const { return FActMgr->Settings(); }

// ---- Change tracking ----

void TRetireCalcs::Calculate() {
  for (int cs = 0; cs <= HighCS(); ++cs) {
    const auto person = static_cast<TClientSpouse>(cs);
    FSavingsActs->InvalidatePersonActs(person);
    FKnownIncomeActs->InvalidatePersonActs(person);
    FLumpSumActs->InvalidatePersonActs(person);
    FAnnuityIncomeActs->InvalidatePersonActs(person);
  }
  FDirty = false;
}

void TRetireCalcs::Invalidate() {
  FDirty = true;
  Client().Invalidate();
  Spouse().Invalidate();
  FRetireValues->Invalidate();
}

void TRetireCalcs::ManagerChanged(TKIVUObject*) { Invalidate(); }

namespace {

// The list a data change collects the run's accounts into, kept per thread
// and emptied after each use (its storage stays): the household's changes
// collect the same accounts every time, and a list grown anew took five
// allocations for them. A change made while the kept list is in use (an
// account's invalidation changing the data again) collects into a list of
// its own.
struct TChangedActs {
  TRetireAccounts Acts;
  bool Busy = false;
};
thread_local TChangedActs ChangedActs;

}  // namespace

void TRetireCalcs::DataChanged(TKIVUObject*) {
  if (FActMgr->Updating()) return;
  TChangedActs& kept = ChangedActs;
  if (kept.Busy) {
    TRetireAccounts acts;
    FRetireValues->GetAccounts(acts);
    acts.InvalidateAll();
  } else {
    struct TRelease {
      TChangedActs& Kept;
      ~TRelease() {
        Kept.Acts.Clear();
        Kept.Busy = false;
      }
    } release{kept};
    kept.Busy = true;
    FRetireValues->GetAccounts(kept.Acts);
    kept.Acts.InvalidateAll();
  }
  FRetireValues->Invalidate();
}

void TRetireCalcs::AccountChanged(TKIVUObject*) {
  FRetireValues->Invalidate();
  Changed();
}

void TRetireCalcs::SetHasSpouse(bool aValue) {
  if (aValue == FHasSpouse) return;
  FHasSpouse = aValue;
  FActMgr->DataChanged();
  for (auto& person : FPersons) {
    person->SetHasSpouse(aValue);
    person->SetOnChange(TNotifyEvent::Of<&TRetireCalcs::DataChanged>(this));
  }
  if (!aValue) {
    FSavingsActs->ResetOwners();
    FKnownIncomeActs->ResetOwners();
    FLumpSumActs->ResetOwners();
    FAnnuityIncomeActs->ResetOwners();
  }
  FRetireValues->Invalidate();
  Changed();
}

// ---- Risk profile ----

void TRetireCalcs::SetRiskProfile(const IRiskProfileSource* aProfile) {
  if (aProfile == FRiskProfile) return;
  FRiskProfile = aProfile;
  FActMgr->RiskProfile().InvalidateROR();
  Invalidate();
  Changed();
}

double TRetireCalcs::RetireRORForProfile() const {
  if (!FRiskProfile) return 0;
  const TRiskPortfolio* portfolio = FRiskProfile->GetByYearsOut(0);
  return portfolio ? portfolio->ROR : 0;
}

const TRiskPortfolio* TRetireCalcs::PortfolioForDate(TDateTime aDate) const {
  if (!FRiskProfile) return nullptr;
  const TDateTime retire = Client().RetireDate();
  int yearsOut = YearOf(retire) - YearOf(aDate);
  if (MonthOf(aDate) <= MonthOf(retire)) ++yearsOut;
  return FRiskProfile->GetByYearsOut(yearsOut);
}

std::string TRetireCalcs::GetPortfolioName() const {
  const TRiskPortfolio* p = PortfolioForDate(Date());
  return p ? p->Name : "N/A";
}

std::string TRetireCalcs::GetPortfolioDescription() const {
  const TRiskPortfolio* p = PortfolioForDate(Date());
  return p ? p->Description : "N/A";
}

std::string TRetireCalcs::GetPortfolioModelName() const {
  const TRiskPortfolio* p = PortfolioForDate(Date());
  if (!p || (p->FundFamilyBased && !p->HasDefaultFamily)) return "N/A";
  return p->Name;
}

std::string TRetireCalcs::GetRiskProfileName() const { return FRiskProfile ? FRiskProfile->Name() : "N/A"; }

namespace {

struct TFactorDate {
  TDateTime Date;
  bool Leap;
  bool Switch;
};

int YearsOutOf(TDateTime aDate, TDateTime aRetireDate) {
  int years = YearOf(aRetireDate) - YearOf(aDate) + 1;
  if (MonthOf(aDate) > MonthOf(aRetireDate)) --years;
  return years;
}

}  // namespace

double TRetireCalcs::GetRiskProfileROR(const TRetireBaseAct* /*aAct*/, double aOffset, TDateTime aRetireDate,
                                       TDateTime aEndDate, TDateTime aStartDate) {
  if (!FRiskProfile) throw EKIVUException(STR_NO_RISK_PROFILE);
  auto entry = [](TDateTime aDate, bool aSwitch = false) {
    return TFactorDate{aDate, IsLeapYear(YearOf(aDate)), aSwitch};
  };
  std::vector<TFactorDate> dates{entry(aStartDate), entry(aEndDate)};
  std::sort(dates.begin(), dates.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });

  const TRiskPortfolio* startPortfolio;
  const TRiskPortfolio* endPortfolio;
  if (aStartDate >= aRetireDate) {
    startPortfolio = endPortfolio = FRiskProfile->GetByYearsOut(0);
  } else {
    const TFactorDate first = dates[0];
    const TFactorDate last = dates[1];
    startPortfolio = FRiskProfile->GetByYearsOut(YearsOutOf(first.Date, aRetireDate));
    endPortfolio = FRiskProfile->GetByYearsOut(YearsOutOf(last.Date, aRetireDate));
    const int startYear = YearOf(first.Date);
    bool yearEndAdded = false;
    if (startYear != YearOf(last.Date) && first.Leap != last.Leap) {
      dates.push_back(entry(EncodeDate(startYear, 12, 31)));
      yearEndAdded = true;
    }
    if (startPortfolio != endPortfolio) {
      const int retireMonth = MonthOf(aRetireDate);
      TDateTime switchDate;
      if (yearEndAdded && retireMonth == 12) {
        switchDate = EncodeDate(startYear, 12, 31);
      } else {
        auto onYear = [&](int aYear) {
          if (retireMonth == 2) return LastDayOfMonth(EncodeDate(aYear, 2, 1));
          const int day = std::min(DayOf(aRetireDate), LastDayOfMonthInt(EncodeDate(aYear, retireMonth, 1)));
          return EncodeDate(aYear, retireMonth, day);
        };
        switchDate = onYear(startYear);
        if (first.Date > switchDate) switchDate = onYear(startYear + 1);
      }
      bool marked = false;
      for (TFactorDate& d : dates)
        if (d.Date == switchDate) d.Switch = marked = true;
      if (!marked) dates.push_back(entry(switchDate, true));
    }
    std::stable_sort(dates.begin(), dates.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
  }
  if (!startPortfolio || !endPortfolio)
    throw EKIVUException("The risk profile has no portfolio for the years to retirement.");

  double factor = 1;
  const TRiskPortfolio* current = startPortfolio;
  for (size_t i = 1; i < dates.size(); ++i) {
    const int days = static_cast<int>(Trunc(dates[i].Date) - Trunc(dates[i - 1].Date));
    const TROREquivalent& rates = FROREquivalents->GetRates(current->ROR + aOffset);
    factor *= rates.PeriodROR(days, dates[i].Leap);
    if (dates[i].Switch) current = endPortfolio;
  }
  return factor;
}

// ---- Dates ----

TDateTime TRetireCalcs::RetireStartDate() const {
  TDateTime d = Client().RetireDate();
  if (FHasSpouse) d = std::min(d, Spouse().RetireDate());
  return d;
}

TDateTime TRetireCalcs::BothRetiredDate() const {
  TDateTime d = Client().RetireDate();
  if (FHasSpouse) d = std::max(d, Spouse().RetireDate());
  return d;
}

TDateTime TRetireCalcs::RetireEndDate() const {
  TDateTime d = Client().RetireLifeExpectDate();
  if (FHasSpouse) d = std::max(d, Spouse().RetireLifeExpectDate());
  return d;
}

int TRetireCalcs::RetireMonthCount() const {
  if (!FHasSpouse) return Client().MonthsRetired() + 1;
  const TDateTime end = std::max(Client().RetireLifeExpectDate(), Spouse().RetireLifeExpectDate());
  return CountMonthsBetween(RetireStartDate(), end) + 1;
}

int TRetireCalcs::FirstRetireYear() const {
  int y = Client().RetireYear();
  if (FHasSpouse) y = std::min(y, Spouse().RetireYear());
  return y;
}

int TRetireCalcs::LastProjectionYear() const {
  int y = Client().RetireLifeExpectYear();
  if (FHasSpouse) y = std::max(y, Spouse().RetireLifeExpectYear());
  return y;
}

double TRetireCalcs::YearsUntilRetire() const {
  double y = Client().YearsUntilRetire();
  if (FHasSpouse) y = std::min(y, Spouse().YearsUntilRetire());
  return y;
}

bool TRetireCalcs::HasPreRetireInflation() const {
  return Settings().TaxMethod() == rtmTaxWise || FRetireValues->IncomeMethod() == ritnmDollar;
}

int TRetireCalcs::GetTaxWiseDistMode() const {
  if (!FAdvanced || Settings().TaxMethod() != rtmTaxWise) return 0;
  return FRetireValues->DistMgr().TaxWise.DistMethod() == twdcActBracket ? 2 : 1;
}

void TRetireCalcs::LoadDistPriorityFromINIFile(const TMemIniFile& aIni) { FRetireValues->DistMgr().LoadFromINIFile(aIni); }

void TRetireCalcs::SaveDistPriorityToINIFile(TMemIniFile& aIni) const { FRetireValues->DistMgr().SaveToINIFile(aIni); }

// ---- Accounts ----

bool TRetireCalcs::IsOtherAccount(const TRetireAccount* aAccount) {
  return dynamic_cast<const TSavingsAct*>(aAccount) || dynamic_cast<const TKnownIncomeAct*>(aAccount) ||
         dynamic_cast<const TLumpSumAct*>(aAccount) || dynamic_cast<const TRetireAnnuityIncomeAct*>(aAccount);
}

bool TRetireCalcs::IsActNameUnique(const std::string& aName) const {
  if (SameText(aName, "Shortfall")) return false;
  if (FSavingsActs->IndexOfName(aName) >= 0 || FKnownIncomeActs->IndexOfName(aName) >= 0 ||
      FLumpSumActs->IndexOfName(aName) >= 0 || FAnnuityIncomeActs->IndexOfName(aName) >= 0)
    return false;
  for (int cs = 0; cs <= HighCS(); ++cs)
    for (IRetirePersonAccount* link : FPersons[static_cast<size_t>(cs)]->Accounts())
      if (const auto* act = dynamic_cast<const TRetireAccount*>(link))
        if (SameText(act->Name(), aName) || SameText(act->ActName(), aName)) return false;
  return true;
}

void TRetireCalcs::GetAccountMessages(TRetireActMsgs& aMsgs) const {
  // Inactive accounts too: an account that its own error leaves out of the
  // projection (a lump sum dated before retirement) must still say why.
  TRetireAccounts acts;
  FRetireValues->CollectAccounts(acts, true);
  for (int i = 0; i < acts.Count(); ++i) aMsgs.Add(acts.Items(i)->Errors());
}

void TRetireCalcs::SetAccountIndexes() {
  int index = 0;
  for (TSavingsAct* act : *FSavingsActs) act->SetActIndex(index++);
  for (TKnownIncomeAct* act : *FKnownIncomeActs) act->SetActIndex(index++);
  for (TLumpSumAct* act : *FLumpSumActs) act->SetActIndex(index++);
}

void TRetireCalcs::ResetRequests() {
  Client().ResetRequests();
  Spouse().ResetRequests();
}

Currency TRetireCalcs::HouseholdIncomeForYear(int aYear) const {
  Currency total;
  for (int cs = 0; cs <= HighCS(); ++cs) {
    TRetirePersonBase& person = *FPersons[static_cast<size_t>(cs)];
    if (aYear <= person.RetireYear()) total += person.AnnualIncomeForYear(aYear);
  }
  total += FRetireValues->RetirementIncomeForYear(aYear);
  return total;
}

}  // namespace kivu
