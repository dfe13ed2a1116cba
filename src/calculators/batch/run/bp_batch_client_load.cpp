// Loading one batch participant: the client's joined row read through the
// run's prepared select, every stored value forced into its range, the
// participant and the run's paycheck filled from it, the employer file from
// the run's cache. Nothing is written back.
#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_client_load_state.h"
#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "datamodules/pay_calc_data_text.h"
#include "paycheck/paycheck.h"
#include "plans/tax/tax_tables.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr int kBatchFederalTableID = 88;
constexpr std::uint32_t kBatchClientLogColor = 12040421;

std::string LoadRowText(TDBCursor& aRow, const char* aName) { return aRow.FieldByName(aName).AsString(); }
double LoadRowDouble(TDBCursor& aRow, const char* aName) { return aRow.FieldByName(aName).AsDouble(); }
Currency LoadRowMoney(TDBCursor& aRow, const char* aName) { return Currency(aRow.FieldByName(aName).AsDouble()); }
int LoadRowInt(TDBCursor& aRow, const char* aName) {
  const std::int64_t value = aRow.FieldByName(aName).AsInteger();
  return value < INT32_MIN || value > INT32_MAX ? -1 : static_cast<int>(value);
}
bool LoadRowFlag(TDBCursor& aRow, const char* aName) { return aRow.FieldByName(aName).AsString() == "T"; }

// The readable class name of an exception, without the namespace.
std::string LoadExceptionClassName(const std::exception& aError) {
  const char* mangled = typeid(aError).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : mangled;
  const std::size_t colon = text.rfind("::");
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The table holds years: the library knew its ID.
bool LoadTaxTableFound(TTaxTable* aTable) { return aTable && aTable->Years().Count() > 0; }

// Commits the client's read-only transaction however loading ends.
struct TLoadTransactionEnd {
  TDBTransaction& Tx;
  ~TLoadTransactionEnd() {
    try {
      if (Tx.InTransaction()) Tx.Commit();
    } catch (...) {
      if (Tx.InTransaction()) Tx.ForceRollback();
    }
  }
};

void LoadAutoInc(TDBCursor& aRow, const std::string& aPrefix, TRetireActAutoInc& aInc) {
  auto name = [&aPrefix](const char* aSuffix) { return aPrefix + aSuffix; };
  aInc.SetMethodID(LoadRowInt(aRow, name("IncMethod_ID").c_str()));
  aInc.IncPercent = LoadRowDouble(aRow, name("IncPercent").c_str());
  aInc.IncDollar = LoadRowMoney(aRow, name("IncDollar").c_str());
  aInc.IncPercentage = LoadRowDouble(aRow, name("IncPercentage").c_str());
  aInc.SetLimitMethodID(LoadRowInt(aRow, name("IncTermMethod_ID").c_str()));
  aInc.IncYears = static_cast<int>(LoadRowDouble(aRow, name("IncTerm").c_str()));
  aInc.MaxIncPercent = LoadRowDouble(aRow, name("IncMaxIncPercent").c_str());
  aInc.MaxIncDollar = LoadRowMoney(aRow, name("IncMaxIncDollar").c_str());
  aInc.HasMaxContrib = LoadRowFlag(aRow, name("IncHasMaxContrib").c_str());
  aInc.MaxContribPercent = LoadRowDouble(aRow, name("IncMaxPercent").c_str());
  aInc.MaxContribDollar = LoadRowMoney(aRow, name("IncMaxDollar").c_str());
}

}  // namespace

TBPClientLoadState& TdmBatchPaycheck::LoadState() {
  if (!FClientLoadState) {
    TDBAccess& db = FClientDB ? *FClientDB : GetMasterDM().DBAccess();
    FClientLoadState = std::make_shared<TBPClientLoadState>(db, Date());
  }
  return *FClientLoadState;
}

void TdmBatchPaycheck::ResetClientLoading() { FClientLoadState.reset(); }

void TdmBatchPaycheck::SetClientDatabase(TDBAccess* aDB) {
  FClientDB = aDB;
  FClientLoadState.reset();
}

TEmployer* TdmBatchPaycheck::FindEmployer(int aEmployerID) { return LoadState().FindEmployer(aEmployerID); }

