#pragma once
// Enumerations of the machine and system settings, each with its table.
#include "shared/enum_info.h"
#include "shared/fb_lib_file_type.h"

namespace kivu {

// Display names "Local", "Remote" (list "text"); descriptive names "Local DB",
// "Remote DB" (list "descrip"), also the registry subkeys.
enum TDBConnType : int { dbctLocal, dbctRemote };
KIVU_DECLARE_ENUM_INFO(TDBConnType)

// The kind of support database a data module asks to connect.
enum TKIVUDBConnType : int {
  tdbctTaxes,
  tdbctPension,
  tdbctReports,
  tdbctAssetAlloc,
  tdbctOther1,
  tdbctOther2,
  tdbctLanguages,
};
KIVU_DECLARE_ENUM_INFO(TKIVUDBConnType)

// What happens to a crash report; out of range reads as braPrompt.
enum TBugReportAction : int { braDoNotSend, braPrompt, braAutomaticallySend };
KIVU_DECLARE_ENUM_INFO(TBugReportAction)

enum TClientEditDisplayMode : int { cedmSimple, cedmDetail };
KIVU_DECLARE_ENUM_INFO(TClientEditDisplayMode)

// The Firebird client library generation; out of range reads as flft12.
KIVU_DECLARE_ENUM_INFO(TFBLibFileType)

}  // namespace kivu
