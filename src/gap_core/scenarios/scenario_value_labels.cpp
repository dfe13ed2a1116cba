#include "gap_core/scenarios/scenario_value_labels.h"

#include <cmath>

#include "gap_core/scenarios/scenario_editor_items.h"
#include "gap_core/scenarios/scenario_editor_rules.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

std::string Label(const char* aRow) { return std::string("lli") + aRow + "Value"; }
std::string Label(TClientSpouse aCS, const char* aRow) {
  return std::string("lli") + ScenarioPersonName(aCS) + aRow + "Value";
}
std::string Label(TClientSpouse aCS, TSceanrioRetireActType aAct, const char* aRow) {
  return std::string("lli") + ScenarioPersonName(aCS) + ScenarioActName(aAct) + aRow + "Value";
}
std::string FullMoney(double aValue) { return Format("%m", {aValue}); }
std::string WholeMoney(double aValue) { return Format("%.0m", {aValue}); }

const char* const kGeneralLabels[] = {
    "BeforeInflation",   "RetireInflation",        "TaxFactorYear",        "TaxFactorRate",
    "FedTaxDeduct",      "StateTaxDeduct",         "TaxDistThreshold",     "PercentIncomeFirst",
    "PercentIncomeBoth", "PercentIncomeSurvivor",  "IncomeAdj",            "PreRetireInt",
    "RetireInt",         "CashBalanceDistMethod",  "CashBalancePayoutROR", "CashBalancePayoutPercent",
    "CashBalanceAnnuityReduceMethod", "CashBalanceAnnuityReduceValue",     "ClientSSScenario"};
const char* const kPersonLabels[] = {"RetireAge",   "RetireMonth", "LifeAdj",  "LifeExpectPercentile",
                                     "LifeExpectAge", "SSStart",   "SSBenefit", "DBOption"};
const char* const kActLabels[] = {"ContribDollar", "ContribPercent", "AccumROR",           "PayoutMethod",
                                  "PayoutROR",     "PayoutPercent",  "PayoutDollar",       "AnnuityReduceMethod",
                                  "AnnuityReduceValue", "TSPAnnuity"};

}  // namespace

std::string MonthName(int aMonth) {
  static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
  return aMonth >= 1 && aMonth <= 12 ? names[aMonth - 1] : std::string();
}

std::string YearsAndMonthsText(double aYears) {
  int years = static_cast<int>(std::floor(aYears));
  int months = static_cast<int>(std::lround((aYears - years) * 12));
  if (months == 12) {
    ++years;
    months = 0;
  }
  return Format("%dy %dm", {years, months});
}

std::string SSStartText(const TScenarioPersonFacts& aPerson) {
  switch (aPerson.SSStartMethod) {
    case sssmRetireAge: return "Retirement";
    case sssmNoPenalty: return TrimmedValue(aPerson.RetireAgeYears, 2);
    case sssmManualAge: return TrimmedValue(aPerson.SSManualAge, 2);
    default: return "No Calculations";
  }
}

