#include "ui/framework/ribbon_bar_setup.h"

#include "shared/ini_file.h"
#include "settings/config.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {
constexpr const char* kSection = "ProgramToolbar";
constexpr const char* kVisibleSection = "ProgramToolbarVisible";
}  // namespace

TRibbonBarSetup::TRibbonBarSetup(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile) {
  for (const TCalculateFormClass* cls : CalculateFormClasses())
    if (cls->ClassCalcGroup() != tcgGroup) FToolOrder.Add(*cls);
}

const bool* TRibbonBarSetup::StoredFlag(const std::string& aClassName) const {
  for (const auto& [name, flag] : FVisibility)
    if (SameText(name, aClassName)) return &flag;
  return nullptr;
}

bool TRibbonBarSetup::GetVisibleOnRibbon(const TCalculateFormClass& aClass) const {
  if (!FCustomizePrograms) return aClass.ClassVisibleOnRibbon();
  const bool* flag = StoredFlag(aClass.ClassName());
  return flag ? *flag : aClass.ClassVisibleOnRibbon();
}

void TRibbonBarSetup::SetVisibleOnRibbon(const TCalculateFormClass& aClass, bool aVisible) {
  for (auto& [name, flag] : FVisibility)
    if (SameText(name, aClass.ClassName())) {
      flag = aVisible;
      return;
    }
  FVisibility.emplace_back(aClass.ClassName(), aVisible);
}

void TRibbonBarSetup::LoadSettings(TMemIniFile& aIni) {
  FCustomizePrograms = aIni.ReadBool(kSection, "CustomOrder", false);
  const int count = aIni.ReadInteger(kSection, "Count", 0);
  int position = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = aIni.ReadString(kSection, "Program_" + std::to_string(i), "");
    const int index = FToolOrder.IndexOfClassName(name);
    if (index < 0) continue;  // a program that is no longer there takes no place
    const TCalculateFormClass& cls = *FToolOrder.Items(index);
    if (aIni.ValueExists(kVisibleSection, name))
      SetVisibleOnRibbon(cls, aIni.ReadBool(kVisibleSection, name, cls.ClassVisibleOnRibbon()));
    FToolOrder.Move(index, position++);
  }
}

void TRibbonBarSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.EraseSection(kSection);
  aIni.WriteBool(kSection, "CustomOrder", FCustomizePrograms);
  aIni.WriteInteger(kSection, "Count", FToolOrder.Count());
  aIni.EraseSection(kVisibleSection);
  for (int i = 0; i < FToolOrder.Count(); ++i) {
    const TCalculateFormClass& cls = *FToolOrder.Items(i);
    aIni.WriteString(kSection, "Program_" + std::to_string(i), cls.ClassName());
    const bool visible = GetVisibleOnRibbon(cls);
    if (visible != cls.ClassVisibleOnRibbon()) aIni.WriteBool(kVisibleSection, cls.ClassName(), visible);
  }
}

void RegisterRibbonBarSetup() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TRibbonBarSetup>("Ribbonbar");
}

}  // namespace kivu
