#include "calculators/batch/run/bp_batch_selection.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "shared/rtl/datetime.h"

namespace kivu {

namespace {

// Runs aRead over the rows of aSQL in a read-only transaction of its own.
void ReadRows(TDBAccess& aDB, const std::string& aSQL, const std::function<void(TDBCursor&)>& aRead,
              const std::function<void(TDBCursor&)>& aBind = {}) {
  auto tx = aDB.CreateTransaction(true);
  {
    auto c = aDB.CreateCursor(tx.get(), aSQL);
    if (aBind) aBind(*c);
    for (c->Open(); !c->Eof(); c->Next()) aRead(*c);
  }
  tx->Commit();
}

int CursorInt(TDBCursor& aC, const std::string& aField, int aDefault = 0) {
  const TDBField f = aC.FieldByName(aField);
  return f.IsNull() ? aDefault : static_cast<int>(f.AsInteger());
}

double CursorFloat(TDBCursor& aC, const std::string& aField) {
  const TDBField f = aC.FieldByName(aField);
  return f.IsNull() ? 0 : f.AsDouble();
}

std::string CursorText(TDBCursor& aC, const std::string& aField) {
  const TDBField f = aC.FieldByName(aField);
  return f.IsNull() ? std::string() : f.AsString();
}

TDateTime CursorDate(TDBCursor& aC, const std::string& aField) {
  const TDBField f = aC.FieldByName(aField);
  return f.IsNull() ? 0 : f.AsDateTime();
}

// The person of the row's columns whose names start with aPrefix.
TBPPersonRec ReadPerson(TDBCursor& aC, int aClientId, const std::string& aPrefix, int aPersonType) {
  const auto name = [&](const char* aColumn) { return aPrefix + aColumn; };
  TBPPersonRec p;
  p.ClientId = aClientId;
  p.PersonTypeId = aPersonType;
  p.PersonId = CursorInt(aC, aPersonType ? "spouse_person_Id" : "person_id");
  p.DOB = CursorDate(aC, name("DOB"));
  p.RetireAge = CursorInt(aC, name("RetireAge"));
  p.RetireMonth = CursorInt(aC, name("RetireMonth"), 1);
  // Money is read as a floating value and kept at four decimals.
  p.PaycheckValue = Currency(CursorFloat(aC, name("PaycheckValue")));
  p.PayPerYear = CursorInt(aC, name("PayPerYear"));
  p.DCBalance = Currency(CursorFloat(aC, name("DCBalance")));
  p.DCRothBalance = Currency(CursorFloat(aC, name("DCRothBalance")));
  p.Email = CursorText(aC, name("Email"));
  return p;
}

bool Contains(const std::vector<int>& aIDs, int aID) { return std::find(aIDs.begin(), aIDs.end(), aID) != aIDs.end(); }

void RemoveClients(std::vector<TBPClientRec>& aClients, const std::unordered_set<int>& aIDs) {
  if (aIDs.empty()) return;
  aClients.erase(std::remove_if(aClients.begin(), aClients.end(),
                                [&](const TBPClientRec& c) { return aIDs.count(c.ClientId) > 0; }),
                 aClients.end());
}

}  // namespace

std::vector<TBPPaycheckRec> LoadPaycheckRecs(TDBAccess& aDB, TBatchImportListType aListType, bool aExcludeZero,
                                             const std::vector<int>& aIDs) {
  std::vector<TBPPaycheckRec> result;
  ReadRows(aDB, "select Paycheck_Id,Employer_Id,Income,Person_Id from PaycheckInfo", [&](TDBCursor& c) {
    TBPPaycheckRec rec;
    rec.PaycheckId = CursorInt(c, "Paycheck_Id");
    rec.EmployerId = CursorInt(c, "Employer_Id");
    rec.PersonId = CursorInt(c, "Person_Id");
    if (aListType == biltEmployer && !Contains(aIDs, rec.EmployerId)) return;
    if (aExcludeZero && !(CursorFloat(c, "Income") > 0)) return;
    result.push_back(rec);
  });
  return result;
}

std::vector<TBPPersonRec> LoadPersonRecs(TDBAccess& aDB, bool aShowSpouse, bool aExcludeClientsWithSpouse) {
  std::vector<TBPPersonRec> result;
  ReadRows(aDB,
           "select p1.client_Id,p1.person_id,p1.person_type_Id,p1.DOB,p1.RetireAge,p1.RetireMonth,p1.PaycheckValue,"
           "p1.PayPerYear,p1.DCBalance,p1.DCRothBalance,p1.Email,p2.person_Id as spouse_person_Id,"
           "p2.person_type_Id as spouse_persontype_id,p2.DOB as Spouse_DOB,p2.RetireAge as Spouse_RetireAge,"
           "p2.RetireMonth as Spouse_RetireMonth,p2.PaycheckValue as Spouse_PaycheckValue,"
           "p2.PayPerYear as Spouse_PayPerYear,p2.DCBalance as Spouse_DCBalance,"
           "p2.DCRothBalance as Spouse_DCRothBalance,p2.Email as Spouse_Email from personinfo p1 left outer join "
           "personinfo p2 on p2.client_id=p1.client_id and p2.person_type_id=1 where p1.person_type_id=0 order by "
           "p1.client_id",
           [&](TDBCursor& c) {
             const bool hasSpouse = !c.FieldByName("spouse_person_Id").IsNull();
             if (aExcludeClientsWithSpouse && hasSpouse) return;
             const int client = CursorInt(c, "client_Id");
             result.push_back(ReadPerson(c, client, "", 0));
             if (aShowSpouse && hasSpouse) result.push_back(ReadPerson(c, client, "Spouse_", 1));
           });
  return result;
}

std::vector<TBPClientRec> LoadClientRecs(TDBAccess& aDB, TBatchImportListType aListType, const std::vector<int>& aIDs) {
  std::vector<TBPClientRec> result;
  if (aListType == biltClientGroup) {
    std::unordered_set<int> met;
    ReadRows(aDB,
             "select cg.Group_Id,cg.Client_Id,ci.State,ci.Firstname,ci.Lastname,ci.Address,ci.City,ci.Zip,"
             "ci.HomePhone from ClientGroupList cg join ClientInfo ci on ci.Client_Id=cg.Client_Id",
             [&](TDBCursor& c) {
               if (!Contains(aIDs, CursorInt(c, "Group_Id"))) return;
               TBPClientRec rec;
               rec.ClientId = CursorInt(c, "Client_Id");
               if (!met.insert(rec.ClientId).second) return;
               rec.State = CursorText(c, "State");
               rec.Firstname = CursorText(c, "Firstname");
               rec.Lastname = CursorText(c, "Lastname");
               rec.Address = CursorText(c, "Address");
               rec.City = CursorText(c, "City");
               rec.Zip = CursorText(c, "Zip");
               rec.HomePhone = CursorText(c, "HomePhone");
               result.push_back(std::move(rec));
             });
    return result;
  }
  ReadRows(aDB, "select client_id,State,Firstname,Lastname from ClientInfo", [&](TDBCursor& c) {
    TBPClientRec rec;
    rec.ClientId = CursorInt(c, "client_id");
    if (aListType == biltClient && !Contains(aIDs, rec.ClientId)) return;
    rec.State = CursorText(c, "State");
    rec.Firstname = CursorText(c, "Firstname");
    rec.Lastname = CursorText(c, "Lastname");
    result.push_back(std::move(rec));
  });
  return result;
}

void RemoveClientsWithAccounts(TDBAccess& aDB, std::vector<TBPClientRec>& aClients) {
  std::unordered_set<int> withAccounts;
  ReadRows(aDB,
           "select ci.client_Id,   (select count(*) from savingsinfo si where si.client_Id=ci.client_id) as savings,   "
           "(select count(*) from knownincomeinfo ki where ki.client_id=ci.client_id) as known,   (select count(*) "
           "from cashinfusioninfo li where li.client_Id=ci.client_id) as lump from clientinfo ci where (select "
           "count(*) from savingsinfo si where si.client_Id=ci.client_id) <> 0   or (select count(*) from "
           "knownincomeinfo ki where ki.client_id=ci.client_id) <> 0   or (select count(*) from cashinfusioninfo li "
           "where li.client_Id=ci.client_id) <> 0",
           [&](TDBCursor& c) { withAccounts.insert(CursorInt(c, "client_Id")); });
  RemoveClients(aClients, withAccounts);
}

void RemoveClientsWithRecentReports(TDBAccess& aDB, std::vector<TBPClientRec>& aClients, TDateTime aCutOff) {
  std::unordered_set<int> recent;
  ReadRows(
      aDB, "select client_Id,Report_Timestamp from ReportLogInfo where Report_Timestamp > :Timestamp",
      [&](TDBCursor& c) { recent.insert(CursorInt(c, "client_Id")); },
      [&](TDBCursor& c) { c.ParamByName("Timestamp").SetAsDateTime(aCutOff); });
  RemoveClients(aClients, recent);
}

TClientPersonPays JoinClientPersonPay(const std::vector<TBPClientRec>& aClients,
                                      const std::vector<TBPPersonRec>& aPersons,
                                      const std::vector<TBPPaycheckRec>& aPaychecks) {
  // One paycheck per person; should a person have a second one, the first read is used.
  std::unordered_map<int, const TBPPaycheckRec*> paychecks;
  for (const TBPPaycheckRec& p : aPaychecks) paychecks.emplace(p.PersonId, &p);
  std::unordered_map<int, std::vector<const TBPPersonRec*>> persons;
  for (const TBPPersonRec& p : aPersons) persons[p.ClientId].push_back(&p);
  TClientPersonPays rows;
  for (const TBPClientRec& client : aClients) {
    auto it = persons.find(client.ClientId);
    if (it == persons.end()) continue;
    for (const TBPPersonRec* person : it->second) {
      auto pay = paychecks.find(person->PersonId);
      if (pay == paychecks.end()) continue;
      rows.Add(client, *person, *pay->second);
    }
  }
  rows.ShrinkToFit();
  return rows;
}

namespace {

// Steps 1 to 4 of a selection: the paychecks, persons and clients kept.
struct TSelectionReads {
  std::vector<TBPPaycheckRec> Paychecks;
  std::vector<TBPPersonRec> Persons;
  std::vector<TBPClientRec> Clients;
};

TSelectionReads ReadSelection(TDBAccess& aDB, const TBatchParameters& aParams) {
  TSelectionReads r;
  r.Paychecks = LoadPaycheckRecs(aDB, aParams.BatchListType, aParams.ExcludeZeroIncome, aParams.IDs);
  r.Persons = LoadPersonRecs(aDB, aParams.IncludeSpouse, aParams.ExcludeClientWithSpouse);
  r.Clients = LoadClientRecs(aDB, aParams.BatchListType, aParams.IDs);
  if (aParams.ExcludeClientWithAccount) RemoveClientsWithAccounts(aDB, r.Clients);
  return r;
}

}  // namespace

TClientPersonPays SelectBatchRows(TDBAccess& aDB, const TBatchParameters& aParams, TDateTime aNow) {
  TSelectionReads r = ReadSelection(aDB, aParams);
  if (aParams.ExcludeClientWithGapReportsMonths > 0)
    RemoveClientsWithRecentReports(aDB, r.Clients, IncMonth(aNow, -aParams.ExcludeClientWithGapReportsMonths));
  return JoinClientPersonPay(r.Clients, r.Persons, r.Paychecks);
}

TBPEmployerItems EmployersWithProblems(TDBAccess& aDB, const TBatchParameters& aParams) {
  const TSelectionReads r = ReadSelection(aDB, aParams);
  std::unordered_set<int> clients;
  for (const TBPClientRec& c : r.Clients) clients.insert(c.ClientId);
  std::unordered_set<int> persons;
  for (const TBPPersonRec& p : r.Persons)
    if (clients.count(p.ClientId)) persons.insert(p.PersonId);
  // Each selected person's first paycheck in read order.
  std::unordered_set<int> seenPersons, employers;
  for (const TBPPaycheckRec& p : r.Paychecks)
    if (persons.count(p.PersonId) && seenPersons.insert(p.PersonId).second) employers.insert(p.EmployerId);
  TBPEmployerItems result;
  ReadRows(aDB, "select Employer_Id,Employer_Name from EmployerInfo where RaiseCheckNu <=0 or RaisePercent <=0",
           [&](TDBCursor& c) {
             const int id = CursorInt(c, "Employer_Id");
             if (!employers.count(id)) return;
             if (std::any_of(result.begin(), result.end(), [&](const TBPEmployerItem& e) { return e.ID == id; }))
               return;
             result.push_back({id, CursorText(c, "Employer_Name")});
           });
  return result;
}

}  // namespace kivu
