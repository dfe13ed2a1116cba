#include "datamodules/pay_calc_dm.h"

#include <cmath>

#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "datamodules/init/income_info_init.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/init/paycheck_info_init.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/other_acts_dm.h"
#include "datamodules/pay_calc_data_text.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_local_taxes.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_storage.h"
#include "plans/pension_plan_data.h"
#include "plans/tax/tax_tables.h"
#include "settings/employer_setup.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"

namespace kivu {

TdmPayCalc::TdmPayCalc() {
  FERSetup = &NewRowSettings<TEmployerSetup>("Employer");
  FPensionConfig = &NewRowSettings<TPensionConfig>("PENSION_CONFIG");
  FRetireCalcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
  FRetireCalcs->ActMgr().SetAccumTrackingMethod(2);
  FRetireCalcs->Settings().SetTaxMethod(rtmNone);
  FRetireCalcs->RetireValues().SetEvenDistributions(true);
  FRetireCalcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(10000.0);
  ConfigRetireCalcs();
  FOtherActs = std::make_unique<TdmOtherActs>(nullptr, false, &DB());
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    for (int it = 0; it < kPaycheckIllustrationCount; ++it) {
      auto* paycheck = new TPaycheck(&FPaycheckConfig);
      if (it == pitMaximum) paycheck->SetAlwaysMaxTSA(true);
      FPaychecks[static_cast<std::size_t>(cs * kPaycheckIllustrationCount + it)] = paycheck;
    }
  }
  FFederal = std::make_unique<TFed1040Calcs>(FPaychecks);
  InstallPaycheckEvents();
}

void TdmPayCalc::InstallPaycheckEvents() {
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    const auto person = static_cast<TClientSpouse>(cs);
    for (int it = 0; it < kPaycheckIllustrationCount; ++it) {
      TPaycheck& paycheck = Paycheck(person, static_cast<TPaycheckIllustrationType>(it));
      paycheck.SetOnGetPensionPlan([this](TPaycheck&, int aPlanID) { return LoadedPensionPlan(aPlanID); });
      paycheck.SetOnLoadStateCustomPromptData(
          [this, person](TPaycheck& aPaycheck) { LoadStatePromptAnswers(person, aPaycheck); });
    }
  }
}

TPensionPlan* TdmPayCalc::LoadedPensionPlan(int aPlanID) {
  if (aPlanID <= 0) return nullptr;
  auto found = FPensionPlans.find(aPlanID);
  if (found == FPensionPlans.end())
    found = FPensionPlans
                .emplace(aPlanID, std::make_unique<TPensionPlanRef>(PensionPlanData().GetPensionPlan(aPlanID, false)))
                .first;
  return found->second->get();
}

void TdmPayCalc::LoadStatePromptAnswers(TClientSpouse aCS, TPaycheck& aPaycheck) {
  TMemIniFile ini;
  ini.LoadFromText(FStateCustomPromptData[aCS]);
  ReadPromptDataSection(ini, GetStateCustomPromptSectionName(aCS, "", aPaycheck.UsedStateTaxTableID()),
                        aPaycheck.StatePrompts().Prompts());
}

TdmPayCalc::~TdmPayCalc() {
  FFederal.reset();
  for (int i = kPaycheckCalcCount - 1; i >= 0; --i) delete FPaychecks[static_cast<std::size_t>(i)];
}

TDBAccess& TdmPayCalc::DB() const { return GetMasterDM().DBAccess(); }

std::int64_t TdmPayCalc::PersonID(TClientSpouse aCS) const { return GetMasterDM().GetPersonID(aCS); }

void TdmPayCalc::ConfigRetireCalcs() {
  FRetireCalcs->Settings().SetIndexContribLimits(FPensionConfig->IndexAnnualLimits());
}

// ---- state ----

bool TdmPayCalc::SpouseVisible() const {
  return FHasSpousePaycheck && Paycheck(csSpouse, pitCurrent).Employer() != nullptr;
}

void TdmPayCalc::SetFICACalcMethod(TFICACalcMethod aValue) {
  if (FPaycheckConfig.FICACalcMethod == aValue) return;
  FPaycheckConfig.FICACalcMethod = aValue;
  InvalidatePaychecks();
}

void TdmPayCalc::InvalidatePaychecks() {
  for (TPaycheck* p : FPaychecks) p->Invalidate();
}

