#include "model/accounts/retire_act_mgr.h"

#include <cmath>

#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

TRetireActMgr::TRetireActMgr() {
  const TNotifyEvent invalidate = TNotifyEvent::Of<&TRetireActMgr::SettingsChanged>(this);
  FRiskProfile = std::make_unique<TRiskProfileConfig>(invalidate);
  FSettings = std::make_unique<TRetireCalcSettings>(invalidate);
  FAccounts = std::make_unique<TRetireAccounts>();
  const TDateTime today = Date();
  FCurrentMonthEnd = LastDayOfMonth(today);
  FCurrentYear = YearOf(today);
  FAccumStartDate = Trunc(today) - 1;
}

TRetireActMgr::~TRetireActMgr() = default;

void TRetireActMgr::Assign(const TRetireActMgr& aSource) {
  if (&aSource == this) return;
  FRiskProfile->Assign(*aSource.FRiskProfile);
  FSettings->Assign(*aSource.FSettings);
}

void TRetireActMgr::SettingsChanged(TKIVUObject*) { InvalidateCalcs(); }

TRetirePersonBase* TRetireActMgr::Client() const { return static_cast<TRetirePersonBase*>(FClient.Get()); }
TRetirePersonBase* TRetireActMgr::Spouse() const { return static_cast<TRetirePersonBase*>(FSpouse.Get()); }

TRetirePersonBase* TRetireActMgr::GetPerson(TClientSpouse aClientSpouse) const {
  return aClientSpouse == csSpouse ? Spouse() : Client();
}

void TRetireActMgr::RegisterPerson(TRetirePersonBase& aPerson, TClientSpouse aClientSpouse) {
  (aClientSpouse == csSpouse ? FSpouse : FClient) = aPerson.Handle();
}

TRetirePersonBase& TRetireActMgr::RequireClient() const {
  TRetirePersonBase* client = Client();
  if (!client) throw EKIVUException("The account manager has no client");
  return *client;
}

bool TRetireActMgr::HasSpouse() const { return RequireClient().HasSpouse() && Spouse(); }

bool TRetireActMgr::SameRetireDate() const {
  return HasSpouse() && RequireClient().RetireDate() == Spouse()->RetireDate();
}

TRetirementStatusSet TRetireActMgr::RetirementStatus(TDateTime aDate) const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return TRetirementStatusSet{csClient};
  TRetirementStatusSet result;
  if (client.RetireDate() <= aDate) result.Include(csClient);
  if (Spouse()->RetireDate() <= aDate) result.Include(csSpouse);
  return result;
}

int TRetireActMgr::FirstRetireYear() const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return client.RetireYear();
  return std::min(client.RetireYear(), Spouse()->RetireYear());
}

TDateTime TRetireActMgr::FirstRetireDate() const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return client.RetireDate();
  return std::min(client.RetireDate(), Spouse()->RetireDate());
}

TDateTime TRetireActMgr::BothRetiredDate() const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return client.RetireLifeExpectDate();
  return std::max(client.RetireDate(), Spouse()->RetireDate());
}

TDateTime TRetireActMgr::FirstDeathDate() const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return client.RetireLifeExpectDate();
  return std::min(client.RetireLifeExpectDate(), Spouse()->RetireLifeExpectDate());
}

TDateTime TRetireActMgr::RetireEndDate() const {
  TRetirePersonBase& client = RequireClient();
  if (!HasSpouse()) return client.RetireLifeExpectDate();
  return std::max(client.RetireLifeExpectDate(), Spouse()->RetireLifeExpectDate());
}

void TRetireActMgr::InvalidateCalcs() {
  ++FEditCount;
  for (TRetireAccount* act : *FAccounts) act->Invalidate();
  FOnChange(this);
}

void TRetireActMgr::RegisterAct(TRetireAccount* aAct) {
  if (aAct) FAccounts->AddRef(aAct);
}

void TRetireActMgr::UnregisterAct(TRetireAccount* aAct) {
  if (FOnAccountLeaving && aAct) FOnAccountLeaving(aAct);
  FAccounts->Remove(aAct);
  if (!FRemoveFromPersons) return;
  if (TRetirePersonBase* client = Client()) client->RemoveAccount(aAct);
  if (TRetirePersonBase* spouse = Spouse()) spouse->RemoveAccount(aAct);
}

void TRetireActMgr::GetClientAccounts(TRetireAccounts& aList, bool aIncludeInactive,
                                      const TAccountFilter& aFilter) const {
  aList.Clear();
  const bool hasSpouse = HasSpouse();
  for (TRetireAccount* act : *FAccounts) {
    if (!hasSpouse && act->HasPerson() && act->Person() && act->Person()->ClientSpouse() == csSpouse) continue;
    if (aList.Contains(act)) continue;
    if (!aIncludeInactive && !act->Active()) continue;
    if (aFilter && !aFilter(*act)) continue;
    aList.AddRef(act);
  }
}

// ---- Helpers of the account lists ----

TObjectHandle ActMgrHandle(TRetireActMgr* aActMgr) { return aActMgr ? aActMgr->Handle() : TObjectHandle(); }

TRetireActMgr* ActMgrOfHandle(const TObjectHandle& aHandle) { return static_cast<TRetireActMgr*>(aHandle.Get()); }

int MonthsToEndDate(TDateTime aRetireDate, TDateTime aEndDate) {
  return static_cast<int>(std::ceil(CalculateAge(aRetireDate, aEndDate) * 12 - 1e-9));
}

bool AccountsNeedRecalc(const TRetireActMgr& aActMgr, const std::vector<TRetireAccount*>& aActs) {
  TRetirePersonBase* client = aActMgr.Client();
  if (!client) return false;
  if (aActMgr.HasSpouse()) {
    const TDateTime end = aActMgr.RetireEndDate();
    const int clientMonths = MonthsToEndDate(client->RetireDate(), end);
    const int spouseMonths = MonthsToEndDate(aActMgr.Spouse()->RetireDate(), end);
    for (TRetireAccount* act : aActs) {
      if (!act->Active() || !act->HasPerson() || !act->Person()) continue;
      const int months = act->Person()->ClientSpouse() == csSpouse ? spouseMonths : clientMonths;
      if (std::abs(act->MonthlyValues().Count() - months) > 1) return true;
    }
    return false;
  }
  const int months = client->MonthsRetired();
  for (TRetireAccount* act : aActs)
    if (act->Active() && std::abs(months - act->MonthlyValues().Count()) > 1) return true;
  return false;
}

void LogDestroyingOtherAccounts(const std::string& aClassName, int aCount) {
  if (IsLoggingOn())
    DiagLogger().SendMsgValue("Destroying Other Accounts List", Format("%s [%d]", {aClassName, aCount}));
}

}  // namespace kivu
