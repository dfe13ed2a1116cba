#pragma once
// A client's row of TaxDeferralInfo: one editable data set selected by the
// client's key, so that no other client's row is ever loaded or edited.
// A client without a row gets one with the calculator's defaults, stored
// when the client is saved.
#include <cstdint>
#include <memory>

namespace kivu {

class TDBAccess;
class TDBDataSet;
class TTaxProductComparison;

class TdmTaxDefer {
public:
  explicit TdmTaxDefer(TDBAccess& aDB);
  ~TdmTaxDefer();

  void OpenTables() {}
  // The client's row, appended with the defaults when there is none; null
  // numeric columns read as 0 (which counts as a change).
  void LoadClient(std::int64_t aClientID);
  // Posts and commits the row when it was changed or is new.
  void SaveClient();
  // Drops the changes of the loaded row.
  void CancelChanges();
  bool DataChanged() const;
  TDBDataSet& SourceDataset() const { return *FDataset; }
  std::int64_t ClientID() const { return FClientID; }

  // The row's inputs into the model (the paycheck inputs for deposits of a
  // paycheck share, the deposit inputs otherwise).
  void ApplyTo(TTaxProductComparison& aCalc) const;

private:
  void NewRecord(TDBDataSet& aDS);

  TDBAccess& FDB;
  std::unique_ptr<TDBDataSet> FDataset;
  std::int64_t FClientID = 0;
};

}  // namespace kivu
