#include "calculators/debt_analyzer/debt_minimizer_dm.h"

#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "shared/rtl/format.h"

namespace kivu {

TdmDebtMinimizer::TdmDebtMinimizer(TDBAccess& aDB, TDebtMinimizer& aModel) : FDB(aDB), FModel(aModel) {}
TdmDebtMinimizer::~TdmDebtMinimizer() = default;

void TdmDebtMinimizer::LoadClient(std::int64_t aClientID) {
  FClientID = aClientID;
  FLoanInfo = FDB.CreateDataset(nullptr, "LoanInfo",
                                {"LOAN_ID", "CLIENT_ID", "ACT_BALANCE", "PAYPERYEAR", "DEPPERYEAR", "DEPOSIT", "GROWTH",
                                 "RATEOFRETURN", "TAXBACKET", "LOANRATE", "LOANABLEPERCENT", "CURRENT_LOAN",
                                 "LOANBALANCE", "LOANPAYMENT", "INCREASE_TO_TSA", "BASE_RATE"},
                                "Client_Id=:Client_Id");
  FLoanInfo->SetParam("Client_Id", aClientID);
  FLoanInfo->Open();
  FLoanActInfo = FDB.CreateDataset(nullptr, "LoanActInfo", "Client_Id=:Client_Id");
  FLoanActInfo->SetParam("Client_Id", aClientID);
  FLoanActInfo->Open();
  if (!FLoanInfo->IsEmpty()) return;
  FLoanInfo->Append();
  TDBDataSet& r = *FLoanInfo;
  r.FieldByName("LOAN_ID").SetAsInteger(FDB.GeneratorValue("GEN_LOAN_ID", 1));
  r.FieldByName("CLIENT_ID").SetAsInteger(aClientID);
  r.FieldByName("ACT_BALANCE").SetAsFloat(0);
  r.FieldByName("PAYPERYEAR").SetAsInteger(12);
  r.FieldByName("DEPPERYEAR").SetAsInteger(12);
  r.FieldByName("DEPOSIT").SetAsFloat(200);
  r.FieldByName("GROWTH").SetAsFloat(3);
  r.FieldByName("RATEOFRETURN").SetAsFloat(6);
  r.FieldByName("TAXBACKET").SetAsFloat(28);
  r.FieldByName("LOANRATE").SetAsFloat(4);
  r.FieldByName("LOANABLEPERCENT").SetAsFloat(50);
  r.FieldByName("CURRENT_LOAN").SetAsString("F");
  r.FieldByName("LOANBALANCE").SetAsFloat(0);
  r.FieldByName("LOANPAYMENT").SetAsFloat(0);
  r.FieldByName("INCREASE_TO_TSA").SetAsFloat(100);
  r.FieldByName("BASE_RATE").SetAsFloat(2);
}

void TdmDebtMinimizer::SaveClient() {
  for (TDBDataSet* ds : {FLoanInfo.get(), FLoanActInfo.get()})
    if (ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)) ds->Post();
}

bool TdmDebtMinimizer::DataChanged() const {
  for (TDBDataSet* ds : {FLoanInfo.get(), FLoanActInfo.get()})
    if (ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)) return true;
  return false;
}

std::int64_t TdmDebtMinimizer::AddDebt() {
  SaveClient();
  const std::int64_t id = FDB.GeneratorValue("GEN_LOANACT_ID", 1);
  FLoanActInfo->Append();
  FLoanActInfo->FieldByName("LOANACT_ID").SetAsInteger(id);
  FLoanActInfo->FieldByName("CLIENT_ID").SetAsInteger(FClientID);
  FLoanActInfo->FieldByName("ACTTYPE_ID").SetAsInteger(0);
  FLoanActInfo->FieldByName("BALANCE").SetAsFloat(0);
  FLoanActInfo->FieldByName("PAYMENT").SetAsFloat(0);
  FLoanActInfo->FieldByName("APR").SetAsFloat(12);
  FLoanActInfo->Post();
  return id;
}

void TdmDebtMinimizer::DeleteDebt(std::int64_t aLoanActID) {
  if (FLoanActInfo->Locate("LOANACT_ID", aLoanActID)) FLoanActInfo->Delete();
}