bool TdmBatchPaycheck::LoadBatchClient(TBPClient& aClient, TPaycheck& aPaycheck, const TClientPersonPay& aRow) {
  TBPClientLoadState& state = LoadState();
  const TBPClientBounds& bounds = state.Bounds();
  TDBTransaction& tx = state.Transaction();
  if (!tx.InTransaction()) tx.StartTransaction();
  TLoadTransactionEnd end{tx};
  TDBCursor& row = state.ClientCursor();
  row.Close();
  row.ParamByName("client_Id").SetAsInteger(aRow.Client.ClientId);
  row.ParamByName("Person_Id").SetAsInteger(aRow.Person.PersonId);
  row.ParamByName("Paycheck_Id").SetAsInteger(aRow.Paycheck.PaycheckId);
  row.Open();
  if (row.Eof()) {
    FGenerationLog.push_back(GetClientIDText(aRow) + ": Removed because the client's data could not be read.");
    return false;
  }

  try {
    // Life expectancy by the layout of the process type.
    if (FProcessType == bptPaycheck) {
      const TBPPayoutOptions& payout = FBatchPayReportLayout->Payout();
      aClient.SetLifeExpectMethod(payout.LifeExpectMethod);
      aClient.SetLifeExpectYears(payout.LifeExpectYears);
      aClient.SetLifeExpectAge(payout.LifeExpectAge);
    } else {
      aClient.SetLifeExpectMethod(FBatchGapReportLayout->LifeExpectMethod);
      aClient.SetLifeExpectYears(FBatchGapReportLayout->LifeExpectYears);
      aClient.SetLifeExpectAge(FBatchGapReportLayout->LifeExpectAge);
    }

    aClient.ID = "Unassigned";
    aClient.KIVU_ID = aRow.Client.ClientId;
    aClient.PersonType = aRow.Person.PersonTypeId == 1 ? 1 : 0;
    if (LoadRowInt(row, "PERSON_TYPE_ID") == 1) {
      const std::string spouse = LoadRowText(row, "SPOUSENAME");
      const std::string spouseLast = LoadRowText(row, "SPOUSE_LASTNAME");
      aClient.FirstName = spouse.empty() ? "<Spouse>" : spouse;
      aClient.LastName = spouseLast.empty() ? LoadRowText(row, "LASTNAME") : spouseLast;
    } else {
      aClient.FirstName = LoadRowText(row, "FIRSTNAME");
      aClient.LastName = LoadRowText(row, "LASTNAME");
    }
    // Data only: never logged, traced or put into a name.
    aClient.SSN = LoadRowText(row, "SSN");

    if (IsLoggingOn()) {
      DebugMessage("Batch Processing Name", 0, aClient.Name());
      char text[512];
      std::snprintf(text, sizeof text, "%s %s [%d]", aClient.FirstName.c_str(), aClient.LastName.c_str(),
                    aClient.KIVU_ID);
      DebugMessage("Batch Client", kBatchClientLogColor, std::string("Calculating Client: ") + text);
    }

    const TDateTime dob = std::floor(row.FieldByName("DOB").AsDateTime());
    aClient.SetDOB(dob);
    aPaycheck.SetDOB(dob);
    const TDateTime doe = bounds.DOE(row.FieldByName("DOE").IsNull(), row.FieldByName("DOE").AsDateTime());
    aClient.DOE = doe;
    aPaycheck.SetDOE(doe);

    aClient.SetRetireAgeInt(aRow.Person.RetireAge);
    const int month = aRow.Person.RetireMonth >= 1 && aRow.Person.RetireMonth <= 12 ? aRow.Person.RetireMonth : 1;
    aClient.SetRetireMonth(static_cast<TMonth>(month - 1));
    aClient.DBAccountIncome = LoadRowMoney(row, "DBKNOWNVALUE");

    // A fresh employer every client, so that its defaults apply the same
    // way whichever client came before; then the conditional inputs cleared.
    aPaycheck.SetEmployer(nullptr);
    aPaycheck.SetPensionDollar(Currency());
    aPaycheck.SetPensionPercent(0);
    aPaycheck.SetRoth457Dollar(Currency());
    aPaycheck.SetRoth457Percent(0);
    aPaycheck.SetStateAllow(0);
    aPaycheck.SetStateAddAllow(0);
    TEmployer* employer = state.FindEmployer(LoadRowInt(row, "EMPLOYER_ID"));
    if (!employer) {
      FGenerationLog.push_back(GetClientIDText(aRow) +
                               ": Removed because an Employer File was not assigned to their account.");
      return false;
    }
    aPaycheck.SetEmployer(employer);

    aPaycheck.SetIncome(bounds.PaycheckValue.Apply(LoadRowMoney(row, "PAYCHECKVALUE")));
    aPaycheck.SetAddIncome(bounds.AddIncome.Apply(LoadRowMoney(row, "ADDINCOME")));

    // State table: a custom table the library lacks gives the default state.
    TTaxTables& tables = TaxTables();
    aPaycheck.SetStateMethod(static_cast<TStateMethod>(BoundedOrdinal(LoadRowInt(row, "STATEMETHOD_ID"), 1)));
    if (aPaycheck.StateMethod() == smUseCustomState) {
      aPaycheck.SetStateTaxTableID(LoadRowInt(row, "ALT_STATE_ID"));
      const int used = aPaycheck.UsedStateTaxTableID();
      if (!LoadTaxTableFound(tables.GetTaxTableByID(used))) {
        aPaycheck.SetStateTaxTableID(DefaultStateID);
        char text[160];
        std::snprintf(text, sizeof text, "Unable to locate State tax tables for %d. Default state assigned", used);
        aClient.Warnings().push_back(text);
      }
    }
    TTaxTable* stateTable = tables.GetTaxTableByID(aPaycheck.UsedStateTaxTableID());
    TTaxYear* stateYear = LoadTaxTableFound(stateTable) ? stateTable->DefaultYear() : nullptr;
    if (stateYear && stateYear->HasCustomPrompts())
      aPaycheck.StatePrompts().LoadPrompts(&stateYear->CustomPrompts().PromptDefs());
    else
      aPaycheck.StatePrompts().LoadPrompts(nullptr);
    aClient.StateName = stateTable ? stateTable->TableName() : std::string();

    // The employer's contribution text.
    const TERRetSysContrib& tsa = employer->TSA();
    const std::string profitSharingTSA = LoadRowText(row, "PROFITSHARINGCLASSTSA");
    aClient.ERContribDescrip = tsa.HasERContrib() ? tsa.Description(profitSharingTSA, false) : std::string();
    if (!aClient.ERContribDescrip.empty()) {
      char caption[160];
      std::snprintf(caption, sizeof caption, "<bold><font size=9 color=%u>Employer Contribution</font></bold>: ",
                    static_cast<unsigned>(ERContribCaptionColor));
      aClient.ERContribDescripFormatted = PrepareRTFText(caption + aClient.ERContribDescrip);
    } else {
      aClient.ERContribDescripFormatted.clear();
    }
    aClient.ERFundType = tsa.FundName();
    aClient.PayPerYear = aPaycheck.ActualPayPerYear();
    aClient.RaiseCheckNo = employer->RaiseCheckNo();

    // Federal withholding: the paycheck takes the bounded values, the
    // participant shows what is stored.
    aPaycheck.SetFedUsePre2020W4(LoadRowFlag(row, "FEDUSESPRE2020W4"));
    aPaycheck.SetFedMultipleJobs(LoadRowFlag(row, "FEDMULTIPLEJOBS"));
    aPaycheck.SetFedAddDeduct(LoadRowMoney(row, "FEDADDDEDUCT"));
    const std::string fedStatus = LoadRowText(row, "FEDSTATUS");
    TTaxTable* federal = tables.GetTaxTableByID(kBatchFederalTableID);
    TTaxYear* federalYear = LoadTaxTableFound(federal) ? federal->DefaultYear() : nullptr;
    const TTaxStatus* status = federalYear ? federalYear->Statuses().GetStatusByAbbr(fedStatus) : nullptr;
    if (!status && federalYear) status = federalYear->Statuses().DefaultStatus();
    aPaycheck.SetFedStatus(status ? status->StatusAbbr() : fedStatus);
    aClient.FederalStatus = status ? status->StatusName() : fedStatus;
    const int fedAllow = LoadRowInt(row, "FEDALLOW");
    aPaycheck.SetFedAllow(bounds.Allow.Apply(fedAllow));
    aClient.FederalAllow = fedAllow;
    const Currency fedAddTax = LoadRowMoney(row, "FEDADDTAX");
    aPaycheck.SetFedAddTx(bounds.AddTax.Apply(fedAddTax));
    aClient.FederalAddTax = fedAddTax;

    // State withholding.
    aClient.StateStatus = "N/A";
    aClient.StateAllow = "N/A";
    if (!employer->HiddenFields().HideStateTaxes()) {
      if (stateYear && stateYear->ShowStatusPrompt()) {
        const std::string stored = LoadRowText(row, "STSTATUS");
        const TTaxStatus* stateStatus = stateYear->Statuses().GetStatusByAbbr(stored);
        if (!stateStatus) stateStatus = stateYear->Statuses().DefaultStatus();
        if (stateStatus) {
          aPaycheck.SetStateStatus(stateStatus->StatusAbbr());
          aClient.StateStatus = stateStatus->StatusName();
        }
      }
      if (stateYear && stateYear->ShowAllowPrompt()) {
        const int stateAllow = bounds.Allow.Apply(LoadRowInt(row, "STATEALLOW"));
        aPaycheck.SetStateAllow(stateAllow);
        aClient.StateAllow = std::to_string(stateAllow);
      }
      TTaxYear* activeYear = LoadTaxTableFound(stateTable) ? stateTable->ActiveYear() : nullptr;
      aPaycheck.SetStateAddAllow(activeYear && activeYear->AddAllow()
                                     ? bounds.StateAddAllow.Apply(LoadRowInt(row, "STATEADDALLOW"))
                                     : 0);
      const Currency stateAddTax = LoadRowMoney(row, "STADDTAX");
      aPaycheck.SetStateAddTx(bounds.AddTax.Apply(stateAddTax));
      aClient.StateAddTax = stateAddTax;
    }

    if (!employer->HiddenFields().HideLocalTaxes()) {
      const std::string data = LoadRowText(row, "DATA");
      CheckPaycheckDataText(data);
      TMemIniFile ini;
      ini.LoadFromText(data);
      aPaycheck.LocalTaxes().LoadFromINIFile(ini, employer->LocalTaxes());
    }

    // Deductions and contributions.
    aPaycheck.SetSec125(bounds.Sec125.Apply(LoadRowMoney(row, "SEC125")));
    aPaycheck.SetTSAContribConfig(ReadPaycheckEnum(LoadRowInt(row, "TSACONTRIBCONFIG"), pccDollar));
    if (aPaycheck.TSAContribMethod() == ecmPercent)
      aPaycheck.SetTSAPercent(bounds.Percent.Apply(LoadRowDouble(row, "TSAPERCENT")));
    else
      aPaycheck.SetTSADollar(bounds.Dollars.Apply(LoadRowMoney(row, "TSA")));
    aPaycheck.SetProfitSharingClassTSA(profitSharingTSA);
    aPaycheck.SetRothTSAContribConfig(ReadPaycheckEnum(LoadRowInt(row, "TSAROTHCONTRIBCONFIG"), pccDollar));
    if (aPaycheck.RothTSAContribMethod() == ecmPercent)
      aPaycheck.SetRothTSAPercent(bounds.RothTSAPercent.Apply(LoadRowDouble(row, "ROTHTSAPERCENT")));
    else
      aPaycheck.SetRothTSADollar(bounds.RothTSADollar.Apply(LoadRowMoney(row, "ROTHTSADOLLAR")));
    aPaycheck.SetFour57ContribConfig(ReadPaycheckEnum(LoadRowInt(row, "FOUR57CONTRIBCONFIG"), pccDollar));
    if (aPaycheck.Four57ContribMethod() == ecmPercent)
      aPaycheck.SetFour57Percent(bounds.Percent.Apply(LoadRowDouble(row, "FOUR57PERCENT")));
    else
      aPaycheck.SetFour57Dollar(bounds.Dollars.Apply(LoadRowMoney(row, "FOUR57")));
    aPaycheck.SetProfitSharingClass457(LoadRowText(row, "PROFITSHARINGCLASS457"));
    const TContribMethod pension = employer->PensionContribMethod();
    if (pension == cmDollar || pension == cmDollarAndPercent)
      aPaycheck.SetPensionDollar(bounds.Dollars.Apply(LoadRowMoney(row, "PENSIONPLANDOLLAR")));
    if (pension == cmPercent || pension == cmDollarAndPercent)
      aPaycheck.SetPensionPercent(bounds.Percent.Apply(LoadRowDouble(row, "PENSIONPLANPERCENT")));
    aPaycheck.SetAfterTaxValue(bounds.AfterTaxDeduct.Apply(LoadRowMoney(row, "AFTERTAXDEDUCT")));
    aPaycheck.SetFICARateMethod(static_cast<TFICARateMethod>(BoundedOrdinal(LoadRowInt(row, "FICAMETHOD_ID"), 1)));
    if (aPaycheck.FICARateMethod() == frmUseCustomValues) {
      aPaycheck.SetFICARate(bounds.FICARate.Apply(LoadRowDouble(row, "ALT_FICARATE")));
      aPaycheck.SetMedicareRate(bounds.MedicareRate.Apply(LoadRowDouble(row, "ALT_MEDICARERATE")));
    } else {
      aPaycheck.SetFICARate(-1);
      aPaycheck.SetMedicareRate(-1);
    }

    // Summer pay.
    aPaycheck.SetSummerPayMethod(static_cast<TSummerPayMethod>(BoundedOrdinal(LoadRowInt(row, "SP_METHOD_ID"), 2)));
    if (aPaycheck.SummerPayMethod() == spmCustomValues) {
      TSummerPay& summer = aPaycheck.SummerPay();
      const int checks = bounds.SPNumChecks.Apply(LoadRowInt(row, "SP_NUMCHECKS"));
      summer.SetNumberOfChecks(checks);
      summer.SetAfterCheckNo(bounds.SPAfterCheck(LoadRowInt(row, "SP_AFTERCHECK"), checks));
      const auto method = static_cast<TSummerPaySubtractMethod>(BoundedOrdinal(LoadRowInt(row, "SP_METHOD"), 1));
      summer.SetMethod(method);
      const double value = LoadRowDouble(row, "SP_VALUE");
      summer.SetSubtractValue(method == spsmPercent ? bounds.SPPercent.Apply(value) : bounds.SPDollar.Apply(value));
      summer.SetAddIncomeSubToSummerPay(LoadRowFlag(row, "SP_ADDINCOMESUBJECT"));
      summer.SetCalcAfterFICAMedicare(LoadRowFlag(row, "SP_AFTERFICA"));
      summer.SetCalcAfterFedStateTaxes(LoadRowFlag(row, "SP_AFTERTAXES"));
      summer.SetCalcAfterLocalTaxes(LoadRowFlag(row, "SP_AFTERLOCALTAXES"));
      summer.SetCalcAfter125(LoadRowFlag(row, "SP_AFTER125"));
      summer.SetCalcAfterTSA(LoadRowFlag(row, "SP_AFTERTSA"));
      summer.SetCalcAfter457(LoadRowFlag(row, "SP_AFTER457"));
      summer.SetCalcAfterPension(LoadRowFlag(row, "SP_AFTERPRETAXRET"));
      summer.SetCalcAfterAfterTax(LoadRowFlag(row, "SP_AFTERAFTERTAX"));
    }
  } catch (const std::exception& e) {
    // The message names the failure, never the participant's SSN.
    FErrorLogError.push_back("Exception occurred in processing batch paycheck: " + std::string(e.what()) + " (" +
                             LoadExceptionClassName(e) + "). ");
    // Without an employer file there is nothing to calculate the client on.
    if (!aPaycheck.Employer()) return false;
  }

  aClient.CurrTSABalance = bounds.Balance.Apply(LoadRowMoney(row, "DCBALANCE"));
  aClient.CurrRothBalance = bounds.Balance.Apply(LoadRowMoney(row, "DCROTHBALANCE"));
  LoadAutoInc(row, "DCEEContrib", aClient.PreTaxAutoInc());
  LoadAutoInc(row, "DCEERothContrib", aClient.RothAutoInc());

  aClient.CurrTSADollar = aPaycheck.TSADollarCalc();
  aClient.CurrTSAPercent = aPaycheck.TSAPercentCalc();
  aClient.CurrRothTSADollar = aPaycheck.RothTSADollarCalc();
  aClient.CurrRothTSAPercent = aPaycheck.RothTSAPercentCalc();
  aPaycheck.FedTaxBracketCalc();
  aClient.AnnualIncome = aPaycheck.Income() * static_cast<double>(aPaycheck.ActualPayPerYear());
  const TBPProjectionOptions& projections = FBatchPayReportLayout->Projections();
  const TEmployer* employer = aPaycheck.Employer();
  aClient.Raises = projections.UseEmployerRaises && employer ? employer->RaisePercent() : projections.AnnualRaise;

  // A retirement age already past is raised a year at a time, to 75 at most.
  while (aClient.Age() > aClient.RetireAgeDbl() && aClient.RetireAgeInt() <= 74)
    aClient.SetRetireAgeInt(aClient.RetireAgeInt() + 1);
  return true;
}

}  // namespace kivu
