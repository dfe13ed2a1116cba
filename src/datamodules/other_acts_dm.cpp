#include "datamodules/other_acts_dm.h"

#include <sstream>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"
#include "datamodules/init/gap_info_init.h"
#include "datamodules/init/income_info_init.h"
#include "datamodules/master_dm.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/custom_contrib_config.h"
#include "shared/ini_file.h"
#include "shared/ini_streams.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

constexpr const char* kLumpSumColumns =
    "Fund_Name,Trigger_Id,Trigger_Value,Growth,DistValue,TaxMethod_Id,TaxModel_Id,TAxCostBasis,"
    "TaxTierPriorityMethod_Id,DistAssetType_Id,MovePreRetireEventToStart,DistMethod_Id,DistActUniqueName";
constexpr const char* kLumpSumUpdateColumns =
    "Fund_Name,Trigger_Id,Trigger_Value,Growth,DistValue,TaxMethod_Id,TaxModel_Id,TAxCostBasis,"
    "TaxTierPriorityMethod_Id,MovePreRetireEventToStart";
constexpr const char* kSavingsExists = "select Savings_Id from SavingsInfo where Savings_Id=:Savings_Id";

// The column list without blanks or line breaks, names joined by commas;
// aDrop (case ignored) is left out.
std::string CleanColumns(const std::string& aList, const std::string& aDrop = {}) {
  std::string out;
  for (const std::string& raw : sqltext::SplitFields(aList)) {
    const std::string name = sqltext::Trim(raw);
    if (name.empty() || (!aDrop.empty() && sqltext::SameText(name, aDrop))) continue;
    if (!out.empty()) out += ",";
    out += name;
  }
  return out;
}

// Exactly "T"; any other text (lower case included) is false.
bool ExactT(const TDBField& aField) { return !aField.IsNull() && aField.AsString() == "T"; }
Currency ReadMoney(const TDBField& aField) { return Currency(aField.AsDouble()); }
int ReadInt(const TDBField& aField) { return static_cast<int>(aField.AsInteger()); }
template <class E>
E ReadEnum(const TDBField& aField) {
  return static_cast<E>(aField.AsInteger());
}

// A new row is given its horizon as the years it spans (40); an account
// saved from the program writes the horizon's ordinal. Both read as the
// same horizon, so a row stored in the short form only loads in full.
TRetirePayoutTimeHorizons ReadTimeHorizon(const TDBField& aField) {
  switch (aField.AsInteger()) {
    case 20: return rpth20Years;
    case 25: return rpth25Years;
    case 30: return rpth30Years;
    case 40: return rpth40Years;
    default: return ReadEnum<TRetirePayoutTimeHorizons>(aField);
  }
}

void SetMoney(TDBStatement& aS, const char* aName, Currency aValue) { aS.ParamByName(aName).SetAsDouble(aValue.ToDouble()); }
void SetInt(TDBStatement& aS, const char* aName, std::int64_t aValue) { aS.ParamByName(aName).SetAsInteger(aValue); }
void SetFloat(TDBStatement& aS, const char* aName, double aValue) { aS.ParamByName(aName).SetAsDouble(aValue); }
void SetText(TDBStatement& aS, const char* aName, const std::string& aValue) {
  aS.ParamByName(aName).SetAsString(aValue);
}
void SetFlag(TDBStatement& aS, const char* aName, bool aValue) { aS.ParamByName(aName).SetAsString(DBBoolChar(aValue)); }

std::string SecureActYearsText(const std::vector<int>& aYears) {
  std::string text;
  for (int y : aYears) text += std::to_string(y) + "\r\n";
  return text;
}

