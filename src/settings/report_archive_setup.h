#pragma once
// How printed reports are archived and thinned out ("ReportArchives").
#include <string>

#include "shared/rtl/datetime.h"
#include "settings/base_config.h"

namespace kivu {

enum TReportThresholdAction : int { rtaMoveArchiveToPDF, rtaDeleteArchive };

// <documents>/Kestwind/Report Archives/
std::string GetReportArchivesFolder();

class TReportArchiveSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TReportArchiveSetup";

  explicit TReportArchiveSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  bool AlwaysPrintToArchive = true;
  bool ArchivePreviewedReports = false;
  bool UseThresholdCount = true;
  int ThresholdCount = 0;
  bool UseThresholdMonths = false;
  int ThresholdMonths = 24;
  TReportThresholdAction ThresholdAction = rtaMoveArchiveToPDF;
  bool UseDefaultArchivePDFDir = true;
  std::string CustomArchivePDFDir;
  bool IncludeGeneratedDateInPDFName = true;
  int AutoDeleteArchiveMonths = 0;
  // Held in memory only.
  TDateTime LastAutoDeleteCheckedDate = 0;
  bool UpdateArchiveNote = false;

  bool AutoArchiveReports() const { return UseThresholdCount || UseThresholdMonths; }
  // The custom folder when it is chosen and writable, else the default one; created when missing.
  std::string PathForReports() const;
  // Today less ThresholdMonths months when that limit is on, else 0 (no age limit).
  TDateTime OldestDate() const;
};

}  // namespace kivu
