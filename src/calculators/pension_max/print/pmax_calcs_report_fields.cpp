// The pipelines of the Pension Max reports: their declarations and links,
// and the handlers that answer the templates field by field.
#include <functional>
#include <map>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_letter_persons.h"
#include "calculators/pension_max/print/pmax_report_fields.h"
#include "gap_core/settings/pension_max_config.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

// aLimit: how many to replace, 0 for all; the inserted text is not searched.
std::string ReplaceEvery(std::string aText, std::string_view aFrom, const std::string& aTo, int aLimit = 0) {
  size_t pos = 0;
  for (int done = 0; (aLimit == 0 || done < aLimit) && (pos = aText.find(aFrom, pos)) != std::string::npos; ++done) {
    aText.replace(pos, aFrom.size(), aTo);
    pos += aTo.size();
  }
  return aText;
}

std::string YearsText(double aYears) { return GetYearsDescription(aYears, true, false, true); }

std::string Percent4(double aRate) { return TrimmedPercent(aRate, 4); }

template <class List>
auto* ItemAt(const List& aList, int aIndex) {
  return aIndex >= 0 && aIndex < static_cast<int>(aList.size()) ? aList[static_cast<size_t>(aIndex)].get() : nullptr;
}

const char* TextAt(const char* const* aTexts, int aCount, int aRecord) {
  return aRecord >= 0 && aRecord < aCount ? aTexts[aRecord] : nullptr;
}

// The policy records of one comparison row: its term results, then the
// permanent policy.
struct TPolicyRecord {
  TPMaxPerson* Person = nullptr;
  const TPMaxLifeInsOption* Row = nullptr;
  int OptionID = 0;
  int Policy = -1;  // -1 for the permanent policy
};

}  // namespace

std::string TdmPMaxCalcs::PayoutRateText(int aPayoutMethod, double aRate) {
  if (aPayoutMethod == pmpmAnnuitizeDollarPerMonth) return Format("%.2m", {Currency(aRate)});
  return Percent4(aRate);
}

