// The household's other retirement resources: the side fund, the savings
// accounts, the known incomes and the lump sums.
#include <cmath>
#include <numeric>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/person/retire_person_base.h"
#include "model/rmd/ten_year_rule.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char* const kIncomeOwnerTexts[] = {"Client", "Spouse", "Both"};
const char* const kSavingsTaxTexts[] = {"Tax Free", "Above Cost Basis", "Above Costs Basis and Deposits",
                                        "Fully Taxable"};
const char* const kIncomeTaxTexts[] = {"Tax Free", "Percent Taxable", "Fully Taxable"};
const char* const kLumpSumTaxTexts[] = {"Tax Free", "Above Cost Basis", "Fully Taxable"};
const char* const kTaxedAsTexts[] = {"Ordinary Income", "Capital Gains", "Lowest Brackets First",
                                     "Highest Brackets First", "All Brackets", "Highest Tax Bracket"};
const char* const kRMDTexts[] = {"None", "RMD Only", "Inherited RMD"};
const char* const kInheritedStartTexts[] = {"Immediately", "Retirement", "Year After Retirement"};
const char* const kInheritedMethodTexts[] = {"Divide by Years", "Even Balance each Year", "Custom"};
const char* const kIncomeStartTexts[] = {"Owner's Retirement", "Today", "First Retirement", "Both Retired",
                                         "First Death", "Owner's Age", "Date"};
const char* const kIncomeEndTexts[] = {"Owner's Death", "Both Deceased", "Second Retirement", "First Deceased",
                                       "# of Years", "Date", "Owner's Age"};
const char* const kPreRetireTexts[] = {"Ignore", "Save for Retirement"};
const char* const kLumpSumEventTexts[] = {"Client's Age", "Date", "Years After Client Retirement",
                                          "Client Life Expectancy", "Spouse Life Expectancy"};
const char* const kLumpSumTriggerPrompts[] = {"Client's Age", "Date", "Years After Retirement"};

// The taxation rows of an investment: its tax method and, for the tax-wise
// method, how it is taxed and the row only some tax methods have.
void AddInvestmentTaxRows(TGAClientReportRecords& aRows, TRetireTaxMethod aTaxMethod, const std::string& aMethodText,
                     bool aTaxFree, TAccountIncomeTaxedMethod aTaxedAs, const std::string& aExtraPrompt,
                     const std::string& aExtraValue) {
  if (aTaxMethod == rtmNone) return;
  aRows.Add(gdgGeneral, gartTertiaryHeader, "Taxation");
  aRows.Add(gdgGeneral, "Tax Method", aMethodText);
  if (aTaxMethod != rtmTaxWise || aTaxFree) return;
  aRows.Add(gdgGeneral, "Taxed As", TextOf(kTaxedAsTexts, aTaxedAs));
  if (!aExtraPrompt.empty()) aRows.Add(gdgGeneral, aExtraPrompt, aExtraValue);
}

const char* const kAnnuityOwnerTexts[] = {"Client", "Spouse"};
const char* const kAnnuityValuePrompts[] = {"Account Balance", "Current Account Balance"};
const char* const kAnnuityFrequencyTexts[] = {"Monthly", "Quarterly", "Semi-Annually", "Annually"};
const char* const kAnnuityTermTexts[] = {"Single Life", "Single Life, Period Certain", "Joint Life", "Period Certain"};
const char* const kAnnuityStartTexts[] = {"Retirement",   "First Retirement", "Second Retirement", "Specific Date",
                                          "Owner's Age",  "Client's Age",     "Spouse's Age",      "Percent"};
const char* const kTrueFalse[] = {"False", "True"};

std::string SideFundNotation(TRiskProfileReportType aReportType) {
  return Format("%s will calculate the additional savings that is needed to meet the client's (and spouse's, when "
                "relevant) retirement goals. Additionally, any retirement income above the estimated need will be "
                "deposited into this account. Enter the anticipated rates of return for the additional savings.",
                {aReportType == rprtFelnhart ? "We" : "WQH"});
}

}  // namespace

