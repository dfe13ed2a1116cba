#pragma once
// The enumerations of an employer file. They are stored by ordinal, so
// readers go through ReadEnum.
#include "shared/enum_info.h"

namespace kivu {

enum TEmployerEditorMode { eemSimple, eemAdvanced };
enum TERRetirePlanType { eptTSA, ept457 };
enum TWithholdingTable { wtWeekly, wtBiWeekly, wtSemiMonthly, wtQuadWeekly, wtMonthly, wtAnnual, wtCustom };
enum TContribMethod { cmPercent, cmDollar, cmDollarAndPercent, cmPensionPlan, cmNone };
enum TEEContribMethod { ecmDollar, ecmPercent };
enum TSummerPaySubtractMethod { spsmPercent, spsmDollar };
enum TLocalTaxMethod {
  ltmNone,
  ltmDollar,
  ltmPercentOfGross,
  ltmPercentOfState,
  ltmPercentOfFed,
  ltmYonkersRes,
  ltmYonkersNonres,
  ltmNYCRes,
  ltmPercentOfStateTaxable
};

KIVU_DECLARE_ENUM_INFO(TEmployerEditorMode)
KIVU_DECLARE_ENUM_INFO(TERRetirePlanType)
KIVU_DECLARE_ENUM_INFO(TWithholdingTable)
KIVU_DECLARE_ENUM_INFO(TContribMethod)
KIVU_DECLARE_ENUM_INFO(TEEContribMethod)
KIVU_DECLARE_ENUM_INFO(TSummerPaySubtractMethod)
KIVU_DECLARE_ENUM_INFO(TLocalTaxMethod)

}  // namespace kivu
