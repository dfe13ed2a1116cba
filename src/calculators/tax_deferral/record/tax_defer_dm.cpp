#include "calculators/tax_deferral/record/tax_defer_dm.h"

#include "calculators/tax_deferral/model/tax_product_comparison.h"
#include "calculators/tax_deferral/record/tax_deferral_columns.h"
#include "db/access/db_access.h"

namespace kivu {

namespace {

const char* const kTable = "TaxDeferralInfo";
const char* const kGenerator = "GEN_TAXDEFERRAL_ID";

void RollbackQuietly(TDBAccess& aDB) {
  try {
    aDB.IBConn().DefaultTransaction().Rollback();
  } catch (...) {  // the first error is the one the caller hears of
  }
}

}  // namespace

TdmTaxDefer::TdmTaxDefer(TDBAccess& aDB) : FDB(aDB) {
  FDataset = FDB.CreateDataset(nullptr, kTable, "Client_Id=:Client_Id");
  FDataset->Name = "dsqTaxDeferral";
  FDataset->OnNewRecord = [this](TDBDataSet& aDS) { NewRecord(aDS); };
}

TdmTaxDefer::~TdmTaxDefer() = default;

void TdmTaxDefer::NewRecord(TDBDataSet& aDS) {
  using namespace tdcol;
  aDS.FieldByName(kKey).SetAsInteger(FDB.GeneratorValue(kGenerator, 1));
  aDS.FieldByName(kClient).SetAsInteger(FClientID);
  aDS.FieldByName(kDepositType).SetAsInteger(0);
  aDS.FieldByName(kDepositsPerYear).SetAsInteger(12);
  aDS.FieldByName(kDepositAmount).SetAsFloat(250);
  aDS.FieldByName(kAccumTaxRate).SetAsFloat(25);
  aDS.FieldByName(kPercentOfIncome).SetAsFloat(5);
  aDS.FieldByName(kInterestRate).SetAsFloat(6);
  aDS.FieldByName(kYears).SetAsFloat(25);
  aDS.FieldByName(kPresentValue).SetAsFloat(0);
  aDS.FieldByName(kDistTaxRate).SetAsFloat(25);
  aDS.FieldByName(kIncome).SetAsFloat(5000);
  aDS.FieldByName(kPayPerYear).SetAsInteger(12);
  aDS.FieldByName(kRaises).SetAsFloat(3);
  aDS.FieldByName(kDollarInc).SetAsFloat(50);
  aDS.FieldByName(kPercentInc).SetAsFloat(3);
}

void TdmTaxDefer::LoadClient(std::int64_t aClientID) {
  TDBDataSet& ds = *FDataset;
  if (ds.Active()) {
    if (ds.State() == dsEdit || ds.State() == dsInsert) ds.Cancel();
    ds.Close();
  }
  FClientID = aClientID;
  try {
    ds.SetParam("Client_Id", aClientID);
    ds.Open();
    FDB.IBConn().DefaultTransaction().Commit();  // the row is buffered; no reading transaction stays open
  } catch (...) {
    RollbackQuietly(FDB);
    throw;
  }
  if (ds.IsEmpty()) ds.Append();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TDataSetField& field = ds.Fields(i);
    const bool numeric = field.DataType() == TDBFieldKind::Integer || field.DataType() == TDBFieldKind::Float;
    if (!numeric || field.ReadOnly || field.FieldKind() != TFieldKind::fkData || !field.IsNull()) continue;
    if (ds.State() == dsBrowse) ds.Edit();
    field.SetAsInteger(0);
  }
}

void TdmTaxDefer::SaveClient() {
  TDBDataSet& ds = *FDataset;
  if (!ds.Active() || !(ds.State() == dsEdit || ds.State() == dsInsert)) return;
  try {
    ds.Post();
    FDB.IBConn().DefaultTransaction().Commit();
  } catch (...) {
    RollbackQuietly(FDB);
    throw;
  }
}

void TdmTaxDefer::CancelChanges() {
  if (FDataset->Active() && (FDataset->State() == dsEdit || FDataset->State() == dsInsert)) FDataset->Cancel();
}

bool TdmTaxDefer::DataChanged() const {
  return FDataset->Active() && (FDataset->State() == dsEdit || FDataset->State() == dsInsert);
}

void TdmTaxDefer::ApplyTo(TTaxProductComparison& aCalc) const {
  using namespace tdcol;
  TDBDataSet& ds = *FDataset;
  const auto integer = [&](const char* aField) { return static_cast<int>(ds.FieldByName(aField).AsInteger()); };
  const auto real = [&](const char* aField) { return ds.FieldByName(aField).AsFloat(); };
  int type = integer(kDepositType);
  if (type < fvdLevel || type > fvdPercetOfPaycheck) type = fvdLevel;
  aCalc.SetDepositConfig(static_cast<TTaxProductDepositsOccur>(type));
  aCalc.SetNumYears(static_cast<int>(real(kYears)));
  aCalc.SetDepValue(real(kDepositAmount));
  aCalc.SetDepositsOccur(dpEndOfPeriod);
  if (type == fvdPercetOfPaycheck) {
    aCalc.SetDepPerYear(integer(kPayPerYear));
    aCalc.SetDepIncPercent(real(kRaises));
  } else {
    aCalc.SetDepPerYear(integer(kDepositsPerYear));
    aCalc.SetDepIncPercent(real(kPercentInc));
    aCalc.SetDepIncDollar(real(kDollarInc));
  }
  aCalc.SetIncomePerPaycheck(real(kIncome));
  aCalc.SetPercentOfIncome(real(kPercentOfIncome));
  aCalc.SetAccumTaxRate(real(kAccumTaxRate));
  aCalc.SetDistTaxRate(real(kDistTaxRate));
  aCalc.SetInterestRate(real(kInterestRate));
}

}  // namespace kivu
