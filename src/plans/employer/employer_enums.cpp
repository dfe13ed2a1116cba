#include "plans/employer/employer_enums.h"

namespace kivu {

KIVU_ENUM_TABLE(TEmployerEditorMode, kEnumNoTexts, KIVU_ENUM_MEMBER(eemSimple), KIVU_ENUM_MEMBER(eemAdvanced))

KIVU_ENUM_TABLE(TERRetirePlanType, kEnumNoTexts, KIVU_ENUM_MEMBER(eptTSA), KIVU_ENUM_MEMBER(ept457))

KIVU_ENUM_TABLE(TWithholdingTable, kEnumNoTexts,
    KIVU_ENUM_MEMBER(wtWeekly),
    KIVU_ENUM_MEMBER(wtBiWeekly),
    KIVU_ENUM_MEMBER(wtSemiMonthly),
    KIVU_ENUM_MEMBER(wtQuadWeekly),
    KIVU_ENUM_MEMBER(wtMonthly),
    KIVU_ENUM_MEMBER(wtAnnual),
    KIVU_ENUM_MEMBER(wtCustom))

KIVU_ENUM_TABLE(TContribMethod, kEnumNoTexts,
    KIVU_ENUM_MEMBER(cmPercent),
    KIVU_ENUM_MEMBER(cmDollar),
    KIVU_ENUM_MEMBER(cmDollarAndPercent),
    KIVU_ENUM_MEMBER(cmPensionPlan),
    KIVU_ENUM_MEMBER(cmNone))

KIVU_ENUM_TABLE(TEEContribMethod, kEnumNoTexts, KIVU_ENUM_MEMBER(ecmDollar), KIVU_ENUM_MEMBER(ecmPercent))

KIVU_ENUM_TABLE(TSummerPaySubtractMethod, kEnumNoTexts, KIVU_ENUM_MEMBER(spsmPercent), KIVU_ENUM_MEMBER(spsmDollar))

KIVU_ENUM_TABLE(TLocalTaxMethod, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ltmNone),
    KIVU_ENUM_MEMBER(ltmDollar),
    KIVU_ENUM_MEMBER(ltmPercentOfGross),
    KIVU_ENUM_MEMBER(ltmPercentOfState),
    KIVU_ENUM_MEMBER(ltmPercentOfFed),
    KIVU_ENUM_MEMBER(ltmYonkersRes),
    KIVU_ENUM_MEMBER(ltmYonkersNonres),
    KIVU_ENUM_MEMBER(ltmNYCRes),
    KIVU_ENUM_MEMBER(ltmPercentOfStateTaxable))

}  // namespace kivu
