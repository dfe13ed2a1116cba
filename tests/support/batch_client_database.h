#pragma once
// Test databases holding a generated batch client population: built once per
// run and options from the current-schema template, then copied per test.
#include <string>

#include "db/schema/current_schema_template.h"
#include "support/batch_client_generator.h"

namespace kivu::test {

// Copies the database of the options' population (made on first use) to
// aFilePath; the population it holds.
TBatchClientPopulation CopyBatchClientDatabase(const std::string& aFilePath, const TBatchClientOptions& aOptions);

// A fresh copy of a generated database per test, connected; the options
// are the fixture's own (override Options()).
class BatchClientFixture : public DBFixture {
protected:
  virtual TBatchClientOptions Options() const { return FilterMixBatchClientOptions(40); }
  void SetUp() override {
    FFolder = std::make_unique<TTempFolder>();
    FPath = FFolder->Path() + "/test.fdb";
    FParams = TestParams(FPath);
    FPopulation = CopyBatchClientDatabase(FPath, Options());
    FDB = MakeAccess();
    ConnectOrFail();
  }
  TBatchClientPopulation FPopulation;
};

}  // namespace kivu::test
