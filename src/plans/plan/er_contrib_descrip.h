#pragma once
// The paragraph that describes a DC plan's employer contribution, in English
// or Spanish: one generator per language over the same steps, each with its
// own texts.
#include <string>
#include <vector>

#include "model/contrib/dc_profit_sharing.h"
#include "model/model_enums.h"
#include "plans/plan/dc_er_contrib.h"

namespace kivu {

// Everything the paragraph is built from. Percents are in percent units (3
// for 3%), money in dollars.
struct TERContribDescripParams {
  double Percent = 0;
  double DollarContrib = 0;
  double MatchPercent = 0;
  double MaxMatchPercent = 0;
  double MaxMatchDollar = 0;
  double ConditionalEEMin = 0;
  double ConditionalERContrib = 0;
  double ProfitSharing = 0;
  double ProfitSharingMaxDollar = 0;
  TDCERProfitSharingSSIMethod ProfitSharingSSOption = depsssimNone;
  double ProfitSharingSSCustom = 0;
  const TDCProfitSharingEmployerClasses* ProfitSharingClasses = nullptr;  // not owned; may be null
  TEmployerDollarContribFreq DollarContribFreq = edcfNone;
  TEmployerTierMethod TierMethod = etmNone;
  const TContribTiers* Tiers = nullptr;  // not owned; may be null
  bool HasRoth = false;
  double RothMatchPercent = 0;
  double RothMaxPercent = 0;
  double RothMaxDollar = 0;
  double AggregateLimit = 0;
  bool RothTieredMatching = false;
  const TContribTiers* RothTiers = nullptr;  // not owned; may be null
  bool RothMatchesWithPreTax = false;
  double CustomERAnnualLimit = 0;
  double PlanWaitYears = 0;
  TDCERDepositTiming ERDepositTiming = dedtWithDeposit;
  bool SSWBActive = false;
  double SSWBPercentBelow = 0;
  double SSWBPercentAbove = 0;
};

// The texts of one language; templates take their arguments in the order the
// generator passes them.
struct TERContribTexts {
  const char* PercentOfPay;
  const char* PerPaycheck;
  const char* PerMonth;
  const char* LastOfQuarter;
  const char* LastOfYear;
  const char* UnknownFreq;
  const char* Dollar;
  const char* Conditional;
  const char* ProfitSharing;
  const char* ProfitSharingSSWB;
  const char* ProfitSharingMaxDollar;
  const char* SSWB;
  const char* TheEmployer;
  const char* RothIncludes;
  const char* RothIncludesWhat;
  const char* ForRoth;
  const char* Aggregate;
  const char* AnnualLimit;
  const char* DepositOfYear;
  const char* DepositOfQuarter;
  const char* AYear;
  const char* Years;
  const char* Wait;
  const char* LastSeparator;
  const char* MatchPrefix;
  const char* Match;
  const char* MatchLimit;
  const char* TierMatches;
  const char* TierContributes;
  // Tier templates: first, middle, last unbounded, last.
  const char* Salary[4];
  const char* Age[4];
  const char* YOSFirstOneYear;
  const char* YOS[4];
  const char* Matching[4];
  // Service-grouped matching.
  const char* GroupForContinued;
  const char* GroupForNew;
  const char* GroupFirstYear;
  const char* GroupFirstYears;
  const char* GroupMiddle;
  const char* GroupLast;
  const char* GroupEmployerMatches;
  const char* GroupFirstTier;
  const char* GroupNone;
  const char* GroupNoneUpTo;
  const char* GroupAnd;
  const char* GroupNextTier;
  const char* YearsOfEmployment;
  const char* One;
  const char* NoERContrib;
  const char* TraceName;
  const char* ResultName;
  bool DescribesClasses;
};

class TERContribBase {
public:
  virtual ~TERContribBase() = default;
  // "after 2 years of employment".
  virtual std::string YearsOfEmployment(double aYears) const;
  // The simple match of rate aMatch on a share aMaxPercent of pay, capped per paycheck at aMaxDollar.
  virtual std::string MatchingPhrase(double aMatch, double aMaxPercent, double aMaxDollar) const;
  // The tiers read by aTierMethod; aStartsSentence tells whether the phrase
  // begins a sentence of its own. Empty for etmNone or no tiers.
  virtual std::string TiersPhrase(const TContribTiers& aTiers, TEmployerTierMethod aTierMethod, bool aItemsExist,
                                  bool& aStartsSentence) const;
  // "A; and B." with numbers "(1) " before each item of a longer list.
  virtual std::string ListJoiner(const std::vector<std::string>& aItems) const;
  virtual std::string NoERContrib() const;
  // The paragraph; possibly empty.
  virtual std::string GetERContribDescription(const TERContribDescripParams& aParams) const;

protected:
  explicit TERContribBase(const TERContribTexts& aTexts) : FTexts(aTexts) {}
  const TERContribTexts& Texts() const { return FTexts; }

private:
  std::string ListTiersPhrase(const TContribTiers& aTiers, TEmployerTierMethod aTierMethod) const;
  std::string GroupedTiersPhrase(const TContribTiers& aTiers, bool aItemsExist, bool& aStartsSentence) const;

  const TERContribTexts& FTexts;
};

class TERContribEnglish : public TERContribBase {
public:
  TERContribEnglish();
};

// Describes no profit sharing by employee class.
class TERContribSpanish : public TERContribBase {
public:
  TERContribSpanish();
};

// Number texts of the paragraph: "3%" and "2.5%" (four decimals at most,
// trailing zeros dropped), the same without the sign, and whole dollars with
// the dollar sign and thousands separators.
std::string ERPercentText(double aValue);
std::string ERNumberText(double aValue);
std::string ERMoneyText(double aValue);

}  // namespace kivu
