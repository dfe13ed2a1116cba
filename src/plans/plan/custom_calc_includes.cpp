#include "plans/plan/custom_calc_includes.h"

#include <tuple>

#include "script/engine/script_includes.h"
#include "script/engine/script_interpreter.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {
// The expanded text of one script may grow to this length with its includes.
constexpr std::size_t kMaxExpandedScriptLength = 4u << 20;

bool Before(TScriptPoint a, TScriptPoint b) { return std::tie(a.Y, a.X) < std::tie(b.Y, b.X); }
}  // namespace

TCustomCalctIncludce::TCustomCalctIncludce(std::string aName, std::string_view aScript)
    : FName(std::move(aName)), FScript(Trim(aScript)) {}

void TCustomCalctIncludce::SetScript(std::string_view aScript) { FScript = Trim(aScript); }

void TScriptLineAdj::Assign(const TScriptLineAdj& aItem) {
  FINcludeName = aItem.FINcludeName;
  FStartPos = aItem.FStartPos;
  FEndPos = aItem.FEndPos;
}

TScriptLineAdj* TScriptLineAdjs::Add(std::string aIncludeName, TScriptPoint aStartPos, TScriptPoint aEndPos) {
  return AddNew(std::move(aIncludeName), aStartPos, aEndPos);
}

TScriptLineAdj* TScriptLineAdjs::Add() { return AddNew(); }

void TScriptLineAdjs::Assign(const TScriptLineAdjs& aAdjs) {
  Clear();
  for (const TScriptLineAdj* item : aAdjs) Add()->Assign(*item);
}

TScriptPoint TScriptLineAdjs::GetPosAdj(TScriptPoint aPos, std::string& aIncludeName) const {
  TScriptPoint result = aPos;
  aIncludeName.clear();
  for (int i = Count() - 1; i >= 0; --i) {
    const TScriptLineAdj& adj = *Items(i);
    const TScriptPoint s = adj.StartPos();
    const TScriptPoint e = adj.EndPos();
    if (!Before(aPos, s) && !Before(e, aPos)) {
      aIncludeName = adj.IncludeName();
      result.Y = aPos.Y - s.Y + 1;
      result.X = aPos.Y == s.Y ? aPos.X - s.X + 1 : aPos.X;
      break;
    }
    if (aPos.Y == e.Y && aPos.X > e.X) {
      result.Y -= e.Y - s.Y;
      // The directive ends at column S.X + IncludeLength - 1, so the text
      // after it starts one past that.
      result.X = s.X + adj.IncludeLength() - 1 + aPos.X - e.X;
    } else if (aPos.Y > e.Y) {
      result.Y -= e.Y - s.Y;
    }
  }
  return result;
}

TCustomCalctIncludce* TCustomCalctIncludces::ByName(std::string_view aName) const {
  return TOwnedList::ByName(aName);
}

TCustomCalctIncludce* TCustomCalctIncludces::Add(const std::string& aName, std::string_view aScript) {
  if (TCustomCalctIncludce* existing = ByName(aName)) {
    existing->SetScript(aScript);
    return existing;
  }
  return AddNew(aName, aScript);
}

void TCustomCalctIncludces::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = aIF.ReadInteger(FSection, "Count", 0);
  for (int n = 0; n < count; ++n) {
    const std::string section = FSection + "_" + std::to_string(n);
    const std::string name = aIF.ReadString(section, "Name", "");
    if (name.empty()) continue;
    Add(name, URLDecodeStr(aIF.ReadString(section, "Script", "")));
  }
  FHasIncludes = !IsEmpty();
}

bool TCustomCalctIncludces::ParseScript(std::string& aScript, TScriptLineAdjs* aAdjs) const {
  if (aAdjs) aAdjs->Clear();
  const std::vector<ScriptIncludeExpansion> records = ExpandScriptIncludes(
      aScript,
      [this](const std::string& aName) -> std::optional<std::string> {
        if (const TCustomCalctIncludce* include = ByName(aName)) return include->Script();
        return std::nullopt;
      },
      ScriptLimits{}.MaxIncludeDepth, kMaxExpandedScriptLength);
  if (aAdjs)
    for (const ScriptIncludeExpansion& r : records)
      aAdjs->Add(r.IncludeName, {r.StartPos.Column, r.StartPos.Line}, {r.EndPos.Column, r.EndPos.Line});
  if (!records.empty() && IsLoggingOn()) DiagLogger().SendMsgValue("parsed Script", aScript);
  return !records.empty();
}

}  // namespace kivu
