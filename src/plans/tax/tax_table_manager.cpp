#include "plans/tax/tax_table_manager.h"

#include <filesystem>

#include "shared/diag_logger.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

void TTaxTableManager::SetTaxTableSource(TTaxTableSource aValue) {
  if (aValue == FTaxTableSource) return;
  Disconnect();
  FTaxTableSource = aValue;
}

void TTaxTableManager::SetTaxTableFile(const std::string& aValue) {
  if (aValue == FFilename) return;
  if (FTaxTableSource == ttsFile) Disconnect();
  FFilename = aValue.empty() ? std::string(kDefaultTaxTableFile) : aValue;
}

std::string TTaxTableManager::ProgramFolder() const {
  if (!FProgramFolder.empty()) return FProgramFolder;
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

void TTaxTableManager::Connect() {
  Disconnect();
  // A file is taken from the name as given (relative to the current folder
  // or absolute) only when the file was chosen as the source; otherwise only
  // the program's own folder is searched, so that a file left in whatever
  // folder the program starts from cannot supply tax scripts.
  std::unique_ptr<TTaxTableStreamReader> reader;
  bool fileSearchFailed = false;
  while (!reader) {
    if ((FTaxTableSource == ttsAuto || FTaxTableSource == ttsRes) && TTaxTableResReader::HasResource()) {
      reader = std::make_unique<TTaxTableResReader>();
      FTaxTableSource = ttsRes;
    } else if ((FTaxTableSource == ttsAuto || FTaxTableSource == ttsFile) && !fileSearchFailed) {
      std::error_code error;
      std::filesystem::path file;
      if (FTaxTableSource == ttsFile && std::filesystem::is_regular_file(FFilename, error)) {
        file = std::filesystem::absolute(FFilename, error);
      } else if (std::string folder = ProgramFolder(); !folder.empty()) {
        std::filesystem::path candidate = std::filesystem::path(folder) / std::filesystem::path(FFilename).filename();
        if (std::filesystem::is_regular_file(candidate, error)) file = candidate;
      }
      if (!file.empty()) {
        reader = std::make_unique<TTaxTableFileReader>(file.string());
        FTaxTableSource = ttsFile;
        DebugMessage("TaxTables", 0, "Tax tables read from \"" + file.string() + "\"");
      } else {
        FTaxTableSource = ttsAuto;
        fileSearchFailed = true;
      }
    } else {
      break;
    }
  }
  if (!reader) throw EKIVUException(kNoTaxTableResource);
  FReader = std::move(reader);
}

TTaxTableStreamReader& TTaxTableManager::Reader() {
  if (!FReader) Connect();
  return *FReader;
}

void TTaxTableManager::GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) {
  aStrs.clear();
  TTaxTableStreamReader& reader = Reader();
  std::vector<int> ids = reader.Directory();
  for (int id : ids) {
    auto table = reader.ReadTaxTableHeader(id);
    if (!table) continue;
    if (aOnlyStates && !table->FIsState) continue;
    if (aOnlyVisible && !table->FVisible) continue;
    aStrs.push_back({table->FTableName, id});
  }
}

int TTaxTableManager::IDFromStateId(int aStateID) {
  TTaxTableStreamReader& reader = Reader();
  std::vector<int> ids = reader.Directory();
  for (int id : ids) {
    auto table = reader.ReadTaxTableHeader(id);
    if (table && table->FStateId == aStateID) return id;
  }
  return 0;
}

bool TTaxTableManager::GetStateIDValid(int aStateID) { return Reader().ReadTaxTableHeader(aStateID) != nullptr; }

const TTaxYearItem* TTaxTableManager::FederalDefaultYear(const TTaxTableItem& aTable) const {
  for (int i = aTable.FYears.Count() - 1; i >= 0; --i)
    if (aTable.FYears[i].FYearId == aTable.FDefaultYearID) return &aTable.FYears[i];
  return aTable.FYears.Empty() ? nullptr : &aTable.FYears[aTable.FYears.Count() - 1];
}

double TTaxTableManager::GetFederalDeduction(const std::string& aStatusAbbr) {
  auto table = Reader().ReadTaxTable(kFederal1040TableID);
  if (!table) return 0;
  const TTaxYearItem* year = FederalDefaultYear(*table);
  const TTaxStatusItem* status = year ? year->FStatuses.ByAbbr(aStatusAbbr) : nullptr;
  return status ? status->FDeduction.ToDouble() : 0;
}

double TTaxTableManager::FederalAllowance() {
  auto table = Reader().ReadTaxTable(kFederal1040TableID);
  if (!table) return 0;
  const TTaxYearItem* year = FederalDefaultYear(*table);
  if (!year || year->FStatuses.Empty()) return 0;
  return year->FStatuses[0].FAllowance;
}

const TTaxDataItem* TTaxTableManager::Data() {
  TTaxTableStreamReader& reader = Reader();
  if (!reader.TaxData()) reader.ReadTaxTable(0);
  return reader.TaxData();
}

int TTaxTableManager::TaxYear() {
  const TTaxDataItem* data = Data();
  return data ? data->FTaxYear : 0;
}

std::string TTaxTableManager::TaxYearStr() {
  const TTaxDataItem* data = Data();
  return data ? std::to_string(data->FTaxYear) : std::string();
}

TDateTime TTaxTableManager::LastUpdated() {
  const TTaxDataItem* data = Data();
  return data ? data->FLastUpdated : 0;
}

const TTaxBracketItems& TTaxTableManager::ChosenBrackets(const TTaxYearItem& aYear, const TTaxStatusItem& aStatus) {
  if (aStatus.FUseOtherBracket) {
    if (const TTaxStatusItem* other = aYear.FStatuses.ByName(aStatus.FOtherBracket)) return other->FTaxBrackets;
  }
  return aStatus.FTaxBrackets;
}

std::vector<const TTaxBracketItem*> TTaxTableManager::OrderedBrackets(const TTaxBracketItems& aBrackets) {
  std::vector<const TTaxBracketItem*> ordered;
  for (int i = 0; i < aBrackets.Count(); ++i) ordered.push_back(&aBrackets[i]);
  std::stable_sort(ordered.begin(), ordered.end(), [](const TTaxBracketItem* a, const TTaxBracketItem* b) {
    bool aOpen = a->FHighIncome < Currency(0);
    bool bOpen = b->FHighIncome < Currency(0);
    if (aOpen || bOpen) return !aOpen && bOpen;
    return a->FHighIncome < b->FHighIncome;
  });
  return ordered;
}

TTaxTableManager& GetTaxTableManager() {
  static TTaxTableManager manager;
  return manager;
}

}  // namespace kivu
