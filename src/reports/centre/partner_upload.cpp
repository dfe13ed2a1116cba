#include "reports/centre/partner_upload.h"

namespace kivu {
namespace {
TPartnerPdfUpload* gUpload = nullptr;
}

void SetPartnerPdfUpload(TPartnerPdfUpload* aUpload) { gUpload = aUpload; }
TPartnerPdfUpload* GetPartnerPdfUpload() { return gUpload; }

}  // namespace kivu
