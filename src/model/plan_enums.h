#pragma once
// The enumerations of the plan catalogue. Each is stored as one byte; a value
// read from a container record is kept as read even outside the enumeration,
// so the underlying type is a full byte.
#include <cstdint>

#include "shared/enum_info.h"
#include "shared/enum_set.h"

namespace kivu {

enum TPensionPlanType : std::uint8_t { pptNone = 0, pptDB = 1, pptDC = 2 };
enum TPensionPlanCountry : std::uint8_t { ppcUS = 0, ppcCanada = 1 };
enum TPensionPlanCategory : std::uint8_t {
  ppcState = 0,
  ppcRegionalPublic = 1,
  pccFederal = 2,
  ppcPrivate = 3,
  ppcGeneric = 4
};
enum TPensionPlanDataSource : std::uint8_t { ppdsDB = 0, ppdsFile = 1 };
enum TGroupItemType : std::uint8_t { gitGroup = 0, gitPlan = 1 };

// The tables of the plan enumerations; read stored ordinals with ReadEnum<T>,
// which brings a number from INI text into range (out of range: the first
// value).
KIVU_DECLARE_ENUM_INFO(TPensionPlanType)
KIVU_DECLARE_ENUM_INFO(TPensionPlanCountry)
KIVU_DECLARE_ENUM_INFO(TPensionPlanCategory)
KIVU_DECLARE_ENUM_INFO(TPensionPlanDataSource)
KIVU_DECLARE_ENUM_INFO(TGroupItemType)

using TPensionPlanCountrySet = TEnumSet<TPensionPlanCountry>;

}  // namespace kivu
