// The withholding elections of a paycheck as texts for screens and reports.
#include "paycheck/paycheck_descriptions.h"

#include "paycheck/paycheck.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

std::string TPaycheck::FedWithDescrip() const {
  std::string text;
  if (FFedUsePre2020W4) {
    text = Format("Status: %s; Allow.: %d", {FFedStatus, FFedAllow});
  } else {
    text = Format("Multiple Job/Spouse Works: %s", {std::string(FFedMultipleJobs ? "Yes" : "No")});
    if (FFedAddDeduct > Currency(0)) text = Format("%s; Add. Deduct: %s", {text, TrimmedDollar(FFedAddDeduct)});
  }
  if (FFedAddTx > Currency(0)) text = Format("%s; Add. Tax: %s", {text, TrimmedDollar(FFedAddTx)});
  return text;
}

std::string TPaycheck::StateWithDescrip() {
  StateTaxYearID();
  TTaxYear* year = StateYear();
  if (!year) return "Unavailable";
  std::string text;
  if (year->ShowStatusPrompt()) text = Format("%s: %s", {StateStatusPrompt(), FStateStatus});
  if (year->ShowAllowPrompt()) {
    if (!text.empty()) text += "; ";
    text = Format("%s%s: %d", {text, StateAllowPrompt(), FStateAllow});
    if (year->AddAllow() && FStateAddAllow > 0)
      text = Format("%s; %s: %d", {text, StateAddAllowPrompt(), FStateAddAllow});
  }
  if (FStateAddTx > Currency(0)) text = Format("%s; Add. Tax: %s", {text, TrimmedDollar(FStateAddTx)});
  return text;
}

namespace {

std::string PromptOr(const std::string& aPrompt, const char* aDefault) {
  const std::string text = Trim(aPrompt);
  return text.empty() ? aDefault : text;
}

}  // namespace

std::string TPaycheck::StateStatusPrompt() {
  TTaxYear* year = StateYear();
  return PromptOr(year ? year->StatusPrompt() : std::string(), "Status");
}

std::string TPaycheck::StateAllowPrompt() {
  TTaxYear* year = StateYear();
  return PromptOr(year ? year->AllowPrompt() : std::string(), "Allowances");
}

std::string TPaycheck::StateAddAllowPrompt() {
  TTaxYear* year = StateYear();
  return PromptOr(year ? year->AddAllowPrompt() : std::string(), "Additional Allowances");
}

std::string TPaycheck::StateStatusAllowPrompt() {
  TTaxYear* year = StateYear();
  if (!year) return "";
  const std::string prompt = Trim(year->StatusAllowPrompt());
  if (!prompt.empty()) return prompt;
  if (year->ShowStatusPrompt() && year->ShowAllowPrompt()) return "State Status/Allow.";
  if (year->ShowStatusPrompt()) return "State Status";
  if (year->ShowAllowPrompt()) return "State Allowances";
  return "";
}

std::string TPaycheck::FedStatusName() {
  TTaxYear* year = FederalYear();
  const TTaxStatus* status = year ? year->Statuses().GetStatusByAbbr(FFedStatus) : nullptr;
  return status ? status->StatusName() : std::string();
}

std::string TPaycheck::StateStatusName() {
  StateTaxYearID();
  TTaxYear* year = StateYear();
  const TTaxStatus* status = year ? year->Statuses().GetStatusByAbbr(FStateStatus) : nullptr;
  return status ? status->StatusName() : std::string();
}

std::string GetFedStatusShortDescrip(TPaycheck& aPaycheck) {
  TTaxTable* table = TaxTables().FederalTable();
  TTaxYear* year = table ? table->ActiveYear() : nullptr;
  const TTaxStatus* status = year ? year->Statuses().GetStatusByAbbr(aPaycheck.FedStatus()) : nullptr;
  std::string text = status ? status->StatusAbbr() : "N/A";
  if (aPaycheck.FedUsePre2020W4()) text = Format("%s/%d", {text, aPaycheck.FedAllow()});
  return text;
}

std::string GetStateStatusShortDescrip(TPaycheck& aPaycheck) {
  aPaycheck.StateTaxYearID();
  TTaxTable* table = aPaycheck.StateWithholding().TaxTable();
  TTaxYear* year = table ? table->ActiveYear() : nullptr;
  if (!year || (!year->ShowStatusPrompt() && !year->ShowAllowPrompt())) return "N/A";
  std::string text;
  if (year->ShowStatusPrompt()) {
    const TTaxStatus* status = year->Statuses().GetStatusByAbbr(aPaycheck.StateStatus());
    text = status ? status->StatusAbbr() : "not found";
  }
  if (year->ShowAllowPrompt()) {
    if (!text.empty()) text += "/";
    text += IntToStr(aPaycheck.StateAllow());
  }
  return text;
}

}  // namespace kivu
