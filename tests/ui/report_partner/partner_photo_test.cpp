// The representative's photo from the partner site: fetched over https only
// (redirects too), capped in size, decoded with the picture reader's limits;
// a refusal leaves the picture as it was.
#include <gtest/gtest.h>

#include "partner_site_fixture.h"

namespace kivu::test {
namespace {

class DownloadRepImage : public PartnerSiteTest {
protected:
  void SetUp() override {
    PartnerSiteTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Photo = TJpegImage::FromPixels(4, 3, std::vector<std::uint8_t>(4 * 3 * 3, 90));
    testing::WriteWholeFile(FSite->Path("photo.jpg"), Photo.JpegBytes());
    Base = "https://" + FSite->HTTPSHost();
  }
  void PhotoAt(const std::string& aURL) const { FSite->SetScenario(R"({"photoURL": ")" + aURL + "\"}"); }

  TJpegImage Photo;
  std::string Base;
};

TEST_F(DownloadRepImage, ThePhotoOfTheSiteIsLoaded) {
  PhotoAt(Base + "/photo.jpg");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  TJpegImage picture;
  EXPECT_TRUE(access.DownloadRepImage(picture));
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_TRUE(FDialogs.Shown.empty());
  const std::string requests = FSite->RequestLog();
  EXPECT_NE(requests.find("POST /wqh/repPhotos.cfm\n"), std::string::npos) << requests;
  EXPECT_EQ(requests.find(TPartnerTestSite::kPassword), std::string::npos);
}

TEST_F(DownloadRepImage, AnHttpsRedirectIsFollowed) {
  PhotoAt(Base + "/redirect?to=" + Base + "/photo.jpg");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  TJpegImage picture;
  EXPECT_TRUE(access.DownloadRepImage(picture));
  EXPECT_EQ(picture.Width(), 4);
}

TEST_F(DownloadRepImage, AddressesOtherThanHttpsAreRefusedAndThePictureStays) {
  const std::string httpPhoto = "http://" + FSite->HTTPSHost() + "/photo.jpg";
  for (const std::string& url : {std::string("file:///etc/passwd"), httpPhoto, Base + "/redirect?to=ftp://127.0.0.1/x",
                                 Base + "/redirect?to=" + httpPhoto}) {
    SCOPED_TRACE(url);
    FDialogs.Shown.clear();
    PhotoAt(url);
    TdmPartnerAccess access = Access();
    TLoginAnswerer login({GoodLogin()});
    TJpegImage picture = Photo;
    EXPECT_FALSE(access.DownloadRepImage(picture));
    EXPECT_EQ(picture.JpegBytes(), Photo.JpegBytes());
    ASSERT_EQ(FDialogs.Shown.size(), 1u);
    EXPECT_EQ(FDialogs.Shown[0].Caption, "Exception Accessing Internet/partner Servers");
  }
}

TEST_F(DownloadRepImage, AFiftyMegabytePhotoStopsAtTheCap) {
  PhotoAt(Base + "/big.jpg");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  TJpegImage picture;
  EXPECT_FALSE(access.DownloadRepImage(picture));
  EXPECT_TRUE(picture.Empty());
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_NE(FDialogs.Shown[0].Text.find("[Error class: ReplyTooLarge]"), std::string::npos) << FDialogs.Shown[0].Text;
}

TEST_F(DownloadRepImage, BytesThatAreNoPictureChangeNothing) {
  testing::WriteWholeFile(FSite->Path("photo.jpg"), "<html>not a picture</html>");
  PhotoAt(Base + "/photo.jpg");
  TdmPartnerAccess access = Access();
  TLoginAnswerer login({GoodLogin()});
  TJpegImage picture = Photo;
  EXPECT_FALSE(access.DownloadRepImage(picture));
  EXPECT_EQ(picture.JpegBytes(), Photo.JpegBytes());
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Advisor's Picture");
}

TEST_F(DownloadRepImage, AReplyWithoutAPhotoAddressOffersAnotherLogin) {
  TdmPartnerAccess access = Access();
  FDialogs.Answers = {mrNo};
  TLoginAnswerer login({GoodLogin()});
  TJpegImage picture;
  EXPECT_FALSE(access.DownloadRepImage(picture));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "XML Parsing Error");
  EXPECT_EQ(FDialogs.Shown[0].Text, "Image link not found in XML document.\r\rDo you wish to attempt to login again?");
}

}  // namespace
}  // namespace kivu::test
