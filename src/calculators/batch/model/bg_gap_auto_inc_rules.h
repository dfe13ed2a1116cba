#pragma once
// Which automatic increases a participant gap report shows: the
// participant's own increase on today's paycheck, and the pre-tax and Roth
// sides of the automatic-increase solution, by the gap layout's options.
namespace kivu {

class TBPClient;
class TBPReportLayout;
class TBatchGapReportLayout;
class TRetireActAutoInc;

namespace bg {

// aPayLayout may be null: its pre-tax-if-no-Roth option then counts as off.
bool IncludePreTaxAutoInc(const TBatchGapReportLayout& aLayout, const TBPReportLayout* aPayLayout,
                          const TBPClient& aClient, double aCurrentRothPercent);
bool IncludeRothAutoInc(const TBatchGapReportLayout& aLayout, const TBPClient& aClient, double aCurrentRothPercent);
// The participant's increase goes on today's paycheck of a gap report.
bool AutoIncApplies(const TBatchGapReportLayout& aLayout, const TRetireActAutoInc& aInc, double aCurrentPercent);

}  // namespace bg
}  // namespace kivu