void TdmPayCalc::ResetCalcedPaychecks(TClientSpouse aCS) {
  const TPaycheck& current = Paycheck(aCS, pitCurrent);
  for (int it = pitMaximum; it < kPaycheckIllustrationCount; ++it) {
    TPaycheck& copy = Paycheck(aCS, static_cast<TPaycheckIllustrationType>(it));
    copy.Assign(current);
    // The copy takes the current paycheck's inputs, and the Quick Max
    // paycheck still contributes the maximum.
    copy.SetAlwaysMaxTSA(it == pitMaximum);
  }
}

void TdmPayCalc::AssignNewEmployerFile(TClientSpouse aCS, int aEmployerID) {
  TEmployer* employer = GetEmployer(aEmployerID);
  if (!employer) return;
  TPaycheck& current = Paycheck(aCS, pitCurrent);
  current.SetEmployer(employer);
  if (!current.OverrideERPayPerYear()) current.SetPayPerYear(employer->PayPerYear());
  ResetCalcedPaychecks(aCS);
}

void TdmPayCalc::EmployerFileChanged(int aEmployerID) {
  TEmployer* employer = FEmployers.GetByID(aEmployerID);
  if (!employer) return;
  GetEmployerDM().LoadEmployer(aEmployerID, *employer);
  for (int cs = csClient; cs <= (FHasSpousePaycheck ? csSpouse : csClient); ++cs) {
    const auto person = static_cast<TClientSpouse>(cs);
    if (Paycheck(person, pitCurrent).Employer() != employer) continue;
    for (int it = 0; it < kPaycheckIllustrationCount; ++it)
      Paycheck(person, static_cast<TPaycheckIllustrationType>(it)).EmployerChanged();
  }
}

void TdmPayCalc::ReloadCustomPlans() {
  // A custom plan may have changed: the paychecks load their plans again.
  FPensionPlans.clear();
  for (int i = 0; i < FEmployers.Count(); ++i) {
    TEmployer* employer = FEmployers.Items(i);
    if (employer->UsesCustomPlan()) employer->LoadCustomPlans();
  }
}

void TdmPayCalc::CustomPlansChanged(bool& aUpdateDisplay) {
  ReloadCustomPlans();
  aUpdateDisplay = false;
  for (int cs = csClient; cs <= csSpouse; ++cs) {
    const auto person = static_cast<TClientSpouse>(cs);
    if (person == csSpouse && !GetPaycheckExists(csSpouse)) continue;
    const TEmployer* employer = Paycheck(person, pitCurrent).Employer();
    if (!employer || !employer->UsesCustomPlan()) continue;
    for (int it = 0; it < kPaycheckIllustrationCount; ++it)
      Paycheck(person, static_cast<TPaycheckIllustrationType>(it)).Invalidate();
    aUpdateDisplay = true;
  }
}

// ---- employers and state tables ----

TEmployer* TdmPayCalc::GetEmployer(int aEmployerID) {
  if (TEmployer* loaded = FEmployers.GetByID(aEmployerID)) return loaded;
  TdmEmployer& module = GetEmployerDM();
  int id = 0;
  if (module.EmployerIDExists(aEmployerID)) id = aEmployerID;
  else if (FERSetup->UseDefaultER()) id = module.DefaultEmployerID();
  if (id <= 0) return nullptr;
  if (TEmployer* loaded = FEmployers.GetByID(id)) return loaded;
  TEmployer* employer = FEmployers.Add();
  module.LoadEmployer(id, *employer);
  return employer;
}

void TdmPayCalc::ValidateDefaultEmployer() {
  if (!FERSetup->UseDefaultER()) return;
  TdmEmployer& module = GetEmployerDM();
  if (!module.EmployerIDExists(FERSetup->DefaultEmployer())) FERSetup->SetDefaultEmployer(module.DefaultEmployerID());
}

int TdmPayCalc::ValidStateTaxTableID(int aStateID, TClientSpouse aCS) {
  TTaxTables& tables = TaxTables();
  const int valid = tables.ValidTaxTableID(aStateID);
  if (tables.GetStateIDValid(valid)) return valid;
  int used = kFallbackStateTaxTableID;
  TEmployer* byDefault = FERSetup->UseDefaultER() ? GetEmployer(FERSetup->DefaultEmployer()) : nullptr;
  if (byDefault) used = byDefault->StateTaxTableID();
  else if (FEmployers.Count() > 0) used = FEmployers.Items(0)->StateTaxTableID();
  NoteMissingStateTable(aCS, aStateID, used);
  return used;
}

