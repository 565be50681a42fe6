#include "windows/form_binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <stdexcept>

#include "windows/busy_pointer.h"
#include "windows/core_call.h"
#include "windows/held_keys.h"

namespace veltrano {
namespace {

std::string Str(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor ColourOf(std::uint32_t c, const QWidget* w) {
  if (c == kButtonFace) return w->palette().color(QPalette::Button);
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The controls a user acts on, which a long run shows greyed.
bool GreyedInRun(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::Button:
      return true;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::ProgressBar:
      return false;
  }
  return false;
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The control after `from` in its window's focus order that can take the focus now (shown,
// enabled, reached by Tab); null when there is none.
QWidget* NextInFocusOrder(QWidget* from) {
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    if (w->window() == from->window() && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus))
      return w;
  }
  return nullptr;
}

}  // namespace

FormBinding::FormBinding(Form& form, QObject* parent) : QObject(parent), form_(form) {
  previousUpdate_ = form_.onUpdate;
  form_.onUpdate = [this](const std::string& control) {
    if (previousUpdate_) previousUpdate_(control);
    Refresh(control);
  };
}

FormBinding::~FormBinding() {
  if (!detached_) form_.onUpdate = previousUpdate_;
}

QWidget* FormBinding::Widget(const std::string& control) const {
  auto it = bound_.find(control);
  return it == bound_.end() ? nullptr : it->second.widget.data();
}

std::string FormBinding::ActionName(const std::string& control) const {
  std::string caption = form_.Has(control) ? form_.Get(control).caption : std::string();
  std::erase(caption, '&');
  return caption.empty() ? control : caption;
}

template <class Call>
void FormBinding::Guarded(const std::string& control, Call&& call) {
  QWidget* widget = Widget(control);
  CallCore(ActionName(control), std::forward<Call>(call), widget ? widget->window() : nullptr);
}

void FormBinding::Bind(QWidget* widget, QLabel* captionLabel, QLabel* unitLabel) {
  const std::string name = Str(widget->objectName());
  // a widget named after no control would show nothing and pass nothing on
  if (!form_.Has(name)) throw std::out_of_range("widget for no control " + name);
  bound_[name] = Bound{widget, captionLabel, unitLabel};
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
      if (Refused(name)) return;
      Guarded(name, [&] { form_.SetText(name, Str(text)); });
    });
    edit->installEventFilter(this);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    combo->clear();  // a window bound afresh lists the new form's items only
    for (const std::string& item : form_.Get(name).items) combo->addItem(Q(item));
    connect(combo, &QComboBox::activated, this, [this, name, combo](int) {
      if (Refused(name)) return;
      Guarded(name, [&] { form_.SetText(name, Str(combo->currentText())); });
    });
    combo->installEventFilter(this);
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    radio->setAutoExclusive(false);  // the form keeps its groups exclusive
    connect(radio, &QRadioButton::clicked, this, [this, name] {
      if (Refused(name)) return;
      Guarded(name, [&] { form_.Select(name); });
    });
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    connect(check, &QCheckBox::clicked, this, [this, name](bool on) {
      if (Refused(name)) return;
      Guarded(name, [&] { form_.SetChecked(name, on); });
    });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [this, name] {
      if (Refused(name)) return;
      Guarded(name, [&] { form_.Click(name); });
    });
    button->installEventFilter(this);  // Enter presses it
  }
  Show(name, bound_[name]);
}

// While the form runs one of its behaviours, the user's action reaches only the run's cancel;
// a refused action leaves the form as it was, and the widget shows the form's state again.
bool FormBinding::Refused(const std::string& control) {
  if (form_.UserMayAct(control)) return false;
  Refresh(control);
  return true;
}

void FormBinding::Refresh(const std::string& control) {
  if (control.empty()) {  // the page, the pointer or everything
    if (pageTurner_) pageTurner_(form_.CurrentPage());
    for (const auto& [name, b] : bound_) Show(name, b);
    return;
  }
  auto it = bound_.find(control);
  if (it != bound_.end()) Show(control, it->second);
}

