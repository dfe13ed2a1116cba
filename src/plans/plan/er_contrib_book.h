#pragma once
// The custom phrase book "ERContribDescrip": the employer contribution
// paragraph in Spanish for the Spanish report language, in English for every
// other one.
#include <functional>
#include <memory>
#include <string>

#include "languages/custom_books.h"
#include "plans/plan/er_contrib_descrip.h"

namespace kivu {

class TERContribBook : public TCustomBook {
public:
  TERContribBook();
  ~TERContribBook() override;
  std::string Name() const override { return "ERContribDescrip"; }
  std::string GetERContribDescription(const TERContribDescripParams& aParams) const;
  // "None", or "Ninguno" in Spanish: printed when the paragraph is empty.
  std::string NoERContrib() const;

private:
  const TERContribBase& Generator() const;

  std::unique_ptr<TERContribEnglish> FEnglish;
  std::unique_ptr<TERContribSpanish> FSpanish;
};

// Adds the book to the custom-book registry; start-up calls it.
void RegisterERContribCustomBook();

// How a custom book of the active report language is found; start-up installs
// the report languages' own look-up. Without one the registered book serves in
// the default language.
using TReportCustomBookFinder = std::function<TCustomBook*(const std::string& aName)>;
void SetReportCustomBookFinder(TReportCustomBookFinder aFinder);
TERContribBook& ActiveERContribBook();

// The paragraph of a simple employer contribution: a dollar amount per
// paycheck, a percent of salary and a match of aMatch percent on aMaxMatch
// percent of pay capped at aMaxMatchDollar per paycheck. An empty paragraph
// gives the book's no-contribution text unless blanks are allowed.
std::string GetERContribDescription(double aDollarPerPaycheck, double aPercent, double aMatch, double aMaxMatch,
                                    double aMaxMatchDollar, bool aAllowBlankDescrip);

}  // namespace kivu
