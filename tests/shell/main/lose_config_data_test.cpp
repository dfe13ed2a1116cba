#include "shell/main/lose_config_data.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kivu {
namespace {

TEST(LoseConfigData, TypedLettersBecomeCapitalsAndOnlyYesEnablesLosing) {
  struct TCase {
    const char* Typed;
    const char* Shown;
    bool Enabled;
  } cases[] = {{"yes", "YES", true}, {"ye", "YE", false}, {"yEsno", "YES", true}, {"no", "NO", false}};
  for (const TCase& c : cases) {
    TfrmLoseConfigData dialog;
    EXPECT_EQ(dialog.windowTitle(), "Lose Configuration Data");
    dialog.show();
    EXPECT_FALSE(dialog.LoseButton()->isEnabled());
    EXPECT_TRUE(dialog.KeepButton()->isDefault());
    QTest::keyClicks(dialog.Edit(), c.Typed);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.Edit()->text().toStdString(), c.Shown) << c.Typed;
    EXPECT_EQ(dialog.LoseButton()->isEnabled(), c.Enabled) << c.Typed;
    EXPECT_EQ(dialog.LoseButton()->text(), "&Lose Config Data");
  }
}

TEST(LoseConfigData, LoseAnswersLoseAndKeepDoesNot) {
  for (bool lose : {true, false}) {
    TfrmLoseConfigData dialog;
    QMetaObject::invokeMethod(
        &dialog,
        [&] {
          QTest::keyClicks(dialog.Edit(), "yes");
          QTest::mouseClick(lose ? dialog.LoseButton() : dialog.KeepButton(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    const TModalResult result = dialog.ShowModal();
    EXPECT_EQ(result, lose ? mrOk : mrCancel);
    EXPECT_EQ(dialog.LoseData(), lose);
  }
  // Without Shift and Ctrl held nothing is asked.
  EXPECT_FALSE(AskLoseConfigData());
}

}  // namespace
}  // namespace kivu
