#include "datamodules/word_lists.h"

#include "db/access/db_access.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

void TKIVUWord::SetWord(const std::string& aValue) {
  if (aValue == FWord) return;
  FWord = aValue;
  FChanged = true;
}

TDBAccess& TBaseWords::DB() const {
  TDBAccess* db = FDB ? FDB : DBAccess();
  if (!db) throw EKIVUException("The word list \"" + Description() + "\" has no client database.");
  return *db;
}

TKIVUWord* TBaseWords::Add(int aID, const std::string& aWord) {
  FItems.push_back(std::make_unique<TKIVUWord>(aID, aWord));
  return FItems.back().get();
}

void TBaseWords::Delete(int aIndex) { FItems.erase(FItems.begin() + aIndex); }

bool TBaseWords::IDExists(int aID) const {
  for (const auto& w : FItems)
    if (w->ID() == aID) return true;
  return false;
}

void TBaseWords::Assign(const TBaseWords& aSource) {
  FItems.clear();
  for (const auto& w : aSource.FItems) Add(w->ID(), w->Word());
  FLoadedIDs = aSource.FLoadedIDs;
  if (!FDB) FDB = aSource.FDB;
}

void TBaseWords::LoadWords() {
  TDBAccess& db = DB();
  FItems.clear();
  FLoadedIDs.clear();
  auto tx = db.CreateTransaction(true);
  auto c = db.CreateCursor(tx.get(), "select " + IDColumn() + "," + NameColumn() + " from " + TableName());
  for (c->Open(); !c->Eof(); c->Next()) {
    const int id = static_cast<int>(c->Fields(0).AsInteger());
    Add(id, c->Fields(1).AsString());
    FLoadedIDs.insert(id);
  }
  c.reset();
  tx->Commit();
}

void TBaseWords::SaveWords() {
  TDBAccess& db = DB();
  const std::string table = TableName(), idCol = IDColumn(), nameCol = NameColumn();
  auto tx = db.CreateTransaction(false);
  std::vector<int> removed;
  {
    auto c = db.CreateCursor(tx.get(), "select " + idCol + "," + nameCol + " from " + table);
    for (c->Open(); !c->Eof(); c->Next()) {
      const int id = static_cast<int>(c->Fields(0).AsInteger());
      if (!IDExists(id) && FLoadedIDs.count(id)) removed.push_back(id);
    }
  }
  if (!removed.empty()) {
    auto del = db.CreateDSQL(tx.get(), "delete from " + table + " where " + idCol + "=:Id");
    for (int id : removed) {
      del->ParamByName("Id").SetAsInteger(id);
      del->Execute();
    }
  }
  auto update = db.CreateDSQL(tx.get(), TDBAccess::BuildUpdate(table, nameCol, idCol + "=:Id"));
  auto insert = db.CreateDSQL(tx.get(), TDBAccess::BuildInsert(table, idCol + "," + nameCol));
  auto find = db.CreateCursor(tx.get(), "select " + idCol + "," + nameCol + " from " + table + " where " + idCol + "=:Id");
  // New identifiers take effect only once the save is committed.
  std::vector<std::pair<TKIVUWord*, int>> newIDs;
  std::vector<TKIVUWord*> updated;
  for (const auto& w : FItems) {
    bool exists = false;
    if (w->ID() != 0) {
      find->ParamByName("Id").SetAsInteger(w->ID());
      find->Open();
      exists = !find->Eof();
      find->Close();
    }
    if (exists) {
      if (!w->Changed()) continue;
      update->ParamByName(nameCol).SetAsString(w->Word());
      update->ParamByName("Id").SetAsInteger(w->ID());
      update->Execute();
      updated.push_back(w.get());
      continue;
    }
    const int id = static_cast<int>(db.GeneratorValue(GeneratorName(), 1));
    insert->ParamByName(idCol).SetAsInteger(id);
    insert->ParamByName(nameCol).SetAsString(w->Word());
    insert->Execute();
    newIDs.emplace_back(w.get(), id);
  }
  find.reset();
  update.reset();
  insert.reset();
  tx->Commit();
  for (auto& [word, id] : newIDs) word->SetID(id);
  for (TKIVUWord* word : updated) word->SetChanged(false);
  for (const auto& [word, id] : newIDs) word->SetChanged(false);
  FLoadedIDs.clear();
  for (const auto& w : FItems) FLoadedIDs.insert(w->ID());
}

void TWordListClasses::Add(const TBaseWordsClass* aClass) { FItems.push_back(aClass); }

const TBaseWordsClass* TWordListClasses::ClassByName(const std::string& aName) const {
  for (const TBaseWordsClass* c : FItems)
    if (SameText(c->Description, aName)) return c;
  return nullptr;
}

TBaseWords* TWordTypesMgr::ListByName(const std::string& aName) const {
  for (const auto& list : FItems)
    if (SameText(list->Description(), aName)) return list.get();
  return nullptr;
}

TBaseWords* TWordTypesMgr::GetWordList(const std::string& aName) {
  if (TBaseWords* loaded = ListByName(aName)) return loaded;
  const TBaseWordsClass* cls = GetWordListClasses().ClassByName(aName);
  if (!cls) return nullptr;
  std::unique_ptr<TBaseWords> list = cls->Create();
  list->LoadWords();
  FItems.push_back(std::move(list));
  return FItems.back().get();
}

TWordListClasses& GetWordListClasses() {
  static TWordListClasses classes;
  return classes;
}

TWordTypesMgr& GetWordTypesMgr() {
  static TWordTypesMgr mgr;
  return mgr;
}

void RegisterWordListClasses(const std::vector<const TBaseWordsClass*>& aClasses) {
  for (const TBaseWordsClass* c : aClasses) GetWordListClasses().Add(c);
}

void RegisterProgramWordLists() {
  if (GetWordListClasses().Count() > 0) return;
  RegisterWordListClasses({WordsClassOf<TNoteTypes>(), WordsClassOf<TStatusTypes>(), WordsClassOf<TKeywordTypes>(),
                           WordsClassOf<TContactTypes>()});
}

}  // namespace kivu
