// The generic forms of payment of the built-in library read from the built
// container: their factors are those of the life table the program carries
// at 5% interest, their list comes out in the plan's order with its default
// options, and the scripted option follows the employer's answer on the
// member's account.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/life_expectancy/life_tables.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/plan/db_option_table.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int kSurvivorOptions = 848;
constexpr int kMirroredOffsets = 9104;
constexpr int kSignedOffsets = 9105;

// The factors worked out again from the SSA period life table (its mean
// column) at 5% a year: monthly payments at the start of each month, deaths
// spread evenly over each year of age, nobody past 120.
class LifeTableFactors {
public:
  static std::vector<double> Survival(int aAge) {
    const auto& table = MortalityTable();
    std::vector<double> p;
    double alive = 1;
    for (int a = aAge; a <= kMortalityTableMaxAge; ++a) {
      for (int m = 0; m < 12; ++m) p.push_back(alive * (1 - table[static_cast<std::size_t>(a)].Mean * m / 12));
      alive *= 1 - table[static_cast<std::size_t>(a)].Mean;
    }
    return p;
  }
  // The annuity while every life lasts, the first aCertain months paid anyway.
  static double Annuity(const std::vector<const std::vector<double>*>& aLives, int aCertain = 0) {
    const double v = std::pow(1.05, -1.0 / 12);
    double total = 0;
    for (std::size_t k = 0;; ++k) {
      double p = 1;
      for (const std::vector<double>* life : aLives) p *= k < life->size() ? (*life)[k] : 0;
      if (static_cast<int>(k) < aCertain) p = 1;
      else if (p <= 0) return total;
      total += std::pow(v, static_cast<double>(k)) * p;
    }
  }
  static double Round2(double aPercent) { return std::round(aPercent * 100) / 100; }
  // Percent of the single-life annuity, two decimals.
  static double JointAndSurvivor(int aMember, int aBene, double aShare) {
    const std::vector<double> x = Survival(aMember), y = Survival(aBene);
    const double ax = Annuity({&x});
    return Round2(100 * ax / (ax + aShare * (Annuity({&y}) - Annuity({&x, &y}))));
  }
  static double PopUp(int aMember, int aBene, double aShare) {
    const std::vector<double> x = Survival(aMember), y = Survival(aBene);
    const double axy = Annuity({&x, &y});
    return Round2(100 * axy / (axy + aShare * (Annuity({&y}) - axy)));
  }
  static double Certain(int aMember, int aMonths) {
    const std::vector<double> x = Survival(aMember);
    return Round2(100 * Annuity({&x}) / Annuity({&x}, aMonths));
  }
};

class GenericSurvivorOptionsTest : public test::BuiltInPlansTest {
protected:
  TDBPlan& Plan(int aID) {
    FPlan = FFactory.CreatePension(aID);
    auto* db = dynamic_cast<TDBPlan*>(FPlan.get());
    if (!db) throw std::runtime_error("not a DB plan");
    return *db;
  }
  static TDBPlanOption& Option(TDBPlan& aPlan, const std::string& aName) {
    TDBPlanOption* option = aPlan.Options().ByName(aName) ? dynamic_cast<TDBPlanOption*>(aPlan.Options().ByName(aName))
                                                          : nullptr;
    if (!option) throw std::runtime_error("no option " + aName);
    return *option;
  }
  static double Factor(const TDBPlanOption& aOption, float aMember, float aBene,
                       TDBOptionTableWarningMsgType* aWarning = nullptr) {
    TDBOptionTableWarningMsgType warning = dbotwmtNone;
    float clientAge = 0, spouseAge = 0;
    const double result = aOption.Table().GetPercent(aMember, aBene, warning, clientAge, spouseAge);
    if (aWarning) *aWarning = warning;
    return result;
  }
  std::unique_ptr<TPensionPlan> FPlan;
};

TEST_F(GenericSurvivorOptionsTest, TheFactorsAreTheLifeTableAnnuitiesAt5Percent) {
  TDBPlan& plan = Plan(kSurvivorOptions);
  const int members[] = {55, 60, 65, 70};
  const int benes[] = {50, 55, 60, 65, 70};
  const struct {
    const char* Option;
    double Share;
    bool PopUp;
  } tables[] = {
      {"Joint and Survivor", 1.0, false},
      {"Joint and Survivor 50%", 0.5, false},
      {"Contingent Annuitant 75%", 0.75, false},
      {"Pop-Up 50%", 0.5, true},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.Option);
    const TDBPlanOption& option = Option(plan, t.Option);
    ASSERT_TRUE(option.Table().RequiresSpouseDOB());
    for (int x : members)
      for (int y : benes) {
        const double expected = t.PopUp ? LifeTableFactors::PopUp(x, y, t.Share)
                                        : LifeTableFactors::JointAndSurvivor(x, y, t.Share);
        TDBOptionTableWarningMsgType warning;
        EXPECT_NEAR(Factor(option, x, y, &warning) * 100, expected, 1e-4) << x << "/" << y;
        EXPECT_EQ(warning, dbotwmtNone);
      }
  }
  // Without a beneficiary dimension a period certain needs no beneficiary's
  // birth date.
  for (const auto& [name, months] : {std::pair{"Life Annuity", 120}, std::pair{"20 Years Certain", 240}}) {
    SCOPED_TRACE(name);
    const TDBPlanOption& option = Option(plan, name);
    EXPECT_FALSE(option.Table().RequiresSpouseDOB());
    EXPECT_EQ(option.GuaranteeCount(), months);
    for (int x : members) EXPECT_NEAR(Factor(option, x, 0) * 100, LifeTableFactors::Certain(x, months), 1e-4) << x;
  }
}

