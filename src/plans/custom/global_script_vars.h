#pragma once
// The global variables a plan's scripts keep between runs: before a script
// runs each of its plan globals gets the stored value (null for a name not
// stored yet), afterwards the script's values are stored back.
#include <string>
#include <string_view>

#include "script/engine/script_value.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TGlobalScriptVar : public TKIVUObject {
public:
  explicit TGlobalScriptVar(std::string aName) : FName(std::move(aName)), FValue(ScriptValue::Null()) {}
  std::string ClassName() const override { return "TGlobalScriptVar"; }

  const std::string& Name() const { return FName; }
  const ScriptValue& Value() const { return FValue; }
  void SetValue(ScriptValue aValue) { FValue = std::move(aValue); }

private:
  std::string FName;
  ScriptValue FValue;
};

class TGlobalScriptVars : public TOwnedList<TGlobalScriptVar> {
public:
  // Null when no variable has the name (case ignored).
  TGlobalScriptVar* GetByName(std::string_view aName) const { return ByName(aName); }
  // Sets the named variable, creating it when missing; the variable.
  TGlobalScriptVar* AddUpdate(std::string_view aName, const ScriptValue& aValue);
  void Assign(const TGlobalScriptVars& aItems);
};

}  // namespace kivu
