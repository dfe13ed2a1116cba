// Upgrade steps 1067 to 1098 (1097 and 1099 have files of their own; 1076
// is not used): account transfer options, employer tax rounding, federal
// benefit fields, known-income options, the n-tier split annuity, Roth
// conversion and life insurance need tables, gap analysis options, the
// employer FICA default and the Stretch IRA account type.
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TPensionActTransferOptions, 1067, "Retire Account Transfer Options");

bool TPensionActTransferOptions::RequiresUpdate() {
  return FieldMissingOrUnfilled("SavingsInfo", "DepIncMethod_ID") || FillPending("PersonInfo", "DCHasTransfer");
}

// The savings columns, by which the step is known, come last; both fills
// commit together.
void TPensionActTransferOptions::UpdateDB(const TDBUpdateStatusMsg&) {
  if (FieldExists("SavingsInfo", "AnnIncInDep") && !FieldExists("SavingsInfo", "DEPINCPERCENT")) {
    Exec("ALTER TABLE SavingsInfo ALTER AnnIncInDep TO DEPINCPERCENT");
  }
  AddFields("PersonInfo", {{"DCHasTransfer", "DM_TF"},
                           {"DCTransferStartAge", "DM_INTEGER"},
                           {"DCTransferYears", "DM_INTEGER"},
                           {"DCTransferMethod_ID", "DM_INTEGER"},
                           {"DCTransferDollar", "DM_FLOAT"},
                           {"DCTransferBracket", "DM_FLOAT"},
                           {"DCTransferPreTransInc", "DM_FLOAT"},
                           {"DCTransferDuringInc", "DM_FLOAT"},
                           {"DCTargetAct", "DM_VARCHAR50"}});
  AddFields("SavingsInfo", {{"DepIncMethod_ID", "DM_INTEGER"},
                            {"DepIncDollar", "DM_FLOAT"},
                            {"HasTransfer", "DM_TF"},
                            {"TransferStartAge", "DM_INTEGER"},
                            {"TransferYears", "DM_INTEGER"},
                            {"TransferMethod_ID", "DM_INTEGER"},
                            {"TransferDollar", "DM_FLOAT"},
                            {"TransferBracket", "DM_FLOAT"},
                            {"TransferPreTransInc", "DM_FLOAT"},
                            {"TransferDuringInc", "DM_FLOAT"},
                            {"TargetAct", "DM_VARCHAR50"}});
  ReConnect();
  Fill(
      {"update SavingsInfo set DepIncMethod_ID = 0, DepIncDollar = 0, HasTransfer = 'F', TransferStartAge = 65,\r"
       "  TransferYears = 20, TransferMethod_ID = 0, TransferDollar = 50000, TransferBracket = 30,\r"
       "  TransferPreTransInc = 3, TransferDuringInc = 3, TargetAct = '0'",
       "update PersonInfo set DCHasTransfer = 'F', DCTransferStartAge = 65, DCTransferYears = 20,\r"
       "  DCTransferMethod_ID = 0, DCTransferDollar = 50000, DCTransferBracket = 30, DCTransferPreTransInc = 3,\r"
       "  DCTransferDuringInc = 3, DCTargetAct = '0'"});
}

KIVU_UPGRADE_STEP(TEmployerRoundTaxes, 1068, "Employer Tax Rounding");

bool TEmployerRoundTaxes::RequiresUpdate() { return FieldMissingOrUnfilled("EmployerInfo", "StateTaxRounding_ID"); }

void TEmployerRoundTaxes::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("EmployerInfo", {{"StateTaxRounding_ID", "DM_INTEGER"}, {"LocalTaxRounding_ID", "DM_INTEGER"}},
                    {"update EmployerInfo set StateTaxRounding_ID = 0, LocalTaxRounding_ID = 0"});
}

KIVU_UPGRADE_STEP(TCheckTaxWiseFiels, 1069, "Tax Wise Distribution Strategy Update");

