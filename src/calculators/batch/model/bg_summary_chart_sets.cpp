#include "calculators/batch/model/bg_summary_chart_sets.h"

#include <array>

#include "calculators/batch/model/bg_summary_options.h"

namespace kivu {

namespace {

constexpr unsigned P = gscsParticipant;
constexpr unsigned Q = gscsQualified;

struct TChartSets {
  unsigned Sets;
  bool Available;
};

// An unavailable chart keeps its position (stored layouts name charts by
// position) but is never shown.
constexpr std::array<TChartSets, kGapSummaryChartCount> kSets = {{
    {P, false},     {P | Q, true},  {P, false},     {P, false},     {P | Q, true},  {P | Q, false},
    {P | Q, true},  {P, false},     {P, false},     {P, false},     {P, false},     {P, false},
    {P, false},     {P, false},     {P, false},     {P, false},     {P | Q, false}, {Q, true},
    {Q, true},      {Q, true},      {Q, true},      {Q, true},      {Q, true},      {Q, true},
    {Q, true},      {Q, true},      {Q, true},      {Q, true},      {P | Q, true},
}};

}  // namespace

bool GapSummaryChartAvailable(int aID) {
  return aID >= 0 && aID < kGapSummaryChartCount && kSets[static_cast<std::size_t>(aID)].Available;
}

unsigned GapSummaryChartSets(int aID) {
  return aID >= 0 && aID < kGapSummaryChartCount ? kSets[static_cast<std::size_t>(aID)].Sets : 0u;
}

}  // namespace kivu
