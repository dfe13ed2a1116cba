#pragma once
// The partner site's upload of report PDFs as the report output uses it. The
// partner-access module installs its implementation at start-up; until one
// is installed an upload is refused with a message. The upload reports its
// own success or failure to the user.
#include <string>
#include <vector>

namespace kivu {

inline constexpr const char* kUploadCaption = "Upload to WQH Server";
inline constexpr const char* kNoPartnerUploadText = "Uploading reports to the partner site is not available.";

class TPartnerPdfUpload {
public:
  virtual ~TPartnerPdfUpload() = default;
  // Sends the files; true when the partner site took them.
  virtual bool UploadPDFs(const std::vector<std::string>& aFileNames) = 0;
};

// The installed upload (not owned); null for none.
void SetPartnerPdfUpload(TPartnerPdfUpload* aUpload);
TPartnerPdfUpload* GetPartnerPdfUpload();

}  // namespace kivu
