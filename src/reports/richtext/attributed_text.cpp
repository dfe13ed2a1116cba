#include "reports/richtext/attributed_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "shared/font_substitutes.h"
#include "shared/text_utils.h"

namespace kivu::richtext {
namespace {

template <class T>
void Take(std::optional<T>& aInto, const std::optional<T>& aFrom) {
  if (aFrom) aInto = aFrom;
}

std::string CssColor(std::uint32_t aColor) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", aColor & 0xFFu, (aColor >> 8) & 0xFFu, (aColor >> 16) & 0xFFu);
  return text;
}

// A family name inside a quoted style value.
std::string CssFamily(std::string_view aName) {
  std::string name;
  for (char c : aName)
    if (c != '\'' && c != '"' && c != '<' && c != '>' && c != '&' && c != ';' && c != '\\') name += c;
  return "'" + name + "'";
}

std::string CharCss(const CharAttr& aAttr) {
  std::string css = "font-family:" + CssFamily(aAttr.Name) + "; font-size:" +
                    std::to_string(aAttr.HeightTwips > 0 ? std::max(1, aAttr.HeightTwips / 20) : aAttr.Size) +
                    "pt; color:" + CssColor(aAttr.Color) + "; font-weight:" + (aAttr.Style.Bold ? "700" : "400") +
                    "; font-style:" + (aAttr.Style.Italic ? "italic" : "normal") + ";";
  std::string decoration;
  if (aAttr.Style.Underline) decoration += " underline";
  if (aAttr.Style.StrikeOut) decoration += " line-through";
  css += " text-decoration:" + (decoration.empty() ? std::string(" none") : decoration) + ";";
  if (aAttr.OffsetTwips > 0) css += " vertical-align:super;";
  return css;
}

std::string ParaCss(const ParaAttr& aAttr) {
  std::string css = "margin-top:0px; margin-bottom:0px; margin-left:" + std::to_string(aAttr.LeftIndentPt) +
                    "pt; margin-right:" + std::to_string(aAttr.RightIndentPt) +
                    "pt; text-indent:" + std::to_string(aAttr.FirstIndentPt) + "pt;";
  if (aAttr.LineSpacing != 20) css += " line-height:" + std::to_string(aAttr.LineSpacing * 5) + "%;";
  return css;
}

}  // namespace

bool SubstitutedFontCatalog::IsInstalledScreenFont(std::string_view aName) const {
  return !SameText(SubstituteFont(aName).Family, Trim(aName));
}

void CharPatch::Merge(const CharPatch& aPatch) {
  Take(Name, aPatch.Name);
  Take(Size, aPatch.Size);
  Take(Color, aPatch.Color);
  Take(Style, aPatch.Style);
  Take(OffsetTwips, aPatch.OffsetTwips);
  Take(HeightTwips, aPatch.HeightTwips);
}

CharAttr CharPatch::Over(const CharAttr& aBase) const {
  CharAttr a = aBase;
  if (Name) a.Name = *Name;
  if (Size) a.Size = *Size;
  if (Color) a.Color = *Color;
  if (Style) a.Style = *Style;
  if (OffsetTwips) a.OffsetTwips = *OffsetTwips;
  if (HeightTwips) a.HeightTwips = *HeightTwips;
  return a;
}

void ParaPatch::Merge(const ParaPatch& aPatch) {
  Take(FirstIndentPt, aPatch.FirstIndentPt);
  Take(LeftIndentPt, aPatch.LeftIndentPt);
  Take(RightIndentPt, aPatch.RightIndentPt);
  Take(LineSpacing, aPatch.LineSpacing);
  Take(Bullet, aPatch.Bullet);
}

ParaAttr ParaPatch::Over(const ParaAttr& aBase) const {
  ParaAttr a = aBase;
  if (FirstIndentPt) a.FirstIndentPt = *FirstIndentPt;
  if (LeftIndentPt) a.LeftIndentPt = *LeftIndentPt;
  if (RightIndentPt) a.RightIndentPt = *RightIndentPt;
  if (LineSpacing) a.LineSpacing = *LineSpacing;
  if (Bullet) a.Bullet = *Bullet;
  return a;
}

void AttributedText::SetText(std::string aText) {
  FText = std::move(aText);
  FChars.assign(FText.size(), CharPatch{});
  FParas.assign(FText.size(), ParaPatch{});
  FTailPara = {};
  FSelStart = 0;
  FSelLength = 0;
}

int AttributedText::Find(std::string_view aWhat, int aFrom) const {
  if (aWhat.empty() || aFrom < 0) return -1;
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (size_t i = static_cast<size_t>(aFrom); i + aWhat.size() <= FText.size(); ++i) {
    size_t k = 0;
    while (k < aWhat.size() && lower(FText[i + k]) == lower(aWhat[k])) ++k;
    if (k == aWhat.size()) return static_cast<int>(i);
  }
  return -1;
}

