#pragma once
// TdmLanguages: the phrase-book database ("WQHLanguages.FDB"), only ever
// queried: the languages and the book list in an ordinary transaction, a
// book's text in a read-only one. Its connection is a module of its own,
// apart from the client database's, and records nothing in the database.
#include <functional>
#include <memory>

#include "languages/books.h"
#include "languages/language_list.h"
#include "languages/languages_conn.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

class TDBAccess;

class ELanguageDBError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

class TdmLanguages {
public:
  using TConnConfigurer = std::function<TLanguagesConnTarget()>;
  // Without a configurer the connection settings decide (ConfigLanguagesConn).
  explicit TdmLanguages(TConnConfigurer aConfigurer = {});
  ~TdmLanguages();
  TdmLanguages(const TdmLanguages&) = delete;
  TdmLanguages& operator=(const TdmLanguages&) = delete;

  // Connected and not aReOpen: nothing. Otherwise (re)configures and opens;
  // raises ELanguageDBError when the database cannot be opened. After
  // connecting, one log line under "LanguageDB" describes the connection
  // (never its password).
  void OpenConnection(bool aReOpen);
  bool Connected() const;

  // Both open the connection first when it is closed. A database error rolls
  // the transaction back and reaches the caller.
  void GetLanguages(TLanguageList& aList);
  void GetBooks(TBooks& aBooks, bool aLoadInvisible);
  // Reads the book's text in a read-only transaction into its Data. False,
  // with DataLoaded still false, when the book's row is gone; a malformed
  // text raises EPhraseBookError and leaves the book not loaded.
  bool LoadBookData(TBook& aBook);

  TDBAccess& FibConn() { return *FFibConn; }

private:
  TConnConfigurer FConfigurer;
  std::unique_ptr<TDBAccess> FFibConn;
};

// The one module, made on first use; FreeLanguagesDM ends it (program end).
TdmLanguages& GetLanguagesDM();
void FreeLanguagesDM();

}  // namespace kivu
