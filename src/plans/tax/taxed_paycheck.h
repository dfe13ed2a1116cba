#pragma once
// The tax one tax table charges on one yearly income: picks the table, year
// and filing status, applies the status's deduction and allowances, walks
// the brackets, takes the year's after-tax amounts off and explains each
// step in Notations. The year's and the status's scripts see the computation
// as "Taxes" and run their BeforeCalculate and AfterCalculate at fixed
// points. Inputs mark the object dirty; the next result read recalculates.
#include <memory>
#include <string>

#include "plans/custom/custom_prompt_data.h"
#include "plans/tax/tax_tables.h"

namespace kivu {

inline constexpr const char* kTaxDueOutsideCalc = "Not allowed to assign tax bracket. For internal use only";
inline constexpr const char* kTaxableIncomeOutsideScript =
    "Unable to set taxable income for paycheck. This can only be done via script.";

class TTaxedPaycheck : public TKIVUObject {
public:
  // Makes aTaxTables the global set.
  explicit TTaxedPaycheck(TTaxTables* aTaxTables);
  ~TTaxedPaycheck() override;
  TTaxedPaycheck(const TTaxedPaycheck&) = delete;
  TTaxedPaycheck& operator=(const TTaxedPaycheck&) = delete;
  std::string ClassName() const override { return "TTaxedPaycheck"; }

  void SetValues(int aTaxTableID, Currency aIncome, const std::string& aStatusAbbr, bool aFedUsePre2020W4,
                 bool aFedMultipleJobs, Currency aFedTax, double aFedBracket, Currency aFICAMedicare, int aAllow,
                 int aAddAllow, int aNumPay, const TCustomPromptDatas* aPrompts);
  void Invalidate() { FDirty = true; }

  // ---- inputs ----
  int TaxTableID() const { return FTaxTableID; }
  void SetTaxTableID(int aValue);
  int TaxYearID() const { return FTaxYearID; }
  void SetTaxYearID(int aValue);
  Currency Income() const { return FIncome; }
  void SetIncome(Currency aValue);
  Currency FedTaxes() const { return FFedTaxes; }
  void SetFedTaxes(Currency aValue);
  int NumPay() const { return FNumPay; }
  void SetNumPay(int aValue);
  double FedBracket() const { return FFedBracket; }
  void SetFedBracket(double aValue);
  Currency FICA() const { return FFICA; }
  void SetFICA(Currency aValue);
  const std::string& StatusAbbr() const { return FStatusAbbr; }
  void SetStatusAbbr(const std::string& aValue);
  int Allow() const { return FAllow; }
  void SetAllow(int aValue);
  int AddAllow() const { return FAddAllow; }
  void SetAddAllow(int aValue);
  bool FedUsePre2020W4() const { return FFedUsePre2020W4; }
  void SetFedUsePre2020W4(bool aValue);
  bool FedMultipleJobs() const { return FFedMultipleJobs; }
  void SetFedMultipleJobs(bool aValue);

  // ---- results (each read computes first when dirty) ----
  Currency TaxDue();
  // Only while a computation runs; negative stores 0, else rounded to cents.
  void SetTaxDue(Currency aValue);
  double TaxBracket();
  void SetTaxBracket(double aValue) { FTaxBracket = aValue; }
  Currency TaxBracketTaxes();
  void SetTaxBracketTaxes(Currency aValue) { FTaxBracketTaxes = aValue; }
  Currency TaxableIncome();
  // Only while a script of the year or status in use runs.
  void SetTaxableIncome(Currency aValue);
  std::string TableName();

  // ---- free values for scripts ----
  Currency TaxedIncome() const { return FTaxedIncome; }
  void SetTaxedIncome(Currency aValue) { FTaxedIncome = aValue; }
  Currency TaxSubtract() const { return FTaxSubtract; }
  void SetTaxSubtract(Currency aValue) { FTaxSubtract = aValue; }
  Currency TaxAdd() const { return FTaxAdd; }
  void SetTaxAdd(Currency aValue) { FTaxAdd = aValue; }

  // ---- state ----
  TTaxTable* TaxTable();
  TTaxYear* TaxYear() const { return FTaxYear.As<TTaxYear>(); }
  TTaxedPaycheckTiers& Brackets() { return FBrackets; }
  TScriptStringList& Notations() { return FNotations; }
  TCustomPromptDatas& Prompts() { return FPrompts; }
  int Calculating() const { return FCalculating; }
  bool Dirty() const { return FDirty; }
  const std::string& ErrorMsg() const { return FErrorMsg; }
  bool ScriptError() const { return FScriptError; }
  bool Error() const { return !FErrorMsg.empty(); }
  bool HasCalcs() const;
  bool ShowStatus() const;
  bool ShowAllow() const;
  bool HasAddAllow() const;

private:
  TTaxTable* HeldTable() const { return FTaxTable.As<TTaxTable>(); }
  void ResolveTableAndYear();
  void CalculateIfDirty() {
    if (FDirty && FCalculating == 0) Calculate();
  }
  void Calculate();
  void RunComputation(TTaxTable& aTable);
  bool ScriptOfComputationRunning() const;

  TObjectHandle FTaxYear;
  TTaxedPaycheckTiers FBrackets;
  TScriptStringList FNotations;
  int FCalculating = 0;
  TObjectHandle FTaxTable;
  TTaxTables* FTaxTables;
  int FTaxTableID = 0;
  Currency FIncome;
  Currency FFedTaxes;
  int FNumPay = 0;
  double FFedBracket = 0;
  Currency FFICA;
  std::string FStatusAbbr;
  int FAllow = 0;
  int FAddAllow = 0;
  bool FDirty = true;
  Currency FTaxDue;
  double FTaxBracket = 0;
  std::string FErrorMsg;
  bool FScriptError = false;
  int FTaxYearID = 0;
  Currency FTaxedIncome;
  Currency FTaxSubtract;
  Currency FTaxAdd;
  Currency FTaxBracketTaxes;
  bool FFedUsePre2020W4 = false;
  bool FFedMultipleJobs = false;
  std::string FTableName = "Unassigned";
  Currency FTaxableIncome;
  TObjectHandle FStatus;
  TCustomPromptDatas FPrompts;
};

}  // namespace kivu
