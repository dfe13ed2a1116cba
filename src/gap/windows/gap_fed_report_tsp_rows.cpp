#include "gap/windows/gap_fed_report_tsp_rows.h"

#include <vector>

#include "gap_core/settings/gap_chart_config.h"
#include "pension/federal_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"

namespace kivu {

namespace {

constexpr TGFCSIFundType kFunds[5] = {tspG, tspF, tspC, tspS, tspI};

double RateOf(const TTSPFundRate* aRate) { return aRate ? aRate->Rate() : 0; }

TColor ActColor(const TTSPActFundContrib& aContrib) {
  const TGapChartConfig* colors = GetGapChartConfig();
  return colors ? colors->GetTSPActColor(aContrib.ActType, static_cast<int>(aContrib.FundType), aContrib.LifeCycleID)
                : 0;
}

TColor FundColor(TGFCSIFundType aFund) {
  const TGapChartConfig* colors = GetGapChartConfig();
  return colors ? colors->GetTSPFundColor(aFund) : 0;
}

// The share of today's money of aPart in each fund, in percent.
std::array<double, 5> FundShares(TTSPBaseAccount& aPart, const TBaseTSPLifeCycleFund& aFund) {
  TTSPFundAllocs allocs;
  TTSPCurrentAlloc(&aPart).GetClientAlloc(aFund, allocs);
  std::array<double, 5> shares{};
  for (std::size_t i = 0; i < 5; ++i) shares[i] = allocs.GetFundTypeAlloc(kFunds[i]);
  return shares;
}

TFedReportCustomAlloc CustomAllocOf(TTSPBaseAccount& aPart) {
  TFedReportCustomAlloc row;
  row.ContribValue = aPart.ContribDescription();
  for (std::size_t i = 0; i < 5; ++i) row.FundContribPercent[i] = -1;
  for (const TGFCSIFund* fund : aPart.GFCSIFunds()) {
    const auto i = static_cast<std::size_t>(fund->FundType());
    if (i >= 5) continue;
    row.FundBalance[i] = fund->Balance();
    row.FundContribPercent[i] = fund->EEContribAlloc();
  }
  return row;
}

}  // namespace

void FillFedReportTSPRows(TRetirePerson& /*aPerson*/, TFederalAccount& aAccount, TFedReportPerson& aValues) {
  TTSPAccount& preTax = aAccount.TSPAct();
  TTSPRothAccount& roth = aAccount.TSPRothAct();
  std::vector<TTSPBaseAccount*> parts{&preTax};
  if (roth.Active()) parts.push_back(&roth);
  TFedReportTSPRows& rows = aValues.TSPRows;

  const TTSPFundRates& rates = preTax.FundRates();
  rows.FundRates.push_back({RateOf(rates.GFund()), RateOf(rates.FFund()), RateOf(rates.CFund()),
                            RateOf(rates.SFund()), RateOf(rates.IFund())});

  const TBaseTSPLifeCycleFund* fund = preTax.LifeCycleFund();
  if (!fund) return;
  for (TTSPBaseAccount* part : parts) {
    TTSPActFundContribs contribs;
    TTSPContribAlloc(part).GetContribInfo(*fund, contribs);
    for (const TTSPActFundContrib* c : contribs)
      rows.Contribs.push_back({c->TaxType, c->Name(), ActColor(*c), c->EEPayContrib, c->EEYearContrib,
                               c->ERPayContrib, c->ERYearContrib, c->CurrentBalance, c->RetireBalance});
  }

  const std::array<double, 5> preTaxShares = FundShares(preTax, *fund);
  const std::array<double, 5> rothShares = roth.Active() ? FundShares(roth, *fund) : std::array<double, 5>{};
  for (std::size_t i = 0; i < 5; ++i) {
    TFedReportAssetAlloc alloc;
    alloc.Name = kGFCSIFundLetters[i];
    alloc.Fund = static_cast<int>(i);
    alloc.Color = FundColor(kFunds[i]);
    alloc.PreTax = preTaxShares[i];
    alloc.Roth = rothShares[i];
    rows.Allocs.push_back(alloc);
  }

  if (fund->IsCustom()) {
    for (TTSPBaseAccount* part : parts) rows.CustomAllocs.push_back(CustomAllocOf(*part));
    if (fund->IsMixed())
      for (TTSPBaseAccount* part : parts)
        for (const TTSPMixedAlloc* mixed : part->MixedAllocs())
          rows.LifeFunds.push_back({mixed->Fund() ? mixed->Fund()->Name() : std::string("(unassigned)"),
                                    mixed->Balance(), part->ContribDescription()});
    return;
  }
  TFedReportLifeCycle life;
  life.Name = fund->Name();
  life.Balance = preTax.CurrBalance();
  life.Contrib = preTax.ContribDescription();
  if (roth.Active()) {
    life.RothBalance = roth.CurrBalance();
    life.RothContrib = roth.ContribDescription();
  }
  rows.LifeCycles.push_back(life);
}

}  // namespace kivu
