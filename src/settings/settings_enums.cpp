#include "settings/settings_enums.h"

namespace kivu {

namespace {
constexpr std::string_view kConnTypeTextLists[] = {"text", "descrip"};
}

KIVU_ENUM_TABLE(TDBConnType, kConnTypeTextLists, KIVU_ENUM_MEMBER(dbctLocal, "Local", "Local DB"),
                KIVU_ENUM_MEMBER(dbctRemote, "Remote", "Remote DB"))

KIVU_ENUM_TABLE(TKIVUDBConnType, kEnumNoTexts, KIVU_ENUM_MEMBER(tdbctTaxes), KIVU_ENUM_MEMBER(tdbctPension),
                KIVU_ENUM_MEMBER(tdbctReports), KIVU_ENUM_MEMBER(tdbctAssetAlloc), KIVU_ENUM_MEMBER(tdbctOther1),
                KIVU_ENUM_MEMBER(tdbctOther2), KIVU_ENUM_MEMBER(tdbctLanguages))

KIVU_ENUM_TABLE_WITH_DEFAULT(TBugReportAction, braPrompt, kEnumNoTexts, KIVU_ENUM_MEMBER(braDoNotSend),
                             KIVU_ENUM_MEMBER(braPrompt), KIVU_ENUM_MEMBER(braAutomaticallySend))

KIVU_ENUM_TABLE(TClientEditDisplayMode, kEnumNoTexts, KIVU_ENUM_MEMBER(cedmSimple), KIVU_ENUM_MEMBER(cedmDetail))

KIVU_ENUM_TABLE_WITH_DEFAULT(TFBLibFileType, flft12, kEnumNoTexts, KIVU_ENUM_MEMBER(flft10),
                             KIVU_ENUM_MEMBER(flft12))

}  // namespace kivu
