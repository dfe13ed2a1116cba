#pragma once
// The calculators share the open client's person rows: the Paycheck
// calculator's income per pay period is the gap analysis's too. A window
// that writes such a column notes itself here, so another window showing
// the column can say where its value was changed.
#include <cstdint>
#include <string>

#include "model/model_enums.h"

namespace kivu {

void NoteSharedFieldChange(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn,
                           const std::string& aWhere);
// The window that last changed the column ("" when none did).
std::string SharedFieldChangedBy(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn);
// The column's value is the one a window shows again (its own edit).
void ForgetSharedFieldChange(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn);

}  // namespace kivu
