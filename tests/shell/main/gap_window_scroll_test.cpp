// The Gap Analysis window on a small and a large screen: every input page
// and the Overview keep each row at its natural height and scroll instead of
// squashing; editors keep a width that fits their entries instead of running
// across the page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include "shell/main/gap_window_session.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/layout_control.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_view.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

// No value editor is wider than this on any page, however wide the window.
constexpr int kEditorCap = 260;

struct ScreenSize {
  int Width;
  int Height;
};

class GapWindowScroll : public GapWindowSession, public ::testing::WithParamInterface<ScreenSize> {
protected:
  static QString Shot(const char* aName) {
    QDir().mkpath(ArtifactFolder());
    return QStringLiteral("%1/gap_%2_%3x%4.png")
        .arg(ArtifactFolder(), aName)
        .arg(GetParam().Width)
        .arg(GetParam().Height);
  }

  // The scroll area the widget sits in, nearest first.
  static QScrollArea* ScrollAreaOf(QWidget& aWidget) {
    for (QWidget* w = aWidget.parentWidget(); w; w = w->parentWidget())
      if (auto* scroll = qobject_cast<QScrollArea*>(w)) return scroll;
    return nullptr;
  }

  // Every row the user reads or types into is at least as tall as it needs.
  static void ExpectNothingSquashed(QWidget& aPage, const std::string& aWhere) {
    for (QWidget* w : aPage.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&aPage)) continue;
      // A spin box's or a list's own line edit is sized by its owner.
      if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
      const bool row = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                       qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
      if (!row || w->minimumSizeHint().height() <= 0) continue;
      if (w->minimumHeight() > 0 && w->minimumHeight() == w->maximumHeight()) continue;  // sized on purpose
      EXPECT_GE(w->height(), w->minimumSizeHint().height())
          << aWhere << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
      // A wrapped text is as tall as its lines at the width it has.
      if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap() && !label->text().isEmpty())
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << aWhere << ": " << w->objectName().toStdString();
    }
  }

  // The page's content is reachable: it sits in a scroll area whose content
  // is at least as tall as it needs, and everything between the page and
  // the tab sheet has the room it asks for.
  static void ExpectReachable(QWidget& aPage, QWidget& aSheet, const std::string& aWhere) {
    QScrollArea* scroll = ScrollAreaOf(aPage);
    ASSERT_NE(scroll, nullptr) << aWhere << ": not in a scroll area";
    QWidget* content = scroll->widget();
    ASSERT_NE(content, nullptr);
    EXPECT_GE(content->height(), content->minimumSizeHint().height()) << aWhere;
    // Content that wraps to its width needs the height it takes at that width.
    int needed = content->minimumSizeHint().height();
    if (content->hasHeightForWidth()) needed = std::max(needed, content->heightForWidth(content->width()));
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, needed > scroll->viewport()->height()) << aWhere;
    for (QWidget* w = scroll; w && w != &aSheet; w = w->parentWidget())
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << aWhere << ": " << w->objectName().toStdString();
  }

  // Every shown caption of a grid's header has the room its text needs:
  // a column its caption and the header's margins, a band its caption
  // (band captions are cut 4 pixels inside either edge).
  static void ExpectHeaderTextsFit(kui::GridView& aGrid, const std::string& aWhere) {
    kui::BandedHeaderView& header = *aGrid.bandedHeader();
    const QFontMetrics metrics = header.fontMetrics();
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int shown = 0;
    for (int c = 0; c < aGrid.columns().count() && c < header.count(); ++c) {
      if (header.isSectionHidden(c)) continue;
      ++shown;
      const QString caption = aGrid.columns()[c].Caption;
      EXPECT_GE(header.sectionSize(c), metrics.horizontalAdvance(caption) + margins)
          << aWhere << ": column \"" << caption.toStdString() << "\"";
    }
    EXPECT_GT(shown, 1) << aWhere;
    std::vector<kui::GridBand*> bands;
    aGrid.rootBand().collectBands(bands);
    for (const kui::GridBand* band : bands) {
      const QRect r = header.bandRect(band);
      if (r.isEmpty() || band->caption().isEmpty()) continue;
      EXPECT_GE(r.width() - 8, metrics.horizontalAdvance(band->caption()))
          << aWhere << ": band \"" << band->caption().toStdString() << "\"";
    }
  }

  // Fields of a layout control stand right after their captions, as in a
  // form, and captions start at the left of their rows.
  static void ExpectFieldsBesideCaptions(QWidget& aPage, const std::string& aWhere) {
    for (kui::LayoutControl* layout : aPage.findChildren<kui::LayoutControl*>())
      for (QLabel* caption : layout->findChildren<QLabel*>()) {
        QWidget* field = caption->buddy();
        if (!field || !caption->isVisibleTo(&aPage) || !field->isVisibleTo(&aPage)) continue;
        const int gap = field->mapTo(&aPage, QPoint()).x() - (caption->mapTo(&aPage, QPoint()).x() + caption->width());
        EXPECT_GE(gap, 0) << aWhere << ": " << caption->text().toStdString();
        EXPECT_LE(gap, 12) << aWhere << ": " << caption->text().toStdString();
        EXPECT_LE(caption->x(), 2) << aWhere << ": " << caption->text().toStdString();
      }
  }

  static void ExpectEditorsCapped(QWidget& aPage, const std::string& aWhere) {
    for (kui::ValueEdit* e : aPage.findChildren<kui::ValueEdit*>())
      if (e->isVisibleTo(&aPage)) EXPECT_LE(e->width(), kEditorCap) << aWhere << ": " << e->objectName().toStdString();
    for (QAbstractSpinBox* e : aPage.findChildren<QAbstractSpinBox*>())
      if (e->isVisibleTo(&aPage)) EXPECT_LE(e->width(), kEditorCap) << aWhere << ": " << e->objectName().toStdString();
    // A list is as wide as its longest item, however wide the page.
    for (QComboBox* e : aPage.findChildren<QComboBox*>())
      if (e->isVisibleTo(&aPage))
        EXPECT_LE(e->width(), std::max(kEditorCap, e->sizeHint().width())) << aWhere << ": " << e->objectName().toStdString();
  }
};

