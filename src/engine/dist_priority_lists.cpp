#include "engine/dist_priority_lists.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/ini_streams.h"
#include "shared/text_encoding.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

constexpr double kBracketSame = 0.0001;
bool SameBracket(double a, double b) { return std::fabs(a - b) <= kBracketSame; }

constexpr char kBracketLogCategory[] = "TaxBracketActPriority";

// With logging on: aText under aCategory (the logger's own category back
// afterwards), with the section's key=value lines when aSection is given.
void LogSection(const std::string& aCategory, const std::string& aText, const TMemIniFile* aIF = nullptr,
                const std::string& aSection = {}) {
  if (!IsLoggingOn()) return;
  TDiagLogger& log = DiagLogger();
  const std::string category = log.Category();
  log.SetCategory(aCategory);
  try {
    if (aIF) log.SendLines(aText, aIF->ReadSectionValues(aSection));
    else log.Send(aText);
  } catch (...) {
    log.SetCategory(category);
    throw;
  }
  log.SetCategory(category);
}

// The year lists that may hold several entries of one year (one per bracket
// or bracket method).
template <class TYearList>
bool ListHasYear(const TYearList& aList, int aYear) {
  for (const auto* e : aList)
    if (e->Year == aYear) return true;
  return false;
}

template <class TYearList>
bool RemoveYear(TYearList& aList, int aYear) {
  bool removed = false;
  for (int i = aList.Count() - 1; i >= 0; --i)
    if (aList.Items(i)->Year == aYear) {
      aList.Delete(i);
      removed = true;
    }
  return removed;
}

const char* const kByDate = "ActPriority-ByDate";
const char* const kByBracket = "ActPriorityByBracket";
const char* const kActType = "TaxWiseActTypeConfig";

std::string JoinNames(const TActNames& aActs) {
  std::string text;
  for (const std::string& name : aActs) text += name + "\r\n";
  return URLEncodeStr(text);
}

TActNames SplitNames(const std::string& aEscaped) { return SplitLines(URLDecodeStr(aEscaped)); }

constexpr TRetireTaxWiseDistPriority kAllCategories[] = {rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains,
                                                         rtwdpPartiallyTaxable};

}  // namespace

// ---- TTaxWiseDistPriorities ----

TTaxWiseDistPriorities::TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod aMethod) : FMethod(aMethod) {
  AssignDefaultItems();
}

void TTaxWiseDistPriorities::AssignDefaultItems() {
  FItems.clear();
  if (FMethod == twdpmAboveValue)
    Add({rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable, rtwdpFullyTaxable});
  else
    Add({rtwdpFullyTaxable, rtwdpPartiallyTaxable, rtwdpCapGains, rtwdpNonTaxable});
  AddMissingItems();
}

void TTaxWiseDistPriorities::Add(std::initializer_list<TRetireTaxWiseDistPriority> aItems) {
  for (TRetireTaxWiseDistPriority p : aItems)
    if (!Exists(p)) FItems.push_back(p);
}

void TTaxWiseDistPriorities::AddMissingItems() {
  for (TRetireTaxWiseDistPriority p : kAllCategories) Add(p);
}

void TTaxWiseDistPriorities::Assign(const TTaxWiseDistPriorities& aPriorities, bool aCheckAllExist) {
  if (&aPriorities != this) FItems = aPriorities.FItems;
  if (aCheckAllExist) AddMissingItems();
}

bool TTaxWiseDistPriorities::Exists(TRetireTaxWiseDistPriority aPriority) const { return IndexOf(aPriority) >= 0; }

int TTaxWiseDistPriorities::IndexOf(TRetireTaxWiseDistPriority aPriority) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aPriority);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TTaxWiseDistPriorities::Move(int aCurIndex, int aNewIndex) {
  const auto first = FItems.begin();
  const auto cur = first + aCurIndex;
  const auto target = first + aNewIndex;
  if (cur < target) std::rotate(cur, cur + 1, target + 1);
  else if (target < cur) std::rotate(target, cur, cur + 1);
}

std::string TTaxWiseDistPriorities::CommaText() const {
  std::string text;
  for (TRetireTaxWiseDistPriority p : FItems) {
    if (!text.empty()) text += ',';
    text += EnumName(p);
  }
  return text;
}

// ---- Tax-neutral orders by year ----

void TRetireDateActPriorty::LoadFromINIFile(const std::string& aSectionName, const TMemIniFile& aIF) {
  Year = aIF.ReadInteger(aSectionName, "Year", -1);
  Acts = SplitNames(aIF.ReadString(aSectionName, "Accounts", ""));
}

