#include "ui/framework/field_link.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "shared/rtl/exceptions.h"
#include "ui/framework/editors.h"

namespace kivu::kui {
namespace {

MemDataSet PersonRow() {
  MemDataSet row({"SALARY", "BONUS", "RETIRE_AGE", "DOB", "FIRST_NAME", "LAST_NAME", "USES_TSP", "NOTES"});
  row.load({1234.5678, 250.0, 62.0, 22000.0, "John", "Smith", true, QByteArray("first\nsecond")});
  return row;
}

TEST(FieldLink, AValueIsWrittenOnlyWhenItDiffersFromTheStoredOne) {
  const struct {
    const char* Field;
    QVariant Value;
    bool Writes;
  } cases[] = {
      {"SALARY", 1234.56781, false},  // within 0.0001
      {"SALARY", 1234.57, true},
      {"salary", 1234.5678, false},  // names ignore case
      {"RETIRE_AGE", 62, false},     // an integer equal to the stored floating value
      {"FIRST_NAME", "John", false},
      {"FIRST_NAME", "Jon", true},
      {"BONUS", QVariant(), true},   // clearing a value is a change
      {"USES_TSP", true, false},
  };
  for (const auto& c : cases) {
    MemDataSet row = PersonRow();
    EXPECT_EQ(WriteIfDiffers(row, c.Field, c.Value), c.Writes) << c.Field << " " << c.Value.toString().toStdString();
    EXPECT_EQ(row.state(), c.Writes ? DataSetState::Edit : DataSetState::Browse) << c.Field;
    if (c.Writes) EXPECT_EQ(row.value(row.fieldIndex(c.Field)), c.Value);
  }
}

TEST(FieldLink, EditorsShowTheirFieldsWriteBackOnlyChangesAndCanBeRebound) {
  MemDataSet row = PersonRow();
  CurrencyEdit salary;
  SpinEdit age;
  QLineEdit name;
  QCheckBox tsp;
  FieldLink salaryLink(&salary, &row, "Salary");
  FieldLink ageLink(&age, &row, "Retire_Age");
  FieldLink nameLink(&name, &row, "First_Name");
  FieldLink tspLink(&tsp, &row, "Uses_TSP");
  EXPECT_EQ(salary.Value()->ToDouble(), 1234.5678);
  EXPECT_EQ(age.Value(), 62.0);
  EXPECT_EQ(name.text(), "John");
  EXPECT_TRUE(tsp.isChecked());
  for (FieldLink* link : {&salaryLink, &ageLink, &nameLink, &tspLink}) EXPECT_FALSE(link->store());
  EXPECT_EQ(row.state(), DataSetState::Browse);
  EXPECT_EQ(row.writes(), 0);

  name.setText("Jonathan");
  EXPECT_TRUE(nameLink.store());
  EXPECT_EQ(row.state(), DataSetState::Edit);
  EXPECT_EQ(row.value(row.fieldIndex("FIRST_NAME")).toString(), "Jonathan");

  // Rebinding shows the other columns' values.
  salaryLink.rebind(&row, "BONUS");
  ageLink.rebind(&row, "DOB");
  nameLink.rebind(&row, "LAST_NAME");
  tspLink.rebind(&row, "USES_TSP");
  EXPECT_EQ(salary.Value()->ToDouble(), 250.0);
  EXPECT_EQ(age.Value(), 22000.0);
  EXPECT_EQ(name.text(), "Smith");
  EXPECT_EQ(salaryLink.field(), "BONUS");

  try {
    FieldLink bad(&name, &row, "MIDDLE_NAME");
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("MIDDLE_NAME"), std::string::npos);
  }
}

TEST(FieldLink, BlobFieldsReadAndWriteAsText) {
  MemDataSet row = PersonRow();
  EXPECT_EQ(BlobText(row, "NOTES"), "first\nsecond");
  EXPECT_FALSE(WriteBlobText(row, "notes", "first\nsecond"));
  EXPECT_EQ(row.state(), DataSetState::Browse);
  EXPECT_TRUE(WriteBlobText(row, "NOTES", QString::fromUtf8("caf\u00e9")));
  EXPECT_EQ(row.value(row.fieldIndex("NOTES")).toByteArray(), QByteArray("caf\xc3\xa9"));
  QLineEdit notes;
  FieldLink link(&notes, &row, "NOTES");
  EXPECT_EQ(notes.text(), QString::fromUtf8("caf\u00e9"));
}

}  // namespace
}  // namespace kivu::kui
