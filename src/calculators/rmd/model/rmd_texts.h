#pragma once
// The fixed texts of the RMD calculator's reports and window.
#include <string>

namespace kivu {

// What required minimum distributions are, with the beginning ages of the law.
const std::string& RMDDescriptionText();
// The report's disclaimer: an RTF document that ends with the annuity note.
const std::string& RMDDisclaimerRTF();
// The same disclaimer as HTML, for the report engine's rich-text boxes.
const std::string& RMDDisclaimerHtml();
// Why annuity contracts need their issuer's figures (the program's name filled in).
const std::string& RMDAnnuityNote();

}  // namespace kivu
