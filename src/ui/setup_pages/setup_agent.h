#pragma once
// The "Agent" settings page: the adviser's profile (designations, firm,
// address, contacts), the photo and the custom description paragraph of the
// reports. It is the page the settings editor opens when nothing else is asked.
#include "ui/framework/setup_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kivu {

class TAgentSetup;
class TPartnerSiteSetup;
class TPhotoEditor;

class TfrmSetupAgent : public TfrmSetupBase {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 44900;
  static constexpr const char* kJpegFilter = "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg";
  static const char* const kDefaultDescription;

  explicit TfrmSetupAgent(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Agent"; }
  static bool ClassDefault() { return true; }
  static const TSetupFormClass& Class();

  // The profile the page edits; the registered one unless set.
  void SetSetup(TAgentSetup* aSetup) { FSetup = aSetup; }
  // The partner site's settings the page edits; the registered ones unless
  // set. Without them the partner site's group is hidden.
  void SetPartnerSetup(TPartnerSiteSetup* aSetup) { FPartnerSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;
  bool Changed() const { return FChanged; }

  void btnLoadClick();
  void btnDownloadClick();
  void btnAssignDefaultClick();

  // The adviser's names, written to the adviser's record on save: the
  // names the report covers print after "Prepared by".
  QLineEdit* edtFirstName() const { return FFirstName; }
  QLineEdit* edtLastName() const { return FLastName; }
  QLineEdit* edtCompany() const { return FCompany; }
  QLineEdit* edtDesignations() const { return FDesignations; }
  QPlainTextEdit* memAddress() const { return FAddress; }
  QLineEdit* edtCity() const { return FCity; }
  QLineEdit* edtState() const { return FState; }
  QLineEdit* edtZip() const { return FZip; }
  QLineEdit* edtEMail() const { return FEMail; }
  QLineEdit* edtPhone() const { return FPhone; }
  QLineEdit* edtFax() const { return FFax; }
  TPhotoEditor* imgAdvisorsPic() const { return FPhoto; }
  QToolButton* btnLoad() const { return FLoad; }
  QToolButton* btnDownload() const { return FDownload; }
  QCheckBox* chkUseCustomDescrip() const { return FUseCustom; }
  QPlainTextEdit* memCustomDescrip() const { return FCustom; }
  QPushButton* btnAssignDefault() const { return FAssignDefault; }
  QGroupBox* grpPartnerSite() const { return FPartnerGroup; }
  QLineEdit* edtPartnerHost() const { return FPartnerHost; }
  QLineEdit* edtFTPHost() const { return FFTPHost; }
  QLineEdit* edtFTPUser() const { return FFTPUser; }
  QLineEdit* edtFTPPassword() const { return FFTPPassword; }
  QCheckBox* chkPlainFTP() const { return FPlainFTP; }
  QLabel* lblPlainFTPWarning() const { return FPlainFTPWarning; }

private:
  TAgentSetup& Setup() const;
  TPartnerSiteSetup* PartnerSetup() const;
  void SavePartnerSettings(TPartnerSiteSetup& aSetup);
  void SaveAdviserName(TAgentSetup& aSetup);
  void MarkChanged();
  void UpdateEnabling();

  TAgentSetup* FSetup = nullptr;
  TPartnerSiteSetup* FPartnerSetup = nullptr;
  bool FTracking = false;
  bool FChanged = false;
  bool FSaving = false;
  QLineEdit *FFirstName = nullptr, *FLastName = nullptr;
  QLineEdit *FCompany = nullptr, *FDesignations = nullptr, *FCity = nullptr, *FState = nullptr, *FZip = nullptr,
            *FEMail = nullptr, *FPhone = nullptr, *FFax = nullptr;
  QPlainTextEdit *FAddress = nullptr, *FCustom = nullptr;
  TPhotoEditor* FPhoto = nullptr;
  QToolButton *FLoad = nullptr, *FDownload = nullptr;
  QCheckBox* FUseCustom = nullptr;
  QPushButton* FAssignDefault = nullptr;
  QGroupBox* FPartnerGroup = nullptr;
  QLineEdit *FPartnerHost = nullptr, *FFTPHost = nullptr, *FFTPUser = nullptr, *FFTPPassword = nullptr;
  QCheckBox* FPlainFTP = nullptr;
  QLabel* FPlainFTPWarning = nullptr;
};

void RegisterAgentSetupForm();

}  // namespace kivu
