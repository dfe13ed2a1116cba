#include "settings/tools_setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "settings/config.h"
#include "settings/data_folders.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

constexpr std::uint32_t kToolsLogColor = 0x00C0C0C0;
const char* const kToolsSection = "WQH_Tools";
const char* const kToolPrefix = "WQH_Tool";
const char* const kRemoveSection = "RemoveTools";

std::string Lower(std::string aText) {
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return std::tolower(c); });
  return aText;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

std::string Trimmed(const std::string& aText) {
  const auto first = aText.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return aText.substr(first, aText.find_last_not_of(" \t\r\n") - first + 1);
}

// The first occurrence of aWhat, found without regard to case.
std::string ReplaceFirstNoCase(const std::string& aText, const std::string& aWhat, const std::string& aWith) {
  const std::size_t at = Lower(aText).find(Lower(aWhat));
  if (at == std::string::npos) return aText;
  return aText.substr(0, at) + aWith + aText.substr(at + aWhat.size());
}

std::string ProgramFolder() { return RemoveTrailingBackslash(ExtractFilePath(GetExeFileName())); }

// Paths that named the documents folder beside the program now name the
// shared documents folder.
std::string RelocateDocuments(const std::string& aPath) {
  std::string oldFolder = ProgramFolder() + "/Documents";
  std::string newFolder = RemoveTrailingBackslash(GetSharedDocumentsFolder());
  if (!DirectoryExists(newFolder)) oldFolder.clear(), newFolder.clear();
  if (oldFolder.empty() || SameIgnoringCase(oldFolder, newFolder)) return aPath;
  const std::size_t at = Lower(aPath).find(Lower(oldFolder));
  if (at == std::string::npos) return aPath;
  return newFolder + aPath.substr(at + oldFolder.size());
}

void LogTools(const std::string& aMessage) {
  if (IsLoggingOn()) DebugMessage("Tools", kToolsLogColor, aMessage);
}

void WriteEntries(TMemIniFile& aIni, const std::string& aPrefix, const TToolFolder& aFolder) {
  for (int i = 0; i < aFolder.Count(); ++i) {
    const TToolItem* item = aFolder.Items(i);
    const std::string section = aPrefix + std::to_string(i + 1);
    aIni.WriteString(section, "Title", item->Title());
    aIni.WriteInteger(section, "Type", item->ItemType());
    if (auto* program = dynamic_cast<const TToolProgram*>(item)) {
      aIni.WriteString(section, "Program", program->ProgramName());
      aIni.WriteString(section, "WorkingDir", program->WorkingDir());
    } else if (auto* folder = dynamic_cast<const TToolFolder*>(item)) {
      aIni.WriteInteger(section, "Count", folder->Count());
      WriteEntries(aIni, section + ".", *folder);
    } else if (auto* sysDir = dynamic_cast<const TToolSysDir*>(item)) {
      aIni.WriteString(section, "SysDir", sysDir->SysDir());
    }
  }
}

bool TitleMatches(const std::string& aTitle, int aType, const std::string& aValue) {
  return aType == 0 ? Lower(aTitle).find(Lower(aValue)) != std::string::npos : SameIgnoringCase(aTitle, aValue);
}

void RemoveMatching(TToolFolder& aFolder, int aType, const std::string& aValue, int aDepth) {
  for (int i = aFolder.Count() - 1; i >= 0; --i) {
    TToolItem* item = aFolder.Items(i);
    if (TitleMatches(item->Title(), aType, aValue)) aFolder.Delete(i);
    else if (auto* folder = dynamic_cast<TToolFolder*>(item); folder && aDepth < TToolsSetup::kMaxDepth)
      RemoveMatching(*folder, aType, aValue, aDepth + 1);
  }
}

void CollectMissing(const TToolFolder& aFolder, std::vector<TToolProgram*>& aMissing) {
  for (int i = 0; i < aFolder.Count(); ++i) {
    TToolItem* item = aFolder.Items(i);
    if (auto* program = dynamic_cast<TToolProgram*>(item)) {
      if (!FileExists(program->ProgramName())) aMissing.push_back(program);
    } else if (auto* folder = dynamic_cast<TToolFolder*>(item)) {
      CollectMissing(*folder, aMissing);
    }
  }
}

}  // namespace

