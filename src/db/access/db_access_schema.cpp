// TDBAccess: questions about the schema and the generator links.
#include "db/access/db_access.h"
#include "db/access/sql_text.h"

namespace kivu {

std::unique_ptr<TDBCursor> TDBAccess::SystemCursor(const std::string& aSQL) { return CreateCursor(nullptr, aSQL); }

// Questions asked in the default transaction end it again when they started
// it, so a long run never keeps one transaction open.
TDefaultTxScope::TDefaultTxScope(TDBAccess& aDB)
    : FTx(aDB.IBConn().DefaultTransaction()), FWasActive(FTx.InTransaction()) {}

TDefaultTxScope::~TDefaultTxScope() {
  if (FWasActive || !FTx.InTransaction()) return;
  try {
    FTx.Commit();
  } catch (...) {
    FTx.ForceRollback();
  }
}

bool TDBAccess::TableExists(const std::string& aTableName) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor("select RDB$Relation_name from RDB$relations where Upper(rdb$Relation_Name)=:name");
  c->ParamByName("name").SetAsString(sqltext::UpperCase(aTableName));
  c->First();
  return !c->Eof();
}

// The names are bound as parameters rather than put into the text.
bool TDBAccess::FieldExists(const std::string& aTableName, const std::string& aFieldName) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select first 1 Rl.RDB$FIELD_NAME\rfrom RDB$relation_fields Rl\r"
      "join RDB$Fields Fl on Rl.RDB$Field_Source = Fl.RDB$Field_Name\r"
      "where (Rl.RDB$Base_Field is null) and (Rl.RDB$System_Flag = 0)\r"
      "and Upper(Rl.RDB$Relation_Name) = :Relation_Name\r"
      "and Upper(Rl.RDB$Field_Name) = :Field_Name");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  c->ParamByName("Field_Name").SetAsString(sqltext::UpperCase(aFieldName));
  c->First();
  return !c->Eof();
}

bool TDBAccess::FieldDomain(const std::string& aTableName, const std::string& aFieldName, std::string& aDomain) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select RDB$FIELD_SOURCE\rfrom RDB$RELATION_FIELDS\r"
      "where (RDB$RELATION_NAME = :Relation_Name) and\r(RDB$FIELD_NAME = :Field_Name)");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  c->ParamByName("Field_Name").SetAsString(sqltext::UpperCase(aFieldName));
  c->First();
  aDomain = c->Eof() ? std::string() : sqltext::Trim(c->Fields(0).AsString());
  return !c->Eof();
}

int TDBAccess::FieldCharLength(const std::string& aTableName, const std::string& aFieldName) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select coalesce(Fl.RDB$CHARACTER_LENGTH, 0), Fl.RDB$FIELD_TYPE\rfrom RDB$relation_fields Rl\r"
      "join RDB$Fields Fl on Rl.RDB$Field_Source = Fl.RDB$Field_Name\r"
      "where Upper(Rl.RDB$Relation_Name) = :Relation_Name\r"
      "and Upper(Rl.RDB$Field_Name) = :Field_Name");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  c->ParamByName("Field_Name").SetAsString(sqltext::UpperCase(aFieldName));
  c->First();
  if (c->Eof()) return 0;
  // 14 CHAR, 37 VARCHAR.
  const int type = c->Fields(1).AsInteger();
  return type == 14 || type == 37 ? c->Fields(0).AsInteger() : 0;
}

bool TDBAccess::GetFieldSource(const std::string& aTableName, const std::string& aField, std::string& aSource) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select first 1 RDB$FIELD_SOURCE from RDB$relation_fields Rl join RDB$Fields Fl on "
      "Rl.RDB$Field_Source=Fl.RDB$Field_Name where (Rl.RDB$Base_Field is null) and (Rl.RDB$System_Flag = 0) and "
      "Upper(Rl.RDB$Relation_Name)=:Relation_Name and Upper(Rl.RDB$Field_Name)=:Field_Name");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  c->ParamByName("Field_Name").SetAsString(sqltext::UpperCase(aField));
  c->First();
  aSource = c->Eof() ? std::string() : sqltext::Trim(c->Fields(0).AsString());
  return !c->Eof();
}

