// The adviser's word lists over their tables of a current-schema database.
#include "datamodules/word_lists.h"

#include <gtest/gtest.h>

#include "datamodules/agent_fixture.h"

namespace kivu::test {
namespace {

class WordListsTest : public AgentFixture {
protected:
  void SetUp() override {
    AgentFixture::SetUp();
    RegisterProgramWordLists();
    GetWordTypesMgr().Clear();
  }
  void TearDown() override {
    GetWordTypesMgr().Clear();
    AgentFixture::TearDown();
  }
  std::string Rows() {
    std::string rows;
    auto tx = FDB->CreateTransaction(true);
    auto c = FDB->CreateCursor(tx.get(), "select KeywordType_ID, KeywordType_Name from KeywordTypes order by 1");
    for (c->Open(); !c->Eof(); c->Next()) rows += c->Fields(0).AsString() + "=" + c->Fields(1).AsString() + ";";
    c.reset();
    tx->Commit();
    return rows;
  }
};

TEST_F(WordListsTest, TheFourListsAreRegisteredByDescription) {
  struct TCase {
    const char* Name;
    const char* Table;
    const char* Generator;
  } cases[] = {{"note types", "NoteTypes", "GEN_NoteType_ID"},
               {"Status Type", "StatusTypes", "GEN_StatusType_ID"},
               {"KEYWORDS", "KeywordTypes", "GEN_KeywordType_ID"},
               {"Contact Types", "ContactTypes", "GEN_ContactType_ID"}};
  for (const TCase& c : cases) {
    const TBaseWordsClass* cls = GetWordListClasses().ClassByName(c.Name);
    ASSERT_NE(cls, nullptr) << c.Name;
    auto list = cls->Create();
    EXPECT_EQ(list->TableName(), c.Table);
    EXPECT_EQ(list->GeneratorName(), c.Generator);
    EXPECT_TRUE(FDB->GeneratorExists(list->GeneratorName())) << c.Generator;
  }
  EXPECT_EQ(GetWordListClasses().ClassByName("Status Types"), nullptr);
}

TEST_F(WordListsTest, SaveInsertsDeletesAndUpdatesOnlyWhatChanged) {
  Exec("insert into KeywordTypes (KeywordType_ID, KeywordType_Name) values (1, 'alpha')");
  Exec("insert into KeywordTypes (KeywordType_ID, KeywordType_Name) values (2, 'beta')");
  Exec("set generator GEN_KeywordType_ID to 40");
  TBaseWords* list = FMaster->GetWordList("keywords");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list, FMaster->GetWordList("Keywords"));
  EXPECT_EQ(FMaster->GetWordList("Nonsense"), nullptr);
  ASSERT_EQ(list->Count(), 2);

  {
    TKIVUWord* first = list->Items(0)->ID() == 1 ? list->Items(0) : list->Items(1);
    first->SetWord("alpha");
    EXPECT_FALSE(first->Changed());
    first->SetWord("Alpha");
    EXPECT_TRUE(first->Changed());
  }
  list->Delete(list->Items(0)->ID() == 2 ? 0 : 1);
  TKIVUWord* added0 = list->Add(list->NextAvailableID(), "gamma");
  TKIVUWord* added1 = list->Add(list->NextAvailableID(), "delta");
  EXPECT_EQ(added1->ID(), -1);
  list->SaveWords();
  EXPECT_EQ(Rows(), "1=Alpha;41=gamma;42=delta;");
  EXPECT_EQ(added0->ID(), 41);
  EXPECT_EQ(added1->ID(), 42);

  // Unchanged: nothing is written, no generator value is taken.
  list->SaveWords();
  EXPECT_EQ(Rows(), "1=Alpha;41=gamma;42=delta;");
  EXPECT_EQ(FDB->GeneratorValue("GEN_KeywordType_ID", 0), 42);
}

TEST_F(WordListsTest, AWordAnotherAdviserAddedAfterTheLoadSurvivesTheSave) {
  Exec("insert into KeywordTypes (KeywordType_ID, KeywordType_Name) values (1, 'alpha')");
  TBaseWords* list = FMaster->GetWordList("Keywords");
  ASSERT_EQ(list->Count(), 1);
  {
    auto other = MakeAccess();
    other->Connect();
    other->ExecuteSQL("insert into KeywordTypes (KeywordType_ID, KeywordType_Name) values (7, 'theirs')", true);
  }
  // A second request does not load again.
  EXPECT_EQ(FMaster->GetWordList("Keywords")->Count(), 1);
  // A working copy, as the settings page edits it.
  auto copy = GetWordListClasses().ClassByName("Keywords")->Create();
  copy->Assign(*list);
  copy->Delete(0);
  copy->SaveWords();
  EXPECT_EQ(Rows(), "7=theirs;");
}

TEST_F(WordListsTest, AFailedSaveLeavesTableAndListAsTheyWere) {
  TBaseWords* list = FMaster->GetWordList("Keywords");
  TKIVUWord* word = list->Add(list->NextAvailableID(), std::string(300, 'x'));  // longer than the column
  EXPECT_ANY_THROW(list->SaveWords());
  EXPECT_EQ(Rows(), "");
  EXPECT_EQ(word->ID(), 0);
}

}  // namespace
}  // namespace kivu::test
