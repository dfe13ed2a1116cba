#include "shell/tools/about_form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>

#include "db/access/db_access.h"
#include "platform/host_names.h"
#include "settings/support_links_setup.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "settings/sysinfo/system_info.h"
#include "shared/text_rules.h"
#include "shell/tools/about_dm.h"
#include "shell/tools/support_links.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/qt_text.h"
#include "ui/gl/gl_2d_target.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr const char* kProgramTitle = "WQH";
constexpr const char* kProductName = "Larvenne";
constexpr const char* kPensionFileRow = "Pension File Last Update";
// A readme larger than this is not the file we ship.
constexpr qint64 kMaxReadmeBytes = 4 * 1024 * 1024;

std::string ShortDate(TDateTime aValue) { return aValue > 0 ? DateToStr(aValue) : std::string(); }

std::vector<TMonitorInfo> ScreenMonitors() {
  std::vector<TMonitorInfo> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens())
    monitors.push_back({screen->geometry().width(), screen->geometry().height(), screen == primary,
                        qRound(screen->logicalDotsPerInch())});
  return monitors;
}

// The free space the user may take on the drive of the database file.
std::string AvailableDiskSpace(const std::string& aDatabasePath) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(aDatabasePath).parent_path();
  if (folder.empty() || !std::filesystem::exists(folder, error)) return "N/A";
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  if (error) return "N/A";
  return FormatByteSize(static_cast<std::int64_t>(space.available));
}

QLabel* LinkLabel(QWidget* aParent, const QString& aName, const std::string& aText, const std::string& aLink) {
  auto* label = new QLabel(aParent);
  label->setObjectName(aName);
  label->setTextFormat(Qt::RichText);
  const QString text = Q(aText).toHtmlEscaped();
  label->setText(aLink.empty() ? text : "<a href=\"#\">" + text + "</a>");
  label->setEnabled(!aLink.empty());
  // The address opened is the checked one from the settings, never the label's text.
  QObject::connect(label, &QLabel::linkActivated, label, [aLink] { OpenSupportLink(aLink); });
  return label;
}

}  // namespace

