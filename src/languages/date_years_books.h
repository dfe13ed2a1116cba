#pragma once
// The custom books of long dates ("Dates") and of years-and-months texts
// ("YearsDescrip"): Spanish forms for the Spanish language, English forms
// for every other one.
#include <string>

#include "languages/custom_books.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDateBook : public TCustomBook {
public:
  std::string Name() const override { return "Dates"; }
  // "5 de marzo de 2024" in Spanish, otherwise "March 5, 2024".
  std::string GetLongDate(TDateTime aDate) const;
};

class TYearsDescripBook : public TCustomBook {
public:
  std::string Name() const override { return "YearsDescrip"; }
  // "2 años y 3 meses" in Spanish, otherwise "2 Years, 3 Months".
  std::string GetYearsDescrip(double aYears) const;
};

// Registers TDateBook and TYearsDescripBook, in that order.
void RegisterLanguageCustomBooks();

}  // namespace kivu