// The values of the full savings form (every column but the key, Client_Id
// and ActActive), in the order the loader applies them.
void WriteFullSavings(TDBStatement& aS, TSavingsAct& aAct, const std::string& aChangeEvents) {
  TCashContribDepositInc& inc = aAct.DepositIncrease();
  SetInt(aS, "ClientSpouse_Id", aAct.ClientSpouseID());
  SetText(aS, "Fund_Name", aAct.Name());
  SetInt(aS, "DepType", aAct.DepType());
  SetInt(aS, "DepPerYear", aAct.DepPerYear());
  SetMoney(aS, "Balance", aAct.Balance());
  if (aAct.DepType() == radmPercentOfPay) SetFloat(aS, "DepValue", aAct.DepPercent());
  else SetFloat(aS, "DepValue", aAct.DepDollar().ToDouble());
  SetFloat(aS, "MaxActBalanceCOLA", aAct.MaxActBalanceCOLA());
  SetInt(aS, "DepIncMethod_Id", inc.Method());
  SetFloat(aS, "DepIncPercent", inc.IncPercent());
  SetMoney(aS, "DepIncDollar", inc.IncDollar());
  SetInt(aS, "ContribIncTermMethod_ID", inc.IncLimitMethod());
  SetFloat(aS, "DepIncTerm", inc.IncYears());
  SetFloat(aS, "ContribIncMaxInc", inc.MaxIncValue());
  SetFloat(aS, "DepIncPercentage", inc.IncPercentage());
  aS.ParamByName("ContribIncHasMaxContrib").SetAsBoolean(inc.HasMaxContrib());
  SetFloat(aS, "ContribIncMax", inc.MaxContrib());
  SetFloat(aS, "PreRetireInt", aAct.GetPreRetireROR());
  SetFloat(aS, "PostRetireInt", aAct.PayoutROR());
  SetInt(aS, "DistMethod_Id", aAct.PayoutMethod());
  SetInt(aS, "AnnuityReduceMethod", aAct.AnnuityReduceMethod());
  SetFloat(aS, "AnnuityReduceValue", aAct.AnnuityReduceValue());
  SetInt(aS, "AssetAlloc_Id", aAct.PayoutAssetAlloc());
  SetInt(aS, "TimeHorizon_Id", aAct.PayoutTimeHorz());
  SetInt(aS, "DistStartMethod_Id", aAct.DistStartMethod());
  SetFloat(aS, "DistStartValue", aAct.DistStartValue());
  SetFloat(aS, "PayoutPercent", aAct.PayoutPercent());
  SetInt(aS, "TaxMethod_Id", aAct.TaxMethod());
  SetMoney(aS, "TaxCostBasis", aAct.TaxCostBasis());
  SetInt(aS, "TaxModel_Id", aAct.TaxModel());
  SetInt(aS, "TaxDistModel_Id", aAct.TaxDistModel());
  SetInt(aS, "TaxTierPriorityMethod_Id", aAct.TaxTierPriority());
  SetFloat(aS, "TaxDistValue", aAct.TaxDistValue());
  SetInt(aS, "RMDMethod_Id", aAct.RMDMethod());
  SetInt(aS, "YearInherited", aAct.YearInherited());
  SetInt(aS, "DeceasedBirthYear", aAct.DeceasedBirthYear());
  SetInt(aS, "SecureActDistStartMethod_ID", aAct.SecureActDistStartMethod());
  SetInt(aS, "SecureActDistMethod_ID", aAct.SecureActDistMethod());
  SetText(aS, "SecureActDistYears", SecureActYearsText(aAct.SecureActDistYears()));
  SetFlag(aS, "HasTransfer", aAct.HasTaxTransfer());
  SetInt(aS, "TransferStartAge", aAct.TaxTransferStartAge());
  SetInt(aS, "TransferYears", aAct.TaxTransferYears());
  SetInt(aS, "TransferMethod_Id", aAct.TaxTransferMethod());
  SetMoney(aS, "TransferDollar", aAct.TaxTransferDollar());
  SetFloat(aS, "TransferBracket", aAct.TaxTransferBracket());
  SetFloat(aS, "TransferPreTransInc", aAct.TaxTransferPreTransIncrease());
  SetFloat(aS, "TransferDuringInc", aAct.TaxTransferTransIncrease());
  SetText(aS, "TargetAct", aAct.TaxTransferTargetInternalName());
  aS.ParamByName("ChangeContrib").SetAsBoolean(aAct.ChangeContrib());
  SetInt(aS, "LimitClass_Id", aAct.ContribLimitClassID());
  SetInt(aS, "SavingsActType_ID", aAct.SavingsActType());
  SetText(aS, "AssociatedRothAct", aAct.AssociatedRothAct());
  SetInt(aS, "DetailCustomize_Id", aAct.CustomContribChanges().ChangeMethodID());
  SetText(aS, "DetailCustomizeData", aChangeEvents);
  SetMoney(aS, "PayoutDollar", aAct.PayoutDollar());
  SetFlag(aS, "UsesGlidePath", false);
}

void WriteLumpSum(TDBStatement& aS, TLumpSumAct& aAct) {
  SetText(aS, "Fund_Name", aAct.Name());
  SetInt(aS, "Trigger_Id", aAct.Trigger());
  SetFloat(aS, "Trigger_Value", aAct.TriggerValue());
  SetFloat(aS, "Growth", aAct.Growth());
  aS.ParamByName("MovePreRetireEventToStart").SetAsBoolean(aAct.MovePreRetireEventToStart());
  SetMoney(aS, "DistValue", aAct.DistValue());
  SetInt(aS, "TaxMethod_Id", aAct.TaxMethod());
  SetMoney(aS, "TAxCostBasis", aAct.TaxCostBasis());
  SetInt(aS, "TaxModel_Id", aAct.TaxModel());
  SetInt(aS, "TaxTierPriorityMethod_Id", aAct.TaxTierPriority());
}

void WriteKnownIncome(TDBStatement& aS, TKnownIncomeAct& aAct) {
  SetInt(aS, "ActOwner_Id", aAct.Owner());
  SetText(aS, "Knownsavigns_Name", aAct.Name());
  SetInt(aS, "PayPerYear", aAct.PayPerYear());
  SetMoney(aS, "PayValue", aAct.PayValue());
  SetFloat(aS, "GrowthPreRetire", aAct.GrowthPreRetire());
  SetFloat(aS, "GrowthPostRetire", aAct.GrowthPostRetire());
  SetFlag(aS, "CompoundGrowth", aAct.CompoundGrowth());
  SetInt(aS, "Starting_Id", aAct.Starting());
  SetFloat(aS, "Starting_Value", aAct.StartingValue());
  SetInt(aS, "Ending_Id", aAct.Ending());
  SetFloat(aS, "Ending_Value", aAct.EndingValue());
  SetInt(aS, "PreRetireIncome_Id", aAct.PreRetireIncome());
  SetFloat(aS, "SavePercent", aAct.SavePercent());
  SetInt(aS, "ReduceEvent_ID", aAct.ReduceEvent());
  SetFloat(aS, "ReducePercent", aAct.ReducePercent());
  SetInt(aS, "TaxMethod_Id", aAct.TaxMethod());
  SetFloat(aS, "TaxCostBasis", aAct.TaxCostBasis());
  SetInt(aS, "TaxModel_Id", aAct.TaxModel());
  SetInt(aS, "TaxTierPriorityMethod_Id", aAct.TaxTierPriority());
}

