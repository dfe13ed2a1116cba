#pragma once
// Named values of any scalar type that a plan's scripts keep between runs,
// and the same kind of list for the variables of a client's prompt data.
// Names compare without regard to case.
#include <memory>
#include <string>
#include <string_view>

#include "script/engine/script_value.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TVariantValue : public TKIVUObject {
public:
  TVariantValue(std::string aName, ScriptValue aValue) : FName(std::move(aName)), FValue(std::move(aValue)) {}
  std::string ClassName() const override { return "TVariantValue"; }

  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  const ScriptValue& Value() const { return FValue; }
  void SetValue(ScriptValue aValue) { FValue = std::move(aValue); }

private:
  std::string FName;
  ScriptValue FValue;
};

class TVariantValues : public TKIVUObject {
public:
  std::string ClassName() const override { return "TVariantValues"; }

  int Count() const { return FItems.Count(); }
  TVariantValue* Items(int aIndex) const { return FItems.Items(aIndex); }
  void Clear() { FItems.Clear(); }

  // Replaces the value of an existing name, else appends; the value object.
  TVariantValue* Add(std::string_view aName, const ScriptValue& aValue);
  TVariantValue* AddVariable(std::string_view aName, const ScriptValue& aValue) { return Add(aName, aValue); }
  // Null when no value has the name.
  TVariantValue* GetByName(std::string_view aName) const { return FItems.ByName(aName); }
  // The named value; the null value for an unknown name.
  ScriptValue GetVariable(std::string_view aName) const;
  void SetVariable(std::string_view aName, const ScriptValue& aValue) { Add(aName, aValue); }
  bool GetExists(std::string_view aName) const { return FItems.IndexOfName(aName) >= 0; }
  // Merges: every value of aItem is set here, values only this list has stay.
  void Assign(const TVariantValues& aItem);

private:
  TOwnedList<TVariantValue> FItems;
};

}  // namespace kivu
