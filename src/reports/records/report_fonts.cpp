#include "reports/records/report_fonts.h"

#include "shared/font_substitutes.h"
#include "shared/ini_file.h"

namespace kivu {

TKIVUReportFont::TKIVUReportFont(std::string aSection, TKIVUReportFontInfo aFontInfo)
    : FSection(std::move(aSection)),
      FFontInfo(std::move(aFontInfo)),
      FName(FFontInfo.Name),
      FColor(FFontInfo.Color),
      FSize(FFontInfo.Size),
      FBold(FFontInfo.Bold) {}

std::string TKIVUReportFont::InstalledFamily() const { return SubstituteFont(FName).Family; }

void TKIVUReportFont::LoadFromINIFile(const TMemIniFile& aIF) {
  const std::string& p = FFontInfo.Indent;
  FName = aIF.ReadString(FSection, p + "_Name", FFontInfo.Name);
  FSize = aIF.ReadInteger(FSection, p + "_Size", FFontInfo.Size);
  FColor = aIF.ReadInteger(FSection, p + "_Color", FFontInfo.Color);
  FBold = aIF.ReadBool(FSection, p + "_Bold", FFontInfo.Bold);
}

void TKIVUReportFont::SaveToINIFile(TMemIniFile& aIF) const {
  const std::string& p = FFontInfo.Indent;
  if (FName != FFontInfo.Name) aIF.WriteString(FSection, p + "_Name", FName);
  else aIF.DeleteKey(FSection, p + "_Name");
  if (FSize != FFontInfo.Size) aIF.WriteInteger(FSection, p + "_Size", FSize);
  else aIF.DeleteKey(FSection, p + "_Size");
  if (FColor != FFontInfo.Color) aIF.WriteInteger(FSection, p + "_Color", FColor);
  else aIF.DeleteKey(FSection, p + "_Color");
  if (FBold != FFontInfo.Bold) aIF.WriteBool(FSection, p + "_Bold", FBold);
  else aIF.DeleteKey(FSection, p + "_Bold");
}

}  // namespace kivu
