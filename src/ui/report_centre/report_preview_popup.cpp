#include "ui/report_centre/report_preview_popup.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/framework/kui_timer.h"

namespace kivu {

TfrmReportPreview::TfrmReportPreview(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmReportPreview");
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  picPreview = new QLabel(this);
  picPreview->setObjectName("picPreview");
  layout->addWidget(picPreview);
  FTmrShow = new kui::Timer(this, 10, false);
  FTmrShow->OnTimer = [this] { FadeStep(); };
}

void TfrmReportPreview::ShowImage(int aLeft, int aVertMid, const std::string& aIconStream) {
  if (aIconStream.empty()) return;
  const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(aIconStream.data()),
                                        static_cast<int>(aIconStream.size()));
  if (image.isNull()) return;
  picPreview->setPixmap(QPixmap::fromImage(image));
  picPreview->setFixedSize(image.size());
  move(aLeft, std::max(aVertMid - image.height() / 5, FMinTop));
  FAlpha = 25;
  setWindowOpacity(FAlpha / 255.0);
  FTmrShow->SetEnabled(true);
  show();
}

void TfrmReportPreview::FadeStep() {
  FAlpha += 5;
  if (FAlpha > 249) FAlpha = 255;
  setWindowOpacity(FAlpha / 255.0);
  if (FAlpha == 255) FTmrShow->SetEnabled(false);
}

void TfrmReportPreview::Hide() {
  hide();
  FTmrShow->SetEnabled(false);
}

}  // namespace kivu
