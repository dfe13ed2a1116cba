// A new paycheck starts with the adviser's federal filing choices, the
// withholding rates of the "Employer" settings and, with a default employer
// file, its state table and local-tax prompts.
#include "datamodules/init/paycheck_info_init.h"

#include "db/access/db_types.h"
#include "datamodules/init/new_row_settings.h"
#include "gap_core/settings/default_setup.h"
#include "plans/employer/employer.h"
#include "settings/employer_setup.h"

namespace kivu {

namespace {

TNewPaycheckEmployerServices& EmployerServices() {
  static TNewPaycheckEmployerServices services;
  return services;
}

}  // namespace

void SetNewPaycheckEmployerServices(TNewPaycheckEmployerServices aServices) {
  EmployerServices() = std::move(aServices);
}

std::string TPaycheckInfoInit::Fields() {
  return
         "EMPLOYER_ID,INCOME,ADDINCOME,FEDSTATUS,FEDALLOW,FEDADDTAX,STSTATUS,STADDTAX,SEC125,TSA,PENSIONPLANDOLLAR,"
         "PENSIONPLANPERCENT,FOUR57,AFTERTAXDEDUCT,SP_METHOD_ID,SP_NUMCHECKS,SP_AFTERCHECK,SP_METHOD,SP_VALUE,"
         "SP_ADDINCOMESUBJECT,SP_AFTERFICA,SP_AFTERTAXES,SP_AFTERLOCALTAXES,SP_AFTER125,SP_AFTERTSA,SP_AFTER457,"
         "SP_AFTERPRETAXRET,SP_AFTERAFTERTAX,SP_WITHHOLD125,SP_WITHHOLDTSA,SP_WITHHOLDPRETAXRET,SP_WITHHOLD457,"
         "FICAMETHOD_ID,ALT_FICARATE,ALT_MEDICARERATE,STATEMETHOD_ID,ALT_STATE_ID,YTD_CHECKNO,YTD_MANUAL,"
         "YTD_INCOME,YTD_ADDINCOME,YTD_SEC125,YTD_TSA,YTD_PRETAXRETIRE,YTD_457,YTD_FEDTAXES,YTD_STTAXES,TSAPERCENT,"
         "FOUR57PERCENT,ROTHTSADOLLAR,ROTHTSAPERCENT,ROTH457DOLLAR,ROTH457PERCENT,SEC125ITEMS,AFTERTAXITEMS,"
         "TSACONTRIBCONFIG,FOUR57CONTRIBCONFIG,TSAROTHCONTRIBCONFIG,FOUR57ROTHCONTRIBCONFIG,DATA,STATEALLOW,"
         "STATEADDALLOW,CREATED_DATETIME,UPDATED_DATETIME,OVERRIDEPAYPERYEAR,FEDUSESPRE2020W4,FEDMULTIPLEJOBS,"
         "FEDADDDEDUCT";
}

void TPaycheckInfoInit::Initialize(TParamTarget aDS) {
  TDefaultSetup& d = NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName);
  TEmployerSetup& er = NewRowSettings<TEmployerSetup>("Employer");
  auto setter = GetSetter(aDS);
  if (!setter) return;
  IParamSet& s = *setter;
  s.Prepare(aDS);

  int stateID = 0;
  std::string data;
  if (er.UseDefaultER()) {
    TEmployer employer;
    const TNewPaycheckEmployerServices& services = EmployerServices();
    if (services.LoadEmployer) services.LoadEmployer(er.DefaultEmployer(), employer);
    stateID = employer.StateTaxTableID();
    if (services.GetLocalTaxesDefaultStr) data = services.GetLocalTaxesDefaultStr(employer.LocalTaxes());
    s.SetParam(aDS, "Employer_Id", er.DefaultEmployer());
  }
  s.SetParam(aDS, "FedUsesPre2020W4", DBBoolChar(d.FedUsePre2020W4()));
  s.SetParam(aDS, "FedMultipleJobs", DBBoolChar(d.FedMultipleJobs()));
  s.SetParam(aDS, "Fedstatus", d.FedStatus());
  s.SetParam(aDS, "Ststatus", "Married");
  s.SetParam(aDS, "Sp_Numchecks", 3);
  s.SetParam(aDS, "Sp_Aftercheck", 6);
  SetParams(s, aDS,
            {"Sp_Addincomesubject", "Sp_Withhold125", "Sp_Withholdtsa", "Sp_Withholdpretaxret", "Sp_Withhold457",
             "Sp_After125", "Sp_Afterfica", "Sp_Aftertsa", "Sp_After457", "Sp_Afterpretaxret", "Sp_Aftertaxes",
             "Sp_Afterlocaltaxes", "Sp_Afteraftertax"},
            "T");
  s.SetParam(aDS, "Alt_Ficarate", er.UsedFICARate());
  s.SetParam(aDS, "Alt_Medicarerate", er.UsedMedicareRate());
  s.SetParam(aDS, "Alt_State_Id", stateID);
  s.SetParam(aDS, "Data", data);
  SetParams(s, aDS, {"Ytd_Manual", "OverridePayPerYear"}, "F");
  SetParams(s, aDS,
            {"Income", "Addincome", "FedAdddeDuct", "Fedallow", "Fedaddtax", "Stateallow", "Stateaddallow",
             "Staddtax", "Sec125", "Sp_Method_Id", "Sp_Method", "Sp_Value", "Ficamethod_Id", "Statemethod_Id", "Tsa",
             "Tsapercent", "Rothtsadollar", "Rothtsapercent", "Tsacontribconfig", "Tsarothcontribconfig", "Four57",
             "Four57percent", "Roth457dollar", "Roth457percent", "Four57contribconfig", "Four57rothcontribconfig",
             "Pensionplandollar", "Pensionplanpercent", "Aftertaxdeduct", "Ytd_Checkno", "Ytd_Income",
             "Ytd_Addincome", "Ytd_Sec125", "Ytd_Tsa", "Ytd_Pretaxretire", "Ytd_457", "Ytd_Fedtaxes", "Ytd_Sttaxes"},
            0);
}

}  // namespace kivu
