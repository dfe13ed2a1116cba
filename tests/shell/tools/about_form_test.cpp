// The About window alone, offscreen: "Pending..." and the disabled groups
// until UpdateControls, the header picture, the latest-changes view and the
// copy-version item.
#include "shell/tools/about_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "settings/sysinfo/system_info.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

using About = TfrmAboutKIVU;

TEST(AboutWindow, PendingUntilFilledAndOnlyTheHistoryOpenForUse) {
  About about(nullptr, nullptr);
  EXPECT_FALSE(about.HeaderPicture()->pixmap().isNull());
  for (const char* row : {"Computer Name", "Processor", "Version Number", "OpenGL Version", "Tax Files Last Updated"})
    EXPECT_EQ(about.Value(row), About::kPending) << row;
  EXPECT_EQ(about.Value("Product Name"), "Larvenne");
  EXPECT_TRUE(about.Group(About::agProgram)->isExpanded());
  for (About::TAboutGroup group : {About::agDatabase, About::agSystem, About::agSupport, About::agCommandLine,
                                   About::agVersionHistory})
    EXPECT_FALSE(about.Group(group)->isExpanded()) << group;
  EXPECT_FALSE(about.Group(About::agSystem)->frame()->isEnabled());
  EXPECT_TRUE(about.Group(About::agVersionHistory)->frame()->isEnabled());
  // Without a database the history stays empty and nothing is read.
  about.SetGroupExpanded(About::agVersionHistory, true);
  EXPECT_EQ(about.VersionLogReads(), 0);

  about.UpdateControls();
  EXPECT_TRUE(about.Group(About::agSystem)->frame()->isEnabled());
  EXPECT_EQ(about.Value("Available Disk Space"), "N/A");
  EXPECT_EQ(about.Value("Version Number").toStdString(), GetAppVersion());
  // No address set: the footer's links do nothing.
  EXPECT_FALSE(about.lblWebSite()->isEnabled());
  EXPECT_FALSE(about.lblEmail()->isEnabled());

  about.CopyVersionInfo();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), GetAppVersion());
}

TEST(AboutWindow, TheLatestChangesViewShowsReadmeFromTheProgramsFolder) {
  const QString readme = QCoreApplication::applicationDirPath() + "/Readme.txt";
  QFile::remove(readme);
  About about(nullptr, nullptr);
  about.resize(600, 700);
  about.show();
  about.UpdateControls();
  EXPECT_FALSE(about.btnViewReadme()->isEnabled());
  {
    QFile file(readme);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Latest changes\nline two\n");
  }
  about.UpdateControls();
  ASSERT_TRUE(about.btnViewReadme()->isEnabled());
  about.btnViewReadme()->click();
  EXPECT_TRUE(about.ReadmeView()->isVisible());
  EXPECT_TRUE(about.ReadmeView()->findChild<QPlainTextEdit*>("memReadme")->toPlainText().startsWith("Latest changes"));
  about.ReadmeView()->findChild<QPushButton*>("btnHideReadme")->click();
  EXPECT_FALSE(about.ReadmeView()->isVisible());
  QFile::remove(readme);
}

}  // namespace
}  // namespace kivu
