#pragma once
// A JPEG picture without widgets: its file bytes as stored, and its pixels
// (RGB, 8 bits a channel) as a picture set from elsewhere holds them.
#include <cstdint>
#include <string>
#include <vector>

namespace kivu {

class TJpegImage {
public:
  TJpegImage() = default;
  // Decodes the file bytes; raises EKIVUException when they are no JPEG.
  static TJpegImage FromJpeg(const std::string& aBytes);
  // A picture from pixels (rows top to bottom, RGB); encoded when first asked.
  static TJpegImage FromPixels(int aWidth, int aHeight, std::vector<std::uint8_t> aRGB);

  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const std::vector<std::uint8_t>& Pixels() const { return FPixels; }
  // The JPEG file bytes: those it was read from, else the pixels encoded.
  std::string JpegBytes() const;

private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint8_t> FPixels;
  std::string FBytes;
};

}  // namespace kivu
