#pragma once

namespace kivu {

// Tells the projection's draw loops that a Social Security account is a
// scheduled income of its own kind: asked for after the side fund and before
// known incomes, rather than first as an account of no known kind.
void RegisterSocialSecurityActKind();

}  // namespace kivu