bool TDBAccess::DomainExists(const std::string& aName, std::string& aSource) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor("select First 1 RDB$VALIDATION_SOURCE FROM RDB$FIELDS WHERE RDB$FIELD_NAME=:Name");
  c->ParamByName("Name").SetAsString(sqltext::UpperCase(aName));
  c->First();
  aSource = c->Eof() ? std::string() : sqltext::Trim(c->Fields(0).AsString());
  return !c->Eof();
}

bool TDBAccess::GeneratorExists(const std::string& aName) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor("select RDB$Generator_Name from RDB$Generators where Upper(RDB$Generator_Name) = :name");
  c->ParamByName("name").SetAsString(sqltext::UpperCase(aName));
  c->First();
  return !c->Eof();
}

bool TDBAccess::TriggerExists(const std::string& aTriggerName) {
  std::string table, source;
  return TriggerExists(aTriggerName, table, source);
}

bool TDBAccess::TriggerExists(const std::string& aTriggerName, std::string& aTableName, std::string& aSource) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select RDB$TRIGGER_NAME,RDB$RELATION_NAME,RDB$TRIGGER_SOURCE from RDB$TRIGGERS where "
      "Upper(RDB$TRIGGER_NAME)=:Trigger_Name");
  c->ParamByName("Trigger_Name").SetAsString(sqltext::UpperCase(aTriggerName));
  c->First();
  const bool found = !c->Eof();
  aTableName = found ? sqltext::Trim(c->Fields(1).AsString()) : std::string();
  aSource = found ? sqltext::Trim(c->Fields(2).AsString()) : std::string();
  return found;
}

bool TDBAccess::GetConstraintExists(const std::string& aTableName, const std::string& aConstraint,
                                    std::string& aConstraintType) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select RDB$CONSTRAINT_TYPE from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME=:Relation_Name and "
      "RDB$CONSTRAINT_NAME=:Constraint_Name");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  c->ParamByName("Constraint_Name").SetAsString(sqltext::UpperCase(aConstraint));
  c->First();
  aConstraintType = c->Eof() ? std::string() : sqltext::Trim(c->Fields(0).AsString());
  return !c->Eof();
}

bool TDBAccess::FKExists(const std::string& aTablename, const std::string& aForeignKey) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select first 1 rdb$constraint_name from rdb$relation_constraints rc join rdb$indices i on "
      "i.rdb$index_name=rc.rdb$index_name join rdb$index_segments i_s on i_s.rdb$index_name=i.rdb$index_name "
      "where rdb$relation_name=:Relation_Name and rdb$constraint_name=:Constraint_Name and "
      "rdb$constraint_type='FOREIGN KEY'");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTablename));
  c->ParamByName("Constraint_Name").SetAsString(sqltext::UpperCase(aForeignKey));
  c->First();
  return !c->Eof();
}

bool TDBAccess::GetPrimaryKeys(const std::string& aTableName, std::vector<std::string>& aNames) {
  TDefaultTxScope scope(*this);
  aNames.clear();
  auto c = SystemCursor(
      "select RDB$CONSTRAINT_NAME from rdb$relation_constraints where rdb$constraint_type='PRIMARY KEY' and "
      "rdb$relation_name=:Relation_Name");
  c->ParamByName("Relation_Name").SetAsString(sqltext::UpperCase(aTableName));
  for (c->First(); !c->Eof(); c->Next()) aNames.push_back(sqltext::Trim(c->Fields(0).AsString()));
  return !aNames.empty();
}

bool TDBAccess::TableFields(const std::string& aTablename, std::vector<std::string>& aFields) {
  TDefaultTxScope scope(*this);
  aFields.clear();
  auto c = SystemCursor(
      "select rdb$Field_Name from rdb$relation_Fields where rdb$Relation_Name=:TableName order by "
      "rdb$Field_Position");
  c->ParamByName("TableName").SetAsString(sqltext::UpperCase(aTablename));
  for (c->First(); !c->Eof(); c->Next()) aFields.push_back(sqltext::Trim(c->Fields(0).AsString()));
  return !aFields.empty();
}

