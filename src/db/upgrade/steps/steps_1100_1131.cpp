// Upgrade steps 1100 to 1131 (1112 and 1117 have files of their own; 1108
// is not used): person flag defaults, the federal 1040 options, the Pension
// Max, settings, group history, report log and Social Security tables, TSP
// Roth accounts, gap analysis options, the removal of old tables, and the
// known-income, RMD, asset-type, GPO and WEP fields.
#include <vector>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TDefaultPersonInfoValues, 1100, "Default Person Info Field Values");

bool TDefaultPersonInfoValues::RequiresUpdate() { return true; }

void TDefaultPersonInfoValues::UpdateDB(const TDBUpdateStatusMsg&) {
  ExecSQL("update PersonInfo set MilitarySvcDepMade = 'F' where MilitarySvcDepMade is null", false);
  ExecSQL("update PersonInfo set DB_DROP_Balance_Known = 'F' where DB_DROP_Balance_Known is null", false);
  ExecSQL("update PersonInfo set CalcYearsInPlan = 'T' where CalcYearsInPlan is null", false);
  ExecSQL("update PersonInfo set FEDFERSVATitle38Worker = 'F' where FEDFERSVATitle38Worker is null", true);
}

KIVU_UPGRADE_STEP(TClientFederalAddIncome, 1101, "Client Federal Add Incomes");

bool TClientFederalAddIncome::RequiresUpdate() {
  return FieldMissingOrUnfilled("PaycheckFederalInfo", "IncludeClientAnnual");
}

void TClientFederalAddIncome::UpdateDB(const TDBUpdateStatusMsg&) {
  Exec("update PaycheckFederalInfo set IncludeSpouseAnnual = 'F' where IncludeSpouseAnnual is null");
  AddFields("PaycheckFederalInfo", {{"IncludeClientAnnual", "DM_TF"},
                                    {"ClientAnnualIncome", "DM_FLOAT"},
                                    {"ClientAnnualFedTaxes", "DM_FLOAT"},
                                    {"ClientAnnualStateTaxes", "DM_FLOAT"}});
  ReConnect();
  Fill({"update PaycheckFederalInfo set IncludeClientAnnual = 'F' where IncludeClientAnnual is null"});
}

const TClientTableDef kPensionMaxTable = {"PensionMaxInfo", "PensionMax_ID",
                                          "  CLIENT_ID DM_KEY NOT NULL,\r  DATA DM_MEMO", "PensionMaxInfo_FK1",
                                          "PensionMaxInfo_BU"};

KIVU_UPGRADE_STEP(TPensionMaxTable, 1102, "Add Pension Max table");

bool TPensionMaxTable::RequiresUpdate() { return ClientTableIncomplete(kPensionMaxTable); }

void TPensionMaxTable::UpdateDB(const TDBUpdateStatusMsg&) { CreateClientTable(kPensionMaxTable); }

KIVU_UPGRADE_STEP(TSettingsInfoTable, 1103, "Create Settings Info Table");

bool TSettingsInfoTable::RequiresUpdate() { return !TableExists("SettingsInfo"); }

void TSettingsInfoTable::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateTableIfMissing("SETTINGSINFO",
                       "CREATE TABLE SettingsInfo (\r  SETTINGS_ID DM_KEY,\r  DATA DM_MEMO,\r"
                       "  CONSTRAINT SettingsInfo_PK PRIMARY KEY (Settings_ID))");
}

KIVU_UPGRADE_STEP(TGroupHistTable, 1104, "Create Group Historical Table");

bool TGroupHistTable::RequiresUpdate() { return !TableExists("GroupHist"); }

void TGroupHistTable::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateTableIfMissing("GROUPHIST",
                       "CREATE TABLE GroupHist (\r  GROUPHIST_ID DM_KEY,\r  DATA DM_BINARY,\r"
                       "  CONSTRAINT GroupHist_PK PRIMARY KEY (GroupHist_ID))");
}