// ---- items ----

void TToolProgram::Assign(const TToolItem& aSource) {
  TToolItem::Assign(aSource);
  if (auto* program = dynamic_cast<const TToolProgram*>(&aSource)) {
    FWorkingDir = program->FWorkingDir;
    FProgramName = program->FProgramName;
  }
}

void TToolSysDir::Assign(const TToolItem& aSource) {
  TToolItem::Assign(aSource);
  if (auto* sysDir = dynamic_cast<const TToolSysDir*>(&aSource)) FSysDir = sysDir->FSysDir;
}

TToolItem* TToolFolder::Items(int aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? FItems[static_cast<std::size_t>(aIndex)].get() : nullptr;
}

int TToolFolder::IndexOf(const TToolItem* aItem) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)].get() == aItem) return i;
  return -1;
}

TToolProgram* TToolFolder::AddProgram(const std::string& aTitle, const std::string& aProgram,
                                      const std::string& aWorkingDir) {
  auto item = std::make_unique<TToolProgram>(this, aWorkingDir, aProgram, aTitle);
  TToolProgram* result = item.get();
  FItems.push_back(std::move(item));
  return result;
}

TToolFolder* TToolFolder::AddFolder(const std::string& aTitle) {
  auto item = std::make_unique<TToolFolder>(this, aTitle);
  TToolFolder* result = item.get();
  FItems.push_back(std::move(item));
  return result;
}

TToolSysDir* TToolFolder::AddSysDir(const std::string& aTitle, const std::string& aFolder) {
  auto item = std::make_unique<TToolSysDir>(this, aFolder, aTitle);
  TToolSysDir* result = item.get();
  FItems.push_back(std::move(item));
  return result;
}

void TToolFolder::AddItem(std::unique_ptr<TToolItem> aItem) {
  if (!aItem) return;
  aItem->SetParent(this);
  FItems.push_back(std::move(aItem));
}

void TToolFolder::RemoveItem(TToolItem* aItem) { ExtractItem(aItem).reset(); }

std::unique_ptr<TToolItem> TToolFolder::ExtractItem(TToolItem* aItem) {
  const int at = IndexOf(aItem);
  if (at < 0) return nullptr;
  std::unique_ptr<TToolItem> item = std::move(FItems[static_cast<std::size_t>(at)]);
  FItems.erase(FItems.begin() + at);
  item->SetParent(nullptr);
  return item;
}

void TToolFolder::Delete(int aIndex) {
  if (aIndex >= 0 && aIndex < Count()) FItems.erase(FItems.begin() + aIndex);
}

void TToolFolder::MoveUp(TToolItem* aItem) {
  const int at = IndexOf(aItem);
  if (at > 0) std::swap(FItems[static_cast<std::size_t>(at)], FItems[static_cast<std::size_t>(at - 1)]);
}

void TToolFolder::MoveDown(TToolItem* aItem) {
  const int at = IndexOf(aItem);
  if (at >= 0 && at + 1 < Count())
    std::swap(FItems[static_cast<std::size_t>(at)], FItems[static_cast<std::size_t>(at + 1)]);
}

TToolFolder* TToolFolder::ByName(const std::string& aTitle) const {
  for (const auto& item : FItems)
    if (auto* folder = dynamic_cast<TToolFolder*>(item.get()); folder && SameIgnoringCase(folder->Title(), aTitle))
      return folder;
  return nullptr;
}

int TToolFolder::ProgramIndex(const std::string& aProgramName) const {
  for (int i = 0; i < Count(); ++i)
    if (auto* program = dynamic_cast<TToolProgram*>(Items(i)); program && SameIgnoringCase(program->ProgramName(), aProgramName))
      return i;
  return -1;
}

int TToolFolder::SysDirIndex(const std::string& aTitle) const {
  for (int i = 0; i < Count(); ++i)
    if (auto* sysDir = dynamic_cast<TToolSysDir*>(Items(i)); sysDir && sysDir->Title() == aTitle) return i;
  return -1;
}

bool TToolFolder::Holds(const TToolItem* aItem) const {
  for (const TToolItem* at = aItem; at; at = at->Parent())
    if (at == this) return true;
  return false;
}

