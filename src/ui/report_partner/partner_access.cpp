#include "ui/report_partner/partner_access.h"

#include <sys/stat.h>

#include <cxxabi.h>

#include <QApplication>
#include <cstdlib>
#include <typeinfo>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/async/ui_queue.h"
#include "ui/framework/qt_text.h"
#include "ui/report_partner/kivu_login.h"
#include "ui/report_partner/partner_progress.h"
#include "settings/config.h"
#include "settings/partner_site_setup.h"
#include "settings/rep_image_download.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "settings/web/ftp_upload.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {

constexpr const char* kFileRequestPath = "/wqh/file-request.cfm";
constexpr const char* kFileCompletePath = "/wqh/file-complete.cfm";
constexpr const char* kRepPhotosPath = "/wqh/repPhotos.cfm";

kui::MsgButton Message(const std::string& aText, const std::string& aCaption, kui::MsgIcon aIcon,
                       kui::MsgButtons aButtons = kui::mbOK) {
  const kui::MsgButton defaultButton = (aButtons & kui::mbYes) ? kui::mbYes : kui::mbOK;
  const TModalResult result = kui::Dialogs::current().message(Q(aText), Q(aCaption), aIcon, aButtons, defaultButton);
  switch (result) {
    case mrYes: return kui::mbYes;
    case mrNo: return kui::mbNo;
    case mrCancel: return kui::mbCancel;
    default: return kui::mbOK;
  }
}

void Log(const std::string& aMessage) {
  if (DiagLogger().Enabled()) DiagLogger().Send(aMessage);
}

void Log(const std::string& aMessage, const std::string& aValue) {
  if (DiagLogger().Enabled()) DiagLogger().SendMsgValue(aMessage, aValue);
}

// What the transfer on the pool thread came to.
struct TTransferOutcome {
  enum TStep { tsNone, tsConnectFailed, tsUploadFailed, tsCancelled, tsConfirmFailed, tsConfirmed };
  TStep Step = tsNone;
  std::string ErrorMessage;
  std::string ErrorClass;
  std::unique_ptr<ETransferError> ConfirmError;
  std::string ConfirmReply;
};

std::string ErrorClassOf(const std::exception& aError) {
  if (const auto* transfer = dynamic_cast<const ETransferError*>(&aError)) return transfer->ErrorName();
  // The class's own name, without its namespace.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(aError).name(), nullptr, nullptr, &status),
                                              &std::free);
  std::string text = status == 0 && name ? name.get() : typeid(aError).name();
  const std::size_t colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

std::string UploadFailureText(const std::string& aMessage, const std::string& aClass) {
  return "Exception occurred attempting to upload file to FTP site: " + aMessage + " [Exception class: " + aClass +
         "].  Process cancelled.";
}

}  // namespace

TPartnerAccessOptions& PartnerAccessOptions() {
  static TPartnerAccessOptions options;
  return options;
}

TdmPartnerAccess::TdmPartnerAccess(const TPartnerSiteSetup& aSite, TMemIniFile& aLoginIni,
                                   TPartnerAccessOptions aOptions)
    : FSite(aSite), FLoginIni(aLoginIni), FOptions(std::move(aOptions)) {}

TdmPartnerAccess::~TdmPartnerAccess() = default;

std::string TdmPartnerAccess::SiteURL(const std::string& aPath) const { return "https://" + FSite.HTTPSHost + aPath; }

THTTPSRequestOptions TdmPartnerAccess::PrepareRequest(const std::string& aURL) const {
  if (LowerCase(aURL.substr(0, 8)) != "https://")
    throw ETransferError("\"" + aURL + "\" is not an https address; only https addresses are fetched.",
                         "CURLE_UNSUPPORTED_PROTOCOL", 1);
  return FOptions.HTTPS;
}

std::string TdmPartnerAccess::PostLogin(const std::string& aPath, const TfrmKIVULogin& aLogin) const {
  const std::string url = SiteURL(aPath);
  return HTTPSPostForm(url, {{"user", aLogin.LoginName()}, {"pass", aLogin.Password()}}, kMaxPartnerXMLBytes,
                       PrepareRequest(url));
}

bool TdmPartnerAccess::CheckSite(bool aWithFTP) const {
  std::string problem = TPartnerSiteSetup::CheckHostName(FSite.HTTPSHost);
  if (problem.empty() && aWithFTP) problem = TPartnerSiteSetup::CheckHostName(FSite.FTPHost);
  if (problem.empty()) return true;
  Message(FSite.HTTPSHost.empty() || (aWithFTP && FSite.FTPHost.empty()) ? kNoPartnerSiteText
                                                                         : problem + " Nothing was sent.",
          "Partner Site", kui::MsgIcon::Warning);
  return false;
}