TEST_F(GenericSurvivorOptionsTest, FactorsFallWithAYoungerBeneficiaryAndALargerSurvivorShare) {
  TDBPlan& plan = Plan(kSurvivorOptions);
  const TDBPlanOption& full = Option(plan, "Joint and Survivor");
  const TDBPlanOption& half = Option(plan, "Joint and Survivor 50%");
  const TDBPlanOption& popUp = Option(plan, "Pop-Up 50%");
  for (int x : {55, 60, 65, 70})
    for (int y = 50; y <= 70; y += 5) {
      SCOPED_TRACE(std::to_string(x) + "/" + std::to_string(y));
      EXPECT_LT(Factor(full, x, y), Factor(half, x, y));
      EXPECT_LT(Factor(popUp, x, y), Factor(half, x, y));  // the pop-up costs something
      if (y > 50) {
        EXPECT_LT(Factor(full, x, y - 5), Factor(full, x, y));
        EXPECT_LT(Factor(half, x, y - 5), Factor(half, x, y));
      }
    }
  // Between the ages of the table the factor is interpolated.
  const double between = Factor(half, 62.5f, 57.5f);
  EXPECT_GT(between, Factor(half, 65, 55));
  EXPECT_LT(between, Factor(half, 60, 60));
}

TEST_F(GenericSurvivorOptionsTest, AgeDifferenceTablesAnswerForOlderAndYoungerBeneficiaries) {
  {
    TDBPlan& plan = Plan(kMirroredOffsets);
    EXPECT_EQ(plan.SurvivorBenefitTableMethod(), dbsbtmAgeOffset);
    EXPECT_TRUE(plan.MirrorOffsetAges());
    const TDBPlanOption& full = Option(plan, "Joint and Survivor 100%");
    const double younger = LifeTableFactors::JointAndSurvivor(65, 62, 1.0);
    TDBOptionTableWarningMsgType warning;
    EXPECT_NEAR(Factor(full, 65, 62, &warning) * 100, younger, 1e-4);
    EXPECT_EQ(warning, dbotwmtNone);
    // Three years older: the mirrored offset, the same factor.
    EXPECT_NEAR(Factor(full, 65, 68, &warning) * 100, younger, 1e-4);
    EXPECT_EQ(warning, dbotwmtNone);
    EXPECT_NEAR(Factor(full, 60, 60) * 100, LifeTableFactors::JointAndSurvivor(60, 60, 1.0), 1e-4);
  }
  {
    TDBPlan& plan = Plan(kSignedOffsets);
    EXPECT_EQ(plan.SurvivorBenefitOffsetAgeMethod(), dbsboaNegativeYounger);
    EXPECT_FALSE(plan.MirrorOffsetAges());
    const TDBPlanOption& half = Option(plan, "Joint and Survivor 50%");
    // A younger beneficiary lowers the benefit, an older one raises it.
    EXPECT_NEAR(Factor(half, 65, 62) * 100, LifeTableFactors::JointAndSurvivor(65, 62, 0.5), 1e-4);
    EXPECT_NEAR(Factor(half, 65, 68) * 100, LifeTableFactors::JointAndSurvivor(65, 68, 0.5), 1e-4);
    EXPECT_LT(Factor(half, 65, 62), Factor(half, 65, 68));
  }
}

TEST_F(GenericSurvivorOptionsTest, NoOptionTableOfTheLibraryHasAMissingCell) {
  TPensionPlanAbstracts listed;
  FManager.GetPensionPlans(listed, {ppcUS}, false, false, {}, {});
  int tables = 0;
  for (int i = 0; i < listed.Count(); ++i) {
    if (listed.Items(i)->PlanType() != pptDB) continue;
    const int id = listed.Items(i)->PlanID();
    SCOPED_TRACE(id);
    TDBPlan& plan = Plan(id);
    for (int o = 0; o < plan.Options().Count(); ++o) {
      const TDBPlanOption& option = *plan.Options().Items(o);
      const std::vector<std::vector<float>>& grid = option.Table().Grid();
      if (grid.empty()) continue;
      ++tables;
      for (const std::vector<float>& row : grid)
        for (float cell : row) EXPECT_GE(cell, 0.0f) << option.Name();
      // The middle of the table answers without a data error.
      const float member = static_cast<float>((option.Table().MinClientAge() + option.Table().MaxClientAge()) / 2);
      TDBOptionTableWarningMsgType warning;
      Factor(option, member, member - 2, &warning);
      EXPECT_NE(warning, dbotwmtDataError) << option.Name();
    }
  }
  EXPECT_GT(tables, 10);
}