void TdmDBCalcs::AddRetireInvestments(TGAClientReportRecords& rows, bool aShowRatesOfReturn) {
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  rows.Add(gdgGeneral, gartHeader, "Retirement Investments");
  rows.Add(gdgGeneral, gartSubHeader, "Side Fund / Additional Savings ");
  rows.Add(gdgGeneral, gartNotation, SideFundNotation(FPensionConfig->RiskProfileReportType()));
  if (aShowRatesOfReturn) {
    rows.Add(gdgGeneral, "Prior to Retirement*", FieldPercent(values.PreRetireROR(), kPercentFieldDecimals));
    rows.Add(gdgGeneral, "During Retirement*", FieldPercent(values.RetireROR(), kPercentFieldDecimals));
  }
  rows.Add(gdgGeneral, Format("Annual Increase %s's with Raise", {PersonFirstName(csClient)}),
           YesNo(values.IncreaseMonthlySavings()));
  for (TSavingsAct* act : FRetireCalcs.SavingsActs())
    if (act->Active()) AddSavingsActRows(rows, *act, aShowRatesOfReturn);
  AddKnownIncomeRows(rows);
  AddLumpSumRows(rows);
  AddAnnuityRows(rows);
}

void TdmDBCalcs::AddSavingsActRows(TGAClientReportRecords& rows, TSavingsAct& aAct, bool aShowRatesOfReturn) {
  const TRetireCalcSettings& settings = FRetireCalcs.Settings();
  const TRetireTaxMethod taxMethod = settings.TaxMethod();
  rows.Add(gdgGeneral, gartSubHeader, aAct.Name());
  if (FRetireCalcs.HasSpouse()) rows.Add(gdgGeneral, "Owner", PersonFirstName(aAct.ClientSpouseID()));
  rows.Add(gdgGeneral, "Balance", MoneyText(aAct.Balance()));
  const bool cashBalance = aAct.FundType() == dcftCashBalanceER;
  if (aShowRatesOfReturn) {
    const double rate = settings.UseDefaultAccumROR() && !cashBalance ? settings.DefaultAccumROR()
                                                                         : aAct.GetPreRetireROR();
    rows.Add(gdgGeneral, std::string(cashBalance ? "Interest Crediting Rate" : "Pre-Retirement Rate of Return") + "*",
             FieldPercent(rate, kPercentFieldDecimals));
  }
  const bool inherited = aAct.RMDMethod() == rarmInheritedRMD;
  if (!inherited) {
    TContribRowsInput in;
    in.Account = &aAct;
    in.Changes = &aAct.CustomContribChanges();
    in.DepositIncrease = &aAct.DepositIncrease();
    in.AnnualRaise = aAct.Person() ? aAct.Person()->Raises() : 0;
    in.ValueText = aAct.DepDescrip();
    in.HasContrib = aAct.HasDeposits();
    in.DepositsPerYear = aAct.DepPerYear();
    in.ContribValue = aAct.DepValue();
    in.ShowFrequency = true;
    in.ContribMethod = aAct.DepType();
    in.COLA = aAct.MaxActBalanceCOLA();
    in.ShowFundClass = aShowRatesOfReturn;
    if (aAct.HasFundClass()) {
      in.FundClassName = aAct.ContribLimitClassName();
      in.FundClassIsCashBalance = cashBalance;
      in.FundClassNote = aAct.Limits().Description();
    }
    AddContribInfo(rows, in);
  }
  if (aShowRatesOfReturn) {
    rows.Add(gdgGeneral, gartTertiaryHeader, "Retirement Distributions");
    rows.Add(gdgGeneral, "Required Minimum Distribution", TextOf(kRMDTexts, aAct.RMDMethod()));
    if (inherited) {
      rows.Add(gdgGeneral, "Year Inherited", IntToStr(aAct.YearInherited()));
      // The ten-year rule applies to deaths from the first year of the SECURE Act on.
      if (aAct.YearInherited() >= kSecureActFirstYear) {
        rows.Add(gdgGeneral, "Distribution Start Method", TextOf(kInheritedStartTexts, aAct.SecureActDistStartMethod()));
        rows.Add(gdgGeneral, "Distribution Method", TextOf(kInheritedMethodTexts, aAct.SecureActDistMethod()));
        if (aAct.SecureActDistMethod() == rsadCustom) {
          const std::vector<int>& shares = aAct.SecureActDistYears();
          if (std::accumulate(shares.begin(), shares.end(), 0) != 0) {
            rows.Add(gdgGeneral, "Distribution Per Year", InheritedSharesText(shares));
            rows.Add(gdgGeneral, gartNotation,
                     "Distributions start next year and are a percent of the balance at the end of the prior "
                     "calendar year.");
          } else {
            rows.Add(gdgGeneral, "Custom Distribution", "All at End of 10 Years");
          }
        }
      }
    }
    rows.Add(gdgGeneral, "Payout Method", PayoutMethodText(aAct.PayoutMethod()));
    AddPayoutInfo(rows, gdgGeneral, PayoutRowsOf(aAct));
  }
  const bool basis = aAct.TaxMethod() != rstbFullyTaxable;
  AddInvestmentTaxRows(rows, taxMethod, TextOf(kSavingsTaxTexts, aAct.TaxMethod()), aAct.TaxMethod() == rstbNoTaxes,
                  aAct.TaxModel(), basis ? "Cost Basis" : "", MoneyText(aAct.TaxCostBasis()));
}

