#pragma once
// A recording stand-in for the paycheck model's tax objects, with the members
// the tax-table library writes; the tests move to the real model when it is
// there.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plans/custom/custom_prompt_defs.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/text_utils.h"

namespace kivu::test {

struct TRecTaxBracket {
  int ID;
  Currency Low, High, Subtract;
  double Percent;
  Currency BaseTax;
};

struct TRecTaxBrackets {
  std::vector<TRecTaxBracket> Items;
  void Add(int aID, Currency aLow, Currency aHigh, Currency aSubtract, double aPercent, Currency aBaseTax) {
    Items.push_back({aID, aLow, aHigh, aSubtract, aPercent, aBaseTax});
  }
};

struct TRecTaxStatus {
  int ID = 0;
  std::string Abbr, Name, Script;
  Currency Deduction;
  double Allowance = 0, AddAllow = 0;
  bool Visible = false;
  TRecTaxBrackets Brackets;
  void SetStatusAbbr(const std::string& a) { Abbr = a; }
  void SetStatusName(const std::string& a) { Name = a; }
  void SetDeduction(Currency a) { Deduction = a; }
  void SetAllowance(double a) { Allowance = a; }
  void SetAddAllow(double a) { AddAllow = a; }
  void SetVisible(bool a) { Visible = a; }
  void SetScriptText(const std::string& a) { Script = a; }
  TRecTaxBrackets& TaxBrackets() { return Brackets; }
};

struct TRecTaxStatuses {
  std::vector<std::unique_ptr<TRecTaxStatus>> Items;
  TRecTaxStatus& Add(int aID) {
    Items.push_back(std::make_unique<TRecTaxStatus>());
    Items.back()->ID = aID;
    return *Items.back();
  }
};

struct TRecTaxYear {
  int ID = 0;
  std::string Description;
  Currency AfterDeduct, AfterCredit;
  bool AddAllow = false, HasCalcs = false, ShowStatusPrompt = false, ShowAllowPrompt = false,
       CustomPromptsActive = false;
  TDateTime Modified = 0;
  std::string StatusPrompt, StatusHeader, StatusAllowPrompt, AllowPrompt, AddAllowPrompt, Script;
  TRecTaxStatuses StatusList;
  TCustomPromptDefMgr Prompts;
  static std::string Trimmed(const std::string& a) { return Trim(a); }
  void SetAfterDeduction(Currency a) { AfterDeduct = a; }
  void SetAfterCredit(Currency a) { AfterCredit = a; }
  void SetStatusPrompt(const std::string& a) { StatusPrompt = Trimmed(a); }
  void SetStatusHeader(const std::string& a) { StatusHeader = Trimmed(a); }
  void SetStatusAllowPrompt(const std::string& a) { StatusAllowPrompt = Trimmed(a); }
  void SetAllowPrompt(const std::string& a) { AllowPrompt = Trimmed(a); }
  void SetAddAllowPrompt(const std::string& a) { AddAllowPrompt = Trimmed(a); }
  void SetAddAllow(bool a) { AddAllow = a; }
  void SetHasCalcs(bool a) { HasCalcs = a; }
  void SetShowStatusPrompt(bool a) { ShowStatusPrompt = a; }
  void SetShowAllowPrompt(bool a) { ShowAllowPrompt = a; }
  void SetScriptText(const std::string& a) { Script = a; }
  void SetLastModified(TDateTime a) { Modified = a; }
  TDateTime LastModified() const { return Modified; }
  void SetCustomPromptsActive(bool a) { CustomPromptsActive = a; }
  TRecTaxStatuses& Statuses() { return StatusList; }
  TCustomPromptDefMgr& CustomPrompts() { return Prompts; }
};

struct TRecTaxYears {
  std::vector<std::unique_ptr<TRecTaxYear>> Items;
  TRecTaxYear* Default = nullptr;
  TRecTaxYear& Add(int aID, const std::string& aDescription) {
    Items.push_back(std::make_unique<TRecTaxYear>());
    Items.back()->ID = aID;
    Items.back()->Description = aDescription;
    return *Items.back();
  }
  void SetDefaultYear(TRecTaxYear* aYear) {
    bool inList = std::any_of(Items.begin(), Items.end(), [aYear](const auto& y) { return y.get() == aYear; });
    Default = inList ? aYear : nullptr;
  }
  TRecTaxYear* DefaultYear() const { return Default; }
  void Sort(const std::function<int(const TRecTaxYear&, const TRecTaxYear&)>& aCompare) {
    std::stable_sort(Items.begin(), Items.end(), [&](const auto& a, const auto& b) { return aCompare(*a, *b) < 0; });
  }
  std::vector<int> IDs() const {
    std::vector<int> ids;
    for (const auto& y : Items) ids.push_back(y->ID);
    return ids;
  }
};

struct TRecTaxTable {
  int ID = 0;
  std::string TableName = "unchanged", TableAbbr;
  bool IsState = false, Visible = false;
  int StateID = 0, RedirectID = 0, DefaultYearID = 0;
  TRecTaxYears YearList;
  explicit TRecTaxTable(int aID) : ID(aID) {}
  int TaxTableID() const { return ID; }
  void SetTableName(const std::string& a) { TableName = a; }
  void SetTableAbbr(const std::string& a) { TableAbbr = a; }
  void SetIsState(bool a) { IsState = a; }
  void SetStateID(int a) { StateID = a; }
  void SetVisible(bool a) { Visible = a; }
  void SetRedirectID(int a) { RedirectID = a; }
  void SetDefaultYearID(int a) { DefaultYearID = a; }
  TRecTaxYears& Years() { return YearList; }
};

}  // namespace kivu::test
