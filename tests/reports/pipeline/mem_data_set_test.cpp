// The memory data set: rows through a current row, Locate, and the rows a
// data-set pipeline prints.
#include <gtest/gtest.h>

#include "reports/pipeline/mem_data_set.h"
#include "shared/rtl/exceptions.h"

namespace kivu::report {
namespace {

MemDataSet Ranges() {
  MemDataSet set("mdRange");
  set.AddField("Range_id", FieldType::Integer);
  set.AddField("Desc", FieldType::String, 5);
  set.AddField("Min", FieldType::Double);
  set.AddField("EqualMin", FieldType::Boolean);
  return set;
}

TEST(MemDataSet, RowsAreWrittenThroughTheCurrentRowAndNamesIgnoreCase) {
  MemDataSet set = Ranges();
  set.OnNewRecord = [](MemDataSet& aSet) { aSet.SetFieldValue("range_ID", 0); };
  EXPECT_TRUE(set.Eof());
  EXPECT_EQ(set.RecNo(), 0);
  set.Append();
  EXPECT_EQ(set.State(), MemDataSet::TState::Insert);
  set.SetFieldValue("DESC", "Under $25,000");
  set.SetFieldValue("min", 2);
  set.Post();
  set.Append();
  set.SetFieldValue("Range_Id", 7.9);
  set.SetFieldValue("EqualMin", true);
  set.Post();
  ASSERT_EQ(set.RecordCount(), 2);
  EXPECT_EQ(set.RecNo(), 2);
  set.First();
  EXPECT_EQ(set.FieldValue("Range_id"), Variant(std::int64_t{0}));
  EXPECT_EQ(set.AsString("Desc"), "Under");  // a text field keeps its length
  EXPECT_EQ(set.FieldValue("Min"), Variant(2.0));
  EXPECT_TRUE(set.FieldValue("EqualMin").IsNull());
  EXPECT_TRUE(set.FieldValue("NoSuchField").IsNull());
  set.Next();
  EXPECT_EQ(set.AsInteger("Range_id"), 7);
  EXPECT_TRUE(set.AsBoolean("EqualMin"));
  set.Next();
  EXPECT_TRUE(set.Eof());
  EXPECT_THROW(set.SetFieldValue("Nope", 1), EKIVUException);
  EXPECT_THROW(set.AddField("Late", FieldType::Integer), EKIVUException);
}

TEST(MemDataSet, EditCancelDeleteAndClear) {
  MemDataSet set = Ranges();
  for (int id : {1, 2, 3}) {
    set.Append();
    set.SetFieldValue("Range_id", id);
    set.Post();
  }
  set.SetRecNo(2);
  set.SetFieldValue("Range_id", 20);  // opens the row
  EXPECT_EQ(set.State(), MemDataSet::TState::Edit);
  EXPECT_EQ(set.Value(1, "range_id"), Variant(std::int64_t{20}));
  set.Cancel();
  EXPECT_EQ(set.AsInteger("Range_id"), 2);
  set.Append();
  set.Cancel();
  EXPECT_EQ(set.RecordCount(), 3);
  set.First();
  set.Delete();
  EXPECT_EQ(set.AsInteger("Range_id"), 2);
  set.SetRecNo(2);
  set.Delete();
  EXPECT_EQ(set.RecordCount(), 1);
  EXPECT_EQ(set.AsInteger("Range_id"), 2);
  set.Clear();
  EXPECT_TRUE(set.IsEmpty());
  set.Delete();
  EXPECT_THROW(set.SetFieldValue("Range_id", 1), EKIVUException);
}

TEST(MemDataSet, LocateFindsTheFirstRowHoldingEveryValue) {
  MemDataSet set("mdPairs");
  set.AddField("IncomeRange_id", FieldType::Integer);
  set.AddField("ContribRange_Id", FieldType::Integer);
  set.AddField("Count", FieldType::Integer);
  int n = 0;
  for (int outer : {0, 1})
    for (int inner : {0, 1, 1}) {
      set.Append();
      set.SetFieldValue("IncomeRange_id", outer);
      set.SetFieldValue("ContribRange_Id", inner);
      set.SetFieldValue("Count", n++);
    }
  set.Post();
  EXPECT_TRUE(set.Locate("IncomeRange_id;ContribRange_Id", {1, 1}));
  EXPECT_EQ(set.AsInteger("Count"), 4);
  EXPECT_TRUE(set.Locate("incomerange_id ; contribrange_id", {0, 0.0}));
  EXPECT_EQ(set.AsInteger("Count"), 0);
  set.SetRecNo(3);
  EXPECT_FALSE(set.Locate("IncomeRange_id;ContribRange_Id", {-1, 1}));
  EXPECT_EQ(set.RecNo(), 3);
  EXPECT_THROW(set.Locate("IncomeRange_id", {1, 1}), EKIVUException);
}

TEST(MemDataSet, ADataSetPipelinePrintsItsRowsWithRecordNumbers) {
  MemDataSet set = Ranges();
  set.Append();
  set.SetFieldValue("Desc", "60+");
  set.Post();
  set.Append();
  set.SetFieldValue("Desc", "50-59");
  set.Post();
  DataSetPipeline pipeline("plRange", set);
  ASSERT_EQ(pipeline.RecordCount(), 2);
  ASSERT_NE(pipeline.FindField("equalmin"), nullptr);
  pipeline.SetRecordIndex(1);
  EXPECT_EQ(pipeline.GetFieldValue("RecId"), Variant(2));
  EXPECT_EQ(pipeline.GetFieldValue("desc"), Variant("50-59"));
  EXPECT_TRUE(pipeline.GetFieldValue("Min").IsNull());
}

}  // namespace
}  // namespace kivu::report
