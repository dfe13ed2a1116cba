#include "calculators/roth_conversion/model/roth_overview_data.h"

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "calculators/roth_conversion/model/roth_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string TRothOverviewData::Value(int aRow, int aColumn) const {
  if (aRow < 0 || aRow >= kRecordCount || aColumn < 0 || aColumn >= kColumnCount) return "--";
  if (aColumn == 0) return RothOverviewRowCaptions()[static_cast<std::size_t>(aRow)];
  const TRothConversionResults& r = FCalc.Results();
  const bool fromDistribution = FCalc.TaxesPaidBy == rctpbIRADist;
  switch (aRow) {
    case 0:
      switch (aColumn) {
        case 1: return RothMoneyText(r.CurrentIRA);
        case 2: return RothMoneyText(r.ConvertedIRA);
        case 3: return RothMoneyText(r.FutureNonConvertIRA);
        default: return r.FutureConvertIRA > Currency(0) ? RothMoneyText(r.FutureConvertIRA) : kRothNA;
      }
    case 1:
      if (fromDistribution) return kRothNA;
      switch (aColumn) {
        case 1: return RothMoneyText(r.CurrentNonQualBalance);
        case 2: return RothMoneyText(r.ConvertedNonQualified);
        case 3: return RothMoneyText(r.FutureNonConvertNonQual);
        default: return kRothNA;
      }
    case 2:
      switch (aColumn) {
        case 2: return RothMoneyText(r.ConvertedTaxesToday);
        case 3: return RothMoneyText(r.FutureNonConvertTaxes);
        default: return kRothNA;
      }
    default:
      switch (aColumn) {
        case 2: return RothMoneyText(r.ConvertedRoth);
        case 4: return RothMoneyText(r.FutureConvertRoth);
        default: return kRothNA;
      }
  }
}

}  // namespace kivu
