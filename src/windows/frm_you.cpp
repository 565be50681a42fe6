#include "windows/frm_you.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "model/key_filter.h"
#include "model/winding_input.h"
#include "platform/twips.h"
#include "windows/busy_pointer.h"
#include "windows/core_call.h"
#include "windows/form_binding.h"
#include "windows/panel_painter.h"
#include "windows/window_placement.h"
#include "windows/result_panel_view.h"
#include "windows/run_input_gate.h"
#include "windows/winding_type_sketch.h"

namespace veltrano {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The size of the window when it opens.
constexpr double kWindowWidthTwips = 9285;
constexpr double kWindowHeightTwips = 5505;

// The key decision of a box by its control's filter; boxes without a filter take every key.
FormBinding::KeyDecision FilterKey(const WindingInput& form, const std::string& control,
                                   char32_t ch) {
  FormBinding::KeyDecision d;
  if (!form.Has(control)) return d;
  const Control& c = form.Get(control);
  KeyDecision k;
  switch (c.filter) {
    case KeyFilter::None:
      return d;
    case KeyFilter::Integer:
      k = FilterIntegerKey(c.text, ch);
      break;
    case KeyFilter::Decimal:
      k = FilterDecimalKey(c.text, ch);
      break;
  }
  d.accept = k.accept;
  d.sendTab = k.sendTab;
  d.typed = k.typed;
  return d;
}

QGroupBox* Group(const char* title, QWidget* parent) { return new QGroupBox(Q(title), parent); }

// The Esc key, pressed or released, or a shortcut of Esc alone.
bool IsEscape(const QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
  if (event->type() == QEvent::Shortcut)
    return static_cast<const QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape);
  return false;
}

}  // namespace

FrmYou::FrmYou(DesignContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  FormFollower::Hooks hooks;
  hooks.current = [this]() -> Form* { return ctx_.winding.get(); };
  hooks.setUp = [this](FormBinding& binding, Form& form) {
    binding.SetKeyRule([&form](const std::string& control, char32_t ch) {
      return FilterKey(static_cast<const WindingInput&>(form), control, ch);
    });
    binding.SetPageTurner([this](int page) { tabs_->setCurrentIndex(page); });
  };
  hooks.onUpdate = [this](const std::string& control) {
    if (control.empty() || control == kProgressUpdate) ShowRunState();
  };
  hooks.onRunState = [this] { ShowRunState(); };
  // the pages cannot be turned while a run lasts: their tabs grey with the controls
  hooks.onRunGreyed = [this](bool greyed) { tabs_->tabBar()->setEnabled(!greyed); };
  hooks.onUnbound = [this] {
    SetBusy(false);
    gate_->SetArmed(false);
  };
  follower_ = new FormFollower(*this, std::move(hooks));

  setObjectName("FrmYou");
  setWindowTitle("绕组设计-[设计数据]");
  // It opens at its design size (or what its content needs, when that is more) and may grow:
  // the result panels take the extra room, so that long results can be read.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(BuildPageAuto(), "自动设计");
  tabs_->addTab(BuildPageMain(), "设计主绕组");
  tabs_->addTab(BuildPageAux(), "设计付绕组");

  auto* buttons = new QHBoxLayout;
  for (const char* name : {WindingControl("Store"), WindingControl("Back"),
                           WindingControl("JoinSheet"), WindingControl("SavePicture")})
    buttons->addWidget(Named<QPushButton>(name, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);

  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    // a discarded form that is still bound gets no page rules
    Form* bound = follower_->Bound();
    if (!bound || bound != ctx_.winding.get()) return;
    if (bound->CurrentPage() == page) return;  // the form turned the page itself
    // the page is the run mode: it stays while a calculation runs
    if (bound->Running()) {
      tabs_->setCurrentIndex(bound->CurrentPage());
      return;
    }
    CallCore(tabs_->tabText(page).remove('&').toStdString(), [&] { bound->ChoosePage(page); }, this);
    follower_->AfterFormCall();
  });
  esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc_, &QShortcut::activated, this, [this] { PressEsc(); });
  gate_ = new RunInputGate([this](QObject* target, QEvent* event) { return LiveDuringRun(target, event); },
                           this);
}

