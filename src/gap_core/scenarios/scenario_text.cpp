#include "gap_core/scenarios/scenario_text.h"

#include <cmath>
#include <optional>
#include <vector>

#include "gap_core/scenarios/scenario_data_items.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

constexpr char kCRLF[] = "\r\n";
constexpr int kNoValue = -999999999;
// Values read below this are the reader's "no value" default.
constexpr double kLowestValue = -999999998;

std::string ValueText(const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkEmpty:
    case Variant::vkNull:
      return {};
    case Variant::vkBoolean:
      return aValue.AsBoolean() ? "True" : "False";
    case Variant::vkInteger:
      return IntToStr(aValue.AsInteger());
    case Variant::vkDouble:
      return FloatToStr(aValue.AsDouble());
    case Variant::vkCurrency:
      return FloatToStr(aValue.AsCurrency().ToExtended());
    case Variant::vkString:
      return aValue.AsString();
    default:
      return aValue.ToString();
  }
}

std::string ItemLine(const TScenarioDataItem& aItem) {
  std::string line = IntToStr(aItem.DataType()) + "=";
  switch (aItem.ItemType()) {
    case sitStandard:
      return line + ValueText(aItem.Value());
    case sitAccount:
      return line + IntToStr(aItem.ActID()) + "," + ValueText(aItem.Value());
    case sitCustomPrompt: {
      std::vector<std::string> fields{"PromptName=" + aItem.PromptName(), "PlanID=" + IntToStr(aItem.PlanID())};
      if (aItem.StoreContribInfo()) {
        fields.push_back("ContribMethod=" + IntToStr(aItem.ContribMethod()));
        fields.push_back("ContribPercent=" + FloatToStr(aItem.ContribPercent()));
        fields.push_back("ContribDollar=" + FloatToStr(aItem.ContribDollar().ToExtended()));
      } else {
        fields.push_back("Value=" + ValueText(aItem.Value()));
      }
      return line + JoinCommaText(fields);
    }
  }
  return line;
}

