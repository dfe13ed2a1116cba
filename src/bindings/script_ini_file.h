#pragma once
// An INI text a script can hold and hand on (a plan definition for
// TPensionPlanData.CreatePlanWithData, the lookup tables of a definition).
// No library declares members for it: a script cannot read or change its
// text, and it never reaches a file.
#include <string>

#include "shared/ini_file.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TScriptIniFile final : public TKIVUObject {
public:
  TScriptIniFile() = default;
  explicit TScriptIniFile(const TMemIniFile& aIni) : FIni(aIni) {}
  std::string ClassName() const override { return "TMemIniFile"; }

  TMemIniFile& Ini() { return FIni; }
  const TMemIniFile& Ini() const { return FIni; }

private:
  TMemIniFile FIni;
};

}  // namespace kivu
