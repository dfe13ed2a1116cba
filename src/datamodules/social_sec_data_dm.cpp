#include "datamodules/social_sec_data_dm.h"

#include <algorithm>
#include <cmath>

#include "db/access/db_access.h"
#include "db/access/db_connection.h"
#include "db/access/db_dataset.h"
#include "db/access/db_transaction.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "datamodules/ss_persons.h"
#include "datamodules/ss_settings.h"
#include "datamodules/user_prompts.h"
#include "gap_core/settings/default_setup.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/enum_info.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

constexpr const char* kTable = "SocialSecurityInfo";
constexpr const char* kGenerator = "GEN_SOCIALSECURITY_ID";

// The flag columns a new row sets to "F"; a null read back is repaired to "F".
constexpr const char* kFlagColumns[] = {"ClientHasWEP",          "ClientHasGPO",        "ClientPensionIncCompound",
                                        "ClientHasExSpouseBenes", "ClientHasWidowBenes", "SpouseHasWEP",
                                        "SpouseHasGPO",          "SpousePensionIncCompound"};

const char* Prefix(TClientSpouse aCS) { return aCS == csSpouse ? "Spouse" : "Client"; }

bool Flag(TDBDataSet& aDS, const std::string& aName) {
  const TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() && f->AsString() == "T";
}
double Float(TDBDataSet& aDS, const std::string& aName, double aDefault) {
  const TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() ? f->AsFloat() : aDefault;
}
int Int(TDBDataSet& aDS, const std::string& aName, int aDefault) {
  const TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : aDefault;
}
void SetIfPresent(TDBDataSet& aDS, const std::string& aName, TDataSetValue aValue) {
  if (TDataSetField* f = aDS.FindField(aName)) f->SetValue(std::move(aValue));
}

double LifeExpectAgeFor(double aRetireAge) {
  const TDefaultSetup& d = NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName);
  const double age = TLifeExpectancyValues::CalcLifeExpectAge(d.LifeExpectMethod(), aRetireAge, d.LifeExpectAge(),
                                                              d.LifeExpectAddYears(), d.LifeExpectPercent());
  return std::clamp(age, 62.0, 110.0);
}

void RollbackQuietly(TDBAccess& aDB) {
  try {
    aDB.IBConn().DefaultTransaction().Rollback();
  } catch (...) {  // the first error is the one the caller hears of
  }
}

}  // namespace

TdmSocialSecData::TdmSocialSecData(TDBAccess& aDB, ISSPersonSource& aPersons, TSetupSocialSecurity* aConfig)
    : FDB(&aDB), FPersons(&aPersons), FConfig(aConfig), FData(std::make_unique<TSocialSecurityData>()) {
  FdsqSocialSect = FDB->CreateDataset(nullptr, kTable, "Client_ID=:Client_ID");
  FdsqSocialSect->Name = "dsqSocialSect";
  FdsqSocialSect->OnNewRecord = [this](TDBDataSet& aDS) { NewRecord(aDS); };
}

TdmSocialSecData::~TdmSocialSecData() = default;

TSetupSocialSecurity& TdmSocialSecData::Config() const { return FConfig ? *FConfig : SocialSecuritySetup(); }

void TdmSocialSecData::NewRecord(TDBDataSet& aDS) {
  aDS.FieldByName("SocialSecurity_ID").SetAsInteger(FDB->GeneratorValue(kGenerator, 1));
  aDS.FieldByName("Client_ID").SetAsInteger(FClientID);
  aDS.FieldByName("Includespouse").SetAsString(FPersons->HasSpouse(FClientID) ? "T" : "F");
  for (const char* flag : kFlagColumns) SetIfPresent(aDS, flag, std::string("F"));
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::string p = Prefix(cs);
    SetIfPresent(aDS, p + "PensionStartAge", std::int64_t{60});
    SetIfPresent(aDS, p + "PensionStartMonth", std::int64_t{1});
    SetIfPresent(aDS, p + "PensionAnnualInc", 0.0);
  }
  aDS.FieldByName("ClientLifeExpectAge").SetAsFloat(LifeExpectAgeFor(FPersons->RetireAgeDbl(FClientID, csClient)));
  const double spouse =
      FPersons->SpouseDOBValid(FClientID) ? LifeExpectAgeFor(FPersons->RetireAgeDbl(FClientID, csSpouse)) : 90.0;
  aDS.FieldByName("SpouseLifeExpectAge").SetAsFloat(spouse);
}

