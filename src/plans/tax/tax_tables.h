#pragma once
// The income-tax tables the withholding computation uses: tables of dated
// years, years of filing statuses, statuses of brackets, with the scripts of
// years and statuses and the bracket arithmetic (TTaxStatus::GetTaxDue) with
// its per-bracket breakdown. Tables load one at a time from the tax-table
// library on first use and stay in the one global set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan_name_list.h"
#include "plans/tax/tax_script_host.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TTaxTable;
class TTaxYear;
class TTaxTables;
class TTaxedPaycheckTiers;

inline constexpr int kFederalWithholdingTableID = 88;
inline constexpr int kForm1040TableID = 89;

// ---- brackets ----

class TTaxBracket : public TKIVUObject {
public:
  TTaxBracket(int aID, Currency aLow, Currency aHigh, Currency aSubtract, double aPercent, Currency aAdd);
  std::string ClassName() const override { return "TTaxBracket"; }

  double PercentUse() const { return FPercentUse; }
  Currency High() const { return FHigh; }
  double Percent() const { return FPercent; }
  Currency Subtract() const { return FSubtract; }
  Currency Add() const { return FAdd; }
  int TaxBracketID() const { return FTaxBracketID; }
  Currency BracketTax() const { return FBracketTax; }
  double BracketTaxable() const { return FBracketTaxable; }
  bool Unlimited() const { return FHigh < Currency(0); }

private:
  double FPercentUse;
  Currency FHigh;
  double FPercent;
  Currency FSubtract;
  Currency FAdd;
  int FTaxBracketID;
  Currency FBracketTax;
  double FBracketTaxable;
};

// Always sorted by High, the unlimited brackets last.
class TTaxBrackets : public TKIVUObject, public TOwnedList<TTaxBracket> {
public:
  std::string ClassName() const override { return "TTaxBrackets"; }
  int Add(std::unique_ptr<TTaxBracket> aItem);
  TTaxBracket& Add(int aID, Currency aLow, Currency aHigh, Currency aSubtract, double aPercent, Currency aAdd);
  TTaxBracket* GetTaxBracketByID(int aID) const;
  std::string HighCommaText() const;
};

// ---- the per-bracket breakdown of a computation ----

class TTaxedPaycheckTier : public TKIVUObject {
public:
  explicit TTaxedPaycheckTier(TTaxedPaycheckTiers* aTiers) : FTiers(aTiers) {}
  std::string ClassName() const override { return "TTaxedPaycheckTier"; }

  Currency Taxes() const { return FTaxes; }
  Currency Taxed() const { return FTaxed; }
  double Rate() const { return FRate; }
  Currency TotalTierTaxable() const { return FTotalTierTaxable; }
  Currency High() const { return FHigh; }
  double PercentOfIncome() const;
  double PercentOfTaxation() const;

  TTaxedPaycheckTiers* FTiers;
  Currency FTaxes;
  Currency FTaxed;
  double FRate = 0;
  Currency FTotalTierTaxable;
  Currency FHigh;
};

class TTaxedPaycheckTiers : public TKIVUObject, public TOwnedList<TTaxedPaycheckTier> {
public:
  std::string ClassName() const override { return "TTaxedPaycheckTiers"; }
  int Add(Currency aHigh, double aRate, Currency aTotalTierTaxable, Currency aTaxed, Currency aTaxes);
  TTaxedPaycheckTier& Add();
  void Assign(const TTaxedPaycheckTiers& aTiers);
  void Clear() {
    TOwnedList::Clear();
    FBracketIndex = -1;
  }
  int BracketIndex() const { return FBracketIndex; }
  void SetBracketIndex(int aValue) { FBracketIndex = aValue; }
  // The tier at BracketIndex, null when it lies outside the list.
  TTaxedPaycheckTier* TaxBracket() const;
  TTaxedPaycheckTier* TopIncomeBracket() const;
  Currency TotalIncome() const;
  Currency TotalTaxation() const;

private:
  int FBracketIndex = -1;
};

// ---- statuses ----

class TTaxStatus : public TKIVUObject {
public:
  explicit TTaxStatus(int aStatusID);
  std::string ClassName() const override { return "TTaxStatus"; }

  int StatusID() const { return FStatusID; }
  TTaxYear* TaxYear() const { return FTaxYear; }
  void SetTaxYear(TTaxYear* aYear) { FTaxYear = aYear; }
  TTaxBrackets& TaxBrackets() { return FTaxBrackets; }
  const TTaxBrackets& TaxBrackets() const { return FTaxBrackets; }

