#include "languages/date_years_books.h"

#include <cmath>

#include "languages/language_list.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr const char* kSpanishMonths[12] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                                            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// The whole months in the fraction of a year. The slack keeps a value such as
// 1 + 1/12, whose fraction lands a hair below one month, at one month; the
// English texts take their months the same way.
int WholeMonths(double aFraction) { return static_cast<int>(std::trunc(aFraction * 12 + 0.000001)); }

}  // namespace

std::string TDateBook::GetLongDate(TDateTime aDate) const {
  if (Language() != kSpanishLanguageID) return FormatDateTime("mmmm d, yyyy", aDate);
  int year = 0, month = 0, day = 0;
  DecodeDate(aDate, year, month, day);
  return Format("%d de %s de %d", {day, kSpanishMonths[month - 1], year});
}

std::string TYearsDescripBook::GetYearsDescrip(double aYears) const {
  if (Language() != kSpanishLanguageID) return GetYearsDescription(aYears, false, false, true);
  const double whole = std::trunc(aYears);
  long long years = static_cast<long long>(whole);
  int months = WholeMonths(aYears - whole);
  if (months == 12) {
    ++years;
    months = 0;
  }
  std::string text = std::to_string(years) + " año" + (years > 1 ? "s" : "");
  if (months > 0) text = Format("%s y %d mes", {text, months}) + (months > 1 ? "es" : "");
  return text;
}

void RegisterLanguageCustomBooks() {
  RegisterCustomBooks({&CreateCustomBook<TDateBook>, &CreateCustomBook<TYearsDescripBook>});
}

}  // namespace kivu