KIVU_UPGRADE_STEP(TGroupHistDescription, 1105, "Add Description to Group Historical Table");

bool TGroupHistDescription::RequiresUpdate() { return !FieldExists("GroupHist", "Description"); }

void TGroupHistDescription::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("GroupHist", {{"Description", "DM_VARCHAR50"}});
}

KIVU_UPGRADE_STEP(TGroupHistGenerator, 1106, "Add Generator to Group Historical Table");

bool TGroupHistGenerator::RequiresUpdate() { return KeyGeneratorMissing("GROUPHIST", "GROUPHIST_ID"); }

void TGroupHistGenerator::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateKeyGeneratorIfMissing("GROUPHIST", "GROUPHIST_ID", "");
}

KIVU_UPGRADE_STEP(TTSPRothAct, 1107, "TSP Roth Account");

bool TTSPRothAct::RequiresUpdate() {
  return FieldMissingOrUnfilled("TSPAllocInfo", "RothAllocation") || FillPending("PersonInfo", "FedTSPUseRothAct") ||
         FillPending("TSPCustomAllocInfo", "RothBalance");
}

// The fund columns, by which the step is known, come last; the three fills
// commit together.
void TTSPRothAct::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PersonInfo", {{"FedTSPUseRothAct", "DM_TF"},
                           {"FedTSPRothBalance", "DM_FLOAT"},
                           {"FedTSPRothPercent", "DM_FLOAT"},
                           {"FedTSPRothDollar", "DM_FLOAT"}});
  AddFields("TSPCustomAllocInfo",
            {{"RothBalance", "DM_FLOAT"}, {"RothContribDollar", "DM_FLOAT"}, {"RothContribPercent", "DM_FLOAT"}});
  AddFields("TSPAllocInfo", {{"RothAllocation", "DM_FLOAT"},
                             {"RothBalance", "DM_FLOAT"},
                             {"RothContribDollar", "DM_FLOAT"},
                             {"RothContribPercent", "DM_FLOAT"}});
  ReConnect();
  Fill(
      {"update PersonInfo set FedTSPUseRothAct = 'T', FedTSPRothBalance = 0, FedTSPRothPercent = 0, "
       "FedTSPRothDollar = 0",
       "update TSPCustomAllocInfo set RothBalance = 0, RothContribDollar = 0, RothContribPercent = 0",
       "update TSPAllocInfo set RothAllocation = 0, RothBalance = 0, RothContribDollar = 0, RothContribPercent = 0"});
}

KIVU_UPGRADE_STEP(TFed1040UseYTD, 1109, "Federal 1040 YTD Option");

bool TFed1040UseYTD::RequiresUpdate() { return FieldMissingOrUnfilled("PaycheckFederalInfo", "UseYTDValues"); }

void TFed1040UseYTD::UpdateDB(const TDBUpdateStatusMsg&) {
  Exec(
      "update PaycheckFederalInfo set IncludeClientAnnual = coalesce(IncludeClientAnnual, 'F'),\r"
      "  IncludeSpouseAnnual = coalesce(IncludeSpouseAnnual, 'F')\r"
      "where IncludeClientAnnual is null or IncludeSpouseAnnual is null");
  AddFieldsThenFill("PaycheckFederalInfo", {{"UseYTDValues", "DM_TF"}},
                    {"update PaycheckFederalInfo set UseYTDValues = 'T'"});
}

KIVU_UPGRADE_STEP(TFed1040UpdateClientSpouseAnnuals, 1110, "Set default values for 1040 fields");

bool TFed1040UpdateClientSpouseAnnuals::RequiresUpdate() {
  return ScalarInt(
             "select count(*) from PaycheckFederalInfo where IncludeClientAnnual is null or "
             "IncludeSpouseAnnual is null",
             0) > 0;
}