void TToolFolder::Assign(const TToolItem& aSource) {
  TToolItem::Assign(aSource);
  auto* source = dynamic_cast<const TToolFolder*>(&aSource);
  if (!source || source == this) return;
  FItems.clear();
  for (const auto& item : source->FItems) {
    if (auto* program = dynamic_cast<const TToolProgram*>(item.get()))
      AddProgram(program->Title(), program->ProgramName(), program->WorkingDir());
    else if (auto* sysDir = dynamic_cast<const TToolSysDir*>(item.get()))
      AddSysDir(sysDir->Title(), sysDir->SysDir());
    else if (auto* folder = dynamic_cast<const TToolFolder*>(item.get()))
      AddFolder(folder->Title())->Assign(*folder);
  }
}

// ---- reading ----

std::string ExpandToolMacros(const std::string& aPath) {
  std::string path = ReplaceFirstNoCase(aPath, "%APPDIR%", ProgramFolder());
  path = ReplaceFirstNoCase(path, "%DOCSDIR%", RemoveTrailingBackslash(GetSharedDocumentsFolder()));
  return ReplaceFirstNoCase(path, "%SAMPLEDIR%", RemoveTrailingBackslash(GetSampleImportDataFolder()));
}

void ReadToolEntries(const TMemIniFile& aIni, const std::string& aPrefix, TToolFolder& aFolder, int aCount,
                     bool aSkipMissingPrograms, int aDepth) {
  if (aDepth > TToolsSetup::kMaxDepth) return;
  const int count = std::min(aCount, TToolsSetup::kMaxEntriesPerFolder);
  for (int i = 1; i <= count; ++i) {
    const std::string section = aPrefix + std::to_string(i);
    const std::string title = aIni.ReadString(section, "Title", "");
    if (Trimmed(title).empty()) continue;
    const int type = aIni.ReadInteger(section, "Type", titProgram);
    if (type == titToolsDir) {
      TToolFolder* folder = aFolder.ByName(title);
      if (!folder) folder = aFolder.AddFolder(title);
      ReadToolEntries(aIni, section + ".", *folder, aIni.ReadInteger(section, "Count", 0), aSkipMissingPrograms,
                      aDepth + 1);
    } else if (type == titSysDir) {
      const std::string sysDir = ExpandToolMacros(aIni.ReadString(section, "SysDir", ""));
      if (aFolder.SysDirIndex(title) < 0) aFolder.AddSysDir(title, sysDir);
    } else if (type == titProgram) {
      std::string program = RelocateDocuments(aIni.ReadString(section, "Program", ""));
      std::string workingDir = RelocateDocuments(aIni.ReadString(section, "WorkingDir", ""));
      const std::size_t doubled = workingDir.find("//Documents");
      if (doubled != std::string::npos && !DirectoryExists(workingDir)) workingDir.erase(doubled, 11);
      program = GetLongFullPath(ExpandToolMacros(program));
      if (program.empty()) continue;
      // A stored entry stays while its program is away (a drive not
      // mounted); only an installer's new entries need the program here.
      if (aSkipMissingPrograms && !FileExists(program)) continue;
      if (!workingDir.empty()) workingDir = ExpandToolMacros(workingDir);
      const int at = aFolder.ProgramIndex(program);
      if (at < 0) {
        aFolder.AddProgram(title, program, workingDir);
      } else {
        auto* existing = static_cast<TToolProgram*>(aFolder.Items(at));
        existing->SetTitle(title);
        existing->SetWorkingDir(workingDir);
      }
    }
  }
}

std::vector<TToolProgram*> MissingToolPrograms(const TToolFolder& aFolder) {
  std::vector<TToolProgram*> missing;
  CollectMissing(aFolder, missing);
  return missing;
}

