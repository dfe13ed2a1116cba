#pragma once
// The single source of the income-tax tables: opens the tax-table container
// from the built-in resource TAXTABLE_DATA or from a tax-table file, lists the
// tables, answers the federal questions from the records and fills the
// paycheck model's tax table objects from a table record.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plans/plan_name_list.h"
#include "plans/tax/tax_table_stream_reader.h"
#include "shared/ini_file.h"

namespace kivu {

enum TTaxTableSource { ttsNone, ttsAuto, ttsRes, ttsFile };

inline constexpr const char* kNoTaxTableResource = "Unable to Find Tax Table Resource";
inline constexpr int kFederal1040TableID = 89;

class TTaxTableManager {
public:
  TTaxTableManager() = default;
  TTaxTableManager(const TTaxTableManager&) = delete;
  TTaxTableManager& operator=(const TTaxTableManager&) = delete;

  void Disconnect() { FReader.reset(); }
  bool Connected() const { return FReader != nullptr; }

  TTaxTableSource TaxTableSource() const { return FTaxTableSource; }
  void SetTaxTableSource(TTaxTableSource aValue);
  const std::string& TaxTableFile() const { return FFilename; }
  void SetTaxTableFile(const std::string& aValue);
  // The folder searched for the file besides the name itself; the program
  // file's folder unless a test sets another.
  void SetProgramFolder(const std::string& aFolder) { FProgramFolder = aFolder; }
  std::string ProgramFolder() const;

  // Raises kNoTaxTableResource when no source can be used; no reader is kept.
  void Connect();
  TTaxTableStreamReader& Reader();

  void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs);
  // Fills aTS from the table of its TaxTableID; an unknown ID leaves it as it
  // was. Returns whether the table exists.
  template <class TTable>
  bool GetTaxTable(TTable& aTS);
  int IDFromStateId(int aStateID);
  bool GetStateIDValid(int aStateID);
  // From the default year of table 89; 0 without the table, its years or the
  // status.
  double GetFederalDeduction(const std::string& aStatusAbbr);
  double FederalAllowance();
  // 0, "" and 0 for a container without the library's data.
  int TaxYear();
  std::string TaxYearStr();
  TDateTime LastUpdated();

  // The copy into the paycheck model's objects.
  template <class TTable>
  static void AssignTaxTable(const TTaxTableItem& aItem, TTable& aTS);
  template <class TYear>
  static void AssignTaxYear(const TTaxYearItem& aItem, TYear& aYear);
  template <class TStatus>
  static void AssignTaxStatus(const TTaxStatusItem& aItem, const TTaxBracketItems& aBrackets, TStatus& aStatus);
  // The brackets a status takes: another status's by name when it borrows
  // them and that status exists, else its own.
  static const TTaxBracketItems& ChosenBrackets(const TTaxYearItem& aYear, const TTaxStatusItem& aStatus);
  // Brackets by upper bound, ascending, the unbounded one(s) last.
  static std::vector<const TTaxBracketItem*> OrderedBrackets(const TTaxBracketItems& aBrackets);

private:
  const TTaxYearItem* FederalDefaultYear(const TTaxTableItem& aTable) const;
  const TTaxDataItem* Data();

  std::unique_ptr<TTaxTableStreamReader> FReader;
  TTaxTableSource FTaxTableSource = ttsAuto;
  std::string FFilename = kDefaultTaxTableFile;
  std::string FProgramFolder;
};

// The program's one tax-table library, created on first use.
TTaxTableManager& GetTaxTableManager();

inline bool HasNonBlankScript(const std::string& aText) {
  return aText.find_first_not_of(' ') != std::string::npos;
}

template <class TTable>
bool TTaxTableManager::GetTaxTable(TTable& aTS) {
  auto table = Reader().ReadTaxTable(aTS.TaxTableID());
  if (!table) return false;
  AssignTaxTable(*table, aTS);
  return true;
}

