#include "engine/retire_income_percent_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income/income_rounding.h"
#include "model/income_need/income_need_list.h"
#include "model/income_need/income_need_record.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char* const kNoEvents = "The income need model has no events.";

std::string DateText(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", m, d, y);
  return buf;
}

}  // namespace

// ---- Events and saved models ----

double TPercentIncomeLevelEvent::Value() const {
  switch (EventType) {
    case rieYearsAfterFirstRetire:
    case rieYearsAfterBothRetired:
      return Years;
    case rieClientAge:
      return Age;
    default:
      return 0;
  }
}

TPercentIncomeLevelEvent* TPercentIncomeLevelEvents::Add(TRetireIncomeEvent aEvent, double aAge, double aYears,
                                                         double aPercent) {
  return AddNew(aEvent, aAge, aYears, aPercent);
}

TPercentIncomeLevelEvent* TPercentIncomeLevelEvents::Add() { return Add(rieYearsAfterFirstRetire, 0, 5, 80); }

void TPercentIncomeModel::Assign(const TPercentIncomeModel& aModel) {
  if (&aModel == this) return;
  FID = aModel.FID;
  FName = aModel.FName;
  FEvents.Clear();
  for (const TPercentIncomeLevelEvent* e : aModel.FEvents) FEvents.AddNew(*e);
}

void TPercentIncomeModel::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  FEvents.Clear();
  FID = aIF.ReadInteger(aSection, "ID", -1);
  FName = aIF.ReadString(aSection, "Name", "Untitled");
  // A count beyond any real model's is taken as damaged: no events.
  constexpr int kMaxStoredEvents = 1000;
  const int count = aIF.ReadInteger(aSection, "Count", 0);
  for (int n = 1; n <= count && count <= kMaxStoredEvents; ++n) {
    const std::string k = std::to_string(n);
    const int type = aIF.ReadInteger(aSection, "Event" + k, -1);
    if (type < rieFirstRetire || type > rieFirstDeceased) continue;
    FEvents.Add(static_cast<TRetireIncomeEvent>(type), aIF.ReadFloat(aSection, "Age" + k, 0),
                aIF.ReadFloat(aSection, "Years" + k, 0), aIF.ReadFloat(aSection, "Percent" + k, 0));
  }
}

void TPercentIncomeModel::SaveToINIfile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteInteger(aSection, "ID", FID);
  aIF.WriteString(aSection, "Name", FName);
  aIF.WriteInteger(aSection, "Count", FEvents.Count());
  int n = 0;
  for (const TPercentIncomeLevelEvent* e : FEvents) {
    const std::string k = std::to_string(++n);
    aIF.WriteInteger(aSection, "Event" + k, e->EventType);
    aIF.WriteFloat(aSection, "Age" + k, e->Age);
    aIF.WriteFloat(aSection, "Years" + k, e->Years);
    aIF.WriteFloat(aSection, "Percent" + k, e->Percent);
  }
}

TPercentIncomeModel* TPercentIncomeModels::Add() { return AddNew(); }

TPercentIncomeModel* TPercentIncomeModels::Add(const std::string& aName) {
  int next = 1;
  for (const TPercentIncomeModel* m : *this) next = std::max(next, m->ID() + 1);
  TPercentIncomeModel* model = AddNew();
  model->SetID(next);
  model->SetName(aName);
  return model;
}

bool TPercentIncomeModels::ModelExists(std::string_view aName) const {
  for (const TPercentIncomeModel* m : *this)
    if (SameText(m->Name(), aName)) return true;
  return false;
}

TPercentIncomeModel* TPercentIncomeModels::ModelByID(int aID) const {
  const int i = IndexByID(aID);
  return i < 0 ? nullptr : Items(i);
}

int TPercentIncomeModels::IndexByID(int aID) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ID() == aID) return i;
  return -1;
}

