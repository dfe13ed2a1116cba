// The open client file: its three data sets, opening and adding clients and
// persons, the spouse switch, saving and deleting clients.
#include "datamodules/master_dm.h"
#include "shared/rtl/class_name.h"


#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "db/access/db_types.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/person_info_init.h"
#include "datamodules/client_spouse_name.h"
#include "datamodules/master_report_pipelines.h"
#include "datamodules/user_prompts.h"
#include "plans/pension_manager.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "settings/system_setup.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"
#include "settings/report_defs.h"

namespace kivu {

namespace {

TDefaultRiskProfileSource& RiskProfileSource() {
  static TDefaultRiskProfileSource source;
  return source;
}

const std::vector<std::string> kMasterFields = {
    "Client_Id",  "Agent_Id",        "FirstName",  "SpouseName",       "LastName",       "SSN",
    "Created_DateTime", "Updated_DateTime", "Address", "City",        "State",          "Zip",
    "HomePhone",  "Fax",             "Encrypted",  "Marital_Status",   "Spouse_SSN",     "Spouse_LastName",
    "Representative", "Client_Number", "RiskProfile_Id", "ImportID"};

const char* const kLeftAlignedPersonFields[] = {
    "PensionPlan_Id", "PaycheckValue",  "FedEmployeeType_Id", "FedRetirementType_Id", "FedTSPModel_Id",
    "DCTransferMethod_Id", "FedDistStartMethod_Id", "SSWEPYears", "SSIncomeYears", "RaiseMethod_Id",
    "DBCOLAIncMethod_Id", "DBCOLAIncFreq_Id", "DBMaxCOLARate", "DBPercentOfCOLA", "DBFixedCOLARate", "Raises",
    "DCRate", "DCRothPreRetireRate", "SSMinimumAnnualRaise"};

constexpr double kSameDay = 0.0001;

// The exception's class name without its namespace, for the user's report.
std::string ExceptionClassName(const std::exception& aError) { return ShortClassName(typeid(aError)); }

// Writes a date into the field unless it already holds it.
void SetDateIfDiffers(TDataSetField& aField, TDateTime aValue) {
  if (!aField.IsNull() && std::fabs(aField.AsDateTime() - aValue) <= kSameDay) return;
  aField.SetAsDateTime(aValue);
}

// A person table may hold a data column of a calculated field's name (an
// older FIRSTNAME); only calculated fields are written.
TDataSetField* CalcField(TDBDataSet& aDS, const char* aName) {
  TDataSetField* f = aDS.FindField(aName);
  return f && f->Calculated() ? f : nullptr;
}

void SetCalc(TDBDataSet& aDS, const char* aName, TDataSetValue aValue) {
  if (TDataSetField* f = CalcField(aDS, aName)) f->SetValue(std::move(aValue));
}

void EditIfBrowsing(TDBDataSet& aDS) {
  if (aDS.State() == dsBrowse) aDS.Edit();
}

bool Editing(const TDBDataSet& aDS) { return aDS.State() == dsEdit || aDS.State() == dsInsert; }

TDBAccess*& MasterDBAccess() {
  static TDBAccess* access = nullptr;
  return access;
}

std::unique_ptr<TdmMaster>& MasterDM() {
  static std::unique_ptr<TdmMaster> module;
  return module;
}

}  // namespace

void SetDefaultRiskProfileSource(TDefaultRiskProfileSource aSource) { RiskProfileSource() = std::move(aSource); }

std::optional<int> InstalledDefaultRiskProfileID() {
  const TDefaultRiskProfileSource& source = RiskProfileSource();
  return source ? source() : std::nullopt;
}

std::string SSNDisplayText(const std::string& aStored) {
  const std::string text = Trim(aStored);
  return text.size() > 5 ? MaskLastFourDigits(text) : text;
}

TdmMaster::TdmMaster(TDBAccess& aDBAccess) : FDBAccess(&aDBAccess), FReportDef(std::make_unique<TReportDef>()) {
  CreateObjectDatasets();
  FReportPipelines = std::make_unique<TMasterReportPipelines>(*this);
}

TdmMaster::~TdmMaster() {
  FReportPipelines.reset();
  // The details first: they observe the master.
  FSpouse.reset();
  FClient.reset();
  FMaster.reset();
}

void TdmMaster::CreateObjectDatasets() {
  FMaster = FDBAccess->CreateDataset(nullptr, "CLIENTINFO", kMasterFields, "");
  FMaster->Name = "dsqMaster";
  FClient = FDBAccess->CreateDataset(nullptr, "PERSONINFO", "Person_Type_Id=0 and client_Id=:client_Id");
  FClient->Name = "dsqClient";
  FSpouse = FDBAccess->CreateDataset(nullptr, "PERSONINFO", "person_type_Id=1 and Client_Id=:client_Id");
  FSpouse->Name = "dsqSpouse";
  FDatasets = {FMaster.get(), FClient.get(), FSpouse.get()};
  FClient->SetMasterSource(FMaster.get());
  FSpouse->SetMasterSource(FMaster.get());
  FMaster->OnNewRecord = [this](TDBDataSet& aDS) { MasterNewRecord(aDS); };
  FMaster->OnCalcFields = [this](TDBDataSet& aDS) { MasterCalcFields(aDS); };
  for (TDBDataSet* person : {FClient.get(), FSpouse.get()}) {
    person->OnNewRecord = [this](TDBDataSet& aDS) { PersonNewRecord(aDS); };
    person->OnCalcFields = [this](TDBDataSet& aDS) { PersonCalcFields(aDS); };
  }
}

void TdmMaster::AddMasterFields() {
  TDBAccess::CreateCalculatedField(*FMaster, TDBFieldKind::String, "FullName", "Full Name", 60);
  TDBAccess::CreateCalculatedField(*FMaster, TDBFieldKind::String, "CityStateZip", "City, State  Zip", 50);
  TDBAccess::CreateCalculatedField(*FMaster, TDBFieldKind::String, "FullAddress", "FullAddress", 255);
  TDBAccess::CreateCalculatedField(*FMaster, TDBFieldKind::String, "ClientAndSpouseName", "ClientAndSpouseName", 60);
}

void TdmMaster::AddPersonFields(TDBDataSet& aDS) {
  TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::String, "FullName", "FullName", 25);
  TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::String, "FirstName", "FirstName", 25);
  for (const char* name : {"RetireAgeCalc", "CurrAgeCalc"}) {
    if (TDataSetField* f = TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::Float, name, name, 0))
      f->DisplayFormat = "#,0.00";
  }
  TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::DateTime, "RetireDateCalc", "RetireDateCalc", 0);
  if (TDataSetField* f =
          TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::Float, "YearsUntilRetireCalc", "YearsUntilRetireCalc", 0))
    f->DisplayFormat = ",0.00";
  for (const char* name : {"CurrAgeDescripCalc", "RetireAgeDescrip", "YearsUntilRetireDescrip"})
    TDBAccess::CreateCalculatedField(aDS, TDBFieldKind::String, name, name, 0);
}

