#include "model/contrib/contrib_change_events.h"

#include <algorithm>
#include <vector>

#include "model/contrib/contrib_schedule_keys.h"
#include "model/contrib/custom_contrib_config.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

TContribChangeEvents::TContribChangeEvents(TBaseContribConfig* aCustomContribConfig) : FConfig(aCustomContribConfig) {}

void TContribChangeEvents::EventChanged(TKIVUObject*) {
  // Loading is not a change the owner has to hear of.
  if (FConfig && !FLoading) FConfig->Changed();
}

void TContribChangeEvents::EventDateChanged(TKIVUObject* aSender) {
  if (auto* event = dynamic_cast<TContribChangeEvent*>(aSender); event && FConfig) FConfig->UpdateEventValues(*event);
  Sort();
}

TContribChangeEvent* TContribChangeEvents::Add() {
  auto event = std::make_unique<TContribChangeEvent>();
  event->SetOnChange(TNotifyEvent::Of<&TContribChangeEvents::EventChanged>(this));
  event->SetOnDateChanged(TNotifyEvent::Of<&TContribChangeEvents::EventDateChanged>(this));
  if (FConfig) FConfig->InitEvent(*event);
  TContribChangeEvent* added = FItems.Add(std::move(event));
  Sort();
  return added;
}

TContribChangeEvent* TContribChangeEvents::AddEvent(TContribChangesEventTypes aChangeMethod,
                                                    TRetireActDepMethod aContribMethod, double aValue, double aPercent,
                                                    Currency aDollar, double /*aPreTaxPercentOfMax*/) {
  TContribChangeEvent* event = Add();
  event->SetContribMethod(aContribMethod);
  switch (aChangeMethod) {
    case ccetAge: event->SetAge(aValue); break;
    case ccetCalendarYear: event->SetCalendarYear(static_cast<int>(Trunc(aValue))); break;
    case ccetDate: event->SetDate(static_cast<TDateTime>(Trunc(aValue))); break;
    case ccetYears: event->SetYears(aValue); break;
  }
  event->SetPercentContrib(aPercent);
  event->SetDollarContrib(aDollar);
  EventDateChanged(event);
  return event;
}

void TContribChangeEvents::Assign(const TContribChangeEvents& aList) {
  if (&aList == this) return;
  while (Count() < aList.Count()) Add();
  while (Count() > aList.Count()) Delete(Count() - 1);
  for (int i = 0; i < Count(); ++i) Items(i)->Assign(*aList.Items(i));
}

bool TContribChangeEvents::DoChangeItemsMatch(const TContribChangeEvent& aItem) const {
  return std::any_of(begin(), end(), [&](const TContribChangeEvent* e) { return e->ChangeItemsMatch(aItem); });
}

bool TContribChangeEvents::ListsDiffer(const TContribChangeEvents& aList) const {
  if (Count() != aList.Count()) return true;
  return std::any_of(begin(), end(), [&](const TContribChangeEvent* e) { return !aList.DoChangeItemsMatch(*e); });
}

TContribChangeEvent* TContribChangeEvents::GetEventForDate(TDateTime aDate) const {
  TContribChangeEvent* found = nullptr;
  for (TContribChangeEvent* event : FItems)
    if (event->Date() <= aDate) found = event;
  return found;
}

void TContribChangeEvents::Sort() {
  // On one day an AlwaysFirst change sorts last, so that the walk of
  // GetEventForDate ends on it.
  FItems.Sort([](const TContribChangeEvent& a, const TContribChangeEvent& b) {
    if (Trunc(a.Date()) != Trunc(b.Date())) return Trunc(a.Date()) < Trunc(b.Date());
    if (a.AlwaysFirst() != b.AlwaysFirst()) return b.AlwaysFirst();
    if (a.PercentContrib() != b.PercentContrib()) return a.PercentContrib() < b.PercentContrib();
    return a.DollarContrib() < b.DollarContrib();
  });
}

bool TContribChangeEvents::Sorted() const {
  for (int i = 1; i < Count(); ++i)
    if (Items(i)->Date() < Items(i - 1)->Date()) return false;
  return true;
}

bool TContribChangeEvents::UsesContribMethod(TRetireActDepMethod aMethod) const {
  return std::any_of(begin(), end(), [&](const TContribChangeEvent* e) { return e->ContribMethod() == aMethod; });
}

void TContribChangeEvents::SetIncDate(TDateTime aValue) {
  for (TContribChangeEvent* event : FItems) event->IncInfo().SetIncDate(aValue);
}

