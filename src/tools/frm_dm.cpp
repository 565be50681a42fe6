#include "tools/frm_dm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/core/wire_size.h"

namespace veltrano {
namespace {

// A clickable picture between the two sides: an arrow in the direction of its conversion.
void StyleArrow(QPushButton* button) {
  QFont f = button->font();
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  button->setFont(f);
  button->setFlat(true);
  button->setFixedWidth(56);
}

}  // namespace

FrmDm::FrmDm(ToolForms& tools, QWidget* parent) : ToolWindow(tools, WindowId::Dm, parent) {
  setObjectName("FrmDm");
  setWindowTitle("线径换算");
  SetPlacement(Placement::TopRight);

  // Each side: count boxes (根) and diameter boxes (mm); the pictures between.
  auto* same = new QGroupBox("同规格圆导线换算（裸线直经）", this);
  auto* gs = new QGridLayout(same);
  AddBox(gs, 0, 0, "TxtGeng1", same);
  AddBox(gs, 0, 3, "TxtDm1", same);
  QPushButton* image1 = AddButton(WireSizeControl("LeftToRight"), same);
  QPushButton* image2 = AddButton(WireSizeControl("RightToLeft"), same);
  gs->addWidget(image1, 0, 6);
  gs->addWidget(image2, 1, 6);
  AddBox(gs, 0, 7, "TxtGeng2", same);
  AddBox(gs, 0, 10, "TxtDm2", same);

  auto* mixed = new QGroupBox("不同规格圆导线换算（裸线直经）", this);
  auto* gm = new QGridLayout(mixed);
  AddBox(gm, 0, 0, "TxtGeng3", mixed);
  AddBox(gm, 0, 3, "TxtDm3", mixed);
  gm->addWidget(new QLabel("+", mixed), 1, 1, Qt::AlignCenter);
  AddBox(gm, 2, 0, "TxtGeng4", mixed);
  AddBox(gm, 2, 3, "TxtDm4", mixed);
  QPushButton* image3 = AddButton(WireSizeControl("TwoIntoOne"), mixed);
  QPushButton* image4 = AddButton(WireSizeControl("OneIntoTwo"), mixed);
  gm->addWidget(image3, 0, 6);
  gm->addWidget(image4, 2, 6);
  AddBox(gm, 1, 7, "Text2", mixed);
  AddBox(gm, 1, 10, "Text1", mixed);
  for (QPushButton* b : {image1, image2, image3, image4}) StyleArrow(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(same);
  layout->addWidget(mixed);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrano
