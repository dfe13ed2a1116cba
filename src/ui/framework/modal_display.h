#pragma once
// The program's one way of showing a dialog modally: over a dimmed backdrop
// that covers the main window exactly.
#include <QWidget>

#include "ui/framework/base_form.h"

namespace kivu::kui {

// A black borderless window laid over the main window while a dialog is up.
class TfrmModalBackground : public QWidget {
  Q_OBJECT
public:
  static constexpr int kDimOpacity = 140;  // of 255
  explicit TfrmModalBackground(QWidget* aOwner = nullptr);
  // 0 makes the backdrop fully transparent.
  void SetAlphaBlendValue(int aValue);
  int AlphaBlendValue() const { return FAlpha; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  void FitToMainWindow();
  int FAlpha = kDimOpacity;
};

// Shows the form modally over a backdrop (dimmed when the "System" settings
// ask for it; the backdrop becomes the form's parent in pop-up mode) and
// returns its modal result. The backdrop goes also when the form raises.
TModalResult ShowModalForm(TKIVUBaseForm* aForm);

// The backdrop of the modal run in progress (null when none); for tests.
TfrmModalBackground* CurrentModalBackground();

// Every given control's enabled state.
void EnableControls(bool aEnabled, std::initializer_list<QWidget*> aControls);
// True while a Shift key is down.
bool IsShiftDown();
// The height of a horizontal task bar; 0 where none can be measured.
int GetTaskbarHeight();

}  // namespace kivu::kui
