#pragma once
// The text of a phrase book: one entry per line. Every "||" of a line becomes
// "|" before the line is split at its bars; a field that begins with a double
// quote is quoted (the quotes go, a doubled quote inside is one, bars inside
// belong to the field). The first field is the key, the second the value;
// further fields are ignored.
#include <map>
#include <string>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {

class EPhraseBookError : public EKIVUException {
public:
  EPhraseBookError(const std::string& aMessage, int aLine) : EKIVUException(aMessage), FLine(aLine) {}
  int Line() const { return FLine; }  // 1-based

private:
  int FLine;
};

// The lines of a text (CR LF, LF or CR); a final line break ends the last
// line rather than starting an empty one.
std::vector<std::string> BookTextLines(const std::string& aText);
// The fields of one line, after "||" became "|".
std::vector<std::string> SplitBookLine(const std::string& aLine);
// The entries of a book text. A line with fewer than two fields, or a key
// that occurs twice, raises EPhraseBookError naming the line.
std::map<std::string, std::string> ReadBookText(const std::string& aText);

}  // namespace kivu
