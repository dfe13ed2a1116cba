#include "shell/startup_registration.h"

#include <gtest/gtest.h>

#include "engine/retire_income_percent_model.h"
#include "model/income_need/retire_need_base.h"

namespace kivu {
namespace {

TEST(StartupRegistration, PercentOfPayServesTheTaxNeutralPercentMethod) {
  RegisterStartupServices();
  RegisterStartupServices();  // a second call registers nothing twice
  int percentClasses = 0;
  for (TRetireNeedsModelClass cls : RetireNeedsModelClasses())
    if (cls == RetireNeedsModelClassOf<TRetireIncomePercentModel>()) ++percentClasses;
  EXPECT_EQ(percentClasses, 1);
  TRetireNeedsModels models(nullptr, {});
  EXPECT_NE(dynamic_cast<TRetireIncomePercentModel*>(models.ActiveModel(rtmNone, ritnmPercent)), nullptr);
  EXPECT_EQ(models.ActiveModel(rtmTaxWise, ritnmPercent), nullptr);  // the dollar model registers later
}

}  // namespace
}  // namespace kivu
