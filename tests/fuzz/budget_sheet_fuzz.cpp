// A client's budget sheet (written to a scratch file) read as XLSX or XLS,
// checked against the budget layout and imported into a budget.
#include "fuzz_input.h"
#include "gap_core/input/budget/budget_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string& file = fuzz::WriteScratchFile("kivu-fuzz-budget", aData, aSize);
  TRetireBudgetData data;
  fuzz::Expect([&] { ImportBudgetSheet(file, data, aSize % 2 == 0); });
  fuzz::Expect([&] { VerifyBudgetSheet(sheet::CellTable(sheet::ReadWorkbook(file, {}, BudgetSheetLimits()))); });
  return 0;
}
