#include "tools/frm_ping_heng.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tools/core/unbalance.h"

namespace veltrano {

FrmPingHeng::FrmPingHeng(ToolForms& tools, QWidget* parent)
    : ToolWindow(tools, WindowId::PingHeng, parent) {
  setObjectName("FrmPingHeng");
  setWindowTitle("允许不平衡量计算");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetPlacement(Placement::Twips, 6750, 3990);

  auto* g = new QGridLayout(this);
  auto* gradeCaption = new QLabel(this);
  QComboBox* grade = AddEditableList("Combo1", gradeCaption, this);
  grade->setMaximumWidth(100);
  g->addWidget(gradeCaption, 0, 0, Qt::AlignRight);
  g->addWidget(grade, 0, 1);
  int row = 1;
  for (const char* box : {"Text1(0)", "Text1(1)", "Text1(2)"}) AddBox(g, row++, 0, box, this);
  // the result: its caption above it, its unit beside it, both in red
  auto* resultCaption = new QLabel(this);
  auto* result = new QLineEdit(this);
  result->setObjectName("Text1(3)");
  auto* resultUnit = new QLabel(this);
  resultCaption->setStyleSheet("color: red");
  resultUnit->setStyleSheet("color: red");
  g->addWidget(resultCaption, row++, 0, 1, 3);
  g->addWidget(result, row, 0, 1, 2);
  g->addWidget(resultUnit, row++, 2);
  Mirror(result, resultCaption, resultUnit);
  g->addWidget(AddButton(UnbalanceControl("Compute"), this), row, 1);
  g->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrano
