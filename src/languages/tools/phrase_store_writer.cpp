#include "languages/tools/phrase_store_writer.h"

#include <filesystem>

#include "db/access/db_access.h"
#include "db/access/support_db_file.h"
#include "languages/languages_conn.h"

namespace kivu {

namespace fs = std::filesystem;

void WritePhraseStore(const std::string& aFile, const TPhraseSources& aSources) {
  const auto store = CreateSupportDatabase(aFile, "phrase-book database");
  TDBAccess& db = *store;
  db.ExecuteSQL("CREATE TABLE Languages (ID INTEGER NOT NULL PRIMARY KEY, Name VARCHAR(60) NOT NULL)", true);
  db.ExecuteSQL(
      "CREATE TABLE Books (ID INTEGER NOT NULL PRIMARY KEY, BookType VARCHAR(60) NOT NULL, Language INTEGER NOT NULL,"
      " Visible CHAR(1) NOT NULL, BookData BLOB SUB_TYPE TEXT)",
      true);
  auto tx = db.CreateTransaction(false);
  tx->StartTransaction();
  {
    auto insert = db.CreateDSQL(tx.get(), "INSERT INTO Languages (ID, Name) VALUES (:ID, :Name)");
    for (const auto& language : aSources.Languages) {
      insert->ParamByName("ID").SetAsInteger(language.ID);
      insert->ParamByName("Name").SetAsString(language.Name);
      insert->ExecSQL();
    }
  }
  {
    auto insert = db.CreateDSQL(tx.get(),
                                "INSERT INTO Books (ID, BookType, Language, Visible, BookData)"
                                " VALUES (:ID, :BookType, :Language, :Visible, :BookData)");
    for (const auto& book : aSources.Books) {
      insert->ParamByName("ID").SetAsInteger(book.ID);
      insert->ParamByName("BookType").SetAsString(book.BookType);
      insert->ParamByName("Language").SetAsInteger(book.Language);
      insert->ParamByName("Visible").SetAsBoolean(book.Visible);
      insert->ParamByName("BookData").SetAsBytes(book.Text);
      insert->ExecSQL();
    }
  }
  tx->Commit();
  db.Disconnect();
}

void InstallPhraseStore(const std::string& aBuiltFile, const std::string& aDataFolder) {
  InstallBuiltDatabase(aBuiltFile, (fs::path(aDataFolder) / kLanguagesDBFileName).string(), "phrase-book database");
}

}  // namespace kivu
