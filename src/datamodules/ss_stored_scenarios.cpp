#include "datamodules/ss_stored_scenarios.h"

#include <algorithm>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kSectionPrefix = "Scenario";
constexpr const char* kIDKey = "ScenarioID";
constexpr const char* kTagKey = "ScenarioTagName";

const char* OwnerWord(TClientSpouse aCS) { return aCS == csSpouse ? "Spouse" : "Client"; }

bool ReadNumber(const std::string& aText, double& aValue) {
  if (TryStrToFloat(aText, aValue)) return true;
  // Older texts followed the writer's locale: a single comma as the decimal.
  std::string older = aText;
  if (std::count(older.begin(), older.end(), ',') != 1 || older.find('.') != std::string::npos) return false;
  older[older.find(',')] = '.';
  return TryStrToFloat(older, aValue);
}

// The stored ID, or, when the key is missing or unreadable, the number in
// the section name; -1 for neither.
int SectionID(const TMemIniFile& aIni, const std::string& aSection) {
  int id;
  if (TryStrToInt(Trim(aIni.ReadString(aSection, kIDKey, "")), id)) return id;
  if (TryStrToInt(aSection.substr(8), id)) return id;
  return -1;
}

TSSStoredSection DescribeSection(const TMemIniFile& aIni, const std::string& aSection) {
  TSSStoredSection s;
  s.Name = aSection;
  s.Lines = aIni.ReadSectionValues(aSection);
  s.ID = SectionID(aIni, aSection);
  s.TagName = aIni.ReadString(aSection, kTagKey, "");
  return s;
}

bool ReadActions(const TMemIniFile& aIni, const std::string& aSection, TClientSpouse aCS, TSSScenario& aScenario) {
  const std::string owner = OwnerWord(aCS);
  int count = 0;
  const std::string countKey = owner + "ActionCount";
  if (aIni.ValueExists(aSection, countKey) && !TryStrToInt(Trim(aIni.ReadString(aSection, countKey, "")), count))
    return false;
  if (count < 0) return false;
  for (int i = 0; i < count; ++i) {
    const std::string key = owner + "Action" + std::to_string(i);
    if (!aIni.ValueExists(aSection, key)) return false;
    TSSActionType type;
    TDateTime date;
    double income;
    if (!ParseSSActionText(aIni.ReadString(aSection, key, ""), type, date, income)) return false;
    aScenario.GetPerson(aCS).AddAction(NewStoredSSAction(type, date, income));
  }
  return true;
}

void WriteActions(TMemIniFile& aIni, const std::string& aSection, TClientSpouse aCS, const TSSScenario& aScenario) {
  const std::string owner = OwnerWord(aCS);
  const TSSActions& actions = aScenario.GetPerson(aCS).Actions();
  aIni.WriteInteger(aSection, owner + "ActionCount", actions.Count());
  for (int i = 0; i < actions.Count(); ++i)
    aIni.WriteString(aSection, owner + "Action" + std::to_string(i), SSActionText(*actions.Items(i)));
}

}  // namespace

std::vector<TSSStoredSection> TSSStorageContents::LeftOut() const {
  std::vector<TSSStoredSection> out;
  for (const TSSStoredSection& s : Sections)
    if (s.State != ssstListed) out.push_back(s);
  return out;
}

bool IsSSScenarioSection(const std::string& aSection) {
  return aSection.size() >= 8 && SameText(std::string_view(aSection).substr(0, 8), kSectionPrefix);
}

std::string SSActionText(const TSSAction& aAction) {
  return std::to_string(static_cast<int>(aAction.ActionType())) + "|" + DateToISO(aAction.Date()) + "|" +
         FloatToStr(aAction.Income());
}

