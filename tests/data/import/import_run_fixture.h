#pragma once
// A current-schema database with two employer files, the import data
// module over it, settings naming the written fields, rows put straight
// into the import table, and small queries of what a run stored.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/import/import_data_module.h"
#include "db/access/db_access.h"
#include "datamodules/init/small_plan_library.h"
#include "datamodules/employer_dm.h"
#include "db/schema/current_schema_template.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/tax/withholding_fixtures.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

using TImportRow = std::vector<std::pair<std::string, Variant>>;

class ImportRunFixture : public CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    RegisterTaxScriptLibraries();
    RegisterBuiltInTaxTableData();
    RegisterSmallPlanLibrary();
  }
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FClock = std::make_unique<ScopedFixedClock>(EncodeDate(2026, 6, 15) + 0.5);
    FEmployers = std::make_unique<TdmEmployer>(*FDB, 4, 2);
    AddEmployer(5, 26, ecmPercent, {});
    AddEmployer(6, 24, ecmDollar, {});
    FSettings.EmployerID = 5;
    FData = std::make_unique<TdmImportKIVUData>(*FDB, *FEmployers, &FSettings);
    FData->AgentSource = [] { return 0; };
  }
  void TearDown() override {
    FData.reset();
    FClock.reset();
    CurrentSchemaFixture::TearDown();
  }

  void AddEmployer(int aID, int aPayPerYear, TEEContribMethod aMethod, const std::vector<std::string>& aTaxes) {
    FDB->ExecuteSQL("insert into EmployerInfo (Employer_Id, Employer_Name) values (" + std::to_string(aID) + ", 'E" +
                        std::to_string(aID) + "')",
                    true);
    TEmployer employer;
    FEmployers->LoadEmployer(aID, employer);
    employer.SetPayPerYear(aPayPerYear);
    employer.TSA().SetPreTaxContribMethod(aMethod);
    for (const std::string& name : aTaxes) {
      TEmployerLocalTax* tax = employer.LocalTaxes().Add();
      tax->SetTaxName(name);
      tax->SetTaxMethod(ltmDollar);
      tax->SetPromptUser(true);
    }
    FEmployers->SaveEmployer(employer);
  }

  // The fields the rows write.
  void Written(std::initializer_list<const char*> aFields) {
    FSettings.ImportedFields.assign(aFields.begin(), aFields.end());
  }
  void Row(const TImportRow& aValues) {
    TImportDataTable& t = FData->mdImportData();
    std::vector<Variant> values(static_cast<std::size_t>(t.FieldCount()));
    for (const auto& [name, value] : aValues) {
      const int f = t.FindField(name);
      if (f < 0) ADD_FAILURE() << "no field " << name;
      else values[static_cast<std::size_t>(f)] = value;
    }
    t.Records().AddStored(std::move(values));
  }
  // Runs the rows put in and empties the table for the next run.
  void Run(TSMIImportActionType aIAT, TSMIImportRecordExists aIRE = ireUnassigned, bool aCaseSensitive = false) {
    FData->LoadDataSetToDatabase(aIAT, aIRE, aCaseSensitive);
    FData->Reset();
  }
  // A client added with the names and SSN (and DOB when given); its ID.
  std::int64_t Seed(const std::string& aFirst, const std::string& aLast, const std::string& aSSN = "",
                    TImportRow aMore = {}) {
    const auto fields = FSettings.ImportedFields;
    const int employer = FSettings.EmployerID;
    FSettings.ImportedFields = {"FirstName", "LastName", "SSN", "Address", "HomePhone", "SpouseName"};
    for (const auto& [name, value] : aMore) FSettings.ImportedFields.push_back(name);
    aMore.insert(aMore.end(), {{"FirstName", aFirst}, {"LastName", aLast}, {"SSN", aSSN},
                               {"Address", "1 Main St"}, {"HomePhone", "555-0100"}, {"SpouseName", "Pat"}});
    Row(aMore);
    Run(iatAlwaysAdd);
    FSettings.ImportedFields = fields;
    FSettings.EmployerID = employer;
    return FData->ImportLog().Items(0).KIVUID;
  }

  std::string Text(const std::string& aSQL) {
    auto tx = FDB->CreateTransaction(true);
    std::string out = "<none>";
    {
      auto c = FDB->CreateCursor(tx.get(), aSQL);
      c->Open();
      if (!c->Eof()) out = c->Fields(0).IsNull() ? "<null>" : c->Fields(0).AsString();
    }
    tx->Commit();
    return out;
  }
  double Number(const std::string& aSQL) {
    auto tx = FDB->CreateTransaction(true);
    double out = -12345;
    {
      auto c = FDB->CreateCursor(tx.get(), aSQL);
      c->Open();
      if (!c->Eof()) out = c->Fields(0).AsDouble();
    }
    tx->Commit();
    return out;
  }
  std::int64_t Count(const std::string& aTableAndWhere) {
    return static_cast<std::int64_t>(Number("select count(*) from " + aTableAndWhere));
  }
  static std::string Id(std::int64_t aID) { return std::to_string(aID); }
  std::string Notes(int aEntry) const {
    std::string out;
    const TImportPersonNotes& n = FData->ImportLog().Items(aEntry).Notes();
    for (int i = 0; i < n.Count(); ++i) out += n.Items(i).Note + "\n";
    return out;
  }

  std::unique_ptr<ScopedFixedClock> FClock;
  std::unique_ptr<TdmEmployer> FEmployers;
  TSMImportSettings FSettings;
  std::unique_ptr<TdmImportKIVUData> FData;
};

}  // namespace kivu::test