void TRetireDateActPriorty::SaveToINIFile(const std::string& aSectionName, TMemIniFile& aIF) const {
  aIF.WriteInteger(aSectionName, "Year", Year);
  aIF.WriteString(aSectionName, "Accounts", JoinNames(Acts));
}

TRetireDateActPriorty* TRetireDateActPriorties::Add() { return Add(std::make_unique<TRetireDateActPriorty>(0)); }

TRetireDateActPriorty* TRetireDateActPriorties::Add(int aYear, const TActNames* aActs) {
  const int i = GetYearIndex(aYear);
  TRetireDateActPriorty* item = i >= 0 ? Items(i) : Add(std::make_unique<TRetireDateActPriorty>(aYear));
  if (aActs) item->Acts = *aActs;
  return item;
}

TRetireDateActPriorty* TRetireDateActPriorties::Add(std::unique_ptr<TRetireDateActPriorty> aItem) {
  TRetireDateActPriorty* item = TOwnedList::Add(std::move(aItem));
  SortByYear();
  return item;
}

void TRetireDateActPriorties::Assign(const TRetireDateActPriorties& aItem) {
  if (&aItem == this) return;
  Clear();
  for (const TRetireDateActPriorty* e : aItem) Add(e->Year, &e->Acts);
}

int TRetireDateActPriorties::GetYearIndex(int aYear) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Year == aYear) return i;
  return -1;
}

bool TRetireDateActPriorties::ClearCustomizationForYear(int aYear) {
  const int i = GetYearIndex(aYear);
  if (i < 0) return false;
  Delete(i);
  return true;
}

void TRetireDateActPriorties::SortByYear() {
  Sort([](const TRetireDateActPriorty& a, const TRetireDateActPriorty& b) { return a.Year < b.Year; });
}

void TRetireDateActPriorties::LoadFromINIFile(const TMemIniFile& aIF) {
  // Replacing, not appending: a client loaded twice into one manager would
  // otherwise double every entry and save the doubles.
  Clear();
  const int count = aIF.ReadInteger(kByDate, "Count", 0);
  for (int n = 1; n <= count; ++n)
    TOwnedList::AddNew(0)->LoadFromINIFile(std::string(kByDate) + "_" + std::to_string(n), aIF);
  SortByYear();
}

void TRetireDateActPriorties::SaveToINIFile(TMemIniFile& aIF) const {
  EraseINISections(aIF, kByDate);
  aIF.WriteInteger(kByDate, "Count", Count());
  int n = 0;
  for (const TRetireDateActPriorty* e : *this) e->SaveToINIFile(std::string(kByDate) + "_" + std::to_string(++n), aIF);
}

// ---- Tax-wise orders by year and bracket ----

void TTaxWiseTaxBracketYear::Assign(const TTaxWiseTaxBracketYear& aItem) {
  Year = aItem.Year;
  Bracket = aItem.Bracket;
  Acts = aItem.Acts;
}

void TTaxWiseTaxBracketYear::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  Year = aIF.ReadInteger(aSection, "Year", 0);
  Bracket = aIF.ReadFloat(aSection, "Bracket", 0);
  Acts = SplitNames(aIF.ReadString(aSection, "Accounts", ""));
}

void TTaxWiseTaxBracketYear::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteInteger(aSection, "Year", Year);
  aIF.WriteFloat(aSection, "Bracket", Bracket);
  aIF.WriteString(aSection, "Accounts", JoinNames(Acts));
}

TTaxWiseTaxBracketYear* TTaxWiseTaxBracketYears::Add(int aYear, const TActNames* aActs, double aBracket) {
  const int i = GetYearBracketIndex(aYear, aBracket);
  TTaxWiseTaxBracketYear* item = i >= 0 ? Items(i) : Add(std::make_unique<TTaxWiseTaxBracketYear>(aYear, aBracket));
  if (aActs) item->Acts = *aActs;
  return item;
}

TTaxWiseTaxBracketYear* TTaxWiseTaxBracketYears::Add(std::unique_ptr<TTaxWiseTaxBracketYear> aItem) {
  TTaxWiseTaxBracketYear* item = TOwnedList::Add(std::move(aItem));
  SortByYear();
  return item;
}

void TTaxWiseTaxBracketYears::Assign(const TTaxWiseTaxBracketYears& aItem) {
  if (&aItem == this) return;
  Clear();
  for (const TTaxWiseTaxBracketYear* e : aItem) TOwnedList::AddNew()->Assign(*e);
}

int TTaxWiseTaxBracketYears::GetYearBracketIndex(int aYear, double aBracket) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Year == aYear && SameBracket(Items(i)->Bracket, aBracket)) return i;
  return -1;
}

