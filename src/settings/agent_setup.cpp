#include "settings/agent_setup.h"

#include "platform/registry/registry.h"
#include "platform/registry/registry_store.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "settings/reg_values.h"
#include "settings/settings_messages.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

const char* const CompanySelectionNames[2] = {"Dorvalia Financial", "Felnhart"};
const char* const CompanyReportLogoResources[2] = {"REPORTLOGOTOPRIGHT", "REPORTLOGOTOPRIGHT"};
const char* const CompanyPNGLogoResources[2] = {"DORVALIA_PNG_LOGO", "FELNHART_PNG_LOGO"};

namespace {

constexpr const char* kAgentSection = "Agent";

std::string ReplaceLineBreaks(const std::string& aText, const std::string& aWith) {
  std::string result;
  for (size_t i = 0; i < aText.size(); ++i) {
    if (aText[i] == '\r' || aText[i] == '\n') {
      if (aText[i] == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') ++i;
      result += aWith;
    } else {
      result += aText[i];
    }
  }
  return result;
}

}  // namespace

namespace {

TAdviserNameStore& NameStore() {
  static TAdviserNameStore store;
  return store;
}

}  // namespace

void SetAdviserNameStore(TAdviserNameStore aStore) { NameStore() = std::move(aStore); }
const TAdviserNameStore& AdviserNameStore() { return NameStore(); }

void TAgentSetup::SetAdviserName(const std::string& aFirstName, const std::string& aLastName) {
  FFirstName = aFirstName;
  FLastName = aLastName;
}

void TAgentSetup::SetEMail(const std::string& aValue) { FEMail = Trim(aValue); }

void TAgentSetup::LoadSettings(TMemIniFile& aIni) {
  const int company = aIni.ReadInteger(kAgentSection, "Company", csDorvalia);
  Company = company == csFelnhart ? csFelnhart : csDorvalia;
  auto reg = OpenRegistry();
  TRegistry agent(reg->RootKey(), false);
  const bool open = OpenSubKey(*reg, kAgentSection, false, agent);
  const auto value = [&](const char* aName) { return open ? ReadStringDef(agent, aName, "") : std::string(); };
  FLoaded = true;
  AgentID = -1;
  RefNo = Trim(value("RefNo"));
  Designations = Trim(value("Designations"));
  CompanyName = Trim(value("Carrier"));
  Address = Trim(URLDecodeStr(value("Address")));
  City = Trim(value("City"));
  State = Trim(value("State"));
  Zip = Trim(value("ZIP"));
  Phone = Trim(value("Phone"));
  Fax = Trim(value("Fax"));
  FEMail = Trim(value("EMail"));
  LoadPicture(&aIni);
  WQHUseCustomAdvisorDescrip = value("UseCustomAdvisorDescrip") == "1";
  WQHCustomAdvisorDescrip = URLDecodeStr(value("CustomAdvisorDescrip"));
}

void TAgentSetup::LoadPicture(const TMemIniFile* aIni) {
  FPicture = TJpegImage();
  FPictureLoaded = true;
  const TMemIniFile* ini = aIni;
  if (!ini || !ini->ValueExists(kAgentSection, "Image")) return;
  std::string bytes;
  ReadImage(*ini, bytes, kAgentSection, "Image");
  try {
    FPicture = TJpegImage::FromJpeg(bytes);
  } catch (const std::exception& e) {
    FPicture = TJpegImage();
    if (IsLoggingOn()) DiagLogger().SendMsgValue("Exception loading advisor's image", e.what());
  }
}

const TJpegImage& TAgentSetup::AdvisorsPic() {
  if (!FPictureLoaded) LoadPicture(DBINIFile());
  return FPicture;
}

void TAgentSetup::SetAdvisorsPic(const TJpegImage& aPicture) {
  FPicture = aPicture;
  FPictureLoaded = true;
}

void TAgentSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteInteger(kAgentSection, "Company", Company);
  try {
    auto reg = OpenRegistry();
    TRegistry agent(reg->RootKey(), false);
    if (!OpenSubKey(*reg, kAgentSection, true, agent))
      throw ERegistryException("The key \"" + std::string(kAgentSection) + "\" cannot be opened.");
    agent.WriteString("RefNo", RefNo);
    agent.WriteString("Designations", Designations);
    agent.WriteString("Carrier", CompanyName);
    agent.WriteString("Address", URLEncodeStr(Address));
    agent.WriteString("City", City);
    agent.WriteString("State", State);
    agent.WriteString("ZIP", Zip);
    agent.WriteString("Phone", Phone);
    agent.WriteString("Fax", Fax);
    agent.WriteString("EMail", FEMail);
    if (FPictureLoaded) {
      // A picture that came from pixels (pasted, another format) is stored as
      // JPEG, the one form the next load reads back.
      if (!FPicture.Empty()) WriteImage(aIni, FPicture.JpegBytes(), kAgentSection, "Image");
      else aIni.DeleteKey(kAgentSection, "Image");
    }
    agent.WriteString("UseCustomAdvisorDescrip", WQHUseCustomAdvisorDescrip ? "1" : "0");
    agent.WriteString("CustomAdvisorDescrip", URLEncodeStr(WQHCustomAdvisorDescrip));
    agent.Flush();
  } catch (const ERegistryException& e) {
    ShowSettingsMessage(std::string("There was an exception writing Agent information to the registry. Error: ") +
                        e.what());
  }
}

std::string TAgentSetup::Name() const { return Trim(FFirstName + " " + FLastName); }

std::string TAgentSetup::FullName() const {
  const std::string name = Trim(FFirstName + " " + FLastName);
  const std::string designations = Trim(Designations);
  return !name.empty() && !designations.empty() ? name + ", " + designations : name;
}

std::string TAgentSetup::CityStateZip() const { return FormatCityStateZip(City, State, Zip); }

std::string TAgentSetup::AddressWith(const std::string& aSeparator) const {
  const std::string address = Trim(Address);
  const std::string cityStateZip = CityStateZip();
  return address + (!address.empty() && !cityStateZip.empty() ? aSeparator : "") + cityStateZip;
}

std::string TAgentSetup::FullAddress() const { return AddressWith(", "); }
std::string TAgentSetup::FullAddressMultiLine() const { return AddressWith("\r\n"); }

std::string TAgentSetup::FullAddressOneLine() const {
  const std::string address = ReplaceLineBreaks(Trim(Address), ", ");
  const std::string cityStateZip = CityStateZip();
  return address + (!address.empty() && !cityStateZip.empty() ? ", " : "") + cityStateZip;
}

std::string TAgentSetup::NameAndContactInfoMultiLine() const { return NameAndContactInfoMultiLine(FullName()); }

std::string TAgentSetup::NameAndContactInfoMultiLine(const std::string& aFullName) const {
  std::string text = aFullName + "\r\n";
  if (!Trim(Address).empty()) text += FullAddressMultiLine() + "\r\n";
  if (!Trim(Phone).empty()) text += Trim(Phone) + "\r\n";
  if (!Trim(FEMail).empty()) text += Trim(FEMail);
  return Trim(text);
}

}  // namespace kivu
