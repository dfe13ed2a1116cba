#include "datamodules/fed_pen_data_dm.h"

#include <cmath>
#include <sstream>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "datamodules/init/gap_info_init.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "gap_core/settings/default_setup.h"
#include "pension/db_account.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/diag_logger.h"
#include "shared/ini_streams.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

TRetirePlanNameSource& PlanNameSource() {
  static TRetirePlanNameSource source;
  return source;
}

bool Editing(const TDBDataSet& aDS) { return aDS.State() == dsEdit || aDS.State() == dsInsert; }
void EditIfBrowsing(TDBDataSet& aDS) {
  if (aDS.State() == dsBrowse) aDS.Edit();
}
// Writes the value only when it differs from the stored one.
void SetFloatIfChanged(TDBDataSet& aDS, const char* aField, double aValue) {
  TDataSetField& f = aDS.FieldByName(aField);
  if (!f.IsNull() && f.AsFloat() == aValue) return;
  EditIfBrowsing(aDS);
  f.SetAsFloat(aValue);
}
// The same sections holding the same lines, in whatever order the sections
// stand: the savers of the text rewrite some sections at its end.
bool SameSections(const TMemIniFile& aA, const TMemIniFile& aB) {
  const std::vector<std::string> sections = aA.ReadSections();
  if (sections.size() != aB.ReadSections().size()) return false;
  for (const std::string& section : sections)
    if (!aB.SectionExists(section) || aA.ReadSectionValues(section) != aB.ReadSectionValues(section)) return false;
  return true;
}
double MoneyValue(const TDataSetField& aField) {
  return aField.IsNull() ? 0.0 : Currency(aField.AsFloat()).ToDouble();
}

// Keeps a data set's current row and display state across a walk.
class TDatasetPosition {
public:
  explicit TDatasetPosition(TDBDataSet& aDS) : FDS(aDS), FMark(aDS.GetBookmark()) { aDS.DisableControls(); }
  ~TDatasetPosition() {
    if (FDS.Active() && FDS.BookmarkValid(FMark)) FDS.GotoBookmark(FMark);
    FDS.EnableControls();
  }
  TDatasetPosition(const TDatasetPosition&) = delete;
  TDatasetPosition& operator=(const TDatasetPosition&) = delete;

private:
  TDBDataSet& FDS;
  TDBDataSet::TBookmark FMark;
};

bool HasRowWith(TDBDataSet& aDS, const char* aField, std::int64_t aValue) {
  for (aDS.First(); !aDS.Eof(); aDS.Next()) {
    const TDataSetField& f = aDS.FieldByName(aField);
    if (!f.IsNull() && f.AsInteger() == aValue) return true;
  }
  return false;
}

}  // namespace

void SetRetirePlanNameSource(TRetirePlanNameSource aSource) { PlanNameSource() = std::move(aSource); }

// ---- the employer address pipeline ----

TGAEmployerAddressPipeline::TGAEmployerAddressPipeline(TdmFedPenData& aOwner)
    : report::Pipeline("plGAEmployerAddress"), FOwner(&aOwner) {
  AddField({"Address", report::FieldType::Memo, 0});
  AddField({"Contact", report::FieldType::String, 0});
  SetRecordCount(1);
}

Variant TGAEmployerAddressPipeline::GetFieldValue(std::string_view aField) {
  return FOwner->plGAEmployerAddressGetFieldValue(aField);
}

// ---- the module ----

TdmFedPenData::TdmFedPenData(TRetireCalcs* aRetireCalcs, bool aAdvanced, TDBAccess* aDB)
    : FDB(aDB), FAdvanced(aAdvanced), FRetireCalcs(aRetireCalcs), FdmEmplHist(aDB), FEmployerAddress(*this) {
  FOtherActs = std::make_unique<TdmOtherActs>(nullptr, aAdvanced, aDB);
  FDefaults = &NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName);
  FTSPData = &NewRowSettings<TTSPHistoricalData>("TSPHistoricalData");
  CreateDatasets();
}

TdmFedPenData::~TdmFedPenData() = default;

TDBAccess& TdmFedPenData::DB() const {
  TDBAccess* db = FDB ? FDB : DBAccess();
  if (!db) throw EKIVUException("The gap analysis has no client database.");
  return *db;
}

