#include "plans/custom/variant_values.h"

namespace kivu {

TVariantValue* TVariantValues::Add(std::string_view aName, const ScriptValue& aValue) {
  if (TVariantValue* existing = GetByName(aName)) {
    existing->SetValue(aValue);
    return existing;
  }
  return FItems.AddNew(std::string(aName), aValue);
}

ScriptValue TVariantValues::GetVariable(std::string_view aName) const {
  const TVariantValue* item = GetByName(aName);
  return item ? item->Value() : ScriptValue::Null();
}

void TVariantValues::Assign(const TVariantValues& aItem) {
  if (&aItem == this) return;
  for (const TVariantValue* item : aItem.FItems) SetVariable(item->Name(), item->Value());
}

}  // namespace kivu
