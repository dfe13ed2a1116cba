#include "shell/main/main_panel_pictures.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

#include "settings/agent_setup.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"

namespace kivu {

QSize CompanyLogoSize(const QSize& aPicture) {
  if (aPicture.width() <= kMaxCompanyLogoWidth) return aPicture;
  return QSize(kMaxCompanyLogoWidth,
               static_cast<int>(static_cast<long long>(aPicture.height()) * kMaxCompanyLogoWidth / aPicture.width()));
}

int CompanyOfMenuTag(int aTag) { return aTag == csFelnhart ? csFelnhart : csDorvalia; }

int StepToward(int aAt, int aTarget, int aStep) {
  if (aAt < aTarget) return std::min(aAt + aStep, aTarget);
  return std::max(aAt - aStep, aTarget);
}

TMainPanelPictures::TMainPanelPictures(QWidget& aPanel, TSource aSource)
    : QObject(&aPanel), FPanel(aPanel), FSource(std::move(aSource)) {
  imgBack = new QLabel(&aPanel);
  imgBack->setObjectName("imgBack");
  imgBack->setScaledContents(true);
  imgBack->hide();
  imgMakerLogo = new QLabel(&aPanel);
  imgMakerLogo->setObjectName("imgMakerLogo");
  imgMakerLogo->setScaledContents(true);
  imgMakerLogo->setCursor(Qt::PointingHandCursor);
  imgMakerLogo->hide();
  imgMakerLogo->installEventFilter(this);
  kui::LoadPNGResource(FMakerPicture, "MAKER_LOGO_PNG");
  imgMakerLogo->setPixmap(FMakerPicture);
  FLogoImage = new QLabel(&aPanel);
  FLogoImage->setObjectName("imgCompanyLogo");
  FLogoImage->setAttribute(Qt::WA_TranslucentBackground);

  FCompanyMenu = new QMenu(&aPanel);
  FCompanyMenu->setObjectName("pmCompany");
  auto* group = new QActionGroup(FCompanyMenu);
  group->setExclusive(true);
  for (int tag : {csDorvalia, csFelnhart}) {
    QAction* item = FCompanyMenu->addAction(CompanySelectionNames[tag]);
    item->setObjectName(tag == csDorvalia ? "mniDorvalia" : "mniFelnhart");
    item->setCheckable(true);
    item->setData(tag);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { CompanyMenuClick(item->data().toInt()); });
  }
  connect(FCompanyMenu, &QMenu::aboutToShow, this, [this] { UpdateCompanyMenu(); });

  tmrUpdateBackImg = new kui::Timer(this, kBackdropInterval, false);
  tmrUpdateBackImg->setObjectName("tmrUpdateBackImg");
  tmrUpdateBackImg->OnTimer = [this] { LayoutBackImage(); };
  aPanel.installEventFilter(this);
  ConfigBackImage();
}

double TMainPanelPictures::Scale() const { return FPanel.logicalDpiX() / 96.0; }

void TMainPanelPictures::ConfigBackImage() {
  QPixmap picture;
  kui::LoadPNGResource(picture, "BACKDROP_PNG");
  if (picture.isNull()) kui::LoadPNGResource(picture, "BACKDROP_JPG");
  if (picture.isNull()) return;
  imgBack->setPixmap(picture);
  imgBack->resize(static_cast<int>(picture.width() * Scale()), static_cast<int>(picture.height() * Scale()));
  LayoutBackImage();
}

