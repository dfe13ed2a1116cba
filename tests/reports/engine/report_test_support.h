#pragma once
// Fake pipelines and PDF read-back for the engine tests.
#include <QByteArray>
#include <QImage>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu::report::test {

// JIT pipelines over rows written as texts: "Name:int" columns, rows of values.
class FakePipelines {
public:
  JitPipeline& Add(const std::string& aName, const std::vector<std::string>& aColumns,
                   const std::vector<std::vector<Variant>>& aRows);
  JitPipeline& operator[](const std::string& aName) { return *FPipes.at(aName); }
  PipelineSet Set() const;

private:
  struct Table {
    std::vector<std::string> Columns;
    std::vector<std::vector<Variant>> Rows;
  };
  std::map<std::string, std::unique_ptr<JitPipeline>> FPipes;
  std::map<std::string, std::unique_ptr<Table>> FTables;
  std::vector<JitPipeline*> FOrder;
};

// A scratch folder for the files a test writes, removed at the end.
class ScratchDir {
public:
  ScratchDir();
  ~ScratchDir();
  std::string Path(const std::string& aName) const { return FPath + "/" + aName; }
  std::string WriteFile(const std::string& aName, const QByteArray& aBytes) const;

private:
  std::string FPath;
};

// Output of a command line; the exit status in aStatus when given.
std::string RunCommand(const std::string& aCommand, int* aStatus = nullptr);
// pdftotext -layout of one page (0: all pages).
std::string PdfText(const std::string& aPdfFile, int aPage = 0);
std::string PdfInfo(const std::string& aPdfFile, int aLastPage = 0);
QImage PdfPageImage(const std::string& aPdfFile, int aPage, int aDpi, const ScratchDir& aDir);

// True when each phrase occurs after the previous one.
bool InOrder(const std::string& aText, const std::vector<std::string>& aPhrases, std::string* aMissing = nullptr);

}  // namespace kivu::report::test
