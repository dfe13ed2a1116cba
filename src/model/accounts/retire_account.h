#pragma once
// The common base of every account that takes part in a retirement
// projection. It holds identity and names, the owner person and the account
// manager (both only referred to), the owned result containers, the
// contribution limits, the tax treatment of distributions and the settings
// of a scheduled yearly tax transfer, and the dirty flag behind lazy
// recalculation. It also fixes the contract through which the engine drives
// an account: BeforeProjection; then each month from CalcedRetireDate
// InitMonth and, up to DistRequestEndDate, RequestFunds; ReRequestFunds where
// AllowReRequest holds; GetEOYRMDDist at year ends; AfterProjection.
//
// An account belongs to exactly one owning list. Creating it registers it
// with its manager and its owner; destroying it leaves both. A manager or
// owner that goes first is forgotten (the manager through its weak handle,
// the owner by telling its accounts), so an account never reaches either
// after it is freed.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/model_enums.h"
#include "model/owner_list_ref.h"
#include "model/person/person_links.h"
#include "model/retire_base_act.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActRetireMonths;
class TPlainGrowthMonths;
class TSteadyPayMonths;
class TPreRetireValues;
class TRetireActMsgs;
class TRetireActNotations;
class TRetireActMgr;
class TRetirePersonBase;
class TRetireUpdatedBalances;
class IAccountContribInfo;
class IAccountRMDCalc;
class IRetireActDistOptions;
struct TRetireMonthPersonInfo;

enum TRetireTaxTransferMethod : int { rttmDollar, rttmTaxBracketLimit, rttmMinAnnualDist };
// "Dollar Value per Year", "Tax Bracket Limit", "Annual Minimum Distribution".
const char* TaxTransferMethodName(TRetireTaxTransferMethod aMethod);
// The heading of the transfer value for a method.
const char* TaxTransferValueHeading(TRetireTaxTransferMethod aMethod);

inline constexpr char STR_TAX_TRANS_ANNUAL_DOLLAR_TRANSFER[] = "Annual Transfer Value";
inline constexpr char STR_TAX_TRANS_TAX_BRACKET_LIMIT[] = "Maximum Tax Bracket";
inline constexpr char STR_TAX_TRANS_ANNUAL_MIN_DIST[] = "Annual Minimum Distribution";

inline constexpr double RECIPROCAL_365 = 1.0 / 365;
inline constexpr double RECIPROCAL_366 = 1.0 / 366;
inline constexpr double ROR_MONTHLY_RECIPOCAL = 1.0 / 1200;
inline const Currency MIN_SHORTFALL = Currency::FromRaw(1000);  // 0.10
inline constexpr int MAX_DOLLAR_PAYOUT = 99999;
inline constexpr int PAYOUTMETHOD_LO = 0;
inline constexpr int PAYOUTMETHOD_HI = 10;
inline const Currency MIN_MONTHLY_ROR = Currency::FromRaw(5000);  // 0.50
inline const Currency MAX_MONTHLY_ROR = Currency::FromRaw(15000);  // 1.50
inline constexpr int MIN_RETIRE_TRANSFER_PERCENT = 0;
inline constexpr int MAX_RETIRE_TRANSFER_PERCENT = 100;
inline constexpr int MIN_RETIRE_TRANSFER_DOLLAR = 0;
inline constexpr int MAX_RETIRE_TRANSFER_DOLLAR = 99999999;
inline constexpr char STR_FORMAT_NEW_ACT_NAME[] = "%s #%d";
// The largest date: distributions may be requested to the end of the projection.
inline constexpr TDateTime MAX_DIST_REQUEST_DATE = 2147483647.0;

class TRetireAccount : public TRetireBaseAct, public IRetirePersonAccount {
public:
  // Both may be null. Registers with the manager and the owner.
  TRetireAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TRetireAccount() override;
  TRetireAccount(const TRetireAccount&) = delete;
  TRetireAccount& operator=(const TRetireAccount&) = delete;

