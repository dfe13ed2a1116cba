#include "gap_core/results/account_values.h"

#include <cmath>

#include "engine/retire_saving_values.h"
#include "gap_core/results/overview_values.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "model/person/retire_person_base.h"
#include "shared/rtl/format.h"

namespace kivu {

TAccountValuesChartType AccountValuesChartType(int aStored) { return aStored == avcBar ? avcBar : avcPie; }

int AccountValuesLegendAlign(int aStored) { return aStored >= 0 && aStored <= 3 ? aStored : 3; }

std::string AccountValuesTitle(bool aHasSpouse, bool aRetireDatesDiffer, TDateTime aFirstRetired) {
  const std::string when = FormatDateTime("mmmm, yyyy", aFirstRetired);
  return aHasSpouse && aRetireDatesDiffer ? "Estimated Account Balances at First Retirement in " + when
                                          : "Estimated Account Balances at Retirement in " + when;
}

std::string AccountValuesSubtitle(bool aHasSpouse, Currency aTotal) {
  return std::string("Estimated Total Balances at ") + (aHasSpouse ? "First " : "") +
         "Retirement: " + OverviewMoney(aTotal);
}

TAccountBalanceChart AccountBalancePoints(const std::vector<TAccountBalanceInput>& aAccounts, bool aHasSpouse) {
  TAccountBalanceChart chart;
  for (const TAccountBalanceInput& a : aAccounts) {
    if (!a.HasDist || a.Balance <= Currency(0)) continue;
    TAccountBalancePoint p;
    std::string name = a.ShortName;
    if (aHasSpouse && a.HasPerson) name = (a.Owner == csSpouse ? "Spouse: " : "Client: ") + name;
    p.Label = name + "\r" + OverviewMoney(a.Balance);
    // Whole currency units: the raw value is in ten-thousandths.
    p.Value = static_cast<double>(a.Balance.Raw() / 10000);
    p.Balance = a.Balance;
    p.Index = a.Index;
    chart.Total += a.Balance;
    chart.Points.push_back(std::move(p));
  }
  return chart;
}

std::vector<TAccountBalanceInput> AccountBalancesOn(TRetireSavingValues& aValues, TDateTime aDate,
                                                    std::vector<TRetireAccount*>* aAccounts) {
  aValues.Calculate();
  TRetireAccounts accounts;
  aValues.CollectAccounts(accounts, false);
  std::vector<TAccountBalanceInput> inputs;
  for (int i = 0; i < accounts.Count(); ++i) {
    TRetireAccount* act = accounts.Items(i);
    if (!act) continue;
    TAccountBalanceInput in;
    in.ShortName = act->ActShortName();
    in.HasPerson = act->HasPerson() && act->Person() != nullptr;
    if (in.HasPerson) in.Owner = act->Person()->ClientSpouse();
    in.HasDist = act->ActHasDist();
    if (in.HasDist) in.Balance = act->BalanceForDate(true, aDate);
    in.Index = static_cast<int>(inputs.size());
    inputs.push_back(std::move(in));
    if (aAccounts) aAccounts->push_back(act);
  }
  return inputs;
}

}  // namespace kivu