report::PipelineDecls TdmPMaxCalcs::Declarations() {
  return {
      {"plPMClientSpouse",
       {Int("CS_ID"), Memo("SideFundDescrip"), Flag("UsesAnnuityRate"), Str("PMaxLongName"), Str("PMaxShortName"),
        Str("ReserveName")}},
      {"plDBPMHeader",
       {Int("CS_ID"),
        Str("PayoutMethod"),
        Int("PayoutMethodID"),
        Str("AnnuityRateDisclaimer"),
        Str("PayoutMethodRate"),
        Str("PayoutMethodNoun"),
        Memo("PayoutMethodNote"),
        Str("AnnuityRate"),
        Str("PayoutRate"),
        Str("PMSideFundsRate"),
        Str("PMTaxBracket"),
        Money("PMFinalBalance"),
        Str("PrimaryOptionName"),
        Money("PrimaryOptionValue"),
        Money("PrimarySpouseValue"),
        Str("PrimarySpouseBenefitText"),
        Str("DetailedOptionName"),
        Money("DetailOptionValue"),
        Money("DetailSpouseValue"),
        Money("DetailOptionLoss"),
        Str("DetailOptionAnnualLoss"),
        Money("DetailSpouseGain"),
        Money("DetailCost"),
        Money("LifeInsurance"),
        Money("LifeInsurancePayout"),
        Dbl("YOS"),
        Str("PlanName"),
        Str("Name"),
        Date("DOB"),
        Date("SpouseDOB"),
        Str("CurrAge"),
        Str("SpouseCurrAge"),
        Str("CurrYOS"),
        Str("YearsUntilRetire"),
        Str("RetireAge"),
        Str("RetireYOS"),
        Money("CurrAnnualIncome"),
        Money("FAS"),
        Dbl("Raises"),
        Flag("AltOptionIsPopup"),
        Money("TotalOption1PreTax"),
        Money("TotalOption1AfterTax"),
        Money("TotalOption2PreTax"),
        Money("TotalOption2AfterTax"),
        Money("TotalAnnuityPreTax"),
        Money("TotalAnnuityAfterTax"),
        Money("TotalSideFundPreTax"),
        Money("TotalSideFundAfterTax")}},
      {"plDBPMOptions",
       {Int("OptionId"), Int("CS_ID"), Str("OptionName"), Str("ShortName"), Money("BothIncome"), Money("SpouseIncome"),
        Money("CostOfOption"), Money("LifeInsuranceNeeded"), Money("LifeCostOfOption"), Dbl("LifeInsuranceValue"),
        Dbl("SpousePercent"), Dbl("PercentOfPrimary"), Money("ReductionFromPrimary"), Money("SpouseReductions")}},
      {"plDBPMOptionInsValues",
       {Int("OptionID"), Str("PolicyName"), Str("Term"), Money("InsValue"), Str("EndDate")}},
      {"plDBPMAnnuityPayoutOptionDetails",
       {Int("CS_ID"), Int("YearIdx"), Int("Year"), Date("Date"), Dbl("SpouseAge"), Money("PensionPreTax"),
        Money("PensionAfterTax"), Money("AltPreTax"), Money("AltAfterTax"), Money("AfterTaxDiff"), Money("AccumDiff"),
        Money("SideFund"), Money("SideFundWithdrawal"), Money("SideFundInterest"), Money("SideFundTaxes")}},
      {"plDBPMAnnuityPayoutEvent",
       {Int("YearIdx"), Dbl("AnnuityRate"), Date("Date"), Money("AnnuitizedBalance"), Dbl("ExclusionRatio"),
        Money("SideFundBalance")}},
      {"plDBPMInterestPayoutOptionDetails",
       {Int("CS_ID"), Int("Year"), Date("Date"), Dbl("SpouseAge"), Money("PensionPreTax"), Money("PensionAfterTax"),
        Money("AfterTaxDiff"), Money("SideFundWithdrawal"), Money("SideFundInterest"), Money("SideFundTaxes"),
        Money("SideFund")}},
      {"plPMLifeInsValues",
       {Int("CS_ID"), Flag("PrintLifeInsuranceValuesInReport"), Money("LifeInsCurrLifeIns"),
        Money("LifeInsCashValueRetirePlus10"), Money("LifeInsCashValueAtLifeExpect"), Dbl("LifeInsYearsToPayAtRetire"),
        Money("LifeInsPreReitreMonthlyCost"), Money("LifeInsRetireCashValue"), Money("LifeInsRetireMonthlyCost"),
        Money("LifeInsLifeExpectCost"), Money("LifeInsRetireAnnualCost"), Dbl("LifeInsLifeInsNetIncrease")}},
      {"plPMCostAnalysis",
       {Int("RecId"), Int("CS_ID"), Int("Year"), Dbl("Age"), Money("MonthlyCost"), Money("AccumCost")}},
      {"plDBPMAdvantages", {Int("RecNo"), Str("RetirePlan"), Str("PensionMax")}},
      {"plDBPMDisadvantages", {Int("RecNo"), Str("RetirePlan"), Str("PensionMax")}},
      {"plDBPMRetireObjectives", {Int("RecNo"), Str("Objective")}},
  };
}