template <class TTable>
void TTaxTableManager::AssignTaxTable(const TTaxTableItem& aItem, TTable& aTS) {
  aTS.SetTableName(aItem.FTableName);
  aTS.SetTableAbbr(aItem.FTableAbbr);
  aTS.SetIsState(aItem.FIsState);
  aTS.SetStateID(aItem.FStateId);
  aTS.SetVisible(aItem.FVisible);
  aTS.SetRedirectID(aItem.FRedirectID);
  aTS.SetDefaultYearID(aItem.FDefaultYearID);
  auto& years = aTS.Years();
  for (int i = 0; i < aItem.FYears.Count(); ++i) {
    const TTaxYearItem& record = aItem.FYears[i];
    auto& year = years.Add(record.FYearId, record.FDescription);
    if (record.FYearId == aItem.FDefaultYearID) years.SetDefaultYear(&year);
    AssignTaxYear(record, year);
  }
  using TYear = std::remove_reference_t<decltype(years.Add(0, ""))>;
  const TYear* defaultYear = years.DefaultYear();
  // The default year first, the others newest first.
  years.Sort([defaultYear](const TYear& a, const TYear& b) {
    if (&a == defaultYear) return &b == defaultYear ? 0 : -1;
    if (&b == defaultYear) return 1;
    if (a.LastModified() > b.LastModified()) return -1;
    if (a.LastModified() < b.LastModified()) return 1;
    return 0;
  });
}

template <class TYear>
void TTaxTableManager::AssignTaxYear(const TTaxYearItem& aItem, TYear& aYear) {
  aYear.SetAfterDeduction(aItem.FAfterTaxDeduction);
  aYear.SetAfterCredit(aItem.FAfterTaxCredit);
  aYear.SetStatusPrompt(aItem.FStatusPrompt);
  aYear.SetStatusHeader(aItem.FStatusHeader);
  aYear.SetStatusAllowPrompt(aItem.FStatusAllowPrompt);
  aYear.SetAllowPrompt(aItem.FAllowPrompt);
  aYear.SetAddAllowPrompt(aItem.FAddAllowPrompt);
  aYear.SetAddAllow(aItem.FHasAddAllow);
  aYear.SetHasCalcs(aItem.FHasCalcs);
  aYear.SetShowStatusPrompt(aItem.FShowStatusPrompt);
  aYear.SetShowAllowPrompt(aItem.FShowAllowPrompt);
  if (HasNonBlankScript(aItem.FScript)) aYear.SetScriptText(aItem.FScript);
  aYear.SetLastModified(aItem.FLastModified);
  for (int i = 0; i < aItem.FStatuses.Count(); ++i) {
    const TTaxStatusItem& record = aItem.FStatuses[i];
    auto& status = aYear.Statuses().Add(record.FStatusId);
    AssignTaxStatus(record, ChosenBrackets(aItem, record), status);
  }
  aYear.SetCustomPromptsActive(aItem.FCustomPromptsActive);
  aYear.CustomPrompts().Clear();
  if (aItem.FCustomPromptsActive) {
    TMemIniFile ini;
    ini.LoadFromText(aItem.FCustomPromptsData);
    aYear.CustomPrompts().LoadFromINIFile(ini, false);
  }
}

template <class TStatus>
void TTaxTableManager::AssignTaxStatus(const TTaxStatusItem& aItem, const TTaxBracketItems& aBrackets,
                                       TStatus& aStatus) {
  aStatus.SetStatusAbbr(aItem.FAbbr);
  aStatus.SetStatusName(aItem.FName);
  aStatus.SetDeduction(aItem.FDeduction);
  aStatus.SetAllowance(aItem.FAllowance);
  aStatus.SetAddAllow(aItem.FAddAllow);
  aStatus.SetVisible(aItem.FVisible);
  if (HasNonBlankScript(aItem.FScript)) aStatus.SetScriptText(aItem.FScript);
  Currency low;
  for (const TTaxBracketItem* bracket : OrderedBrackets(aBrackets)) {
    aStatus.TaxBrackets().Add(bracket->FBracketID, low, bracket->FHighIncome, bracket->FSubtractIncome,
                              bracket->FPercent, bracket->FBaseTax);
    low = bracket->FHighIncome;
  }
}

}  // namespace kivu
