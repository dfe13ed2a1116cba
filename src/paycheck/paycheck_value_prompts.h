#pragma once
// The rows of the paycheck value grids and reports: a prompt with optional
// sub-rows and one text value, boldness and colour per paycheck illustration.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paycheck/paycheck_enums.h"

namespace kivu {

// The colour value of "no colour of its own".
inline constexpr std::uint32_t kPaycheckNoColor = 0x1FFFFFFF;

struct TPaycheckSubPrompt {
  int Indent = 0;
  TPaycehckSubPromptType PromptType = psptValue;
  std::string Prompt;
  std::string Value;
};

using TPaycheckSubPrompts = std::vector<TPaycheckSubPrompt>;
using TPaycheckCustomColors = std::array<std::uint32_t, kPaycheckIllustrationCount>;

class TPaycheckValuePrompt {
public:
  TPaycheckValuePrompt(TPaycheckPromptType aPPT, const std::string& aPrompt, const std::string& aSubPrompt,
                       bool aBoldPrompt);

  TPaycheckPromptType PPT() const { return FPPT; }
  bool BoldPrompt() const { return FBoldPrompt; }
  const std::string& Indent() const { return FIndent; }
  const std::string& SubPrompt() const { return FSubPrompt; }
  const std::string& Prompt() const { return FPrompt; }
  TPaycheckSubPrompts& SubPrompts() { return FSubPrompts; }
  const TPaycheckSubPrompts& SubPrompts() const { return FSubPrompts; }
  bool IsNotation() const { return FIsNotation; }
  void SetIsNotation(bool aValue) { FIsNotation = aValue; }
  bool ShowBottomLine() const { return FShowBottomLine; }
  void SetShowBottomLine(bool aValue) { FShowBottomLine = aValue; }
  bool Italic() const { return FItalic; }
  void SetItalic(bool aValue) { FItalic = aValue; }

  const std::string& GetValues(TPaycheckIllustrationType aPit) const { return FValues.at(aPit); }
  void SetValues(TPaycheckIllustrationType aPit, const std::string& aValue) { FValues.at(aPit) = aValue; }
  bool GetValueBold(TPaycheckIllustrationType aPit) const { return FValueBold.at(aPit); }
  void SetValueBold(TPaycheckIllustrationType aPit, bool aValue) { FValueBold.at(aPit) = aValue; }
  TPaycheckCustomColors& CustomColors() { return FCustomColors; }
  const TPaycheckCustomColors& CustomColors() const { return FCustomColors; }

  bool IsHeader() const { return FPPT == pptHeader; }
  bool IsNormalPrompt() const { return FPPT == pptNormal; }
  bool IsIndentPrompt() const { return FPPT == pptIndent; }
  bool IsSubHeader() const { return FPPT == pptSubHeader; }

private:
  TPaycheckPromptType FPPT;
  bool FBoldPrompt;
  std::string FIndent, FSubPrompt, FPrompt;
  TPaycheckSubPrompts FSubPrompts;
  bool FIsNotation = false;
  bool FShowBottomLine = true;
  bool FItalic = false;
  std::array<std::string, kPaycheckIllustrationCount> FValues;
  std::array<bool, kPaycheckIllustrationCount> FValueBold{};
  TPaycheckCustomColors FCustomColors;
};

class TPaycheckValuePrompts {
public:
  // The value boldness starts false for every illustration whatever
  // aBoldValue says: callers set it per illustration.
  TPaycheckValuePrompt& Add(TPaycheckPromptType aPPT, const std::string& aPrompt, const std::string& aSubPrompt,
                            bool aBoldPrompt, bool aBoldValue);
  int Count() const { return static_cast<int>(FItems.size()); }
  TPaycheckValuePrompt& Items(int aIndex) { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }
  int SubPromptCount() const;

private:
  std::vector<std::unique_ptr<TPaycheckValuePrompt>> FItems;
};

}  // namespace kivu
