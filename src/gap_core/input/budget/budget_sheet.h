#pragma once
// The budget as a protected spreadsheet the client fills in, and back: a
// hidden version row, an instruction row, the column headers, then one
// group row per category and its items, with only the amounts, notes and
// the names of renameable items open for editing. Both directions check a
// sheet against that layout before using it.
#include <stdexcept>
#include <string>

#include "gap_core/input/budget/retire_budget_rows.h"
#include "platform/sheet/sheet_cells.h"

namespace kivu {

// The export or the import cannot go on; the message is the user's.
class EBudgetSheetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TBudgetSheetOptions {
  bool IncludeNotes = false;
  // Only the rows with an amount, as the grid shows them under its filter.
  bool OnlyWithValues = false;
};

// The bounds of a client's sheet: far above any budget, far below harm.
sheet::TWorkbookLimits BudgetSheetLimits();

sheet::Document BudgetSheetDocument(const TRetireBudgetData& aData, const TBudgetSheetOptions& aOptions);
// Writes the sheet as XLSX; raises EBudgetSheetError when it does not check
// or cannot be written (no file is left then).
void ExportBudgetSheet(const TRetireBudgetData& aData, const TBudgetSheetOptions& aOptions,
                       const std::string& aFileName);
// The first misfit of the sheet with the layout; empty when it fits.
std::string VerifyBudgetSheet(const sheet::CellTable& aCells);
// Fills the budget from the sheet (XLSX or XLS): names of renameable items,
// amounts and notes; every item's configuration is cleared first when
// aResetValues. Raises EBudgetSheetError and leaves aData unchanged when the
// file cannot be read or does not check.
void ImportBudgetSheet(const std::string& aFileName, TRetireBudgetData& aData, bool aResetValues);

}  // namespace kivu
