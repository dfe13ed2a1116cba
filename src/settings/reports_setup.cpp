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

constexpr const char* kReportsSection = "Reports";

std::function<std::string()>& SupportPathSource() {
  static std::function<std::string()> source;
  return source;
}

// An ordinal within 0..aLast, else the default.
template <class E>
E ReadOrdinal(const TMemIniFile& aIni, const char* aKey, int aLast, E aDefault) {
  const int value = aIni.ReadInteger(kReportsSection, aKey, aDefault);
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
  DefaultReportPath = aIni.ValueExists(kReportsSection, "DefaultReportPath") ? aIni.ReadString(kReportsSection, "DefaultReportPath", "")
                                                                      : fallback;
  if (Trim(DefaultReportPath).empty()) DefaultReportPath = fallback;
  if (!MakeFolder(DefaultReportPath)) {
    DefaultReportPath = fallback;
    MakeFolder(DefaultReportPath);  // a failure here is left for the report centre to meet
  }
  if (aIni.ValueExists(kReportsSection, "LastReprotPath")) {
    LastReportPath = aIni.ReadString(kReportsSection, "LastReprotPath", "");
    if (!MakeFolder(LastReportPath)) LastReportPath = DefaultReportPath;
  } else {
    LastReportPath = DefaultReportPath;
  }
}