void TdmPMaxCalcs::CreatePipelines() {
  using Handler = Variant (TdmPMaxCalcs::*)(std::string_view) const;
  const std::map<std::string, Handler> handlers = {
      {"plPMClientSpouse", &TdmPMaxCalcs::plPMClientSpouseGetFieldValue},
      {"plDBPMHeader", &TdmPMaxCalcs::plDBPMHeaderGetFieldValue},
      {"plDBPMOptions", &TdmPMaxCalcs::plDBPMOptionsGetFieldValue},
      {"plDBPMOptionInsValues", &TdmPMaxCalcs::plDBPMOptionInsValuesGetFieldValue},
      {"plDBPMAnnuityPayoutOptionDetails", &TdmPMaxCalcs::plDBPMAnnuityPayoutOptionDetailsGetFieldValue},
      {"plDBPMAnnuityPayoutEvent", &TdmPMaxCalcs::plDBPMAnnuityPayoutEventGetFieldValue},
      {"plDBPMInterestPayoutOptionDetails", &TdmPMaxCalcs::plDBPMInterestPayoutOptionDetailsGetFieldValue},
      {"plPMLifeInsValues", &TdmPMaxCalcs::plPMLifeInsValuesGetFieldValue},
      {"plPMCostAnalysis", &TdmPMaxCalcs::plPMCostAnalysisGetFieldValue},
      {"plDBPMAdvantages", &TdmPMaxCalcs::plDBPMAdvantagesGetFieldValue},
      {"plDBPMDisadvantages", &TdmPMaxCalcs::plDBPMDisadvantagesGetFieldValue},
      {"plDBPMRetireObjectives", &TdmPMaxCalcs::plDBPMRetireObjectivesGetFieldValue},
  };
  for (const report::PipelineDecl& decl : Declarations()) {
    auto pipe = std::make_unique<report::JitPipeline>(decl.Name);
    for (const report::FieldDef& field : decl.Fields) pipe->AddField(field);
    const Handler handler = handlers.at(decl.Name);
    pipe->OnGetFieldValue = [this, handler](report::JitPipeline&, std::string_view aField) {
      return (this->*handler)(aField);
    };
    pipe->SetRecordCount(0);
    FPipelines.push_back(std::move(pipe));
  }
  report::JitPipeline& persons = Pipe("plPMClientSpouse");
  for (const char* detail : {"plDBPMHeader", "plDBPMOptions", "plDBPMAnnuityPayoutOptionDetails",
                             "plDBPMInterestPayoutOptionDetails", "plPMLifeInsValues", "plPMCostAnalysis"})
    Pipe(detail).SetMaster(&persons, "CS_ID");
  report::JitPipeline& policies = Pipe("plDBPMOptionInsValues");
  policies.SetMaster(&Pipe("plDBPMOptions"), "OptionID");
  report::JitPipeline& events = Pipe("plDBPMAnnuityPayoutEvent");
  events.SetMaster(&Pipe("plDBPMAnnuityPayoutOptionDetails"), "YearIdx");
  // A row without policies and a year without a purchase still print.
  for (report::JitPipeline* detail : {&policies, &events}) {
    detail->SkipWhenNoRecords = false;
    detail->PrintMasterWithoutDetail = true;
  }
}

Variant TdmPMaxCalcs::plPMClientSpouseGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPMClientSpouse").RecordIndex();
  TPMaxPerson* person = PersonAt(n);
  if (!person) return {};
  if (SameText(aFieldName, "CS_ID")) return CSValue(person->CS());
  if (SameText(aFieldName, "SideFundDescrip")) {
    // The names enter as literal text: a name holding "%" stays as typed.
    const std::string text = ReplaceEvery(pmax_report::kSideFundDescrip, "%RESERVE%", FPMConfig->ReserveName());
    return Variant(ReplaceEvery(text, "%s", FPMConfig->ShortName(), 1));
  }
  if (SameText(aFieldName, "UsesAnnuityRate")) {
    TPMaxPerson* header = PersonAt(Pipe("plDBPMHeader").RecordIndex());
    return header ? Variant(header->PensionMax().PayoutMethod() != pmpmInterest) : Variant();
  }
  if (SameText(aFieldName, "PMaxLongName")) return Variant(FPMConfig->LongName());
  if (SameText(aFieldName, "PMaxShortName")) return Variant(FPMConfig->ShortName());
  if (SameText(aFieldName, "ReserveName")) return Variant(FPMConfig->ReserveName());
  return {};
}

