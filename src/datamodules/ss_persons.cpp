#include "datamodules/ss_persons.h"

#include <algorithm>
#include <string>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "shared/date_routines.h"

namespace kivu {

TSSDBPersons::TRow TSSDBPersons::Read(std::int64_t aClientID, TClientSpouse aCS) {
  TRow row;
  auto tx = FDB->CreateTransaction(true);
  {
    auto c = FDB->CreateCursor(tx.get(),
                               "select DOB, RETIREAGE, RETIREMONTH, SSMODELID from PERSONINFO "
                               "where CLIENT_ID=:ClientID and PERSON_TYPE_ID=:PersonType");
    c->ParamByName("ClientID").SetAsInteger(aClientID);
    c->ParamByName("PersonType").SetAsInteger(aCS);
    c->Open();
    if (!c->Eof()) {
      row.Exists = true;
      row.HasDOB = !c->Fields(0).IsNull();
      if (row.HasDOB) row.DOB = c->Fields(0).AsDateTime();
      if (!c->Fields(1).IsNull()) row.RetireAge = static_cast<int>(c->Fields(1).AsInteger());
      if (!c->Fields(2).IsNull()) row.RetireMonth = static_cast<int>(c->Fields(2).AsInteger());
      if (!c->Fields(3).IsNull()) row.SSModelID = static_cast<int>(c->Fields(3).AsInteger());
    }
  }
  tx->Commit();
  return row;
}

bool TSSDBPersons::HasSpouse(std::int64_t aClientID) { return Read(aClientID, csSpouse).Exists; }

TDateTime TSSDBPersons::DOB(std::int64_t aClientID, TClientSpouse aCS) {
  const TRow row = Read(aClientID, aCS);
  // As the main data module answers for a person without a birth date.
  return row.HasDOB ? row.DOB : EncodeDate(1980, 1, 1);
}

bool TSSDBPersons::SpouseDOBValid(std::int64_t aClientID) {
  const TRow row = Read(aClientID, csSpouse);
  return row.HasDOB && IsValidDOB(row.DOB);
}

double TSSDBPersons::RetireAgeDbl(std::int64_t aClientID, TClientSpouse aCS) {
  const TRow row = Read(aClientID, aCS);
  const TDateTime dob = row.HasDOB ? row.DOB : EncodeDate(1980, 1, 1);
  return CalculateAge(dob, CalculateDateOfRetire(dob, row.RetireAge, std::clamp(row.RetireMonth, 1, 12)));
}

int TSSDBPersons::SSModelID(std::int64_t aClientID) { return Read(aClientID, csClient).SSModelID; }

TSSMasterPersons::TSSMasterPersons(TdmMaster& aMaster) : FMaster(&aMaster), FOthers(aMaster.DBAccess()) {}

bool TSSMasterPersons::IsOpen(std::int64_t aClientID) const {
  return FMaster->ClientID() == aClientID && FMaster->dsqClient().Active();
}

bool TSSMasterPersons::HasSpouse(std::int64_t aClientID) {
  return IsOpen(aClientID) ? FMaster->HasSpouse() : FOthers.HasSpouse(aClientID);
}

TDateTime TSSMasterPersons::DOB(std::int64_t aClientID, TClientSpouse aCS) {
  return IsOpen(aClientID) ? FMaster->GetDOB(aCS) : FOthers.DOB(aClientID, aCS);
}

bool TSSMasterPersons::SpouseDOBValid(std::int64_t aClientID) {
  return IsOpen(aClientID) ? FMaster->SpouseDOBValid() : FOthers.SpouseDOBValid(aClientID);
}

double TSSMasterPersons::RetireAgeDbl(std::int64_t aClientID, TClientSpouse aCS) {
  if (!IsOpen(aClientID)) return FOthers.RetireAgeDbl(aClientID, aCS);
  return aCS == csSpouse ? FMaster->SpouseRetireAgeDbl() : FMaster->ClientRetireAgeDbl();
}

int TSSMasterPersons::SSModelID(std::int64_t aClientID) {
  if (!IsOpen(aClientID) || FMaster->dsqClient().IsEmpty()) return FOthers.SSModelID(aClientID);
  const TDataSetField* f = FMaster->dsqClient().FindField("SSModelID");
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : -1;
}

void TSSMasterPersons::PostPersons(std::int64_t aClientID) {
  if (IsOpen(aClientID)) FMaster->PostClientSpouseDS();
}

}  // namespace kivu
