#pragma once
// The generation cancel dialog: a small window that stays on top, shows the
// progress of a report run and lets the user cancel it. Every cancel dialog
// a report run asks for is a TppKIVUCancelDialog (CreateCancelDialog).
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace kivu::report::ui {

// What every cancel dialog of a report run offers.
class TppCustomCancelDialog : public QDialog {
  Q_OBJECT
public:
  explicit TppCustomCancelDialog(QWidget* aOwner = nullptr);
  bool FAllowPrintCancel = false;
  std::function<void()> FppOnCancel;
  std::string FPrintProgress;
  // The engine's progress text changed.
  virtual void PrintProgressChanged() {}
  // Runs the cancel event.
  void DoCancel();
};

class TppKIVUCancelDialog : public TppCustomCancelDialog {
  Q_OBJECT
public:
  explicit TppKIVUCancelDialog(QWidget* aOwner = nullptr);
  std::string Status() const;
  // Shown at once, also while the UI thread is busy and processes no events.
  void SetStatus(const std::string& aStatus);
  void PrintProgressChanged() override { SetStatus(FPrintProgress); }
  // The caption and the button take these texts; the button is 30 pixels
  // wider than its text and centred.
  void LanguageChanged(const QString& aCaption, const QString& aCancel);
  QPushButton* CancelButton() const { return FCancel; }
  QLabel* StatusLabel() const { return FStatus; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  QLabel* FStatus;
  QPushButton* FCancel;
};

// The cancel dialog of report runs; always a TppKIVUCancelDialog.
std::unique_ptr<TppKIVUCancelDialog> CreateCancelDialog(QWidget* aOwner);

}  // namespace kivu::report::ui
