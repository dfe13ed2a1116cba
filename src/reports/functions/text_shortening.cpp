#include "reports/functions/text_shortening.h"

#include "reports/functions/truncated_names.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// Removes the last character, never splitting a UTF-8 sequence.
void DropLastCharacter(std::string& aText) {
  if (aText.empty()) return;
  std::size_t end = aText.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(aText[end]) & 0xC0) == 0x80) --end;
  aText.erase(end);
}

// Drops the last aCount characters.
void DropLastCharacters(std::string& aText, int aCount) {
  for (int i = 0; i < aCount; ++i) DropLastCharacter(aText);
}

constexpr char kSuffixes[] = "23456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kSuffixCount = static_cast<int>(sizeof(kSuffixes) - 1);

}  // namespace

std::string ShortenWithEllipsis(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aText) {
  std::string result = aText;
  if (aText.empty() || !(aLabelWidth < aMeasure.TextWidth(aText))) return result;
  std::string working = aText;
  while (!(aLabelWidth > aMeasure.TextWidth(result))) {
    if (working.empty()) {
      result = "...";
      break;
    }
    DropLastCharacter(working);
    result = working + "...";
  }
  return result;
}

std::string FormatTextWithEllipse(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aText) {
  if (aText.empty()) return aText;
  const std::string result = ShortenWithEllipsis(aMeasure, aLabelWidth, aText);
  TTruncatedNames& names = UnnamedTruncatedNames();
  if (TTruncatedName* known = names.FindByOriginalName(aText)) {
    if (!SameText(result, aText)) known->SetNewName(result);
    else names.Delete(known);
  } else if (!SameText(result, aText)) {
    names.Add(aText, result);
  }
  return result;
}

std::string FormatNamedTextWithEllipse(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aName,
                                       const std::string& aText) {
  if (aText.empty()) return aText;
  std::string result = ShortenWithEllipsis(aMeasure, aLabelWidth, aText);
  if (aName.empty()) return result;
  TNamedTruncatedNamesList& lists = NamedTruncatedNamesList();
  if (TNamedTruncatedNames* entry = lists.GetByName(aName)) {
    // A text shortened before keeps the name it was given then, so every
    // place that prints it agrees with the list.
    if (const TTruncatedName* known = entry->TruncatedNames().FindByOriginalName(aText)) return known->NewName();
  }
  if (SameText(result, aText)) return result;
  TTruncatedNames& names = lists.Add(aName)->TruncatedNames();
  for (int attempt = 0; attempt < kSuffixCount && names.AltTextExists(result); ++attempt) {
    DropLastCharacters(result, 4);
    result += kSuffixes[attempt];
    result += "...";
  }
  names.Add(aText, result);
  return result;
}

void ResetTruncatedLabels() { UnnamedTruncatedNames().Clear(); }

}  // namespace kivu
