#include "plans/custom/custom_prompt_enums.h"

#include <array>

namespace kivu {

KIVU_ENUM_TABLE(TCustomEditorType, kEnumNoTexts,
    KIVU_ENUM_MEMBER(cetComboBox),
    KIVU_ENUM_MEMBER(cetCheckbox),
    KIVU_ENUM_MEMBER(cetInteger),
    KIVU_ENUM_MEMBER(cetFloat),
    KIVU_ENUM_MEMBER(cetLabel),
    KIVU_ENUM_MEMBER(cetNotation),
    KIVU_ENUM_MEMBER(cetDateEdit),
    KIVU_ENUM_MEMBER(cetPrintNotation),
    KIVU_ENUM_MEMBER(cetRateOfReturn),
    KIVU_ENUM_MEMBER(cetActBalance),
    KIVU_ENUM_MEMBER(cetContrib),
    KIVU_ENUM_MEMBER(cetSSIncome),
    KIVU_ENUM_MEMBER(cetCheckComboBox))

KIVU_ENUM_TABLE(TCustomContribMethod, kEnumNoTexts,
    KIVU_ENUM_MEMBER(ccmPercent),
    KIVU_ENUM_MEMBER(ccmDollar))

KIVU_ENUM_TABLE(TCustomPensionPortalPromptValueMethod, kEnumNoTexts,
    KIVU_ENUM_MEMBER(cpppvmDisplay),
    KIVU_ENUM_MEMBER(cpppvmUseDefault),
    KIVU_ENUM_MEMBER(cpppvmAssignDefualtAccumROR))

KIVU_ENUM_TABLE(TDBCashAssumKind, kEnumNoTexts,
    KIVU_ENUM_MEMBER(cakNote),
    KIVU_ENUM_MEMBER(cakBullet),
    KIVU_ENUM_MEMBER(cakNumbered),
    KIVU_ENUM_MEMBER(cakFootnote))

namespace {

//                       HasData IsNumeric IsNotation PrintOnly CustomizableWidth
constexpr std::array<TCustomEditorTypeTraits, 13> kTraits{{
    {true, false, false, false, true},    // cetComboBox
    {true, false, false, false, false},   // cetCheckbox
    {true, true, false, false, true},     // cetInteger
    {true, true, false, false, true},     // cetFloat
    {false, false, false, false, false},  // cetLabel
    {false, false, true, false, true},    // cetNotation
    {true, false, false, false, true},    // cetDateEdit
    {false, false, true, true, false},    // cetPrintNotation
    {true, true, false, false, true},     // cetRateOfReturn
    {true, false, false, false, false},   // cetActBalance
    {true, true, false, false, false},    // cetContrib
    {true, false, false, false, false},   // cetSSIncome
    {true, false, false, false, false},   // cetCheckComboBox
}};

constexpr TCustomEditorTypeTraits kNoTraits{};

}  // namespace

const TCustomEditorTypeTraits& EditorTypeTraits(TCustomEditorType aType) {
  const int i = static_cast<int>(aType);
  return i >= 0 && i < static_cast<int>(kTraits.size()) ? kTraits[static_cast<size_t>(i)] : kNoTraits;
}

}  // namespace kivu