void TdmDBCalcs::AddKnownIncomeRows(TGAClientReportRecords& rows) {
  TKnownIncomeActs& incomes = FRetireCalcs.KnownIncomeActs();
  if (incomes.IsEmpty()) return;
  const TRetireTaxMethod taxMethod = FRetireCalcs.Settings().TaxMethod();
  rows.Add(gdgGeneral, gartHeader, "Known Incomes");
  for (TKnownIncomeAct* income : incomes) {
    rows.Add(gdgGeneral, gartSubHeader, income->Name());
    if (FRetireCalcs.HasSpouse()) rows.Add(gdgGeneral, "Owner", TextOf(kIncomeOwnerTexts, income->Owner()));
    rows.Add(gdgGeneral, gartTertiaryHeader, "Payment Information");
    const std::string frequency = PayFrequencyName(income->PayPerYear());
    if (frequency.empty()) rows.Add(gdgGeneral, "Payments per Year", IntToStr(income->PayPerYear()));
    rows.Add(gdgGeneral, "Income Stream Value", Trim(MoneyText(income->PayValue()) + " " + frequency));
    if (income->ReduceEvent() != kireNone && income->ReduceDate() <= income->EndingDate()) {
      const std::string percent = TrimmedPercent(income->ReducePercent(), 4);
      rows.Add(gdgGeneral, "Reduction",
               income->ReduceEvent() == kireOwnersDeath
                   ? Format("Income reduces by %s percent after owner's death.", {percent})
               : income->ReduceEvent() == kireFristDeath
                   ? Format("Income reduces by %s percent after first death.", {percent})
                   : std::string("Unknown"));
    }
    rows.Add(gdgGeneral, gartTertiaryHeader, "Rate of Increase/Inflation");
    // A jointly owned income has one rate.
    if (income->Owner() != raoBoth && ValuesDiffer(income->GrowthPreRetire(), income->GrowthPostRetire())) {
      rows.Add(gdgGeneral, "Before Retirement*", FieldPercent(income->GrowthPreRetire(), kPercentFieldDecimals));
      rows.Add(gdgGeneral, "During Retirement*", FieldPercent(income->GrowthPostRetire(), kPercentFieldDecimals));
    } else {
      rows.Add(gdgGeneral, "Annual COLA*", FieldPercent(income->GrowthPostRetire(), kPercentFieldDecimals));
    }
    rows.Add(gdgGeneral, "Compound Increase", YesNo(income->CompoundGrowth()));
    rows.Add(gdgGeneral, gartTertiaryHeader, "Income Period");
    rows.Add(gdgGeneral, "Starting Method", TextOf(kIncomeStartTexts, income->Starting()));
    if (income->Starting() == kisAge || income->Starting() == kisDate)
      rows.Add(gdgGeneral, "Starting Value*", income->StartingValueText());
    if (income->Starting() != kisDate) rows.Add(gdgGeneral, "Starting Date*", DateToStr(income->StartingDate()));
    if (income->StartsBeforeRetirement() && income->PreRetireIncome() == kiprSave) {
      rows.Add(gdgGeneral, "Pre-Retirement Distribution Option", TextOf(kPreRetireTexts, income->PreRetireIncome()));
      rows.Add(gdgGeneral, "Percent of Pre-Retirement Income to Save", TrimmedPercent(income->SavePercent(), 4));
    }
    rows.Add(gdgGeneral, "Ending Method", TextOf(kIncomeEndTexts, income->Ending()));
    if (income->Ending() == kieYears || income->Ending() == kieDate || income->Ending() == kieOwnersAge)
      rows.Add(gdgGeneral, "Ending Value*", income->EndingValueText());
    if (income->Ending() != kieDate) rows.Add(gdgGeneral, "Ending Date*", DateToStr(income->EndingDate()));
    const bool percent = income->TaxMethod() == kitbPerentTaxable;
    AddInvestmentTaxRows(rows, taxMethod, TextOf(kIncomeTaxTexts, income->TaxMethod()), income->TaxMethod() == kitbNoTaxes,
                    income->TaxModel(), percent ? "Percent Taxable" : "", TrimmedPercent(income->TaxCostBasis(), 4));
  }
}

