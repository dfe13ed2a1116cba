#include "pension/register_ss_act_kind.h"

#include "engine/projection_act_kinds.h"
#include "pension/social_security_act.h"

namespace kivu {

void RegisterSocialSecurityActKind() {
  SetScheduledActKindClassTest(sakSocialSecurity, [](const TRetireAccount& aAct) {
    return dynamic_cast<const TSocialSecurityAct*>(&aAct) != nullptr;
  });
}

}  // namespace kivu
