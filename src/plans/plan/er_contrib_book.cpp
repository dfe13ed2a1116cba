#include "plans/plan/er_contrib_book.h"

#include "languages/language_list.h"

namespace kivu {

namespace {
TReportCustomBookFinder& Finder() {
  static TReportCustomBookFinder finder;
  return finder;
}
constexpr char kBookName[] = "ERContribDescrip";
}  // namespace

TERContribBook::TERContribBook()
    : FEnglish(std::make_unique<TERContribEnglish>()), FSpanish(std::make_unique<TERContribSpanish>()) {}

TERContribBook::~TERContribBook() = default;

const TERContribBase& TERContribBook::Generator() const {
  if (Language() == kSpanishLanguageID) return *FSpanish;
  return *FEnglish;
}

std::string TERContribBook::GetERContribDescription(const TERContribDescripParams& aParams) const {
  return Generator().GetERContribDescription(aParams);
}

std::string TERContribBook::NoERContrib() const { return Generator().NoERContrib(); }

void RegisterERContribCustomBook() { RegisterCustomBooks({&CreateCustomBook<TERContribBook>}); }

void SetReportCustomBookFinder(TReportCustomBookFinder aFinder) { Finder() = std::move(aFinder); }

TERContribBook& ActiveERContribBook() {
  if (Finder())
    if (auto* book = dynamic_cast<TERContribBook*>(Finder()(kBookName))) return *book;
  RegisterERContribCustomBook();
  auto* book = dynamic_cast<TERContribBook*>(CustomBooks().FindBook(kBookName));
  book->SetLanguage(kDefaultLanguageID);
  return *book;
}

std::string GetERContribDescription(double aDollarPerPaycheck, double aPercent, double aMatch, double aMaxMatch,
                                    double aMaxMatchDollar, bool aAllowBlankDescrip) {
  TERContribDescripParams params;
  params.Percent = aPercent;
  params.DollarContrib = aDollarPerPaycheck;
  params.DollarContribFreq = edcfAllChecks;
  params.MatchPercent = aMatch;
  params.MaxMatchPercent = aMaxMatch;
  params.MaxMatchDollar = aMaxMatchDollar;
  const TERContribBook& book = ActiveERContribBook();
  std::string result = book.GetERContribDescription(params);
  if (result.empty() && !aAllowBlankDescrip) result = book.NoERContrib();
  return result;
}

}  // namespace kivu