void TFed1040UpdateClientSpouseAnnuals::UpdateDB(const TDBUpdateStatusMsg&) {
  Exec(
      "update PaycheckFederalInfo set UseYTDValues = coalesce(UseYTDValues, 'F'),\r"
      "  IncludeClientAnnual = coalesce(IncludeClientAnnual, 'F'), IncludeSpouseAnnual = coalesce(IncludeSpouseAnnual, "
      "'F')\r"
      "where UseYTDValues is null or IncludeClientAnnual is null or IncludeSpouseAnnual is null");
}

KIVU_UPGRADE_STEP(TGapAnalysisBudget, 1111, "Gap Analysis Budget");

bool TGapAnalysisBudget::RequiresUpdate() { return !FieldExists("PensionInfo", "RetireBudget"); }

void TGapAnalysisBudget::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PensionInfo", {{"RetireBudget", "DM_MEMO"}});
}

KIVU_UPGRADE_STEP(TReportLogTable, 1113, "Report Log");

bool TReportLogTable::RequiresUpdate() {
  return !TableExists("ReportLogInfo") || KeyGeneratorMissing("ReportLogInfo", "ReportLog_ID");
}

void TReportLogTable::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateTableIfMissing(
      "REPORTLOGINFO",
      "CREATE TABLE ReportLogInfo (\r  ReportLog_ID DM_KEY,\r  Client_ID DM_KEY,\r  Report_Timestamp DM_DATETIME,\r"
      "  ReportType DM_VARCHAR30,\r  CONSTRAINT ReportLogInfo_PK PRIMARY KEY (ReportLog_ID),\r"
      "  CONSTRAINT ReportLogInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE)");
  CreateKeyGeneratorIfMissing("ReportLogInfo", "ReportLog_ID", "");
}

KIVU_UPGRADE_STEP(TPersonFERSMilitarySvc, 1114, "FERS Military Service");

bool TPersonFERSMilitarySvc::RequiresUpdate() { return FieldExists("PersonInfo", "MilitaryYOS"); }

// The rename, by which the step is known, comes last.
void TPersonFERSMilitarySvc::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldIfMissing("PersonInfo", "MilitaryYOSPurchased", "DM_FLOAT");
  if (FieldExists("PersonInfo", "MilitaryYOS") && !FieldExists("PersonInfo", "MilitaryYOSUnpurchased")) {
    Exec("ALTER TABLE PersonInfo ALTER MilitaryYOS TO MilitaryYOSUnpurchased");
  }
}

KIVU_UPGRADE_STEP(TIntCalcDatesAndTaxes, 1115, "Interest Calculator Dates and Taxes");

bool TIntCalcDatesAndTaxes::RequiresUpdate() {
  return AnyFieldMissing("InterestCalcInfo", {"StartDate", "EndDate", "TaxRate"});
}

void TIntCalcDatesAndTaxes::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("InterestCalcInfo", {{"StartDate", "DM_INTEGER"}, {"EndDate", "DM_INTEGER"}, {"TaxRate", "DM_FLOAT"}});
}

KIVU_UPGRADE_STEP(TGapLifeExpectPercentileAndRothAct, 1116, "Life Expectancy Percentile Option and Roth Account");

bool TGapLifeExpectPercentileAndRothAct::RequiresUpdate() {
  return FieldMissingOrUnfilled("PersonInfo", "LifeExpectPercentile");
}

void TGapLifeExpectPercentileAndRothAct::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo",
                    {{"LifeExpectPercentile", "DM_FLOAT"},
                     {"DCEERothContribMethod_ID", "DM_INTEGER"},
                     {"DCEERothElective", "DM_FLOAT"},
                     {"DCEERothElectiveDollar", "DM_FLOAT"},
                     {"DCEERothContribIncMethod_ID", "DM_INTEGER"},
                     {"DCEERothContribIncTerm", "DM_INTEGER"},
                     {"DCEERothContribIncPercent", "DM_FLOAT"},
                     {"DCEERothContribIncDollar", "DM_FLOAT"},
                     {"DCEERothContribIncPercentage", "DM_FLOAT"},
                     {"DCEERothContribChangeType_ID", "DM_INTEGER"},
                     {"DCEERothContribChangeDetails", "DM_MEMO"}},
                    {"update PersonInfo set LifeExpectPercentile = 60"});
}