// The first column of each group, which its fill sets on every row.
const std::pair<const char*, const char*> kTaxWiseProbes[] = {{"PensionInfo", "RestrictedFundsDistMethod_ID"},
                                                              {"PensionInfo", "FedStCapitalGainsBracket"},
                                                              {"SavingsInfo", "TaxDistModel_ID"},
                                                              {"PersonInfo", "DCTaxDistModel_ID"},
                                                              {"SavingsInfo", "TaxModel_ID"},
                                                              {"IncomeChangeInfo", "CHANGE_PERCENT"},
                                                              {"RetireDistInfo", "Taxable"}};

bool TCheckTaxWiseFiels::RequiresUpdate() {
  for (const auto& [table, probe] : kTaxWiseProbes)
    if (FieldMissingOrUnfilled(table, probe)) return true;
  return false;
}

// A group whose probe is missing or not yet filled is added (what it lacks)
// and filled; the fills commit together.
void TCheckTaxWiseFiels::UpdateDB(const TDBUpdateStatusMsg&) {
  std::vector<std::string> fills;
  auto group = [&](const char* aTable, const char* aProbe, std::initializer_list<TFieldDef> aFields,
                   const char* aFill) {
    if (!FieldMissingOrUnfilled(aTable, aProbe)) return;
    AddFields(aTable, aFields);
    fills.push_back(aFill);
  };
  // The groups a, b, c, e, d, f, g, in the order of their values.
  group("PensionInfo", "RestrictedFundsDistMethod_ID",
        {{"RestrictedFundsDistMethod_ID", "DM_INTEGER"},
         {"RestrictedFundsTaxMethod_ID", "DM_INTEGER"},
         {"CustomValues", "DM_MEMO"}},
        "update PensionInfo set StateTaxDeductions = 0, RestrictedFundsDistMethod_ID = 0, "
        "RestrictedFundsTaxMethod_ID = 0");
  group("PensionInfo", "FedStCapitalGainsBracket", {{"FedStCapitalGainsBracket", "DM_FLOAT"}},
        "update PensionInfo set FedStCapitalGainsBracket = 0");
  group("SavingsInfo", "TaxDistModel_ID", {{"TaxDistModel_ID", "DM_INTEGER"}, {"TaxDistValue", "DM_FLOAT"}},
        "update SavingsInfo set TaxDistModel_ID = 0, TaxDistValue = 0");
  group("PersonInfo", "DCTaxDistModel_ID",
        {{"DCTaxDistModel_ID", "DM_INTEGER"},
         {"DCTaxDistTierCount", "DM_INTEGER"},
         {"DCTaxDistTierValue", "DM_FLOAT"},
         {"SSPERCENT", "DM_FLOAT"}},
        "update PersonInfo set DCTaxDistModel_ID = 0, DCTaxDistTierCount = 1, DCTaxDistTierValue = 0, SSPERCENT = 100");
  group("SavingsInfo", "TaxModel_ID", {{"TaxModel_ID", "DM_INTEGER"}}, "update SavingsInfo set TaxModel_ID = 0");
  group("IncomeChangeInfo", "CHANGE_PERCENT", {{"CHANGE_PERCENT", "DM_FLOAT"}, {"ChANGE_DOLLAR", "DM_FLOAT"}},
        "update IncomeChangeInfo set CHANGE_PERCENT = 0, ChANGE_DOLLAR = 0");
  group("RetireDistInfo", "Taxable", {{"Taxable", "DM_TF"}}, "update RetireDistInfo set Taxable = 'T'");
  ReConnect();
  FillAll(fills);
}

KIVU_UPGRADE_STEP(TCheckClientDOB, 1070, "Check Client DOB");

bool TCheckClientDOB::RequiresUpdate() {
  return ScalarInt("select first 1 1 from PERSONINFO where DOB < '1900-01-01'", 0) == 1;
}

void TCheckClientDOB::UpdateDB(const TDBUpdateStatusMsg&) {
  Exec("update PersonInfo set DOB = '1970-01-01' where DOB < '1900-01-01'");
}

KIVU_UPGRADE_STEP(TCustomPensionPlanName, 1071, "Add custom naming of retirement plan");

