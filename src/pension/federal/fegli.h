#pragma once
// The federal employee group life insurance projection of one person, pay
// period by pay period from today to some years after retirement: Basic
// insurance with the extra benefit by age, Options A, B and C with their
// reductions after 65, yearly rows, key years and summary values.
#include <string>
#include <vector>

#include "pension/federal/fegli_key_year_rule.h"
#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

enum TFEGLIInsuranceValue : int { fivPremium, fivAccumPremium, fivCoverage };
enum TBasicAge65Reduction : int { brNone, br50Percent, br75Percent };
enum TFEGLIMultiplierReduction : int { fmrNone, fmrPartial, fmrAll };

struct TFEGLIYear {
  Currency Salary, BiWeeklyPremium, Premium, AccumPremium;
  Currency BasicCoverage, OptionACoverage, OptionBCoverage, OptionCCoverage;
  Currency BasicPremium, OptionAPremium, OptionBPremium, OptionCPremium;
  TDateTime Date = 0;
  int Year = 0;
  double Age = 0;
  bool Retired = false;
  Currency BasicAccumPremium, OptionAAccumPremium, OptionBAccumPremium, OptionCAccumPremium;
  Currency TotalCoverage() const { return BasicCoverage + OptionACoverage + OptionBCoverage + OptionCCoverage; }
  // Adds another period's pay and premium into this one.
  void Add(const TFEGLIYear& aFEGLIYear) {
    Salary += aFEGLIYear.Salary;
    Premium += aFEGLIYear.Premium;
  }
  void Assign(const TFEGLIYear& aFEGLIYear) { *this = aFEGLIYear; }
  Currency GetBasicValue(TFEGLIInsuranceValue aValueType) const {
    return Pick(aValueType, BasicPremium, BasicAccumPremium, BasicCoverage);
  }
  Currency GetOptionAValue(TFEGLIInsuranceValue aValueType) const {
    return Pick(aValueType, OptionAPremium, OptionAAccumPremium, OptionACoverage);
  }
  Currency GetOptionBValue(TFEGLIInsuranceValue aValueType) const {
    return Pick(aValueType, OptionBPremium, OptionBAccumPremium, OptionBCoverage);
  }
  Currency GetOptionCValue(TFEGLIInsuranceValue aValueType) const {
    return Pick(aValueType, OptionCPremium, OptionCAccumPremium, OptionCCoverage);
  }

private:
  static Currency Pick(TFEGLIInsuranceValue aType, Currency aPremium, Currency aAccum, Currency aCoverage) {
    switch (aType) {
      case fivPremium: return aPremium;
      case fivAccumPremium: return aAccum;
      case fivCoverage: return aCoverage;
    }
    return Currency();
  }
};
class TFEGLIYears : public std::vector<TFEGLIYear> {
public:
  // Appends a row: the year comes from the date, and each component's
  // running total is the previous row's plus this row's premium.
  TFEGLIYear& Add(TDateTime aDate, double aAge, bool aRetired, Currency aSalary, Currency aBiWeeklyPremium,
                  Currency aPremium, Currency aAccumPremium, Currency aBasicCoverage, Currency aBasicPremium,
                  Currency aOptionACoverage, Currency aOptionAPremium, Currency aOptionBCoverage,
                  Currency aOptionBPremium, Currency aOptionCCoverage, Currency aOptionCPremium);
  TFEGLIYear& Add() { return emplace_back(); }
  // Rebuilds the list row by row, the running totals recomputed.
  void Assign(const TFEGLIYears& aYears);
  // Some row has a positive value of that component.
  bool HasBasicPremium() const;
  // Coverage for fivCoverage, else the premium.
  bool GetHasOptionA(TFEGLIInsuranceValue aValueType) const;
  bool HasOptionBPremium() const;
  bool HasOptionCPremium() const;
};

// Pay-period rows merged into one row per whole year of age.
TFEGLIYears QuickAssign(const TFEGLIYears& aPaychecks);

struct TFEGLIOptionCDepenent {
  std::string Name;
  TDateTime DOB = 0;
  bool ContinueAfter22 = false;
};

class TFEGLIOptionCDepenents : public std::vector<TFEGLIOptionCDepenent> {
public:
  TFEGLIOptionCDepenent& Add(const std::string& aName, TDateTime aDOB, bool aContinueAfter22) {
    return emplace_back(TFEGLIOptionCDepenent{aName, aDOB, aContinueAfter22});
  }
  void Assign(const TFEGLIOptionCDepenents& aList) { *this = aList; }
};