std::vector<int> SelectKeys(TDBAccess& aDB, TDBTransaction& aTx, const std::string& aSQL,
                            std::int64_t aClientID) {
  std::vector<int> keys;
  auto c = aDB.CreateCursor(&aTx, aSQL);
  c->ParamByName("Client_Id").SetAsInteger(aClientID);
  for (c->Open(); !c->Eof(); c->Next()) keys.push_back(ReadInt(c->Fields(0)));
  return keys;
}

}  // namespace

TClientRetireactInfo* TClientRetireActInfoList::Add(TRetireClientActType aActType, int aID,
                                                    const std::string& aName) {
  FItems.push_back(std::make_unique<TClientRetireactInfo>(aActType, aID, aName));
  return FItems.back().get();
}

TdmOtherActs::TdmOtherActs(TDBTransaction* aTx, bool aAdvanced, TDBAccess* aDB)
    : FDB(aDB), FTx(aTx), FInternalTx(aTx == nullptr), FAdvanced(aAdvanced) {}

TDBAccess& TdmOtherActs::DB() const {
  TDBAccess* db = FDB ? FDB : DBAccess();
  if (!db) throw EKIVUException("The other accounts have no client database.");
  return *db;
}

template <class Work>
void TdmOtherActs::InTx(bool aReadOnly, Work&& aWork) {
  if (FTx) {  // the caller's transaction, or the one of the operation this one runs inside
    aWork(*FTx);
    return;
  }
  auto own = DB().CreateTransaction(aReadOnly);
  own->StartTransaction();
  FTx = own.get();
  try {
    aWork(*own);
  } catch (...) {
    FTx = nullptr;
    if (own->InTransaction()) own->Rollback();
    throw;
  }
  FTx = nullptr;
  own->Commit();
}

std::int64_t TdmOtherActs::CurrentClientID() { return GetMasterDM().ClientID(); }
std::int64_t TdmOtherActs::ClientOrCurrent(int aClientID) { return aClientID == 0 ? CurrentClientID() : aClientID; }

std::string TdmOtherActs::SavingsColumns() const {
  return CleanColumns(TSavingsInfoInit::Fields(), FAdvanced ? std::string() : std::string("ActActive"));
}

void TdmOtherActs::DeleteRow(const char* aTable, const char* aKey, int aActID) {
  InTx(false, [&](TDBTransaction& aTx) { DB().DeleteRecord(&aTx, aTable, aKey, aActID); });
}

bool TdmOtherActs::SavingsRowExists(TDBTransaction& aTx, int aActID) {
  auto c = DB().CreateCursor(&aTx, kSavingsExists);
  c->ParamByName("Savings_Id").SetAsInteger(aActID);
  c->Open();
  return !c->Eof();
}

// ---- pick list ----

void TdmOtherActs::GetClientActNames(TClientRetireActInfoList& aActs, TRetireClientActTypeSet aTypes) {
  if (aTypes.Empty()) aTypes = {rcatSavings, rcatKnownIncome, rcatLumpSum};
  const std::int64_t client = CurrentClientID();
  struct TKind {
    TRetireClientActType Type;
    const char* SQL;
  };
  static constexpr TKind kKinds[] = {
      {rcatSavings, "select Savings_Id,Fund_Name from SavingsInfo where Client_Id=:Client_Id"},
      {rcatKnownIncome, "select KnownIncome_Id,Knownsavigns_Name from KnownIncomeInfo where Client_Id=:Client_Id"},
      {rcatLumpSum, "select CashInfusion_Id,Fund_Name from CashInfusionInfo where Client_Id=:Client_Id"}};
  InTx(true, [&](TDBTransaction& aTx) {
    for (const TKind& kind : kKinds) {
      if (!aTypes.Contains(kind.Type)) continue;
      auto c = DB().CreateCursor(&aTx, kind.SQL);
      c->ParamByName("Client_Id").SetAsInteger(client);
      for (c->Open(); !c->Eof(); c->Next()) aActs.Add(kind.Type, ReadInt(c->Fields(0)), c->Fields(1).AsString());
    }
  });
}

// ---- savings, full form ----

