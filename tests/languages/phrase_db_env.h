#pragma once
// Settings tests' private world plus a phrase-book database: the shipped one
// in the data folder, or a small one written from sources given in code into
// a folder that "/SupportPath" names. Nothing of the phrase books is left
// from another test.
#include <filesystem>
#include <string>

#include "languages/custom_books.h"
#include "languages/date_years_books.h"
#include "languages/languages_dm.h"
#include "languages/multilingual.h"
#include "languages/tools/phrase_store_writer.h"
#include "settings/settings_env.h"

namespace kivu::testing {

// Runs one statement on a database file and commits it (phrase_db_sql.cpp:
// the database layer's headers and the settings' do not meet in one file).
void ExecuteOnFixture(const std::string& aFile, const std::string& aSQL);

class PhraseDBEnv : public SettingsEnv {
protected:
  void SetUp() override {
    SettingsEnv::SetUp();
    const std::string lock = (std::filesystem::temp_directory_path() / ("kivu-fb-lock-" + std::to_string(getuid()))).string();
    std::filesystem::create_directories(lock);
    setenv("FIREBIRD_LOCK", lock.c_str(), 0);
    FreeMultilingual();
    FreeLanguagesDM();
    FreeCustomBooks();
    RegisterLanguageCustomBooks();
  }
  void TearDown() override {
    FreeMultilingual();
    FreeLanguagesDM();
    FreeCustomBooks();
    SettingsEnv::TearDown();
  }

  // A database of the sources in a folder of its own, which "/SupportPath"
  // then names; its path.
  std::string UseFixture(const TPhraseSources& aSources) {
    const std::filesystem::path folder = FFolder / "support";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / kLanguagesDBFileName).string();
    WritePhraseStore(file, aSources);
    SetArgs({"/SupportPath:" + folder.string()});
    return file;
  }

  // A second connection to a fixture, for changing it under the module.
  static void Execute(const std::string& aFile, const std::string& aSQL) { ExecuteOnFixture(aFile, aSQL); }
};

}  // namespace kivu::testing
