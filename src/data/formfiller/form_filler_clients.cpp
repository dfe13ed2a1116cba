#include "data/formfiller/form_filler_clients.h"

#include "data/formfiller/form_filler.h"
#include "db/access/db_access.h"
#include "datamodules/init/person_info_init.h"
#include "datamodules/master_dm.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kClientColumns =
    "Client_Id,Representative,City,Firstname,HomePhone,Lastname,Address,Zip,State,Marital_Status,Client_Number,"
    "SSN,SpouseName,Spouse_LastName,Spouse_SSN,Created_Datetime,Updated_Datetime";

TFFPerson ReadPerson(TDBCursor& c) {
  TFFPerson p;
  p.CellPhone = c.FieldByName("CellPhone").AsString();
  p.Citizenship = c.FieldByName("CitizenShip").AsString();
  p.CountryOfRes = c.FieldByName("Country_Of_Res").AsString();
  p.Dob = c.FieldByName("Dob").IsNull() ? 0 : c.FieldByName("Dob").AsDateTime();
  p.Email = c.FieldByName("Email").AsString();
  p.MiddleInitial = c.FieldByName("Middle_Initial").AsString();
  p.Salutation = c.FieldByName("Salutation").AsString();
  p.GenderId = static_cast<int>(c.FieldByName("Gender_Id").AsInteger());
  p.PersonTypeId = static_cast<int>(c.FieldByName("Person_Type_Id").AsInteger());
  return p;
}

void SetPersonParams(TDBStatement& s, const TFFPerson& p, std::int64_t aClientID, std::int64_t aPersonID,
                     int aPersonType) {
  s.ParamByName("CellPhone").SetAsString(p.CellPhone);
  s.ParamByName("Citizenship").SetAsString(p.Citizenship);
  s.ParamByName("Country_Of_Res").SetAsString(p.CountryOfRes);
  // A person whose birth date the other program does not know keeps a new
  // person's default rather than day 0, a false date.
  if (p.Dob != 0) s.ParamByName("DOB").SetAsDateTime(p.Dob);
  s.ParamByName("Email").SetAsString(p.Email);
  s.ParamByName("Middle_Initial").SetAsString(p.MiddleInitial);
  s.ParamByName("Salutation").SetAsString(p.Salutation);
  s.ParamByName("Gender_Id").SetAsInteger(p.GenderId == 1 ? 1 : 0);
  s.ParamByName("Client_Id").SetAsInteger(aClientID);
  s.ParamByName("Person_Id").SetAsInteger(aPersonID);
  s.ParamByName("Person_Type_Id").SetAsInteger(aPersonType);
}

}  // namespace

std::vector<TFFClient> LoadProgramClients(TDBAccess& aDB) {
  std::vector<TFFClient> result;
  auto tx = aDB.CreateTransaction(true);
  auto c = aDB.CreateCursor(tx.get(), std::string("select ") + kClientColumns + " from ClientInfo order by Client_Id");
  for (c->Open(); !c->Eof(); c->Next()) {
    TFFClient r;
    r.ClientId = c->FieldByName("Client_Id").AsInteger();
    r.Representative = c->FieldByName("Representative").AsString();
    r.City = c->FieldByName("City").AsString();
    r.Firstname = c->FieldByName("Firstname").AsString();
    r.HomePhone = c->FieldByName("HomePhone").AsString();
    r.Lastname = c->FieldByName("Lastname").AsString();
    r.Address = c->FieldByName("Address").AsString();
    r.Zip = c->FieldByName("Zip").AsString();
    r.State = c->FieldByName("State").AsString();
    r.MaritalStatus = static_cast<int>(c->FieldByName("Marital_Status").AsInteger());
    r.ClientNumber = c->FieldByName("Client_Number").AsString();
    r.SSN = c->FieldByName("SSN").AsString();
    r.SpouseName = c->FieldByName("SpouseName").AsString();
    r.SpouseLastname = c->FieldByName("Spouse_LastName").AsString();
    r.SpouseSSn = c->FieldByName("Spouse_SSN").AsString();
    r.CreatedDatetime = c->FieldByName("Created_Datetime").AsDateTime();
    r.UpdatedDatetime = c->FieldByName("Updated_Datetime").AsDateTime();
    result.push_back(std::move(r));
  }
  return result;
}

