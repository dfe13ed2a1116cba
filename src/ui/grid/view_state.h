#pragma once
// The per-column keys of a grid in a settings section: the column's name
// followed by "_Visible" and by "_ColIdx" (its position within its band).
#include <string>

namespace kivu {
class TMemIniFile;
}

namespace kivu::kui {

class GridView;

void StoreColumnSettings(const GridView& aView, TMemIniFile& aIni, const std::string& aSection);
// Columns without keys keep their state; positions apply in band order.
void LoadColumnSettings(GridView& aView, const TMemIniFile& aIni, const std::string& aSection);

}  // namespace kivu::kui
