#include "settings/report_defs.h"

#include <array>
#include <cmath>
#include <numeric>

#include "shared/color_routines.h"
#include "shared/ini_file.h"

namespace kivu {

const char* const ReportDefTypeNames[kReportDefTypeCount] = {"Green (Default)", "Orange", "Custom", "Blue",
                                                             "Deep Blue"};

namespace {

constexpr const char* kReportDefSection = "ReportDef";

TReportDef MakeDef(std::array<TColor, 3> aTitle, std::array<TColor, 3> aHeaders, std::array<TColor, 11> aLines,
                   TReportDefColorArray aPrimary, TReportDefIntegerArray aPrimaryOrder, TReportDefColorArray aSecondary,
                   TReportDefIntegerArray aSecondaryOrder, TReportDefColorArray aContrast) {
  TReportDef d;
  d.CaptionFontColor = aTitle[0];
  d.TitleFontColor = aTitle[1];
  d.TitleLineColor = aTitle[2];
  d.TitleBottomOffset = 0.075f;
  d.HeaderFontColor = aHeaders[0];
  d.SubHeaderFontColor = aHeaders[1];
  d.TeriaryFontColor = aHeaders[2];
  d.ContentBtmOffset = 0.025f;
  d.HorzLineBtmOffset = 0.075f;
  d.CaptionLineColor = aLines[0];
  d.VertLineColor = aLines[1];
  d.HorzLineColor = aLines[2];
  d.FooterLineColor = aLines[3];
  d.FooterFontColor = aLines[4];
  d.ShadePrimaryColor = aLines[5];
  d.ShadeSecondaryColor = aLines[6];
  d.GridGroupHeaderFontColor = aLines[7];
  d.GridHeaderFontColor = aLines[8];
  d.GridAltRowBackColor = aLines[9];
  d.TeriaryGradiantStart = aLines[10];
  d.PrimaryColorArray = std::move(aPrimary);
  d.PrimaryColorOrder = std::move(aPrimaryOrder);
  d.SecondaryColorArray = std::move(aSecondary);
  d.SecondaryColorOrder = std::move(aSecondaryOrder);
  d.ContrastColorArray = std::move(aContrast);
  return d;
}

const TReportDefIntegerArray kSevenOrder = {5, 4, 2, 0, 3, 6, 1};

// Colours as colour references: the lowest byte is red (0x46BB5F is red 5F).
const std::array<TReportDef, kReportDefTypeCount>& BuiltIns() {
  static const std::array<TReportDef, kReportDefTypeCount> defs = {
      MakeDef({0x201F23, 0x46BB5F, 0x46BB5F}, {0xF1BF24, 0xF1BF24, 0x67553C},
              {0x46BB5F, 0xCFC6BD, 0xADA9A8, 0x46BB5F, 0x201F23, 0xD9EEE2, 0xEFF8F3, 0x585858, 0x787878, 0xD9EEE2,
               0xE8E5E1},
              {0xF9E5A5, 0xEAD38C, 0xDBC173, 0xCCAF5A, 0xBD9D41, 0xAE8B28, 0x9A780A}, kSevenOrder,
              {0xB3D5BA, 0xA5CAA9, 0x97BF98, 0x89B487, 0x7BA976, 0x6D9E65, 0x5D8F4F}, kSevenOrder,
              {0x46BB5F, 0x5F46BB, 0x4675BB, 0xBB7946, 0x2465F1, 0x24CBF1, 0xF124A2}),
      MakeDef({0x201F23, 0x07A4FF, 0x07A4FF}, {0xF1BF24, 0xF1BF24, 0x67553C},
              {0x07A4FF, 0xCFC6BD, 0xADA9A8, 0x07A4FF, 0x201F23, 0xD7E0FD, 0xEBEFFE, 0x585858, 0x787878, 0xD7E0FD,
               0xE8E5E1},
              {0xFFC78F, 0xF29537, 0xE78A2C, 0xDC7F21, 0xD17416, 0xC6690B, 0xBB5E00}, kSevenOrder,
              {0xA3B4EB, 0x94A8E8, 0x859CE5, 0x7690E2, 0x6784DF, 0x5878DC, 0x4568D7}, kSevenOrder,
              {0x4907FF, 0xFF07BD, 0xBDFF07, 0x24BFF1, 0xF16524, 0xF1CB24, 0xA224F1}),
      MakeDef({0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 2, 3}, {0, 0, 0, 0},
              {0, 1, 2, 3}, {}),
      MakeDef({0x713800, 0xAE5700, 0x800000}, {0xBB5E00, 0xCA6500, 0x67553C},
              {0x280000, 0x280000, 0x280000, 0x280000, 0xBB5E00, 0xFFE0C1, 0xFFF0E1, 0x585858, 0x787878, 0xFFF0E1,
               0xE8E5E1},
              {0xFF9D61, 0xF29251, 0xE58741, 0xD87C31, 0xCB7121, 0xBE6611, 0xAE5700}, kSevenOrder,
              {0xB8E389, 0xABD879, 0x9ECD69, 0x91C259, 0x84B749, 0x77AC39, 0x659E26}, kSevenOrder,
              {0xAE5700, 0x0043AE, 0x009AAE, 0xAE0083, 0x034AFF, 0xFFDD03, 0xFF0392, 0x03C8FF}),
      MakeDef({0xA87345, 0x5C8A45, 0x5C8A45}, {0xA87345, 0xC4976F, 0x67553C},
              {0x5C8A45, 0x500000, 0x500000, 0x5C8A45, 0x714E2F, 0xDFC7B0, 0xECDDCE, 0x6C5858, 0x8C7878, 0xDFC7B0,
               0xE8E5E1},
              {0xCAA17C, 0xBF9671, 0xB48B66, 0xA9805B, 0x9E7550, 0x936A45, 0x885E38}, kSevenOrder,
              {0x9DD7BB, 0x8DCCAE, 0x7DC1A1, 0x6DB694, 0x5DAB87, 0x4DA07A, 0x3D956B}, kSevenOrder,
              {0x5C8A45, 0x454B8A, 0x456D8A, 0x8A4550, 0xC4976F, 0x6F8FC4, 0x6FBAC4, 0xC46FB0}),
  };
  return defs;
}

struct ColorField {
  const char* Key;
  TColor TReportDef::*Member;
};
struct OffsetField {
  const char* Key;
  float TReportDef::*Member;
};
const ColorField kColorFields[] = {
    {"CaptionFontColor", &TReportDef::CaptionFontColor},
    {"TitleFontColor", &TReportDef::TitleFontColor},
    {"TitleLineColor", &TReportDef::TitleLineColor},
    {"HeaderFontColor", &TReportDef::HeaderFontColor},
    {"SubHeaderFontColor", &TReportDef::SubHeaderFontColor},
    {"TeriaryFontColor", &TReportDef::TeriaryFontColor},
    {"CaptionLineColor", &TReportDef::CaptionLineColor},
    {"VertLineColor", &TReportDef::VertLineColor},
    {"HorzLineColor", &TReportDef::HorzLineColor},
    {"FooterLineColor", &TReportDef::FooterLineColor},
    {"FooterFontColor", &TReportDef::FooterFontColor},
    {"ShadePrimaryColor", &TReportDef::ShadePrimaryColor},
    {"ShadeSecondaryColor", &TReportDef::ShadeSecondaryColor},
    {"GridGroupHeaderFontColor", &TReportDef::GridGroupHeaderFontColor},
    {"GridHeaderFontColor", &TReportDef::GridHeaderFontColor},
    {"GridAltRowBackColor", &TReportDef::GridAltRowBackColor},
    {"TeriaryGradiantStart", &TReportDef::TeriaryGradiantStart},
};
const OffsetField kOffsetFields[] = {{"TitleBottomOffset", &TReportDef::TitleBottomOffset},
                                     {"ContentBtmOffset", &TReportDef::ContentBtmOffset},
                                     {"HorzLineBtmOffset", &TReportDef::HorzLineBtmOffset}};

struct ArrayKeys {
  const char* Count;
  const char* Entry;
  TReportDefColorArray TReportDef::*Colors;
};
const ArrayKeys kArrays[] = {{"PrimaryArrayCount", "PrimaryColor_", &TReportDef::PrimaryColorArray},
                             {"SecondaryArrayCount", "SecondaryColor_", &TReportDef::SecondaryColorArray},
                             {"ContrastArrayCount", "ContrastColor_", &TReportDef::ContrastColorArray}};

TReportDefIntegerArray Ascending(size_t aCount) {
  TReportDefIntegerArray order(aCount);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

}  // namespace

const TReportDef& BuiltInReportDef(TReportDefType aType) {
  const int index = static_cast<int>(aType);
  return BuiltIns()[static_cast<size_t>(index >= 0 && index < kReportDefTypeCount ? index : 0)];
}

TReportDefColorArray FitReportPalette(const TReportDefColorArray& aColors, const TReportDefIntegerArray& aOrder,
                                      int aCount) {
  if (aCount <= 0) return {};
  if (aColors.empty()) {
    const TReportDef& green = BuiltInReportDef(rdtGreen);
    return FitReportPalette(green.PrimaryColorArray, green.PrimaryColorOrder, aCount);
  }
  const int n = static_cast<int>(aColors.size());
  TReportDefColorArray result;
  if (aCount <= n) {
    for (int i = 0; i < n && static_cast<int>(result.size()) < aCount; ++i) {
      const int order = i < static_cast<int>(aOrder.size()) ? aOrder[static_cast<size_t>(i)] : i;
      if (order < aCount) result.push_back(aColors[static_cast<size_t>(i)]);
    }
    return result;
  }
  // More colours than the palette has: spread along it, blending neighbours.
  // The step is (n - 1) / count, so the last palette colour itself is not reached.
  const double step = static_cast<double>(n - 1) / aCount;
  for (int i = 0; i < aCount; ++i) {
    const double position = i * step;
    const int low = static_cast<int>(std::floor(position));
    const int high = static_cast<int>(std::ceil(position));
    result.push_back(low == high ? aColors[static_cast<size_t>(low)]
                                 : BlendColors(aColors[static_cast<size_t>(low)], aColors[static_cast<size_t>(high)],
                                               position - low));
  }
  return result;
}

TReportDefs::TReportDefs() : FActiveDef(BuiltInReportDef(rdtGreen)), FCustomReportDef(BuiltInReportDef(rdtCustom1)) {}

void TReportDefs::SetActiveReportType(TReportDefType aType) {
  FActiveReportType = aType;
  FActiveDef = aType == rdtCustom1 ? FCustomReportDef : BuiltInReportDef(aType);
}

TReportDefColorArray TReportDefs::GetPrimaryColorArray(int aCount) const {
  return FitReportPalette(FActiveDef.PrimaryColorArray, FActiveDef.PrimaryColorOrder, aCount);
}

TReportDefColorArray TReportDefs::GetSecondaryColorArray(int aCount) const {
  return FitReportPalette(FActiveDef.SecondaryColorArray, FActiveDef.SecondaryColorOrder, aCount);
}

void TReportDefs::LoadSettings(const TMemIniFile& aIni) {
  int active = aIni.ReadInteger(kReportDefSection, "ActiveReportDef", rdtGreen);
  if (active < 0 || active >= kReportDefTypeCount) active = rdtGreen;
  const auto type = static_cast<TReportDefType>(active);
  FCustomReportDefActive = aIni.ReadBool(kReportDefSection, "CustomReportDefActive", false);
  const TReportDef& base = BuiltInReportDef(type == rdtCustom1 ? rdtGreen : type);
  TReportDef custom = base;
  for (const ColorField& f : kColorFields)
    custom.*f.Member = static_cast<TColor>(aIni.ReadInteger(kReportDefSection, f.Key, base.*f.Member));
  for (const OffsetField& f : kOffsetFields)
    custom.*f.Member = static_cast<float>(aIni.ReadFloat(kReportDefSection, f.Key, base.*f.Member));
  const TReportDef& green = BuiltInReportDef(rdtGreen);
  for (const ArrayKeys& a : kArrays) {
    const int count = aIni.ReadInteger(kReportDefSection, a.Count, 0);
    if (count <= 0) {
      custom.*a.Colors = green.*a.Colors;
      continue;
    }
    TReportDefColorArray colors;
    for (int i = 1; i <= count; ++i)
      colors.push_back(static_cast<TColor>(aIni.ReadInteger(kReportDefSection, a.Entry + std::to_string(i), 255)));
    custom.*a.Colors = std::move(colors);
  }
  custom.PrimaryColorOrder = Ascending(custom.PrimaryColorArray.size());
  custom.SecondaryColorOrder = Ascending(custom.SecondaryColorArray.size());
  FCustomReportDef = std::move(custom);
  SetActiveReportType(type);
}

void TReportDefs::SaveSettings(TMemIniFile& aIni) const {
  aIni.WriteInteger(kReportDefSection, "ActiveReportDef", FActiveReportType);
  aIni.WriteBool(kReportDefSection, "CustomReportDefActive", FCustomReportDefActive);
  for (const ColorField& f : kColorFields) aIni.WriteInteger(kReportDefSection, f.Key, FCustomReportDef.*f.Member);
  for (const OffsetField& f : kOffsetFields) aIni.WriteFloat(kReportDefSection, f.Key, FCustomReportDef.*f.Member);
  for (const ArrayKeys& a : kArrays) {
    const TReportDefColorArray& colors = FCustomReportDef.*a.Colors;
    aIni.WriteInteger(kReportDefSection, a.Count, static_cast<std::int64_t>(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i)
      aIni.WriteInteger(kReportDefSection, a.Entry + std::to_string(i + 1), colors[i]);
  }
}

}  // namespace kivu