KIVU_UPGRADE_STEP(TAddSocialSecurityCalcTable, 1118, "Create Social Security Calculation Table");

bool TAddSocialSecurityCalcTable::RequiresUpdate() {
  return !TableExists("SocialSecurityInfo") || KeyGeneratorMissing("SocialSecurityInfo", "SocialSecurity_ID");
}

void TAddSocialSecurityCalcTable::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateTableIfMissing(
      "SOCIALSECURITYINFO",
      "CREATE TABLE SocialSecurityInfo (\r  SocialSecurity_ID DM_KEY,\r  Client_ID DM_KEY,\r  LifeExpectAge DM_FLOAT,\r"
      "  SSAge62 DM_FLOAT,\r  SSFRA DM_FLOAT,\r  SSAge70 DM_FLOAT,\r  IncludeSPouse DM_TF,\r"
      "  SpouseLifeExpectAge DM_FLOAT,\r  SpouseSSAge62 DM_FLOAT,\r  SpouseSSFRA DM_FLOAT,\r  SpouseSSAge70 DM_FLOAT,\r"
      "  SSInflationMethod_ID DM_INTEGER,\r  SSCustomInflation DM_FLOAT,\r  IncludeCustom DM_TF,\r"
      "  CustomClientStartFRA DM_TF,\r  CustomClientAge DM_FLOAT,\r  CustomSpouseStartFRA DM_TF,\r"
      "  CustomSpouseAge DM_FLOAT,\r  CustomFileSuspendOption_ID DM_INTEGER,\r"
      "  CONSTRAINT SocialSecurityInfo_PK PRIMARY KEY (SocialSecurity_ID),\r"
      "  CONSTRAINT SocialSecurityInfo_FK1 FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE "
      "CASCADE)");
  CreateKeyGeneratorIfMissing("SocialSecurityInfo", "SocialSecurity_ID", "");
}

KIVU_UPGRADE_STEP(TRemoveSplitAnnuityAnd9024Tables, 1119, "Remove old tables (Split Annuity and 90/24 Client Data)");

bool TRemoveSplitAnnuityAnd9024Tables::RequiresUpdate() {
  return TableExists("SplitAnnuityInfo") || TableExists("NINTY24INFO");
}

void TRemoveSplitAnnuityAnd9024Tables::UpdateDB(const TDBUpdateStatusMsg&) {
  DropTableIfExists("SplitAnnuityInfo");
  DropTableIfExists("NINTY24INFO");
}

struct TDefaultOption {
  const char* Column;
  const char* Domain;
  const char* Value;
};

const TDefaultOption kDefaultCashActOptions[] = {
    {"UseDefaultAccumRate", "DM_TF", "'F'"},   {"DefaultAccumRate", "DM_FLOAT", "6"},
    {"UseDefaultDistMethod", "DM_TF", "'F'"},  {"DefaultDistMethod_ID", "DM_INTEGER", "2"},
    {"UseDefaultDistRate", "DM_TF", "'F'"},    {"DefaultPayoutRate", "DM_FLOAT", "4"},
    {"DefaultPayoutPercent", "DM_FLOAT", "4"}, {"DefaultAnnuityRate", "DM_FLOAT", "5"},
    {"UseSlushFund", "DM_TF", "'T'"},          {"SlushfundThreshold", "DM_FLOAT", "2"},
    {"SlushfundROR", "DM_FLOAT", "2"}};

KIVU_UPGRADE_STEP(TGapAnalysisDefaultCashActOptions, 1120, "Gap Analysis Default Distribution Otpions");

