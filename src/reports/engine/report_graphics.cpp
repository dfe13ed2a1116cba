#include "reports/engine/report_graphics.h"

#include "shared/report_graphic_names.h"
#include "shared/text_utils.h"

namespace kivu {

std::string TKIVUReportGraphic::BaseName() const { return ExtractGraphicBaseName(FName); }
std::string TKIVUReportGraphic::SubName() const { return ExtractGraphicSubName(FName); }

TKIVUReportGraphic& TKIVUReportGraphics::Add(std::unique_ptr<TKIVUReportGraphic> aGraphic) {
  FItems.push_back(std::move(aGraphic));
  return *FItems.back();
}

TKIVUReportGraphic& TKIVUReportGraphics::Add(const std::string& aPictureName, const QRect& aRect) {
  return Add(std::make_unique<TKIVUReportGraphic>(aPictureName, aRect));
}

TKIVUReportGraphic* TKIVUReportGraphics::ByName(std::string_view aName) const {
  for (const auto& item : FItems)
    if (SameText(item->Name(), aName)) return item.get();
  return nullptr;
}

TStoredReportImage::TStoredReportImage(int aClientID, std::string aReportName, const QRect& aRect,
                                       const TKIVUReportGraphic& aSource, int aTag)
    : FClientID(aClientID), FReportName(std::move(aReportName)), FRect(aRect), FIsBitmap(aSource.UseBitmap()),
      FTag(aTag) {
  if (FIsBitmap) FBitmap = aSource.Bitmap().copy();
  else FMetafile = aSource.Metafile();
}

bool TStoredReportImage::Matches(int aClientID, std::string_view aReportName, const QRect& aRect, int aTag) const {
  return FClientID == aClientID && FTag == aTag && SameText(FReportName, aReportName) && FRect == aRect;
}

void TReportImageCache::Add(int aClientID, const std::string& aReportName, const QRect& aRect,
                            const TKIVUReportGraphic& aPicture, int aTag) {
  FItems.push_back(std::make_unique<TStoredReportImage>(aClientID, aReportName, aRect, aPicture, aTag));
}

void TReportImageCache::Add(const std::string& aReportName, const QRect& aRect, const TKIVUReportGraphic& aPicture) {
  Add(0, aReportName, aRect, aPicture, 0);
}

int TReportImageCache::IndexOf(int aClientID, TKIVUReportGraphic& aGraphic, int aTag) const {
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i]->Matches(aClientID, aGraphic.Name(), aGraphic.Rect(), aTag)) {
      aGraphic.SetUseBitmap(FItems[i]->IsBitmap());
      return static_cast<int>(i);
    }
  }
  return -1;
}

void TReportImageCache::RetainClientImages(int aClientID) {
  for (std::size_t i = FItems.size(); i-- > 0;)
    if (FItems[i]->ClientID() != aClientID) FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace kivu
