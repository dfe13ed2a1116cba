#pragma once
// The partner site's access: finished report PDFs go up to the site, and the
// representative's photo comes down from it. Both log in through the login
// dialog; the credentials travel only in the body of an HTTPS POST, never in
// an address. Every message to the user is shown inside the operation.
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "reports/centre/partner_upload.h"
#include "reports/centre/partner_xml.h"
#include "settings/jpeg_image.h"
#include "settings/web/https_requests.h"
#include "ui/framework/base_form.h"
#include "ui/framework/dialogs.h"

namespace kivu {

class TMemIniFile;
class TPartnerSiteSetup;
class TfrmKIVULogin;
class TfrmPartnerUploadProgress;

// How the access reaches the site: time-outs, the trusted roots, the caps.
struct TPartnerAccessOptions {
  THTTPSRequestOptions HTTPS;
  int FTPConnectTimeoutMs = 15000;
  int FTPResponseTimeoutMs = 30000;
  int FTPLowSpeedTimeMs = 30000;
  int FTPExchangeTimeoutMs = 600000;
  // The largest photo the download takes.
  std::size_t MaxPhotoBytes = TJpegImage::kMaxFileBytes;
  int MaxPhotoRedirects = 5;
};

// The options of the access installed at start-up.
TPartnerAccessOptions& PartnerAccessOptions();

inline constexpr const char* kPartnerLoginCaption = "Dorvalia Partners Website Login";
inline constexpr const char* kDorvaliaSection = "Dorvalia";
inline constexpr const char* kNoPartnerSiteText =
    "No partner site is set up: enter the partner site's host and its FTP server on the \"Agent\" settings page. "
    "Nothing was sent.";

class TdmPartnerAccess : public TPartnerPdfUpload {
public:
  // aSite: where the site is; aLoginIni: the adviser's settings INI, which
  // remembers the login name under "Dorvalia".
  TdmPartnerAccess(const TPartnerSiteSetup& aSite, TMemIniFile& aLoginIni,
                   TPartnerAccessOptions aOptions = PartnerAccessOptions());
  ~TdmPartnerAccess() override;

  bool UploadPDFs(const std::vector<std::string>& aFileNames) override;
  bool DownloadRepImage(TJpegImage& aPicture);

  // The login dialog with the remembered name; anything but OK ends the caller.
  TModalResult ExecuteLogin(TfrmKIVULogin& aLogin);
  // The request options for an address; ETransferError for one that is no https address.
  THTTPSRequestOptions PrepareRequest(const std::string& aURL) const;
  kui::MsgButton ShowReplyError(bool aServerError, bool aRetry, kui::MsgButtons aButtons, kui::MsgIcon aIcon,
                                const std::string& aMessage, const std::string& aErrorClass) const;
  void ShowConnectionError(const std::string& aDoing, const ETransferError& aError) const;

  // The progress window while an upload runs, else null.
  TfrmPartnerUploadProgress* ProgressWindow() const { return FfrmPartnerUploadProgress; }

private:
  std::string SiteURL(const std::string& aPath) const;
  std::string PostLogin(const std::string& aPath, const TfrmKIVULogin& aLogin) const;
  bool CheckSite(bool aWithFTP) const;

  const TPartnerSiteSetup& FSite;
  TMemIniFile& FLoginIni;
  TPartnerAccessOptions FOptions;
  TfrmPartnerUploadProgress* FfrmPartnerUploadProgress = nullptr;
  bool FFTPUploading = false;
};

// Installs the partner upload of the report centre and the photo download of
// the adviser page, each over the "PartnerSite" settings and the settings INI.
void InstallPartnerSiteAccess();

}  // namespace kivu
