#pragma once
// The report variables that report scripts set during a print run and report
// data modules read back; one list for the whole program.
#include <string>

#include "shared/owned_list.h"
#include "shared/variant.h"

namespace kivu {

class TKIVUReportVariable {
public:
  explicit TKIVUReportVariable(std::string aName) : FName(std::move(aName)) {}
  const std::string& Name() const { return FName; }
  const Variant& Value() const { return FValue; }
  void SetValue(const Variant& aValue) { FValue = aValue; }

private:
  std::string FName;
  Variant FValue = Variant::Null();
};

struct TKIVUReportVariableKeys {
  static std::string_view Name(const TKIVUReportVariable& aItem) { return aItem.Name(); }
};

class TKIVUReportVariables : public TOwnedList<TKIVUReportVariable, TKIVUReportVariableKeys> {
public:
  // Appends a variable holding Null.
  TKIVUReportVariable* Add(const std::string& aName) { return AddNew(aName); }
  // The variable of that name (case ignored), added holding Null when missing.
  TKIVUReportVariable* GetByName(const std::string& aName);
  TKIVUReportVariable* ByName(const std::string& aName) { return GetByName(aName); }
};

// The program's list, made on first use. UI thread only.
TKIVUReportVariables& GetKIVUReportVariables();

}  // namespace kivu
