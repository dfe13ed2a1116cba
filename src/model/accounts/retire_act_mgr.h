#pragma once
// The hub of one retirement calculation's model: it knows the client and the
// spouse (refers to them), owns the calculation settings, the risk profile
// and the list of every registered account (the list refers to the accounts;
// the per-kind lists own them). It answers the household's dates, who is
// retired at a date, carries the edit and projection counters, and spreads
// invalidation to every account when a calculation-wide setting changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/accounts/retire_accounts.h"
#include "model/model_enums.h"
#include "model/person/person_links.h"
#include "shared/notify_event.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TRetireCalcSettings;
class TRiskProfileConfig;

// The household's income of a calendar year, answered by the calculation.
using TGetAnnualIncomeEvent = std::function<void(TKIVUObject* aSender, int aYear, Currency& aAmount)>;

class TRetireActMgr : public TKIVUObject, public IRetirePersonManager {
public:
  TRetireActMgr();
  ~TRetireActMgr() override;
  TRetireActMgr(const TRetireActMgr&) = delete;
  TRetireActMgr& operator=(const TRetireActMgr&) = delete;
  std::string ClassName() const override { return "TRetireActMgr"; }

  // Copies the risk profile and the settings only.
  void Assign(const TRetireActMgr& aSource);

  TRetireAccounts& Accounts() { return *FAccounts; }
  const TRetireAccounts& Accounts() const { return *FAccounts; }
  TRetireCalcSettings& Settings() { return *FSettings; }
  const TRetireCalcSettings& Settings() const { return *FSettings; }
  TRiskProfileConfig& RiskProfile() { return *FRiskProfile; }

  int AccumTrackingMethod() const { return FAccumTrackingMethod; }
  void SetAccumTrackingMethod(int aValue) { FAccumTrackingMethod = aValue; }
  TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent aValue) { FOnChange = aValue; }
  const TGetAnnualIncomeEvent& OnGetAnnualIncome() const { return FOnGetAnnualIncome; }
  void SetOnGetAnnualIncome(TGetAnnualIncomeEvent aValue) { FOnGetAnnualIncome = std::move(aValue); }
  // Told of every account that leaves the manager (removed or freed), before
  // it is gone, so nothing keeps referring to it.
  using TAccountLeavingEvent = std::function<void(TRetireAccount* aAct)>;
  void SetOnAccountLeaving(TAccountLeavingEvent aValue) { FOnAccountLeaving = std::move(aValue); }

  // Null when absent or freed.
  TRetirePersonBase* Client() const;
  TRetirePersonBase* Spouse() const;
  TRetirePersonBase* GetPerson(TClientSpouse aClientSpouse) const;

  int CurrentYear() const override { return FCurrentYear; }
  TDateTime CurrentMonthEnd() const { return FCurrentMonthEnd; }
  TDateTime AccumStartDate() const { return FAccumStartDate; }
  bool RemoveFromPersons() const { return FRemoveFromPersons; }

  void BeginUpdate() { ++FUpdateCount; }
  // Never below 0.
  void EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
  }
  bool Updating() const override { return FUpdateCount > 0; }
  void EnterCalcs() { ++FCalcCount; }
  // Never below 0: an unbalanced exit cannot leave the manager calculating
  // for ever after the next enter.
  void ExitCalcs() {
    if (FCalcCount > 0) --FCalcCount;
  }
  bool Calculating() const { return FCalcCount > 0; }

  // ---- Household ----
  // These need the client and raise EKIVUException without one.
  bool HasSpouse() const;
  bool SameRetireDate() const;
  bool SpouseHasSameRetireDate() const { return SameRetireDate(); }
  TRetirementStatusSet RetirementStatus(TDateTime aDate) const;
  int FirstRetireYear() const;
  TDateTime FirstRetireDate() const;
  TDateTime BothRetiredDate() const;
  TDateTime FirstDeathDate() const;
  TDateTime RetireEndDate() const;
  bool IsPensionPortal() const { return false; }

  // Invalidate of every account, then OnChange.
  void InvalidateCalcs();
  // Counts the household's edits: every account's change, every person's
  // change and every calculation-wide setting. A result kept from one run
  // to the next is good only while the count is the one it was kept at.
  std::uint64_t EditCount() const { return FEditCount; }
  bool IsValidAct(const TRetireAccount* aAct) const { return FAccounts->Contains(aAct); }
  // Appends without a duplicate check (the account's constructor calls it).
  void RegisterAct(TRetireAccount* aAct);
  // Removes the first entry and, while persons are alive, the persons' entries.
  void UnregisterAct(TRetireAccount* aAct);
  void DataChanged() {}
  using TAccountFilter = std::function<bool(const TRetireAccount&)>;
  void GetClientAccounts(TRetireAccounts& aList, bool aIncludeInactive, const TAccountFilter& aFilter = {}) const;

  // ---- IRetirePersonManager ----
  void RegisterPerson(TRetirePersonBase& aPerson, TClientSpouse aClientSpouse) override;
  TRetirePersonBase* Person(TClientSpouse aClientSpouse) const override { return GetPerson(aClientSpouse); }
  void PersonsDestroying() override { FRemoveFromPersons = false; }
  const TRetireCalcSettings* CalcSettings() const override { return FSettings.get(); }
  void NoteEdit() override { ++FEditCount; }

private:
  void SettingsChanged(TKIVUObject* aSender);
  TRetirePersonBase& RequireClient() const;

  std::unique_ptr<TRetireAccounts> FAccounts;
  int FAccumTrackingMethod = 2;
  TNotifyEvent FOnChange;
  std::unique_ptr<TRetireCalcSettings> FSettings;
  int FCalcCount = 0;
  TObjectHandle FClient;
  TObjectHandle FSpouse;
  bool FRemoveFromPersons = true;
  std::unique_ptr<TRiskProfileConfig> FRiskProfile;
  TGetAnnualIncomeEvent FOnGetAnnualIncome;
  TAccountLeavingEvent FOnAccountLeaving;
  int FCurrentYear = 0;
  int FUpdateCount = 0;
  TDateTime FCurrentMonthEnd = 0;
  TDateTime FAccumStartDate = 0;
  std::uint64_t FEditCount = 0;
};

}  // namespace kivu
