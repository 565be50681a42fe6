// The report document: the content of the main frame's report pane `RTxt`.
//
// The pane normally holds the design calculation sheet, joined from the block files, which the
// user may edit, save as RTF or plain text, open again and print. The frame routes its menu and
// toolbar commands here and the shutdown asks `Save`; the run control asks `Join` through the
// host.
//
// Every change of the pane's content marks the report as changed (`RTxtChanged`). Opening,
// saving, printing and the two joins are not there yet: until they are, the commands leave the
// pane, the file and both report flags as they are.
#pragma once
#include <QObject>
#include <QPointer>

#include "model/host.h"

class QTextEdit;
class QWidget;

namespace veltrano {

struct DesignContext;

class ReportDocument : public QObject {
  Q_OBJECT
 public:
  // `dialogParent` owns the file dialogs.
  ReportDocument(DesignContext& ctx, QTextEdit& pane, QWidget* dialogParent);
  ~ReportDocument() override;

  // "打开(&O)": reads a report file into the pane.
  virtual void Open();
  // "保存(&S)": writes the pane to the report's file, or runs SaveAs when it has none.
  virtual void Save();
  // "另存为(&A)": asks for a name and writes the pane there.
  virtual void SaveAs();
  // "打印(&P)": prints the pane on the default printer.
  virtual void Print();
  // Puts the calculation sheet into the pane ("设计计算单(&D)", or after an optimisation).
  virtual void Join(ReportJoin join);

  // True when the pane holds no text.
  bool IsEmpty() const;

 protected:
  DesignContext& ctx_;
  QTextEdit& pane_;
  QPointer<QWidget> dialogParent_;
};

}  // namespace veltrano
