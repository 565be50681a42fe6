/*
 * Builds the three-page input window of the winding design and keeps it bound to the context's
 * current design input form. The constructor creates a FormFollower first and then builds the
 * pages; each page function names every widget after its control and mirrors it on that follower.
 * Only after that does it set the tab chain and call Follow. The setUp hook connects typed keys to
 * WizardKey, focus changes to WizardFocusIn and the form's page turns to the tab widget, while a
 * tab the user picks goes back to the form through ChoosePage.
 */
#include "windows/frm_in_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "windows/core_call.h"
#include "windows/form_binding.h"
#include "windows/window_placement.h"
#include "windows/slot_sketch.h"

namespace veltrano {
namespace {

// Uses the view's size rather than a terminator, so a string_view that does not end in a null
// still converts whole.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The boxes in the order Tab and Enter move through them.
constexpr const char* kFocusOrder[] = {
    WizardField("MotorModel"), WizardField("U"), WizardField("f"), WizardField("p"),
    WizardField("MarketRating"), WizardField("Eta"), WizardField("CosPhi"), WizardField("D1"),
    WizardField("D1x"), WizardField("D1y"), WizardField("Di1"), WizardField("g"),
    WizardField("Di2"), WizardField("S1"), WizardField("S2"), WizardField("L1"), WizardField("L2"),
    WizardField("SteelGrade"), WizardField("Kfe"), WizardField("RhoW"), WizardField("TanDelta"),
    WizardField("Dri"), WizardField("Dre"), WizardField("lr"), WizardField("hr"), WizardField("SK"),
    WizardField("RhoAl"), WizardField("W10"), WizardField("W11"), WizardField("R13"),
    WizardField("W13"), WizardField("d10"), WizardField("d11"), WizardField("d14"),
    WizardField("W20lx"), WizardField("r21lx"), WizardField("r23lx"), WizardField("d20lx"),
    WizardField("d24lx"), WizardField("W20pd"), WizardField("W21pd"), WizardField("W23pd"),
    WizardField("d20pd"), WizardField("d21pd"), WizardField("d24pd"), WizardField("W20yx"),
    WizardField("d20yx"), WizardField("r21yx"), WizardControl("Next")};

}  // namespace

FrmInData::FrmInData(DesignContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  // Makes sure a form exists, so that its page can choose the first tab further down.
  DesignInput& in = EnsureDesignInput(ctx_);
  setObjectName("FrmInData");
  setWindowTitle("绕组设计-[数据输入]");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  FormFollower::Hooks hooks;
  // Null while the context holds no input form; the follower then hides the window after a call.
  hooks.current = [this]() -> Form* { return ctx_.input.get(); };
  hooks.ensure = [this]() -> Form* { return &EnsureDesignInput(ctx_); };
  hooks.setUp = [this](FormBinding& binding, Form& form) {
    // Copies WizardKey's decision into the binding's KeyDecision field by field, in declaration
    // order: accept, sendTab, turnToPage, typed.
    binding.SetKeyRule([&form](const std::string& control, char32_t ch) {
      WizardKeyDecision d = WizardKey(static_cast<const DesignInput&>(form), control, ch);
      return FormBinding::KeyDecision{d.accept, d.sendTab, d.turnToPage, d.typed};
    });
    binding.SetFocusRule([this](const std::string& control) { WizardFocusIn(ctx_, control); });
    // Reads tabs_ only when called, and setUp runs only from Follow, so tabs_ is already made.
    binding.SetPageTurner([this](int page) { tabs_->setCurrentIndex(page); });
  };
  // The tab bar is not a bound control, so the binding's greying leaves it alone; this stops page
  // changes while a long run shows greyed.
  hooks.onRunGreyed = [this](bool greyed) { tabs_->tabBar()->setEnabled(!greyed); };
  // Made before the pages, because every Build function mirrors its widgets on it.
  follower_ = new FormFollower(*this, std::move(hooks));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTabInData");
  auto* p1 = new QWidget;
  auto* p2 = new QWidget;
  auto* p3 = new QWidget;
  // The '&' marks the tab's access key; it is stripped when the tab text names an action for
  // CallCore.
  tabs_->addTab(p1, "&1额定数据与技术要求");
  tabs_->addTab(p2, "&2重要元素");
  tabs_->addTab(p3, "&3槽形尺寸");
  BuildPageRated(p1);
  BuildPageMain(p2);
  BuildPageSlots(p3);

  auto* buttons = new QHBoxLayout;
  for (const char* name : {WizardControl("OpenDatabase"), WizardControl("Back"),
                           WizardControl("Next"), WizardControl("SavePicture")}) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    // Keeps a focused button from becoming the default one; Enter on a focused button is handled
    // by the binding's event filter, which clicks it.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    follower_->Mirror(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // Fixes the window to its layout's size, matching the fixed-size window hint above.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Set before connecting currentChanged, so choosing the starting tab calls nothing on the form.
  tabs_->setCurrentIndex(in.CurrentPage());
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    Form* bound = follower_->Bound();
    // The page check keeps a page turn that came from the form (the page turner) from calling
    // ChoosePage back; the identity check keeps a stale bound form from being called.
    if (bound && bound == ctx_.input.get() && bound->CurrentPage() != page)
      CallCore(tabs_->tabText(page).remove('&').toStdString(), [&] { bound->ChoosePage(page); },
               this);
  });
  // Needs every page built, since it looks up widgets among the mirrored ones.
  SetFocusOrder();
  follower_->Follow();
}

