#pragma once
// The backup archive: a standard ZIP holding one entry stored by its base
// name, ZIP64 where the size needs it, AES-256 when a password is given, an
// archive comment (always UTF-8) and the entry's per-table record counts in
// the entry's own comment. Archives protected elsewhere with the
// traditional method are read too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/access/fb_services.h"
#include "shared/rtl/exceptions.h"

struct zip;

namespace kivu {

// A failure of the archive layer. Kind tells a wrong or missing password
// from a damaged archive and from a failure of the file system.
class EBackupArchiveError : public EKIVUException {
public:
  enum TKind { akPassword, akDamaged, akFileSystem, akCancelled };
  EBackupArchiveError(TKind aKind, const std::string& aMessage) : EKIVUException(aMessage), FKind(aKind) {}
  TKind Kind() const { return FKind; }

private:
  TKind FKind;
};

// Percent done (0 to 100); returning false asks to cancel.
using TArchiveProgressProc = std::function<bool(double aPercent)>;

struct TBackupArchiveEntryInfo {
  std::string Name;  // as stored, raw
  std::uint64_t Size = 0;
  std::uint64_t CompressedSize = 0;
  bool Encrypted = false;
  bool IsLink = false;
};

// Packs aFile into a new archive aArchive (which must not exist) as the
// entry aEntryName. The archive gets mode 0600.
void WriteBackupArchive(const std::string& aArchive, const std::string& aFile, const std::string& aEntryName,
                        const std::string& aComment, const TTableCounts& aCounts, const std::string& aPassword,
                        const TArchiveProgressProc& aProgress = {});

// The entry comment's form of the counts, and back.
std::string FormatTableCounts(const TTableCounts& aCounts);
bool ParseTableCounts(const std::string& aText, TTableCounts& aCounts);

class TBackupArchiveReader {
public:
  explicit TBackupArchiveReader(const std::string& aArchive);
  ~TBackupArchiveReader();
  TBackupArchiveReader(const TBackupArchiveReader&) = delete;
  TBackupArchiveReader& operator=(const TBackupArchiveReader&) = delete;

  // The archive comment, decoded as UTF-8 when it is valid UTF-8, else as
  // Windows-1252.
  std::string Comment() const;
  std::vector<TBackupArchiveEntryInfo> Entries() const;
  // The counts kept in the entry's comment; false when it holds none.
  bool EntryCounts(std::size_t aIndex, TTableCounts& aCounts) const;
  // Reads the entry in full, checking its CRC, and copies it to aTarget
  // when that is not empty (created new, mode 0600). Raises
  // EBackupArchiveError. Returns the number of bytes read.
  std::uint64_t ReadEntry(std::size_t aIndex, const std::string& aPassword, const std::string& aTarget = {},
                          const TArchiveProgressProc& aProgress = {});
  // Whether the password opens the entry (reads its first bytes).
  bool PasswordFits(std::size_t aIndex, const std::string& aPassword);

private:
  ::zip* FZip = nullptr;
};

}  // namespace kivu
