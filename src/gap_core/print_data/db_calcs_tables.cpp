// The table pipelines of the gap report: the retirement years, the
// after-tax income tiers of this year's need with their closing text, and
// the Social Security details and earnings of each person.
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/settings/pension_config.h"
#include "pension/social_security_act.h"
#include "pension/ss_calc_details.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_annual_earnings.h"
#include "model/tax/tax_table_tiers.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const char kClosingTiersFunded[] =
    "<%DefaultFont%><%TeriaryFont%><bold>Which tiers are funded with after-tax dollars?</bold></font>\r\nThe income "
    "tiers which are best replaced with after-tax dollars depends upon several factors, including (but not limited "
    "to) the total balance of after-tax dollars, as well as the amount of retirement income estimated to be in the "
    "top tax tiers.  The rate of return earned by the various accounts will also have an impact.";
const char kClosingWhyNotRoth[] =
    "<%TeriaryFont%><bold>Why not just save in a Roth account?</bold></font>\r\nSo why not just save in Roth "
    "accounts? (If only it were that simple!) To do this would likely result in more taxes being paid at the time "
    "of the deposit; and thus less money remaining available for retirement.";
const char kClosingRuleOfThumb[] =
    "<%TeriaryFont%><bold>A simple rule of thumb</bold></font>\r\nA simple rule of thumb: Pay the taxes when the "
    "marginal tax rate is lower.  If the top marginal tax rate is lower before retirement than the anticipated tax "
    "rate in retirement, deposit money into a Roth account. If the anticipated tax rate in retirement is higher, "
    "save the money in a pre-tax plan and pay the taxes then. Again using the example in the table above, there is "
    "%FirstTierIncome% of income in the first tax tier that pays %FirstTierTaxRate% taxation. Under normal "
    "circumstances, it would be unwise to distribute income from a Roth account for this tax-tier if distributions "
    "from a pre-tax account could be taken\xE2\x80\x94%LowerTaxTierText%. The most beneficial choice is therefore to "
    "take this income from the pre-tax account (such as a 401(k), 403(b), 457 or IRA).";

const TRetireAccountTypeSet kOtherSourceTypes{ratKnownIncome, ratSavings, ratCashInfusion, ratSideFund};
const TRetireAccountRequestTypeSet kNoTransfers{rartTransfer};

Currency OwnIncome(const TRetireValuesTimePeriod& aPeriod, TClientSpouse aCS, TRetireAccountType aType) {
  return aPeriod.IncomeByAccountType(aCS, aType, {}, kNoTransfers, rittAfterTax, false);
}

Currency OwnPensionIncome(const TRetireValuesTimePeriod& aPeriod, TClientSpouse aCS) {
  Currency total;
  for (TRetireAccountType type : {ratPension, ratRolloverTSP, ratFedSupp}) total += OwnIncome(aPeriod, aCS, type);
  return total;
}

Currency HouseholdIncome(const TRetireValuesTimePeriod& aPeriod, TRetireAccountTypeSet aTypes) {
  return aPeriod.IncomeByAccountType(aTypes, {}, kNoTransfers, rittAfterTax, false);
}

}  // namespace

std::string TdmDBCalcs::LowerTaxTierText() const {
  return FAfterTaxIncomeTiers->First()->TaxBracket() > 0 ? "is the lowest tax rate"
                                                          : "no taxes are being paid in this tier";
}

