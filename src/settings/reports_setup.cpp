#include "settings/reports_setup.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/registry/registry.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "settings/data_folders.h"
#include "settings/ini_log.h"
#include "settings/main_form_position.h"
#include "settings/screen_metrics.h"
#include "shared/text_utils.h"

namespace kivu {

const char* const ReportFooterContinuePosNames[2] = {"Left of Branding", "Right of Branding"};

namespace {

constexpr const char* kSection = "Reports";

std::function<std::string()>& SupportPathSource() {
  static std::function<std::string()> source;
  return source;
}

// An ordinal within 0..aLast, else the default.
template <class E>
E ReadOrdinal(const TMemIniFile& aIni, const char* aKey, int aLast, E aDefault) {
  const int value = aIni.ReadInteger(kSection, aKey, aDefault);
  return value >= 0 && value <= aLast ? static_cast<E>(value) : aDefault;
}

bool MakeFolder(const std::string& aFolder) {
  std::error_code error;
  std::filesystem::create_directories(aFolder, error);
  return DirectoryExists(aFolder);
}

}  // namespace

std::string DefaultReportsFolder() { return GetMyDocumentsFolder() + "Reports"; }

void SetCustomReportsSupportPathSource(std::function<std::string()> aSource) {
  SupportPathSource() = std::move(aSource);
}

std::string CustomPrinterSettingsFileName() {
  const std::string path = SupportPathSource() ? SupportPathSource()() : std::string();
  const std::string folder = ExtractFilePath(path);  // the folder part of the support path
  if (folder.empty()) return {};
  return folder + "WQH" + "_" + "ReportSettings.INI";
}

TReportsSetup::TReportsSetup(TMemIniFile* aDBINIFile)
    : TBaseConfig(aDBINIFile), FReportDefs(std::make_unique<TReportDefs>()) {}

const std::string& TReportsSetup::GetSelectedCoverID(TReportOrientation aOrientation) const {
  return FSelectedCoverID[aOrientation == roLandscape ? 1 : 0];
}

void TReportsSetup::SetSelectedCoverID(TReportOrientation aOrientation, const std::string& aValue) {
  FSelectedCoverID[aOrientation == roLandscape ? 1 : 0] = aValue;
}

std::string TReportsSetup::ActiveReportPath() const {
  if (ReportDefaultLocation == rdlLastPath && !LastReportPath.empty() && DirectoryExists(LastReportPath))
    return LastReportPath;
  return DefaultReportPath;
}

void TReportsSetup::ReadFolders(TMemIniFile& aIni) {
  const std::string fallback = DefaultReportsFolder();
  DefaultReportPath = aIni.ValueExists(kSection, "DefaultReportPath") ? aIni.ReadString(kSection, "DefaultReportPath", "")
                                                                      : fallback;
  if (Trim(DefaultReportPath).empty()) DefaultReportPath = fallback;
  if (!MakeFolder(DefaultReportPath)) {
    DefaultReportPath = fallback;
    MakeFolder(DefaultReportPath);  // a failure here is left for the report centre to meet
  }
  if (aIni.ValueExists(kSection, "LastReprotPath")) {
    LastReportPath = aIni.ReadString(kSection, "LastReprotPath", "");
    if (!MakeFolder(LastReportPath)) LastReportPath = DefaultReportPath;
  } else {
    LastReportPath = DefaultReportPath;
  }
}

void TReportsSetup::LoadSettings(TMemIniFile& aIni) {
  ForceDirectDraw = true;
  ShowReportTitleOnCover = aIni.ReadBool(kSection, "ShowTitleOnCover", true);
  CoverHasFaxNumber = aIni.ReadBool(kSection, "CoverHasFaxNumber", true);
  AlwaysSelectCoverPage = aIni.ReadBool(kSection, "AlwaysSelectCoverPage", true);
  CoverPageLayout = ReadOrdinal(aIni, "CoverPageLayout", 2, rcplAuto);
  try {
    ReportDefaultLocation = ReadOrdinal(aIni, "ReportDefaultLocation", 1, rdlSpecificPath);
    ReadFolders(aIni);
    TMainFormPostion mainForm;
    mainForm.LoadFromReg(*OpenRegistry(), ScreenMetrics());
    PreviewWindowState = static_cast<std::uint8_t>(aIni.ReadInteger(kSection, "PreviewWindowState", 2));
    PreviewPagePercent = aIni.ReadInteger(kSection, "PreviewPagePercent", 100);
    PreviewPageView = aIni.ReadInteger(kSection, "PreviewPageView", 2);
    PreviewFormWidth = aIni.ReadInteger(kSection, "PreviewFormWidth", ScreenMetrics().MonitorWidth);
    PreviewFormTop = aIni.ReadInteger(kSection, "PreviewFormTop", mainForm.Top());
    PreviewFormLeft = aIni.ReadInteger(kSection, "PreviewFormLeft", mainForm.Left());
    PreviewFormHeight = aIni.ReadInteger(kSection, "PreviewFormHeight", ScreenMetrics().MonitorHeight);
    OutlineVisible = aIni.ReadBool(kSection, "OutlineVisible", true);
    ForceDirectDraw = aIni.ReadBool(kSection, "ForceDirectDraw", true);
    AllowTransparentImages = aIni.ReadBool(kSection, "AllowTransparentImages", AllowTransparentImages);
    AutoNameReports = aIni.ReadBool(kSection, "AutoName", false);
    AutoGeneratePreview = aIni.ReadBool(kSection, "AutoGeneratePreview", true);
    PrintDirectlyToPrinter = aIni.ReadBool(kSection, "PrintDirectlyToPrinter", false);
    PrintCoverPage = aIni.ReadBool(kSection, "PrintCoverPage", PrintCoverPage);
    FooterShowContinue = aIni.ReadBool(kSection, "FooterShowContinue", false);
    FooterContinueLocation = ReadOrdinal(aIni, "FooterContinueLocation", 1, rfcpLeft);
    FSelectedCoverID[0] = aIni.ReadString(kSection, "SelectedCoverID", "");
    FSelectedCoverID[1] = aIni.ReadString(kSection, "SelectedCoverIDLandscape", "");
    if (aIni.ValueExists(kSection, "ConfigCount")) {
      const int count = aIni.ReadInteger(kSection, "ConfigCount", 0);
      aIni.DeleteKey(kSection, "ConfigCount");
      aIni.WriteInteger("ReportConfig", "Count", count);
    }
    // The whole text would hold every setting of the adviser: its layout only.
    LogIniLayout("INIFile Contents", aIni);
    FDefaultConfigs.LoadFromIni(aIni, "ReportConfig");
    FCustomConfigs.Clear();
    FCustomConfigs.LoadFromIni(aIni, true);
    const std::string printerFile = CustomPrinterSettingsFileName();
    const bool printerFileExists = !printerFile.empty() && FileExists(printerFile);
    if (IsLoggingOn()) DiagLogger().SendMsgValue("Custom Printer Settings File Exists", printerFileExists ? "True" : "False");
    if (printerFileExists) {
      if (IsLoggingOn()) DiagLogger().SendMsgValue("Loading custom printer settings", printerFile);
      TMemIniFile printerSettings(printerFile);
      FCustomConfigs.LoadFromIni(printerSettings, false);
    }
    AllowArchiveToFile = aIni.ReadBool(kSection, "AllowArchiveToFile", false);
    AutoSelectDefaultReports = aIni.ReadBool(kSection, "AutoSelectDefaultReports", true);
    ShowReportPreview = aIni.ReadBool(kSection, "ShowPreview", true);
    PreviewTime = ReadOrdinal(aIni, "PreviewTime", 3, rptFast);
    if (aIni.ValueExists(kSection, "OpenPDF")) {
      AfterCreatePDFAction = aIni.ReadBool(kSection, "OpenPDF", false) ? acpaOpenFile : acpaNone;
      aIni.DeleteKey(kSection, "OpenPDF");
    } else {
      AfterCreatePDFAction = ReadOrdinal(aIni, "AfterCreatePDFAction", 2, acpaNone);
    }
    LanguageID = aIni.ReadInteger(kSection, "LanguageID", 16);
    DefaultFileNameMethod = ReadOrdinal(aIni, "DefaultFileName", 3, rdfnFirstLast);
    DefaultNameUseImportID = aIni.ReadBool(kSection, "DefaultNameUseImportID", false);
    FReportDefs->LoadSettings(aIni);
  } catch (const std::exception& e) {
    if (IsLoggingOn()) DiagLogger().SendMsgValue("Error loading the report settings", e.what());
    throw;
  }
}

void TReportsSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteBool(kSection, "ShowTitleOnCover", ShowReportTitleOnCover);
  aIni.WriteBool(kSection, "CoverHasFaxNumber", CoverHasFaxNumber);
  aIni.WriteBool(kSection, "AlwaysSelectCoverPage", AlwaysSelectCoverPage);
  aIni.WriteInteger(kSection, "CoverPageLayout", CoverPageLayout);
  aIni.WriteInteger(kSection, "ReportDefaultLocation", ReportDefaultLocation);
  aIni.WriteString(kSection, "DefaultReportPath", DefaultReportPath);
  aIni.WriteString(kSection, "LastReprotPath", LastReportPath);
  aIni.WriteInteger(kSection, "PreviewWindowState", PreviewWindowState);
  aIni.WriteInteger(kSection, "PreviewPagePercent", PreviewPagePercent);
  aIni.WriteInteger(kSection, "PreviewPageView", PreviewPageView);
  aIni.WriteInteger(kSection, "PreviewFormWidth", PreviewFormWidth);
  aIni.WriteInteger(kSection, "PreviewFormTop", PreviewFormTop);
  aIni.WriteInteger(kSection, "PreviewFormLeft", PreviewFormLeft);
  aIni.WriteInteger(kSection, "PreviewFormHeight", PreviewFormHeight);
  aIni.WriteBool(kSection, "OutlineVisible", OutlineVisible);
  aIni.WriteBool(kSection, "ForceDirectDraw", ForceDirectDraw);
  aIni.WriteBool(kSection, "AllowTransparentImages", AllowTransparentImages);
  aIni.WriteBool(kSection, "AutoName", AutoNameReports);
  aIni.WriteBool(kSection, "AutoGeneratePreview", AutoGeneratePreview);
  aIni.WriteBool(kSection, "PrintDirectlyToPrinter", PrintDirectlyToPrinter);
  aIni.WriteBool(kSection, "PrintCoverPage", PrintCoverPage);
  aIni.WriteBool(kSection, "FooterShowContinue", FooterShowContinue);
  aIni.WriteInteger(kSection, "FooterContinueLocation", FooterContinueLocation);
  aIni.WriteString(kSection, "SelectedCoverID", FSelectedCoverID[0]);
  aIni.WriteString(kSection, "SelectedCoverIDLandscape", FSelectedCoverID[1]);
  aIni.WriteBool(kSection, "AllowArchiveToFile", AllowArchiveToFile);
  aIni.WriteBool(kSection, "AutoSelectDefaultReports", AutoSelectDefaultReports);
  aIni.WriteBool(kSection, "ShowPreview", ShowReportPreview);
  aIni.WriteInteger(kSection, "PreviewTime", PreviewTime);
  aIni.WriteInteger(kSection, "AfterCreatePDFAction", AfterCreatePDFAction);
  aIni.WriteInteger(kSection, "LanguageID", LanguageID);
  aIni.WriteInteger(kSection, "DefaultFileName", DefaultFileNameMethod);
  aIni.WriteBool(kSection, "DefaultNameUseImportID", DefaultNameUseImportID);
  FDefaultConfigs.SaveToIni(aIni, "ReportConfig");
  FCustomConfigs.SaveToIni(aIni);
  FReportDefs->SaveSettings(aIni);
}

}  // namespace kivu
