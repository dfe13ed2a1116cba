#pragma once
// A report centre that renders nothing: it records each print job (its
// document, flags, file and client) and the files the jobs would make.
#include <functional>
#include <string>
#include <vector>

#include "reports/centre/report_centre_contract.h"

namespace kivu::test {

class TFakeReportCentre : public IKIVUReportCentre {
public:
  struct TJob {
    std::string DocName, FileName;
    bool Start = false, End = false;
    int ClientID = 0;
  };
  struct TFile {
    std::string Name;
    std::vector<std::string> Docs;
    int Starts = 0, Ends = 0;
  };

  std::string ReportFileName() const override { return FFileName; }
  void SetReportFileName(const std::string& aFileName) override { FFileName = aFileName; }
  bool PrintingToFile() const override { return ToFile; }
  bool PreviewingReport() const override { return Preview; }
  bool StartPrintJob() const override { return FStart; }
  void SetStartPrintJob(bool aValue) override { FStart = aValue; }
  bool EndPrintJob() const override { return FEnd; }
  void SetEndPrintJob(bool aValue) override { FEnd = aValue; }
  std::string PrintDirectory() const override { return Directory; }
  int ClientID() const override { return FClientID; }
  void SetClientID(int aClientID) override { FClientID = aClientID; }
  void EndOpenPrintJob() override {
    ++OpenJobsEnded;
    if (FOpen) {
      ++Files.back().Ends;
      FOpen = false;
    }
  }
  void PrintReport(const std::string& aDocName, bool, bool& aCancelled) override {
    Jobs.push_back({aDocName, FFileName, FStart, FEnd, FClientID});
    aCancelled = CancelAtJob == static_cast<int>(Jobs.size());
    if (FStart || !FOpen) {
      Files.push_back({FFileName, {}, 1, 0});
      FOpen = true;
    }
    Files.back().Docs.push_back(aDocName);
    if (FEnd) {
      ++Files.back().Ends;
      FOpen = false;
    }
    if (OnPrint) OnPrint();
  }

  bool ToFile = false;
  bool Preview = false;
  std::string Directory = "/reports/";
  int CancelAtJob = 0;  // 0: never
  std::function<void()> OnPrint;
  std::vector<TJob> Jobs;
  std::vector<TFile> Files;
  int OpenJobsEnded = 0;

private:
  std::string FFileName = "/reports/base.pdf";
  bool FStart = true, FEnd = true, FOpen = false;
  int FClientID = -1;
};

}  // namespace kivu::test
