#include "shell/print/report_archive_check.h"

#include <QObject>
#include <QPointer>
#include <memory>

#include "datamodules/master_dm.h"
#include "reports/centre/auto_archive_reports.h"
#include "settings/config.h"
#include "settings/report_archive_setup.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// Holds a run for its owner; going with the owner waits for a move under way.
class TAutoArchiveHolder : public QObject {
public:
  TAutoArchiveHolder(QObject* aOwner, std::unique_ptr<TAutoArchiveReports> aRun)
      : QObject(aOwner), FRun(std::move(aRun)) {}
  void WaitFor() { FRun->WaitFor(); }

private:
  std::unique_ptr<TAutoArchiveReports> FRun;
};

QPointer<TAutoArchiveHolder> gRun;

}  // namespace

void WaitForReportArchiveCheck() {
  if (gRun) gRun->WaitFor();
}

void CheckReportArchive(QObject* aOwner) {
  TConfig* config = GetConfig();
  TReportArchiveSetup* setup = config ? config->Get<TReportArchiveSetup>("ReportArchives") : nullptr;
  if (!setup || !setup->AutoArchiveReports() || !MasterDMCreated()) return;
  const TDateTime today = Date();
  if (setup->LastAutoDeleteCheckedDate != 0 && today - setup->LastAutoDeleteCheckedDate < 30) return;
  setup->LastAutoDeleteCheckedDate = today;
  TAutoArchiveOptions options;
  options.MaxCount = setup->UseThresholdCount ? setup->ThresholdCount : 0;
  options.OldestDate = setup->OldestDate();
  options.Action = setup->ThresholdAction;
  options.IncludeGeneratedDate = setup->IncludeGeneratedDateInPDFName;
  if (options.Action == rtaMoveArchiveToPDF) {
    options.OutputPath = setup->PathForReports();
    if (!options.OutputPath.empty() && options.OutputPath.back() != '/') options.OutputPath += '/';
  }
  try {
    gRun = new TAutoArchiveHolder(aOwner, std::make_unique<TAutoArchiveReports>(GetMasterDM().DBAccess(), options));
  } catch (const std::exception& e) {
    // The archive stays as it is; the next run checks again.
    if (IsLoggingOn()) DebugMessage("Archiving Report", 0, std::string("Report archive check: ") + e.what());
  }
}

}  // namespace kivu
