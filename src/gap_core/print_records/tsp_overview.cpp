#include "gap_core/print_records/tsp_overview.h"

#include <cmath>

namespace kivu {
namespace {

Currency FourDecimals(double aValue) { return Currency(std::round(aValue * 10000) / 10000); }

TTSPPersonActFundContrib* Fill(TTSPPersonActFundContrib* aItem, TClientSpouse aOwner, TTSPActTaxType aTaxType,
                               const TTSPFundContribAmounts& aAmounts) {
  aItem->Owner = aOwner;
  aItem->TaxType = aTaxType;
  aItem->EEContribPerPaycheck = FourDecimals(aAmounts.EEContribPerPaycheck);
  aItem->ERContribPerPaycheck = FourDecimals(aAmounts.ERContribPerPaycheck);
  aItem->EEContribPerYear = FourDecimals(aAmounts.EEContribPerYear);
  aItem->ERContribPerYear = FourDecimals(aAmounts.ERContribPerYear);
  aItem->CurrentBalance = FourDecimals(aAmounts.CurrentBalance);
  aItem->RetireBalance = FourDecimals(aAmounts.RetireBalance);
  return aItem;
}

}  // namespace

TTSPFundROR* TTSPFundRORList::Add(TClientSpouse aOwner, double aGROR, double aFROR, double aCROR, double aSROR,
                                  double aIROR) {
  TTSPFundROR* r = AddNew();
  r->Owner = aOwner;
  r->GFundROR = aGROR;
  r->FFundROR = aFROR;
  r->CFundROR = aCROR;
  r->SFundROR = aSROR;
  r->IFundROR = aIROR;
  return r;
}

TTSPPersonActFundContrib* TTSPPersonActFundContribList::Add(TClientSpouse aOwner, TGFCSIFundType aFundType,
                                                            TTSPActTaxType aTaxType,
                                                            const TTSPFundContribAmounts& aAmounts) {
  TTSPPersonActFundContrib* c = Fill(AddNew(), aOwner, aTaxType, aAmounts);
  c->ActType = tatGFCSIFund;
  c->FundType = aFundType;
  return c;
}

TTSPPersonActFundContrib* TTSPPersonActFundContribList::Add(TClientSpouse aOwner, int aLifeCycleFundID,
                                                            TTSPActTaxType aTaxType,
                                                            const TTSPFundContribAmounts& aAmounts) {
  TTSPPersonActFundContrib* c = Fill(AddNew(), aOwner, aTaxType, aAmounts);
  c->ActType = tatLifeCycleFund;
  c->FundType = tspG;
  c->LifeCycleFundID = aLifeCycleFundID;
  return c;
}

void TTSPPersonActFundContribList::Add(TClientSpouse aCS, const TTSPActFundContribs& aList) {
  for (const TTSPActFundContrib* item : aList) {
    const TTSPFundContribAmounts amounts{item->EEPayContrib.ToDouble(),  item->ERPayContrib.ToDouble(),
                                         item->EEYearContrib.ToDouble(), item->ERYearContrib.ToDouble(),
                                         item->CurrentBalance.ToDouble(), item->RetireBalance.ToDouble()};
    if (item->ActType == tatLifeCycleFund)
      Add(aCS, item->LifeCycleID, item->TaxType, amounts);
    else
      Add(aCS, item->FundType, item->TaxType, amounts);
  }
}

TTSPActDetails* TTSPActDetailsList::Add(TClientSpouse aCS, bool aHasInc, double aIncPercent, int aIncPaycheckNo) {
  TTSPActDetails* d = AddNew();
  d->CS = aCS;
  d->AnnuallyIncDep = aHasInc;
  d->AnnualIncPercent = aIncPercent;
  d->AnnualIncPaycheckNo = aIncPaycheckNo;
  return d;
}

TTSPPersonAndLCAlloc* TTSPPersonAndLCAllocList::Add(TClientSpouse aCS, const std::string& aName, std::int32_t aColor,
                                                    double aPreTaxAlloc, double aRothAlloc,
                                                    const std::array<double, 6>& aLCF) {
  TTSPPersonAndLCAlloc* a = AddNew();
  a->CS = aCS;
  a->Name = aName;
  a->Color = aColor;
  a->PreTaxAlloc = aPreTaxAlloc;
  a->RothAlloc = aRothAlloc;
  a->LCF = aLCF;
  return a;
}

void TTSPActOverivew::Clear() {
  FundRORs.Clear();
  Contribs.Clear();
  Details.Clear();
  Allocs.Clear();
}

}  // namespace kivu
