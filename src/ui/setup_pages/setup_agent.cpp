#include "ui/setup_pages/setup_agent.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/partner_site_setup.h"
#include "settings/rep_image_download.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/wait_cursor.h"
#include "ui/setup_pages/photo_editor.h"

namespace kivu {

const char* const TfrmSetupAgent::kDefaultDescription =
    "Dorvalia Financial Professionals put education, planning and service first. Every representative is trained "
    "to work with school district and nonprofit employees, and brings a broad choice of investments and personal "
    "planning, so that your interests always come first.";

namespace {

QLineEdit* NewEdit(const QString& aName, int aMaxLength) {
  auto* edit = new QLineEdit;
  edit->setObjectName(aName);
  edit->setMaxLength(aMaxLength);
  return edit;
}

QToolButton* FlatButton(const QString& aName, const QString& aCaption) {
  auto* button = new QToolButton;
  button->setObjectName(aName);
  button->setText(aCaption);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

std::string Text(const QLineEdit* aEdit) { return aEdit->text().toStdString(); }
std::string Text(const QPlainTextEdit* aMemo) { return aMemo->toPlainText().toStdString(); }

}  // namespace

const TSetupFormClass& TfrmSetupAgent::Class() {
  static const TSetupFormClassOf<TfrmSetupAgent> cls("TfrmSetupAgent");
  return cls;
}

TfrmSetupAgent::TfrmSetupAgent(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setObjectName("frmSetupAgent");
  setProperty("helpContext", kHelpContext);
  auto* outer = new QHBoxLayout(this);
  auto* left = new QFormLayout;
  // The adviser table's name columns hold 40 characters.
  FFirstName = NewEdit("edtFirstName", 40);
  FLastName = NewEdit("edtLastName", 40);
  FFirstName->setPlaceholderText("printed on report covers");
  left->addRow("First Name", FFirstName);
  left->addRow("Last Name", FLastName);
  FCompany = NewEdit("edtCompany", 50);
  FDesignations = NewEdit("edtDesignations", 50);
  FAddress = new QPlainTextEdit;
  FAddress->setObjectName("memAddress");
  FAddress->setFixedHeight(PPIScaled(54));
  FCity = NewEdit("edtCity", 25);
  FState = NewEdit("edtState", 2);
  FZip = NewEdit("edtZip", 15);
  FEMail = NewEdit("edtEMail", 50);
  FPhone = NewEdit("edtPhone", 25);
  FFax = NewEdit("edtFax", 25);
  left->addRow("Company", FCompany);
  left->addRow("Designations", FDesignations);
  left->addRow("Address", FAddress);
  left->addRow("City", FCity);
  left->addRow("State", FState);
  left->addRow("Zip Code", FZip);
  left->addRow("E-Mail", FEMail);
  left->addRow("Phone", FPhone);
  left->addRow("Fax", FFax);

  auto* leftColumn = new QVBoxLayout;
  leftColumn->addLayout(left);
  auto* custom = new QGroupBox;
  custom->setObjectName("grpCustomDescrip");
  auto* customLayout = new QVBoxLayout(custom);
  FUseCustom = new QCheckBox("Customize Text for \"Your Dorvalia Financial Professional\"");
  FUseCustom->setObjectName("chkUseCustomDescrip");
  FCustom = new QPlainTextEdit;
  FCustom->setObjectName("memCustomDescrip");
  FAssignDefault = new QPushButton("Assign Default Text");
  FAssignDefault->setObjectName("btnAssignDefault");
  customLayout->addWidget(FUseCustom);
  customLayout->addWidget(FCustom, 1);
  auto* assignRow = new QHBoxLayout;
  assignRow->addStretch(1);
  assignRow->addWidget(FAssignDefault);
  customLayout->addLayout(assignRow);
  leftColumn->addWidget(custom, 1);

  // Where "Upload to WQH Server" and the photo download go.
  FPartnerGroup = new QGroupBox("Dorvalia Partner Site");
  FPartnerGroup->setObjectName("grpPartnerSite");
  auto* partner = new QFormLayout(FPartnerGroup);
  FPartnerHost = NewEdit("edtPartnerHost", 255);
  FPartnerHost->setPlaceholderText("partner web site host name");
  FFTPHost = NewEdit("edtFTPHost", 255);
  FFTPUser = NewEdit("edtFTPUser", 100);
  FFTPPassword = NewEdit("edtFTPPassword", 255);
  FFTPPassword->setEchoMode(QLineEdit::Password);
  partner->addRow("Web Site (HTTPS)", FPartnerHost);
  partner->addRow("FTP Server", FFTPHost);
  partner->addRow("FTP User Name", FFTPUser);
  partner->addRow("FTP Password", FFTPPassword);
  FPlainFTP = new QCheckBox("The FTP server offers no encryption: upload without it");
  FPlainFTP->setObjectName("chkPlainFTP");
  partner->addRow(FPlainFTP);
  FPlainFTPWarning = new QLabel("Uploading without encryption: the reports and the FTP password travel as clear "
                                "text that anyone on the way can read.");
  FPlainFTPWarning->setObjectName("lblPlainFTPWarning");
  FPlainFTPWarning->setWordWrap(true);
  partner->addRow(FPlainFTPWarning);
  leftColumn->addWidget(FPartnerGroup);
  outer->addLayout(leftColumn, 3);

  auto* right = new QVBoxLayout;
  auto* photoCaption = new QLabel("Advisor's Picture");
  right->addWidget(photoCaption);
  FPhoto = new TPhotoEditor;
  FPhoto->setObjectName("imgAdvisorsPic");
  FPhoto->setFixedSize(PPIScaled(150), PPIScaled(150));
  right->addWidget(FPhoto);
  FLoad = FlatButton("btnLoad", "Load...");
  FDownload = FlatButton("btnDownload", "Download from\nPartner Website");
  right->addWidget(FLoad);
  right->addWidget(FDownload);
  auto* note = new QLabel("Note");
  note->setObjectName("lblNote");
  if (kui::TdmLayoutLAF* laf = kui::GetLayoutLAF()) note->setFont(laf->SkinBold.ItemFont);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  auto* noteText = new QLabel("Advisor's image should be a 1\" by 1\" square JPEG image.");
  noteText->setObjectName("lblNoteText");
  noteText->setWordWrap(true);
  noteText->setMaximumWidth(PPIScaled(150));
  right->addWidget(note);
  right->addWidget(noteText);
  right->addStretch(1);
  outer->addLayout(right, 1);

  for (QLineEdit* edit : {FFirstName, FLastName, FCompany, FDesignations, FCity, FState, FZip, FEMail, FPhone, FFax, FPartnerHost, FFTPHost,
                          FFTPUser, FFTPPassword})
    connect(edit, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
  for (QPlainTextEdit* memo : {FAddress, FCustom})
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { MarkChanged(); });
  connect(FPhoto, &TPhotoEditor::pictureChanged, this, [this] { MarkChanged(); });
  connect(FPlainFTP, &QCheckBox::toggled, this, [this] {
    MarkChanged();
    UpdateEnabling();
  });
  connect(FUseCustom, &QCheckBox::toggled, this, [this] {
    MarkChanged();
    UpdateEnabling();
  });
  connect(FLoad, &QToolButton::clicked, this, [this] { btnLoadClick(); });
  connect(FDownload, &QToolButton::clicked, this, [this] { btnDownloadClick(); });
  connect(FAssignDefault, &QPushButton::clicked, this, [this] { btnAssignDefaultClick(); });
  ConfigControls();
  UpdateEnabling();
}

TAgentSetup& TfrmSetupAgent::Setup() const {
  if (FSetup) return *FSetup;
  TConfig* config = GetConfig();
  TAgentSetup* setup = config ? config->Get<TAgentSetup>("Agents") : nullptr;
  if (!setup) throw std::logic_error("The adviser profile \"Agents\" is not registered.");
  return *setup;
}

TPartnerSiteSetup* TfrmSetupAgent::PartnerSetup() const {
  if (FPartnerSetup) return FPartnerSetup;
  TConfig* config = GetConfig();
  return config ? config->Get<TPartnerSiteSetup>("PartnerSite") : nullptr;
}

void TfrmSetupAgent::MarkChanged() {
  if (FTracking) FChanged = true;
}

void TfrmSetupAgent::UpdateEnabling() {
  const bool custom = FUseCustom->isChecked();
  FCustom->setEnabled(custom);
  FAssignDefault->setEnabled(custom);
  FPlainFTPWarning->setVisible(FPlainFTP->isChecked());
  // The download needs the partner-site access, which may not be installed.
  FDownload->setEnabled(static_cast<bool>(RepImageDownload()));
}

void TfrmSetupAgent::LoadSettings() {
  TAgentSetup& setup = Setup();
  FTracking = false;
  FFirstName->setText(QString::fromStdString(setup.FirstName()));
  FLastName->setText(QString::fromStdString(setup.LastName()));
  FCompany->setText(QString::fromStdString(setup.CompanyName));
  FDesignations->setText(QString::fromStdString(setup.Designations));
  FAddress->setPlainText(QString::fromStdString(setup.Address));
  FCity->setText(QString::fromStdString(setup.City));
  FState->setText(QString::fromStdString(setup.State));
  FZip->setText(QString::fromStdString(setup.Zip));
  FEMail->setText(QString::fromStdString(setup.EMail()));
  FPhone->setText(QString::fromStdString(setup.Phone));
  FFax->setText(QString::fromStdString(setup.Fax));
  FPhoto->SetPicture(setup.AdvisorsPic());
  FUseCustom->setChecked(setup.WQHUseCustomAdvisorDescrip);
  FCustom->setPlainText(QString::fromStdString(setup.WQHCustomAdvisorDescrip));
  const TPartnerSiteSetup* partner = PartnerSetup();
  FPartnerGroup->setVisible(partner != nullptr);
  if (partner) {
    FPartnerHost->setText(QString::fromStdString(partner->HTTPSHost));
    FFTPHost->setText(QString::fromStdString(partner->FTPHost));
    FFTPUser->setText(QString::fromStdString(partner->FTPUser));
    // The password is never shown: a new one replaces it, an empty editor keeps it.
    FFTPPassword->clear();
    FFTPPassword->setPlaceholderText(partner->HasFTPPassword() ? "(stored; type to replace)" : "");
    FPlainFTP->setChecked(partner->PlainFTP);
  }
  FChanged = false;
  FTracking = true;
  UpdateEnabling();
}

void TfrmSetupAgent::SaveSettings() {
  if (FSaving) return;
  FSaving = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FSaving};
  if (!FChanged) return;
  TAgentSetup& setup = Setup();
  SaveAdviserName(setup);
  setup.CompanyName = Text(FCompany);
  setup.Designations = Text(FDesignations);
  setup.Address = Text(FAddress);
  setup.City = Text(FCity);
  setup.State = Text(FState);
  setup.Zip = Text(FZip);
  setup.SetEMail(Text(FEMail));
  setup.Phone = Text(FPhone);
  setup.Fax = Text(FFax);
  try {
    setup.SetAdvisorsPic(FPhoto->Picture());
  } catch (const std::exception&) {
    // The profile keeps its photo.
  }
  setup.WQHUseCustomAdvisorDescrip = FUseCustom->isChecked();
  setup.WQHCustomAdvisorDescrip = Text(FCustom);
  if (TPartnerSiteSetup* partner = PartnerSetup()) SavePartnerSettings(*partner);
}

void TfrmSetupAgent::SaveAdviserName(TAgentSetup& aSetup) {
  const std::string first = FFirstName->text().trimmed().toStdString();
  const std::string last = FLastName->text().trimmed().toStdString();
  if (first == aSetup.FirstName() && last == aSetup.LastName()) return;
  try {
    if (const TAdviserNameStore& store = AdviserNameStore(); store && aSetup.AgentID > 0)
      store(aSetup.AgentID, first, last);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()) + "\n\nThe adviser's name was not changed.",
                                    "Agent", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return;
  }
  aSetup.SetAdviserName(first, last);
}

