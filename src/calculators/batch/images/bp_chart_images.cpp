#include "calculators/batch/images/bp_chart_images.h"

#include "calculators/batch/model/bp_client.h"
#include "shared/text_utils.h"

namespace kivu {

int BPParticipantKey(int aClientID, TBPParticipantPerson aPerson) {
  return aClientID * 2 + (aPerson == bppSpouse ? 1 : 0);
}

std::string BPAxisLabel(const std::string& aText, double aAxisMaximum) {
  if (aAxisMaximum < 10000) return aText;
  const auto comma = aText.rfind(',');
  if (comma == std::string::npos) return aText;
  return aText.substr(0, comma) + "K";
}

TBPChartImages::TBPChartImages(TBPPictureSource aSource) : FSource(std::move(aSource)) {}

void TBPChartImages::Clear() { FCache = TReportImageCache(); }

int TBPChartImages::TagOf(const std::string& aName, const TBPChartRequest& aRequest) {
  if (SameText(aName, kImgLiveProjections)) return aRequest.AccumGroupRecord;
  if (SameText(aName, kImgLivePayouts)) return aRequest.PayoutChartRecord;
  return 0;
}

void TBPChartImages::GetGraphics(TKIVUReportGraphics& aGraphics, const TBPChartRequest& aRequest) {
  if (!aRequest.Client) return;
  const TBPPictureSource& source = FSource ? FSource : DefaultBPPictureSource();
  const int key = BPParticipantKey(aRequest.Client->KIVU_ID, aRequest.Person);
  for (int i = 0; i < aGraphics.Count(); ++i) {
    TKIVUReportGraphic& graphic = aGraphics.Items(i);
    const int tag = TagOf(graphic.ChartName(), aRequest);
    FCache.RetainClientImages(key);
    const int found = FCache.IndexOf(key, graphic, tag);
    if (found >= 0) {
      const TStoredReportImage& stored = FCache.Items(found);
      if (stored.IsBitmap())
        graphic.Bitmap() = stored.Bitmap();
      else
        graphic.Metafile() = stored.Metafile();
      continue;
    }
    if (!source || !source(aRequest, graphic)) continue;
    ++FDrawCount;
    FCache.Add(key, graphic.ChartName(), graphic.Rect(), graphic, tag);
  }
}

}  // namespace kivu
