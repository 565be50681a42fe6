#include "tools/frm_sk.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tools/core/skew.h"

namespace veltrano {

FrmSK::FrmSK(ToolForms& tools, QWidget* parent) : ToolWindow(tools, WindowId::SK, parent) {
  setObjectName("FrmSK");
  setWindowTitle("斜槽设计与谐波强度计算");

  auto* input = new QGroupBox("输入参数", this);
  auto* gi = new QGridLayout(input);
  int row = 0;
  for (const char* box : {"Txtp", "TxtDi1", "TxtS1"}) AddBox(gi, row++, 0, box, input);

  auto* coilClass = new QGroupBox("主绕组线圈类型", this);
  auto* gc = new QHBoxLayout(coilClass);
  gc->addWidget(AddOption("OptAL", coilClass));
  gc->addWidget(AddOption("OptBL", coilClass));

  auto* law = new QGroupBox("分布情况", this);
  auto* gl = new QVBoxLayout(law);
  gl->addWidget(AddOption("Option1", law));
  gl->addWidget(AddOption("Option2", law));

  auto* left = new QVBoxLayout;
  left->addWidget(input);
  left->addWidget(coilClass);
  left->addWidget(law);
  left->addWidget(AddButton(SkewControl("Confirm"), this));
  left->addStretch();

  QPlainTextEdit* table = AddTextArea("Text1", this);
  table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // the whole table (title, empty line, 22 orders) without scrolling
  table->setMinimumSize(360, table->fontMetrics().lineSpacing() * 30);

  auto* result = new QGroupBox("不用强度绝对值大于0.1的布线方案", this);
  auto* gr = new QGridLayout(result);
  QLineEdit* sk = AddBox(gr, 0, 0, "TxtSK", result);
  sk->setReadOnly(true);
  auto* sentence = new QHBoxLayout;
  sentence->addWidget(new QLabel("可削弱第", result));
  sentence->addWidget(AddLabel(SkewControl("KeptOrder"), result));
  sentence->addWidget(new QLabel("次谐波,其强度为", result));
  sentence->addWidget(AddLabel(SkewControl("KeptStrength"), result));
  sentence->addStretch();
  gr->addLayout(sentence, 1, 0, 1, 4);

  auto* right = new QVBoxLayout;
  right->addWidget(table);
  right->addWidget(result);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace veltrano
