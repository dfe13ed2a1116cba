#include "model/contrib/retire_fund_types.h"

#include <algorithm>

#include "model/contrib/contrib_limit_tables.h"
#include "shared/owned_list.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

std::uint16_t TBaseRetireFundType::ContribLimitYear() const { return LimitTableYear; }
Currency TBaseRetireFundType::AnnualEEContribLimit() const {
  return LimitForYear(ElectiveDeferralLimits, LimitTableYear);
}
Currency TBaseRetireFundType::AnnualEECatchup() const { return LimitForYear(CatchUpLimits, LimitTableYear); }

namespace {

bool InTables(int aYear) { return aYear >= FirstLimitTableYear && aYear <= LimitTableYear; }

}  // namespace

Currency TBaseRetireFundType::AnnualEEContribLimitForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(ElectiveDeferralLimits, aYear) : AnnualEEContribLimit();
}
Currency TBaseRetireFundType::AnnualEECatchupForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(CatchUpLimits, aYear) : AnnualEECatchup();
}
Currency TSEPIRAFund::AnnualEEContribLimitForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(DCAnnualAdditionsLimits, aYear) : AnnualEEContribLimit();
}
Currency TSimpleIRA::AnnualEEContribLimitForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(SIMPLEContribLimits, aYear) : AnnualEEContribLimit();
}
Currency TSimpleIRA::AnnualEECatchupForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(SIMPLECatchUpLimits, aYear) : AnnualEECatchup();
}
Currency TIRAFund::AnnualEEContribLimitForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(IRAContribLimits, aYear) : AnnualEEContribLimit();
}
Currency TIRAFund::AnnualEECatchupForYear(int aYear) const {
  return InTables(aYear) ? LimitForYear(IRACatchUpLimits, aYear) : AnnualEECatchup();
}
Currency TBaseRetireFundType::AnnualEEHigherCatchUpMinDollar() const {
  return LimitForYear(Age60To63CatchUpLimits, 2026);
}
Currency TBaseRetireFundType::AnnualEEHigherCatchUpPercentBase() const { return LimitForYear(CatchUpLimits, 2024); }
Currency TBaseRetireFundType::ERContribLimit(int) const { return Currency(-1); }
Currency TBaseRetireFundType::AnnualTotalContribLimit(int) const {
  return LimitForYear(DCAnnualAdditionsLimits, LimitTableYear);
}

std::string TBaseRetireFundType::Description() const {
  return Description(AllowEEContrib(), EEContribBasedOnAge(), AllowERContrib(), ContribLimitYear(),
                     AnnualEEContribLimit(), AnnualEECatchup(), AnnualTotalContribLimit(0));
}

std::string TBaseRetireFundType::Description(bool aAllowEE, bool aEEAgeBased, bool aAllowER,
                                             std::uint16_t aContribLimitYear, Currency aAnnualEELimit,
                                             Currency aAnnualEECatchup, Currency aAnnualContribLimit) const {
  return DescriptionText(aAllowEE, aEEAgeBased, aAllowER, aContribLimitYear, aAnnualEELimit, aAnnualEECatchup,
                         aAnnualContribLimit);
}

std::string TBaseRetireFundType::DescriptionText(bool aAllowEE, bool aEEAgeBased, bool aAllowER,
                                                 std::uint16_t aContribLimitYear, Currency aAnnualEELimit,
                                                 Currency aAnnualEECatchup, Currency aAnnualContribLimit) {
  std::string text;
  if (aAllowEE && (!aAllowER || aAnnualEECatchup > Currency(0) || aAnnualContribLimit > aAnnualEELimit)) {
    if (aEEAgeBased) {
      text = "Participant contributions limits are based on the employees age.";
    } else {
      text = Format("Participant contributions are limited to %.0m", {aAnnualEELimit});
      if (aAnnualEECatchup > Currency(0))
        text = Format("%s with an additional %.0m of contribution allowed when the participant is age 50 or over.",
                      {text, aAnnualEECatchup});
      else
        text += ".";
    }
  } else if (!aAllowEE) {
    text = "No employee contributions allowed.";
  }
  if (!aAllowER)
    text = Format("%s No employer contributions are allowed.", {text});
  else if (aAllowEE)
    text = Format("%s The total combined employee and employer contributions may not exceed %.0m.",
                  {text, aAnnualContribLimit});
  else
    text = Format("%s Employer contributions are limited to %.0m per year.", {text, aAnnualContribLimit});
  return Format("%s Base year for limits is %d.", {Trim(text), int(aContribLimitYear)});
}

