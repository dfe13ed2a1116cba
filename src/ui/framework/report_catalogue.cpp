#include "ui/framework/report_catalogue.h"

#include "ui/framework/printable_form.h"

namespace kivu {

bool TfrmKIVUPrintables::SupportsAutoGenPreview() const {
  for (auto* w : *this)
    if (!w->ClassSupportsAutoGenPreview()) return false;
  return true;
}

}  // namespace kivu