bool TGapAnalysisDefaultCashActOptions::RequiresUpdate() {
  for (const TDefaultOption& option : kDefaultCashActOptions) {
    if (FieldMissingOrUnfilled("PensionInfo", option.Column)) return true;
  }
  return false;
}

// The missing columns in one ALTER, then the fill of those that are new or
// still have nulls from a run that stopped after the ALTER; an option that
// was there already, with its values, keeps them.
void TGapAnalysisDefaultCashActOptions::UpdateDB(const TDBUpdateStatusMsg&) {
  std::string adds, sets;
  for (const TDefaultOption& option : kDefaultCashActOptions) {
    const bool exists = FieldExists("PensionInfo", option.Column);
    if (exists && !FillPending("PensionInfo", option.Column)) continue;
    sets += std::string(sets.empty() ? "" : ", ") + option.Column + " = coalesce(" + option.Column + ", " +
            option.Value + ")";
    if (!exists) adds += std::string(adds.empty() ? "" : ",\r  ") + "ADD " + option.Column + " " + option.Domain;
  }
  if (sets.empty()) return;
  if (!adds.empty()) Exec("ALTER TABLE PensionInfo\r  " + adds);
  ReConnect();
  Fill({"update PensionInfo set " + sets});
}

KIVU_UPGRADE_STEP(TKnownIncomePercentToSave, 1121, "Known Income Accounts--Save Percent");

bool TKnownIncomePercentToSave::RequiresUpdate() { return FieldMissingOrUnfilled("KnownIncomeInfo", "SavePercent"); }

void TKnownIncomePercentToSave::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("KnownIncomeInfo", {{"SavePercent", "DM_FLOAT"}}, {"update KnownIncomeInfo set SavePercent = 100"});
}

KIVU_UPGRADE_STEP(TSocialSecurityCalcTableUpdate, 1122, "Social Security Timing");

// A later step folds the earnings flags into the benefit status and drops
// them: once its status column exists the flags must not come back.
bool TSocialSecurityCalcTableUpdate::RequiresUpdate() {
  return !FieldExists("SocialSecurityInfo", "ClientHasEarnings") &&
         !FieldExists("SocialSecurityInfo", "ClientBenefitStatus_ID");
}

// The old columns go first, so the new ones mark the step as done.
void TSocialSecurityCalcTableUpdate::UpdateDB(const TDBUpdateStatusMsg&) {
  DropFields("SocialSecurityInfo", {"IncludeCustom", "CustomClientStartFRA", "CustomClientAge", "CustomSpouseStartFRA",
                                    "CustomSpouseAge", "CustomFileSuspendOption_ID"});
  AddFields("SocialSecurityInfo",
            {{"ClientHasEarnings", "DM_TF"}, {"SpouseHasEarnings", "DM_TF"}, {"Storage", "DM_MEMO"}});
}

KIVU_UPGRADE_STEP(TFERSSuppHasCOLA, 1123, "FERS Supplement COLA");

bool TFERSSuppHasCOLA::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "FERSSuppHasCOLA"); }

void TFERSSuppHasCOLA::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"FERSSuppHasCOLA", "DM_TF"}}, {"update PersonInfo set FERSSuppHasCOLA = 'F'"});
}

KIVU_UPGRADE_STEP(TKnownIncomeActOwner, 1124, "Known Income Account Owner", private : bool OwnerOnDomain(););

bool TKnownIncomeActOwner::OwnerOnDomain() {
  std::string source;
  return GetFieldSource("KNOWNINCOMEINFO", "ACTOWNER_ID", source) &&
         sqltext::SameText(sqltext::Trim(source), "DM_RETIREACTOWNER");
}

// Also due while the column is not yet renamed and on the new domain, so a
// run that stopped after the domain completes them.
bool TKnownIncomeActOwner::RequiresUpdate() { return !DomainExists("DM_RETIREACTOWNER") || !OwnerOnDomain(); }

