// New known-income rows start unassigned, monthly and compounding; federal
// return data starts single with every amount 0.
#include "datamodules/init/income_info_init.h"

#include <algorithm>
#include <iterator>


#include "db/access/sql_text.h"

namespace kivu {

std::string TKnownIncomeInfoInit::Fields() {
  return "KNOWNSAVIGNS_NAME,PAYPERYEAR,PAYVALUE,GROWTHPRERETIRE,GROWTHPOSTRETIRE,STARTING_ID,STARTING_VALUE,"
         "ENDING_ID,ENDING_VALUE,PRERETIREINCOME_ID,ACTOWNER_ID,TAXMETHOD_ID,TAXMODEL_ID,TAXCOSTBASIS,"
         "TAXTIERPRIORITYMETHOD_ID,COMPOUNDGROWTH,SAVEPERCENT,DISTASSETTYPE_ID,ReduceEvent_ID,REDUCEPERCENT";
}

void TKnownIncomeInfoInit::Initialize(TParamTarget aDS) {
  auto setter = GetSetter(aDS);
  if (!setter) return;
  setter->Prepare(aDS);
  // The stored name keeps its historical spelling; readers compare with it.
  setter->SetParam(aDS, "KnownSavigns_Name", "Unassinged");
  setter->SetParam(aDS, "PayPerYear", 12);
  setter->SetParam(aDS, "CompoundGrowth", "T");
  setter->SetParam(aDS, "SavePercent", 100);
  for (const char* name : {"PayValue", "GrowthPreRetire", "GrowthPostRetire", "Starting_Id", "Starting_Value",
                           "Ending_Id", "Ending_Value", "PreRetireIncome_Id", "ActOwner_Id", "TaxMethod_Id",
                           "TaxModel_Id", "TaxCostBasis", "TaxTierPriorityMethod_Id", "DistAssetType_Id",
                           "ReduceEvent_ID", "ReducePercent"}) {
    setter->SetParam(aDS, name, 0);
  }
}

std::string TPaycheckFederalInfoInit::Fields() {
  return "FEDERALEXEMPTIONS,TAXCREDIT,TAXCREDIT_UNLIMITED,QUARTERLYPAYMENTS,SCHA_MEDICAL,SCHA_STATETAX,"
         "SCHA_REALESTATETAXES,SCHA_OTHERTAXES,SCHA_MORTGAGE,SCHA_OTHERMORTGAGE,SCHA_POINTS,SCHA_INTEREST,"
         "SCHA_OTHERINTEREST,SCHA_CHARITY,SCHA_THEFT,SCHA_JOB,SCHA_MISC,ADJ_IRA,ADJ_STUDENTLOAN,ADJ_MSA,"
         "ADJ_MOVINGEXPENSE,ADJ_SELFEMPLOYMENTTAX,ADJ_SELFEMPLOYMENTINS,ADJ_QUALIFIEDPLANS,ADJ_EARLYWITHDRAWL,"
         "ADJ_ALIMONY,ADDINC_INTEREST,ADDINC_DIVIDEND,ADDINC_REFUNDS,ADDINC_ALIMONY,ADDINC_BUSINESS,"
         "ADDINC_CAPITALGAINS,ADDINC_UNREPORTED,ADDINC_IRADIST,ADDINC_PENSIONDIST,ADDINC_RENTS,ADDINC_OTHER,"
         "FEDSTATUSABBR,ADJ_TEACHERJOBEXP,INCLUDESPOUSEANNUAL,SPOUSEANNUALINCOME,SPOUSEANNUALFEDTAXES,"
         "SPOUSEANNUALSTATETAXES,INCLUDECLIENTANNUAL,CLIENTANNUALINCOME,CLIENTANNUALFEDTAXES,"
         "CLIENTANNUALSTATETAXES,USEYTDVALUES,ADDINC_QUALIFIEDDIV,ADDINC_SHORTTERMGAINS,CLIENTBLIND,SPOUSEBLIND";
}

void TPaycheckFederalInfoInit::Initialize(TParamTarget aDS) {
  auto setter = GetSetter(aDS);
  if (!setter) return;
  setter->Prepare(aDS);
  const std::string flags[] = {"INCLUDESPOUSEANNUAL", "INCLUDECLIENTANNUAL", "USEYTDVALUES", "CLIENTBLIND",
                               "SPOUSEBLIND"};
  for (const std::string& raw : sqltext::SplitFields(Fields())) {
    const std::string name = sqltext::UpperCase(sqltext::Trim(raw));
    if (name == "FEDSTATUSABBR") setter->SetParam(aDS, name, "S");
    else if (std::find(std::begin(flags), std::end(flags), name) != std::end(flags)) setter->SetParam(aDS, name, "F");
    else setter->SetParam(aDS, name, 0);
  }
}

}  // namespace kivu
