#pragma once
// The texts that several result pages build alike: the values of the tags in
// report-text templates ("%Person<’s>%", "%RetireAge%" …), the person words
// and the additional-savings titles, captions and sentence.
#include <functional>
#include <string>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TPensionConfig;
class TRetireCalcs;
class TVariableParameters;

// First names and pronouns of the open client's persons, as the main data
// module answers them.
class IPersonWords {
public:
  virtual ~IPersonWords() = default;
  virtual std::string GetPersonsFirstName(TClientSpouse aCS) const = 0;
  // "he"/"she", "his"/"her", "him"/"her"; aDefault when pronouns are not used.
  virtual std::string GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault) const = 0;
  virtual std::string GetPersonHisHer(TClientSpouse aCS, const std::string& aDefault) const = 0;
  virtual std::string GetPersonHimHer(TClientSpouse aCS, const std::string& aDefault) const = 0;
};

// What the tags need of a person's retirement plan.
struct TTagPlanValues {
  int PlanType = 0;  // 0 none, 1 defined benefit, 2 defined contribution
  std::string PlanName;
  double PreRetireROR = 0;
  double RetireROR = 0;
  Currency RetireBalance;
};
using TTagPlanValuesSource = std::function<TTagPlanValues(TClientSpouse aCS)>;

// "Client" or "Spouse".
const char* PersonRoleWord(TClientSpouse aCS);

class TResultPageTexts {
public:
  // None of them owned; the words and the plan values may be null (first
  // names then come from the projection, plans from its persons).
  TResultPageTexts(const TRetireCalcs* aCalcs, const TPensionConfig* aPensionConfig,
                   const IPersonWords* aWords = nullptr, TTagPlanValuesSource aPlanValues = {});

  // The person's first name, "Client" or "Spouse" when it has none.
  std::string GetPersonsFirstName(TClientSpouse aCS) const;
  // The text of one tag; an unknown tag gives "Unknown Tag<tag>", tags that
  // need a plan give the numbered tag errors; never raises.
  std::string GetTextTagValue(TClientSpouse aPerson, const std::string& aTag, TVariableParameters& aParameters) const;
  std::string GetAddSavingsTitle(TClientSpouse aCS) const;
  std::string GetAddSavingsCaption(TClientSpouse aCS, bool aIncludeTitle, int aMonths) const;
  std::string GetAddSavingsMsg(TClientSpouse aCS) const;
  // The projection has a spouse and the two retirement dates differ.
  bool RetireDatesDiffer() const;

private:
  TTagPlanValues PlanValues(TClientSpouse aCS) const;
  std::string PersonWord(TClientSpouse aCS, const std::string& aText) const;
  TAddSavingsFreq AddSavingsFreq() const;

  const TRetireCalcs* FCalcs;
  const TPensionConfig* FPensionConfig;
  const IPersonWords* FWords;
  TTagPlanValuesSource FPlanValues;
};

}  // namespace kivu
