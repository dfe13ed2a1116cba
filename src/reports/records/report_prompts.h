#pragma once
// The prompt lines (header, prompt, value) a print module lays out in one
// column or two.
#include <string>

#include "shared/owned_list.h"

namespace kivu {

class TKIVUReportPrompt {
public:
  bool BelongsToSection = false;  // the line belongs to the section of the header above it
  std::string Header;             // or the text of a notation line
  std::string Prompt;             // of a line outside a section
  std::string IndentedPrompt;     // of a line inside a section
  std::string Value;
  bool IsData = false;  // same as BelongsToSection
  bool IsHeader = false;
  bool IsSubPrompt = false;  // neither a header nor in a section
  int ID = 0;
  bool ShowBottomLine = true;
  bool IsNotation = false;
  bool Italic = false;
};

struct TKIVUReportPromptKeys {};

class TKIVUReportPromptList : public TOwnedList<TKIVUReportPrompt, TKIVUReportPromptKeys> {
public:
  using TOwnedList::Add;
  TKIVUReportPrompt* Add(bool aBelongsToSection, const std::string& aPrompt, const std::string& aValue);
  TKIVUReportPrompt* Add(int aID, bool aBelongsToSection, const std::string& aPrompt, const std::string& aValue);
  TKIVUReportPrompt* Add(const std::string& aHeader);
  TKIVUReportPrompt* Add(int aHeaderID, const std::string& aHeader);
  TKIVUReportPrompt* AddNotation(bool aBelongsToSection, const std::string& aNotation);
  // The lines of the left column in a two-column layout: all of them up to
  // five lines or when the split would leave fewer than two on the right;
  // a section is never split from the lines above it.
  int TwoClmRowCount() const;
};

}  // namespace kivu
