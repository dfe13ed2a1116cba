#include "ui/framework/layout_control.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shared/rtl/exceptions.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::kui {
namespace {

using Orientation = LayoutGroup::Orientation;

// A small page: a vertical group of three edits, a second group and a radio pair.
struct Page {
  LayoutControl Control{nullptr, "lctrlData"};
  LayoutGroup* Values;
  LayoutGroup* Other;
  Page() {
    Values = Control.root().addGroup("lgValues", "Values", Orientation::Vertical);
    Values->addItem("liAge", "Age", new QLineEdit);
    Values->addItem("liRetirementAge", "Retirement Age", new QLineEdit);
    Values->addItem("liSalary", "Salary", new QLineEdit);
    Other = Control.root().addGroup("lgOther", "Other", Orientation::Vertical);
    Other->addItem("liRate", "Rate", new QLineEdit);
    Other->addRadio("lrbMonthly", "Monthly");
    Other->addRadio("lrbAnnual", "Annual");
    Control.resize(400, 300);
    Control.show();
    DrainQueuedCalls();
  }
  QWidget* Frame(const char* aName) { return Control.item(aName)->frame(); }
};

TEST(LayoutControl, HidingAnItemMovesTheNextOneUpAndShowingItPutsItBack) {
  Page page;
  const int ageY = page.Frame("liAge")->y();
  const int retireY = page.Frame("liRetirementAge")->y();
  const int salaryY = page.Frame("liSalary")->y();
  ASSERT_LT(retireY, salaryY);
  page.Control.item("liRetirementAge")->setVisible(false);
  DrainQueuedCalls();
  EXPECT_EQ(page.Frame("liAge")->y(), ageY);
  EXPECT_EQ(page.Frame("liSalary")->y(), retireY);
  page.Control.item("liRetirementAge")->setVisible(true);
  DrainQueuedCalls();
  EXPECT_EQ(page.Frame("liSalary")->y(), salaryY);

  // A group whose items are all hidden has none visible; hiding the group keeps its items' own state.
  EXPECT_TRUE(page.Values->hasVisibleItems());
  for (const char* name : {"liAge", "liRetirementAge", "liSalary"}) page.Control.item(name)->setVisible(false);
  EXPECT_FALSE(page.Values->hasVisibleItems());
  EXPECT_TRUE(page.Control.root().hasVisibleItems());
}

// A group turned horizontal puts its items side by side on one line, and
// turned back it stacks them again where they were.
TEST(LayoutControl, AGroupTurnedHorizontalAndBackLaysItsItemsOutAnew) {
  Page page;
  const int ageY = page.Frame("liAge")->y();
  const int retireY = page.Frame("liRetirementAge")->y();
  page.Values->setOrientation(Orientation::Horizontal);
  DrainQueuedCalls();
  EXPECT_EQ(page.Values->orientation(), Orientation::Horizontal);
  EXPECT_EQ(page.Frame("liRetirementAge")->y(), page.Frame("liAge")->y());
  EXPECT_GT(page.Frame("liRetirementAge")->x(), page.Frame("liAge")->x());
  EXPECT_GT(page.Frame("liSalary")->x(), page.Frame("liRetirementAge")->x());
  page.Values->setOrientation(Orientation::Vertical);
  DrainQueuedCalls();
  EXPECT_EQ(page.Frame("liAge")->y(), ageY);
  EXPECT_EQ(page.Frame("liRetirementAge")->y(), retireY);
  EXPECT_EQ(page.Frame("liRetirementAge")->x(), page.Frame("liAge")->x());
}

TEST(LayoutControl, CaptionsLineUpInAGroupAndAcrossGroupsThroughAConstraint) {
  Page page;
  auto width = [&](const char* aName) { return page.Control.item(aName)->captionLabel()->width(); };
  EXPECT_EQ(width("liAge"), width("liRetirementAge"));
  EXPECT_EQ(width("liSalary"), width("liRetirementAge"));
  EXPECT_LT(width("liRate"), width("liRetirementAge"));  // another group, no constraint
  // The widest caption set at run time widens its group.
  page.Control.item("liAge")->setCaption("Age at the start of the first retirement year");
  EXPECT_EQ(width("liRetirementAge"), width("liAge"));
  page.Control.item("liAge")->setCaption("Age");
  // A shared constraint lines up items of different groups; hidden items do not count.
  page.Control.item("liRate")->setAlignmentConstraint("values");
  page.Control.item("liRetirementAge")->setAlignmentConstraint("values");
  EXPECT_EQ(width("liRate"), width("liRetirementAge"));
  page.Control.item("liRetirementAge")->setVisible(false);
  EXPECT_LT(width("liRate"), page.Control.item("liRetirementAge")->captionLabel()->sizeHint().width());
}

// Fields pack to the left like a form's: an editor that stops growing (a
// date or a rate capped at the width its value needs) stands right after
// its caption, not centred in a wide row; one that may grow fills the row.
TEST(LayoutControl, FieldsPackToTheLeftBesideTheirCaptions) {
  LayoutControl control(nullptr, "lctrlRetirePrompts");
  LayoutGroup* row = control.root().addGroup("lgDates", "Dates", Orientation::Horizontal);
  LayoutGroup* column = control.root().addGroup("lgValues", "Values", Orientation::Vertical);
  auto capped = [](int aWidth) {
    auto* edit = new QLineEdit;
    edit->setMaximumWidth(aWidth);
    return edit;
  };
  LayoutItem* entered = column->addItem("liDB_DOE", "Date Entered Plan", capped(110));
  LayoutItem* funds = column->addItem("liDBAddFunds", "Additional Funds", capped(140));
  LayoutItem* name = column->addItem("liCustomPlanName", "Custom Plan Name", new QLineEdit);
  LayoutItem* from = row->addItem("liFrom", "From", capped(90));
  LayoutItem* to = row->addItem("liTo", "To", capped(90));
  control.resize(1200, 400);
  control.show();
  DrainQueuedCalls();
  auto gap = [](LayoutItem* aItem) {
    const QWidget* caption = aItem->captionLabel();
    return aItem->control()->x() - (caption->x() + caption->width());
  };
  for (LayoutItem* item : {entered, funds, from, to}) {
    SCOPED_TRACE(item->name().toStdString());
    EXPECT_GE(gap(item), 0);
    EXPECT_LE(gap(item), 10);
    EXPECT_EQ(item->captionLabel()->x(), 0);
  }
  // Captions of a column still line up, and so do their editors.
  EXPECT_EQ(entered->control()->mapTo(&control, QPoint()).x(), funds->control()->mapTo(&control, QPoint()).x());
  // A row's second field follows its first; nothing is pushed to the far right.
  EXPECT_LT(to->frame()->mapTo(&control, QPoint()).x(), control.width() / 2 + 60);
  EXPECT_LE(to->control()->mapTo(&control, QPoint()).x() + to->control()->width(), control.width() / 2 + 200);
  // An editor free to grow takes the row.
  EXPECT_GT(name->control()->width(), 800);
}

TEST(LayoutControl, NestedUpdatesLayOutOnceWhenTheQueuedEndHasRun) {
  Page page;
  const int before = page.Control.relayoutCount();
  page.Control.beginUpdate();
  page.Control.beginUpdate();
  for (int i = 0; i < 10; ++i) page.Control.item(i % 2 ? "liAge" : "liSalary")->setCaption(QString("Caption %1").arg(i));
  page.Control.endUpdate();
  page.Control.endUpdate();
  EXPECT_TRUE(page.Control.isUpdateLocked());  // the outer end waits in the queue
  EXPECT_EQ(page.Control.relayoutCount(), before);
  DrainQueuedCalls();
  EXPECT_FALSE(page.Control.isUpdateLocked());
  EXPECT_EQ(page.Control.relayoutCount(), before + 1);
  EXPECT_EQ(page.Control.item("liAge")->captionLabel()->width(),
            page.Control.item("liSalary")->captionLabel()->width());

  // A control freed before its queued end ran: the end never runs.
  auto doomed = std::make_unique<LayoutControl>();
  doomed->beginUpdate();
  doomed->root().addItem("liX", "X", new QLineEdit);
  doomed->endUpdate();
  doomed.reset();
  DrainQueuedCalls();
  SUCCEED();
}

// A page of many items, filled before it is shown or inside an update while
// shown, lays out once: measuring every caption again for each added,
// hidden or moved item made filling a page quadratic.
TEST(LayoutControl, FillingAPageOfManyItemsLaysItOutOnce) {
  const struct {
    const char* Case;
    bool ShownFirst;
    bool InUpdate;
  } cases[] = {
      {"filled before it is shown", false, false},
      {"filled inside an update while shown", true, true},
      {"filled inside an update before it is shown", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    LayoutControl control(nullptr, "lctrlMany");
    control.resize(600, 2000);
    if (c.ShownFirst) {
      control.show();
      DrainQueuedCalls();
    }
    const int before = control.relayoutCount();
    if (c.InUpdate) control.beginUpdate();
    for (int g = 0; g < 4; ++g) {
      LayoutGroup* group = control.root().addGroup(QString("lg%1").arg(g), QString("Group %1").arg(g), Orientation::Vertical);
      for (int i = 0; i < 12; ++i)
        group->addItem(QString("li%1_%2").arg(g).arg(i), "Caption" + QString(i, 'x'), new QLineEdit);
      group->addCheckBox(QString("lcb%1").arg(g), "Include");
      control.item(QString("li%1_3").arg(g))->setVisible(false);
    }
    control.moveItem(control.item("li0_0"), control.group("lg1"), 0);
    if (c.InUpdate) control.endUpdate();
    if (!c.ShownFirst) control.show();
    DrainQueuedCalls();
    EXPECT_EQ(control.relayoutCount(), before + 1);
    // Laid out as if item by item: captions line up, hidden items give their place up.
    auto caption = [&](const char* aName) { return control.item(aName)->captionLabel(); };
    EXPECT_EQ(caption("li2_0")->width(), caption("li2_11")->sizeHint().width());
    EXPECT_EQ(caption("li0_0")->width(), caption("li1_11")->width());
    auto y = [&](const char* aName) { return control.item(aName)->frame()->y(); };
    EXPECT_EQ(y("li2_4") - y("li2_2"), y("li2_2") - y("li2_1"));
    EXPECT_LT(control.item("li0_0")->frame()->y(), control.item("li1_0")->frame()->y());
  }
}

// Whatever reads the sizes of a control not yet shown (a parent's layout,
// a scroll area sizing its page) gets them laid out first, and only once.
TEST(LayoutControl, SizesReadBeforeTheControlIsShownAreLaidOutFirst) {
  const struct {
    const char* Read;
    QSize (*Size)(const LayoutControl&);
  } reads[] = {
      {"sizeHint", [](const LayoutControl& aControl) { return aControl.sizeHint(); }},
      {"minimumSizeHint", [](const LayoutControl& aControl) { return aControl.minimumSizeHint(); }},
      {"contentSize", [](const LayoutControl& aControl) { return aControl.contentSize(); }},
      {"heightForWidth", [](const LayoutControl& aControl) { return QSize(300, aControl.heightForWidth(300)); }},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.Read);
    LayoutControl control(nullptr, "lctrlEarly");
    LayoutGroup* group = control.root().addGroup("lgValues", "Values", Orientation::Vertical);
    LayoutItem* age = group->addItem("liAge", "Age", new QLineEdit);
    LayoutItem* retire = group->addItem("liRetirementAge", "Retirement Age", new QLineEdit);
    group->addLabel("llNote", "A note long enough to wrap onto a second line in a narrow page");
    EXPECT_EQ(control.relayoutCount(), 0);
    const QSize first = r.Size(control);
    EXPECT_EQ(control.relayoutCount(), 1);
    EXPECT_EQ(age->captionLabel()->width(), retire->captionLabel()->width());
    EXPECT_EQ(r.Size(control), first);
    EXPECT_EQ(control.relayoutCount(), 1);  // nothing changed since
    control.show();
    DrainQueuedCalls();
    EXPECT_EQ(control.relayoutCount(), 1);
    // Hidden again, a change waits for the next read, which sees it.
    const QSize shown = control.sizeHint();
    control.hide();
    retire->setCaption("Age at the start of the first retirement year");
    EXPECT_EQ(control.relayoutCount(), 1);
    EXPECT_GT(control.sizeHint().width(), shown.width());
    EXPECT_EQ(control.relayoutCount(), 2);
    EXPECT_EQ(age->captionLabel()->width(), retire->captionLabel()->width());
  }
}

// Tab walks a page's controls in the order of their rows, also a control the
// page made before others; a control made for its row joins it without
// leaving the page's window, whose whole focus chain Qt would walk to take
// it out (for each row, so filling a page grew with the square of its controls).
TEST(LayoutControl, TabFollowsTheRowsAndAControlMadeForItsRowStaysInItsWindow) {
  struct WindowAtMove : QObject {
    QWidget* Window = nullptr;
    bool eventFilter(QObject* aObject, QEvent* aEvent) override {
      if (aEvent->type() == QEvent::ParentChange) Window = static_cast<QWidget*>(aObject)->window();
      return false;
    }
  };
  auto named = [](QWidget* aWidget, const char* aName) {
    aWidget->setObjectName(aName);
    return aWidget;
  };
  for (const bool shownFirst : {false, true}) {
    SCOPED_TRACE(shownFirst ? "page shown while filled" : "page filled before it is shown");
    QWidget page;
    auto* control = new LayoutControl(&page, "lctrlTab");
    (new QVBoxLayout(&page))->addWidget(control);
    if (shownFirst) page.show();
    LayoutGroup* values = control->root().addGroup("lgValues", "Values", Orientation::Vertical);
    QWidget* early = named(new QLineEdit(&page), "early");  // made first, placed last
    QWidget* first = named(new QLineEdit(&page), "first");
    WindowAtMove watch;
    first->installEventFilter(&watch);
    values->addItem("liFirst", "First", first);
    EXPECT_EQ(watch.Window, &page);
    values->addItem("liSpin", "Spin", named(new QSpinBox(&page), "spin"));
    LayoutGroup* more = control->root().addGroup("lgMore", "More", Orientation::Horizontal);
    QWidget* beforeGroup = named(new QLineEdit(&page), "beforeGroup");  // made before the group's own controls
    more->setExpandable(true);
    more->addCheckBox("lcbCheck", "Check");
    more->addItem("liBeforeGroup", "Before", beforeGroup);
    // A holder made after the list it holds, with a button made after both.
    QWidget* list = named(new QComboBox(&page), "list");
    auto* holder = new QWidget(&page);
    (new QHBoxLayout(holder))->addWidget(list);
    holder->layout()->addWidget(named(new QToolButton(holder), "edit"));
    values->addItem("liList", "List", holder);
    values->addItem("liEarly", "Early", early);
    values->addItem("liLoose", "Loose", named(new QLineEdit, "loose"));  // made without a parent
    page.show();
    DrainQueuedCalls();
    // (The groups' expand buttons, hidden until a group is expandable, keep their places.)
    QStringList order;
    for (QWidget* w = page.nextInFocusChain(); w != &page; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith("qt_")) order << w->objectName();
    EXPECT_EQ(order.join(' ').toStdString(),
              "Expand lgValuesExpand first spin lgMoreExpand lcbCheckControl beforeGroup edit list early loose");
  }
}

TEST(LayoutControl, ABlockedItemRestoresItsStateWithoutAClick) {
  Page page;
  LayoutItem* monthly = page.Control.item("lrbMonthly");
  LayoutItem* annual = page.Control.item("lrbAnnual");
  QSignalSpy monthlyClicks(monthly, &LayoutItem::clicked);
  QSignalSpy annualClicks(annual, &LayoutItem::clicked);
  annual->setClickBlocked(true);
  annual->setChecked(true);
  annual->setClickBlocked(false);
  EXPECT_TRUE(annual->isChecked());
  EXPECT_EQ(annualClicks.count(), 0);
  // A real click checks the other radio of the group and reports only that one.
  QTest::mouseClick(monthly->control(), Qt::LeftButton, {}, QPoint(6, monthly->control()->height() / 2));
  EXPECT_TRUE(monthly->isChecked());
  EXPECT_FALSE(annual->isChecked());
  EXPECT_EQ(monthlyClicks.count(), 1);
  EXPECT_EQ(annualClicks.count(), 0);

  LayoutItem* check = page.Other->addCheckBox("lcbDebug", "Load Debug Pages");
  QSignalSpy checkClicks(check, &LayoutItem::clicked);
  check->setChecked(true);
  EXPECT_EQ(checkClicks.count(), 1);
  EXPECT_THROW(page.Control.item("liRate")->setChecked(true), EKIVUException);
}

TEST(LayoutControl, LabelMarkupBecomesBoldTextAndLinksWithEverythingElseLiteral) {
  const struct {
    const char* Markup;
    const char* Html;
  } cases[] = {
      {"[B]Note:[/B] values", "<b>Note:</b> values"},
      {"see [url=https://example.org/a?b=1&c=2]the site[/URL]",
       "see <a href=\"https://example.org/a?b=1&amp;c=2\">the site</a>"},
      {"<i>not a tag</i> & [X]", "&lt;i&gt;not a tag&lt;/i&gt; &amp; [X]"},
      {"[URL=\"><script>]x[/URL]", "<a href=\"&quot;&gt;&lt;script&gt;\">x</a>"},
  };
  for (const auto& c : cases) EXPECT_EQ(LayoutMarkupToHtml(c.Markup), c.Html) << c.Markup;

  Page page;
  LayoutItem* label = page.Other->addLabel("llNote", "[URL=plan:7]Open plan[/URL]");
  QSignalSpy links(label, &LayoutItem::linkActivated);
  emit static_cast<QLabel*>(label->control())->linkActivated("plan:7");
  ASSERT_EQ(links.count(), 1);
  EXPECT_EQ(links[0][1].toString(), "plan:7");
}

TEST(LayoutControl, TabbedAndExpandableGroups) {
  LayoutControl control(nullptr, "lctrlChart");
  LayoutGroup* tabs = control.root().addGroup("lgTabs", "", Orientation::Tabbed);
  tabs->addGroup("lgChart", "Chart", Orientation::Vertical)->addItem("liChart", "", new QWidget);
  LayoutGroup* grid = tabs->addGroup("lgGrid", "Grid", Orientation::Vertical);
  grid->addItem("liGrid", "", new QWidget);
  QSignalSpy changed(tabs, &LayoutGroup::tabChanged);
  tabs->setCurrentTab(1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][1].toInt(), 1);
  auto* tabWidget = control.findChild<QTabWidget*>("lgTabsTabs");
  ASSERT_NE(tabWidget, nullptr);
  grid->setCaption("Values");
  EXPECT_EQ(tabWidget->tabText(1), "Values");
  grid->setVisible(false);
  EXPECT_FALSE(tabWidget->isTabVisible(1));
  EXPECT_THROW(tabs->setCurrentTab(2), EKIVUException);

