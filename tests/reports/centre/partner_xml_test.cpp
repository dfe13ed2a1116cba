// The partner site's replies read as one table of cases: each reply text and
// type against the five outputs.
#include "reports/centre/partner_xml.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

std::string Reply(const std::string& aInner) {
  return "<soap:Envelope><soap:Body><m:wqhResponse>" + aInner + "</m:wqhResponse></soap:Body></soap:Envelope>";
}

struct TCase {
  const char* Name;
  std::string XML;
  TPartnerXMLType Type;
  std::vector<std::string> Uploaded;
  std::string Message, Class, Value;
  bool ServerError, Success;
  int Reported;
};

TEST(ParseXMLResponse, CaseTable) {
  using enum TPartnerXMLType;
  const std::string files = "<m:fileProcess><m:fileName Status=\"accepted\">a.pdf</m:fileName>"
                            "<m:fileName Status=\"ACCEPTED\">b.pdf</m:fileName></m:fileProcess>";
  const std::vector<TCase> cases = {
      {"no body", "<x><y/></x>", pxtFTPDir, {}, "Unable to find image link in data returned from the server [ID: 1]",
       "", "", false, false, 0},
      {"no response", "<x><soap:Body/></x>", pxtFTPDir, {},
       "Unable to find image link in data returned from the server [ID: 2]", "", "", false, false, 0},
      {"directory", Reply("<m:uploadTo>  up/2024 \n</m:uploadTo>"), pxtFTPDir, {}, "", "", "up/2024", false, true, 0},
      {"empty directory", Reply("<m:uploadTo> </m:uploadTo>"), pxtFTPDir, {}, "Image link not found in XML document.",
       "", "", false, false, 0},
      {"server error only", Reply("<m:errorMsg>Invalid login</m:errorMsg>"), pxtFTPDir, {}, "Invalid login", "", "",
       true, false, 0},
      {"no directory, no error", Reply("<m:other/>"), pxtFTPDir, {},
       "Unable to find image link in data returned from the server [ID: 3]", "", "", false, false, 0},
      {"photo", Reply("<m:images><m:photoURL>https://x/p.jpg</m:photoURL></m:images>"), pxtImage, {}, "", "",
       "https://x/p.jpg", false, true, 0},
      {"photo: no images, error", Reply("<m:errorMsg>No photo</m:errorMsg>"), pxtImage, {}, "No photo", "", "", true,
       false, 0},
      {"photo: no images", Reply(""), pxtImage, {},
       "Unable to find image link in data returned from the server [ID: 4]", "", "", false, false, 0},
      {"photo: no address", Reply("<m:images/>"), pxtImage, {},
       "Unable to find image link in data returned from the server [ID: 3]", "", "", false, false, 0},
      {"accepted in any case", Reply(files), pxtFTPUploadResponse, {"a.pdf", "b.pdf"}, "", "", "", false, true, 0},
      {"status after the dash", Reply("<m:fileProcess><m:fileName Status=\"x-bad name\">a.pdf</m:fileName>"
                                      "</m:fileProcess>"),
       pxtFTPUploadResponse, {"a.pdf"}, "", "", "a.pdf: bad name", false, false, 1},
      {"a leading dash stays", Reply("<m:fileProcess><m:fileName Status=\"-odd\">a.pdf</m:fileName></m:fileProcess>"),
       pxtFTPUploadResponse, {"a.pdf"}, "", "", "a.pdf: -odd", false, false, 1},
      {"no status", Reply("<m:fileProcess><m:fileName>a.pdf</m:fileName></m:fileProcess>"), pxtFTPUploadResponse,
       {"a.pdf"}, "", "", "a.pdf: ", false, false, 1},
      {"two rejected", Reply("<m:fileProcess><m:fileName Status=\"Rejected\">a.pdf</m:fileName>"
                             "<m:fileName Status=\"e-too large\">b.pdf</m:fileName></m:fileProcess>"),
       pxtFTPUploadResponse, {"a.pdf", "b.pdf"}, "", "", "a.pdf: Rejected\rb.pdf: too large", false, false, 2},
      {"an uploaded file left out", Reply("<m:fileProcess><m:fileName Status=\"accepted\">a.pdf</m:fileName>"
                                          "</m:fileProcess>"),
       pxtFTPUploadResponse, {"a.pdf", "b.pdf"}, "", "", "b.pdf: not confirmed", false, false, 1},
      {"no file list", Reply("<m:fileProcess/>"), pxtFTPUploadResponse, {"a.pdf"},
       "In verifying upload, the list of file names was not found in the returned XML document.", "", "", false, false,
       0},
      {"confirmation: server error", Reply("<m:errorMsg>Busy</m:errorMsg>"), pxtFTPUploadResponse, {}, "Busy", "", "",
       true, false, 0},
      {"malformed", "<soap:Body><m:wqhResponse>", pxtFTPDir, {}, "Unable to extract information from data.",
       "status_end_element_mismatch", "", false, false, 0},
      {"empty text", "", pxtImage, {}, "Unable to extract information from data.", "status_no_document_element", "",
       false, false, 0},
      // A document type is skipped, and its entities are never expanded.
      {"no entities", "<!DOCTYPE x [<!ENTITY e \"evil\">]><x><soap:Body><m:wqhResponse><m:uploadTo>a&e;</m:uploadTo>"
                      "</m:wqhResponse></soap:Body></x>",
       pxtFTPDir, {}, "", "", "a&e;", false, true, 0},
      {"over the size cap", "<x>" + std::string(kMaxPartnerXMLBytes, ' ') + "</x>", pxtFTPDir, {},
       "Unable to extract information from data.", "status_too_large", "", false, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPartnerXMLResult r = ParseXMLResponse(c.XML, c.Type, c.Uploaded);
    EXPECT_EQ(r.ErrorMessage, c.Message);
    EXPECT_EQ(r.ErrorClass, c.Class);
    EXPECT_EQ(r.Value, c.Value);
    EXPECT_EQ(r.ServerError, c.ServerError);
    EXPECT_EQ(r.Success, c.Success);
    EXPECT_EQ(r.ReportedFiles, c.Reported);
  }
}

}  // namespace
}  // namespace kivu
