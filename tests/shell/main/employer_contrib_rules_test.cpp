// An employer file whose retirement-system account uses a custom DC plan: after
// the program's start-up the account contributes and is described by that
// plan's own employer contribution rules.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "model/contrib/settings/qualified_plans_setup.h"
#include "plans/employer/employer.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/datetime.h"
#include "settings/data_folders.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "shell/main/build_data_folder.h"

namespace kivu {
namespace {

TBaseRetireFundTypeClass CustomFundType() {
  for (int i = 0; i < RetireFunds().Count(); ++i)
    if (RetireFunds().Items(i)->Custom()) return RetireFunds().Items(i);
  return nullptr;
}

// A plan matching half of what the employee puts in, on up to 6% of pay.
std::unique_ptr<TDCPlan> HalfMatchPlan() {
  auto plan = std::make_unique<TDCPlan>();
  plan->ERContrib().SetMatchPercent(50);
  plan->ERContrib().SetMatchMaxPercent(6);
  return plan;
}

TEST(EmployerContribRules, ACustomPlansMatchIsPaidAndDescribedAfterStartUp) {
  // The phrase books the paragraph is written from, as a new user's data
  // folder holds them.
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string oldHome = old ? old : "";
  setenv("XDG_DATA_HOME", home.path().toUtf8().constData(), 1);
  ASSERT_TRUE(InstallShippedSupportDatabases({test::BuildDataFolder()}, GetDataFolder()).empty());
  RegisterStartupServices();
  TEmployer employer;
  employer.SetOnGetCustomPlan([](TKIVUObject*, int aPlanId, std::unique_ptr<TDCPlan>& aPlan) {
    if (aPlanId == 10000007) aPlan = HalfMatchPlan();
  });
  TBaseRetireFundTypeClass custom = CustomFundType();
  ASSERT_NE(custom, nullptr);
  TERRetSysContrib& tsa = employer.TSA();
  tsa.SetFundTypeID(custom->ID());
  tsa.SetCustomPlanID(10000007);
  ASSERT_TRUE(tsa.IsCustomPlan());
  ASSERT_NE(tsa.DCPlan(), nullptr);

  EXPECT_TRUE(tsa.HasERContrib());
  EXPECT_FALSE(tsa.HasERRothContrib());
  // Pay 2,000.00 with 200.00 put in: min(200 x 50%, 2,000 x 6% x 50%) = 60.00.
  EXPECT_NEAR(tsa.Contrib(EncodeDate(2025, 3, 14), EncodeDate(2025, 3, 28), false, 2000, 12000, 200, 0, 0, 45, 10,
                          26),
              60, 1e-9);
  // A year's limit already reached: no eligible pay, no match.
  EXPECT_NEAR(tsa.Contrib(EncodeDate(2025, 3, 14), EncodeDate(2025, 3, 28), false, 2000, 12000, 200, 0, 10000, 45,
                          10, 26),
              0, 1e-9);
  double combined = -1, preTax = -1, roth = -1;
  tsa.MatchingMaxPercent(2000, 10, combined, preTax, roth);
  EXPECT_DOUBLE_EQ(preTax, 6);

  const std::string paragraph = tsa.Description("None", false);
  EXPECT_NE(paragraph.find("matches 50%"), std::string::npos) << paragraph;
  EXPECT_NE(paragraph.find("6%"), std::string::npos) << paragraph;

  // The other account, on a plain fund type, takes the simple sentence.
  TERRetSysContrib& other = employer.Four57();
  other.SetMatchingPercent(100);
  other.SetMaxMatchPercent(3);
  EXPECT_NE(other.Description("None", false).find("matches 100%"), std::string::npos)
      << other.Description("None", false);
  EXPECT_FALSE(employer.Four57().Description("None", true).empty());
  setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace kivu