  double Allowance() const { return FAllowance; }
  void SetAllowance(double aValue) { FAllowance = aValue; }
  Currency Deduction() const { return FDeduction; }
  void SetDeduction(Currency aValue) { FDeduction = aValue; }
  const std::string& StatusName() const { return FStatusName; }
  void SetStatusName(const std::string& aValue) { FStatusName = aValue; }
  const std::string& StatusAbbr() const { return FStatusAbbr; }
  void SetStatusAbbr(const std::string& aValue) { FStatusAbbr = aValue; }
  double AddAllow() const { return FAddAllow; }
  void SetAddAllow(double aValue) { FAddAllow = aValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  Currency TaxableIncome() const { return FTaxableIncome; }

  // The tax of aIncome by the brackets; appends the taxed tiers to aBrackets
  // and the explanation to aNotations. With aIs1040 the deduction and the
  // allowances are not applied.
  Currency GetTaxDue(TTaxedPaycheckTiers& aBrackets, bool aIs1040, Currency aIncome, int aAllow, int aAddAllow,
                     TScriptStringList& aNotations);

  // ---- the script ----
  TTaxScriptHost& Script() { return FScript; }
  TScriptStringList& TMSScript() { return FScript.TMSScript(); }
  void SetScriptText(const std::string& aText) { FScript.SetScriptText(aText); }
  bool HasScripting() { return FScript.HasScripting(); }
  bool RunningScript() const { return FScript.RunningScript(); }
  void AddObject(const std::string& aName, TKIVUObject* aObject) { FScript.AddObject(aName, aObject); }
  bool BeforeCalculate() { return FScript.RunHook("BeforeCalculate"); }
  bool AfterCalculate() { return FScript.RunHook("AfterCalculate"); }
  bool HasBeforeTMSMethod() const { return FScript.HasBeforeTMSMethod(); }
  bool HasAfterTMSMethod() const { return FScript.HasAfterTMSMethod(); }
  bool ScriptError() const { return FScript.ScriptError(); }
  const std::string& ScriptErrorMsg() const { return FScript.ScriptErrorMsg(); }
  const std::string& ScriptMethod() const { return FScript.ScriptMethod(); }

private:
  std::string ScriptMessage(bool aRuntime, int aLine, int aColumn, const std::string& aText) const;

  TTaxScriptHost FScript;
  TTaxYear* FTaxYear = nullptr;
  int FStatusID;
  TTaxBrackets FTaxBrackets;
  double FAllowance = 0;
  Currency FDeduction;
  std::string FStatusName;
  std::string FStatusAbbr;
  double FAddAllow = 0;
  bool FVisible = true;
  Currency FTaxableIncome;
};

class TTaxStatuses : public TKIVUObject, public TOwnedList<TTaxStatus> {
public:
  explicit TTaxStatuses(TTaxYear* aTaxYear) : FTaxYear(aTaxYear) {}
  std::string ClassName() const override { return "TTaxStatuses"; }

  TTaxYear* TaxYear() const { return FTaxYear; }
  int Add(std::unique_ptr<TTaxStatus> aStatus);
  TTaxStatus& Add(int aID);
  TTaxStatus* GetStatusByName(const std::string& aName) const;
  bool FindStatusByName(const std::string& aName) const { return GetStatusByName(aName) != nullptr; }
  // By abbreviation; a text of two or more characters that is no
  // abbreviation is looked up as a name.
  TTaxStatus* GetStatusByAbbr(const std::string& aAbbr) const;
  void GetStatusList(TNamedIDList& aStrs, bool aIncludeNonVisible = false) const;
  void GetStatusAbbrList(TNamedIDList& aStrs, bool aIncludeNonVisible = false) const;
  TTaxStatus* DefaultStatus() const { return IsEmpty() ? nullptr : Items(0); }

private:
  TTaxYear* FTaxYear;
};

// ---- years ----

class TTaxYear : public TKIVUObject {
public:
  TTaxYear(int aTaxYearID, const std::string& aDescription);
  std::string ClassName() const override { return "TTaxYear"; }

  int TaxYearID() const { return FTaxYearID; }
  const std::string& Description() const { return FDescription; }
  TTaxTable* TaxTable() const { return FTaxTable; }
  void SetTaxTable(TTaxTable* aTable) { FTaxTable = aTable; }
  TTaxStatuses& Statuses() { return FStatuses; }
  const TTaxStatuses& Statuses() const { return FStatuses; }

