#include "plans/tax/tax_tables.h"

#include <algorithm>

#include "plans/tax/tax_table_manager.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// Blanks and control characters off both ends.
std::string TrimmedPrompt(const std::string& aValue) { return Trim(aValue); }

Currency CentsOf(Currency aValue) { return MoneyRoundCurrency(aValue); }

}  // namespace

// ---- brackets ----

TTaxBracket::TTaxBracket(int aID, Currency aLow, Currency aHigh, Currency aSubtract, double aPercent, Currency aAdd)
    : FPercentUse(aPercent * 0.01), FHigh(aHigh), FPercent(aPercent), FSubtract(aSubtract), FAdd(aAdd),
      FTaxBracketID(aID) {
  FBracketTaxable = aHigh >= Currency(0) ? (aHigh - aLow).ToDouble() : -1;
  FBracketTax = CentsOf(Currency(FBracketTaxable * FPercentUse));
}

int TTaxBrackets::Add(std::unique_ptr<TTaxBracket> aItem) {
  if (!aItem) return -1;
  TTaxBracket* item = aItem.get();
  TOwnedList::Add(std::move(aItem));
  // Ascending by High, the unlimited ones after every other.
  int index = Count() - 1;
  while (index > 0) {
    const TTaxBracket& before = *Items(index - 1);
    bool beforeGoesAfter = before.Unlimited() ? !item->Unlimited() : (!item->Unlimited() && item->High() < before.High());
    if (!beforeGoesAfter) break;
    Exchange(index - 1, index);
    --index;
  }
  return index;
}

TTaxBracket& TTaxBrackets::Add(int aID, Currency aLow, Currency aHigh, Currency aSubtract, double aPercent,
                               Currency aAdd) {
  auto bracket = std::make_unique<TTaxBracket>(aID, aLow, aHigh, aSubtract, aPercent, aAdd);
  TTaxBracket& item = *bracket;
  Add(std::move(bracket));
  return item;
}

TTaxBracket* TTaxBrackets::GetTaxBracketByID(int aID) const {
  for (TTaxBracket* bracket : *this)
    if (bracket->TaxBracketID() == aID) return bracket;
  return nullptr;
}

std::string TTaxBrackets::HighCommaText() const {
  std::string text;
  for (const TTaxBracket* bracket : *this) text += FloatToStr(bracket->High().ToExtended()) + "\r\n";
  return text;
}

// ---- tiers ----

double TTaxedPaycheckTier::PercentOfIncome() const {
  Currency total = FTiers ? FTiers->TotalIncome() : Currency();
  return total > Currency(0) ? FTaxed / total * 100 : 0;
}

double TTaxedPaycheckTier::PercentOfTaxation() const {
  Currency total = FTiers ? FTiers->TotalTaxation() : Currency();
  return total > Currency(0) ? FTaxes / total * 100 : 0;
}

int TTaxedPaycheckTiers::Add(Currency aHigh, double aRate, Currency aTotalTierTaxable, Currency aTaxed,
                             Currency aTaxes) {
  TTaxedPaycheckTier& tier = Add();
  tier.FHigh = aHigh;
  tier.FRate = aRate;
  tier.FTotalTierTaxable = aTotalTierTaxable;
  tier.FTaxed = aTaxed;
  tier.FTaxes = aTaxes;
  return Count() - 1;
}

TTaxedPaycheckTier& TTaxedPaycheckTiers::Add() { return *AddNew(this); }

void TTaxedPaycheckTiers::Assign(const TTaxedPaycheckTiers& aTiers) {
  if (&aTiers == this) return;
  Clear();
  for (const TTaxedPaycheckTier* tier : aTiers)
    Add(tier->FHigh, tier->FRate, tier->FTotalTierTaxable, tier->FTaxed, tier->FTaxes);
  FBracketIndex = aTiers.FBracketIndex;
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::TaxBracket() const {
  return FBracketIndex >= 0 && FBracketIndex < Count() ? Items(FBracketIndex) : nullptr;
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::TopIncomeBracket() const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->FTaxed > Currency(0)) return Items(i);
  return nullptr;
}

