#include "gap_core/input/budget/retire_budget_options.h"

#include <cmath>

#include "engine/retire_budget_items.h"
#include "shared/date_routines.h"
#include "shared/ini_file.h"
#include "shared/text_encoding.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

constexpr const char* kSection = "RetireBudget";
constexpr double kEventAge = 75;
constexpr double kStartAge = 70;
constexpr double kEndAge = 95;
const char* const kMonthKeys[12] = {"MONTH_1", "MONTH_2", "MONTH_3", "MONTH_4",  "MONTH_5",  "MONTH_6",
                                    "MONTH_7", "MONTH_8", "MONTH_9", "MONTH_10", "MONTH_11", "MONTH_12"};

int Ranged(const TMemIniFile& aIni, const char* aKey, int aCount) {
  const int v = aIni.ReadInteger(kSection, aKey, 0);
  return v < 0 || v >= aCount ? 0 : v;
}

double Round2(double aValue) { return std::round(aValue * 100) / 100; }

std::string JoinLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    if (i) text += "\r\n";
    text += aLines[i];
  }
  return text;
}

std::string DecodedOrEmpty(const std::string& aText) {
  try {
    return URLDecodeStr(aText);
  } catch (const std::exception&) {
    return aText;  // a note with a stray "%" reads as it stands
  }
}

// One age and date pair: reads the side the method names, derives the other.
void ReadPair(const TMemIniFile& aIni, const char* aDateKey, const char* aAgeKey, double aDefaultAge,
              TRetireBudgetStartEndMethod aMethod, TRetireBudgetOwner aOwner, const TBudgetPeople& aPeople,
              TDateTime& aDate, double& aAge) {
  if (aMethod == rbsemDate) {
    aDate = aIni.ReadFloat(kSection, aDateKey, BudgetDateOfAge(aOwner, aDefaultAge, aPeople));
    aAge = BudgetAgeAt(aOwner, aDate, aPeople);
  } else {
    aAge = aIni.ReadFloat(kSection, aAgeKey, aDefaultAge);
    aDate = BudgetDateOfAge(aOwner, aAge, aPeople);
  }
}

void WritePair(TMemIniFile& aIni, bool aComplete, const char* aDateKey, const char* aAgeKey, double aDefaultAge,
               TRetireBudgetStartEndMethod aMethod, TRetireBudgetOwner aOwner, const TBudgetPeople& aPeople,
               TDateTime aDate, double aAge) {
  if (aMethod == rbsemDate) {
    if (aComplete || Round2(BudgetAgeAt(aOwner, aDate, aPeople)) != aDefaultAge) aIni.WriteFloat(kSection, aDateKey, aDate);
  } else if (aComplete || Round2(aAge) != aDefaultAge) {
    aIni.WriteFloat(kSection, aAgeKey, aAge);
  }
}

}  // namespace

TDateTime BudgetOwnerBirth(TRetireBudgetOwner aOwner, const TBudgetPeople& aPeople) {
  return aOwner == rboSpouse ? aPeople.SpouseBirth : aPeople.ClientBirth;
}

double BudgetAgeAt(TRetireBudgetOwner aOwner, TDateTime aDate, const TBudgetPeople& aPeople) {
  return Round2(CalculateAge(BudgetOwnerBirth(aOwner, aPeople), aDate));
}

TDateTime BudgetDateOfAge(TRetireBudgetOwner aOwner, double aAge, const TBudgetPeople& aPeople) {
  return CalculateDate(BudgetOwnerBirth(aOwner, aPeople), aAge);
}

