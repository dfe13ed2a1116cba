// The Taxation result page offscreen on a tax-wise projection: offered only
// tax-wise, its nine sub-pages in four groups with thumbnails, the sub-page
// the user chose kept across updates, and the report graphics routed by chart
// name and drawn into a one-page PDF that holds the chart's title.
#include "gap/results/pages/taxation_page.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include "engine/retire_calcs.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/taxation_chart_pages.h"
#include "gap/results/pages/taxation_comparison.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_column.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class TaxationPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TframeTaxation* Page = nullptr;

  void Create() {
    RegisterTaxationPage();
    H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
    Owned = TframeTaxation::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TframeTaxation*>(Owned.get());
    Page->AfterCreate();
    Page->UpdateDisplay(pasDisplay);
  }
  template <class T>
  T* Frame() const {
    for (const auto& f : Page->TaxFrames())
      if (auto* t = dynamic_cast<T*>(f.get())) return t;
    return nullptr;
  }
  // The graphic as the report asks for it, drawn as a picture.
  bool Graphic(const std::string& aName, TKIVUReportGraphic& aRG) {
    aRG.SetName(aName);
    aRG.SetRect(QRect(0, 0, 600, 400));
    return Page->GetReportGraphic(aRG);
  }
  // The picture on one PDF page, and the page's text.
  static QString PdfTextOf(const QPicture& aPicture) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/graphic.pdf";
    {
      QPdfWriter pdf(file);
      QPainter painter(&pdf);
      // A picture keeps its size in inches: the PDF's resolution scales it.
      painter.drawPicture(0, 0, aPicture);
    }
    QProcess tool;
    tool.start("pdftotext", {file, "-"});
    tool.waitForFinished(30000);
    QProcess info;
    info.start("pdfinfo", {file});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +1\\b")));
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
  }
};

TEST_F(TaxationPageTest, OfferedOnlyWhileTheCalculationIsTaxWise) {
  const TDBCalcFrameClass& c = TframeTaxation::Class();
  for (TClientSpouse cs : {csClient, csSpouse})
    for (TPensionActionState state : {pasDisplay, pasPrinting}) {
      H.Calcs->Settings().SetTaxMethod(rtmNone);
      EXPECT_FALSE(c.GetShowPage(cs, state, H.Calcs.get()));
      H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
      EXPECT_TRUE(c.GetShowPage(cs, state, H.Calcs.get()));
    }
  EXPECT_EQ(c.ClassPageName(), "Taxation");
  EXPECT_EQ(c.ClassPageOrder(), 600);
  EXPECT_EQ(c.CalcReportPageName(), "TaxInfo");
  EXPECT_EQ(c.ImageName(cis128x128), "TAXES_128");
  EXPECT_TRUE(c.ClassAdvancedOnly());
}

TEST_F(TaxationPageTest, NineSubPagesInFourGroupsWithThumbnails) {
  Create();
  kui::NavBar& nav = *Page->navTaxCharts();
  QStringList groups;
  int links = 0;
  for (int g = 0; g < nav.groupCount(); ++g) {
    groups << nav.groupAt(g)->caption();
    links += nav.groupAt(g)->linkCount();
    for (int l = 0; l < nav.groupAt(g)->linkCount(); ++l)
      EXPECT_FALSE(nav.groupAt(g)->link(l)->largeIcon().isNull()) << nav.groupAt(g)->link(l)->caption().toStdString();
  }
  EXPECT_EQ(groups, QStringList({"Need", "Income", "Shortfall", "Overview"}));
  EXPECT_EQ(links, 9);
  EXPECT_EQ(nav.groupAt(0)->link(0)->caption(), "Income Needed by Tax Bracket & Year");
  EXPECT_EQ(nav.groupAt(3)->linkCaptions(), QStringList({"Additional Savings", "Comparison"}));
  int last = -1;
  for (const auto* cls : RetireTaxationFrameClasses()) {
    EXPECT_GE(cls->SortOrder(), last);
    last = cls->SortOrder();
  }
  EXPECT_EQ(Frame<TframeTaxMethodComparison>()->GetImageResName(), "BALANCE_128");
}

class TframeExtraNeed : public TframeTaxYearlyTaxBrackets {
public:
  using TframeTaxYearlyTaxBrackets::TframeTaxYearlyTaxBrackets;
  static std::string CalcPageName() { return "NEED|Extra"; }
  static int SortOrder() { return 1; }
  static const TRetireTaxationFrameClass& Class() {
    static const TRetireTaxationFrameClassOf<TframeExtraNeed> c("TframeExtraNeed");
    return c;
  }
  const TRetireTaxationFrameClass& FrameClass() const override { return Class(); }
};

TEST_F(TaxationPageTest, AGroupCaptionDifferingOnlyInCaseJoinsTheGroup) {
  RegisterRetireTaxationFrame(TframeExtraNeed::Class());
  Create();
  kui::NavBar& nav = *Page->navTaxCharts();
  EXPECT_EQ(nav.groupCount(), 4);
  EXPECT_EQ(nav.groupAt(0)->caption(), "NEED");
  EXPECT_EQ(nav.groupAt(0)->linkCount(), 3);
  EXPECT_EQ(nav.groupAt(0)->link(0)->caption(), "Extra");
}