TModalResult TdmPartnerAccess::ExecuteLogin(TfrmKIVULogin& aLogin) {
  const bool store = FLoginIni.ReadBool(kDorvaliaSection, "StoreName", false);
  aLogin.SetStoreLoginName(store);
  if (store) aLogin.SetLoginName(FLoginIni.ReadString(kDorvaliaSection, "UserName", ""));
  const TModalResult result = kui::ShowModalForm(&aLogin);
  if (result != mrOk) return result;
  FLoginIni.WriteBool(kDorvaliaSection, "StoreName", aLogin.StoreLoginName());
  bool stored = false;
  if (aLogin.StoreLoginName()) {
    try {
      FLoginIni.WriteString(kDorvaliaSection, "UserName", aLogin.LoginName());
      stored = true;
    } catch (const EKIVUException&) {
      // A name with a line break cannot be kept; it is simply not remembered.
    }
  }
  if (!stored) FLoginIni.DeleteKey(kDorvaliaSection, "UserName");
  return result;
}

kui::MsgButton TdmPartnerAccess::ShowReplyError(bool aServerError, bool aRetry, kui::MsgButtons aButtons,
                                                kui::MsgIcon aIcon, const std::string& aMessage,
                                                const std::string& aErrorClass) const {
  std::string caption;
  std::string text;
  if (!aErrorClass.empty()) {
    caption = "XML Parsing Exception";
    text = "An exception occurred when attempting to parse the XML: " + aMessage + " [" + aErrorClass + "]";
  } else if (aServerError) {
    caption = "Partner Server Login Error";
    text = "The server returned the following error: " + aMessage + ".";
  } else {
    caption = "XML Parsing Error";
    text = aMessage;
  }
  if (aRetry) text += "\r\rDo you wish to attempt to login again?";
  return Message(text, caption, aIcon, aButtons);
}

void TdmPartnerAccess::ShowConnectionError(const std::string& aDoing, const ETransferError& aError) const {
  if (aError.IsConnectionFailure()) {
    Message("WQH was unable to connect to the internet.  Please confirm an internet connection and no firewalls are "
            "blocking access. (The following exception was returned: " +
                std::string(aError.what()) + " [Error class: " + aError.ErrorName() + "]).",
            "Unable to Connect to the Internet", kui::MsgIcon::Error);
  } else {
    Message("The following exception was returned when " + aDoing + ": " + aError.what() +
                ", [Error class: " + aError.ErrorName() + "]",
            "Exception Accessing Internet/partner Servers", kui::MsgIcon::Error);
  }
}

