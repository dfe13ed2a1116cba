#pragma once
// The key years of the federal life insurance projection are chosen by the
// gap-analysis settings; whoever runs the projection takes its rule from
// them (TFEGLIClass::KeyYearRule) rather than from the projection's own
// defaults.
#include "pension/federal/fegli_key_year_rule.h"

namespace kivu {

class TPensionConfig;

TFEGLIKeyYearRule FEGLIKeyYearRuleOf(const TPensionConfig& aConfig);
// The rule of the program's "PENSION_CONFIG"; the default rule when the
// settings are not available.
TFEGLIKeyYearRule ConfiguredFEGLIKeyYearRule();

}  // namespace kivu