void TdmOtherActs::ReadFullSavings(TDBTransaction& aTx, TSavingsAct& aAct) {
  auto c = DB().CreateCursor(&aTx, "select " + SavingsColumns() + " from SavingsInfo where Savings_Id=:Savings_Id");
  c->ParamByName("Savings_Id").SetAsInteger(aAct.ActID());
  c->Open();
  if (c->Eof()) return;
  auto f = [&](const char* aName) { return c->FieldByName(aName); };
  // The owner before the name, the deposit method before the deposit and the change events.
  aAct.SetClientSpouseID(ReadEnum<TClientSpouse>(f("ClientSpouse_Id")));
  aAct.SetName(f("Fund_Name").AsString());
  aAct.SetActActive(FAdvanced ? f("ActActive").AsBoolean() : true);
  aAct.SetDepType(ReadEnum<TRetireActDepMethod>(f("DepType")));
  aAct.SetDepPerYear(ReadInt(f("DepPerYear")));
  aAct.SetBalance(ReadMoney(f("Balance")));
  if (aAct.DepType() == radmPercentOfPay) aAct.SetDepPercent(f("DepValue").AsDouble());
  else aAct.SetDepDollar(ReadMoney(f("DepValue")));
  aAct.SetMaxActBalanceCOLA(f("MaxActBalanceCOLA").AsDouble());
  TCashContribDepositInc& inc = aAct.DepositIncrease();
  inc.SetMethod(ReadEnum<TSavingsActDepIncMethod>(f("DepIncMethod_Id")));
  inc.SetIncPercent(f("DepIncPercent").AsDouble());
  inc.SetIncDollar(ReadMoney(f("DepIncDollar")));
  inc.SetIncLimitMethod(ReadEnum<TSavingsActIncLimiitMethod>(f("ContribIncTermMethod_ID")));
  inc.SetIncYears(static_cast<int>(f("DepIncTerm").AsDouble()));
  inc.SetMaxIncValue(f("ContribIncMaxInc").AsDouble());
  inc.SetIncPercentage(f("DepIncPercentage").AsDouble());
  inc.SetHasMaxContrib(f("ContribIncHasMaxContrib").AsBoolean());
  inc.SetMaxContrib(f("ContribIncMax").AsDouble());
  aAct.SetPreRetireInt(f("PreRetireInt").AsDouble());
  aAct.SetPayoutROR(f("PostRetireInt").AsDouble());
  aAct.SetPayoutMethod(ReadEnum<TRetirePayoutMethod>(f("DistMethod_Id")));
  aAct.SetAnnuityReduceMethod(ReadEnum<TAnnuitySurvivorReduceMethod>(f("AnnuityReduceMethod")));
  aAct.SetAnnuityReduceValue(f("AnnuityReduceValue").AsDouble());
  aAct.SetPayoutAssetAlloc(ReadEnum<TRetirePayoutAssetAlloc>(f("AssetAlloc_Id")));
  aAct.SetPayoutTimeHorz(ReadTimeHorizon(f("TimeHorizon_Id")));
  aAct.SetDistStartMethod(ReadEnum<TSavingsDistStartMethods>(f("DistStartMethod_Id")));
  aAct.SetDistStartValue(f("DistStartValue").AsDouble());
  aAct.SetPayoutPercent(f("PayoutPercent").AsDouble());
  aAct.SetTaxMethod(ReadEnum<TRetireSavingsTaxBasis>(f("TaxMethod_Id")));
  aAct.SetTaxCostBasis(ReadMoney(f("TaxCostBasis")));
  aAct.SetTaxModel(ReadEnum<TAccountIncomeTaxedMethod>(f("TaxModel_Id")));
  aAct.SetTaxDistModel(ReadEnum<TRetireTaxTierInclusion>(f("TaxDistModel_Id")));
  aAct.SetTaxTierPriority(ReadEnum<TDistTaxTierPriority>(f("TaxTierPriorityMethod_Id")));
  aAct.SetTaxDistValue(f("TaxDistValue").AsDouble());
  aAct.SetRMDMethod(ReadInt(f("RMDMethod_Id")));
  const int inherited = ReadInt(f("YearInherited"));
  aAct.SetYearInherited(inherited == 0 ? YearOf(Date()) : inherited);
  // Rows from before the column, and accounts not inherited, hold none.
  aAct.SetDeceasedBirthYear(f("DeceasedBirthYear").IsNull() ? 0 : ReadInt(f("DeceasedBirthYear")));
  aAct.SetSecureActDistStartMethod(ReadEnum<TRetireActRMDSecureActDistStartMethod>(f("SecureActDistStartMethod_ID")));
  aAct.SetSecureActDistMethod(ReadEnum<TRetireActRMDSecureActDistMethod>(f("SecureActDistMethod_ID")));
  aAct.SetSecureActDistYearsText(f("SecureActDistYears").AsString());
  aAct.SetHasTaxTransfer(ExactT(f("HasTransfer")));
  aAct.SetTaxTransferStartAge(ReadInt(f("TransferStartAge")));
  aAct.SetTaxTransferYears(ReadInt(f("TransferYears")));
  aAct.SetTaxTransferMethod(ReadEnum<TRetireTaxTransferMethod>(f("TransferMethod_Id")));
  aAct.SetTaxTransferDollar(ReadMoney(f("TransferDollar")));
  aAct.SetTaxTransferBracket(f("TransferBracket").AsDouble());
  aAct.SetTaxTransferPreTransIncrease(f("TransferPreTransInc").AsDouble());
  aAct.SetTaxTransferTransIncrease(f("TransferDuringInc").AsDouble());
  aAct.SetTaxTransferTargetInternalName(f("TargetAct").AsString());
  aAct.SetChangeContrib(f("ChangeContrib").AsBoolean());
  aAct.SetContribLimitClassID(ReadInt(f("LimitClass_Id")));
  aAct.SetSavingsActType(ReadEnum<TDCRetireActTaxType>(f("SavingsActType_ID")));
  aAct.SetAssociatedRothAct(f("AssociatedRothAct").AsString());
  TCustomContribConfig& changes = aAct.CustomContribChanges();
  changes.SetChangeMethodID(ReadInt(f("DetailCustomize_Id")));
  changes.Events().LoadFromString(aAct.DepType(), changes.ChangeEventType(), f("DetailCustomizeData").AsString());
  aAct.SetPayoutDollar(ReadMoney(f("PayoutDollar")));
}