void SyncBudgetAgesAndDates(TRetireBudgetItem& aItem, TRetireBudgetStartEndMethod aMethod,
                            const TBudgetPeople& aPeople) {
  TRetireBudgetFrequency& f = aItem.Freq();
  TRetireBudgetDuration& d = aItem.Duration();
  const TRetireBudgetOwner o = aItem.Owner;
  if (aMethod == rbsemDate) {
    f.OneTimeAge = BudgetAgeAt(o, f.OneTimeDate, aPeople);
    d.StartAge = BudgetAgeAt(o, d.StartDate, aPeople);
    d.EndAge = BudgetAgeAt(o, d.EndDate, aPeople);
  } else {
    f.OneTimeDate = BudgetDateOfAge(o, f.OneTimeAge, aPeople);
    d.StartDate = BudgetDateOfAge(o, d.StartAge, aPeople);
    d.EndDate = BudgetDateOfAge(o, d.EndAge, aPeople);
  }
}

void ParseBudgetOptions(TRetireBudgetItem& aItem, const std::string& aText, TRetireBudgetStartEndMethod aPageMethod,
                        const TBudgetPeople& aPeople) {
  TMemIniFile ini;
  if (aText.size() <= kMaxBudgetOptionsText) ini.LoadFromText(aText);
  const std::string note = ini.ReadString(kSection, "Note", "");
  aItem.Notes = note.empty() ? std::vector<std::string>{} : SplitLines(DecodedOrEmpty(note));
  const int storedMethod = ini.ReadInteger(kSection, "PeriodTimeMethod", aPageMethod);
  const auto method = storedMethod == rbsemDate ? rbsemDate : rbsemAge;
  aItem.Owner = static_cast<TRetireBudgetOwner>(Ranged(ini, "PeriodOwner", 3));
  aItem.ReductionOnFirstDeath = ini.ReadFloat(kSection, "ReductionOnDeath", 0);
  aItem.Occurs = static_cast<TRetireBudgetOccurs>(Ranged(ini, "PeriodOccurs", 2));
  TRetireBudgetCOLA& cola = aItem.COLA();
  cola.Custom = ini.ReadBool(kSection, "COLAUseCustom", false);
  cola.SetPreRetire(ini.ReadFloat(kSection, "COALPreRetire", aPeople.PreRetireCOLA));
  cola.SetRetire(ini.ReadFloat(kSection, "COLARetire", aPeople.RetireCOLA));
  TRetireBudgetFrequency& f = aItem.Freq();
  f.Freq = static_cast<TRetireBudgetItemFrequency>(Ranged(ini, "ExpenseFreq", 7));
  f.BiMonthSched = static_cast<TRetireBudgetBiMonthlySchedule>(Ranged(ini, "ExpenseScheduleBiMonthly", 3));
  f.QrtrlySched = static_cast<TRetireBudgetQrtrlySchedule>(Ranged(ini, "ExpenseScheduleQrtrly", 4));
  f.SemiAnnualSched = static_cast<TRetireBudgetSemiAnnuallySchedule>(Ranged(ini, "ExpenseScheduleSemiAnnaul", 7));
  f.AnnualSched = static_cast<TRetireBudgetAnnualSchedule>(Ranged(ini, "ExpenseScheduleAnnual", 13));
  for (int m = 0; m < 12; ++m) f.SetCustomSched(static_cast<TMonth>(m), ini.ReadBool(kSection, kMonthKeys[m], true));
  ReadPair(ini, "EventDate", "EventAge", kEventAge, method, aItem.Owner, aPeople, f.OneTimeDate, f.OneTimeAge);
  TRetireBudgetDuration& d = aItem.Duration();
  d.CustomStart = ini.ReadBool(kSection, "PeriodHasCustomStart", false);
  ReadPair(ini, "PeriodCustomStartDate", "PeriodCustomStartAge", kStartAge, method, aItem.Owner, aPeople, d.StartDate,
           d.StartAge);
  d.CustomEnd = ini.ReadBool(kSection, "PeriodHasCustomEnd", false);
  ReadPair(ini, "PeriodCustomEndDate", "PeriodCustomEndAge", kEndAge, method, aItem.Owner, aPeople, d.EndDate,
           d.EndAge);
}

