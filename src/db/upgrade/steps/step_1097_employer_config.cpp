// Upgrade step 1097: the employer's local-tax settings and a paycheck's
// local tax move into INI texts, the state allowance into two integers,
// and the old deduction columns and paycheck projection tables go.
//
// The new columns come first, each change only while it is still due. The
// data then move in one transaction that also drops the old local-tax and
// allowance columns, so a database either still has those columns and none
// of the moved values, or has all of them moved. While an old column,
// table or generator is left, the step is still due and a run that stopped
// part-way completes it.
#include "db/access/db_access.h"
#include "db/upgrade/steps/local_tax_conversion.h"
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TERConfigMemoField, 1097, "State and Local Tax Options", private : void AddColumns();
                  void MoveData(););

bool TERConfigMemoField::RequiresUpdate() {
  return !FieldExists("EmployerInfo", "Config") || local_tax_upgrade::LocalTaxLeftoversExist(DB());
}

void TERConfigMemoField::AddColumns() {
  if (FieldExists("PaycheckInfo", "Sequence")) Exec("delete from PaycheckInfo where Sequence = 2");
  AddFields("EmployerInfo",
            {{"Config", "DM_MEMO"}, {"PensionPlanPrompt", "DM_VARCHAR50"}, {"PensionValueOverride", "DM_TF"}});
  DropFields("EmployerInfo", {"SP_AfterAfterTaxRet", "SP_AfterUnion", "SP_AfterCreditUnion", "SP_AfterMedical",
                              "SP_AfterDental", "SP_AfterOrtho", "SP_AfterVision", "SP_AfterLTD", "SP_AfterCancerIns",
                              "SP_AfterLifeIns", "SP_AfterCoPays", "SP_AfterChildCare", "SP_AfterOther"});
  AddFields("PersonInfo", {{"PayProjCOLA", "DM_FLOAT"},
                           {"PayProjAccumROR", "DM_FLOAT"},
                           {"PayProjPayoutROR", "DM_FLOAT"},
                           {"PayProj457Balance", "DM_FLOAT"},
                           {"PayProj457RothBalance", "DM_FLOAT"}});
  DropConstraintIfExists("PaycheckInfo", "PAYCHECKINFO_CT1");
  AddFields("PaycheckInfo", {{"Data", "DM_MEMO"}, {"StateAllow", "DM_INTEGER"}, {"StateAddAllow", "DM_INTEGER"}});
  DropFields("PaycheckInfo",
             {"Sequence",           "SP_AFTERADDINCOME",   "SP_USEERVALUES",     "SP_AFTERAFTERTAXRET",
              "SP_AFTERCANCERINS",  "SP_AFTERCHILDCARE",   "SP_AFTERCOPAYS",     "SP_AFTERCREDITUNION",
              "SP_AFTERDENTAL",     "SP_AFTERLIFEINS",     "SP_AFTERLTD",        "SP_AFTERMEDICAL",
              "SP_AFTERORTHO",      "SP_AFTEROTHER",       "SP_AFTERUNION",      "SP_AFTERVISION",
              "SEC125_MEDICAL",     "SEC125_DENTAL",       "SEC125_ORTHO",       "SEC125_VISION",
              "SEC125_LTD",         "SEC125_CANCERINS",    "SEC125_LIFEINS",     "SEC125_COPAYS",
              "SEC125_CHILDCARE",   "SEC125_OTHER",        "AFTERTAX_RETIRE",    "AFTERTAX_UNIONDUES",
              "AFTERTAX_CREDITUNION", "AFTERTAX_MEDICAL",  "AFTERTAX_DENTAL",    "AFTERTAX_ORTHO",
              "AFTERTAX_VISION",    "AFTERTAX_LTD",        "AFTERTAX_CANCERINS", "AFTERTAX_LIFEINS",
              "AFTERTAX_COPAYS",    "AFTERTAX_CHILDCARE",  "AFTERTAX_OTHER"});
  AddFields("AltPaycheckInfo", {{"StateAllow", "DM_INTEGER"}, {"StateAddAllow", "DM_INTEGER"}});
  AddFields("PaycheckFederalInfo", {{"IncludeSpouseAnnual", "DM_TF"},
                                    {"SpouseAnnualIncome", "DM_FLOAT"},
                                    {"SpouseAnnualFedTaxes", "DM_FLOAT"},
                                    {"SpouseAnnualStateTaxes", "DM_FLOAT"}});
  DropFields("PaycheckFederalInfo", {"STATEINCOME", "STATEDEDUCTIONS", "STATECREDIT", "SELFEMPLOYMENTTAXDUE"});
  ReConnect();
}

// Values a run of this step set already are kept: the new columns start
// null, so "where ... is null" only fills what no run has filled.
void TERConfigMemoField::MoveData() {
  auto tx = DB().CreateTransaction(false);
  auto exec = [&](const std::string& aSQL) { DB().CreateDSQL(tx.get(), aSQL)->Execute(); };
  exec("update PaycheckFederalInfo set IncludeSpouseAnnual = 'F' where IncludeSpouseAnnual is null");
  exec("update EmployerInfo set PensionPlanPrompt = 'Pension' where PensionPlanPrompt is null");
  exec("update EmployerInfo set PensionValueOverride = 'T' where PensionValueOverride is null");
  const local_tax_upgrade::TEmployerList employers = local_tax_upgrade::ConvertEmployerLocalTaxes(DB(), *tx);
  exec("update PersonInfo set PayProjCOLA = coalesce(PayProjCOLA, 3), PayProjAccumROR = coalesce(PayProjAccumROR, 6),\r"
       "  PayProjPayoutROR = coalesce(PayProjPayoutROR, 4), PayProj457Balance = coalesce(PayProj457Balance, 0),\r"
       "  PayProj457RothBalance = coalesce(PayProj457RothBalance, 0)");
  exec("update PersonInfo p set PaycheckValue = (select first 1 c.Income from PaycheckInfo c\r"
       "  where c.Person_ID = p.Person_ID order by c.Paycheck_ID)\r"
       "where PaycheckValue in (0, 5000)");
  local_tax_upgrade::MovePaycheckLocalTaxes(DB(), *tx, employers);
  tx->Commit();
}

void TERConfigMemoField::UpdateDB(const TDBUpdateStatusMsg&) {
  AddColumns();
  MoveData();
  ReConnect();
  DropTableIfExists("PaycheckProjInfo");
  DropTableIfExists("PaycheckProjYearsInfo");
  DropGeneratorIfExists("GEN_PAYCHECKPROJ_ID");
  DropGeneratorIfExists("GEN_PAYCHECKPROJYEARS_ID");
  ReConnect();
}

}  // namespace

void AddDBUpdates1097(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TERConfigMemoField>());
}

}  // namespace kivu