void TdmDBCalcs::UpdateAfterTaxIncomeTiers() {
  FAfterTaxIncomeTiers->Clear();
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  auto* dollars = dynamic_cast<TRetireIncomeDollarModel*>(
      values.IncomeModels().ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
  TTaxTableTiers brackets;
  Currency remaining;
  if (dollars) {
    remaining = (FRetireCalcs.HasSpouse() ? dollars->BothRetiredIncome() : dollars->ClientIncome()) * 12;
    dollars->GetEffectiveTaxBrackets(FRetireCalcs.ActMgr().CurrentYear(), FRetireCalcs.Settings().PreRetireCOLA(),
                                     brackets);
  }
  for (int i = 0; i < brackets.Count(); ++i) {
    const TTaxTableTier& bracket = *brackets.Items(i);
    // The top bracket has no upper bound and so no capacity of its own:
    // income above the bounded brackets gets no tier.
    if (bracket.IsUnbounded()) break;
    const Currency capacity = bracket.AfterTaxIncome();
    Currency afterTax, taxes;
    if (remaining > capacity) {
      afterTax = capacity;
      taxes = bracket.BracketTax();
      remaining -= capacity;
    } else {
      const double share = capacity > Currency() ? remaining.ToDouble() / capacity.ToDouble() : 0;
      afterTax = Currency(MoneyRound(capacity.ToDouble() * share));
      taxes = Currency(MoneyRound(bracket.BracketTax().ToDouble() * share));
      remaining = Currency();
    }
    FAfterTaxIncomeTiers->Add(bracket.Percent(), afterTax, taxes);
    if (remaining <= Currency()) break;
  }

  TStringReplacer& vars = FFormatter->Vars();
  vars.Clear();
  vars.SetValue("%DefaultFont%", Format("DefaultFont \"Name=%s\" Size=%d", {"Segoe UI", 8}));
  vars.SetValue("%TeriaryFont%",
                Format("Font \"Name=%s\" Size=%d Color=%d",
                       {"Segoe UI", 9, static_cast<std::int64_t>(FReportSetup->ReportDefs().ActiveDef().TeriaryFontColor)}));
  std::string closing = std::string(kClosingTiersFunded) + "\r\n\r\n" + kClosingWhyNotRoth;
  // The rule of thumb reads the first tier; without one it is left out.
  if (!FAfterTaxIncomeTiers->IsEmpty()) {
    const TAfterTaxIncomeTier& first = *FAfterTaxIncomeTiers->First();
    vars.SetValue("%FirstTierIncome%", Format("%.0m", {first.AfterTaxIncome()}));
    vars.SetValue("%FirstTierTaxRate%", TrimmedPercent(first.TaxBracket(), 4));
    vars.SetValue("%LowerTaxTierText%", LowerTaxTierText());
    closing += std::string("\r\n\r\n") + kClosingRuleOfThumb;
  }
  FTaxWiseUnderstandingClosing = FFormatter->Process(closing, true);

  FTopTaxTierCount = 1;
  if (!FAfterTaxIncomeTiers->IsEmpty()) {
    FAfterTaxIncomeTiers->UpdateCalcFields();
    if (FPensionConfig->TopTaxTierMinPercentIncome() > FAfterTaxIncomeTiers->Last()->PercentOfIncome())
      FTopTaxTierCount = 2;
  }
}

Variant TdmDBCalcs::plTaxBracketsThisYearGetFieldValue(std::string_view aField) {
  const int index = plTaxBracketsThisYear.RecordIndex();
  if (index < 0 || index >= FAfterTaxIncomeTiers->Count()) return Variant::Null();
  const TAfterTaxIncomeTier& tier = *FAfterTaxIncomeTiers->Items(index);
  if (SameField(aField, "TaxBracket")) return tier.TaxBracket();
  if (SameField(aField, "AfterTaxIncome")) return tier.AfterTaxIncome();
  if (SameField(aField, "Taxes")) return tier.TaxesPaid();
  if (SameField(aField, "PercentOfTaxation")) return tier.PercentOfTaxation();
  if (SameField(aField, "PercentOfIncome")) return TrimmedPercent(tier.PercentOfIncome(), 2);
  return Variant::Null();
}

Variant TdmDBCalcs::plTaxValuesThisYearGetFieldValue(std::string_view aField) {
  if (FAfterTaxIncomeTiers->IsEmpty() || plTaxValuesThisYear.RecordIndex() != 0) return Variant::Null();
  const TAfterTaxIncomeTiers& tiers = *FAfterTaxIncomeTiers;
  const int n = FTopTaxTierCount;
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("AfterTaxIncome")) return tiers.TotalAfterTaxIncome();
  if (is("FirstTierIncome")) return tiers.First()->AfterTaxIncome();
  if (is("FirstTierTaxRate")) return tiers.First()->TaxBracket();
  if (is("TopTierCount")) return n;
  if (is("TaxTierCountDescrip")) return n >= 2 ? IntToStr(n) : std::string();
  if (is("TaxTierCountPlural")) return std::string(n >= 2 ? "s" : "");
  if (is("TopTierIncome")) return tiers.TopTiersIncome(n);
  if (is("LowerTaxTierText")) return LowerTaxTierText();
  if (is("TopTierIncomePercent")) return tiers.TopTiersIncomePercent(n);
  if (is("TopTierTaxPercent")) return tiers.TopTiersTaxPercent(n);
  if (is("TopTaxTierTaxes")) return tiers.TopTiersTaxes(n);
  if (is("TaxYear")) return IntToStr(FRetireCalcs.ActMgr().CurrentYear());
  if (is("UnderstandingClosing")) return FTaxWiseUnderstandingClosing;
  return Variant::Null();
}

