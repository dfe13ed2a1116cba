#include "plans/tax/taxed_paycheck.h"

#include <cmath>

#include "script/engine/script_errors.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr std::uint32_t kTaxLogColor = 13619417;
constexpr const char* kScriptStart = "<TAX YEAR SCRIPTING>";
constexpr const char* kScriptEnd = "</TAX YEAR SCRIPTING>";

void AddScriptLines(TScriptStringList& aNotations, TScriptStringList& aScript) {
  aNotations.Add(kScriptStart);
  for (int i = 0; i < aScript.Count(); ++i) aNotations.Add(aScript.Strings(i));
  aNotations.Add(kScriptEnd);
}

std::string OrUnassigned(const std::string& aText) { return aText.empty() ? "--no assigned--" : aText; }

}  // namespace

TTaxedPaycheck::TTaxedPaycheck(TTaxTables* aTaxTables) : FTaxTables(aTaxTables ? aTaxTables : &TaxTables()) {
  SetGlobalTaxTables(FTaxTables);
}

TTaxedPaycheck::~TTaxedPaycheck() = default;

void TTaxedPaycheck::SetValues(int aTaxTableID, Currency aIncome, const std::string& aStatusAbbr,
                               bool aFedUsePre2020W4, bool aFedMultipleJobs, Currency aFedTax, double aFedBracket,
                               Currency aFICAMedicare, int aAllow, int aAddAllow, int aNumPay,
                               const TCustomPromptDatas* aPrompts) {
  SetTaxTableID(aTaxTableID);
  SetIncome(aIncome);
  SetStatusAbbr(aStatusAbbr);
  SetFedUsePre2020W4(aFedUsePre2020W4);
  SetFedMultipleJobs(aFedMultipleJobs);
  SetFedTaxes(aFedTax);
  SetFedBracket(aFedBracket);
  SetFICA(aFICAMedicare);
  SetAllow(aAllow);
  SetAddAllow(aAddAllow);
  SetNumPay(aNumPay);
  // The prompts are rebuilt from scratch, so their change cannot be told from
  // the fresh copies: any prompts before or after mean the last tax may be stale.
  const bool hadPrompts = !FPrompts.IsEmpty();
  FPrompts.Clear();
  if (aPrompts && !aPrompts->IsEmpty()) {
    for (const TCustomPromptData* prompt : *aPrompts)
      if (prompt->PromptDef()) FPrompts.Add(prompt->PromptDef());
    bool changed = false;
    FPrompts.AssignValues(*aPrompts, changed);
  }
  if (hadPrompts || !FPrompts.IsEmpty()) FDirty = true;
}

// ---- inputs ----

void TTaxedPaycheck::SetTaxTableID(int aValue) {
  int valid = FTaxTables->ValidTaxTableID(aValue);
  if (valid == FTaxTableID) return;
  FTaxTableID = valid;
  FDirty = true;
  ResolveTableAndYear();
}

void TTaxedPaycheck::SetTaxYearID(int aValue) {
  if (aValue == FTaxYearID) return;
  FTaxYearID = aValue;
  FDirty = true;
  ResolveTableAndYear();
}

