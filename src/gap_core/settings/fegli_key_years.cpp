#include "gap_core/settings/fegli_key_years.h"

#include "gap_core/settings/pension_config.h"
#include "settings/config.h"

namespace kivu {

TFEGLIKeyYearRule FEGLIKeyYearRuleOf(const TPensionConfig& aConfig) {
  TFEGLIKeyYearRule r;
  r.Custom = aConfig.FEGLICustomDefineKeyYears();
  r.ShowCurrentYear = aConfig.FEGLIShowCurrentYear();
  r.ShowAgesDivisibleBy = aConfig.FEGLIShowAgesDivisibleBy();
  r.AgesDivisibleBy = aConfig.FEGLIAgesDivisibleBy();
  r.ShowYearsDivisibleBy = aConfig.FEGLIShowYearsDivisibleBy();
  r.YearsDivisibleBy = aConfig.FEGLIYearsDivisibleBy();
  r.ShowAllYearsBetween = aConfig.FEGLIShowAllYearsBetween();
  r.AllYearsStartAge = aConfig.FEGLIAllYearsStartAge();
  r.AllYearsEndAge = aConfig.FEGLIAllYearsEndAge();
  r.ShowAgesNearRetire = aConfig.FEGLIShowAgesNearRetire();
  r.ShowAgesBeforeRetire = aConfig.FEGLIShowAgesBeforeRetire();
  r.ShowAgesAfterRetire = aConfig.FEGLIShowAgesAfterRetire();
  return r;
}

TFEGLIKeyYearRule ConfiguredFEGLIKeyYearRule() {
  TConfig* config = GetConfig();
  const TPensionConfig* pension = config ? config->Get<TPensionConfig>("PENSION_CONFIG") : nullptr;
  return pension ? FEGLIKeyYearRuleOf(*pension) : TFEGLIKeyYearRule{};
}

}  // namespace kivu
