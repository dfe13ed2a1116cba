#include "gap/input/frame/base_adv_pension.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include "gap/input/frame/frame_control.h"
#include "shared/rtl/exceptions.h"
#include "ui/grid/grid_model.h"
#include "ui/framework/popup_window.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu {
namespace {

struct TFoundError {
  QWidget* Control;
  TBadDataType Type;
  std::string Text;
};

// A page whose input check finds the errors it is given.
class TframeTestInput : public TframeBaseAdvPension {
public:
  TframeTestInput(QWidget* aOwner = nullptr, TRetireCalcs* aCalcs = nullptr, TdmFedPenData* aData = nullptr)
      : TframeBaseAdvPension(aOwner, aCalcs, aData) {
    resize(300, 120);
  }
  static std::string ClassGetCaption() { return "Test"; }
  static int ClassGetOrder() { return 50; }
  static const TFederalFrameClass& Class() {
    static const TFederalFrameClassOf<TframeTestInput> c("TframeTestInput");
    return c;
  }
  const TFederalFrameClass& PageClass() const override { return Class(); }
  void SaveData() override {}
  void AssignCalcValues() override { ++Assigned; }
  void LoadFinished() override { ++Finished; }
  void ClearDataErrors() override {
    TframeBaseAdvPension::ClearDataErrors();
    for (const TFoundError& e : Found) AddDataError(e.Control, e.Type, e.Text);
  }
  std::vector<TFoundError> Found;
  int Assigned = 0;
  int Finished = 0;
};

QRgb PixelAt(QWidget& aPage, int aX, int aY) { return aPage.grab().toImage().pixel(aX, aY); }

TEST(InputPageBase, NestedLoadsFinishOnceAndHoldBackChanges) {
  TframeTestInput page;
  EXPECT_FALSE(page.Loading());  // the constructor's count is back to 0
  int changes = 0;
  page.OnDataChanged = [&](TframeBaseAdvPension*, bool) { ++changes; };
  page.BeginLoad();
  page.BeginLoad();
  page.DoDataChanged(true);
  page.EndLoad();
  EXPECT_EQ(page.Finished, 0);
  EXPECT_TRUE(page.Loading());
  page.EndLoad();
  EXPECT_EQ(page.Finished, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(page.DataChanged());
  // The window may say it is loading.
  page.OnCheckDataLoading = [](TframeBaseAdvPension*, bool& aLoading) { aLoading = true; };
  page.DoDataChanged(true);
  EXPECT_EQ(changes, 0);
  page.OnCheckDataLoading = nullptr;
  page.DoDataChanged(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(page.Assigned, 1);
  EXPECT_TRUE(page.DataChanged());
}

TEST(InputPageBase, WarningsAndErrorsOutlineTheirEditors) {
  TframeTestInput page;
  auto* edit = new QLineEdit(&page);
  edit->setGeometry(20, 40, 100, 24);
  page.show();
  page.Found = {{edit, bdtWarning, "Check the date"}};
  EXPECT_TRUE(page.DataOkay());
  EXPECT_TRUE(page.btnErrors()->isVisibleTo(&page));
  ASSERT_EQ(page.FrameControls().Count(), 1);
  EXPECT_EQ(page.FrameControls().Items(0)->geometry(), edit->geometry());
  EXPECT_EQ(QColor(PixelAt(page, 20, 52)), QColor(Qt::yellow));  // the ring's left side
  EXPECT_NE(QColor(PixelAt(page, 60, 52)), QColor(Qt::yellow));  // the editor shows through

  page.Found = {{edit, bdtError, "Enter a date"}};
  page.LoadData();  // inputs unchecked again
  EXPECT_FALSE(page.DataOkay());
  ASSERT_EQ(page.FrameControls().Count(), 1);
  EXPECT_EQ(QColor(PixelAt(page, 119, 52)), QColor(Qt::red));
  EXPECT_NE(QColor(PixelAt(page, 60, 52)), QColor(Qt::red));

  // Without a control: the message and the button, no ring.
  page.Found = {{nullptr, bdtError, "No plan chosen"}};
  page.ClearDataErrors();
  EXPECT_EQ(page.FrameControls().Count(), 0);
  EXPECT_EQ(page.ErrorMsgs().Count(), 1);
  EXPECT_TRUE(page.btnErrors()->isVisibleTo(&page));
  EXPECT_NE(QColor(PixelAt(page, 20, 52)), QColor(Qt::red));
  page.ShowErrorMessages();
  ASSERT_NE(page.ErrorList(), nullptr);
  // The data input errors window with the page's messages, its right edge
  // at the button's and its top at the button's.
  TfrmErrorMsgs& list = *page.ErrorList();
  EXPECT_EQ(list.windowTitle(), "Data Input Errors");
  ASSERT_EQ(list.Model().rowCount(), 1);
  EXPECT_EQ(list.Model().index(0, TfrmErrorMsgs::clmDescription).data().toString(), "No plan chosen");
  EXPECT_EQ(list.Model().index(0, TfrmErrorMsgs::clmType).data().toString(), "Error");
  EXPECT_TRUE(list.isVisible());
  const QPoint button = page.btnErrors()->mapToGlobal(QPoint(page.btnErrors()->width(), 0));
  EXPECT_EQ(list.frameGeometry().right() + 1, button.x());
  EXPECT_EQ(list.frameGeometry().top(), button.y());

  // Another check finds other errors: the open list shows them.
  page.Found = {{nullptr, bdtError, "No plan chosen"}, {edit, bdtWarning, "Check the date"}};
  page.ClearDataErrors();
  kui::DrainQueuedCalls();
  ASSERT_NE(page.ErrorList(), nullptr);
  ASSERT_TRUE(page.ErrorList()->isVisible());
  const auto description = [&](int aRow) {
    return page.ErrorList()->Model().index(aRow, TfrmErrorMsgs::clmDescription).data().toString();
  };
  ASSERT_EQ(page.ErrorList()->Model().rowCount(), 2);
  EXPECT_EQ(description(1), "Check the date");
  page.Found = {{edit, bdtWarning, "Check the date"}};
  page.ClearDataErrors();
  kui::DrainQueuedCalls();
  ASSERT_NE(page.ErrorList(), nullptr);
  ASSERT_EQ(page.ErrorList()->Model().rowCount(), 1);
  EXPECT_EQ(description(0), "Check the date");

  // The error mended: the list naming it goes with the button.
  page.Found.clear();
  page.ClearDataErrors();
  kui::DrainQueuedCalls();
  EXPECT_TRUE(page.DataOkay());
  EXPECT_FALSE(page.btnErrors()->isVisibleTo(&page));
  EXPECT_TRUE(page.ErrorList() == nullptr || !page.ErrorList()->isVisible());
}

// The list is a window of its own: the page hidden (another page shown in
// its place), the list closes rather than lie over that page.
TEST(InputPageBase, TheErrorListClosesWithItsPage) {
  TframeTestInput page;
  page.show();
  page.Found = {{nullptr, bdtError, "No plan chosen"}};
  EXPECT_FALSE(page.DataOkay());
  page.ShowErrorMessages();
  ASSERT_NE(page.ErrorList(), nullptr);
  ASSERT_TRUE(page.ErrorList()->isVisible());
  page.hide();
  EXPECT_TRUE(page.ErrorList() == nullptr || !page.ErrorList()->isVisible());
}

TEST(InputPageBase, OutlineEndsAtTheParentsEdge) {
  TframeTestInput page;
  auto* group = new QWidget(&page);
  group->setGeometry(10, 30, 100, 60);
  auto* edit = new QLineEdit(group);
  edit->setGeometry(60, 10, 100, 24);  // reaches 60 pixels past the group's right edge
  page.show();
  page.Found = {{edit, bdtError, "Too long"}};
  EXPECT_FALSE(page.DataOkay());
  ASSERT_EQ(page.FrameControls().Count(), 1);
  EXPECT_EQ(page.FrameControls().Items(0)->geometry(), QRect(70, 40, 40, 24));
  EXPECT_EQ(QColor(PixelAt(page, 109, 52)), QColor(Qt::red));
  EXPECT_NE(QColor(PixelAt(page, 112, 52)), QColor(Qt::red));
}

TEST(InputPageBase, ErrorsButtonAndRequests) {
  TframeTestInput page;
  page.SetAllowViewErrorMsgs(false);
  page.AddDataError(nullptr, bdtError, "Hidden");
  EXPECT_FALSE(page.btnErrors()->isVisibleTo(&page));
  EXPECT_EQ(page.btnErrors()->text(), "View Error Messages");
  EXPECT_EQ(page.btnErrors()->width(), 127);

  std::string opened;
  page.OnEditSetup = [&](TframeBaseAdvPension*, const std::string& aName, const std::string&) { opened = aName; };
  page.DoEditSetup("", "");
  EXPECT_EQ(opened, "Gap Analysis:Calculator");
  page.DoEditSetup("Gap Analysis:Printing", "");
  EXPECT_EQ(opened, "Gap Analysis:Printing");
  try {
    page.EnableReport("x", {});
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "should not call base EnableReport");
  }
}

TEST(InputPageBase, RegistrySortsByOrderAndNamesDefaultToTheRole) {
  class TframeEarly : public TframeTestInput {
  public:
    using TframeTestInput::TframeTestInput;
    static int ClassGetOrder() { return 10; }
    static const TFederalFrameClass& Class() {
      static const TFederalFrameClassOf<TframeEarly> c("TframeEarly");
      return c;
    }
  };
  TframeBaseAdvPensionClasses registry;
  registry.Add(TframeTestInput::Class());
  registry.Add(TframeEarly::Class());
  registry.Add(TframeEarly::Class());
  ASSERT_EQ(registry.Count(), 2);
  EXPECT_EQ(registry.Items(0)->ClassName(), "TframeEarly");
  TframeTestInput page;
  EXPECT_TRUE(TframeTestInput::Class().IsInstance(&page));
  EXPECT_FALSE(TframeEarly::Class().IsInstance(&page));

  SetPersonFirstNameSource([](TClientSpouse aCS) { return aCS == csClient ? std::string("James") : std::string(); });
  EXPECT_EQ(TframeBaseAdvPension::GetPersonsFirstName(csClient), "James");
  EXPECT_EQ(TframeBaseAdvPension::GetPersonsFirstName(csSpouse), "Spouse");
  SetPersonFirstNameSource(nullptr);
  EXPECT_EQ(TframeBaseAdvPension::GetPersonsFirstName(csClient), "Client");
}

}  // namespace
}  // namespace kivu
