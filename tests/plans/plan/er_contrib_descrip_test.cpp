#include "plans/plan/er_contrib_descrip.h"

#include <gtest/gtest.h>

#include "languages/language_list.h"
#include "languages/custom_books.h"
#include "model/contrib/retire_fund_types.h"
#include "plans/plan/er_contrib_book.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

std::string English(const TERContribDescripParams& aParams) { return TERContribEnglish().GetERContribDescription(aParams); }

TEST(ERContribDescripTest, EnglishParagraphs) {
  TContribTiers twoLayers;
  twoLayers.Add(0.03, 1.0, 0);
  twoLayers.Add(0.05, 0.5, 0);
  TContribTiers threeLayers;
  threeLayers.Assign(twoLayers);
  threeLayers.Add(0.08, 0.25, 0);
  TContribTiers oneGroup;
  oneGroup.Add(99, 1.0, 0.03);
  oneGroup.Add(99, 0.5, 0.05);

  const struct {
    const char* Name;
    TERContribDescripParams Params;
    const char* Expected;
  } cases[] = {
      {"percent", {.Percent = 3}, "The employer contributes 3% of pay."},
      {"percent and match", {.Percent = 3, .MatchPercent = 50, .MaxMatchPercent = 6},
       "The employer contributes 3% of pay; and matches 50% of the first 6% of the employee's contribution."},
      {"two matching tiers", {.TierMethod = etmPercentMatching, .Tiers = &twoLayers},
       "The employer matches 100% of the employee's contribution up to 3% of pay and 50% of their contribution "
       "between 3% and 5% of pay."},
      {"three matching tiers", {.TierMethod = etmPercentMatching, .Tiers = &threeLayers},
       "The employer matches (a) 100% of the employee's contribution up to 3% of pay, (b) 50% of the employee's "
       "contribution between 3% and 5% and (c) 25% of their contribution between 5% and 8% of pay."},
      {"profit sharing, double", {.ProfitSharing = 5, .ProfitSharingSSOption = depsssimDouble},
       "The employer contributes 5% profit sharing for income below the annual Social Security Wage Base (SSWB) "
       "and 10.00% for income above the SSWB."},
      {"profit sharing, double capped by 5.7", {.ProfitSharing = 6, .ProfitSharingMaxDollar = 2500,
                                                 .ProfitSharingSSOption = depsssimDouble},
       "The employer contributes 6% profit sharing for income below the annual Social Security Wage Base (SSWB) "
       "and 11.70% for income above the SSWB (up to $2,500 per year)."},
      {"dollar without a frequency", {.DollarContrib = 50}, ""},
      {"dollar, three items", {.Percent = 2.5, .DollarContrib = 1250, .MatchPercent = 100, .MaxMatchDollar = 75,
                               .DollarContribFreq = edcfLastOfQuarter},
       "The employer (1) contributes 2.5% of pay; (2) contributes $1,250 the last paycheck of each quarter; and "
       "(3) matches 100% of the employee's contribution, limited to $75 per paycheck."},
      {"one YOS group", {.TierMethod = etmYOSPercentMatching, .Tiers = &oneGroup},
       "The employer matches 100% of the employee's contribution up to 3% of pay and 50% of the next 2%."},
      {"wait of a year", {.PlanWaitYears = 1},
       " The employee must have a year of service before they are eligible for participation."},
      {"Roth with pre-tax and aggregate", {.Percent = 3, .HasRoth = true, .AggregateLimit = 6,
                                            .RothMatchesWithPreTax = true, .ERDepositTiming = dedtLastContribOfYear},
       "The employer contributes 3% of pay. The employer's matching contribution includes employee's contribution "
       "to the pre-tax and Roth Account.  The aggregate limit for the employer contribution is 6% of pay. The "
       "employer's deposit occurs with the last contribution of the year."},
      {"Roth match and annual limit", {.Percent = 3, .HasRoth = true, .RothMatchPercent = 50, .RothMaxPercent = 4,
                                        .CustomERAnnualLimit = 5000, .PlanWaitYears = 2.5},
       "The employer contributes 3% of pay.  For the Roth account, the employer matches 50% of the first 4% of "
       "the employee's contribution. The employer contribution has an annual limit of $5,000. The employee must "
       "have 2.5 years of service before they are eligible for participation."},
  };
  for (const auto& c : cases) EXPECT_EQ(English(c.Params), c.Expected) << c.Name;
}

