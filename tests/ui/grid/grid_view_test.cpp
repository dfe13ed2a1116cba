// Banded views offscreen at 96 dpi: bands found by caption path and shown
// by their columns, band moves, the height for a number of rows, footers in
// step with the header, the stored view state and the column keys.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "shared/ini_file.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/view_state.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

using kui::GridBand;
using kui::GridColumn;
using kui::GridModel;
using kui::GridView;

// Year | Client › Pension › (Income, Balance) | Savings › (Income, Balance)
struct BandedGrid {
  BandedGrid() {
    auto& year = view.columns().add("clmYear", "Year");
    year.Width = 50;
    view.rootBand().addBand("")->addColumn(year);
    GridBand* client = view.rootBand().addBand("Client");
    GridBand* pension = client->addBand("Pension");
    GridBand* savings = view.rootBand().addBand("Savings");
    for (auto [band, prefix] : {std::pair{pension, "clmPension"}, std::pair{savings, "clmSavings"}}) {
      for (const char* what : {"Income", "Balance"}) {
        GridColumn& c = view.columns().add(QString(prefix) + what, what);
        c.Kind = kui::CellKind::Currency;
        c.DisplayFormat = "$,0;($,0)";
        c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.Width = 90;
        band->addColumn(c);
      }
    }
    view.columns()[1].Footer = kui::Summary{};
    view.columns()[3].Footer = kui::Summary{};
    model = GridModel::unbound(view.columns());
    const double incomes[] = {4000.25, 4100.10, 4245.25};  // sums to 12,345.60
    for (int i = 0; i < 3; ++i) {
      model->appendRecord({Variant(std::int64_t{2030 + i}), Variant(Currency(incomes[i])),
                           Variant(Currency(250000 - 10000 * i)), Variant(Currency(500 * (i + 1))),
                           Variant(Currency(80000 + 1000 * i))});
    }
    view.setGridModel(model.get());
    view.resize(560, 260);
  }
  std::vector<int> order() const { return view.displayOrder(); }
  GridView view;
  std::unique_ptr<GridModel> model;
};

QRect SectionRect(const GridView& aView, int aLogical) {
  return QRect(aView.header()->sectionViewportPosition(aLogical), 0, aView.header()->sectionSize(aLogical), 1);
}

// A band spans exactly the sections of its visible columns.
void ExpectBandCoversItsColumns(const GridView& aView, const GridBand& aBand) {
  std::vector<GridColumn*> columns;
  aBand.collectColumns(columns);
  const QRect band = aView.bandedHeader()->bandRect(&aBand);
  int left = INT_MAX;
  int right = INT_MIN;
  for (const GridColumn* c : columns) {
    const QRect s = SectionRect(aView, c->Index());
    left = std::min(left, s.left());
    right = std::max(right, s.right());
  }
  EXPECT_EQ(band.left(), left) << aBand.caption().toStdString();
  EXPECT_EQ(band.right(), right) << aBand.caption().toStdString();
}

TEST(GridViewBands, FoundByPathHiddenWithTheirColumnsAndMovedWithThem) {
  BandedGrid g;
  g.view.show();
  GridBand* pension = g.view.bandByPath({"client", "PENSION"});
  ASSERT_NE(pension, nullptr);
  EXPECT_EQ(pension->caption(), "Pension");
  EXPECT_EQ(g.view.bandByPath({"client", "savings"}), nullptr);
  EXPECT_EQ(g.view.bandedHeader()->bandRows(), 2);

  g.view.setColumnVisible(g.view.columns()[1], false);
  EXPECT_TRUE(pension->isVisible()) << "one column still shows";
  g.view.setColumnVisible(g.view.columns()[2], false);
  EXPECT_FALSE(pension->isVisible());
  EXPECT_FALSE(g.view.bandByPath({"Client"})->isVisible()) << "the parent follows its only child";
  EXPECT_TRUE(g.view.bandedHeader()->bandRect(pension).isEmpty());
  EXPECT_EQ(g.view.bandedHeader()->bandRows(), 1) << "the Pension row of bands is gone";
  g.view.setColumnVisible(g.view.columns()[2], true);
  EXPECT_TRUE(g.view.bandByPath({"Client"})->isVisible());

  GridBand* savings = g.view.bandByPath({"Savings"});
  g.view.moveBand(*savings, 0);
  const std::vector<int> order = g.order();
  EXPECT_EQ(order, (std::vector<int>{3, 4, 0, 1, 2}));
  for (int visual = 0; visual < 5; ++visual) EXPECT_EQ(g.view.header()->logicalIndex(visual), order[visual]);
  ExpectBandCoversItsColumns(g.view, *savings);
  ExpectBandCoversItsColumns(g.view, *g.view.bandByPath({"Client"}));
  ExpectBandCoversItsColumns(g.view, *pension);
}