std::int64_t TdmFedPenData::ClientID() const { return GetMasterDM().ClientID(); }

void TdmFedPenData::CreateDatasets() {
  TDBAccess& db = DB();
  auto make = [&](const char* aName, const char* aTable, const char* aWhere) {
    auto ds = db.CreateDataset(nullptr, aTable, aWhere);
    ds->Name = aName;
    return ds;
  };
  // A client with more than one PensionInfo row opens the same row every time.
  FPension = db.CreateDatasetSQL(nullptr, "select * from PensionInfo where Client_ID = :ClientID order by Pension_Id");
  FPension->Name = "dsqPension";
  // The periods come back in the order of their starts, so a period
  // inserted between two others is still there when the client is opened again.
  auto periods = [&](const char* aName) {
    auto ds = db.CreateDatasetSQL(nullptr, "select * from EmploymentHistoryInfo where Person_ID = :Person_Id and "
                                           "HistoryKind_ID = 1 order by StartingDate, EmploymentHistory_Id");
    ds->Name = aName;
    return ds;
  };
  FClientBIS = periods("dsqClientBIS");
  FSpouseBIS = periods("dsqSpouseBIS");
  FClientTSPAlloc = make("dsqClientTSPAlloc", "TSPAllocInfo", "Person_ID = :Person_Id");
  FSpouseTSPAlloc = make("dsqSpouseTSPAlloc", "TSPAllocInfo", "Person_ID = :Person_Id");
  FRetireIncomes = make("dsqRetireIncomes", "RetireIncomeInfo", "Client_ID = :ClientID");
  FRetireDistInfo = make("dsqRetireDistInfo", "RetireDistInfo", "Client_ID = :ClientID");
  FClientTSPCustomAlloc = make("dsqClientTSPCustomAlloc", "TSPCustomAllocInfo", "Person_ID = :PersonID");
  FSpouseTSPCustomAlloc = make("dsqSpouseTSPCustomAlloc", "TSPCustomAllocInfo", "Person_ID = :PersonID");
  FIncomeChange = make("dsqIncomeChange", "IncomeChangeInfo", "Client_ID = :ClientID");

  for (TClientSpouse cs : {csClient, csSpouse}) {
    BISDataset(cs).OnNewRecord = [this, cs](TDBDataSet& aDS) { BISNewRecord(aDS, cs); };
    BISDataset(cs).AfterInsert = [](TDBDataSet& aDS) { aDS.Post(); };
    TSPAllocDataset(cs).OnNewRecord = [this, cs](TDBDataSet& aDS) { TSPAllocNewRecord(aDS, cs); };
    TDBDataSet& custom = TSPCustomAllocDataset(cs);
    custom.OnNewRecord = [this, cs](TDBDataSet& aDS) { TSPCustomAllocNewRecord(aDS, cs); };
    TDBAccess::CreateCalculatedField(custom, TDBFieldKind::String, "Name", "Name", 40);
    custom.OnCalcFields = [this](TDBDataSet& aDS) { LifecycleNameCalc(aDS); };
  }
  FRetireIncomes->OnNewRecord = [this](TDBDataSet& aDS) { RetireIncomesNewRecord(aDS); };
  FRetireDistInfo->OnNewRecord = [this](TDBDataSet& aDS) { RetireDistNewRecord(aDS); };
  FIncomeChange->OnNewRecord = [this](TDBDataSet& aDS) { IncomeChangeNewRecord(aDS); };
}

void TdmFedPenData::CommitPosts() { DB().IBConn().DefaultTransaction().Commit(); }

bool TdmFedPenData::DataChanged() const {
  for (const TDBDataSet* ds : {FPension.get(), FClientBIS.get(), FSpouseBIS.get(), FClientTSPAlloc.get(),
                               FSpouseTSPAlloc.get(), FRetireIncomes.get(), FRetireDistInfo.get(),
                               FClientTSPCustomAlloc.get(), FSpouseTSPCustomAlloc.get(), FIncomeChange.get()})
    if (Editing(*ds)) return true;
  return false;
}

// ---- persons ----

std::int64_t TdmFedPenData::PersonID(TClientSpouse aCS) { return GetMasterDM().GetPersonID(aCS); }