void TdmOtherActs::LoadFullSavingsActs(int aClientID, TSavingsActs& aAccounts) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(true, [&](TDBTransaction& aTx) {
    for (int key : SelectKeys(DB(), aTx, "select Savings_Id from SavingsInfo where Client_Id=:Client_Id", client))
      ReadFullSavings(aTx, *aAccounts.AddAccount(key));
  });
}

void TdmOtherActs::AddSavingsAct(int aClientID, TSavingsActs& aAccounts, const std::string& aActName,
                                 int& aActID) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(false, [&](TDBTransaction& aTx) {
    const std::string columns = SavingsColumns() + ",Client_Id,Savings_Id";
    auto ins = DB().CreateDSQL(&aTx, TDBAccess::BuildInsert("SavingsInfo", columns));
    TSavingsInfoInit::Initialize(*ins);
    aActID = static_cast<int>(DB().GeneratorValue("GEN_SAVINGS_ID", 1));
    SetInt(*ins, "Client_Id", client);
    SetInt(*ins, "Savings_Id", aActID);
    ins->ExecSQL();
  });
  TSavingsAct* act = aAccounts.AddAccount(aActID);
  act->SetName(aActName);
  UpdateFullSavingsAct(*act);
}

void TdmOtherActs::UpdateFullSavingsAct(TSavingsAct& aAct) {
  const std::string changeEvents =
      aAct.CustomContribChanges().Events().SaveToString(aAct.CustomContribChanges().ChangeEventType());
  const std::string columns = SavingsColumns();
  InTx(false, [&](TDBTransaction& aTx) {
    const bool insert = !SavingsRowExists(aTx, aAct.ActID());
    std::unique_ptr<TDBDSQL> s;
    if (insert) {
      s = DB().CreateDSQL(&aTx, TDBAccess::BuildInsert("SavingsInfo", columns + ",Savings_Id,Client_Id"));
      aAct.SetActID(static_cast<int>(DB().GeneratorValue("GEN_SAVINGS_ID", 1)));
      TSavingsInfoInit::Initialize(*s);
      SetInt(*s, "Client_Id", CurrentClientID());
    } else {
      s = DB().CreateDSQL(&aTx, TDBAccess::BuildUpdate("SavingsInfo", columns, "Savings_Id=:Savings_Id"));
      s->Prepare();
    }
    SetInt(*s, "Savings_Id", aAct.ActID());
    if (FAdvanced) s->ParamByName("ActActive").SetAsBoolean(aAct.ActActive());
    WriteFullSavings(*s, aAct, changeEvents);
    s->ExecSQL();
  });
}

void TdmOtherActs::UpdateContribValues(TSavingsAct& aAct) {
  const std::string changeEvents =
      aAct.CustomContribChanges().Events().SaveToString(aAct.CustomContribChanges().ChangeEventType());
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(
        &aTx, TDBAccess::BuildUpdate("SavingsInfo",
                                     "DepType,DepValue,DepIncMethod_Id,DepIncDollar,DepIncPercent,DetailCustomize_Id,"
                                     "DetailCustomizeData",
                                     "Savings_Id=:Savings_Id"));
    SetInt(*s, "Savings_Id", aAct.ActID());
    SetInt(*s, "DepType", aAct.DepType());
    if (aAct.DepType() == radmPercentOfPay) SetFloat(*s, "DepValue", aAct.DepPercent());
    else SetFloat(*s, "DepValue", aAct.DepDollar().ToDouble());
    SetInt(*s, "DepIncMethod_Id", aAct.DepositIncrease().Method());
    SetMoney(*s, "DepIncDollar", aAct.DepositIncrease().IncDollar());
    SetFloat(*s, "DepIncPercent", aAct.DepositIncrease().IncPercent());
    SetInt(*s, "DetailCustomize_Id", aAct.CustomContribChanges().ChangeMethodID());
    SetText(*s, "DetailCustomizeData", changeEvents);
    s->ExecSQL();
  });
}

void TdmOtherActs::DeleteSavingsAct(int aActID) { DeleteRow("SavingsInfo", "Savings_Id", aActID); }

void TdmOtherActs::SavingsActScenarioUpdate(TSavingsAct& aAct) {
  std::string columns = "DEPTYPE,PRERETIREINT,DISTMETHOD_ID,POSTRETIREINT,PAYOUTPERCENT,PAYOUTDOLLAR,"
                        "ANNUITYREDUCEMETHOD,ANNUITYREDUCEVALUE";
  if (FAdvanced) columns = "ACTACTIVE," + columns;
  const bool withDeposit = aAct.DepType() != radmMaximum;
  if (withDeposit) columns += ",DEPVALUE";
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildUpdate("SavingsInfo", columns, "Savings_Id=:Savings_Id"));
    SetInt(*s, "Savings_Id", aAct.ActID());
    if (FAdvanced) s->ParamByName("ACTACTIVE").SetAsBoolean(aAct.ActActive());
    SetInt(*s, "DEPTYPE", aAct.DepType());
    SetFloat(*s, "PRERETIREINT", aAct.GetPreRetireROR());
    SetInt(*s, "DISTMETHOD_ID", aAct.PayoutMethod());
    SetFloat(*s, "POSTRETIREINT", aAct.PayoutROR());
    SetFloat(*s, "PAYOUTPERCENT", aAct.PayoutPercent());
    SetMoney(*s, "PAYOUTDOLLAR", aAct.PayoutDollar());
    SetInt(*s, "ANNUITYREDUCEMETHOD", aAct.AnnuityReduceMethod());
    SetFloat(*s, "ANNUITYREDUCEVALUE", aAct.AnnuityReduceValue());
    if (withDeposit) {
      if (aAct.DepType() == radmPercentOfPay) SetFloat(*s, "DEPVALUE", aAct.DepPercent());
      else SetFloat(*s, "DEPVALUE", aAct.DepDollar().ToDouble());
    }
    s->ExecSQL();
  });
}

