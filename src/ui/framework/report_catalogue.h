#pragma once
// The report catalogue with the list of printable windows a print run uses.
#include <vector>

#include "reports/records/report_catalogue.h"

namespace kivu {

// Printable windows (not owned).
class TfrmKIVUPrintables : public std::vector<TfrmKIVUPrintable*> {
public:
  // Every window offers the automatic preview (true for an empty list).
  bool SupportsAutoGenPreview() const;
};

}  // namespace kivu