FrmYou::~FrmYou() {
  follower_->Unbind();
  SetBusy(false);
  gate_->SetArmed(false);
}

const WindingInput* FrmYou::BoundForm() const {
  return static_cast<const WindingInput*>(follower_->Bound());
}

template <class W>
W* FrmYou::Named(const std::string& control, QWidget* parent) {
  auto* w = new W(parent);
  w->setObjectName(Q(control));
  if constexpr (std::is_base_of_v<QPushButton, W>) w->setAutoDefault(false);
  follower_->Mirror(w);
  return w;
}

// A row of caption, box and unit in a grid, mirrored together.
QLineEdit* FrmYou::AddBox(QGridLayout* grid, int row, int col, const char* control,
                          QWidget* parent) {
  return follower_->AddBox(grid, row, col, control, parent, 70, 70);
}

QWidget* FrmYou::BuildPageAuto() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  // left column: capacitors, mechanical loss, rated point, prices
  auto* left = new QVBoxLayout;
  auto* caps = Group("电容参数", page);
  auto* gc = new QGridLayout(caps);
  AddBox(gc, 0, 0, WindingField("C2"), caps);
  AddBox(gc, 1, 0, WindingField("C1"), caps);
  left->addWidget(caps);

  auto* loss = Group("请根据空载功率调整输入", page);
  loss->setStyleSheet("QGroupBox { background-color: yellow; }");
  auto* gl = new QGridLayout(loss);
  AddBox(gl, 0, 0, WindingField("Pfw"), loss);
  left->addWidget(loss);

  auto* rated = Group("定额计算的指标点为", page);
  auto* gr = new QGridLayout(rated);
  int i = 0;
  for (const EnumOption& o : kRatedPointBases) {
    gr->addWidget(Named<QRadioButton>(std::string(o.option), rated), i / 2, i % 2 * 2, 1, 2);
    ++i;
  }
  // the rated value's unit is a label of its own, which follows the basis
  auto* valueCaption = new QLabel(rated);
  auto* value = new QLineEdit(rated);
  value->setObjectName(WindingField("RatedPointValue"));
  value->setFixedWidth(70);
  gr->addWidget(valueCaption, 2, 0, Qt::AlignRight);
  gr->addWidget(value, 2, 1);
  gr->addWidget(Named<QLabel>(WindingControl("RatedValueUnit"), rated), 2, 2);
  follower_->Mirror(value, valueCaption);
  left->addWidget(rated);

  auto* prices = Group("材料价格(元/kg)", page);
  auto* gp = new QGridLayout(prices);
  AddBox(gp, 0, 0, WindingField("PriceSteel"), prices);
  AddBox(gp, 1, 0, WindingField("PriceWire"), prices);
  AddBox(gp, 2, 0, WindingField("PriceAl"), prices);
  left->addWidget(prices);
  left->addStretch();
  grid->addLayout(left, 0, 0);

  // middle column: the winding type and the coil counts
  auto* fra2 = Named<QGroupBox>(WindingControl("WindingTypeFrame"), page);
  fra2->setTitle("同心绕组型式");
  auto* gw = new QGridLayout(fra2);
  i = 0;
  for (const EnumOption& o : kWindingTypes)
    gw->addWidget(Named<QRadioButton>(std::string(o.option), fra2), i++, 0, 1, 3);
  AddBox(gw, i++, 0, WindingField("MainCoilsPerPole"), fra2);
  AddBox(gw, i++, 0, WindingField("AuxCoilsPerPole"), fra2);
  gw->addWidget(Named<QCheckBox>(WindingField("IdenticalWindings"), fra2), i++, 0, 1, 3);
  // the pictures of the winding types: a sine-distributed coil group (classes A and B), a
  // single-layer one with equal turns
  auto* pictures = new QHBoxLayout;
  using Sketch = WindingTypeSketch::Kind;
  for (auto [kind, option] :
       {std::pair{Sketch::SineDistributed, OptionOf(WindingType::SineB)},
        std::pair{Sketch::SingleLayerEqualTurns, OptionOf(WindingType::SingleLayerEqualTurns)}}) {
    auto* sketch = new WindingTypeSketch(kind, fra2);
    sketch->setObjectName(QString("Image") + option);
    pictures->addWidget(sketch);
  }
  gw->setRowStretch(i++, 1);
  gw->addLayout(pictures, i++, 0, 1, 3);
  grid->addWidget(fra2, 0, 1);

  // right column: the limits
  auto* fra4 = Named<QGroupBox>(WindingControl("LimitsFrame"), page);
  fra4->setTitle("约束条件");
  auto* g4 = new QVBoxLayout(fra4);
  auto* point = Group("额定点性能", fra4);
  auto* gpt = new QGridLayout(point);
  gpt->addWidget(new QLabel("额定点应达到如下性能指标：", point), 0, 0, 1, 3);
  AddBox(gpt, 1, 0, WindingField("MinEff"), point);
  AddBox(gpt, 2, 0, WindingField("MinCos"), point);
  AddBox(gpt, 3, 0, WindingField("MaxAJ"), point);
  AddBox(gpt, 4, 0, WindingField("MinSpeed"), point);
  g4->addWidget(point);
  auto* start = Group("起动与过载性能", fra4);
  auto* gs = new QGridLayout(start);
  AddBox(gs, 0, 0, WindingField("MaxIst"), start);
  AddBox(gs, 1, 0, WindingField("MinTst"), start);
  AddBox(gs, 2, 0, WindingField("MinTmax"), start);
  g4->addWidget(start);
  auto* other = Group("其他选项", fra4);
  auto* go = new QGridLayout(other);
  AddBox(go, 0, 0, WindingField("MaxSlotFill"), other);
  AddBox(go, 1, 0, WindingField("MaxJ"), other);
  AddBox(go, 2, 0, WindingField("MaxUc"), other);
  g4->addWidget(other);
  grid->addWidget(fra4, 0, 2, 2, 1);

  // below the middle: the run buttons, the note and the progress
  auto* run = new QVBoxLayout;
  auto* runButtons = new QHBoxLayout;
  runButtons->addWidget(Named<QPushButton>(WindingControl("QuickDesign"), page));
  runButtons->addWidget(Named<QPushButton>(WindingControl("Optimise"), page));
  run->addLayout(runButtons);
  auto* note = new QLabel(
      "    快速自动设计时，以天蓝底色框内的参数为条件进行设计，其余参数需要设计者自己对照控制。",
      page);
  note->setWordWrap(true);
  note->setStyleSheet("color: blue");
  run->addWidget(note);
  auto* progressFrame = Group("计算进度", page);
  auto* gpr = new QVBoxLayout(progressFrame);
  progress_ = Named<QProgressBar>(WindingControl("Progress"), progressFrame);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  gpr->addWidget(progress_);
  run->addWidget(progressFrame);
  grid->addLayout(run, 1, 0, 1, 2);
  return page;
}

