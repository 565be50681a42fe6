#include "tools/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "platform/twips.h"
#include "tools/core/tool_form.h"
#include "windows/form_binding.h"
#include "windows/window_placement.h"

namespace veltrano {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Lives in the bound form's onUpdate: when the form is destroyed, so is the watch, and the
// window lets go of the form. Unbinding disarms it first.
struct ToolWindow::FormWatch {
  ToolWindow* window = nullptr;
  ~FormWatch() {
    if (window) window->FormFreed();
  }
};

ToolWindow::ToolWindow(ToolForms& tools, WindowId id, QWidget* parent)
    : QWidget(parent), tools_(tools), id_(id) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

ToolWindow::~ToolWindow() { Unbind(); }

QWidget* ToolWindow::Widget(const std::string& control) const {
  for (const Mirrored& m : mirrored_)
    if (m.widget->objectName() == Q(control)) return m.widget;
  return nullptr;
}

void ToolWindow::Mirror(QWidget* widget, QLabel* caption, QLabel* unit) {
  mirrored_.push_back({widget, caption, unit});
}

QLineEdit* ToolWindow::AddBox(QGridLayout* grid, int row, int col, const char* control,
                              QWidget* parent) {
  auto* caption = new QLabel(parent);
  auto* box = new QLineEdit(parent);
  auto* unit = new QLabel(parent);
  box->setObjectName(control);
  box->setMinimumWidth(70);
  box->setMaximumWidth(100);
  grid->addWidget(caption, row, col, Qt::AlignRight);
  grid->addWidget(box, row, col + 1);
  grid->addWidget(unit, row, col + 2);
  Mirror(box, caption, unit);
  return box;
}

QRadioButton* ToolWindow::AddOption(const char* control, QWidget* parent) {
  auto* radio = new QRadioButton(parent);
  radio->setObjectName(control);
  radio->setCheckable(true);
  Mirror(radio);
  return radio;
}

QPushButton* ToolWindow::AddButton(const char* control, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(control);
  button->setAutoDefault(false);
  Mirror(button);
  return button;
}

QLabel* ToolWindow::AddLabel(const char* control, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(control);
  Mirror(label);
  return label;
}

QComboBox* ToolWindow::AddEditableList(const char* control, QLabel* caption, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->lineEdit()->setObjectName(control);  // the edit line is the box
  Mirror(list->lineEdit(), caption);
  lists_.push_back(list);
  return list;
}

QPlainTextEdit* ToolWindow::AddTextArea(const char* control, QWidget* parent) {
  auto* area = new QPlainTextEdit(parent);
  area->setObjectName(control);
  area->setReadOnly(true);
  area->setLineWrapMode(QPlainTextEdit::NoWrap);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textAreas_.push_back(area);
  return area;
}

void ToolWindow::SetTabs(QTabWidget* tabs) {
  tabs_ = tabs;
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    if (bound_ && bound_->CurrentPage() != page) bound_->ChoosePage(page);
  });
}

void ToolWindow::SetPlacement(Placement placement, int xTwips, int yTwips) {
  placement_ = placement;
  xTwips_ = xTwips;
  yTwips_ = yTwips;
}

KeyDecision ToolWindow::Key(const Form& form, const std::string& control, char32_t ch) const {
  return ToolKey(form, control, ch);
}

void ToolWindow::Rebind() {
  Form* current = &EnsureToolForm(tools_, id_);
  if (binding_ && bound_ == current) return;
  Unbind();
  placed_ = false;  // a new form is a newly loaded window
  bound_ = current;
  binding_ = new FormBinding(*current, this);
  for (const Mirrored& m : mirrored_) {
    binding_->Bind(m.widget, m.caption, m.unit);
    // after the binding has handed the click to the form: the form may be gone
    if (auto* button = qobject_cast<QAbstractButton*>(m.widget))
      connect(button, &QAbstractButton::clicked, binding_, [this] { AfterFormCall(); });
  }
  for (QComboBox* list : lists_) {
    list->clear();
    const std::string name = list->lineEdit()->objectName().toStdString();
    for (const std::string& item : current->Get(name).items) list->addItem(Q(item));
    list->setEditText(Q(current->Text(name)));
    connect(list, &QComboBox::activated, binding_, [this, list, name](int) {
      if (bound_) bound_->SetText(name, list->currentText().toStdString());
    });
  }
  binding_->SetKeyRule([this, form = current](const std::string& control, char32_t ch) {
    const KeyDecision d = Key(*form, control, ch);
    return FormBinding::KeyDecision{d.accept, d.sendTab, -1};
  });
  if (tabs_) binding_->SetPageTurner([this](int page) { tabs_->setCurrentIndex(page); });

  auto watch = std::make_shared<FormWatch>();
  watch->window = this;
  watch_ = watch;
  bindingUpdate_ = current->onUpdate;
  current->onUpdate = [this, watch, inner = bindingUpdate_](const std::string& control) {
    if (inner) inner(control);
    ShowTextAreas(control);
  };
  binding_->Refresh("");
  ShowTextAreas("");
}

void ToolWindow::Unbind() {
  if (!binding_) return;
  if (auto watch = watch_.lock()) watch->window = nullptr;
  bound_->onUpdate = std::move(bindingUpdate_);
  bindingUpdate_ = nullptr;
  delete binding_;  // gives the form back its own onUpdate
  binding_ = nullptr;
  bound_ = nullptr;
}

void ToolWindow::FormFreed() {
  // The form is half destroyed: nothing of it may be touched, not even by the binding.
  binding_->Detach();
  delete binding_;
  binding_ = nullptr;
  bound_ = nullptr;
  bindingUpdate_ = nullptr;
  hide();
}

void ToolWindow::AfterFormCall() {
  if (bound_ == ToolForm(tools_, id_)) return;
  Unbind();  // the tool closed itself
  hide();
}

void ToolWindow::ShowTextAreas(const std::string& control) {
  if (!bound_) return;
  for (QPlainTextEdit* area : textAreas_) {
    const std::string name = area->objectName().toStdString();
    if (!control.empty() && control != name) continue;
    const QString text = Q(bound_->Text(name));
    if (area->toPlainText() != text) area->setPlainText(text);
  }
}

void ToolWindow::setVisible(bool visible) {
  if (visible) Rebind();
  QWidget::setVisible(visible);
}

void ToolWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Place();
}

void ToolWindow::Place() {
  if (placed_) return;
  QScreen* s = screen();
  if (placement_ == Placement::Centre || !s) {
    CentreOnScreenOnce(*this, placed_);
    return;
  }
  placed_ = true;
  const QRect area = s->geometry();
  if (placement_ == Placement::TopRight) {
    const QRect frame = frameGeometry();
    move(area.right() + 1 - frame.width(), area.top());
  } else {
    const double dpi = s->logicalDotsPerInch();
    const QPoint client(TwipsToPixels(xTwips_, dpi), TwipsToPixels(yTwips_, dpi));
    move(area.topLeft() + client - (geometry().topLeft() - frameGeometry().topLeft()));
  }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  // The close box discards the form: the next showing starts from the defaults.
  Unbind();
  DiscardToolForm(tools_, id_);
  QWidget::closeEvent(event);
}

void ToolWindow::ShowPageAndFocus(int page, const std::string& control, bool selectText) {
  show();
  raise();
  activateWindow();
  if (!binding_) return;
  if (page >= 0 && tabs_) tabs_->setCurrentIndex(page);
  if (QWidget* w = binding_->Widget(control)) {
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && selectText) edit->selectAll();
  }
}

}  // namespace veltrano
