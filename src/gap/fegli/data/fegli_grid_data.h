#pragma once
// The years table's provider source: its own copy of one year list of the
// model (key years, each year or every paycheck) and which of them it is.
#include "gap_core/settings/gap_settings_enums.h"
#include "pension/federal/fegli.h"
#include "platform/griddata/grid_data_source.h"

namespace kivu {

class TFEGILGridData : public griddata::GridDataSource {
public:
  // The table's items, in data order.
  enum TItem : int {
    fgiNumber, fgiYear, fgiAge, fgiSalary, fgiPremium, fgiBasicPremium, fgiOptionAPremium, fgiOptionBPremium,
    fgiOptionCPremium, fgiAccumPremium, fgiBasicCoverage, fgiOptionACoverage, fgiOptionBCoverage,
    fgiOptionCCoverage, fgiTotalCoverage, fgiItemCount
  };

  const TFEGLIYears& Values() const { return FDisplayValues; }
  void SetValues(const TFEGLIYears& aValues);
  TFEGLIYearsDisplayMethod ValuesType() const { return FValuesType; }
  void SetValuesType(TFEGLIYearsDisplayMethod aValue);

  int RecordCount() const override { return static_cast<int>(FDisplayValues.size()); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;

private:
  TFEGLIYears FDisplayValues;
  TFEGLIYearsDisplayMethod FValuesType = fydmShowKeyYears;
};

}  // namespace kivu
