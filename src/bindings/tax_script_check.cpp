#include "bindings/tax_script_check.h"

#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

void CheckTaxScriptsCompile(const std::vector<TTaxScriptSource>& aScripts) {
  for (const TTaxScriptSource& script : aScripts) {
    TatPascalScripter scripter;
    scripter.SetOptionExplicit(true);
    scripter.DeclareObjectName("Taxes");
    AddScriptLibraries(scripter, skTaxTable);
    scripter.SetSourceCode(script.Text);
    try {
      scripter.Compile();
    } catch (const EScriptCompileError& e) {
      throw EKIVUException(script.File + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " +
                           e.what());
    }
  }
}

}  // namespace kivu
