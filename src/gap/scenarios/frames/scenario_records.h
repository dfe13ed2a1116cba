#pragma once
// Writes what the projection holds (a scenario applied to it) into the
// client's records: the pension row, the client's and the spouse's person
// rows (with their plan prompts' stored values) and the special expenses'
// rows. A column is written only when it is empty or differs (numbers by more
// than 0.0001), so equal values leave a row as it was; a row is put into edit
// state before its first write. The rows reach the database when the client
// is saved.
namespace kivu {

class TDBDataSet;
class TGapScenarioConfig;

struct TScenarioRecordRows {
  TDBDataSet* Pension = nullptr;
  TDBDataSet* Client = nullptr;
  TDBDataSet* Spouse = nullptr;
  // The client's special expenses, one row each.
  TDBDataSet* SpecialExpenses = nullptr;
};

// The number of columns written.
int WriteScenarioToRecords(const TGapScenarioConfig& aConfig, const TScenarioRecordRows& aRows);

}  // namespace kivu
