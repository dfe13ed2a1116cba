#include "ui/framework/long_run_guard.h"

#include "ui/framework/base_form.h"

namespace kivu {
namespace {

int gLongRuns = 0;

}  // namespace

bool LongRunInProgress() { return gLongRuns > 0; }

TLongRunGuard::TLongRunGuard() {
  ++gLongRuns;
  if (QWidget* main = ApplicationMainWindow()) {
    FMainWasEnabled = main->isEnabled();
    main->setEnabled(false);
  }
}

TLongRunGuard::~TLongRunGuard() {
  --gLongRuns;
  if (QWidget* main = ApplicationMainWindow()) main->setEnabled(FMainWasEnabled);
}

}  // namespace kivu
