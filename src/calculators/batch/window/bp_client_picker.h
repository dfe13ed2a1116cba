#pragma once
// TBPClientPicker: the single-client choice of the Batch Processing window.
// An edit (pueClients) shows the chosen client; its pop-up holds First and
// Last Name boxes that filter a grid of every client by the start of the
// names, and the focused row is the choice. The grid's view (columns,
// widths, order and the name filter) is kept in the adviser's settings;
// the Social Security number shows masked and is never filtered by value,
// so neither the filter list nor the stored view holds one.
#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;

namespace kivu {

class TMemIniFile;

namespace kui {
class ButtonEdit;
class GridModel;
class GridView;
class PopupWindow;
}  // namespace kui

class TBPClientPicker : public QWidget {
  Q_OBJECT
public:
  enum TColumn { clmClientID, clmFirstName, clmLastName, clmSpouseName, clmSSN, clmEncrypted, kColumnCount };
  static constexpr const char* kSection = "TfrmChildBatchPaycheck";
  static constexpr const char* kViewName = "ClientViewSettings";
  static constexpr int kPopupWidth = 500;

  // Restores the stored grid view from the adviser's settings.
  explicit TBPClientPicker(QWidget* aParent = nullptr);
  // Closes the pop-up and stores the grid view.
  ~TBPClientPicker() override;

  // Reads every client of the client database into the grid.
  void OpenList();
  // Focuses the row of that client (the one open in the program); nothing
  // is focused when no row has it. Reads the list first when not yet read.
  void LoadClient(int aOpenClientID);
  // The chosen client: the focused row's id, 0 when none.
  int ClientID() const { return FClientID; }
  void SetClientID(int aClientID) { LoadClient(aClientID); }

  void ShowPopup();
  void ClosePopup();
  bool PopupVisible() const;

  // The view, with only the name filter, under "ClientViewSettings" in the window's section.
  void StoreView(TMemIniFile& aIni);
  // False when nothing usable was stored; conditions on other columns than
  // the names are dropped.
  bool RestoreView(const TMemIniFile& aIni);

  kui::ButtonEdit* pueClients() const { return FEdit; }
  kui::PopupWindow* Popup() const { return FPopup; }
  QLineEdit* edtFirstName() const { return FFirstName; }
  QLineEdit* edtLastName() const { return FLastName; }
  kui::GridView* Grid() const { return FGrid; }
  kui::GridModel* Model() const { return FModel.get(); }

signals:
  // The focused row changed; 0 when no row is focused.
  void clientChanged(int aClientID);

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void BuildColumns();
  void NameFilterChanged();
  void FocusedRecordChanged(int aRecord);
  void FocusRecord(int aRecord);
  bool EditKey(int aKey, Qt::KeyboardModifiers aModifiers);

  int FLoading = 0;
  int FClientID = 0;
  bool FListOpened = false;
  kui::ButtonEdit* FEdit;
  kui::PopupWindow* FPopup;
  QLineEdit* FFirstName;
  QLineEdit* FLastName;
  kui::GridView* FGrid;
  std::unique_ptr<kui::GridModel> FModel;
};

}  // namespace kivu
