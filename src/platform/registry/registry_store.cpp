#include "platform/registry/registry_store.h"

#include <algorithm>
#include <cstdio>

#include "shared/text_encoding.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char* const kHexDigits = "0123456789abcdef";

// The length of the valid UTF-8 sequence that starts at aPos; 0 when the
// byte there starts none.
size_t Utf8SequenceAt(const std::string& aText, size_t aPos) {
  const unsigned char lead = static_cast<unsigned char>(aText[aPos]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || aPos + length > aText.size()) return 0;
  return IsValidUtf8(std::string_view(aText).substr(aPos, length)) ? length : 0;
}

// Text as the file holds it: valid UTF-8 as it stands, every byte that is
// not part of a valid sequence escaped, so that a value reads back byte for
// byte and the file stays valid UTF-8.
std::string Quote(const std::string& aText) {
  std::string out = "\"";
  for (size_t i = 0; i < aText.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(aText[i]);
    if (c >= 0x80) {
      const size_t length = Utf8SequenceAt(aText, i);
      if (length > 0) {
        out.append(aText, i, length);
        i += length - 1;
      } else {
        out += "\\x";
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
      }
      continue;
    }
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 32 || c == 127) {
          out += "\\x";
          out += kHexDigits[c >> 4];
          out += kHexDigits[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text starting at aPos (at the opening quote); aPos ends
// after the closing quote. False when the text is malformed.
bool Unquote(const std::string& aLine, size_t& aPos, std::string& aText) {
  if (aPos >= aLine.size() || aLine[aPos] != '"') return false;
  aText.clear();
  for (size_t i = aPos + 1; i < aLine.size(); ++i) {
    const char c = aLine[i];
    if (c == '"') {
      aPos = i + 1;
      return true;
    }
    if (c != '\\') {
      aText += c;
      continue;
    }
    if (++i >= aLine.size()) return false;
    switch (aLine[i]) {
      case '\\': aText += '\\'; break;
      case '"': aText += '"'; break;
      case 'n': aText += '\n'; break;
      case 'r': aText += '\r'; break;
      case 't': aText += '\t'; break;
      case 'x': {
        if (i + 2 >= aLine.size()) return false;
        const int hi = HexValue(aLine[i + 1]), lo = HexValue(aLine[i + 2]);
        if (hi < 0 || lo < 0) return false;
        aText += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool ParseValue(const std::string& aText, TRegValue& aValue) {
  if (!aText.empty() && aText[0] == '"') {
    size_t pos = 0;
    if (!Unquote(aText, pos, aValue.Text) || pos != aText.size()) return false;
    aValue.Type = TRegDataType::rdString;
    return true;
  }
  if (aText.rfind("dword:", 0) == 0) {
    const std::string digits = aText.substr(6);
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t v = 0;
    for (const char c : digits) {
      const int h = HexValue(c);
      if (h < 0) return false;
      v = v * 16 + static_cast<std::uint32_t>(h);
    }
    aValue.Type = TRegDataType::rdInteger;
    aValue.Integer = static_cast<std::int32_t>(v);
    return true;
  }
  if (aText.rfind("hex:", 0) == 0) {
    const std::string digits = aText.substr(4);
    if (digits.size() % 2 != 0) return false;
    aValue.Bytes.clear();
    for (size_t i = 0; i < digits.size(); i += 2) {
      const int hi = HexValue(digits[i]), lo = HexValue(digits[i + 1]);
      if (hi < 0 || lo < 0) return false;
      aValue.Bytes += static_cast<char>(hi * 16 + lo);
    }
    aValue.Type = TRegDataType::rdBinary;
    return true;
  }
  return false;
}

std::string FormatValue(const TRegValue& aValue) {
  switch (aValue.Type) {
    case TRegDataType::rdString: return Quote(aValue.Text);
    case TRegDataType::rdInteger: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "dword:%08x", static_cast<std::uint32_t>(aValue.Integer));
      return buf;
    }
    case TRegDataType::rdBinary: {
      std::string out = "hex:";
      for (const unsigned char c : aValue.Bytes) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
      }
      return out;
    }
    case TRegDataType::rdUnknown: break;
  }
  return "\"\"";
}

std::string ParentOf(const std::string& aPath) {
  const size_t sep = aPath.rfind('\\');
  return sep == std::string::npos ? "" : aPath.substr(0, sep);
}

}  // namespace

std::string TRegistryStore::NormalisePath(const std::string& aPath) {
  std::string out;
  size_t start = 0;
  while (start <= aPath.size()) {
    size_t end = aPath.find('\\', start);
    if (end == std::string::npos) end = aPath.size();
    const std::string name = aPath.substr(start, end - start);
    if (!name.empty()) {
      if (!out.empty()) out += '\\';
      out += name;
    }
    start = end + 1;
  }
  return out;
}

void TRegistryStore::Clear() {
  FKeys.clear();
  FIndex.clear();
  FModified = false;
}

void TRegistryStore::LoadFromText(const std::string& aText) {
  Clear();
  const std::vector<std::string> lines = SplitLines(DecodeTextBytes(aText));
  TKey* current = nullptr;
  // A damaged line is named by its key and value name, never by its text:
  // the value may be a password.
  const auto damaged = [&](size_t aLine, bool aHeader, const std::string& aValueName) {
    std::string where = "line " + std::to_string(aLine + 1);
    if (current && !aHeader) where += " (key \"" + current->Path + "\"" + (aValueName.empty() ? "" : ", value \"" + aValueName + "\"") + ")";
    return ERegistryException(where + " cannot be read");
  };
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string line = Trim(lines[n]);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    bool ok = false;
    std::string valueName;
    if (line.front() == '[' && line.back() == ']') {
      const std::string path = NormalisePath(line.substr(1, line.size() - 2));
      if (!path.empty()) {
        current = &Ensure(path);
        ok = true;
      }
    } else if (current && line[0] == '"') {
      TRegValue value;
      size_t pos = 0;
      if (Unquote(line, pos, value.Name)) {
        valueName = value.Name;
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos < line.size() && line[pos] == '=') {
          ok = ParseValue(Trim(line.substr(pos + 1)), value);
          if (ok) SetValue(current->Path, value);
        }
      }
    }
    if (!ok) {
      const ERegistryException error = damaged(n, line.front() == '[', valueName);
      Clear();
      throw error;
    }
  }
  FModified = false;
}

std::string TRegistryStore::SaveToText() const {
  // Always UTF-8, marked as such: without the mark one stray byte would make
  // the whole file read as Windows-1252.
  std::string out = "\xEF\xBB\xBF; Settings of the KIVU programs. Values: \"text\", dword:<hex>, hex:<bytes>.\n";
  for (const auto& key : FKeys) {
    out += "\n[" + key->Path + "]\n";
    for (const TRegValue& value : key->Values) out += Quote(value.Name) + "=" + FormatValue(value) + "\n";
  }
  return out;
}

TRegistryStore::TKey* TRegistryStore::Find(const std::string& aPath) {
  const auto it = FIndex.find(FoldCase(NormalisePath(aPath)));
  return it == FIndex.end() ? nullptr : it->second;
}

const TRegistryStore::TKey* TRegistryStore::Find(const std::string& aPath) const {
  const auto it = FIndex.find(FoldCase(NormalisePath(aPath)));
  return it == FIndex.end() ? nullptr : it->second;
}

TRegistryStore::TKey& TRegistryStore::Ensure(const std::string& aPath) {
  const std::string path = NormalisePath(aPath);
  if (TKey* key = Find(path)) return *key;
  const std::string parent = ParentOf(path);
  if (!parent.empty()) Ensure(parent);
  FKeys.push_back(std::make_unique<TKey>());
  FKeys.back()->Path = path;
  FIndex.emplace(FoldCase(path), FKeys.back().get());
  FModified = true;
  return *FKeys.back();
}

bool TRegistryStore::KeyExists(const std::string& aPath) const {
  return NormalisePath(aPath).empty() || Find(aPath) != nullptr;
}

void TRegistryStore::CreateKey(const std::string& aPath) {
  if (!NormalisePath(aPath).empty()) Ensure(aPath);
}

bool TRegistryStore::DeleteKey(const std::string& aPath) {
  const std::string folded = FoldCase(NormalisePath(aPath));
  if (folded.empty() || !FIndex.count(folded)) return false;
  const std::string prefix = folded + "\\";
  std::erase_if(FKeys, [&](const std::unique_ptr<TKey>& key) {
    const std::string f = FoldCase(key->Path);
    if (f != folded && f.rfind(prefix, 0) != 0) return false;
    FIndex.erase(f);
    return true;
  });
  FModified = true;
  return true;
}

std::vector<std::string> TRegistryStore::SubKeyNames(const std::string& aPath) const {
  const std::string folded = FoldCase(NormalisePath(aPath));
  const std::string prefix = folded.empty() ? "" : folded + "\\";
  std::vector<std::string> names;
  for (const auto& key : FKeys) {
    const std::string f = FoldCase(key->Path);
    if (f.size() <= prefix.size() || f.rfind(prefix, 0) != 0) continue;
    if (f.find('\\', prefix.size()) != std::string::npos) continue;
    names.push_back(key->Path.substr(prefix.size()));
  }
  return names;
}

std::vector<std::string> TRegistryStore::ValueNames(const std::string& aPath) const {
  std::vector<std::string> names;
  if (const TKey* key = Find(aPath))
    for (const TRegValue& value : key->Values) names.push_back(value.Name);
  return names;
}

const TRegValue* TRegistryStore::FindValue(const std::string& aPath, const std::string& aName) const {
  const TKey* key = Find(aPath);
  if (!key) return nullptr;
  for (const TRegValue& value : key->Values)
    if (SameText(value.Name, aName)) return &value;
  return nullptr;
}

void TRegistryStore::SetValue(const std::string& aPath, const TRegValue& aValue) {
  TKey& key = Ensure(aPath);
  FModified = true;
  for (TRegValue& value : key.Values)
    if (SameText(value.Name, aValue.Name)) {
      const std::string name = value.Name;
      value = aValue;
      value.Name = name;
      return;
    }
  key.Values.push_back(aValue);
}

bool TRegistryStore::DeleteValue(const std::string& aPath, const std::string& aName) {
  TKey* key = Find(aPath);
  if (!key) return false;
  const auto it = std::find_if(key->Values.begin(), key->Values.end(),
                               [&](const TRegValue& v) { return SameText(v.Name, aName); });
  if (it == key->Values.end()) return false;
  key->Values.erase(it);
  FModified = true;
  return true;
}

}  // namespace kivu
