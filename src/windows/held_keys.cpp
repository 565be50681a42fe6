#include "windows/held_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace veltrano {
namespace {

class AltTypingFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress && TypesWithAltHeld(*static_cast<QKeyEvent*>(event));
  }
};

}  // namespace

bool TypesWithAltHeld(const QKeyEvent& key) {
  if (!(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier))) return false;
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint();
}

void KeepAltTypingOut(QWidget* box) { box->installEventFilter(new AltTypingFilter(box)); }

}  // namespace veltrano