void AttributedText::Delete(int aPos, int aLength) {
  aPos = std::clamp(aPos, 0, Length());
  aLength = std::clamp(aLength, 0, Length() - aPos);
  FText.erase(static_cast<size_t>(aPos), static_cast<size_t>(aLength));
  FChars.erase(FChars.begin() + aPos, FChars.begin() + aPos + aLength);
  FParas.erase(FParas.begin() + aPos, FParas.begin() + aPos + aLength);
  Select(std::min(FSelStart, Length()), 0);
}

void AttributedText::Select(int aStart, int aLength) {
  FSelStart = std::clamp(aStart, 0, Length());
  FSelLength = std::clamp(aLength, 0, Length() - FSelStart);
}

CharAttr AttributedText::AttrAt(int aPos) const {
  if (aPos < 0 || aPos >= Length()) return FDefault;
  return FChars[static_cast<size_t>(aPos)].Over(FDefault);
}

CharAttr AttributedText::SelAttr() const {
  if (FSelLength > 0) return AttrAt(FSelStart);
  return FSelStart > 0 ? AttrAt(FSelStart - 1) : AttrAt(0);
}

void AttributedText::ApplyChar(const CharPatch& aPatch) {
  for (int i = FSelStart; i < FSelStart + FSelLength; ++i) FChars[static_cast<size_t>(i)].Merge(aPatch);
}

void AttributedText::ParagraphBounds(int aPos, int& aStart, int& aEnd) const {
  aStart = aPos;
  while (aStart > 0 && FText[static_cast<size_t>(aStart - 1)] != '\n') --aStart;
  aEnd = aPos;
  while (aEnd < Length() && FText[static_cast<size_t>(aEnd)] != '\n') ++aEnd;
}

void AttributedText::ApplyPara(const ParaPatch& aPatch) {
  int pos = FSelStart;
  const int last = FSelStart + FSelLength;
  do {
    int start, end;
    ParagraphBounds(pos, start, end);
    for (int i = start; i <= end && i < Length(); ++i) FParas[static_cast<size_t>(i)].Merge(aPatch);
    if (end >= Length()) FTailPara.Merge(aPatch);
    pos = end + 1;
  } while (pos <= last && pos <= Length());
}

ParaAttr AttributedText::ParaAttrAt(int aStart) const {
  if (aStart < Length()) return FParas[static_cast<size_t>(aStart)].Over(FDefaultPara);
  return FTailPara.Over(FDefaultPara);
}

std::vector<Run> AttributedText::Runs() const {
  std::vector<Run> runs;
  for (int i = 0; i < Length(); ++i) {
    CharAttr a = AttrAt(i);
    if (runs.empty() || !(runs.back().Attr == a)) runs.push_back({std::string(), std::move(a)});
    runs.back().Text += FText[static_cast<size_t>(i)];
  }
  return runs;
}

std::vector<Paragraph> AttributedText::Paragraphs() const {
  std::vector<Paragraph> paragraphs;
  int start = 0;
  while (true) {
    int s, end;
    ParagraphBounds(start, s, end);
    Paragraph p;
    p.Attr = ParaAttrAt(start);
    for (int i = start; i < end; ++i) {
      if (FText[static_cast<size_t>(i)] == '\r') continue;
      CharAttr a = AttrAt(i);
      if (p.Runs.empty() || !(p.Runs.back().Attr == a)) p.Runs.push_back({std::string(), std::move(a)});
      p.Runs.back().Text += FText[static_cast<size_t>(i)];
    }
    paragraphs.push_back(std::move(p));
    if (end >= Length()) break;
    start = end + 1;
  }
  return paragraphs;
}

std::string AttributedText::ToHtml() const {
  std::string html = "<html><body style=\"" + HtmlEscape(CharCss(FDefault)) + "\">";
  bool inList = false;
  for (const Paragraph& p : Paragraphs()) {
    if (p.Attr.Bullet != inList) {
      html += p.Attr.Bullet ? "<ul style=\"margin-top:0px; margin-bottom:0px;\">" : "</ul>";
      inList = p.Attr.Bullet;
    }
    html += std::string(inList ? "<li" : "<p") + " style=\"" + HtmlEscape(ParaCss(p.Attr)) + "\">";
    for (const Run& r : p.Runs)
      html += "<span style=\"" + HtmlEscape(CharCss(r.Attr)) + "\">" + HtmlEscape(r.Text) + "</span>";
    html += inList ? "</li>" : "</p>";
  }
  if (inList) html += "</ul>";
  return html + "</body></html>";
}

std::string HtmlEscape(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  for (char c : aText) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  return out;
}

}  // namespace kivu::richtext
