#include "model/accum/savings_acts.h"

#include <algorithm>

#include "model/accum/new_account_defaults.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"

namespace kivu {

TSavingsAct* TSavingsActs::AddAccount(std::unique_ptr<TSavingsAct> aAct) {
  TSavingsAct* act = Add(std::move(aAct));
  act->SetOwnerList(this);
  std::stable_sort(FItems.begin(), FItems.end(), [](const TSavingsAct* a, const TSavingsAct* b) {
    return a->PayoutMethod() < b->PayoutMethod();
  });
  return act;
}

TSavingsAct* TSavingsActs::AddAccount(int aActID) {
  auto act = std::make_unique<TSavingsAct>(ActMgr(), csClient, aActID);
  act->SetName(NewAccountName());
  // A savings account never takes the TSP annuity.
  if (const auto defaults = NewAccountDefaults(TRetirePayoutMethodSet{rpmTSPAnnuity})) {
    act->SetPayoutMethod(defaults->PayoutMethod);
    act->SetPreRetireInt(defaults->PreRetireROR);
    act->SetPayoutROR(defaults->RetireROR);
    act->SetPayoutPercent(defaults->PayoutPercent);
  }
  return AddAccount(std::move(act));
}

bool TSavingsActs::HasInheritedActs() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const TSavingsAct* a) { return a->RMDMethod() == 2; });
}

Currency TSavingsActs::TotalBalance() const {
  Currency total;
  for (const TSavingsAct* act : FItems) total += act->Balance();
  return total;
}

Currency TSavingsActs::TotalRetireBalance() const {
  Currency total;
  for (TSavingsAct* act : FItems) total += act->RetireBalance();
  return total;
}

void TSavingsActs::CalculateAll() {
  for (TSavingsAct* act : FItems) {
    act->Calculate();
    act->UpdateValues();
  }
}

void TSavingsActs::ResetOwners() {
  for (TSavingsAct* act : FItems) act->SetClientSpouseID(csClient);
}

namespace {

struct TTaxParts {
  Currency Taxable;
  Currency NonTaxable;
};

TTaxParts SplitByTaxMethod(TRetireSavingsTaxBasis aMethod, Currency aBalance, Currency aCostBasis) {
  switch (aMethod) {
    case rstbNoTaxes: return {Currency(), aBalance};
    case rstbAboveCost:
    case rstbAboveCostsAndDep: {
      const Currency above = aBalance - aCostBasis;
      return {above > Currency() ? above : Currency(), aCostBasis};
    }
    case rstbFullyTaxable: break;
  }
  return {aBalance, Currency()};
}

std::string FooterLine(const std::string& aLabel, Currency aValue) {
  return aLabel + "\t" + Format("%.0m", {aValue});
}

}  // namespace

void TSavingsActs::SetFooterType(int aValue) { FFooterType = aValue >= 0 && aValue <= 2 ? aValue : 0; }

std::string TSavingsActs::FooterText(TRetireTaxMethod aTaxMethod) const {
  const int type = aTaxMethod == rtmNone ? 0 : FFooterType;
  if (type == 0)
    return FooterLine("Current Total Balance:", TotalBalance()) + "\r" +
           FooterLine("Total Est. Retire Balance:", TotalRetireBalance());
  TTaxParts total;
  for (TSavingsAct* act : FItems) {
    const TTaxParts parts = type == 1 ? SplitByTaxMethod(act->TaxMethod(), act->Balance(), act->TaxCostBasis())
                                      : SplitByTaxMethod(act->TaxMethod(), act->RetireBalance(),
                                                         act->RetireCostBasis());
    total.Taxable += parts.Taxable;
    total.NonTaxable += parts.NonTaxable;
  }
  return std::string(type == 1 ? "Current Balances" : "Estimated Retirement Balances") + "\r" +
         FooterLine("Taxable:", total.Taxable) + "\r" + FooterLine("Non-Taxable:", total.NonTaxable);
}

const std::vector<std::string>& TSavingsActs::FooterDisplayMenuItems() {
  static const std::vector<std::string> items = {"Current and Retirement Balances",
                                                 "Current Taxable and Non-Taxable Balances",
                                                 "Retirement Taxable and Non-Taxable Balances"};
  return items;
}

void TSavingsActs::LoadFooterType(const TMemIniFile& aIni) {
  SetFooterType(aIni.ReadInteger(ClassName(), "FooterType", 0));
}

void TSavingsActs::SaveFooterType(TMemIniFile& aIni) const { aIni.WriteInteger(ClassName(), "FooterType", FFooterType); }

}  // namespace kivu
