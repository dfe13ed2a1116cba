#pragma once
// The program-wide choices ("System"), the interest calculator's display
// options ("IntCalc") and a notice the user can switch off ("ShowDialogs").
#include <string>

#include "settings/base_config.h"
#include "settings/settings_enums.h"

namespace kivu {

class TSystemSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TSystemSetup";
  explicit TSystemSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  const std::string& BDEDataPath() const { return FBDEDataPath; }
  void SetBDEDataPath(const std::string& v) { FBDEDataPath = v; }
  bool ImportedBDEData() const { return FImportedBDEData; }
  void SetImportedBDEData(bool v) { FImportedBDEData = v; }
  const std::string& BackupFile() const { return FBackupFile; }
  void SetBackupFile(const std::string& v) { FBackupFile = v; }
  bool IconBarCaptions() const { return FIconBarCaptions; }
  void SetIconBarCaptions(bool v) { FIconBarCaptions = v; }
  int LargeIconCount() const { return FLargeIconCount; }
  void SetLargeIconCount(int v) { FLargeIconCount = v; }
  bool ShowDateInStatusBar() const { return FShowDateInStatusBar; }
  void SetShowDateInStatusBar(bool v) { FShowDateInStatusBar = v; }
  bool ShowTimeInStatusBar() const { return FShowTimeInStatusBar; }
  void SetShowTimeInStatusBar(bool v) { FShowTimeInStatusBar = v; }
  bool ShowSSNInNewClientDlg() const { return FShowSSNInNewClientDlg; }
  void SetShowSSNInNewClientDlg(bool v) { FShowSSNInNewClientDlg = v; }
  bool PieChartsIn2D() const { return FPieChartsIn2D; }
  void SetPieChartsIn2D(bool v) { FPieChartsIn2D = v; }
  bool StatusVisible() const { return FStatusVisible; }
  void SetStatusVisible(bool v) { FStatusVisible = v; }
  bool ShowQuickAccessToolbar() const { return FShowQuickAccessToolbar; }
  void SetShowQuickAccessToolbar(bool v) { FShowQuickAccessToolbar = v; }
  bool TurnNumLocksOn() const { return FTurnNumLocksOn; }
  void SetTurnNumLocksOn(bool v) { FTurnNumLocksOn = v; }
  int FileNumber() const { return FFileNumber; }
  void SetFileNumber(int v) { FFileNumber = v; }
  bool ShowFractionalMonthsInYearDescrip() const { return FShowFractionalMonthsInYearDescrip; }
  void SetShowFractionalMonthsInYearDescrip(bool v) { FShowFractionalMonthsInYearDescrip = v; }
  bool ShowFormFillerFields() const { return FShowFormFillerFields; }
  void SetShowFormFillerFields(bool v) { FShowFormFillerFields = v; }
  TClientEditDisplayMode ClientEditDisplayMode() const { return FClientEditDisplayMode; }
  void SetClientEditDisplayMode(TClientEditDisplayMode v) { FClientEditDisplayMode = v; }
  bool ShowArchivedCalculators() const { return FShowArchivedCalculators; }
  void SetShowArchivedCalculators(bool v) { FShowArchivedCalculators = v; }
  bool ShowTSPAllocMethodChange() const { return FShowTSPAllocMethodChange; }
  void SetShowTSPAllocMethodChange(bool v) { FShowTSPAllocMethodChange = v; }
  bool SetPopupMode() const { return FSetPopupMode; }
  void SetSetPopupMode(bool v) { FSetPopupMode = v; }
  bool DimBackgroundForModals() const { return FDimBackgroundForModals; }
  void SetDimBackgroundForModals(bool v) { FDimBackgroundForModals = v; }
  bool AllowGenderPronouns() const { return FAllowGenderPronouns; }
  void SetAllowGenderPronouns(bool v) { FAllowGenderPronouns = v; }
  bool DisableDateEditorAnnimation() const { return FDisableDateEditorAnnimation; }
  void SetDisableDateEditorAnnimation(bool v) { FDisableDateEditorAnnimation = v; }
  bool MinProgHeaders() const { return FMinProgHeaders; }
  void SetMinProgHeaders(bool v) { FMinProgHeaders = v; }
  bool HideProgTabs() const { return FHideProgTabs; }
  void SetHideProgTabs(bool v) { FHideProgTabs = v; }
  bool UseShortYMFormat() const { return FUseShortYMFormat; }
  void SetUseShortYMFormat(bool v) { FUseShortYMFormat = v; }

  // Per machine and user: registry subkey "Dialogs", value
  // "UseLatestCommonDlgs"; true when missing. A change is written at once.
  bool UseLatestCommonDialogs() const;
  void SetUseLatestCommonDialogs(bool aValue);
  // Bracket every common dialog: the style UseLatestCommonDialogs chooses is
  // in force between them, the style before is back after. Neither changes
  // the stored setting.
  void BeforeShowCmnDlg();
  void AfterShowCmnDlg();
  // The dialog style in force (true: the current system style).
  static bool LatestCommonDialogStyle();

private:
  std::string FBDEDataPath;
  bool FImportedBDEData = false;
  std::string FBackupFile;
  bool FIconBarCaptions = false;
  int FLargeIconCount = 0;
  bool FShowDateInStatusBar = false;
  bool FShowTimeInStatusBar = false;
  bool FShowSSNInNewClientDlg = false;
  bool FPieChartsIn2D = false;
  bool FStatusVisible = false;
  bool FShowQuickAccessToolbar = false;
  bool FTurnNumLocksOn = false;
  int FFileNumber = 0;
  bool FShowFractionalMonthsInYearDescrip = false;
  bool FShowFormFillerFields = true;
  TClientEditDisplayMode FClientEditDisplayMode = cedmSimple;
  bool FShowArchivedCalculators = false;
  bool FShowTSPAllocMethodChange = false;
  bool FSetPopupMode = false;
  bool FDimBackgroundForModals = false;
  bool FAllowGenderPronouns = false;
  bool FDisableDateEditorAnnimation = false;
  bool FMinProgHeaders = false;
  bool FHideProgTabs = false;
  bool FUseShortYMFormat = true;
  int FDialogStyleDepth = 0;
  bool FSavedDialogStyle = true;
};

class TIntCalcSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TIntCalcSetup";
  explicit TIntCalcSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  bool ChartSeries1Area() const { return FChartSeries1Area; }
  void SetChartSeries1Area(bool v) { FChartSeries1Area = v; }
  bool ChartSeries2Area() const { return FChartSeries2Area; }
  void SetChartSeries2Area(bool v) { FChartSeries2Area = v; }
  bool UseDates() const { return FUseDates; }
  void SetUseDates(bool v) { FUseDates = v; }
  bool IncludeTaxRate() const { return FIncludeTaxRate; }
  void SetIncludeTaxRate(bool v) { FIncludeTaxRate = v; }
  int GridDisplayType() const { return FGridDisplayType; }
  void SetGridDisplayType(int v) { FGridDisplayType = v; }

private:
  bool FChartSeries1Area = false;
  bool FChartSeries2Area = false;
  bool FUseDates = false;
  bool FIncludeTaxRate = false;
  int FGridDisplayType = 0;
};

class TShowDialogs : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TShowDialogs";
  explicit TShowDialogs(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // Whether the notice about the short date format is shown.
  bool ShortDateFormat() const { return FShortDateFormat; }
  void SetShortDateFormat(bool v) { FShortDateFormat = v; }
  void Reset() { FShortDateFormat = true; }

private:
  bool FShortDateFormat = true;
};

}  // namespace kivu
