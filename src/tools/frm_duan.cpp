#include "tools/frm_duan.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/core/end_ring.h"
#include "windows/slot_sketch.h"

namespace veltrano {

FrmDuan::FrmDuan(ToolForms& tools, QWidget* parent) : ToolWindow(tools, WindowId::Duan, parent) {
  setObjectName("FrmDuan");
  setWindowTitle("端环设计");

  auto* results = new QGroupBox("推荐尺寸", this);
  auto* g = new QGridLayout(results);
  int row = 0;
  for (const char* box : {"TxtSK", "TxtDri", "TxtDre", "Txtlr", "Txthr"}) AddBox(g, row++, 0, box, results);
  auto* note = new QLabel("减小端环截面积，可以提高起动转矩。可试算，调整。", results);
  note->setStyleSheet("color: red");
  note->setWordWrap(true);
  g->addWidget(note, row, 0, 1, 3);
  g->addWidget(new SlotSketch(SlotSketch::Kind::EndRing, results), 0, 3, row + 1, 1, Qt::AlignCenter);

  auto* buttons = new QVBoxLayout;
  for (const char* name : {EndRingControl("FromWinding"), EndRingControl("FromLamination"),
                           EndRingControl("FromRecord")})
    buttons->addWidget(AddButton(name, this));
  buttons->addStretch();
  buttons->addWidget(AddButton(EndRingControl("HandOver"), this));

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(results);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrano
