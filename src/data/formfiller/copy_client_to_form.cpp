#include "data/formfiller/copy_client_to_form.h"

#include "data/formfiller/form_filler_interfaces.h"
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"

namespace kivu {

namespace {

struct TEmployerAddress {
  std::string Name, Address, City, State, Zip;
};

TEmployerAddress EmployerOf(TDBAccess& aDB, std::int64_t aClientID, int aPersonType) {
  TEmployerAddress e;
  auto tx = aDB.CreateTransaction(true);
  auto c = aDB.CreateCursor(tx.get(),
                            "select ei.Employer_Name,ei.Address,ei.City,ei.State,ei.Zipcode from EmployerInfo ei "
                            "join PaycheckInfo pi on pi.Employer_Id=ei.Employer_Id "
                            "join PersonInfo p on p.Person_id=pi.Person_Id "
                            "where p.client_Id=:clientid and p.person_type_id=:persontype");
  c->ParamByName("clientid").SetAsInteger(aClientID);
  c->ParamByName("persontype").SetAsInteger(aPersonType);
  c->Open();
  if (!c->Eof()) {
    e.Name = c->Fields(0).AsString();
    e.Address = c->Fields(1).AsString();
    e.City = c->Fields(2).AsString();
    e.State = c->Fields(3).AsString();
    e.Zip = c->Fields(4).AsString();
  }
  return e;
}

std::string Shown(TDBDataSet& aDS, const char* aField) {
  if (!aDS.Active() || aDS.IsEmpty()) return {};
  TDataSetField* f = aDS.FindField(aField);
  return f ? f->DisplayText() : std::string();
}

std::string SexCode(TDBDataSet& aDS) {
  if (!aDS.Active() || aDS.IsEmpty()) return "F";
  TDataSetField* f = aDS.FindField("Gender_ID");
  return f && !f->IsNull() && f->AsInteger() == 1 ? "M" : "F";
}

}  // namespace

std::string AddressLine(const std::string& aAddress, int aLine) {
  std::size_t start = 0;
  for (int line = 0;; ++line) {
    std::size_t end = aAddress.find('\n', start);
    std::string text = aAddress.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (line == aLine) return text;
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

TCopyToFormResult CopyClientToFormFillers(TdmMaster& aMaster, IFormFillerForm& aForm) {
  try {
    aForm.InitializeData();
  } catch (const std::exception& e) {
    return {false, std::string("Exception occurred initializing data: ") + e.what()};
  }
  try {
    aForm.SetHostName("Larvenne");
    aForm.SetAllowedForms("");
    aForm.SetAllowSaveBacks(false);
    aForm.SetField("DataPersistence", "1");

    TDBDataSet& master = aMaster.dsqMaster();
    TDBDataSet& client = aMaster.dsqClient();
    TDBDataSet& spouse = aMaster.dsqSpouse();
    const std::int64_t clientID = aMaster.ClientID();
    const std::string address = aMaster.ClientAddress();
    const int marital = master.Active() && !master.IsEmpty() && master.FindField("MARITAL_STATUS")
                            ? static_cast<int>(master.FieldByName("MARITAL_STATUS").AsInteger())
                            : 0;
    const TEmployerAddress clientEmployer = EmployerOf(aMaster.DBAccess(), clientID, 0);
    const TEmployerAddress spouseEmployer = EmployerOf(aMaster.DBAccess(), clientID, 1);

    auto set = [&](const char* aName, const std::string& aValue) { aForm.SetField(aName, aValue); };
    set("client_id", Shown(master, "Client_ID"));
    set("AssignedRep", Shown(master, "REPRESENTATIVE"));
    set("ClientSex", SexCode(client));
    set("ClientFirstName", Shown(master, "FIRSTNAME"));
    set("ClientMi", Shown(client, "MIDDLE_INITIAL"));
    set("ClientLastName", Shown(master, "LastName"));
    set("ClientSSN", Shown(master, "SSN"));
    set("ClientDOB", Shown(client, "DOB"));
    set("ClientAddress", AddressLine(address, 0));
    set("ClientApt", AddressLine(address, 1));
    set("ClientCity", Shown(master, "City"));
    set("ClientState", Shown(master, "State"));
    set("ClientZip", Shown(master, "Zip"));
    set("ClientNumber", Shown(master, "CLIENT_NUMBER"));
    set("ClientHomePhone", Shown(master, "HOMEPHONE"));
    set("ClientCellPhone", Shown(client, "CELLPHONE"));
    set("ClientEmployerPhone", Shown(client, "WORKPHONE"));
    set("ClientEmployerPhoneext", Shown(client, "WORKPHONEEXT"));
    set("MarStat", marital == 1 ? "S" : "M");
    set("ClientCitizenship", Shown(client, "CITIZENSHIP"));
    set("ClientCountry", Shown(client, "COUNTRY_OF_RES"));
    set("ClientEmail", Shown(client, "EMail"));
    set("ClientSalutation", Shown(client, "Salutation"));
    set("ClientEmployerName", clientEmployer.Name);
    set("ClientEmployerAddress", AddressLine(clientEmployer.Address, 0));
    set("ClientEmployerSuite", AddressLine(clientEmployer.Address, 1));
    set("ClientEmployerCity", clientEmployer.City);
    set("ClientEmployerState", clientEmployer.State);
    set("ClientEmployerZip", clientEmployer.Zip);
    set("SpouseLastName", Shown(master, "SPOUSE_LASTNAME"));
    set("SpouseFirstName", Shown(master, "SpouseName"));
    set("SpouseMi", Shown(spouse, "MIDDLE_INITIAL"));
    set("SpouseDOB", Shown(spouse, "DOB"));
    set("SpouseSSN", Shown(master, "SPOUSE_SSN"));
    set("SpouseCellPhone", Shown(spouse, "CELLPHONE"));
    set("SpouseSex", SexCode(spouse));
    set("SpouseEmployerName", spouseEmployer.Name);
    set("SpouseEmployerAddress", AddressLine(spouseEmployer.Address, 0));
    set("SpouseEmployerSuite", AddressLine(spouseEmployer.Address, 1));
    set("SpouseEmployerCity", spouseEmployer.City);
    set("SpouseEmployerState", spouseEmployer.State);
    set("SpouseEmployerZip", spouseEmployer.Zip);
    set("SpouseEmployerPhone", Shown(spouse, "WORKPHONE"));
    set("SpouseEmployerphoneext", Shown(spouse, "WORKPHONEEXT"));
    set("SpouseCitizenShip", Shown(spouse, "CITIZENSHIP"));
    set("SpouseCountry", Shown(spouse, "COUNTRY_OF_RES"));
    set("SpouseEmail", Shown(spouse, "EMail"));
    set("SpouseSalutation", Shown(spouse, "Salutation"));
    aForm.Execute();
  } catch (const std::exception& e) {
    return {false, std::string("There was an error executing Form Filler connection: ") + e.what()};
  }
  return {};
}

}  // namespace kivu