TEST(ERContribDescripTest, TierPhrasesByMethod) {
  TERContribEnglish english;
  bool starts = true;
  TContribTiers salary;
  salary.Add(50000, 0.02, 0);
  salary.Add(-1, 0.04, 0);
  EXPECT_EQ(english.TiersPhrase(salary, etmSalary, false, starts),
            "contributes 2% of the first $50,000 of annual income and 4% of income above $50,000");
  EXPECT_FALSE(starts);
  TContribTiers age;
  age.Add(35.5, 0.01, 0);
  age.Add(50, 0.02, 0);
  age.Add(-1, 0.03, 0);
  EXPECT_EQ(english.TiersPhrase(age, etmAge, false, starts),
            "contributes (a) 1% of income for employees 35.5 and younger, (b) 2% of the income between 35.5 and 50 "
            "and (c) 3% of the income for employees who are 50 years old and older");
  TContribTiers yos;
  yos.Add(1, 0.01, 0);
  yos.Add(99, 0.02, 0);
  EXPECT_EQ(english.TiersPhrase(yos, etmYOS, false, starts),
            "contributes 1% of income for employees with less than a year of service (YOS) and 2% of income after 1 "
            "YOS");
  EXPECT_EQ(english.TiersPhrase(yos, etmNone, false, starts), "");

  TContribTiers groups;
  groups.Add(1, 0, 0.03);
  groups.Add(5, 1.0, 0.03);
  groups.Add(5, 0.5, 0.05);
  groups.Add(99, 1.0, 0.06);
  EXPECT_EQ(english.TiersPhrase(groups, etmYOSPercentMatching, false, starts),
            "For the first year of service (YOS) the employer matches  none of the employee contributions; for "
            "employees who have between 1 and 5 YOS the employer matches 100% of the employee's contribution up to "
            "3% of pay and 50% of the next 2%; and for employees with 5 or more YOS the employer matches 100% of the "
            "employee's contribution up to 6% of pay");
  EXPECT_TRUE(starts);
  TERContribDescripParams params{.TierMethod = etmYOSPercentMatching, .Tiers = &groups};
  EXPECT_EQ(English(params).substr(0, 40), "For the first year of service (YOS) the ");
  params.Percent = 1;
  EXPECT_EQ(English(params).substr(0, 50), "The employer contributes 1% of pay; and for the fi");
}

TEST(ERContribDescripTest, SmallPhrases) {
  TERContribEnglish english;
  TERContribSpanish spanish;
  EXPECT_EQ(english.ListJoiner({"A"}), "A.");
  EXPECT_EQ(english.ListJoiner({"A", "B"}), "A; and B.");
  EXPECT_EQ(spanish.ListJoiner({"A", "B", "C"}), "(1) A; (2) B; y (3) C.");
  EXPECT_EQ(english.YearsOfEmployment(1), "after one year of employment");
  EXPECT_EQ(spanish.YearsOfEmployment(2), "después de 2 años de empleo");
  EXPECT_EQ(spanish.MatchingPhrase(50, 0, 0), "iguala con un 50% de contribución del empleador");
  EXPECT_EQ(spanish.MatchingPhrase(50, 6, 100),
            "iguala con un 50% al primer 6% de contribución del empleador, con un límite de $100 por sueldo");
  EXPECT_EQ(ERPercentText(2.5), "2.5%");
  EXPECT_EQ(ERNumberText(10), "10");
  EXPECT_EQ(ERMoneyText(1234567.4), "$1,234,567");
}