  // Copies the settings of another account (not owner, manager, rows, Tag,
  // the RMD calculator or the computed transfer dates), then lets the
  // source's AssignTo complete the copy.
  void Assign(const TPersistent& aSource) override;
  void AssignTo(TPersistent& aDest) const override;

  // ---- Virtual operations ----
  virtual bool AllowEEContrib() const;
  virtual bool AllowERContrib() const;
  // Whether the bookings of aDate take the income base as the account's
  // other balance. Asked of every account on every booking: only a kind
  // that may defer its income base is asked further, by IncomeBaseDeferredOn.
  bool IncomeBaseDeferred(TDateTime aDate) const { return FMayDeferIncomeBase && IncomeBaseDeferredOn(aDate); }
  virtual Currency IncomeBaseForDate(TDateTime aDate) const;
  virtual bool Active() const { return true; }
  virtual bool ActHasAccum() const { return true; }
  virtual bool ActHasDist() const { return true; }
  virtual bool PayoutAsNeeded() const = 0;
  virtual bool Dirty() const { return FDirty; }
  virtual void InitDistributions() {}
  virtual bool HasGrowthYears() const { return false; }
  // Not virtual: every account keeps its rows here, and the month steps
  // ask for them several times an account-month.
  TActRetireMonths& MonthlyValues() const { return *FMonthlyValues; }
  virtual void UpdateValues() { FDirty = false; }
  virtual bool Visible() const { return true; }
  virtual std::string ActName(bool aWithOwner = false) const = 0;
  virtual std::string ActShortName(bool aWithOwner = false) const { return ActName(aWithOwner); }
  virtual bool HasBalance() = 0;
  virtual bool HasRetireBalance() = 0;
  virtual bool HasPerson() const { return true; }
  virtual bool UsesPerson(TClientSpouse aClientSpouse) const;
  virtual double RateForDate(int aSelector, TDateTime aDate, double aRate) const;
  virtual double TaxableFraction() { return 1.0; }
  virtual bool IsTaxable() = 0;
  virtual bool IsFullyTaxable() { return true; }
  virtual bool IsTaxFree() { return false; }
  // The taxed share of every payment when the class settles it for good, as
  // IsFullyTaxable (1) or IsTaxFree (0) would answer any month; -1 when the
  // settings or the month decide.
  virtual int FixedTaxShare() const { return -1; }
  virtual std::string Name() const { return FName; }
  virtual std::string ShortName() const { return Name(); }
  // " (first name)" when the owner's household has a spouse; raises
  // EKIVUException without an owner.
  virtual std::string OwnerSuffix() const;
  virtual bool HasRMDMoney() { return false; }
  virtual int ActID() const { return FActID; }
  virtual TDateTime DistStartDate();
  virtual TDateTime DistRequestEndDate() { return MAX_DIST_REQUEST_DATE; }
  virtual std::string UniqueName() const = 0;
  virtual bool IsStandalone() const { return true; }
  virtual TRetireAccount* ParentAccount() const { return nullptr; }
  virtual bool IndexContribLimits() const;
  virtual bool IndexERContribLimits() const;
  virtual bool ReportsOwnBalance() const { return false; }
  virtual bool ReservedQuery() const { return false; }
  virtual TRetirePersonBase* Person() const { return FPerson; }
  virtual void ClearNotations();
  virtual TRetireAccountType RetireAccountType() const = 0;
  virtual void Calculate();
  // Raises: the class name + " does not support depositing excess funds.
  // Unable to process request."
  virtual void DepositExcessFunds(TDateTime aDate, Currency aFunds);
  virtual Currency GetEOYRMDDist(TDateTime /*aDate*/) { return Currency(); }
  void ResetRequests() override;
  virtual void InitMonth(const TRetireMonthPersonInfo& /*aMonth*/) {}
  // The first date from which InitMonth does nothing more: the month loops
  // start no month of the account from then on (minus infinity for a kind
  // whose month start does nothing, infinity while any date may do
  // something). Settled by the account's calculation; asked once a run.
  virtual TDateTime MonthStartsDoneFrom() { return std::numeric_limits<TDateTime>::infinity(); }
  // Where the account keeps its plain months for the month loops to grow
  // themselves (plain_growth_months.h); null for the kinds that keep none.
  // Asked once a run: the lane says month by month whether it holds.
  virtual TPlainGrowthMonths* PlainGrowthMonths() { return nullptr; }
  // Where the account keeps its steady months for the month loops to pay
  // themselves (steady_pay_months.h); null for the kinds that keep none.
  virtual TSteadyPayMonths* SteadyPayMonths() { return nullptr; }
  virtual Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) = 0;
  // Whether RequestFunds sets aPercentTaxable before it returns, whatever
  // it pays: the caller's value is then never read, and the tax-wise pass
  // need not work it out. A class whose RequestFunds leaves it answers false.
  virtual bool RequestSetsTaxShare() const { return false; }
  virtual Currency ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                                  double aPercentTaxable, Currency& aBalance,
                                  TRetireUpdatedBalances& aUpdatedBalances) = 0;
  // False only where ReRequestFunds would now pay nothing and change nothing
  // for any request that is not negative, whatever its type and date: the
  // tax-wise passes ask every account for every month still short, long
  // after most are spent.
  virtual bool MayPayOnReRequest() { return true; }
  // MayPayOnReRequest, inline for the kinds whose answer is only whether
  // their rows can pay (their final override; see NoteReRequestPaysFromRows):
  // the re-request passes ask it of every account they walk past in every
  // month still short. In retire_account_may_pay.h.
  inline bool MayPayOnReRequestNow();
  // The rows MayPayOnReRequestNow asks in place of the account, null where
  // it asks the account; fixed from the account's making on, for walks that
  // note it once (in retire_account_may_pay.h).
  inline const TActRetireMonths* ReRequestPayingRows() const;
  virtual bool AllowReRequest() { return ActHasDist(); }
  void Changed() override;
  virtual void Invalidate();
  virtual double TaxableFractionForDate(TDateTime /*aDate*/) { return 1.0; }
  virtual void BeforeProjection() {}
  virtual void AfterProjection() {}

  // ---- Links ----
  // Null once the manager is gone.
  TRetireActMgr* ActMgr() const;
  // The owner is going away.
  void ClearPerson() override { FPerson = nullptr; }

  // ---- Plain values ----
  void SetName(const std::string& aValue) { FName = aValue; }
  void SetActID(int aValue) { FActID = aValue; }
  // The account's number in a projection run (-1 until the run numbers it).
  int ActIndex() const { return FActIndex; }
  void SetActIndex(int aValue) {
    if (aValue == FActIndex) return;
    FActIndex = aValue;
    sNumberingRound.fetch_add(1, std::memory_order_relaxed);
  }
  // Moves on whenever any account's run number changes: what was noted by
  // number before then (a period's entries) is out of date. A run numbers
  // its accounts the same way every time, so a steady recompute keeps it.
  static std::uint32_t NumberingRound() { return sNumberingRound.load(std::memory_order_relaxed); }
  // The key of the last bracket ordering (see SortByBracket).
  double BracketSortValue() const { return FBracketSortValue; }
  void SetBracketSortValue(double aValue) { FBracketSortValue = aValue; }
  // The key by which stored withdrawal orders name the account.
  virtual std::string ActKey() const { return InternalName(); }
  int SortOrder() const { return FSortOrder; }
  void SetSortOrder(int aValue) { FSortOrder = aValue; }
  int Tag() const { return FTag; }
  void SetTag(int aValue) { FTag = aValue; }
  int PaycheckActType() const { return FPaycheckActType; }
  void SetPaycheckActType(int aValue) { FPaycheckActType = aValue; }
  const std::string& Footnote() const { return FFootnote; }
  void SetFootnote(const std::string& aValue) { FFootnote = aValue; }
  TDateTime _TaxTransferStartDate() const { return F_TaxTransferStartDate; }
  void Set_TaxTransferStartDate(TDateTime aValue) { F_TaxTransferStartDate = aValue; }
  int _TaxTransferStartYears() const { return F_TaxTransferStartYears; }
  void Set_TaxTransferStartYears(int aValue) { F_TaxTransferStartYears = aValue; }
  bool TaxTransferDisabled() const { return FTaxTransferDisabled; }
  void SetTaxTransferDisabled(bool aValue) { FTaxTransferDisabled = aValue; }
  std::vector<std::string>& Notes() { return FNotes; }
  const std::vector<std::string>& Notes() const { return FNotes; }
  // The notes as one object for scripts; freed with the account.
  TOwnerListRef& NotesObject() { return FNotesObject; }
  TRetireActNotations& Notations() const { return *FNotations; }
  TRetireActMsgs& Errors() const { return *FErrors; }
  TPreRetireValues& PreRetireValues() const { return *FPreRetireValues; }
  IAccountContribInfo& ContribInfo() const { return *FContribInfo; }
  const IAccountRMDCalc& RMDCalc() const { return *FRMDCalc; }

  // ---- Settings with change detection ----
  TAccountIncomeTaxedMethod TaxModel() const { return FTaxModel; }
  void SetTaxModel(TAccountIncomeTaxedMethod aValue);
  TDistTaxTierPriority TaxTierPriority() const { return FTaxTierPriority; }
  void SetTaxTierPriority(TDistTaxTierPriority aValue);
  // A count model (highest or lowest count) keeps a whole count of at least 1.
  TRetireTaxTierInclusion TaxDistModel() const { return FTaxDistModel; }
  void SetTaxDistModel(TRetireTaxTierInclusion aValue);
  double TaxDistValue() const { return FTaxDistValue; }
  void SetTaxDistValue(double aValue);
  TRetireTaxTransferMethod TaxTransferMethod() const { return FTaxTransferMethod; }
  void SetTaxTransferMethod(TRetireTaxTransferMethod aValue);
  bool HasTaxTransfer() const { return FHasTaxTransfer; }
  void SetHasTaxTransfer(bool aValue);
  // Whole years of age, 0 to 120.
  int TaxTransferStartAge() const { return FTaxTransferStartAge; }
  void SetTaxTransferStartAge(int aValue);
  // 0 or more.
  int TaxTransferYears() const { return FTaxTransferYears; }
  void SetTaxTransferYears(int aValue);
  double TaxTransferBracket() const { return FTaxTransferBracket; }
  void SetTaxTransferBracket(double aValue);
  double TaxTransferTransIncrease() const { return FTaxTransferTransIncrease; }
  void SetTaxTransferTransIncrease(double aValue);
  double TaxTransferPreTransIncrease() const { return FTaxTransferPreTransIncrease; }
  void SetTaxTransferPreTransIncrease(double aValue);
  // 0 or more.
  Currency TaxTransferDollar() const { return FTaxTransferDollar; }
  void SetTaxTransferDollar(Currency aValue);
  const std::string& TaxTransferTargetInternalName() const { return FTaxTransferTargetInternalName; }
  void SetTaxTransferTargetInternalName(const std::string& aValue);
  // -1 without a transfer (computed by Calculate).
  TDateTime TaxTransferStartDate() const { return FTaxTransferStartDate; }
  TDateTime TaxTransferEndDate() const { return FTaxTransferEndDate; }

  int ContribLimitClassID() const;
  void SetContribLimitClassID(int aValue);
  bool HasFundClass() const;
  // "None" without a limit class.
  std::string ContribLimitClassName() const;

  // ---- Derived answers ----
  // This year's employee limit; raises EKIVUException without an owner.
  Currency CurrAnnualEEMaxContrib();
  bool HasIncome() const;
  bool Calculating() const { return FCalcDepth > 0; }
  // Class name, "_", ActID, and "S" for a spouse-owned account.
  std::string InternalName() const;
  // The same name, made again only when what it is made of has changed:
  // the withdrawal sorts compare names every year of a projection.
  const std::string& CachedInternalName() const;
  // The account's withdrawal options, or null. The withdrawal passes ask
  // for them on every pass and the interface query is dear, so it is made
  // once: an object's interfaces never change once it is built.
  IRetireActDistOptions* DistOptions();
  // Inline where neither setting asks for the highest tiers, the answer
  // then being no whichever setting counts: the tax-wise booking asks it of
  // nearly every taxed payment, and most accounts draw on their lowest.
  bool UsesHighTaxTiers() const {
    if (FTaxTierPriority != ttdpHighestTiers && FTaxDistModel != rtdmHighest && FTaxDistModel != rtdmHighestCount &&
        FTaxDistModel != rtdmTiersAtAbove)
      return false;
    return UsesHighTaxTiersAsked();
  }
  // Asked for several times per account and month of a projection: an
  // account found clean in a run stays clean to the end of the run unless
  // it is changed (see KnownCleanInRun).
  TDateTime CalcedRetireDate();
  Currency BalanceForDate(bool aMonthlyFirst, TDateTime aDate) const;
  // Raises EKIVUException without an owner.
  TDateTime CalcDistStartDate(TSavingsDistStartMethods aMethod, double aValue) const;
  // The level monthly payment that brings aBalance to between aEndingBalance
  // and aEndingBalance + 100.00 at the owner's life-expectancy date.
  Currency CalcAmortizedPayment(bool aWithInflation, Currency aBalance, double aROR, Currency aEndingBalance,
                                Currency aAnnualFeePercent, TDateTime aStartDate) const;

