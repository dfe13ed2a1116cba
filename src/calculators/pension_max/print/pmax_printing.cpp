#include "calculators/pension_max/print/pmax_printing.h"

#include <algorithm>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/print/pmax_letter_persons.h"
#include "calculators/pension_max/print/pmax_letter_texts.h"
#include "calculators/pension_max/print/pmax_letter_words.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_max_config.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"

namespace kivu {

TdmPMaxPrinting::TdmPMaxPrinting(TPensionMaxCalcs& aCalcs, const IPMaxLetterPersons* aPersons)
    : FPMCalcs(aCalcs), FPersons(aPersons), FTexts(PMaxLetterTexts()) {
  TConfig* config = GetConfig();
  FPMConfig = config ? config->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName) : nullptr;
  if (!FPMConfig) {
    FOwnPMConfig = std::make_unique<TPensionMaxConfig>();
    FPMConfig = FOwnPMConfig.get();
  }
  if (!FPersons) {
    FOwnPersons = NewMasterLetterPersons();
    FPersons = FOwnPersons.get();
  }
  CreatePipelines();
}

TdmPMaxPrinting::~TdmPMaxPrinting() = default;

int TdmPMaxPrinting::GridFactor() const { return FPMConfig->GridCashFlowIncomeType == pmcfitAnnual ? 12 : 1; }

TClientSpouse TdmPMaxPrinting::PrintingPerson() const {
  const int n = Pipe("plPenMaxPerson").RecordIndex();
  return n >= 0 && n < static_cast<int>(FData.size()) ? FData[static_cast<size_t>(n)].CS : csClient;
}

void TdmPMaxPrinting::ClearAll() {
  FData.clear();
  FFormatter.Clear();
  FPg2Objectives.Clear();
  FPg5Advantages.Clear();
  FPg5Disadvantages.Clear();
  FPg5Risks.Clear();
  FPg6CostOfOptionYears.Clear();
  FPg7ColumnDescrip.Clear();
  FPg7YearsInterest.Clear();
  FPg7YearInterestEvents.Clear();
  FPg7YearsAnnuity.Clear();
  FPg7YearAnnuityEvents.Clear();
  FCostAnalysisItems.Clear();
}

void TdmPMaxPrinting::PreparePrint(const std::vector<TClientSpouse>& aCSSet) {
  ClearAll();
  SetRunVariables();
  const auto inSet = [&aCSSet](TClientSpouse aCS) {
    return std::find(aCSSet.begin(), aCSSet.end(), aCS) != aCSSet.end();
  };
  const int highCS = FPMCalcs.RetireCalcs().HasSpouse() ? 1 : 0;
  for (int cs = 0; cs <= highCS; ++cs) {
    TPMaxPerson& person = FPMCalcs.GetPerson(static_cast<TClientSpouse>(cs));
    if (!inSet(person.CS()) || !person.CanPrint()) continue;
    // Only a calculated person is printed: one with both options and a
    // chosen comparison row.
    if (!person.Option1 || !person.Option2 || !person.Options().SelectedOption()) continue;
    PreparePerson(person);
  }
  SetRecordCounts();
}

void TdmPMaxPrinting::SetRunVariables() {
  const auto font = [this](const char* aPrefix, const TKIVUReportFont& aFont) {
    const std::string prefix = std::string("%Font") + aPrefix;
    FFormatter.SetMarkupValue(prefix + "Name%", aFont.Name());
    FFormatter.SetMarkupValue(prefix + "Size%", std::to_string(aFont.Size()));
    FFormatter.SetMarkupValue(prefix + "Color%", std::to_string(aFont.Color()));
  };
  font("Body", FPMConfig->BodyFont);
  font("Notation", FPMConfig->NotationFont);
  FFormatter.SetMarkupValue("%PenMaxColor%", std::to_string(static_cast<std::int64_t>(FPMConfig->ReportPMaxColor)));
  FFormatter.SetValue("%AdvisorName%", FPersons->AdviserName());
  FFormatter.SetValue("%ContactInfo%", FPersons->AdviserContactInfo());
  FFormatter.SetValue("%PensionMaxName%", FPMConfig->LongName());
  FFormatter.SetMarkupValue("%ParaBreak%", "\r\n\r\n");
  FFormatter.SetMarkupValue("%LineBreak%", "\r\n");
  FFormatter.SetValue("%ReserveFund%", FPMConfig->ReserveName() + " Fund");
}