void TPercentIncomeModels::Assign(const TPercentIncomeModels& aSource) {
  if (&aSource == this) return;
  Clear();
  for (const TPercentIncomeModel* m : aSource) AddNew()->Assign(*m);
}

namespace {
const char* const kModelsSection = "PercentIncomeModels";
std::string ModelSection(int aID) { return "PercentIncomeModel_" + std::to_string(aID); }
}  // namespace

void TPercentIncomeModels::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = aIF.ReadInteger(kModelsSection, "Count", 0);
  for (int n = 1; n <= count; ++n) {
    const int id = aIF.ReadInteger(kModelsSection, "ID" + std::to_string(n), -1);
    if (id < 0 || IndexByID(id) >= 0) continue;
    AddNew()->LoadFromINIFile(aIF, ModelSection(id));
    Items(Count() - 1)->SetID(id);
  }
}

void TPercentIncomeModels::SaveToINIFile(TMemIniFile& aIF) const {
  const int old = aIF.ReadInteger(kModelsSection, "Count", 0);
  for (int n = 1; n <= old; ++n) {
    const int id = aIF.ReadInteger(kModelsSection, "ID" + std::to_string(n), -1);
    if (id >= 0) aIF.EraseSection(ModelSection(id));
  }
  aIF.EraseSection(kModelsSection);
  aIF.WriteInteger(kModelsSection, "Count", Count());
  int n = 0;
  for (const TPercentIncomeModel* m : *this) {
    aIF.WriteInteger(kModelsSection, "ID" + std::to_string(++n), m->ID());
    m->SaveToINIfile(aIF, ModelSection(m->ID()));
  }
}

// ---- Event dates ----

void TPercentRetireEventDates::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const TPercentRetireEventDate& a, const TPercentRetireEventDate& b) {
    const double da = std::floor(a.Date), db = std::floor(b.Date);
    if (da != db) return da < db;
    return a.Percent < b.Percent;
  });
}

double TPercentRetireEventDates::PercentForDate(TDateTime aDate) const {
  if (FItems.empty()) throw EKIVUException(kNoEvents);
  if (FItems.front().Date >= aDate) return FItems.front().Percent;
  if (aDate >= FItems.back().Date) return FItems.back().Percent;
  for (std::size_t i = 0; i + 1 < FItems.size(); ++i)
    if (FItems[i].Date <= aDate && aDate < FItems[i + 1].Date) return FItems[i].Percent;
  TDiagLogger& log = DiagLogger();
  for (std::size_t i = 0; i + 1 < FItems.size(); ++i)
    log.SendMsgValue("Date Range #" + std::to_string(i + 1),
                     DateText(FItems[i].Date) + "--" + DateText(FItems[i + 1].Date));
  throw EKIVUException("unable to find income level for date: " + DateText(aDate));
}

// ---- The model ----

TRetireIncomePercentModel::TRetireIncomePercentModel(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged)
    : TRetireNeedBase(aActMgr, aOnChanged) {}

void TRetireIncomePercentModel::AssignTo(TRetireNeedBase& aDest) const {
  TRetireNeedBase::AssignTo(aDest);
  auto* dest = dynamic_cast<TRetireIncomePercentModel*>(&aDest);
  if (!dest || dest == this) return;
  FEventDates.AssignTo(dest->FEventDates);
  dest->FModel.Assign(FModel);
  dest->FPercentMethod = FPercentMethod;
  dest->FFirstRetired = FFirstRetired;
  dest->FBothRetired = FBothRetired;
  dest->FSurvivor = FSurvivor;
}

void TRetireIncomePercentModel::SetPercent(double& aField, double aValue) {
  if (!ValuesDiffer(aValue, aField)) return;
  aField = aValue;
  Changed();
}

