#include "ui/framework/font_substitutions.h"

#include <array>

namespace kivu::kui {

namespace {
struct Entry {
  const char* Name;
  const char* Family;
  QFont::Weight Weight;
};
constexpr std::array kTable{
    Entry{"Segoe UI", "Open Sans", QFont::Normal},
    Entry{"Segoe UI Light", "Open Sans", QFont::Light},
    Entry{"Segoe UI Semilight", "Open Sans", QFont::Normal},
    Entry{"Segoe UI Semibold", "Open Sans", QFont::DemiBold},
    Entry{"Tahoma", "DejaVu Sans", QFont::Normal},
    Entry{"MS Sans Serif", "DejaVu Sans", QFont::Normal},
    Entry{"Arial", "Liberation Sans", QFont::Normal},
    Entry{"Arial Narrow", "Liberation Sans Narrow", QFont::Normal},
    Entry{"Calibri", "Carlito", QFont::Normal},
};
}  // namespace

TFontSubstitute SubstituteFont(const QString& aName) {
  const QString name = aName.trimmed();
  for (const Entry& e : kTable)
    if (name.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(e.Family), e.Weight};
  return {name, QFont::Normal};
}

QFont ResolveFont(const QString& aName, double aPointSize, bool aBold, bool aItalic) {
  const TFontSubstitute sub = SubstituteFont(aName);
  QFont font(sub.Family);
  font.setStyleHint(QFont::SansSerif);
  if (aPointSize > 0) font.setPointSizeF(aPointSize);
  font.setWeight(aBold ? QFont::Bold : sub.Weight);
  font.setItalic(aItalic);
  return font;
}

}  // namespace kivu::kui