bool TCustomPensionPlanName::RequiresUpdate() {
  return !DomainExists("DM_VARCHAR30") || !FieldExists("PersonInfo", "CustomPlanName");
}

void TCustomPensionPlanName::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateDomainIfMissing("DM_VARCHAR30", "CREATE DOMAIN DM_VARCHAR30 AS VARCHAR(30)");
  AddFieldIfMissing("PersonInfo", "CustomPlanName", "DM_VARCHAR30");
  ReConnect();
}

KIVU_UPGRADE_STEP(TCheckOtherActNames, 1072, "Checking Account Names");

bool TCheckOtherActNames::RequiresUpdate() {
  return ScalarInt("select first 1 1 from CashInfusionInfo where char_length(cast(FUND_NAME as varchar(50))) > 30",
                   0) == 1 ||
         ScalarInt(
             "select first 1 1 from KNOWNINCOMEINFO where char_length(cast(KNOWNSAVIGNS_NAME as varchar(50))) > 30",
             0) == 1;
}

void TCheckOtherActNames::UpdateDB(const TDBUpdateStatusMsg&) {
  SetFieldDomain("KNOWNINCOMEINFO", "KNOWNSAVIGNS_NAME", "DM_VARCHAR50");
  SetFieldDomain("CASHINFUSIONINFO", "FUND_NAME", "DM_VARCHAR50");
}

KIVU_UPGRADE_STEP(TRetireActContribChanges, 1073, "Changes to Retirement Account Contributions");

bool TRetireActContribChanges::RequiresUpdate() { return !FieldExists("SavingsInfo", "LimitClass_ID"); }

// The savings part, by which the step is known, comes last.
void TRetireActContribChanges::UpdateDB(const TDBUpdateStatusMsg&) {
  if (!FieldExists("PersonInfo", "DCEEElectiveDollar")) {
    AddFields("PersonInfo", {{"DCEEElectiveDollar", "DM_INTEGER"},
                             {"DCEEContribMethod_ID", "DM_INTEGER"},
                             {"DCEEContribIncMethod_ID", "DM_INTEGER"},
                             {"DCEEContribIncTerm", "DM_FLOAT"},
                             {"DCEEContribIncPercent", "DM_FLOAT"},
                             {"DCEEContribIncPercentage", "DM_FLOAT"},
                             {"DCEEContribIncDollar", "DM_FLOAT"},
                             {"DCEEContribChangeEventType_ID", "DM_INTEGER"},
                             {"DCEEContribChangeEventDetails", "DM_MEMO"}});
  }
  if (!FieldExists("SavingsInfo", "LimitClass_ID")) {
    AddFields("SavingsInfo", {{"LimitClass_ID", "DM_INTEGER"},
                              {"DepIncTerm", "DM_FLOAT"},
                              {"DETAILCUSTOMIZE_ID", "DM_INTEGER"},
                              {"DetailCustomizeData", "DM_MEMO"},
                              {"DepIncPercentage", "DM_FLOAT"}});
  }
  ReConnect();
}

KIVU_UPGRADE_STEP(TFedLTCInsInfo, 1074, "Federal LTC Insurance");

bool TFedLTCInsInfo::RequiresUpdate() { return !FieldExists("PersonInfo", "FedLTCI"); }

void TFedLTCInsInfo::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PersonInfo", {{"FedLTCI", "DM_MEMO"}});
  ReConnect();
}

KIVU_UPGRADE_STEP(TFedDistStartTime, 1075, "FERS/CSRS Fields");

bool TFedDistStartTime::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "FedDistStartMethod_ID"); }

void TFedDistStartTime::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill(
      "PersonInfo",
      {{"FedDistStartMethod_ID", "DM_INTEGER"},
       {"FedDistStartAge", "DM_FLOAT"},
       {"FedIsVAorPostalWorker", "DM_TF default 'F'"}},
      {"update PersonInfo set FedDistStartMethod_ID = 0, FedDistStartAge = 65, FedIsVAorPostalWorker = 'F'"});
}

