#include "app/frm_reg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/about.h"
#include "app/help_window.h"
#include "windows/window_placement.h"

namespace veltrano {

FrmReg::FrmReg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmReg"));
  setWindowTitle(QStringLiteral("信息"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(28, 20, 28, 24);
  layout->setSpacing(10);

  auto* title = new QLabel(QString::fromUtf8(kProgramTitle), this);
  title->setObjectName(QStringLiteral("LblTitle"));
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  title->setFont(big);
  layout->addWidget(title);

  const QString lines =
      QString::fromUtf8(kProgramDescription) + QLatin1Char('\n') +
      QStringLiteral("版本 %1    发布日期 %2").arg(QString::fromUtf8(kProgramVersion),
                                                  QString::fromUtf8(kReleaseDate)) +
      QStringLiteral("\n\n制作：%1\n").arg(QString::fromUtf8(kMakerName)) +
      QStringLiteral("本程序用于电容运转、电容起动、电阻起动和双值电容\n单相异步电动机的电磁设计。");
  auto* text = new QLabel(lines, this);
  text->setObjectName(QStringLiteral("LblInfo"));
  layout->addWidget(text);

  auto* manual = new QLabel(QString::fromUtf8(kManualPlace), this);
  manual->setObjectName(QStringLiteral("LblManual"));
  layout->addWidget(manual);
}

int FrmReg::exec() {
  PlaceOnScreen(*this, WindowPlacement::Centre());
  return QDialog::exec();
}

}  // namespace veltrano