TEST(ERContribDescripTest, ProfitSharingClassesAreToldInEnglishOnly) {
  TDCProfitSharingEmployerClasses classes;
  classes.Add("Managers", 5);
  TERContribDescripParams params{.ProfitSharingClasses = &classes};
  EXPECT_EQ(English(params), "The employer contributes 5.00% to the employee class Managers.");
  classes.Add("Staff", 3);
  classes.Add("Temps", 1);
  EXPECT_EQ(English(params),
            "The employer contributes profit sharing to following classes of employees:  5.00% to Managers, 3.00% to "
            "Staff and 1.00% to Temps.");
  EXPECT_EQ(TERContribSpanish().GetERContribDescription(params), "");
}

class ERContribBookTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterERContribCustomBook();
    SetReportCustomBookFinder([this](const std::string& aName) {
      TCustomBook* book = CustomBooks().FindBook(aName);
      if (book) book->SetLanguage(FLanguage);
      return book;
    });
  }
  void TearDown() override { SetReportCustomBookFinder(nullptr); }
  int FLanguage = kDefaultLanguageID;
};

TEST_F(ERContribBookTest, BookFollowsTheActiveLanguage) {
  auto* book = dynamic_cast<TERContribBook*>(CustomBooks().FindBook("ercontribdescrip"));
  ASSERT_NE(book, nullptr);
  FLanguage = kSpanishLanguageID;
  EXPECT_EQ(&ActiveERContribBook(), book);
  EXPECT_EQ(book->NoERContrib(), "Ninguno");
  EXPECT_EQ(book->GetERContribDescription({.Percent = 3}), "El empleador contribuye 3% del pago.");
  FLanguage = kDefaultLanguageID;
  EXPECT_EQ(ActiveERContribBook().NoERContrib(), "None");
  FLanguage = 7;  // any other language is English
  EXPECT_EQ(ActiveERContribBook().NoERContrib(), "None");
}

TEST_F(ERContribBookTest, PlanParagraphWithTheBlankRule) {
  TDCPlan plan;
  EXPECT_EQ(plan.GetERContribDescrip("None", false), "None");
  EXPECT_EQ(plan.GetERContribDescrip("None", true), "");
  FLanguage = kSpanishLanguageID;
  EXPECT_EQ(plan.GetERContribDescrip("None", false), "Ninguno");
  FLanguage = kDefaultLanguageID;

  plan.ERContrib().ProfitSharing().SetMethod(epsmEmployeeClass);
  plan.ERContrib().ProfitSharing().EmployeeClasses().Add("Staff", 4);
  plan.ERContrib().ProfitSharing().EmployeeClasses().Add("Managers", 6);
  EXPECT_EQ(plan.GetERContribDescrip("Managers", false), "The employer contributes 6% profit sharing.");
  EXPECT_EQ(plan.GetERContribDescrip("None", false),
            "The employer contributes profit sharing to following classes of employees:  4.00% to Staff and 6.00% "
            "to Managers.");
  plan.SetQualifyingYears(2);
  plan.ERContrib().SetMatchPercent(100);
  plan.ERContrib().SetMatchMaxPercent(3);
  EXPECT_EQ(plan.GetERContribDescrip("Clerks", false),
            "The employer matches 100% of the first 3% of the employee's contribution. The employee must have 2 "
            "years of service before they are eligible for participation.");
}

TEST_F(ERContribBookTest, ScriptFunctionDescribesASimpleModel) {
  EXPECT_EQ(GetERContribDescription(0, 0, 0, 0, 0, false), "None");
  EXPECT_EQ(GetERContribDescription(0, 0, 0, 0, 0, true), "");
  EXPECT_EQ(GetERContribDescription(20, 0, 50, 6, 0, false),
            "The employer contributes $20 per paycheck; and matches 50% of the first 6% of the employee's "
            "contribution.");
}

}  // namespace
}  // namespace kivu
