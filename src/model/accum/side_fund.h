#pragma once
// The side fund: the account that parks retirement income above the
// household's need. It grows at its own rate by whole days (growth tables in
// extended precision), pays out only when the engine asks again for a
// shortfall, keeps a history of every deposit and, when excess income is
// held for the calendar year only, the year's deposits so they can be drawn
// first and handed back at the year end.
#include <array>
#include <memory>
#include <string>

#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/retire_account.h"
#include "model/accum/side_fund_deposits.h"

namespace kivu {

class TRetireSideFundAct : public TRetireAccount, public ITxDepostAct, public IRetireActDistOptions {
public:
  explicit TRetireSideFundAct(TRetireActMgr* aActMgr);
  ~TRetireSideFundAct() override;
  std::string ClassName() const override { return "TRetireSideFundAct"; }

  // The base settings, the early balance and the rate with its tables.
  void Assign(const TPersistent& aSource) override;

  // Percent a year; -1 only before construction ends. A rate of -100 or
  // below raises EPensionRangeException.
  double ROR() const { return FROR; }
  void SetROR(double aValue);
  // What was deposited before the first monthly row existed.
  Currency EarlyBalance() const { return FEarlyBalance; }
  // The factor of d days in a year of 365 or 366 days.
  long double GrowthFactor(int aDays, bool aLeapYear) const;

  TSideFundActDeps& Deposits() const { return *FDeposits; }
  TSideFundCurrYearActDeposits& CurrYearDeposits() const { return *FCurrYearDeposits; }

  // Deposits of 0 or less are ignored.
  void AddDeposit(const TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Currency aDeposit,
                  TDateTime aDate);
  void ClearCurrYearDeposits() { FCurrYearDeposits->Clear(); }
  bool HasDeposits() const { return !FDeposits->IsEmpty(); }
  bool HasDepositsForDate(TDateTime aDate) const { return FCurrYearDeposits->HasDepositsForDate(aDate); }
  // aMode 0: deposits of aDate's day; 1 or 2: of its year; 3: all; else 0.
  // A non-empty include set limits the request types; excluded types never count.
  Currency SumDeposits(const TRetireAccount* aAct, int aMode, TRetireAccountRequestTypeSet aExcludeTypes,
                       TRetireAccountRequestTypeSet aIncludeTypes, TDateTime aDate) const;
  // Meets a restricted need from this year's deposits held up to aDate.
  Currency WithdrawFromCurrYearDeposits(Currency& aBalance, Currency aNeeded, TDateTime aDate);
  // Year end: takes this year's held deposits (grown) out of the last row
  // and credits them to their source accounts in aAdjBalances.
  void RemoveCurrYearDeposits(TSideFundActAdjBalances& aAdjBalances);

  // A transfer into the month of aDate; applies only when aTarget is this
  // account. No such month raises EKIVUException.
  void TxDeposit(const TRetireAccount* aTarget, TDateTime aDate, Currency aAmount) override;
  TRetireAccount* TxAccount() override { return this; }
  // The household's fund: the client's.
  TClientSpouse TxOwner() const override { return csClient; }
  bool TxHasMonth(TDateTime aDate) const override;
  // The fund takes money from any account.
  void CheckTxSource(TRetireAccount& /*aSource*/) override {}

  // What the distribution options ask of the account.
  Currency DistRetireBalance() const { return Currency(); }
  double DistROR() const { return FROR; }
  TRetirePayoutMethod DistPayoutMethod() const { return rpmAsNeeded; }
  // The same answers for the withdrawal orders, which treat the side fund
  // like any other account that has a rate and a payout method.
  Currency RetireBalance() override { return DistRetireBalance(); }
  bool HasRetireROR() const override { return true; }
  double RetireROR() const override { return DistROR(); }
  TRetireAccount* Account() override { return this; }
  TRetirePayoutMethod PayoutMethod() const override { return DistPayoutMethod(); }
  bool HasPayoutMethod() const override { return true; }
  int ActID() const override { return TRetireAccount::ActID(); }
  TRetireSavingsTaxBasis TaxMethod() const override { return rstbNoTaxes; }

  // ---- Account overrides ----
  TRetireAccountType RetireAccountType() const override { return ratSideFund; }
  std::string Name() const override { return "Side Fund"; }
  std::string ActName(bool = false) const override { return "Side Fund"; }
  std::string OwnerSuffix() const override { return std::string(); }
  std::string UniqueName() const override { return ClassName(); }
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return true; }
  bool PayoutAsNeeded() const override { return true; }
  // Final and inline, as the month loops ask it of the fund every month.
  bool HasBalance() final { return true; }
  bool HasRetireBalance() override { return false; }
  bool HasPerson() const override { return false; }
  bool HasRMDMoney() override { return false; }
  // Its monthly rows are its period balances.
  bool ReportsOwnBalance() const override { return true; }
  double TaxableFraction() override { return 0; }
  bool IsTaxable() final { return false; }
  // The fund may always be asked (the fills look first whether it holds
  // anything on the date); final, as they ask it of nearly every month.
  bool MayPayOnReRequest() final { return true; }
  // Final, as the share they fix: the fund pays untaxed money whatever the
  // month.
  bool IsFullyTaxable() final { return false; }
  bool IsTaxFree() final { return true; }
  int FixedTaxShare() const final { return 0; }
  void Calculate() override;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override;
  // Drawn only through ReRequestFunds: the scheduled request pays nothing,
  // untaxed. Final and inline, as the month loops ask it every month.
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) final {
    aPercentTaxable = 0;
    return Currency();
  }
  Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                          double aPercentTaxable, Currency& aBalance,
                          TRetireUpdatedBalances& aUpdatedBalances) override;
  // Whether a request on aDate that is not negative pays no more than
  // nothing and changes nothing: the fund has no row for the date or holds
  // nothing in it.
  bool HoldsNothingOn(TDateTime aDate) const;

private:
  void BuildTables();
  // InitMonth of a fund that holds money, or of its first month.
  [[gnu::noinline]] void InitMonthInFull(const TRetireMonthPersonInfo& aMonth);

  Currency FEarlyBalance;
  double FROR = -1;
  // Index n holds the daily factor raised to n (n from 1 to 366). Rebuilt
  // whenever FROR changes (SetROR, Assign), so they always match it.
  std::array<long double, 367> FFactors365{};
  std::array<long double, 367> FFactors366{};
  std::unique_ptr<TSideFundCurrYearActDeposits> FCurrYearDeposits;
  std::unique_ptr<TSideFundActDeps> FDeposits;
};

}  // namespace kivu
