#pragma once
// The planned future changes of the contributions to a paycheck's four
// retirement lines, each stored as one INI section "ActChanges_<line>".
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/model_enums.h"
#include "paycheck/paycheck_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TMemIniFile;

class TPayActContribChange {
public:
  explicit TPayActContribChange(std::function<void()> aOnChanged = {}) : FOnChanged(std::move(aOnChanged)) {}
  void SetOnChanged(std::function<void()> aOnChanged) { FOnChanged = std::move(aOnChanged); }
  void Assign(const TPayActContribChange& aSource);

  bool ChangeContrib() const { return FChangeContrib; }
  // True also ends any yearly increase.
  void SetChangeContrib(bool aValue);
  TRetireActDepMethod FutureContribMethod() const { return FFutureContribMethod; }
  void SetFutureContribMethod(TRetireActDepMethod aValue) { SetExact(FFutureContribMethod, aValue); }
  double ChangeContribYears() const { return FChangeContribYears; }
  void SetChangeContribYears(double aValue) { SetFourDecimals(FChangeContribYears, aValue); }
  double FutureContribDollar() const { return FFutureContribDollar; }
  void SetFutureContribDollar(double aValue) { SetFourDecimals(FFutureContribDollar, aValue); }
  double FutureContribPercent() const { return FFutureContribPercent; }
  void SetFutureContribPercent(double aValue);
  TSavingsActDepIncMethod IncContribMethod() const { return FIncContribMethod; }
  void SetIncContribMethod(TSavingsActDepIncMethod aValue) { SetExact(FIncContribMethod, aValue); }
  double IncDollar() const { return FIncDollar; }
  void SetIncDollar(double aValue) { SetFourDecimals(FIncDollar, aValue); }
  double IncPercent() const { return FIncPercent; }
  void SetIncPercent(double aValue) { SetRate(FIncPercent, aValue); }
  double IncPercentage() const { return FIncPercentage; }
  void SetIncPercentage(double aValue) { SetRate(FIncPercentage, aValue); }
  TSavingsActIncLimiitMethod IncLimitMethod() const { return FIncLimitMethod; }
  void SetIncLimitMethod(TSavingsActIncLimiitMethod aValue) { SetExact(FIncLimitMethod, aValue); }
  int IncLimitYears() const { return FIncLimitYears; }
  void SetIncLimitYears(int aValue) { SetExact(FIncLimitYears, aValue); }
  Currency IncLimitMaxIncDollar() const { return FIncLimitMaxIncDollar; }
  void SetIncLimitMaxIncDollar(Currency aValue) { SetMoney(FIncLimitMaxIncDollar, aValue); }
  double IncLimitMaxIncPercent() const { return FIncLimitMaxIncPercent; }
  void SetIncLimitMaxIncPercent(double aValue) { SetRate(FIncLimitMaxIncPercent, aValue); }
  bool HasMaxContrib() const { return FHasMaxContrib; }
  void SetHasMaxContrib(bool aValue) { SetExact(FHasMaxContrib, aValue); }
  Currency MaxContribDollar() const { return FMaxContribDollar; }
  void SetMaxContribDollar(Currency aValue) { SetMoney(FMaxContribDollar, aValue); }
  double MaxContribPercent() const { return FMaxContribPercent; }
  void SetMaxContribPercent(double aValue) { SetRate(FMaxContribPercent, aValue); }

  double FutureContribValue() const;

  // Unreadable or out-of-range values read as their defaults.
  void LoadFromINIFile(const std::string& aSection, const TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod);
  // Keys at their default are not written.
  void SaveToINIFile(const std::string& aSection, TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod) const;

private:
  template <class T>
  void SetExact(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  void SetFourDecimals(double& aField, double aValue);
  void SetRate(double& aField, double aValue);
  void SetMoney(Currency& aField, Currency aValue);
  void Changed() {
    if (FOnChanged) FOnChanged();
  }

  std::function<void()> FOnChanged;
  bool FChangeContrib = false;
  TRetireActDepMethod FFutureContribMethod = radmPercentOfPay;
  double FChangeContribYears = 1.0;
  double FFutureContribDollar = 0, FFutureContribPercent = 0;
  TSavingsActDepIncMethod FIncContribMethod = sadimNone;
  double FIncDollar = 0, FIncPercent = 0, FIncPercentage = 0;
  TSavingsActIncLimiitMethod FIncLimitMethod = saditYears;
  int FIncLimitYears = 3;
  Currency FIncLimitMaxIncDollar;
  double FIncLimitMaxIncPercent = 0;
  bool FHasMaxContrib = false;
  Currency FMaxContribDollar;
  double FMaxContribPercent = 0;
};

class TPayActsContribChanges {
public:
  explicit TPayActsContribChanges(std::function<void()> aOnChanged = {});
  TPayActContribChange& GetChanges(TPaycheckRetireAct aAct) { return *FChanges[static_cast<std::size_t>(aAct)]; }
  const TPayActContribChange& GetChanges(TPaycheckRetireAct aAct) const {
    return *FChanges[static_cast<std::size_t>(aAct)];
  }
  void Assign(const TPayActsContribChanges& aSource);
  void LoadFromIniFile(const TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod);
  void SaveToINIFile(TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod) const;
  static std::string SectionName(TPaycheckRetireAct aAct);

private:
  std::function<void()> FOnChanged;
  std::array<std::unique_ptr<TPayActContribChange>, kPaycheckRetireActCount> FChanges;
};

}  // namespace kivu