void TReportsSetup::LoadSettings(TMemIniFile& aIni) {
  ForceDirectDraw = true;
  ShowReportTitleOnCover = aIni.ReadBool(kReportsSection, "ShowTitleOnCover", true);
  CoverHasFaxNumber = aIni.ReadBool(kReportsSection, "CoverHasFaxNumber", true);
  AlwaysSelectCoverPage = aIni.ReadBool(kReportsSection, "AlwaysSelectCoverPage", true);
  CoverPageLayout = ReadOrdinal(aIni, "CoverPageLayout", 2, rcplAuto);
  try {
    ReportDefaultLocation = ReadOrdinal(aIni, "ReportDefaultLocation", 1, rdlSpecificPath);
    ReadFolders(aIni);
    TMainFormPostion mainForm;
    mainForm.LoadFromReg(*OpenRegistry(), ScreenMetrics());
    PreviewWindowState = static_cast<std::uint8_t>(aIni.ReadInteger(kReportsSection, "PreviewWindowState", 2));
    PreviewPagePercent = aIni.ReadInteger(kReportsSection, "PreviewPagePercent", 100);
    PreviewPageView = aIni.ReadInteger(kReportsSection, "PreviewPageView", 2);
    PreviewFormWidth = aIni.ReadInteger(kReportsSection, "PreviewFormWidth", ScreenMetrics().MonitorWidth);
    PreviewFormTop = aIni.ReadInteger(kReportsSection, "PreviewFormTop", mainForm.Top());
    PreviewFormLeft = aIni.ReadInteger(kReportsSection, "PreviewFormLeft", mainForm.Left());
    PreviewFormHeight = aIni.ReadInteger(kReportsSection, "PreviewFormHeight", ScreenMetrics().MonitorHeight);
    OutlineVisible = aIni.ReadBool(kReportsSection, "OutlineVisible", true);
    ForceDirectDraw = aIni.ReadBool(kReportsSection, "ForceDirectDraw", true);
    AllowTransparentImages = aIni.ReadBool(kReportsSection, "AllowTransparentImages", AllowTransparentImages);
    AutoNameReports = aIni.ReadBool(kReportsSection, "AutoName", false);
    AutoGeneratePreview = aIni.ReadBool(kReportsSection, "AutoGeneratePreview", true);
    PrintDirectlyToPrinter = aIni.ReadBool(kReportsSection, "PrintDirectlyToPrinter", false);
    PrintCoverPage = aIni.ReadBool(kReportsSection, "PrintCoverPage", PrintCoverPage);
    FooterShowContinue = aIni.ReadBool(kReportsSection, "FooterShowContinue", false);
    FooterContinueLocation = ReadOrdinal(aIni, "FooterContinueLocation", 1, rfcpLeft);
    FSelectedCoverID[0] = aIni.ReadString(kReportsSection, "SelectedCoverID", "");
    FSelectedCoverID[1] = aIni.ReadString(kReportsSection, "SelectedCoverIDLandscape", "");
    if (aIni.ValueExists(kReportsSection, "ConfigCount")) {
      const int count = aIni.ReadInteger(kReportsSection, "ConfigCount", 0);
      aIni.DeleteKey(kReportsSection, "ConfigCount");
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
    AllowArchiveToFile = aIni.ReadBool(kReportsSection, "AllowArchiveToFile", false);
    AutoSelectDefaultReports = aIni.ReadBool(kReportsSection, "AutoSelectDefaultReports", true);
    ShowReportPreview = aIni.ReadBool(kReportsSection, "ShowPreview", true);
    PreviewTime = ReadOrdinal(aIni, "PreviewTime", 3, rptFast);
    if (aIni.ValueExists(kReportsSection, "OpenPDF")) {
      AfterCreatePDFAction = aIni.ReadBool(kReportsSection, "OpenPDF", false) ? acpaOpenFile : acpaNone;
      aIni.DeleteKey(kReportsSection, "OpenPDF");
    } else {
      AfterCreatePDFAction = ReadOrdinal(aIni, "AfterCreatePDFAction", 2, acpaNone);
    }
    LanguageID = aIni.ReadInteger(kReportsSection, "LanguageID", 16);
    DefaultFileNameMethod = ReadOrdinal(aIni, "DefaultFileName", 3, rdfnFirstLast);
    DefaultNameUseImportID = aIni.ReadBool(kReportsSection, "DefaultNameUseImportID", false);
    FReportDefs->LoadSettings(aIni);
  } catch (const std::exception& e) {
    if (IsLoggingOn()) DiagLogger().SendMsgValue("Error loading the report settings", e.what());
    throw;
  }
}

void TReportsSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteBool(kReportsSection, "ShowTitleOnCover", ShowReportTitleOnCover);
  aIni.WriteBool(kReportsSection, "CoverHasFaxNumber", CoverHasFaxNumber);
  aIni.WriteBool(kReportsSection, "AlwaysSelectCoverPage", AlwaysSelectCoverPage);
  aIni.WriteInteger(kReportsSection, "CoverPageLayout", CoverPageLayout);
  aIni.WriteInteger(kReportsSection, "ReportDefaultLocation", ReportDefaultLocation);
  aIni.WriteString(kReportsSection, "DefaultReportPath", DefaultReportPath);
  aIni.WriteString(kReportsSection, "LastReprotPath", LastReportPath);
  aIni.WriteInteger(kReportsSection, "PreviewWindowState", PreviewWindowState);
  aIni.WriteInteger(kReportsSection, "PreviewPagePercent", PreviewPagePercent);
  aIni.WriteInteger(kReportsSection, "PreviewPageView", PreviewPageView);
  aIni.WriteInteger(kReportsSection, "PreviewFormWidth", PreviewFormWidth);
  aIni.WriteInteger(kReportsSection, "PreviewFormTop", PreviewFormTop);
  aIni.WriteInteger(kReportsSection, "PreviewFormLeft", PreviewFormLeft);
  aIni.WriteInteger(kReportsSection, "PreviewFormHeight", PreviewFormHeight);
  aIni.WriteBool(kReportsSection, "OutlineVisible", OutlineVisible);
  aIni.WriteBool(kReportsSection, "ForceDirectDraw", ForceDirectDraw);
  aIni.WriteBool(kReportsSection, "AllowTransparentImages", AllowTransparentImages);
  aIni.WriteBool(kReportsSection, "AutoName", AutoNameReports);
  aIni.WriteBool(kReportsSection, "AutoGeneratePreview", AutoGeneratePreview);
  aIni.WriteBool(kReportsSection, "PrintDirectlyToPrinter", PrintDirectlyToPrinter);
  aIni.WriteBool(kReportsSection, "PrintCoverPage", PrintCoverPage);
  aIni.WriteBool(kReportsSection, "FooterShowContinue", FooterShowContinue);
  aIni.WriteInteger(kReportsSection, "FooterContinueLocation", FooterContinueLocation);
  aIni.WriteString(kReportsSection, "SelectedCoverID", FSelectedCoverID[0]);
  aIni.WriteString(kReportsSection, "SelectedCoverIDLandscape", FSelectedCoverID[1]);
  aIni.WriteBool(kReportsSection, "AllowArchiveToFile", AllowArchiveToFile);
  aIni.WriteBool(kReportsSection, "AutoSelectDefaultReports", AutoSelectDefaultReports);
  aIni.WriteBool(kReportsSection, "ShowPreview", ShowReportPreview);
  aIni.WriteInteger(kReportsSection, "PreviewTime", PreviewTime);
  aIni.WriteInteger(kReportsSection, "AfterCreatePDFAction", AfterCreatePDFAction);
  aIni.WriteInteger(kReportsSection, "LanguageID", LanguageID);
  aIni.WriteInteger(kReportsSection, "DefaultFileName", DefaultFileNameMethod);
  aIni.WriteBool(kReportsSection, "DefaultNameUseImportID", DefaultNameUseImportID);
  FDefaultConfigs.SaveToIni(aIni, "ReportConfig");
  FCustomConfigs.SaveToIni(aIni);
  FReportDefs->SaveSettings(aIni);
}

}  // namespace kivu
