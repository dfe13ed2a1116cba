#pragma once
// A qualified account projected year by year for its owner and, after the
// owner's life expectancy, a beneficiary: deposits until distributions
// begin, growth, and each year's required minimum distribution.
#include <cstdint>
#include <memory>
#include <string>

#include "model/rmd/rmd_calc.h"
#include "model/rmd/rmd_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TLifeExpectancyValues;

struct TRMDYearValues {
  Currency InterestEarned;
  Currency BOYValue;
  Currency EOYValue;
  Currency RMD;

  void AssignValues(Currency aBOYValue, Currency aRMD, Currency aInterestEarned, Currency aEOYValue) {
    BOYValue = aBOYValue;
    RMD = aRMD;
    InterestEarned = aInterestEarned;
    EOYValue = aEOYValue;
  }
};

// One projected year.
struct TRMDYear {
  Currency Deposit;       // the year's total deposits
  double ClientAge = 0;   // -1 once the person is no longer counted
  double BeneAge = 0;
  TDateTime Date = 0;     // the year's 31 December
  double RMDFactor = 0;   // the divisor, 0 when none
  TClientBene ClientBene = cbClient;
  TRMDYearValues CompareRMD;
  TRMDYearValues StdRMD;
  std::uint16_t Year = 0;
};

class TRMDYears : public TOwnedList<TRMDYear> {
public:
  // The first row whose client age, truncated, is aAge; -1 when none.
  int IndexOfAge(int aAge) const;
};

class TRMDAccount : public TKIVUObject {
public:
  TRMDAccount();
  ~TRMDAccount() override;

  // The number of projected years, bringing the projection up to date.
  int YearCount();
  // A row of the projection as YearCount left it.
  TRMDYear* GetYear(int aIndex) const { return FRMDYears.Items(aIndex); }
  const TRMDYears& RMDYears() const { return FRMDYears; }

  double ClientsEOYAge();
  double ClientsLifeExpect();
  double ClientsLifeExpectAge();
  // These two raise "Unable to access beneficiary's information." without
  // a beneficiary.
  double BenesEOYAge();
  double BenesLifeExpect();
  double BenesLifeExpectAge();
  void SetClientsLifeExpect(double aValue);
  void SetBenesLifeExpect(double aValue);
  bool CalcClientsLifeExpect() const { return FCalcClientsLifeExpect; }
  bool CalcBenesLifeExpect() const { return FCalcBenesLifeExpect; }
  // Whether the life expectancies come from the table (true) or were entered.
  void SetCalcClientsLifeExpect(bool aValue);
  void SetCalcBenesLifeExpect(bool aValue);

  bool Dirty() const { return FDirty; }
  TRMDCalcClass& RMDCalc() { return FRMDCalc; }

  bool HasBene() const { return FHasBene; }
  void SetHasBene(bool aValue);
  Currency DepValue() const { return FDepValue; }
  void SetDepValue(Currency aValue);
  double DepIncreaseValue() const { return FDepIncreaseValue; }
  void SetDepIncreaseValue(double aValue);
  int DepPerYear() const { return FDepPerYear; }
  void SetDepPerYear(int aValue);
  TIncreaseMethod DepIncreaseMethod() const { return FDepIncreaseMethod; }
  // A new method also clears the increase value.
  void SetDepIncreaseMethod(TIncreaseMethod aValue);
  double PreRetireInterestRate() const { return FPreRetireInterestRate; }
  void SetPreRetireInterestRate(double aValue);
  double PostRetireInterestRate() const { return FPostRetireInterestRate; }
  void SetPostRetireInterestRate(double aValue);
  // Sets both rates.
  void SetRateOfReturn(double aValue);
  Currency AccountValue() const { return FAccountValue; }
  void SetAccountValue(Currency aValue);
  TDateTime ClientsDOB() const { return FClientsDOB; }
  void SetClientsDOB(TDateTime aValue);
  std::uint16_t ClientsBirthYear() const { return FClientsBirthYear; }
  TDateTime BenesDOB() const { return FBenesDOB; }
  void SetBenesDOB(TDateTime aValue);
  int RetireAge() const { return FRetireAge; }
  void SetRetireAge(int aValue);
  bool BeneIsSpouse() const { return FBeneIsSpouse; }
  void SetBeneIsSpouse(bool aValue);
  bool Is403bAct() const { return FIs403bAct; }
  void SetIs403bAct(bool aValue);
  Currency YTDDistributoins() const { return FYTDDistributoins; }
  void SetYTDDistributoins(Currency aValue);
  Currency Dec311986Balance() const { return FDec311986Balance; }
  void SetDec311986Balance(Currency aValue);
  bool ShowBeneDist() const { return FShowBeneDist; }
  void SetShowBeneDist(bool aValue);
  TRMDDistributionTime DistributionTime() const { return FDistributionTime; }
  void SetDistributionTime(TRMDDistributionTime aValue);
  const std::string& TargetMatchErrorMsg() const { return FTargetMatchErrorMsg; }

private:
  void Changed();
  void CalculateIfDirty() {
    if (FDirty) Calculate();
  }
  void Calculate();
  void CheckHasBene() const;

  double FBenesEOYAge = 0;
  double FClientsEOYAge = 0;
  double FBenesLifeExpect = 0;
  double FClientsLifeExpect = 0;
  bool FCalcClientsLifeExpect = true;
  bool FCalcBenesLifeExpect = true;
  bool FDirty = true;
  TRMDCalcClass FRMDCalc;
  bool FHasBene = false;
  Currency FDepValue;
  double FDepIncreaseValue = 0;
  int FDepPerYear = 0;
  TIncreaseMethod FDepIncreaseMethod = imNone;
  double FPreRetireInterestRate = 0;
  double FPostRetireInterestRate = 0;
  Currency FAccountValue;
  TDateTime FClientsDOB = 0;
  TDateTime FBenesDOB = 0;
  TRMDYears FRMDYears;
  std::unique_ptr<TLifeExpectancyValues> FLifeExpect;
  int FRetireAge = 0;
  bool FBeneIsSpouse = false;
  bool FIs403bAct = false;
  Currency FYTDDistributoins;
  Currency FDec311986Balance;
  bool FShowBeneDist = false;
  TRMDDistributionTime FDistributionTime = rmddtEOY;
  std::string FTargetMatchErrorMsg;
  double FClientsLifeExpectAge = 0;
  double FBenesLifeExpectAge = 0;
  std::uint16_t FClientsBirthYear = 0;
};

}  // namespace kivu
