#pragma once
// "PensionBudget" (section "GapBudget"): how the budget editor shows notes,
// and what the budget's spreadsheet export and import do.
#include <string>

#include "gap_core/settings/settings_ini_reads.h"
#include "settings/base_config.h"

namespace kivu {

enum TBudgetNoteVisible : int { bnvWithContent, bnvAlways, bnvNever };
enum TAfterExportFileAction : int { aeaNone, aeaOpenFile, aeaOpenFolder };

class TPensionBudgetConfig : public TBaseConfig {
public:
  static constexpr const char* SectionName = "PensionBudget";
  static constexpr const char* IniSection = "GapBudget";
  static constexpr const char* ClassNameText = "TPensionBudgetConfig";
  explicit TPensionBudgetConfig(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  KIVU_SETTING(bool, ResetValuesOnImport, false)
  KIVU_SETTING(bool, InlcudeNotesClmWhenExporting, false)
  KIVU_SETTING(TBudgetNoteVisible, DisplayNoteOption, bnvWithContent)
  KIVU_SETTING(TAfterExportFileAction, AfterExportAction, aeaOpenFolder)
};

}  // namespace kivu
