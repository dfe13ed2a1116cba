// The INI text form of special expenses. Each item has a section of its own;
// the list's section holds the count and whether the list was ever saved.
// Values that are present but not of their kind are reported instead of being
// read as defaults, so a damaged text never turns into a wrong expense.
#include <cmath>

#include "model/income_need/special_expenses.h"
#include "shared/enum_info.h"
#include "shared/ini_file.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// Typed reads of one section that refuse malformed values.
class TSectionReader {
public:
  TSectionReader(const TMemIniFile& aIF, const std::string& aSection) : FIF(aIF), FSection(aSection) {}

  std::string Text(const char* aKey, const std::string& aDefault) const {
    return FIF.ReadString(FSection, aKey, aDefault);
  }

  bool Boolean(const char* aKey, bool aDefault) const {
    std::string text;
    if (!Raw(aKey, text)) return aDefault;
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    return Integer(aKey, 0) != 0;
  }

  int Integer(const char* aKey, int aDefault) const {
    std::string text;
    if (!Raw(aKey, text)) return aDefault;
    int value;
    if (!TryStrToInt(text, value)) Fail(aKey, text);
    return value;
  }

  double Number(const char* aKey, double aDefault) const {
    std::string text;
    if (!Raw(aKey, text)) return aDefault;
    const double value = FIF.ReadFloat(FSection, aKey, std::nan(""));
    if (!std::isfinite(value)) Fail(aKey, text);
    return value;
  }

  // ISO, the older M/d/yyyy, or a day number within the calendar.
  TDateTime Day(const char* aKey, TDateTime aDefault) const {
    std::string text;
    if (!Raw(aKey, text)) return aDefault;
    TDateTime value;
    if (TryStrToDate(text, value)) return value;
    const double number = Number(aKey, 0);
    if (number < -693593.0 || number >= 2958466.0) Fail(aKey, text);
    return number;
  }

  Currency Money(const char* aKey, Currency aDefault) const {
    std::string text;
    if (!Raw(aKey, text)) return aDefault;
    try {
      return StrToCurr(text);
    } catch (const EConvertError&) {
      Fail(aKey, text);
    }
  }

  // An empty value is the first member; a number outside the type is refused.
  template <class T>
  T Ordinal(const char* aKey, T aDefault) const {
    if (!FIF.ValueExists(FSection, aKey)) return aDefault;
    std::string text;
    if (!Raw(aKey, text)) return static_cast<T>(EnumType<T>().Low());
    const int value = Integer(aKey, 0);
    if (!EnumType<T>().InRange(value)) Fail(aKey, text);
    return static_cast<T>(value);
  }

private:
  // False for a missing or blank value.
  bool Raw(const char* aKey, std::string& aText) const {
    aText = Trim(FIF.ReadString(FSection, aKey, ""));
    return !aText.empty();
  }

  [[noreturn]] void Fail(const char* aKey, const std::string& aText) const {
    throw EKIVUException(Format("The special expense in section \"%s\" is damaged: \"%s\" is not a valid value for \"%s\".",
                                {FSection, aText, std::string(aKey)}));
  }

  const TMemIniFile& FIF;
  const std::string& FSection;
};

bool HandlesNormal(TSpecialExpenseSections aSections) { return aSections.Empty() || aSections.Contains(sesNormal); }

}  // namespace

