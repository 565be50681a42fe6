#include "app/report_document.h"

#include <QTextEdit>

#include "model/context.h"

namespace veltrano {

ReportDocument::ReportDocument(DesignContext& ctx, QTextEdit& pane, QWidget* dialogParent)
    : ctx_(ctx), pane_(pane), dialogParent_(dialogParent) {
  // Typing, pasting and every change the program makes mark the report as changed.
  connect(&pane_, &QTextEdit::textChanged, this, [this] { ctx_.state.RTxtChanged = true; });
}

ReportDocument::~ReportDocument() = default;

void ReportDocument::Open() {}
void ReportDocument::Save() {}
void ReportDocument::SaveAs() {}
void ReportDocument::Print() {}
void ReportDocument::Join(ReportJoin) {}

bool ReportDocument::IsEmpty() const { return pane_.toPlainText().isEmpty(); }

}  // namespace veltrano
