#include "reports/centre/partner_xml.h"

#include <pugixml.hpp>

#include "shared/diag_logger.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

std::string NotFound(int aID) {
  return "Unable to find image link in data returned from the server [ID: " + std::to_string(aID) + "]";
}

const char* ParseStatusName(pugi::xml_parse_status aStatus) {
  switch (aStatus) {
    case pugi::status_ok: return "status_ok";
    case pugi::status_file_not_found: return "status_file_not_found";
    case pugi::status_io_error: return "status_io_error";
    case pugi::status_out_of_memory: return "status_out_of_memory";
    case pugi::status_internal_error: return "status_internal_error";
    case pugi::status_unrecognized_tag: return "status_unrecognized_tag";
    case pugi::status_bad_pi: return "status_bad_pi";
    case pugi::status_bad_comment: return "status_bad_comment";
    case pugi::status_bad_cdata: return "status_bad_cdata";
    case pugi::status_bad_doctype: return "status_bad_doctype";
    case pugi::status_bad_pcdata: return "status_bad_pcdata";
    case pugi::status_bad_start_element: return "status_bad_start_element";
    case pugi::status_bad_attribute: return "status_bad_attribute";
    case pugi::status_bad_end_element: return "status_bad_end_element";
    case pugi::status_end_element_mismatch: return "status_end_element_mismatch";
    case pugi::status_append_invalid_root: return "status_append_invalid_root";
    case pugi::status_no_document_element: return "status_no_document_element";
  }
  return "status_unknown";
}

// The element's text: its character data and CDATA children.
std::string Text(const pugi::xml_node& aNode) {
  std::string text;
  for (pugi::xml_node c : aNode.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
  return text;
}

bool ServerErrorOf(const pugi::xml_node& aResponse, TPartnerXMLResult& aResult) {
  const pugi::xml_node error = aResponse.child("m:errorMsg");
  if (!error) return false;
  aResult.ErrorMessage = Text(error);
  aResult.ServerError = true;
  return true;
}

void ReadConfirmation(const pugi::xml_node& aProcess, const std::vector<std::string>& aUploadedFiles,
                      TPartnerXMLResult& aResult) {
  const pugi::xml_node first = aProcess.child("m:fileName");
  if (!first) {
    aResult.ErrorMessage = "In verifying upload, the list of file names was not found in the returned XML document.";
    return;
  }
  // An uploaded file the reply names, with whatever status.
  std::vector<bool> listed(aUploadedFiles.size(), false);
  std::string lines;
  auto report = [&](const std::string& aName, const std::string& aStatus) {
    if (!lines.empty()) lines += "\r";
    lines += aName + ": " + aStatus;
    ++aResult.ReportedFiles;
  };
  for (pugi::xml_node item = first; item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    const std::string name = Text(item);
    std::string status = item.attribute("Status").value();
    for (std::size_t i = 0; i < aUploadedFiles.size(); ++i)
      if (SameText(Trim(name), aUploadedFiles[i])) listed[i] = true;
    if (SameText(status, "accepted")) continue;
    const std::size_t dash = status.find('-');
    if (dash != std::string::npos && dash >= 1) status = Trim(status.substr(dash + 1));
    report(name, status);
  }
  for (std::size_t i = 0; i < aUploadedFiles.size(); ++i)
    if (!listed[i]) report(aUploadedFiles[i], "not confirmed");
  aResult.Value = lines;
  aResult.Success = aResult.ReportedFiles == 0;
}

}  // namespace

const char* PartnerXMLTypeName(TPartnerXMLType aType) {
  switch (aType) {
    case TPartnerXMLType::pxtImage: return "pxtImage";
    case TPartnerXMLType::pxtFTPDir: return "pxtFTPDir";
    case TPartnerXMLType::pxtFTPUploadResponse: return "pxtFTPUploadResponse";
  }
  return "";
}

TPartnerXMLResult ParseXMLResponse(const std::string& aXML, TPartnerXMLType aType,
                                   const std::vector<std::string>& aUploadedFiles) {
  // The reply itself stays out of the log: a login reply may echo what was sent.
  if (DiagLogger().Enabled())
    DiagLogger().SendMsgValue(std::string("XML to parse for ") + PartnerXMLTypeName(aType),
                              std::to_string(aXML.size()) + " bytes");
  TPartnerXMLResult result;
  if (aXML.size() > kMaxPartnerXMLBytes) {
    result.ErrorMessage = "Unable to extract information from data.";
    result.ErrorClass = "status_too_large";
    return result;
  }
  pugi::xml_document doc;
  // No document type and no entities besides the predefined ones.
  const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute;
  const pugi::xml_parse_result parsed = doc.load_buffer(aXML.data(), aXML.size(), options, pugi::encoding_auto);
  if (!parsed) {
    result.ErrorMessage = "Unable to extract information from data.";
    result.ErrorClass = ParseStatusName(parsed.status);
    return result;
  }
  const pugi::xml_node body = doc.document_element().child("soap:Body");
  if (!body) {
    result.ErrorMessage = NotFound(1);
    return result;
  }
  const pugi::xml_node response = body.child("m:wqhResponse");
  if (!response) {
    result.ErrorMessage = NotFound(2);
    return result;
  }
  const pugi::xml_node container = aType == TPartnerXMLType::pxtImage ? response.child("m:images") : response;
  if (!container) {
    if (!ServerErrorOf(response, result)) result.ErrorMessage = NotFound(4);
    return result;
  }
  const char* childName = aType == TPartnerXMLType::pxtFTPUploadResponse ? "m:fileProcess"
                          : aType == TPartnerXMLType::pxtFTPDir         ? "m:uploadTo"
                                                                        : "m:photoURL";
  const pugi::xml_node child = container.child(childName);
  if (!child) {
    if (!ServerErrorOf(response, result)) result.ErrorMessage = NotFound(3);
    return result;
  }
  if (aType == TPartnerXMLType::pxtFTPUploadResponse) {
    ReadConfirmation(child, aUploadedFiles, result);
    return result;
  }
  result.Value = Trim(Text(child));
  result.Success = !result.Value.empty();
  if (!result.Success) result.ErrorMessage = "Image link not found in XML document.";
  return result;
}

}  // namespace kivu