struct TFEGLIAverages {
  Currency Basic, OptionA, OptionB, OptionC;
  Currency Total() const { return Basic + OptionA + OptionB + OptionC; }
  void Clear() { *this = TFEGLIAverages{}; }
};

class TFEGLIClass {
public:
  virtual ~TFEGLIClass() = default;
  // Copies the inputs and the dependents and marks the data as assigned.
  void Assign(const TFEGLIClass& aFEGLI);

  // ---- Inputs ----
  // Set once the inputs were filled from a person's data.
  bool DataAssigned = false;
  TClientSpouse ClientSpouse = csClient;
  TDateTime DOB = 0;
  int RetireAgeInt = 62;
  int RetireMonth = 1;
  Currency Salary;  // pay per check
  int PayPerYear = 26;
  double RaiseValue = 0;  // percent
  TPreRetireRaiseMethod RaiseMethod = prrmEveryYear;
  TDateTime RaiseStartDate = 0;
  int RaisesCheckNo = 1;
  int YearsAfterRetire = 10;
  bool BasicCoverage = true;
  bool PostalEmployee = false;
  TBasicAge65Reduction BasicAge65Reduction = br75Percent;
  bool OptionACoverage = false;
  bool OptionBCoverage = false;
  int OptionBMultiplier = 0;
  TFEGLIMultiplierReduction OptionBAge65ReduceMethod = fmrAll;
  int OptionBAge65MultiReduce = 0;
  bool OptionCCoverage = false;
  bool OptionCSpouse = false;
  int OptionCMultiplier = 0;
  TFEGLIMultiplierReduction OptionCAge65ReduceMethod = fmrAll;
  int OptionCAge65MultiReduce = 0;
  TFEGLIOptionCDepenents OptionCDependents;
  TFEGLIKeyYearRule KeyYearRule;

  virtual void Calculate();

  // ---- Results ----
  const std::vector<std::string>& ErrorMsgs() const { return FErrorMsgs; }
  const TFEGLIYears& Paychecks() const { return FPaychecks; }
  const TFEGLIYears& Years() const { return FYears; }
  const TFEGLIYears& KeyYears() const { return FKeyYears; }
  // The first pay period's premiums per two weeks, month and year.
  const TFEGLIAverages& CurrentBiWeekly() const { return FCurrent[0]; }
  const TFEGLIAverages& CurrentMonthly() const { return FCurrent[1]; }
  const TFEGLIAverages& CurrentAnnual() const { return FCurrent[2]; }
  // The premiums from today to retirement on average.
  const TFEGLIAverages& AvgsBiWeekly() const { return FAvgs[0]; }
  const TFEGLIAverages& AvgsMonthly() const { return FAvgs[1]; }
  const TFEGLIAverages& AvgsAnnual() const { return FAvgs[2]; }
  double YearsUntilRetire() const { return FYearsUntilRetire; }
  TDateTime RetireDate() const { return FRetireDate; }
  double RetireAgeDbl() const { return FRetireAgeDbl; }
  TDateTime Age65Date() const { return FAge65Date; }
  Currency CurrentInsurance() const;
  Currency RetireInsurance() const;
  Currency CostToday() const;
  Currency CostAtRetire() const;
  Currency AccumAtRetire() const { return AccumTo(FRetireAgeDbl); }
  Currency AccumAt70() const { return AccumTo(70); }
  // Extend the projection to 70 when it ends earlier, and set it back.
  Currency Age70Insurance();
  Currency CostAt70();

private:
  double Reduction(TDateTime aDate, double aRate, double aMax) const;
  Currency AccumTo(double aAge) const;
  template <typename F>
  Currency At70(F aValue);
  void UpdateKeyYears();
  bool RaiseIn(TDateTime aDate) const;

  std::vector<std::string> FErrorMsgs;
  TFEGLIYears FPaychecks, FYears, FKeyYears;
  TDateTime FRetireDate = 0;
  double FRetireAgeDbl = 0;
  TDateTime FAge65Date = 0;
  TDateTime FReductionStart = 0;
  int FRaiseOffsetYear = 0;
  double FYearsUntilRetire = 0;
  TFEGLIAverages FCurrent[3];
  TFEGLIAverages FAvgs[3];
};

}  // namespace kivu