bool TdmPartnerAccess::UploadPDFs(const std::vector<std::string>& aFileNames) {
  Log("UploadPDFs");
  if (!CheckSite(true)) return false;
  TfrmKIVULogin login(ApplicationMainWindow(), kPartnerLoginCaption);
  TfrmPartnerUploadProgress progress(ApplicationMainWindow());
  struct TProgressRef {
    TfrmPartnerUploadProgress*& Ref;
    ~TProgressRef() { Ref = nullptr; }
  } progressRef{FfrmPartnerUploadProgress};
  FfrmPartnerUploadProgress = &progress;

  std::string directory;
  for (;;) {
    if (ExecuteLogin(login) != mrOk) return false;
    std::string reply;
    try {
      kui::WaitCursor wait;
      reply = PostLogin(kFileRequestPath, login);
    } catch (const ETransferError& e) {
      ShowConnectionError("initially connection to partner server to access FTP information", e);
      return false;
    }
    const TPartnerXMLResult parsed = ParseXMLResponse(reply, TPartnerXMLType::pxtFTPDir);
    if (parsed.Success) {
      directory = parsed.Value;
      break;
    }
    if (ShowReplyError(parsed.ServerError, true, kui::mbYes | kui::mbNo, kui::MsgIcon::Warning, parsed.ErrorMessage,
                       parsed.ErrorClass) != kui::mbYes)
      return false;
  }

  // The directory goes into FTP commands: a dangerous one is refused before
  // the connection is made.
  TFTPOptions ftp;
  try {
    CheckFTPDirectory(directory);
    ftp.Password = FSite.FTPPassword();
  } catch (const std::exception& e) {
    Message(UploadFailureText(e.what(), ErrorClassOf(e)), "Unable to Upload File(s) to FTP Site",
            kui::MsgIcon::Error);
    return false;
  }
  ftp.Host = FSite.FTPHost;
  ftp.User = FSite.FTPUser;
  ftp.PlainFTP = FSite.PlainFTP;
  ftp.ConnectTimeoutMs = FOptions.FTPConnectTimeoutMs;
  ftp.ResponseTimeoutMs = FOptions.FTPResponseTimeoutMs;
  ftp.LowSpeedTimeMs = FOptions.FTPLowSpeedTimeMs;
  ftp.ExchangeTimeoutMs = FOptions.FTPExchangeTimeoutMs;
  ftp.CABundleFile = FOptions.HTTPS.CABundleFile;

  std::vector<std::string> names;
  for (const std::string& file : aFileNames) names.push_back(std::filesystem::path(file).filename().string());
  const std::string confirmURL =
      SiteURL(std::string(kFileCompletePath) + "?directoryID=" + URLEscapeComponent(directory));

  Log("FTP: Connecting");
  if (ftp.PlainFTP) Log("FTP: Uploading without encryption: the partner's FTP server offers no TLS");
  progress.SetUnencrypted(ftp.PlainFTP);
  progress.SetStatus("Connecting...");

  TTransferOutcome outcome;
  bool& uploading = FFTPUploading;
  auto work = [&] {
    auto onUi = [](const async::Job& aJob) { async::synchronize(aJob); };
    TFTPUploadSession session(ftp);
    try {
      session.Connect();
    } catch (const std::exception& e) {
      outcome.Step = TTransferOutcome::tsConnectFailed;
      outcome.ErrorMessage = e.what();
      outcome.ErrorClass = ErrorClassOf(e);
      return;
    }
    try {
      onUi([&] {
        progress.SetStatus("Changing server directory...");
        Log("FTP: Changing directory", directory);
      });
      session.ChangeDir(directory);
      for (std::size_t i = 0; i < aFileNames.size(); ++i) {
        struct stat info {};
        const std::int64_t size = ::stat(aFileNames[i].c_str(), &info) == 0 ? info.st_size : 0;
        onUi([&] {
          Log("FTP: Uploading file: ", names[i]);
          progress.SetStatus(QString("Uploading file %1 of %2").arg(i + 1).arg(aFileNames.size()));
          progress.SetFileSize(size);
        });
        auto lastShown = std::chrono::steady_clock::now();
        uploading = true;
        try {
          session.Store(aFileNames[i], names[i], [&](std::uint64_t aSent) {
            if (progress.CancelUpload()) return false;
            const auto now = std::chrono::steady_clock::now();
            if (uploading && now - lastShown >= std::chrono::milliseconds(50)) {
              lastShown = now;
              onUi([&] { progress.SetFileProgress(static_cast<std::int64_t>(aSent)); });
            }
            return true;
          });
        } catch (...) {
          uploading = false;
          if (progress.CancelUpload()) {
            outcome.Step = TTransferOutcome::tsCancelled;
            return;
          }
          throw;
        }
        uploading = false;
        onUi([&] { progress.SetFileProgress(size); });
        if (progress.CancelUpload()) {
          outcome.Step = TTransferOutcome::tsCancelled;
          return;
        }
      }
    } catch (const std::exception& e) {
      // A refused directory change ends here as well, with the upload's box.
      outcome.Step = TTransferOutcome::tsUploadFailed;
      outcome.ErrorMessage = e.what();
      outcome.ErrorClass = ErrorClassOf(e);
      return;
    }
    session.Close();
    onUi([] { Log("HTTP: Notifying partner of upload"); });
    try {
      outcome.ConfirmReply = HTTPSGet(confirmURL, 0, kMaxPartnerXMLBytes, PrepareRequest(confirmURL));
      outcome.Step = TTransferOutcome::tsConfirmed;
    } catch (const ETransferError& e) {
      outcome.Step = TTransferOutcome::tsConfirmFailed;
      outcome.ConfirmError = std::make_unique<ETransferError>(e);
    }
  };
  try {
    progress.RunWhile(work);
  } catch (const std::exception& e) {
    outcome.Step = TTransferOutcome::tsUploadFailed;
    outcome.ErrorMessage = e.what();
    outcome.ErrorClass = ErrorClassOf(e);
  }
  FFTPUploading = false;

  switch (outcome.Step) {
    case TTransferOutcome::tsConnectFailed:
      Message("Exception occurred attempting to connect to FTP site: " + outcome.ErrorMessage +
                  " [Exception class: " + outcome.ErrorClass + "].  Process cancelled.",
              "Unable to Connect to FTP Site", kui::MsgIcon::Error);
      return false;
    case TTransferOutcome::tsCancelled:
      Message("Upload cancelled.", "Upload Cancelled", kui::MsgIcon::Warning);
      return false;
    case TTransferOutcome::tsConfirmFailed:
      ShowConnectionError("attempting to finalize upload", *outcome.ConfirmError);
      return false;
    case TTransferOutcome::tsConfirmed:
      break;
    default:
      Message(UploadFailureText(outcome.ErrorMessage, outcome.ErrorClass), "Unable to Upload File(s) to FTP Site",
              kui::MsgIcon::Error);
      return false;
  }
  const TPartnerXMLResult parsed = ParseXMLResponse(outcome.ConfirmReply, TPartnerXMLType::pxtFTPUploadResponse, names);
  if (parsed.Success) {
    Message("Files were uploaded to the partner server.", "File Upload Successful", kui::MsgIcon::Information);
    return true;
  }
  if (parsed.ReportedFiles > 0) {
    const char* plural = parsed.ReportedFiles > 1 ? "s" : "";
    Message(std::string("Error") + plural + " were returned with uploading the following file" + plural + ":\r\r" +
                parsed.Value,
            "", kui::MsgIcon::None);
    return false;
  }
  ShowReplyError(parsed.ServerError, false, kui::mbOK, kui::MsgIcon::Error, parsed.ErrorMessage, parsed.ErrorClass);
  return false;
}

