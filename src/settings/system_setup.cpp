#include "settings/system_setup.h"

#include "platform/registry/registry.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/ini_streams.h"
#include "settings/config.h"
#include "settings/reg_values.h"

namespace kivu {

namespace {

constexpr const char* kMain = "Main";

bool& DialogStyle() {
  static bool latest = true;
  return latest;
}

}  // namespace

void TSystemSetup::LoadSettings(TMemIniFile& aIni) {
  FInitializing = true;
  try {
    FBDEDataPath = aIni.ReadString(kMain, "Data Path", FBDEDataPath);
    FImportedBDEData = aIni.ReadBool(kMain, "ImportedBDEData", false);
    FBackupFile = aIni.ReadString("Backup", "File Name", "c:\\KIVU.zip");
    FIconBarCaptions = aIni.ReadBool(kMain, "CaptionsVisible", true);
    FLargeIconCount = aIni.ReadInteger(kMain, "LargeIconCount", 4);
    FShowDateInStatusBar = aIni.ReadBool(kMain, "ShowDateInStatusBar", true);
    FShowTimeInStatusBar = aIni.ReadBool(kMain, "ShowTimeInStatusBar", true);
    FShowSSNInNewClientDlg = aIni.ReadBool(kMain, "ShowSSNInNewClientDlg", false);
    FPieChartsIn2D = aIni.ReadBool(kMain, "PieChartsIn2D", true);
    FStatusVisible = aIni.ReadBool(kMain, "StatusBar", true);
    FShowQuickAccessToolbar = aIni.ReadBool(kMain, "QuickAccessToolbar", true);
    FTurnNumLocksOn = aIni.ReadBool(kMain, "NumLocksOn", false);
    FFileNumber = aIni.ReadInteger(kMain, "FileNumber", -1);
    aIni.EraseSection("BackupDirs");  // an older list of backup folders
    FShowFractionalMonthsInYearDescrip =
        aIni.ReadBool(kMain, "ShowFractionalMonthsInYearDescrip", FShowFractionalMonthsInYearDescrip);
    FShowFormFillerFields = aIni.ReadBool(kMain, "ShowFormFillerFields", FShowFormFillerFields);
    {
      const int stored = aIni.ReadInteger(kMain, "ClientEditDisplayMode", FClientEditDisplayMode);
      FClientEditDisplayMode = ReadEnum<TClientEditDisplayMode>(stored);
    }
    FShowArchivedCalculators = aIni.ReadBool(kMain, "ShowArchivedCalculators", false);
    const bool firstTime = Root() && Root()->FirstTimeLoadingConfig();
    FShowTSPAllocMethodChange = aIni.ReadBool(kMain, "ShowTSPAllocMethodChange", !firstTime);
    FSetPopupMode = aIni.ReadBool(kMain, "SetPopupMode", true);
    FDimBackgroundForModals = aIni.ReadBool(kMain, "DimBackgroundForModals", true);
    FAllowGenderPronouns = aIni.ReadBool(kMain, "AllowGenderPronouns", true);
    FDisableDateEditorAnnimation = aIni.ReadBool(kMain, "DisableDateEditorAnnimation", false);
    FMinProgHeaders = aIni.ReadBool(kMain, "MinProgHeaders", false);
    FHideProgTabs = aIni.ReadBool(kMain, "HideProgTabs", false);
  } catch (const std::exception& e) {
    FInitializing = false;
    DebugMessage("Settings", 0x000000FF, std::string("TSystemSetup.LoadSettings: ") + e.what());
    throw;
  }
  FInitializing = false;
}

void TSystemSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteString("Backup", "File Name", FBackupFile);
  aIni.WriteBool(kMain, "ImportedBDEData", FImportedBDEData);
  aIni.WriteBool(kMain, "CaptionsVisible", FIconBarCaptions);
  aIni.WriteInteger(kMain, "LargeIconCount", FLargeIconCount);
  aIni.WriteBool(kMain, "ShowDateInStatusBar", FShowDateInStatusBar);
  aIni.WriteBool(kMain, "ShowTimeInStatusBar", FShowTimeInStatusBar);
  aIni.WriteBool(kMain, "ShowSSNInNewClientDlg", FShowSSNInNewClientDlg);
  aIni.WriteBool(kMain, "PieChartsIn2D", FPieChartsIn2D);
  aIni.WriteBool(kMain, "StatusBar", FStatusVisible);
  aIni.WriteBool(kMain, "QuickAccessToolbar", FShowQuickAccessToolbar);
  aIni.WriteBool(kMain, "NumLocksOn", FTurnNumLocksOn);
  aIni.WriteInteger(kMain, "FileNumber", FFileNumber);
  aIni.WriteBool(kMain, "ShowFractionalMonthsInYearDescrip", FShowFractionalMonthsInYearDescrip);
  aIni.WriteBool(kMain, "ShowFormFillerFields", FShowFormFillerFields);
  aIni.WriteInteger(kMain, "ClientEditDisplayMode", FClientEditDisplayMode);
  aIni.WriteBool(kMain, "ShowArchivedCalculators", FShowArchivedCalculators);
  aIni.WriteBool(kMain, "ShowTSPAllocMethodChange", FShowTSPAllocMethodChange);
  aIni.WriteBool(kMain, "SetPopupMode", FSetPopupMode);
  aIni.WriteBool(kMain, "DimBackgroundForModals", FDimBackgroundForModals);
  aIni.WriteBool(kMain, "AllowGenderPronouns", FAllowGenderPronouns);
  aIni.WriteBool(kMain, "DisableDateEditorAnnimation", FDisableDateEditorAnnimation);
  aIni.WriteBool(kMain, "MinProgHeaders", FMinProgHeaders);
  aIni.WriteBool(kMain, "HideProgTabs", FHideProgTabs);
  aIni.EraseSection("BackupDirs");
}