void TdmMaster::MasterNewRecord(TDBDataSet& aDS) {
  aDS.FieldByName("Agent_Id").SetAsInteger(FAgentID);
  if (const TDefaultRiskProfileSource& source = RiskProfileSource()) {
    if (const std::optional<int> id = source()) aDS.FieldByName("RISKPROFILE_ID").SetAsInteger(*id);
  }
}

void TdmMaster::MasterCalcFields(TDBDataSet& aDS) {
  const std::string first = aDS.FieldByName("FirstName").AsString();
  const std::string last = aDS.FieldByName("LastName").AsString();
  aDS.FieldByName("FullName").SetAsString(first + " " + last);
  aDS.FieldByName("CityStateZip")
      .SetAsString(FormatCityStateZip(aDS.FieldByName("City").AsString(), aDS.FieldByName("State").AsString(),
                                      aDS.FieldByName("Zip").AsString()));
  aDS.FieldByName("FullAddress")
      .SetAsString(FormatFullAddress(aDS.FieldByName("Address").AsString(), aDS.FieldByName("City").AsString(),
                                     aDS.FieldByName("State").AsString(), aDS.FieldByName("Zip").AsString()));
  aDS.FieldByName("ClientAndSpouseName")
      .SetAsString(ComposeClientSpouseName(first, last, aDS.FieldByName("SpouseName").AsString(),
                                           aDS.FieldByName("SPOUSE_LASTNAME").AsString()));
}

