#include "datamodules/pay_calc_data_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paycheck/paycheck.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr std::string_view kPromptPrefix = "StateCustomPrompts";
constexpr const char* kTSASection = "QuickMaxOptions";
constexpr const char* k457Section = "457QuickMaxOptions";
constexpr const char* kAccountKey = "AccountIncOption";
constexpr const char* kProportionKey = "ProportionIncOption";
constexpr double kMaxW4Amount = 100000000.0;

std::vector<std::string_view> SplitLines(std::string_view aText) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= aText.size()) {
    std::size_t end = aText.find('\n', start);
    if (end == std::string_view::npos) end = aText.size();
    std::string_view line = aText.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The section name of a header line, or false for another line.
bool SectionHeader(std::string_view aLine, std::string& aName) {
  const std::string trimmed = Trim(aLine);
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return false;
  aName = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
  return true;
}

bool KeptPromptLine(std::string_view aLine) {
  const std::size_t eq = aLine.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  return !Trim(aLine.substr(0, eq)).empty() && !Trim(aLine.substr(eq + 1)).empty();
}

template <class T>
void ReadOption(const TMemIniFile& aIni, const char* aSection, const char* aKey, T aLast, T (TPaycheck::*)() const,
                void (TPaycheck::*aSet)(T), TPaycheck& aPaycheck) {
  if (!aIni.ValueExists(aSection, aKey)) return;
  (aPaycheck.*aSet)(ReadPaycheckEnum<T>(aIni.ReadInteger(aSection, aKey, 0), aLast));
}

void WriteOption(TMemIniFile& aIni, const char* aSection, const char* aKey, int aValue) {
  if (aValue != 0) aIni.WriteInteger(aSection, aKey, aValue);
}

Currency ReadAmount(const TMemIniFile& aIni, const char* aSection, const char* aKey) {
  double value = 0;
  if (!TryStrToFloat(Trim(aIni.ReadString(aSection, aKey, "")), value)) return Currency();
  if (!std::isfinite(value) || value < 0 || value > kMaxW4Amount) return Currency();
  return Currency(value);
}

void WriteAmount(TMemIniFile& aIni, const char* aSection, const char* aKey, Currency aValue) {
  if (aValue != Currency()) aIni.WriteCurrency(aSection, aKey, aValue);
}

Currency ReadW4Amount(const TMemIniFile& aIni, const char* aKey) { return ReadAmount(aIni, kW4StepSection, aKey); }

void WriteW4Amount(TMemIniFile& aIni, const char* aKey, Currency aValue) {
  WriteAmount(aIni, kW4StepSection, aKey, aValue);
}

}  // namespace

void CheckPaycheckDataText(std::string_view aText) {
  if (aText.size() > kMaxPaycheckDataText)
    throw EKIVUException("The stored paycheck data is too large to read (" + std::to_string(aText.size()) +
                         " bytes; at most " + std::to_string(kMaxPaycheckDataText) + ").");
  const std::size_t lines = static_cast<std::size_t>(std::count(aText.begin(), aText.end(), '\n'));
  if (lines > kMaxPaycheckDataLines)
    throw EKIVUException("The stored paycheck data has too many lines to read (" + std::to_string(lines) +
                         "; at most " + std::to_string(kMaxPaycheckDataLines) + ").");
}

std::string StateCustomPromptSectionName(const std::string& aSuffix, int aID) {
  std::string name = std::string(kPromptPrefix) + aSuffix + "_";
  if (aID > 0) name += std::to_string(aID);
  return name;
}

bool IsStateCustomPromptSection(std::string_view aSection) {
  return aSection.size() >= kPromptPrefix.size() && SameText(aSection.substr(0, kPromptPrefix.size()), kPromptPrefix);
}

std::string FilterStateCustomPrompts(std::string_view aDataText) {
  CheckPaycheckDataText(aDataText);
  std::string out;
  std::string section;
  bool inPrompts = false, headerWritten = false;
  for (std::string_view line : SplitLines(aDataText)) {
    std::string name;
    if (SectionHeader(line, name)) {
      section = name;
      inPrompts = IsStateCustomPromptSection(name);
      headerWritten = false;
      continue;
    }
    if (!inPrompts || !KeptPromptLine(line)) continue;
    if (!headerWritten) {
      out += "[" + section + "]\n";
      headerWritten = true;
    }
    out.append(line);
    out += '\n';
  }
  return out;
}

std::string MergeStateCustomPrompts(const TMemIniFile& aIni, const std::string& aPromptText) {
  TMemIniFile rest(aIni);
  for (const std::string& section : rest.ReadSections())
    if (IsStateCustomPromptSection(section)) rest.EraseSection(section);
  std::string text = aPromptText;
  if (!text.empty() && text.back() != '\n') text += '\n';
  if (!text.empty()) text += '\n';
  return text + rest.SaveToText();
}

void SaveQuickMaxOptions(TMemIniFile& aIni, const TPaycheck& aPaycheck) {
  WriteOption(aIni, kTSASection, kAccountKey, aPaycheck.MaxTSAIncOption());
  WriteOption(aIni, kTSASection, kProportionKey, aPaycheck.MaxTSAIncPropOption());
  WriteOption(aIni, k457Section, kAccountKey, aPaycheck.Max457IncOption());
  WriteOption(aIni, k457Section, kProportionKey, aPaycheck.Max457IncPropOption());
}

void LoadQuickMaxOptions(const TMemIniFile& aIni, TPaycheck& aPaycheck) {
  ReadOption(aIni, kTSASection, kAccountKey, pqmiccProportional, &TPaycheck::MaxTSAIncOption,
             &TPaycheck::SetMaxTSAIncOption, aPaycheck);
  ReadOption(aIni, kTSASection, kProportionKey, pqmpicRoth, &TPaycheck::MaxTSAIncPropOption,
             &TPaycheck::SetMaxTSAIncPropOption, aPaycheck);
  ReadOption(aIni, k457Section, kAccountKey, pqmiccProportional, &TPaycheck::Max457IncOption,
             &TPaycheck::SetMax457IncOption, aPaycheck);
  ReadOption(aIni, k457Section, kProportionKey, pqmpicRoth, &TPaycheck::Max457IncPropOption,
             &TPaycheck::SetMax457IncPropOption, aPaycheck);
}

void SaveW4StepAmounts(TMemIniFile& aIni, const TPaycheck& aPaycheck) {
  WriteW4Amount(aIni, kW4Step3Key, aPaycheck.FedDependentCredits());
  WriteW4Amount(aIni, kW4Step4aKey, aPaycheck.FedOtherIncome());
}

void LoadW4StepAmounts(const TMemIniFile& aIni, TPaycheck& aPaycheck) {
  aPaycheck.SetFedDependentCredits(ReadW4Amount(aIni, kW4Step3Key));
  aPaycheck.SetFedOtherIncome(ReadW4Amount(aIni, kW4Step4aKey));
}

void SavePriorYearWages(TMemIniFile& aIni, const TPaycheck& aPaycheck) {
  WriteAmount(aIni, kCatchUpSection, kPriorYearWagesKey, aPaycheck.PriorYearWages());
}

void LoadPriorYearWages(const TMemIniFile& aIni, TPaycheck& aPaycheck) {
  aPaycheck.SetPriorYearWages(ReadAmount(aIni, kCatchUpSection, kPriorYearWagesKey));
}

}  // namespace kivu