TDateTime TdmFedPenData::PersonDOE(TClientSpouse aCS) {
  if (FRetireCalcs) return (aCS == csSpouse ? FRetireCalcs->Spouse() : FRetireCalcs->Client()).DOE();
  return GetMasterDM().GetPersonDOE(aCS);
}

TDateTime TdmFedPenData::PersonRetireDate(TClientSpouse aCS) {
  if (FRetireCalcs) return (aCS == csSpouse ? FRetireCalcs->Spouse() : FRetireCalcs->Client()).RetireDate();
  return aCS == csSpouse ? GetMasterDM().SpouseRetireDate() : GetMasterDM().ClientRetireDate();
}

// ---- gap row values ----

TGapInputMode TdmFedPenData::InputMode() const {
  const TDataSetField* f = FPension->Active() ? FPension->FindField("INPUTMODE") : nullptr;
  if (!f || f->IsNull() || FPension->IsEmpty()) return gimStandard;
  const std::int64_t v = f->AsInteger();
  return v == 1 ? gimPlanAndSavingsAnalysis : gimStandard;
}

void TdmFedPenData::SetInputMode(TGapInputMode aValue) {
  TDataSetField& f = FPension->FieldByName("INPUTMODE");
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  EditIfBrowsing(*FPension);
  f.SetAsInteger(aValue);
}

int TdmFedPenData::MonthsToWait() const {
  const TDataSetField* f = FPension->Active() ? FPension->FindField("MONTHSTOWAIT") : nullptr;
  return f && !FPension->IsEmpty() && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
}

void TdmFedPenData::SetMonthsToWait(int aValue) {
  TDataSetField& f = FPension->FieldByName("MONTHSTOWAIT");
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  EditIfBrowsing(*FPension);
  f.SetAsInteger(aValue);
}

// ---- load and save ----

void TdmFedPenData::KeepStoredCustomValues(TClientSpouse aCS, const std::string& aAsLoaded) {
  FKeptCustomValues[aCS == csSpouse ? 1 : 0] = aAsLoaded;
}

void TdmFedPenData::LoadClient() {
  for (auto& kept : FKeptCustomValues) kept.reset();
  for (TDBDataSet* ds : {FPension.get(), FClientBIS.get(), FSpouseBIS.get(), FRetireIncomes.get(),
                         FRetireDistInfo.get(), FIncomeChange.get()})
    ds->Close();
  const std::int64_t client = ClientID();
  FPension->SetParam("ClientID", client);
  FPension->Open();
  if (FPension->IsEmpty()) {
    FPension->Append();
    TPensionInfoInit::Initialize(*FPension);
    FPension->FieldByName("Pension_Id").SetAsInteger(DB().GeneratorValue("GEN_PENSION_ID", 1));
    FPension->FieldByName("Client_ID").SetAsInteger(client);
    FPension->Post();
    CommitPosts();
  }
  FRetireIncomes->SetParam("ClientID", client);
  FRetireIncomes->Open();
  FRetireDistInfo->SetParam("ClientID", client);
  FRetireDistInfo->Open();
  FRetireDistInfo->FieldByName("EVENTTYPE_ID").OnChange = [this](TDataSetField& aField) { EventTypeChange(aField); };
  FIncomeChange->SetParam("ClientID", client);
  FIncomeChange->Open();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TDBDataSet& custom = TSPCustomAllocDataset(cs);
    custom.Close();
    custom.SetParam("PersonID", PersonID(cs));
  }
  UpdateClientSpouseDatasets(csClient);
  UpdateClientSpouseDatasets(csSpouse);

  // Text that is no INI at all loads what can be read; the rest keeps its defaults.
  TMemIniFile custom;
  std::istringstream customText(FPension->FieldByName("CUSTOMVALUES").AsString());
  LoadINIFromStream(custom, customText);
  if (FRetireCalcs) FRetireCalcs->LoadDistPriorityFromINIFile(custom);
  FQuestionnaireData = URLDecodeStr(custom.ReadString("Questionnaire", "Data", ""));
  FQuestionnaireScore = custom.ReadInteger("Questionnaire", "Score", 0);

  FSettings.Clear();
  const TDataSetField& settings = FPension->FieldByName("SETTINGS");
  if (!settings.IsNull()) FSettings.LoadFromText(settings.AsString());
  FLoadedSettings = FSettings.SaveToText();
}