// ---- savings, short form ----

namespace {

void WriteLiteValues(TDBStatement& aS, TSavingsAct& aAct, bool aIncludeDepAndInt) {
  SetText(aS, "Fund_Name", aAct.Name());
  SetMoney(aS, "Balance", aAct.Balance());
  if (!aIncludeDepAndInt) return;
  if (aAct.DepType() == radmPercentOfPay) SetFloat(aS, "DepValue", aAct.DepPercent());
  else SetFloat(aS, "DepValue", aAct.DepDollar().ToDouble());
  SetFloat(aS, "PreRetireInt", aAct.GetPreRetireROR());
  SetFloat(aS, "PostRetireInt", aAct.PayoutROR());
  SetFloat(aS, "PayoutPercent", aAct.PayoutPercent());
}

}  // namespace

void TdmOtherActs::LoadLiteSavingsActs(int aClientID, TClientSpouse aCS, TSavingsActs& aAccounts) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(true, [&](TDBTransaction& aTx) {
    auto c = DB().CreateCursor(&aTx,
                               "select Savings_Id,Fund_Name,ClientSpouse_Id,Balance from SavingsInfo where "
                               "Client_Id=:Client_Id and ClientSpouse_Id=:ClientSpouse_Id");
    c->ParamByName("Client_Id").SetAsInteger(client);
    c->ParamByName("ClientSpouse_Id").SetAsInteger(aCS);
    for (c->Open(); !c->Eof(); c->Next()) {
      TSavingsAct* act = aAccounts.AddAccount(ReadInt(c->FieldByName("Savings_Id")));
      act->SetClientSpouseID(ReadEnum<TClientSpouse>(c->FieldByName("ClientSpouse_Id")));
      act->SetName(c->FieldByName("Fund_Name").AsString());
      act->SetBalance(ReadMoney(c->FieldByName("Balance")));
    }
  });
}

void TdmOtherActs::UpdateLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt) {
  std::string columns = "Fund_Name,Balance";
  if (aIncludeDepAndInt) columns += ",DepValue,PreRetireInt,PostRetireInt,PayoutPercent";
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildUpdate("SavingsInfo", columns, "Savings_Id=:Savings_Id"));
    SetInt(*s, "Savings_Id", aAct.ActID());
    WriteLiteValues(*s, aAct, aIncludeDepAndInt);
    s->ExecSQL();
  });
}

void TdmOtherActs::AddLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt) {
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(
        &aTx, TDBAccess::BuildInsert("SavingsInfo", SavingsColumns() + ",Savings_Id,Client_Id"));
    TSavingsInfoInit::Initialize(*s);
    aAct.SetActID(static_cast<int>(DB().GeneratorValue("GEN_SAVINGS_ID", 1)));
    SetInt(*s, "Savings_Id", aAct.ActID());
    WriteLiteValues(*s, aAct, aIncludeDepAndInt);
    SetInt(*s, "Client_Id", CurrentClientID());
    SetInt(*s, "ClientSpouse_Id", aAct.ClientSpouseID());
    s->ExecSQL();
  });
}

void TdmOtherActs::LiteUpdateDeleteSavingsActs(int aClientID, TClientSpouse aCS, TSavingsActs& aActs) {
  InTx(false, [&](TDBTransaction& aTx) {
    std::vector<int> stored;
    {
      auto c = DB().CreateCursor(&aTx,
                                 "select Savings_Id from SavingsInfo where Client_Id=:Client_Id and "
                                 "ClientSpouse_Id=:ClientSpouse_Id");
      c->ParamByName("Client_Id").SetAsInteger(aClientID);
      c->ParamByName("ClientSpouse_Id").SetAsInteger(aCS);
      for (c->Open(); !c->Eof(); c->Next()) stored.push_back(ReadInt(c->Fields(0)));
    }
    for (int key : stored)
      if (!aActs.ByActID(key)) DB().DeleteRecord(&aTx, "SavingsInfo", "Savings_Id", key);
    for (TSavingsAct* act : aActs) {
      if (SavingsRowExists(aTx, act->ActID())) UpdateLiteSavingsAct(*act, false);
      else AddLiteSavingsAct(*act, false);
    }
  });
}

// ---- lump sums ----

