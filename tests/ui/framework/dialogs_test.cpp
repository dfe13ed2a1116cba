#include "ui/framework/dialogs.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/registry/registry.h"
#include "shared/rtl/exceptions.h"
#include "settings/system_setup.h"
#include "ui/framework/hint_controller.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/masked_edit.h"
#include "ui/framework/message_sink.h"

namespace kivu::kui {
namespace {

TEST(Dialogs, ScriptedDialogsAnswerInOrderAndAnUnexpectedOneIsReportedByItsText) {
  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Input, mrOk, QString("Scenario #2")});
  dialogs.expect({ScriptedDialogs::Kind::Message, mrYes, {}});
  EXPECT_EQ(Dialogs::current().inputBox("New Scenario", "Scenario Name", "Scenario #1"), QString("Scenario #2"));
  EXPECT_EQ(Dialogs::current().message("Delete the scenario?", {}, MsgIcon::Question, mbYes | mbNo, mbNo), mrYes);
  EXPECT_TRUE(dialogs.allAnswered());

  QStringList unexpected;
  dialogs.OnUnexpected = [&](const QString& aDescription) { unexpected << aDescription; };
  ShowMessage("The plan has no retirement date.");  // the message sink goes through the dialogs
  ASSERT_EQ(unexpected.size(), 1);
  EXPECT_TRUE(unexpected[0].contains("The plan has no retirement date.")) << unexpected[0].toStdString();

  dialogs.OnUnexpected = nullptr;
  ScriptedDialogs strict;  // the default raises, naming the dialog
  try {
    Dialogs::current().message("Overwrite the file?", {}, MsgIcon::Warning, mbYes | mbNo, mbNo);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("Overwrite the file?"), std::string::npos);
  }
}

