#include "datamodules/employer_files.h"

#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "db/access/db_statement.h"
#include "db/access/transaction_runner.h"
#include "plans/employer/employer.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

std::string Text(TDBCursor& aRow, int aIndex) {
  return aRow.Fields(aIndex).IsNull() ? std::string() : aRow.Fields(aIndex).AsString();
}

}  // namespace

TEmployerFiles::TEmployerFiles(TDBAccess& aDBAccess) : FDBAccess(aDBAccess) {}
TEmployerFiles::~TEmployerFiles() = default;

TdmEmployer& TEmployerFiles::Module() {
  if (!FModule) FModule = NewEmployerDM(FDBAccess);
  return *FModule;
}

std::vector<TEmployerFileItem> TEmployerFiles::List() {
  std::vector<TEmployerFileItem> items;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(
        aTx, "select EMPLOYER_ID, EMPLOYER_NAME from EMPLOYERINFO order by Upper(EMPLOYER_NAME), EMPLOYER_ID");
    for (c->Open(); !c->Eof(); c->Next())
      items.push_back({static_cast<int>(c->Fields(0).AsInteger()), Text(*c, 1)});
  });
  return items;
}

void TEmployerFiles::GetNames(TEmployerNames& aNames, bool aOnlyUsed) {
  aNames.Clear();
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    std::string sql = "select e.EMPLOYER_ID, e.EMPLOYER_NAME from EMPLOYERINFO e";
    if (aOnlyUsed) sql += " where exists (select 1 from PAYCHECKINFO p where p.EMPLOYER_ID = e.EMPLOYER_ID)";
    auto c = FDBAccess.CreateCursor(aTx, sql);
    for (c->Open(); !c->Eof(); c->Next()) aNames.Add(static_cast<int>(c->Fields(0).AsInteger()), Text(*c, 1));
  });
}

bool TEmployerFiles::Load(int aEmployerID, TEmployer& aEmployer) { return Module().LoadEmployer(aEmployerID, aEmployer); }

int TEmployerFiles::Save(TEmployer& aEmployer) {
  if (Trim(aEmployer.EmployerName()).empty()) throw EKIVUException("An employer file must have a name.");
  // Names longer than the column would fail the statement after the user
  // already pressed OK.
  if (aEmployer.EmployerName().size() > static_cast<std::size_t>(kEmployerNameLength))
    aEmployer.SetEmployerName(aEmployer.EmployerName().substr(0, kEmployerNameLength));
  if (aEmployer.EmployerID() > 0) {
    Module().SaveEmployer(aEmployer);
    return aEmployer.EmployerID();
  }
  aEmployer.SetEmployerID(NewEmployerID());
  try {
    Module().InsertEmployer(aEmployer);
  } catch (...) {
    aEmployer.SetEmployerID(0);
    throw;
  }
  return aEmployer.EmployerID();
}

int TEmployerFiles::NewEmployerID() {
  // Rows copied in from elsewhere may hold keys the generator has not
  // passed yet; those are stepped over rather than failing the insert.
  constexpr int kMaxTakenKeys = 10000;
  for (int i = 0; i < kMaxTakenKeys; ++i) {
    const int id = static_cast<int>(FDBAccess.GeneratorValue("GEN_EMPLOYER_ID", 1));
    bool taken = false;
    RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
      auto c = FDBAccess.CreateCursor(aTx, "select 1 from EMPLOYERINFO where EMPLOYER_ID = :id");
      c->ParamByName("id").SetAsInteger(id);
      c->Open();
      taken = !c->Eof();
    });
    if (!taken) return id;
  }
  throw EKIVUException("No free key was found for a new employer file.");
}

int TEmployerFiles::PaychecksNaming(int aEmployerID) {
  int count = 0;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select count(*) from PAYCHECKINFO where EMPLOYER_ID = :id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    count = static_cast<int>(c->Fields(0).AsInteger());
  });
  return count;
}

std::string EmployerInUseMessage(const std::string& aEmployerName, int aPaychecks) {
  const std::string name = aEmployerName.empty() ? std::string("This employer") : "The employer \"" + aEmployerName + "\"";
  return name + " is named by " + std::to_string(aPaychecks) + (aPaychecks == 1 ? " paycheck" : " paychecks") +
         " and cannot be deleted. Choose another employer on " + (aPaychecks == 1 ? "that paycheck" : "those paychecks") +
         " first.";
}

void TEmployerFiles::Delete(int aEmployerID) {
  // Counted and deleted in one transaction, so a paycheck added between
  // the two cannot be left naming a deleted employer (the key has no cascade).
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto count = FDBAccess.CreateCursor(aTx, "select count(*) from PAYCHECKINFO where EMPLOYER_ID = :id");
    count->ParamByName("id").SetAsInteger(aEmployerID);
    count->Open();
    const int paychecks = static_cast<int>(count->Fields(0).AsInteger());
    count.reset();
    if (paychecks > 0) {
      std::string name;
      auto c = FDBAccess.CreateCursor(aTx, "select EMPLOYER_NAME from EMPLOYERINFO where EMPLOYER_ID = :id");
      c->ParamByName("id").SetAsInteger(aEmployerID);
      c->Open();
      if (!c->Eof()) name = Text(*c, 0);
      throw EKIVUException(EmployerInUseMessage(name, paychecks));
    }
    auto del = FDBAccess.CreateDSQL(aTx, "delete from EMPLOYERINFO where EMPLOYER_ID = :id");
    del->ParamByName("id").SetAsInteger(aEmployerID);
    del->ExecSQL();
  });
}

}  // namespace kivu

#include "db/access/db_access.h"
#include "datamodules/employer_names_source.h"
#include "datamodules/master_dm.h"

namespace kivu {

void RegisterEmployerFiles() {
  SetEmployerNamesSource([](TEmployerNames& aNames, bool aOnlyUsed) {
    aNames.Clear();
    TDBAccess* db = nullptr;
    try {
      db = &GetMasterDM().DBAccess();
    } catch (const EKIVUException&) {
      return;
    }
    if (!db->Connected()) return;
    TEmployerFiles(*db).GetNames(aNames, aOnlyUsed);
  });
}

}  // namespace kivu
