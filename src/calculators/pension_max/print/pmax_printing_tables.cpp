// The tables of the client letter: the cost of the survivor option while
// both live, the cash-flow column words and explanations, the cash-flow
// years with their events, and the cost summary.
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/print/pmax_letter_texts.h"
#include "calculators/pension_max/print/pmax_letter_words.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "gap_core/settings/pension_max_config.h"
#include "pension/db_act_options.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

void TdmPMaxPrinting::BuildCostOfOptionYears(TPMaxPerson& aPerson) {
  const int first = FPg6CostOfOptionYears.Count();
  for (const TPMaxBothYear* year : aPerson.Options().SelectedOption()->InsNeeded.BothYears)
    FPg6CostOfOptionYears.Add(*year);
  FPg6CostOfOptionYears.ShortenPersonRows(aPerson.CS(), first);
}

void TdmPMaxPrinting::SetColumnVariables(TPMaxPerson& aPerson, TPMaxContent& aContent) {
  TDBPensionMax& engine = aPerson.PensionMax();
  const pmax_letter::TPMaxColumnWords words =
      pmax_letter::ColumnWords(engine.AnnutizeAct(), aContent.Option1SpouseHasIncome, aContent.UsesSideFund);
  if (!words.LowerIncomeColumns.empty()) FFormatter.SetValue("%Pg7_LowerIncomeColumns%", words.LowerIncomeColumns);
  if (!words.ReserveFundColumns.empty())
    FFormatter.SetValue("%Pg7_PMaxResereFundColumns%", words.ReserveFundColumns);
  FFormatter.SetValue("%Pg7_PMaxColumColumns%", words.StrategyColumns);
  const bool annual = FPMConfig->GridCashFlowIncomeType == pmcfitAnnual;
  FFormatter.SetValue("%GridAnnualAvgMonthly%", annual ? "annual" : "average monthly");
  FFormatter.SetValue("%GridAnnualMonthly%", annual ? "annual" : "monthly");
  FFormatter.SetValue("%Pg7_TaxablePortion%", engine.AnnutizeAct() ? "part of the annuity"
                                                                   : "the interest earned on the life insurance "
                                                                     "proceeds");
  aContent.Pg7_Header = "Understanding the Estimated Cash Flow";
}

void TdmPMaxPrinting::BuildColumnDescrips(TPMaxPerson& aPerson, const TPMaxContent& aContent) {
  TDBPensionMax& engine = aPerson.PensionMax();
  const TClientSpouse cs = aPerson.CS();
  const std::string b = pmax_letter::kBodyFont;
  const auto add = [&](const std::string& aText) { FPg7ColumnDescrip.Add(cs, FFormatter.Rich(aText)); };

  add(b +
      "The cash flows derived from your %PensionPlanNameShort% and from the %PensionMaxName% Strategy are "
      "different. This is because the income from the pension plan is fully taxable, while only "
      "%Pg7_TaxablePortion% is taxable. This illustration assumes a projected %TaxRate% marginal tax rate" +
      (aContent.UsesSideFund ? " and a %SideFundROR% rate of return on the %ReserveFund%" : "") + ".</Font>");
  add(b +
      "The analysis below assumes a worst-case scenario in which you pass away upon retirement. The illustrated "
      "incomes from the pension plan and from the %PensionMaxName% Strategy are for %SpouseName%.</Font>");
  if (aContent.UsesSideFund) add(b + FTexts.Pg7SideFundValues + "</Font>");
  add(b +
      "The two left-most columns display the date and %SpouseName%'s age at the end of each 12-month period "
      "following your planned retirement.</Font>");
  add(std::string(pmax_letter::kStrategyFont) + "<bold>%Option2Name% (Columns 3 and 4)</bold></Font>");
  add(b +
      "<bullet>Columns 3 and 4 are the %GridAnnualAvgMonthly% pre-tax (%GridOption2PreTaxIncome%) and after-tax "
      "(%GridOption2AfterTaxIncome%) income from %Option2Name% of the %PensionPlanNameShort%, which provides a "
      "%HigherBenefitText%.</bullet></Font>");
  add(std::string(pmax_letter::kStrategyFont) +
      "<Bold>The %PensionMaxName% Strategy (%Pg7_PMaxColumColumns%)</bold></Font>");
  if (engine.AnnutizeAct()) add(b + "<bullet>" + FTexts.Pg7AnnuityBullet + "</bullet></Font>");
  if (aContent.Option1SpouseHasIncome)
    add(b +
        "<bullet>Columns %Pg7_LowerIncomeColumns% display the %Option1Name% pre-tax and after-tax income from the "
        "%PensionPlanNameShort%, which provides a lower survivor benefit income.</bullet></Font>");
  const std::string reserveBullet = pmax_letter::ReserveFundBullet(engine.PayoutMethod() == pmpmInterest,
                                                                  aContent.PensionHasCOLA, aContent.UsesSideFund);
  if (!reserveBullet.empty()) add(reserveBullet);
}