void FormBinding::Show(const std::string& name, const Bound& b) {
  QWidget* w = b.widget;
  if (!w || !form_.Has(name)) return;
  const Control& c = form_.Get(name);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (Str(edit->text()) != c.text) {
      QSignalBlocker block(edit);
      edit->setText(Q(c.text));
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QSignalBlocker block(combo);
    combo->setCurrentIndex(combo->findText(Q(c.text)));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    QSignalBlocker block(button);
    if (!c.caption.empty()) button->setText(Q(c.caption));
    if (button->isCheckable()) button->setChecked(c.checked);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(Q(c.caption));
  }
  w->setEnabled(c.enabled && !(runGreyed_ && GreyedInRun(c.kind) && !form_.UserMayAct(name)));
  w->setVisible(c.shown);
  w->setToolTip(Q(c.toolTip));
  if (c.backColour == kDefaultColour) {
    w->setPalette(QPalette());
    w->setAutoFillBackground(false);
  } else {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, ColourOf(c.backColour, w));
    w->setPalette(pal);
  }
  if (b.caption) {
    if (!qobject_cast<QAbstractButton*>(w)) b.caption->setText(Q(c.caption));
    b.caption->setToolTip(Q(c.toolTip));
    b.caption->setVisible(c.shown);
  }
  if (b.unit) {
    b.unit->setText(Q(c.unit));
    b.unit->setVisible(c.shown);
  }
}

void FormBinding::SetRunGreyed(bool on) {
  if (on == runGreyed_) return;
  quietFocus_ = true;
  if (on) {
    focusBeforeGrey_ = QApplication::focusWidget();
    runGreyed_ = true;
    Refresh("");
  } else {
    runGreyed_ = false;
    Refresh("");
    // the focus back where the greying took it from
    QWidget* had = focusBeforeGrey_;
    focusBeforeGrey_ = nullptr;
    if (had && had->isEnabled() && had->isVisible() && !had->hasFocus()) had->setFocus();
  }
  quietFocus_ = false;
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  const std::string name = Str(w->objectName());
  if (event->type() == QEvent::FocusIn) {
    if (focusRule_ && !quietFocus_ && !runGreyed_) Guarded(name, [&] { focusRule_(name); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Enter on a focused button presses it, as Space does.
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    if (!IsEnter(key) || key->modifiers() & ~Qt::KeypadModifier) return false;
    button->click();
    return true;
  }
  // a key with Alt held that no accelerator of the window took types nothing
  if (TypesWithAltHeld(*key)) return true;
  if (!keyRule_) return false;
  // Shortcuts (copy, paste, undo, select all) and keys without a character (arrows, Delete,
  // Home) are not typed characters: they pass unfiltered.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char32_t ch = 0;
  if (IsEnter(key)) ch = 13;
  else if (key->key() == Qt::Key_Backspace) ch = 8;
  else if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
  else if (!key->text().isEmpty()) ch = key->text().toUcs4().value(0);
  else return false;

  KeyDecision d;
  // a failed key rule takes no key
  if (!CallCore(ActionName(name), [&] { d = keyRule_(name, ch); }, w->window())) return true;
  if (d.turnToPage >= 0 && pageTurner_) {
    pageTurner_(d.turnToPage);
    // Turning the page hides the box, and the page's own last focus (where the designer left
    // it on an earlier pass) takes the focus. The Tab moves on from the box itself: to the
    // control after it in the focus order, on the new page.
    if (d.sendTab) {
      if (QWidget* next = NextInFocusOrder(w)) next->setFocus(Qt::TabFocusReason);
    }
  } else if (d.sendTab && w->hasFocus()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
  }
  if (ch == 13) return true;  // Enter never edits a box
  return !d.accept;
}

}  // namespace veltrano

namespace veltrano {

// Lives in the bound form's onUpdate: when the form is destroyed, so is the watch, and the
// follower lets go of the form. Unbinding disarms it first.
struct FormFollower::FormWatch {
  FormFollower* follower = nullptr;
  ~FormWatch() {
    if (follower) follower->FormFreed();
  }
};

FormFollower::FormFollower(QWidget& window, Hooks hooks)
    : QObject(&window), window_(window), hooks_(std::move(hooks)) {
  if (!hooks_.ensure) hooks_.ensure = hooks_.current;
  greyTimer_ = new QTimer(this);
  greyTimer_->setInterval(kGreyCheckMs);
  connect(greyTimer_, &QTimer::timeout, this, [this] { ShowRunGreyed(); });
}

// Greyed while the run calculates; a box the run opens is answered over the window as it is.
void FormFollower::ShowRunGreyed() {
  if (!running_ || !binding_) return;
  const bool greyed = runClock_.elapsed() >= kGreyAfterMs && !QApplication::activeModalWidget();
  if (greyed == binding_->RunGreyed()) return;
  binding_->SetRunGreyed(greyed);
  if (hooks_.onRunGreyed) hooks_.onRunGreyed(greyed);
}

FormFollower::~FormFollower() {
  Unbind();
  EndRunLook();
}

void FormFollower::RunStateChanged() {
  const bool running = bound_ && bound_->Running();
  if (running && !running_) {
    running_ = true;
    const unsigned run = ++runNumber_;
    // Runs only in a pass of the event loop: a run that never gives the loop a turn shows
    // nothing, one that does shows the busy pointer from its first pass on.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
          if (!running_ || run != runNumber_ || holdsBusyPointer_) return;
          holdsBusyPointer_ = true;
          BusyPointer::Hold();
        },
        Qt::QueuedConnection);
    runClock_.start();
    greyTimer_->start();
  } else if (!running && running_) {
    EndRunLook();
  }
  if (hooks_.onRunState) hooks_.onRunState();
}

