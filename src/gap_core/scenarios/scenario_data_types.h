#pragma once
// The values a what-if scenario can override: 98 data types, stored by
// ordinal (stored texts and the comparison report keep the ordinals, so the
// order never changes). Each type has a fixed value kind, item shape and
// person, and the editors name their types through the per-person lookup
// tables below.
#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "model/model_enums.h"

namespace kivu {

enum TRetireScenarioDataType : int {
  rsdtInflationBeforeReitre,
  rsdtInflationRetire,
  rsdtAdjIncome,
  rsdtRORSideFundPreRetire,
  rsdtRORSideFundRetire,
  rsdtClientRetireAge,
  rsdtClientRetireMonth,
  rsdtClientAdjLifeExpect,
  rsdtClientDCPreTaxContribDollar,
  rsdtClientDCPreTaxContribPercent,
  rsdtClientDCPreTaxAccumROR,  // 10
  rsdtClientDCPreTaxPayoutMethod,
  rsdtClientDCPreTaxRetireROR,
  rsdtClientDCPreTaxPayoutPercent,
  rsdtClientDBOption,
  rsdtSpouseRetireAge,
  rsdtSpouseRetireMonth,
  rsdtSpouseAdjLifeExpect,
  rsdtSpouseDCPreTaxContribDollar,
  rsdtSpouseDCPreTaxContribPercent,
  rsdtSpouseDCPreTaxAccumROR,  // 20
  rsdtSpouseDCPreTaxPayoutMethod,
  rsdtSpouseDCPreTaxRetireROR,
  rsdtSpouseDCPreTaxPayoutPercent,
  rsdtSpouseDBOption,
  rsdtDefaultCashActDistMethod,
  rsdtDefaultCashActDistROR,
  rsdtDefaultCashActDistPayoutPercent,
  rsdtDefaultCashActAccumROR,
  rsdtSavingsContribDollar,
  rsdtSavingsContribPercent,  // 30
  rsdtSavingsAccumROR,
  rsdtSavingsDistROR,
  rsdtSavingsDistPercent,
  rsdtClientSSValue,
  rsdtSpouseSSValue,
  rsdtClientSSScenario,
  rsdtIncomePercentFirst,
  rsdtIncomePercentBoth,
  rsdtIncomePercentSurvivor,
  rsdtClientLifeExpectAge,  // 40
  rsdtClientLifeExpectPercentile,
  rsdtSpouseLifeExpectAge,
  rsdtSpouseLifeExpectPercentile,
  rsdtClientDCRothContribDollar,
  rsdtClientDCRothContribPercent,
  rsdtClientDCRothAccumROR,
  rsdtClientDCRothPayoutMethod,
  rsdtClientDCRothRetireROR,
  rsdtClientDCRothPayoutPercent,
  rsdtSpouseDCRothContribDollar,  // 50
  rsdtSpouseDCRothContribPercent,
  rsdtSpouseDCRothAccumROR,
  rsdtSpouseDCRothPayoutMethod,
  rsdtSpouseDCRothRetireROR,
  rsdtSpouseDCRothPayoutPercent,
  rsdtClientDCPreTaxPayoutDollar,
  rsdtClientDCPreTaxPayoutTSPAnnuity,
  rsdtClientDCRothPayoutDollar,
  rsdtClientDCRothPayoutTSPAnnuity,
  rsdtSpouseDCPreTaxPayoutDollar,  // 60
  rsdtSpouseDCPreTaxPayoutTSPAnnuity,
  rsdtSpouseDCRothPayoutDollar,
  rsdtSpouseDCRothPayoutTSPAnnuity,
  rsdtClientSSStartAge,
  rsdtSpouseSSStartAge,
  radtSpecialExpenseActive,
  radtTaxFactorRate,
  radtFedTaxDeduduct,
  radtStateTaxDeduct,
  radtFlatTax,  // 70
  radtTaxDistThreshold,
  radtTaxFactorYear,
  radtDefaultCashActAnnuityReduceMethod,
  radtDefaultCashActAnnuityReduceValue,
  rsdtClientDCPreTaxAnnuityReduceMethod,
  rsdtClientDCPreTaxAnnuityReduceValue,
  rsdtClientDCRothAnnuityReduceMethod,
  rsdtClientDCRothAnnuityReduceValue,
  rsdtSpouseDCPreTaxAnnuityReduceMethod,
  rsdtSpouseDCPreTaxAnnuityReduceValue,  // 80
  rsdtSpouseDCRothAnnuityReduceMethod,
  rsdtSpouseDCRothAnnuityReduceValue,
  rsdtSavingsActive,
  rsdtSavingsPayoutMethod,
  rsdtSavingsDistDollar,
  rsdtSavingsPayoutAnnuityReduceMethod,
  rsdtSavingsPayoutAnnuityReduceValue,
  rsdtSavingsContribMethod,
  rsdtClientDCPreTaxContribMethod,
  rsdtClientDCRothContribMethod,  // 90
  rsdtSpouseDCPreTaxContribMethod,
  rsdtSpouseDCRothContribMethod,
  rsdtClientDBCustomField,
  rsdtSpouseDBCustomField,
  rsdtAnnuityActive,
  rsdtIULActive,
  rsdtIULScenario,
};

inline constexpr int kScenarioDataTypeCount = 98;
inline constexpr TRetireScenarioDataType kLastScenarioDataType = rsdtIULScenario;
static_assert(kLastScenarioDataType + 1 == kScenarioDataTypeCount);

enum TRetireScenarioDataKind : int { rsdkFloat, rsdkInteger, rsdkBool, rsdkVariant, rsdkString };
enum TScenarioItemType : int { sitStandard, sitAccount, sitCustomPrompt };
// The two accounts of a defined-contribution or TSP plan.
enum TSceanrioRetireActType : int { sratPreTax, sratRoth };

// A set of data types (13 bytes in the original layout; a bit per ordinal here).
class TRetireScenarioDataTypeSet {
public:
  TRetireScenarioDataTypeSet() = default;
  TRetireScenarioDataTypeSet(std::initializer_list<TRetireScenarioDataType> aTypes) {
    for (TRetireScenarioDataType t : aTypes) Include(t);
  }
  // Every type from aLow to aHigh.
  static TRetireScenarioDataTypeSet Range(TRetireScenarioDataType aLow, TRetireScenarioDataType aHigh);