void TRetireIncomePercentModel::SetFirstRetired(double aValue) { SetPercent(FFirstRetired, aValue); }
void TRetireIncomePercentModel::SetBothRetired(double aValue) { SetPercent(FBothRetired, aValue); }
void TRetireIncomePercentModel::SetSurvivor(double aValue) { SetPercent(FSurvivor, aValue); }

void TRetireIncomePercentModel::SetPercentMethod(TRetirePercentIncomeMethod aValue) {
  if (aValue == FPercentMethod) return;
  FPercentMethod = aValue;
  Changed();
}

bool TRetireIncomePercentModel::PercentValuesSame() const {
  return !ValuesDiffer(FBothRetired, FFirstRetired) && !ValuesDiffer(FSurvivor, FFirstRetired);
}

TDateTime TRetireIncomePercentModel::EventReferenceDate(const TPercentIncomeLevelEvent& aEvent) const {
  switch (aEvent.EventType) {
    case rieFirstRetire: return GetFirstRetireEventDate(0);
    case rieYearsAfterFirstRetire: return GetFirstRetireEventDate(aEvent.Years);
    case rieBothRetired: return GetBothRetiredEventDate(0);
    case rieYearsAfterBothRetired: return GetBothRetiredEventDate(aEvent.Years);
    case rieClientAge: return GetClientAgeEventDate(aEvent.Age);
    case rieFirstDeceased: return GetFirstDeceasedEventDate();
  }
  throw EKIVUException("retirement income event not implement: " + std::string(EnumName(aEvent.EventType)));
}

void TRetireIncomePercentModel::BuildEventDates() {
  if (FPercentMethod == rpimModel || FPercentMethod == rpimCustom) {
    FEventDates.Clear();
    for (const TPercentIncomeLevelEvent* e : FModel.Events())
      FEventDates.Add(EndOfTheMonth(EventReferenceDate(*e)), e->Percent);
    FEventDates.Sort();
  }
  ResetDirty();
}

double TRetireIncomePercentModel::GetPercentForDate(TDateTime aDate) {
  if (Dirty()) BuildEventDates();
  double percent;
  if (FPercentMethod == rpimModel || FPercentMethod == rpimCustom) {
    percent = FEventDates.PercentForDate(aDate);
  } else {
    TRetireActMgr* mgr = ActMgr();
    TRetirePersonBase* client = mgr ? mgr->Client() : nullptr;
    TRetirePersonBase* spouse = HasSpouse() && mgr && mgr->HasSpouse() ? mgr->Spouse() : nullptr;
    if (!client || !spouse)
      percent = FFirstRetired;
    else if (aDate < client->RetireDate() || aDate < spouse->RetireDate())
      percent = FFirstRetired;
    else if (aDate >= client->RetireLifeExpectDate() || aDate >= spouse->RetireLifeExpectDate())
      percent = FSurvivor;
    else
      percent = FBothRetired;
  }
  if (EffectivePercentOffset() != 1) percent *= EffectivePercentOffset();
  return percent;
}

namespace {

// A person's monthly pay in retirement (the pay the need is a percent of):
// the prorated retirement pay, raised to cents by the retirement COLA on
// every anniversary of the retirement date, as the person's own
// GetRetireMonthlyIncomeForDate gives it. The months come in date order, so
// each anniversary's raise is applied once instead of all years again in
// every month; a month the kept pay of the last update holds for the same
// pay, date and COLA is taken from it.
template <class TByMonth>
class TRetirePayByAnniversary {
public:
  TRetirePayByAnniversary(TRetirePersonBase& aPerson, TByMonth& aKept) : FPerson(aPerson), FKept(aKept) {}