std::string TdmFedPenData::MergedSettingsText() {
  // Another window (the stand-alone Pension Max calculator) keeps sections
  // of its own in the same text: only the sections this window changed
  // since it loaded replace those stored now.
  std::string stored;
  const TDataSetField& id = FPension->FieldByName("Pension_Id");
  if (!id.IsNull()) {
    std::unique_ptr<TDBCursor> cursor =
        DB().CreateCursor(nullptr, "select SETTINGS from PensionInfo where Pension_Id = :PensionID");
    cursor->ParamByName("PensionID").SetAsInteger(id.AsInteger());
    cursor->Open();
    if (!cursor->Eof() && !cursor->FieldByName("SETTINGS").IsNull()) stored = cursor->FieldByName("SETTINGS").AsString();
    cursor->Close();
  }
  return MergeSettingsSections(stored, FLoadedSettings, FSettings);
}

void TdmFedPenData::SaveClient() {
  TMemIniFile custom;
  TDataSetField& customField = FPension->FieldByName("CUSTOMVALUES");
  std::istringstream customText(customField.AsString());
  LoadINIFromStream(custom, customText);
  const TMemIniFile stored(custom);
  custom.WriteString("Questionnaire", "Data", URLEncodeStr(FQuestionnaireData));
  custom.WriteInteger("Questionnaire", "Score", FQuestionnaireScore);
  if (FRetireCalcs) FRetireCalcs->SaveDistPriorityToINIFile(custom);
  // Values not changed are not written, also when the savers put the
  // sections in another order.
  if (customField.IsNull() || !SameSections(stored, custom)) {
    // Written in the form LoadINIFromStream reads back (Windows-1252, or
    // UTF-8 with a byte-order mark when a character needs it).
    std::ostringstream customOut;
    SaveINIToStream(custom, customOut);
    EditIfBrowsing(*FPension);
    customField.SetAsString(customOut.str());
  }
  {
    const std::string merged = MergedSettingsText();
    TDataSetField& settingsField = FPension->FieldByName("SETTINGS");
    if (settingsField.IsNull() || settingsField.AsString() != merged) {
      EditIfBrowsing(*FPension);
      settingsField.SetAsString(merged);
    }
  }

  for (TDBDataSet* ds : {FPension.get(), FClientBIS.get(), FSpouseBIS.get(), FClientTSPAlloc.get(),
                         FSpouseTSPAlloc.get(), FRetireIncomes.get(), FRetireDistInfo.get(),
                         FClientTSPCustomAlloc.get(), FSpouseTSPCustomAlloc.get(), FIncomeChange.get()})
    if (Editing(*ds)) ds->Post();
  CommitPosts();

  if (FRetireCalcs) {
    SavePersonPension(csClient);
    if (FRetireCalcs->HasSpouse()) SavePersonPension(csSpouse);
  }
}

void TdmFedPenData::SavePersonPension(TClientSpouse aCS) {
  auto* person = dynamic_cast<TRetirePerson*>(aCS == csSpouse ? &FRetireCalcs->Spouse() : &FRetireCalcs->Client());
  if (!person || !person->Pension()) return;
  TdmMaster& master = GetMasterDM();
  TDBDataSet& row = master.GetCSDataset(aCS);
  if (!row.Active() || row.IsEmpty()) return;
  if (person->PensionActType() == pptDB) {
    if (TDBAccount* db = person->DBAct()) {
      TDataSetField& option = row.FieldByName("DB_Selected_Option");
      if (option.IsNull() || option.AsInteger() != db->ActiveOptionIdx()) {
        EditIfBrowsing(row);
        option.SetAsInteger(db->ActiveOptionIdx());
      }
    }
  }
  std::ostringstream values;
  person->Pension()->SaveCustomValuesToStream(values);
  TDataSetField& stored = row.FieldByName("PM_CustomPlanValues");
  const std::optional<std::string>& kept = FKeptCustomValues[aCS == csSpouse ? 1 : 0];
  const bool keepStored = kept && *kept == values.str();
  if (!keepStored && (stored.IsNull() || stored.AsString() != values.str())) {
    EditIfBrowsing(row);
    stored.SetAsString(values.str());
  }
  if (Editing(row)) {
    row.Post();
    master.UpdateClientUpdateDateTime();
  }
  // While the service-history data set is open its rows, posted above, are
  // the plan history as entered: the projection's copy has open ends (-1)
  // and no rows at all without breaks in service, so writing it over them
  // would lose the periods and the rows the data set still shows.
  if (!BISDataset(aCS).Active()) SetPlanHistory(PersonID(aCS), person->PlanHistory());
}