TScenarioValueLabels ScenarioValueLabels(const TScenarioEditorFacts& aFacts, const TScenarioEditorValues& aValues) {
  TScenarioValueLabels labels;
  for (const char* row : kGeneralLabels) labels[Label(row)];
  for (TClientSpouse cs : {csClient, csSpouse}) {
    for (const char* row : kPersonLabels) labels[Label(cs, row)];
    for (TSceanrioRetireActType act : {sratPreTax, sratRoth})
      for (const char* row : kActLabels) labels[Label(cs, act, row)];
  }

  labels[Label("BeforeInflation")] = TrimmedPercent(aFacts.PreRetireCOLA, 4);
  labels[Label("RetireInflation")] = TrimmedPercent(aFacts.RetireCOLA, 4);
  if (aFacts.TaxMethod == rtmTaxWise) {
    labels[Label("TaxFactorYear")] = Format("[Year #%d]", {aFacts.TaxFactorYear});
    labels[Label("TaxFactorRate")] = TrimmedPercent(aFacts.TaxFactorRatePercent * 100, 4);
    labels[Label("FedTaxDeduct")] = WholeMoney(aFacts.FedDeduct);
    if (aFacts.HasStateTaxMethod) labels[Label("StateTaxDeduct")] = WholeMoney(aFacts.StateDeduct);
    if (aFacts.DistControl == twdcActType) labels[Label("TaxDistThreshold")] = TrimmedPercent(aFacts.ActTypeThreshold, 2);
  }
  if (aFacts.ShowIncomePercent) {
    labels[Label("PercentIncomeFirst")] = TrimmedPercent(aFacts.IncomeFirst, 4);
    if (aFacts.HasSpouse) {
      labels[Label("PercentIncomeBoth")] = TrimmedPercent(aFacts.IncomeBoth, 4);
      labels[Label("PercentIncomeSurvivor")] = TrimmedPercent(aFacts.IncomeSurvivor, 4);
    }
  } else {
    labels[Label("IncomeAdj")] = TrimmedPercent(aFacts.IncomeOffset, 2);
  }
  labels[Label("PreRetireInt")] = TrimmedPercent(aFacts.SideFundPreRetire, 4);
  labels[Label("RetireInt")] = TrimmedPercent(aFacts.SideFundRetire, 4);

  // The cash-balance defaults of the settings.
  labels[Label("CashBalanceDistMethod")] = PayoutMethodName(aFacts.DefaultPayoutMethod);
  labels[Label("CashBalancePayoutROR")] = aFacts.DefaultPayoutMethod == rpmAnnuitize
                                              ? FullMoney(aFacts.DefaultAnnuityRate)
                                              : TrimmedPercent(aFacts.DefaultPayoutROR, 4);
  const int shownMethod = aValues.Int(rsdtDefaultCashActDistMethod, aFacts.DefaultPayoutMethod);
  if (shownMethod != rpmAnnuitize) {
    labels[Label("CashBalancePayoutPercent")] = TrimmedPercent(aFacts.DefaultPayoutPercent, 4);
  } else if (aFacts.HasSpouse) {
    labels[Label("CashBalanceAnnuityReduceMethod")] = AnnuityReduceMethodName(aFacts.DefaultAnnuityReduceMethod);
    if (aFacts.DefaultAnnuityReduceMethod != 0)
      labels[Label("CashBalanceAnnuityReduceValue")] = TrimmedPercent(aFacts.DefaultAnnuityReduceValue, 4);
  }
  if (aFacts.Person(csClient).SSStartMethod == sssmScenario)
    labels[Label("ClientSSScenario")] = aFacts.SSScenarioText.empty() ? "None" : aFacts.SSScenarioText;

  for (TClientSpouse cs : aFacts.PersonsShown()) {
    const TScenarioPersonFacts& person = aFacts.Person(cs);
    labels[Label(cs, "RetireAge")] = Format("%d", {person.RetireAge});
    labels[Label(cs, "RetireMonth")] = MonthName(person.RetireMonth);
    if (person.LifeExpectMethod == lemIRSTablesPlusYears)
      labels[Label(cs, "LifeAdj")] = TrimmedValue(person.LifeExpectAdjust, 2);
    else if (person.LifeExpectMethod == lemPercentile)
      labels[Label(cs, "LifeExpectPercentile")] = TrimmedPercent(person.LifeExpectPercentile, 2);
    else
      labels[Label(cs, "LifeExpectAge")] = YearsAndMonthsText(person.LifeExpectAge);
    if (person.ShowSSStartMethod) labels[Label(cs, "SSStart")] = SSStartText(person);
    if (person.SSShowsBenefit) labels[Label(cs, "SSBenefit")] = TrimmedDollar(person.SSBenefit);
    if (person.ShowDBAct && !person.DBOptions.empty()) {
      std::string name = person.DBOptions.front().second;
      for (const auto& [id, optionName] : person.DBOptions)
        if (id == person.DBOptionID) name = optionName;
      labels[Label(cs, "DBOption")] = name;
    }
    for (TSceanrioRetireActType act : {sratPreTax, sratRoth}) {
      const TScenarioActFacts& a = person.Acts[act];
      if (!a.Shown) continue;
      labels[Label(cs, act, "ContribDollar")] = TrimmedDollar(a.ContribDollar);
      labels[Label(cs, act, "ContribPercent")] = TrimmedPercent(a.ContribPercent, 4);
      labels[Label(cs, act, "AccumROR")] = TrimmedPercent(a.AccumROR, 4);
      labels[Label(cs, act, "PayoutMethod")] = PayoutMethodName(a.PayoutMethod);
      labels[Label(cs, act, "PayoutROR")] =
          a.PayoutMethod == rpmAnnuitize ? FullMoney(a.PayoutROR) : TrimmedPercent(a.PayoutROR, 4);
      labels[Label(cs, act, "PayoutPercent")] = TrimmedPercent(a.PayoutPercent, 4);
      labels[Label(cs, act, "PayoutDollar")] = TrimmedDollar(a.PayoutDollar);
      labels[Label(cs, act, "AnnuityReduceMethod")] = AnnuityReduceMethodName(a.AnnuityReduceMethod);
      labels[Label(cs, act, "AnnuityReduceValue")] = TrimmedPercent(a.AnnuityReduceValue, 4);
      if (person.FedDBAct) labels[Label(cs, act, "TSPAnnuity")] = TSPAnnuityCaption(a.TSPAnnuity);
    }
  }
  return labels;
}

}  // namespace kivu