void TdmPMaxPrinting::PreparePerson(TPMaxPerson& aPerson) {
  FData.emplace_back();
  TPMaxContent& content = FData.back();
  content.CS = aPerson.CS();
  content.AnnuitizeLifeIns = aPerson.PensionMax().AnnutizeAct();
  SetPersonVariables(aPerson);
  FillPages1To5(aPerson, content);
  FillPage6Texts(content);
  BuildCostOfOptionYears(aPerson);
  SetColumnVariables(aPerson, content);
  BuildColumnDescrips(aPerson, content);
  BuildCashFlowYears(aPerson, content);
  FillPage8AndSummary(aPerson, content);
  FillPage9(content);
}

void TdmPMaxPrinting::SetPersonVariables(TPMaxPerson& aPerson) {
  const TClientSpouse member = aPerson.CS();
  const TClientSpouse other = member == csClient ? csSpouse : csClient;
  const TDBActBaseOption& option1 = *aPerson.Option1;
  const TDBActBaseOption& option2 = *aPerson.Option2;
  const TPMaxLifeInsOption& selected = *aPerson.Options().SelectedOption();
  const TPMaxInsuanceNeed& need = selected.InsNeeded;
  TDBPensionMax& engine = aPerson.PensionMax();
  const int m = GridFactor();
  TPMaxLetterFormatter& f = FFormatter;

  const std::string memberFirst = FPersons->GetPersonsFirstName(member, "");
  f.SetValue("%ClientName%", FPersons->GetPersonName(member));
  f.SetValue("%SpouseName%", FPersons->GetPersonsFirstName(other, pmax_letter::kYourSpouse));
  const std::string salutation = Trim(FPersons->GetPersonSalutation(member));
  f.SetValue("%Salutation%",
             salutation.empty() ? memberFirst : salutation + " " + FPersons->GetPersonsLastName(member));
  f.SetValue("%HeShe%", FPersons->GetPersonHeShe(other, memberFirst));
  f.SetValue("%HisHer%", FPersons->GetPersonHisHer(other, memberFirst + "'s"));
  f.SetValue("%HimHer%", FPersons->GetPersonHimHer(other));
  const TPensionAccount* pension = aPerson.RetirePerson() ? aPerson.RetirePerson()->Pension() : nullptr;
  const std::string planShort = pmax_letter::PlanNameShort(pension ? pension->ActName(false) : std::string());
  f.SetValue("%PensionPlanNameShort%", planShort);
  f.SetValue("%Pg4Plan%", pmax_letter::Pg4PlanWord(planShort));
  f.SetValue("%Option1Name%", option1.Name());
  f.SetValue("%Option1IncomeBoth%", pmax_letter::MoneyText(option1.MonthlyValue()));
  f.SetValue("%Option1IncomeClient%", pmax_letter::MoneyText(option1.ClientValue()));
  f.SetValue("%Option1IncomeSpouse%", pmax_letter::MoneyText(option1.SpouseValue()));
  const bool option1Survivor = option1.SpouseValue() > Currency();
  f.SetValue("%Option1SurvivorBenefitIncomeDescrip%",
             f.Literal(option1Survivor
                           ? "and provides a lower survivor benefit option, and use life insurance to provide the "
                             "same after-tax income for %SpouseName% should %HeShe% outlive you"
                           : "without the survivor benefit option, and use life insurance to provide %SpouseName% "
                             "with an income should %HeShe% outlive you"));
  f.SetValue("%HigherBenefitText%",
             option1Survivor ? "higher survivor benefit income" : "lifetime income for your spouse");
  f.SetValue("%Option2Name%", option2.Name());
  f.SetValue("%Option2IncomeBoth%", pmax_letter::MoneyText(option2.MonthlyValue()));
  f.SetValue("%Option2IncomeBothReduce%", pmax_letter::MoneyText(selected.MonthlyCost));
  f.SetValue("%Option2IncomeClient%", pmax_letter::MoneyText(option2.ClientValue()));
  f.SetValue("%Option2IncomeSpouse%", pmax_letter::MoneyText(option2.SpouseValue()));
  f.SetValue("%TaxRate%", pmax_letter::PercentText(engine.TaxBracket()));
  const Currency gridPreTax = pmax_letter::Times(option2.SpouseValue(), m);
  f.SetValue("%GridOption2PreTaxIncome%", pmax_letter::MoneyText(gridPreTax));
  f.SetValue("%GridOption2AfterTaxIncome%",
             pmax_letter::MoneyText(pmax_letter::AfterTax(gridPreTax, engine.TaxBracket())));
  if (engine.AnnutizeAct()) {
    f.SetValue("%GridPreTaxAnnuity%", pmax_letter::MoneyText(pmax_letter::Times(need.MonthlyPreTaxAnnuity, m)));
    f.SetValue("%ExclusionRatio%", pmax_letter::PercentText(need.ExclusionRatio));
    f.SetValue("%GridAfterTaxAnnuity%",
               pmax_letter::MoneyText(pmax_letter::Times(need.MonthlyAfterTaxAnnuityWithExclusion, m)));
    f.SetValue("%GridAfterTaxAnnuityNoExlcusion%",
               pmax_letter::MoneyText(pmax_letter::Times(need.MonthlyAfterTaxAnnuityNoExclusion, m)));
    f.SetValue("%ExclusionExpireDate%", FormatDateTime("mmmm yyyy", need.ExclusionExpireDate));
    const bool notIncluded = need.SpouseMonths.IsEmpty() ||
                             need.ExclusionExpireDate >= need.SpouseMonths[need.SpouseMonths.Count() - 1]->Date;
    f.SetValue("%GridAfterTaxAnnuityNoExclusionNotIncluded%",
               notIncluded ? ", which is not included in the values below" : "");
  }
  f.SetValue("%SideFundROR%", pmax_letter::PercentText(engine.PayoutMethod() == pmpmInterest ? engine.ManualPayoutRate()
                                                                                             : engine.SideFundRate()));
  f.SetValue("%SideFundFinalBalance%", pmax_letter::MoneyText(need.FinalSideFundBalance()));
  f.SetValue("%SpouseEndingAge%", std::to_string(static_cast<int>(need.SpouseFinalAge())));
  const bool popsUp = option2.ClientValuePopsUpToPrimary();
  f.SetValue("%Pg4Option2ClientCostDescrtip%",
             popsUp ? "your monthly income will return to the higher premium value (but you will not be allowed to "
                      "select a different beneficiary)"
                    : "the income does not return to the original value\xE2\x80\x94you still have to "
                      "\xE2\x80\x9Cpay for\xE2\x80\x9D having selected the survivor benefit option");
  f.SetValue("%LifetimeCost%", pmax_letter::MoneyText(selected.LifetimeCost));
  f.SetValue("%HigherHighest%", option1.IsHighestMonthlyValue() ? "the highest" : "a higher");
  f.SetValue("%AndIfYouOutlive%", popsUp ? ""
                                         : "\xE2\x80\x94" "and if you outlive your spouse, your income will remain at "
                                           "this reduced amount for the rest of your life");
}