Currency TTaxedPaycheckTiers::TotalIncome() const {
  Currency total;
  for (const TTaxedPaycheckTier* tier : *this) total += tier->FTaxed;
  return total;
}

Currency TTaxedPaycheckTiers::TotalTaxation() const {
  Currency total;
  for (const TTaxedPaycheckTier* tier : *this) total += tier->FTaxes;
  return total;
}

// ---- statuses ----

TTaxStatus::TTaxStatus(int aStatusID) : FStatusID(aStatusID) {
  FScript.SetCompileTitle("Compiler Exception in TMS Status script");
  FScript.SetMessageBuilder([this](bool aRuntime, int aLine, int aColumn, const std::string& aText) {
    return ScriptMessage(aRuntime, aLine, aColumn, aText);
  });
}

std::string TTaxStatus::ScriptMessage(bool aRuntime, int aLine, int aColumn, const std::string& aText) const {
  std::string table = FTaxYear && FTaxYear->TaxTable() ? FTaxYear->TaxTable()->TableName() : std::string();
  std::string year = FTaxYear ? FTaxYear->Description() : std::string();
  const char* format = aRuntime
                           ? "An runtime exception occurred in the Tax Table \"%s\", Year \"%s\", Status \"%s\" script "
                             "in the \"%s\" method (Tax Status ID: %d; Status: %s). Line %d, Character %d: %s"
                           : "A compiler exception occurred in the Tax Table \"%s\", Year \"%s\", Status \"%s\" script "
                             "in the \"%s\" method (Tax Table ID: %d; Status: %s). Line %d, Character %d: %s";
  return Format(format, {table, year, FStatusName, FScript.ScriptMethod(), FStatusID, FStatusAbbr, aLine, aColumn,
                         aText});
}

Currency TTaxStatus::GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Currency aIncome, int aAllow,
                               int aAddAllow, TScriptStringList& aNotations) {
  bool yearAddAllow = FTaxYear && FTaxYear->AddAllow();
  if (!aIs1040 && (FDeduction > Currency(0) || FAllowance > 0 || (yearAddAllow && FAddAllow > 0))) {
    Currency taxable = aIncome - (Currency(FAllowance * aAllow) + FDeduction);
    if (taxable < Currency(0)) taxable = Currency(0);
    if (yearAddAllow) taxable -= Currency(aAddAllow * FAddAllow);
    FTaxableIncome = taxable;
    aNotations.Add(Format("Taxable Income (%m) = Income (%m) - (Deduction (%m)+ (Allowances (%d) * Value (%m)))",
                          {FTaxableIncome, aIncome, FDeduction, aAllow, Currency(FAllowance)}));
  } else {
    FTaxableIncome = aIncome;
  }
  Currency tax;
  bool held = false;
  for (const TTaxBracket* bracket : FTaxBrackets) {
    if (held) {
      aBrackets.Add(bracket->High(), bracket->Percent(), Currency(bracket->BracketTaxable()), Currency(), Currency());
      break;
    }
    if (bracket->Unlimited() || bracket->High() > FTaxableIncome) {
      Currency over = FTaxableIncome - bracket->Subtract();
      if (over < Currency(0)) over = Currency(0);
      tax = CentsOf(bracket->Add() + over * bracket->PercentUse());
      aNotations.Add(Format("Taxes %m = (Income (%m) - Bracket Base (%m)) * Bracet (%.4f%%) + Baes Tax (%m)",
                            {tax, FTaxableIncome, bracket->Subtract(), bracket->Percent(), bracket->Add()}));
      int index = aBrackets.Add(bracket->High(), bracket->Percent(), Currency(bracket->BracketTaxable()), over,
                                CentsOf(over * bracket->PercentUse()));
      aBrackets.SetBracketIndex(index);
      held = true;
    } else {
      Currency taxable(bracket->BracketTaxable());
      aBrackets.Add(bracket->High(), bracket->Percent(), taxable, taxable, bracket->BracketTax());
    }
  }
  return tax;
}

