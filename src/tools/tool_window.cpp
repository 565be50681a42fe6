#include "tools/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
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
#include "windows/core_call.h"
#include "windows/form_binding.h"
#include "windows/window_placement.h"

namespace veltrano {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ToolWindow::ToolWindow(ToolForms& tools, WindowId id, QWidget* parent)
    : QWidget(parent), tools_(tools), id_(id) {
  FormFollower::Hooks hooks;
  hooks.current = [this] { return ToolForm(tools_, id_); };
  hooks.ensure = [this] { return &EnsureToolForm(tools_, id_); };
  hooks.setUp = [this](FormBinding& binding, Form& form) { SetUpBinding(binding, form); };
  hooks.onUpdate = [this](const std::string& control) { ShowTextAreas(control); };
  follower_ = new FormFollower(*this, std::move(hooks));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

ToolWindow::~ToolWindow() { follower_->Unbind(); }

const Form* ToolWindow::BoundForm() const { return follower_->Bound(); }

QWidget* ToolWindow::Widget(const std::string& control) const {
  return follower_->Widget(control);
}

void ToolWindow::Mirror(QWidget* widget, QLabel* caption, QLabel* unit) {
  follower_->Mirror(widget, caption, unit);
}

QLineEdit* ToolWindow::AddBox(QGridLayout* grid, int row, int col, const char* control,
                              QWidget* parent) {
  return follower_->AddBox(grid, row, col, control, parent, 70, 100);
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
    Form* bound = follower_->Bound();
    if (bound && bound->CurrentPage() != page)
      CallCore(tabs_->tabText(page).toStdString(), [&] { bound->ChoosePage(page); }, this);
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

// A new form is a newly loaded window: placed afresh, its lists filled from the form.
void ToolWindow::SetUpBinding(FormBinding& binding, Form& form) {
  placed_ = false;
  for (QComboBox* list : lists_) {
    list->clear();
    const std::string name = list->lineEdit()->objectName().toStdString();
    for (const std::string& item : form.Get(name).items) list->addItem(Q(item));
    list->setEditText(Q(form.Text(name)));
    connect(list, &QComboBox::activated, &binding, [this, &form, list, name](int) {
      CallCore(name, [&] { form.SetText(name, list->currentText().toStdString()); }, this);
    });
  }
  binding.SetKeyRule([this, &form](const std::string& control, char32_t ch) {
    const KeyDecision d = Key(form, control, ch);
    return FormBinding::KeyDecision{d.accept, d.sendTab, -1, d.typed};
  });
  if (tabs_) binding.SetPageTurner([this](int page) { tabs_->setCurrentIndex(page); });
}

void ToolWindow::ShowTextAreas(const std::string& control) {
  const Form* bound = follower_->Bound();
  if (!bound) return;
  for (QPlainTextEdit* area : textAreas_) {
    const std::string name = area->objectName().toStdString();
    if (!control.empty() && control != name) continue;
    const QString text = Q(bound->Text(name));
    if (area->toPlainText() != text) area->setPlainText(text);
  }
}

// Placed before the show (a new form places it afresh), when its size is known and its frame
// not yet drawn.
void ToolWindow::setVisible(bool visible) {
  if (visible) follower_->Follow();
  if (visible) Place();
  QWidget::setVisible(visible);
}

void ToolWindow::Place() {
  if (placed_) return;
  placed_ = true;
  switch (placement_) {
    case Placement::Centre:
      PlaceOnScreen(*this, WindowPlacement::Centre());
      break;
    case Placement::TopRight:
      PlaceOnScreen(*this, WindowPlacement::TopRight());
      break;
    case Placement::Twips: {
      const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
      const double dpi = s ? s->logicalDotsPerInch() : 96.0;
      PlaceOnScreen(*this, WindowPlacement::ClientAt(
                               QPoint(TwipsToPixels(xTwips_, dpi), TwipsToPixels(yTwips_, dpi))));
      break;
    }
  }
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  // The close box discards the form: the next showing starts from the defaults.
  follower_->Unbind();
  DiscardToolForm(tools_, id_);
  QWidget::closeEvent(event);
}

void ToolWindow::ShowPageAndFocus(int page, const std::string& control, bool selectText) {
  show();
  raise();
  activateWindow();
  if (!follower_->Bound()) return;
  if (page >= 0 && tabs_) tabs_->setCurrentIndex(page);
  if (QWidget* w = follower_->Widget(control)) {
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && selectText) edit->selectAll();
  }
}

}  // namespace veltrano
