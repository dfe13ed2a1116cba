#pragma once
// The program's skins and the colours its own painting and grid styles take
// from the active one.
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "shared/highlight_colors.h"

namespace kivu::kui {

// The colours a skin may define; the order of TSkinColorMgr's table.
enum class TSkinColor {
  EditorText, EditorBackground, DisabledText, DisabledTextBackground, EditorTextReadOnly,
  EditorBackgroundReadOnly, ContentText, Content, FormContent, GridLine, GridHeaderText
};
inline constexpr int kSkinColorCount = 11;

struct TSkin {
  QString Name;
  QPalette Palette;
  QString StyleSheet;
  std::map<TSkinColor, TColor> Colors;  // a colour left out keeps its fallback
  QStringList Palettes;                 // the skin's named palettes
};

// The skins the program ships.
const std::vector<TSkin>& BuiltInSkins();

class TSkinColorMgr {
public:
  // Skins are in use unless "/NoSkin" was given; the skin list is the
  // program's own unless a test gives another.
  explicit TSkinColorMgr(std::optional<std::vector<TSkin>> aSkins = std::nullopt);

  bool UseSkins() const { return FUseSkins; }
  void SetUseSkins(bool aValue);
  const QString& SkinName() const { return FSkinName; }
  // The name as resolved against the available skins; the same name in
  // other letter case changes nothing.
  void SetSkinName(const QString& aName);
  const QString& SkinPaletteName() const { return FPaletteName; }
  void SetSkinPaletteName(const QString& aName);

  // The wanted skin when available, else "TheBezier", else the first; "" with none.
  QString ResolveSkinName(const QString& aWanted) const;
  // Recomputes the colour table from the active skin.
  void UpdateColors();
  int UpdateColorsCount() const { return FUpdates; }

  // The active skin, null when skins are off.
  const TSkin* ActiveSkin() const;
  // Applies the active skin's palette and style sheet to a window; the
  // dimmed modal backdrop (property "kivuNoSkin") stays as it is.
  void SkinWindow(class QWidget* aWindow) const;

  TColor Color(TSkinColor aWhich) const { return FColors[static_cast<size_t>(aWhich)]; }
  static TColor Fallback(TSkinColor aWhich);
  TColor EditorTextColor() const { return Color(TSkinColor::EditorText); }
  TColor EditorBackgroundColor() const { return Color(TSkinColor::EditorBackground); }
  TColor DisabledTextColor() const { return Color(TSkinColor::DisabledText); }
  TColor DisabledTextBackgroundColor() const { return Color(TSkinColor::DisabledTextBackground); }
  TColor EditorTextReadOnlyColor() const { return Color(TSkinColor::EditorTextReadOnly); }
  TColor EditorBackgroundReadOnlyColor() const { return Color(TSkinColor::EditorBackgroundReadOnly); }
  TColor ContentTextColor() const { return Color(TSkinColor::ContentText); }
  TColor ContentColor() const { return Color(TSkinColor::Content); }
  TColor FormContent() const { return Color(TSkinColor::FormContent); }
  TColor GridLine() const { return Color(TSkinColor::GridLine); }
  TColor GridHeaderTextColor() const { return Color(TSkinColor::GridHeaderText); }

private:
  std::vector<TSkin> FSkins;
  bool FUseSkins;
  QString FSkinName;
  QString FPaletteName;
  std::array<TColor, kSkinColorCount> FColors{};
  int FUpdates = 0;
};

// Skins every window as it is first shown, through the single instance
// below; the program calls this once after making its application object.
// Removing it again (tests) leaves windows as they are.
void InstallWindowSkinning();
void RemoveWindowSkinning();

// The single instance, made on first call from the UI settings.
TSkinColorMgr* GetSkinColorMgr();
void FreeSkinColorMgr();

}  // namespace kivu::kui
