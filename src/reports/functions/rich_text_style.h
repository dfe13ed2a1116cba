#pragma once
// Rich-text helpers of report code.
#include "reports/richtext/attributed_text.h"

namespace kivu {

// Bold, italic, underline and strike-out are cleared on the selection.
void ClearRichTextSelAttr(richtext::AttributedText& aRichText);

}  // namespace kivu