TfrmAboutKIVU::TfrmAboutKIVU(QWidget* aOwner, TDBAccess* aDBAccess)
    : TKIVUBaseForm(aOwner, Qt::Widget), FDBAccess(aDBAccess) {
  setObjectName("frmAboutKIVU");
  MonitorSource = ScreenMonitors;
  Clock = [] { return Now(); };
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  FHeader = new QLabel(this);
  FHeader->setObjectName("imgHeader");
  QPixmap picture;
  kui::LoadPNGResource(picture, "ABOUTIMG_PNG");
  if (picture.isNull()) picture.load(":/res/ABOUTIMG", "JPEG");
  FHeader->setPixmap(picture);
  FHeader->setAlignment(Qt::AlignHCenter);
  outer->addWidget(FHeader);

  FGroupsView = new QScrollArea(this);
  auto* scroll = static_cast<QScrollArea*>(FGroupsView);
  scroll->setWidgetResizable(true);
  FLayout = new kui::LayoutControl(scroll, "lcAbout");
  scroll->setWidget(FLayout);
  outer->addWidget(FGroupsView, 1);

  const std::string exe = QCoreApplication::applicationFilePath().toStdString();
  kui::LayoutGroup* program = AddGroup(agProgram, "grpProgram", "Pro&gram Information", "G", true);
  AddRow(program, "Product Name", kProductName);
  AddRow(program, "File Name");
  AddRow(program, "Program Date");
  AddRow(program, "Version Number");
  FViewReadme = new QPushButton("View Lastest Changes (\"Readme.txt\" file)", FLayout);
  FViewReadme->setObjectName("btnViewReadme");
  connect(FViewReadme, &QPushButton::clicked, this, [this] { ShowReadme(true); });
  program->addItem("itmViewReadme", "", FViewReadme)->setCaptionVisible(false);
  AddRow(program, kPensionFileRow);
  FRows[kPensionFileRow]->setVisible(false);

  kui::LayoutGroup* database = AddGroup(agDatabase, "grpDatabase", "DB In&formation", "F", false);
  AddRow(database, "Connection Info:");
  FDBInfo = new QLabel(kPending, FLayout);
  FDBInfo->setObjectName("lblDBInfo");
  FDBInfo->setWordWrap(true);
  FDBInfo->setMinimumWidth(200);
  FDBInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  database->addItem("itmDBInfo", "", FDBInfo)->setCaptionVisible(false);

  kui::LayoutGroup* system = AddGroup(agSystem, "grpSystem", "S&ystem Information", "Y", false);
  for (const char* row : {"Computer Name", "Available Disk Space", "Login Name", "CPU Speed", "Processor",
                          "Monitor Information", "Physical Memory", "Operating System", "OpenGL Version"})
    AddRow(system, row);
  FMonitors = system->addGroup("grpMonitors", "Monitors", kui::LayoutGroup::Orientation::Vertical);
  FMonitors->setShowBorder(false);
  FMonitors->addLabel("lblMonitorsHeader", "Monitors");

  kui::LayoutGroup* support = AddGroup(agSupport, "grpSupport", "S&upport Information", "U", false);
  AddRow(support, "Pension Files Last Updated");
  AddRow(support, "Tax Files Last Updated");
  AddRow(support, "Report Files Last Updated");
  // The component libraries this program is built on.
  AddRow(support, "Qt Version", qVersion());
  AddRow(support, "Charting Version", QString("Qt Charts %1").arg(QT_VERSION_STR));
  AddRow(support, "Report Version", QString("KIVU report engine %1").arg(QCoreApplication::applicationVersion()));

  kui::LayoutGroup* commandLine = AddGroup(agCommandLine, "grpCommandLine", "Co&mmand Line", "M", false);
  FCommandLine = new QPlainTextEdit(FLayout);
  FCommandLine->setObjectName("memCommandLine");
  FCommandLine->setReadOnly(true);
  commandLine->addItem("itmCommandLine", "", FCommandLine)->setCaptionVisible(false);

  kui::LayoutGroup* history = AddGroup(agVersionHistory, "grpVersionHistory", "&Version History", "V", false);
  history->addLabel("lblVersionHistory", "Application Version History");
  FVersionView = new kui::GridView(FLayout);
  FVersionView->setObjectName("grdVersionHistory");
  kui::GridColumn& run = FVersionView->columns().add("clmRunDate", "Initial Run Date");
  run.Kind = kui::CellKind::Date;
  run.Width = 140;
  run.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.Kind() != Variant::vkDate) return std::nullopt;
    return Q(DateTimeToStr(aCell.Value.AsDate()));
  };
  FVersionView->columns().add("clmAppVersion", "App Version").Width = 110;
  kui::GridColumn& exeDate = FVersionView->columns().add("clmExeDate", "Exe Date");
  exeDate.Kind = kui::CellKind::Date;
  exeDate.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.Kind() != Variant::vkDate) return std::nullopt;
    return Q(DateToStr(aCell.Value.AsDate()));
  };
  FVersionView->columns().add("clmAppType", "App Type");
  FVersionModel = kui::GridModel::unbound(FVersionView->columns());
  FVersionView->setGridModel(FVersionModel.get());
  FVersionView->setEditing(false);
  FVersionView->setHeightToRows(2);
  FVersionItem = history->addItem("itmVersionHistory", "", FVersionView);
  FVersionItem->setCaptionVisible(false);
  connect(history, &kui::LayoutGroup::expandedChanged, this, [this](kui::LayoutGroup*, bool aExpanded) {
    if (aExpanded) FillVersionHistory();
  });
  for (TAboutGroup group : {agProgram, agDatabase, agSystem, agSupport, agCommandLine}) FGroups[group]->setEnabled(false);

  // The latest-changes view, in place of the groups.
  FReadmeView = new QWidget(this);
  FReadmeView->setObjectName("grpReadme");
  auto* readmeLayout = new QVBoxLayout(FReadmeView);
  readmeLayout->addWidget(new QLabel(QString("Latest %1 Changes").arg(kProgramTitle), FReadmeView));
  FReadme = new QPlainTextEdit(FReadmeView);
  FReadme->setObjectName("memReadme");
  FReadme->setReadOnly(true);
  readmeLayout->addWidget(FReadme, 1);
  auto* hide = new QPushButton("Hide \"Readme.txt\"", FReadmeView);
  hide->setObjectName("btnHideReadme");
  connect(hide, &QPushButton::clicked, this, [this] { ShowReadme(false); });
  readmeLayout->addWidget(hide, 0, Qt::AlignLeft);
  FReadmeView->hide();
  outer->addWidget(FReadmeView, 1);

  const TSupportLinks links = SupportLinks();
  auto* footer = new QHBoxLayout;
  FCopyright = new QLabel(Q(links.Copyright), this);
  FCopyright->setObjectName("lblCopyright");
  FCopyright->setTextFormat(Qt::PlainText);
  FWebSite = LinkLabel(this, "lblWebSite", links.WebSite, WebPageLink(links.WebSite));
  FEmail = LinkLabel(this, "lblEmail", links.SupportEmail, MailLink(links.SupportEmail));
  footer->addWidget(FCopyright, 1);
  footer->addWidget(FWebSite);
  footer->addWidget(FEmail);
  outer->addLayout(footer);

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    QMenu menu(this);
    menu.addAction("&Copy Version Info to Clipboard", this, [this] { CopyVersionInfo(); });
    menu.exec(mapToGlobal(aAt));
  });
}

