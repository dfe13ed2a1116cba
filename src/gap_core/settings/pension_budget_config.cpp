#include "gap_core/settings/pension_budget_config.h"

#include "shared/ini_file.h"

namespace kivu {

void TPensionBudgetConfig::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  SetResetValuesOnImport(aIni.ReadBool(IniSection, "ResetValuesOnImport", false));
  SetInlcudeNotesClmWhenExporting(aIni.ReadBool(IniSection, "InlcudeNotesClmWhenExporting", false));
  // Out of range reads as the first value; a missing key as the default.
  SetDisplayNoteOption(static_cast<TBudgetNoteVisible>(
      ReadRangedInteger(aIni, IniSection, "DisplayNoteOption", bnvWithContent, bnvWithContent, bnvNever, 0)));
  SetAfterExportAction(static_cast<TAfterExportFileAction>(
      ReadRangedInteger(aIni, IniSection, "AfterExportAction", aeaOpenFolder, aeaNone, aeaOpenFolder, 0)));
}

void TPensionBudgetConfig::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(IniSection, "ResetValuesOnImport", ResetValuesOnImport());
  aIni.WriteBool(IniSection, "InlcudeNotesClmWhenExporting", InlcudeNotesClmWhenExporting());
  aIni.WriteInteger(IniSection, "DisplayNoteOption", DisplayNoteOption());
  aIni.WriteInteger(IniSection, "AfterExportAction", AfterExportAction());
}

}  // namespace kivu