void TdmDBCalcs::AddLumpSumRows(TGAClientReportRecords& rows) {
  TLumpSumActs& lumpSums = FRetireCalcs.LumpSumActs();
  if (lumpSums.IsEmpty()) return;
  const TRetireTaxMethod taxMethod = FRetireCalcs.Settings().TaxMethod();
  rows.Add(gdgGeneral, gartHeader, "Lump Sums");
  for (TLumpSumAct* lumpSum : lumpSums) {
    rows.Add(gdgGeneral, gartSubHeader, lumpSum->Name());
    rows.Add(gdgGeneral, gartTertiaryHeader, "Distribution Event");
    rows.Add(gdgGeneral, "Type of Event", TextOf(kLumpSumEventTexts, lumpSum->Trigger()));
    if (lumpSum->Trigger() <= citYearsAfterRetire)
      rows.Add(gdgGeneral, TextOf(kLumpSumTriggerPrompts, lumpSum->Trigger()), lumpSum->TriggerValueText());
    // Only an age or a date can fall before retirement.
    if (lumpSum->Trigger() == citClientAge || lumpSum->Trigger() == citDate)
      rows.Add(gdgGeneral, "If the Event Occurs Prior to Retirement, Move it to the Start of Retirement",
               YesNo(lumpSum->MovePreRetireEventToStart()));
    rows.Add(gdgGeneral, gartTertiaryHeader, "Value");
    rows.Add(gdgGeneral, "Current Value", MoneyText(lumpSum->DistValue()));
    rows.Add(gdgGeneral, "Annual Growth*", TrimmedPercent(lumpSum->Growth(), 4));
    const bool basis = lumpSum->TaxMethod() == rlstbAboveCost;
    AddInvestmentTaxRows(rows, taxMethod, TextOf(kLumpSumTaxTexts, lumpSum->TaxMethod()),
                    lumpSum->TaxMethod() == rlstbNoTaxes, lumpSum->TaxModel(), basis ? "Cost Basis" : "",
                    MoneyText(lumpSum->TaxCostBasis()));
    rows.Add(gdgGeneral, gartTertiaryHeader, "Calculated Values");
    rows.Add(gdgGeneral, "Event Date", FormatDateTime("mmmm yyyy", lumpSum->EventDate()));
    rows.Add(gdgGeneral, "Value at Event", MoneyText(lumpSum->EventValue()));
  }
}

