#pragma once
// A database with tables made from a written-columns list, and a reader of
// one row as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/access/sql_text.h"
#include "db_fixture.h"

namespace kivu::test {

class InitFixture : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    ConnectOrFail();
  }

  // A table with the key and every listed column (texts for aTextColumns),
  // leaving out aMissing.
  void CreateTable(const std::string& aTable, const std::string& aFields, const std::vector<std::string>& aText,
                   const std::string& aMissing = {}) {
    std::string ddl = "create table " + aTable + " (ROW_ID integer not null primary key";
    for (const std::string& raw : sqltext::SplitFields(aFields)) {
      const std::string name = sqltext::UpperCase(raw);
      if (name == aMissing) continue;
      const bool text = std::find(aText.begin(), aText.end(), name) != aText.end();
      ddl += ", " + name + (text ? " varchar(40)" : " double precision");
    }
    FDB->ExecuteSQL(ddl + ")", true);
  }

  std::string Row(const std::string& aTable, const std::string& aColumns) {
    auto c = FDB->CreateCursor(nullptr, "select " + aColumns + " from " + aTable + " where ROW_ID=1");
    std::string text;
    c->Open();
    for (int i = 0; !c->Eof() && i < c->FieldCount(); ++i) {
      text += (i ? "|" : "") + (c->Fields(i).IsNull() ? std::string("<null>") : c->Fields(i).AsString());
    }
    c.reset();
    FDB->IBConn().DefaultTransaction().Commit();
    return text;
  }
};

}  // namespace kivu::test