void TdmSocialSecData::PostRow() {
  TDBDataSet& ds = *FdsqSocialSect;
  try {
    if (ds.State() == dsEdit || ds.State() == dsInsert) ds.Post();
    FDB->IBConn().DefaultTransaction().Commit();
  } catch (...) {
    RollbackQuietly(*FDB);
    throw;
  }
}

void TdmSocialSecData::OpenFor(std::int64_t aClientID) {
  TDBDataSet& ds = *FdsqSocialSect;
  if (ds.Active() && FClientID == aClientID) return;
  if (ds.Active()) {
    PostRow();  // the previous client's pending edit is kept, not dropped
    ds.Close();
  }
  FClientID = 0;
  FLeftOut.clear();
  FLeftOutKnown = false;
  try {
    ds.SetParam("Client_ID", aClientID);
    ds.Open();
    FDB->IBConn().DefaultTransaction().Commit();  // the row is buffered; no reading transaction stays open
  } catch (...) {
    RollbackQuietly(*FDB);
    throw;
  }
  FClientID = aClientID;
}

bool TdmSocialSecData::RepairFlags() {
  TDBDataSet& ds = *FdsqSocialSect;
  bool changed = false;
  for (const char* flag : kFlagColumns) {
    TDataSetField* f = ds.FindField(flag);
    if (!f || !f->IsNull()) continue;
    if (ds.State() == dsBrowse) ds.Edit();
    f->SetAsString("F");
    changed = true;
  }
  return changed;
}

void TdmSocialSecData::AddDataRewriteListener(const void* aOwner, std::function<void()> aListener) {
  RemoveDataRewriteListener(aOwner);
  FRewriteListeners.emplace_back(aOwner, std::move(aListener));
}

void TdmSocialSecData::RemoveDataRewriteListener(const void* aOwner) {
  std::erase_if(FRewriteListeners, [aOwner](const auto& l) { return l.first == aOwner; });
}

void TdmSocialSecData::BeforeDataRewrite() {
  const auto listeners = FRewriteListeners;  // a listener may remove itself
  for (const auto& l : listeners)
    if (l.second) l.second();
}

void TdmSocialSecData::LoadClient(std::int64_t aClientID, TMemIniFile* aIF) {
  BeforeDataRewrite();
  OpenFor(aClientID);
  TDBDataSet& ds = *FdsqSocialSect;
  if (ds.IsEmpty()) {
    try {
      ds.Append();
      ds.Post();
      FDB->IBConn().DefaultTransaction().Commit();
    } catch (...) {
      // The row was the module's own; nothing the adviser typed is lost.
      if (ds.State() == dsInsert) ds.Cancel();
      RollbackQuietly(*FDB);
      throw;
    }
  }
  if (aIF) aIF->LoadFromText(ds.FieldByName("Data").AsString());
  if (RepairFlags()) PostRow();
  UpdateData(aClientID);
}

void TdmSocialSecData::SaveClient(std::int64_t aClientID, TMemIniFile* aIF) {
  if (!FdsqSocialSect->Active() || FClientID != aClientID) LoadClient(aClientID, nullptr);
  TDBDataSet& ds = *FdsqSocialSect;
  if (aIF) {
    const std::string text = aIF->SaveToText();
    if (ds.FieldByName("Data").AsString() != text) {
      if (ds.State() == dsBrowse) ds.Edit();
      ds.FieldByName("Data").SetAsString(text);
    }
  }
  PostRow();
  FPersons->PostPersons(aClientID);
}