// Band rows two lines high: every band row grows by a line, a bottom band
// still reaches down to the column captions, the captions stay one row high
// and a click on a caption still takes the column.
TEST(GridViewBands, TwoLineBandRowsGrowTheHeaderAndKeepTheCaptionRow) {
  BandedGrid g;
  g.view.show();
  kui::BandedHeaderView& header = *g.view.bandedHeader();
  const int oneLine = header.bandRowHeight();
  EXPECT_EQ(oneLine, header.rowHeight());
  GridBand* savingsBand = g.view.bandByPath({"Savings"});
  savingsBand->setCaption("Savings\rAccount");
  header.setBandLines(2);
  QCoreApplication::processEvents();
  const int twoLines = header.bandRowHeight();
  EXPECT_EQ(twoLines, oneLine + header.fontMetrics().lineSpacing());
  EXPECT_EQ(header.sizeHint().height(), 2 * twoLines + header.rowHeight());
  EXPECT_EQ(header.height(), header.sizeHint().height());
  const QRect client = header.bandRect(g.view.bandByPath({"Client"}));
  const QRect pension = header.bandRect(g.view.bandByPath({"Client", "Pension"}));
  const QRect savings = header.bandRect(savingsBand);
  EXPECT_EQ(client.top(), 0);
  EXPECT_EQ(client.height(), twoLines);
  EXPECT_EQ(pension.top(), twoLines);
  EXPECT_EQ(savings.height(), 2 * twoLines) << "a bottom band reaches the column captions";
  EXPECT_EQ(header.bandAt(QPoint(savings.center().x(), 2 * twoLines + 2)), nullptr);
  header.setBandLines(0);
  EXPECT_EQ(header.bandLines(), 1);
  EXPECT_EQ(header.bandRowHeight(), oneLine);
}

TEST(GridViewBands, HeightForThreeRowsShowsExactlyThreeRows) {
  for (bool footer : {false, true}) {
    BandedGrid g;
    g.view.setFooterVisible(footer);
    g.view.setHeightToRows(3);
    g.view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.view.viewport()->height(), 3 * g.view.rowHeight()) << "footer " << footer;
    EXPECT_EQ(g.view.visualRect(g.model->index(2, 0)).bottom(), g.view.viewport()->height() - 1);
  }
}

// Counts the layout and resize events a widget gets.
struct LayoutEventCounter : QObject {
  int Count = 0;
  bool eventFilter(QObject*, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::LayoutRequest || aEvent->type() == QEvent::Resize) ++Count;
    return false;
  }
};

// With a footer, the rows can fit the viewport laid out without it and not
// the one with it (and the columns likewise); at every size around those
// points the view must settle instead of showing and hiding its scroll bars
// for ever.
TEST(GridViewFooter, TheViewSettlesAtEverySizeAroundTheScrollBarsThresholds) {
  BandedGrid g;
  g.view.setFooterVisible(true);
  g.view.setHeightToRows(3);
  g.view.show();
  QCoreApplication::processEvents();
  const int fit = g.view.height();
  const int wide = g.view.header()->length() + 2 * g.view.frameWidth();
  for (int width = wide - 24; width <= wide + 24; width += 3)
  for (int height = fit - 30; height <= fit + 30; height += 3) {
    g.view.resize(width, height);
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    LayoutEventCounter counter;
    g.view.installEventFilter(&counter);
    g.view.viewport()->installEventFilter(&counter);
    g.view.verticalScrollBar()->installEventFilter(&counter);
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    g.view.removeEventFilter(&counter);
    g.view.viewport()->removeEventFilter(&counter);
    g.view.verticalScrollBar()->removeEventFilter(&counter);
    EXPECT_EQ(counter.Count, 0) << width << " x " << height;
  }
}

