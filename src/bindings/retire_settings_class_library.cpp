// "RetireSettingsClass": the calculation settings a plan script reaches
// through the account manager. Only the settings listed here are known to
// scripts; the tax method, the flat tax and the other switches of the class
// stay the program's.
#include "model/calc_settings/retire_calc_settings.h"
#include "bindings/projection_script_libraries.h"

namespace kivu {

namespace {

using namespace script_rows;
using S = TRetireCalcSettings;

// A read-write property through the program's getter and setter, which
// decides whether the owner hears of the change.
template <class G, class St>
ScriptPropertyDef Setting(std::string aName, G aGet, St aSet) {
  return Field<S>(std::move(aName), aGet, aSet);
}

void DeclareSettings(ScriptDeclarations& d) {
  ScriptClassDef& s = d.DeclareClass<S>("TRetireCalcSettings", "TObject");
  s.DefineMethod(AssignFrom<S>("aItem: TRetireCalcSettings"));
  // The settings are kept with the client file, never in an INI text: both
  // take any INI object and change nothing.
  s.DefineMethod(Method("LoadSettings", "aIF: TCustomINIFile", [](S&, TKIVUObject*) {}));
  s.DefineMethod(Method("SaveSettings", "aIF: TCustomINIFile", [](S&, TKIVUObject*) {}));

  s.DefineProperty(Field<S>("TSPUseDetailMode", &S::TSPUseDetailMode));
  s.DefineProperty(Get<S>("TSPActName", [](S&) { return S::TSPActName(); }));
  s.DefineProperty(Get<S>("TSPActNameShort", [](S&) { return S::TSPActNameShort(); }));
  s.DefineProperty(Setting("UseDefaultAccumROR", &S::UseDefaultAccumROR, &S::SetUseDefaultAccumROR));
  s.DefineProperty(Setting("DefaultAccumROR", &S::DefaultAccumROR, &S::SetDefaultAccumROR));
  s.DefineProperty(Setting("AddSavingsFreq", &S::AddSavingsFreq, &S::SetAddSavingsFreq));
  s.DefineProperty(Setting("UseDefaultPayoutMethod", &S::UseDefaultPayoutMethod, &S::SetUseDefaultPayoutMethod));
  s.DefineProperty(Setting("DefaultPayoutMethod", &S::DefaultPayoutMethod, &S::SetDefaultPayoutMethod));
  s.DefineProperty(Setting("UseDefaultPayoutROR", &S::UseDefaultPayoutROR, &S::SetUseDefaultPayoutROR));
  s.DefineProperty(Setting("DefaultPayoutROR", &S::DefaultPayoutROR, &S::SetDefaultPayoutROR));
  s.DefineProperty(
      Setting("DefaultAnnuityReduceMethod", &S::DefaultAnnuityReduceMethod, &S::SetDefaultAnnuityReduceMethod));
  s.DefineProperty(
      Setting("DefaultAnnuityReduceValue", &S::DefaultAnnuityReduceValue, &S::SetDefaultAnnuityReduceValue));
  s.DefineProperty(Setting("TSPUsesDefaultSettings", &S::TSPUsesDefaultSettings, &S::SetTSPUsesDefaultSettings));
  s.DefineProperty(Setting("DefaultPayoutAssetAlloc", &S::DefaultPayoutAssetAlloc, &S::SetDefaultPayoutAssetAlloc));
  s.DefineProperty(Setting("DefaultPayoutTimeHorz", &S::DefaultPayoutTimeHorz, &S::SetDefaultPayoutTimeHorz));
  s.DefineProperty(Setting("DefaultPayoutPercent", &S::DefaultPayoutPercent, &S::SetDefaultPayoutPercent));
  s.DefineProperty(Setting("DefaultAnnuityRate", &S::DefaultAnnuityRate, &S::SetDefaultAnnuityRate));
  s.DefineProperty(Setting("DefaultPayoutDollar", &S::DefaultPayoutDollar, &S::SetDefaultPayoutDollar));
  s.DefineProperty(Setting("PreRetireROR", &S::PreRetireROR, &S::SetPreRetireROR));
  s.DefineProperty(Setting("PreRetireCOLA", &S::PreRetireCOLA, &S::SetPreRetireCOLA));
  s.DefineProperty(Setting("RetireCOLA", &S::RetireCOLA, &S::SetRetireCOLA));
  s.DefineProperty(Field<S>("EffectiveRetireCOLA", &S::EffectiveRetireCOLA));
  s.DefineProperty(Setting("RMDsFrom401kRoth", &S::RMDsFrom401kRoth, &S::SetRMDsFrom401kRoth));
  s.DefineProperty(Setting("RMDsFromTSPRoth", &S::RMDsFromTSPRoth, &S::SetRMDsFromTSPRoth));
  s.DefineProperty(Setting("IndexContribLimits", &S::IndexContribLimits, &S::SetIndexContribLimits));
  s.DefineProperty(Setting("TrackAssetClasses", &S::TrackAssetClasses, &S::SetTrackAssetClasses));
}

const std::vector<TScriptClassRow>& RetireSettingsClassRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TRetireCalcSettings", "TObject"}, DeclareSettings},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireSettingsClassLibraryClasses() { return ClassInfosOf(RetireSettingsClassRows()); }
void DeclareRetireSettingsClassLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, RetireSettingsClassRows());
}

}  // namespace kivu
