#include "languages/multilingual.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "db/access/db_errors.h"
#include "languages/book_text.h"
#include "languages/tools/phrase_sources.h"
#include "phrase_db_env.h"
#include "settings/data_folders.h"
#include "shared/diag_logger.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class Multilingual : public testing::PhraseDBEnv {};

TPhraseSources EdgeSources() {
  TPhraseSources sources;
  sources.Languages = {{16, "English"}, {13, "Spanish"}};
  sources.Books = {
      {1, "General", 16, true, "", "And|and\nOnlyEnglish|only in English\n"},
      {2, "General", 13, true, "", "And|y\n"},
      {3, "Secret", 16, false, "", "K|hidden\n"},
      {4, "Twice", 16, true, "", "K|first\n"},
      {5, "twice", 16, true, "", "K|second\n"},
      {6, "Broken", 16, true, "", "Good|text\nNoBarHere\n"},
      {7, "Pipes", 16, true, "", "Key||Value\n"},
  };
  return sources;
}

TEST_F(Multilingual, ShippedBooksAnswerInTheActiveLanguageAndTheLogKeepsThePasswordOut) {
  InstallPhraseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHLanguages.FDB", GetDataFolder());
  const std::string logFile = FFolder / "diag.log";
  DiagLogger().SetLogFileName(logFile);
  SetArgs({"/CS"});
  InitCodeSiteLogging();
  GetINIFileConfig().ConnSettings().DBLocalSettings().SetLocalDBPassword("NeverLogMe");

  TMultilingual& ml = GetMultilingual();
  SetArgs({});
  InitCodeSiteLogging();
  EXPECT_EQ(ml.GetLanguageName(13), "Spanish");
  EXPECT_EQ(ml.ActiveLanguage(), 16);
  EXPECT_EQ(ml.ActiveLanguageName(), "English");
  EXPECT_EQ(ml.GetValueInBook("General", "And"), "and");
  ml.SetActiveLanguage(13);
  EXPECT_EQ(ml.GetValueInBook("general", "And"), "y");
  EXPECT_EQ(ml.GetValueInBook("General", "RetirementPlan"), "Plan de jubilación");  // UTF-8 kept as written

  const std::string log = testing::ReadWholeFile(logFile);
  EXPECT_NE(log.find("LanguageDB"), std::string::npos);
  EXPECT_NE(log.find(kLanguagesDBFileName), std::string::npos);
  EXPECT_EQ(log.find("NeverLogMe"), std::string::npos);

  // Every key the program reads is there in both languages and fits its use.
  const TPhraseSources sources = ReadPhraseSources(std::string(kivu::test::SourceTreeFolder()) + "/data/phrases/phrases.ini");
  for (const int language : {16, 13}) {
    ml.SetActiveLanguage(language);
    for (const auto& entry : sources.Manifest) {
      const std::string text = ml.GetValueInBook(entry.BookType, entry.Key);
      EXPECT_FALSE(text.empty()) << entry.Key << " in " << language;
      EXPECT_EQ(CheckPhraseText(text, entry.Use), "") << entry.Key << " in " << language;
    }
  }
}

TEST_F(Multilingual, CustomBooksFollowTheActiveLanguage) {
  InstallPhraseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHLanguages.FDB", GetDataFolder());
  TMultilingual& ml = GetMultilingual();
  const TDateTime date = EncodeDate(2024, 3, 5);
  auto* dates = ml.GetCustomBookAs<TDateBook>("dates");
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->GetLongDate(date), "March 5, 2024");
  ml.SetActiveLanguage(13);
  EXPECT_EQ(ml.GetCustomBookAs<TDateBook>("DATES")->GetLongDate(date), "5 de marzo de 2024");
  EXPECT_EQ(ml.GetCustomBookAs<TYearsDescripBook>("YearsDescrip")->GetYearsDescrip(2.25), "2 años y 3 meses");
  EXPECT_EQ(ml.GetCustomBook("NoSuchBook"), nullptr);
}

// A print run selects its language and the default one after it; the
// default selected before any phrase was asked for opens no database.
TEST_F(Multilingual, APrintRunsLanguageSelectionOpensThePhraseBooksOnlyForAnotherLanguage) {
  FreeMultilingual();
  SetArgs({"/SupportPath:" + (FFolder / "nowhere")});
  EXPECT_NO_THROW(SelectActiveReportLanguage(16)) << "nothing to open for the default language";
  EXPECT_THROW(SelectActiveReportLanguage(13), ELanguageDBError);
  FreeMultilingual();
  FreeLanguagesDM();
  SetArgs({});
  InstallPhraseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHLanguages.FDB", GetDataFolder());
  SelectActiveReportLanguage(13);
  EXPECT_EQ(GetMultilingual().ActiveLanguage(), 13);
  EXPECT_EQ(GetMultilingual().GetCustomBookAs<TDateBook>("dates")->GetLongDate(EncodeDate(2024, 3, 5)),
            "5 de marzo de 2024");
  SelectActiveReportLanguage(16);
  EXPECT_EQ(GetMultilingual().ActiveLanguage(), 16);
}

