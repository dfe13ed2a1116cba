#include "data/backup_rotation.h"

#include <sys/stat.h>

#include "data/backup_files.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

bool Exists(const std::string& aPath) {
  struct stat st{};
  return ::lstat(aPath.c_str(), &st) == 0;
}

void CheckOurs(const std::string& aPath) {
  struct stat st{};
  if (::lstat(aPath.c_str(), &st) != 0) return;
  if (!S_ISREG(st.st_mode) || !IsOurBackupFile(aPath))
    throw ERotationRefused("The file \"" + aPath +
                           "\" is not a backup of this program. The numbered copies were left as they are.");
}

}  // namespace

std::vector<TJournalOp> PlanRotation(const std::string& aFile, int aCount, bool aLinkFile) {
  std::vector<TJournalOp> ops;
  if (aCount < 1) aCount = 1;
  const std::string copy1 = NumberedCopyName(aFile, 1);
  const bool fileIsCopy1 = SameText(copy1, aFile);
  const bool fileThere = Exists(aFile);
  if (!fileThere) return ops;  // nothing to keep a copy of
  if (!fileIsCopy1 && fileThere && !aLinkFile) CheckOurs(aFile);
  for (int n = 1; n <= aCount; ++n) CheckOurs(NumberedCopyName(aFile, n));
  if (Exists(NumberedCopyName(aFile, aCount))) ops.push_back({TJournalOp::okDelete, NumberedCopyName(aFile, aCount), {}});
  for (int n = aCount - 1; n >= 1; --n)
    if (Exists(NumberedCopyName(aFile, n)))
      ops.push_back({TJournalOp::okMove, NumberedCopyName(aFile, n), NumberedCopyName(aFile, n + 1)});
  if (!fileIsCopy1 && fileThere)
    ops.push_back({aLinkFile ? TJournalOp::okLink : TJournalOp::okMove, aFile, copy1});
  return ops;
}

}  // namespace kivu
