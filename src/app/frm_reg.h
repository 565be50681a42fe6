// `FrmReg`: the information box "信息": the program's title, version and release date, who made
// it, and where its manual is. Shown modal; it closes by its close box.
#pragma once
#include <QDialog>

namespace veltrano {

class FrmReg : public QDialog {
  Q_OBJECT
 public:
  explicit FrmReg(QWidget* parent = nullptr);

  // Centres the box on its screen and shows it modal until it is closed.
  int exec() override;
};

}  // namespace veltrano
