// A partner site's XML reply read as each of its three kinds; the first byte
// picks how many uploaded names the confirmation is checked against.
#include "fuzz_input.h"
#include "reports/centre/partner_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  if (aSize == 0) return 0;
  const std::string text(fuzz::Bytes(aData + 1, aSize - 1));
  std::vector<std::string> uploaded;
  for (int i = 0; i < aData[0] % 4; ++i) uploaded.push_back(std::to_string(i) + ".pdf");
  for (TPartnerXMLType type :
       {TPartnerXMLType::pxtImage, TPartnerXMLType::pxtFTPDir, TPartnerXMLType::pxtFTPUploadResponse}) {
    fuzz::Expect([&] {
      const TPartnerXMLResult result = ParseXMLResponse(text, type, uploaded);
      // A success carries its value, and a confirmation reports no file.
      if (result.Success && type != TPartnerXMLType::pxtFTPUploadResponse && result.Value.empty()) __builtin_trap();
      if (result.Success && result.ReportedFiles != 0) __builtin_trap();
      if (!result.ErrorClass.empty() && result.Success) __builtin_trap();
    });
  }
  return 0;
}
