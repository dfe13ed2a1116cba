#include "datamodules/report_logo.h"

#include "datamodules/master_dm.h"

namespace kivu {

namespace {

TReportLogoSource& LogoSource() {
  static TReportLogoSource source;
  return source;
}

}  // namespace

void SetReportLogoSource(TReportLogoSource aSource) { LogoSource() = std::move(aSource); }

std::string ReportLogoBytes(const std::string& aResourceName) {
  if (LogoSource()) return LogoSource()(aResourceName);
  return aResourceName == "REPORTLOGOTOPRIGHT" ? ReportLogoTopRightJpeg() : std::string();
}

}  // namespace kivu
