#pragma once
// The strip at the top of the main panel that names the open client
// ("Active Client File: " and the name in bold), or says "Database not
// connected". While the pointer is over it the client's ID fades in beside
// the name, and fades out again when the pointer leaves.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>


namespace kivu {

namespace kui {
class Timer;
}

class TClientNameStrip : public QWidget {
  Q_OBJECT
public:
  static constexpr double kFadeStep = 0.05;
  static constexpr double kFadeMax = 0.85;
  static constexpr int kFadeInterval = 75;

  // The open client's name and ID, and whether there is a database to show
  // them from (the strip is enabled exactly then).
  struct TSource {
    std::function<std::string()> ClientName;
    std::function<int()> ClientID;
    std::function<bool()> Connected;
    std::function<bool()> Ready;  // the main window is ready to paint
  };
  TClientNameStrip(QWidget* aPanel, TSource aSource);

  double FadeLevel() const { return FIDFadeLevel; }
  kui::Timer& FadeTimer() const { return *tmrClientIDFade; }
  bool PointerOver() const { return FPointerOver; }

  // What the last paint drew (empty texts when it did not draw them).
  struct TPainted {
    QString Caption, Name, ID, NotConnected;
    unsigned IDColor = 0;  // 0xRRGGBB
  };
  const TPainted& LastPainted() const { return FPainted; }

  // The next fade level from the current one (the painting's step).
  static double NextFadeLevel(double aLevel, bool aPointerOver);
  static bool InFadeRange(double aLevel) { return aLevel >= 0 && aLevel <= kFadeMax; }

protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void FadeTick();
  void FollowPanelWidth();

  TSource FSource;
  double FIDFadeLevel = -1;
  bool FPointerOver = false;
  kui::Timer* tmrClientIDFade;
  TPainted FPainted;
};

}  // namespace kivu
