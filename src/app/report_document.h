// The report document: the content of the main frame's report pane `RTxt`.
//
// The pane normally holds the design calculation sheet, joined from the block files, which the
// user may edit, save as RTF or plain text, open again and print. The frame routes its menu and
// toolbar commands here and the shutdown asks `Save`; the run control asks `Join` through the
// host.
//
// Report flags (in the design state): `RTxtChanged` is set by every change of the pane's
// content, the program's own included, and cleared by Open, Save and Save As; `RTxtHasFile`
// says the report has a file to save to: set by Open, Save and Save As, cleared by the joins.
// A save that fails changes neither flag nor the report's file, and says why, so that the
// shutdown still offers to save.
//
// Pictures go into the document directly (the curve picture at the end of the sheet), not
// through the system clipboard, so what the user has on the clipboard stays.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "model/host.h"
#include "platform/rich_text.h"

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace veltrano {

struct DesignContext;

// The filter of the open and save dialogs: RTF first, preselected.
inline constexpr const char* kReportFileFilter = "rtf文件(*.rtf);;文本文件(*.txt)";

// The folder the open and save dialogs start in before a report was opened or saved: the user's
// documents folder, or the home folder when there is none (a new account often has no documents
// folder yet; a dialog given a missing folder would open in the program's hidden working
// folder).
QString ReportStartFolder();

// The dialogs the report shows; tests put in their own.
struct ReportDialogs {
  // The open dialog, showing `folder`; "" when cancelled.
  std::function<QString(const QString& folder, const QString& filter)> openFile;
  // The save dialog, preset to the file `path` (its folder shown, its name proposed) and asking
  // before it replaces a file; "" when cancelled.
  std::function<QString(const QString& path, const QString& filter)> saveFile;
  // The print dialog for `printer`, which already holds the margins, the file that printing to
  // a file proposes and, when something is selected in the pane, the choice of printing the
  // selection; false when cancelled.
  std::function<bool(QPrinter& printer)> print;

  // Qt's file and print dialogs over `parent`.
  static ReportDialogs Standard(QWidget* parent);
};

// The pane's content as text and pictures, and back. `from`/`to` limit it to a range of
// positions (to < 0: to the end).
RichText DocumentContent(const QTextDocument& doc, int from = 0, int to = -1);
void SetDocumentContent(QTextDocument& doc, const RichText& content);

class ReportDocument : public QObject {
  Q_OBJECT
 public:
  enum class SaveResult { Saved, Cancelled, Failed };

  // `dialogParent` owns the dialogs; null dialogs are Qt's own.
  ReportDocument(DesignContext& ctx, QTextEdit& pane, QWidget* dialogParent,
                 ReportDialogs dialogs = {});
  ~ReportDocument() override;

  // "打开(&O)": reads a report file into the pane.
  virtual void Open();
  // "保存(&S)": writes the pane to the report's file, or runs SaveAs when it has none.
  virtual SaveResult Save();
  // "另存为(&A)": asks for a name and writes the pane there.
  virtual SaveResult SaveAs();
  // "打印(&P)": prints the pane (the selection when something is selected).
  virtual void Print();
  // Puts the calculation sheet into the pane ("设计计算单(&D)", or after an optimisation).
  virtual void Join(ReportJoin join);

  // True when the pane holds no text.
  bool IsEmpty() const;
  // The pane's text, pictures left out: the whole calculation sheet after a join.
  QString PlainText() const;
  // The file chosen in the last Open or Save As ("" before any).
  const QString& FileName() const { return file_; }
  // The name the save dialog proposes: the motor model, "数据" and today as MM-DD-YYYY.
  QString ProposedName() const;
  // The folder the open and save dialogs start in: the folder of the last report opened or
  // saved in this run of the program (the program keeps no settings, so a new run starts
  // afresh), else ReportStartFolder(); a folder removed since is passed over.
  QString StartFolder() const;
  // The PDF file that printing to a file proposes, in StartFolder(): named after the report on
  // screen, its file when it was opened or saved and not replaced by a join since, else as the
  // save dialog names the report (the motor model and the date).
  QString ProposedPdfFile() const;

 protected:
  DesignContext& ctx_;
  QTextEdit& pane_;
  QPointer<QWidget> dialogParent_;

 private:
  // Writes the pane to `path`; on failure tells the user and changes nothing.
  SaveResult WriteTo(const QString& path);

  ReportDialogs dialogs_;
  QString file_;    // the report's file (`ReportFile`)
  QString folder_;  // the folder of the last report opened or saved ("" before any)
};

}  // namespace veltrano