int TTaxStatuses::Add(std::unique_ptr<TTaxStatus> aStatus) {
  if (!aStatus) return -1;
  aStatus->SetTaxYear(FTaxYear);
  TOwnedList::Add(std::move(aStatus));
  return Count() - 1;
}

TTaxStatus& TTaxStatuses::Add(int aID) {
  auto status = std::make_unique<TTaxStatus>(aID);
  TTaxStatus& item = *status;
  Add(std::move(status));
  return item;
}

TTaxStatus* TTaxStatuses::GetStatusByName(const std::string& aName) const {
  for (TTaxStatus* status : *this)
    if (SameText(status->StatusName(), aName)) return status;
  return nullptr;
}

TTaxStatus* TTaxStatuses::GetStatusByAbbr(const std::string& aAbbr) const {
  for (TTaxStatus* status : *this)
    if (SameText(status->StatusAbbr(), aAbbr)) return status;
  return aAbbr.size() >= 2 ? GetStatusByName(aAbbr) : nullptr;
}

void TTaxStatuses::GetStatusList(TNamedIDList& aStrs, bool aIncludeNonVisible) const {
  aStrs.clear();
  for (const TTaxStatus* status : *this)
    if (aIncludeNonVisible || status->Visible()) aStrs.push_back({status->StatusName(), status->StatusID()});
}

void TTaxStatuses::GetStatusAbbrList(TNamedIDList& aStrs, bool aIncludeNonVisible) const {
  aStrs.clear();
  for (const TTaxStatus* status : *this)
    if (aIncludeNonVisible || status->Visible()) aStrs.push_back({status->StatusAbbr(), status->StatusID()});
}

// ---- years ----

TTaxYear::TTaxYear(int aTaxYearID, const std::string& aDescription)
    : FTaxYearID(aTaxYearID), FDescription(aDescription) {
  FScript.SetCompileTitle("Compiler Exception in TMS Tax Year");
  FScript.SetMinimumLines(2);
  FScript.SetMessageBuilder([this](bool aRuntime, int aLine, int aColumn, const std::string& aText) {
    const char* format = aRuntime ? "An runtime exception occurred in the Tax Year script in the %s method (ID: %d; "
                                    "Description: %s). Line %d, Character %d: %s"
                                  : "A compiler exception occurred in the Tax Year script in the %s method (ID: %d; "
                                    "Description: %s). Line %d, Character %d: %s";
    return Format(format, {FScript.ScriptMethod(), FTaxYearID, FDescription, aLine, aColumn, aText});
  });
}

void TTaxYear::SetStatusPrompt(const std::string& aValue) { FStatusPrompt = TrimmedPrompt(aValue); }
void TTaxYear::SetAllowPrompt(const std::string& aValue) { FAllowPrompt = TrimmedPrompt(aValue); }
void TTaxYear::SetStatusHeader(const std::string& aValue) { FStatusHeader = TrimmedPrompt(aValue); }
void TTaxYear::SetStatusAllowPrompt(const std::string& aValue) { FStatusAllowPrompt = TrimmedPrompt(aValue); }
void TTaxYear::SetAddAllowPrompt(const std::string& aValue) { FAddAllowPrompt = TrimmedPrompt(aValue); }

TCustomPromptDefMgr& TTaxYear::CustomPrompts() {
  if (!FCustomPrompts) FCustomPrompts = std::make_unique<TCustomPromptDefMgr>();
  return *FCustomPrompts;
}

bool TTaxYear::HasCustomPrompts() { return FCustomPromptsActive && CustomPrompts().HasCustomInput(); }

void TTaxYear::AddObject(const std::string& aName, TKIVUObject* aObject) {
  FScript.AddObject(aName, aObject);
  for (TTaxStatus* status : FStatuses) status->AddObject(aName, aObject);
}

