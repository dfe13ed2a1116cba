#include "data/backup_journal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/backup_files.h"
#include "data/fault_points.h"
#include "data/path_exists.h"
#include "db/access/fb_services.h"
#include "shared/file_routines.h"
#include "shared/rtl/exceptions.h"
#include "settings/data_folders.h"

namespace kivu {
namespace {

std::string& JournalFolderOverride() {
  static std::string folder;
  return folder;
}

// Values are kept one per line, an op's fields apart at TABs: "%", every
// control character (TAB and line breaks among them) and DEL are written as
// "%" and two hexadecimal digits, so any folder name reads back unchanged.
std::string Escape(const std::string& aText) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(aText.size());
  for (char c : aText) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '%' || byte < 0x20 || byte == 0x7f) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// False when the text holds a broken escape, a NUL or a raw control character.
bool Unescape(const std::string& aText, std::string& aOut) {
  aOut.clear();
  for (size_t i = 0; i < aText.size(); ++i) {
    const auto byte = static_cast<unsigned char>(aText[i]);
    if (byte < 0x20 || byte == 0x7f) return false;
    if (aText[i] != '%') {
      aOut += aText[i];
      continue;
    }
    if (i + 2 >= aText.size()) return false;
    const int high = HexValue(aText[i + 1]);
    const int low = HexValue(aText[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return false;
    aOut += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// A path as a run writes it: absolute.
bool ReadPath(const std::string& aText, std::string& aPath) {
  return Unescape(aText, aPath) && !aPath.empty() && aPath[0] == '/';
}

bool ReadOptionalPath(const std::string& aText, std::string& aPath) {
  if (aText.empty()) {
    aPath.clear();
    return true;
  }
  return ReadPath(aText, aPath);
}

std::vector<std::string> SplitAtTabs(const std::string& aText) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = aText.find('\t', start);
    fields.push_back(aText.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool ReadOp(const std::string& aValue, TJournalOp& aOp) {
  const std::vector<std::string> fields = SplitAtTabs(aValue);
  if (fields.size() != 4) return false;
  const std::string& kind = fields[0];
  if (kind == "delete") aOp.Kind = TJournalOp::okDelete;
  else if (kind == "move") aOp.Kind = TJournalOp::okMove;
  else if (kind == "link") aOp.Kind = TJournalOp::okLink;
  else if (kind == "replace") aOp.Kind = TJournalOp::okReplace;
  else return false;
  if (!ReadPath(fields[1], aOp.Source) || !ReadOptionalPath(fields[2], aOp.Target) ||
      !ReadOptionalPath(fields[3], aOp.Fallback))
    return false;
  // A delete names one file; every other op names where the file goes.
  return aOp.Kind == TJournalOp::okDelete ? aOp.Target.empty() && aOp.Fallback.empty() : !aOp.Target.empty();
}

bool ReadCount(const std::string& aText, size_t& aCount) {
  if (aText.empty() || aText.size() > 9) return false;
  aCount = 0;
  for (char c : aText) {
    if (c < '0' || c > '9') return false;
    aCount = aCount * 10 + static_cast<size_t>(c - '0');
  }
  return true;
}

const char* OpName(TJournalOp::TKind aKind) {
  switch (aKind) {
    case TJournalOp::okDelete: return "delete";
    case TJournalOp::okLink: return "link";
    case TJournalOp::okReplace: return "replace";
    default: return "move";
  }
}

std::string Serialize(const TBackupJournal& aJournal) {
  std::ostringstream out;
  out << "kind=" << aJournal.Kind << "\n";
  out << "state=" << aJournal.State << "\n";
  out << "private=" << Escape(aJournal.PrivateFolder) << "\n";
  if (!aJournal.Server.empty()) out << "server=" << Escape(aJournal.Server) << "\n";
  if (!aJournal.ServerDatabase.empty()) out << "serverdb=" << Escape(aJournal.ServerDatabase) << "\n";
  out << "next=" << aJournal.Next << "\n";
  for (const TJournalOp& op : aJournal.Ops)
    out << "op=" << OpName(op.Kind) << "\t" << Escape(op.Source) << "\t" << Escape(op.Target) << "\t"
        << Escape(op.Fallback) << "\n";
  out << "end\n";
  return out.str();
}

bool WriteAllAndSync(const std::string& aFile, const std::string& aText, bool aExclusive) {
  const int fd = ::open(aFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | (aExclusive ? O_EXCL : 0),
                        0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < aText.size()) {
    const ssize_t w = ::write(fd, aText.data() + done, aText.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(w);
  }
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// The fault points around an op: "delete", "move", "link" and "swap".
std::string OpPointName(TJournalOp::TKind aKind) {
  switch (aKind) {
    case TJournalOp::okDelete: return "delete";
    case TJournalOp::okLink: return "link";
    case TJournalOp::okReplace: return "swap";
    case TJournalOp::okMove: break;
  }
  return "move";
}

}  // namespace

std::string BackupJournalFolder() {
  std::string folder = JournalFolderOverride();
  if (folder.empty()) folder = GetLocalAppDataFolder() + "journals";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
  return folder;
}

void SetBackupJournalFolder(const std::string& aFolder) { JournalFolderOverride() = aFolder; }

std::string CreateBackupJournal(const TBackupJournal& aJournal) {
  const std::string folder = BackupJournalFolder();
  std::string name = folder + "/" + aJournal.Kind + "-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    throw EKIVUException("Unable to create the job journal in " + folder + ": " + SystemErrorText(errno));
  ::close(fd);
  const std::string file = name + ".journal";
  if (!RenameNoReplace(name, file)) {
    ::unlink(name.c_str());
    throw EKIVUException("Unable to create the job journal in " + folder + ": " + SystemErrorText(errno));
  }
  WriteBackupJournal(file, aJournal);
  return file;
}

std::string StartBackupJournal(TBackupJournal& aJournal, const std::string& aParent, const std::string& aTag) {
  std::string parent = aParent;
  if (!parent.empty() && parent.back() != '/') parent += '/';
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string folder;
  do {
    folder = parent + ".kivu-" + aTag + "-";
    for (int i = 0; i < 6; ++i) folder += kLetters[random() % (sizeof kLetters - 1)];
  } while (PathExists(folder));
  aJournal.PrivateFolder = folder;
  const std::string file = CreateBackupJournal(aJournal);
  if (::mkdir(folder.c_str(), 0700) != 0) {
    const int saved = errno;
    RemoveBackupJournal(file);
    throw EKIVUException("Unable to create a private working folder in " + aParent + ": " + SystemErrorText(saved));
  }
  ::chmod(folder.c_str(), 0700);
  SyncFolderOf(folder);
  return file;
}

void WriteBackupJournal(const std::string& aFile, const TBackupJournal& aJournal) {
  FaultPoint("journal-write-before");
  const std::string temp = aFile + ".new";
  if (!WriteAllAndSync(temp, Serialize(aJournal), false) || ::rename(temp.c_str(), aFile.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    throw EKIVUException("Unable to write the job journal " + aFile + ": " + SystemErrorText(saved));
  }
  SyncFolderOf(aFile);
  FaultPoint("journal-write-after");
}

TJournalRead ReadBackupJournal(const std::string& aFile, TBackupJournal& aJournal) {
  std::ifstream in(aFile, std::ios::binary);
  if (!in || in.peek() == std::ifstream::traits_type::eof()) return jrEmpty;
  TBackupJournal j;
  j.Kind.clear();
  j.State.clear();
  bool hasPrivate = false, hasNext = false;
  std::string line;
  bool complete = false;
  // A journal holds a run's rotation and final steps: a few dozen lines.
  constexpr size_t kMaxLines = 10000;
  for (size_t count = 0; std::getline(in, line); ++count) {
    if (count >= kMaxLines) return jrDamaged;
    if (line == "end") {
      complete = true;
      break;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return jrDamaged;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "kind") {
      if (value != "backup" && value != "restore") return jrDamaged;
      j.Kind = value;
    } else if (key == "state") {
      if (value != "started" && value != "verified") return jrDamaged;
      j.State = value;
    } else if (key == "private") {
      if (!ReadPath(value, j.PrivateFolder)) return jrDamaged;
      hasPrivate = true;
    } else if (key == "server") {
      if (!Unescape(value, j.Server)) return jrDamaged;
    } else if (key == "serverdb") {
      if (!Unescape(value, j.ServerDatabase)) return jrDamaged;
    } else if (key == "next") {
      if (!ReadCount(value, j.Next)) return jrDamaged;
      hasNext = true;
    } else if (key == "op") {
      TJournalOp op;
      if (!ReadOp(value, op)) return jrDamaged;
      j.Ops.push_back(std::move(op));
    } else {
      return jrDamaged;
    }
  }
  if (!complete || j.Kind.empty() || j.State.empty() || !hasPrivate || !hasNext || j.Next > j.Ops.size())
    return jrDamaged;
  aJournal = std::move(j);
  return jrRead;
}

void RemoveBackupJournal(const std::string& aFile) {
  ::unlink(aFile.c_str());
  ::unlink((aFile + ".new").c_str());
  SyncFolderOf(aFile);
}

void RunJournalOps(const std::string& aFile, TBackupJournal& aJournal,
                   const std::function<void(std::size_t)>& aAfterOp) {
  while (aJournal.Next < aJournal.Ops.size()) {
    WriteBackupJournal(aFile, aJournal);
    const TJournalOp& op = aJournal.Ops[aJournal.Next];
    const bool last = aJournal.Next + 1 == aJournal.Ops.size();
    const std::string point = OpPointName(op.Kind);
    FaultPoint((point + "-before").c_str());
    if (last) FaultPoint("final-before");
    switch (op.Kind) {
      case TJournalOp::okDelete:
        if (::unlink(op.Source.c_str()) != 0 && errno != ENOENT)
          throw EKIVUException("Unable to delete backup file \"" + op.Source + "\". [System Message: " +
                               SystemErrorText(errno) + "]");
        break;
      case TJournalOp::okReplace: {
        if (PathExists(op.Source)) {
          if (::rename(op.Source.c_str(), op.Target.c_str()) != 0)
            throw EKIVUException("Unable to rename file \"" + op.Source + "\" to \"" + op.Target + "\": " +
                                 SystemErrorText(errno));
        } else if (!PathExists(op.Target) && !op.Fallback.empty() && PathExists(op.Fallback)) {
          // The new file is gone and the path names nothing: the old
          // database comes back under its own name.
          if (!RenameNoReplace(op.Fallback, op.Target))
            throw EKIVUException("Unable to rename file \"" + op.Fallback + "\" to \"" + op.Target + "\": " +
                                 SystemErrorText(errno));
        }
        SyncFolderOf(op.Target);
        break;
      }
      case TJournalOp::okMove:
      case TJournalOp::okLink: {
        const bool sourceThere = PathExists(op.Source);
        const bool targetThere = PathExists(op.Target);
        if (!sourceThere && targetThere) break;  // done before the run stopped
        if (op.Kind == TJournalOp::okLink && sourceThere && targetThere) break;  // linked already
        if (!sourceThere)
          throw EKIVUException("Unable to rename file \"" + op.Source + "\": Source file does not exist.");
        if (targetThere)
          throw EKIVUException("Unable to rename file \"" + op.Source + "\": Target file already exists.");
        const bool ok = op.Kind == TJournalOp::okLink ? LinkNoReplace(op.Source, op.Target)
                                                      : RenameNoReplace(op.Source, op.Target);
        if (!ok && op.Kind == TJournalOp::okLink && (errno == EPERM || errno == EXDEV || errno == ENOTSUP)) {
          // A file system without hard links: the old file moves instead.
          if (!RenameNoReplace(op.Source, op.Target))
            throw EKIVUException("Unable to rename backup file \"" + op.Source + "\" to \"" + op.Target +
                                 "\": " + SystemErrorText(errno));
        } else if (!ok) {
          throw EKIVUException("Unable to rename backup file \"" + op.Source + "\" to \"" + op.Target + "\": " +
                               SystemErrorText(errno));
        }
        SyncFolderOf(op.Target);
        break;
      }
    }
    FaultPoint((point + "-after").c_str());
    if (last) FaultPoint("final-after");
    ++aJournal.Next;
    if (aAfterOp) aAfterOp(aJournal.Next - 1);
  }
  WriteBackupJournal(aFile, aJournal);
}

std::vector<std::string> RecoverBackupJobs() {
  std::vector<std::string> problems;
  const std::string folder = BackupJournalFolder();
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().string();
    if (name.size() > 8 && name.compare(name.size() - 8, 8, ".journal") == 0) {
      files.push_back(name);
    } else if (const std::string base = entry.path().filename().string();
               (base.rfind("backup-", 0) == 0 || base.rfind("restore-", 0) == 0) &&
               base.find('.') == std::string::npos) {
      // A journal's temporary name, left by a run stopped as it created
      // its journal: the run had made nothing yet.
      std::filesystem::remove(entry.path(), ec);
    }
  }
  for (const std::string& file : files) {
    TBackupJournal journal;
    const TJournalRead read = ReadBackupJournal(file, journal);
    if (read == jrEmpty) {
      // A journal made but not yet written (each version replaces the last
      // whole): the run had made nothing yet. Nothing can be done but drop it.
      RemoveBackupJournal(file);
      continue;
    }
    if (read == jrDamaged) {
      // Not what a run writes: acting on any of it could touch a file no run
      // made, so it stays as it is for someone to look at.
      problems.push_back("The job journal \"" + file +
                         "\" is damaged; nothing it names was changed. Check the backup folder, then delete the journal.");
      continue;
    }
    try {
      if (journal.Verified()) RunJournalOps(file, journal);
      // A restore over a server may have taken the database it replaces to
      // shutdown: that one (the live file, or copy 1 once verified and
      // swapped) comes back online whether the run is finished or undone.
      if (!journal.Server.empty() && !journal.ServerDatabase.empty()) {
        TFBServiceParams params;
        params.Server = journal.Server;
        try {
          FBServiceBringOnline(params, journal.ServerDatabase);
        } catch (const std::exception&) {
          // Online already, or the account is needed: the restore window
          // reports a database it cannot open.
        }
      }
      RemoveFolderTree(journal.PrivateFolder);
      RemoveBackupJournal(file);
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
  }
  return problems;
}

}  // namespace kivu
