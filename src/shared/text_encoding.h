#pragma once
// Code points, UTF-8, UTF-16 and Windows-1252: the encodings the program's
// text files come in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kivu {

// Appends the UTF-8 form of a code point (surrogate code points are written
// in the generalized 3-byte form so that any 16-bit value round-trips).
void AppendUtf8(std::string& aTarget, std::uint32_t aCodePoint);
// Code points of a UTF-8 text; a byte that starts no valid sequence counts as
// the Windows-1252 character of that byte.
std::vector<std::uint32_t> Utf8ToCodePoints(std::string_view aText);
std::string CodePointsToUtf8(const std::vector<std::uint32_t>& aCodePoints);
bool IsValidUtf8(std::string_view aBytes);

std::string Windows1252ToUtf8(std::string_view aBytes);
// A stored text value as UTF-8 of at most aMaxBytes: bytes that are not
// valid UTF-8 are taken as Windows-1252, and the cut falls between
// characters, so reading the result again gives the same text.
std::string Utf8TextValue(std::string_view aBytes, std::size_t aMaxBytes);
// False when some character has no Windows-1252 form (aTarget then holds "?"
// in its place).
bool Utf8ToWindows1252(std::string_view aText, std::string& aTarget);

enum class TTextEncoding { teUtf8, teUtf8Bom, teUtf16LE, teUtf16BE, teWindows1252 };

// The encoding of the bytes of a text file: a byte-order mark decides;
// without one, valid UTF-8 is UTF-8 and anything else Windows-1252.
TTextEncoding DetectTextEncoding(std::string_view aBytes);
// The bytes of a text file as UTF-8, the byte-order mark removed.
std::string DecodeTextBytes(std::string_view aBytes);
// The program's form of 8-bit text files: Windows-1252 without a byte-order
// mark, or UTF-8 with a byte-order mark when a character has no Windows-1252
// form (so nothing is lost and the reader still knows the encoding).
std::string EncodeTextFileBytes(std::string_view aText);

// Splits at CR LF, LF or CR; a final line break gives no empty last line.
std::vector<std::string> SplitLines(std::string_view aText);

}  // namespace kivu