TTaxWiseTaxBracketYear* TTaxWiseTaxBracketYears::GetSortOrderForYearBracket(int aYear, double aBracket) const {
  // The list is sorted by year, so the last qualifying entry is the latest.
  TTaxWiseTaxBracketYear* inForce = nullptr;
  for (TTaxWiseTaxBracketYear* e : *this)
    if (e->Year <= aYear && SameBracket(e->Bracket, aBracket)) inForce = e;
  if (inForce) return inForce;
  TTaxWiseTaxBracketYear* closest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (TTaxWiseTaxBracketYear* e : *this) {
    const double diff = std::fabs(e->Bracket - aBracket);
    if (diff < best) {
      best = diff;
      closest = e;
    }
  }
  return closest;
}

bool TTaxWiseTaxBracketYears::HasYearInList(int aYear) const { return ListHasYear(*this, aYear); }

bool TTaxWiseTaxBracketYears::ClearCustomizationForYear(int aYear) { return RemoveYear(*this, aYear); }

void TTaxWiseTaxBracketYears::SortByYear() {
  Sort([](const TTaxWiseTaxBracketYear& a, const TTaxWiseTaxBracketYear& b) {
    if (a.Year != b.Year) return a.Year < b.Year;
    return a.Bracket < b.Bracket;
  });
}

void TTaxWiseTaxBracketYears::SortAndRemoveDuplicates() {
  SortByYear();
  bool removed = true;
  while (removed) {
    removed = false;
    for (int i = Count() - 1; i >= 1; --i) {
      for (int j = i - 1; j >= 0; --j)
        if (Items(j)->Year == Items(i)->Year && SameBracket(Items(j)->Bracket, Items(i)->Bracket)) {
          Delete(j);
          removed = true;
          break;
        }
      if (removed) break;
    }
  }
  SortByYear();
}

void TTaxWiseTaxBracketYears::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = aIF.ReadInteger(kByBracket, "Count", 0);
  for (int n = 1; n <= count; ++n) {
    auto entry = std::make_unique<TTaxWiseTaxBracketYear>(-1, -1);
    const std::string section = std::string(kByBracket) + "_" + std::to_string(n);
    LogSection(kBracketLogCategory, "Loading: " + section);
    entry->LoadFromINIFile(aIF, section);
    if (entry->Year >= 0 && entry->Bracket >= 0) TOwnedList::Add(std::move(entry));
  }
  SortAndRemoveDuplicates();
}

void TTaxWiseTaxBracketYears::SaveToINIFile(TMemIniFile& aIF) const {
  EraseINISections(aIF, kByBracket);
  aIF.WriteInteger(kByBracket, "Count", Count());
  int n = 0;
  for (const TTaxWiseTaxBracketYear* e : *this) {
    const std::string section = std::string(kByBracket) + "_" + std::to_string(++n);
    e->SaveToINIFile(aIF, section);
    LogSection(kBracketLogCategory, "Saving: " + section, &aIF, section);
  }
}

// ---- Tax-wise category orders by year and bracket method ----

void TTaxWiseActTypeDistYear::Assign(const TTaxWiseActTypeDistYear& aItem) {
  if (&aItem == this) return;
  Year = aItem.Year;
  Method = aItem.Method;
  Priorities.SetMethod(aItem.Method);
  Priorities.Assign(aItem.Priorities, true);
  AllowDists.SetMethod(aItem.Method);
  AllowDists.Assign(aItem.AllowDists, false);
}

void TTaxWiseActTypeDistYear::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  Year = aIF.ReadInteger(aSection, "Year", -1);
  const int method = aIF.ReadInteger(aSection, "Method", 0);
  Method = method >= twdpmIgnoreBrackets && method <= twdpmAboveValue ? static_cast<TTaxWiseDistPrioirtyMethod>(method)
                                                                       : twdpmAtOrBelowValue;
  const int count = aIF.ReadInteger(aSection, "ActTypePriorityCount", 0);
  int front = 0;
  std::vector<TRetireTaxWiseDistPriority> seen;
  for (int k = 0; k < count; ++k) {
    int v = aIF.ReadInteger(aSection, "ActTypePriority_" + std::to_string(k), 0);
    if (v < rtwdpFullyTaxable || v > rtwdpPartiallyTaxable) v = rtwdpFullyTaxable;
    const auto p = static_cast<TRetireTaxWiseDistPriority>(v);
    if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
    seen.push_back(p);
    Priorities.Add(p);
    Priorities.Move(Priorities.IndexOf(p), front++);
  }
  AllowDists.Clear();
  for (TRetireTaxWiseDistPriority p : kAllCategories)
    if (aIF.ReadBool(aSection, "AllowedDistActType_" + std::to_string(static_cast<int>(p)), true)) AllowDists.Add(p);
}

