#include "pension/db_option_values.h"

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

constexpr int kVersion = 1;
constexpr std::uint32_t kLogColor = 0x00C0FFC0;
constexpr int kFullLineFields = 7;

std::string Num(double aValue) { return FloatToStr(aValue); }

void Exclusive(unsigned& aFlags, unsigned aSet, unsigned aClear) { aFlags = (aFlags | aSet) & ~aClear; }

void LogSkipped(const std::string& aLine) {
  DebugMessage("Custom Values", kLogColor, "Skipped a malformed custom value line: " + aLine);
}

// Keys without regard to case, as the text's list reads them; the first of
// two equal keys counts.
std::map<std::string, std::string> ReadPairs(std::istream& aStream) {
  std::map<std::string, std::string> pairs;
  std::string line;
  while (std::getline(aStream, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      LogSkipped(line);
      continue;
    }
    pairs.emplace(FoldCase(line.substr(0, eq)), line.substr(eq + 1));
  }
  return pairs;
}

const std::string* Find(const std::map<std::string, std::string>& aPairs, const std::string& aKey) {
  const auto it = aPairs.find(FoldCase(aKey));
  return it == aPairs.end() ? nullptr : &it->second;
}

bool ReadNumber(const std::string& aText, double& aValue) { return TryStrToFloat(Trim(aText), aValue); }

void ApplyFullLine(TDBActOptionValues& aOption, const std::string& aKey, const std::string& aValue) {
  const std::vector<std::string> fields = SplitCommaText(aValue);
  if (static_cast<int>(fields.size()) != kFullLineFields) {
    LogSkipped(aKey + "=" + aValue);
    return;
  }
  double v[kFullLineFields] = {};
  for (int i = 1; i < kFullLineFields; ++i)
    if (!ReadNumber(fields[i], v[i])) {
      LogSkipped(aKey + "=" + aValue);
      return;
    }
  const unsigned flags = static_cast<unsigned>(StrToIntDef(Trim(fields[0]), 0));
  if ((flags & dbocfPercentOfPrimary) && !aOption.Primary) aOption.SetPercentOfPrimary(v[1] * 100);
  if (flags & dbocfMonthlyValue) aOption.SetMonthlyValue(RoundToDecimals(v[2], 4));
  if (flags & dbocfClientValue) aOption.SetClientValue(v[3]);
  if (flags & dbocfClientPercent) aOption.SetClientPercent(v[4]);
  if (flags & dbocfSpouseDollar) aOption.SetSpouseDollar(v[5]);
  if (flags & dbocfSpousePercent) aOption.SetSpousePercent(v[6]);
}

void ApplySpouseLine(const std::map<std::string, std::string>& aPairs, const std::string& aKey,
                     const std::function<void(double)>& aApply) {
  const std::string* text = Find(aPairs, aKey);
  if (!text || text->empty()) return;
  double value = -1;
  if (!ReadNumber(*text, value)) {
    LogSkipped(aKey + "=" + *text);
    return;
  }
  if (value > -1) aApply(value);
}

}  // namespace

void TDBActOptionValues::SetPercentOfPrimary(double aPercent) {
  PercentOfPrimary = aPercent;
  Exclusive(Flags, dbocfPercentOfPrimary, dbocfMonthlyValue);
}
void TDBActOptionValues::SetMonthlyValue(Currency aValue) {
  MonthlyValue = aValue;
  Exclusive(Flags, dbocfMonthlyValue, dbocfPercentOfPrimary);
}
void TDBActOptionValues::SetClientValue(Currency aValue) {
  ClientValue = aValue;
  Exclusive(Flags, dbocfClientValue, dbocfClientPercent);
}
void TDBActOptionValues::SetClientPercent(double aPercent) {
  ClientPercent = aPercent;
  Exclusive(Flags, dbocfClientPercent, dbocfClientValue);
}
void TDBActOptionValues::SetSpouseDollar(Currency aValue) {
  SpouseValue = aValue;
  Exclusive(Flags, dbocfSpouseDollar, dbocfSpousePercent);
}
void TDBActOptionValues::SetSpousePercent(double aPercent) {
  SpousePercent = aPercent;
  Exclusive(Flags, dbocfSpousePercent, dbocfSpouseDollar);
}