KIVU_UPGRADE_STEP(TKnownIncomeInfoTaxTierPriority, 1077, "Known Income Accounts Tax Information");

bool TKnownIncomeInfoTaxTierPriority::RequiresUpdate() {
  return !FieldExists("KnownIncomeInfo", "TaxTierPriorityMethod_ID");
}

void TKnownIncomeInfoTaxTierPriority::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("KnownIncomeInfo", {{"TaxTierPriorityMethod_ID", "DM_INTEGER"}});
  ReConnect();
}

KIVU_UPGRADE_STEP(TKnownIncomeCompoundGrowth, 1078, "Known income compounding");

bool TKnownIncomeCompoundGrowth::RequiresUpdate() {
  return FieldMissingOrUnfilled("KnownIncomeInfo", "COMPOUNDGROWTH");
}

void TKnownIncomeCompoundGrowth::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("KnownIncomeInfo", {{"COMPOUNDGROWTH", "DM_TF_T"}},
                    {"update KnownIncomeInfo set COMPOUNDGROWTH = 'T'"});
}

const TClientTableDef kNTierAnnuityTable = {"NTierAnnuityInfo", "NTier_ID", "  Client_ID DM_KEY,\r  Data DM_MEMO",
                                            "NTierAnnuityInfo_FK1", "TRIG_NTierAnnuityInfo_BU"};

KIVU_UPGRADE_STEP(TNTierSplitAnnuity, 1079, "N-tier Split Annuity");

bool TNTierSplitAnnuity::RequiresUpdate() { return ClientTableIncomplete(kNTierAnnuityTable); }

void TNTierSplitAnnuity::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateClientTable(kNTierAnnuityTable);
  ReConnect();
}

KIVU_UPGRADE_STEP(TFedFERSVATitle38Worker, 1080, "Federal FERS Sick Leave");

bool TFedFERSVATitle38Worker::RequiresUpdate() {
  return FieldMissingOrUnfilled("PersonInfo", "FedFERSVATitle38Worker");
}

void TFedFERSVATitle38Worker::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"FedFERSVATitle38Worker", "DM_TF_T"}},
                    {"update PersonInfo set FedFERSVATitle38Worker = 'F'"});
}

const TClientTableDef kRothConversionTable = {"RothConversionInfo", "RothConversion_ID",
                                              "  Client_ID DM_KEY,\r  Data DM_MEMO", "RothConversion_FK1",
                                              "RothConversionInfo_BU"};

KIVU_UPGRADE_STEP(TRothConversionData, 1081, "Roth Conversion Data");

bool TRothConversionData::RequiresUpdate() { return ClientTableIncomplete(kRothConversionTable); }

void TRothConversionData::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateClientTable(kRothConversionTable);
  ReConnect();
}

const TClientTableDef kLifeInsNeedTable = {"LifeInsNeedInfo", "LifeInsNeed_ID", "  Client_ID DM_KEY,\r  Data DM_MEMO",
                                           "LifeInsNeed_FK1", "LifeInsNeedInfo_BU"};

KIVU_UPGRADE_STEP(TLifeInsNeedData, 1082, "Life Insurance Need Data");

bool TLifeInsNeedData::RequiresUpdate() { return ClientTableIncomplete(kLifeInsNeedTable); }

void TLifeInsNeedData::UpdateDB(const TDBUpdateStatusMsg&) {
  CreateClientTable(kLifeInsNeedTable);
  ReConnect();
}

KIVU_UPGRADE_STEP(TTaxDeferralFields, 1083, "Add Tax Deferral fields");

bool TTaxDeferralFields::RequiresUpdate() { return FieldMissingOrUnfilled("TaxDeferralInfo", "Income"); }