bool TTaxYear::AnyScriptRunning() const {
  if (RunningScript()) return true;
  return std::any_of(FStatuses.begin(), FStatuses.end(), [](const TTaxStatus* s) { return s->RunningScript(); });
}

int TTaxYears::Add(std::unique_ptr<TTaxYear> aItem) {
  if (!aItem) return -1;
  aItem->SetTaxTable(FTaxTable);
  TOwnedList::Add(std::move(aItem));
  return Count() - 1;
}

TTaxYear& TTaxYears::Add(int aID, const std::string& aDescription) {
  auto year = std::make_unique<TTaxYear>(aID, aDescription);
  TTaxYear& item = *year;
  Add(std::move(year));
  return item;
}

TTaxYear* TTaxYears::GetYearByID(int aID) const {
  for (TTaxYear* year : *this)
    if (year->TaxYearID() == aID) return year;
  return nullptr;
}

TTaxYear* TTaxYears::DefaultYear() const {
  DefaultYearIdx();
  return FDefaultYear;
}

void TTaxYears::SetDefaultYear(TTaxYear* aYear) { FDefaultYear = YearExists(aYear) ? aYear : nullptr; }

int TTaxYears::DefaultYearIdx() const {
  if (FDefaultYear && IndexOf(FDefaultYear) < 0) FDefaultYear = nullptr;
  if (!FDefaultYear && !IsEmpty()) {
    TTaxYear* highest = Items(0);
    for (TTaxYear* year : *this)
      if (year->TaxYearID() > highest->TaxYearID()) highest = year;
    FDefaultYear = highest;
  }
  return FDefaultYear ? IndexOf(FDefaultYear) : -1;
}

void TTaxYears::SetDefaultYearIdx(int aIndex) {
  FDefaultYear = aIndex >= 0 && aIndex < Count() ? Items(aIndex) : nullptr;
}

int TTaxYears::DefaultYearID() const {
  TTaxYear* year = DefaultYear();
  return year ? year->TaxYearID() : -1;
}

void TTaxYears::SetDefaultYearID(int aID) { FDefaultYear = GetYearByID(aID); }

int TTaxYears::ActiveYearIdx() const {
  return FActiveYearIdx >= 0 && FActiveYearIdx < Count() ? FActiveYearIdx : DefaultYearIdx();
}

TTaxYear* TTaxYears::ActiveYear() {
  if (FActiveYearIdx < 0 || FActiveYearIdx >= Count()) FActiveYearIdx = DefaultYearIdx();
  return FActiveYearIdx < 0 ? nullptr : Items(FActiveYearIdx);
}

int TTaxYears::ActiveYearID() {
  TTaxYear* year = ActiveYear();
  return year ? year->TaxYearID() : -1;
}

void TTaxYears::SetActiveYearID(int aID) {
  TTaxYear* year = GetYearByID(aID);
  FActiveYearIdx = year ? IndexOf(year) : -1;
}

void TTaxYears::SortByYear() {
  TTaxYear* defaultYear = DefaultYear();
  Sort([defaultYear](const TTaxYear& a, const TTaxYear& b) {
    if (&a == defaultYear) return &b == defaultYear ? 0 : -1;
    if (&b == defaultYear) return 1;
    return b.TaxYearID() - a.TaxYearID();
  });
}

void TTaxYears::Sort(const std::function<int(const TTaxYear&, const TTaxYear&)>& aCompare) {
  std::vector<std::unique_ptr<TTaxYear>> items;
  while (!IsEmpty()) items.push_back(Extract(0));
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return aCompare(*a, *b) < 0; });
  for (auto& item : items) TOwnedList::Add(std::move(item));
}

void TTaxYears::Clear() {
  TOwnedList::Clear();
  FDefaultYear = nullptr;
  FActiveYearIdx = -1;
}

// ---- tables ----

TTaxTable::TTaxTable(int aTaxTableID) : FTaxTableID(aTaxTableID) {}

