#include "reports/records/report_prompts.h"

namespace kivu {

TKIVUReportPrompt* TKIVUReportPromptList::Add(bool aBelongsToSection, const std::string& aPrompt,
                                              const std::string& aValue) {
  TKIVUReportPrompt* p = AddNew();
  p->BelongsToSection = p->IsData = aBelongsToSection;
  (aBelongsToSection ? p->IndentedPrompt : p->Prompt) = aPrompt;
  p->Value = aValue;
  p->IsSubPrompt = !aBelongsToSection;
  return p;
}

TKIVUReportPrompt* TKIVUReportPromptList::Add(int aID, bool aBelongsToSection, const std::string& aPrompt,
                                              const std::string& aValue) {
  TKIVUReportPrompt* p = Add(aBelongsToSection, aPrompt, aValue);
  p->ID = aID;
  return p;
}

TKIVUReportPrompt* TKIVUReportPromptList::Add(const std::string& aHeader) {
  TKIVUReportPrompt* p = AddNew();
  p->Header = aHeader;
  p->IsHeader = true;
  return p;
}

TKIVUReportPrompt* TKIVUReportPromptList::Add(int aHeaderID, const std::string& aHeader) {
  TKIVUReportPrompt* p = Add(aHeader);
  p->ID = aHeaderID;
  return p;
}

TKIVUReportPrompt* TKIVUReportPromptList::AddNotation(bool aBelongsToSection, const std::string& aNotation) {
  TKIVUReportPrompt* p = AddNew();
  p->BelongsToSection = p->IsData = aBelongsToSection;
  p->Header = aNotation;
  p->IsNotation = true;
  p->IsSubPrompt = !aBelongsToSection;
  return p;
}

int TKIVUReportPromptList::TwoClmRowCount() const {
  const int n = Count();
  if (n <= 5) return n;
  int k = (n + 1) / 2;
  while (k < n && Items(k)->BelongsToSection) ++k;
  return k > n - 2 ? n : k;
}

}  // namespace kivu
