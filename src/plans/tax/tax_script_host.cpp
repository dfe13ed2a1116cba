#include "plans/tax/tax_script_host.h"

#include "script/engine/script_libraries.h"

namespace kivu {

namespace {

TTaxScriptErrorReport& ErrorReport() {
  static TTaxScriptErrorReport report;
  return report;
}

}  // namespace

void SetTaxScriptErrorReport(TTaxScriptErrorReport aReport) { ErrorReport() = std::move(aReport); }

void ReportTaxScriptError(const std::string& aTitle, const std::string& aText) {
  if (ErrorReport()) ErrorReport()(aTitle, aText);
}

TScriptStringList& TTaxScriptHost::TMSScript() {
  if (!FLines) {
    FLines = std::make_unique<TScriptStringList>();
    FScripter = std::make_unique<TatPascalScripter>();
    FScripter->SetOptionExplicit(true);
    FScripter->SetSaveCompiledCode(true);
    FScripter->SetOnCompileError([this](std::string& aText, int aLine, int aColumn, bool&) {
      OnError(false, aText, aLine, aColumn);
    });
    FScripter->SetOnRuntimeError([this](std::string& aText, int aLine, int aColumn, bool&) {
      OnError(true, aText, aLine, aColumn);
    });
    // Scripts name the computation before it is first added to them.
    FScripter->DeclareObjectName("Taxes");
    AddScriptLibraries(*FScripter, skTaxTable);
  }
  return *FLines;
}

void TTaxScriptHost::OnError(bool aRuntime, std::string& aText, int aLine, int aColumn) {
  FScriptErrorMsg = FBuilder ? FBuilder(aRuntime, aLine, aColumn, aText) : aText;
  FScriptError = true;
  aText = FScriptErrorMsg;
  if (!aRuntime) ReportTaxScriptError(FCompileTitle, FScriptErrorMsg);
}

bool TTaxScriptHost::HasScripting() {
  if (!FScripter) return false;
  std::string text = FLines->Text();
  // A running script that changed its own lines keeps running the code it
  // started with; the new lines are compiled at the next ask after it ends.
  bool stale = !FScripter->Compiled() || text != FCompiledText;
  if (stale && !FScripter->Running()) {
    FHasBefore = false;
    FHasAfter = false;
    FCompiledText.clear();
    if (FLines->Count() >= FMinimumLines) {
      if (FScripter->SourceCode() != text) FScripter->SetSourceCode(text);
      FScripter->Compile();
      FCompiledText = text;
      FHasBefore = FScripter->RoutineExists("BeforeCalculate");
      FHasAfter = FScripter->RoutineExists("AfterCalculate");
    }
  }
  return FHasBefore || FHasAfter;
}

bool TTaxScriptHost::RunHook(const std::string& aName) {
  bool before = aName == "BeforeCalculate";
  if (!FScripter || !(before ? FHasBefore : FHasAfter)) return false;
  FScriptError = false;
  FScriptMethod = aName;
  bool hasFlag = FScripter->GlobalExists("aFinished");
  if (hasFlag) FScripter->SetGlobal("aFinished", ScriptValue(false));
  ++FRunningScript;
  try {
    FScripter->ExecuteSubroutine(aName);
  } catch (...) {
    --FRunningScript;
    throw;
  }
  --FRunningScript;
  return hasFlag && FScripter->GetGlobal("aFinished").AsBoolean();
}

void TTaxScriptHost::AddObject(const std::string& aName, TKIVUObject* aObject) {
  if (FScripter) FScripter->AddObject(aName, aObject);
}

}  // namespace kivu
