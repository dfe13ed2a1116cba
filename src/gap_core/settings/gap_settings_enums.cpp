#include "gap_core/settings/gap_settings_enums.h"

namespace kivu {
namespace {

struct TVertLayoutFactors {
  double SpacingFrac, OffsetTop, OffsetBottom;
};

TVertLayoutFactors Factors(TGapReportVertLayout aLayout) {
  switch (aLayout) {
    case grvlTight: return {0.5, 0.015, 0.015};
    case grvlVeryTight: return {0.2, 0.005, 0.005};
    case grvlNormal: break;
  }
  return {1.0, 0.0313, 0.0313};
}

}  // namespace

double GapReportVertSpacingFrac(TGapReportVertLayout aLayout) { return Factors(aLayout).SpacingFrac; }
double GapReportOffsetTop(TGapReportVertLayout aLayout) { return Factors(aLayout).OffsetTop; }
double GapReportOffsetBottom(TGapReportVertLayout aLayout) { return Factors(aLayout).OffsetBottom; }

}  // namespace kivu
