// Plain text in and out of stored rich texts: what a user typed stays text
// in the HTML, Qt reads the HTML back as the same text, and RTF of older
// settings gives its words without its control words.
#include "reports/richtext/rich_text_plain.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace kivu::richtext {
namespace {

TEST(RichTextPlain, TypedMarkupStaysTextThroughHtmlAndQt) {
  const std::string typed = "<b>x</b> & y\r\nsecond \"line\"";
  const std::string html = PlainTextToHtml(typed);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(HtmlPlainText(html), "<b>x</b> & y\nsecond \"line\"");
  QTextDocument doc;
  doc.setHtml(QString::fromStdString(html));
  EXPECT_EQ(doc.blockCount(), 2);
  EXPECT_EQ(doc.toPlainText().toStdString(), "<b>x</b> & y\nsecond \"line\"");
  // Qt's own HTML of that text reads back the same.
  QTextDocument typedDoc;
  typedDoc.setPlainText(QString::fromStdString("<b>x</b> & y"));
  EXPECT_EQ(HtmlPlainText(typedDoc.toHtml().toStdString()), "<b>x</b> & y");
}

TEST(RichTextPlain, HtmlTextCases) {
  struct TCase {
    const char* Html;
    const char* Plain;
  };
  const TCase cases[] = {
      {"<p>a</p><p>b</p>", "a\nb"},
      {"<html><head><style>p { margin: 0 }</style><title>t</title></head><body><p>x&amp;y&lt;z&#65;&#x42;</p></body>",
       "x&y<zAB"},
      {"one<br />two", "one\ntwo"},
      {"broken &unknown; &", "broken &unknown; &"},
      {"line\r\nwrapped", "line wrapped"},
      {"<p>one  two </p>\n<p> three</p>", "one two\nthree"},
      {"<p>unclosed <b", "unclosed"},
      {"", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Html);
    EXPECT_EQ(HtmlPlainText(c.Html), c.Plain);
  }
}

TEST(RichTextPlain, RtfTextCases) {
  struct TCase {
    const char* Rtf;
    const char* Plain;
  };
  const TCase cases[] = {
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0\\fs20 Hello\\par World}",
       "Hello\nWorld"},
      {"{\\rtf1 caf\\'e9 \\u8364?x}", "caf\xC3\xA9 \xE2\x82\xACx"},
      {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
      {"{\\rtf1{\\*\\generator Writer;}kept\\tab end}", "kept\tend"},
      {"{\\rtf1 \\b bold\\b0  plain}", "bold plain"},
      {"{\\rtf1 unterminated \\", "unterminated"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rtf);
    EXPECT_TRUE(IsRtfText(c.Rtf));
    EXPECT_EQ(RtfPlainText(c.Rtf), c.Plain);
  }
  EXPECT_FALSE(IsRtfText("<p>{\\rtf1</p>"));
  EXPECT_TRUE(IsRtfText("  \r\n{\\rtf1}"));
}

TEST(RichTextPlain, DeepNestingStopsAtTheBound) {
  std::string rtf = "{\\rtf1 a";
  for (int i = 0; i < 10000; ++i) rtf += "{";
  rtf += "deep";
  EXPECT_EQ(RtfPlainText(rtf), "a");
}

}  // namespace
}  // namespace kivu::richtext
