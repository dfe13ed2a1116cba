#pragma once
// Named pictures placed on a report: the printable windows fill them, the
// renderer draws them, and the batch printing keeps them between clients.
#include <QImage>
#include <QPicture>
#include <QRect>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kivu {

class TKIVUReportGraphic {
public:
  TKIVUReportGraphic() = default;
  TKIVUReportGraphic(std::string aName, const QRect& aRect) : FName(std::move(aName)), FRect(aRect) {}

  const std::string& ChartName() const { return FName; }
  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  // The placement rectangle in screen pixels.
  const QRect& Rect() const { return FRect; }
  QRect& PRect() { return FRect; }
  void SetRect(const QRect& aRect) { FRect = aRect; }
  QImage& Bitmap() { return FBitmap; }
  const QImage& Bitmap() const { return FBitmap; }
  QPicture& Metafile() { return FMetafile; }
  const QPicture& Metafile() const { return FMetafile; }
  bool UseBitmap() const { return FUseBitmap; }
  void SetUseBitmap(bool aValue) { FUseBitmap = aValue; }
  bool AllowTransparent() const { return FAllowTransparent; }
  void SetAllowTransparent(bool aValue) { FAllowTransparent = aValue; }
  int Tag() const { return FTag; }
  void SetTag(int aTag) { FTag = aTag; }

  // The bitmap when UseBitmap, else the metafile.
  bool GraphicIsEmpty() const { return FUseBitmap ? FBitmap.isNull() : FMetafile.isNull(); }
  std::string BaseName() const;
  std::string SubName() const;

private:
  std::string FName;
  QRect FRect;
  QImage FBitmap;
  QPicture FMetafile;
  bool FUseBitmap = false;
  bool FAllowTransparent = true;
  int FTag = 0;
};

class TKIVUReportGraphics {
public:
  TKIVUReportGraphic& Add(std::unique_ptr<TKIVUReportGraphic> aGraphic);
  TKIVUReportGraphic& Add(const std::string& aPictureName, const QRect& aRect);
  // The first graphic of that name without regard to case, or none.
  TKIVUReportGraphic* ByName(std::string_view aName) const;
  int Count() const { return static_cast<int>(FItems.size()); }
  TKIVUReportGraphic& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TKIVUReportGraphic>> FItems;
};

// One picture kept for a client, a report graphic's name, its rectangle and a tag.
class TStoredReportImage {
public:
  TStoredReportImage(int aClientID, std::string aReportName, const QRect& aRect, const TKIVUReportGraphic& aSource,
                     int aTag);
  bool Matches(int aClientID, std::string_view aReportName, const QRect& aRect, int aTag) const;
  int ClientID() const { return FClientID; }
  const std::string& ReportName() const { return FReportName; }
  bool IsBitmap() const { return FIsBitmap; }
  const QImage& Bitmap() const { return FBitmap; }
  const QPicture& Metafile() const { return FMetafile; }
  int Tag() const { return FTag; }

private:
  int FClientID;
  std::string FReportName;
  QRect FRect;
  bool FIsBitmap;  // the copy keeps the kind of the source picture
  QImage FBitmap;
  QPicture FMetafile;
  int FTag;
};

class TReportImageCache {
public:
  // Stores a copy of the graphic's picture (its bitmap or metafile).
  void Add(int aClientID, const std::string& aReportName, const QRect& aRect, const TKIVUReportGraphic& aPicture,
           int aTag);
  void Add(const std::string& aReportName, const QRect& aRect, const TKIVUReportGraphic& aPicture);
  // The first entry for the client, the graphic's name and rectangle and the
  // tag, or -1; a match sets the graphic's UseBitmap to the cached kind.
  int IndexOf(int aClientID, TKIVUReportGraphic& aGraphic, int aTag) const;
  int IndexOf(TKIVUReportGraphic& aGraphic) const { return IndexOf(0, aGraphic, 0); }
  // Removes every entry of any other client.
  void RetainClientImages(int aClientID);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TStoredReportImage& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<std::unique_ptr<TStoredReportImage>> FItems;
};

}  // namespace kivu