TEST(GridViewFooter, SumsInTheirFormatCustomTextsAndCellsInStepWithTheHeader) {
  BandedGrid g;
  g.view.setFooterVisible(true);
  g.view.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(g.view.footerText(1), "$12,346");
  EXPECT_EQ(g.view.footerText(0), "") << "no summary";
  g.view.columns()[1].Footer->Format = "$,0.00;($,0.00)";
  EXPECT_EQ(g.view.footerText(1), "$12,345.60");
  g.view.columns()[3].Footer->TextFunc = [](const GridColumn& c, double aSum) {
    return QString("%1: %2").arg(c.Caption).arg(aSum);
  };
  EXPECT_EQ(g.view.footerText(3), "Income: 3000");

  auto expectAligned = [&](const char* aWhen) {
    for (int c = 0; c < 5; ++c) {
      const QRect cell = g.view.footer()->cellRect(c);
      EXPECT_EQ(cell.left(), g.view.header()->sectionViewportPosition(c)) << aWhen << " column " << c;
      EXPECT_EQ(cell.width(), g.view.header()->sectionSize(c)) << aWhen << " column " << c;
    }
    EXPECT_EQ(g.view.footer()->geometry().left(), g.view.viewport()->geometry().left());
  };
  g.view.header()->resizeSection(1, 140);
  EXPECT_EQ(g.view.columns()[1].Width, 140);
  expectAligned("after a resize");
  g.view.moveBand(*g.view.bandByPath({"Savings"}), 0);
  expectAligned("after a band move");

  const QRect cell = g.view.footer()->cellRect(3);
  const QPoint inView = g.view.footer()->mapTo(&g.view, cell.center());
  EXPECT_EQ(g.view.footerColumnAt(inView), 3);
  EXPECT_EQ(g.view.footerColumnAt(QPoint(2, 2)), -1);
  g.view.setFooterVisible(false);
  EXPECT_EQ(g.view.footerColumnAt(inView), -1);
}

TEST(GridViewState, ARoundTripRestoresExactlyAndBadTextsRestoreNothing) {
  BandedGrid changed;
  changed.view.setColumnVisible(changed.view.columns()[2], false);
  changed.view.setColumnWidth(changed.view.columns()[3], 133);
  changed.view.moveBand(*changed.view.bandByPath({"Savings"}), 1);
  changed.view.moveColumn(changed.view.columns()[4], 0);
  const QString stored = changed.view.storeViewState();

  BandedGrid restored;
  const QString defaults = restored.view.storeViewState();
  ASSERT_NE(stored, defaults);
  const std::vector<int> defaultOrder = restored.order();
  for (const QString& bad : {QString("KVG1;C,clmYear,1,50"), QString("KVG1;C,clmOther,1,80,,0"),
                             QString("KVG1;B,Nowhere,0,1"), QString("KVG1;C,clmYear,1,-4,,0"),
                             QString("KVG1;C,clm%ZZ,1,80,,0"), QString("<xml/>"), QString(""),
                             QString(stored).replace("KVG1", "KVG9"), stored.left(stored.size() - 3) + "x,y"}) {
    EXPECT_FALSE(restored.view.restoreViewState(bad)) << bad.toStdString();
    EXPECT_EQ(restored.view.storeViewState(), defaults) << bad.toStdString();
    EXPECT_EQ(restored.order(), defaultOrder);
  }
  ASSERT_TRUE(restored.view.restoreViewState(stored));
  EXPECT_EQ(restored.view.storeViewState(), stored);
  EXPECT_EQ(restored.order(), changed.order());
  EXPECT_TRUE(restored.view.header()->isSectionHidden(2));
  EXPECT_EQ(restored.view.header()->sectionSize(3), 133);
}

