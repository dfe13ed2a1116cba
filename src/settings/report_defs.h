#pragma once
// The colour schemes of printed reports: five built-in definitions, the
// adviser's own, and the palettes fitted to a number of chart series.
#include <string>
#include <vector>

#include "shared/highlight_colors.h"

namespace kivu {

class TMemIniFile;

enum TReportDefType : int { rdtGreen, rdtOrange, rdtCustom1, rdtBlue, rdbDeepBlue };
inline constexpr int kReportDefTypeCount = 5;
// Display names by ordinal, for the scheme lists of the settings pages.
extern const char* const ReportDefTypeNames[kReportDefTypeCount];

using TReportDefColorArray = std::vector<TColor>;
using TReportDefIntegerArray = std::vector<int>;

struct TReportDef {
  TColor CaptionFontColor = 0, TitleFontColor = 0, TitleLineColor = 0;
  float TitleBottomOffset = 0;
  TColor HeaderFontColor = 0, SubHeaderFontColor = 0, TeriaryFontColor = 0;
  float ContentBtmOffset = 0, HorzLineBtmOffset = 0;
  TColor CaptionLineColor = 0, VertLineColor = 0, HorzLineColor = 0, FooterLineColor = 0, FooterFontColor = 0,
         ShadePrimaryColor = 0, ShadeSecondaryColor = 0, GridGroupHeaderFontColor = 0, GridHeaderFontColor = 0,
         GridAltRowBackColor = 0, TeriaryGradiantStart = 0;
  TReportDefColorArray PrimaryColorArray;
  TReportDefIntegerArray PrimaryColorOrder;
  TReportDefColorArray SecondaryColorArray;
  TReportDefIntegerArray SecondaryColorOrder;
  TReportDefColorArray ContrastColorArray;
  bool operator==(const TReportDef&) const = default;
};

// The built-in definition of a type (for rdtCustom1 the all-zero template).
const TReportDef& BuiltInReportDef(TReportDefType aType);

// Fits a palette (colours with their order values) to the count: at most as
// many as it has by order value, in palette order; more by blending along it.
// An empty palette fits as Green's primary palette.
TReportDefColorArray FitReportPalette(const TReportDefColorArray& aColors, const TReportDefIntegerArray& aOrder,
                                      int aCount);

class TReportDefs {
public:
  TReportDefs();

  TReportDefType ActiveReportType() const { return FActiveReportType; }
  // Makes the built-in definition of the type active, or the custom one for rdtCustom1.
  void SetActiveReportType(TReportDefType aType);
  // A copy: callers never change the stored one.
  TReportDef ActiveDef() const { return FActiveDef; }
  static TReportDefType DefaultReportType() { return rdtGreen; }
  static const TReportDef& DefaultDef() { return BuiltInReportDef(rdtGreen); }
  static const TReportDef& GetReportDef(int aIndex) { return BuiltInReportDef(static_cast<TReportDefType>(aIndex)); }

  TReportDef& CustomReportDef() { return FCustomReportDef; }
  bool CustomReportDefActive() const { return FCustomReportDefActive; }
  void SetCustomReportDefActive(bool aValue) { FCustomReportDefActive = aValue; }

  TReportDefColorArray GetPrimaryColorArray(int aCount) const;
  TReportDefColorArray GetSecondaryColorArray(int aCount) const;

  void LoadSettings(const TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;

private:
  TReportDefType FActiveReportType = rdtGreen;
  TReportDef FActiveDef;
  TReportDef FCustomReportDef;
  bool FCustomReportDefActive = false;
};

}  // namespace kivu
