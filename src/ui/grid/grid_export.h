#pragma once
// Grid exports: the columns that show, in display order, every group
// expanded and every record that passes the grid's filter, as XLSX, HTML
// (every cell and caption escaped), XML or text (the program's 8-bit text
// form). A file is written beside its target and renamed into place, so a
// failed export leaves nothing under the chosen name.
#include <QString>
#include <functional>
#include <stdexcept>

namespace kivu::sheet {
class Document;
}

namespace kivu::kui {

class GridView;

struct ExportSpec {
  enum Format { Xlsx, Html, Xml, Text };
  Format format = Xlsx;
  // Sees the workbook before it is saved (XLSX only).
  std::function<void(sheet::Document&)> beforeSaveExcel;
};

class EGridExportError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

void exportGrid(const GridView& aView, const QString& aFileName, const ExportSpec& aSpec);

// The save dialog of grid exports: runs aBeforeExport once a file is chosen,
// exports in the format of the chosen name's extension (Excel for any
// other) and gives the name with that format's extension; "" when the
// dialog was cancelled or the export failed (the failure is shown in the
// message box "Unable to Save Grid Data"). Other errors pass on.
QString ExportGridToFile(const QString& aTitle, const GridView& aView,
                         const std::function<void(sheet::Document&)>& aBeforeSaveExcel,
                         const std::function<void()>& aBeforeExport);

inline constexpr const char* kGridExportFilter =
    "Excel (*.XLSX)|*.XLSX|HTML (*.HTML)|*.HTML|XML (*.XML)|*.XML|Text (*.TXT)|*.TXT";

}  // namespace kivu::kui