void TdmPMaxPrinting::FillPages1To5(TPMaxPerson& aPerson, TPMaxContent& aContent) {
  TPMaxLetterFormatter& f = FFormatter;
  const TClientSpouse cs = aPerson.CS();
  const TDBActBaseOption& option1 = *aPerson.Option1;
  const TDBActBaseOption& option2 = *aPerson.Option2;
  const TPMaxLifeInsOption& selected = *aPerson.Options().SelectedOption();
  TDBPensionMax& engine = aPerson.PensionMax();
  const std::string body = pmax_letter::kBodyFont;

  aContent.Pg1_Copy = f.Plain("Dear %Salutation%,%ParaBreak%" + FTexts.Pg1Intro + "%ParaBreak%" + FTexts.Pg1Strategy +
                              "%ParaBreak%Please let us know if you have any questions after reviewing this "
                              "information.%ParaBreak%Sincerely,%ParaBreak%%LineBreak%%LineBreak%%ContactInfo%");
  aContent.Pg2_Header = "Rationale for Selecting a Retirement Strategy";
  aContent.Pg2_CopyA = FTexts.Pg2CopyA;
  aContent.Pg2_CopyB = f.Plain(FTexts.Pg2CopyB);
  for (const std::string& objective : FTexts.Pg2Objectives) FPg2Objectives.Add(cs, f.Rich(objective));
  aContent.Pg3_Header = f.Rich("The Survivor Benefit Option Versus %PensionMaxName%");
  aContent.Pg3_CopyA = f.Rich(body +
                              "As you consider retirement, you are faced with a very important choice: (1) You may "
                              "choose %Option2Name% with a lower benefit for you but a %HigherBenefitText%, or (2) "
                              "you may choose %Option1Name%, which maximizes your monthly income "
                              "%Option1SurvivorBenefitIncomeDescrip%.</Font>");
  aContent.Pg3_SubHeader = "Comparison of Two Retirement Strategies";
  aContent.Pg3_CopyB = f.Rich(body +
                              "Let\xE2\x80\x99s compare two retirement income strategies, summarized below, that can "
                              "provide %SpouseName% with a lifetime income.</Font>");

  aContent.PensionMaxName = FPMConfig->LongName();
  const TDBAccount* act = engine.DBAct();
  aContent.PensionHasCOLA = act && act->HasCOLA();
  aContent.UsesSideFund = aPerson.UsesSideFund();
  aContent.Option1Name = option1.Name();
  aContent.Option1IncomeBoth = option1.MonthlyValue();
  aContent.Option1IncomeClient = option1.ClientValue();
  aContent.Option1IncomeSpouse = option1.SpouseValue();
  aContent.Option1LifeIns = selected.InsNeeded.TotalInsurance();
  aContent.Option1SpouseHasIncome = option1.SpouseValue() > Currency();
  aContent.Option2Name = option2.Name();
  aContent.Option2IncomeBoth = option2.MonthlyValue();
  aContent.Option2IncomeClient = option2.ClientValue();
  aContent.Option2IncomeSpouse = option2.SpouseValue();
  aContent.LifeInsInvestDescrip = pmax_letter::InvestDescrip(engine.PayoutMethod(), engine);
  aContent.LifeInsMonthyIncome = engine.AnnutizeAct() ? selected.InsNeeded.MonthlyPreTaxAnnuity : Currency();

  aContent.Pg4_Header = "Evaluating the Survivor Benefit Option Against Private Life Insurance";
  aContent.Pg4_LeftOpening = f.Rich(
      "If you select %Option2Name% and %SpouseName% outlives you, the %PensionPlanNameShort% is estimated to "
      "provide %SpouseName% with %Option2IncomeSpouse% each month.");
  aContent.Pg4_LeftBody = f.Rich(FTexts.Pg4LeftBody);
  const std::string spouseName = f.Value("%SpouseName%");
  const bool spouseNamed = !SameText(spouseName, pmax_letter::kYourSpouse);
  // The name goes in as a value, so that it prints as typed.
  f.SetValue("%Pg4CenterName%", spouseNamed ? spouseName : ToProperCase(pmax_letter::kYourSpouse));
  aContent.Pg4_Center = f.Rich("Ensure Monthly Income for %Pg4CenterName%");
  aContent.Pg4_RightOpening = f.Rich("The %PensionMaxName% Strategy turns to the private market to provide similar "
                                     "benefits.");
  aContent.Pg4_RightBody = f.Rich(FTexts.Pg4RightBody);
  aContent.Pg4_BtmCopy = f.Rich(
      "<Font Name=%FontBodyName%,Size=%FontBodySize%,Color=%PenMaxColor%>Although %PensionMaxName% may be an "
      "excellent option for some retirees, it isn\xE2\x80\x99t for everyone. <bold>You and your financial "
      "professional should carefully consider the following factors before selecting this strategy.</bold></Font>");
  aContent.Pg4_Disclaimer = f.Plain(FTexts.Pg4Disclaimer);
  aContent.pg4_Circle1 = f.Rich("The age and projected life expectancy of you and %SpouseName%");
  aContent.pg4_Circle2 = f.Rich(
      "The cost of taking %Option2Name% over %Option1Name%, not only for the first month but also over your life "
      "expectancy, with consideration of cost-of-living adjustments");
  aContent.pg4_Circle3 = "Any health insurance or other plan-related benefits tied to the pension";
  aContent.pg4_Circle4 = "Your tax bracket and financial situation";
  aContent.pg4_Circle5 = "Your health and insurability";

  aContent.Pg5_Header = f.Plain("%PensionMaxName%\r\nAdvantages, Disadvantages, and Risks");
  aContent.Pg5_Body = f.Plain(
      "Before we crunch the numbers to analyze the long-term financial consequences of both options, let\xE2\x80\x99s "
      "consider the advantages and disadvantages of the %PensionMaxName% Strategy.");
  aContent.Pg5_AdvHeader = "Advantages";
  for (const std::string& line : FTexts.Pg5Advantages) FPg5Advantages.Add(cs, f.Rich(line));
  aContent.Pg5_DisHeader = "Disadvantages";
  for (const std::string& line : FTexts.Pg5Disadvantages) FPg5Disadvantages.Add(cs, f.Rich(line));
  aContent.Pg5_RisksHeader = "Risks";
  for (const std::string& line : FTexts.Pg5Risks) FPg5Risks.Add(cs, f.Rich(line));
}