void TdmPayCalc::NoteMissingStateTable(TClientSpouse aCS, int aStateID, int aUsedID) {
  const std::string note = "The state tax table " + std::to_string(aStateID) +
                           " of the paycheck was not found; state withholding uses table " +
                           std::to_string(aUsedID) + " instead. Check the state on the paycheck.";
  FDataInputNotes[aCS].push_back(note);
  DebugMessage("Paycheck", 0, note);
}

std::string TdmPayCalc::GetLocalTaxesDefaultStr(const TEmployerLocalTaxes& aLocalTaxes) {
  return kivu::GetLocalTaxesDefaultStr(aLocalTaxes);
}

// ---- state prompts ----

void TdmPayCalc::SetStateCustomPromptStr(TClientSpouse aCS, const std::string& aText) {
  FStateCustomPromptData[aCS] = FilterStateCustomPrompts(aText);
}

std::string TdmPayCalc::GetStateCustomPromptSectionName(TClientSpouse, const std::string& aSuffix, int aID) const {
  return StateCustomPromptSectionName(aSuffix, aID);
}

void TdmPayCalc::LoadStateCustomPrompts(TClientSpouse aCS, const std::string& aDataText) {
  FStateCustomPromptData[aCS] = FilterStateCustomPrompts(aDataText);
}

// ---- row existence ----

bool TdmPayCalc::GetPaycheckExists(TClientSpouse aCS) {
  bool exists = false;
  const std::int64_t personID = PersonID(aCS);
  if (personID <= 0) return false;
  RunInTransaction(DB(), true, [&](TDBTransaction* aTx) {
    auto c = DB().CreateCursor(aTx, "select PAYCHECK_ID from PAYCHECKINFO where PERSON_ID=:Person_Id");
    c->ParamByName("Person_Id").SetAsInteger(personID);
    c->Open();
    exists = !c->Eof();
  }, false);
  return exists;
}

bool TdmPayCalc::GetHasPaycheckData(TClientSpouse aCS) {
  if (aCS == csSpouse && !GetMasterDM().HasSpouse()) return false;
  return GetPaycheckExists(aCS);
}

void TdmPayCalc::EnsurePaycheckRow(TClientSpouse aCS) {
  if (!GetHasPaycheckData(aCS)) InsertDefaultPaycheckRow(aCS);
}