  [[gnu::always_inline]] Currency ForMonth(int aIndex, TDateTime aDate) {
    if (!FStarted) Start();
    const auto i = static_cast<size_t>(aIndex);
    if (i < FKept.Months.size() && FKept.Months[i].first == aDate) return FKept.Months[i].second;
    const Currency pay = ForDate(aDate);
    if (i >= FKept.Months.size())
      FKept.Months.resize(i + 1, {std::numeric_limits<TDateTime>::quiet_NaN(), Currency()});
    FKept.Months[i] = {aDate, pay};
    return pay;
  }

private:
  void Start() {
    FStarted = true;
    FBase = FPerson.RetireMonthlyProratedIncome();
    FRetireDate = FPerson.RetireDate();
    const TRetireCalcSettings* settings = FPerson.ActMgr() ? FPerson.ActMgr()->CalcSettings() : nullptr;
    FFactor = settings ? settings->EffectiveRetireCOLA() : 1;
    FIncome = FBase;
    if (FKept.Base != FBase || FKept.RetireDate != FRetireDate || FKept.Factor != FFactor) {
      FKept.Months.clear();
      FKept.Base = FBase;
      FKept.RetireDate = FRetireDate;
      FKept.Factor = FFactor;
    }
  }

  Currency ForDate(TDateTime aDate) {
    if (aDate < FRetireDate) return FBase;
    const auto years = Trunc(CalculateAge(FRetireDate, DateOf(aDate) + 1) + 1e-9);
    if (years < FYears) {
      FYears = 0;
      FIncome = FBase;
    }
    for (; FYears < years; ++FYears) FIncome = MultiplyToCents(FIncome, FFactor);
    return FIncome;
  }

  TRetirePersonBase& FPerson;
  TByMonth& FKept;
  bool FStarted = false;
  Currency FBase;
  Currency FIncome;
  TDateTime FRetireDate = 0;
  double FFactor = 1;
  std::int64_t FYears = 0;
};

}  // namespace

bool TRetireIncomePercentModel::WriteNeedsByRuns(TRetireIncomeNeedList& aMonths, const TNeedRunsKey& aKey,
                                                 TRetirePersonBase* const aPersons[2], const double aStages[3],
                                                 double aOffset) {
  const TNeedRuns& kept = FNeedRuns;
  const int count = aMonths.Count();
  if (!kept.Valid || !(kept.Key == aKey) || kept.Dates.size() != static_cast<std::size_t>(count)) return false;
  // The pay as the month walk reads it, and for the same persons: only one
  // with a month inside the need's dates (the same months, by the key and
  // the dates checked below).
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    if (!kept.PayRead[cs]) continue;
    TRetirePersonBase& person = *aPersons[cs];
    const TRetireCalcSettings* settings = person.ActMgr() ? person.ActMgr()->CalcSettings() : nullptr;
    const double factor = settings ? settings->EffectiveRetireCOLA() : 1;
    if (person.RetireMonthlyProratedIncome() != kept.PayBase[cs] || person.RetireDate() != kept.PayRetireDate[cs] ||
        factor != kept.PayFactor[cs])
      return false;
  }
  const bool hasClient = aKey.HasClient;
  const TDateTime* const dates = kept.Dates.data();
  // A person's need worked out again only when the pay or the percent
  // moved: most runs start where the other person's pay moves.
  struct TLast {
    Currency Pay;
    double Percent = std::numeric_limits<double>::quiet_NaN();
    Currency Need;
    Currency For(Currency aPay, double aPercent) {
      if (aPay != Pay || aPercent != Percent) {
        Pay = aPay;
        Percent = aPercent;
        Need = MoneyRoundCurrency(aPay * aPercent);
      }
      return Need;
    }
  } client, spouse;
  int i = 0;
  for (const TNeedRun& run : kept.Runs) {
    // As the month walk works a month's percent and need out.
    double percent = aStages[run.Stage];
    if (aOffset != 1) percent *= aOffset;
    const double p = percent / 100;
    const Currency clientNeed = run.ClientIn ? client.For(run.ClientPay, p) : Currency();
    const Currency spouseNeed = run.SpouseIn ? spouse.For(run.SpousePay, p) : Currency();
    for (; i < run.End; ++i) {
      TRetireIncomeNeed* month = aMonths.Record(i);
      if (month->Date() != dates[i]) return false;
      month->SetNeed(csSpouse, spouseNeed);
      if (hasClient) month->SetNeed(csClient, clientNeed);
    }
  }
  return true;
}

