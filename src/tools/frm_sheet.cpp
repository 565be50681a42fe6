#include "tools/frm_sheet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "tools/core/lamination.h"
#include "windows/slot_sketch.h"

namespace veltrano {

FrmSheet::FrmSheet(ToolForms& tools, QWidget* parent) : ToolWindow(tools, WindowId::Sheet, parent) {
  setObjectName("FrmSheet");
  setWindowTitle("冲片设计");
  tabs_ = new QTabWidget(this);
  auto* inputPage = new QWidget;
  auto* slotPage = new QWidget;
  tabs_->addTab(inputPage, "&1输入参数");
  tabs_->addTab(slotPage, "&2槽形尺寸");
  SetTabs(tabs_);

  // page 1: the eight main dimensions beside a drawing of the lamination
  auto* input = new QGroupBox("输入参数", inputPage);
  auto* gi = new QGridLayout(input);
  int row = 0;
  for (const char* box : {"TxtS1", "TxtDi1", "Txtp", "TxtD1", "TxtD1x", "Txtg", "TxtS2", "TxtDi2"})
    AddBox(gi, row++, 0, box, input);
  gi->addWidget(new QLabel("单位：厘米(cm)", input), row++, 0, 1, 3);
  gi->addWidget(AddButton(LaminationControl("Confirm"), input), row, 1);
  auto* p1 = new QHBoxLayout(inputPage);
  auto* column = new QVBoxLayout;
  column->addWidget(input);
  column->addStretch();
  p1->addLayout(column);
  p1->addWidget(new SlotSketch(SlotSketch::Kind::Lamination, inputPage), 1, Qt::AlignCenter);

  // page 2: the stator slot and the rotor slot with their shapes
  auto* stator = new QGroupBox("定子槽", slotPage);
  auto* gs = new QGridLayout(stator);
  gs->addWidget(AddOption("OptDinglx", stator), 0, 0, 1, 3);
  gs->addWidget(AddOption("OptDingpd", stator), 0, 3, 1, 3);
  row = 1;
  for (const char* box : {"TxtW10", "Txtd10", "Txtd11", "TxtW11"}) AddBox(gs, row++, 0, box, stator);
  row = 1;
  for (const char* box : {"Txtd14", "TxtR13", "TxtW13"}) AddBox(gs, row++, 3, box, stator);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorPear, stator), 0, 6, 5, 1);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorFlat, stator), 0, 7, 5, 1);

  auto* rotor = new QGroupBox("转子槽", slotPage);
  auto* gr = new QGridLayout(rotor);
  const char* options[] = {"OptZhuanlx", "OptZhuanpd", "OptZhuanyx"};
  const std::vector<const char*> boxes[] = {
      {"TxtW20lx", "Txtd20lx", "Txtr21lx", "Txtd24lx", "Txtr23lx"},
      {"TxtW20pd", "Txtd20pd", "Txtd21pd", "Txtd24pd", "TxtW21pd", "TxtW23pd"},
      {"TxtW20yx", "Txtd20yx", "Txtr21yx"}};
  const SlotSketch::Kind sketches[] = {SlotSketch::Kind::RotorPear, SlotSketch::Kind::RotorFlat,
                                       SlotSketch::Kind::RotorRound};
  for (int s = 0; s < 3; ++s) {
    gr->addWidget(AddOption(options[s], rotor), 0, s * 3, 1, 3);
    row = 1;
    for (const char* box : boxes[s]) AddBox(gr, row++, s * 3, box, rotor);
    gr->addWidget(new SlotSketch(sketches[s], rotor), 7, s * 3, 1, 3, Qt::AlignCenter);
  }
  auto* opening = new QHBoxLayout;
  opening->addWidget(AddOption("OptKai", rotor));
  opening->addWidget(AddOption("OptBi", rotor));
  opening->addStretch();
  gr->addLayout(opening, 8, 0, 1, 9);

  auto* p2 = new QVBoxLayout(slotPage);
  p2->addWidget(stator);
  p2->addWidget(rotor);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(AddButton(LaminationControl("HandOver"), this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

KeyDecision FrmSheet::Key(const Form& form, const std::string& control, char32_t ch) const {
  return static_cast<const LaminationForm&>(form).Key(control, ch);
}

}  // namespace veltrano