TEST_P(GapWindowScroll, EveryPageScrollsAtItsNaturalHeight) {
  FMaster->resize(GetParam().Width, GetParam().Height);
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  // A client with a pension plan, so the plan page and the Overview show
  // their defined benefit groups too.
  EnterJane(*gap, true);
  Pump();
  kui::PageControl& tabs = *gap->pgCtrl();
  // The tabs that appeared with the client's data keep their captions.
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isPageVisible(i))
      EXPECT_TRUE(tabs.tabBar()->rect().contains(tabs.tabBar()->tabRect(i))) << tabs.pageCaption(i).toStdString();
  int inputPages = 0;
  for (int i = 0; i < tabs.count(); ++i) {
    if (!tabs.isPageVisible(i) || tabs.pageCaption(i) == "Calculations" || !tabs.setCurrentIndex(i)) continue;
    Pump();
    auto* page = tabs.sheet(i)->findChild<TframeBaseAdvPension*>();
    ASSERT_NE(page, nullptr) << tabs.pageCaption(i).toStdString();
    const std::string where = tabs.pageCaption(i).toStdString();
    FMaster->grab().save(Shot(("page" + std::to_string(i)).c_str()));
    ExpectReachable(*page, *tabs.sheet(i), where);
    ExpectNothingSquashed(*page, where);
    ExpectEditorsCapped(*page, where);
    ExpectFieldsBesideCaptions(*page, where);
    ++inputPages;
  }
  EXPECT_GE(inputPages, 2);
  // The person page is taller than a small screen: it scrolls.
  if (GetParam().Height < 800) {
    auto* person = ShowPage<TframeFedClient>(*gap);
    ASSERT_NE(person, nullptr);
    EXPECT_GT(ScrollAreaOf(*person)->verticalScrollBar()->maximum(), 0);
  }

  ShowCalculationsAndRequestPrint(*gap);
  FMaster->BackstageView().hide();
  Pump();
  auto* overview = gap->findChild<TfrmPensionOverview*>();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(overview->isVisible());
  FMaster->grab().save(Shot("overview"));
  auto* calcs = gap->findChild<TframeFederalCalcs*>();
  ASSERT_NE(calcs, nullptr);
  QScrollArea* scroll = nullptr;
  for (QScrollArea* s : overview->findChildren<QScrollArea*>())
    if (s->isVisibleTo(overview)) scroll = s;
  ASSERT_NE(scroll, nullptr) << "the Overview does not scroll";
  ExpectReachable(*scroll->widget()->findChild<QGroupBox*>(), *calcs->parentWidget(), "Overview");
  ExpectNothingSquashed(*overview, "Overview");
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  Pump();
  FMaster->grab().save(Shot("overview_end"));
  EXPECT_GE(calcs->height(), calcs->minimumSizeHint().height());

  // The option grid's headers show their whole captions.
  int grids = 0;
  for (kui::GridView* grid : overview->findChildren<kui::GridView*>())
    if (grid->isVisibleTo(overview) && grid->objectName() != "grdActMsgs") {
      ExpectHeaderTextsFit(*grid, "Overview grid");
      ++grids;
    }
  EXPECT_GE(grids, 1) << "no option grid on the Overview";
}

