#include "model/accounts/retire_account.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/act_notations.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"
#include "shared/rtl/kivu_interface.h"
#include "shared/text_utils.h"

namespace kivu {

const char* TaxTransferMethodName(TRetireTaxTransferMethod aMethod) {
  switch (aMethod) {
    case rttmTaxBracketLimit: return "Tax Bracket Limit";
    case rttmMinAnnualDist: return "Annual Minimum Distribution";
    default: return "Dollar Value per Year";
  }
}

const char* TaxTransferValueHeading(TRetireTaxTransferMethod aMethod) {
  switch (aMethod) {
    case rttmTaxBracketLimit: return STR_TAX_TRANS_TAX_BRACKET_LIMIT;
    case rttmMinAnnualDist: return STR_TAX_TRANS_ANNUAL_MIN_DIST;
    default: return STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER;
  }
}

// ---- Lifecycle ----

TRetireAccount::TRetireAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson) : FPerson(aPerson) {
  if (FPerson) FPerson->AddAccount(this);
  FMonthlyValues =
      std::make_unique<TActRetireMonths>(this, TNotifyEvent::Of<&TRetireAccount::MonthsCleared>(this));
  FPreRetireValues = std::make_unique<TPreRetireValues>(aActMgr);
  FRMDCalc = NewAccountRMDCalc();
  if (aActMgr) {
    FActMgr = aActMgr->Handle();
    aActMgr->RegisterAct(this);
  }
  FContribInfo = NewAccountContribInfo(TNotifyEvent::Of<&TRetireAccount::ContribChanged>(this));
  FErrors = std::make_unique<TRetireActMsgs>();
  FNotations = std::make_unique<TRetireActNotations>();
}

TRetireAccount::~TRetireAccount() {
  // Every entry goes, also ones a caller added with a second RegisterAct,
  // so the manager's list never keeps a freed account.
  if (TRetireActMgr* mgr = ActMgr())
    while (mgr->IsValidAct(this)) mgr->UnregisterAct(this);
  FNotations.reset();
  FErrors.reset();
  FContribInfo.reset();
  FRMDCalc.reset();
  FPreRetireValues.reset();
  FMonthlyValues.reset();
  if (FPerson && !FPerson->Accounts().empty()) FPerson->RemoveAccount(this);
}

void TRetireAccount::SetPerson(TRetirePersonBase* aPerson) {
  if (aPerson == FPerson) return;
  if (FPerson) FPerson->RemoveAccount(this);
  FPerson = aPerson;
  if (FPerson) FPerson->AddAccount(this);
}

TRetireActMgr* TRetireAccount::ActMgr() const { return static_cast<TRetireActMgr*>(FActMgr.Get()); }

void TRetireAccount::MonthsCleared(TKIVUObject*) {
  FRunNotes.CleanInRun = false;
  InitDistributions();
}

void TRetireAccount::ContribChanged(TKIVUObject*) {
  if (FContribInfo) Changed();
}

void TRetireAccount::Assign(const TPersistent& aSource) {
  const auto* src = dynamic_cast<const TRetireAccount*>(&aSource);
  if (!src || src == this) return;
  FDirty = src->FDirty;
  FRunNotes.CleanInRun = false;
  FTaxModel = src->FTaxModel;
  FTaxDistValue = src->FTaxDistValue;
  FTaxDistModel = src->FTaxDistModel;
  FActID = src->FActID;
  FSortOrder = src->FSortOrder;
  FTaxTransferStartAge = src->FTaxTransferStartAge;
  FTaxTransferPreTransIncrease = src->FTaxTransferPreTransIncrease;
  FTaxTransferYears = src->FTaxTransferYears;
  FTaxTransferTransIncrease = src->FTaxTransferTransIncrease;
  FTaxTransferBracket = src->FTaxTransferBracket;
  FTaxTransferDollar = src->FTaxTransferDollar;
  FTaxTransferMethod = src->FTaxTransferMethod;
  FHasTaxTransfer = src->FHasTaxTransfer;
  FTaxTransferTargetInternalName = src->FTaxTransferTargetInternalName;
  F_TaxTransferStartDate = src->F_TaxTransferStartDate;
  F_TaxTransferStartYears = src->F_TaxTransferStartYears;
  FTaxTransferDisabled = src->FTaxTransferDisabled;
  FNotes = src->FNotes;
  FPaycheckActType = src->FPaycheckActType;
  FFootnote = src->FFootnote;
  FNotations->Assign(*src->FNotations);
  FDistStartDate = src->FDistStartDate;
  FTaxTierPriority = src->FTaxTierPriority;
  FName = src->FName;
  FContribInfo->Assign(*src->FContribInfo);
  FErrors->Assign(*src->FErrors);
  FCalcedRetireDate = src->FCalcedRetireDate;
  src->AssignTo(*this);
}

