// Tables of the plan catalogue enumerations.
#include "model/plan_enums.h"

namespace kivu {

KIVU_ENUM_TABLE(TPensionPlanType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(pptNone),
    KIVU_ENUM_MEMBER(pptDB),
    KIVU_ENUM_MEMBER(pptDC))

KIVU_ENUM_TABLE(TPensionPlanCountry, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ppcUS),
    KIVU_ENUM_MEMBER(ppcCanada))

KIVU_ENUM_TABLE(TPensionPlanCategory, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ppcState),
    KIVU_ENUM_MEMBER(ppcRegionalPublic),
    KIVU_ENUM_MEMBER(pccFederal),
    KIVU_ENUM_MEMBER(ppcPrivate),
    KIVU_ENUM_MEMBER(ppcGeneric))

KIVU_ENUM_TABLE(TPensionPlanDataSource, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ppdsDB),
    KIVU_ENUM_MEMBER(ppdsFile))

KIVU_ENUM_TABLE(TGroupItemType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(gitGroup),
    KIVU_ENUM_MEMBER(gitPlan))

}  // namespace kivu