std::string TdmMaster::ClientSpouseName() {
  if (!FMaster->Active()) return FLastClientSpouseName;
  FLastClientSpouseName = ComposeClientSpouseName(
      FMaster->FieldByName("FirstName").AsString(), FMaster->FieldByName("LastName").AsString(),
      FMaster->FieldByName("SpouseName").AsString(), FMaster->FieldByName("SPOUSE_LASTNAME").AsString());
  return FLastClientSpouseName;
}

std::string TdmMaster::FullAddress() const {
  if (!FMaster->Active()) return {};
  return FormatFullAddress(FMaster->FieldByName("Address").AsString(), FMaster->FieldByName("City").AsString(),
                           FMaster->FieldByName("State").AsString(), FMaster->FieldByName("Zip").AsString());
}

void TdmMaster::PersonCalcFields(TDBDataSet& aDS) {
  if (!FAllowFieldCalcs) return;
  const bool spouse = &aDS == FSpouse.get();
  const std::string last = FMaster->Active() ? FMaster->FieldByName("LastName").AsString() : std::string();
  const std::string first =
      FMaster->Active() ? FMaster->FieldByName(spouse ? "SpouseName" : "FirstName").AsString() : std::string();
  SetCalc(aDS, "FullName", Trim(first) + " " + last);
  SetCalc(aDS, "FirstName", first);

  const bool fractional = NewRowSettings<TSystemSetup>("System").ShowFractionalMonthsInYearDescrip();
  const TDateTime today = Date();
  const TDateTime dob = aDS.FieldByName("DOB").AsDateTime();
  const double currentAge = CalculateAge(dob, today);
  SetCalc(aDS, "CurrAgeCalc", currentAge);
  SetCalc(aDS, "CurrAgeDescripCalc", GetYearsDescription(currentAge, true, fractional, true));
  // A stored month outside 1 to 12 has no retirement date: the fields stay empty.
  TDateTime retireDate = 0;
  try {
    retireDate = PersonRetireDate(aDS);
  } catch (const EConvertError&) {
    for (const char* name : {"RetireDateCalc", "RetireAgeCalc", "YearsUntilRetireCalc", "RetireAgeDescrip",
                             "YearsUntilRetireDescrip"})
      if (TDataSetField* f = CalcField(aDS, name)) f->Clear();
    return;
  }
  const double retireAge = CalculateYears(dob, retireDate);
  const double untilRetire = today < retireDate ? CalculateAge(today, retireDate) : 0.0;
  SetCalc(aDS, "RetireDateCalc", retireDate);
  SetCalc(aDS, "RetireAgeCalc", retireAge);
  SetCalc(aDS, "YearsUntilRetireCalc", untilRetire);
  SetCalc(aDS, "RetireAgeDescrip", GetYearsDescription(retireAge, true, fractional, true));
  SetCalc(aDS, "YearsUntilRetireDescrip", GetYearsDescription(untilRetire, true, fractional, true));
}

TDateTime TdmMaster::PersonRetireDate(const TDBDataSet& aDS) {
  auto& ds = const_cast<TDBDataSet&>(aDS);
  return CalculateDateOfRetire(ds.FieldByName("DOB").AsDateTime(),
                               static_cast<int>(ds.FieldByName("RetireAge").AsInteger()),
                               static_cast<int>(ds.FieldByName("RetireMonth").AsInteger()));
}