void TdmOtherActs::LoadLumpSumAct(TDBTransaction* aTx, int aActID, TLumpSumAct& aAct) {
  auto work = [&](TDBTransaction& aT) {
    auto c = DB().CreateCursor(&aT, std::string("select ") + kLumpSumColumns +
                                        ",Client_Id from CashInfusionInfo where CashInfusion_Id=:CashInfusion_Id");
    c->ParamByName("CashInfusion_Id").SetAsInteger(aActID);
    c->Open();
    if (c->Eof()) return;
    auto f = [&](const char* aName) { return c->FieldByName(aName); };
    aAct.SetName(f("Fund_Name").AsString());
    aAct.SetTrigger(ReadEnum<TCashInfusionTrigger>(f("Trigger_Id")));
    aAct.SetTriggerValue(f("Trigger_Value").AsDouble());
    aAct.SetGrowth(f("Growth").AsDouble());
    aAct.SetMovePreRetireEventToStart(f("MovePreRetireEventToStart").AsBoolean());
    aAct.SetDistValue(ReadMoney(f("DistValue")));
    aAct.SetTaxMethod(ReadEnum<TLumpSumTaxBasis>(f("TaxMethod_Id")));
    aAct.SetTaxCostBasis(ReadMoney(f("TAxCostBasis")));
    aAct.SetTaxModel(ReadEnum<TAccountIncomeTaxedMethod>(f("TaxModel_Id")));
    aAct.SetTaxTierPriority(ReadEnum<TDistTaxTierPriority>(f("TaxTierPriorityMethod_Id")));
  };
  if (aTx) work(*aTx);
  else InTx(true, work);
}

void TdmOtherActs::LoadLumpSumActs(int aClientID, TLumpSumActs& aAccounts) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(true, [&](TDBTransaction& aTx) {
    for (int key :
         SelectKeys(DB(), aTx, "select CashInfusion_Id from CashInfusionInfo where Client_Id=:Client_Id", client))
      LoadLumpSumAct(&aTx, key, *aAccounts.AddAccount(key));
  });
}

void TdmOtherActs::AddLumpSumAct(int aClientID, TLumpSumActs& aAccounts, const std::string& aActName,
                                 int& aActID) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildInsert("CashInfusionInfo",
                                                          std::string("Client_Id,CashInfusion_Id,") + kLumpSumColumns));
    aActID = static_cast<int>(DB().GeneratorValue("GEN_CASHINFUSION_ID", 1));
    SetInt(*s, "Client_Id", client);
    SetInt(*s, "CashInfusion_Id", aActID);
    SetText(*s, "Fund_Name", "");
    for (const char* name : {"Trigger_Id", "TaxMethod_Id", "TaxModel_Id", "TaxTierPriorityMethod_Id",
                             "DistAssetType_Id", "DistMethod_Id"})
      SetInt(*s, name, 0);
    for (const char* name : {"Trigger_Value", "Growth", "DistValue", "TAxCostBasis"}) SetFloat(*s, name, 0.0);
    SetText(*s, "MovePreRetireEventToStart", "F");
    SetText(*s, "DistActUniqueName", "");
    s->ExecSQL();
  });
  TLumpSumAct* act = aAccounts.AddAccount(aActID);
  act->SetName(aActName);
  UpdateLumpSumAct(*act);
}

void TdmOtherActs::UpdateLumpSumAct(TLumpSumAct& aAct) {
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(
        &aTx, TDBAccess::BuildUpdate("CashInfusionInfo", kLumpSumUpdateColumns, "CashInfusion_Id=:CashInfusion_Id"));
    SetInt(*s, "CashInfusion_Id", aAct.ActID());
    WriteLumpSum(*s, aAct);
    s->ExecSQL();
  });
}

void TdmOtherActs::DeleteLumpSumAct(int aActID) { DeleteRow("CashInfusionInfo", "CashInfusion_Id", aActID); }

// ---- known incomes ----

void TdmOtherActs::LoadKnownIncomeAct(TDBTransaction* aTx, int aActID, TKnownIncomeAct& aAct, bool aHasSpouse) {
  auto work = [&](TDBTransaction& aT) {
    auto c = DB().CreateCursor(&aT, "select " + CleanColumns(TKnownIncomeInfoInit::Fields()) +
                                        " from KnownIncomeInfo where KnownIncome_Id=:KnownIncome_Id");
    c->ParamByName("KnownIncome_Id").SetAsInteger(aActID);
    c->Open();
    if (c->Eof()) return;
    auto f = [&](const char* aName) { return c->FieldByName(aName); };
    aAct.SetOwner(aHasSpouse ? ReadEnum<TRetireActOwner>(f("ActOwner_Id")) : raoClient);
    aAct.SetName(f("Knownsavigns_Name").AsString());
    aAct.SetPayPerYear(ReadInt(f("PayPerYear")));
    aAct.SetPayValue(ReadMoney(f("PayValue")));
    aAct.SetGrowthPreRetire(f("GrowthPreRetire").AsDouble());
    aAct.SetGrowthPostRetire(f("GrowthPostRetire").AsDouble());
    aAct.SetCompoundGrowth(ExactT(f("CompoundGrowth")));
    aAct.SetStarting(ReadEnum<TKnownIncomeStarting>(f("Starting_Id")));
    aAct.SetStartingValue(f("Starting_Value").AsDouble());
    aAct.SetEnding(ReadEnum<TKnownIncomeEnding>(f("Ending_Id")));
    aAct.SetEndingValue(f("Ending_Value").AsDouble());
    aAct.SetPreRetireIncome(ReadEnum<TKnownIncomePreRetire>(f("PreRetireIncome_Id")));
    aAct.SetSavePercent(f("SavePercent").AsDouble());
    aAct.SetReduceEvent(ReadEnum<TKnownIncomeReduceEvent>(f("ReduceEvent_ID")));
    aAct.SetReducePercent(f("ReducePercent").AsDouble());
    aAct.SetTaxMethod(ReadEnum<TKnownIncomeTaxBasis>(f("TaxMethod_Id")));
    aAct.SetTaxCostBasis(f("TaxCostBasis").AsDouble());
    aAct.SetTaxModel(ReadEnum<TAccountIncomeTaxedMethod>(f("TaxModel_Id")));
    aAct.SetTaxTierPriority(ReadEnum<TDistTaxTierPriority>(f("TaxTierPriorityMethod_Id")));
  };
  if (aTx) work(*aTx);
  else InTx(true, work);
}