void TdmFedPenData::UpdateClientSpouseDatasets(TClientSpouse aCS) {
  const std::int64_t person = PersonID(aCS);
  for (TDBDataSet* ds : {&BISDataset(aCS), &TSPAllocDataset(aCS)}) {
    ds->Close();
    ds->SetParam("Person_Id", person);
    ds->Open();
  }
}

// ---- new rows ----

void TdmFedPenData::BISNewRecord(TDBDataSet& aDS, TClientSpouse aCS) {
  aDS.FieldByName("EmploymentHistory_Id").SetAsInteger(DB().GeneratorValue("GEN_EMPLOYMENTHISTORY_ID", 1));
  aDS.FieldByName("PERSON_ID").SetAsInteger(PersonID(aCS));
  aDS.FieldByName("PERCENTEMPLOYED").SetAsFloat(100.0);
  aDS.FieldByName("HISTORYKIND_ID").SetAsInteger(1);
  aDS.FieldByName("STARTINGDATE").SetAsDateTime(PersonDOE(aCS));
  aDS.FieldByName("ENDINGDATE").SetAsDateTime(PersonRetireDate(aCS));
  aDS.FieldByName("TEMPORARYSVC").SetAsString("F");
  aDS.FieldByName("BUYBACKCOST").SetAsFloat(0);
}

void TdmFedPenData::TSPAllocNewRecord(TDBDataSet& aDS, TClientSpouse aCS) {
  aDS.FieldByName("TSPAlloc_Id").SetAsInteger(DB().GeneratorValue("GEN_TSPALLOC_ID", 1));
  aDS.FieldByName("PERSON_ID").SetAsInteger(PersonID(aCS));
  for (const char* name : {"RATE", "ALLOCATION", "BALANCE", "CONTRIBDOLLAR", "CONTRIBPERCENT", "RothALLOCATION",
                           "RothBALANCE", "RothCONTRIBDOLLAR", "RothCONTRIBPERCENT"})
    aDS.FieldByName(name).SetAsFloat(0);
}

void TdmFedPenData::TSPCustomAllocNewRecord(TDBDataSet& aDS, TClientSpouse aCS) {
  aDS.FieldByName("PERSON_ID").SetAsInteger(PersonID(aCS));
  for (const char* name : {"BALANCE", "CONTRIBPERCENT", "CONTRIBDOLLAR", "ROTHBALANCE", "ROTHCONTRIBDOLLAR",
                           "ROTHCONTRIBPERCENT", "ALLOCATION", "ROTHALLOCATION"})
    aDS.FieldByName(name).SetAsFloat(0);
}

void TdmFedPenData::RetireIncomesNewRecord(TDBDataSet& aDS) {
  aDS.FieldByName("CLIENT_ID").SetAsInteger(ClientID());
  aDS.FieldByName("RETIREEVENT_ID").SetAsInteger(0);
  aDS.FieldByName("CLIENTAGE").SetAsFloat(72.0);
  aDS.FieldByName("YEARSAFTERRETIRE").SetAsFloat(5);
  aDS.FieldByName("INCOMEPERCENT").SetAsFloat(80.0);
}