void TdmMaster::PersonNewRecord(TDBDataSet& aDS) {
  ++FSettingSpouseDOB;
  struct TGuard {
    int& Counter;
    ~TGuard() { --Counter; }
  } guard{FSettingSpouseDOB};
  TPersonInfoInit::Initialize(aDS);
  aDS.FieldByName("Person_Id").SetAsInteger(FDBAccess->GeneratorValue("GEN_PERSON_ID", 1));
  aDS.FieldByName("Client_Id").SetAsInteger(FClientID);
  if (&aDS == FSpouse.get()) {
    aDS.FieldByName("PERSON_TYPE_ID").SetAsInteger(csSpouse);
    aDS.FieldByName("GENDER_ID").SetAsInteger(1 - GetGender(csClient));
    if (FClient->Active() && !FClient->IsEmpty() && !FClient->FieldByName("SpouseDOB").IsNull())
      SetDateIfDiffers(aDS.FieldByName("DOB"), FClient->FieldByName("SpouseDOB").AsDateTime());
  } else {
    aDS.FieldByName("PERSON_TYPE_ID").SetAsInteger(csClient);
  }
}

void TdmMaster::SpouseDOBChange() {
  if (FSettingSpouseDOB > 0) return;
  ++FSettingSpouseDOB;
  struct TGuard {
    int& Counter;
    ~TGuard() { --Counter; }
  } guard{FSettingSpouseDOB};
  if (!FClient->Active() || FClient->IsEmpty()) return;
  TDataSetField& dob = FSpouse->FieldByName("DOB");
  TDataSetField& spouseDOB = FClient->FieldByName("SpouseDOB");
  if (!dob.IsNull() && IsValidDOB(dob.AsDateTime())) {
    if (spouseDOB.IsNull() || std::fabs(spouseDOB.AsDateTime() - dob.AsDateTime()) > kSameDay) {
      EditIfBrowsing(*FClient);
      spouseDOB.SetAsDateTime(dob.AsDateTime());
    }
  } else if (!spouseDOB.IsNull()) {
    EditIfBrowsing(*FClient);
    spouseDOB.Clear();
  }
}

void TdmMaster::ClientSpouseDOBChange() {
  if (FSettingSpouseDOB > 0) return;
  ++FSettingSpouseDOB;
  struct TGuard {
    int& Counter;
    ~TGuard() { --Counter; }
  } guard{FSettingSpouseDOB};
  TDataSetField& spouseDOB = FClient->FieldByName("SpouseDOB");
  if (!FSpouse->Active() || FSpouse->IsEmpty() || spouseDOB.IsNull()) return;
  TDataSetField& dob = FSpouse->FieldByName("DOB");
  if (!dob.IsNull() && std::fabs(dob.AsDateTime() - spouseDOB.AsDateTime()) <= kSameDay) return;
  EditIfBrowsing(*FSpouse);
  dob.SetAsDateTime(spouseDOB.AsDateTime());
}

void TdmMaster::LoadFile(std::int64_t aClientID) {
  FClientID = aClientID;
  {
    auto tx = FDBAccess->CreateTransaction(false);
    auto c = FDBAccess->CreateCursor(tx.get(), "select * from clientinfo where client_Id=:clientid");
    c->ParamByName("clientid").SetAsInteger(aClientID);
    c->Open();
    if (c->Eof()) {
      c = FDBAccess->CreateCursor(tx.get(), "select Client_Id from clientinfo order by client_id");
      c->Open();
      if (c->Eof()) {
        auto ins = FDBAccess->CreateDSQL(tx.get(),
                                         "insert into clientinfo (Agent_Id, FirstName, LastName, SSN, Encrypted) "
                                         "values (:agentid,:firstname,:lastname,:ssn,:encrypted)");
        ins->ParamByName("agentid").SetAsInteger(FAgentID);
        ins->ParamByName("firstname").SetAsString("Jane");
        ins->ParamByName("lastname").SetAsString("Doe");
        ins->ParamByName("ssn").SetAsString("");
        ins->ParamByName("encrypted").SetAsString("F");
        ins->ExecSQL();
        c->Open();
        if (c->Eof()) throw EKIVUException("unable to create initial client");
      }
      FClientID = c->Fields(0).AsInteger();
    }
    c.reset();
    tx->Commit();
  }
  if (!FMaster->Active()) {
    AddMasterFields();
    FMaster->Open();
    FMaster->FieldByName("Client_Id").DisplayLabel = "ID";
    FMaster->FieldByName("SpouseName").DisplayLabel = "Spouse Name";
    FMaster->FieldByName("LastName").DisplayLabel = "Last Name";
    FMaster->FieldByName("State").DisplayLabel = "State Abbr.";
    FMaster->FieldByName("SSN").OnGetText = [](const TDataSetField& aField, std::string& aText) {
      aText = SSNDisplayText(aField.AsString());
    };
  }
  // A client added since the list was read (another adviser's, or one an
  // import wrote) is not in it yet: read it again before the row of another
  // client is taken for this one.
  if (!FMaster->Locate("Client_Id", FClientID)) {
    FMaster->Refresh();
    FMaster->Locate("Client_Id", FClientID);
  }
  for (TDBDataSet* person : {FClient.get(), FSpouse.get()}) {
    if (!person->Active()) {
      AddPersonFields(*person);
      person->Open();
      if (person == FClient.get()) {
        FClient->FieldByName("SpouseDOB").OnChange = [this](TDataSetField&) { ClientSpouseDOBChange(); };
      } else {
        FSpouse->FieldByName("DOB").OnChange = [this](TDataSetField&) { SpouseDOBChange(); };
      }
    }
  }
  if (FClient->IsEmpty()) AddPerson(csClient);
  FormatPersonColumns(*FClient);
  FormatPersonColumns(*FSpouse);
  MapPlanID(*FClient);
  if (!FSpouse->IsEmpty()) MapPlanID(*FSpouse);
  NotifyClientChanged();
}

