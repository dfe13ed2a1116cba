#pragma once
// The CSRS Offset reduction: from 62 a CSRS Offset annuity is reduced by the
// Social Security benefit earned in offset-covered service, the smaller of
// the benefit's rise due to that service and its share by years of it.
#include <string>

#include "pension/federal_account.h"

namespace kivu {

class TCSRSOffset : public IFedOffsetSource {
public:
  explicit TCSRSOffset(TFederalAccount& aFedAct) : FFedAct(aFedAct) {}
  // Copies every stored field.
  void Assign(const TCSRSOffset& aCSRSOffset);

  // ---- Settings ----
  TDateTime OffsetDate() const { return FOffsetDate; }
  void SetOffsetDate(TDateTime aValue);
  // The Social Security benefit at 62 with and without the federal earnings.
  Currency SSAge62() const { return FSSAge62; }
  void SetSSAge62(Currency aValue);
  Currency OffsetSSAge62() const { return FOffsetSSAge62; }
  void SetOffsetSSAge62(Currency aValue);
  bool UseCustomInflation() const override { return FUseCustomInflation; }
  void SetUseCustomInflation(bool aValue);
  // Percent.
  double SSCustomInflation() const override { return FSSCustomInflation; }
  void SetSSCustomInflation(double aValue);

  // ---- Results ----
  // Whole years of offset service, half a year or more counting as a year.
  int OffsetSSYears();
  Currency Method1Result() const;
  Currency Method2Result();
  Currency OffsetValue() override;
  std::string Descrip();

private:
  TFederalAccount& FFedAct;
  TDateTime FOffsetDate = 0;
  Currency FSSAge62;
  Currency FOffsetSSAge62;
  bool FUseCustomInflation = false;
  double FSSCustomInflation = 0;
};

}  // namespace kivu
