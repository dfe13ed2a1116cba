#pragma once
// TdmPMaxData: the stand-alone Pension Max calculator's per-client row, the
// client's PensionInfo row (its Inflation and Settings columns). The Settings
// text is shared with the gap analysis, so a save replaces only the sections
// this calculator changed since it loaded and keeps every other section as
// stored at the moment of the save.
#include <cstdint>
#include <memory>
#include <string>

#include "db/access/db_dataset.h"
#include "shared/ini_file.h"

namespace kivu {

class TDBAccess;

class TdmPMaxData {
public:
  // aDB null: the main data module's database.
  explicit TdmPMaxData(TDBAccess* aDB = nullptr);
  ~TdmPMaxData();
  TdmPMaxData(const TdmPMaxData&) = delete;
  TdmPMaxData& operator=(const TdmPMaxData&) = delete;

  // Opens the client's row with the lowest Pension_Id, creating one with
  // the defaults of a new gap-analysis row when the client has none, and
  // loads its Settings text.
  void LoadData(std::int64_t aClientID);
  // Writes the Settings text when the merged text differs from the stored
  // one and posts a pending change of the row; a failure rolls back, keeps
  // the row's change pending and reaches the caller.
  void SaveData();
  // A change to the row has not been posted (or the last save failed).
  bool DataChanged() const;

  std::int64_t ClientID() const { return FClientID; }
  TMemIniFile& Settings() { return FSettings; }
  TDBDataSet& dsqPension() { return *FdsqPension; }

private:
  TDBAccess& DB() const;
  void CreateRow(std::int64_t aClientID);
  std::string StoredSettingsText();

  TDBAccess* FDB;
  std::unique_ptr<TDBDataSet> FdsqPension;
  TMemIniFile FSettings;
  std::string FLoadedSettings;
  std::int64_t FClientID = 0;
  bool FSaveFailed = false;
};

}  // namespace kivu
