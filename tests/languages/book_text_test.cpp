#include "languages/book_text.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(BookText, LinesSplitAtBarsWithQuotedFields) {
  struct Case {
    std::string Line;
    std::vector<std::string> Fields;
  };
  const std::vector<Case> cases = {
      {"Key||Value", {"Key", "Value"}},  // a doubled bar is one bar
      {"And|and", {"And", "and"}},
      {" Key | a value ", {" Key ", " a value "}},  // blanks belong to the fields
      {"Key|", {"Key", ""}},
      {"Key|text|ignored", {"Key", "text", "ignored"}},
      {"\"Quoted|Key\"|\"say \"\"hi\"\"\"", {"Quoted|Key", "say \"hi\""}},
      {"K|\"open", {"K", "open"}},  // an unclosed quote runs to the end
      {"K|a\"b", {"K", "a\"b"}},    // a quote inside an unquoted field stays
      {"Key", {"Key"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitBookLine(c.Line), c.Fields) << c.Line;
}

TEST(BookText, ReadsEntriesAndRejectsShortLinesAndRepeatedKeys) {
  const auto data = ReadBookText("And|and\r\nNone|None\rKey||Value\n");
  EXPECT_EQ(data, (std::map<std::string, std::string>{{"And", "and"}, {"Key", "Value"}, {"None", "None"}}));
  EXPECT_TRUE(ReadBookText("").empty());

  struct Case {
    std::string Text;
    int Line;
  };
  for (const Case& c : {Case{"A|1\nB|2\nNoBar\n", 3}, Case{"A|1\n\nB|2", 2}, Case{"A|1\nB|2\nA|3", 3},
                        Case{"a|1\nA|2\nA|3", 3}}) {  // keys compare exactly, so "a" and "A" differ
    try {
      ReadBookText(c.Text);
      ADD_FAILURE() << c.Text;
    } catch (const EPhraseBookError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.Text;
      EXPECT_NE(std::string(e.what()).find(std::to_string(c.Line)), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kivu