void TdmPMaxPrinting::FillPage6Texts(TPMaxContent& aContent) {
  TPMaxLetterFormatter& f = FFormatter;
  const std::string notation = pmax_letter::kNotationFont;
  aContent.Pg6_Header = "The Cumulative Costs of the Survivor Benefit Option";
  aContent.Pg6_BodyA = f.Rich(
      "Selecting %Option2Name% instead of %Option1Name% reduces your monthly income from %Option1IncomeBoth% to "
      "%Option2IncomeBoth%. The income difference may not seem significant, but let\xE2\x80\x99s look at what this "
      "difference might cost you over the course of your retirement.");
  aContent.Pg6_SubHeader = "Detailed Cost Analysis ";
  aContent.Pg6_BodyB = f.Rich("Cost Analysis for Selecting %Option2Name% Rather Than %Option1Name%");
  aContent.Pg6_LeftBody = f.Rich(notation + FTexts.Pg6LeftBody + "</Font>");
  aContent.Pg6_LeftFooter = f.Rich(
      notation +
      "The potential cumulative cost of taking the option with the higher beneficiary income over your life "
      "expectancy is <bold>%LifetimeCost%</bold>.</Font>");
}

void TdmPMaxPrinting::FillPage8AndSummary(TPMaxPerson& aPerson, TPMaxContent& aContent) {
  aContent.Pg8_Header = "Final Considerations";
  aContent.Pg8_Body = FFormatter.Plain(FTexts.Pg8Body);
  BuildCostAnalysis(aPerson, aContent);
}

void TdmPMaxPrinting::FillPage9(TPMaxContent& aContent) {
  // The custom texts print only while the adviser has them switched on; a
  // stored custom text stays in the settings either way.
  if (FPMConfig->UseCustomDisclaimer) {
    aContent.Pg9_Header = FPMConfig->CustomDisclaimerHeader;
    aContent.Pg9_Disclaiemer = FPMConfig->CustomDisclaimer;
  } else {
    aContent.Pg9_Header = TPensionMaxConfig::kDefaultDisclaimerHeader;
    aContent.Pg9_Disclaiemer = TPensionMaxConfig::DefaultDisclaimer();
  }
}

}  // namespace kivu
