#include "plans/custom/global_script_vars.h"

namespace kivu {

TGlobalScriptVar* TGlobalScriptVars::AddUpdate(std::string_view aName, const ScriptValue& aValue) {
  TGlobalScriptVar* item = GetByName(aName);
  if (!item) item = AddNew(std::string(aName));
  item->SetValue(aValue);
  return item;
}

void TGlobalScriptVars::Assign(const TGlobalScriptVars& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TGlobalScriptVar* item : aItems) AddUpdate(item->Name(), item->Value());
}

}  // namespace kivu
