#pragma once
// The appearance choices of the Windows user, kept in the registry subkey
// "Appearance" of the program key. Read once when made, written once when freed.
#include <string>

namespace kivu::kui {

enum TRibbonStyle { rs2007, rs2010, rs2013, rs2016, rs2016Tablet, rs2019, rsOffice365 };

class TKIVUUISettings {
public:
  TKIVUUISettings();  // loads the stored values over the defaults
  ~TKIVUUISettings();  // saves
  TKIVUUISettings(const TKIVUUISettings&) = delete;
  TKIVUUISettings& operator=(const TKIVUUISettings&) = delete;

  static std::string DefaultSkinName() { return "WXICompact"; }
  void Load();
  void Save() const;

  std::string SkinName = DefaultSkinName();
  std::string PaletteName;
  TRibbonStyle RibbonBarStyle = rs2019;
  bool RibbonForm = true;
  bool ShowRibbonTabGroups = true;
  bool SupportNonClientDrawing = true;
};

// The single instance, made on first call.
TKIVUUISettings* GetUISettings();
// Saves and frees it (program end, and tests).
void FreeUISettings();

}  // namespace kivu::kui