// The Overview's side panels ("Defined Benefit Config", "Config") open as
// wide as their options need, not at the dock's first width, and keep a
// width the user drags them to, also after the stored panel states are read
// again.
TEST_P(GapWindowScroll, SidePanelsOpenWideEnoughForTheirOptionsAndKeepADraggedWidth) {
  FMaster->resize(GetParam().Width, GetParam().Height);
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  ShowCalculationsAndRequestPrint(*gap);
  FMaster->BackstageView().hide();
  Pump();
  auto* overview = gap->findChild<TfrmPensionOverview*>();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(overview->isVisible());
  auto* site = overview->findChild<kui::DockSite*>();
  ASSERT_NE(site, nullptr);
  int opened = 0;
  for (kui::DockPanel* panel : site->panels()) {
    if (panel->edge() != kui::DockPanel::Edge::Right || !panel->Visible()) continue;
    const std::string where = panel->caption().toStdString();
    // Out as a click on its tab brings it, or docked where the user left it.
    if (panel->state() == kui::DockPanel::State::Collapsed) QTest::mouseClick(panel->tabButton(), Qt::LeftButton);
    Pump();
    ASSERT_TRUE(panel->isVisible()) << where;
    ++opened;
    FMaster->grab().save(Shot(("panel" + std::to_string(opened)).c_str()));
    EXPECT_GT(panel->width(), 220) << where;  // wider than the dock's first width: the options need it
    EXPECT_GE(panel->width(), panel->sizeHint().width()) << where;
    EXPECT_LE(panel->width(), site->width() * 2 / 3) << where;
    for (QWidget* w : panel->content()->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(panel) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
      EXPECT_GE(w->width(), w->minimumSizeHint().width()) << where << ": " << w->objectName().toStdString();
      // A panel shorter than its options scrolls them.
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << where << ": " << w->objectName().toStdString();
      if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
        EXPECT_GE(label->width(), label->sizeHint().width()) << where << ": " << label->text().toStdString();
    }

    // The savings options name the person's savings, not the form's placeholder.
    if (panel->objectName() == "dpnlDBGridConfig1") {
      QStringList checks;
      for (QCheckBox* box : panel->findChildren<QCheckBox*>()) checks << box->text();
      EXPECT_TRUE(checks.contains("Additional Monthly Savings")) << checks.join(" | ").toStdString();
      EXPECT_FALSE(checks.join(" ").contains("Addional")) << checks.join(" | ").toStdString();
    }

    // The user drags the left edge 60 pixels further left.
    const int before = panel->width();
    QWidget* grip = panel->sizeGrip();
    ASSERT_NE(grip, nullptr);
    const QPoint start = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(60, 0)), grip->mapToGlobal(QPointF(start - QPoint(60, 0))),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, start - QPoint(60, 0));
    Pump();
    EXPECT_EQ(panel->width(), before + 60) << where;
    EXPECT_EQ(panel->geometry().right(), panel->tabButton()->isVisible() ? panel->tabButton()->geometry().left() - 1
                                                                         : site->width() - 1)
        << where;
    // Away and back, and the stored states read again: the width stays.
    panel->hideNow();
    overview->LoadDockPanelStates();
    Pump();
    if (panel->state() == kui::DockPanel::State::Collapsed) panel->slideOut();
    Pump();
    // The slide runs on a timer; a sanitizer build on a busy machine is slow.
    for (int i = 0; i < 1000 && panel->width() != before + 60; ++i) QTest::qWait(10);
    EXPECT_EQ(panel->width(), before + 60) << where;
    if (panel->AutoHide()) panel->hideNow();
  }
  // Jane's plan is a defined benefit plan: only its panel is offered.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(site->panel("dpnlDBGridConfig1")->Visible());
  EXPECT_FALSE(site->panel("dpnlGridConfig1")->tabButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, GapWindowScroll,
                         ::testing::Values(ScreenSize{1366, 740}, ScreenSize{1600, 1000}),
                         [](const ::testing::TestParamInfo<ScreenSize>& aInfo) {
                           return std::to_string(aInfo.param.Width) + "x" + std::to_string(aInfo.param.Height);
                         });

}  // namespace
}  // namespace kivu
