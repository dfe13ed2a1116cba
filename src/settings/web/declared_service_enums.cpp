#include "settings/web/declared_service_types.h"

namespace kivu {

KIVU_ENUM_TABLE(TTrainingClassListType, kEnumNoTexts, KIVU_ENUM_MEMBER(tcltAll),
                KIVU_ENUM_MEMBER(tcltWindows),
                KIVU_ENUM_MEMBER(tcltOnline))
KIVU_ENUM_TABLE(TTrainingClassType, kEnumNoTexts, KIVU_ENUM_MEMBER(tctKIVU),
                KIVU_ENUM_MEMBER(tctKIVUOnline))
KIVU_ENUM_TABLE(TTrainingMeetingType, kEnumNoTexts, KIVU_ENUM_MEMBER(tmtOnSite),
                KIVU_ENUM_MEMBER(tmtLiveMeeting))

}  // namespace kivu
