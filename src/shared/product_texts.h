#pragma once
// Texts of the product itself that reports print.

namespace kivu {

// The maker's copyright line of the report footers.
inline constexpr const char* kMakerCopyrightLine = "Copyright \u00A9 Osprelle Solutions\u00AE. All rights reserved.";

}  // namespace kivu
