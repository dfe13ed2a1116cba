#pragma once
// The calculation's savings accounts.
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/retire_accounts.h"
#include "model/accum/savings_act.h"

namespace kivu {

class TMemIniFile;

class TSavingsActs : public TBaseRetireOtherAccounts<TSavingsAct> {
public:
  using TBaseRetireOtherAccounts<TSavingsAct>::TBaseRetireOtherAccounts;
  std::string ClassName() const override { return "TSavingsActs"; }
  std::string NewAccountName() const override { return "New Savings Account"; }

  // Appends the account and keeps the list in payout-method order.
  TSavingsAct* AddAccount(std::unique_ptr<TSavingsAct> aAct);
  // A new client-owned account with that ActID and the list's new-entry name;
  // it takes the payout method and rates of the new-account defaults when
  // their source is installed (new_account_defaults.h).
  TSavingsAct* AddAccount(int aActID);

  bool HasInheritedActs() const;
  Currency TotalBalance() const;
  Currency TotalRetireBalance() const;
  // Each account calculates, then updates its values.
  void CalculateAll() override;
  // The spouse's accounts become the client's.
  void ResetOwners() override;

  // Which totals the list's footer shows: 0 current and retirement balances,
  // 1 current taxable and non-taxable parts, 2 the same at retirement.
  int FooterType() const { return FFooterType; }
  // Another value gives 0.
  void SetFooterType(int aValue);
  // The footer lines (separated by a carriage return, label and amount by a
  // tab). Types 1 and 2 apply only to a calculation with taxes; without,
  // type 0 is shown.
  std::string FooterText(TRetireTaxMethod aTaxMethod) const;
  // The "Footer Display" menu items, in footer-type order.
  static const std::vector<std::string>& FooterDisplayMenuItems();
  // "FooterType" in the section named after the class.
  void LoadFooterType(const TMemIniFile& aIni);
  void SaveFooterType(TMemIniFile& aIni) const;

private:
  int FFooterType = 0;
};

}  // namespace kivu