// Gives the form back its own onUpdate and onRunState while the window's widgets still exist.
FrmInData::~FrmInData() { follower_->Unbind(); }

FormBinding* FrmInData::Binding() const { return follower_->Binding(); }

// Bound before the show lays the window out: a form made since (a reload) is followed.
void FrmInData::setVisible(bool visible) {
  // Binds before the window is shown, so a form made since the last show (a reload) is the one
  // displayed.
  if (visible) follower_->Follow();
  // Centres only on the first show; placed_ records that this has been done.
  if (visible) CentreOnScreenOnce(*this, placed_);
  QWidget::setVisible(visible);
}

namespace {

// A row of caption, box and unit in a grid; the box is bound to its control.
QLineEdit* AddBox(QGridLayout* grid, int row, int col, const char* control, FormFollower& follower,
                  QWidget* parent) {
  // Every box on these pages is between 80 and 110 pixels wide.
  return follower.AddBox(grid, row, col, control, parent, 80, 110);
}

// Lays one radio per option out row by row in `columns` columns; with columns 2, the fourth option
// (i 3) goes to row 1, column 1. The group box does not keep the radios exclusive; the form does.
QGroupBox* AddOptions(const char* title, std::span<const EnumOption> options, FormFollower& follower,
                      int columns = 1) {
  auto* box = new QGroupBox(Q(title));
  auto* grid = new QGridLayout(box);
  int i = 0;
  for (const EnumOption& o : options) {
    auto* radio = new QRadioButton(box);
    // The option name is the control's name; a name the form lacks makes Bind throw
    // std::out_of_range when the window follows the form.
    radio->setObjectName(Q(o.option));
    radio->setCheckable(true);
    grid->addWidget(radio, i / columns, i % columns);
    follower.Mirror(radio);
    ++i;
  }
  return box;
}

}  // namespace

void FrmInData::BuildPageRated(QWidget* page) {
  auto* grid = new QGridLayout(page);
  grid->addWidget(AddOptions("电机型式", kMotorTypes, *follower_), 0, 0);
  grid->addWidget(AddOptions("绝缘等级", kInsulationClasses, *follower_, 2), 1, 0);
  grid->addWidget(AddOptions("冷却方式", kCoolingModes, *follower_, 2), 2, 0);
  grid->addWidget(AddOptions("参照哪个销售对象的标准进行设计?", kMarketStandards, *follower_, 3), 3, 0, 1, 2);

  auto* rated = new QGroupBox;
  auto* g = new QGridLayout(rated);
  int row = 0;
  for (const char* c : {WizardField("MotorModel"), WizardField("U"), WizardField("f"),
                        WizardField("p")})
    AddBox(g, row++, 0, c, *follower_, rated);
  // The rating's caption and unit follow the market: they are labels of their own.
  auto* l4 = new QLabel(rated);
  // Mirrored as a control of its own rather than as the box's caption label, so the binding sets
  // its text from its own control's caption.
  l4->setObjectName(WizardControl("RatingCaption"));
  auto* rating = new QLineEdit(rated);
  rating->setObjectName(WizardField("MarketRating"));
  rating->setMaximumWidth(110);
  auto* l9 = new QLabel(rated);
  l9->setObjectName(WizardControl("RatingUnit"));
  g->addWidget(l4, row, 0, Qt::AlignRight);
  g->addWidget(rating, row, 1);
  g->addWidget(l9, row, 2);
  follower_->Mirror(rating);
  follower_->Mirror(l4);
  follower_->Mirror(l9);
  ++row;
  // KeFallback and P2n are not in kFocusOrder, so SetFocusOrder leaves them out of the explicit
  // tab chain.
  for (const char* c : {WizardField("Eta"), WizardField("CosPhi"), WizardField("KeFallback"),
                        WizardField("P2n")})
    AddBox(g, row++, 0, c, *follower_, rated);
  grid->addWidget(rated, 0, 1, 3, 1);
  auto* note = new QLabel("   请将数据输入计算机（三页内容），然后按“下一步”，进入下一步。", page);
  note->setWordWrap(true);
  grid->addWidget(note, 4, 0, 1, 2);
}