Variant TdmPMaxCalcs::plDBPMHeaderGetFieldValue(std::string_view aFieldName) const {
  TPMaxPerson* person = PersonAt(Pipe("plDBPMHeader").RecordIndex());
  if (!person) return {};
  return HeaderValue(*person, aFieldName);
}

Variant TdmPMaxCalcs::OptionTotals(TPMaxPerson& aPerson, std::string_view aFieldName, bool& aFound) const {
  using Total = Currency (TPMaxSpouseValuesList::*)() const;
  // All six over the survivor months, so that the totals of one report add
  // up over the same period.
  static const std::pair<const char*, Total> totals[] = {
      {"TotalOption1PreTax", &TPMaxSpouseValuesList::TotalOption1PreTax},
      {"TotalOption1AfterTax", &TPMaxSpouseValuesList::TotalOption1AfterTax},
      {"TotalOption2PreTax", &TPMaxSpouseValuesList::TotalOption2PreTax},
      {"TotalOption2AfterTax", &TPMaxSpouseValuesList::TotalOption2AfterTax},
      {"TotalAnnuityPreTax", &TPMaxSpouseValuesList::TotalAnnuityPreTax},
      {"TotalAnnuityAfterTax", &TPMaxSpouseValuesList::TotalAnnuityAfterTax},
  };
  for (const auto& [name, total] : totals) {
    if (!SameText(aFieldName, name)) continue;
    aFound = true;
    const TPMaxLifeInsOption* selected = aPerson.Options().SelectedOption();
    return selected ? Variant((selected->InsNeeded.SpouseMonths.*total)()) : Variant();
  }
  aFound = false;
  return {};
}