void TfrmSetupAgent::SavePartnerSettings(TPartnerSiteSetup& aSetup) {
  aSetup.HTTPSHost = FPartnerHost->text().trimmed().toStdString();
  aSetup.FTPHost = FFTPHost->text().trimmed().toStdString();
  aSetup.FTPUser = FFTPUser->text().trimmed().toStdString();
  aSetup.PlainFTP = FPlainFTP->isChecked();
  const std::string password = Text(FFTPPassword);
  if (password.empty()) return;
  try {
    aSetup.SetFTPPassword(password);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()) + "\n\nThe FTP password was not changed.",
                                    "Dorvalia Partner Site", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
  }
}

void TfrmSetupAgent::btnLoadClick() {
  kui::FileDialogSpec spec;
  spec.Title = "Load Advisor's Picture";
  spec.Filter = kJpegFilter;
  const std::optional<QString> file = kui::Dialogs::current().openFile(spec);
  if (!file) return;
  TJpegImage picture;
  try {
    picture = TJpegImage::FromJpegFile(file->toStdString());
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()) + "\n\nThe advisor's picture was not changed.",
                                    "Advisor's Picture", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return;
  }
  FPhoto->SetPicture(picture);
  MarkChanged();
}

void TfrmSetupAgent::btnDownloadClick() {
  const TRepImageDownload& download = RepImageDownload();
  if (!download) return;
  kui::WaitCursor wait;
  TJpegImage picture;
  if (!download(picture)) return;  // failed or cancelled: the photo stays
  FPhoto->SetPicture(picture);
  MarkChanged();
}

void TfrmSetupAgent::btnAssignDefaultClick() { FCustom->setPlainText(kDefaultDescription); }

void RegisterAgentSetupForm() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupAgent::Class());
}

}  // namespace kivu