void TdmPayCalc::InsertDefaultPaycheckRow(TClientSpouse aCS) {
  ValidateDefaultEmployer();
  int employerID = 0, stateID = 0;
  std::string data;
  if (FERSetup->UseDefaultER() && GetEmployerDM().EmployerIDExists(FERSetup->DefaultEmployer())) {
    employerID = FERSetup->DefaultEmployer();
    TEmployer employer;
    GetEmployerDM().LoadEmployer(employerID, employer);
    stateID = employer.StateTaxTableID();
    data = GetLocalTaxesDefaultStr(employer.LocalTaxes());
  }
  const std::int64_t personID = PersonID(aCS);
  RunInTransaction(DB(), false, [&](TDBTransaction* aTx) {
    auto q = DB().CreateDSQL(aTx, TDBAccess::BuildInsert("PAYCHECKINFO", TPaycheckInfoInit::Fields() +
                                                                             ",PERSON_ID,PAYCHECK_ID"));
    TPaycheckInfoInit::Initialize(*q);
    q->ParamByName("PERSON_ID").SetAsInteger(personID);
    q->ParamByName("PAYCHECK_ID").SetAsInteger(DB().GeneratorValue("GEN_PAYCHECK_ID", 1));
    if (employerID > 0) q->ParamByName("EMPLOYER_ID").SetAsInteger(employerID);
    else q->ParamByName("EMPLOYER_ID").Clear();
    for (const char* name : {"INCOME", "ADDINCOME", "FEDADDTAX", "STADDTAX", "SEC125", "TSA", "PENSIONPLANDOLLAR",
                             "PENSIONPLANPERCENT", "FOUR57", "AFTERTAXDEDUCT", "SP_VALUE", "YTD_INCOME",
                             "YTD_ADDINCOME", "YTD_SEC125", "YTD_TSA", "YTD_PRETAXRETIRE", "YTD_457", "YTD_FEDTAXES",
                             "YTD_STTAXES", "TSAPERCENT", "FOUR57PERCENT", "ROTHTSADOLLAR", "ROTHTSAPERCENT",
                             "ROTH457DOLLAR", "ROTH457PERCENT"})
      q->ParamByName(name).SetAsDouble(0);
    q->ParamByName("FEDSTATUS").SetAsString("Married");
    q->ParamByName("STSTATUS").SetAsString("Married");
    for (const char* name : {"FEDALLOW", "STATEALLOW", "STATEADDALLOW", "SP_METHOD_ID", "SP_METHOD", "FICAMETHOD_ID",
                             "STATEMETHOD_ID", "TSACONTRIBCONFIG", "FOUR57CONTRIBCONFIG", "TSAROTHCONTRIBCONFIG",
                             "FOUR57ROTHCONTRIBCONFIG", "YTD_CHECKNO"})
      q->ParamByName(name).SetAsInteger(0);
    q->ParamByName("SP_NUMCHECKS").SetAsInteger(3);
    q->ParamByName("SP_AFTERCHECK").SetAsInteger(6);
    for (const char* name : {"SP_ADDINCOMESUBJECT", "SP_AFTERFICA", "SP_AFTERTAXES", "SP_AFTERLOCALTAXES",
                             "SP_AFTER125", "SP_AFTERTSA", "SP_AFTER457", "SP_AFTERPRETAXRET", "SP_AFTERAFTERTAX",
                             "SP_WITHHOLD125", "SP_WITHHOLDTSA", "SP_WITHHOLDPRETAXRET", "SP_WITHHOLD457"})
      q->ParamByName(name).SetAsString("T");
    q->ParamByName("ALT_FICARATE").SetAsDouble(FERSetup->UsedFICARate());
    q->ParamByName("ALT_MEDICARERATE").SetAsDouble(FERSetup->UsedMedicareRate());
    q->ParamByName("ALT_STATE_ID").SetAsInteger(stateID);
    q->ParamByName("DATA").SetAsString(data);
    q->ParamByName("YTD_MANUAL").SetAsString("F");
    q->ExecSQL();
  });
}

// ---- load ----

void TdmPayCalc::LoadClient() {
  if (FDataLoaded) return;
  LoadPaycheck(csClient);
  FHasSpousePaycheck = GetPaycheckExists(csSpouse);
  if (FHasSpousePaycheck) LoadPaycheck(csSpouse);
  FFederal->SetIncludeSpousePaycheck(FHasSpousePaycheck);
  LoadFederal();
  FDataLoaded = true;
}

void TdmPayCalc::SaveClient() {
  SavePaycheck(csClient);
  if (FHasSpousePaycheck) SavePaycheck(csSpouse);
  SaveFederal();
}

void TdmPayCalc::DeletePaycheck(TClientSpouse aCS) {
  const std::int64_t personID = PersonID(aCS);
  RunInTransaction(DB(), false, [&](TDBTransaction* aTx) {
    auto q = DB().CreateDSQL(aTx, "delete from ALTPAYCHECKINFO where PAYCHECK_ID in "
                                  "(select PAYCHECK_ID from PAYCHECKINFO where PERSON_ID=:Person_Id)");
    q->ParamByName("Person_Id").SetAsInteger(personID);
    q->ExecSQL();
    if (FSaveProbe) FSaveProbe(aCS);
    DB().DeleteRecord(aTx, "PAYCHECKINFO", "PERSON_ID", personID);
  });
}

void TdmPayCalc::SetHasSpousePaycheck(bool aValue) {
  if (aValue) {
    if (!GetMasterDM().HasSpouse()) GetMasterDM().SetHasSpouse(true);
    if (!GetPaycheckExists(csSpouse)) {
      InsertDefaultPaycheckRow(csSpouse);
      LoadPaycheck(csSpouse);
    }
  } else if (GetPaycheckExists(csSpouse)) {
    DeletePaycheck(csSpouse);
  }
  FHasSpousePaycheck = aValue;
  FFederal->SetIncludeSpousePaycheck(aValue);
}

}  // namespace kivu
