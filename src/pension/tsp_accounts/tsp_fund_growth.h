#pragma once
// How a TSP account of the fund detail mode grows before retirement: a
// custom G/F/C/S/I allocation by its funds' rates of return, a lifecycle
// fund by the mix of the quarter of each date, a mixed allocation by its
// funds and lifecycle funds together.
#include <optional>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TBaseTSPLifeCycleFund;
class TRetireCalcSettings;
class TTSPBaseAccount;
class TTSPFundRates;

// Each fund's rate weighted by its share of the account's money in the
// funds, or by its share of the contributions while the funds hold no money;
// nothing outside the detail mode, for a lifecycle or mixed allocation, or
// when a fund of the account has no rate (the account's own rate applies).
std::optional<double> TSPCustomFundRate(const TRetireCalcSettings* aSettings, const TTSPBaseAccount& aAct,
                                        const TTSPFundRates& aRates);

// The daily growth factor on aDate of a mixed allocation's money: each
// G/F/C/S/I fund's daily factor and each lifecycle fund's factor of its
// quarter mix (GetAllocROR), weighted by their balances, or by their
// contribution shares while nothing is invested. Nothing when neither holds
// a weight or a fund has no rate.
std::optional<double> TSPMixedDailyFactor(const TTSPBaseAccount& aAct, const TTSPFundRates& aRates, TDateTime aDate);

// Whether the account grows by dated fund mixes in the walk to retirement:
// the detail mode with a lifecycle fund, or with a mixed allocation that
// holds a weight.
bool TSPGrowsByDatedMix(const TRetireCalcSettings* aSettings, const TBaseTSPLifeCycleFund* aFund,
                        const TTSPBaseAccount& aAct, const TTSPFundRates& aRates);

// What the dated growth reads, for comparing two walks: the fund, the five
// rates, and every weight of the account's funds and mixed allocations.
std::vector<double> TSPDatedGrowthKey(const TRetireCalcSettings* aSettings, const TBaseTSPLifeCycleFund* aFund,
                                      const TTSPBaseAccount& aAct, const TTSPFundRates& aRates);

}  // namespace kivu
