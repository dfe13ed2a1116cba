#pragma once
// The windows the main window opens for bringing clients in (from a file or
// from another client database) and for the form-filling program. Each
// window's library installs its maker; while a maker is empty, the commands
// that would open its window stay hidden.
#include <functional>
#include <memory>

#include "ui/framework/long_run_guard.h"

class QWidget;

namespace kivu {

class TKIVUBaseForm;

struct TImportWindowMakers {
  // The file import window; its employer-file requests open the employer
  // editor at that file.
  std::function<std::unique_ptr<TKIVUBaseForm>(QWidget* aOwner,
                                               std::function<void(int aEmployerFileID)> aEditEmployerFile)>
      FileImport;
  // The copy of clients from another client database, for that adviser.
  std::function<std::unique_ptr<TKIVUBaseForm>(QWidget* aOwner, int aAgentID)> DBImport;
  // The exchange window of the form-filling program.
  std::function<std::unique_ptr<TKIVUBaseForm>(QWidget* aOwner)> FormFiller;
};

// The program's makers, empty until the windows' libraries install them.
TImportWindowMakers& ImportWindowMakers();

}  // namespace kivu