Currency TSEPIRAFund::AnnualEEContribLimit() const { return LimitForYear(DCAnnualAdditionsLimits, LimitTableYear); }
Currency TSEPIRAFund::AnnualTotalContribLimit(int) const {
  return LimitForYear(DCAnnualAdditionsLimits, LimitTableYear);
}

Currency TSimpleIRA::AnnualEEContribLimit() const { return LimitForYear(SIMPLEContribLimits, LimitTableYear); }
Currency TSimpleIRA::AnnualEECatchup() const { return LimitForYear(SIMPLECatchUpLimits, LimitTableYear); }
Currency TSimpleIRA::AnnualEEHigherCatchUpMinDollar() const {
  return LimitForYear(SIMPLEAge60To63CatchUpLimits, 2026);
}
Currency TSimpleIRA::AnnualEEHigherCatchUpPercentBase() const { return LimitForYear(SIMPLECatchUpLimits, 2025); }

Currency TIRAFund::AnnualEEContribLimit() const { return LimitForYear(IRAContribLimits, LimitTableYear); }
Currency TIRAFund::AnnualEECatchup() const { return LimitForYear(IRACatchUpLimits, LimitTableYear); }

// Registry.

void TRetireFundTypeClasses::RegisterClasses(std::initializer_list<TBaseRetireFundTypeClass> aClasses) {
  for (TBaseRetireFundTypeClass c : aClasses)
    if (c) FItems.push_back(c);
  std::stable_sort(FItems.begin(), FItems.end(), [](TBaseRetireFundTypeClass a, TBaseRetireFundTypeClass b) {
    return a->FundName() < b->FundName();
  });
}

TBaseRetireFundTypeClass TRetireFundTypeClasses::Items(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
  return FItems[static_cast<size_t>(aIndex)];
}

TBaseRetireFundTypeClass TRetireFundTypeClasses::GetByType(TDCFundType aType) const {
  for (TBaseRetireFundTypeClass c : FItems)
    if (c->FundType() == aType) return c;
  return DefaultFundClass();
}

TBaseRetireFundTypeClass TRetireFundTypeClasses::DefaultFundClass() const {
  for (TBaseRetireFundTypeClass c : FItems)
    if (c->DefaultFundClass()) return c;
  return FItems.empty() ? nullptr : FItems.front();
}

int TRetireFundTypeClasses::GetIdxByID(int aID) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->ID() == aID) return static_cast<int>(i);
  return -1;
}

TBaseRetireFundTypeClass TRetireFundTypeClasses::GetByID(int aID) const {
  const int i = GetIdxByID(aID);
  return i < 0 ? nullptr : FItems[static_cast<size_t>(i)];
}

int TRetireFundTypeClasses::GetIdxByName(std::string_view aName) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (SameText(FItems[i]->FundName(), aName)) return static_cast<int>(i);
  return -1;
}

int TRetireFundTypeClasses::GetIDByName(std::string_view aName) const {
  const int i = GetIdxByName(aName);
  if (i >= 0) return FItems[static_cast<size_t>(i)]->ID();
  return FItems.empty() ? -1 : FItems.front()->ID();
}

void TRetireFundTypeClasses::GetFundTypes(bool aIncludeCustom, TFundTypeItems& aStrs,
                                          TDCFundTypes aExcludeTypes) const {
  for (TBaseRetireFundTypeClass c : FItems) {
    if (c->Custom() && !aIncludeCustom) continue;
    if (aExcludeTypes.Contains(c->FundType())) continue;
    aStrs.emplace_back(c->FundName(), c->ID());
  }
}

void RegisterRetireFundTypes(TRetireFundTypeClasses& aFunds) {
  aFunds.RegisterClasses({TTSAFund::Class(), T401kFund::Class(), T457Fund::Class(), TSEPIRAFund::Class(),
                          T403bFund::Class(), T403b7Fund::Class(), TTDAFund::Class(), TSimpleIRA::Class(),
                          TTSPFundLimits::Class(), TIRAFund::Class(), TCustomFund::Class()});
}

TRetireFundTypeClasses& RetireFunds() {
  static TRetireFundTypeClasses* funds = [] {
    static TRetireFundTypeClasses instance;
    RegisterRetireFundTypes(instance);
    return &instance;
  }();
  return *funds;
}

}  // namespace kivu