  Currency AfterDeduction() const { return FAfterDeduction; }
  void SetAfterDeduction(Currency aValue) { FAfterDeduction = aValue; }
  Currency AfterCredit() const { return FAfterCredit; }
  void SetAfterCredit(Currency aValue) { FAfterCredit = aValue; }
  bool AddAllow() const { return FAddAllow; }
  void SetAddAllow(bool aValue) { FAddAllow = aValue; }
  // The prompt setters drop blanks and control characters at both ends.
  const std::string& StatusPrompt() const { return FStatusPrompt; }
  void SetStatusPrompt(const std::string& aValue);
  const std::string& AllowPrompt() const { return FAllowPrompt; }
  void SetAllowPrompt(const std::string& aValue);
  const std::string& StatusHeader() const { return FStatusHeader; }
  void SetStatusHeader(const std::string& aValue);
  const std::string& StatusAllowPrompt() const { return FStatusAllowPrompt; }
  void SetStatusAllowPrompt(const std::string& aValue);
  const std::string& AddAllowPrompt() const { return FAddAllowPrompt; }
  void SetAddAllowPrompt(const std::string& aValue);
  bool ShowAllowPrompt() const { return FShowAllowPrompt; }
  void SetShowAllowPrompt(bool aValue) { FShowAllowPrompt = aValue; }
  bool HasCalcs() const { return FHasCalcs; }
  void SetHasCalcs(bool aValue) { FHasCalcs = aValue; }
  bool ShowStatusPrompt() const { return FShowStatusPrompt; }
  void SetShowStatusPrompt(bool aValue) { FShowStatusPrompt = aValue; }
  TDateTime LastModified() const { return FLastModified; }
  void SetLastModified(TDateTime aValue) { FLastModified = aValue; }
  bool CustomPromptsActive() const { return FCustomPromptsActive; }
  void SetCustomPromptsActive(bool aValue) { FCustomPromptsActive = aValue; }
  TCustomPromptDefMgr& CustomPrompts();
  bool HasCustomPrompts();

  // ---- the script ----
  TTaxScriptHost& Script() { return FScript; }
  TScriptStringList& TMSScript() { return FScript.TMSScript(); }
  void SetScriptText(const std::string& aText) { FScript.SetScriptText(aText); }
  bool HasScripting() { return FScript.HasScripting(); }
  bool RunningScript() const { return FScript.RunningScript(); }
  // Into the year's scripter and every status's (each only when it exists).
  void AddObject(const std::string& aName, TKIVUObject* aObject);
  bool BeforeCalculate() { return FScript.RunHook("BeforeCalculate"); }
  bool AfterCalculate() { return FScript.RunHook("AfterCalculate"); }
  bool HasBeforeTMSMethod() const { return FScript.HasBeforeTMSMethod(); }
  bool HasAfterTMSMethod() const { return FScript.HasAfterTMSMethod(); }
  bool ScriptError() const { return FScript.ScriptError(); }
  const std::string& ScriptErrorMsg() const { return FScript.ScriptErrorMsg(); }
  const std::string& ScriptMethod() const { return FScript.ScriptMethod(); }
  // A script of the year or of one of its statuses is running.
  bool AnyScriptRunning() const;

private:
  TTaxScriptHost FScript;
  TTaxStatuses FStatuses{this};
  Currency FAfterDeduction;
  Currency FAfterCredit;
  int FTaxYearID;
  std::string FDescription;
  TTaxTable* FTaxTable = nullptr;
  bool FAddAllow = false;
  std::string FStatusPrompt, FAllowPrompt, FStatusHeader, FStatusAllowPrompt, FAddAllowPrompt;
  bool FShowAllowPrompt = false;
  bool FHasCalcs = false;
  bool FShowStatusPrompt = false;
  TDateTime FLastModified = 0;
  bool FCustomPromptsActive = false;
  std::unique_ptr<TCustomPromptDefMgr> FCustomPrompts;
};

class TTaxYears : public TKIVUObject, public TOwnedList<TTaxYear> {
public:
  explicit TTaxYears(TTaxTable* aTaxTable) : FTaxTable(aTaxTable) {}
  std::string ClassName() const override { return "TTaxYears"; }

  TTaxTable* TaxTable() const { return FTaxTable; }
  int Add(std::unique_ptr<TTaxYear> aItem);
  TTaxYear& Add(int aID, const std::string& aDescription);
  TTaxYear* GetYearByID(int aID) const;
  bool IDExists(int aID) const { return GetYearByID(aID) != nullptr; }
  bool YearExists(const TTaxYear* aYear) const { return aYear && IndexOf(aYear) >= 0; }

  // The default year, chosen first when none is set: the only year, else
  // the one with the highest ID.
  TTaxYear* DefaultYear() const;
  void SetDefaultYear(TTaxYear* aYear);
  int DefaultYearIdx() const;
  void SetDefaultYearIdx(int aIndex);
  int DefaultYearID() const;
  void SetDefaultYearID(int aID);
  // The stored index when it lies in the list, else the default's.
  int ActiveYearIdx() const;
  void SetActiveYearIdx(int aIndex) { FActiveYearIdx = aIndex; }
  TTaxYear* ActiveYear();
  int ActiveYearID();
  void SetActiveYearID(int aID);

