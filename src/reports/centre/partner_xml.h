#pragma once
// The partner site's XML replies: the upload directory of a file request,
// the confirmation of uploaded files and the adviser's photo address.
// Replies are outside input: a reply over kMaxPartnerXMLBytes is not read,
// and no document type or entity of it is processed.
#include <cstddef>
#include <string>
#include <vector>

namespace kivu {

enum class TPartnerXMLType { pxtImage, pxtFTPDir, pxtFTPUploadResponse };

inline constexpr std::size_t kMaxPartnerXMLBytes = 1u << 20;  // 1 MiB

struct TPartnerXMLResult {
  std::string ErrorClass;    // the parser's failure, when the text is no XML
  std::string ErrorMessage;
  std::string Value;         // the directory, the photo address, or the reported files one per line
  bool ServerError = false;  // the server sent its own "m:errorMsg"
  bool Success = false;
  int ReportedFiles = 0;     // lines of Value for a confirmation
};

// "pxtImage", "pxtFTPDir", "pxtFTPUploadResponse".
const char* PartnerXMLTypeName(TPartnerXMLType aType);

// Reads a reply of the type. For a confirmation, every name of
// aUploadedFiles must be listed with the status "accepted" (in any case);
// a name that is not listed is reported with the status "not confirmed".
TPartnerXMLResult ParseXMLResponse(const std::string& aXML, TPartnerXMLType aType,
                                   const std::vector<std::string>& aUploadedFiles = {});

}  // namespace kivu