TfrmAboutKIVU::~TfrmAboutKIVU() {
  if (FVersionView) FVersionView->setGridModel(nullptr);
}

kui::LayoutGroup* TfrmAboutKIVU::AddGroup(TAboutGroup aGroup, const QString& aName, const QString& aCaption,
                                         const QString& aKey, bool aOpen) {
  // The caption shows without its "&"; Alt and the letter open the group.
  kui::LayoutGroup* group =
      FLayout->root().addGroup(aName, QString(aCaption).remove('&'), kui::LayoutGroup::Orientation::Vertical);
  group->setExpandable(true);
  group->setExpanded(aOpen);
  auto* key = new QShortcut(QKeySequence("Alt+" + aKey), this);
  connect(key, &QShortcut::activated, this, [this, aGroup] { SetGroupExpanded(aGroup, !FGroups[aGroup]->isExpanded()); });
  if (FGroups.size() <= static_cast<size_t>(aGroup)) FGroups.resize(static_cast<size_t>(aGroup) + 1);
  FGroups[aGroup] = group;
  return group;
}

QLabel* TfrmAboutKIVU::AddRow(kui::LayoutGroup* aGroup, const QString& aLabel, const QString& aValue) {
  auto* value = new QLabel(aValue, FLayout);
  value->setTextFormat(Qt::PlainText);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value->setObjectName("lbl" + QString(aLabel).remove(' ').remove(':'));
  FRows[aLabel] = aGroup->addItem("itm" + value->objectName(), aLabel, value);
  FValues[aLabel] = value;
  return value;
}

void TfrmAboutKIVU::SetValue(const QString& aLabel, const std::string& aText) {
  const auto it = FValues.find(aLabel);
  if (it != FValues.end()) it->second->setText(Q(aText));
}

QString TfrmAboutKIVU::Value(const QString& aLabel) const {
  const auto it = FValues.find(aLabel);
  return it == FValues.end() ? QString() : it->second->text();
}

bool TfrmAboutKIVU::RowVisible(const QString& aLabel) const {
  const auto it = FRows.find(aLabel);
  return it != FRows.end() && it->second->isVisible();
}

void TfrmAboutKIVU::SetGroupExpanded(TAboutGroup aGroup, bool aExpanded) { FGroups.at(aGroup)->setExpanded(aExpanded); }

void TfrmAboutKIVU::UpdateControls() {
  if (IsLoggingOn()) DebugMessage("TfrmAboutKIVU", 0, "UpdateControls");
  // 1. The program.
  SetValue("File Name", QCoreApplication::applicationFilePath().toStdString());
  SetValue("Program Date", DateToStr(GetEXEDate()));
  SetValue("Version Number", GetAppVersion());
  FViewReadme->setEnabled(QFileInfo::exists(Q(ReadmeFileName())));
  // 2. The plan file's age, in debug mode.
  const std::string age =
      DebugMode() && FPensionFileDate > 0 ? ElapsedTimeText(FPensionFileDate, Clock()) : std::string();
  SetValue(kPensionFileRow, age);
  FRows[kPensionFileRow]->setVisible(!age.empty());
  // 3. The database's drive.
  SetValue("Available Disk Space",
           FDBAccess && FDBAccess->Connected() ? AvailableDiskSpace(FDBAccess->DatabasePath()) : std::string("N/A"));
  // 4. The machine.
  SetValue("CPU Speed", "Calculating...");
  SetValue("Computer Name", ComputerName());
  SetValue("Login Name", GetWindowsUserName());
  SetValue("Processor", GetProcessorName());
  SetValue("Physical Memory", GetMemoryInfoText());
  SetValue("Operating System", QSysInfo::prettyProductName().toStdString());
  // 5. The monitors.
  const std::vector<TMonitorInfo> monitors = MonitorSource ? MonitorSource() : std::vector<TMonitorInfo>{};
  SetValue("Monitor Information", MonitorInfoText(monitors));
  // 6. What the picture surface draws with.
  SetValue("OpenGL Version", kGLSurfaceVersionText);
  // 7. The command line.
  std::vector<std::string> arguments{QCoreApplication::applicationFilePath().toStdString()};
  for (int i = 1; i <= ParamCount(); ++i) arguments.push_back(ParamStr(i));
  QStringList lines;
  for (const std::string& line : CommandLineLines(arguments)) lines << Q(line);
  FCommandLine->setPlainText(lines.join('\n'));
  FCommandLine->setFixedHeight(FCommandLine->fontMetrics().lineSpacing() * (static_cast<int>(lines.size()) + 1) + 8);
  // 8. The "Monitors" sub-group.
  RebuildMonitors(monitors);
  SetValue("CPU Speed", GetCPUSpeed());
  // 9. The groups open for use.
  for (kui::LayoutGroup* group : FGroups) group->setEnabled(true);
}