std::string TDBAccess::TablePK(const std::string& aTablename) {
  TDefaultTxScope scope(*this);
  auto c = SystemCursor(
      "select r2.rdb$Field_Name from rdb$Relation_Constraints r1 join rdb$index_segments r2 on "
      "r2.rdb$index_name=r1.rdb$index_name where r1.rdb$relation_name=:TableName and "
      "rdb$constraint_type='PRIMARY KEY'");
  c->ParamByName("TableName").SetAsString(sqltext::UpperCase(aTablename));
  c->First();
  return c->Eof() ? std::string() : sqltext::Trim(c->Fields(0).AsString());
}

std::string TDBAccess::GetTableFields(const std::string& aTablename, const std::string& aExclude) {
  std::vector<std::string> fields;
  TableFields(aTablename, fields);
  const std::vector<std::string> exclude = sqltext::SplitFields(aExclude);
  std::string text;
  for (const std::string& f : fields) {
    bool skip = false;
    for (const std::string& e : exclude) skip = skip || sqltext::SameText(e, f);
    if (skip) continue;
    if (!text.empty()) text += ",";
    text += f;
  }
  return text;
}

TDateTime TDBAccess::GetMaxDateTime(const std::string& aTable, const std::string& aField) {
  TDefaultTxScope scope(*this);
  if (!sqltext::IsIdentifier(aTable) || !sqltext::IsIdentifier(aField) || !FieldExists(aTable, aField)) return -1.0;
  auto c = SystemCursor("select max(" + aField + ") from " + aTable);
  c->First();
  if (c->Eof() || c->Fields(0).IsNull()) return -1.0;
  return c->Fields(0).AsDateTime();
}