bool TTaxTable::UsingDefaultYear() {
  TTaxYear* active = ActiveYear();
  TTaxYear* defaultYear = DefaultYear();
  return active && defaultYear && active->TaxYearID() == defaultYear->TaxYearID();
}

bool TTaxTable::InUse() const {
  if (FUseCount > 0) return true;
  return std::any_of(FYears.begin(), FYears.end(), [](const TTaxYear* y) { return y->AnyScriptRunning(); });
}

void TTaxTable::Clear() {
  if (InUse())
    throw EKIVUException("The tax table \"" + FTableName + "\" is in use by a running tax calculation and cannot be "
                         "cleared");
  FYears.Clear();
}

namespace {

class TManagerTaxTableLibrary : public TTaxTableLibrary {
public:
  void GetTaxTable(TTaxTable& aTable) override { GetTaxTableManager().GetTaxTable(aTable); }
  void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) override {
    GetTaxTableManager().GetTaxTableNames(aOnlyStates, aOnlyVisible, aStrs);
  }
  bool GetStateIDValid(int aStateID) override { return GetTaxTableManager().GetStateIDValid(aStateID); }
};

TTaxTables* gTaxTables = nullptr;

}  // namespace

TTaxTableLibrary& ProgramTaxTableLibrary() {
  static TManagerTaxTableLibrary library;
  return library;
}

TTaxTables::~TTaxTables() {
  if (gTaxTables == this) gTaxTables = nullptr;
}

TTaxTable* TTaxTables::GetTaxTableByID(int aTaxTableID) {
  for (TTaxTable* table : *this)
    if (table->TaxTableID() == aTaxTableID) return table;
  auto table = std::make_unique<TTaxTable>(aTaxTableID);
  Library().GetTaxTable(*table);
  return TOwnedList::Add(std::move(table));
}

int TTaxTables::ValidTaxTableID(int aTaxTableID) {
  TTaxTable* table = GetTaxTableByID(aTaxTableID);
  return table->Visible() ? table->TaxTableID() : table->RedirectID();
}

int TTaxTables::RemoveByID(int aID) {
  for (int i = 0; i < Count(); ++i) {
    TTaxTable* table = Items(i);
    if (table->TaxTableID() != aID) continue;
    if (table->InUse())
      throw EKIVUException("The tax table \"" + table->TableName() +
                           "\" is in use by a running tax calculation and cannot be removed");
    Delete(i);
    return i;
  }
  return -1;
}

std::string TTaxTables::GetStatusName(int aTaxTableID, const std::string& aStatus) {
  TTaxYear* year = GetTaxTableByID(aTaxTableID)->DefaultYear();
  if (!year) return aStatus;
  const TTaxStatuses& statuses = year->Statuses();
  std::string status = UpperCase(aStatus);
  auto first = [&](auto aMatches) -> const TTaxStatus* {
    for (const TTaxStatus* s : statuses)
      if (aMatches(*s)) return s;
    return nullptr;
  };
  const TTaxStatus* found = first([&](const TTaxStatus& s) { return SameText(s.StatusName(), aStatus); });
  if (!found)
    found = first([&](const TTaxStatus& s) {
      return !s.StatusAbbr().empty() && status.starts_with(UpperCase(s.StatusAbbr()));
    });
  if (aStatus.empty()) return found ? found->StatusName() : aStatus;
  if (!found)
    found = first([&](const TTaxStatus& s) { return UpperCase(s.StatusName()).find(status) != std::string::npos; });
  if (!found)
    found = first([&](const TTaxStatus& s) {
      return !s.StatusName().empty() && UpperCase(s.StatusName().substr(0, 1)) == status.substr(0, 1);
    });
  return found ? found->StatusName() : aStatus;
}

TTaxTables& TaxTables() {
  static TTaxTables programTables;
  return gTaxTables ? *gTaxTables : programTables;
}

void SetGlobalTaxTables(TTaxTables* aTables) { gTaxTables = aTables; }

}  // namespace kivu
