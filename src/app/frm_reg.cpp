#include "app/frm_reg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/about.h"
#include "platform/desktop.h"
#include "windows/window_placement.h"

namespace veltrano {

FrmReg::FrmReg(std::function<void()> openHomePage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openHomePage_(std::move(openHomePage)) {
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
      QStringLiteral("本程序用于电容运转、电容起动、电阻起动和双值电容\n单相异步电动机的电磁设计。\n"
                     "其他作品与最新版本请见主页。");
  auto* text = new QLabel(lines, this);
  text->setObjectName(QStringLiteral("LblInfo"));
  layout->addWidget(text);

  const QString url = QString::fromLatin1(kHomePageUrl);
  auto* link = new QLabel(QStringLiteral("主页：<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()), this);
  link->setObjectName(QStringLiteral("LblHomePage"));
  link->setTextFormat(Qt::RichText);
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setOpenExternalLinks(false);
  connect(link, &QLabel::linkActivated, this, [this] {
    if (openHomePage_) openHomePage_();
  });
  layout->addWidget(link);
}

int FrmReg::exec() {
  PlaceOnScreen(*this, WindowPlacement::Centre());
  return QDialog::exec();
}

}  // namespace veltrano