void TTaxWiseActTypeDistYear::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteInteger(aSection, "Year", Year);
  aIF.WriteInteger(aSection, "Method", Method);
  aIF.WriteInteger(aSection, "ActTypePriorityCount", Priorities.Count());
  for (int k = 0; k < Priorities.Count(); ++k)
    aIF.WriteInteger(aSection, "ActTypePriority_" + std::to_string(k), Priorities[k]);
  for (TRetireTaxWiseDistPriority p : kAllCategories)
    aIF.WriteBool(aSection, "AllowedDistActType_" + std::to_string(static_cast<int>(p)), AllowDists.Exists(p));
}

TTaxWiseActTypeDistYear* TTaxWiseActTypeDistYears::Add(int aYear, TTaxWiseDistPrioirtyMethod aMethod,
                                                       const TTaxWiseDistPriorities* aPriorities) {
  TTaxWiseActTypeDistYear* item = GetYearAndMethod(aYear, aMethod);
  if (!item) item = Add(std::make_unique<TTaxWiseActTypeDistYear>(aYear, aMethod));
  if (aPriorities) item->Priorities.Assign(*aPriorities, true);
  return item;
}

TTaxWiseActTypeDistYear* TTaxWiseActTypeDistYears::Add(std::unique_ptr<TTaxWiseActTypeDistYear> aItem) {
  TTaxWiseActTypeDistYear* item = TOwnedList::Add(std::move(aItem));
  SortByYear();
  return item;
}

void TTaxWiseActTypeDistYears::Assign(const TTaxWiseActTypeDistYears& aItem) {
  if (&aItem == this) return;
  Clear();
  for (const TTaxWiseActTypeDistYear* e : aItem) Add(e->Year, e->Method)->Assign(*e);
}

int TTaxWiseActTypeDistYears::GetIndexOfYearMethod(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Year == aYear && Items(i)->Method == aMethod) return i;
  return -1;
}

TTaxWiseActTypeDistYear* TTaxWiseActTypeDistYears::GetYearAndMethod(int aYear,
                                                                    TTaxWiseDistPrioirtyMethod aMethod) const {
  const int i = GetIndexOfYearMethod(aYear, aMethod);
  return i < 0 ? nullptr : Items(i);
}

int TTaxWiseActTypeDistYears::GetIndexOfUsedYearMethod(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->Method == aMethod && Items(i)->Year <= aYear) return i;
  return -1;
}

TTaxWiseActTypeDistYear* TTaxWiseActTypeDistYears::GetYearAndMethodUsed(int aYear,
                                                                        TTaxWiseDistPrioirtyMethod aMethod) const {
  const int i = GetIndexOfUsedYearMethod(aYear, aMethod);
  return i < 0 ? nullptr : Items(i);
}

bool TTaxWiseActTypeDistYears::HasYearInList(int aYear) const { return ListHasYear(*this, aYear); }

bool TTaxWiseActTypeDistYears::ClearCustomizationForYear(int aYear) { return RemoveYear(*this, aYear); }

void TTaxWiseActTypeDistYears::SortByYear() {
  Sort([](const TTaxWiseActTypeDistYear& a, const TTaxWiseActTypeDistYear& b) {
    if (a.Year != b.Year) return a.Year < b.Year;
    return a.Method < b.Method;
  });
}

void TTaxWiseActTypeDistYears::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = aIF.ReadInteger(kActType, "Count", 0);
  for (int k = 0; k < count; ++k) {
    // Each section into an entry of its own (a later section of the same
    // year and method replaces the earlier one), so a stored year-0 entry
    // is never read over by the next section.
    auto e = std::make_unique<TTaxWiseActTypeDistYear>(0, twdpmIgnoreBrackets);
    const std::string section = std::string(kActType) + "_" + std::to_string(k);
    LogSection(DiagLogger().Category(), std::string("TTaxWiseActTypeDistYear.LoadFromINIFile.") + std::string(EnumName(e->Method)),
               &aIF, section);
    e->LoadFromINIFile(aIF, section);
    const int same = GetIndexOfYearMethod(e->Year, e->Method);
    if (same >= 0) Delete(same);
    TOwnedList::Add(std::move(e));
  }
  SortByYear();
}

void TTaxWiseActTypeDistYears::SaveToINIfile(TMemIniFile& aIF) const {
  aIF.WriteInteger(kActType, "Count", Count());
  int k = 0;
  for (const TTaxWiseActTypeDistYear* e : *this) {
    const std::string section = std::string(kActType) + "_" + std::to_string(k++);
    e->SaveToINIFile(aIF, section);
    LogSection(DiagLogger().Category(), std::string("TTaxWiseActTypeDistYear.SaveToINIFile.") + std::string(EnumName(e->Method)),
               &aIF, section);
  }
}

}  // namespace kivu