void TdmFedPenData::RetireDistNewRecord(TDBDataSet& aDS) {
  // In this order: the event type's handler sets a start value that the
  // later EVENTSTARTVALUE overwrites.
  aDS.FieldByName("RetireDist_Id").SetAsInteger(DB().GeneratorValue("GEN_RETIREDIST_ID", 1));
  aDS.FieldByName("CLIENT_ID").SetAsInteger(ClientID());
  aDS.FieldByName("RETIREDISTNAME").SetAsString("Event Name");
  aDS.FieldByName("DISTTYPE_ID").SetAsInteger(0);
  aDS.FieldByName("DISTVALUE").SetAsFloat(0);
  aDS.FieldByName("EVENTTYPE_ID").SetAsInteger(0);
  aDS.FieldByName("EVENTSTARTVALUE").SetAsFloat(0);
  aDS.FieldByName("DISTLENGTH").SetAsInteger(12);
  aDS.FieldByName("ANNUALINCREASE").SetAsFloat(3.0);
  aDS.FieldByName("TAXABLE").SetAsBoolean(true);
  aDS.FieldByName("IS_ACTIVE").SetAsBoolean(true);
  aDS.FieldByName("PERSON_ID").SetAsInteger(0);
  aDS.FieldByName("StartAge").SetAsFloat(70);
  aDS.FieldByName("StartDate").SetAsDateTime(EncodeDate(2050, 1, 1));
  aDS.FieldByName("StartYears").SetAsFloat(10.0);
  aDS.FieldByName("EndMethod_ID").SetAsInteger(0);
  aDS.FieldByName("EndAge").SetAsFloat(80.0);
  aDS.FieldByName("EndDate").SetAsDateTime(EncodeDate(2060, 1, 1));
  aDS.FieldByName("EndYears").SetAsFloat(10.0);
  aDS.FieldByName("EndMonths").SetAsInteger(120);
}

void TdmFedPenData::IncomeChangeNewRecord(TDBDataSet& aDS) {
  ++FInitializing;
  try {
    aDS.FieldByName("IncomeChange_Id").SetAsInteger(DB().GeneratorValue("GEN_INCOMECHANGE_ID", 1));
    aDS.FieldByName("CLIENT_ID").SetAsInteger(ClientID());
    aDS.FieldByName("CHANGE_METHOD_ID").SetAsInteger(0);
    aDS.FieldByName("EVENT_ID").SetAsInteger(0);
    aDS.FieldByName("EVENTVALUE").SetAsFloat(72.0);
    aDS.FieldByName("CHANGE_PERCENT").SetAsFloat(-10.0);
    aDS.FieldByName("CHANGE_DOLLAR").SetAsFloat(0);
  } catch (...) {
    --FInitializing;
    throw;
  }
  --FInitializing;
}

void TdmFedPenData::EventTypeChange(TDataSetField& aField) {
  if (FInitializing > 0) return;
  std::int64_t type = aField.IsNull() ? 0 : aField.AsInteger();
  if (type < 0 || type > 2) type = 0;
  TDataSetField& start = FRetireDistInfo->FieldByName("EVENTSTARTVALUE");
  switch (type) {
    case 1:
      start.SetAsFloat(LastDayOfMonth(IncMonth(PersonRetireDate(csClient), 60)));
      break;
    case 2:
      start.SetAsFloat(5.0);
      break;
    default:
      start.SetAsFloat(72.0);
  }
}

void TdmFedPenData::LifecycleNameCalc(TDBDataSet& aDS) {
  const TDataSetField& id = aDS.FieldByName("LIFECYCLE_ID");
  const int value = id.IsNull() ? 0 : static_cast<int>(id.AsInteger());
  const TBaseTSPLifeCycleFund* fund = TSPLifeCycleFunds().ByID(value);
  aDS.FieldByName("Name").SetAsString(fund ? fund->Name() : "Unknown [" + std::to_string(value) + "]");
}

// ---- TSP rows ----

double TdmFedPenData::DefaultFundRate(TGFCSIFundType aFund) const {
  switch (aFund) {
    case tspG: return FDefaults->TSP_G();
    case tspF: return FDefaults->TSP_F();
    case tspC: return FDefaults->TSP_C();
    case tspS: return FDefaults->TSP_S();
    case tspI: return FDefaults->TSP_I();
  }
  return 0;
}

void TdmFedPenData::CheckTSPGFCSIAlloc(TClientSpouse aCS) {
  TDBDataSet& ds = TSPAllocDataset(aCS);
  if (!ds.Active()) ds.Open();
  {
    TDatasetPosition keep(ds);
    for (TGFCSIFundType fund : {tspG, tspF, tspC, tspS, tspI}) {
      if (HasRowWith(ds, "TSPTYPE_ID", fund)) continue;
      ds.Append();
      ds.FieldByName("PERSON_ID").SetAsInteger(PersonID(aCS));
      ds.FieldByName("TSPTYPE_ID").SetAsInteger(fund);
      ds.FieldByName("RATE").SetAsFloat(DefaultFundRate(fund));
      ds.Post();
    }
  }
  CommitPosts();
}