namespace {

const char* DefiningKey(TContribChangesEventTypes aChangeMethod) {
  switch (aChangeMethod) {
    case ccetAge: return STR_AGE;
    case ccetCalendarYear: return STR_CALENDAR_YEAR;
    case ccetDate: return STR_DATE;
    default: return STR_YEARS;
  }
}

std::string ItemSection(int aIndex) { return STR_ITEM + IntToStr(aIndex); }

// The indexes below aCount whose item section the text holds, in order. The
// count is read from the text as well: a damaged one must not make the load
// visit billions of sections that are not there.
std::vector<int> ItemIndexes(const TMemIniFile& aIni, int aCount) {
  const std::string prefix = FoldCase(STR_ITEM);
  std::vector<int> indexes;
  for (const std::string& name : aIni.ReadSections()) {
    const std::string key = FoldCase(Trim(name));  // as the INI text matches section names
    if (key.rfind(prefix, 0) != 0) continue;
    const std::string digits = key.substr(prefix.size());
    int index;
    if (TryStrToInt(digits, index) && index >= 0 && index < aCount && IntToStr(index) == digits)
      indexes.push_back(index);
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  return indexes;
}

}  // namespace

void TContribChangeEvents::LoadFromString(TRetireActDepMethod aContribMethod, TContribChangesEventTypes aChangeMethod,
                                          const std::string& aValues) {
  TMemIniFile ini;
  ini.LoadFromText(aValues);
  if (IsLoggingOn()) CodeSiteSendINI("Loading change details", ini);
  struct TLoadingScope {
    bool& Flag;
    explicit TLoadingScope(bool& aFlag) : Flag(aFlag) { Flag = true; }
    ~TLoadingScope() { Flag = false; }
  } loading(FLoading);
  Clear();
  for (int n : ItemIndexes(ini, ini.ReadInteger(STR_MAIN, "Count", 0))) {
    const std::string section = ItemSection(n);
    const char* key = DefiningKey(aChangeMethod);
    const double value = aChangeMethod == ccetCalendarYear || aChangeMethod == ccetDate
                             ? ini.ReadInteger(section, key, -1)
                             : ini.ReadFloat(section, key, -1);
    int methodOrdinal;
    if (ini.ValueExists(section, STR_METHOD))
      methodOrdinal = ini.ReadInteger(section, STR_METHOD, 0) == 1 ? radmMaximum : aContribMethod;
    else
      methodOrdinal = ini.ReadInteger(section, STR_CONTRIB_METHOD_INI, -1);
    if (methodOrdinal < radmPercentOfPay || methodOrdinal > radmMaximum) continue;
    const auto method = static_cast<TRetireActDepMethod>(methodOrdinal);
    const double percent = ini.ReadFloat(section, STR_PERCENT, -1);
    const Currency dollar = ini.ReadCurrency(section, STR_DOLLAR, -1);
    const double preTaxPercentOfMax = ini.ReadFloat(section, STR_PRE_TAX_PERCENT_OF_MAX, 100);
    // A missing moment reads as -1, and no moment, calendar year or
    // contribution of the item's own method can be negative.
    if (value < 0) continue;
    if (aChangeMethod == ccetCalendarYear && value > 9999) continue;
    if (aChangeMethod == ccetCalendarYear && value < 1) continue;
    if (method == radmPercentOfPay && percent < 0) continue;
    if (method == radmDollar && dollar < Currency()) continue;
    // A missing value of another method means unused.
    AddEvent(aChangeMethod, method, value, std::max(0.0, percent), std::max(Currency(), dollar), preTaxPercentOfMax);
  }
}

std::string TContribChangeEvents::SaveToString(TContribChangesEventTypes aChangeMethod) const {
  TMemIniFile ini;
  ini.WriteInteger(STR_MAIN, "Count", Count());
  for (int n = 0; n < Count(); ++n) {
    const TContribChangeEvent& event = *Items(n);
    const std::string section = ItemSection(n);
    switch (aChangeMethod) {
      case ccetAge: ini.WriteFloat(section, STR_AGE, event.Age()); break;
      case ccetCalendarYear: ini.WriteInteger(section, STR_CALENDAR_YEAR, event.CalendarYear()); break;
      case ccetDate: ini.WriteInteger(section, STR_DATE, Trunc(event.Date())); break;
      case ccetYears: ini.WriteFloat(section, STR_YEARS, event.Years()); break;
    }
    ini.WriteInteger(section, STR_CONTRIB_METHOD_INI, event.ContribMethod());
    ini.WriteFloat(section, STR_PERCENT, event.PercentContrib());
    ini.WriteFloat(section, STR_DOLLAR, event.DollarContrib().ToDouble());
  }
  if (IsLoggingOn()) CodeSiteSendINI("Savings change details", ini);
  return ini.SaveToText();
}

}  // namespace kivu
