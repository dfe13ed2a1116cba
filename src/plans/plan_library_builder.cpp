#include "plans/plan_library_builder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "plans/container/byte_writer.h"
#include "plans/container/container_writer.h"
#include "plans/container/entry_codec.h"
#include "plans/data_template.h"
#include "plans/pension_plan_abstract.h"
#include "plans/pension_plan_group.h"
#include "plans/plan_container_layout.h"
#include "plans/plan_script_files.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

constexpr int kFirstCustomPlanID = 10000000;

std::string ReadSourceFile(const std::filesystem::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  if (!in) throw EKIVUException("Cannot read \"" + aPath.string() + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void Fault(const std::filesystem::path& aFile, const std::string& aWhat) {
  throw EKIVUException(aFile.string() + ": " + aWhat);
}

std::string PlanRecord(const std::filesystem::path& aFile, int& aPlanID) {
  // Scripts kept in files beside the definition go into it as stored scripts.
  std::string text = ReadPlanDefinitionWithScripts(aFile);
  TMemIniFile ini;
  ini.LoadFromText(text);
  aPlanID = ini.ReadInteger("Main", "FileBasedID", 0);
  if (aPlanID <= 0 || aPlanID >= kFirstCustomPlanID)
    Fault(aFile, "[Main] FileBasedID must be a plan ID from 1 to 9,999,999");
  // A fixed date keeps the container the same on every build.
  if (!ini.ValueExists("Main", "UpdatedDateTime")) Fault(aFile, "[Main] UpdatedDateTime is missing");
  TPensionPlanAbstract plan;
  plan.SetPlanData(text);
  plan.SetVisible(true);
  plan.LoadFromData();
  plan.SetPlanID(aPlanID);
  TByteWriter record;
  plan.SaveToStream(record);
  return record.TakeBytes();
}

template <class TPairs>
std::string PairSection(const TPairs& aPairs) {
  TByteWriter body;
  body.WriteInt32(static_cast<std::int32_t>(aPairs.size()));
  for (const auto& [first, second] : aPairs) {
    body.WriteInt32(first);
    body.WriteInt32(second);
  }
  return body.TakeBytes();
}

template <class TRecord>
std::string SizedRecords(const std::vector<TRecord>& aItems) {
  TByteWriter body;
  body.WriteInt32(static_cast<std::int32_t>(aItems.size()));
  for (const TRecord& item : aItems) {
    TByteWriter record;
    item.SaveToStream(record);
    body.WriteInt64(static_cast<std::int64_t>(record.Size()));
    body.WriteBytes(record.Bytes());
  }
  return body.TakeBytes();
}

void CheckMapHasNoCircle(const std::filesystem::path& aManifest, const std::vector<std::pair<int, int>>& aMap) {
  for (const auto& start : aMap) {
    std::set<int> seen{start.first};
    int current = start.first;
    for (;;) {
      auto next = std::find_if(aMap.begin(), aMap.end(), [current](const auto& p) { return p.first == current; });
      if (next == aMap.end() || next->second <= 0) break;
      current = next->second;
      if (!seen.insert(current).second)
        Fault(aManifest, "[PlanMap] leads from plan ID " + std::to_string(start.first) + " back to " +
                             std::to_string(current));
    }
  }
}

}  // namespace

std::string BuildPlanLibrary(const std::string& aManifestPath, const TLibraryKey& aKey) {
  std::filesystem::path manifestPath(aManifestPath);
  std::filesystem::path root = manifestPath.parent_path();
  TMemIniFile manifest;
  manifest.LoadFromText(ReadSourceFile(manifestPath));

  int encoding = manifest.ReadInteger("Library", "Encoding", eeZlib);
  if (encoding < eeRaw || encoding > eeZlibEnciphered) Fault(manifestPath, "[Library] Encoding must be 0, 1 or 2");

  TContainerWriter writer(kPlanDirectoryTag, kPlanEntrySectionTag);
  writer.SetKey(aKey);
  std::set<int> planIDs;
  int planCount = manifest.ReadInteger("Plans", "Count", 0);
  for (int i = 0; i < planCount; ++i) {
    std::string file = manifest.ReadString("Plans", "File" + std::to_string(i), "");
    if (file.empty()) Fault(manifestPath, "[Plans] File" + std::to_string(i) + " is missing");
    int planID = 0;
    std::string record = PlanRecord(root / file, planID);
    if (!planIDs.insert(planID).second) Fault(root / file, "plan ID " + std::to_string(planID) + " is given twice");
    writer.AddEntry(planID, std::move(record), static_cast<std::uint16_t>(encoding));
  }

  std::vector<std::pair<int, int>> map;
  int mapCount = manifest.ReadInteger("PlanMap", "Count", 0);
  for (int i = 0; i < mapCount; ++i)
    map.emplace_back(manifest.ReadInteger("PlanMap", "OldPlanID" + std::to_string(i), 0),
                     manifest.ReadInteger("PlanMap", "NewPlanID" + std::to_string(i), 0));
  CheckMapHasNoCircle(manifestPath, map);
  writer.AddSection(0, kPlanMapTag, PairSection(map));

  std::vector<std::pair<int, int>> defaults;
  int defaultCount = manifest.ReadInteger("StateDefaults", "Count", 0);
  for (int i = 0; i < defaultCount; ++i)
    defaults.emplace_back(manifest.ReadInteger("StateDefaults", "StateID" + std::to_string(i), 0),
                          manifest.ReadInteger("StateDefaults", "PlanID" + std::to_string(i), 0));
  writer.AddSection(-1, kStateDefaultTag, PairSection(defaults));

  TByteWriter templates;
  int templateCount = manifest.ReadInteger("Templates", "Count", 0);
  templates.WriteInt32(templateCount < 0 ? 0 : templateCount);
  for (int i = 0; i < templateCount; ++i) {
    std::string section = "Template" + std::to_string(i);
    std::string file = manifest.ReadString(section, "File", "");
    if (file.empty()) Fault(manifestPath, "[" + section + "] File is missing");
    TDataTemplate item(manifest.ReadInteger(section, "ID", 0), manifest.ReadString(section, "Name", ""),
                       manifest.ReadInteger(section, "TemplateTypeID", 0), ReadSourceFile(root / file));
    TByteWriter record;
    item.SaveToStream(record);
    templates.WriteInt64(static_cast<std::int64_t>(record.Size()));
    templates.WriteBytes(record.Bytes());
  }
  writer.AddSection(-2, kTemplateTag, templates.TakeBytes());

  // The optional tree of states and plan groups of a plan chooser.
  int stateCount = manifest.ReadInteger("States", "Count", 0);
  if (stateCount > 0) {
    std::vector<TStateItem> states;
    for (int i = 0; i < stateCount; ++i) {
      std::string n = std::to_string(i);
      states.emplace_back(manifest.ReadInteger("States", "StateID" + n, 0),
                          manifest.ReadString("States", "Name" + n, ""),
                          manifest.ReadString("States", "SubGroupCaption" + n, ""));
    }
    writer.AddSection(-3, kStateTag, SizedRecords(states));
  }
  int groupCount = manifest.ReadInteger("Groups", "Count", 0);
  if (groupCount > 0) {
    std::vector<TPensionPlanGroup> groups;
    for (int i = 0; i < groupCount; ++i) {
      std::string n = std::to_string(i);
      groups.emplace_back(gitGroup, manifest.ReadInteger("Groups", "GroupID" + n, 0),
                          manifest.ReadInteger("Groups", "StateID" + n, 0),
                          manifest.ReadInteger("Groups", "ParentGroupID" + n, 0),
                          manifest.ReadString("Groups", "Name" + n, ""),
                          manifest.ReadString("Groups", "SubLevelCaption" + n, ""));
    }
    writer.AddSection(-4, kGroupTag, SizedRecords(groups));
  }
  return writer.Build();
}

std::string EmbedResourceSource(const std::string& aBytes, const std::string& aResourceName,
                                const std::string& aFunctionName) {
  std::ostringstream out;
  out << "// Generated by kivu_container_tool from the readable library sources. Do not edit.\n"
      << "#include <string_view>\n\n#include \"plans/container/builtin_resources.h\"\n\n"
      << "namespace {\nalignas(8) const unsigned char kBytes[] = {\n";
  for (std::size_t i = 0; i < aBytes.size(); ++i) {
    out << static_cast<unsigned>(static_cast<unsigned char>(aBytes[i])) << ',';
    if (i % 24 == 23) out << '\n';
  }
  if (aBytes.empty()) out << "0";
  out << "\n};\n}  // namespace\n\nnamespace kivu {\n\nvoid " << aFunctionName << "() {\n"
      << "  RegisterBuiltInResource(\"" << aResourceName << "\",\n"
      << "                          std::string_view(reinterpret_cast<const char*>(kBytes), "
      << aBytes.size() << "));\n}\n\n}  // namespace kivu\n";
  return out.str();
}

}  // namespace kivu