void TdmDebtMinimizer::SetDebtValue(std::int64_t aLoanActID, const std::string& aField, double aValue) {
  if (!FLoanActInfo->Locate("LOANACT_ID", aLoanActID)) return;
  FLoanActInfo->Edit();
  if (aField == "ACTTYPE_ID") FLoanActInfo->FieldByName(aField).SetAsInteger(static_cast<std::int64_t>(aValue));
  else FLoanActInfo->FieldByName(aField).SetAsFloat(aValue);
  FLoanActInfo->Post();
}

void TdmDebtMinimizer::UpdateCalculations() {
  TDBDataSet& r = *FLoanInfo;
  FModel.BeginUpdate();
  FModel.SetTSABalance(r.FieldByName("ACT_BALANCE").AsFloat());
  FModel.SetPayPerYear(static_cast<int>(r.FieldByName("PAYPERYEAR").AsInteger()));
  FModel.SetDepPerYear(static_cast<int>(r.FieldByName("DEPPERYEAR").AsInteger()));
  FModel.SetTSAMonthlyDeposit(r.FieldByName("DEPOSIT").AsFloat());
  FModel.SetDepGrowth(r.FieldByName("GROWTH").AsFloat());
  FModel.SetTSARate(r.FieldByName("RATEOFRETURN").AsFloat());
  FModel.SetCurrentLoan(r.FieldByName("CURRENT_LOAN").AsString() == "T");
  FModel.SetLoanBalance(r.FieldByName("LOANBALANCE").AsFloat());
  FModel.SetLoanPayment(r.FieldByName("LOANPAYMENT").AsFloat());
  FModel.SetLoanBaseRate(r.FieldByName("BASE_RATE").AsFloat());
  FModel.SetLoanRate(r.FieldByName("LOANRATE").AsFloat());
  FModel.SetLoanablePercent(r.FieldByName("LOANABLEPERCENT").AsFloat());
  FModel.SetTaxBracket(r.FieldByName("TAXBACKET").AsFloat());
  FModel.SetPercentIncreaseToTSA(r.FieldByName("INCREASE_TO_TSA").AsFloat());
  FModel.Debts().Clear();
  for (FLoanActInfo->First(); !FLoanActInfo->Eof(); FLoanActInfo->Next())
    FModel.Debts().Add(static_cast<TDebtAccountType>(std::clamp<std::int64_t>(
                           FLoanActInfo->FieldByName("ACTTYPE_ID").AsInteger(), 0, kDebtAccountTypeCount - 1)),
                       FLoanActInfo->FieldByName("BALANCE").AsFloat(), FLoanActInfo->FieldByName("APR").AsFloat(),
                       FLoanActInfo->FieldByName("PAYMENT").AsFloat());
  FModel.EndUpdate();
  const TLoanPlan& current = FModel.Current();
  const TLoanPlan& proposed = FModel.Proposed();
  FCalcs.TotalDebt = FModel.Debts().TotalDebt();
  FCalcs.CurrTtlPayment = FModel.Debts().TotalPayment();
  FCalcs.CurrTimeFrame = FModel.Debts().MaxDate();
  FCalcs.CurrTtlInterest = FModel.Debts().TotalInterest();
  FCalcs.CurrHasBalance = current.TSAAccount().Count() > 0;
  FCalcs.CurrFutureTSABalance =
      FCalcs.CurrHasBalance ? current.TSAAccount().Items(current.TSAAccount().Count() - 1).Balance() : 0;
  FCalcs.PropTimeFrame = proposed.MaxDate();
  FCalcs.PropTtlInterest = proposed.TotalInterest();
  FCalcs.PropHasBalance = proposed.TSAAccount().Count() > 0;
  FCalcs.PropFutureTSABalance =
      FCalcs.PropHasBalance ? proposed.TSAAccount().Items(proposed.TSAAccount().Count() - 1).Balance() : 0;
  FCalcs.ActBalanceLbl = Format("Estimated %s Account Balance in %s:",
                                {FModel.AccountType(), FormatDateTime("mmmm, yyyy", proposed.MaxDate())});
  FCalcs.CurrEndingLoanBalance = current.EndingLoanBalance();
  FCalcs.PropEndingLoanBalance = proposed.EndingLoanBalance();
}

}  // namespace kivu
