#pragma once
// The pictures of the main panel while no calculator window is open: the
// backdrop, which glides to the panel's centre; the maker's logo, which
// glides to the bottom left and opens the maker's web site; and the
// company logo at the bottom right with the panel's company menu.
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace kivu {

namespace kui {
class Timer;
}

// The size a company logo shows at: its own up to 400 pixels wide, wider
// ones 400 wide with the height in proportion (the fraction cut off).
inline constexpr int kMaxCompanyLogoWidth = 400;
QSize CompanyLogoSize(const QSize& aPicture);
// A company menu tag as a company: tags other than 0 and 1 count as 0.
int CompanyOfMenuTag(int aTag);
// One step from aAt toward aTarget of at most aStep.
int StepToward(int aAt, int aTarget, int aStep);

class TMainPanelPictures : public QObject {
  Q_OBJECT
public:
  static constexpr int kBackdropInterval = 15;
  static constexpr int kMaxStep = 5;
  static constexpr int kLogoBottomMargin = 25;
  static constexpr int kCompanyLogoMargin = 5;

  struct TSource {
    std::function<bool()> WindowReady;
    // Whether the "Debug" tab shows (the panel-size message then answers a double click).
    std::function<bool()> DebugTabVisible;
    // The selected company and its change.
    std::function<int()> Company;
    std::function<void(int)> SetCompany;
    // The maker's web address; empty does nothing on a click.
    std::function<QString()> MakerWebAddress;
  };
  TMainPanelPictures(QWidget& aPanel, TSource aSource);

  // The backdrop picture sized to the pixel density, then placed.
  void ConfigBackImage();
  // One step of the backdrop's and the maker's logo's placement.
  void LayoutBackImage();
  void LoadCompanyLogo();
  // The after-show steps: placement starts gliding, the logo and menu follow the company.
  void AfterShow();
  void RestartTimer();
  void CompanyMenuClick(int aTag);
  void UpdateCompanyMenu();
  void MakerLogoClick();

  QLabel& Backdrop() const { return *imgBack; }
  QLabel& MakerLogo() const { return *imgMakerLogo; }
  QLabel& CompanyLogo() const { return *FLogoImage; }
  QMenu& CompanyMenu() const { return *FCompanyMenu; }
  kui::Timer& BackdropTimer() const { return *tmrUpdateBackImg; }
  bool BackImageTimerOn() const { return FBackImageTimerOn; }
  // The text of the last panel-size message (debug).
  QString PanelSizeText() const;

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  double Scale() const;
  void PlaceCompanyLogo();

  QWidget& FPanel;
  TSource FSource;
  QLabel* imgBack;
  QLabel* imgMakerLogo;
  QLabel* FLogoImage;
  QMenu* FCompanyMenu;
  kui::Timer* tmrUpdateBackImg;
  QPixmap FMakerPicture;
  bool FBackImageTimerOn = false;
};

}  // namespace kivu
