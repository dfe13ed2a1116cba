#include "report_test_support.h"

#include <QFile>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shared/text_utils.h"

namespace kivu::report::test {

JitPipeline& FakePipelines::Add(const std::string& aName, const std::vector<std::string>& aColumns,
                                const std::vector<std::vector<Variant>>& aRows) {
  auto table = std::make_unique<Table>();
  auto pipe = std::make_unique<JitPipeline>(aName);
  for (const auto& column : aColumns) {
    const std::size_t colon = column.find(':');
    const std::string name = column.substr(0, colon);
    const std::string type = colon == std::string::npos ? "" : column.substr(colon + 1);
    pipe->AddField({name, type == "int" ? FieldType::Integer : type == "double" ? FieldType::Double : FieldType::String});
    table->Columns.push_back(name);
  }
  table->Rows = aRows;
  pipe->SetRecordCount(static_cast<int>(aRows.size()));
  Table* rows = table.get();
  pipe->OnGetFieldValue = [rows, aName](JitPipeline& p, std::string_view aField) -> Variant {
    for (std::size_t c = 0; c < rows->Columns.size(); ++c) {
      if (!SameText(rows->Columns[c], aField)) continue;
      const auto index = static_cast<std::size_t>(p.RecordIndex());
      return index < rows->Rows.size() && c < rows->Rows[index].size() ? rows->Rows[index][c] : Variant::Null();
    }
    return Variant::Null();
  };
  JitPipeline& result = *pipe;
  FOrder.push_back(pipe.get());
  FTables[aName] = std::move(table);
  FPipes[aName] = std::move(pipe);
  return result;
}

PipelineSet FakePipelines::Set() const {
  PipelineSet set;
  for (auto* pipe : FOrder) set.Add(*pipe);
  return set;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kivu-report-XXXXXX").string();
  if (mkdtemp(pattern.data())) FPath = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!FPath.empty()) std::filesystem::remove_all(FPath, ignored);
}

std::string ScratchDir::WriteFile(const std::string& aName, const QByteArray& aBytes) const {
  const std::string path = Path(aName);
  QFile file(QString::fromStdString(path));
  if (file.open(QIODevice::WriteOnly)) file.write(aBytes);
  return path;
}

std::string RunCommand(const std::string& aCommand, int* aStatus) {
  std::string output;
  FILE* pipe = popen((aCommand + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
  const int status = pclose(pipe);
  if (aStatus) *aStatus = status;
  return output;
}

std::string PdfText(const std::string& aPdfFile, int aPage) {
  std::string range = aPage > 0 ? " -f " + std::to_string(aPage) + " -l " + std::to_string(aPage) : "";
  return RunCommand("pdftotext -layout" + range + " '" + aPdfFile + "' -");
}

std::string PdfInfo(const std::string& aPdfFile, int aLastPage) {
  std::string range = aLastPage > 0 ? " -f 1 -l " + std::to_string(aLastPage) : "";
  return RunCommand("pdfinfo" + range + " '" + aPdfFile + "'");
}

QImage PdfPageImage(const std::string& aPdfFile, int aPage, int aDpi, const ScratchDir& aDir) {
  const std::string base = aDir.Path("page");
  RunCommand("pdftoppm -r " + std::to_string(aDpi) + " -f " + std::to_string(aPage) + " -l " + std::to_string(aPage) +
             " -singlefile -png '" + aPdfFile + "' '" + base + "'");
  return QImage(QString::fromStdString(base + ".png"));
}

bool InOrder(const std::string& aText, const std::vector<std::string>& aPhrases, std::string* aMissing) {
  std::size_t at = 0;
  for (const auto& phrase : aPhrases) {
    const std::size_t found = aText.find(phrase, at);
    if (found == std::string::npos) {
      if (aMissing) *aMissing = phrase;
      return false;
    }
    at = found + phrase.size();
  }
  return true;
}

}  // namespace kivu::report::test
