#include "reports/richtext/rtf_text_preparer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <set>
#include <string>
#include <vector>

namespace kivu {
namespace {

using richtext::CharAttr;

class TFourScreenFonts : public richtext::FontCatalog {
public:
  bool IsInstalledScreenFont(std::string_view aName) const override {
    static const std::set<std::string, std::less<>> kNames = {"Segoe UI", "Arial", "Calibri", "Times New Roman"};
    return kNames.count(aName) > 0;
  }
};

// "name size color styles[ offset/height]", e.g. "Arial 14 255 BU".
std::string Describe(const CharAttr& a) {
  std::string s = a.Name + " " + std::to_string(a.Size) + " " + std::to_string(a.Color) + " ";
  if (a.Style.Bold) s += "B";
  if (a.Style.Underline) s += "U";
  if (a.Style.Italic) s += "I";
  if (a.OffsetTwips || a.HeightTwips) s += " " + std::to_string(a.OffsetTwips) + "/" + std::to_string(a.HeightTwips);
  return s;
}

std::vector<std::string> Runs(const AttributedText& aText) {
  std::vector<std::string> runs;
  for (const richtext::Run& r : aText.Runs()) runs.push_back(r.Text + "|" + Describe(r.Attr));
  return runs;
}

struct TFixture {
  TFourScreenFonts Fonts;
  TRTFTextPreparrer Preparer{&Fonts};
  TFixture() {
    Preparer.RichEdit().SetFontSize(10);
    Preparer.RichEdit().DefaultAttr().Size = 10;
  }
};

struct TTagCase {
  const char* Name;
  std::string Input;
  std::string Text;  // the formatted text
  std::vector<std::string> Runs;
};

TEST(TRTFTextPreparrer, TagsBecomeAttributeRuns) {
  const std::string plain = "Segoe UI 10 0 ";
  const std::string dflt = std::to_string(kRichTextDefaultColor);
  const std::vector<TTagCase> cases = {
      {"lower-case names", "<bold>a</bold> b", "a b", {"a|Segoe UI 10 0 B", " b|" + plain}},
      {"closing tag in other case", "<Font Color=255>x</font>", "x", {"x|Segoe UI 10 255 "}},
      {"unclosed opening stays, a later pair is formatted", "<Underline>u <Bold>b</Bold>", "<Underline>u b",
       {"<Underline>u |" + plain, "b|Segoe UI 10 0 B"}},
      {"an opening without its own pair stays", "<Bold>a <Bold>b</Bold> c", "a <Bold>b c",
       {"a <Bold>b|Segoe UI 10 0 B", " c|" + plain}},
      {"relative size +4", "<Font Size=+4>x</Font>", "x", {"x|Segoe UI 14 0 "}},
      {"relative size limited to 22", "<Font Size=+20>x</Font>", "x", {"x|Segoe UI 22 0 "}},
      {"absolute size above 30 ignored", "<Font Size=40>x</Font>", "x", {"x|" + plain}},
      {"absolute and negative sizes", "<Font Size=12>a</Font><Font Size=-2>b</Font>", "ab",
       {"a|Segoe UI 12 0 ", "b|Segoe UI 8 0 "}},
      {"quoted name with a blank", "<Font \"Name=Times New Roman\">x</Font>", "x", {"x|Times New Roman 10 0 "}},
      {"unquoted name with a blank", "<Font Name=Times New Roman>x</Font>", "x", {"x|Times New Roman 10 0 "}},
      {"name of two words before a comma", "<Font Name=Segoe UI, Size=11>x</Font>", "x", {"x|Segoe UI 11 0 "}},
      {"font not installed", "<Font Name=Wingdings>x</Font>", "x", {"x|" + plain}},
      {"nested fonts", "<Font Name=Arial>a<Font Name=Calibri Size=12>b</Font>c</Font>", "abc",
       {"a|Arial 10 0 ", "b|Calibri 12 0 ", "c|Arial 10 0 "}},
      {"bold replaces underline", "<Underline>a<Bold>b</Bold>c</Underline>", "abc",
       {"a|Segoe UI 10 0 U", "b|Segoe UI 10 0 B", "c|Segoe UI 10 0 U"}},
      {"bold underline before bold", "<BoldUnderline>a</BoldUnderline>", "a", {"a|Segoe UI 10 " + dflt + " BU"}},
      {"colours", "<Color 255>a</Color><Color x>b</Color><Highlight>c</Highlight><Underline 65280>d</Underline>",
       "abcd",
       {"a|Segoe UI 10 255 ", "b|Segoe UI 10 " + dflt + " ", "c|Segoe UI 10 " + dflt + " B",
        "d|Segoe UI 10 65280 U"}},
      {"superscript raise and height", "m<Sup>2</Sup>", "m2", {"m|" + plain, "2|Segoe UI 10 0  66/133"}},
      {"default font changes untouched text", "<DefaultFont \"Name=Arial\" Size=12 Color=255><Bold>a</Bold>b",
       "ab", {"a|Arial 12 255 B", "b|Arial 12 255 "}},
      {"default font values out of range", "<DefaultFont Size=31 Color=-1 Name=Nope>b", "b", {"b|" + plain}},
  };
  for (const TTagCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixture f;
    const std::string html = f.Preparer.Process(c.Input, true);
    EXPECT_TRUE(f.Preparer.RTFModified());
    EXPECT_EQ(html.rfind("<html>", 0), 0u);
    EXPECT_EQ(f.Preparer.RichEdit().Text(), c.Text);
    EXPECT_EQ(Runs(f.Preparer.RichEdit()), c.Runs);
  }
}

TEST(TRTFTextPreparrer, TextWithoutCompleteTagComesBackUnchanged) {
  for (const std::string text : {"Plain text, 5 < 6 & 7 > 2", "<Big>unknown</Big>", "<Bold never closed",
                                 "<Bold>no closing tag", "</Bold> alone"}) {
    TFixture f;
    EXPECT_EQ(f.Preparer.Process(text, true), text);
    EXPECT_FALSE(f.Preparer.RTFModified());
  }
}

TEST(TRTFTextPreparrer, ParagraphTags) {
  TFixture f;
  f.Preparer.Process("<LineSpacing Value=1.5>a\n<LineSpacing>b\n<LineSpacing Value=-2>c\n"
                     "<Indent Left=10 FirstLine=-5 Right=200>d\n<Bullet>e\nf</Bullet>\ng\n"
                     "<LineSpacing Value=132>h\n<LineSpacing Value=4e70>i\n<LineSpacing Value=nan>j",
                     true);
  const auto paras = f.Preparer.RichEdit().Paragraphs();
  ASSERT_EQ(paras.size(), 10u);
  EXPECT_EQ(paras[0].Attr.LineSpacing, 30);
  EXPECT_EQ(paras[1].Attr.LineSpacing, 20);
  EXPECT_EQ(paras[2].Attr.LineSpacing, 20);
  EXPECT_EQ(paras[3].Attr.LeftIndentPt, 10);
  EXPECT_EQ(paras[3].Attr.FirstIndentPt, -5);
  EXPECT_EQ(paras[3].Attr.RightIndentPt, 0);
  EXPECT_EQ(paras[3].Runs.at(0).Text, "d");
  EXPECT_TRUE(paras[4].Attr.Bullet);
  EXPECT_TRUE(paras[5].Attr.Bullet);
  EXPECT_FALSE(paras[6].Attr.Bullet);
  // The most a word processor offers is kept; past it, or not a number, is single spacing.
  EXPECT_EQ(paras[7].Attr.LineSpacing, 2640);
  EXPECT_EQ(paras[8].Attr.LineSpacing, 20);
  EXPECT_EQ(paras[9].Attr.LineSpacing, 20);
}

TEST(TRTFTextPreparrer, VariablesAreReplacedBeforeTags) {
  TFixture f;
  f.Preparer.Vars().SetValue("%Name%", "Ann");
  f.Preparer.Vars().SetValue("%DefaultFont%", "DefaultFont \"Name=Arial\" Size=8");
  EXPECT_EQ(f.Preparer.Process("%name% and %NAME%", false), "Ann and Ann");
  EXPECT_FALSE(f.Preparer.RTFModified());
  f.Preparer.Process("<%DefaultFont%><Bold>%Name%</Bold>", true);
  EXPECT_EQ(Runs(f.Preparer.RichEdit()), std::vector<std::string>{"Ann|Arial 8 0 B"});
  f.Preparer.Vars().SetCaseSensative(true);
  EXPECT_EQ(f.Preparer.Process("%name% %Name%", false), "%name% Ann");
}

TEST(ToHtml, EveryRunIsEscapedAndReadsBackAsTheSameCharacters) {
  static int argc = 1;
  static char arg0[] = "test";
  static char* argv[] = {arg0, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  const std::string hostile = "<script>&\"'</script><img src=\"file:x\">";
  TFixture f;
  const std::string html = f.Preparer.Process("<Bold>" + hostile + "</Bold> " + hostile, true);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(html));
  EXPECT_EQ(doc.toPlainText().toStdString(), hostile + " " + hostile);
}

TEST(ProcessRichEditTags, FormatsInPlaceWithTheGivenColour) {
  TFourScreenFonts fonts;
  AttributedText edit;
  edit.SetFonts(&fonts);
  edit.SetFontSize(10);
  edit.DefaultAttr().Size = 10;
  edit.SetText("<Font Size=12>a</Font> <BoldUnderline>b</BoldUnderline> <Bold>c</Bold> <Bold>open");
  EXPECT_TRUE(ProcessRichEditTags(edit, 16711680));
  EXPECT_EQ(edit.Text(), "a b c <Bold>open");
  EXPECT_EQ(Runs(edit), (std::vector<std::string>{"a|Segoe UI 12 16711680 ", " |Segoe UI 10 0 ",
                                                  "b|Segoe UI 10 16711680 BU", " |Segoe UI 10 0 ",
                                                  "c|Segoe UI 10 0 B", " <Bold>open|Segoe UI 10 0 "}));
  edit.SetText("no tags <Bold>");
  EXPECT_FALSE(ProcessRichEditTags(edit, 0));
}

TEST(SplitTagParams, CommaTextRules) {
  EXPECT_EQ(SplitTagParams("\"Name=Segoe UI\" Size=8,Color=1"),
            (std::vector<std::string>{"Name=Segoe UI", "Size=8", "Color=1"}));
  // A font name of several words stays whole, quoted or not.
  EXPECT_EQ(SplitTagParams("Name=\"Segoe UI\""), (std::vector<std::string>{"Name=Segoe UI"}));
  EXPECT_EQ(SplitTagParams("Name=Segoe UI, Size=11"), (std::vector<std::string>{"Name=Segoe UI", "Size=11"}));
  EXPECT_EQ(SplitTagParams("name=Times New Roman ,Size=9,Color=0"),
            (std::vector<std::string>{"name=Times New Roman", "Size=9", "Color=0"}));
  EXPECT_EQ(SplitTagParams("Name=Calibri Light Size=12"), (std::vector<std::string>{"Name=Calibri Light", "Size=12"}));
  EXPECT_EQ(SplitTagParams("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_TRUE(SplitTagParams("").empty());
}

}  // namespace
}  // namespace kivu
