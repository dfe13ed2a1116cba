#include <gtest/gtest.h>

#include <string>

#include "fixed_width_measure.h"
#include "reports/functions/text_shortening.h"
#include "reports/functions/truncated_names.h"

namespace kivu {
namespace {

using test::FixedWidthMeasure;

class TextShortening : public ::testing::Test {
protected:
  void SetUp() override {
    NamedTruncatedNamesList().Clear();
    ResetTruncatedLabels();
  }
  void TearDown() override { SetUp(); }
  FixedWidthMeasure FMeasure;
};

TEST_F(TextShortening, CutsToFitTheLabel) {
  // The result must be narrower than the label: 10 wide holds 9 characters.
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 10, "Retirement income"), "Retire...");
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 17, "Retirement income"), "Retirement income");
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 2, "Retirement income"), "...");
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 0, "ab"), "...");
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 7, "Café crème"), "Caf...");
  EXPECT_EQ(ShortenWithEllipsis(FMeasure, 8, "Cafééé crème"), "Café...");
}

TEST_F(TextShortening, UnnamedListKeepsWhatWasShortened) {
  EXPECT_EQ(FormatTextWithEllipse(FMeasure, 5, ""), "");
  EXPECT_EQ(FormatTextWithEllipse(FMeasure, 10, "Retirement income"), "Retire...");
  ASSERT_EQ(UnnamedTruncatedNames().Count(), 1);
  // A narrower label renames the record.
  EXPECT_EQ(FormatTextWithEllipse(FMeasure, 8, "Retirement income"), "Reti...");
  ASSERT_EQ(UnnamedTruncatedNames().Count(), 1);
  EXPECT_EQ(UnnamedTruncatedNames().Items(0)->NewName(), "Reti...");
  // Once it fits, the earlier record goes.
  EXPECT_EQ(FormatTextWithEllipse(FMeasure, 40, "Retirement income"), "Retirement income");
  EXPECT_EQ(UnnamedTruncatedNames().Count(), 0);
  FormatTextWithEllipse(FMeasure, 10, "Retirement income");
  ResetTruncatedLabels();
  EXPECT_EQ(UnnamedTruncatedNames().Count(), 0);
}

TEST_F(TextShortening, NamedListMakesShortenedTextsUnique) {
  EXPECT_EQ(FormatNamedTextWithEllipse(FMeasure, 10, "X", "Account value at 62"), "Accoun...");
  EXPECT_EQ(FormatNamedTextWithEllipse(FMeasure, 10, "X", "Account value at 65"), "Accou2...");
  EXPECT_EQ(FormatNamedTextWithEllipse(FMeasure, 10, "X", "Account value at 70"), "Accou3...");
  // A text met again keeps the name it got, so the page and the list agree.
  EXPECT_EQ(FormatNamedTextWithEllipse(FMeasure, 10, "x", "Account value at 65"), "Accou2...");
  // A text that fits is not recorded.
  EXPECT_EQ(FormatNamedTextWithEllipse(FMeasure, 10, "X", "Short"), "Short");

  const TNamedTruncatedNames* list = NamedTruncatedNamesList().GetByName("x");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->TruncatedNames().Count(), 3);
  EXPECT_EQ(list->CommaText(),
            "X\r\n---------------------------\r\n"
            "  Account value at 62: Accoun...\r\n"
            "  Account value at 65: Accou2...\r\n"
            "  Account value at 70: Accou3...\r\n");
  TTruncatedNames two;
  two.Add("Account value at 62", "Accoun...");
  two.Add("Account value at 65", "Accou2...");
  two.Add("account VALUE at 65", "ACCOU2...");  // the same pair: not added again
  EXPECT_EQ(two.RenamedText(), "\"Account value at 62\" is \"Accoun...\"; \"Account value at 65\" is \"Accou2...\"");
  EXPECT_EQ(NamedTruncatedNamesList().GetByName("Y"), nullptr);
}

TEST_F(TextShortening, SuffixesEndAfterZ) {
  // 40 different texts that all shorten alike: 34 suffixes, then the last
  // one is kept and the pair still recorded.
  std::string last;
  for (int i = 0; i < 40; ++i) last = FormatNamedTextWithEllipse(FMeasure, 10, "Many", "Column caption " + std::to_string(100 + i));
  const TTruncatedNames& names = NamedTruncatedNamesList().GetByName("Many")->TruncatedNames();
  EXPECT_EQ(names.Count(), 40);
  EXPECT_EQ(names.Items(1)->NewName(), "Colum2...");
  EXPECT_EQ(names.Items(8)->NewName(), "Colum9...");
  EXPECT_EQ(names.Items(9)->NewName(), "ColumA...");
  EXPECT_EQ(names.Items(34)->NewName(), "ColumZ...");
  EXPECT_EQ(last, "ColumZ...");
}

}  // namespace
}  // namespace kivu