protected:
  // For a kind whose income base may be deferred, said once by its
  // constructor; IncomeBaseDeferredOn then answers for each date.
  void SetMayDeferIncomeBase() { FMayDeferIncomeBase = true; }
  virtual bool IncomeBaseDeferredOn(TDateTime /*aDate*/) const { return false; }
  void SetDirty(bool aValue) {
    FDirty = aValue;
    if (aValue) FRunNotes.CleanInRun = false;
  }
  // The account was found clean in the projection run going on, and
  // nothing has marked it dirty or cleared its rows since: Dirty() need not
  // be asked again. Outside a run the answer is always false, since what a
  // kind's Dirty() looks at beyond the flag may change between runs
  // unnoticed; every run clears the rows of its accounts first.
  bool KnownCleanInRun() const;
  // KnownCleanInRun for a month loop that holds the account's manager
  // calculating for its whole run (it checks that as it sets up): the
  // account's own note is then the whole answer, with no need to follow
  // the handle to the manager on every account-month.
  bool CleanInCalculatingRun() const { return FRunNotes.CleanInRun; }
  // CleanInCalculatingRun and the kind's own SetLoopGrowReady both, in one
  // load and compare: asked of every plain month the loops grow.
  bool CleanAndLoopGrowReady() const {
    std::uint16_t both = 0;
    std::memcpy(&both, &FRunNotes, sizeof both);
    return both == 0x0101;
  }
  // For a kind whose plain months the month loops grow: whether its own
  // state lets them (noted by the kind wherever that state is written).
  void SetLoopGrowReady(bool aValue) { FRunNotes.LoopGrowReady = aValue; }
  // Ask KnownCleanInRun of the account whose months they keep.
  friend class TPlainGrowthMonths;
  friend class TSteadyPayMonths;
  void SetDistStartDate(TDateTime aValue) { FDistStartDate = aValue; }
  // The date last computed, without calculating first.
  TDateTime StoredDistStartDate() const { return FDistStartDate; }
  void SetCalcedRetireDate(TDateTime aValue) { FCalcedRetireDate = aValue; }
  // Moves the account from its owner's list to aPerson's (null for none).
  void SetPerson(TRetirePersonBase* aPerson);
  // For a kind whose final MayPayOnReRequest answers whether its rows are
  // two or more and the last holds a balance: MayPayOnReRequestNow then
  // answers that inline.
  void NoteReRequestPaysFromRows() { FReRequestPaysFromRows = true; }
  // Brackets an account kind's long computations.
  void EnterCalculating() { ++FCalcDepth; }
  void ExitCalculating() {
    if (FCalcDepth > 0) --FCalcDepth;
  }

