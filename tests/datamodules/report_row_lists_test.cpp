// Report row lists and the pipeline that serves them.
#include "datamodules/report_row_lists.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(ReportRowLists, EveryAddSetsOnlyTheTextsItNames) {
  TGrid4ColumnItems grid;
  const TGrid4ColumnItem* data = grid.Add(g4t3ClmData, "Coverage", "$1", "$2", "$3", "$4");
  EXPECT_EQ(data->RecType(), g4t3ClmData);
  EXPECT_EQ(data->Caption(), "Coverage");
  EXPECT_EQ(data->Value1(), "$1");
  EXPECT_EQ(data->Value4(), "$4");
  EXPECT_EQ(data->Left2ClmHeader(), "");
  const TGrid4ColumnItem* headers = grid.Add("Left", "Right");
  EXPECT_EQ(headers->RecType(), g4t2ColumnHeaders);
  EXPECT_EQ(headers->Left2ClmHeader(), "Left");
  EXPECT_EQ(headers->Right2ClmHeader(), "Right");
  EXPECT_EQ(headers->Caption(), "");
  const TGrid4ColumnItem* columns = grid.Add("A", "B", "C", "D");
  EXPECT_EQ(columns->RecType(), g4tColumnHeader);
  EXPECT_EQ(columns->Caption(), "");
  EXPECT_EQ(columns->Value3(), "C");
  EXPECT_EQ(grid.Add("Name", "1", "2", "3", "4")->RecType(), g4tData);
  EXPECT_EQ(grid.Add("Personal")->Caption(), "Personal");
  EXPECT_EQ(grid.Add(g4tTotal)->Caption(), "");

  TTwoDataColumnItems two;
  const TTwoDataColumnItem* sub = two.Add("Client", "Spouse");
  EXPECT_EQ(sub->RecType(), prtSubHeader);
  EXPECT_EQ(sub->Prompt(), "");
  EXPECT_EQ(sub->Value1(), "Client");
  EXPECT_EQ(sub->Value2(), "Spouse");
  EXPECT_EQ(two.Add("Income", "$1", "$2")->RecType(), prtPrompt);
  EXPECT_EQ(two.Add("Heading")->RecType(), prtHeader);
  EXPECT_EQ(two.Add(prtNote, "A note")->Prompt(), "A note");

  TTwoPromptColumnItems prompts;
  EXPECT_EQ(prompts.Add("One", "Two")->Prompt2(), "Two");
  const TTwoPromptColumnItem* pair = prompts.Add("P1", "V1", "P2", "V2");
  EXPECT_EQ(pair->RecType(), prtPrompt);
  EXPECT_EQ(pair->Value2(), "V2");
  EXPECT_EQ(pair->Note1(), "");

  TPromptItems items;
  EXPECT_EQ(items.Add4thdHeader("Fourth", "x")->RecType(), prt4thHeader);
  EXPECT_EQ(items.Add("Age", "62")->Value(), "62");
  EXPECT_EQ(items.AddHeader("Top")->RecType(), prtHeader);
  EXPECT_EQ(items.Count(), 3);
}

TEST(ReportRowLists, ThePipelineServesRowsByIndexAndNamesWithoutCase) {
  TGrid4ColumnItems grid;
  TGrid4ColumnItemsPipeline pipeline("plRows", grid, Grid4ColumnItemFields());
  EXPECT_EQ(pipeline.RecordCount(), 0);
  EXPECT_TRUE(pipeline.GetFieldValue("Caption").IsEmpty());

  grid.Add("Personal");
  grid.Add(g4tMemo, "Note text", "", "", "", "");
  EXPECT_EQ(pipeline.RecordCount(), 2);
  EXPECT_EQ(pipeline.GetFieldValue("caption"), Variant("Personal"));
  EXPECT_EQ(pipeline.GetFieldValue("RECTYPE"), Variant(static_cast<int>(g4tCaption)));
  pipeline.SetRecordIndex(1);
  EXPECT_EQ(pipeline.GetFieldValue("RecType"), Variant(8));  // g4tMemo as its ordinal
  EXPECT_TRUE(pipeline.GetFieldValue("NoSuchField").IsEmpty());
  for (int outside : {-1, 2, 50}) {
    pipeline.SetRecordIndex(outside);
    EXPECT_TRUE(pipeline.GetFieldValue("Caption").IsEmpty()) << outside;
  }
  grid.Clear();
  EXPECT_EQ(pipeline.RecordCount(), 0);

  TPromptItems prompts;
  TPromptItemsPipeline rows("plPrompts", prompts, PromptItemFields("RowType"));
  prompts.Add("Age", "62");
  EXPECT_EQ(rows.GetFieldValue("rowtype"), Variant(static_cast<int>(prtPrompt)));
  EXPECT_EQ(rows.GetFieldValue("Value"), Variant("62"));
  ASSERT_NE(rows.FindField("RowType"), nullptr);
  EXPECT_EQ(rows.FindField("RowType")->Type, report::FieldType::Integer);
}

}  // namespace
}  // namespace kivu
