#pragma once
// What an account needs of the contribution-limit and required-distribution
// rules, which live with the accumulation rules. Each account owns one
// contribution-limit record and one distribution calculator, made by the
// factories below; until the rules register their own, a neutral record
// (contributions allowed, no limit class, limits of 0) and a calculator that
// answers 0 stand in.
#include <functional>
#include <memory>
#include <string>

#include "shared/notify_event.h"
#include "shared/rtl/currency.h"

namespace kivu {

class IAccountContribInfo {
public:
  virtual ~IAccountContribInfo() = default;
  // Copies every setting and limit of another record.
  virtual void Assign(const IAccountContribInfo& aSource) = 0;
  virtual void SetIndexContribLimits(bool aValue) = 0;
  virtual void SetIndexERContribLimits(bool aValue) = 0;
  virtual bool IndexContribLimits() const = 0;
  virtual bool IndexERContribLimits() const = 0;
  virtual bool AllowEEContrib() const = 0;
  virtual bool AllowERContrib() const = 0;
  // -9999 when no limit class is set.
  virtual int FundClassID() const = 0;
  virtual void SetFundClassID(int aValue) = 0;
  virtual bool HasFundClass() const = 0;
  virtual std::string FundClassName() const = 0;
  virtual void UpdateLimitsForYear(int aYear, int aBirthYear, bool aResetYTDContrib, bool aIncludeCatchup,
                                   bool aIncludeAge60Incease, bool aRMDAgeThisYear, double aCOLA) = 0;
  // The employee limit of the last computed year, catch-up included.
  virtual Currency EETotalLimit() const = 0;
};

class IAccountRMDCalc {
public:
  virtual ~IAccountRMDCalc() = default;
  virtual Currency QuickCalcRMD(int aBirthYear, Currency aBalance, double aEOYAge) const = 0;
  // aDeceasedBirthYear: the birth year of the owner who died, 0 when not
  // known (under the ten-year rule: nothing before the tenth year then).
  virtual Currency QuickCalcInheritedRMD(int aBirthYear, int aInheritedYear, Currency aBalance, int aYear,
                                         int aDeceasedBirthYear = 0) const = 0;
};

inline constexpr int NO_FUND_CLASS_ID = -9999;

// aOnChange is called whenever one of the record's settings changes.
using TContribInfoFactory = std::function<std::unique_ptr<IAccountContribInfo>(TNotifyEvent aOnChange)>;
using TRMDCalcFactory = std::function<std::unique_ptr<IAccountRMDCalc>()>;
// True when a person born in aBirthYear has reached the age at which
// required minimum distributions begin.
using TRMDAgeTest = std::function<bool(int aBirthYear, double aAge)>;

// Each setter given an empty function restores the stand-in.
void SetContribInfoFactory(TContribInfoFactory aFactory);
void SetRMDCalcFactory(TRMDCalcFactory aFactory);
void SetRMDAgeTest(TRMDAgeTest aTest);

std::unique_ptr<IAccountContribInfo> NewAccountContribInfo(TNotifyEvent aOnChange);
std::unique_ptr<IAccountRMDCalc> NewAccountRMDCalc();
bool IsRMDAge(int aBirthYear, double aAge);
// Counts the SetRMDAgeTest calls: what keeps IsRMDAge's answers across runs
// keeps them only while it stands.
int RMDAgeTestGeneration();

// The beginning-age rule as the law has it (RMDBeginAgeReached): 70½ for
// those born before 1 July 1949, 72 for those born from then to 1950, 73
// for 1951 to 1959, 75 from 1960.
bool PublishedRMDAge(int aBirthYear, double aAge);

}  // namespace kivu
