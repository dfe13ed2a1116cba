#include "settings/support_links_setup.h"

#include "shared/ini_file.h"

namespace kivu {

namespace {
constexpr const char* kSupportLinksSection = "SupportLinks";
}

void TSupportLinksSetup::LoadSettings(TMemIniFile& aIni) {
  Links.Copyright = aIni.ReadString(kSupportLinksSection, "Copyright", "");
  Links.WebSite = aIni.ReadString(kSupportLinksSection, "WebSite", "");
  Links.SupportEmail = aIni.ReadString(kSupportLinksSection, "SupportEmail", "");
  Links.TrainingSchedule = aIni.ReadString(kSupportLinksSection, "TrainingSchedule", "");
  Links.OnlineVideos = aIni.ReadString(kSupportLinksSection, "OnlineVideos", "");
}

void TSupportLinksSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteString(kSupportLinksSection, "Copyright", Links.Copyright);
  aIni.WriteString(kSupportLinksSection, "WebSite", Links.WebSite);
  aIni.WriteString(kSupportLinksSection, "SupportEmail", Links.SupportEmail);
  aIni.WriteString(kSupportLinksSection, "TrainingSchedule", Links.TrainingSchedule);
  aIni.WriteString(kSupportLinksSection, "OnlineVideos", Links.OnlineVideos);
}

}  // namespace kivu
