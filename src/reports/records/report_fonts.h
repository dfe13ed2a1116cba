#pragma once
// One configurable report font kept in a settings INI: its keys are the
// font's prefix followed by "_Name", "_Size", "_Color" and "_Bold".
#include <cstdint>
#include <string>

namespace kivu {

class TMemIniFile;

struct TKIVUReportFontInfo {
  std::string Indent;  // the key prefix, e.g. "Font_Header"
  std::string Name;
  int Size = 0;
  std::int32_t Color = 0;
  bool Bold = false;
};

class TKIVUReportFont {
public:
  TKIVUReportFont(std::string aSection, TKIVUReportFontInfo aFontInfo);
  const std::string& Section() const { return FSection; }
  const TKIVUReportFontInfo& FontInfo() const { return FFontInfo; }

  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue) { FName = aValue; }
  int Size() const { return FSize; }
  void SetSize(int aValue) { FSize = aValue; }
  std::int32_t Color() const { return FColor; }
  void SetColor(std::int32_t aValue) { FColor = aValue; }
  bool Bold() const { return FBold; }
  void SetBold(bool aValue) { FBold = aValue; }
  // The installed face the name stands for (the program's substitution table).
  std::string InstalledFamily() const;

  // Each value with its default when the key is missing.
  void LoadFromINIFile(const TMemIniFile& aIF);
  // A value is written when it differs from the default (the name compared
  // exactly); a value back at its default loses its key.
  void SaveToINIFile(TMemIniFile& aIF) const;

private:
  std::string FSection;
  TKIVUReportFontInfo FFontInfo;
  std::string FName;
  std::int32_t FColor;
  int FSize;
  bool FBold;
};

}  // namespace kivu
