// Upgrade step 1236: the report archive's CALCULATOR column holds the titles
// of the calculators of an archived report, joined by ", ". Databases made
// while the column was an INTEGER refused every archive insert; the column
// becomes VARCHAR(255), a number stored there turning into its text.
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TReportArchiveCalculatorText, 1236, "Report archive calculator titles",
                  private : bool CalculatorIsText(););

bool TReportArchiveCalculatorText::CalculatorIsText() {
  // 37 is the engine's VARCHAR.
  return ScalarInt("select iif(f.rdb$field_type = 37 and coalesce(f.rdb$character_length, 0) >= 255, 1, 0)"
                   " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                   " where rf.rdb$relation_name = 'REPORTARCHIVE' and rf.rdb$field_name = 'CALCULATOR'",
                   1) == 1;
}

bool TReportArchiveCalculatorText::RequiresUpdate() { return !CalculatorIsText(); }

void TReportArchiveCalculatorText::UpdateDB(const TDBUpdateStatusMsg&) {
  if (CalculatorIsText()) return;
  Exec("alter table REPORTARCHIVE alter column CALCULATOR type VARCHAR(255)");
}

}  // namespace

void AddDBUpdates1236(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TReportArchiveCalculatorText>());
}

}  // namespace kivu
