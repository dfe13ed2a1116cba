#pragma once
// TfrmReportPreview: the borderless, always-on-top pop-up that fades a
// report's picture in beside the report tree while the mouse rests on the
// report, without taking the focus from the report centre.
#include <string>

#include "ui/framework/base_form.h"

class QLabel;

namespace kivu {
namespace kui {
class Timer;
}

class TfrmReportPreview : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmReportPreview(QWidget* aOwner = nullptr);

  // The smallest top the pop-up may take.
  int MinTop() const { return FMinTop; }
  void SetMinTop(int aValue) { FMinTop = aValue; }
  // Shows the picture (any format Qt reads) with its left edge at aLeft,
  // a fifth of its height above aVertMid (never above MinTop), fading in.
  // A missing or unreadable picture leaves the pop-up as it is.
  void ShowImage(int aLeft, int aVertMid, const std::string& aIconStream);
  void Hide();

  // The fade's opacity, 25 to 255.
  int Alpha() const { return FAlpha; }
  kui::Timer& ShowTimer() { return *FTmrShow; }
  QLabel* picPreview = nullptr;

private:
  void FadeStep();

  int FMinTop = 0;
  int FAlpha = 255;
  kui::Timer* FTmrShow = nullptr;
};

}  // namespace kivu