  void Include(TRetireScenarioDataType aType) { FBits.set(static_cast<std::size_t>(aType)); }
  void Exclude(TRetireScenarioDataType aType) { FBits.reset(static_cast<std::size_t>(aType)); }
  bool Contains(TRetireScenarioDataType aType) const { return FBits.test(static_cast<std::size_t>(aType)); }
  bool IsEmpty() const { return FBits.none(); }
  int Count() const { return static_cast<int>(FBits.count()); }
  TRetireScenarioDataTypeSet& operator+=(const TRetireScenarioDataTypeSet& aOther) {
    FBits |= aOther.FBits;
    return *this;
  }
  friend TRetireScenarioDataTypeSet operator+(TRetireScenarioDataTypeSet a, const TRetireScenarioDataTypeSet& b) {
    return a += b;
  }
  friend TRetireScenarioDataTypeSet operator*(TRetireScenarioDataTypeSet a, const TRetireScenarioDataTypeSet& b) {
    a.FBits &= b.FBits;
    return a;
  }
  friend bool operator==(const TRetireScenarioDataTypeSet&, const TRetireScenarioDataTypeSet&) = default;

private:
  std::bitset<kScenarioDataTypeCount> FBits;
};

// The fixed properties of one data type.
struct TScenarioDataTypeInfo {
  TRetireScenarioDataKind Kind;
  TScenarioItemType ItemType;
  TClientSpouse Person;
};

// Valid for 0 to 97 only (IsScenarioDataType).
const TScenarioDataTypeInfo& ScenarioDataTypeInfo(TRetireScenarioDataType aType);
inline bool IsScenarioDataType(int aOrdinal) { return aOrdinal >= 0 && aOrdinal < kScenarioDataTypeCount; }
inline TRetireScenarioDataKind ScenarioDataKind(TRetireScenarioDataType aType) {
  return ScenarioDataTypeInfo(aType).Kind;
}
inline TScenarioItemType ScenarioItemType(TRetireScenarioDataType aType) {
  return ScenarioDataTypeInfo(aType).ItemType;
}
inline TClientSpouse ScenarioDataPerson(TRetireScenarioDataType aType) { return ScenarioDataTypeInfo(aType).Person; }

// ---- Per-person lookup tables ----
inline constexpr TRetireScenarioDataType SCENARIO_RETIRE_AGE[2] = {rsdtClientRetireAge, rsdtSpouseRetireAge};
inline constexpr TRetireScenarioDataType SCENARIO_RETIRE_MONTH[2] = {rsdtClientRetireMonth, rsdtSpouseRetireMonth};
inline constexpr TRetireScenarioDataType SCENARIO_ADJ_LIFE_EXPECT[2] = {rsdtClientAdjLifeExpect,
                                                                        rsdtSpouseAdjLifeExpect};
inline constexpr TRetireScenarioDataType SCENARIO_LIFE_EXPECT_PERCENTILE[2] = {rsdtClientLifeExpectPercentile,
                                                                               rsdtSpouseLifeExpectPercentile};
inline constexpr TRetireScenarioDataType SCENARIO_SS_START_AGE[2] = {rsdtClientSSStartAge, rsdtSpouseSSStartAge};
inline constexpr TRetireScenarioDataType SCENARIO_SS_VALUE[2] = {rsdtClientSSValue, rsdtSpouseSSValue};
inline constexpr TRetireScenarioDataType SCENARIO_LIFE_EXPECT_AGE[2] = {rsdtClientLifeExpectAge,
                                                                        rsdtSpouseLifeExpectAge};
inline constexpr TRetireScenarioDataType SCENARIO_DB_OPTION[2] = {rsdtClientDBOption, rsdtSpouseDBOption};
inline constexpr TRetireScenarioDataType SCENARIO_DB_CUSTOM_FIELD[2] = {rsdtClientDBCustomField,
                                                                        rsdtSpouseDBCustomField};

// ---- Account lookup tables: [person][account] ----
using TScenarioActTypes = TRetireScenarioDataType[2][2];
inline constexpr TScenarioActTypes SCENARIO_CONTRIB_METHOD = {
    {rsdtClientDCPreTaxContribMethod, rsdtClientDCRothContribMethod},
    {rsdtSpouseDCPreTaxContribMethod, rsdtSpouseDCRothContribMethod}};
inline constexpr TScenarioActTypes SCENARIO_CONTRIB_DOLLAR = {
    {rsdtClientDCPreTaxContribDollar, rsdtClientDCRothContribDollar},
    {rsdtSpouseDCPreTaxContribDollar, rsdtSpouseDCRothContribDollar}};
inline constexpr TScenarioActTypes SCENARIO_CONTRIB_PERCENT = {
    {rsdtClientDCPreTaxContribPercent, rsdtClientDCRothContribPercent},
    {rsdtSpouseDCPreTaxContribPercent, rsdtSpouseDCRothContribPercent}};
inline constexpr TScenarioActTypes SCENARIO_ACCUM_ROR = {{rsdtClientDCPreTaxAccumROR, rsdtClientDCRothAccumROR},
                                                         {rsdtSpouseDCPreTaxAccumROR, rsdtSpouseDCRothAccumROR}};
inline constexpr TScenarioActTypes SCENARIO_PAYOUT_METHOD = {
    {rsdtClientDCPreTaxPayoutMethod, rsdtClientDCRothPayoutMethod},
    {rsdtSpouseDCPreTaxPayoutMethod, rsdtSpouseDCRothPayoutMethod}};
inline constexpr TScenarioActTypes SCENARIO_PAYOUT_ROR = {{rsdtClientDCPreTaxRetireROR, rsdtClientDCRothRetireROR},
                                                          {rsdtSpouseDCPreTaxRetireROR, rsdtSpouseDCRothRetireROR}};
inline constexpr TScenarioActTypes SCENARIO_PAYOUT_PERCENT = {
    {rsdtClientDCPreTaxPayoutPercent, rsdtClientDCRothPayoutPercent},
    {rsdtSpouseDCPreTaxPayoutPercent, rsdtSpouseDCRothPayoutPercent}};
inline constexpr TScenarioActTypes SCENARIO_PAYOUT_DOLLAR = {
    {rsdtClientDCPreTaxPayoutDollar, rsdtClientDCRothPayoutDollar},
    {rsdtSpouseDCPreTaxPayoutDollar, rsdtSpouseDCRothPayoutDollar}};
inline constexpr TScenarioActTypes SCENARIO_TSP_ANNUITY = {
    {rsdtClientDCPreTaxPayoutTSPAnnuity, rsdtClientDCRothPayoutTSPAnnuity},
    {rsdtSpouseDCPreTaxPayoutTSPAnnuity, rsdtSpouseDCRothPayoutTSPAnnuity}};
inline constexpr TScenarioActTypes SCENARIO_ANNUITY_REDUCE_METHOD = {
    {rsdtClientDCPreTaxAnnuityReduceMethod, rsdtClientDCRothAnnuityReduceMethod},
    {rsdtSpouseDCPreTaxAnnuityReduceMethod, rsdtSpouseDCRothAnnuityReduceMethod}};
inline constexpr TScenarioActTypes SCENARIO_ANNUITY_REDUCE_VALUE = {
    {rsdtClientDCPreTaxAnnuityReduceValue, rsdtClientDCRothAnnuityReduceValue},
    {rsdtSpouseDCPreTaxAnnuityReduceValue, rsdtSpouseDCRothAnnuityReduceValue}};

// ---- Groups the stored-list pruning judges ----
// The types bound to a person's retirement plan (8-14, 18-24, 44-63, 75-82, 89-94).
bool IsScenarioPlanType(TRetireScenarioDataType aType);
// The Roth-account types of either person.
bool IsScenarioRothType(TRetireScenarioDataType aType);
// A person's own defined-benefit types: the option and the custom prompt.
bool IsScenarioDBType(TRetireScenarioDataType aType);

}  // namespace kivu
