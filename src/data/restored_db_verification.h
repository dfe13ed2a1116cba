#pragma once
// The test a restored database file must pass before any job counts it as
// good: the restore's closing line and no "ERROR:" line, a header that says
// online, a clean validation, and every table's count equal to the backup's.
#include <string>

#include "db/access/fb_services.h"

namespace kivu {

struct TRestoreVerification {
  bool Passed = false;
  std::string Reason;  // why it failed, in the program's words
  bool OlderFormat = false;  // the file has an on-disk structure this engine cannot open
};

// aRestoreRun: the restore's output, or null for a database file that was
// not made by the restore service (then only the header and validation
// decide). aBackupCounts: the backup's counts, or null when none are known.
TRestoreVerification VerifyRestoredDatabase(const TFBServiceParams& aParams, const std::string& aDatabase,
                                            const TFBServiceRun* aRestoreRun, const TTableCounts* aBackupCounts);

// The message for a file of an older on-disk structure.
extern const char* const kOlderFormatMessage;

}  // namespace kivu
