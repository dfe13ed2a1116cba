#pragma once
// The script of one tax year or filing status: its source lines, the
// scripter made for it on first use (tax-table kind, variables must be
// declared, the name "Taxes" known before any computation adds the object),
// the one-time compile that finds its two hooks, and the running of a hook
// with its "aFinished" flag. Errors are worded by the owner.
#include <functional>
#include <memory>
#include <string>

#include "script/engine/scripter.h"
#include "script/stdlib/script_string_list.h"

namespace kivu {

// Shows a script's compile error to the user (a modal box in the program;
// tests record it). The model never opens a window itself.
using TTaxScriptErrorReport = std::function<void(const std::string& aTitle, const std::string& aText)>;
void SetTaxScriptErrorReport(TTaxScriptErrorReport aReport);
void ReportTaxScriptError(const std::string& aTitle, const std::string& aText);

class TTaxScriptHost {
public:
  // Words a compile (aRuntime false) or run-time error at a line and column.
  using TMessageBuilder = std::function<std::string(bool aRuntime, int aLine, int aColumn, const std::string&)>;

  TTaxScriptHost() = default;
  TTaxScriptHost(const TTaxScriptHost&) = delete;
  TTaxScriptHost& operator=(const TTaxScriptHost&) = delete;

  void SetMessageBuilder(TMessageBuilder aBuilder) { FBuilder = std::move(aBuilder); }
  // The compile-error box's title.
  void SetCompileTitle(std::string aTitle) { FCompileTitle = std::move(aTitle); }
  // A year compiles only a source of more than one line.
  void SetMinimumLines(int aLines) { FMinimumLines = aLines; }

  // The source lines; the first access makes the scripter.
  TScriptStringList& TMSScript();
  void SetScriptText(const std::string& aText) { TMSScript().SetText(aText); }
  bool HasScripter() const { return FScripter != nullptr; }
  TatPascalScripter* Scripter() { return FScripter.get(); }

  // Compiles on first ask (and again after the lines changed, once no run of
  // the scripter is in progress); true when the script has either hook.
  bool HasScripting();
  bool HasBeforeTMSMethod() const { return FHasBefore; }
  bool HasAfterTMSMethod() const { return FHasAfter; }

  // Runs BeforeCalculate or AfterCalculate when the script has it; the
  // result is "aFinished" after the run (false without that variable).
  bool RunHook(const std::string& aName);
  void AddObject(const std::string& aName, TKIVUObject* aObject);

  bool RunningScript() const { return FRunningScript > 0; }
  bool ScriptError() const { return FScriptError; }
  const std::string& ScriptErrorMsg() const { return FScriptErrorMsg; }
  const std::string& ScriptMethod() const { return FScriptMethod; }

private:
  void OnError(bool aRuntime, std::string& aText, int aLine, int aColumn);

  std::unique_ptr<TScriptStringList> FLines;
  std::unique_ptr<TatPascalScripter> FScripter;
  std::string FCompiledText;
  bool FCompileTried = false;
  bool FHasBefore = false;
  bool FHasAfter = false;
  int FRunningScript = 0;
  bool FScriptError = false;
  std::string FScriptErrorMsg;
  std::string FScriptMethod;
  int FMinimumLines = 1;
  std::string FCompileTitle;
  TMessageBuilder FBuilder;
};

}  // namespace kivu