bool TSystemSetup::UseLatestCommonDialogs() const {
  TRegistry reg(TRegRoot::CurrentUser, false);
  if (!reg.OpenKey("\\Software\\Kestwind, Inc.\\Dialogs", true)) return true;
  return ReadBoolDef(reg, "UseLatestCommonDlgs", true);
}

void TSystemSetup::SetUseLatestCommonDialogs(bool aValue) {
  if (aValue == UseLatestCommonDialogs()) return;
  TRegistry reg(TRegRoot::CurrentUser, false);
  if (reg.OpenKey("\\Software\\Kestwind, Inc.\\Dialogs", true)) reg.WriteBool("UseLatestCommonDlgs", aValue);
}

void TSystemSetup::BeforeShowCmnDlg() {
  if (FDialogStyleDepth++ == 0) FSavedDialogStyle = DialogStyle();
  DialogStyle() = UseLatestCommonDialogs();
}

void TSystemSetup::AfterShowCmnDlg() {
  if (FDialogStyleDepth == 0) return;
  if (--FDialogStyleDepth == 0) DialogStyle() = FSavedDialogStyle;
}

bool TSystemSetup::LatestCommonDialogStyle() { return DialogStyle(); }

void TIntCalcSetup::LoadSettings(TMemIniFile& aIni) {
  FChartSeries1Area = aIni.ReadBool("InterestCalc", "ChartSeries1Area", false);
  FChartSeries2Area = aIni.ReadBool("InterestCalc", "ChartSeries2Area", false);
  FUseDates = aIni.ReadBool("InterestCalc", "UseDates", false);
  FIncludeTaxRate = aIni.ReadBool("InterestCalc", "IncludeTaxRate", false);
  FGridDisplayType = aIni.ReadInteger("InterestCalc", "GridDisplayType", 0);
}

void TIntCalcSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteBool("InterestCalc", "ChartSeries1Area", FChartSeries1Area);
  aIni.WriteBool("InterestCalc", "ChartSeries2Area", FChartSeries2Area);
  aIni.WriteBool("InterestCalc", "UseDates", FUseDates);
  aIni.WriteBool("InterestCalc", "IncludeTaxRate", FIncludeTaxRate);
  aIni.WriteInteger("InterestCalc", "GridDisplayType", FGridDisplayType);
}

void TShowDialogs::LoadSettings(TMemIniFile& aIni) {
  FShortDateFormat = aIni.ReadBool("Diaglos", "ShortDateFormat", true);
}

void TShowDialogs::SaveSettings(TMemIniFile& aIni) { aIni.WriteBool("Diaglos", "ShortDateFormat", FShortDateFormat); }

}  // namespace kivu
