#include "settings/report_configs.h"

#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/comma_text.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {
constexpr const char* kCustomPrefix = "CustomConfig";

std::vector<std::string> ReadCommaList(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey) {
  const std::string text = aIni.ReadString(aSection, aKey, "");
  return text.empty() ? std::vector<std::string>{} : SplitCommaText(text);
}
}  // namespace

TCalculatorReportConfig& TCalculatorReportConfigs::Add(const std::string& aReportType, const std::string& aCategory) {
  if (TCalculatorReportConfig* found = GetByTypeAndCat(aReportType, aCategory)) return *found;
  auto item = std::make_unique<TCalculatorReportConfig>();
  item->ReportType = aReportType;
  item->Category = aCategory;
  FItems.push_back(std::move(item));
  return *FItems.back();
}

TCalculatorReportConfig* TCalculatorReportConfigs::GetByTypeAndCat(const std::string& aReportType,
                                                                   const std::string& aCategory) const {
  for (const auto& item : FItems)
    if (SameText(item->ReportType, aReportType) && SameText(item->Category, aCategory)) return item.get();
  return nullptr;
}

std::string TCalculatorReportConfigs::Values() const {
  std::string text;
  for (const auto& item : FItems) {
    std::string checked;
    for (const std::string& id : item->CheckedReportIDs) checked += (checked.empty() ? "" : "\r\n") + Trim(id);
    text += "\r\nReport Type: " + item->ReportType + "; Category: " + item->Category + " [" + checked + "]";
  }
  return Trim(text);
}

void TCalculatorReportConfigs::LoadFromIni(const TMemIniFile& aIni, const std::string& aPrefix) {
  Clear();
  const int count = aIni.ReadInteger(aPrefix, "Count", 0);
  for (int i = 0; i < count; ++i) {
    const std::string section = aPrefix + std::to_string(i);
    const std::string name = Trim(aIni.ReadString(section, "Name", ""));
    if (name.empty()) continue;
    TCalculatorReportConfig& config = Add(name, Trim(aIni.ReadString(section, "Category", "")));
    config.ReportIdOrder = ReadCommaList(aIni, section, "ReportOrder");
    config.CheckedReportIDs = ReadCommaList(aIni, section, "ReportsChecked");
  }
}

void TCalculatorReportConfigs::SaveToIni(TMemIniFile& aIni, const std::string& aPrefix) const {
  aIni.WriteInteger(aPrefix, "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const std::string section = aPrefix + std::to_string(i);
    const TCalculatorReportConfig& config = Items(i);
    aIni.WriteString(section, "Name", config.ReportType);
    aIni.WriteString(section, "Category", config.Category);
    aIni.WriteString(section, "ReportOrder", JoinCommaText(config.ReportIdOrder));
    aIni.WriteString(section, "ReportsChecked", JoinCommaText(config.CheckedReportIDs));
  }
}

int TNamedCalculatorReportConfigs::IndexOf(const std::string& aName) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i).Name, aName)) return i;
  return -1;
}

TNamedCalculatorReportConfig* TNamedCalculatorReportConfigs::GetByName(const std::string& aName) const {
  const int index = IndexOf(aName);
  return index < 0 ? nullptr : FItems[static_cast<size_t>(index)].get();
}

TNamedCalculatorReportConfig& TNamedCalculatorReportConfigs::CreateNew(const std::string& aName, bool aCanModify) {
  for (int i = Count() - 1; i >= 0; --i)
    if (SameText(Items(i).Name, aName)) {
      Items(i).CanModify = aCanModify;
      return Items(i);
    }
  auto item = std::make_unique<TNamedCalculatorReportConfig>();
  item->Name = aName;
  item->CanModify = aCanModify;
  FItems.push_back(std::move(item));
  return *FItems.back();
}

void TNamedCalculatorReportConfigs::DeleteByName(const std::string& aName) {
  for (int i = Count() - 1; i >= 0; --i)
    if (SameText(Items(i).Name, aName)) FItems.erase(FItems.begin() + i);
}

TCalculatorNamedReportConfigs* TCalculatorNamedReportConfigsList::GetByCalcType(const std::string& aCalcName) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (SameText(FItems[static_cast<size_t>(i)]->CalcName, aCalcName)) return FItems[static_cast<size_t>(i)].get();
  return nullptr;
}

TCalculatorNamedReportConfigs& TCalculatorNamedReportConfigsList::Add(const std::string& aCalcName) {
  if (TCalculatorNamedReportConfigs* found = GetByCalcType(aCalcName)) return *found;
  auto item = std::make_unique<TCalculatorNamedReportConfigs>();
  item->CalcName = aCalcName;
  FItems.push_back(std::move(item));
  return *FItems.back();
}

void TCalculatorNamedReportConfigsList::LoadFromIni(const TMemIniFile& aIni, bool aCanModify) {
  const bool logging = IsLoggingOn();
  if (logging) DiagLogger().Send("LoadCustomNamedConfigs");
  const int calcCount = aIni.ReadInteger(kCustomPrefix, "Count", 0);
  for (int i = 0; i < calcCount; ++i) {
    const std::string calcSection = kCustomPrefix + std::to_string(i);
    const std::string calcName = Trim(aIni.ReadString(calcSection, "Name", ""));
    if (calcName.empty()) continue;
    TCalculatorNamedReportConfigs& calc = Add(calcName);
    const int count = aIni.ReadInteger(calcSection, "Count", 0);
    if (logging)
      DiagLogger().Send("Number Load Report Type Config to Load: " + calcName + " " + std::to_string(count));
    for (int j = 0; j < count; ++j) {
      const std::string section = calcSection + "_" + std::to_string(j);
      const std::string name = aIni.ReadString(section, "Name", "");
      if (name.empty()) continue;
      TNamedCalculatorReportConfig& named = calc.Configs.CreateNew(name, aCanModify);
      named.Configs.LoadFromIni(aIni, section + "_");
      if (logging) DiagLogger().Send("# of Named Configs " + std::to_string(named.Configs.Count()));
    }
  }
}

void TCalculatorNamedReportConfigsList::SaveToIni(TMemIniFile& aIni) const {
  aIni.WriteInteger(kCustomPrefix, "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const std::string calcSection = kCustomPrefix + std::to_string(i);
    const TCalculatorNamedReportConfigs& calc = Items(i);
    aIni.WriteString(calcSection, "Name", calc.CalcName);
    aIni.WriteInteger(calcSection, "Count", calc.Configs.Count());
    for (int j = 0; j < calc.Configs.Count(); ++j) {
      const std::string section = calcSection + "_" + std::to_string(j);
      aIni.WriteString(section, "Name", calc.Configs.Items(j).Name);
      calc.Configs.Items(j).Configs.SaveToIni(aIni, section + "_");
    }
  }
}

}  // namespace kivu
