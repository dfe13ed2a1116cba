#pragma once
// The stored dates count days from 30 December 1899; Qt's date editors take
// QDates.
#include <QDate>
#include <cmath>

#include "shared/rtl/datetime.h"

namespace kivu {

inline QDate ToQDate(TDateTime aDay) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(aDay))); }
inline TDateTime FromQDate(const QDate& aDate) { return static_cast<double>(QDate(1899, 12, 30).daysTo(aDate)); }

}  // namespace kivu
