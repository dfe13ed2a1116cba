#pragma once
// The adviser's order and visibility of the calculator programs on the
// ribbon ("Ribbonbar"), in force only while the custom order is on.
#include <string>
#include <utility>
#include <vector>

#include "settings/base_config.h"
#include "ui/framework/calculate_form.h"

namespace kivu {

class TRibbonBarSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TRibbonBarSetup";

  // The tool order starts as the registered programs in registry order,
  // group programs left out (they have a ribbon bar of their own).
  explicit TRibbonBarSetup(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  bool CustomizePrograms() const { return FCustomizePrograms; }
  void SetCustomizePrograms(bool aValue) { FCustomizePrograms = aValue; }

  // The class default unless the custom order is on and a flag is stored.
  bool GetVisibleOnRibbon(const TCalculateFormClass& aClass) const;
  void SetVisibleOnRibbon(const TCalculateFormClass& aClass, bool aVisible);

  TCalculateFormClassList& ToolOrder() { return FToolOrder; }
  const TCalculateFormClassList& ToolOrder() const { return FToolOrder; }

private:
  const bool* StoredFlag(const std::string& aClassName) const;

  bool FCustomizePrograms = false;
  TCalculateFormClassList FToolOrder;
  std::vector<std::pair<std::string, bool>> FVisibility;  // class name, flag
};

// Registers "Ribbonbar" with the settings root.
void RegisterRibbonBarSetup();

}  // namespace kivu