Variant TdmPMaxCalcs::HeaderValue(TPMaxPerson& aPerson, std::string_view aFieldName) const {
  TDBPensionMax& engine = aPerson.PensionMax();
  const TPM_PayoutMethod method = engine.PayoutMethod();
  const TPM_ManualPayoutMethod manual = engine.ManualPayoutMethod();
  const double rate = engine.ManualPayoutRate();
  const TPMaxLifeInsOption* selected = aPerson.Options().SelectedOption();
  const TDBActBaseOption* option1 = aPerson.Option1;
  const TDBActBaseOption* option2 = aPerson.Option2;
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };

  if (is("CS_ID")) return CSValue(aPerson.CS());
  if (is("PayoutMethod")) {
    static const char* const texts[] = {"Annuitize-Dollars per Month per Thousand", "Interest Bearing",
                                        "Annuitize-Percent per Year", "Annuity Product"};
    return manual >= 0 && manual <= 3 ? Variant(texts[manual]) : Variant(std::string());
  }
  if (is("PayoutMethodID")) return Variant(static_cast<int>(manual));
  if (is("AnnuityRateDisclaimer")) return Variant(std::string());
  if (is("PayoutMethodRate")) {
    static const char* const texts[] = {"Annuity Rate (Dollars per Month):", "Interest Rate:",
                                        "Annuity Rate (Percent per Year):", ""};
    return manual >= 0 && manual <= 3 ? Variant(texts[manual]) : Variant(std::string());
  }
  if (is("PayoutMethodNoun")) {
    static const char* const texts[] = {"annuity (dollars per month)", "interest bearing annuity",
                                        "annuity (percent per year)"};
    return method >= 0 && method <= 2 ? Variant(texts[method]) : Variant(std::string());
  }
  if (is("PayoutMethodNote")) {
    if (method == pmpmInterest)
      return Variant(Format("The final balance of the life insurance proceeds account will be %.0m",
                            {engine.SideFundFinalBalance()}));
    const std::string reserve = FPMConfig->ReserveName();
    return Variant(Format(
        "Excess income (that is income above the replaced beneficiary's option-income) could be placed in a %s Fund "
        "account with an interest rate of %s. The final estimated balance of the %s Fund account will be %.0m",
        {reserve, Percent4(engine.SideFundRate()), reserve, engine.SideFundFinalBalance()}));
  }
  if (is("AnnuityRate")) {
    if (method == pmpmAnnuitizeDollarPerMonth) return Variant(TrimmedDollar(rate) + " per thousand per month");
    if (method == pmpmAnnuitizePercentPerYear) return Variant(TrimmedPercent(rate, 2) + " per year");
    return Variant("N/A");
  }
  if (is("PayoutRate")) return Variant(PayoutRateText(method, rate));
  if (is("PMSideFundsRate")) return Variant(Percent4(method == pmpmInterest ? rate : engine.SideFundRate()));
  if (is("PMTaxBracket")) return Variant(Percent4(engine.TaxBracket()));
  if (is("PMFinalBalance")) return Variant(engine.SideFundFinalBalance());
  if (is("PrimaryOptionName")) return option1 ? Variant(option1->Name()) : Variant();
  if (is("PrimaryOptionValue")) return option1 ? Variant(option1->MonthlyValue()) : Variant();
  if (is("PrimarySpouseValue")) return option1 ? Variant(option1->SpouseValue()) : Variant();
  if (is("DetailedOptionName")) return option2 ? Variant(option2->Name()) : Variant();
  if (is("DetailOptionValue")) return option2 ? Variant(option2->MonthlyValue()) : Variant();
  if (is("DetailSpouseValue")) return option2 ? Variant(option2->SpouseValue()) : Variant();
  if (is("DetailOptionLoss")) return option2 ? Variant(option2->MonthlyCost()) : Variant();
  if (is("AltOptionIsPopup")) return option2 ? Variant(option2->IsPopup()) : Variant();
  if (is("DetailOptionAnnualLoss")) return selected ? Variant(Format("%.0m", {selected->AnnualCost()})) : Variant();
  if (is("DetailSpouseGain")) return selected ? Variant(selected->SpouseIncomeCost) : Variant();
  if (is("DetailCost")) return selected ? Variant(selected->LifetimeCost) : Variant();
  if (is("LifeInsurance")) return selected ? Variant(selected->InsNeeded.TotalInsurance()) : Variant();
  if (is("LifeInsurancePayout")) return selected ? Variant(selected->InitialInvestmentMonthlyIncome()) : Variant();
  bool found = false;
  Variant total = OptionTotals(aPerson, aFieldName, found);
  if (found) return total;
  // Declared without values of their own: answered empty, never logged.
  if (is("TotalSideFundPreTax") || is("TotalSideFundAfterTax") || is("PrimarySpouseBenefitText")) return {};
  Variant person = PersonValue(aPerson, aFieldName);
  if (!person.IsEmpty()) return person;
  if (Pipe("plDBPMHeader").FindField(aFieldName) == nullptr) pmax_report::LogUnknownHeaderField(aFieldName);
  return {};
}

Variant TdmPMaxCalcs::PersonValue(TPMaxPerson& aPerson, std::string_view aFieldName) const {
  TRetirePerson* p = aPerson.RetirePerson();
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("Name")) return Variant(FPersons->GetPersonName(aPerson.CS()));
  if (is("PlanName")) {
    const TDBAccount* act = aPerson.PensionMax().DBAct();
    return act ? Variant(act->Name()) : Variant();
  }
  if (is("FAS")) {
    TDBAccount* act = aPerson.PensionMax().DBAct();
    return act ? Variant(act->FAS()) : Variant();
  }
  if (!p) return {};
  if (is("YOS")) return Variant(p->RetireYOS());
  if (is("DOB")) return Variant::FromDate(p->DOB());
  if (is("SpouseDOB")) return Variant::FromDate(p->SpousesDOB());
  if (is("CurrAge")) return Variant(YearsText(p->CurrentAge()));
  if (is("SpouseCurrAge")) return Variant(YearsText(TRetirePersonBase::CalcCurrAge(p->SpousesDOB())));
  if (is("CurrYOS")) return Variant(YearsText(p->CurrentYOS()));
  if (is("YearsUntilRetire")) return Variant(YearsText(p->YearsUntilRetire()));
  if (is("RetireAge")) return Variant(YearsText(p->RetireAgeDbl()));
  if (is("RetireYOS")) return Variant(YearsText(p->RetireYOS()));
  if (is("CurrAnnualIncome")) return Variant(p->AnnualIncome());
  if (is("Raises")) return Variant(p->Raises());
  return {};
}

