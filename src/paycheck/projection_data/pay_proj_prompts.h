#pragma once
// The prompt rows and contribution rows of the paycheck projection reports.
#include <string>

#include "shared/owned_list.h"

namespace kivu {

// The report reads the ordinal. Scoped: the paycheck prompts use the same names.
enum class TProjPromptType : int { pptNormal, pptMemo, pptRTF, pptHeader };

class TProjPromptItem {
public:
  TProjPromptItem(std::string aPrompt, std::string aValue, TProjPromptType aType = TProjPromptType::pptNormal)
      : FPrompt(std::move(aPrompt)), FValue(std::move(aValue)), FPromptType(aType) {}
  const std::string& Prompt() const { return FPrompt; }
  const std::string& Value() const { return FValue; }
  TProjPromptType PromptType() const { return FPromptType; }

private:
  std::string FPrompt;
  std::string FValue;
  TProjPromptType FPromptType;
};

class TProjPromptItems : public TOwnedList<TProjPromptItem> {
public:
  using TOwnedList<TProjPromptItem>::Add;
  TProjPromptItem* Add(const std::string& aPrompt, const std::string& aValue) {
    return AddNew<TProjPromptItem>(aPrompt, aValue);
  }
  // The memo's text is in Prompt.
  TProjPromptItem* AddMemo(const std::string& aText) { return AddNew<TProjPromptItem>(aText, "", TProjPromptType::pptMemo); }
  TProjPromptItem* AddHeader(const std::string& aCaption) {
    return AddNew<TProjPromptItem>(aCaption, "", TProjPromptType::pptHeader);
  }
};

class TPayContribDescrip {
public:
  TPayContribDescrip(std::string aActName, std::string aContribDescrip)
      : FActName(std::move(aActName)), FContribDescrip(std::move(aContribDescrip)) {}
  const std::string& ActName() const { return FActName; }
  const std::string& ContribDescrip() const { return FContribDescrip; }

private:
  std::string FActName;
  std::string FContribDescrip;
};

class TPayContribDescrips : public TOwnedList<TPayContribDescrip> {
public:
  using TOwnedList<TPayContribDescrip>::Add;
  TPayContribDescrip* Add(const std::string& aActName, const std::string& aContribDescrip) {
    return AddNew<TPayContribDescrip>(aActName, aContribDescrip);
  }
};

}  // namespace kivu
