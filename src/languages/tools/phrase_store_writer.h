#pragma once
// Writes the phrase-book database ("WQHLanguages.FDB") from checked sources.
#include <string>

#include "languages/tools/phrase_sources.h"

namespace kivu {

// Creates a new database in SQL dialect 3 at aFile (which must not exist)
// with the tables Languages (ID, Name) and Books (ID, BookType, Language,
// Visible, BookData), one row per language and book, in catalogue order.
void WritePhraseStore(const std::string& aFile, const TPhraseSources& aSources);

// Copies the built database into a data folder when it is missing there or
// differs from the built one.
void InstallPhraseStore(const std::string& aBuiltFile, const std::string& aDataFolder);

}  // namespace kivu