Variant TdmPMaxCalcs::plDBPMOptionsGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plDBPMOptions").RecordIndex();
  const TPMaxLifeInsOption* row = OptionAt(n);
  if (!row) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("OptionId")) return Variant(n);
  if (is("CS_ID")) return CSValue(row->ClientSpouse);
  if (is("OptionName")) return Variant(row->Option2Name);
  if (is("ShortName")) return Variant(row->ShortName);
  if (is("BothIncome")) return Variant(row->SecondaryIncomeBoth);
  if (is("SpouseIncome")) return Variant(row->SpouseIncome);
  if (is("CostOfOption")) return Variant(row->MonthlyCost);
  if (is("LifeInsuranceNeeded")) return Variant(row->InsNeeded.TotalInsurance());
  if (is("LifeCostOfOption")) return Variant(row->LifetimeCost);
  if (is("SpousePercent")) return Variant(row->SpousePercent);
  if (is("PercentOfPrimary")) return Variant(row->PercentOfPrimary);
  if (is("ReductionFromPrimary")) return Variant(-row->DollarReduction);
  if (is("SpouseReductions")) return Variant(row->SpouseIncomeCost);
  // LifeInsuranceValue is declared without a figure of its own.
  return {};
}

Variant TdmPMaxCalcs::plDBPMOptionInsValuesGetFieldValue(std::string_view aFieldName) const {
  int n = Pipe("plDBPMOptionInsValues").RecordIndex();
  if (n < 0) return {};
  TPolicyRecord found;
  int optionID = 0;
  for (TClientSpouse cs : FPersonData) {
    TPMaxPerson& person = GetPerson(cs);
    const bool terms = person.PensionMax().UseTermPolicies();
    for (const TPMaxLifeInsOption* row : person.Options()) {
      const int policies = terms && !row->InsNeeded.TermPolicies.IsEmpty() ? row->InsNeeded.TermPolicies.Count() + 1 : 0;
      if (n < policies) {
        found = {&person, row, optionID, n < policies - 1 ? n : -1};
        break;
      }
      n -= policies;
      ++optionID;
    }
    if (found.Row) break;
  }
  if (!found.Row) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("OptionID")) return Variant(found.OptionID);
  if (found.Policy < 0) {
    if (is("PolicyName")) return Variant(found.Person->PensionMax().WholeLifePolicyName);
    if (is("Term")) return Variant("Lifetime");
    if (is("InsValue")) return Variant(found.Row->InsNeeded.WholeLifeIns);
    if (is("EndDate")) return Variant("N/A");
    return {};
  }
  const TPMaxTermInsurancePolicy* policy = found.Row->InsNeeded.TermPolicies[found.Policy];
  if (is("PolicyName")) return Variant(policy->Name);
  if (is("Term")) return Variant(std::to_string(policy->Term));
  if (is("InsValue")) return Variant(policy->Insurance);
  if (is("EndDate")) return Variant(FormatDateTime("mmmm, yyyy", policy->EndDate));
  return {};
}