void TdmPMaxPrinting::BuildCashFlowYears(TPMaxPerson& aPerson, TPMaxContent& aContent) {
  TDBPensionMax& engine = aPerson.PensionMax();
  const TPMaxInsuanceNeed& need = aPerson.Options().SelectedOption()->InsNeeded;
  const bool annual = FPMConfig->GridCashFlowIncomeType == pmcfitAnnual;
  const TPMaxSpouseValuesList& years = annual ? need.SpouseYears : need.SpouseAvgMonthly;
  aContent.GridLastYearNuMonths = years.IsEmpty() ? 1 : years[years.Count() - 1]->NumMonths;
  const std::string reserve = FPMConfig->ReserveName();
  const TPM_PayoutMethod method = engine.PayoutMethod();
  for (int i = 0; i < years.Count(); ++i) {
    const TPMaxSpouseValues& row = *years[i];
    const bool last = i == years.Count() - 1;
    if (method == pmpmInterest) {
      FPg7YearsInterest.Add(row)->IsLastYear = last;
      const int yearID = FPg7YearsInterest.Count() - 1;
      for (const TPMaxSpouseAnnuitizeEvent* e : row.AnnuityEvents)
        FPg7YearInterestEvents.Add(yearID, pmax_letter::InterestEventText(*e, reserve));
    } else {
      FPg7YearsAnnuity.Add(row)->IsLastYear = last;
      const int yearID = FPg7YearsAnnuity.Count() - 1;
      for (const TPMaxSpouseAnnuitizeEvent* e : row.AnnuityEvents)
        FPg7YearAnnuityEvents.Add(yearID, pmax_letter::AnnuityEventText(*e, method, annual, reserve));
    }
  }
}

void TdmPMaxPrinting::BuildCostAnalysis(TPMaxPerson& aPerson, TPMaxContent& aContent) {
  const TPMaxLifeInsOption& selected = *aPerson.Options().SelectedOption();
  const TPMaxInsuanceNeed& need = selected.InsNeeded;
  const TPMLifeInsValues& v = selected.InsValues;
  const TClientSpouse cs = aPerson.CS();
  aContent.CostAnalysis.Header = "Cost Analysis Summary";
  aContent.CostAnalysis.Descrip =
      "Selecting life insurance or an option with a survivor benefit plan is not typically a right-or-wrong "
      "decision. There are various items to consider before making a final decision. Below are several key "
      "comparison to review before making a final decision.";
  aContent.CostAnalysis.Footer =
      "A life insurance company proposal should be provided by the agent to verify the values shown above.";
  const bool hide = !v.PrintLifeInsuranceValuesInReport;
  // The comparison row's pop-up flag reads a negative client value, which a
  // pop-up option does not have; its option says so itself, as the letter's
  // texts read it.
  const bool popup = selected.Popup || aPerson.Option2->ClientValuePopsUpToPrimary();
  const TPMaxBothYear* firstYear = need.BothYears.IsEmpty() ? nullptr : need.BothYears[0];
  const Currency total = need.TotalInsurance();
  const Currency increase = total - v.LifeInsCurrLifeIns;
  struct Row {
    const char* Caption;
    std::string Value1, Value2;
  };
  const Row rows[] = {
      {"Pre-Retirement Death Benefit", "Varies by Plan", pmax_letter::MoneyText(total)},
      {"Current Insurance Available", "N/A", pmax_letter::MoneyText(v.LifeInsCurrLifeIns)},
      {"Net Increase in Insurance", "N/A", pmax_letter::MoneyText(increase > Currency() ? increase : Currency())},
      {"Pre-Retirement Monthly Cost", "N/A", pmax_letter::MoneyText(v.LifeInsPreReitreMonthlyCost)},
      {"Monthly Cost at Retirement", firstYear ? pmax_letter::MoneyText(firstYear->MonthyDiff) : "N/A",
       pmax_letter::MoneyText(v.LifeInsRetireMonthlyCost)},
      {"Annual Cost at Retirement", firstYear ? pmax_letter::MoneyText(firstYear->AnnualDiff()) : "N/A",
       pmax_letter::MoneyText(pmax_letter::Times(v.LifeInsRetireMonthlyCost, 12))},
      {"Number of Years to Pay at Retirement", popup ? "Spouse's Life" : "Lifetime",
       TrimmedValue(v.LifeInsYearsToPayAtRetire, 2) + " years"},
      {"Cash Value at Retirement", "$0", pmax_letter::MoneyText(v.LifeInsRetireCashValue)},
      {"Cash Value 10 Years After Retirement", "$0", pmax_letter::MoneyText(v.LifeInsCashValueRetirePlus10)},
      {"Expected Lifetime Cost", pmax_letter::MoneyText(selected.LifetimeCost),
       pmax_letter::MoneyText(v.LifeInsLifeExpectCost)},
      {"Cash Value at Life Expectancy", "$0", pmax_letter::MoneyText(v.LifeInsCashValueAtLifeExpect)},
  };
  bool first = true;
  for (const Row& row : rows) {
    TPMCostAnalysisItem* item = FCostAnalysisItems.Add(cs, row.Caption, row.Value1, row.Value2);
    item->Value2ShowLine = !first && hide;
    first = false;
  }
}

}  // namespace kivu