private:
  // UsesHighTaxTiers once a setting asks for the highest tiers.
  bool UsesHighTaxTiersAsked() const;
  void ContribChanged(TKIVUObject* aSender);
  void MonthsCleared(TKIVUObject* aSender);
  void ApplyCountRule();

  // What the months of a projection read of every account, side by side
  // at the start of the object: a month finds most accounts cold, and each
  // further cache line costs a miss. The manager's handle comes last of the
  // first line, so that the pointer KnownCleanInRun follows (the handle's
  // first word) shares it.
  bool FDirty = true;
  // Whether the account is clean in the run (KnownCleanInRun), and beside
  // it the kind's note for the loops' plain months (SetLoopGrowReady), so
  // that CleanAndLoopGrowReady reads both at once.
  struct TRunNotes {
    bool CleanInRun = false;
    bool LoopGrowReady = false;
  };
  static_assert(sizeof(TRunNotes) == sizeof(std::uint16_t));
  TRunNotes FRunNotes;
  bool FDistOptionsKnown = false;
  bool FMayDeferIncomeBase = false;
  bool FReRequestPaysFromRows = false;
  std::unique_ptr<TActRetireMonths> FMonthlyValues;
  TDateTime FDistStartDate = 0;
  TObjectHandle FActMgr;
  TRetirePersonBase* FPerson;
  int FActIndex = -1;
  static inline std::atomic<std::uint32_t> sNumberingRound{0};
  TDistTaxTierPriority FTaxTierPriority = ttdpLowestTiers;
  TAccountIncomeTaxedMethod FTaxModel = aitmIncome;
  TRetireTaxTierInclusion FTaxDistModel = rtdmAllTiers;
  double FTaxDistValue = 0;
  int FActID = -1;
  int FSortOrder = 0;
  IRetireActDistOptions* FDistOptions = nullptr;
  std::unique_ptr<TPreRetireValues> FPreRetireValues;
  double FBracketSortValue = 0;
  int FTaxTransferStartAge = 0;
  double FTaxTransferPreTransIncrease = 0;
  int FTaxTransferYears = 0;
  double FTaxTransferTransIncrease = 0;
  double FTaxTransferBracket = 0;
  Currency FTaxTransferDollar;
  TRetireTaxTransferMethod FTaxTransferMethod = rttmDollar;
  bool FHasTaxTransfer = false;
  std::string FTaxTransferTargetInternalName;
  TDateTime F_TaxTransferStartDate = 0;
  int F_TaxTransferStartYears = 0;
  bool FTaxTransferDisabled = false;
  std::vector<std::string> FNotes;
  TOwnerListRef FNotesObject{"TStrings"};
  int FTag = 0;
  int FPaycheckActType = 0;
  std::string FFootnote;
  std::unique_ptr<TRetireActNotations> FNotations;
  std::string FName;
  struct TNameCache {
    const std::type_info* Type = nullptr;
    int ActID = 0;
    bool Spouse = false;
    std::string Name;
  };
  mutable TNameCache FNameCache;
  int FCalcDepth = 0;
  std::unique_ptr<IAccountContribInfo> FContribInfo;
  std::unique_ptr<TRetireActMsgs> FErrors;
  TDateTime FCalcedRetireDate = 0;
  std::unique_ptr<IAccountRMDCalc> FRMDCalc;
  TDateTime FTaxTransferStartDate = -1;
  TDateTime FTaxTransferEndDate = -1;
};

}  // namespace kivu
