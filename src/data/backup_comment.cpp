#include "data/backup_comment.h"

#include <sys/utsname.h>

#include "shared/rtl/format.h"
#include "settings/ini_file_config.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

TTextProvider& AgentNameProvider() {
  static TTextProvider provider = [] { return GetINIFileConfig().AgentName(); };
  return provider;
}

TTextProvider& SystemInfoProvider() {
  static TTextProvider provider = [] {
    utsname u{};
    if (uname(&u) != 0) return std::string("OS: unknown");
    return std::string("OS: ") + u.sysname + " " + u.release + " (" + u.machine + ")\r\nComputer: " + u.nodename;
  };
  return provider;
}

std::string Trim(const std::string& aText) {
  size_t b = 0, e = aText.size();
  while (b < e && static_cast<unsigned char>(aText[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(aText[e - 1]) <= ' ') --e;
  return aText.substr(b, e - b);
}

// The text after a key (skipping aSkip characters from the key's start) up
// to the next carriage return.
std::string ValueAfter(const std::string& aComment, const std::string& aKey, size_t aSkip) {
  const size_t at = aComment.find(aKey);
  if (at == std::string::npos) return {};
  const size_t start = std::min(at + aSkip, aComment.size());
  const size_t cr = aComment.find('\r', start);
  return StoredBaseName(Trim(aComment.substr(start, cr == std::string::npos ? std::string::npos : cr - start)));
}

bool HasExtension(const std::string& aName, const char* aExt) {
  const std::string base = StoredBaseName(aName);
  const size_t dot = base.rfind('.');
  return dot != std::string::npos && SameText(base.substr(dot), aExt);
}

}  // namespace

std::string BuildBackupComment(TDateTime aDate, const std::string& aAgentName, const std::string& aDBName,
                               const std::string& aSystemInfo, const std::string& aEntryName, bool aEncrypted) {
  // Bytes that are not UTF-8 (a path or name from Windows) are taken as
  // Windows-1252 characters, so the comment is always UTF-8.
  auto utf8 = [](const std::string& aText) { return IsValidUtf8(aText) ? aText : Windows1252ToUtf8(aText); };
  std::string text = std::string(kBackupProductName) + " backup data.\r\n";
  text += "Date: " + FormatDateTime("mmm dd, yyyy hh:nn", aDate) + ".\r\n";
  text += "Agent: " + utf8(aAgentName) + ".\r\n";
  text += std::string(kDBNameKey) + utf8(aDBName) + "\r\n";
  text += (aEncrypted ? std::string() : utf8(aSystemInfo)) + "\r\n";
  text += std::string(kBackupFileKey) + "=" + utf8(aEntryName) + "\r\n";
  return text;
}

bool IsBackupComment(const std::string& aComment) {
  return aComment.rfind(std::string(kBackupProductName) + " backup data.", 0) == 0;
}

std::string StoredBaseName(const std::string& aName) {
  const size_t sep = aName.find_last_of("/\\");
  return sep == std::string::npos ? aName : aName.substr(sep + 1);
}

std::string BackupEntryNameFromComment(const std::string& aComment) {
  if (aComment.find(kBackupFileKey) != std::string::npos) return ValueAfter(aComment, kBackupFileKey, 12);
  return ValueAfter(aComment, kDBNameKey, 8);
}

int FindBackupEntry(const std::string& aComment, const std::vector<std::string>& aEntryNames) {
  const std::string wanted = BackupEntryNameFromComment(aComment);
  auto firstWhere = [&](auto aTest) {
    for (size_t i = 0; i < aEntryNames.size(); ++i)
      if (aTest(aEntryNames[i])) return static_cast<int>(i);
    return -1;
  };
  if (!wanted.empty())
    return firstWhere([&](const std::string& n) { return SameText(StoredBaseName(n), wanted); });
  const int fdb = firstWhere([](const std::string& n) { return HasExtension(n, ".fdb"); });
  return fdb >= 0 ? fdb : firstWhere([](const std::string& n) { return HasExtension(n, ".fbk"); });
}

void SetBackupAgentNameProvider(TTextProvider aProvider) { AgentNameProvider() = std::move(aProvider); }
std::string BackupAgentName() { return AgentNameProvider() ? AgentNameProvider()() : std::string(); }
void SetSystemInfoTextProvider(TTextProvider aProvider) { SystemInfoProvider() = std::move(aProvider); }
std::string GetSystemInfoText() { return SystemInfoProvider() ? SystemInfoProvider()() : std::string(); }

}  // namespace kivu