TEST_F(TaxationPageTest, TheFirstDisplayShowsTheFirstEntryAndUpdatesKeepTheChoice) {
  Create();
  ASSERT_NE(Page->ActiveFrame(), nullptr);
  EXPECT_NE(dynamic_cast<TframeTaxYearlyTaxBrackets*>(Page->ActiveFrame()), nullptr);
  EXPECT_FALSE(Page->Dirty());
  TframeShortfallByBracket* shortfall = Frame<TframeShortfallByBracket>();
  Page->ShowFrame(shortfall);
  EXPECT_EQ(Page->ActiveFrame(), shortfall);
  EXPECT_FALSE(shortfall->isHidden());
  Page->SetDirty(true);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Page->ActiveFrame(), shortfall);
  int shown = 0;
  for (const auto& f : Page->TaxFrames()) shown += f->parentWidget() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(TaxationPageTest, ReportGraphicsAreRoutedByChartName) {
  Create();
  TKIVUReportGraphic one, two, other, bare, comparison;
  ASSERT_TRUE(Graphic("TaxInfo_ShortfallBracket", one));
  ASSERT_TRUE(Graphic("TaxInfo_ShortfallBracket_2", two));
  EXPECT_FALSE(one.GraphicIsEmpty());
  EXPECT_EQ(one.Metafile().size(), two.Metafile().size());
  EXPECT_EQ(QByteArray(one.Metafile().data(), one.Metafile().size()),
            QByteArray(two.Metafile().data(), two.Metafile().size()));
  EXPECT_FALSE(Graphic("Overview_ShortfallBracket", other));
  EXPECT_FALSE(Graphic("TaxInfo", bare));
  EXPECT_FALSE(Graphic("TaxInfo_Comparison", comparison));
  EXPECT_FALSE(Graphic("TaxInfo_NoSuchChart", other));
}

TEST_F(TaxationPageTest, EachGraphicHoldsItsChartsTitle) {
  Create();
  const struct {
    const char* Name;
    const char* Title;
  } cases[] = {
      {"TaxInfo_IncomeBracketYear", "Retirement Income Needed by Year and Tax Bracket"},
      {"TaxInfo_NeedBracket", "Retirement Pre-Tax Income Needed by Tax Bracket"},
      {"TaxInfo_NeedBracketYear", "Income and Taxation by Year"},
      {"TaxInfo_IncomeBracket", "Account Distribution by Tax Bracket"},
      {"TaxInfo_AccountTaxBracket", "Income Tax Bracket each Account was Distributed In"},
      {"TaxInfo_ShortfallBracketYear", "Retirement Income Shortfall by Year and Tax Bracket"},
      {"TaxInfo_ShortfallBracket", "Retirement Pre-Tax Income Shortfall by Tax Bracket"},
      {"TaxInfo_AddSavings", "Additional Savings Needed by Tax Bracket"},
      {"TaxInfo_AddSavings_ByActType", "Additional Savings Needed by Account Type"},
  };
  for (const auto& c : cases) {
    TKIVUReportGraphic rg;
    ASSERT_TRUE(Graphic(c.Name, rg)) << c.Name;
    ASSERT_FALSE(rg.GraphicIsEmpty()) << c.Name;
    const QString text = PdfTextOf(rg.Metafile());
    EXPECT_TRUE(text.contains(c.Title)) << c.Name << ": " << text.toStdString();
  }
}

TEST_F(TaxationPageTest, TheAccountTypeViewIsPrintedWhileTheScreenKeepsTheBracketView) {
  Create();
  TframeTaxAddSavingsByTaxBracket* savings = Frame<TframeTaxAddSavingsByTaxBracket>();
  Page->ShowFrame(savings);
  TKIVUReportGraphic rg;
  ASSERT_TRUE(Graphic("TaxInfo_AddSavings_ByActType", rg));
  EXPECT_TRUE(PdfTextOf(rg.Metafile()).contains("Additional Savings Needed by Account Type"));
  EXPECT_EQ(savings->DisplayMode(), asvByTaxBracket);
  EXPECT_EQ(savings->Chart()->Style().Title.Text, "Additional Savings Needed by Tax Bracket");
  savings->btnAddSavingsByActType()->click();
  EXPECT_EQ(savings->DisplayMode(), asvByAccountType);
  EXPECT_TRUE(savings->btnAddSavingsByActType()->font().bold());
  EXPECT_FALSE(savings->btnAddSavingsByBracket()->font().bold());
  ASSERT_EQ(savings->Chart()->SeriesCount(), 2);
  EXPECT_EQ(savings->Chart()->SeriesAt(0).Count(), 3);
  EXPECT_TRUE(savings->Chart()->SeriesAt(1).Point(0).Null);
  EXPECT_TRUE(savings->Chart()->SeriesAt(0).Point(2).Null);
}

TEST_F(TaxationPageTest, TheComparisonLeavesTheProjectionFollowingTheBrackets) {
  Create();
  TframeTaxMethodComparison* comparison = Frame<TframeTaxMethodComparison>();
  EXPECT_TRUE(H.Calcs->RetireValues().DistMgr().BracketSensative());
  EXPECT_EQ(comparison->DataSource().GetValue(0, 0).AsString(), "Traditional");
  EXPECT_EQ(comparison->DataSource().GetValue(1, 0).AsString(), "Proposed");
  const int n = comparison->DataSource().TaxTiers().Count();
  const int m = comparison->DataSource().ShortfallBrackets().Count();
  EXPECT_EQ(comparison->Rows().count(), TRetireTaxDataSource::kFixedItems + 3 * n + m + 1);
  EXPECT_EQ(comparison->Rows()[0].Caption, "Method Name");
}

}  // namespace
}  // namespace kivu