void FrmInData::BuildPageMain(QWidget* page) {
  auto* grid = new QGridLayout(page);
  auto* stator = new QGroupBox("定子尺寸");
  auto* gs = new QGridLayout(stator);
  int row = 0;
  for (const char* c : {WizardField("D1"), WizardField("D1x"), WizardField("D1y"),
                        WizardField("Di1")})
    AddBox(gs, row++, 0, c, *follower_, stator);
  // Not in kFocusOrder either, so it keeps its default place in the tab chain.
  auto* chk = new QCheckBox(stator);
  chk->setObjectName(WizardField("FlatAtSmallSlot"));
  gs->addWidget(chk, row++, 0, 1, 3);
  follower_->Mirror(chk);
  auto* red = new QLabel("   如 D1x,D1y值为0,则系统认为是圆形,D1x=D1,D1y=D1", stator);
  red->setStyleSheet("color: red");
  red->setWordWrap(true);
  gs->addWidget(red, row++, 0, 1, 3);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::Lamination, stator), row++, 0, 1, 3, Qt::AlignCenter);

  auto* key = new QGroupBox("关键元素");
  auto* gk = new QGridLayout(key);
  row = 0;
  for (const char* c : {WizardField("g"), WizardField("Di2"), WizardField("S1"), WizardField("S2"),
                        WizardField("L1"), WizardField("L2")})
    AddBox(gk, row++, 0, c, *follower_, key);
  auto* steelCaption = new QLabel(key);
  auto* steel = new QComboBox(key);
  steel->setObjectName(WizardField("SteelGrade"));
  gk->addWidget(steelCaption, row, 0, Qt::AlignRight);
  gk->addWidget(steel, row++, 1, 1, 2);
  // Passing the caption label lets the binding show the control's caption, tool tip and visibility
  // beside the list.
  follower_->Mirror(steel, steelCaption);
  for (const char* c : {WizardField("Kfe"), WizardField("RhoW"), WizardField("TanDelta")})
    AddBox(gk, row++, 0, c, *follower_, key);
  auto* annealed = new QCheckBox(key);
  annealed->setObjectName(WizardField("Annealed"));
  gk->addWidget(annealed, row++, 0, 1, 3);
  follower_->Mirror(annealed);

  auto* ring = new QGroupBox("转子端环");
  auto* gr = new QGridLayout(ring);
  row = 0;
  for (const char* c : {WizardField("Dri"), WizardField("Dre"), WizardField("lr"),
                        WizardField("hr"), WizardField("SK"), WizardField("RhoAl")})
    AddBox(gr, row++, 0, c, *follower_, ring);
  auto* note = new QLabel("    一般端环两端一致，如不一致，可取其平均值。", ring);
  note->setWordWrap(true);
  gr->addWidget(note, row++, 0, 1, 3);
  gr->addWidget(new SlotSketch(SlotSketch::Kind::EndRing, ring), row, 0, 1, 3, Qt::AlignCenter);

  grid->addWidget(stator, 0, 0);
  grid->addWidget(key, 0, 1, 2, 1);
  grid->addWidget(ring, 0, 2, 2, 1);
}

