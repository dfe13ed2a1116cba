#pragma once
// The ribbon's program list: which registered calculators are listed, in
// which order and at which size, the component names of their actions and
// buttons, and the shortened key tips. The quick access toolbar stores its
// items by component name, so the naming rule gives the same name for the
// same caption and order on every start.
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/calculate_form.h"

namespace kivu {

class TRibbonBarSetup;

// Whether an owner already has a component of that name.
using TComponentNameTaken = std::function<bool(const std::string& aName)>;

// "pr" + aText with "/", " ", ")" and "(" as "_", "#" as "Hash", "&" as
// "Ampersand", "+" as "Plus", "." and "-" as "Period"; while the owner (and
// then the second owner, the count going on) has that name, the next count
// is appended ("x", "x1", "x12", ...).
std::string MakeComponentName(const std::string& aText, const TComponentNameTaken& aOwner,
                              const TComponentNameTaken& aSecondOwner = {});

// A two-character key tip whose first character no other key tip starts
// with (case ignored) is cut to that character.
void ShortenKeyTips(std::vector<std::string>& aKeyTips);

struct TProgramListOptions {
  int LargeIconCount = 0;
  bool ShowArchivedCalculators = false;
  // The adviser's order and visibility; null or not customised: the
  // registry by ClassCalculatorOrder.
  const TRibbonBarSetup* RibbonBarSetup = nullptr;
};

struct TProgramListEntry {
  const TCalculateFormClass* Class = nullptr;
  bool Group = false;  // listed under "Group Programs"
  bool Small = false;  // a small button among "Client Programs"
  // Its position within its own bar.
  int Position = 0;
};

// The listed programs in list order.
std::vector<TProgramListEntry> ProgramListEntries(const TCalculateFormClassList& aRegistry,
                                                  const TProgramListOptions& aOptions);

// The view level of a program button's link: only large with text for the
// group programs and the first LargeIconCount client programs, otherwise
// large, small with text or small alone as space allows.
bool ProgramLinkLargeOnly(const TProgramListEntry& aEntry, int aLargeIconCount);

}  // namespace kivu