void TdmMaster::NotifyClientChanged() {
  if (OnClientChanged) OnClientChanged(*this);
}

void TdmMaster::RenameClient(const std::string& aFirstName, const std::string& aLastName,
                             const std::string& aSpouseName, const std::optional<std::string>& aSSN) {
  if (!FMaster->Active() || FMaster->IsEmpty()) return;
  EditIfBrowsing(*FMaster);
  FMaster->FieldByName("FirstName").SetAsString(aFirstName);
  FMaster->FieldByName("LastName").SetAsString(aLastName);
  if (aSpouseName.empty()) FMaster->FieldByName("SpouseName").Clear();
  else FMaster->FieldByName("SpouseName").SetAsString(aSpouseName);
  if (aSSN) FMaster->FieldByName("SSN").SetAsString(*aSSN);
  // The person rows keep a first name of their own (the calculators' tabs,
  // "Values for ...", the reports): it follows the client's.
  const std::pair<TDBDataSet*, const std::string*> persons[] = {{FClient.get(), &aFirstName},
                                                               {FSpouse.get(), &aSpouseName}};
  for (const auto& [ds, name] : persons) {
    if (!ds->Active() || ds->IsEmpty()) continue;
    TDataSetField* first = ds->FindField("FirstName");
    if (!first || first->FieldKind() != TFieldKind::fkData) continue;
    EditIfBrowsing(*ds);
    first->SetAsString(*name);
  }
  try {
    // The person rows are posted first and the one commit writes them with
    // the client row.
    UpdateClientUpdateDateTime();
  } catch (...) {
    FDBAccess->IBConn().DefaultTransaction().Rollback();
    for (TDBDataSet* ds : {FClient.get(), FSpouse.get(), FMaster.get()}) {
      if (Editing(*ds)) ds->Cancel();
      if (ds->Active()) ds->Refresh();
    }
    throw;
  }
  NotifyClientChanged();
}

void TdmMaster::FormatPersonColumns(TDBDataSet& aDS) {
  for (int i = 0; i < aDS.FieldCount(); ++i) {
    TDataSetField& f = aDS.Fields(i);
    if (f.FieldKind() == TFieldKind::fkData && (f.DataType() == TDBFieldKind::Integer || f.DataType() == TDBFieldKind::Float))
      f.DisplayFormat.clear();
  }
  for (const char* name : kLeftAlignedPersonFields) {
    if (TDataSetField* f = aDS.FindField(name)) f->Alignment = TFieldAlignment::taLeftJustify;
  }
}

void TdmMaster::MapPlanID(TDBDataSet& aDS) {
  if (aDS.IsEmpty()) return;
  TDataSetField& plan = aDS.FieldByName("PensionPlan_ID");
  const int current = static_cast<int>(plan.AsInteger());
  const int mapped = GetMappedPensionPlanID(current);
  if (mapped >= 0 && mapped != current) {
    EditIfBrowsing(aDS);
    plan.SetAsInteger(mapped);
  }
}