TEST(GridViewState, ColumnKeysKeepVisibilityAndPlaceWithinTheBand) {
  BandedGrid g;
  g.view.setColumnVisible(g.view.columns()[3], false);
  g.view.moveColumn(g.view.columns()[2], 0);
  TMemIniFile ini("");
  StoreColumnSettings(g.view, ini, "Gap Analysis: Overview");
  EXPECT_FALSE(ini.ReadBool("Gap Analysis: Overview", "clmSavingsIncome_Visible", true));
  EXPECT_EQ(ini.ReadInteger("Gap Analysis: Overview", "clmPensionBalance_ColIdx", -1), 0);
  EXPECT_EQ(ini.ReadInteger("Gap Analysis: Overview", "clmPensionIncome_ColIdx", -1), 1);

  BandedGrid fresh;
  LoadColumnSettings(fresh.view, ini, "Gap Analysis: Overview");
  EXPECT_EQ(fresh.order(), g.order());
  EXPECT_FALSE(fresh.view.columns()[3].Visible);
}

TEST(GridViewState, StoredEscapedUnderTheViewKeyWithTheFindHistoryAsLines) {
  BandedGrid g;
  g.view.setColumnVisible(g.view.columns()[3], false);
  g.view.setFindHistory({"smi", "a; b=c%"});
  TMemIniFile ini("");
  StoreViewStateSetting(g.view, ini, "TfrmLoadClient", "tvwClients");
  StoreFindHistory(g.view, ini, "TfrmLoadClient", "ViewFindPanlMRUItems");
  EXPECT_EQ(kui::ViewStateKey("tvwClients", g.view), "tvwClients_5");
  const std::string stored = ini.ReadString("TfrmLoadClient", "tvwClients_5", "");
  EXPECT_EQ(stored.find_first_of(";\r\n"), std::string::npos) << stored;

  BandedGrid fresh;
  EXPECT_TRUE(LoadViewStateSetting(fresh.view, ini, "TfrmLoadClient", "tvwClients"));
  EXPECT_FALSE(fresh.view.columns()[3].Visible);
  LoadFindHistory(fresh.view, ini, "TfrmLoadClient", "ViewFindPanlMRUItems");
  EXPECT_EQ(fresh.view.findHistory(), (QStringList{"smi", "a; b=c%"}));
  ini.WriteString("TfrmLoadClient", "tvwClients_5", "%zz");
  EXPECT_FALSE(LoadViewStateSetting(fresh.view, ini, "TfrmLoadClient", "tvwClients")) << "a damaged text";
  EXPECT_FALSE(LoadViewStateSetting(fresh.view, ini, "TfrmLoadClient", "other"));
}

TEST(GridView, RowSelectionFocusSignalsBestFitClipboardAndAPicture) {
  BandedGrid g;
  g.view.setRowSelect(true);
  g.view.setFooterVisible(true);
  QSignalSpy rows(&g.view, &GridView::focusedRowChanged);
  QSignalSpy columns(&g.view, &GridView::focusedColumnChanged);
  g.view.show();
  g.view.setCurrentIndex(g.model->index(1, 2));
  g.view.setCurrentIndex(g.model->index(1, 3));
  EXPECT_EQ(rows.count(), 1);
  EXPECT_EQ(columns.count(), 2);
  EXPECT_EQ(g.view.selectionModel()->selectedIndexes().size(), 5) << "the whole row";

  g.view.columns()[0].Width = 5;
  g.view.bestFit();
  EXPECT_GT(g.view.header()->sectionSize(0), g.view.fontMetrics().horizontalAdvance("2030"));

  const QStringList lines = g.view.clipboardText().split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "\tClient\t\tSavings\t");
  EXPECT_EQ(lines[1], "\tPension\t\t\t");
  EXPECT_EQ(lines[2], "Year\tIncome\tBalance\tIncome\tBalance");
  EXPECT_EQ(lines[3], "2030\t$4,000\t$250,000\t$500\t$80,000");

  QDir().mkpath(kivu::test::ArtifactsFolder());
  g.view.resize(560, g.view.heightForRows(3));
  QCoreApplication::processEvents();
  const QImage shot = g.view.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString(kivu::test::ArtifactsFolder()) + "/banded_grid_with_footer.png"));
}

}  // namespace
}  // namespace kivu::test