void TRetireAccount::AssignTo(TPersistent&) const {}

// ---- Virtual operations ----

bool TRetireAccount::AllowEEContrib() const { return FContribInfo->AllowEEContrib(); }
bool TRetireAccount::AllowERContrib() const { return FContribInfo->AllowERContrib(); }
Currency TRetireAccount::IncomeBaseForDate(TDateTime aDate) const {
  const TActRetireMonths& rows = *FMonthlyValues;
  if (rows.IsEmpty() || Trunc(aDate) < rows.Items(0)->DateInt()) return Currency();
  const TActRetireMonth* row = rows.ItemByDate(aDate);
  return row ? row->IncomeBase() : Currency();
}

bool TRetireAccount::UsesPerson(TClientSpouse aClientSpouse) const {
  return FPerson && FPerson->ClientSpouse() == aClientSpouse;
}

double TRetireAccount::RateForDate(int, TDateTime, double aRate) const { return aRate; }

std::string TRetireAccount::OwnerSuffix() const {
  if (!FPerson) throw EKIVUException(ClassName() + " has no owner");
  return FPerson->HasSpouse() ? " (" + FPerson->FirstName() + ")" : std::string();
}

TDateTime TRetireAccount::DistStartDate() {
  if (!KnownCleanInRun() && Dirty()) Calculate();
  return FDistStartDate;
}

bool TRetireAccount::IndexContribLimits() const {
  const TRetireActMgr* mgr = ActMgr();
  return mgr && mgr->Settings().IndexContribLimits();
}

bool TRetireAccount::IndexERContribLimits() const { return IndexContribLimits(); }

void TRetireAccount::ClearNotations() { FNotations->Clear(); }

void TRetireAccount::Calculate() {
  FPreRetireValues->Clear();
  FNotes.clear();
  FErrors->Clear();
  FTaxTransferDisabled = false;
  FContribInfo->SetIndexContribLimits(IndexContribLimits());
  FContribInfo->SetIndexERContribLimits(IndexERContribLimits());
  if (FHasTaxTransfer && FPerson) {
    FTaxTransferStartDate = LastDayOfMonth(CalculateDate(FPerson->DOB(), FTaxTransferStartAge));
    FTaxTransferEndDate = FTaxTransferYears < 1
                              ? FTaxTransferStartDate
                              : PrevMonthLastDay(IncMonth(FTaxTransferStartDate + 1, 12 * FTaxTransferYears) - 1);
  } else {
    FTaxTransferStartDate = -1;
    FTaxTransferEndDate = -1;
  }
}

void TRetireAccount::DepositExcessFunds(TDateTime, Currency) {
  throw EKIVUException(ClassName() + " does not support depositing excess funds. Unable to process request.");
}

void TRetireAccount::ResetRequests() {
  FMonthlyValues->Clear();
  SetDirty(true);
}

void TRetireAccount::Changed() {
  if (TRetireActMgr* mgr = ActMgr()) mgr->NoteEdit();
  SetDirty(true);
  FMonthlyValues->Clear();
  if (FPerson) FPerson->DoAccountChanged();
}

void TRetireAccount::Invalidate() {
  SetDirty(true);
  FMonthlyValues->Clear();
  FPreRetireValues->Clear();
}

// ---- Settings ----

void TRetireAccount::SetTaxModel(TAccountIncomeTaxedMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxModel) return;
  FTaxModel = aValue;
  Changed();
}

void TRetireAccount::SetTaxTierPriority(TDistTaxTierPriority aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxTierPriority) return;
  FTaxTierPriority = aValue;
  Changed();
}

void TRetireAccount::ApplyCountRule() {
  if (FTaxDistModel == rtdmHighestCount || FTaxDistModel == rdtmLowestCount)
    FTaxDistValue = std::max(1.0, std::round(FTaxDistValue));
}

