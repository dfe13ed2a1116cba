#include "model/contrib/settings/qualified_plans_setup.h"

#include <string>

#include "shared/ini_file.h"
#include "settings/config.h"

namespace kivu {

void TQualifiedPlansSetup::LoadSettings(TMemIniFile& aIni) {
  FHiddenPlanIds.Clear();
  const int count = aIni.ReadInteger(SectionName, "HIDDEN_COUNT", 0);
  for (int n = 1; n <= count; ++n) {
    const int id = aIni.ReadInteger(SectionName, "ITEM" + std::to_string(n), -1);
    if (id >= 0) FHiddenPlanIds.Add(id);
  }
}

void TQualifiedPlansSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteInteger(SectionName, "HIDDEN_COUNT", FHiddenPlanIds.Count());
  for (int i = 0; i < FHiddenPlanIds.Count(); ++i)
    aIni.WriteInteger(SectionName, "ITEM" + std::to_string(i + 1), FHiddenPlanIds[i]);
}

std::vector<TBaseRetireFundTypeClass> OfferedQualifiedPlanTypes() {
  std::vector<TBaseRetireFundTypeClass> result;
  const TRetireFundTypeClasses& funds = RetireFunds();
  for (int i = 0; i < funds.Count(); ++i) {
    TBaseRetireFundTypeClass fund = funds.Items(i);
    if (!fund->Custom() && fund->AllowedAsERAct()) result.push_back(fund);
  }
  return result;
}

TQualifiedPlansSetup* QualifiedPlansSetup() {
  TConfig* config = GetConfig();
  return config ? config->Get<TQualifiedPlansSetup>(TQualifiedPlansSetup::SectionName) : nullptr;
}

void RegisterQualifiedPlansSetup() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TQualifiedPlansSetup>(TQualifiedPlansSetup::SectionName);
}

}  // namespace kivu
