#pragma once
// The program's hint look: a bold 10-point caption over a 9-point text with
// a small information icon, shown for 25 seconds. A control hint of the form
// "caption|text" splits at the first "|" from the second character on; a
// text wider than 300 pixels (scaled) is wrapped at 250 pixels (scaled).
#include <QObject>
#include <QPoint>
#include <QString>

class QFrame;
class QLabel;

namespace kivu::kui {

class Timer;

struct HintParts {
  QString Caption;
  QString Text;
};
HintParts SplitHint(const QString& aHint);

class HintController : public QObject {
  Q_OBJECT
public:
  static constexpr int kHidePauseMs = 25000;

  explicit HintController(QObject* aOwner = nullptr);
  ~HintController() override;

  // The maximum width of a hint for the text at the pixel scale; 0 = none.
  int MaxWidthFor(const QString& aText, double aPPIScale) const;

  void showHint(const QString& aTitle, const QString& aText, const QPoint& aGlobalPos, double aPPIScale = 1.0);
  // A control's hint, split into caption and text.
  void showControlHint(const QString& aHint, const QPoint& aGlobalPos, double aPPIScale = 1.0);
  void hideHint();
  bool isShowing() const;

  QFrame* window() const { return FWindow; }
  QLabel* captionLabel() const { return FCaption; }
  QLabel* textLabel() const { return FText; }
  Timer* hideTimer() const { return FHideTimer; }

private:
  QFrame* FWindow;
  QLabel* FIcon;
  QLabel* FCaption;
  QLabel* FText;
  Timer* FHideTimer;
};

}  // namespace kivu::kui
