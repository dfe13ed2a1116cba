# Writes a C++ source that holds a binary file as a byte string.
# Run as: cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<function> -DHEADER=<include> -P EmbedBinary.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.\n#include \"${HEADER}\"\n\nnamespace kivu {\n\nconst std::string& ${NAME}() {\n  static const unsigned char bytes[] = {\n    ${bytes}};\n  static const std::string data(reinterpret_cast<const char*>(bytes), sizeof bytes);\n  return data;\n}\n\n}  // namespace kivu\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
