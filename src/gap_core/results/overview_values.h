#pragma once
// What the overview result page shows, worked out without widgets: the row
// captions and value texts of its sections and the rules that decide which
// rows show.
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TFedSupplemental;
class TSocialSecurityAct;

// Money on the page: whole currency units in the program's format.
std::string OverviewMoney(Currency aValue);
// "$1,234 (21.5%)": a shortfall and its share of the need.
std::string ShortfallWithPercent(Currency aShortfall, double aPercent);

// "Estimated Health Account Balance at Retirement"; a name that already ends
// in "Account" is not given a second one.
std::string CashBalanceCaption(const std::string& aActName);

// A pension account's crediting, integration or early-retirement penalty
// percent, on the overview and in the printed calculations alike. The
// account keeps these to four decimals: "3.00%", "1.25%", "-35.4558%".
std::string PensionPercentText(double aPercent);

// The integration panel's first tier caption: "Below SSIL", or "Full "
// and the plan's abbreviation of the salary term when the first tier is
// the whole final average salary.
std::string IntegrationBelowCaption(TDBSSIFirstTierMethod aMethod, const std::string& aFASAbbr);
// One tier of the integration panel: "$60,000 x 1.25% x 30 = $22,500", the
// years only with annual crediting.
std::string IntegrationTierText(Currency aIncome, const std::string& aPercent, bool aUseAnnualCrediting,
                                double aYOS, Currency aValue);

// The crediting panel's percent and years cells. With annual crediting that
// did not reach the plan's maximum the panel shows the year's crediting
// times the crediting service, with the total as the hint; otherwise only
// the total crediting percent (Years empty: the years cell is hidden).
struct TCreditingCells {
  std::string Crediting;
  std::string Years;
  std::string Hint;
};
TCreditingCells CreditingCells(bool aUseAnnualCrediting, bool aMaxPercentCreditingUsed, double aAnnualCrediting,
                               double aCreditingYOS, double aCreditingValue);

// The "Calculated Annual Value for ..." line shows after a penalty or
// reduction line, or when the primary option's annual value differs from
// the pre-penalty value by a cent or more.
bool ShowPrimaryValueLine(bool aPenaltyOrReductionShown, Currency aAnnualValue, Currency aPrePenaltyValue);

// The rows of "Total Cash Balance at Life Expectancy by Account Type".
struct TLifeExpectBalanceRows {
  bool Shown = false;
  bool PreTax = false;
  bool AfterTax = false;
  bool CapitalGains = false;
};
TLifeExpectBalanceRows LifeExpectBalanceRows(TRetireTaxMethod aTaxMethod);

// "Life Expectancy (Age)" or "Life Expectancy (Years)".
std::string LifeExpectCaption(TLifeExpectDisplayOption aOption);
// Years of life left, or the age reached, as "62y 3m".
std::string LifeExpectText(TLifeExpectDisplayOption aOption, double aAge, double aYearsLeft);

// The FERS supplement's formula line: the age-62 Social Security value ×
// FERS civilian service rounded to whole years ÷ 40 = the monthly supplement.
struct TFersSupplementRow {
  std::string SSAge62;
  std::string YOS;
  std::string Divisor = "40 YOS";
  std::string Monthly;
};
TFersSupplementRow FersSupplementRow(TFedSupplemental& aSupplement);

// The Social Security group's scenario labels, in the layout's markup
// ("[B]bold[/B]"). Details: an active account of the client that pays from
// a chosen claiming scenario names it; empty otherwise. Errors: an account
// that should pay from a scenario but cannot says why; empty otherwise.
std::string SSScenarioDetailsText(TSocialSecurityAct& aAct, bool aIsClient);
std::string SSScenarioErrorsText(TSocialSecurityAct& aAct);

// The footer under the plan: the calculation notes beside the script's
// debug values, or above them when the notes and the prompt list both show.
bool FooterStacked(bool aNotesShown, bool aPromptsShown);
// The notes label's width in pixels: 450 without the option grid, the
// grid's own width beside it, or -1 (the page's width) beside a grid shown
// full width.
int NotesLabelWidth(bool aGridShown, bool aGridFullWidth, int aGridWidth);

// One calculation note.
struct TOverviewNote {
  int ID = 0;
  std::string Text;
};
// The notes label: one note as it stands; more, one a line, "(1) ..." and,
// only with debug notes shown, "[Debug 2] ..." for those of negative ID.
std::string CalculationNotesText(const std::vector<TOverviewNote>& aNotes, bool aIncludeDebug);

}  // namespace kivu
