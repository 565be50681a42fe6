#include "tools/frm_cao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tools/core/slot_fill.h"
#include "windows/slot_sketch.h"

namespace veltrano {

FrmCao::FrmCao(ToolForms& tools, QWidget* parent) : ToolWindow(tools, WindowId::Cao, parent) {
  setObjectName("FrmCao");
  setWindowTitle("槽满率计算");
  SetPlacement(Placement::TopRight);

  auto* slot = new QGroupBox("定子槽尺寸  单位：厘米(cm)", this);
  auto* gs = new QGridLayout(slot);
  gs->addWidget(AddOption("OptDinglx", slot), 0, 0, 1, 3);
  gs->addWidget(AddOption("OptDingpd", slot), 0, 3, 1, 3);
  int row = 1;
  for (const char* box : {"TxtW11", "TxtR13"}) AddBox(gs, row++, 0, box, slot);
  row = 1;
  for (const char* box : {"TxtW13", "Txtd14"}) AddBox(gs, row++, 3, box, slot);
  auto* slotButtons = new QHBoxLayout;
  slotButtons->addStretch();
  slotButtons->addWidget(AddButton(SlotFillControl("TakeFromWizard"), slot));
  slotButtons->addWidget(AddButton(SlotFillControl("Close"), slot));
  gs->addLayout(slotButtons, 3, 0, 1, 6);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorPear, slot), 0, 6, 4, 1);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorFlat, slot), 0, 7, 4, 1);

  auto* insulation = new QGroupBox("绝缘材料尺寸", this);
  auto* gi = new QGridLayout(insulation);
  row = 0;
  for (const char* box : {"TxtQieHou", "TxtCaohou", "TxtCengHou"}) AddBox(gi, row++, 0, box, insulation);

  auto* compute = new QGroupBox("计算", this);
  auto* gc = new QGridLayout(compute);
  row = 0;
  for (const char* box : {"TxtZa", "TxtDm", "TxtLv"}) AddBox(gc, row++, 0, box, compute);
  auto* note = new QLabel("    根数、外径、槽满率必须且只能留一空格。", compute);
  note->setWordWrap(true);
  gc->addWidget(note, row++, 0, 1, 3);
  gc->addWidget(AddButton(SlotFillControl("Compute"), compute), row, 1);

  auto* present = new QGroupBox("槽内已有导线", this);
  auto* gp = new QGridLayout(present);
  AddBox(gp, 0, 0, "Text1", present);
  AddBox(gp, 0, 3, "Text2", present);

  auto* lower = new QGridLayout;
  lower->addWidget(insulation, 0, 0);
  lower->addWidget(compute, 0, 1, 2, 1);
  lower->addWidget(present, 1, 0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(slot);
  layout->addLayout(lower);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrano
