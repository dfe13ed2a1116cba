#include "calculators/batch/run/bp_client_load_state.h"

#include <string>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/employer_dm.h"

namespace kivu {

namespace {

// Every column loading and calculating a batch client reads, each named by
// its table so that no name of the three tables is ambiguous.
constexpr const char* kBatchClientColumns =
    "ci.Firstname,ci.Lastname,ci.SpouseName,ci.Spouse_LastName,ci.SSN,"
    "pi.Person_Type_Id,pi.Dob,pi.Doe,pi.DBKnownValue,pi.DCBalance,pi.DCRothBalance,"
    "pi.ProfitSharingClassTSA,pi.ProfitSharingClass457,"
    "pi.DCEEContribIncMethod_ID,pi.DCEEContribIncPercent,pi.DCEEContribIncDollar,pi.DCEEContribIncPercentage,"
    "pi.DCEEContribIncTermMethod_ID,pi.DCEEContribIncTerm,pi.DCEEContribIncMaxIncPercent,"
    "pi.DCEEContribIncMaxIncDollar,pi.DCEEContribIncHasMaxContrib,pi.DCEEContribIncMaxPercent,"
    "pi.DCEEContribIncMaxDollar,"
    "pi.DCEERothContribIncMethod_ID,pi.DCEERothContribIncPercent,pi.DCEERothContribIncDollar,"
    "pi.DCEERothContribIncPercentage,pi.DCEERothContribIncTermMethod_ID,pi.DCEERothContribIncTerm,"
    "pi.DCEERothContribIncMaxIncPercent,pi.DCEERothContribIncMaxIncDollar,pi.DCEERothContribIncHasMaxContrib,"
    "pi.DCEERothContribIncMaxPercent,pi.DCEERothContribIncMaxDollar,"
    "pi.PaycheckValue,py.Employer_Id,py.AddIncome,py.StateMethod_Id,py.Alt_State_Id,"
    "py.FedUsesPre2020W4,py.FedMultipleJobs,py.FedAddDeduct,py.FedStatus,py.FedAllow,py.FedAddTax,"
    "py.StStatus,py.StateAllow,py.StateAddAllow,py.StAddTax,py.Data,py.Sec125,"
    "py.TSAContribConfig,py.TSAPercent,py.TSA,py.TSARothContribConfig,py.RothTSAPercent,py.RothTSADollar,"
    "py.Four57ContribConfig,py.Four57Percent,py.Four57,py.PensionPlanDollar,py.PensionPlanPercent,"
    "py.AfterTaxDeduct,py.FICAMethod_Id,py.Alt_FICARate,py.Alt_MedicareRate,"
    "py.SP_Method_Id,py.SP_Numchecks,py.SP_Aftercheck,py.SP_Method,py.SP_Value,py.SP_AddIncomeSubject,"
    "py.SP_AfterFICA,py.SP_AfterTaxes,py.SP_AfterLocalTaxes,py.SP_After125,py.SP_AfterTSA,py.SP_After457,"
    "py.SP_AfterPreTaxRet,py.SP_AfterAfterTax";

}  // namespace

const std::string& BatchClientSelectSQL() {
  static const std::string sql = std::string("select ") + kBatchClientColumns +
                                 " from clientinfo ci, personinfo pi, paycheckinfo py " +
                                 " where ci.client_id=:client_Id and pi.Person_Id=:Person_Id and "
                                 "py.Paycheck_Id=:Paycheck_Id";
  return sql;
}

TBPClientLoadState::TBPClientLoadState(TDBAccess& aDB, TDateTime aToday)
    : FDB(aDB), FBounds(aToday), FEmployerDM(NewEmployerDM(aDB)) {}

TBPClientLoadState::~TBPClientLoadState() {
  FCursor.reset();
  if (FTransaction && FTransaction->InTransaction()) FTransaction->Rollback();
}

TEmployer* TBPClientLoadState::FindEmployer(int aEmployerID) {
  if (TEmployer* cached = FEmployers.GetByID(aEmployerID)) return cached;
  if (aEmployerID <= 0) return nullptr;
  TEmployer* added = FEmployers.Add();
  if (!FEmployerDM->LoadEmployer(aEmployerID, *added)) {
    FEmployers.Delete(FEmployers.Count() - 1);
    return nullptr;
  }
  added->SetEmployerID(aEmployerID);
  return added;
}

TDBTransaction& TBPClientLoadState::Transaction() {
  if (!FTransaction) FTransaction = FDB.CreateTransaction(true);
  return *FTransaction;
}

TDBCursor& TBPClientLoadState::ClientCursor() {
  if (!FCursor) {
    // Prepared on its first Open, inside the first client's transaction.
    FCursor = FDB.CreateCursor(&Transaction(), BatchClientSelectSQL());
  }
  return *FCursor;
}

}  // namespace kivu
