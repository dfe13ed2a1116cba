// The "Print File Directory" dialog: the folder set is the folder read, the
// filter pairs fill the file-type list, and the list shows only when asked.
#include "ui/report_centre/select_files_dir.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

namespace kivu {
namespace {

TEST(PrintFilesDirDialog, DirectoryFilterAndFileTypes) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("Reports"));
  const QString reports = QDir(folder.path()).filePath("Reports");
  TfrmPrintFilesDir dialog;
  EXPECT_EQ(dialog.windowTitle(), "Print File Directory");
  dialog.SetDirectory(reports);
  EXPECT_EQ(dialog.Directory(), QDir(reports).absolutePath());
  dialog.SetFilter("PDF File (*.PDF)|*.PDF|Text (*.TXT)|*.TXT|");
  ASSERT_EQ(dialog.cbFileType->count(), 2);
  EXPECT_EQ(dialog.cbFileType->itemText(1), "Text (*.TXT)");
  dialog.SetFilterIndex(1);
  EXPECT_EQ(dialog.FilterIndex(), 1);
  dialog.SetFilterIndex(5);  // out of range: unchanged
  EXPECT_EQ(dialog.FilterIndex(), 1);
  EXPECT_TRUE(dialog.cbFileType->isHidden());
  dialog.SetIncludeFileTypes(true);
  EXPECT_FALSE(dialog.cbFileType->isHidden());
}

}  // namespace
}  // namespace kivu