namespace {

// The invisible copy of the winding type that a winding page keeps inside its result panel.
template <class Add>
void AddHiddenCopies(std::span<const EnumOption> copies, QWidget* panel, Add add) {
  int y = 0;
  for (const EnumOption& o : copies) {
    QWidget* w = add(std::string(o.option), panel);
    w->move(0, y);
    y += 20;
  }
}

}  // namespace

// What differs between the two winding pages.
struct FrmYou::WindingPage {
  const char* frameCaption;
  const char* wireBox;
  std::string (*coilBox)(int);
  ResultPanel* panel;
  const char* panelName;
  std::span<const EnumOption> hiddenCopies;
  std::array<const char*, 3> buttons;     // design, check, clear
  const char* startingButton;             // the starting-performance button, or nullptr
  const char* runningFrame;
  std::array<const char*, 4> runningButtons;
  const char* runningNote;                // a caption above the running frame, or nullptr
};

QWidget* FrmYou::BuildWindingPage(const WindingPage& w, ResultPanelView*& view) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* wire = Group(w.frameCaption, page);
  auto* gw = new QGridLayout(wire);
  AddBox(gw, 0, 0, w.wireBox, wire);
  gw->setColumnStretch(3, 1);
  auto* turns = new QHBoxLayout;
  turns->addWidget(new QLabel("匝数", wire));
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
    auto* coil = Named<QLineEdit>(w.coilBox(i), wire);
    coil->setFixedWidth(42);
    turns->addWidget(coil);
  }
  turns->addStretch();
  gw->addLayout(turns, 1, 0, 1, 4);
  grid->addWidget(wire, 0, 0);

  const int dpiX = logicalDpiX(), dpiY = logicalDpiY();
  const QSize panelSize(TwipsToPixels(kPanelWidthTwips, dpiX), TwipsToPixels(kPanelHeightTwips, dpiY));
  view = new ResultPanelView(*w.panel, panelSize, page);
  view->setObjectName(w.panelName);
  view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);  // the window's extra room
  AddHiddenCopies(w.hiddenCopies, view,
                  [this](const std::string& n, QWidget* p) { return Named<QRadioButton>(n, p); });
  grid->addWidget(view, 1, 0);
  grid->setRowStretch(1, 1);

  auto* side = new QVBoxLayout;
  for (const char* name : w.buttons) side->addWidget(Named<QPushButton>(name, page));
  side->addSpacing(16);
  if (w.startingButton) {
    auto* starting = Group("起动性能", page);
    auto* gs = new QVBoxLayout(starting);
    gs->addWidget(Named<QPushButton>(w.startingButton, starting));
    side->addWidget(starting);
  }
  if (w.runningNote) side->addWidget(new QLabel(w.runningNote, page));
  auto* running = Named<QGroupBox>(w.runningFrame, page);
  running->setTitle("运行性能");
  auto* gr = new QVBoxLayout(running);
  for (const char* name : w.runningButtons) gr->addWidget(Named<QPushButton>(name, running));
  side->addWidget(running);
  side->addStretch();
  grid->addLayout(side, 0, 1, 2, 1);
  return page;
}

