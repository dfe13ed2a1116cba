#include "reports/functions/rich_text_style.h"

namespace kivu {

void ClearRichTextSelAttr(richtext::AttributedText& aRichText) {
  richtext::CharPatch plain;
  plain.Style = richtext::TextStyle{};
  aRichText.ApplyChar(plain);
}

}  // namespace kivu
