// The calculation rows printed last: the estimated balances at retirement
// and, for the CSRS Offset plan, the two offset methods side by side.
#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_types.h"
#include "pension/federal_account.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr double kOffsetPromptWidth = 2.5;

}  // namespace

void TdmDBCalcs::AddCalcInfo() {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  bool balancesHeaderSet = false;
  const auto balancesHeader = [&] {
    if (balancesHeaderSet) return;
    balancesHeaderSet = true;
    rows.Add(gdgCalcs, gartHeader, "Estimated Retirement Balances");
  };
  const int highCS = FRetireCalcs.HighCS();

  for (int cs = 0; cs <= highCS; ++cs) {
    TRetirePerson* person = RetirePerson(cs);
    auto* dc = person ? dynamic_cast<TDCAccount*>(person->DefaultPensionAct()) : nullptr;
    if (!dc) continue;
    const Currency balance = dc->RetireActBalance();
    TDCRothAccount& roth = dc->RothAct();
    const bool rothShown = roth.Active() && roth.RetireActBalance() > Currency();
    if (balance <= Currency() && !rothShown) continue;
    balancesHeader();
    std::string name = dc->Plan() ? dc->Plan()->PlanName() : std::string();
    if (FRetireCalcs.HasSpouse()) name = std::string(cs == csClient ? "Client's " : "Spouse's ") + name;
    rows.Add(gdgCalcs, gartSubHeader, name);
    rows.Add(gdgCalcs, "Pre-Tax", MoneyText(balance));
    if (roth.Active()) rows.Add(gdgCalcs, "Roth", MoneyText(roth.RetireActBalance()));
  }

  TSavingsActs& savings = FRetireCalcs.SavingsActs();
  bool anySavings = false;
  for (const TSavingsAct* act : savings) anySavings = anySavings || act->Active();
  if (anySavings) {
    balancesHeader();
    rows.Add(gdgCalcs, gartSubHeader, "Retirement Investments");
    for (TSavingsAct* act : savings) {
      if (!act->Active()) continue;
      rows.Add(gdgCalcs, gartTertiaryHeader, act->Name());
      if (act->DistStartMethod() > 1 && act->DistStartDate() > -1)
        rows.Add(gdgCalcs, "Distribution Start Date", DateToStr(act->DistStartDate()));
      rows.Add(gdgCalcs, "Potential Retirement Value", MoneyText(act->RetireActBalance()));
    }
  }

  for (int cs = 0; cs <= highCS; ++cs) {
    TRetirePerson* person = RetirePerson(cs);
    auto* federal = person ? dynamic_cast<TFederalAccount*>(person->DefaultPensionAct()) : nullptr;
    if (!federal || federal->PlanID() != kCSRSOffsetPlanID) continue;
    TCSRSOffset& offset = federal->CSRSOffset();
    std::string header = "Calculations for CSRS Offset";
    if (FRetireCalcs.HasSpouse()) header = PersonFirstName(cs) + "'s " + header;
    rows.Add(gdgCalcs, gartHeader, header);
    rows.Add(gdgCalcs, gartSubHeader, std::string());

    const int first = rows.Count();
    rows.Add(gdgCalcs, "Method 1", std::string())->IsHeaderRow = true;
    rows.Add(gdgCalcs, "Estimated Social Security at Age 62", MoneyText(offset.SSAge62()));
    rows.Add(gdgCalcs, "Social Security Benefit Attributed to Offset", Format("-  %.0m", {offset.OffsetSSAge62()}))
        ->UnderlineValue = true;
    rows.Add(gdgCalcs, "Method 1 Result", MoneyText(offset.Method1Result()));
    rows.Add(gdgCalcs, "Method 2", std::string())->IsHeaderRow = true;
    rows.Add(gdgCalcs, "Estimated Social Security at Age 62", MoneyText(offset.SSAge62()));
    rows.Add(gdgCalcs, "Rounded CSRS Offset Service at Retirement", "x  " + IntToStr(offset.OffsetSSYears()));
    rows.Add(gdgCalcs, "40 Quarters", "\xC3\xB7 40")->UnderlineValue = true;
    rows.Add(gdgCalcs, "Method 2 Result", MoneyText(offset.Method2Result()));
    rows.Add(gdgCalcs, "CSRS Offset Value", std::string())->IsHeaderRow = true;
    TGAClientReportRecord* lesser =
        rows.Add(gdgCalcs, "Lesser of Results from Method 1 and Method 2", MoneyText(offset.OffsetValue()));
    for (int i = first; i < rows.Count(); ++i) {
      TGAClientReportRecord& row = *rows.Items(i);
      row.InnerLines = false;
      row.DrawBottomLine = false;
      row.ValueAlignment = TGAValueAlignment::taRightJustify;
      row.PromptWidth = kOffsetPromptWidth;
    }
    lesser->IsHeaderRow = true;
    lesser->DrawBottomLine = true;
  }
}

}  // namespace kivu
