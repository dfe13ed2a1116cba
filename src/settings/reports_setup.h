#pragma once
// What the program remembers about printing ("Reports"): cover page,
// preview, PDF handling, report folders, the report selections of every
// calculator and the report colour scheme.
#include <functional>
#include <memory>
#include <string>

#include "settings/base_config.h"
#include "settings/report_configs.h"
#include "settings/report_defs.h"

namespace kivu {

enum TReportDefaultLocation : int { rdlSpecificPath, rdlLastPath };
enum TReportCoverPageLayout : int { rcplAuto, rcplLandscape, rcplPortrait };
enum TReportPreviewTime : int { rptSlow, rptMedium, rptFast, rptInstant };
enum TAfterCreatePDFAction : int { acpaNone, acpaOpenFile, acpaOpenFolder };
enum TReportDefaultFileNaming : int { rdfnFirstLast, rdfnLastFirstID, rdfnFirstLastID, rdfnIDLastFirst };
enum TReportFooterContinuePos : int { rfcpLeft, rfcpRight };
enum TReportOrientation : int { roPortrait, roLandscape };
extern const char* const ReportFooterContinuePosNames[2];

// <documents>/Kestwind/Reports (no final "/").
std::string DefaultReportsFolder();

// The custom reports' support path (its folder holds the custom printer
// settings file); the report store installs it, "" until then.
void SetCustomReportsSupportPathSource(std::function<std::string()> aSource);
// "WQH_ReportSettings.INI" in the folder part of that path, "" without one.
std::string CustomPrinterSettingsFileName();

class TReportsSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TReportsSetup";

  explicit TReportsSetup(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  bool ShowReportTitleOnCover = true;
  bool CoverHasFaxNumber = true;
  bool AlwaysSelectCoverPage = true;
  bool PrintCoverPage = false;
  TReportCoverPageLayout CoverPageLayout = rcplAuto;
  TReportDefaultLocation ReportDefaultLocation = rdlSpecificPath;
  std::string DefaultReportPath;
  std::string LastReportPath;
  int PreviewWindowState = 2;
  int PreviewPagePercent = 100;
  int PreviewPageView = 2;
  int PreviewFormWidth = 0;
  int PreviewFormHeight = 0;
  int PreviewFormLeft = 0;
  int PreviewFormTop = 0;
  bool OutlineVisible = true;
  bool ForceDirectDraw = true;
  bool AllowTransparentImages = false;
  bool AutoNameReports = false;
  bool AutoGeneratePreview = true;
  bool PrintDirectlyToPrinter = false;
  bool AutoSelectDefaultReports = true;
  bool ShowReportPreview = true;
  TReportPreviewTime PreviewTime = rptFast;
  bool FooterShowContinue = false;
  TReportFooterContinuePos FooterContinueLocation = rfcpLeft;
  bool AllowArchiveToFile = false;
  TAfterCreatePDFAction AfterCreatePDFAction = acpaNone;
  int LanguageID = 16;
  TReportDefaultFileNaming DefaultFileNameMethod = rdfnFirstLast;
  bool DefaultNameUseImportID = false;

  const std::string& GetSelectedCoverID(TReportOrientation aOrientation) const;
  void SetSelectedCoverID(TReportOrientation aOrientation, const std::string& aValue);
  // The last folder when that is asked for and it exists, else the default one.
  std::string ActiveReportPath() const;

  TCalculatorReportConfigs& DefaultConfigs() { return FDefaultConfigs; }
  TCalculatorNamedReportConfigsList& CustomConfigs() { return FCustomConfigs; }
  TReportDefs& ReportDefs() { return *FReportDefs; }

private:
  void ReadFolders(TMemIniFile& aIni);
  std::string FSelectedCoverID[2];
  TCalculatorReportConfigs FDefaultConfigs;
  TCalculatorNamedReportConfigsList FCustomConfigs;
  std::unique_ptr<TReportDefs> FReportDefs;
};

}  // namespace kivu
