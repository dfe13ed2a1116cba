#pragma once
// Where a batch run sends each client's reports; shared by the report
// centre and the main window that drives the batch.
namespace kivu {

enum TKIVUBatchPrintOutput : int { tbpoPrinter, tbpoPreview, tbpoPDF };

}  // namespace kivu
