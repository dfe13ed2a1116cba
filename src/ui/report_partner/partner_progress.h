#pragma once
// The upload's progress window: what the upload is doing, how far the
// current file is, and "Cancel Upload". The transfer runs on a pool thread
// while this window is up; it reaches the window through synchronised calls
// and reads CancelUpload() directly.
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

#include "ui/framework/base_form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kivu {

class TfrmPartnerUploadProgress : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmPartnerUploadProgress(QWidget* aOwner = nullptr);

  QString Status() const;
  // Repaints at once.
  void SetStatus(const QString& aStatus);
  // Bytes of the current file; below 1 shows "N/A" in place of the bar.
  std::int64_t FileSize() const;
  void SetFileSize(std::int64_t aSize);
  std::int64_t FileProgress() const { return FFileProgress; }
  void SetFileProgress(std::int64_t aBytes);
  // Safe to read from any thread.
  bool CancelUpload() const { return FCancelUpload.load(); }
  void SetCancelUpload(bool aValue) { FCancelUpload.store(aValue); }
  // The files go without encryption: the window says so.
  void SetUnencrypted(bool aValue);

  // Shows the window modally while aWork runs on a pool thread, and hides
  // it when the work is over; what the work raised is raised here.
  void RunWhile(std::function<void()> aWork);

  QLabel* lliStatus() const { return FStatus; }
  QLabel* lliProgress() const { return FProgressText; }
  QProgressBar* prgUploadProgress() const { return FBar; }
  QPushButton* btnCancelUpload() const { return FCancel; }
  QLabel* lblUnencrypted() const { return FUnencrypted; }

signals:
  void statusChanged(const QString& aStatus);

protected:
  void showEvent(QShowEvent* aEvent) override;
  // The window stays while the transfer runs; closing it cancels the upload.
  bool CloseQuery() override;

private:
  void UpdateDisplay();
  double FFileSize = 0;  // percent per byte
  std::int64_t FFileProgress = 0;
  std::atomic<bool> FCancelUpload{false};
  bool FRunning = false;
  QLabel* FStatus = nullptr;
  QLabel* FProgressText = nullptr;
  QProgressBar* FBar = nullptr;
  QPushButton* FCancel = nullptr;
  QLabel* FUnencrypted = nullptr;
};

}  // namespace kivu