QWidget* FrmYou::BuildPageMain() {
  const WindingPage main{"主绕组参数（匝数从大圈到小圈依此分布）",
                         WindingField("Dm"),
                         &WindingInput::MainCoilBox,
                         &ctx_.mainPanel,
                         "Picture1",
                         kMainWindingTypeCopies,
                         {WindingControl("DesignMain"), WindingControl("CheckMain"),
                          WindingControl("ClearMainPanel")},
                         nullptr,
                         WindingControl("MainRunningFrame"),
                         {WindingControl("MainMaximum"), WindingControl("MainNoLoad"),
                          WindingControl("MainRated"), WindingControl("MainCurves")},
                         "起动型电机"};
  return BuildWindingPage(main, mainView_);
}

QWidget* FrmYou::BuildPageAux() {
  const WindingPage aux{"付绕组参数（匝数从大圈到小圈依此分布）",
                        WindingField("Da"),
                        &WindingInput::AuxCoilBox,
                        &ctx_.auxPanel,
                        "Picture2",
                        kAuxWindingTypeCopies,
                        {WindingControl("DesignAux"), WindingControl("CheckAux"),
                         WindingControl("ClearAuxPanel")},
                        WindingControl("Starting"),
                        WindingControl("TwoWindingRunningFrame"),
                        {WindingControl("TwoWindingMaximum"), WindingControl("TwoWindingNoLoad"),
                         WindingControl("TwoWindingRated"), WindingControl("TwoWindingCurves")},
                        nullptr};
  return BuildWindingPage(aux, auxView_);
}