TKIVUFullClient GetFullClient(TDBAccess& aDB, const TFFClient& aClient) {
  TKIVUFullClient result;
  result.ClientHH() = aClient;
  bool hasClient = false;
  auto tx = aDB.CreateTransaction(true);
  auto c = aDB.CreateCursor(tx.get(),
                            "select CellPhone,CitizenShip,Country_Of_Res,Dob,Email,Middle_Initial,Salutation,Gender_Id,"
                            "Person_Type_Id from PersonInfo where Client_Id=:ClientId");
  c->ParamByName("ClientId").SetAsInteger(aClient.ClientId);
  for (c->Open(); !c->Eof(); c->Next()) {
    TFFPerson p = ReadPerson(*c);
    if (p.PersonTypeId == 0 && !hasClient) {
      result.PersonHH() = p;
      hasClient = true;
    } else if (p.PersonTypeId == 1 && !result.Spouse()) {
      result.AddSpouse() = p;
    }
  }
  return result;
}

std::vector<TFFClient> AddFormFillerClientsToDB(TDBAccess& aDB, int aAgentID,
                                                 const std::vector<const TKIVUFullClient*>& aClients,
                                                 const TFormFillerProgress& aProgress) {
  std::vector<TFFClient> added;
  auto tx = aDB.CreateTransaction(false);
  auto client = aDB.CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("ClientInfo",
                                       "Address,Representative,City,Firstname,HomePhone,Lastname,Zip,State,"
                                       "Marital_Status,Client_Number,SSN,SpouseName,Spouse_LastName,Spouse_SSN,"
                                       "Created_Datetime,Updated_Datetime,Encrypted,Agent_Id,Client_Id"));
  auto person = aDB.CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("PersonInfo", TPersonInfoInit::Fields() + ",Client_Id,Person_Id,Person_Type_Id"));
  client->Prepare();
  person->Prepare();
  const int total = static_cast<int>(aClients.size());
  for (int k = 1; k <= total; ++k) {
    if (aProgress) aProgress(k, total);
    const TKIVUFullClient& record = *aClients[static_cast<std::size_t>(k - 1)];
    const TFFClient& c = record.ClientHH();
    const std::int64_t clientID = aDB.GeneratorValue("GEN_CLIENT_ID", 1);
    client->ParamByName("Address").SetAsString(c.Address);
    client->ParamByName("Representative").SetAsString(c.Representative);
    client->ParamByName("City").SetAsString(c.City);
    client->ParamByName("Firstname").SetAsString(c.Firstname);
    client->ParamByName("HomePhone").SetAsString(c.HomePhone);
    client->ParamByName("Lastname").SetAsString(c.Lastname);
    client->ParamByName("Zip").SetAsString(c.Zip);
    client->ParamByName("State").SetAsString(c.State);
    client->ParamByName("Marital_Status").SetAsInteger(c.MaritalStatus == 1 ? 1 : 0);
    client->ParamByName("Client_Number").SetAsString(c.ClientNumber);
    client->ParamByName("SSN").SetAsString(c.SSN);
    client->ParamByName("SpouseName").SetAsString(c.SpouseName);
    client->ParamByName("Spouse_LastName").SetAsString(c.SpouseLastname);
    client->ParamByName("Spouse_SSN").SetAsString(c.SpouseSSn);
    client->ParamByName("Created_Datetime").SetAsDateTime(c.CreatedDatetime);
    client->ParamByName("Updated_Datetime").SetAsDateTime(c.UpdatedDatetime);
    client->ParamByName("Encrypted").SetAsString("F");
    client->ParamByName("Agent_Id").SetAsInteger(aAgentID);
    client->ParamByName("Client_Id").SetAsInteger(clientID);
    client->ExecSQL();

    TPersonInfoInit::Initialize(*person);
    SetPersonParams(*person, record.PersonHH(), clientID, aDB.GeneratorValue("GEN_PERSON_ID", 1), 0);
    person->ExecSQL();
    if (const TFFPerson* spouse = record.Spouse()) {
      TPersonInfoInit::Initialize(*person);
      SetPersonParams(*person, *spouse, clientID, aDB.GeneratorValue("GEN_PERSON_ID", 1), 1);
      person->ExecSQL();
    }
    TFFClient row = c;
    row.ClientId = clientID;
    added.push_back(std::move(row));
  }
  client.reset();
  person.reset();
  tx->Commit();
  return added;
}

