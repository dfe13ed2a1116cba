#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/pipeline/detail_links.h"
#include "reports/pipeline/image_name_rules.h"
#include "reports/pipeline/pipeline.h"
#include "reports/pipeline/report_errors.h"

namespace kivu::report {
namespace {

// A JIT pipeline over a column of values.
struct ColumnPipeline {
  ColumnPipeline(std::string aName, std::string aField, FieldType aType, std::vector<Variant> aValues)
      : Pipe(std::move(aName)), Field(std::move(aField)), Values(std::move(aValues)) {
    Pipe.AddField({Field, aType});
    Pipe.SetRecordCount(static_cast<int>(Values.size()));
    Pipe.OnGetFieldValue = [this](JitPipeline& p, std::string_view) { return Values.at(static_cast<std::size_t>(p.RecordIndex())); };
  }
  JitPipeline Pipe;
  std::string Field;
  std::vector<Variant> Values;
};

// The detail blocks a master walk hands out, one "first-end" text per master record.
std::vector<std::string> Blocks(ColumnPipeline& aMaster, ColumnPipeline& aDetail) {
  aDetail.Pipe.SetMaster(&aMaster.Pipe, aMaster.Field);
  RecordBudget budget;
  int cursor = 0;
  std::vector<std::string> blocks;
  for (int i = 0; i < aMaster.Pipe.RecordCount(); ++i) {
    aMaster.Pipe.SetRecordIndex(i);
    const DetailBlock block = NextDetailBlock(aDetail.Pipe, cursor, budget);
    blocks.push_back(std::to_string(block.First) + "-" + std::to_string(block.End));
  }
  return blocks;
}

TEST(DetailLinks, BlocksFollowTheMasterKeys) {
  struct Case {
    const char* Name;
    FieldType Type;
    std::vector<Variant> Masters, Details;
    std::vector<std::string> Expected;
  };
  const std::vector<Case> cases = {
      // Master 9 has no details; as text "10" sorts below "9" and would be skipped.
      {"integer keys", FieldType::Integer, {8, 9, 10}, {8, 10, 10}, {"0-1", "1-1", "1-3"}},
      {"integer keys as texts", FieldType::Integer, {"8", "9", "10"}, {"8", "10"}, {"0-1", "1-1", "1-2"}},
      {"text keys skip lower keys", FieldType::String, {"B", "C"}, {"A", "B", "C", "C"}, {"1-2", "2-4"}},
      {"trailing blanks matter", FieldType::String, {"A", "A "}, {"A", "A ", "A "}, {"0-1", "1-3"}},
      {"a Null key ends the walk", FieldType::String, {"A", "B"}, {"A", Variant::Null(), "B"}, {"0-1", "1-1"}},
  };
  for (const auto& c : cases) {
    ColumnPipeline master("plMaster", "Key", c.Type, c.Masters);
    ColumnPipeline detail("plDetail", "Key", c.Type, c.Details);
    EXPECT_EQ(Blocks(master, detail), c.Expected) << c.Name;
  }
}

// A detail whose key field is named otherwise than the master's: the walk
// reads the master's own field, and its integer type orders the keys.
TEST(DetailLinks, KeyNamedOtherwiseOnTheMasterSide) {
  ColumnPipeline master("plRows", "RecID", FieldType::Integer, {0, 1, 2, 9, 10});
  ColumnPipeline detail("plCells", "ParentRecID", FieldType::String, {"1", "1", "10"});
  detail.Pipe.SetMaster(&master.Pipe, "ParentRecID", "RecID");
  EXPECT_EQ(detail.Pipe.MasterLinkField(), "RecID");
  RecordBudget budget;
  int cursor = 0;
  std::vector<std::string> blocks;
  for (int i = 0; i < master.Pipe.RecordCount(); ++i) {
    master.Pipe.SetRecordIndex(i);
    const DetailBlock block = NextDetailBlock(detail.Pipe, cursor, budget);
    blocks.push_back(std::to_string(block.First) + "-" + std::to_string(block.End));
  }
  EXPECT_EQ(blocks, (std::vector<std::string>{"0-0", "0-2", "2-2", "2-2", "2-3"}));
  // A link of one name again forgets the master's other name.
  detail.Pipe.SetMaster(&master.Pipe, "ParentRecID");
  EXPECT_EQ(detail.Pipe.MasterLinkField(), "ParentRecID");
}

TEST(DetailLinks, FollowerReadsTheMastersRecord) {
  ColumnPipeline master("plMaster", "Key", FieldType::Integer, {1, 2, 3});
  ColumnPipeline follower("plSide", "Value", FieldType::String, {"a", "b"});
  follower.Pipe.FollowMaster(&master.Pipe);
  RecordBudget budget;
  int cursor = 0;
  master.Pipe.SetRecordIndex(1);
  const DetailBlock block = NextDetailBlock(follower.Pipe, cursor, budget);
  EXPECT_EQ(block.First, 1);
  EXPECT_EQ(block.End, 2);
  master.Pipe.SetRecordIndex(2);  // past the follower's records
  EXPECT_TRUE(NextDetailBlock(follower.Pipe, cursor, budget).Empty());
}

TEST(DetailLinks, RunawayPipelineEndsAtTheRunLimit) {
  JitPipeline endless("plEndless");
  endless.SetRecordCount(kUnboundedRecordCount);
  RecordBudget budget(1000);
  int cursor = 0;
  try {
    NextDetailBlock(endless, cursor, budget);
    FAIL() << "no error";
  } catch (const TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find("plEndless"), std::string::npos);
  }
  JitPipeline stops("plStops");
  stops.SetRecordCount(kUnboundedRecordCount);
  stops.OnCheckEOF = [](int aIndex) { return aIndex >= 5; };
  RecordBudget enough(1000);
  EXPECT_EQ(NextDetailBlock(stops, cursor, enough).End, 5);
}

TEST(Pipelines, NamesFieldsAndValues) {
  MemoryRowSource rows({{"Name", FieldType::String, 30}, {"Note", FieldType::Memo}});
  rows.AddRow({"Smith", Variant::Null()});
  rows.AddRow({"", "x"});
  DataSetPipeline pipe("mdClients", rows);
  pipe.SetUserName("plClients");
  PipelineSet set;
  set.Add(pipe);
  EXPECT_EQ(set.Find("PLCLIENTS"), &pipe);
  EXPECT_EQ(set.Find("mdClients"), nullptr);  // found by user name only
  EXPECT_EQ(pipe.RecordCount(), 2);
  ASSERT_NE(pipe.FindField("recid"), nullptr);
  EXPECT_EQ(pipe.FindField("name")->Length, 30);
  pipe.SetRecordIndex(1);
  EXPECT_EQ(pipe.GetFieldValue("RecId"), Variant(2));
  EXPECT_EQ(pipe.GetFieldValue("Name"), Variant(""));  // empty text, not Null
  pipe.First();
  EXPECT_TRUE(pipe.GetFieldValue("Note").IsNull());
  pipe.AddField({"Added", FieldType::Double});
  EXPECT_EQ(pipe.Fields().size(), 4u);
}

TEST(ImageNameRules, NamesDecideWhereThePictureComesFrom) {
  using K = ImageNameRule::TKind;
  struct Case {
    const char* Name;
    K Kind;
    const char* Graphic;
    bool Bitmap;
  };
  const Case cases[] = {
      {"Chart_2_B", K::Named, "Chart", true},   {"Sales_Chart_2", K::Named, "Sales_Chart_2", false},
      {"Growth_B", K::Named, "Growth", true},   {"Chart_b", K::Named, "Chart_b", false},
      {"imgLive1", K::Live, "imgLive1", false}, {"IMGLIVEGap", K::Live, "IMGLIVEGap", false},
      {"image3", K::LeftAlone, "", false},      {"CoverLogo", K::LeftAlone, "", false},
  };
  for (const auto& c : cases) {
    const ImageNameRule rule = ClassifyReportImageName(c.Name);
    EXPECT_EQ(rule.Kind, c.Kind) << c.Name;
    if (c.Kind != K::LeftAlone) {
      EXPECT_EQ(rule.GraphicName, c.Graphic) << c.Name;
    }
    EXPECT_EQ(rule.UseBitmap, c.Bitmap) << c.Name;
  }
}

}  // namespace
}  // namespace kivu::report