TEST_F(GenericSurvivorOptionsTest, TheListKeepsThePlansOrderDefaultsAndTexts) {
  TDBPlan& plan = Plan(kSurvivorOptions);
  std::vector<std::pair<int, std::string>> positions;
  positions.emplace_back(plan.PrimaryOption().ListPosition(), plan.PrimaryOption().Name());
  for (int i = 0; i < plan.Options().Count(); ++i)
    positions.emplace_back(plan.Options().Items(i)->ListPosition(), plan.Options().Items(i)->ShortName());
  std::sort(positions.begin(), positions.end());
  std::vector<std::string> order;
  for (const auto& p : positions) order.push_back(p.second);
  EXPECT_EQ(order, (std::vector<std::string>{"Single Life Annuity", "J&S 50%", "J&S 100%", "CA 75%", "Pop-Up 50%",
                                             "J&S 50% Certain", "Life Annuity", "20 Years Certain",
                                             "Refund"}));
  // A short name is the name up to its dash when the definition has none.
  EXPECT_EQ(Option(plan, "Life Annuity").ShortName(), "Life Annuity");
  EXPECT_EQ(plan.DefaultOptions(), (std::vector<std::string>{"Single Life Annuity", "Joint and Survivor {100%}"}));
  EXPECT_EQ(Option(plan, "Joint and Survivor").FullName(), "Joint and Survivor {100%}");
  EXPECT_EQ(plan.Options().NumDecSurvivorPercent(), 2);
  EXPECT_EQ(plan.Options().NumDecOptionGrid(), 4);

  const TDBPlanOption& popUp = Option(plan, "Pop-Up 50%");
  EXPECT_EQ(popUp.Info().rfind("Client Perent: Pop-Up to Life; Spouse ", 0), 0u) << popUp.Info();
  const TDBPlanOption& certain = Option(plan, "J&S 50% Certain");
  EXPECT_EQ(certain.PercentOfOptionCalcMethod(), 1);
  EXPECT_EQ(certain.CalcPercentOfAltOptionName(), "Joint and Survivor 50%");
  const TDBPlanOption& refund = Option(plan, "Refund");
  EXPECT_EQ(refund.PercentOfOptionCalcMethod(), 2);
  EXPECT_EQ(refund.SurvivorPercentText(), "Refund");
  EXPECT_LT(Factor(refund, 60, 0), 0);  // no amount

  TDBPlanOption& contingent = Option(plan, "Contingent Annuitant 75%");
  contingent.CompileScript();
  EXPECT_FALSE(contingent.ScriptErrorOccurred()) << contingent.ScriptErrorMsg();
  EXPECT_TRUE(contingent.HasCalcSpousePercent());
  EXPECT_TRUE(contingent.ScriptedCalc(dboscGetOptionVisible));
  EXPECT_TRUE(contingent.ScriptedCalc(dboscLastRequest));
  EXPECT_TRUE(contingent.EditSpousePercent());
  EXPECT_EQ(contingent.MinCustomSpousePercent(), 50);
}

// The contingent-annuitant option is offered only when the member's answer
// says the employer has it; the DB account runs its visibility script.
TEST_F(GenericSurvivorOptionsTest, TheScriptedOptionFollowsTheConfigurationAnswer) {
  test::PensionHousehold household;
  household.AddSpouse().SetDOB(EncodeDate(1967, 3, 1));
  household.Plans[kSurvivorOptions] = [this] { return FFactory.CreatePension(kSurvivorOptions); };
  TRetirePerson& client = *household.Client;
  client.SetPlanID(kSurvivorOptions);
  TDBAccount& act = *client.DBAct();
  act.SetPrePenaltyValue(Currency(24000));
  act.Calculate();
  TDBActBaseOption* contingent = act.Options().ByName("Contingent Annuitant 75%");
  ASSERT_NE(contingent, nullptr);
  EXPECT_FALSE(contingent->Visible());  // the default answer: not offered
  ASSERT_NE(act.Options().ByName("Joint and Survivor 50%"), nullptr);
  EXPECT_TRUE(act.Options().ByName("Joint and Survivor 50%")->Visible());

  TCustomQuestionAnswerValue* answer = act.Custom().Answers().GetByQuestionName("OfferContingentAnnuitant");
  ASSERT_NE(answer, nullptr);
  answer->SetAnswerID(1);
  contingent->UpdateVisibility();
  EXPECT_TRUE(contingent->Visible());
  answer->SetAnswerID(2);
  contingent->UpdateVisibility();
  EXPECT_FALSE(contingent->Visible());
}

}  // namespace
}  // namespace kivu
