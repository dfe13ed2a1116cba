#include "gap_core/results/overview_values.h"

#include "pension/federal/fed_supplemental.h"
#include "pension/social_security_act.h"
#include "model/accounts/retire_act_msgs.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

bool EndsWith(const std::string& aText, const std::string& aTail) {
  return aText.size() >= aTail.size() && aText.compare(aText.size() - aTail.size(), aTail.size(), aTail) == 0;
}

}  // namespace

std::string OverviewMoney(Currency aValue) { return Format("%.0m", {aValue}); }

std::string CashBalanceCaption(const std::string& aActName) {
  const std::string name = EndsWith(aActName, "Account") ? aActName : aActName + " Account";
  return "Estimated " + name + " Balance at Retirement";
}

std::string ShortfallWithPercent(Currency aShortfall, double aPercent) {
  return OverviewMoney(aShortfall) + " (" + TrimmedPercent(aPercent, 1) + ")";
}

std::string PensionPercentText(double aPercent) {
  constexpr int kPensionPercentDecimals = 4;  // as the account rounds them
  return FieldPercent(aPercent, kPensionPercentDecimals);
}

std::string IntegrationBelowCaption(TDBSSIFirstTierMethod aMethod, const std::string& aFASAbbr) {
  return aMethod == dbssiftmFAS ? "Full " + aFASAbbr : "Below SSIL";
}

std::string IntegrationTierText(Currency aIncome, const std::string& aPercent, bool aUseAnnualCrediting,
                                double aYOS, Currency aValue) {
  std::string text = OverviewMoney(aIncome) + " x " + aPercent;
  if (aUseAnnualCrediting) text += " x " + TrimmedValue(aYOS, 4);
  return text + " = " + OverviewMoney(aValue);
}

TCreditingCells CreditingCells(bool aUseAnnualCrediting, bool aMaxPercentCreditingUsed, double aAnnualCrediting,
                               double aCreditingYOS, double aCreditingValue) {
  TCreditingCells cells;
  if (aUseAnnualCrediting && !aMaxPercentCreditingUsed) {
    cells.Crediting = PensionPercentText(aAnnualCrediting);
    cells.Years = TrimmedValue(aCreditingYOS, 4);
    cells.Hint = "Total Crediting: " + PensionPercentText(aCreditingValue);
  } else {
    cells.Crediting = PensionPercentText(aCreditingValue);
  }
  return cells;
}

bool ShowPrimaryValueLine(bool aPenaltyOrReductionShown, Currency aAnnualValue, Currency aPrePenaltyValue) {
  return aPenaltyOrReductionShown || CurrencyDiffers(aAnnualValue, aPrePenaltyValue);
}

TLifeExpectBalanceRows LifeExpectBalanceRows(TRetireTaxMethod aTaxMethod) {
  TLifeExpectBalanceRows rows;
  if (aTaxMethod == rtmNone) return rows;
  rows.Shown = rows.PreTax = rows.AfterTax = true;
  rows.CapitalGains = aTaxMethod == rtmTaxWise;
  return rows;
}

std::string LifeExpectCaption(TLifeExpectDisplayOption aOption) {
  return aOption == ledoNumYears ? "Life Expectancy (Years)" : "Life Expectancy (Age)";
}

std::string LifeExpectText(TLifeExpectDisplayOption aOption, double aAge, double aYearsLeft) {
  return GetYearsDescription(aOption == ledoNumYears ? aYearsLeft : aAge + aYearsLeft, true, false, true);
}

TFersSupplementRow FersSupplementRow(TFedSupplemental& aSupplement) {
  TFersSupplementRow row;
  row.SSAge62 = OverviewMoney(aSupplement.GetSSAge62Value());
  row.YOS = GetYearsDescription(aSupplement.GetSuppYOS(), true, false, true);
  row.Monthly = OverviewMoney(aSupplement.GetSuppValue());
  return row;
}

std::string SSScenarioDetailsText(TSocialSecurityAct& aAct, bool aIsClient) {
  if (!aIsClient || aAct.StartMethod() != sssmScenario || !aAct.Active()) return {};
  const TSSScenario* scenario = aAct.StoredScenario();
  if (!scenario || scenario->ID() == -1) return {};
  return "[B]Tarnwell Social Security Details:[/B]: " + scenario->GetDescription(ssdtCSTogether);
}

std::string SSScenarioErrorsText(TSocialSecurityAct& aAct) {
  if (aAct.StartMethod() != sssmScenario || aAct.Active()) return {};
  // The messages come from the account's last calculation.
  aAct.InitialValue();
  if (aAct.Errors().Count() == 0) return {};
  return "[b]Errors in Tarnwell Social Security Models[/b]: " + aAct.Errors().Text();
}

bool FooterStacked(bool aNotesShown, bool aPromptsShown) { return aNotesShown && aPromptsShown; }

int NotesLabelWidth(bool aGridShown, bool aGridFullWidth, int aGridWidth) {
  constexpr int kNotesWidthWithoutGrid = 450;
  if (!aGridShown) return kNotesWidthWithoutGrid;
  return aGridFullWidth ? -1 : aGridWidth;
}

std::string CalculationNotesText(const std::vector<TOverviewNote>& aNotes, bool aIncludeDebug) {
  if (aNotes.size() == 1) return aNotes.front().Text;
  std::string text;
  int number = 0;
  for (const TOverviewNote& note : aNotes) {
    if (note.ID < 0 && !aIncludeDebug) continue;
    ++number;
    if (!text.empty()) text += "\n";
    text += note.ID >= 0 ? Format("(%d) %s", {number, note.Text}) : Format("[Debug %d] %s", {number, note.Text});
  }
  return text;
}

}  // namespace kivu
