#include "model/social_security/ss_descriptions.h"

#include "model/social_security/ss_actions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr const char* kCRLF = "\r\n";

std::string Join(const std::vector<std::string>& aTexts, const std::string& aBreak) {
  std::string result;
  for (const std::string& t : aTexts) {
    if (!result.empty()) result += aBreak;
    result += t;
  }
  return result;
}

// Notes follow the text after one space.
std::string WithNotes(std::string aText, const TSSAction& aAction) {
  for (const std::string& note : aAction.Notes()) {
    if (!aText.empty()) aText += ' ';
    aText += note;
  }
  return aText;
}

std::string TogetherSentence(const TSSAction& aAction, const std::string& aName) {
  const std::string age = SSShortAgeDescription(aAction.Years(), aAction.Months());
  const double amount = SSDescriptionAmount(aAction);
  std::string text;
  switch (aAction.ActionType()) {
    case ssaFile:
      text = Format("%s files a standard application resulting in a benefit of %.0m at age %s.", {aName, amount, age});
      break;
    case ssaSpousal: text = Format("%s files for spousal benefits of %.0m at age %s.", {aName, amount, age}); break;
    case ssaFileSuspend: text = Format("%s file and immediately suspends benefits at age %s.", {aName, age}); break;
    case ssaRestrictedApplication:
      text = Format("%s files a restricted application resulting in a spousal benefit of %.0m at age %s.",
                    {aName, amount, age});
      break;
    case ssaSurvivor: text = Format("%s files for a survivor benefit of %.0m at age %s.", {aName, amount, age}); break;
    default: break;
  }
  return WithNotes(text, aAction);
}

std::string ShortText(const TSSAction& aAction) {
  const std::string age = SSShortAgeDescription(aAction.Years(), aAction.Months());
  switch (aAction.ActionType()) {
    case ssaFile: return age + " file";
    case ssaSpousal: return age + " spousal";
    case ssaFileSuspend: return age + " file & suspend";
    case ssaRestrictedApplication: return age + " restricted";
    case ssaSurvivor: return age + " survivor";
    case ssaCurrBenefits: return "Curr benefits";
    default: return {};
  }
}

std::string ShortTexts(const TSSActions& aActions) {
  std::vector<std::string> texts;
  for (int i = 0; i < aActions.Count(); ++i)
    if (std::string t = ShortText(*aActions.Items(i)); !t.empty()) texts.push_back(std::move(t));
  return Join(texts, ", ");
}

}  // namespace

double SSDescriptionAmount(const TSSAction& aAction) {
  if (aAction.ActionType() == ssaSpousal && aAction.DisplayIncome() > 0) return aAction.DisplayIncome();
  return aAction.IncomeFV();
}

std::string SSShortAgeDescription(int aYears, int aMonths) {
  const std::string years = std::to_string(aYears) + "y";
  return aMonths > 0 ? Format("%s %dm", {years, aMonths}) : years;
}

// ---- Separate ----

std::string TSSDescriptionCSSeparate::GetAgeDescription(int aYears, int aMonths) {
  const std::string years = std::to_string(aYears);
  if (aMonths <= 0) return years;
  return Format("%s and %d month%s", {years, aMonths, std::string(aMonths >= 2 ? "s" : "")});
}

std::string TSSDescriptionCSSeparate::GetActionDescription(const TSSAction& aAction) {
  const std::string when = GetAgeDescription(aAction.Years(), aAction.Months()) + " (" +
                           FormatDateTime("mmm yyyy", aAction.Date()) + ")";
  const double amount = SSDescriptionAmount(aAction);
  std::string text;
  switch (aAction.ActionType()) {
    case ssaFile:
      text = Format("At %s file a standard application resulting in a benefit of %.0m.", {when, amount});
      break;
    case ssaSpousal: text = Format("At %s file for spousal benefits of %.0m.", {when, amount}); break;
    case ssaFileSuspend: text = Format("At %s file and immediately suspend benefits.", {when}); break;
    case ssaRestrictedApplication:
      text = Format("At %s file a restricted application resulting in a spousal benefit of %.0m.", {when, amount});
      break;
    case ssaSurvivor: text = Format("At %s file for a survivor benefit of %.0m.", {when, amount}); break;
    case ssaCurrBenefits: text = Format("Receive current monthly benefits of %.0m.", {amount}); break;
    default: break;
  }
  return WithNotes(text, aAction);
}

std::string TSSDescriptionCSSeparate::GetActionsDescription(const TSSActions& aActions,
                                                            const std::string& aActionBreak) {
  std::vector<std::string> texts;
  for (int i = 0; i < aActions.Count(); ++i)
    if (std::string t = GetActionDescription(*aActions.Items(i)); !t.empty()) texts.push_back(std::move(t));
  return Join(texts, aActionBreak);
}

std::string TSSDescriptionCSSeparate::GetDescription(const TSSActions& aClient, const std::string& aClientName,
                                                     const TSSActions* aSpouse, const std::string& aSpouseName) const {
  const std::string client = GetActionsDescription(aClient, kCRLF);
  if (!aSpouse) return client;
  return aClientName + kCRLF + client + kCRLF + kCRLF + aSpouseName + kCRLF + GetActionsDescription(*aSpouse, kCRLF);
}

// ---- Together ----

std::string TSSDescriptionCSTogether::GetDescription(const TSSActions& aClient, const std::string& aClientName,
                                                     const TSSActions* aSpouse, const std::string& aSpouseName) const {
  std::vector<std::string> texts;
  int c = 0, s = 0;
  const int spouseCount = aSpouse ? aSpouse->Count() : 0;
  while (c < aClient.Count() || s < spouseCount) {
    std::string text;
    // On the same day the spouse's action comes first.
    if (c < aClient.Count() && (s >= spouseCount || aSpouse->Items(s)->Date() > aClient.Items(c)->Date()))
      text = TogetherSentence(*aClient.Items(c++), aClientName);
    else
      text = TogetherSentence(*aSpouse->Items(s++), aSpouseName);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return Join(texts, kCRLF);
}

// ---- Short ----

std::string TSSDescriptionShort::GetDescription(const TSSActions& aClient, const std::string& aClientName,
                                                const TSSActions* aSpouse, const std::string& aSpouseName) const {
  const std::string client = ShortTexts(aClient);
  if (!aSpouse) return client;
  return aClientName + " " + client + "; " + aSpouseName + " " + ShortTexts(*aSpouse);
}

// ---- The writers of the process ----

TSSDescriptions::TSSDescriptions() {
  FItems.push_back(std::make_unique<TSSDescriptionCSSeparate>());
  FItems.push_back(std::make_unique<TSSDescriptionCSTogether>());
  FItems.push_back(std::make_unique<TSSDescriptionShort>());
}

const TSSDescriptions& TSSDescriptions::Instance() {
  // Made once, thread-safely, on first use; never changed afterwards.
  static const TSSDescriptions instance;
  return instance;
}

const ISSDescription* TSSDescriptions::ByType(TSSDescriptionType aType) const {
  for (const auto& d : FItems)
    if (d->DescriptionType() == aType) return d.get();
  return nullptr;
}

std::string SSDescription(TSSDescriptionType aType, const TSSActions& aClient, const std::string& aClientName,
                          const TSSActions* aSpouse, const std::string& aSpouseName) {
  const ISSDescription* writer = TSSDescriptions::Instance().ByType(aType);
  return writer ? writer->GetDescription(aClient, aClientName, aSpouse, aSpouseName) : std::string();
}

}  // namespace kivu