void TRetireAccount::SetTaxDistModel(TRetireTaxTierInclusion aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxDistModel) return;
  FTaxDistModel = aValue;
  ApplyCountRule();
  Changed();
}

void TRetireAccount::SetTaxDistValue(double aValue) {
  if (!std::isfinite(aValue) || aValue < 0)
    throw EPensionRangeException(Format("Tax distribution value %g is out of range", {aValue}));
  if (!ValuesDiffer(aValue, FTaxDistValue)) return;
  FTaxDistValue = aValue;
  ApplyCountRule();
  Changed();
}

void TRetireAccount::SetTaxTransferMethod(TRetireTaxTransferMethod aValue) {
  if (aValue < rttmDollar || aValue > rttmMinAnnualDist)
    throw EPensionRangeException(Format("Tax transfer method ordinal %d is out of range", {static_cast<int>(aValue)}));
  if (aValue == FTaxTransferMethod) return;
  FTaxTransferMethod = aValue;
  Changed();
}

void TRetireAccount::SetHasTaxTransfer(bool aValue) {
  if (aValue == FHasTaxTransfer) return;
  FHasTaxTransfer = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferStartAge(int aValue) {
  if (aValue < 0 || aValue > 120)
    throw EPensionRangeException(Format("Tax transfer start age %d is out of range (0 to 120)", {aValue}));
  if (aValue == FTaxTransferStartAge) return;
  FTaxTransferStartAge = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferYears(int aValue) {
  if (aValue < 0 || aValue > 120)
    throw EPensionRangeException(Format("Tax transfer years %d is out of range (0 to 120)", {aValue}));
  if (aValue == FTaxTransferYears) return;
  FTaxTransferYears = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferBracket(double aValue) {
  if (std::fabs(aValue - FTaxTransferBracket) <= 0.0001) return;
  FTaxTransferBracket = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferTransIncrease(double aValue) {
  if (std::fabs(aValue - FTaxTransferTransIncrease) <= 0.0001) return;
  FTaxTransferTransIncrease = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferPreTransIncrease(double aValue) {
  if (!ValuesDiffer(aValue, FTaxTransferPreTransIncrease)) return;
  FTaxTransferPreTransIncrease = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferDollar(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Tax transfer amount %m cannot be negative", {aValue}));
  if (!CurrencyDiffers(aValue, FTaxTransferDollar)) return;
  FTaxTransferDollar = aValue;
  Changed();
}

void TRetireAccount::SetTaxTransferTargetInternalName(const std::string& aValue) {
  if (SameText(aValue, FTaxTransferTargetInternalName)) return;
  FTaxTransferTargetInternalName = aValue;
  Changed();
}

int TRetireAccount::ContribLimitClassID() const { return FContribInfo->FundClassID(); }
void TRetireAccount::SetContribLimitClassID(int aValue) { FContribInfo->SetFundClassID(aValue); }
bool TRetireAccount::HasFundClass() const { return FContribInfo->HasFundClass(); }

std::string TRetireAccount::ContribLimitClassName() const {
  return FContribInfo->HasFundClass() ? FContribInfo->FundClassName() : std::string("None");
}

// ---- Derived answers ----

Currency TRetireAccount::CurrAnnualEEMaxContrib() {
  if (!FPerson) throw EKIVUException(ClassName() + " has no owner: no contribution limit can be computed");
  const TRetireActMgr* mgr = ActMgr();
  const int y = mgr ? mgr->CurrentYear() : FPerson->CurrentYear();
  const int b = FPerson->BirthYear();
  FContribInfo->UpdateLimitsForYear(y, b, true, y >= b + 50, b + 60 <= y && y <= b + 63, y >= FPerson->RMDYear(),
                                    FPerson->PreRetireCOLA());
  return FContribInfo->EETotalLimit();
}

bool TRetireAccount::HasIncome() const {
  for (TActRetireMonth* row : *FMonthlyValues)
    if (row->TotalDist() > Currency()) return true;
  return false;
}

std::string TRetireAccount::InternalName() const {
  std::string name = ClassName() + "_" + std::to_string(ActID());
  if (FPerson && FPerson->ClientSpouse() == csSpouse) name += "S";
  return name;
}

const std::string& TRetireAccount::CachedInternalName() const {
  const std::type_info* type = &typeid(*this);
  const int id = ActID();
  const bool spouse = FPerson && FPerson->ClientSpouse() == csSpouse;
  TNameCache& cache = FNameCache;
  if (cache.Type != type || cache.ActID != id || cache.Spouse != spouse) {
    cache.Name = InternalName();
    cache.Type = type;
    cache.ActID = id;
    cache.Spouse = spouse;
  }
  return cache.Name;
}

IRetireActDistOptions* TRetireAccount::DistOptions() {
  if (!FDistOptionsKnown) {
    FDistOptions = Supports<IRetireActDistOptions>(this);
    FDistOptionsKnown = true;
  }
  return FDistOptions;
}

bool TRetireAccount::UsesHighTaxTiersAsked() const {
  if (!PayoutAsNeeded()) return FTaxTierPriority == ttdpHighestTiers;
  return FTaxDistModel == rtdmHighest || FTaxDistModel == rtdmHighestCount || FTaxDistModel == rtdmTiersAtAbove;
}

TDateTime TRetireAccount::CalcedRetireDate() {
  if (KnownCleanInRun()) return FCalcedRetireDate;
  if (Dirty()) Calculate();
  const TRetireActMgr* mgr = ActMgr();
  FRunNotes.CleanInRun = mgr && mgr->Calculating() && !Dirty();
  return FCalcedRetireDate;
}

namespace {

// Every date but the month just appended: kept out of line so that the
// question asked on every booking stays a few loads.
[[gnu::noinline]] Currency BalanceOfRowsForDate(const TActRetireMonths& aMonthly, const TPreRetireValues& aPreRetire,
                                                bool aMonthlyFirst, TDateTime aDate) {
  auto preRetire = [&](Currency& aResult) {
    const TPreRetireBalances& rows = aPreRetire.ItemizedValues();
    if (rows.IsEmpty() || aDate < rows.Items(0)->Date() || aDate > rows.Last()->Date()) return false;
    aResult = rows.BalanceForDate(aDate);
    return true;
  };
  auto monthly = [&](Currency& aResult) {
    if (aMonthly.IsEmpty() || aDate < aMonthly.FirstRowDate()) return false;
    aResult = aMonthly.BalanceForDate(aDate);
    return true;
  };
  Currency result;
  if (aMonthlyFirst ? (monthly(result) || preRetire(result)) : (preRetire(result) || monthly(result))) return result;
  return Currency();
}

}  // namespace

Currency TRetireAccount::BalanceForDate(bool aMonthlyFirst, TDateTime aDate) const {
  // The month a projection has just appended, asked for on every booking.
  const TActRetireMonths& rows = *FMonthlyValues;
  if (rows.IsEmpty()) {
    // Neither kind of row to read: an income without a balance of its own,
    // asked on every month it pays.
    if (FPreRetireValues->ItemizedValues().IsEmpty()) return Currency();
  } else if (aMonthlyFirst) {
    const TActRetireMonth& last = rows.Last();
    if (last.Date() == aDate && rows.FirstRowDate() <= aDate) return last.Balance();
  }
  return BalanceOfRowsForDate(rows, *FPreRetireValues, aMonthlyFirst, aDate);
}

TDateTime TRetireAccount::CalcDistStartDate(TSavingsDistStartMethods aMethod, double aValue) const {
  if (!FPerson) throw EKIVUException(ClassName() + " has no owner: no distribution start date can be computed");
  const TDateTime r = FPerson->RetireDate();
  const TDateTime b = FPerson->DOB();
  try {
    TDateTime date;
    switch (aMethod) {
      case sdsmDate: date = static_cast<TDateTime>(Trunc(aValue)); break;
      case sdsmOwnersAge: date = static_cast<TDateTime>(Trunc(CalculateDate(b, aValue))); break;
      case sdsmYearsAfterRetirement: date = static_cast<TDateTime>(Trunc(CalculateDate(r, aValue))); break;
      // The month in which the owner reaches 59½, six calendar months after
      // the 59th birthday: no distribution is dated before the age at which
      // the early-withdrawal penalty ends.
      case sdsm59Half: date = IncMonth(b, 59 * 12 + 6); break;
      default: return r;
    }
    if (!std::isfinite(date) || date < -693593 || date > 2958465) return r;
    const TDateTime monthEnd = LastDayOfMonthInt(date);
    return monthEnd > r ? monthEnd : r;
  } catch (const std::exception&) {
    return r;
  }
}

}  // namespace kivu
