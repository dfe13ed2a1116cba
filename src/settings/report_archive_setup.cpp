#include "settings/report_archive_setup.h"

#include <filesystem>
#include <system_error>

#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "settings/data_folders.h"

namespace kivu {
namespace {
constexpr const char* kReports = "Reports";
constexpr const char* kThreshold = "ReportThreshold";
}  // namespace

std::string GetReportArchivesFolder() { return GetMyDocumentsFolder() + "Report Archives/"; }

void TReportArchiveSetup::LoadSettings(TMemIniFile& aIni) {
  AlwaysPrintToArchive = aIni.ReadBool(kReports, "AlwaysPrintToArchive", true);
  ArchivePreviewedReports = aIni.ReadBool(kReports, "ArchivePreviewedReports", false);
  if (aIni.ValueExists(kReports, "AutoDeleteArchiveReports")) {
    UseThresholdCount = aIni.ReadBool(kReports, "AutoDeleteArchiveReports", true);
    AutoDeleteArchiveMonths = aIni.ReadInteger(kReports, "AutoDeleteArchiveMonths", 24);
    aIni.DeleteKey(kReports, "AutoDeleteArchiveReports");
    aIni.DeleteKey(kReports, "AutoDeleteArchiveMonths");
  } else {
    // "UseThresholdCount" carries the count when the switch is on and 0 when
    // it is off, as every reader expects; the count itself is kept under
    // "ThresholdCount" too, so switching off no longer loses it nor reads
    // back as switched on.
    const int stored = aIni.ReadInteger(kThreshold, "UseThresholdCount", 1000);
    UseThresholdCount = stored != 0;
    ThresholdCount = aIni.ValueExists(kThreshold, "ThresholdCount") ? aIni.ReadInteger(kThreshold, "ThresholdCount", stored)
                                                                    : stored;
  }
  UseThresholdMonths = aIni.ReadBool(kThreshold, "UseTresholdMonths", false);
  ThresholdMonths = aIni.ReadInteger(kThreshold, "TresholdMonths", 24);
  UseDefaultArchivePDFDir = aIni.ReadBool(kThreshold, "UseDefaultArchiveDir", true);
  IncludeGeneratedDateInPDFName = aIni.ReadBool(kThreshold, "IncludeDateInPDFFileName", true);
  CustomArchivePDFDir = aIni.ReadString(kThreshold, "CustomArchiveDir", GetReportArchivesFolder());
  const int action = aIni.ReadInteger(kThreshold, "TresholdAction", rtaMoveArchiveToPDF);
  ThresholdAction = action == rtaDeleteArchive ? rtaDeleteArchive : rtaMoveArchiveToPDF;
}

void TReportArchiveSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteBool(kReports, "AlwaysPrintToArchive", AlwaysPrintToArchive);
  aIni.WriteBool(kReports, "ArchivePreviewedReports", ArchivePreviewedReports);
  aIni.WriteInteger(kThreshold, "UseThresholdCount", UseThresholdCount ? ThresholdCount : 0);
  aIni.WriteInteger(kThreshold, "ThresholdCount", ThresholdCount);
  aIni.WriteBool(kThreshold, "UseTresholdMonths", UseThresholdMonths);
  aIni.WriteInteger(kThreshold, "TresholdMonths", ThresholdMonths);
  aIni.WriteBool(kThreshold, "UseDefaultArchiveDir", UseDefaultArchivePDFDir);
  aIni.WriteBool(kThreshold, "IncludeDateInPDFFileName", IncludeGeneratedDateInPDFName);
  aIni.WriteString(kThreshold, "CustomArchiveDir", CustomArchivePDFDir);
  aIni.WriteInteger(kThreshold, "TresholdAction", ThresholdAction);
}

std::string TReportArchiveSetup::PathForReports() const {
  std::string folder = GetReportArchivesFolder();
  if (!UseDefaultArchivePDFDir && DirectoryExists(CustomArchivePDFDir) && CanWriteToFolder(CustomArchivePDFDir))
    folder = CustomArchivePDFDir;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}

TDateTime TReportArchiveSetup::OldestDate() const { return UseThresholdMonths ? IncMonth(Date(), -ThresholdMonths) : 0; }

}  // namespace kivu
