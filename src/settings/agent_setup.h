#pragma once
// The profile of the adviser who uses the program ("Agents"): designations,
// firm, address and contacts in the user's registry, the firm choice and the
// photo in the adviser's settings text.
#include <functional>
#include <string>

#include "settings/base_config.h"
#include "settings/jpeg_image.h"

namespace kivu {

enum TCompanySelection : int { csDorvalia, csFelnhart };
extern const char* const CompanySelectionNames[2];
extern const char* const CompanyReportLogoResources[2];
extern const char* const CompanyPNGLogoResources[2];

// Writes an adviser's first and last name to the adviser's record (installed
// at start-up over the client database). None installed: names last the run.
using TAdviserNameStore = std::function<void(int aAgentID, const std::string& aFirstName, const std::string& aLastName)>;
void SetAdviserNameStore(TAdviserNameStore aStore);
const TAdviserNameStore& AdviserNameStore();

class TAgentSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TAgentSetup";

  explicit TAgentSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  bool UseFile() const override { return true; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TCompanySelection Company = csDorvalia;
  int AgentID = -1;  // set at login
  bool Loaded() const { return FLoaded; }

  // The logged-in adviser's names, set at login from the adviser's record.
  const std::string& FirstName() const { return FFirstName; }
  const std::string& LastName() const { return FLastName; }
  void SetAdviserName(const std::string& aFirstName, const std::string& aLastName);

  std::string RefNo, Designations, CompanyName, Address, City, State, Zip, Phone, Fax;
  const std::string& EMail() const { return FEMail; }
  void SetEMail(const std::string& aValue);
  bool WQHUseCustomAdvisorDescrip = false;
  std::string WQHCustomAdvisorDescrip;

  // Read from the settings text on first use.
  const TJpegImage& AdvisorsPic();
  void SetAdvisorsPic(const TJpegImage& aPicture);

  std::string Name() const;
  std::string FullName() const;
  std::string CityStateZip() const;
  std::string FullAddress() const;
  std::string FullAddressMultiLine() const;
  std::string FullAddressOneLine() const;
  std::string NameAndContactInfoMultiLine() const;
  // The same with another first line in place of FullName.
  std::string NameAndContactInfoMultiLine(const std::string& aFullName) const;

private:
  void LoadPicture(const TMemIniFile* aIni);
  std::string AddressWith(const std::string& aSeparator) const;

  bool FLoaded = false;
  bool FPictureLoaded = false;
  TJpegImage FPicture;
  std::string FFirstName, FLastName, FEMail;
};

}  // namespace kivu