std::int64_t TdmMaster::AddClient() {
  auto tx = FDBAccess->CreateTransaction(false);
  // A client added here takes the default risk profile as one appended to
  // the client list does.
  const TDefaultRiskProfileSource& source = RiskProfileSource();
  const std::optional<int> profile = source ? source() : std::nullopt;
  auto ins = FDBAccess->CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("ClientInfo", profile ? "Client_Id,Agent_Id,Encrypted,RISKPROFILE_ID"
                                                             : "Client_Id,Agent_Id,Encrypted"));
  const std::int64_t id = FDBAccess->GeneratorValue("GEN_CLIENT_ID", 1);
  ins->ParamByName("Client_Id").SetAsInteger(id);
  ins->ParamByName("Agent_Id").SetAsInteger(FAgentID);
  ins->ParamByName("Encrypted").SetAsString("F");
  if (profile) ins->ParamByName("RISKPROFILE_ID").SetAsInteger(*profile);
  ins->ExecSQL();
  ins.reset();
  tx->Commit();
  return id;
}

std::optional<std::int64_t> TdmMaster::PersonRowID(TDBTransaction& aTx, TClientSpouse aCS) {
  auto c = FDBAccess->CreateCursor(
      &aTx, "select Person_Id from PersonInfo where Client_Id=:clientid and person_Type_Id=:persontype");
  c->ParamByName("clientid").SetAsInteger(FClientID);
  c->ParamByName("persontype").SetAsInteger(aCS);
  c->Open();
  if (c->Eof()) return std::nullopt;
  return c->Fields(0).AsInteger();
}

void TdmMaster::AddPerson(TClientSpouse aCS) {
  auto tx = FDBAccess->CreateTransaction(false);
  if (!PersonRowID(*tx, aCS)) {
    TDBDataSet& ds = GetCSDataset(aCS);
    if (Editing(ds)) ds.Post();
    ds.Append();
    // Where the person row stores its own first name, a new row starts with
    // the client's (or spouse's) name, so the first-start client is not
    // nameless in the calculators.
    if (TDataSetField* first = ds.FindField("FirstName"); first && first->FieldKind() == TFieldKind::fkData &&
                                                         FMaster->Active() && !FMaster->IsEmpty())
      first->SetAsString(Trim(FMaster->FieldByName(aCS == csClient ? "FirstName" : "SpouseName").AsString()));
    ds.Post();
    FDBAccess->IBConn().DefaultTransaction().Commit();
    if (ds.State() == dsBrowse) ds.Refresh();
  }
  tx->Commit();
}

bool TdmMaster::HasSpouse() const { return FSpouse->Active() && !FSpouse->IsEmpty(); }

void TdmMaster::SetHasSpouse(bool aValue) {
  auto tx = FDBAccess->CreateTransaction(false);
  if (!PersonRowID(*tx, csClient)) AddPerson(csClient);
  const std::optional<std::int64_t> spouse = PersonRowID(*tx, csSpouse);
  if (aValue && !spouse) {
    AddPerson(csSpouse);
  } else if (!aValue && spouse) {
    if (!FShowSpouseDeleteWarningMsg ||
        UserPrompts().AskYesNo("Deleting the spouse will remove all spouse files, including paycheck, pension and "
                               "personal information. Do you wish to continue?",
                               "Delete Spouse", piQuestion, false)) {
      if (Editing(*FSpouse)) FSpouse->Cancel();
      FDBAccess->DeleteRecord(tx.get(), "PERSONINFO", "Person_Id", *spouse);
      tx->Commit();
      FSpouse->Refresh();
      return;
    }
  }
  tx->Commit();
}

std::vector<std::pair<std::string, TDBDataSet*>> TdmMaster::DataSets() const {
  return {{"dsqMaster", FMaster.get()}, {"dsqClient", FClient.get()}, {"dsqSpouse", FSpouse.get()}};
}