void FrmInData::BuildPageSlots(QWidget* page) {
  auto* grid = new QGridLayout(page);
  auto* stator = new QGroupBox("定子槽");
  auto* gs = new QGridLayout(stator);
  int row = 0;
  for (const EnumOption& o : kStatorSlotShapes) {
    auto* r = new QRadioButton(stator);
    r->setObjectName(Q(o.option));
    r->setCheckable(true);
    // Each stator shape's radio spans three columns of row 0, at columns 0, 3 and so on; `row`
    // serves here as the shape index.
    gs->addWidget(r, 0, row++ * 3, 1, 3);
    follower_->Mirror(r);
  }
  // The boxes fill two columns of caption, box and unit: W10 to W13 from column 0 and d10 to d14
  // from column 3, all from row 1.
  row = 1;
  for (const char* c : {WizardField("W10"), WizardField("W11"), WizardField("R13"),
                        WizardField("W13")})
    AddBox(gs, row++, 0, c, *follower_, stator);
  row = 1;
  for (const char* c : {WizardField("d10"), WizardField("d11"), WizardField("d14")})
    AddBox(gs, row++, 3, c, *follower_, stator);
  gs->addWidget(new QLabel("单位：厘米(cm)", stator), 5, 0, 1, 6);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorPear, stator), 0, 6, 6, 1);
  gs->addWidget(new SlotSketch(SlotSketch::Kind::StatorFlat, stator), 0, 7, 6, 1);

  auto* rotor = new QGroupBox("转子槽");
  auto* gr = new QGridLayout(rotor);
  const char* pear[] = {WizardField("W20lx"), WizardField("r21lx"), WizardField("r23lx"),
                        WizardField("d20lx"), WizardField("d24lx")};
  const char* flat[] = {WizardField("W20pd"), WizardField("W21pd"), WizardField("W23pd"),
                        WizardField("d20pd"), WizardField("d21pd"), WizardField("d24pd")};
  const char* round[] = {WizardField("W20yx"), WizardField("d20yx"), WizardField("r21yx")};
  // The index s picks both a box set and kRotorSlotShapes[s], which therefore needs at least three
  // entries, in the same order: pear, flat, round.
  std::span<const char* const> sets[] = {pear, flat, round};
  for (int s = 0; s < 3; ++s) {
    auto* r = new QRadioButton(rotor);
    r->setObjectName(Q(kRotorSlotShapes[static_cast<std::size_t>(s)].option));
    r->setCheckable(true);
    gr->addWidget(r, 0, s * 3, 1, 3);
    follower_->Mirror(r);
    row = 1;
    // At most six boxes (the flat set), so they take rows 1 to 6 and the sketches fit in row 7.
    for (const char* c : sets[s]) AddBox(gr, row++, s * 3, c, *follower_, rotor);
  }
  const SlotSketch::Kind rotorKinds[] = {SlotSketch::Kind::RotorPear, SlotSketch::Kind::RotorFlat,
                                         SlotSketch::Kind::RotorRound};
  for (int s = 0; s < 3; ++s)
    gr->addWidget(new SlotSketch(rotorKinds[s], rotor), 7, s * 3, 1, 3, Qt::AlignCenter);
  grid->addWidget(stator, 0, 0);
  grid->addWidget(rotor, 1, 0);
}

// Chains the widgets found in kFocusOrder and skips any name with no mirrored widget; if D1x were
// missing, D1 would be followed directly by D1y.
void FrmInData::SetFocusOrder() {
  QWidget* previous = nullptr;
  for (const char* name : kFocusOrder) {
    QWidget* w = follower_->Widget(name);
    if (!w) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void FrmInData::ShowPageAndFocus(int page, const std::string& control, bool selectText) {
  // show() goes through setVisible, which follows the current form, so the widget focused below is
  // already bound to it.
  show();
  raise();
  activateWindow();
  // A negative page keeps the current tab; a different tab fires currentChanged, which moves the
  // form to that page.
  if (page >= 0) tabs_->setCurrentIndex(page);
  if (QWidget* w = follower_->Widget(control)) {
    w->setFocus();
    // Only a line edit can have its text selected; other controls just take the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && selectText) edit->selectAll();
  }
}

}  // namespace veltrano