void TMainPanelPictures::LayoutBackImage() {
  const bool ready = !FSource.WindowReady || FSource.WindowReady();
  // The panel counts as shown while it is the page in front (the window's
  // own state aside).
  if (!ready || !FPanel.isVisibleTo(FPanel.window())) {
    tmrUpdateBackImg->SetEnabled(false);
    return;
  }
  const int step = std::max(1, static_cast<int>(kMaxStep * Scale()));
  bool moved = false;
  const QPoint target((FPanel.width() - imgBack->width()) / 2, (FPanel.height() - imgBack->height()) / 2);
  if (!imgBack->pixmap().isNull()) {
    if (imgBack->isVisibleTo(&FPanel) && FBackImageTimerOn) {
      const QPoint at(StepToward(imgBack->x(), target.x(), step), StepToward(imgBack->y(), target.y(), step));
      imgBack->move(at);
      moved = at != target;
    } else {
      imgBack->move(target);
      imgBack->show();
    }
    imgBack->lower();
  }
  if (!FMakerPicture.isNull()) {
    const int logoTarget = FPanel.height() - imgMakerLogo->height() - static_cast<int>(kLogoBottomMargin * Scale());
    if (imgMakerLogo->isVisibleTo(&FPanel) && FBackImageTimerOn) {
      const int top = StepToward(imgMakerLogo->y(), logoTarget, step);
      imgMakerLogo->move(imgMakerLogo->x(), top);
      moved = moved || top != logoTarget;
    } else {
      imgMakerLogo->resize(static_cast<int>(FMakerPicture.width() * Scale()),
                           static_cast<int>(FMakerPicture.height() * Scale()));
      imgMakerLogo->move(static_cast<int>(kLogoBottomMargin * Scale()),
                         FPanel.height() - imgMakerLogo->height() - static_cast<int>(kLogoBottomMargin * Scale()));
      imgMakerLogo->show();
    }
  }
  tmrUpdateBackImg->SetEnabled(moved);
}

void TMainPanelPictures::LoadCompanyLogo() {
  const int company = FSource.Company ? CompanyOfMenuTag(FSource.Company()) : csDorvalia;
  QPixmap picture;
  kui::LoadPNGResource(picture, CompanyPNGLogoResources[company]);
  if (picture.isNull()) return;
  FLogoImage->setPixmap(picture);
  // Wide logos are drawn in proportion within 400 pixels.
  FLogoImage->setScaledContents(picture.width() > kMaxCompanyLogoWidth);
  FLogoImage->resize(CompanyLogoSize(picture.size()));
  PlaceCompanyLogo();
}

void TMainPanelPictures::PlaceCompanyLogo() {
  FLogoImage->move(FPanel.width() - FLogoImage->width() - kCompanyLogoMargin,
                   FPanel.height() - FLogoImage->height() - kCompanyLogoMargin);
  FLogoImage->lower();
  imgBack->lower();
}

void TMainPanelPictures::AfterShow() {
  UpdateCompanyMenu();
  LoadCompanyLogo();
  FBackImageTimerOn = true;
  RestartTimer();
}

void TMainPanelPictures::RestartTimer() {
  tmrUpdateBackImg->SetEnabled(false);
  tmrUpdateBackImg->SetEnabled(true);
}

void TMainPanelPictures::UpdateCompanyMenu() {
  const int company = FSource.Company ? FSource.Company() : csDorvalia;
  for (QAction* item : FCompanyMenu->actions()) item->setChecked(item->data().toInt() == company);
}

void TMainPanelPictures::CompanyMenuClick(int aTag) {
  const int company = CompanyOfMenuTag(aTag);
  const int before = FSource.Company ? FSource.Company() : csDorvalia;
  if (FSource.SetCompany) FSource.SetCompany(company);
  UpdateCompanyMenu();
  if (company != before) LoadCompanyLogo();
}

void TMainPanelPictures::MakerLogoClick() {
  const QString address = FSource.MakerWebAddress ? FSource.MakerWebAddress().trimmed() : QString();
  if (address.isEmpty()) return;
  const QUrl url(address, QUrl::StrictMode);
  // Only a plain web page opens; a setting must not start anything else.
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return;
  QDesktopServices::openUrl(url);
}

QString TMainPanelPictures::PanelSizeText() const {
  return QString("Panel size: w: %1; h: %2").arg(FPanel.width()).arg(FPanel.height());
}

bool TMainPanelPictures::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == imgMakerLogo && aEvent->type() == QEvent::MouseButtonRelease) {
    MakerLogoClick();
    return true;
  }
  if (aWatched == &FPanel) switch (aEvent->type()) {
      case QEvent::Resize:
        LayoutBackImage();
        PlaceCompanyLogo();
        break;
      case QEvent::Show: RestartTimer(); break;
      // A move to a monitor of another pixel density.
      case QEvent::ScreenChangeInternal: RestartTimer(); break;
      case QEvent::ContextMenu:
        FCompanyMenu->popup(static_cast<QContextMenuEvent*>(aEvent)->globalPos());
        return true;
      case QEvent::MouseButtonDblClick:
        if (FSource.DebugTabVisible && FSource.DebugTabVisible()) kui::Dialogs::current().information(PanelSizeText());
        break;
      default: break;
    }
  return QObject::eventFilter(aWatched, aEvent);
}

}  // namespace kivu
