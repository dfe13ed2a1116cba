#pragma once
// A client database at the current schema (base schema and every registered
// upgrade step) is slow to build, so it is built once per run into a
// template file and every test gets a copy.
#include <string>

#include "db/access/db_fixture.h"

namespace kivu::test {

// Copies the current-schema template database (made on first use) to aFilePath.
void CopyCurrentSchemaDatabase(const std::string& aFilePath);

// A fresh copy of the current-schema database per test, connected.
class CurrentSchemaFixture : public DBFixture {
protected:
  void SetUp() override {
    FFolder = std::make_unique<TTempFolder>();
    FPath = FFolder->Path() + "/test.fdb";
    FParams = TestParams(FPath);
    CopyCurrentSchemaDatabase(FPath);
    FDB = MakeAccess();
    ConnectOrFail();
  }
};

}  // namespace kivu::test
