#include "paycheck/paycheck_value_prompts.h"

namespace kivu {

TPaycheckValuePrompt::TPaycheckValuePrompt(TPaycheckPromptType aPPT, const std::string& aPrompt,
                                           const std::string& aSubPrompt, bool aBoldPrompt)
    : FPPT(aPPT), FBoldPrompt(aBoldPrompt), FSubPrompt(aSubPrompt) {
  if (aPPT == pptHeader || aPPT == pptNormal)
    FPrompt = aPrompt;
  else
    FIndent = aPrompt;
  FCustomColors.fill(kPaycheckNoColor);
}

TPaycheckValuePrompt& TPaycheckValuePrompts::Add(TPaycheckPromptType aPPT, const std::string& aPrompt,
                                                 const std::string& aSubPrompt, bool aBoldPrompt, bool /*aBoldValue*/) {
  FItems.push_back(std::make_unique<TPaycheckValuePrompt>(aPPT, aPrompt, aSubPrompt, aBoldPrompt));
  return *FItems.back();
}

int TPaycheckValuePrompts::SubPromptCount() const {
  int count = 0;
  for (const auto& item : FItems) count += static_cast<int>(item->SubPrompts().size());
  return count;
}

}  // namespace kivu
