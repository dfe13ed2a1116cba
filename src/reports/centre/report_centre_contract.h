#pragma once
// The contract between the report centre and a window that prints by itself
// (its HandleCustomPrinting is handed the centre): the output of the run,
// one print job at a time, and where each job's file, report log and
// archive go. No Qt, so that engines below the windows can drive it.
#include <string>

namespace kivu {

// What a window that prints on its own (HandleCustomPrinting) asks of the
// report centre that called it.
class IKIVUReportCentre {
public:
  virtual ~IKIVUReportCentre() = default;
  virtual std::string ReportFileName() const = 0;
  virtual void SetReportFileName(const std::string& aFileName) = 0;
  virtual bool PrintingToFile() const = 0;
  virtual bool PreviewingReport() const = 0;
  // Prints the current report; aCancelled tells whether the user stopped it.
  virtual void PrintReport(const std::string& aDocName, bool aShowCancelDialog, bool& aCancelled) = 0;

  // ---- several jobs of one run (a batch prints one job per client) ----
  // A job that starts a print job begins a new output (file, preview or
  // print); the output is published after a job that ends one.
  virtual bool StartPrintJob() const = 0;
  virtual void SetStartPrintJob(bool aValue) = 0;
  virtual bool EndPrintJob() const = 0;
  virtual void SetEndPrintJob(bool aValue) = 0;
  // Publishes the output of a print job that was started and not yet ended
  // (nothing when none is open).
  virtual void EndOpenPrintJob() = 0;
  // The folder chosen for one file per report, with a trailing separator.
  virtual std::string PrintDirectory() const = 0;
  // The client whose report log and archive get the next jobs' reports
  // (0: none). Unset in a run, the open client's get the run's.
  virtual int ClientID() const = 0;
  virtual void SetClientID(int aClientID) = 0;
};

}  // namespace kivu