void TKnownIncomeActOwner::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateDomainIfMissing("DM_RETIREACTOWNER",
                        "CREATE DOMAIN DM_RETIREACTOWNER AS\rINTEGER\rCHECK (VALUE IN (0, 1, 2));");
  if (FieldExists("KNOWNINCOMEINFO", "CLIENTSPOUSE_ID") && !FieldExists("KNOWNINCOMEINFO", "ACTOWNER_ID")) {
    Exec("ALTER TABLE KNOWNINCOMEINFO ALTER CLIENTSPOUSE_ID TO ACTOWNER_ID");
  }
  SetFieldDomain("KNOWNINCOMEINFO", "ACTOWNER_ID", "DM_RETIREACTOWNER");
  ReConnect();
}

KIVU_UPGRADE_STEP(TPersonSocialSecurityModel, 1125, "Social Security Model");

bool TPersonSocialSecurityModel::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "SSModelID"); }

void TPersonSocialSecurityModel::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"SSModelID", "DM_INTEGER"}}, {"update PersonInfo set SSModelID = 0"});
}

KIVU_UPGRADE_STEP(TPersonDBDivorceReduction, 1126, "DB Plan Divorce Reduction");

bool TPersonDBDivorceReduction::RequiresUpdate() {
  return FieldMissingOrUnfilled("PersonInfo", "DBDivorceReduceMethod");
}

void TPersonDBDivorceReduction::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill(
      "PersonInfo",
      {{"DBDivorceReduceMethod", "DM_INTEGER"},
       {"DBDivorceReducePercent", "DM_FLOAT"},
       {"DBDivorceReduceDollar", "DM_FLOAT"}},
      {"update PersonInfo set DBDivorceReduceMethod = 0, DBDivorceReducePercent = 0, DBDivorceReduceDollar = 0"});
}

KIVU_UPGRADE_STEP(TPersonProfitSharingEmployeeClass, 1127, "Profit Sharing Employee Clsas");

bool TPersonProfitSharingEmployeeClass::RequiresUpdate() { return !FieldExists("PersonInfo", "ProfitSharingClassTSA"); }

void TPersonProfitSharingEmployeeClass::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PersonInfo", {{"ProfitSharingClassTSA", "DM_VARCHAR20"}, {"ProfitSharingClass457", "DM_VARCHAR20"}});
}

KIVU_UPGRADE_STEP(TImportSettingsInfoPK, 1128, "Add primary key to ImportSettingsInfo");

bool TImportSettingsInfoPK::RequiresUpdate() {
  std::vector<std::string> keys;
  GetPrimaryKeys("ImportSettingsInfo", keys);
  return keys.empty();
}

void TImportSettingsInfoPK::UpdateDB(const TDBUpdateStatusMsg&) {
  if (!RequiresUpdate()) return;
  ExecSQL("ALTER TABLE ImportSettingsInfo ADD CONSTRAINT IMPORTSETTINGSINFO_PK PRIMARY KEY (IMPORTSETTINGS_ID)", false);
  ReConnect();
}

KIVU_UPGRADE_STEP(TSavingsInfoInheritedRMD, 1129, "Retirement Investments Inherited RMD");

// Also due while the old flag is left and some row still lacks its method,
// so a run that stopped between the new columns and the move completes it.
// A flag brought back later (the step that first made it, probed again by
// "/UpdateDB") does not move again over methods already set.
bool TSavingsInfoInheritedRMD::RequiresUpdate() {
  if (!FieldExists("SavingsInfo", "RMDMethod_ID")) return true;
  return FieldExists("SavingsInfo", "RMDRequired") &&
         ScalarInt("select first 1 1 from SavingsInfo where RMDMethod_ID is null", 0) == 1;
}