void TSpecialExpenseItem::LoadFromINIFile(const std::string& aSection, const TMemIniFile& aIF,
                                          TSpecialExpenseSections aSections) {
  if (!HandlesNormal(aSections)) return;
  const TSectionReader r(aIF, aSection);
  TSpecialExpenseItem loaded(FItems);
  loaded.FID = FID;
  loaded.FName = r.Text("Name", "New Item");
  loaded.FActive = r.Boolean("Active", true);
  loaded.FPerson = r.Integer("Owner", 0) == 1 ? csSpouse : csClient;
  loaded.FEventFreq = r.Ordinal("EventFreq", sefMonthly);
  loaded.FStartMethod = r.Ordinal("StartMethod", resmAge);
  loaded.FStartYears = r.Number("StartYears", 10);
  loaded.FStartDate = r.Day("StartDate", Date());
  loaded.FStartAge = r.Number("StartAge", 75);
  loaded.FEndMethod = r.Ordinal("EndMethod", seemNumYears);
  loaded.FEndYears = r.Number("EndNumYears", 10);
  loaded.FEndDate = r.Day("EndDate", EndOfYear(IncMonth(Date(), 120)));
  loaded.FEndAge = r.Number("EndAge", 80);
  loaded.FEndMonths = r.Integer("EndNumMonths", 60);
  loaded.FValue = r.Money("Value", Currency());
  loaded.FCOLA = r.Number("COLA", 0);
  loaded.FTaxable = r.Boolean("Taxable", true);
  Assign(loaded);
}

void TSpecialExpenseItem::SaveToINIFile(const std::string& aSection, TMemIniFile& aIF,
                                        TSpecialExpenseSections aSections) const {
  if (!HandlesNormal(aSections)) return;
  aIF.WriteString(aSection, "Name", FName);
  aIF.WriteBool(aSection, "Active", FActive);
  aIF.WriteInteger(aSection, "Owner", FPerson == csSpouse ? 1 : 0);
  aIF.WriteInteger(aSection, "EventFreq", EnumOrd(FEventFreq));
  aIF.WriteInteger(aSection, "StartMethod", EnumOrd(FStartMethod));
  aIF.WriteFloat(aSection, "StartYears", FStartYears);
  // The start date keeps its day-number form; the end date is an ISO date.
  aIF.WriteFloat(aSection, "StartDate", FStartDate);
  aIF.WriteFloat(aSection, "StartAge", FStartAge);
  aIF.WriteInteger(aSection, "EndMethod", EnumOrd(FEndMethod));
  aIF.WriteFloat(aSection, "EndNumYears", FEndYears);
  aIF.WriteDate(aSection, "EndDate", FEndDate);
  aIF.WriteFloat(aSection, "EndAge", FEndAge);
  aIF.WriteInteger(aSection, "EndNumMonths", FEndMonths);
  aIF.WriteCurrency(aSection, "Value", FValue);
  aIF.WriteFloat(aSection, "COLA", FCOLA);
  aIF.WriteBool(aSection, "Taxable", FTaxable);
}

void TSpecialExpenseItems::LoadFromINIFile(bool aCreateDefault, const std::string& aSection,
                                           const TMemIniFile& aIF) {
  const TSectionReader r(aIF, aSection);
  const int count = r.Integer("Count", 0);
  if (count > SPECIAL_EXPENSES_MAX_STORED)
    throw EKIVUException(Format("The special expense list in section \"%s\" is damaged: it claims %d items.",
                                {aSection, count}));
  TSpecialExpenseItems loaded(FClient, FSpouse);
  for (int k = 1; k <= count; ++k) {
    // The IDs Add gives an empty list in turn (-1, -2, ...), given at once:
    // Add's search for the first free ID made a long list quadratic.
    TSpecialExpenseItem* item = loaded.AddNew(&loaded);
    item->SetID(-k);
    item->LoadFromINIFile(Format("%s_%d", {aSection, k}), aIF, TSpecialExpenseSections{});
  }
  if (loaded.IsEmpty() && aCreateDefault && !r.Boolean("Initialized", false)) loaded.AddBuiltInItems();

  Assign(loaded);
}

void TSpecialExpenseItems::SaveToINIFile(const std::string& aSection, TMemIniFile& aIF) const {
  aIF.WriteInteger(aSection, "Count", Count());
  for (int k = 1; k <= Count(); ++k) {
    const std::string section = Format("%s_%d", {aSection, k});
    aIF.EraseSection(section);
    Items(k - 1)->SaveToINIFile(section, aIF, TSpecialExpenseSections{});
  }
  aIF.WriteBool(aSection, "Initialized", true);
}

}  // namespace kivu
