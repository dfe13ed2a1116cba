#pragma once
// Pictures stored among the program's Qt resources under ":/res/".
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace kivu::kui {

// Makes the program's own pictures available under ":/res/" (a static link
// keeps them only when asked for); every routine here calls it.
void EnsureProgramResources();

// Loads the PNG stored under the name (":/res/NAME.png" or ":/res/NAME").
// A missing resource gives a 0 x 0 picture; a resource that is not a PNG
// raises EKIVUException.
void LoadPNGResource(QPixmap& aPicture, const QString& aResourceName);

// Pictures of one size, addressed by index (toolbars, menus, grids).
class TImageList {
public:
  explicit TImageList(QSize aImageSize = QSize(16, 16)) : FSize(aImageSize) {}
  QSize ImageSize() const { return FSize; }
  int Count() const { return static_cast<int>(FImages.size()); }
  const QPixmap& Image(int aIndex) const { return FImages.at(static_cast<size_t>(aIndex)); }
  QIcon Icon(int aIndex) const { return QIcon(Image(aIndex)); }
  int Add(const QPixmap& aImage);
  void Clear() { FImages.clear(); }

private:
  QSize FSize;
  std::vector<QPixmap> FImages;
};

// The colour that masked bitmaps leave out.
inline constexpr QRgb kMaskColor = 0xFFFF00FF;  // magenta

// Sizes the bitmap to the list's image size and adds it with magenta as the
// transparent colour; returns the new index.
int AddMaskedBitmap(TImageList& aList, const QPixmap& aBitmap);
// LoadPNGResource, then AddMaskedBitmap; a missing resource adds an empty
// (fully transparent) image, so the indexes of later images stay as counted.
int AddPNGResourceToImageList(TImageList& aList, const QString& aResourceName);

}  // namespace kivu::kui