namespace {

std::string TrustReason(const struct stat& aInfo) {
  if (!S_ISREG(aInfo.st_mode)) return "it is not a plain file";
  if (aInfo.st_uid != 0 && aInfo.st_uid != geteuid()) return "it belongs to another user";
  if (aInfo.st_mode & (S_IWGRP | S_IWOTH)) return "other users may change it";
  if (static_cast<std::size_t>(aInfo.st_size) > TToolsSetup::kMaxMacroFileSize) return "it is too large";
  return {};
}

// The file's text, read through the very descriptor whose owner and rights
// were checked, so the file cannot be swapped between check and read.
std::string ReadTrustedFile(const std::string& aFileName, std::string& aReason) {
  const int fd = open(aFileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    aReason = errno == ELOOP ? "it is a link" : "it cannot be read";
    return {};
  }
  struct stat info {};
  std::string text;
  if (fstat(fd, &info) != 0) aReason = "it cannot be read";
  else aReason = TrustReason(info);
  if (aReason.empty()) {
    char buffer[8192];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= TToolsSetup::kMaxMacroFileSize)
      text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0) aReason = "it cannot be read";
    else if (text.size() > TToolsSetup::kMaxMacroFileSize) aReason = "it is too large";
  }
  close(fd);
  return aReason.empty() ? text : std::string();
}

}  // namespace

std::string UntrustedMacroFileReason(const std::string& aFileName) {
  std::string reason;
  ReadTrustedFile(aFileName, reason);
  return reason;
}

// ---- the settings ----

TToolsSetup::TToolsSetup(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile) {}

void TToolsSetup::SetShowToolsMenu(bool aValue) {
  if (FShowToolsMenu == aValue) return;
  FShowToolsMenu = aValue;
  if (OnShowToolsMenuChanged) OnShowToolsMenuChanged(*this);
}

void TToolsSetup::LoadSettings(TMemIniFile& aIni) {
  try {
    SetShowToolsMenu(aIni.ReadBool(kToolsSection, "Visible", true));
    const int count = aIni.ReadInteger(kToolsSection, "Count", -1);
    if (count > 0) ReadToolEntries(aIni, kToolPrefix, FToolsFolder, count, false);
    LoadMacroFile();
  } catch (const std::exception& e) {
    LogTools(std::string("Loading the tools failed: ") + e.what());
    throw;
  }
}

void TToolsSetup::LoadMacroFile(const std::string& aFileName) {
  FMacroRefusal.clear();
  const std::string fileName = aFileName.empty() ? GetCommonAppDataFolder() + MacroFileName : aFileName;
  if (!FileExists(fileName)) return;
  std::string reason;
  const std::string text = ReadTrustedFile(fileName, reason);
  if (!reason.empty()) {
    // Left in place for the administrator to see; nothing of it reaches
    // this adviser's tools.
    FMacroRefusal = "The tools macro file " + fileName + " was not merged: " + reason + ".";
    LogTools(FMacroRefusal);
    std::clog << "WQH: " << FMacroRefusal << '\n';
    return;
  }
  TMemIniFile macro;
  macro.LoadFromText(text);
  const int removals = std::min(macro.ReadInteger(kRemoveSection, "Count", 0), kMaxEntriesPerFolder);
  for (int i = 0; i < removals; ++i) {
    const std::string section = kRemoveSection + std::to_string(i);
    const int type = macro.ReadInteger(section, "Type", -1);
    const std::string value = macro.ReadString(section, "Value", "");
    if ((type != 0 && type != 1) || Trimmed(value).empty()) continue;
    RemoveMatching(FToolsFolder, type, value, 1);
  }
  const int count = macro.ReadInteger(kToolsSection, "Count", 0);
  if (count > 0) ReadToolEntries(macro, kToolPrefix, FToolsFolder, count, true);
  std::remove(fileName.c_str());
}

void TToolsSetup::SaveSettings(TMemIniFile& aIni) {
  for (const std::string& section : aIni.ReadSections())
    if (section.size() >= 8 && SameIgnoringCase(section.substr(0, 8), kToolPrefix)) aIni.EraseSection(section);
  aIni.WriteBool(kToolsSection, "Visible", FShowToolsMenu);
  aIni.WriteInteger(kToolsSection, "Count", FToolsFolder.Count());
  WriteEntries(aIni, kToolPrefix, FToolsFolder);
}

TToolsSetup* ToolsSetup() { return GetConfig() ? GetConfig()->Get<TToolsSetup>("Tools") : nullptr; }

}  // namespace kivu
