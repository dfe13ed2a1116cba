#pragma once
// A current-schema database with one employer file and the rows of batch
// clients written by the test (ClientInfo, PersonInfo, PaycheckInfo), the
// engine reading it, and the run's paycheck and participant.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/employer_dm.h"
#include "db/schema/current_schema_template.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/employer/employer.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

struct TBPDate {
  TDateTime Value;
};
struct TBPNull {};
using TBPCell = std::variant<TBPNull, int, double, std::string, TBPDate>;
using TBPCells = std::map<std::string, TBPCell>;

inline constexpr int kBPEmployerID = 5;
inline const std::string kBPSSN = "987-65-4321";

class BatchClientRowsFixture : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    UseBuiltInTaxTables();
    RegisterEmployerContribRules();
  }
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    MakeBiweeklyEmployer(FEmployer);
    FEmployer.SetEmployerID(kBPEmployerID);
    FEmployer.SetEmployerName("County Schools");
    FEmployer.SetStateTaxTableID(78);
    FEmployer.SetRaiseCheckNo(7);
    FEmployer.SetRaisePercent(2.5);
    FEmployer.TSA().SetPercent(1);
    FEmployer.TSA().SetMatchingPercent(50);
    FEmployer.TSA().SetMaxMatchPercent(6);
    NewEmployerDM(*FDB)->InsertEmployer(FEmployer);
  }

  void Insert(const std::string& aTable, const TBPCells& aCells) {
    std::string columns, params;
    for (const auto& [name, value] : aCells) {
      columns += (columns.empty() ? "" : ",") + name;
      params += (params.empty() ? ":" : ",:") + name;
    }
    auto tx = FDB->CreateTransaction(false);
    tx->StartTransaction();
    auto q = FDB->CreateDSQL(tx.get(), "insert into " + aTable + " (" + columns + ") values (" + params + ")");
    for (const auto& [name, value] : aCells) {
      TDBParam& p = q->ParamByName(name);
      if (std::holds_alternative<TBPNull>(value)) p.Clear();
      else if (auto* i = std::get_if<int>(&value)) p.SetAsInteger(*i);
      else if (auto* d = std::get_if<double>(&value)) p.SetAsDouble(*d);
      else if (auto* s = std::get_if<std::string>(&value)) p.SetAsString(*s);
      else p.SetAsDateTime(std::get<TBPDate>(value).Value);
    }
    q->ExecSQL();
    tx->Commit();
  }

  static void Override(TBPCells& aCells, const TBPCells& aWith) {
    for (const auto& [name, value] : aWith) aCells[name] = value;
  }

  // A client (id n) with the client person (id 10n) and its paycheck
  // (id 100n) on the employer file; aSpouse adds the spouse person (10n+1)
  // with a paycheck (100n+1) and returns the spouse's row.
  TClientPersonPay AddClient(int aID, const TBPCells& aClient = {}, const TBPCells& aPerson = {},
                             const TBPCells& aPaycheck = {}, bool aSpouse = false) {
    TBPCells client{{"Client_Id", aID}, {"FirstName", std::string("Ann")}, {"LastName", std::string("Lee")},
                    {"SSN", kBPSSN}, {"State", std::string("CA")}};
    Override(client, aClient);
    Insert("ClientInfo", client);
    TClientPersonPay row;
    row.Client.ClientId = aID;
    row.Client.Firstname = std::get<std::string>(client["FirstName"]);
    row.Client.Lastname = std::get<std::string>(client["LastName"]);
    for (int type = 0; type <= (aSpouse ? 1 : 0); ++type) {
      const int personID = aID * 10 + type;
      TBPCells person{{"Person_Id", personID},      {"Client_Id", aID},         {"Person_Type_Id", type},
                      {"DOB", TBPDate{EncodeDate(1972, 3, 15)}},                {"DOE", TBPDate{EncodeDate(2005, 8, 1)}},
                      {"RetireAge", 65},            {"RetireMonth", 3},         {"PaycheckValue", 2000.0},
                      {"PayPerYear", 26},           {"DCBalance", 50000.0},     {"DCRothBalance", 0.0}};
      Override(person, aPerson);
      Insert("PersonInfo", person);
      const int paycheckID = aID * 100 + type;
      TBPCells paycheck{{"Paycheck_Id", paycheckID}, {"Person_Id", personID},   {"Employer_Id", kBPEmployerID},
                        {"FedStatus", std::string("S")}, {"FedAllow", 1},
                        {"StateMethod_Id", 0},       {"TSAContribConfig", 1},   {"TSAPercent", 6.0},
                        {"SP_Method_Id", 0},         {"FICAMethod_Id", 0}};
      Override(paycheck, aPaycheck);
      Insert("PaycheckInfo", paycheck);
      row.Person.PersonId = personID;
      row.Person.ClientId = aID;
      row.Person.PersonTypeId = type;
      if (auto* age = std::get_if<int>(&person["RetireAge"])) row.Person.RetireAge = *age;
      if (auto* month = std::get_if<int>(&person["RetireMonth"])) row.Person.RetireMonth = *month;
      row.Paycheck.PaycheckId = paycheckID;
      row.Paycheck.PersonId = personID;
      row.Paycheck.EmployerId = kBPEmployerID;
    }
    return row;
  }

  std::unique_ptr<TdmBatchPaycheck> NewEngine(TBatchProcessType aType = bptPaycheck) {
    auto engine = std::make_unique<TdmBatchPaycheck>();
    engine->SetDBAccess(FDB.get());
    engine->SetProcessType(aType);
    return engine;
  }

  ScopedFixedClock FClock{EncodeDate(2027, 1, 1)};
  TEmployer FEmployer;
  TPaycheckConfig FConfig;
};

}  // namespace kivu::test