TKIVUClientsDataSource::TKIVUClientsDataSource(std::vector<TFFClient> aClients)
    : FClientList(std::move(aClients)), FCheckedList(FClientList.size(), false) {}

void TKIVUClientsDataSource::AddItem(const TFFClient& aClient) {
  FClientList.push_back(aClient);
  FCheckedList.push_back(false);
  DataChanged();
}

bool TKIVUClientsDataSource::CheckName(const std::string& aLastName, const std::string& aFirstName) const {
  for (const TFFClient& c : FClientList)
    if (SameText(c.Lastname, aLastName) && SameText(c.Firstname, aFirstName)) return true;
  return false;
}

void TKIVUClientsDataSource::SetChecked(int aIndex, bool aChecked) {
  FCheckedList.at(static_cast<std::size_t>(aIndex)) = aChecked;
}

int TKIVUClientsDataSource::CheckedCount() const {
  int n = 0;
  for (bool b : FCheckedList) n += b ? 1 : 0;
  return n;
}

void TKIVUClientsDataSource::UncheckAll() {
  FCheckedList.assign(FClientList.size(), false);
  DataChanged();
}

Variant TKIVUClientsDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord >= RecordCount()) return {};
  const TFFClient& c = FClientList[static_cast<std::size_t>(aRecord)];
  switch (aItem) {
    case ciChecked: return static_cast<bool>(FCheckedList[static_cast<std::size_t>(aRecord)]);
    case ciClientID: return c.ClientId;
    case ciLastName: return c.Lastname;
    case ciFirstName: return c.Firstname;
    case ciSSN: return SSNDisplayText(c.SSN);
    case ciSpouseName: return c.SpouseName;
    case ciAddress: return c.Address;
    default: return {};
  }
}

bool TKIVUClientsDataSource::SetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem,
                                      const Variant& aValue) {
  if (aRecord < 0 || aRecord >= RecordCount() || aItem != ciChecked) return false;
  FCheckedList[static_cast<std::size_t>(aRecord)] = VarToBoolDef(aValue, false);
  return true;
}

void TFormFillerClientsSource::Fit() const { FChecked.resize(static_cast<std::size_t>(FLink.RecordCount()), false); }

bool TFormFillerClientsSource::GetChecked(int aIndex) const {
  Fit();
  return aIndex >= 0 && aIndex < RecordCount() && FChecked[static_cast<std::size_t>(aIndex)];
}

void TFormFillerClientsSource::SetChecked(int aIndex, bool aChecked) {
  Fit();
  FChecked.at(static_cast<std::size_t>(aIndex)) = aChecked;
}

int TFormFillerClientsSource::CheckedCount() const {
  Fit();
  int n = 0;
  for (bool b : FChecked) n += b ? 1 : 0;
  return n;
}

void TFormFillerClientsSource::UncheckAll() {
  FChecked.assign(static_cast<std::size_t>(FLink.RecordCount()), false);
  griddata::GridDataSource::DataChanged();
}

void TFormFillerClientsSource::DataChanged() {
  Fit();
  griddata::GridDataSource::DataChanged();
}

int TFormFillerClientsSource::RecordCount() const { return FLink.RecordCount(); }

Variant TFormFillerClientsSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord >= RecordCount()) return {};
  const TFFClient& c = FLink.GetRecord(static_cast<int>(aRecord)).ClientHH();
  switch (aItem) {
    case fiChecked: return GetChecked(static_cast<int>(aRecord));
    case fiLastName: return c.Lastname;
    case fiFirstName: return c.Firstname;
    case fiSSN: return SSNDisplayText(c.SSN);
    case fiSpouseName: return c.SpouseName;
    case fiAddress: return c.Address;
    default: return {};
  }
}

bool TFormFillerClientsSource::SetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem,
                                        const Variant& aValue) {
  if (aRecord < 0 || aRecord >= RecordCount() || aItem != fiChecked) return false;
  SetChecked(static_cast<int>(aRecord), VarToBoolDef(aValue, false));
  return true;
}

}  // namespace kivu