void TdmSocialSecData::UpdateData(std::int64_t aClientID) {
  if (!FdsqSocialSect->Active() || FClientID != aClientID) {
    LoadClient(aClientID, nullptr);  // ends with UpdateData
    return;
  }
  BeforeDataRewrite();
  TDBDataSet& ds = *FdsqSocialSect;
  TSocialSecurityData& d = *FData;
  d.FIncludeSpouse = Flag(ds, "Includespouse");
  d.FCOLAMethod = ReadEnum<TSSCOLAMethod>(Int(ds, "SSInflationMethod_ID", ssim10YearAvg));
  d.FCOLACustomValue = Float(ds, "SSCustomInflation", 0);
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TSSPerson& p = d.GetPerson(cs);
    if (cs == csSpouse && !d.FIncludeSpouse) {
      p.Clear();
      continue;
    }
    const std::string px = Prefix(cs);
    p.SetDOB(FPersons->DOB(aClientID, cs));
    p.FLifeExpectAge = Float(ds, px + "LifeExpectAge", 90);  // as entered: the column holds fractions
    p.FBenefitMethod = ReadEnum<TSSBenefitMethod>(Int(ds, px + "BenefitStatus_ID", ssbmProjectedValue));
    p.FSSIncomeFRA = Currency(Float(ds, px + "SSFRA", 0));
    p.FSubjectToWEP = Flag(ds, px + "HasWEP");
    p.FWEPYears = Int(ds, px + "WEPYears", 20);
    TSSPensionIncomes& pension = p.Pension();
    pension.FSubjectToGPO = Flag(ds, px + "HasGPO");
    pension.FIncome = Currency(Float(ds, px + "Pension", 0));
    pension.FStartAge = Int(ds, px + "PensionStartAge", 60);
    pension.FStartMonth = std::clamp(Int(ds, px + "PensionStartMonth", 1), 1, 12);
    pension.FAnnualIncrease = Float(ds, px + "PensionAnnualInc", 0);
    pension.FIsCompounded = Flag(ds, px + "PensionIncCompound");
    p.Calculate();
  }
  const TSetupSocialSecurity& c = Config();
  d.FCalcAnalysis = c.CalcAnalysis();
  d.FScenarioFreq = c.ScenarioFrequency();
  d.FRetireCOLA = c.RetireCOLA();
  d.FRetireROR = c.RetireROR();
  d.FTimeValueAge = c.TimeValueAge();
  d.FLumpSumAge = c.LumpSumAge();
  d.CalcPersons();
}

void TdmSocialSecData::PrepareDates(std::int64_t aClientID) {
  FData->Client().SetDOB(FPersons->DOB(aClientID, csClient));
  if (FData->FIncludeSpouse) FData->Spouse().SetDOB(FPersons->DOB(aClientID, csSpouse));
  FData->CalcPersons();
}

void TdmSocialSecData::LoadStoredScenarios(std::int64_t aClientID, TSSScenarios& aScenarios) {
  if (!FdsqSocialSect->Active() || FClientID != aClientID) LoadClient(aClientID, nullptr);
  BeforeDataRewrite();
  aScenarios.Clear();
  PrepareDates(aClientID);
  TSSStorageContents contents = ReadSSStorage(StorageText(), *FData, aScenarios);
  FNextSaveID = std::max(FNextSaveID, contents.NextSaveID);
  FLeftOut = contents.LeftOut();
  FLeftOutKnown = true;
  ReportLeftOut(FLeftOut);
}