void TdmDBCalcs::AddAnnuityRows(TGAClientReportRecords& rows) {
  TRetireAnnuityIncomeActs& annuities = FRetireCalcs.AnnuityIncomeActs();
  bool anyActive = false;
  for (const TRetireAnnuityIncomeAct* act : annuities) anyActive = anyActive || act->Active();
  if (!anyActive) return;
  const TRetireTaxMethod taxMethod = FRetireCalcs.Settings().TaxMethod();
  rows.Add(gdgGeneral, gartHeader, "Annuity Accounts");
  for (TRetireAnnuityIncomeAct* act : annuities) {
    if (!act->Active()) continue;
    const bool rider = act->AnnuityClass() == racLifetimeIncomeRider;
    rows.Add(gdgGeneral, gartSubHeader, act->Name());
    if (FRetireCalcs.HasSpouse()) rows.Add(gdgGeneral, "Account Owner", TextOf(kAnnuityOwnerTexts, act->AnuityOwner()));
    rows.Add(gdgGeneral, TextOf(kAnnuityValuePrompts, act->AnnuityClass()), MoneyText(act->CurrBalance()));
    rows.Add(gdgGeneral, gartTertiaryHeader, "Payout Options");
    const std::string frequency = TextOf(kAnnuityFrequencyTexts, act->PayoutFreq());
    rows.Add(gdgGeneral, "Payment Frequency", frequency);
    // A fixed payout is an amount per payment, not a percent.
    if (act->AnnuityPayoutMethod() == rapmDollar)
      rows.Add(gdgGeneral, frequency + " Payout", MoneyText(act->PayoutDollarMonthly()));
    else
      rows.Add(gdgGeneral, "Annual Payout Percent", FieldPercent(act->PayoutPercent(), kPercentFieldDecimals));
    rows.Add(gdgGeneral, "Payout Term", TextOf(kAnnuityTermTexts, act->PayoutTerm()));
    if (act->PayoutTerm() != raptSingleLife)
      rows.Add(gdgGeneral, "Survivor Reduction", TrimmedPercent(act->SurvivorReduction(), 4));
    if (rider) {
      rows.Add(gdgGeneral, "Regular Payments Reduce Principal", TextOf(kTrueFalse, act->RegPaymentsReducePrincipal()));
      rows.Add(gdgGeneral, "Allow Depletion of Account Balance During Payout",
               TextOf(kTrueFalse, act->AllowBalanceDist()));
    } else {
      rows.Add(gdgGeneral, "Guarantees Return of Principal", TextOf(kTrueFalse, act->ReturnOfPrincipal()));
    }
    std::string begins;
    switch (act->StartMethod()) {
      case rasmSpecificDate:
        begins = DateToStr(act->StartDate());
        break;
      case rasmOwnersAge:
        begins = "Owner's age: " + TrimmedValue(act->StartAge(), 2);
        break;
      case rasmClientsAge:
        begins = "Client's age: " + TrimmedValue(act->StartAge(), 2);
        break;
      case rasmSpousesAge:
        begins = "Spouse's age: " + TrimmedValue(act->StartAge(), 2);
        break;
      default:
        begins = TextOf(kAnnuityStartTexts, act->StartMethod());
        break;
    }
    rows.Add(gdgGeneral, "Payments Begin", begins);
    const bool percent = act->TaxBasis() == ratbPercentTaxed;
    AddInvestmentTaxRows(rows, taxMethod, TextOf(kIncomeTaxTexts, act->TaxBasis()), act->TaxBasis() == ratbTaxFree,
                         act->TaxModel(), percent ? "Percent Taxed" : "", TrimmedPercent(act->PercentTaxed(), 4));
  }
}

}  // namespace kivu
