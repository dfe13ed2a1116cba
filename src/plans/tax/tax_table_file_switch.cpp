#include "plans/tax/tax_table_file_switch.h"

#include "plans/tax/tax_table_manager.h"
#include "shared/cmdline.h"

namespace kivu {

void ApplyTaxTableFileSwitch() {
  std::string value = GetCmdLineValue("/TaxTableFile");
  if (value.empty()) return;
  TTaxTableManager& manager = GetTaxTableManager();
  manager.SetTaxTableFile(value);
  manager.SetTaxTableSource(ttsFile);
}

}  // namespace kivu