const std::vector<TGeneratorLink>& TDBAccess::GeneratorLinks() {
  static const std::vector<TGeneratorLink> links = {
      {"ACTINFO", "ACT_ID", "GEN_ACT_ID"},
      {"AGENTINFO", "AGENT_ID", "GEN_AGENT_ID"},
      {"ALTPAYCHECKINFO", "ALTPAYCHECK_ID", "GEN_ALTPAYCHECK_ID"},
      {"AnnuityActInfo", "AnnuityAct_Id", "GEN_ANNUITYACT_ID"},
      {"ANNUITYCOMPINFO", "ANNUITYCOMP_ID", "GEN_ANNUITYCOMP_ID"},
      {"ASSETALLOCINFO", "ASSETALLOC_ID", "GEN_ASSETALLOC_ID"},
      {"CalculatorUseLog", "CalculatorUse_Id", "GEN_CALCULATORUSE_ID"},
      {"CASHINFUSIONINFO", "CASHINFUSION_ID", "GEN_CASHINFUSION_ID"},
      {"CLIENTINFO", "CLIENT_ID", "GEN_CLIENT_ID"},
      {"CLIENTNOTES", "CLIENTNOTE_ID", "GEN_CLIENTNOTE_ID"},
      {"COLLEGEINFO", "COLLEGE_ID", "GEN_COLLEGE_ID"},
      {"COLLEGETYPES", "COLLEGETYPE_ID", "GEN_COLLEGETYPE_ID"},
      {"ConfigInfo", "Config_Id", "GEN_CONFIG_ID"},
      {"CustomPlanInfo", "CustomPlan_ID", "GEN_CUSTOMPLAN_ID"},
      {"DBYOSCOSTINFO", "DBYOSCOST_ID", "GEN_DBYOSCOST_ID"},
      {"EMPLOYERINFO", "EMPLOYER_ID", "GEN_EMPLOYER_ID"},
      {"EMPLOYMENTHISTORYINFO", "EMPLOYMENTHISTORY_ID", "GEN_EMPLOYMENTHISTORY_ID"},
      {"FEGLIDEPENDENTINFO", "FEGLIDEPENDENT_ID", "GEN_FEGLIDEPENDENT_ID"},
      {"FEGLIINFO", "FEGLI_ID", "GEN_FEGLI_ID"},
      {"GroupHist", "GroupHist_Id", "GEN_GROUPHIST_ID"},
      {"GroupInfo", "Group_ID", "GEN_GROUP_ID"},
      {"IMPORTSETTINGSINFO", "IMPORTSETTINGS_ID", "GEN_IMPORTSETTINGS_ID"},
      {"IncomeChangeInfo", "INCOMECHANGE_ID", "GEN_INCOMECHANGE_ID"},
      {"INTERESTCALCINFO", "INTERESTCALC_ID", "GEN_INTERESTCALC_ID"},
      {"KNOWNINCOMEINFO", "KNOWNINCOME_ID", "GEN_KNOWNINCOME_ID"},
      {"LifeInsNeedInfo", "LifeInsNeed_Id", "GEN_LIFEINSNEED_ID"},
      {"LOANACTINFO", "LOANACT_ID", "GEN_LOANACT_ID"},
      {"LOANINFO", "LOAN_ID", "GEN_LOAN_ID"},
      {"MEAINFO", "MEA_ID", "GEN_MEA_ID"},
      {"NTierAnnuityInfo", "NTier_ID", "GEN_NTIER_ID"},
      {"PAPERTRAILINFO", "PaperTrail_ID", "GEN_PAPERTRAIL_ID"},
      {"PAYCHECKFEDERALINFO", "PAYCHECKFEDERAL_ID", "GEN_PAYCHECKFEDERAL_ID"},
      {"PAYCHECKINFO", "PAYCHECK_ID", "GEN_PAYCHECK_ID"},
      {"PENSIONINFO", "PENSION_ID", "GEN_PENSION_ID"},
      {"PensionMaxInfo", "PensionMax_Id", "GEN_PENSIONMAX_ID"},
      {"PERSONINFO", "PERSON_ID", "GEN_PERSON_ID"},
      {"PrintEventLog", "PrintEvent_Id", "GEN_PRINTEVENT_ID"},
      {"PRODUCTCOMPAREINFO", "PRODUCTCOMPARE_ID", "GEN_PRODUCTCOMPARE_ID"},
      {"RATEOFRETURNINFO", "ROR_ID", "GEN_ROR_ID"},
      {"REPORTARCHIVE", "REPORTARCHIVE_ID", "GEN_REPORTARCHIVE_ID"},
      {"ReportLogInfo", "ReportLog_Id", "GEN_REPORTLOG_ID"},
      {"RETIREDISTINFO", "RetireDist_ID", "GEN_RETIREDIST_ID"},
      {"RETIREINCOMEINFO", "RETIREINCOME_ID", "GEN_RETIREINCOME_ID"},
      {"RetireTaxTableInfo", "RetireTaxTable_ID", "GEN_RetireTaxTable_ID"},
      {"RMDINFO", "RMD_ID", "GEN_RMD_ID"},
      {"ROLLOVERINFO", "ROLLOVER_ID", "GEN_ROLLOVER_ID"},
      {"RothConversionInfo", "RothConversion_Id", "GEN_ROTHCONVERSION_ID"},
      {"ROTHIRAINFO", "RothIRA_ID", "GEN_ROTHIRA_ID"},
      {"SAVINGSINFO", "SAVINGS_ID", "GEN_SAVINGS_ID"},
      {"SEVENTY2TINFO", "SEVENTY2T_ID", "GEN_SEVENTY2T_ID"},
      {"SocialSecurityInfo", "SocialSecurity_ID", "GEN_SOCIALSECURITY_ID"},
      {"STRETCHIRABENEINFO", "STRETCHIRABENE_ID", "GEN_STRETCHIRABENE_ID"},
      {"STRETCHIRAESTATEINFO", "STRETCHIRA_ESTATEITEM_ID", "GEN_STRETCHIRA_ESTATEITEM_ID"},
      {"STRETCHIRAINFO", "STRETCHIRA_ID", "GEN_STRETCHIRA_ID"},
      {"TAXDEFERRALINFO", "TAXDEFERRAL_ID", "GEN_TAXDEFERRAL_ID"},
      {"TSPALLOCINFO", "TSPALLOC_ID", "GEN_TSPALLOC_ID"},
      {"TSPCUSTOMALLOCINFO", "TSPCUSTOMALLOC_ID", "GEN_TSPCUSTOMALLOC_ID"},
  };
  return links;
}

std::string TDBAccess::GeneratorLinksText() {
  std::string text;
  for (const TGeneratorLink& l : GeneratorLinks()) {
    if (!text.empty()) text += ",";
    text += std::string(l.Table) + "." + l.KeyField + "=" + l.Generator;
  }
  return text;
}

std::string TDBAccess::TableGenerator(const std::string& aTablename) {
  for (const TGeneratorLink& l : GeneratorLinks()) {
    if (sqltext::SameText(l.Table, aTablename)) return l.Generator;
  }
  return {};
}

}  // namespace kivu
