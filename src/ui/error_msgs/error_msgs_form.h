#pragma once
// TfrmErrorMsgs: a sizeable tool window listing the data input errors and
// warnings a calculation collected, numbered in list order, the type cell
// coloured by kind. The list is copied once when the window is made.
#include <QWidget>
#include <memory>

class QPushButton;

namespace kivu {

class TBadDataMsgs;

namespace kui {
class GridModel;
class GridView;
struct TGridStyle;
}  // namespace kui

class TfrmErrorMsgs : public QWidget {
  Q_OBJECT
public:
  static constexpr const char* kCaption = "Data Input Errors";
  enum TColumn { clmNumber = 0, clmType = 1, clmDescription = 2 };

  TfrmErrorMsgs(QWidget* aOwner, const TBadDataMsgs& aErrors);
  ~TfrmErrorMsgs() override;

  kui::GridView& Grid() const { return *FGrid; }
  kui::GridModel& Model() const { return *FModel; }
  QPushButton& CloseButton() const { return *FClose; }
  // The window closes (and so frees itself) when another window takes the focus.
  void SetCloseOnDeactivate(bool aOn) { FCloseOnDeactivate = aOn; }
  // Right edge at the control's right edge, top at its top.
  void PlaceAt(const QWidget& aControl);

  static QString TypeText(int aMsgType);
  // Warnings yellow on black, errors red on black.
  static const kui::TGridStyle& TypeStyle(int aMsgType);

protected:
  bool event(QEvent* aEvent) override;

private:
  kui::GridView* FGrid = nullptr;
  std::unique_ptr<kui::GridModel> FModel;
  QPushButton* FClose = nullptr;
  bool FCloseOnDeactivate = false;
};

}  // namespace kivu