// The old columns go first, so the new ones mark the step as done.
void TTaxDeferralFields::UpdateDB(const TDBUpdateStatusMsg&) {
  DropFields("TaxDeferralInfo", {"ANNUAL_INCREASE_IN_DEP", "Deposits_Made_At"});
  AddFieldsThenFill(
      "TaxDeferralInfo",
      {{"DistTaxRate", "DM_FLOAT"},
       {"Income", "DM_FLOAT"},
       {"PAYPERYEAR", "DM_INTEGER"},
       {"RAISES", "DM_FLOAT"},
       {"DOLLAR_INC", "DM_FLOAT"},
       {"PERCENT_INC", "DM_FLOAT"}},
      {"update TaxDeferralInfo set DistTaxRate = Marginal_Tax_Rate, Income = 5000, PayPerYear = 12, Raises = 3,\r"
       "  Dollar_Inc = 50, Percent_Inc = 3"});
}

KIVU_UPGRADE_STEP(TPaycheckSelfEmployTaxDue, 1084, "Self Employment Tax Field");

// The move of the local taxes drops the column again; once the employers
// have their configuration column the step has nothing left to give, and a
// probe of every step ("/UpdateDB") does not bring the column back.
bool TPaycheckSelfEmployTaxDue::RequiresUpdate() {
  return !FieldExists("PaycheckFederalInfo", "SelfEmploymentTaxDue") && !FieldExists("EmployerInfo", "Config");
}

void TPaycheckSelfEmployTaxDue::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PaycheckFederalInfo", {{"SelfEmploymentTaxDue", "DM_FLOAT"}});
  ReConnect();
}

KIVU_UPGRADE_STEP(TCSRSOffsetSSWEBFields, 1085, "SS Windfall Elimination Provision and CSRS Offset Fields");

bool TCSRSOffsetSSWEBFields::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "CSRSOffset62SS"); }

void TCSRSOffsetSSWEBFields::UpdateDB(const TDBUpdateStatusMsg&) {
  // 30317 is 1 January 1983 as a day number.
  AddFieldsThenFill(
      "PersonInfo",
      {{"CSRSOffsetDate", "DM_INTEGER"},
       {"CSRSOffset62SS", "DM_FLOAT"},
       {"CSRSOffset62OffsetSS", "DM_FLOAT"},
       {"CSRSOffsetCustomSSInflation", "DM_TF"},
       {"CSRSOffsetSSInflation", "DM_FLOAT"},
       {"SSWEP", "DM_TF"},
       {"SSWEPYears", "DM_INTEGER"},
       {"SSIncomeYears", "DM_INTEGER"}},
      {"update PersonInfo set CSRSOffsetDate = 30317, CSRSOffset62SS = 2000, CSRSOffset62OffsetSS = 1800,\r"
       "  CSRSOffsetCustomSSInflation = 'F', CSRSOffsetSSInflation = 2.5, SSWEP = 'F', SSWEPYears = 30,\r"
       "  SSIncomeYears = 35"});
}

KIVU_UPGRADE_STEP(TPayProjRothBalance, 1086, "Paycheck Projection Roth Account Balance");

bool TPayProjRothBalance::RequiresUpdate() {
  return TableExists("PaycheckProjInfo") && FieldMissingOrUnfilled("PaycheckProjInfo", "RothActBalance");
}

void TPayProjRothBalance::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PaycheckProjInfo", {{"RothActBalance", "DM_FLOAT"}},
                    {"update PaycheckProjInfo set RothActBalance = 0"});
}

KIVU_UPGRADE_STEP(TCBPOOptOut, 1087, "Customs and Border Patrol Officers");

bool TCBPOOptOut::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "FedCBPOOptOut"); }

void TCBPOOptOut::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"FedCBPOOptOut", "DM_TF"}}, {"update PersonInfo set FedCBPOOptOut = 'F'"});
}

KIVU_UPGRADE_STEP(TPensionSettingsField, 1088, "Quick Gap and Gap Analysis Settings");

bool TPensionSettingsField::RequiresUpdate() { return !FieldExists("PensionInfo", "Settings"); }

void TPensionSettingsField::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PensionInfo", {{"Settings", "DM_MEMO"}});
  ReConnect();
}

KIVU_UPGRADE_STEP(TFERSupplementSSValueMethod, 1089, "FERS Supplement Age 62 Value Method");