Variant TdmPMaxCalcs::plDBPMAnnuityPayoutOptionDetailsGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plDBPMAnnuityPayoutOptionDetails").RecordIndex();
  const TPMaxSpouseValues* y = ItemAt(FAnnuityPayoutYears, n);
  if (!y) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("CS_ID")) return CSValue(y->CS);
  if (is("YearIdx")) return Variant(n);
  if (is("Year")) return Variant(y->Year);
  if (is("Date")) return Variant::FromDate(y->Date);
  if (is("SpouseAge")) return Variant(y->SpouseAge);
  if (is("PensionPreTax")) return Variant(y->PreTaxIncomeNeed());
  if (is("PensionAfterTax")) return Variant(y->AfterTaxIncomeNeed());
  if (is("AltPreTax")) return Variant(y->AnnuityPreTax);
  if (is("AltAfterTax")) return Variant(y->AnnuityAfterTax);
  if (is("AfterTaxDiff")) return Variant(y->AfterTaxDiff());
  if (is("AccumDiff")) return Variant(y->PensionAnnuityAccumDiff);
  if (is("SideFund")) return Variant(y->SideFundBalance);
  if (is("SideFundWithdrawal")) return Variant(y->SideFundWithdrawal);
  if (is("SideFundInterest")) return Variant(y->InterestEarned);
  if (is("SideFundTaxes")) return Variant(y->Taxes);
  return {};
}

Variant TdmPMaxCalcs::plDBPMAnnuityPayoutEventGetFieldValue(std::string_view aFieldName) const {
  const TPMaxSpouseAnnuitizeReportEvent* e = ItemAt(FAnnuityEvents, Pipe("plDBPMAnnuityPayoutEvent").RecordIndex());
  if (!e) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("YearIdx")) return Variant(e->YearIdx);
  if (is("AnnuityRate")) return Variant(e->AnnutiyRate);
  if (is("Date")) return Variant::FromDate(e->Date);
  if (is("AnnuitizedBalance")) return Variant(e->AnnuitizedBalance);
  if (is("ExclusionRatio")) return Variant(e->ExclusionRatio);
  if (is("SideFundBalance")) return Variant(e->SideFundBalance);
  return {};
}

Variant TdmPMaxCalcs::plDBPMInterestPayoutOptionDetailsGetFieldValue(std::string_view aFieldName) const {
  const TPMaxSpouseValues* y =
      ItemAt(FInterestPayoutYears, Pipe("plDBPMInterestPayoutOptionDetails").RecordIndex());
  if (!y) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("CS_ID")) return CSValue(y->CS);
  if (is("Year")) return Variant(y->Year);
  if (is("Date")) return Variant::FromDate(y->Date);
  if (is("SpouseAge")) return Variant(y->SpouseAge);
  if (is("PensionPreTax")) return Variant(y->PreTaxIncomeNeed());
  if (is("PensionAfterTax")) return Variant(y->AfterTaxIncomeNeed());
  if (is("AfterTaxDiff")) return Variant(y->PensionAnnuityAfterTaxDiff());
  if (is("SideFundWithdrawal")) return Variant(y->SideFundWithdrawal);
  if (is("SideFundInterest")) return Variant(y->InterestEarned);
  if (is("SideFundTaxes")) return Variant(y->Taxes);
  if (is("SideFund")) return Variant(y->SideFundBalance);
  return {};
}

Variant TdmPMaxCalcs::plPMLifeInsValuesGetFieldValue(std::string_view aFieldName) const {
  TPMaxPerson* person = PersonAt(Pipe("plPMLifeInsValues").RecordIndex());
  if (!person) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("CS_ID")) return CSValue(person->CS());
  const TPMaxLifeInsOption* selected = person->Options().SelectedOption();
  if (!selected) return {};
  const TPMLifeInsValues& v = selected->InsValues;
  if (is("PrintLifeInsuranceValuesInReport")) return Variant(v.PrintLifeInsuranceValuesInReport);
  if (!v.PrintLifeInsuranceValuesInReport) return {};
  if (is("LifeInsCurrLifeIns")) return Variant(v.LifeInsCurrLifeIns);
  if (is("LifeInsCashValueRetirePlus10")) return Variant(v.LifeInsCashValueRetirePlus10);
  if (is("LifeInsCashValueAtLifeExpect")) return Variant(v.LifeInsCashValueAtLifeExpect);
  if (is("LifeInsYearsToPayAtRetire")) return Variant(v.LifeInsYearsToPayAtRetire);
  if (is("LifeInsPreReitreMonthlyCost")) return Variant(v.LifeInsPreReitreMonthlyCost);
  if (is("LifeInsRetireCashValue")) return Variant(v.LifeInsRetireCashValue);
  if (is("LifeInsRetireMonthlyCost")) return Variant(v.LifeInsRetireMonthlyCost);
  if (is("LifeInsLifeExpectCost")) return Variant(v.LifeInsLifeExpectCost);
  if (is("LifeInsRetireAnnualCost")) return Variant(Currency::FromRaw(v.LifeInsRetireMonthlyCost.Raw() * 12));
  // LifeInsLifeInsNetIncrease is declared without a figure of its own.
  return {};
}

