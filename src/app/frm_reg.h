// `FrmReg`: the information box "信息": the program's title, version and release date, who made
// it, and a link to the home page. Shown modal; it closes by its close box.
#pragma once
#include <QDialog>
#include <functional>

namespace veltrano {

class FrmReg : public QDialog {
  Q_OBJECT
 public:
  // `openHomePage` runs when the link is clicked.
  FrmReg(std::function<void()> openHomePage, QWidget* parent = nullptr);

  // Centres the box on its screen and shows it modal until it is closed.
  int exec() override;

 private:
  std::function<void()> openHomePage_;
};

}  // namespace veltrano
