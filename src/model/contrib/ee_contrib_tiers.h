#pragma once
// Tier lists of employee (and employer) contribution rules: a percent per
// band of age, service, date or salary.
#include <memory>
#include <string>

#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

// Shared by every tier list of one rule.
class TEEContribTierConfig : public TKIVUObject {
public:
  std::string ClassName() const override { return "TEEContribTierConfig"; }
  void Assign(const TEEContribTierConfig& aConfig) { FCapLastYear = aConfig.FCapLastYear; }
  // A value beyond the last tier gets 0 instead of the last tier's percent.
  bool FCapLastYear = false;
  bool CapLastYear() const { return FCapLastYear; }
  void SetCapLastYear(bool aValue) { FCapLastYear = aValue; }
};

class TEEContribTierItem : public TKIVUObject {
public:
  // aHigh is the upper bound in the method's unit; negative: unbounded.
  TEEContribTierItem(double aHigh, double aPercent) : FHigh(aHigh), FPercent(aPercent) {}
  std::string ClassName() const override { return "TEEContribTierItem"; }
  void Assign(const TEEContribTierItem& aItem) { FHigh = aItem.FHigh; FPercent = aItem.FPercent; }
  double High() const { return FHigh; }
  double Percent() const { return FPercent; }
  bool Unbounded() const { return FHigh < 0; }

  double FHigh;
  double FPercent;
};

// Kept sorted by upper bound, unbounded tiers last.
class TEEContribTierItems : public TKIVUObject, public TOwnedList<TEEContribTierItem> {
public:
  explicit TEEContribTierItems(TEEContribTierConfig* aConfig) : FConfig(aConfig) {}
  std::string ClassName() const override { return "TEEContribTierItems"; }
  TEEContribTierConfig* Config() const { return FConfig; }
  bool CapLastYear() const { return FConfig && FConfig->FCapLastYear; }

  TEEContribTierItem* Add(double aHigh, double aPercent);
  void Assign(const TEEContribTierItems& aItems);

  // Percents (first tier with value < High).
  double GetEmploymentAgePercentContrib(double aEmploymentAge) const;
  double GetContribAgePercentContrib(double aAge) const;
  // Percents (first tier with value <= High).
  double GetYOSPercentContrib(double aYOS) const;
  double GetEmploymentDatePercentContrib(double aDOE) const;
  // The latest dated change in force on aDate; 0 before the first.
  double GetDatePercentContrib(double aDate) const;
  double GetTieredIncomePercentContrib(Currency aYTDSalary, Currency aSalary) const;

  // Marginal amount of the tiers on aValue dollars.
  Currency TieredAmount(Currency aValue) const;
  // This paycheck's amount; aYTDSalary already includes aSalary.
  Currency GetTieredIncomeContrib(Currency aYTDSalary, Currency aSalary) const;
  Currency GetMTDSalaryContrib(Currency aMTDSalary, Currency aSalary) const;

private:
  template <class Matches>
  double FirstMatchPercent(Matches aMatches) const;
  double BeyondLastTierPercent() const;

  TEEContribTierConfig* FConfig;
};

class TEEContribYOSIncomeTier : public TKIVUObject {
public:
  TEEContribYOSIncomeTier(TEEContribTierConfig* aConfig, int aMaxYOS) : FTiers(aConfig), FMaxYOS(aMaxYOS) {}
  std::string ClassName() const override { return "TEEContribYOSIncomeTier"; }
  void Assign(const TEEContribYOSIncomeTier& aItem);
  TEEContribTierItems& Tiers() { return FTiers; }
  const TEEContribTierItems& Tiers() const { return FTiers; }
  int MaxYOS() const { return FMaxYOS; }

private:
  TEEContribTierItems FTiers;
  int FMaxYOS;
};

// In the order added; the look-ups expect ascending MaxYOS.
class TEEContribYOSIncomeTiers : public TKIVUObject, public TOwnedList<TEEContribYOSIncomeTier> {
public:
  explicit TEEContribYOSIncomeTiers(TEEContribTierConfig* aConfig) : FConfig(aConfig) {}
  std::string ClassName() const override { return "TEEContribYOSIncomeTiers"; }
  TEEContribTierConfig* Config() const { return FConfig; }
  bool CapLastYear() const { return FConfig && FConfig->FCapLastYear; }

  // The tier with exactly aMaxYOS, else a new one.
  TEEContribYOSIncomeTier* Add(int aMaxYOS);
  void Assign(const TEEContribYOSIncomeTiers& aItems);
  int IndexByYOS(double aYOS) const;
  TEEContribYOSIncomeTier* ByYOS(int aYOS) const;
  TEEContribYOSIncomeTier* ByExactYOS(int aMaxYOS) const;
  Currency GetTieredYOSIncomeContrib(int aYOS, Currency aYTDSalary, Currency aSalary) const;
  // The same dollar amount as GetTieredYOSIncomeContrib.
  Currency GetTieredYOSIncomePercentContrib(int aYOS, Currency aYTDSalary, Currency aSalary) const;

private:
  TEEContribTierConfig* FConfig;
};

}  // namespace kivu
