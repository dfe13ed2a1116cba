#pragma once
// The debug tab's size field: "width x height" read into a window size, or
// the message that says what was wrong with it.
#include <QString>
#include <variant>

namespace kivu {

struct TScreenSize {
  int Width = 0;
  int Height = 0;
};

// Either the size, or the message to show.
std::variant<TScreenSize, QString> ReadScreenSize(const QString& aText);

}  // namespace kivu