void TdmFedPenData::CheckTSPCustomAlloc(TClientSpouse aCS) {
  TDBDataSet& ds = TSPCustomAllocDataset(aCS);
  if (!ds.Active()) ds.Open();
  {
    TDatasetPosition keep(ds);
    const TBaseTSPLifeCycleFunds& funds = TSPLifeCycleFunds();
    const bool logging = IsLoggingOn();
    for (int i = 0; i < funds.Count(); ++i) {
      const TBaseTSPLifeCycleFund* fund = funds.Items(i);
      if (logging) DiagLogger().SendMsgValue("lFund.ClassName", fund->ClassName());
      if (fund->IsCustom() || fund->IsMixed() || fund->HasExpired()) continue;
      if (HasRowWith(ds, "LIFECYCLE_ID", fund->ID())) continue;
      ds.Append();
      ds.FieldByName("LIFECYCLE_ID").SetAsInteger(fund->ID());
      ds.Post();
    }
  }
  CommitPosts();
}

void TdmFedPenData::MoveExpiredLCF(TClientSpouse aCS) {
  TDBDataSet& ds = TSPCustomAllocDataset(aCS);
  if (!ds.Active()) ds.Open();
  ds.DisableControls();
  try {
    double balance = 0, allocation = 0, rothBalance = 0, rothAllocation = 0;
    bool deleted = false;
    ds.First();
    while (!ds.Eof()) {
      const TDataSetField& id = ds.FieldByName("LIFECYCLE_ID");
      const TBaseTSPLifeCycleFund* fund = id.IsNull() ? nullptr : TSPLifeCycleFunds().ByID(static_cast<int>(id.AsInteger()));
      if (!fund || !fund->HasExpired()) {
        ds.Next();
        continue;
      }
      balance += MoneyValue(ds.FieldByName("BALANCE"));
      allocation += ds.FieldByName("ALLOCATION").IsNull() ? 0 : ds.FieldByName("ALLOCATION").AsFloat();
      rothBalance += MoneyValue(ds.FieldByName("ROTHBALANCE"));
      rothAllocation += ds.FieldByName("ROTHALLOCATION").IsNull() ? 0 : ds.FieldByName("ROTHALLOCATION").AsFloat();
      ds.Delete();
      deleted = true;
    }
    if (deleted && (balance > 0 || allocation > 0 || rothBalance > 0 || rothAllocation > 0)) {
      const int incomeID = TTSPIncome().ID();
      // The money goes to the income fund; a person without its row gets one
      // rather than losing the money.
      if (!HasRowWith(ds, "LIFECYCLE_ID", incomeID)) {
        ds.Append();
        ds.FieldByName("LIFECYCLE_ID").SetAsInteger(incomeID);
      }
      auto add = [&](const char* aField, double aSum, bool aMoney) {
        if (aSum == 0) return;
        const TDataSetField& f = ds.FieldByName(aField);
        const double old = f.IsNull() ? 0 : (aMoney ? MoneyValue(f) : f.AsFloat());
        SetFloatIfChanged(ds, aField, aMoney ? Currency(old + aSum).ToDouble() : old + aSum);
      };
      add("BALANCE", balance, true);
      add("ALLOCATION", allocation, false);
      add("ROTHBALANCE", rothBalance, true);
      add("ROTHALLOCATION", rothAllocation, false);
      if (Editing(ds)) ds.Post();
    }
    ds.First();
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
  CommitPosts();
}

void TdmFedPenData::AssignTSPRates(TClientSpouse aCS, const std::function<double(TGFCSIFundType)>& aRate) {
  TDBDataSet& ds = TSPAllocDataset(aCS);
  if (!ds.Active()) return;
  {
    TDatasetPosition keep(ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const TDataSetField& type = ds.FieldByName("TSPTYPE_ID");
      if (type.IsNull() || type.AsInteger() < tspG || type.AsInteger() > tspI) continue;
      SetFloatIfChanged(ds, "RATE", aRate(static_cast<TGFCSIFundType>(type.AsInteger())));
      if (Editing(ds)) ds.Post();
    }
  }
  CommitPosts();
}

void TdmFedPenData::AssignDefaultTSPROR(TClientSpouse aCS) {
  AssignTSPRates(aCS, [this](TGFCSIFundType aFund) { return DefaultFundRate(aFund); });
}

void TdmFedPenData::AssignHistoricalAverageROR(TClientSpouse aCS, int aYears) {
  AssignTSPRates(aCS, [this, aYears](TGFCSIFundType aFund) { return FTSPData->GetHistoricalAverage(aFund, aYears); });
}

// ---- income model ----

void TdmFedPenData::AssignIncomeModel(const TPercentIncomeModel& aModel) {
  TDBDataSet& ds = *FRetireIncomes;
  ds.First();
  while (!ds.IsEmpty()) ds.Delete();
  for (const TPercentIncomeLevelEvent* event : aModel.Events()) {
    ds.Append();
    ds.FieldByName("RetireIncome_Id").SetAsInteger(DB().GeneratorValue("GEN_RETIREINCOME_ID", 1));
    ds.FieldByName("RETIREEVENT_ID").SetAsInteger(event->EventType);
    ds.FieldByName("CLIENTAGE").SetAsFloat(event->Age);
    ds.FieldByName("YEARSAFTERRETIRE").SetAsFloat(event->Years);
    ds.FieldByName("INCOMEPERCENT").SetAsFloat(event->Percent);
    ds.Post();
  }
  CommitPosts();
}

void TdmFedPenData::CheckCustomIncomeModel() {
  TDBDataSet& ds = *FRetireIncomes;
  {
    TDatasetPosition keep(ds);
    if (HasRowWith(ds, "RETIREEVENT_ID", 0)) return;
    ds.Append();
    ds.FieldByName("RetireIncome_Id").SetAsInteger(DB().GeneratorValue("GEN_RETIREINCOME_ID", 1));
    ds.FieldByName("RETIREEVENT_ID").SetAsInteger(0);
    ds.Post();
  }
  CommitPosts();
}

void TdmFedPenData::SetNewBISDates(TDateTime aStartDate, TDateTime aEndDate, TDBDataSet& aDataSet) {
  EditIfBrowsing(aDataSet);
  aDataSet.FieldByName("ENDINGDATE").SetAsDateTime(aEndDate);
  if (aDataSet.RecNo() == 0) {
    aDataSet.Next();
    EditIfBrowsing(aDataSet);
  }
  aDataSet.FieldByName("STARTINGDATE").SetAsDateTime(aStartDate);
}

// ---- employer address ----

void TdmFedPenData::LoadEmployerInfo() {
  FEmployerInfoLoaded = true;
  FEmployerInfo.clear();
  FERContactName.clear();
  TDBAccess& db = DB();
  auto tx = db.CreateTransaction(true);
  auto c = db.CreateCursor(tx.get(),
                           "select ei.Employer_Name, ei.Address, ei.City, ei.State, ei.ZipCode, ei.ContactName from "
                           "EmployerInfo ei join PaycheckInfo py on py.Employer_Id=ei.Employer_Id join PersonInfo pi "
                           "on pi.Person_Id=py.Person_Id where pi.Client_Id=:Client_Id");
  c->ParamByName("Client_Id").SetAsInteger(ClientID());
  c->Open();
  if (!c->Eof()) {
    FERContactName = c->FieldByName("ContactName").AsString();
    std::string text = Trim(c->FieldByName("Employer_Name").AsString());
    auto line = [&](const std::string& aLine) { text += "\r\n" + aLine; };
    const std::string plan = PlanNameSource() ? PlanNameSource()() : std::string();
    if (!plan.empty()) line(plan);
    const std::string address = Trim(c->FieldByName("Address").AsString());
    if (!address.empty()) line(address);
    const std::string city = Trim(c->FieldByName("City").AsString() + ", " + c->FieldByName("State").AsString() +
                                  "  " + c->FieldByName("ZipCode").AsString());
    if (city.size() > 1) line(city);
    FEmployerInfo = text;
  }
  c.reset();
  tx->Commit();
}

Variant TdmFedPenData::plGAEmployerAddressGetFieldValue(std::string_view aFieldName) {
  if (!FEmployerInfoLoaded) LoadEmployerInfo();
  const std::string name(aFieldName);
  if (SameText(name, "Address")) return Variant(FEmployerInfo);
  if (SameText(name, "Contact")) return Variant(FERContactName);
  return Variant(std::string());
}

}  // namespace kivu