void TTaxedPaycheck::SetIncome(Currency aValue) {
  if (aValue < Currency(0)) aValue = Currency(0);
  Currency change = aValue - FIncome;
  if (change < Currency(0)) change = -change;
  if (change <= Currency(0.01)) return;
  FIncome = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetFedTaxes(Currency aValue) {
  if (!CurrencyDiffers(aValue, FFedTaxes)) return;
  FFedTaxes = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetNumPay(int aValue) {
  if (aValue == FNumPay) return;
  FNumPay = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetFedBracket(double aValue) {
  if (std::fabs(aValue - FFedBracket) <= kCurrencyTolerance) return;
  FFedBracket = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetFICA(Currency aValue) {
  if (!CurrencyDiffers(aValue, FFICA)) return;
  FFICA = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetStatusAbbr(const std::string& aValue) {
  if (aValue == FStatusAbbr) return;
  FStatusAbbr = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetAllow(int aValue) {
  if (aValue == FAllow) return;
  FAllow = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetAddAllow(int aValue) {
  if (aValue == FAddAllow) return;
  FAddAllow = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetFedUsePre2020W4(bool aValue) {
  if (aValue == FFedUsePre2020W4) return;
  FFedUsePre2020W4 = aValue;
  FDirty = true;
}

void TTaxedPaycheck::SetFedMultipleJobs(bool aValue) {
  if (aValue == FFedMultipleJobs) return;
  FFedMultipleJobs = aValue;
  FDirty = true;
}

// ---- results ----

Currency TTaxedPaycheck::TaxDue() {
  CalculateIfDirty();
  return FTaxDue;
}

void TTaxedPaycheck::SetTaxDue(Currency aValue) {
  if (FCalculating <= 0) throw EKIVUException(kTaxDueOutsideCalc);
  FTaxDue = aValue < Currency(0) ? Currency(0) : MoneyRoundCurrency(aValue);
}

double TTaxedPaycheck::TaxBracket() {
  CalculateIfDirty();
  return FTaxBracket;
}

Currency TTaxedPaycheck::TaxBracketTaxes() {
  CalculateIfDirty();
  return FTaxBracketTaxes;
}

Currency TTaxedPaycheck::TaxableIncome() {
  CalculateIfDirty();
  return FTaxableIncome;
}

bool TTaxedPaycheck::ScriptOfComputationRunning() const {
  if (TTaxYear* year = TaxYear(); year && year->RunningScript()) return true;
  TTaxStatus* status = FStatus.As<TTaxStatus>();
  return status && status->RunningScript();
}

void TTaxedPaycheck::SetTaxableIncome(Currency aValue) {
  if (!ScriptOfComputationRunning()) throw EKIVUException(kTaxableIncomeOutsideScript);
  FTaxableIncome = aValue;
}

std::string TTaxedPaycheck::TableName() {
  CalculateIfDirty();
  return FTableName;
}

// ---- state ----

TTaxTable* TTaxedPaycheck::TaxTable() {
  ResolveTableAndYear();
  return HeldTable();
}

bool TTaxedPaycheck::HasCalcs() const {
  TTaxYear* year = TaxYear();
  return year && year->HasCalcs();
}
bool TTaxedPaycheck::ShowStatus() const {
  TTaxYear* year = TaxYear();
  return year && year->ShowStatusPrompt();
}
bool TTaxedPaycheck::ShowAllow() const {
  TTaxYear* year = TaxYear();
  return year && year->ShowAllowPrompt();
}
bool TTaxedPaycheck::HasAddAllow() const {
  TTaxYear* year = TaxYear();
  return year && year->AddAllow();
}

void TTaxedPaycheck::ResolveTableAndYear() {
  TTaxTable* table = HeldTable();
  if (!table || table->TaxTableID() != FTaxTableID) {
    table = FTaxTables->GetTaxTableByID(FTaxTableID);
    FTaxTable = table->Handle();
    FTableName = table->TableName();
    if (table->Years().IDExists(FTaxYearID)) {
      table->Years().SetActiveYearID(FTaxYearID);
    } else {
      FTaxYearID = table->Years().DefaultYearID();
    }
  }
  TTaxYear* year = table->Years().GetYearByID(FTaxYearID);
  if (!year) year = table->ActiveYear();
  FTaxYear = year ? year->Handle() : TObjectHandle();
}

// ---- the computation ----

void TTaxedPaycheck::Calculate() {
  TTaxTable* held = HeldTable();
  if (IsLoggingOn()) {
    TTaxYear* year = TaxYear();
    DebugMessage("Tax Script", kTaxLogColor,
                 Format("Calculate: Tax Table \"%s\" [%d]/Tax Year \"%s\" [%d]",
                        {OrUnassigned(held ? held->TableName() : std::string()), FTaxTableID,
                         OrUnassigned(year ? year->Description() : std::string()), year ? year->TaxYearID() : 0}));
  }
  if (!held || !held->Years().YearExists(TaxYear())) ResolveTableAndYear();
  TTaxYear* active = HeldTable()->ActiveYear();
  FTaxYear = active ? active->Handle() : TObjectHandle();
  FBrackets.Clear();
  ResolveTableAndYear();
  TTaxTable& table = *HeldTable();

  FScriptError = false;
  FErrorMsg.clear();
  FDirty = true;
  ++FCalculating;
  // Scripts adjust Income and StatusAbbr for this computation only: the
  // caller's inputs come back afterwards, so that a second computation of
  // the same inputs does not adjust them twice.
  const Currency income = FIncome;
  const std::string statusAbbr = FStatusAbbr;
  table.BeginUse();
  auto finish = [&] {
    FNotations.Add(Format("Tax Due: %m", {FTaxDue}));
    if (IsLoggingOn()) DebugMessage("Tax Script", kTaxLogColor, "Taxation for " + table.TableName() + "\r\n" + FNotations.Text());
    FCalculating = FCalculating > 0 ? FCalculating - 1 : 0;
    FDirty = false;
    FStatus = TObjectHandle();
    FIncome = income;
    FStatusAbbr = statusAbbr;
    table.EndUse();
  };
  try {
    RunComputation(table);
  } catch (const std::exception& error) {
    FScriptError = dynamic_cast<const EScriptError*>(&error) != nullptr;
    FErrorMsg = error.what();
    finish();
    throw;
  }
  finish();
}

void TTaxedPaycheck::RunComputation(TTaxTable& aTable) {
  TTaxYear* year = TaxYear();
  if (year) year->AddObject("Taxes", this);
  FNotations.Clear();
  FTaxDue = Currency();
  FTaxBracket = 0;
  FTaxBracketTaxes = Currency();
  FTaxableIncome = Currency();
  FNotations.Add(Format("Calculating Tax for: %s; Year: %s", {aTable.TableName(), year ? year->Description() : ""}));
  FNotations.Add(Format("Income: %m; Status: %s; Allowances: %d; Add Allowances: %d",
                        {FIncome, FStatusAbbr, FAllow, FAddAllow}));

  if (year && year->HasScripting()) AddScriptLines(FNotations, year->TMSScript());
  if (year && year->BeforeCalculate()) {
    FNotations.Add("Tax calculation completed in Tax Year script \"BeforeCalculate\"");
    return;
  }
  year = TaxYear();

  TTaxStatus* status = year ? year->Statuses().GetStatusByAbbr(FStatusAbbr) : nullptr;
  if (!status) {
    if (!year || year->Statuses().IsEmpty()) {
      FNotations.Add("Error: Default tax status not found.");
      FErrorMsg = Format("Status Abbreviation \"%s\" not found in tax table \"%s\" (Tax Year: \"%s\")",
                         {FStatusAbbr, aTable.TableName(), year ? year->Description() : ""});
      FTaxDue = Currency();
      return;
    }
    FNotations.Add("Note: Tax Status not found for \"" + FStatusAbbr + "\". Default status Selected");
    status = year->Statuses().DefaultStatus();
  }
  FStatus = status->Handle();

  if (status->HasScripting()) AddScriptLines(FNotations, status->TMSScript());
  if (status->BeforeCalculate()) {
    FNotations.Add("Tax calculation completed in Status script \"BeforeCalculate\"");
    return;
  }

  FTaxDue = status->GetTaxDue(FBrackets, FTaxTableID == kForm1040TableID, FIncome, FAllow, FAddAllow, FNotations);
  FTaxableIncome = status->TaxableIncome();
  if (TTaxedPaycheckTier* tier = FBrackets.TaxBracket()) {
    FTaxBracket = tier->Rate();
    FTaxBracketTaxes = tier->Taxes();
  }

  if (status->AfterCalculate()) {
    FNotations.Add("Tax calculation completed in Status script \"AfterCalculate\"");
    return;
  }
  if (TTaxYear* current = TaxYear(); current && current->AfterCalculate()) {
    FNotations.Add("Tax calculation completed in Tax Year script \"AfterCalculate\"");
    return;
  }

  year = TaxYear();
  if (year && (year->AfterDeduction() > Currency(0) || year->AfterCredit() > Currency(0))) {
    Currency before = FTaxDue;
    Currency after = FTaxDue - year->AfterDeduction() - year->AfterCredit() * static_cast<double>(FAllow);
    FTaxDue = after < Currency(0) ? Currency(0) : after;
    FNotations.Add(Format("Credits calculated: Tax Due (%m) = Tax Due(%m) - Deductions (%m) - (Credit (%m) * Allow (%d))",
                          {FTaxDue, before, year->AfterDeduction(), year->AfterCredit(), FAllow}));
  }
}

}  // namespace kivu
