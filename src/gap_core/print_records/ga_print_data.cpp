#include "gap_core/print_records/ga_print_data.h"

namespace kivu {

void TGAPrintData::Clear() {
  PersonInfo.Clear();
  DBOptionGrid.Clear();
  DBPrimaryOptionList.Clear();
  DBOptions.Clear();
  DCData.Clear();
  DBPostCalcDetails.Clear();
}

}  // namespace kivu
