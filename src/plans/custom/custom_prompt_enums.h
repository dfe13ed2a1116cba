#pragma once
// The enumerations of custom prompts: the editor kinds with what follows from
// each kind, how a contribution prompt is entered, what the portal does with
// a prompt's value and how an analysis note is printed.
#include <cstdint>

#include "shared/enum_info.h"

namespace kivu {

enum TCustomEditorType : int {
  cetComboBox,
  cetCheckbox,
  cetInteger,
  cetFloat,
  cetLabel,
  cetNotation,
  cetDateEdit,
  cetPrintNotation,
  cetRateOfReturn,
  cetActBalance,
  cetContrib,
  cetSSIncome,
  cetCheckComboBox,
};

enum TCustomContribMethod : int { ccmPercent, ccmDollar };
enum TCustomPensionPortalPromptValueMethod : int { cpppvmDisplay, cpppvmUseDefault, cpppvmAssignDefualtAccumROR };
enum TDBCashAssumKind : int { cakNote, cakBullet, cakNumbered, cakFootnote };

KIVU_DECLARE_ENUM_INFO(TCustomEditorType)
KIVU_DECLARE_ENUM_INFO(TCustomContribMethod)
KIVU_DECLARE_ENUM_INFO(TCustomPensionPortalPromptValueMethod)
KIVU_DECLARE_ENUM_INFO(TDBCashAssumKind)

// What an editor kind implies. A kind outside the enumeration has none of it.
struct TCustomEditorTypeTraits {
  bool HasData = false;
  bool IsNumeric = false;
  bool IsNotation = false;
  bool PrintOnly = false;
  bool CustomizableWidth = false;
};
const TCustomEditorTypeTraits& EditorTypeTraits(TCustomEditorType aType);

}  // namespace kivu