void FormFollower::EndRunLook(bool formAlive) {
  running_ = false;
  greyTimer_->stop();
  if (holdsBusyPointer_) {
    holdsBusyPointer_ = false;
    BusyPointer::Release();
  }
  if (binding_ && binding_->RunGreyed()) {
    // a freed form's widgets stay as they are until the window binds the next one
    if (formAlive) binding_->SetRunGreyed(false);
    if (hooks_.onRunGreyed) hooks_.onRunGreyed(false);
  }
}

void FormFollower::Mirror(QWidget* widget, QLabel* caption, QLabel* unit) {
  mirrored_.push_back({widget, caption, unit});
}

QLineEdit* FormFollower::AddBox(QGridLayout* grid, int row, int col, const char* control,
                                QWidget* parent, int minWidth, int maxWidth) {
  auto* caption = new QLabel(parent);
  auto* box = new QLineEdit(parent);
  auto* unit = new QLabel(parent);
  box->setObjectName(control);
  box->setMinimumWidth(minWidth);
  box->setMaximumWidth(maxWidth);
  grid->addWidget(caption, row, col, Qt::AlignRight);
  grid->addWidget(box, row, col + 1);
  grid->addWidget(unit, row, col + 2);
  Mirror(box, caption, unit);
  return box;
}

QWidget* FormFollower::Widget(const std::string& control) const {
  const QString name = Q(control);
  for (const Mirrored& m : mirrored_)
    if (m.widget->objectName() == name) return m.widget;
  return nullptr;
}

void FormFollower::Follow() {
  Form* current = hooks_.ensure();
  if (binding_ && bound_ == current) return;
  Unbind();
  if (!current) return;

  bound_ = current;
  binding_ = new FormBinding(*current, this);
  for (const Mirrored& m : mirrored_) {
    binding_->Bind(m.widget, m.caption, m.unit);
    // after the binding has handed the click to the form: the form may be gone
    if (auto* button = qobject_cast<QAbstractButton*>(m.widget))
      connect(button, &QAbstractButton::clicked, binding_, [this] { AfterFormCall(); });
  }
  if (hooks_.setUp) hooks_.setUp(*binding_, *current);
  current->onRunState = [this] { RunStateChanged(); };

  auto watch = std::make_shared<FormWatch>();
  watch->follower = this;
  watch_ = watch;
  bindingUpdate_ = current->onUpdate;
  current->onUpdate = [this, watch, inner = bindingUpdate_](const std::string& control) {
    if (inner) inner(control);
    if (hooks_.onUpdate) hooks_.onUpdate(control);
  };
  binding_->Refresh("");
  if (hooks_.onUpdate) hooks_.onUpdate("");
}

void FormFollower::Unbind() {
  if (!binding_) return;
  if (auto watch = watch_.lock()) watch->follower = nullptr;
  EndRunLook();
  bound_->onRunState = nullptr;
  if (hooks_.onRelease) hooks_.onRelease(*bound_);
  bound_->onUpdate = std::move(bindingUpdate_);
  bindingUpdate_ = nullptr;
  delete binding_;  // gives the form back its own onUpdate
  binding_ = nullptr;
  bound_ = nullptr;
  if (hooks_.onUnbound) hooks_.onUnbound();
}

void FormFollower::FormFreed() {
  // The form is half destroyed: nothing of it may be touched, not even by the binding.
  binding_->Detach();
  EndRunLook(false);
  delete binding_;
  binding_ = nullptr;
  bound_ = nullptr;
  bindingUpdate_ = nullptr;
  if (hooks_.onUnbound) hooks_.onUnbound();
  // the window goes with its form; the next show binds it to the current one
  window_.hide();
}

void FormFollower::AfterFormCall() {
  Form* current = hooks_.current();
  if (bound_ == current) return;
  Unbind();
  if (!current) window_.hide();
  else if (window_.isVisible()) Follow();
}

}  // namespace veltrano
