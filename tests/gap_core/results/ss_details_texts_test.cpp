// The Social Security details texts as the page's labels show them: bold
// runs as <b>…</b>, every run escaped, money without cents.
#include "gap_core/results/ss_details_texts.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(SSDetailsTexts, BoldRunsAndFiguresAsTheLabelsShowThem) {
  struct Case {
    std::string Got, Expected;
  };
  const Case cases[] = {
      {SSCOLAHtml(2.5), "COLA used prior to retirement: <b>2.50%</b>"},
      {SSCOLAHtml(0), "COLA used prior to retirement: <b>0.00%</b>"},
      {SSAIMEHtml(Currency(5000)), "<b>AIME: $5,000</b>"},
      {SSPIAHtml(Currency(2345.80)), "<b>PIA: $2,346</b>"},
      {SSBoldHtml("Age 67y 2m (FRA)"), "<b>Age 67y 2m (FRA)</b>"},
      // Texts are escaped, never read as markup.
      {SSPlainHtml("Earnings < 10 & \"more\""), "Earnings &lt; 10 &amp; &quot;more&quot;"},
      {SSBoldHtml("<i>x</i>"), "<b>&lt;i&gt;x&lt;/i&gt;</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Got, c.Expected);
}

}  // namespace
}  // namespace kivu