bool TFERSupplementSSValueMethod::RequiresUpdate() {
  return FieldMissingOrUnfilled("PersonInfo", "FERSuppAge62Method_ID");
}

void TFERSupplementSSValueMethod::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"FERSuppAge62Method_ID", "DM_INTEGER"}, {"FERSuppAge62Value", "DM_FLOAT"}},
                    {"update PersonInfo set FERSuppAge62Method_ID = 0, FERSuppAge62Value = 0"});
}

KIVU_UPGRADE_STEP(TMACAllow15YearCatchup, 1090, "MEA 15 Year Catchup Option");

bool TMACAllow15YearCatchup::RequiresUpdate() { return FieldMissingOrUnfilled("MEAInfo", "Allow15YearCatchup"); }

void TMACAllow15YearCatchup::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("MEAInfo", {{"Allow15YearCatchUp", "DM_TF"}}, {"update MEAInfo set Allow15YearCatchUp = 'T'"});
}

KIVU_UPGRADE_STEP(TClientRiskProfile, 1091, "Client Risk Profile");

bool TClientRiskProfile::RequiresUpdate() { return !FieldExists("ClientInfo", "RiskProfile_ID"); }

void TClientRiskProfile::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("ClientInfo", {{"RiskProfile_ID", "DM_Integer"}});
  ReConnect();
}

KIVU_UPGRADE_STEP(TPensionInflatoinOneNumber, 1092, "Gap Analysis Inflation Option and Input Mode");

bool TPensionInflatoinOneNumber::RequiresUpdate() { return FieldMissingOrUnfilled("PensionInfo", "InputMode"); }

void TPensionInflatoinOneNumber::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PensionInfo", {{"OneInflation", "DM_Float"}, {"InputMode", "DM_INTEGER"}},
                    {"update PensionInfo set OneInflation = Inflation, InputMode = 0"});
}

KIVU_UPGRADE_STEP(TPersonDCSpouseAnnuityRate, 1093, "Spouse Annuity Rate");

bool TPersonDCSpouseAnnuityRate::RequiresUpdate() {
  return FieldMissingOrUnfilled("PersonInfo", "DCSpouseAnnuityRate");
}

void TPersonDCSpouseAnnuityRate::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"DCSpouseAnnuityRate", "DM_Float"}},
                    {"update PersonInfo set DCSpouseAnnuityRate = 0"});
}

KIVU_UPGRADE_STEP(TPersonRaiseFrequency, 1094, "Gap Analysis Raise Config");

bool TPersonRaiseFrequency::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "RaiseMethod_ID"); }

void TPersonRaiseFrequency::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("PersonInfo", {{"RaiseMethod_ID", "DM_INTEGER"}, {"RaiseStartDate", "DM_INTEGER"}},
                    {"update PersonInfo set RaiseMethod_ID = 0"});
}

KIVU_UPGRADE_STEP(TPersonCustomDBCOLA, 1095, "Custom COLA for DB plans");

bool TPersonCustomDBCOLA::RequiresUpdate() { return FieldMissingOrUnfilled("PersonInfo", "DBOverrideCOLA"); }

void TPersonCustomDBCOLA::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill(
      "PersonInfo",
      {{"DBOverrideCOLA", "DM_TF"},
       {"DBCOLAIncMethod_ID", "DM_INTEGER"},
       {"DBCOLAIncFreq_ID", "DM_INTEGER"},
       {"DBMaxCOLARate", "DM_FLOAT"},
       {"DBPercentOfCOLA", "DM_FLOAT"},
       {"DBFixedCOLARate", "DM_FLOAT"}},
      {"update PersonInfo set DBOverrideCOLA = 'F', DBCOLAIncMethod_ID = 0, DBCOLAIncFreq_ID = 0, DBMaxCOLARate = 3,\r"
       "  DBPercentOfCOLA = 100, DBFixedCOLARate = 3"});
}

KIVU_UPGRADE_STEP(TERDefaultFICAMedicareRates, 1096, "Employer default FICA and Medicare rates");