std::string BudgetOptionsText(const TRetireBudgetItem& aItem, bool aComplete, TRetireBudgetStartEndMethod aMethod,
                              const TBudgetPeople& aPeople) {
  TMemIniFile ini;
  const std::string note = JoinLines(aItem.Notes);
  if (!note.empty()) ini.WriteString(kSection, "Note", URLEncodeStr(note));
  if (aComplete) ini.WriteInteger(kSection, "PeriodTimeMethod", aMethod);
  const auto put = [&](const char* aKey, int aValue) {
    if (aComplete || aValue != 0) ini.WriteInteger(kSection, aKey, aValue);
  };
  put("PeriodOwner", aItem.Owner);
  if (aComplete || aItem.ReductionOnFirstDeath != 0)
    ini.WriteFloat(kSection, "ReductionOnDeath", aItem.ReductionOnFirstDeath);
  put("PeriodOccurs", aItem.Occurs);
  const TRetireBudgetCOLA& cola = aItem.COLA();
  if (aComplete || cola.Custom) {
    ini.WriteBool(kSection, "COLAUseCustom", cola.Custom);
    if (aComplete || cola.Custom) {
      ini.WriteFloat(kSection, "COALPreRetire", cola.PreRetire());
      ini.WriteFloat(kSection, "COLARetire", cola.Retire());
    }
  }
  const TRetireBudgetFrequency& f = aItem.Freq();
  if (aComplete || f.Freq != rbifMonthly) {
    ini.WriteInteger(kSection, "ExpenseFreq", f.Freq);
    const auto sched = [&](const char* aKey, TRetireBudgetItemFrequency aFreq, int aValue) {
      if (aComplete || (f.Freq == aFreq && aValue != 0)) ini.WriteInteger(kSection, aKey, aValue);
    };
    sched("ExpenseScheduleBiMonthly", rbifBiMonthly, f.BiMonthSched);
    sched("ExpenseScheduleQrtrly", rbifQuarterly, f.QrtrlySched);
    sched("ExpenseScheduleSemiAnnaul", rbifSemiAnnually, f.SemiAnnualSched);
    sched("ExpenseScheduleAnnual", rbifAnnually, f.AnnualSched);
    bool allMonths = true;
    for (int m = 0; m < 12; ++m) allMonths = allMonths && f.GetCustomSched(static_cast<TMonth>(m));
    if (aComplete || (f.Freq == rbifCustomized && !allMonths))
      for (int m = 0; m < 12; ++m) ini.WriteBool(kSection, kMonthKeys[m], f.GetCustomSched(static_cast<TMonth>(m)));
    if (f.Freq == rbifOneTime)
      WritePair(ini, aComplete, "EventDate", "EventAge", kEventAge, aMethod, aItem.Owner, aPeople, f.OneTimeDate,
                f.OneTimeAge);
  }
  const TRetireBudgetDuration& d = aItem.Duration();
  if (aComplete || d.CustomStart) ini.WriteBool(kSection, "PeriodHasCustomStart", d.CustomStart);
  if (d.CustomStart)
    WritePair(ini, aComplete, "PeriodCustomStartDate", "PeriodCustomStartAge", kStartAge, aMethod, aItem.Owner,
              aPeople, d.StartDate, d.StartAge);
  if (aComplete || d.CustomEnd) ini.WriteBool(kSection, "PeriodHasCustomEnd", d.CustomEnd);
  if (d.CustomEnd)
    WritePair(ini, aComplete, "PeriodCustomEndDate", "PeriodCustomEndAge", kEndAge, aMethod, aItem.Owner, aPeople,
              d.EndDate, d.EndAge);
  return ini.SectionCount() ? ini.SaveToText() : std::string();
}

std::string SetBudgetOptionsNote(const std::string& aOptions, const std::string& aNote) {
  TMemIniFile ini;
  if (aOptions.size() <= kMaxBudgetOptionsText) ini.LoadFromText(aOptions);
  if (aNote.empty()) ini.DeleteKey(kSection, "Note");
  else ini.WriteString(kSection, "Note", URLEncodeStr(aNote));
  return ini.SaveToText();
}

}  // namespace kivu
