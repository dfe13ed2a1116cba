#pragma once
// The project's texts are UTF-8 std::strings; Qt's widgets take QStrings.
#include <QString>
#include <string>

namespace kivu {

inline QString Q(const std::string& aText) { return QString::fromStdString(aText); }

}  // namespace kivu
