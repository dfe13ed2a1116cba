#include "ui/framework/ui_settings.h"

#include <memory>

#include "platform/registry/registry.h"
#include "settings/program_key.h"

namespace kivu::kui {
namespace {

constexpr const char* kAppearanceKey = "Appearance";

std::string AppearancePath() { return std::string(kProgramRegistryKey) + "\\" + kAppearanceKey; }

std::unique_ptr<TKIVUUISettings>& Instance() {
  static std::unique_ptr<TKIVUUISettings> instance;
  return instance;
}

}  // namespace

TKIVUUISettings::TKIVUUISettings() { Load(); }

TKIVUUISettings::~TKIVUUISettings() {
  try {
    Save();
  } catch (...) {
    // Appearance is not worth failing the program's end for.
  }
}

void TKIVUUISettings::Load() {
  TRegistry reg(TRegRoot::CurrentUser);
  if (!reg.KeyExists(AppearancePath()) || !reg.OpenKey(AppearancePath(), false)) return;
  if (reg.ValueExists("Skin")) reg.DeleteValue("Skin");  // replaced by "SkinName"
  if (reg.ValueExists("SkinName")) SkinName = reg.ReadString("SkinName");
  if (reg.ValueExists("PaletteName")) PaletteName = reg.ReadString("PaletteName");
  if (reg.ValueExists("RibbonStyle")) {
    const int style = reg.ReadInteger("RibbonStyle");
    if (style >= rs2007 && style <= rsOffice365) RibbonBarStyle = static_cast<TRibbonStyle>(style);
  }
  if (reg.ValueExists("RibbonForm")) RibbonForm = reg.ReadBool("RibbonForm");
  if (reg.ValueExists("RibbonTabGroups")) ShowRibbonTabGroups = reg.ReadBool("RibbonTabGroups");
  if (reg.ValueExists("RibbonSupportsNonClientDrawing"))
    SupportNonClientDrawing = reg.ReadBool("RibbonSupportsNonClientDrawing");
  reg.CloseKey();
}

void TKIVUUISettings::Save() const {
  TRegistry reg(TRegRoot::CurrentUser);
  if (!reg.OpenKey(AppearancePath(), true)) return;
  reg.WriteString("SkinName", SkinName);
  reg.WriteString("PaletteName", PaletteName);
  reg.WriteInteger("RibbonStyle", RibbonBarStyle);
  reg.WriteBool("RibbonForm", RibbonForm);
  reg.WriteBool("RibbonTabGroups", ShowRibbonTabGroups);
  reg.WriteBool("RibbonSupportsNonClientDrawing", SupportNonClientDrawing);
  reg.CloseKey();
}

TKIVUUISettings* GetUISettings() {
  if (!Instance()) Instance() = std::make_unique<TKIVUUISettings>();
  return Instance().get();
}

void FreeUISettings() { Instance().reset(); }

}  // namespace kivu::kui