bool TdmPartnerAccess::DownloadRepImage(TJpegImage& aPicture) {
  if (!CheckSite(false)) return false;
  std::string photoURL;
  {
    TfrmKIVULogin login(ApplicationMainWindow(), kPartnerLoginCaption);
    for (;;) {
      if (ExecuteLogin(login) != mrOk) return false;
      std::string reply;
      try {
        kui::WaitCursor wait;
        reply = PostLogin(kRepPhotosPath, login);
      } catch (const ETransferError& e) {
        ShowConnectionError("attempting to connect to partner server to get image information", e);
        return false;
      }
      const TPartnerXMLResult parsed = ParseXMLResponse(reply, TPartnerXMLType::pxtImage);
      if (parsed.Success) {
        photoURL = parsed.Value;
        break;
      }
      if (ShowReplyError(parsed.ServerError, true, kui::mbYes | kui::mbNo, kui::MsgIcon::Warning,
                         parsed.ErrorMessage, parsed.ErrorClass) != kui::mbYes)
        return false;
    }
  }
  std::string bytes;
  try {
    kui::WaitCursor wait;
    // Only https, also for every redirect; the reply is capped.
    bytes = HTTPSGet(photoURL, FOptions.MaxPhotoRedirects, FOptions.MaxPhotoBytes, PrepareRequest(photoURL));
  } catch (const ETransferError& e) {
    ShowConnectionError("attempting to download the representative's photo", e);
    return false;
  }
  TJpegImage picture;
  try {
    picture = TJpegImage::FromJpeg(bytes);
  } catch (const std::exception& e) {
    Message(std::string("The photo from the partner site could not be read: ") + e.what() +
                "\r\rThe advisor's picture was not changed.",
            "Advisor's Picture", kui::MsgIcon::Warning);
    return false;
  }
  aPicture = std::move(picture);
  return true;
}

namespace {

// The report centre's upload: one access module for each upload, over the
// settings of the moment.
class TInstalledPartnerUpload : public TPartnerPdfUpload {
public:
  bool UploadPDFs(const std::vector<std::string>& aFileNames) override {
    TConfig* config = GetConfig();
    const TPartnerSiteSetup* site = config ? config->Get<TPartnerSiteSetup>("PartnerSite") : nullptr;
    if (!site) {
      Message(kNoPartnerSiteText, "Partner Site", kui::MsgIcon::Warning);
      return false;
    }
    TdmPartnerAccess access(*site, config->INIFile());
    return access.UploadPDFs(aFileNames);
  }
};

}  // namespace

void InstallPartnerSiteAccess() {
  static TInstalledPartnerUpload upload;
  SetPartnerPdfUpload(&upload);
  SetRepImageDownload([](TJpegImage& aPicture) {
    TConfig* config = GetConfig();
    const TPartnerSiteSetup* site = config ? config->Get<TPartnerSiteSetup>("PartnerSite") : nullptr;
    if (!site) {
      Message(kNoPartnerSiteText, "Partner Site", kui::MsgIcon::Warning);
      return false;
    }
    TdmPartnerAccess access(*site, config->INIFile());
    return access.DownloadRepImage(aPicture);
  });
}

}  // namespace kivu