void TfrmAboutKIVU::RebuildMonitors(const std::vector<TMonitorInfo>& aMonitors) {
  // One row per monitor: rows made earlier are reused, those left over hidden.
  for (size_t i = 0; i < aMonitors.size(); ++i) {
    if (i == FMonitorRows.size()) {
      auto* value = new QLabel(FLayout);
      FMonitorRows.push_back(
          FMonitors->addItem(QString("itmMonitor%1").arg(i + 1), QString("Monitor #: %1").arg(i + 1), value));
    }
    const TMonitorInfo& m = aMonitors[i];
    static_cast<QLabel*>(FMonitorRows[i]->control())
        ->setText(QString("Dimensions: %1 x %2    Pixels per Inch: %3").arg(m.Width).arg(m.Height).arg(m.PixelsPerInch));
    FMonitorRows[i]->setVisible(true);
  }
  for (size_t i = aMonitors.size(); i < FMonitorRows.size(); ++i) FMonitorRows[i]->setVisible(false);
}

void TfrmAboutKIVU::FillVersionHistory() {
  if (!FDBAccess || !FDBAccess->Connected() || FVersionModel->recordCount() > 0) return;
  ++FVersionLogReads;
  TAppVersions versions;
  TdmKIVUAbout(*FDBAccess).GetAppVersionLog(versions);
  FVersionModel->beginUpdate();
  for (int i = 0; i < versions.Count(); ++i)
    FVersionModel->appendRecord({Variant::FromDate(versions[i].FirstRunDate), Variant(versions[i].AppVersion),
                                 Variant::FromDate(versions[i].ExeDate), Variant(versions[i].AppType)});
  FVersionModel->endUpdate();
  FVersionView->setHeightToRows(std::clamp(versions.Count(), 2, 6));
  // The group asks for the grid's new height.
  FVersionItem->setVisible(false);
  FVersionItem->setVisible(true);
}

void TfrmAboutKIVU::SetDBInfo(const std::string& aText) {
  FDBInfo->setText(Q(aText));
  SetValue("Connection Info:", FDBAccess && FDBAccess->Connected() ? FDBAccess->DatabasePath() : std::string("Not connected"));
}

void TfrmAboutKIVU::SetPensionFileUpdated(TDateTime aValue) {
  FPensionFileUpdated = aValue;
  SetValue("Pension Files Last Updated", ShortDate(aValue));
}

void TfrmAboutKIVU::SetTaxFileUpdated(TDateTime aValue) {
  FTaxFileUpdated = aValue;
  SetValue("Tax Files Last Updated", ShortDate(aValue));
}

void TfrmAboutKIVU::SetReportFileUpdated(TDateTime aValue) {
  FReportFileUpdated = aValue;
  SetValue("Report Files Last Updated", ShortDate(aValue));
}

std::string TfrmAboutKIVU::ReadmeFileName() const {
  return (QCoreApplication::applicationDirPath() + "/Readme.txt").toStdString();
}

void TfrmAboutKIVU::ShowReadme(bool aShow) {
  if (aShow) {
    QFile file(Q(ReadmeFileName()));
    if (file.size() > kMaxReadmeBytes || !file.open(QIODevice::ReadOnly)) return;
    FReadme->setPlainText(QString::fromUtf8(file.readAll()));
  }
  FGroupsView->setVisible(!aShow);
  FReadmeView->setVisible(aShow);
}

void TfrmAboutKIVU::CopyVersionInfo() { QApplication::clipboard()->setText(Q(GetAppVersion())); }

}  // namespace kivu