Variant TdmPMaxCalcs::plPMCostAnalysisGetFieldValue(std::string_view aFieldName) const {
  int n = Pipe("plPMCostAnalysis").RecordIndex();
  if (n < 0) return {};
  const TPMaxBothYear* year = nullptr;
  for (TClientSpouse cs : FPersonData) {
    const TPMaxLifeInsOption* selected = GetPerson(cs).Options().SelectedOption();
    const int rows = selected ? selected->InsNeeded.BothYears.Count() : 0;
    if (n < rows) {
      year = selected->InsNeeded.BothYears[n];
      break;
    }
    n -= rows;
  }
  if (!year) return {};
  const auto is = [aFieldName](const char* aName) { return SameText(aFieldName, aName); };
  if (is("CS_ID")) return CSValue(year->CS);
  if (is("Year")) return Variant(year->Year);
  if (is("Age")) return Variant(year->ClientAge);
  if (is("MonthlyCost")) return Variant(year->MonthyDiff);
  if (is("AccumCost")) return Variant(year->AccumDiff);
  return {};
}

Variant TdmPMaxCalcs::plDBPMAdvantagesGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plDBPMAdvantages").RecordIndex();
  if (n < 0 || n >= Pipe("plDBPMAdvantages").RecordCount()) return {};
  if (SameText(aFieldName, "RecNo")) return Variant(n + 1);
  if (SameText(aFieldName, "RetirePlan")) {
    const char* text = TextAt(pmax_report::kAdvantagesRetirePlan, 4, n);
    return Variant(text ? text : "");
  }
  if (SameText(aFieldName, "PensionMax")) {
    const char* text = TextAt(pmax_report::kAdvantagesPensionMax, 10, n);
    return Variant(text ? text : "");
  }
  return {};
}

Variant TdmPMaxCalcs::plDBPMDisadvantagesGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plDBPMDisadvantages").RecordIndex();
  if (n < 0 || n >= Pipe("plDBPMDisadvantages").RecordCount()) return {};
  if (SameText(aFieldName, "RecNo")) return Variant(n + 1);
  if (SameText(aFieldName, "RetirePlan")) {
    const char* text = TextAt(pmax_report::kDisadvantagesRetirePlan, 9, n);
    return Variant(text ? text : "");
  }
  if (SameText(aFieldName, "PensionMax")) {
    const char* text = TextAt(pmax_report::kDisadvantagesPensionMax, 4, n);
    return Variant(text ? text : "");
  }
  return {};
}

Variant TdmPMaxCalcs::plDBPMRetireObjectivesGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plDBPMRetireObjectives").RecordIndex();
  if (n < 0 || n >= Pipe("plDBPMRetireObjectives").RecordCount()) return {};
  if (SameText(aFieldName, "RecNo")) return Variant(n + 1);
  if (SameText(aFieldName, "Objective")) {
    const char* text = TextAt(pmax_report::kObjectives, 7, n);
    return Variant(text ? text : "");
  }
  return {};
}

}  // namespace kivu
