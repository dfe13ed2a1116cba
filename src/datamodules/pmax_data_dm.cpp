#include "datamodules/pmax_data_dm.h"

#include "db/access/db_access.h"
#include "db/access/db_connection.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/init/gap_info_init.h"
#include "datamodules/settings_sections_merge.h"
#include "datamodules/master_dm.h"

namespace kivu {

namespace {

void RollbackQuietly(TDBAccess& aDB) {
  try {
    aDB.IBConn().DefaultTransaction().Rollback();
  } catch (...) {  // the first error is the one the caller hears of
  }
}

bool Pending(const TDBDataSet& aDS) { return aDS.State() == dsEdit || aDS.State() == dsInsert; }

}  // namespace

TdmPMaxData::TdmPMaxData(TDBAccess* aDB) : FDB(aDB) {
  // The table holds one row per client; should a client have more, the
  // same one (the lowest key) is opened every time, as the gap analysis does.
  FdsqPension = DB().CreateDatasetSQL(
      nullptr, "select Pension_Id, Client_ID, Inflation, Settings from PensionInfo where Client_ID = :ClientID "
               "order by Pension_Id");
  FdsqPension->Name = "dsqPension";
}

TdmPMaxData::~TdmPMaxData() = default;

TDBAccess& TdmPMaxData::DB() const { return FDB ? *FDB : GetMasterDM().DBAccess(); }

bool TdmPMaxData::DataChanged() const { return FSaveFailed || Pending(*FdsqPension); }

void TdmPMaxData::CreateRow(std::int64_t aClientID) {
  TDBAccess& db = DB();
  auto tx = db.CreateTransaction(false);
  {
    auto insert = db.CreateDSQL(tx.get(), TDBAccess::BuildInsert("PensionInfo", TPensionInfoInit::Fields() +
                                                                                   ",Client_Id,Pension_Id"));
    TPensionInfoInit::Initialize(*insert);
    insert->ParamByName("Pension_Id").SetAsInteger(db.GeneratorValue("GEN_PENSION_ID", 1));
    insert->ParamByName("Client_Id").SetAsInteger(aClientID);
    insert->ExecSQL();
  }
  tx->Commit();
}

void TdmPMaxData::LoadData(std::int64_t aClientID) {
  TDBDataSet& ds = *FdsqPension;
  FClientID = aClientID;
  FSaveFailed = false;
  try {
    if (ds.Active()) ds.Close();
    ds.SetParam("ClientID", aClientID);
    ds.Open();
    if (ds.IsEmpty()) {
      ds.Close();
      CreateRow(aClientID);
      ds.Open();
    }
    DB().IBConn().DefaultTransaction().Commit();  // the row is buffered; no reading transaction stays open
  } catch (...) {
    RollbackQuietly(DB());
    throw;
  }
  ds.First();
  FSettings.Clear();
  const TDataSetField& settings = ds.FieldByName("Settings");
  if (!settings.IsNull()) FSettings.LoadFromText(settings.AsString());
  FLoadedSettings = FSettings.SaveToText();
}

std::string TdmPMaxData::StoredSettingsText() {
  std::string stored;
  const TDataSetField& id = FdsqPension->FieldByName("Pension_Id");
  if (id.IsNull()) return stored;
  std::unique_ptr<TDBCursor> cursor =
      DB().CreateCursor(nullptr, "select Settings from PensionInfo where Pension_Id = :PensionID");
  cursor->ParamByName("PensionID").SetAsInteger(id.AsInteger());
  cursor->Open();
  if (!cursor->Eof() && !cursor->FieldByName("Settings").IsNull()) stored = cursor->FieldByName("Settings").AsString();
  cursor->Close();
  return stored;
}

void TdmPMaxData::SaveData() {
  TDBDataSet& ds = *FdsqPension;
  if (!ds.Active() || ds.IsEmpty()) return;
  try {
    // Read again inside the save's transaction: the gap analysis may have
    // written its sections since this window loaded.
    const std::string stored = StoredSettingsText();
    const std::string merged = MergeSettingsSections(stored, FLoadedSettings, FSettings);
    if (merged != stored) {
      if (ds.State() == dsBrowse) ds.Edit();
      ds.FieldByName("Settings").SetAsString(merged);
    }
    if (Pending(ds)) ds.Post();
    DB().IBConn().DefaultTransaction().Commit();
  } catch (...) {
    RollbackQuietly(DB());
    FSaveFailed = true;
    throw;
  }
  FSaveFailed = false;
  FLoadedSettings = FSettings.SaveToText();
}

}  // namespace kivu