std::vector<std::string> CustomValuesLines(const TDBActOptionValuesList& aOptions, int aActiveOptionID) {
  std::vector<std::string> lines;
  lines.push_back("VERSION=" + std::to_string(kVersion));
  lines.push_back("ActiveOptionID=" + std::to_string(aActiveOptionID));
  bool anyCustomized = false;
  for (const TDBActOptionValues& o : aOptions) anyCustomized = anyCustomized || o.Customized();
  for (const TDBActOptionValues& o : aOptions) {
    const std::string id = std::to_string(o.OptionID);
    if (anyCustomized) {
      if (!o.Customized()) continue;
      lines.push_back("OPTION_" + id + "=" + std::to_string(o.Flags) + "," + Num(o.PercentOfPrimary / 100) + "," +
                      Num(o.MonthlyValue.ToDouble()) + "," + Num(o.ClientValue.ToDouble()) + "," +
                      Num(o.ClientPercent) + "," + Num(o.SpouseValue.ToDouble()) + "," + Num(o.SpousePercent));
    } else if (!o.Primary) {
      if (o.EditSpouseDollar && o.IsCustomized(dbocfSpouseDollar))
        lines.push_back("OPTION_" + id + "_SPOUSE_DOLLAR=" + Num(o.SpouseValue.ToDouble()));
      if (o.EditSpousePercent && o.IsCustomized(dbocfSpousePercent))
        lines.push_back("OPTION_" + id + "_SPOUSE_PERCENT=" + Num(o.SpousePercent));
    }
  }
  return lines;
}

void SaveCustomValues(std::ostream& aStream, const TDBActOptionValuesList& aOptions, int aActiveOptionID) {
  const std::vector<std::string> lines = CustomValuesLines(aOptions, aActiveOptionID);
  if (IsLoggingOn()) {
    std::string text;
    for (const std::string& line : lines) text += "\n\t" + line;
    DebugMessage("Custom Values", kLogColor, "Custom plan values" + text);
  }
  for (const std::string& line : lines) aStream << line << "\r\n";
}

void LoadCustomValues(std::istream& aStream, TDBActOptionValuesList& aOptions, int& aActiveOptionID) {
  for (TDBActOptionValues& o : aOptions) o.ClearCustomization();
  aActiveOptionID = -1;
  const std::map<std::string, std::string> pairs = ReadPairs(aStream);
  if (pairs.empty()) return;
  const std::string* versionText = Find(pairs, "VERSION");
  const int version = versionText ? StrToIntDef(Trim(*versionText), 0) : 0;
  const std::string* activeText = Find(pairs, "ActiveOptionID");
  aActiveOptionID = activeText ? StrToIntDef(Trim(*activeText), -1) : -1;
  for (TDBActOptionValues& o : aOptions) {
    const std::string key = "OPTION_" + std::to_string(o.OptionID);
    if (version == kVersion)
      if (const std::string* full = Find(pairs, key)) ApplyFullLine(o, key, *full);
    if (o.Primary) continue;
    if (o.EditSpousePercent)
      ApplySpouseLine(pairs, key + "_SPOUSE_PERCENT", [&o](double v) { o.SetSpousePercent(v); });
    if (o.EditSpouseDollar)
      ApplySpouseLine(pairs, key + "_SPOUSE_DOLLAR", [&o](double v) { o.SetSpouseDollar(v); });
  }
  if (IsLoggingOn()) {
    std::string text;
    for (const auto& [key, value] : pairs) text += "\n\t" + key + "=" + value;
    DebugMessage("Custom Values", kLogColor, "Custom Values" + text);
    for (const TDBActOptionValues& o : aOptions)
      DebugMessage("Custom Values", kLogColor, "ID for \"" + o.Name + "\": " + std::to_string(o.OptionID));
  }
}

bool CustomValuesReadable(const std::string& aText) {
  if (aText.empty()) return true;
  if (aText.size() > kMaxCustomValuesText) return false;
  std::istringstream in(aText);
  std::string line;
  std::map<std::string, std::string> pairs;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    pairs.emplace(FoldCase(line.substr(0, eq)), line.substr(eq + 1));
  }
  const std::string* versionText = Find(pairs, "VERSION");
  int version = 0;
  if (!versionText || !TryStrToInt(Trim(*versionText), version)) return false;
  const std::string prefix = FoldCase("OPTION_");
  for (const auto& [key, value] : pairs) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    double number = 0;
    const bool spouseLine = key.find('_', prefix.size()) != std::string::npos;
    if (spouseLine) {
      if (!Trim(value).empty() && !ReadNumber(value, number)) return false;
      continue;
    }
    const std::vector<std::string> fields = SplitCommaText(value);
    if (static_cast<int>(fields.size()) != kFullLineFields) return false;
    for (const std::string& field : fields)
      if (!ReadNumber(field, number)) return false;
  }
  return true;
}

}  // namespace kivu