  // The default year first, then by ID, highest first.
  void SortByYear();
  // Stable, by a three-way comparison.
  void Sort(const std::function<int(const TTaxYear&, const TTaxYear&)>& aCompare);
  void Clear();

private:
  TTaxTable* FTaxTable;
  int FActiveYearIdx = -1;
  mutable TTaxYear* FDefaultYear = nullptr;
};

// ---- tables ----

class TTaxTable : public TKIVUObject {
public:
  explicit TTaxTable(int aTaxTableID);
  std::string ClassName() const override { return "TTaxTable"; }

  int TaxTableID() const { return FTaxTableID; }
  TTaxYears& Years() { return FYears; }
  const TTaxYears& Years() const { return FYears; }
  bool IsState() const { return FIsState; }
  void SetIsState(bool aValue) { FIsState = aValue; }
  const std::string& TableName() const { return FTableName; }
  void SetTableName(const std::string& aValue) { FTableName = aValue; }
  const std::string& TableAbbr() const { return FTableAbbr; }
  void SetTableAbbr(const std::string& aValue) { FTableAbbr = aValue; }
  int StateID() const { return FStateID; }
  void SetStateID(int aValue) { FStateID = aValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  int RedirectID() const { return FRedirectID; }
  void SetRedirectID(int aValue) { FRedirectID = aValue; }
  int DefaultYearID() const { return FDefaultYearID; }
  void SetDefaultYearID(int aValue) { FDefaultYearID = aValue; }

  TTaxYear* ActiveYear() { return FYears.ActiveYear(); }
  TTaxYear* DefaultYear() const { return FYears.DefaultYear(); }
  bool UsingDefaultYear();
  // Removes every year; refused while the table is in use.
  void Clear();

  // A computation over the table, or a script of one of its years or
  // statuses, is running: the table must not be cleared or freed.
  bool InUse() const;
  void BeginUse() { ++FUseCount; }
  void EndUse() {
    if (FUseCount > 0) --FUseCount;
  }

private:
  int FTaxTableID;
  TTaxYears FYears{this};
  bool FIsState = false;
  std::string FTableName;
  std::string FTableAbbr;
  int FStateID = 0;
  bool FVisible = true;
  int FRedirectID = -1;
  int FDefaultYearID = 0;
  int FUseCount = 0;
};

// What the tables ask of the tax-table library.
class TTaxTableLibrary {
public:
  virtual ~TTaxTableLibrary() = default;
  // Fills the table of aTable's ID; an ID the library lacks leaves it empty.
  virtual void GetTaxTable(TTaxTable& aTable) = 0;
  virtual void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) = 0;
  virtual bool GetStateIDValid(int aStateID) = 0;
};

// The program's tax-table library (GetTaxTableManager).
TTaxTableLibrary& ProgramTaxTableLibrary();

class TTaxTables : public TKIVUObject, public TOwnedList<TTaxTable> {
public:
  // Reads from the program's library unless aLibrary is given.
  explicit TTaxTables(TTaxTableLibrary* aLibrary = nullptr) : FLibrary(aLibrary) {}
  ~TTaxTables() override;
  std::string ClassName() const override { return "TTaxTables"; }

  void SetLibrary(TTaxTableLibrary* aLibrary) { FLibrary = aLibrary; }
  TTaxTableLibrary& Library() const { return FLibrary ? *FLibrary : ProgramTaxTableLibrary(); }

  // The loaded table, else the table loaded from the library now (empty
  // when the library lacks it).
  TTaxTable* GetTaxTableByID(int aTaxTableID);
  TTaxTable* FederalTable() { return GetTaxTableByID(kFederalWithholdingTableID); }
  // The table's own ID when it is visible, else its successor's (-1: none).
  int ValidTaxTableID(int aTaxTableID);
  bool TaxTableExists(const TTaxTable* aTaxTable) const { return aTaxTable && IndexOf(aTaxTable) >= 0; }
  // Removes and frees the first table with the ID; its former index or -1.
  // Refused while that table is in use.
  int RemoveByID(int aID);
  void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) {
    Library().GetTaxTableNames(aOnlyStates, aOnlyVisible, aStrs);
  }
  bool GetStateIDValid(int aStateID) { return Library().GetStateIDValid(aStateID); }
  // A free status text mapped to a status name of the table's default year.
  std::string GetStatusName(int aTaxTableID, const std::string& aStatus);

private:
  TTaxTableLibrary* FLibrary;
};

// The global set: the one last given to a TTaxedPaycheck, else one created
// on first call.
TTaxTables& TaxTables();
void SetGlobalTaxTables(TTaxTables* aTables);

}  // namespace kivu
