#include "data/dbimport/client_copy_tables.h"

#include "db/access/sql_text.h"
#include "shared/diag_logger.h"

namespace kivu {

std::vector<std::string> SplitTableEntries(const std::string& aText) {
  std::vector<std::string> entries;
  size_t pos = 0;
  while (pos < aText.size()) {
    const size_t semi = aText.find(';', pos + 1);
    const size_t end = semi == std::string::npos ? aText.size() : semi + 1;
    std::string entry = aText.substr(pos, end - pos);
    if (!sqltext::Trim(entry).empty() && sqltext::Trim(entry) != ";") entries.push_back(entry);
    pos = end;
  }
  return entries;
}

bool ParseTableEntry(const std::string& aEntry, TTableInfo& aInfo) {
  aInfo = {};
  size_t open = aEntry.find('(');
  const size_t bracket = aEntry.find('[');
  if (open != std::string::npos && bracket != std::string::npos && bracket < open) open = std::string::npos;
  size_t keyStart;
  if (open != std::string::npos) {
    aInfo.TableName = sqltext::Trim(aEntry.substr(0, open));
    const size_t close = aEntry.find(')', open + 1);
    if (close == std::string::npos) return false;
    for (const std::string& f : sqltext::SplitFields(aEntry.substr(open + 1, close - open - 1)))
      aInfo.CustomFields.push_back(f);
    keyStart = aEntry.find('[', close + 1);
  } else {
    if (bracket == std::string::npos) return false;
    aInfo.TableName = sqltext::Trim(aEntry.substr(0, bracket));
    keyStart = bracket;
  }
  if (keyStart == std::string::npos) return false;
  ++keyStart;
  const size_t close = aEntry.find(']', keyStart);
  if (close == std::string::npos) return false;
  const std::string keyPart = aEntry.substr(keyStart, close - keyStart);
  const size_t comma = keyPart.find(',');
  aInfo.PK = sqltext::Trim(keyPart.substr(0, comma));
  if (comma != std::string::npos) aInfo.Generator = sqltext::Trim(keyPart.substr(comma + 1));
  return !aInfo.TableName.empty() && !aInfo.PK.empty();
}

std::vector<TTableInfo> TBaseKIVUDBTable::Entries() const {
  std::vector<TTableInfo> list;
  for (const std::string& entry : SplitTableEntries(TableInfo())) {
    TTableInfo info;
    if (!ParseTableEntry(entry, info)) continue;
    info.MasterTableName = MasterTableName();
    info.MasterFieldName = MasterFieldName();
    list.push_back(std::move(info));
  }
  return list;
}

void TBaseKIVUDBTable::BuildDetails() {
  // Copied: building a child may register nothing new, but keep the loop safe.
  const std::vector<TKIVUDBTableClass> classes = [] {
    std::vector<TKIVUDBTableClass> c;
    for (const auto& k : TBaseKIVUDBTableClassList::Instance().Classes()) c.push_back({k.Name, k.MasterClass, k.Make});
    return c;
  }();
  for (const TKIVUDBTableClass& c : classes) {
    if (c.MasterClass != ClassName()) continue;
    if (IsLoggingOn()) DebugMessage("TBaseKIVUDBTable", 0, "Adding to " + ClassName() + " " + c.Name);
    FDetailTables.push_back(c.Make());
  }
}

TBaseKIVUDBTableClassList& TBaseKIVUDBTableClassList::Instance() {
  static TBaseKIVUDBTableClassList list;
  return list;
}

void TBaseKIVUDBTableClassList::Add(const TKIVUDBTableClass& aClass) {
  for (const auto& c : FClasses)
    if (c.Name == aClass.Name) return;
  FClasses.push_back(aClass);
}

TClientInfoTable::TClientInfoTable() {
  TBaseKIVUDBTableClassList& list = TBaseKIVUDBTableClassList::Instance();
  list.Add({"TClientInfoChildTables", "TClientInfoTable",
            []() -> std::unique_ptr<TBaseKIVUDBTable> { return std::make_unique<TClientInfoChildTables>(); }});
  list.Add({"TPersonInfoDetailTables", "TClientInfoChildTables",
            []() -> std::unique_ptr<TBaseKIVUDBTable> { return std::make_unique<TPersonInfoDetailTables>(); }});
  list.Add({"TPaycheckInfoDetailTable", "TPersonInfoDetailTables",
            []() -> std::unique_ptr<TBaseKIVUDBTable> { return std::make_unique<TPaycheckInfoDetailTable>(); }});
  BuildDetails();
}

std::string TClientInfoChildTables::TableInfo() const {
  return "AnnuityCompInfo [ANNUITYCOMP_ID];AssetAllocInfo [ASSETALLOC_ID];CashInfusionInfo [CASHINFUSION_ID];"
         "ClientNotes [CLIENTNOTE_ID];InterestCalcInfo [INTERESTCALC_ID];KnownIncomeInfo [KNOWNINCOME_ID];"
         "LoanActInfo [LoanAct_ID];LoanInfo [Loan_ID];MEAInfo [MEA_ID];QB_InterestCalcInfo [QB_INTEREST_ID];"
         "QB_TaxDeferralInfo [QB_TAXDEFERRAL_ID];Ninty24Info [NINTY24_ID];PaycheckFederalInfo [PAYCHECKFEDERAL_ID];"
         "PensionInfo [PENSION_ID];PersonInfo [PERSON_ID,GEN_PERSON_ID];ProductCompareInfo [PRODUCTCOMPARE_ID];"
         "ReportArchive [REPORTARCHIVE_ID];RetireDistInfo [RetireDist_ID];RetireIncomeInfo [RetireIncome_ID];"
         "RMDInfo [RMD_ID];RolloverInfo [ROLLOVER_ID];RothIRAInfo [RothIRA_ID];SavingsInfo [SAVINGS_ID];"
         "Seventy2TInfo [SEVENTY2T_ID];SplitAnnuityInfo [SPLITANNUITY_ID];StretchIRABeneInfo [STRETCHIRABENE_ID];"
         "StretchIRAEstateInfo [STRETCHIRA_ESTATEITEM_ID];StretchIRAInfo [STRETCHIRA_ID];"
         "TaxDeferralInfo [TAXDEFERRAL_ID];NTierAnnuityInfo [NTIER_ID];";
}

std::string TPersonInfoDetailTables::TableInfo() const {
  return "DBYOSCOSTINFO [DBYOSCost_ID];EMPLOYMENTHISTORYINFO [EMPLOYMENTHISTORY_ID];FEGLIINFO [FEGLI_ID, "
         "GEN_FEGLI_ID];PAYCHECKINFO (EMPLOYER_ID) [PAYCHECK_ID,GEN_PAYCHECK_ID];TSPALLOCINFO [TSPALLOC_ID];"
         "TSPCONTRIBTIERINFO [TSPCONTRIBTIER_ID];";
}

void TIDChangeList::Add(std::int64_t aOldID, std::int64_t aNewID) {
  FFirstByOld.emplace(aOldID, static_cast<int>(FPairs.size()));
  FPairs.emplace_back(aOldID, aNewID);
}

int TIDChangeList::IndexByOldID(std::int64_t aOldID) const {
  const auto it = FFirstByOld.find(aOldID);
  return it == FFirstByOld.end() ? -1 : it->second;
}

std::int64_t TIDChangeList::GetNewIDByOldID(std::int64_t aOldID) const {
  const int i = IndexByOldID(aOldID);
  return i < 0 ? -1 : FPairs[i].second;
}

void TIDChangeList::Clear() {
  FPairs.clear();
  FFirstByOld.clear();
}

int TTableFieldsNameList::IndexOf(const std::string& aTableName) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (sqltext::SameText(FItems[i].TableName, aTableName)) return static_cast<int>(i);
  return -1;
}

TTableFieldsName& TTableFieldsNameList::FindByName(const std::string& aTableName) {
  const int i = IndexOf(aTableName);
  if (i >= 0) return FItems[i];
  FItems.push_back({aTableName, {}});
  return FItems.back();
}

const TTableFieldsName* TTableFieldsNameList::Find(const std::string& aTableName) const {
  const int i = IndexOf(aTableName);
  return i < 0 ? nullptr : &FItems[i];
}

std::string TTableFieldsNameList::Text() const {
  std::string text;
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (i) text += "\r";
    text += FItems[i].TableName;
  }
  return text;
}

}  // namespace kivu