Variant TdmDBCalcs::plRetireYearsGetFieldValue(std::string_view aField) {
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("IncomeNeedTitle") || is("IncomeSourceTitle")) return std::string("<unassigned>");
  if (is("DateTitle")) return std::string(FGridDisplayValues == rgdvMonthly ? "Date" : "Year");
  const TRetireValuesTimePeriod* period = GridPeriod(plRetireYears.RecordIndex());
  if (!period) return Variant::Null();
  if (is("Year"))
    return FGridDisplayValues == rgdvMonthly ? FormatDateTime("m/yyyy", period->Date()) : IntToStr(period->Year());
  if (is("IncomeNeed")) return period->TotalNeed();
  if (is("ClientSS")) {
    const TSocialSecurityAct* ss = SSAct(csClient);
    return ss && ss->Active() ? Variant(OwnIncome(*period, csClient, ratSS)) : Variant::Null();
  }
  if (is("ClientPension"))
    return HasPensionPlan(csClient) ? Variant(OwnPensionIncome(*period, csClient)) : Variant::Null();
  if (is("SpouseSS")) {
    const TSocialSecurityAct* ss = FRetireCalcs.HasSpouse() ? SSAct(csSpouse) : nullptr;
    return ss && ss->Active() ? Variant(OwnIncome(*period, csSpouse, ratSS)) : Variant::Null();
  }
  if (is("SpousePension"))
    return FRetireCalcs.HasSpouse() && HasPensionPlan(csSpouse) ? Variant(OwnPensionIncome(*period, csSpouse))
                                                                : Variant::Null();
  if (is("SavingsIncome")) return HouseholdIncome(*period, {ratSavings});
  if (is("KnownIncome")) return HouseholdIncome(*period, {ratKnownIncome});
  if (is("LumpSumIncome")) return HouseholdIncome(*period, {ratCashInfusion});
  if (is("SideFundIncome")) return HouseholdIncome(*period, {ratSideFund});
  if (is("OtherSourcesIncome")) return HouseholdIncome(*period, kOtherSourceTypes);
  if (is("IncomeShortfall")) return period->Shortfall();
  return Variant::Null();
}

Variant TdmDBCalcs::plSSDetailsGetFieldValue(std::string_view aField) {
  const int cs = plGapClientSpouse.RecordIndex();
  if (cs < 0 || cs > FRetireCalcs.HighCS() || !FSSDetails[static_cast<size_t>(cs)]) return Variant::Null();
  const TSSCalcDetails& details = *FSSDetails[static_cast<size_t>(cs)];
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("EstimatedBenefitNotes")) return details.FCurrentBenefitNote;
  if (is("FRACaption")) return details.FFRAShortDescrip;
  if (is("Age62Value")) return details.FAge62ValueFormatted;
  if (is("FRAValue")) return details.FFRAValueFormatted;
  if (is("Age70Value")) return details.FAge70ValueFormatted;
  if (is("COLANote"))
    return FFormatter->Process(Format("COLA used prior to retirement: <bold>%0.2f%%</bold>", {details.FCOLA}), true);
  if (is("AIMEPIADescrip"))
    return FFormatter->Process(Format("<bold>AIME: %.0m</bold>\r\n%s\r\n\r\n<bold>PIA: %.0m</bold>\r\n%s",
                                      {details.FAIMEValue, details.FAIMENote, details.FPIAValue, details.FPIANote}),
                               true);
  return Variant::Null();
}

Variant TdmDBCalcs::plSSEarningsGetFieldValue(std::string_view aField) {
  int index = plSSEarnings.RecordIndex();
  if (index < 0 || index >= plSSEarnings.RecordCount()) return Variant::Null();
  int cs = csClient;
  if (index >= FSSEarningsCount[0]) {
    index -= FSSEarningsCount[0];
    cs = csSpouse;
  }
  const TSSCalcDetails* details = FSSDetails[static_cast<size_t>(cs)].get();
  if (!details || index >= FSSEarningsCount[static_cast<size_t>(cs)] || index >= details->Earnings().Count())
    return Variant::Null();
  const TSSAnnualIncome& entry = details->Earnings().Item(index);
  if (SameField(aField, "CS_ID")) return cs;
  if (SameField(aField, "Year")) return entry.FYear;
  if (SameField(aField, "Earnings")) return entry.FSSEarnings;
  return Variant::Null();
}

}  // namespace kivu