void TdmOtherActs::LoadKnownIncomeActs(int aClientID, TKnownIncomeActs& aAccounts, bool aHasSpouse) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(true, [&](TDBTransaction& aTx) {
    for (int key :
         SelectKeys(DB(), aTx, "select KnownIncome_Id from KnownIncomeInfo where Client_Id=:Client_Id", client))
      LoadKnownIncomeAct(&aTx, key, *aAccounts.AddAccount(key), aHasSpouse);
  });
}

void TdmOtherActs::AddKnownIncomeAct(int aClientID, TKnownIncomeActs& aAccounts, const std::string& aActName,
                                     int& aActID) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildInsert("KnownIncomeInfo", CleanColumns(TKnownIncomeInfoInit::Fields()) +
                                                                                 ",Client_Id,KnownIncome_Id"));
    TKnownIncomeInfoInit::Initialize(*s);
    aActID = static_cast<int>(DB().GeneratorValue("GEN_KNOWNINCOME_ID", 1));
    SetInt(*s, "Client_Id", client);
    SetInt(*s, "KnownIncome_Id", aActID);
    s->ExecSQL();
  });
  TKnownIncomeAct* act = aAccounts.AddAccount(aActID);
  act->SetName(aActName);
  UpdateKnownIncomeAct(*act);
}

void TdmOtherActs::UpdateKnownIncomeAct(TKnownIncomeAct& aAct) {
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildUpdate("KnownIncomeInfo", CleanColumns(TKnownIncomeInfoInit::Fields()),
                                                          "KnownIncome_Id=:KnownIncome_Id"));
    TKnownIncomeInfoInit::Initialize(*s);
    SetInt(*s, "KnownIncome_Id", aAct.ActID());
    WriteKnownIncome(*s, aAct);
    s->ExecSQL();
  });
}

void TdmOtherActs::DeleteKnownIncomeAct(int aActID) { DeleteRow("KnownIncomeInfo", "KnownIncome_Id", aActID); }

// ---- income annuities ----

void TdmOtherActs::LoadAnnuityAct(TDBTransaction* aTx, int aActID, TRetireAnnuityIncomeAct& aAnnuityAct) {
  auto work = [&](TDBTransaction& aT) {
    auto c = DB().CreateCursor(&aT, "select Name,Data from AnnuityActInfo where AnnuityAct_Id=:AnnuityAct_Id");
    c->ParamByName("AnnuityAct_Id").SetAsInteger(aActID);
    c->Open();
    if (c->Eof()) return;
    aAnnuityAct.SetName(c->FieldByName("Name").AsString());
    TMemIniFile ini;
    if (!c->FieldByName("Data").IsNull()) {
      std::istringstream data(c->FieldByName("Data").AsBytes());
      LoadINIFromStream(ini, data);
    }
    aAnnuityAct.LoadFromINIFile(ini);
  };
  if (aTx) work(*aTx);
  else InTx(true, work);
}

void TdmOtherActs::LoadAnnuityActs(int aClientID, TRetireAnnuityIncomeActs& aAccounts) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(true, [&](TDBTransaction& aTx) {
    for (int key : SelectKeys(DB(), aTx, "select AnnuityAct_Id from AnnuityActInfo where Client_Id=:Client_id", client))
      LoadAnnuityAct(&aTx, key, *aAccounts.AddAccount(key));
  });
}

void TdmOtherActs::AddAnnuityAct(int aClientID, TRetireAnnuityIncomeActs& aAccounts, const std::string& aActName,
                                 int& aActID) {
  const std::int64_t client = ClientOrCurrent(aClientID);
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildInsert("AnnuityActInfo", "AnnuityAct_Id,Client_Id,Name,ActType_Id"));
    aActID = static_cast<int>(DB().GeneratorValue("GEN_ANNUITYACT_ID", 1));
    SetInt(*s, "AnnuityAct_Id", aActID);
    SetInt(*s, "Client_Id", client);
    SetText(*s, "Name", aActName);
    SetInt(*s, "ActType_Id", 0);
    s->ExecSQL();
  });
  TRetireAnnuityIncomeAct* act = aAccounts.AddAccount(aActID);
  act->SetName(aActName);
  UpdateAnnuityAct(*act);
}

void TdmOtherActs::UpdateAnnuityAct(TRetireAnnuityIncomeAct& aAct) {
  TMemIniFile ini;
  aAct.SaveToINIFile(ini);
  std::ostringstream data;
  SaveINIToStream(ini, data);
  InTx(false, [&](TDBTransaction& aTx) {
    auto s = DB().CreateDSQL(&aTx, TDBAccess::BuildUpdate("AnnuityActInfo", "Name,Data", "AnnuityAct_Id=:AnnuityAct_Id"));
    SetInt(*s, "AnnuityAct_Id", aAct.ActID());
    SetText(*s, "Name", aAct.Name());
    s->ParamByName("Data").SetAsBytes(data.str());
    s->ExecSQL();
  });
}

void TdmOtherActs::DeleteAnnuityAct(int aActID) { DeleteRow("AnnuityActInfo", "AnnuityAct_Id", aActID); }

}  // namespace kivu
