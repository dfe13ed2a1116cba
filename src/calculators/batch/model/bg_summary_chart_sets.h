#pragma once
// Which of the summary charts can be shown at all, and the sets the layout
// editor selects them by: participant charts and qualified-employee charts.
namespace kivu {

enum TGapSummaryChartSet : unsigned { gscsParticipant = 1u, gscsQualified = 2u };

// False for an ID outside 0 to 28.
bool GapSummaryChartAvailable(int aID);
// A combination of TGapSummaryChartSet; 0 for an ID outside 0 to 28.
unsigned GapSummaryChartSets(int aID);

}  // namespace kivu