TEST(Dialogs, FilterPairsBecomeQtNameFilters) {
  const struct {
    const char* Filter;
    QStringList Expected;
  } cases[] = {
      {"Excel (*.XLSX)|*.XLSX", {"Excel (*.XLSX)"}},
      {"Excel Files|*.XLS;*.XLSX|All Files|*.*", {"Excel Files (*.XLS *.XLSX)", "All Files (*.*)"}},
      {"PDF (*.pdf)|*.pdf|dangling", {"PDF (*.pdf)"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFilters(c.Filter), c.Expected) << c.Filter;

  ScriptedDialogs dialogs;
  dialogs.expect({ScriptedDialogs::Kind::Save, mrOk, QString("/tmp/budget.xlsx")});
  EXPECT_EQ(Dialogs::current().saveFile({"Export Budget", "Excel (*.XLSX)|*.XLSX", {}, "budget", "xlsx"}),
            QString("/tmp/budget.xlsx"));
  EXPECT_EQ(dialogs.shown(), QStringList({"Save: Excel (*.XLSX)"}));
}

// The Qt file dialog, answered inside its modal run: the style of the system
// setup is in force while it shows, the style before is back afterwards.
TEST(Dialogs, TheFileDialogIsQtsOwnWithoutTheLatestStyleAndTheStyleBeforeComesBack) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
  ResetRegistryStores();
  SetRegistryFileName(TRegRoot::CurrentUser, "");
  TSystemSetup setup;
  setup.SetUseLatestCommonDialogs(false);
  ASSERT_TRUE(TSystemSetup::LatestCommonDialogStyle());

  QtDialogs qt(&setup);
  QStringList filters;
  bool ownDialog = false, styleWhileShown = true;
  qt.Exec = [&](QDialog& aDialog) {
    auto& file = static_cast<QFileDialog&>(aDialog);
    filters = file.nameFilters();
    ownDialog = file.testOption(QFileDialog::DontUseNativeDialog);
    styleWhileShown = TSystemSetup::LatestCommonDialogStyle();
    file.selectFile(home.path() + "/budget.xlsx");
    return int(QDialog::Accepted);
  };
  const auto chosen = qt.saveFile({"Export Budget", "Excel (*.XLSX)|*.XLSX", home.path(), {}, {}});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_TRUE(chosen->endsWith("budget.xlsx"));
  EXPECT_EQ(filters, QStringList({"Excel (*.XLSX)"}));
  EXPECT_TRUE(ownDialog);
  EXPECT_FALSE(styleWhileShown);
  EXPECT_TRUE(TSystemSetup::LatestCommonDialogStyle());

  // Cancelled, and a failing run: the style is restored all the same.
  qt.Exec = [](QDialog&) { return int(QDialog::Rejected); };
  EXPECT_FALSE(qt.openFile({"Import", "Excel|*.XLS;*.XLSX", {}, {}, {}}).has_value());
  qt.Exec = [](QDialog&) -> int { throw EKIVUException("dialog failed"); };
  EXPECT_THROW(qt.openFile({}), EKIVUException);
  EXPECT_TRUE(TSystemSetup::LatestCommonDialogStyle());

  // Message and input boxes are the Qt ones, answered in their run.
  qt.Exec = [](QDialog& aDialog) {
    auto& box = static_cast<QMessageBox&>(aDialog);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    box.button(QMessageBox::Yes)->click();
    return 0;
  };
  EXPECT_EQ(qt.message("Replace?", "WQH", MsgIcon::Question, mbYes | mbNo, mbNo), mrYes);
  qt.Exec = [](QDialog& aDialog) {
    static_cast<QInputDialog&>(aDialog).setTextValue("Scenario #2");
    return int(QDialog::Accepted);
  };
  EXPECT_EQ(qt.inputBox("New Scenario", "Name", "Scenario #1"), QString("Scenario #2"));
  ResetRegistryStores();
  unsetenv("XDG_CONFIG_HOME");
}

TEST(HintController, CaptionAndTextSplitAtTheFirstBarFromTheSecondCharacter) {
  const struct {
    const char* Hint;
    const char* Caption;
    const char* Text;
  } cases[] = {
      {"Retirement Age|The age at which payments start", "Retirement Age", "The age at which payments start"},
      {"|x", "", "|x"},
      {"a|b|c", "a", "b|c"},
      {"no bar", "", "no bar"},
  };
  for (const auto& c : cases) {
    const HintParts parts = SplitHint(c.Hint);
    EXPECT_EQ(parts.Caption, c.Caption) << c.Hint;
    EXPECT_EQ(parts.Text, c.Text) << c.Hint;
  }

  HintController hints;
  hints.showControlHint("Retirement Age|The age at which payments start", {100, 100});
  EXPECT_TRUE(hints.isShowing());
  EXPECT_EQ(hints.captionLabel()->text(), "Retirement Age");
  EXPECT_EQ(hints.textLabel()->text(), "The age at which payments start");
  EXPECT_TRUE(hints.captionLabel()->font().bold());
  EXPECT_EQ(hints.hideTimer()->Interval(), 25000);
  hints.hideTimer()->Tick();
  EXPECT_FALSE(hints.isShowing());
}

TEST(HintController, AWideTextIsWrappedAt250ScaledPixels) {
  HintController hints;
  const QFontMetrics metrics(hints.textLabel()->font());
  QString wide;
  while (metrics.horizontalAdvance(wide) < 400) wide += "income ";
  EXPECT_EQ(hints.MaxWidthFor(wide, 1.0), 250);
  EXPECT_EQ(hints.MaxWidthFor(wide, 1.25), 313);
  EXPECT_EQ(hints.MaxWidthFor("short", 1.0), 0);
  hints.showHint("Title", wide, {0, 0});
  EXPECT_EQ(hints.textLabel()->maximumWidth(), 250);
  EXPECT_TRUE(hints.textLabel()->wordWrap());
}

TEST(MaskedEdit, TextsFromDataAreTakenLiterallyInAMask) {
  const MaskPattern survivor = MaskPattern().anyOf({"None", "50% (J+S)", "100% (J+S)"});
  const struct {
    const char* Entry;
    bool Accepted;
  } cases[] = {{"50% (J+S)", true}, {"50% (JJS)", false}, {"100% (J+S)", true}, {"None", true}, {".*", false},
               {"50% (J+S)x", false}};
  for (const auto& c : cases) EXPECT_EQ(survivor.matches(c.Entry), c.Accepted) << c.Entry;

  MaskedEdit edit;
  edit.setMask(MaskPattern().pattern("[0-9]{1,3}").literal("% (J+S)"));
  edit.setText("75% (J+S)");
  EXPECT_TRUE(edit.isComplete());
  edit.setText("75% (JJS)");
  EXPECT_FALSE(edit.isComplete());
}

}  // namespace
}  // namespace kivu::kui
