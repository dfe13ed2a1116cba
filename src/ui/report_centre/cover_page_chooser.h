#pragma once
// TfrmCoverPagePreview: the drop-down chooser that lists the cover pages
// as pictures. Moving to a row, Space or its radio choose that cover; a
// double click, Enter or a click elsewhere closes the chooser.
#include <functional>
#include <string>

#include "ui/framework/base_form.h"

class QTableWidget;

namespace kivu {

class TKIVUReportIcons;

// Posted to itself with the chosen row's ID, so the choice runs after the event.
inline constexpr int kMsgSelectCover = 1025;

class TfrmCoverPagePreview : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmCoverPagePreview(QWidget* aOwner = nullptr);

  // One row per cover, in list order.
  void UpdateCoverIcons(const TKIVUReportIcons& aReportIcons);
  // The focused row's ID ("" without one); setting focuses the first row of
  // that ID and leaves the focus alone when no row has it.
  std::string SelectedCoverID() const;
  void SetSelectedCoverID(const std::string& aID);
  // The focused row's orientation (0 portrait without one).
  int SelectedOrientation() const;
  // The row's radio shows it is the chosen cover.
  bool RowSelected(int aRow) const;

  std::function<void()> OnCoverSelected;
  QTableWidget* grdImages = nullptr;

  bool HandleMessage(kui::MessageEvent& aMsg) override;

protected:
  bool event(QEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void PostSelect(int aRow);
  // The window sized to its caption and the grid's rows, after the current event.
  void QueueFitToContent();
  void FitToContent();

  int FLoading = 0;
};

}  // namespace kivu