std::vector<std::string> SplitSSActionText(const std::string& aText) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = aText.find('|', start);
    fields.push_back(aText.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

bool ParseSSActionText(const std::string& aText, TSSActionType& aType, TDateTime& aDate, double& aIncome) {
  const std::vector<std::string> fields = SplitSSActionText(aText);
  if (fields.size() != 3) return false;
  int type;
  TDateTime date;
  double income;
  if (!TryStrToInt(Trim(fields[0]), type) || type < 0 || type >= kSSActionTypeCount) return false;
  if (!TryStrToDate(Trim(fields[1]), date)) return false;
  if (!ReadNumber(Trim(fields[2]), income)) return false;
  aType = static_cast<TSSActionType>(type);
  aDate = date;
  aIncome = income;
  return true;
}

std::unique_ptr<TSSAction> NewStoredSSAction(TSSActionType aType, TDateTime aDate, double aIncome) {
  if (aType == ssaEaringIncomePIAAdj || aType == ssaEarnedIncomePIASpousalAdj)
    return std::make_unique<TSSPIAAdjAction>(aType, aDate, aIncome, 0);
  return std::make_unique<TSSAction>(aType, aDate, aIncome, 0);
}

std::unique_ptr<TSSScenario> ReadSSStoredScenario(const TMemIniFile& aIni, const std::string& aSection,
                                                  TSocialSecurityData& aData, TDateTime aNow) {
  int id = -1;
  if (aIni.ValueExists(aSection, kIDKey) && !TryStrToInt(Trim(aIni.ReadString(aSection, kIDKey, "")), id))
    return nullptr;
  auto scenario = std::make_unique<TSSScenario>(&aData, 0, 0, aNow != 0 ? aNow : Now());
  scenario->SetID(id);
  scenario->SetTagName(aIni.ReadString(aSection, kTagKey, ""));
  if (!ReadActions(aIni, aSection, csClient, *scenario)) return nullptr;
  if (aData.FIncludeSpouse && !ReadActions(aIni, aSection, csSpouse, *scenario)) return nullptr;
  return scenario;
}

TSSStorageContents ReadSSStorage(const std::string& aStorage, TSocialSecurityData& aData, TSSScenarios& aList,
                                 TDateTime aNow, int aMaxListed) {
  TMemIniFile ini;
  ini.LoadFromText(aStorage);
  TSSStorageContents contents;
  int listed = 0;
  for (const std::string& section : ini.ReadSections()) {
    if (!IsSSScenarioSection(section)) continue;
    TSSStoredSection s = DescribeSection(ini, section);
    contents.NextSaveID = std::max(contents.NextSaveID, s.ID + 1);
    if (listed >= aMaxListed) {
      s.State = ssstOverLimit;
    } else if (std::unique_ptr<TSSScenario> scenario = ReadSSStoredScenario(ini, section, aData, aNow)) {
      scenario->Calculate();
      if (scenario->HasErrors()) {
        s.State = ssstHasErrors;
      } else {
        aList.Add(std::move(scenario));
        ++listed;
      }
    } else {
      s.State = ssstDamaged;
    }
    contents.Sections.push_back(std::move(s));
  }
  return contents;
}

std::unique_ptr<TSSScenario> FindSSStoredScenario(const std::string& aStorage, int aID, TSocialSecurityData& aData,
                                                  TDateTime aNow) {
  TMemIniFile ini;
  ini.LoadFromText(aStorage);
  for (const std::string& section : ini.ReadSections()) {
    if (!IsSSScenarioSection(section) || SectionID(ini, section) != aID) continue;
    std::unique_ptr<TSSScenario> scenario = ReadSSStoredScenario(ini, section, aData, aNow);
    if (!scenario || scenario->ID() != aID) continue;
    if (!scenario->HasErrors()) scenario->Calculate();
    return scenario;
  }
  return nullptr;
}

std::string WriteSSStorage(const TSSScenarios* aList, bool aIncludeSpouse, const std::vector<TSSStoredSection>& aKept) {
  TMemIniFile ini;
  std::vector<std::string> written;
  if (aList) {
    for (const TSSScenario* scenario : *aList) {
      const std::string section = kSectionPrefix + std::to_string(scenario->ID());
      ini.WriteInteger(section, kIDKey, scenario->ID());
      ini.WriteString(section, kTagKey, scenario->TagName());
      WriteActions(ini, section, csClient, *scenario);
      if (aIncludeSpouse) WriteActions(ini, section, csSpouse, *scenario);
      written.push_back(section);
    }
  }
  for (const TSSStoredSection& kept : aKept) {
    if (std::any_of(written.begin(), written.end(), [&](const std::string& n) { return SameText(n, kept.Name); }))
      continue;
    for (const std::string& line : kept.Lines) {
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      ini.WriteString(kept.Name, line.substr(0, eq), line.substr(eq + 1));
    }
    written.push_back(kept.Name);
  }
  return ini.SaveToText();
}

}  // namespace kivu
