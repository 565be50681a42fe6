#include "engine/record/record_writer.h"

#include "engine/forms/forms.h"
#include "engine/record/coded_groups.h"
#include "engine/windings/winding_limits.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

RecordCell Code(Integer code) { return RecordCell::Of(SignedText(code)); }

RecordCell CodeCell(const Form& form, const std::string& control) {
  if (form.Has(control) && form.Get(control).kind == ControlKind::CheckBox) return Code(form.Checked(control) ? 1 : 0);
  const std::span<const EnumOption> options = CodedGroupOptions(control);
  const int index = form.SelectedIndex(control);
  if (index < 0 || index >= static_cast<int>(options.size())) return {};
  return Code(static_cast<Integer>(options[static_cast<std::size_t>(index)].code));
}

RecordCell Cell(const RecordColumn& column, const Form& form) {
  const std::string control(column.control);
  switch (column.kind) {
    case RecordColumnKind::Code: return CodeCell(form, control);
    case RecordColumnKind::Text: return RecordCell::Of(form.Text(control));
    case RecordColumnKind::YesNo: return RecordCell::Of(std::int64_t{form.Checked(control) ? 1 : 0});
    case RecordColumnKind::Number: return RecordCell::Of(PlainText(form.Number(control)));
    case RecordColumnKind::WholeNumber:
    case RecordColumnKind::LongText: break;
  }
  return {};
}

}  // namespace

std::string RecordSheetText(DesignContext& ctx) {
  ctx.sheet.CloseAll();
  std::string sheet;
  for (const char* file : {kDataFile, kZhuFile, kFuFile}) sheet += ctx.sheet.ReadWhole(file);
  if (IsStartType(EnsureDesignInput(ctx).motorType())) sheet += ctx.sheet.ReadWhole(kDanxingFile);
  return sheet;
}

DesignRecordRow BuildDesignRecord(DesignContext& ctx) {
  DesignRecordRow row;
  const auto [wizard, winding] = EnsureDesignForms(ctx);
  for (std::size_t i = 0; i < kRecordColumns.size(); ++i) {
    const RecordColumn& column = kRecordColumns[i];
    switch (column.source) {
      case RecordSource::Wizard: row[i] = Cell(column, wizard); break;
      case RecordSource::Winding: row[i] = Cell(column, winding); break;
      case RecordSource::Sheet: row[i] = RecordCell::Of(RecordSheetText(ctx)); break;
      case RecordSource::RowNumber:
      case RecordSource::None: break;
    }
  }
  return row;
}

void StoreDesign(DesignContext& ctx) {
  // The record stores the winding window's numbers as read: a box that holds a text that is no
  // number would be stored as 0, so it is refused first, the focus in it.
  if (const auto r = RefusedWindingText(EnsureDesignForms(ctx).winding, kMainWire | kAuxWire)) {
    ShowWindingRefusal(ctx, *r, kProgramTitle);
    return;
  }
  const DesignRecordRow row = BuildDesignRecord(ctx);
  if (!ctx.records) {
    ctx.host.Message(kNoDatabaseMessage, kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }
  const RecordStoreResult stored = ctx.records->Append(row);
  if (stored.ok)
    ctx.host.Message(kStoredMessage + std::to_string(stored.rowCount), kProgramTitle, MsgIcon::None,
                     MsgButtons::Ok);
  else
    ctx.host.Message(stored.message, kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace veltrano