void TRetireIncomePercentModel::UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) {
  // An events model without events would fail in the middle of the months.
  if ((FPercentMethod == rpimModel || FPercentMethod == rpimCustom) && FModel.Events().IsEmpty())
    throw EKIVUException(kNoEvents);
  TRetireNeedBase::UpdateDataAndIncomes(aMonths);
  if (aMonths.Count() == 0) return;
  TRetireActMgr* mgr = ActMgr();
  TRetirePersonBase* persons[2] = {mgr->Client(), HasSpouse() && mgr->HasSpouse() ? mgr->Spouse() : nullptr};
  TDateTime needFrom[2] = {0, 0};
  TDateTime needTo[2] = {0, 0};
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    if (!persons[cs]) continue;
    needFrom[cs] = persons[cs]->RetireDate();
    needTo[cs] = persons[cs]->RetireLifeExpectDate();
  }
  // GetPercentForDate month by month, with the persons' dates read once.
  if (Dirty()) BuildEventDates();
  const bool byEvents = FPercentMethod == rpimModel || FPercentMethod == rpimCustom;
  TRetirePersonBase* levelClient = mgr ? mgr->Client() : nullptr;
  TRetirePersonBase* levelSpouse = HasSpouse() && mgr && mgr->HasSpouse() ? mgr->Spouse() : nullptr;
  const bool byLevels = !byEvents && levelClient && levelSpouse;
  const TDateTime clientRetire = byLevels ? levelClient->RetireDate() : 0;
  const TDateTime spouseRetire = byLevels ? levelSpouse->RetireDate() : 0;
  const TDateTime clientEnd = byLevels ? levelClient->RetireLifeExpectDate() : 0;
  const TDateTime spouseEnd = byLevels ? levelSpouse->RetireLifeExpectDate() : 0;
  const double offset = EffectivePercentOffset();
  const bool hasClient = persons[csClient] != nullptr;
  const bool hasSpouse = persons[csSpouse] != nullptr;
  // The stages' percents, by the stage's number in a run.
  const double stages[3] = {FFirstRetired, FBothRetired, FSurvivor};
  const TNeedRunsKey key{byLevels,
                         hasClient,
                         hasSpouse,
                         {needFrom[csClient], needFrom[csSpouse]},
                         {needTo[csClient], needTo[csSpouse]},
                         clientRetire,
                         spouseRetire,
                         clientEnd,
                         spouseEnd};
  if (!byEvents && WriteNeedsByRuns(aMonths, key, persons, stages, offset)) return;

  std::optional<TRetirePayByAnniversary<TPayByMonth>> pay[2];
  for (int cs = csClient; cs <= csSpouse; ++cs)
    if (persons[cs]) pay[cs].emplace(*persons[cs], FPayByMonth[cs]);
  // The pay moves once a year and the percent at its events, so most
  // months' need is the month before's: it is worked out again only when
  // the pay or the percent moved.
  struct TPersonNeed {
    TRetirePayByAnniversary<TPayByMonth>* Pay = nullptr;
    TDateTime From = 0;
    TDateTime To = 0;
    Currency LastPay;
    double LastPercent = std::numeric_limits<double>::quiet_NaN();
    Currency Need;
    // Some month was inside the need's dates (the pay was read).
    bool PayRead = false;

    [[gnu::always_inline]] Currency For(int aIndex, TDateTime aDate, double aPercent) {
      PayRead = true;
      const Currency monthPay = Pay->ForMonth(aIndex, aDate);
      if (monthPay != LastPay || aPercent != LastPercent) {
        LastPay = monthPay;
        LastPercent = aPercent;
        Need = MoneyRoundCurrency(monthPay * aPercent);
      }
      return Need;
    }
  };
  TPersonNeed need[2];
  for (int cs = csClient; cs <= csSpouse; ++cs)
    if (persons[cs]) {
      need[cs].Pay = &*pay[cs];
      need[cs].From = needFrom[cs];
      need[cs].To = needTo[cs];
    }
  TPersonNeed& client = need[csClient];
  TPersonNeed& spouse = need[csSpouse];
  const int count = aMonths.Count();
  // The runs are noted afresh by a walk by stages, and kept once it is through.
  TNeedRuns& runs = FNeedRuns;
  runs.Valid = false;
  runs.Dates.clear();
  runs.Runs.clear();
  // One walk per kind of percent, so that a month asks only its own kind.
  // aStageOf gives a month's stage, or -1 for a percent by events
  // (aPercentOf's).
  auto walk = [&](auto aStageOf, auto aPercentOf) {
    for (int i = 0; i < count; ++i) {
      TRetireIncomeNeed* month = aMonths.Record(i);
      const TDateTime d = month->Date();
      const int stage = aStageOf(d);
      double percent = stage < 0 ? aPercentOf(d) : stages[stage];
      if (offset != 1) percent *= offset;
      const double p = percent / 100;
      month->SetNeed(csSpouse, Currency());
      // A client outside the need's dates needs nothing; without a client
      // the client's need is left as it is.
      const bool clientIn = hasClient && client.From < d && d <= client.To;
      const bool spouseIn = hasSpouse && spouse.From < d && d <= spouse.To;
      if (hasClient) month->SetNeed(csClient, clientIn ? client.For(i, d, p) : Currency());
      if (spouseIn) month->SetNeed(csSpouse, spouse.For(i, d, p));
      if (stage < 0) continue;
      runs.Dates.push_back(d);
      const Currency clientPay = clientIn ? client.LastPay : Currency();
      const Currency spousePay = spouseIn ? spouse.LastPay : Currency();
      if (!runs.Runs.empty()) {
        TNeedRun& last = runs.Runs.back();
        if (last.Stage == stage && last.ClientIn == clientIn && last.SpouseIn == spouseIn &&
            last.ClientPay == clientPay && last.SpousePay == spousePay) {
          last.End = i + 1;
          continue;
        }
      }
      runs.Runs.push_back({i + 1, stage, clientIn, spouseIn, clientPay, spousePay});
    }
  };
  auto noEvents = [](TDateTime) { return 0.0; };
  if (byEvents) {
    walk([](TDateTime) { return -1; }, [this](TDateTime aDate) { return FEventDates.PercentForDate(aDate); });
    return;
  }
  if (!byLevels) {
    walk([](TDateTime) { return 0; }, noEvents);
  } else {
    walk(
        [&](TDateTime aDate) {
          if (aDate < clientRetire || aDate < spouseRetire) return 0;
          if (aDate >= clientEnd || aDate >= spouseEnd) return 2;
          return 1;
        },
        noEvents);
  }
  runs.Key = key;
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    runs.PayRead[cs] = need[cs].PayRead;
    if (!need[cs].PayRead) continue;
    const TPayByMonth& payKey = FPayByMonth[cs];
    runs.PayBase[cs] = payKey.Base;
    runs.PayRetireDate[cs] = payKey.RetireDate;
    runs.PayFactor[cs] = payKey.Factor;
  }
  runs.Valid = true;
}

void TRetireIncomePercentModel::ChangeIncomeLevel(double aPercentChange) {
  if (aPercentChange == 0) return;
  const double f = 1 + aPercentChange / 100;
  FFirstRetired = RoundToDecimals(FFirstRetired * f, 4);
  FBothRetired = RoundToDecimals(FBothRetired * f, 4);
  FSurvivor = RoundToDecimals(FSurvivor * f, 4);
  Changed();
}

}  // namespace kivu