bool TERDefaultFICAMedicareRates::RequiresUpdate() {
  return FieldMissingOrUnfilled("EmployerInfo", "UseDefaultFICAMedicareRate");
}

void TERDefaultFICAMedicareRates::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("EmployerInfo", {{"UseDefaultFICAMedicareRate", "DM_TF"}},
                    {"update EmployerInfo set UseDefaultFICAMedicareRate = 'T'",
                     "update EmployerInfo set UseDefaultFICAMedicareRate = 'F' where FICA <> 6.2"});
}

KIVU_UPGRADE_STEP(TStretchIRAActType, 1098, "Strech IRA Account Type");

bool TStretchIRAActType::RequiresUpdate() { return FieldMissingOrUnfilled("StretchIRAInfo", "ActTypeID"); }

void TStretchIRAActType::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("StretchIRAInfo", {{"ActTypeID", "DM_INTEGER"}}, {"update StretchIRAInfo set ActTypeID = 9"});
}

}  // namespace

void AddDBUpdates1097(std::vector<TDBUpgradeClass>& aUpdates);
void AddDBUpdates1099(std::vector<TDBUpgradeClass>& aUpdates);

void AddDBUpdates1067To1099(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TPensionActTransferOptions>());
  aUpdates.push_back(UpgradeClassOf<TEmployerRoundTaxes>());
  aUpdates.push_back(UpgradeClassOf<TCheckTaxWiseFiels>());
  aUpdates.push_back(UpgradeClassOf<TCheckClientDOB>());
  aUpdates.push_back(UpgradeClassOf<TCustomPensionPlanName>());
  aUpdates.push_back(UpgradeClassOf<TCheckOtherActNames>());
  aUpdates.push_back(UpgradeClassOf<TRetireActContribChanges>());
  aUpdates.push_back(UpgradeClassOf<TFedLTCInsInfo>());
  aUpdates.push_back(UpgradeClassOf<TFedDistStartTime>());
  aUpdates.push_back(UpgradeClassOf<TKnownIncomeInfoTaxTierPriority>());
  aUpdates.push_back(UpgradeClassOf<TKnownIncomeCompoundGrowth>());
  aUpdates.push_back(UpgradeClassOf<TNTierSplitAnnuity>());
  aUpdates.push_back(UpgradeClassOf<TFedFERSVATitle38Worker>());
  aUpdates.push_back(UpgradeClassOf<TRothConversionData>());
  aUpdates.push_back(UpgradeClassOf<TLifeInsNeedData>());
  aUpdates.push_back(UpgradeClassOf<TTaxDeferralFields>());
  aUpdates.push_back(UpgradeClassOf<TPaycheckSelfEmployTaxDue>());
  aUpdates.push_back(UpgradeClassOf<TCSRSOffsetSSWEBFields>());
  aUpdates.push_back(UpgradeClassOf<TPayProjRothBalance>());
  aUpdates.push_back(UpgradeClassOf<TCBPOOptOut>());
  aUpdates.push_back(UpgradeClassOf<TPensionSettingsField>());
  aUpdates.push_back(UpgradeClassOf<TFERSupplementSSValueMethod>());
  aUpdates.push_back(UpgradeClassOf<TMACAllow15YearCatchup>());
  aUpdates.push_back(UpgradeClassOf<TClientRiskProfile>());
  aUpdates.push_back(UpgradeClassOf<TPensionInflatoinOneNumber>());
  aUpdates.push_back(UpgradeClassOf<TPersonDCSpouseAnnuityRate>());
  aUpdates.push_back(UpgradeClassOf<TPersonRaiseFrequency>());
  aUpdates.push_back(UpgradeClassOf<TPersonCustomDBCOLA>());
  aUpdates.push_back(UpgradeClassOf<TERDefaultFICAMedicareRates>());
  AddDBUpdates1097(aUpdates);
  aUpdates.push_back(UpgradeClassOf<TStretchIRAActType>());
  AddDBUpdates1099(aUpdates);
}

}  // namespace kivu
