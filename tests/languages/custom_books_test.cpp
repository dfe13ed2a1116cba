#include "languages/date_years_books.h"

#include <gtest/gtest.h>

#include "languages/language_list.h"

namespace kivu {
namespace {

TEST(CustomBooks, LongDatesInSpanishAndEnglish) {
  TDateBook book;
  const TDateTime date = EncodeDate(2024, 3, 5);
  book.SetLanguage(kSpanishLanguageID);
  EXPECT_EQ(book.GetLongDate(date), "5 de marzo de 2024");
  EXPECT_EQ(book.GetLongDate(EncodeDate(2025, 12, 31)), "31 de diciembre de 2025");
  EXPECT_EQ(book.GetLongDate(EncodeDate(2025, 1, 1)), "1 de enero de 2025");
  for (int other : {kDefaultLanguageID, 0, 99}) {
    book.SetLanguage(other);
    EXPECT_EQ(book.GetLongDate(date), "March 5, 2024") << other;
  }
}

TEST(CustomBooks, YearsAndMonthsInSpanishAndEnglish) {
  TYearsDescripBook book;
  book.SetLanguage(kSpanishLanguageID);
  const std::vector<std::pair<double, std::string>> spanish = {
      {0.5, "0 año y 6 meses"}, {1, "1 año"},           {2.25, "2 años y 3 meses"},
      {1.1, "1 año y 1 mes"},   {1 + 1.0 / 12, "1 año y 1 mes"},  // a hair below a month still counts
      {2 + 11.9999999 / 12, "3 años"},  // 12 months carry into a year
      {0, "0 año"},
  };
  for (const auto& [years, text] : spanish) EXPECT_EQ(book.GetYearsDescrip(years), text) << years;
  book.SetLanguage(kDefaultLanguageID);
  EXPECT_EQ(book.GetYearsDescrip(2.5), "2 Years, 6 Months");
}

TEST(CustomBooks, RegistryKeepsOrderOnceAndFindsByNameIgnoringCase) {
  FreeCustomBooks();
  RegisterLanguageCustomBooks();
  RegisterLanguageCustomBooks();  // a second registration adds nothing
  TCustomBooks& books = CustomBooks();
  ASSERT_EQ(books.Count(), 2);
  EXPECT_EQ(books[0]->Name(), "Dates");
  EXPECT_EQ(books[1]->Name(), "YearsDescrip");
  EXPECT_EQ(books.FindBook("yearsdescrip"), books[1]);
  EXPECT_EQ(books.FindBook("ERContribDescrip"), nullptr);
  EXPECT_EQ(&CustomBooks(), &books);  // kept, not rebuilt
}

}  // namespace
}  // namespace kivu