void TdmMaster::SaveData() {
  PostPersonRows();  // before the client row, whose post re-reads them
  for (TDBDataSet* ds : FDatasets)
    if (Editing(*ds)) ds->Post();
  FDBAccess->IBConn().DefaultTransaction().Commit();
}

bool TdmMaster::EditingData() const {
  for (const TDBDataSet* ds : FDatasets)
    if (Editing(*ds)) return true;
  return false;
}

void TdmMaster::CancelEdits() {
  for (TDBDataSet* ds : FDatasets)
    if (Editing(*ds)) ds->Cancel();
}

void TdmMaster::PostClientSpouseDS() {
  PostPersonRows();
  FDBAccess->IBConn().DefaultTransaction().Commit();
}

void TdmMaster::RefreshData() {
  for (TDBDataSet* ds : FDatasets)
    if (ds->Active()) ds->Refresh();
}

void TdmMaster::PostPersonRows() {
  for (TDBDataSet* ds : {FClient.get(), FSpouse.get()})
    if (Editing(*ds)) ds->Post();
}

void TdmMaster::UpdateClientUpdateDateTime() {
  // Posting the client row re-reads the person rows under it: their edits
  // go first, or the re-read would drop them.
  PostPersonRows();
  EditIfBrowsing(*FMaster);
  FMaster->FieldByName("Updated_DateTime").SetAsDateTime(Now());
  FMaster->Post();
  FDBAccess->IBConn().DefaultTransaction().Commit();
}

void TdmMaster::DeleteClient(std::int64_t aClientID) {
  if (aClientID == FClientID) {
    UserPrompts().ShowMessage("Can not delete the active file.", "", piInformation);
    return;
  }
  if (ClientCount() <= 1) {
    UserPrompts().ShowMessage("Unable to delete record. Database must contain at least one client.", "",
                              piInformation);
    return;
  }
  auto tx = FDBAccess->CreateTransaction(false);
  auto c = FDBAccess->CreateCursor(tx.get(),
                                   "select Firstname,Lastname,spousename from ClientInfo where Client_Id=:clientid");
  c->ParamByName("clientid").SetAsInteger(aClientID);
  c->Open();
  if (c->Eof()) throw EKIVUException("Unable to locate client file id " + std::to_string(aClientID));
  std::string name = c->Fields(1).AsString() + ", " + c->Fields(0).AsString();
  if (const std::string spouse = Trim(c->Fields(2).AsString()); !spouse.empty()) name += ", " + spouse;
  c.reset();
  if (UserPrompts().AskYesNo("Do you want to delete \r\"" + name + "\"?", "", piInformation, true)) {
    FDBAccess->DeleteRecord(tx.get(), "CLIENTINFO", "Client_Id", aClientID);
    tx->Commit();
  }
}

void TdmMaster::DeleteClients(const std::vector<std::int64_t>& aClientIDs) {
  if (aClientIDs.empty()) return;
  const int count = static_cast<int>(aClientIDs.size());
  if (!UserPrompts().AskYesNo("Do you want to delete " + FormatFloat("#,##0", count) +
                                  " client file(s)? Warning: Process is not reversible.",
                              "", piWarning, true))
    return;
  TBusyCursorScope busy;
  const auto status = [count](int aDone) {
    return "Deleting Client " + std::to_string(aDone) + " of " + std::to_string(count);
  };
  TProgressScope progress("Deleting Clients", status(1));
  progress.Set(status(1), 0);
  try {
    auto tx = FDBAccess->CreateTransaction(false);
    int done = 0;
    FDBAccess->DeleteRecords(tx.get(), "CLIENTINFO", "Client_Id", aClientIDs, [&](std::int64_t) {
      ++done;
      progress.Set(status(done), static_cast<int>(std::lround(100.0 * done / count)));
    });
    tx->Commit();
  } catch (const std::exception& e) {
    UserPrompts().ShowMessage("An exception occurred deleting the client file(s): " + std::string(e.what()) +
                                  "\r\rClent files not deleted. (" + ExceptionClassName(e) + ")",
                              "Client files not deleted", piError);
  }
}

