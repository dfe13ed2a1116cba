#include "gap_core/scenarios/scenario_data_types.h"

#include <array>

namespace kivu {
namespace {

constexpr TRetireScenarioDataKind F = rsdkFloat;
constexpr TRetireScenarioDataKind I = rsdkInteger;
constexpr TRetireScenarioDataKind B = rsdkBool;
constexpr TRetireScenarioDataKind V = rsdkVariant;
constexpr TRetireScenarioDataKind S = rsdkString;
constexpr TScenarioItemType Std = sitStandard;
constexpr TScenarioItemType Act = sitAccount;
constexpr TScenarioItemType Prm = sitCustomPrompt;
constexpr TClientSpouse Cl = csClient;
constexpr TClientSpouse Sp = csSpouse;

// One row per ordinal, in ordinal order.
constexpr std::array<TScenarioDataTypeInfo, kScenarioDataTypeCount> kTypes = {{
    {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl},  // 0-4
    {I, Std, Cl}, {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl},  // 5-9
    {F, Std, Cl}, {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {I, Std, Cl},  // 10-14
    {I, Std, Sp}, {I, Std, Sp}, {F, Std, Sp}, {F, Std, Sp}, {F, Std, Sp},  // 15-19
    {F, Std, Sp}, {I, Std, Sp}, {F, Std, Sp}, {F, Std, Sp}, {I, Std, Sp},  // 20-24
    {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Act, Cl},  // 25-29
    {F, Act, Cl}, {F, Act, Cl}, {F, Act, Cl}, {F, Act, Cl}, {F, Std, Cl},  // 30-34
    {F, Std, Sp}, {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl}, {F, Std, Cl},  // 35-39
    {F, Std, Cl}, {F, Std, Cl}, {F, Std, Sp}, {F, Std, Sp}, {F, Std, Cl},  // 40-44
    {F, Std, Cl}, {F, Std, Cl}, {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl},  // 45-49
    {F, Std, Sp}, {F, Std, Sp}, {F, Std, Sp}, {I, Std, Sp}, {F, Std, Sp},  // 50-54
    {F, Std, Sp}, {F, Std, Cl}, {I, Std, Cl}, {F, Std, Cl}, {I, Std, Cl},  // 55-59
    {F, Std, Sp}, {I, Std, Sp}, {F, Std, Sp}, {I, Std, Sp}, {F, Std, Cl},  // 60-64
    {F, Std, Sp}, {B, Act, Cl}, {I, Std, Cl}, {F, Std, Cl}, {F, Std, Cl},  // 65-69
    {F, Std, Cl}, {F, Std, Cl}, {I, Std, Cl}, {I, Std, Cl}, {F, Std, Cl},  // 70-74
    {I, Std, Cl}, {F, Std, Cl}, {I, Std, Cl}, {F, Std, Cl}, {I, Std, Sp},  // 75-79
    {F, Std, Sp}, {I, Std, Sp}, {F, Std, Sp}, {B, Act, Cl}, {I, Act, Cl},  // 80-84
    {F, Act, Cl}, {I, Act, Cl}, {F, Act, Cl}, {I, Act, Cl}, {I, Std, Cl},  // 85-89
    {I, Std, Cl}, {I, Std, Sp}, {I, Std, Sp}, {V, Prm, Cl}, {V, Prm, Sp},  // 90-94
    {B, Act, Cl}, {B, Act, Cl}, {S, Act, Cl},                              // 95-97
}};

bool InRange(TRetireScenarioDataType aType, int aLow, int aHigh) { return aType >= aLow && aType <= aHigh; }

}  // namespace

TRetireScenarioDataTypeSet TRetireScenarioDataTypeSet::Range(TRetireScenarioDataType aLow,
                                                             TRetireScenarioDataType aHigh) {
  TRetireScenarioDataTypeSet set;
  for (int t = aLow; t <= aHigh; ++t) set.Include(static_cast<TRetireScenarioDataType>(t));
  return set;
}

const TScenarioDataTypeInfo& ScenarioDataTypeInfo(TRetireScenarioDataType aType) {
  return kTypes.at(static_cast<std::size_t>(aType));
}

bool IsScenarioPlanType(TRetireScenarioDataType aType) {
  return InRange(aType, 8, 14) || InRange(aType, 18, 24) || InRange(aType, 44, 63) || InRange(aType, 75, 82) ||
         InRange(aType, 89, 94);
}

bool IsScenarioRothType(TRetireScenarioDataType aType) {
  return InRange(aType, 44, 55) || aType == rsdtClientDCRothPayoutDollar || aType == rsdtClientDCRothPayoutTSPAnnuity ||
         aType == rsdtSpouseDCRothPayoutDollar || aType == rsdtSpouseDCRothPayoutTSPAnnuity ||
         aType == rsdtClientDCRothAnnuityReduceMethod || aType == rsdtClientDCRothAnnuityReduceValue ||
         aType == rsdtSpouseDCRothAnnuityReduceMethod || aType == rsdtSpouseDCRothAnnuityReduceValue ||
         aType == rsdtClientDCRothContribMethod || aType == rsdtSpouseDCRothContribMethod;
}

bool IsScenarioDBType(TRetireScenarioDataType aType) {
  return aType == rsdtClientDBOption || aType == rsdtSpouseDBOption || aType == rsdtClientDBCustomField ||
         aType == rsdtSpouseDBCustomField;
}

}  // namespace kivu