void TSavingsInfoInheritedRMD::UpdateDB(const TDBUpdateStatusMsg&) {
  if (AddFields("SavingsInfo", {{"RMDMethod_ID", "DM_INTEGER"}, {"YearInherited", "DM_INTEGER"}})) ReConnect();
  if (!FieldExists("SavingsInfo", "RMDRequired")) return;
  // The methods and the drop of the old flag in one transaction.
  auto tx = DB().CreateTransaction(false);
  DB().CreateDSQL(tx.get(),
                  "update SavingsInfo set RMDMethod_ID = case when RMDRequired = 'T' then 1 else 0 end\r"
                  "where RMDMethod_ID is null")
      ->Execute();
  DB().CreateDSQL(tx.get(), "ALTER TABLE SavingsInfo DROP RMDRequired")->Execute();
  tx->Commit();
  ReConnect();
}

KIVU_UPGRADE_STEP(TRetireActsAssetType, 1130, "Retire Account Income Type");

// The first column of each part, which its fill sets on every row.
const std::pair<const char*, const char*> kAssetTypeProbes[] = {{"PensionInfo", "TrackAssetTypes"},
                                                                {"SavingsInfo", "AccumAssetType_ID"},
                                                                {"CashInfusionInfo", "DistAssetType_ID"},
                                                                {"KnownIncomeInfo", "DistAssetType_ID"},
                                                                {"PersonInfo", "DCPreTaxAccumAssetType_ID"}};

bool TRetireActsAssetType::RequiresUpdate() {
  for (const auto& [table, probe] : kAssetTypeProbes)
    if (FieldMissingOrUnfilled(table, probe)) return true;
  return false;
}

// Each part that is missing or not yet filled is added; the fills commit
// together.
void TRetireActsAssetType::UpdateDB(const TDBUpdateStatusMsg&) {
  std::vector<std::string> fills;
  auto part = [&](const char* aTable, const char* aProbe, std::initializer_list<TFieldDef> aFields,
                  const std::string& aFill) {
    if (!FieldMissingOrUnfilled(aTable, aProbe)) return;
    AddFields(aTable, aFields);
    fills.push_back(aFill);
  };
  part("PensionInfo", "TrackAssetTypes", {{"TrackAssetTypes", "DM_TF"}},
       "update PensionInfo set TrackAssetTypes = 'F'");
  part("SavingsInfo", "AccumAssetType_ID", {{"AccumAssetType_ID", "DM_INTEGER"}, {"DistAssetType_ID", "DM_INTEGER"}},
       "update SavingsInfo set AccumAssetType_ID = 0, DistAssetType_ID = 0");
  part("CashInfusionInfo", "DistAssetType_ID", {{"DistAssetType_ID", "DM_INTEGER"}},
       "update CashInfusionInfo set DistAssetType_ID = 0");
  part("KnownIncomeInfo", "DistAssetType_ID", {{"DistAssetType_ID", "DM_INTEGER"}},
       "update KnownIncomeInfo set DistAssetType_ID = 0");
  part("PersonInfo", "DCPreTaxAccumAssetType_ID",
       {{"DCPreTaxAccumAssetType_ID", "DM_INTEGER"},
        {"DCPreTaxDistAssetType_ID", "DM_INTEGER"},
        {"DCRothAccumAssetType_ID", "DM_INTEGER"},
        {"DCRothDistAssetType_ID", "DM_INTEGER"}},
       "update PersonInfo set DCPreTaxAccumAssetType_ID = 0, DCPreTaxDistAssetType_ID = 0,\r"
       "  DCRothAccumAssetType_ID = 0, DCRothDistAssetType_ID = 0");
  ReConnect();
  FillAll(fills);
}

KIVU_UPGRADE_STEP(TSocialSecurityGPOandWEP, 1131, "Added fields for GPO and WEP");

bool TSocialSecurityGPOandWEP::RequiresUpdate() { return FieldMissingOrUnfilled("SocialSecurityInfo", "ClientHasWEP"); }

