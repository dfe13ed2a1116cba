// The client letter over a calculated Pension Max model of a real
// projection: who is printed, the variables and wordings, the tables, the
// disclaimer, and the pipelines the letter templates read.
#include "calculators/pension_max/print/pmax_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "calculators/pension_max/print/pmax_letter_fixture.h"
#include "calculators/pension_max/print/pmax_letter_words.h"
#include "calculators/pension_max/print/pmax_shown_text.h"
#include "plans/plan/pension_plan.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

using pmax_test::kJoint100;
using pmax_test::kJoint50;
using pmax_test::kSingle;
using pmax_test::PMaxLetter;
using pmax_test::Shown;
using pmax_test::ShownBold;

bool Has(const std::string& aText, const std::string& aPart) { return aText.find(aPart) != std::string::npos; }

std::string StringField(report::Pipeline& aPipe, int aRecord, const char* aField) {
  aPipe.SetRecordIndex(aRecord);
  return aPipe.GetFieldValue(aField).AsString();
}

int IntField(report::Pipeline& aPipe, int aRecord, const char* aField) {
  aPipe.SetRecordIndex(aRecord);
  return static_cast<int>(aPipe.GetFieldValue(aField).AsInteger());
}

TEST_F(PMaxLetter, PipelinesHoldNothingBeforeTheFirstPreparationOrWithoutAPrintablePerson) {
  for (report::Pipeline* pipe : Letter->Pipelines())
    EXPECT_EQ(pipe->RecordCount(), SameText(pipe->Name(), "plPenMaxConfig") ? 1 : 0) << pipe->Name();
  // Not calculated: no options, no record.
  Prepare({csClient, csSpouse});
  for (report::Pipeline* pipe : Letter->Pipelines())
    EXPECT_EQ(pipe->RecordCount(), SameText(pipe->Name(), "plPenMaxConfig") ? 1 : 0) << pipe->Name();
  Calculate(csClient, kSingle, kJoint100);
  Prepare({});
  EXPECT_EQ(Pipe("plPenMaxContent").RecordCount(), 0);
  EXPECT_TRUE(Pipe("plPenMaxContent").GetFieldValue("CS_ID").IsEmpty());
}