void FrmYou::ShowRunState() {
  const WindingInput* bound = BoundForm();
  if (!bound) return;
  // the bar's full value is the run's own (the optimisation's number of steps)
  if (progress_->maximum() != bound->ProgressMax())
    progress_->setMaximum(std::max(1, bound->ProgressMax()));
  ShowProgress(std::clamp(bound->Progress(), progress_->minimum(), progress_->maximum()),
               bound->Running());
  SetBusy(bound->BusyPointer());
  gate_->SetArmed(bound->Running());
}

// Every other change of the window is painted at the next pass of the event loop, all changes
// since the last pass in one frame; the host passes at most every few milliseconds during a
// run. QProgressBar::setValue alone paints at once, and with the bar everything else waiting
// in the window: a frame per step of the optimisation, outside the passes. So while a run
// lasts the bar takes its value with its updates off, and a call queued for the next pass
// turns them on again, which schedules one repaint of the bar for all the values since. When
// the run has ended the bar is shown at once, as outside runs.
void FrmYou::ShowProgress(int value, bool running) {
  if (!running) {
    progress_->setUpdatesEnabled(true);
    progress_->setValue(value);
    return;
  }
  if (progress_->value() == value) return;
  progress_->setUpdatesEnabled(false);
  progress_->setValue(value);
  if (progressPaintQueued_) return;
  progressPaintQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        progressPaintQueued_ = false;
        progress_->setUpdatesEnabled(true);
      },
      Qt::QueuedConnection);
}

// While a calculation runs, the user's input reaches only the run's cancel: the button that Esc
// presses, and Esc itself in this window. Esc in any other window of the program (the frame, the
// wizard, a tool) presses the cancel too, and goes no further.
bool FrmYou::LiveDuringRun(QObject* target, QEvent* event) {
  if (target == esc_) return true;
  if (IsEscape(event)) {
    auto* widget = qobject_cast<QWidget*>(target);
    if (widget && widget->window() == this) return true;  // this window's own Esc
    if (event->type() != QEvent::KeyRelease) PressEsc();
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(target);
  const WindingInput* bound = BoundForm();
  if (!widget || widget->window() != this || !bound) return false;
  for (const std::string& name : bound->Order()) {
    if (!bound->Get(name).escPresses) continue;
    QWidget* live = follower_->Widget(name);
    if (live && (live == widget || live->isAncestorOf(widget))) return true;
  }
  return false;
}

void FrmYou::closeEvent(QCloseEvent* event) {
  // the window stays while a calculation that reads it runs
  if (const WindingInput* bound = BoundForm(); bound && bound->Running()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void FrmYou::SetBusy(bool on) {
  if (on == busy_) return;
  busy_ = on;
  if (on)
    BusyPointer::Hold();
  else
    BusyPointer::Release();
}

// Esc presses the button that the form binds to it (the optimisation's cancel while it runs).
void FrmYou::PressEsc() {
  const Form* bound = follower_->Bound();
  if (!bound || bound != ctx_.winding.get()) return;
  for (const std::string& name : bound->Order()) {
    if (!bound->Get(name).escPresses) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(follower_->Widget(name))) button->click();
    return;
  }
}

// Bound before the show lays the window out, so that the layout sees the form's captions.
void FrmYou::setVisible(bool visible) {
  if (visible) follower_->Follow();
  if (visible && !placed_) {
    PolishForShow(*this);  // its content's size in the style it shows in
    const QSize design(TwipsToPixels(kWindowWidthTwips, logicalDpiX()),
                       TwipsToPixels(kWindowHeightTwips, logicalDpiY()));
    resize(sizeHint().expandedTo(design));
    CentreOnScreenOnce(*this, placed_);
  }
  QWidget::setVisible(visible);
}

void FrmYou::ShowPageAndFocus(int page, const std::string& control, bool selectText) {
  show();
  raise();
  activateWindow();
  follower_->Follow();
  Form* bound = follower_->Bound();
  if (!bound) return;
  // through the form, which runs the page rules and turns the tab
  if (page >= 0 && bound->CurrentPage() != page) bound->ChoosePage(page);
  if (QWidget* w = follower_->Widget(control)) {
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && selectText) edit->selectAll();
  }
}

}  // namespace veltrano