  LayoutGroup* more = control.root().addGroup("lgMore", "More", Orientation::Horizontal);
  more->addItem("liMore", "More", new QLineEdit);
  more->setExpandable(true);
  control.show();
  DrainQueuedCalls();
  QSignalSpy expanded(more, &LayoutGroup::expandedChanged);
  QTest::mouseClick(control.findChild<QWidget*>("lgMoreExpand"), Qt::LeftButton);
  EXPECT_FALSE(more->isExpanded());
  EXPECT_FALSE(control.item("liMore")->control()->isVisible());
  EXPECT_EQ(expanded.count(), 1);
}

TEST(LayoutControl, MovingAndFindingItems) {
  Page page;
  LayoutItem* rate = page.Control.item("liRate");
  page.Control.moveItem(rate, page.Values, 1);
  EXPECT_EQ(rate->parentGroup(), page.Values);
  EXPECT_EQ(page.Values->indexOf(rate), 1);
  DrainQueuedCalls();
  EXPECT_LT(rate->frame()->y(), page.Frame("liRetirementAge")->y());
  EXPECT_EQ(page.Control.itemForControl(rate->control()), rate);
  EXPECT_EQ(page.Control.itemForControl(page.Values->frame()), nullptr);
  EXPECT_EQ(page.Control.item("LIRATE"), rate);  // names ignore case

  // Bad requests name what was asked.
  LayoutControl other(nullptr, "lctrlOther");
  LayoutGroup* foreign = other.root().addGroup("lgForeign", "", Orientation::Vertical);
  auto message = [](auto&& aCall) {
    try {
      aCall();
    } catch (const EKIVUException& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message([&] { page.Control.moveItem(rate, foreign, 0); }).find("lgForeign"), std::string::npos);
  EXPECT_NE(message([&] { page.Control.item("liMissing"); }).find("liMissing"), std::string::npos);
  EXPECT_NE(message([&] { page.Control.group("lgMissing"); }).find("lgMissing"), std::string::npos);
  EXPECT_NE(message([&] { page.Control.group("liRate"); }).find("liRate"), std::string::npos);
  EXPECT_NE(message([&] { page.Values->addItem("liAge", "Again", new QLineEdit); }).find("liAge"),
            std::string::npos);
  EXPECT_THROW(other.endUpdate(), EKIVUException);
  EXPECT_EQ(rate->parentGroup(), page.Values);
  // A group moves with what it holds, but never into itself.
  LayoutGroup* box = page.Control.root().addGroup("lgBox", "", Orientation::Vertical);
  LayoutGroup* inner = box->addGroup("lgInner", "", Orientation::Vertical);
  page.Control.moveItem(box, page.Values, 0);
  EXPECT_EQ(box->parentGroup(), page.Values);
  EXPECT_EQ(page.Values->indexOf(box), 0);
  EXPECT_NE(message([&] { page.Control.moveItem(box, inner, 0); }).find("lgBox"), std::string::npos);
  EXPECT_NE(message([&] { page.Control.moveItem(box, box, 0); }).find("lgBox"), std::string::npos);
  EXPECT_EQ(box->parentGroup(), page.Values);
}

TEST(LayoutControl, ContentSizeFollowsWhatIsVisible) {
  Page page;
  const QSize full = page.Control.contentSize();
  page.Other->setVisible(false);
  EXPECT_LT(page.Control.contentSize().height(), full.height());
}

}  // namespace
}  // namespace kivu::kui

namespace kivu::kui {
namespace {

TEST(LayoutControl, TheLookAndFeelSetsCaptionFontsAlsoOfLaterItems) {
  Page page;
  TLayoutLookAndFeel look;
  look.GroupFont.setPointSize(15);
  look.ItemFont.setPointSize(11);
  look.ItemTextColor = QColor(0x33, 0x66, 0x99);
  page.Control.setLookAndFeel(look);
  EXPECT_EQ(page.Control.item("liAge")->captionLabel()->font().pointSize(), 11);
  EXPECT_EQ(page.Control.item("liAge")->captionLabel()->palette().color(QPalette::WindowText), look.ItemTextColor);
  EXPECT_EQ(page.Control.item("lrbMonthly")->control()->font().pointSize(), 11);
  EXPECT_EQ(page.Control.item("liAge")->control()->font().pointSize(), QFont().pointSize());  // editors keep theirs
  EXPECT_EQ(page.Values->frame()->findChild<QLabel*>("lgValuesCaption")->font().pointSize(), 15);
  LayoutItem* later = page.Other->addItem("liLater", "Later", new QLineEdit);
  EXPECT_EQ(later->captionLabel()->font().pointSize(), 11);
}

}  // namespace
}  // namespace kivu::kui
