#pragma once
// Base of every settings class: an object that reads and writes its own
// sections of the adviser's settings text. Settings classes are registered
// under a name (RegisterSetupClass, config.h) and created by the framework
// through their class reference.
#include <memory>
#include <string>

#include "shared/rtl/kivu_object.h"

namespace kivu {

class TConfig;
class TMemIniFile;
class TRegistry;

class TBaseConfig : public TKIVUObject {
public:
  // Subclasses set their field defaults in their own constructor.
  explicit TBaseConfig(TMemIniFile* aDBINIFile = nullptr) : FDBINIFile(aDBINIFile) {}
  ~TBaseConfig() override = default;

  // Read the object's values from / write them into the settings text.
  virtual void LoadSettings(TMemIniFile& aIni) { (void)aIni; }
  virtual void SaveSettings(TMemIniFile& aIni) { (void)aIni; }
  // Whether the object keeps its data outside the settings text.
  virtual bool UseFile() const { return false; }
  std::string ClassName() const override { return "TBaseConfig"; }

  // The program INI file (owned by the program configuration) and the
  // settings text (owned by the root); neither is owned here.
  TMemIniFile* FileINIFile() const { return FFileINIFile; }
  TMemIniFile* DBINIFile() const { return FDBINIFile; }
  void SetFileINIFile(TMemIniFile* aIni) { FFileINIFile = aIni; }
  void SetDBINIFile(TMemIniFile* aIni) { FDBINIFile = aIni; }
  // The root that created the object (null for one made by hand).
  TConfig* Root() const { return FRoot; }
  void SetRoot(TConfig* aRoot) { FRoot = aRoot; }

  // The program's key "\Software\Kestwind, Inc." of the current user, opened
  // for reading and writing (created when missing).
  static std::unique_ptr<TRegistry> OpenRegistry();
  // A JPEG picture (its file bytes) as a binary value of the settings text.
  static void WriteImage(TMemIniFile& aIni, const std::string& aJpegBytes, const std::string& aSection,
                         const std::string& aKey);
  // Leaves the picture as it was when the value is missing or empty.
  static void ReadImage(const TMemIniFile& aIni, std::string& aJpegBytes, const std::string& aSection,
                        const std::string& aKey);

protected:
  // Raised by a subclass while it loads, so that its setters can tell
  // loading from editing; the base never sets it.
  bool FInitializing = false;

private:
  TMemIniFile* FFileINIFile = nullptr;
  TMemIniFile* FDBINIFile = nullptr;
  TConfig* FRoot = nullptr;
};

// The class reference of a settings class: its name and its constructor.
// There is one per class (ConfigClass<T>()), so references compare by address.
struct TBaseConfigClass {
  const char* ClassName;
  std::unique_ptr<TBaseConfig> (*Create)(TMemIniFile* aDBINIFile);
};

// T needs a constructor taking the settings text and a static ClassNameText.
template <class T>
const TBaseConfigClass* ConfigClass() {
  static const TBaseConfigClass info{
      T::ClassNameText, [](TMemIniFile* aIni) -> std::unique_ptr<TBaseConfig> { return std::make_unique<T>(aIni); }};
  return &info;
}

}  // namespace kivu