TEST_F(PMaxLetter, OnlyThePersonsAskedForArePreparedTheClientFirst) {
  Calculate(csClient, kSingle, kJoint100);
  Calculate(csSpouse, kSingle, kJoint100);
  Prepare({csClient});
  ASSERT_EQ(Letter->Data().size(), 1u);
  EXPECT_EQ(Content().CS, csClient);
  EXPECT_EQ(Letter->Pg2Objectives().Count(), 7);
  for (const TPMaxPersonString* line : Letter->Pg2Objectives()) EXPECT_EQ(line->CS, csClient);
  // The spouse is the other person only.
  EXPECT_EQ(Var("%SpouseName%"), "Bob");
  EXPECT_EQ(Var("%ClientName%"), "Ann Smith");

  Prepare({csSpouse, csClient});
  ASSERT_EQ(Letter->Data().size(), 2u);
  EXPECT_EQ(Content(0).CS, csClient);
  EXPECT_EQ(Content(1).CS, csSpouse);
  report::Pipeline& objectives = Pipe("plPenMaxPg2Objectives");
  ASSERT_EQ(objectives.RecordCount(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(IntField(objectives, i, "CS_ID"), i < 7 ? 0 : 1);
    EXPECT_EQ(StringField(objectives, i, "letter"), std::string(1, static_cast<char>('a' + i % 7)));
  }
  EXPECT_EQ(Pipe("plPenMaxPg5Adv").RecordCount(), 10);
  EXPECT_EQ(Pipe("plPenMaxPg5Dis").RecordCount(), 4);
  EXPECT_EQ(Pipe("plPenMaxPg5Risks").RecordCount(), 4);
  EXPECT_EQ(Pipe("plPenMaxCostAnalysisItems").RecordCount(), 22);
  EXPECT_EQ(IntField(Pipe("plPenMaxPerson"), 1, "CS_ID"), 1);
  EXPECT_EQ(Letter->PrintingPerson(), csSpouse);
  // Prepared again: nothing accumulates.
  Prepare({csClient, csSpouse});
  EXPECT_EQ(Pipe("plPenMaxPg2Objectives").RecordCount(), 14);
  EXPECT_EQ(Pipe("plPenMaxPerson").RecordIndex(), 0);
  EXPECT_EQ(Letter->PrintingPerson(), csClient);
}

TEST_F(PMaxLetter, SalutationNamesAndPronouns) {
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  EXPECT_TRUE(Shown(Content().Pg1_Copy).starts_with("Dear Mrs. Smith,\n\n")) << Shown(Content().Pg1_Copy);
  EXPECT_EQ(Var("%HeShe%"), "he");
  EXPECT_FALSE(std::regex_search(Shown(Content().Pg4_LeftBody), std::regex("%[A-Za-z0-9_]+%")));
  EXPECT_TRUE(Has(Shown(Content().Pg4_LeftBody), "if he outlives you"));
  EXPECT_EQ(Shown(Content().Pg4_Center), "Ensure Monthly Income for Bob");

  Names.Persons[0].Salutation = "  ";
  Names.Persons[1].First.clear();
  Prepare();
  EXPECT_TRUE(Shown(Content().Pg1_Copy).starts_with("Dear Ann,\n\n"));
  EXPECT_EQ(Var("%SpouseName%"), "your spouse");
  EXPECT_TRUE(Has(Shown(Content().Pg4_LeftOpening), "your spouse outlives you"));
  EXPECT_EQ(Shown(Content().Pg4_Center), "Ensure Monthly Income for Your Spouse");
}

// The letter is signed by the adviser the reports name, with that adviser's
// contacts, and by nobody's empty line when no one has a name.
TEST_F(PMaxLetter, TheLetterIsSignedByTheReportsAdviser) {
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  EXPECT_TRUE(Shown(Content().Pg1_Copy).ends_with("Sincerely,\n\n\n\nRobin Vale, CFP\n555-0100"))
      << Shown(Content().Pg1_Copy);
  EXPECT_EQ(Var("%AdvisorName%"), "Robin Vale");
  Names.Adviser.clear();
  Names.Contacts.clear();
  Prepare();
  EXPECT_TRUE(Shown(Content().Pg1_Copy).ends_with("Sincerely,\n\n\n\n")) << Shown(Content().Pg1_Copy);
}

TEST_F(PMaxLetter, AClientNameHoldingMarkupPrintsAsTyped) {
  Calculate(csClient, kSingle, kJoint100);
  for (const std::string name : {"A&B <Co>", "<Bold>X</Bold>"}) {
    SCOPED_TRACE(name);
    Names.Persons[1].First = name;
    Prepare();
    // A text with tags, one without, and a list line.
    EXPECT_TRUE(Has(Shown(Content().Pg3_CopyB), "provide " + name + " with a lifetime income"));
    EXPECT_TRUE(Has(Shown(Content().Pg4_LeftOpening), name + " outlives you"));
    EXPECT_TRUE(Has(Shown(Content().Pg8_Body), "providing income for " + name));
    EXPECT_TRUE(Has(Shown(Letter->Pg2Objectives()[2]->Descrip), "income to " + name + " (or"));
    EXPECT_FALSE(ShownBold(Content().Pg4_LeftOpening, "X"));
  }
}

TEST_F(PMaxLetter, PlanNameShortAndThePlanWordOfPage4) {
  struct Case {
    const char* Name;
    const char* Short;
    const char* PlanWord;
  };
  for (const Case c : {Case{"County Plan (Tier II)", "County Plan", ""}, Case{"County Pension", "County Pension", "plan "},
                       Case{"(Tier II) Plan", "(Tier II) Plan", ""}}) {
    SCOPED_TRACE(c.Name);
    Act(csClient).Plan()->SetAllowCustomNaming(true);
    Act(csClient).SetCustomPlanName(c.Name);
    Calculate(csClient, kSingle, kJoint100);
    Prepare();
    EXPECT_EQ(Var("%PensionPlanNameShort%"), c.Short);
    EXPECT_EQ(Var("%Pg4Plan%"), c.PlanWord);
    EXPECT_TRUE(Has(Shown(Content().Pg4_LeftBody), std::string("the ") + c.Short + " " + c.PlanWord + "document"));
  }
}

TEST_F(PMaxLetter, WordingsFollowOption1sSurvivorIncome) {
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  EXPECT_FALSE(Content().Option1SpouseHasIncome);
  EXPECT_TRUE(Has(Shown(Content().Pg3_CopyA), "maximizes your monthly income without the survivor benefit option"));
  EXPECT_EQ(Var("%HigherBenefitText%"), "lifetime income for your spouse");
  EXPECT_EQ(Var("%AndIfYouOutlive%"),
            "\xE2\x80\x94"  // an em dash
            "and if you outlive your spouse, your income will remain at this reduced amount for the rest of your "
            "life");
  EXPECT_TRUE(Has(Shown(Content().Pg4_RightBody), "the income does not return to the original value"));

  Calculate(csClient, kJoint50, kJoint100);
  Prepare();
  EXPECT_TRUE(Content().Option1SpouseHasIncome);
  EXPECT_TRUE(Has(Shown(Content().Pg3_CopyA), "and provides a lower survivor benefit option, and use life insurance "
                                             "to provide the same after-tax income for Bob should he outlive you"));
  EXPECT_EQ(Var("%HigherBenefitText%"), "higher survivor benefit income");
}

// The letter's body font is "Calibri Light" unless the adviser chose
// another: the body prints in Carlito's light weight, the name of two words
// kept whole; a face the adviser picks prints in it or its stand-in.
TEST_F(PMaxLetter, TheBodyPrintsInTheChosenFaceLightByDefault) {
  // A run of the body text in that face and weight (the style's quotes
  // escaped in the HTML).
  const auto inFace = [](const std::string& aHtml, const std::string& aFamily, int aWeight) {
    return std::regex_search(aHtml, std::regex("font-family:&#39;" + aFamily + "&#39;;[^\"]*font-weight:" +
                                               std::to_string(aWeight) + ";"));
  };
  ASSERT_EQ(Config->BodyFont.Name(), "Calibri Light");
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  EXPECT_TRUE(inFace(Content().Pg3_CopyA, "Carlito", 300)) << Content().Pg3_CopyA;
  struct Case {
    const char* Chosen;
    const char* Printed;
  };
  for (const Case& c : {Case{"Segoe UI", "Open Sans"}, Case{"Times New Roman", "Liberation Serif"}}) {
    Config->BodyFont.SetName(c.Chosen);
    Prepare();
    EXPECT_TRUE(inFace(Content().Pg3_CopyA, c.Printed, 400)) << c.Chosen << "\n" << Content().Pg3_CopyA;
  }
  Config->BodyFont.SetName("Calibri Light");
}

// Ann's plan with a 100 % survivor option whose payout rises back to the
// single life when the survivor dies first.
constexpr int kPopupPlanID = 603;
constexpr char kPopup[] = "Joint 100% Pop-Up";

TEST_F(PMaxLetter, APopUpOption2ReturnsToTheHigherValue) {
  SetPensionPlanLookup([](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
    if (aPlanID != kPopupPlanID) return nullptr;
    auto plan = std::make_unique<TDBPlan>();
    plan->SetPlanID(aPlanID);
    plan->SetPlanName("County Pension");
    TDBCrediting* rule = plan->Crediting().Add();
    rule->SetCreditingMethod(dbcmYOSFlat);
    rule->SetFASYears(3);
    rule->AddYOSCrediting(40, 2);
    TDBPlanOption* o = plan->Options().Add(1, 1, kPopup, "", -1, 100, dbspmReducedOption, 0, false);
    o->Table().SetRequiresSpouseDOB(false);
    o->Table().ClientAges() = {60, 70};
    o->Table().Grid() = {{0.78f}, {0.78f}};
    return plan;
  });
  Person(csClient).SetOnGetPensionPlanType([](TRetirePerson&, int, bool& aAssigned, TPensionPlanType& aType) {
    aAssigned = true;
    aType = pptDB;
  });
  Person(csClient).SetPlanID(kPopupPlanID);
  ASSERT_TRUE(Option(kPopup));
  ASSERT_TRUE(Option(kPopup)->ClientValuePopsUpToPrimary());
  Calculate(csClient, kSingle, kPopup);
  Prepare();
  ASSERT_EQ(Letter->Data().size(), 1u);
  EXPECT_EQ(Var("%AndIfYouOutlive%"), "");
  EXPECT_TRUE(Has(Shown(Content().Pg4_RightBody), "your monthly income will return to the higher premium value"));
  EXPECT_TRUE(Has(Shown(Content().Pg8_Body), "per month. That is the plan"));
  EXPECT_EQ(Letter->CostAnalysisItems()[6]->Value1, "Spouse's Life");
}

TEST_F(PMaxLetter, TheInvestmentTextStatesTheRateTheAdviserEntered) {
  struct Case {
    TPM_ManualPayoutMethod Method;
    double Rate;
    const char* Text;
  };
  for (const Case c : {Case{pmmpmAnnuitizeDollarPerMonth, 5, "$5 per thousand per month"},
                       Case{pmmpmAnnuitizePercentPerYear, 6.5, "6.5% payout per year"},
                       Case{pmmpmInterest, 4, "a 4% rate of return per year"}}) {
    SCOPED_TRACE(c.Text);
    Calculate(csClient, kSingle, kJoint100, c.Method, c.Rate);
    Prepare();
    EXPECT_EQ(Content().LifeInsInvestDescrip, c.Text);
  }
}

TEST_F(PMaxLetter, ColumnNumbersOfTheCashFlowTable) {
  // Annuitizing, option 1 with survivor income, a side fund.
  Calculate(csClient, kJoint50, kJoint100, pmmpmAnnuitizePercentPerYear, 5, Currency(100000));
  Prepare();
  ASSERT_TRUE(Content().UsesSideFund);
  EXPECT_EQ(Var("%Pg7_LowerIncomeColumns%"), "6 through 7");
  EXPECT_EQ(Var("%Pg7_PMaxResereFundColumns%"), "8 through 11");
  EXPECT_EQ(Var("%Pg7_PMaxColumColumns%"), "Columns 5 through 11");

  // The interest method without survivor income.
  Calculate(csClient, kSingle, kJoint100, pmmpmInterest, 5);
  Prepare();
  EXPECT_EQ(Var("%Pg7_PMaxResereFundColumns%"), "5 through 8");
  EXPECT_EQ(Var("%Pg7_PMaxColumColumns%"), "Columns 5 through 8");
  EXPECT_EQ(Letter->Pg7YearsAnnuity().Count(), 0);
  EXPECT_GT(Letter->Pg7YearsInterest().Count(), 20);
  int reserveBullets = 0;
  for (const TPMaxPersonString* line : Letter->Pg7ColumnDescrip())
    reserveBullets += Has(Shown(line->Descrip), "Columns 5 through 8 relate to the Reserve Fund. This account is used "
                                                "to invest the life insurance proceeds") ? 1 : 0;
  EXPECT_EQ(reserveBullets, 1);
}

TEST_F(PMaxLetter, EachYearsAnnuitizeEventsAreWordedForThatYear) {
  Calculate(csClient, kSingle, kJoint100, pmmpmAnnuitizePercentPerYear, 6, Currency(100000));
  Prepare();
  ASSERT_GE(Letter->Pg7YearAnnuityEvents().Count(), 1);
  const TPMaxYearEvent& first = *Letter->Pg7YearAnnuityEvents()[0];
  const TPMaxSpouseAnnuitizeEvent& e =
      *Member().Options().SelectedOption()->InsNeeded.SpouseAvgMonthly[first.YearID]->AnnuityEvents[0];
  EXPECT_EQ(first.Descrip, pmax_letter::AnnuityEventText(e, pmpmAnnuitizePercentPerYear, false, "Reserve"));
  EXPECT_TRUE(Has(first.Descrip, ", paying out 6% of the account balance per year with an Exclusion Ratio of "))
      << first.Descrip;
}

TEST_F(PMaxLetter, AnnualGridValuesAreTwelveTimesTheMonthlyOnes) {
  Calculate(csClient, kSingle, kJoint100, pmmpmAnnuitizePercentPerYear, 6, Currency(100000));
  Prepare();
  const std::string monthlyEvent = Letter->Pg7YearAnnuityEvents()[0]->Descrip;
  const TPMaxSpouseAnnuitizeEvent& e =
      *Member().Options().SelectedOption()->InsNeeded.SpouseYears[0]->AnnuityEvents[0];
  EXPECT_EQ(Var("%GridAnnualMonthly%"), "monthly");
  EXPECT_EQ(Var("%GridOption2PreTaxIncome%"), pmax_letter::MoneyText(Member().Option2->SpouseValue()));

  Config->GridCashFlowIncomeType = pmcfitAnnual;
  Prepare();
  const std::string annualEvent = Letter->Pg7YearAnnuityEvents()[0]->Descrip;
  EXPECT_TRUE(Has(annualEvent, "The pre-tax annual payout is projected to be " +
                                   pmax_letter::MoneyText(pmax_letter::Times(e.MonthlyPreTaxPayout, 12))))
      << annualEvent;
  EXPECT_TRUE(Has(annualEvent, "after-tax payout of " + pmax_letter::MoneyText(pmax_letter::Times(
                                                            e.MonthlyAfterTaxPayoutWithExclusion, 12))));
  EXPECT_TRUE(Has(monthlyEvent, "monthly payout is projected to be " + pmax_letter::MoneyText(e.MonthlyPreTaxPayout)));
  EXPECT_EQ(Var("%GridAnnualMonthly%"), "annual");
  EXPECT_EQ(Var("%GridAnnualAvgMonthly%"), "annual");
  const Currency annualSurvivor = pmax_letter::Times(Member().Option2->SpouseValue(), 12);
  EXPECT_EQ(Var("%GridOption2PreTaxIncome%"), pmax_letter::MoneyText(annualSurvivor));
  EXPECT_EQ(Var("%GridOption2AfterTaxIncome%"), pmax_letter::MoneyText(pmax_letter::AfterTax(annualSurvivor, 25)));
  EXPECT_TRUE(Pipe("plPenMaxConfig").GetFieldValue("GridHasAnnualValues").AsBoolean());
}

TEST_F(PMaxLetter, TheSecondPersonsEventsLinkToThatPersonsYears) {
  Calculate(csClient, kSingle, kJoint100, pmmpmAnnuitizePercentPerYear, 6);
  Calculate(csSpouse, kSingle, kJoint100, pmmpmAnnuitizePercentPerYear, 6);
  Prepare({csClient, csSpouse});
  const TPMaxAnnuityYears& years = Letter->Pg7YearsAnnuity();
  int clientYears = 0;
  for (const TPMaxAnnuityYear* y : years) clientYears += y->CS == csClient ? 1 : 0;
  ASSERT_GT(clientYears, 0);
  ASSERT_LT(clientYears, years.Count());
  EXPECT_TRUE(years[clientYears - 1]->IsLastYear);
  EXPECT_TRUE(years[years.Count() - 1]->IsLastYear);
  bool spouseEvent = false;
  for (const TPMaxYearEvent* e : Letter->Pg7YearAnnuityEvents()) {
    ASSERT_LT(e->YearID, years.Count());
    spouseEvent = spouseEvent || years[e->YearID]->CS == csSpouse;
  }
  EXPECT_TRUE(spouseEvent);
  report::Pipeline& yearsPipe = Pipe("plPMaxYearsAnnuity");
  EXPECT_EQ(IntField(yearsPipe, clientYears, "YEAR_ID"), clientYears);
  EXPECT_EQ(IntField(yearsPipe, clientYears, "CS_ID"), 1);
  EXPECT_EQ(Pipe("plPMaxYearsAnnuityEvent").Master(), &yearsPipe);
  EXPECT_TRUE(Pipe("plPMaxYearsAnnuityEvent").PrintMasterWithoutDetail);
  EXPECT_FALSE(Pipe("plPMaxYearsAnnuityEvent").SkipWhenNoRecords);
}

TEST_F(PMaxLetter, AnInterestYearsTotalIsOption2sAfterTaxIncome) {
  for (TPenMaxCashFlowIncomeType type : {pmcfitAvgMonthly, pmcfitAnnual}) {
    Config->GridCashFlowIncomeType = type;
    Calculate(csClient, kJoint50, kJoint100, pmmpmInterest, 5);
    Prepare();
    ASSERT_GT(Letter->Pg7YearsInterest().Count(), 0);
    for (const TPMaxInterestYear* y : Letter->Pg7YearsInterest())
      EXPECT_LE(std::abs((y->PMaxTotalAfterTaxIncome - y->OptionAfterTax).ToDouble()), 0.01) << y->Date;
    ASSERT_GE(Letter->Pg7YearInterestEvents().Count(), 1);
    EXPECT_TRUE(std::regex_match(Letter->Pg7YearInterestEvents()[0]->Descrip,
                                 std::regex("[A-Z][a-z]+ [0-9]{4}: Deposit the life insurance proceeds of \\$[0-9,]+ "
                                            "into the Reserve Fund\\.")))
        << Letter->Pg7YearInterestEvents()[0]->Descrip;
  }
}

TEST_F(PMaxLetter, CostTableRowsAreThoseOfTheBothAliveYears) {
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  const TPMaxBothYears& both = Member().Options().SelectedOption()->InsNeeded.BothYears;
  ASSERT_GT(both.Count(), 0);
  const TPMaxCostOfOptionYears& rows = Letter->Pg6CostOfOptionYears();
  EXPECT_EQ(rows.Count(), std::min(both.Count(), 28));
  EXPECT_EQ(rows[0]->Monthly, both[0]->MonthyDiff);
  EXPECT_EQ(rows[0]->Year, both[0]->Year);
  report::Pipeline& pipe = Pipe("plPenMaxPg6CostOfOption");
  pipe.SetRecordIndex(0);
  EXPECT_EQ(pipe.GetFieldValue("monthly").AsCurrency(), both[0]->MonthyDiff);
  EXPECT_FALSE(pipe.GetFieldValue("ShowEllipsis").AsBoolean());
  pipe.SetRecordIndex(rows.Count());
  EXPECT_TRUE(pipe.GetFieldValue("Year").IsEmpty());
}

TEST_F(PMaxLetter, Page9PrintsTheCustomDisclaimerOnlyWhileItIsSwitchedOn) {
  Calculate(csClient, kSingle, kJoint100);
  Config->CustomDisclaimerHeader = "Our Terms";
  Config->CustomDisclaimer = "<p>Stale text</p>";
  Config->UseCustomDisclaimer = false;
  Prepare();
  EXPECT_EQ(Content().Pg9_Header, "Disclaimer");
  EXPECT_EQ(Content().Pg9_Disclaiemer, TPensionMaxConfig::DefaultDisclaimer());
  Config->UseCustomDisclaimer = true;
  Prepare();
  EXPECT_EQ(Content().Pg9_Header, "Our Terms");
  report::Pipeline& content = Pipe("plPenMaxContent");
  EXPECT_EQ(content.GetFieldValue("pg9_disclaimer").AsString(), "<p>Stale text</p>");
}

TEST_F(PMaxLetter, InsuranceValuesNotToBePrintedShowLinesExceptTheDeathBenefit) {
  Calculate(csClient, kSingle, kJoint100);
  TPMLifeInsValues& v = Member().Options().SelectedOption()->InsValues;
  v.LifeInsCurrLifeIns = 50000;
  v.LifeInsRetireMonthlyCost = 120;
  v.LifeInsYearsToPayAtRetire = 12.5;
  for (bool print : {true, false}) {
    SCOPED_TRACE(print);
    v.PrintLifeInsuranceValuesInReport = print;
    Prepare();
    const TPMCostAnalysisItems& items = Letter->CostAnalysisItems();
    ASSERT_EQ(items.Count(), 11);
    EXPECT_EQ(items[0]->Caption, "Pre-Retirement Death Benefit");
    for (const TPMCostAnalysisItem* item : items)
      EXPECT_EQ(item->Value2ShowLine, !print && item != items[0]) << item->Caption;
    EXPECT_EQ(items[5]->Value2, "$1,440");
    EXPECT_EQ(items[6]->Value1, "Lifetime");
    EXPECT_EQ(items[6]->Value2, "12.5 years");
    EXPECT_EQ(items[0]->Value2, pmax_letter::MoneyText(Content().Option1LifeIns));
  }
}

TEST_F(PMaxLetter, ContentAndConfigFieldsAnswerInAnyLetterCase) {
  Calculate(csClient, kSingle, kJoint100);
  Prepare();
  report::Pipeline& content = Pipe("plPenMaxContent");
  content.SetRecordIndex(0);
  EXPECT_EQ(content.GetFieldValue("OPTION1NAME").AsString(), kSingle);
  EXPECT_EQ(content.GetFieldValue("option2incomespouse").AsCurrency(), Member().Option2->SpouseValue());
  EXPECT_EQ(content.GetFieldValue("PG4_BTM_CIRCLE5").AsString(), "Your health and insurability");
  EXPECT_TRUE(content.GetFieldValue("CostAnalysis_HasInsValues").IsEmpty());
  EXPECT_TRUE(content.GetFieldValue("NoSuchField").IsEmpty());
  content.SetRecordIndex(1);
  EXPECT_TRUE(content.GetFieldValue("Option1Name").IsEmpty());
  report::Pipeline& config = Pipe("plPenMaxConfig");
  EXPECT_EQ(config.GetFieldValue("bodyfontname").AsString(), Config->BodyFont.Name());
  EXPECT_EQ(config.GetFieldValue("VLineColor").AsInteger(), 8421504);
  EXPECT_EQ(config.GetFieldValue("reservename").AsString(), "Reserve");
}

}  // namespace
}  // namespace kivu