// Lines end at CR LF, CR or LF.
std::vector<std::string> SplitLines(const std::string& aText) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (lines.size() > static_cast<std::size_t>(kMaxScenarioTextLines))
        throw EKIVUException(Format("The stored scenario holds more than %d lines.", {kMaxScenarioTextLines}));
      if (c == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string NameOf(const std::string& aLine) {
  const std::size_t eq = aLine.find('=');
  return eq == std::string::npos ? aLine : aLine.substr(0, eq);
}

// The value of the first "name=value" field of that name (case ignored).
std::string FieldValue(const std::vector<std::string>& aFields, std::string_view aName) {
  for (const std::string& field : aFields) {
    const std::size_t eq = field.find('=');
    if (eq != std::string::npos && SameText(std::string_view(field).substr(0, eq), aName))
      return field.substr(eq + 1);
  }
  return {};
}

std::optional<int> ParseInt(const std::string& aText) {
  int v;
  if (!TryStrToInt(aText, v)) return std::nullopt;
  return v;
}

Currency ReadMoney(const std::string& aText) {
  double check;
  if (!TryStrToScenarioFloat(aText, check) || std::fabs(check) > 9.2e14) return Currency();
  std::string text = aText;
  if (text.find('.') == std::string::npos)
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  try {
    return StrToCurr(text);
  } catch (const EConvertError&) {
    return Currency();
  }
}

// The value text as the type's kind; nothing when it does not convert.
std::optional<Variant> ConvertValue(TRetireScenarioDataKind aKind, const std::string& aText) {
  switch (aKind) {
    case rsdkVariant:
      return Variant(aText);
    case rsdkInteger: {
      const int v = StrToIntDef(aText, kNoValue);
      if (v < kLowestValue) return std::nullopt;
      return Variant(v);
    }
    case rsdkBool:
      if (SameText(aText, "False")) return Variant(false);
      if (SameText(aText, "True")) return Variant(true);
      return std::nullopt;
    case rsdkFloat:
    case rsdkString: {
      double v;
      if (!TryStrToScenarioFloat(aText, v)) v = kNoValue;
      if (v < kLowestValue) return std::nullopt;
      return Variant(v);
    }
  }
  return std::nullopt;
}

// One item line (without the version line) into the list; malformed lines add nothing.
void ReadItemLine(TScenarioDataItems& aItems, const std::string& aLine, int aVersion) {
  const std::size_t eq = aLine.find('=');
  if (eq == std::string::npos) return;
  const std::optional<int> ordinal = ParseInt(aLine.substr(0, eq));
  if (!ordinal || !IsScenarioDataType(*ordinal)) return;
  const auto type = static_cast<TRetireScenarioDataType>(*ordinal);
  std::string field = Trim(std::string_view(aLine).substr(eq + 1));
  std::string valueText;
  int actID = -1;
  int planID = 0;
  std::string promptName;
  bool contrib = false;
  TCustomContribMethod contribMethod = ccmPercent;
  double contribPercent = 0;
  Currency contribDollar;
  switch (ScenarioItemType(type)) {
    case sitAccount: {
      if (aVersion == 1) {
        const std::size_t comma = field.find(',');
        if (comma == std::string::npos) return;
        const std::optional<int> kind = ParseInt(field.substr(0, comma));
        if (!kind || *kind < 0 || *kind > 2) return;
        field = Trim(std::string_view(field).substr(comma + 1));
      }
      const std::size_t comma = field.find(',');
      if (comma == std::string::npos) return;
      const std::optional<int> id = ParseInt(field.substr(0, comma));
      if (!id || *id < 1) return;
      actID = *id;
      valueText = Trim(std::string_view(field).substr(comma + 1));
      break;
    }
    case sitCustomPrompt: {
      const std::vector<std::string> fields = SplitCommaText(field);
      const std::optional<int> id = ParseInt(FieldValue(fields, "PlanID"));
      if (!id || *id < 0) return;
      planID = *id;
      promptName = FieldValue(fields, "PromptName");
      if (promptName.empty()) return;
      const std::string method = FieldValue(fields, "ContribMethod");
      if (!method.empty()) {
        if (method != "0" && method != "1") return;
        contrib = true;
        contribMethod = method == "0" ? ccmPercent : ccmDollar;
        if (!TryStrToScenarioFloat(FieldValue(fields, "ContribPercent"), contribPercent)) contribPercent = 0;
        contribDollar = ReadMoney(FieldValue(fields, "ContribDollar"));
        valueText = "0";
      } else {
        valueText = FieldValue(fields, "Value");
      }
      break;
    }
    case sitStandard:
      valueText = field;
      break;
  }
  const std::optional<Variant> value = ConvertValue(ScenarioDataKind(type), valueText);
  if (!value) return;
  switch (ScenarioItemType(type)) {
    case sitStandard:
      aItems.Add(type, *value);
      break;
    case sitAccount:
      aItems.Add(type, actID, *value);
      break;
    case sitCustomPrompt:
      if (contrib)
        aItems.Add(type, planID, contribDollar, contribPercent, contribMethod, promptName);
      else
        aItems.Add(type, planID, *value, promptName);
      break;
  }
}

}  // namespace

bool TryStrToScenarioFloat(const std::string& aText, double& aValue) {
  if (TryStrToFloat(aText, aValue)) return true;
  // Texts written under a decimal-comma setting: one comma and no period.
  const std::size_t comma = aText.find(',');
  if (comma == std::string::npos || aText.find(',', comma + 1) != std::string::npos ||
      aText.find('.') != std::string::npos)
    return false;
  std::string text = aText;
  text[comma] = '.';
  return TryStrToFloat(text, aValue);
}

std::string TScenarioDataItems::SaveToStr() const {
  std::string text = "Version=" + IntToStr(kScenarioTextVersion) + kCRLF;
  for (const TScenarioDataItem* item : *this) text += ItemLine(*item) + kCRLF;
  return URLEncodeStr(text);
}

void TScenarioDataItems::LoadFromStr(const std::string& aStr) {
  Clear();
  if (aStr.size() > kMaxScenarioTextSize)
    throw EKIVUException(
        Format("The stored scenario is longer than %d characters.", {static_cast<int>(kMaxScenarioTextSize)}));
  std::vector<std::string> lines = SplitLines(URLDecodeStr(aStr));
  int version = 0;
  std::string versionText = "no version number";
  std::size_t versionLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (SameText(NameOf(lines[i]), "Version")) {
      versionLine = i;
      versionText = lines[i].substr(lines[i].find('=') == std::string::npos ? lines[i].size() : lines[i].find('=') + 1);
      version = StrToIntDef(versionText, -1);
      break;
    }
  if (version != 1 && version != 2)
    throw EKIVUException(Format(STR_SCENARIO_VERSION_NOT_SUPPORTED, {version, versionText}));
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(versionLine));
  for (const std::string& line : lines) ReadItemLine(*this, line, version);
}

std::string TScenarioDataItems::CommaText21() const { return URLDecodeStr(SaveToStr()); }

}  // namespace kivu
