#pragma once
// What one person's paychecks have paid so far this year, and the income log
// of an annual return.
#include <string>
#include <utility>
#include <vector>

#include <functional>
#include "shared/rtl/currency.h"

namespace kivu {

class TPaycheckYTDValues {
public:
  explicit TPaycheckYTDValues(std::function<void()> aOnDataChanged = {}) : FOnDataChanged(std::move(aOnDataChanged)) {}
  void Assign(const TPaycheckYTDValues& aSource);

  bool Manual() const { return FManual; }
  void SetManual(bool aValue);
  int CheckNo() const { return FCheckNo; }
  void SetCheckNo(int aValue);
  Currency Income() const { return FIncome; }
  void SetIncome(Currency aValue) { SetAmount(FIncome, aValue); }
  Currency StateTaxes() const { return FStateTaxes; }
  void SetStateTaxes(Currency aValue) { SetAmount(FStateTaxes, aValue); }
  Currency AddIncome() const { return FAddIncome; }
  void SetAddIncome(Currency aValue) { SetAmount(FAddIncome, aValue); }
  Currency Pension() const { return FPension; }
  void SetPension(Currency aValue) { SetAmount(FPension, aValue); }
  Currency FederalTaxes() const { return FFederalTaxes; }
  void SetFederalTaxes(Currency aValue) { SetAmount(FFederalTaxes, aValue); }
  Currency Sec125() const { return FSec125; }
  void SetSec125(Currency aValue) { SetAmount(FSec125, aValue); }
  Currency Four57() const { return FFour57; }
  void SetFour57(Currency aValue) { SetAmount(FFour57, aValue); }
  Currency TSA() const { return FTSA; }
  void SetTSA(Currency aValue) { SetAmount(FTSA, aValue); }

  bool HasYTDData() const { return FCheckNo > 0; }
  // The taxable wages so far.
  Currency NetIncome() const { return FIncome + FAddIncome - FSec125 - FTSA - FFour57 - FPension; }

private:
  void SetAmount(Currency& aField, Currency aValue);
  void Changed() {
    if (FOnDataChanged) FOnDataChanged();
  }

  std::function<void()> FOnDataChanged;
  bool FManual = false;
  int FCheckNo = 0;
  Currency FIncome, FStateTaxes, FAddIncome, FPension, FFederalTaxes, FSec125, FFour57, FTSA;
};

struct TPayIncomeEvent {
  std::string Descrip;
  Currency Value;
};

class TPayIncomeEvents {
public:
  void Add(const std::string& aDescrip, Currency aValue) { FItems.push_back({aDescrip, aValue}); }
  void Assign(const TPayIncomeEvents& aSource) { FItems = aSource.FItems; }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TPayIncomeEvent& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

private:
  std::vector<TPayIncomeEvent> FItems;
};

}  // namespace kivu