void TdmSocialSecData::ReportLeftOut(const std::vector<TSSStoredSection>& aLeftOut) {
  if (!FReportLeftOut) return;
  std::string lines;
  for (const TSSStoredSection& s : aLeftOut) {
    if (!FReported.insert({FClientID, s.Name}).second) continue;
    const char* why = s.State == ssstHasErrors ? "can no longer be calculated (a claim date has passed or a "
                                                 "birth date has changed)"
                      : s.State == ssstDamaged ? "could not be read"
                                               : "is beyond the five scenarios listed";
    lines += "\n\"" + s.DisplayName() + "\" " + why + ".";
  }
  if (lines.empty()) return;
  UserPrompts().ShowMessage("These stored Social Security scenarios are not listed:" + lines +
                                "\n\nThey stay stored with the client.",
                            "Social Security Scenarios", piInformation);
}

void TdmSocialSecData::SaveScenarios(std::int64_t aClientID, const TSSScenarios* aScenarios) {
  if (!FdsqSocialSect->Active() || FClientID != aClientID) LoadClient(aClientID, nullptr);
  if (!FLeftOutKnown) {
    // Saved without a load first: find what a load would leave out, quietly.
    TSocialSecurityData scratchData;
    scratchData.Assign(*FData);
    TSSScenarios scratch;
    FLeftOut = ReadSSStorage(StorageText(), scratchData, scratch).LeftOut();
    FLeftOutKnown = true;
  }
  TDBDataSet& ds = *FdsqSocialSect;
  const std::string text = WriteSSStorage(aScenarios, FData->FIncludeSpouse, FLeftOut);
  if (ds.FieldByName("Storage").AsString() != text) {
    if (ds.State() == dsBrowse) ds.Edit();
    ds.FieldByName("Storage").SetAsString(text);
  }
  SaveClient(aClientID, nullptr);
}

bool TdmSocialSecData::DeleteLeftOutScenario(std::int64_t aClientID, int aScenarioID) {
  if (FClientID != aClientID) return false;
  const auto it = std::find_if(FLeftOut.begin(), FLeftOut.end(),
                               [&](const TSSStoredSection& s) { return s.ID == aScenarioID; });
  if (it == FLeftOut.end()) return false;
  FLeftOut.erase(it);
  return true;
}

bool TdmSocialSecData::DataChanged() const {
  const TDataSetState state = FdsqSocialSect->State();
  return state == dsEdit || state == dsInsert;
}

bool TdmSocialSecData::HasRow(std::int64_t aClientID) {
  auto tx = FDB->CreateTransaction(true);
  bool found;
  {
    auto c = FDB->CreateCursor(tx.get(), "select first 1 SocialSecurity_ID from SocialSecurityInfo "
                                         "where Client_ID=:ClientID");
    c->ParamByName("ClientID").SetAsInteger(aClientID);
    c->Open();
    found = !c->Eof();
  }
  tx->Commit();
  return found;
}

std::string TdmSocialSecData::StorageText() const {
  if (!FdsqSocialSect->Active() || FdsqSocialSect->IsEmpty()) return {};
  return FdsqSocialSect->FieldByName("Storage").AsString();
}

// ---- the program's module ----

namespace {
struct TProgramModule {
  std::unique_ptr<TSSMasterPersons> Persons;
  std::unique_ptr<TdmSocialSecData> Module;
};
TProgramModule& ProgramModule() {
  static TProgramModule module;
  return module;
}
}  // namespace

TdmSocialSecData& GetSocialSecDataDM() {
  TProgramModule& m = ProgramModule();
  if (!m.Module) {
    TdmMaster& master = GetMasterDM();
    m.Persons = std::make_unique<TSSMasterPersons>(master);
    m.Module = std::make_unique<TdmSocialSecData>(master.DBAccess(), *m.Persons);
  }
  return *m.Module;
}

bool SocialSecDataDMCreated() { return ProgramModule().Module != nullptr; }

void FreeSocialSecDataDM() {
  TProgramModule& m = ProgramModule();
  m.Module.reset();
  m.Persons.reset();
}

}  // namespace kivu