void TSocialSecurityGPOandWEP::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill(
      "SocialSecurityInfo",
      {{"ClientHasWEP", "DM_TF"},
       {"ClientWEPYears", "DM_INTEGER"},
       {"ClientHasGPO", "DM_TF"},
       {"ClientPension", "DM_FLOAT"},
       {"SpouseHasWEP", "DM_TF"},
       {"SpouseWEPYears", "DM_INTEGER"},
       {"SpouseHasGPO", "DM_TF"},
       {"SpousePension", "DM_FLOAT"}},
      {"update SocialSecurityInfo set ClientHasWEP = 'F', ClientWEPYears = 30, ClientHasGPO = 'F', "
       "ClientPension = 0,\r  SpouseHasWEP = 'F', SpouseWEPYears = 30, SpouseHasGPO = 'F', SpousePension = 0"});
}

}  // namespace

void AddDBUpdates1112(std::vector<TDBUpgradeClass>& aUpdates);
void AddDBUpdates1117(std::vector<TDBUpgradeClass>& aUpdates);

void AddDBUpdates1100To1131(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TDefaultPersonInfoValues>());
  aUpdates.push_back(UpgradeClassOf<TClientFederalAddIncome>());
  aUpdates.push_back(UpgradeClassOf<TPensionMaxTable>());
  aUpdates.push_back(UpgradeClassOf<TSettingsInfoTable>());
  aUpdates.push_back(UpgradeClassOf<TGroupHistTable>());
  aUpdates.push_back(UpgradeClassOf<TGroupHistDescription>());
  aUpdates.push_back(UpgradeClassOf<TGroupHistGenerator>());
  aUpdates.push_back(UpgradeClassOf<TTSPRothAct>());
  aUpdates.push_back(UpgradeClassOf<TFed1040UseYTD>());
  aUpdates.push_back(UpgradeClassOf<TFed1040UpdateClientSpouseAnnuals>());
  aUpdates.push_back(UpgradeClassOf<TGapAnalysisBudget>());
  AddDBUpdates1112(aUpdates);
  aUpdates.push_back(UpgradeClassOf<TReportLogTable>());
  aUpdates.push_back(UpgradeClassOf<TPersonFERSMilitarySvc>());
  aUpdates.push_back(UpgradeClassOf<TIntCalcDatesAndTaxes>());
  aUpdates.push_back(UpgradeClassOf<TGapLifeExpectPercentileAndRothAct>());
  AddDBUpdates1117(aUpdates);
  aUpdates.push_back(UpgradeClassOf<TAddSocialSecurityCalcTable>());
  aUpdates.push_back(UpgradeClassOf<TRemoveSplitAnnuityAnd9024Tables>());
  aUpdates.push_back(UpgradeClassOf<TGapAnalysisDefaultCashActOptions>());
  aUpdates.push_back(UpgradeClassOf<TKnownIncomePercentToSave>());
  aUpdates.push_back(UpgradeClassOf<TSocialSecurityCalcTableUpdate>());
  aUpdates.push_back(UpgradeClassOf<TFERSSuppHasCOLA>());
  aUpdates.push_back(UpgradeClassOf<TKnownIncomeActOwner>());
  aUpdates.push_back(UpgradeClassOf<TPersonSocialSecurityModel>());
  aUpdates.push_back(UpgradeClassOf<TPersonDBDivorceReduction>());
  aUpdates.push_back(UpgradeClassOf<TPersonProfitSharingEmployeeClass>());
  aUpdates.push_back(UpgradeClassOf<TImportSettingsInfoPK>());
  aUpdates.push_back(UpgradeClassOf<TSavingsInfoInheritedRMD>());
  aUpdates.push_back(UpgradeClassOf<TRetireActsAssetType>());
  aUpdates.push_back(UpgradeClassOf<TSocialSecurityGPOandWEP>());
}

}  // namespace kivu