TEST_F(Multilingual, BooksAreFoundByTypeAndLanguageWithoutFallback) {
  UseFixture(EdgeSources());
  TMultilingual& ml = GetMultilingual();
  EXPECT_EQ(ml.GetValueInBook("General", "OnlyEnglish"), "only in English");
  EXPECT_EQ(ml.GetValueInBook("Pipes", "Key"), "Value");
  EXPECT_EQ(ml.GetValueInBook("TWICE", "K"), "second");  // the last listed of one type and language
  EXPECT_EQ(ml.GetBook("Twice")->ID(), 5);
  EXPECT_EQ(ml.GetBook("Secret"), &ml.BlankBook());      // invisible books are not listed
  EXPECT_EQ(ml.Books().GetBookID("Secret", "English"), -1);
  EXPECT_EQ(ml.GetBook("General", "spanish")->ID(), 2);

  ml.SetActiveLanguage(13);
  EXPECT_EQ(ml.GetValueInBook("General", "OnlyEnglish"), "");  // no fallback to English
  EXPECT_EQ(ml.GetBook("Pipes"), &ml.BlankBook());

  ml.SetActiveLanguage(99);
  EXPECT_EQ(ml.ActiveLanguageName(), "");
  EXPECT_EQ(ml.GetBook("General"), &ml.BlankBook());
  EXPECT_EQ(ml.GetValueInBook("General", "And"), "");
  EXPECT_EQ(ml.BlankBook().Data().size(), 0u);

  std::vector<std::string> types, languages;
  ml.Books().GetBookTypes(types);
  EXPECT_EQ(types, (std::vector<std::string>{"General", "Twice", "twice", "Broken", "Pipes"}));
  ml.Books().GetLanguagesForBookType("general", languages);
  EXPECT_EQ(languages, (std::vector<std::string>{"English", "Spanish"}));
}

TEST_F(Multilingual, ABrokenBookFailsToLoadAndStaysUnloaded) {
  UseFixture(EdgeSources());
  TMultilingual& ml = GetMultilingual();
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      ml.GetValueInBook("Broken", "Good");
      ADD_FAILURE() << "a line without a bar loaded";
    } catch (const EPhraseBookError& e) {
      EXPECT_EQ(e.Line(), 2);
      EXPECT_NE(std::string(e.what()).find("Phrase book 6 (Broken)"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(ml.Books().GetBook("Broken", "English")->DataLoaded());
  }
}

TEST_F(Multilingual, ABookWhoseRowIsGoneIsTriedAgainOnTheNextRequest) {
  const std::string file = UseFixture(EdgeSources());
  TMultilingual& ml = GetMultilingual();
  Execute(file, "DELETE FROM Books WHERE ID = 1");
  TBook* book = ml.GetBook("General");
  EXPECT_EQ(book->ID(), 1);
  EXPECT_FALSE(book->DataLoaded());
  EXPECT_EQ(book->GetValue("And"), "");
  Execute(file, "INSERT INTO Books (ID, BookType, Language, Visible, BookData) VALUES (1, 'General', 16, 'T', 'And|and')");
  EXPECT_EQ(ml.GetValueInBook("General", "And"), "and");
  EXPECT_TRUE(book->DataLoaded());
  Execute(file, "DELETE FROM Books WHERE ID = 1");
  EXPECT_EQ(ml.GetValueInBook("General", "And"), "and");  // a loaded text is kept
}

TEST_F(Multilingual, AListingErrorReachesTheCallerAndTheModuleStaysUsable) {
  const std::string file = UseFixture(EdgeSources());
  Execute(file, "DROP TABLE Books");
  TdmLanguages dm;
  EXPECT_THROW(TMultilingual ml(dm), EDBError);
  TBooks books;
  books.Add(1, "Left", 16, true);
  EXPECT_THROW(dm.GetBooks(books, true), EDBError);
  EXPECT_EQ(books.Count(), 0);
  TLanguageList languages;
  dm.GetLanguages(languages);
  EXPECT_EQ(languages.Count(), 2);
  EXPECT_EQ(languages.GetLanguageID("SPANISH"), 13);
}

TEST_F(Multilingual, AMissingDatabaseIsReportedWhenOpened) {
  SetArgs({"/SupportPath:" + (FFolder / "nowhere")});
  TdmLanguages dm;
  try {
    dm.OpenConnection(false);
    ADD_FAILURE() << "opened a missing database";
  } catch (const ELanguageDBError& e) {
    EXPECT_NE(std::string(e.what()).find("WQHLanguages.FDB cannot be opened"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(dm.Connected());
}

}  // namespace
}  // namespace kivu
