#include "calculators/college_funding/model/college_funding_dm.h"

#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_record_text.h"
#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "datamodules/master_dm.h"

namespace kivu {

void LoadCollegeRecord(TDBAccess& aDB, std::int64_t aClientID, TCollegeFundingCalc& aCalc) {
  aCalc.Clear();
  bool found = false;
  std::string text;
  RunInTransaction(aDB, true, [&](TDBTransaction* aTx) {
    auto cursor = aDB.CreateCursor(aTx, "select Data from CollegeInfo where Client_Id=:Client_Id");
    cursor->ParamByName("Client_Id").SetAsInteger(aClientID);
    cursor->Open();
    if (!cursor->Eof()) {
      found = true;
      text = cursor->FieldByName("Data").AsString();
    }
  });
  if (found) LoadCollegeRecordText(aCalc, text);
  else aCalc.CreateDefaults();
}

void SaveCollegeRecord(TDBAccess& aDB, std::int64_t aClientID, const TCollegeFundingCalc& aCalc) {
  const std::string text = BuildCollegeRecordText(aCalc);
  RunInTransaction(aDB, false, [&](TDBTransaction* aTx) {
    auto cursor = aDB.CreateCursor(aTx, "select College_Id from CollegeInfo where Client_Id=:Client_Id");
    cursor->ParamByName("Client_Id").SetAsInteger(aClientID);
    cursor->Open();
    const bool exists = !cursor->Eof();
    cursor->Close();
    auto sql = aDB.CreateDSQL(aTx, exists ? TDBAccess::BuildUpdate("CollegeInfo", "Data", "Client_Id=:Client_Id")
                                          : TDBAccess::BuildInsert("CollegeInfo", "Data,Client_Id,College_Id"));
    if (!exists) sql->ParamByName("College_Id").SetAsInteger(aDB.GeneratorValue("GEN_COLLEGE_ID", 1));
    sql->ParamByName("Data").SetAsString(text);
    sql->ParamByName("Client_Id").SetAsInteger(aClientID);
    sql->ExecSQL();
  });
}

void TdmCollegeFunding::LoadData(TCollegeFundingCalc& aCalc) {
  TdmMaster& master = GetMasterDM();
  LoadCollegeRecord(master.DBAccess(), master.ClientID(), aCalc);
}

void TdmCollegeFunding::SaveData(const TCollegeFundingCalc& aCalc) {
  TdmMaster& master = GetMasterDM();
  SaveCollegeRecord(master.DBAccess(), master.ClientID(), aCalc);
}

void TdmCollegeFunding::PreparePrint() {
  if (FData) FReportData.PreparePrint(*FData, FGridData);
}

TdmCollegeFunding& GetCollegeFundingDM() {
  static TdmCollegeFunding module;
  return module;
}

}  // namespace kivu