std::optional<TDataSetValue> TdmMaster::PersonValue(TClientSpouse aCS, const std::string& aColumn) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select " + aColumn +
                                                 " from PersonInfo where client_Id=:client_id and "
                                                 "person_type_id=:person_type_id");
  c->ParamByName("client_id").SetAsInteger(FClientID);
  c->ParamByName("person_type_id").SetAsInteger(aCS);
  c->Open();
  std::optional<TDataSetValue> value;
  if (!c->Eof() && !c->Fields(0).IsNull()) {
    const TDBField f = c->Fields(0);
    if (f.Kind() == TDBFieldKind::Integer) value = f.AsInteger();
    else if (f.Kind() == TDBFieldKind::Float || f.Kind() == TDBFieldKind::DateTime) value = f.AsDouble();
    else value = f.AsString();
  }
  c.reset();
  tx->Commit();
  return value;
}

namespace {

double AsNumber(const TDataSetValue& aValue) {
  if (const auto* i = std::get_if<std::int64_t>(&aValue)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&aValue)) return *d;
  return 0;
}

}  // namespace

std::int64_t TdmMaster::GetPersonID(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "Person_Id");
  return v ? static_cast<std::int64_t>(AsNumber(*v)) : 0;
}

int TdmMaster::GetPersonTypeByID(std::int64_t aPersonID) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Person_Type_Id from PersonInfo where Person_Id=:person_id");
  c->ParamByName("person_id").SetAsInteger(aPersonID);
  c->Open();
  const int type = c->Eof() || c->Fields(0).IsNull() ? 0 : static_cast<int>(c->Fields(0).AsInteger());
  c.reset();
  tx->Commit();
  return type;
}

TDateTime TdmMaster::GetDOB(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "DOB");
  return v ? AsNumber(*v) : EncodeDate(1980, 1, 1);
}

TDateTime TdmMaster::ClientDOB() {
  const auto v = PersonValue(csClient, "DOB");
  return v ? AsNumber(*v) : 0;
}

TDateTime TdmMaster::SpouseDOB() { return GetDOB(csSpouse); }

bool TdmMaster::SpouseDOBValid() {
  const auto v = PersonValue(csSpouse, "DOB");
  return v && IsValidDOB(AsNumber(*v));
}

int TdmMaster::GetPersonDOB(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "DOB");
  return v ? static_cast<int>(std::trunc(AsNumber(*v))) : 0;
}

TDateTime TdmMaster::GetPersonDOE(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "DOE");
  return v ? AsNumber(*v) : 0;
}

int TdmMaster::GetPersonRetireAge(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "RetireAge");
  return v ? static_cast<int>(AsNumber(*v)) : 65;
}

int TdmMaster::GetPersonRetireMonth(TClientSpouse aCS) {
  const auto v = PersonValue(aCS, "RetireMonth");
  const int month = v ? static_cast<int>(AsNumber(*v)) : 0;
  return month >= 1 && month <= 12 ? month - 1 : 0;
}

double TdmMaster::ClientRetireAgeDbl() { return CalculateAge(GetDOB(csClient), ClientRetireDate()); }

double TdmMaster::SpouseRetireAgeDbl() { return CalculateAge(GetDOB(csSpouse), SpouseRetireDate()); }

TDateTime TdmMaster::ClientCreatedDateTime() const {
  return FMaster->Active() && !FMaster->IsEmpty() ? FMaster->FieldByName("Created_DateTime").AsDateTime() : 0;
}

int TdmMaster::GetGender(TClientSpouse aCS) {
  if (const auto v = PersonValue(aCS, "Gender_Id")) return static_cast<int>(AsNumber(*v));
  if (aCS == csSpouse) return 1 - GetGender(csClient);
  return 0;
}

void SetMasterDBAccess(TDBAccess* aDBAccess) { MasterDBAccess() = aDBAccess; }

TdmMaster& GetMasterDM() {
  if (!MasterDM()) {
    if (!MasterDBAccess()) throw EKIVUException("The main data module has no database connection");
    MasterDM() = std::make_unique<TdmMaster>(*MasterDBAccess());
  }
  return *MasterDM();
}

bool MasterDMCreated() { return MasterDM() != nullptr; }

void FreeMasterDM() { MasterDM().reset(); }

}  // namespace kivu
