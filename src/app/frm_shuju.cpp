#include "app/frm_shuju.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "app/report_font.h"
#include "engine/record/coded_groups.h"
#include "windows/core_call.h"
#include "windows/form_binding.h"
#include "windows/held_keys.h"
#include "windows/slot_sketch.h"
#include "windows/window_placement.h"

namespace veltrano {

// The box of the stored calculation sheet: shows its CR LF lines as lines and gives them back with
// their CR LF, so that a shown sheet is no edit and a saved one keeps its line ends.
class SheetBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  QString sheet() const {
    QString text = toPlainText();
    return crLf_ ? text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : text;
  }
  void setSheet(const QString& text) {
    crLf_ = text.contains(QStringLiteral("\r\n"));
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }

 private:
  bool crLf_ = true;  // the block files end their lines so
};

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr const char* kCm = "厘米(cm)";
constexpr const char* kResistivityUnit = "E-6欧*cm";

// A caption, its box and its unit in one row of a grid.
void PutRow(QGridLayout* grid, int row, int col, const char* caption, QWidget* box, const char* unit,
            QWidget* parent) {
  grid->addWidget(new QLabel(Q(caption), parent), row, col, Qt::AlignRight);
  grid->addWidget(box, row, col + 1);
  if (unit && *unit) grid->addWidget(new QLabel(Q(unit), parent), row, col + 2);
}

QGroupBox* Frame(const char* title, QWidget* parent) { return new QGroupBox(Q(title), parent); }

QFont SongTi12() {
  QFont f = ReportFont();
  f.setStyleHint(QFont::AnyStyle);
  return f;
}

// The text a multi-line box holds as the record's value.
QString MultiLineText(const QPlainTextEdit* box) {
  if (auto* sheet = dynamic_cast<const SheetBox*>(box)) return sheet->sheet();
  return box->toPlainText();
}

}  // namespace

FrmShuju::FrmShuju(DesignContext& ctx, QString databasePath, int busyTimeoutMs, QWidget* parent)
    : QWidget(parent),
      table_(std::make_unique<DesignDatabaseTable>(std::move(databasePath), busyTimeoutMs)),
      editor_(std::make_unique<RecordEditor>(ctx, *table_)) {
  setObjectName("FrmShuju");
  setWindowTitle(Q("数据管理器"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);
  editor_->beforeReload = [this] {
    if (discardWizardWindow) discardWizardWindow();
  };

  auto* lblzo = new QLabel(this);
  lblzo->setObjectName(RecordControl("RecordCount"));
  auto* lblno = new QLabel(this);
  lblno->setObjectName(RecordControl("RecordPosition"));
  for (QLabel* l : {lblzo, lblno}) {
    l->setFont(SongTi12());
    Mirror(l);
  }
  auto* top = new QHBoxLayout;
  top->addWidget(lblzo);
  top->addSpacing(24);
  top->addWidget(lblno);
  top->addStretch(1);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTabInData");
  const char* titles[] = {"&1额定数据", "&2重要元素", "&3槽形尺寸", "&4绕组设计", "&5设计计算单"};
  std::vector<QWidget*> pages;
  for (const char* t : titles) {
    pages.push_back(new QWidget);
    tabs_->addTab(pages.back(), Q(t));
  }
  BuildPageRated(pages[RecordEditor::kPageRated]);
  BuildPageMain(pages[RecordEditor::kPageMain]);
  BuildPageSlots(pages[RecordEditor::kPageSlots]);
  BuildPageWinding(pages[RecordEditor::kPageWinding]);
  BuildPageSheet(pages[RecordEditor::kPageSheet]);

  auto* bottom = new QHBoxLayout;
  struct ButtonSpec {
    const char* name;
    void (FrmShuju::*action)();
    bool yellow;
  };
  const ButtonSpec specs[] = {{RecordControl("First"), &FrmShuju::First, false},
                              {RecordControl("Previous"), &FrmShuju::Previous, false},
                              {RecordControl("Next"), &FrmShuju::Next, false},
                              {RecordControl("Last"), &FrmShuju::Last, false},
                              {RecordControl("Delete"), &FrmShuju::Delete, true},
                              {RecordControl("Recalculate"), &FrmShuju::Recalculate, true}};
  for (const ButtonSpec& b : specs) {
    auto* button = new QPushButton(QString::fromStdString(editor_->form().Get(b.name).caption), this);
    button->setObjectName(b.name);
    button->setAutoDefault(false);
    if (b.yellow) button->setStyleSheet("QPushButton { background-color: yellow; }");
    connect(button, &QPushButton::clicked, this, [this, action = b.action, button] {
      CallCore(button->text().remove('&').toStdString(), [&] { (this->*action)(); });
    });
    buttons_[b.name] = button;
    bottom->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The widgets mirror the editor's form: the binding shows the boxes, options, check boxes and
  // labels and hands the user's edits and keys to the form; the window shows the rest itself.
  Form& form = editor_->form();
  form.onUpdate = [this](const std::string& control) { ShowOwn(control); };
  binding_ = new FormBinding(form, this);
  binding_->SetKeyRule([this](const std::string& control, char32_t ch) {
    const KeyDecision d = editor_->Key(control, ch);
    return FormBinding::KeyDecision{d.accept, d.sendTab, -1, d.typed};
  });
  for (QWidget* w : mirrored_) binding_->Bind(w);
  ShowOwn("");

  // Activation: the window becomes the focus window, except on the return from its own boxes.
  activation_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (!windowHandle()) return;
    if (window == windowHandle()) {
      const bool back = backFromOwnBox_;
      backFromOwnBox_ = false;
      if (!back && isVisible() && !closing_) Activate();
    } else if (window) {
      backFromOwnBox_ = editor_->BoxesOpen() > 0;
    }
  });

  editor_->Open();
  // A damaged file's records are shown read only: their texts can still be selected and copied.
  if (editor_->ReadOnly()) {
    setWindowTitle(Q("数据管理器（只读）"));
    for (QWidget* w : mirrored_)
      if (auto* box = qobject_cast<QLineEdit*>(w)) box->setReadOnly(true);
    for (const auto& [name, box] : multiLine_) box->setReadOnly(true);
  }
}

FrmShuju::~FrmShuju() {
  // The widgets stop talking to the editor before it goes.
  disconnect(activation_);
  showingOwn_ = true;
  delete binding_;
  binding_ = nullptr;
}

// --- building -------------------------------------------------------------------------------

void FrmShuju::Rows(QGridLayout* grid, int row, int col, QWidget* parent, std::initializer_list<RowSpec> rows) {
  for (const RowSpec& r : rows) PutRow(grid, row++, col, r.caption, Box(r.control, parent), r.unit, parent);
}

QLineEdit* FrmShuju::Box(const std::string& control, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromStdString(control));
  box->setMinimumWidth(64);
  box->setMaximumWidth(90);
  Mirror(box);
  return box;
}

std::vector<QRadioButton*> FrmShuju::Options(const char* label, const char* group, QWidget* parent) {
  // The hidden label that holds the group's code.
  auto* code = new QLabel(parent);
  code->setObjectName(label);
  Mirror(code);
  std::vector<QRadioButton*> options;
  for (const EnumOption& o : CodedGroupOptions(group)) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(Q(std::string(o.option).c_str()));
    Mirror(radio);
    options.push_back(radio);
  }
  return options;
}

QCheckBox* FrmShuju::Check(const char* control, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(control);
  box->installEventFilter(this);  // Esc
  Mirror(box);
  return box;
}

void FrmShuju::ConnectMultiLine(QPlainTextEdit* box) {
  const std::string control = S(box->objectName());
  multiLine_[control] = box;
  box->installEventFilter(this);  // Esc
  KeepAltTypingOut(box);
  connect(box, &QPlainTextEdit::textChanged, this, [this, box, control] {
    if (showingOwn_) return;
    CallCore(control, [&] { editor_->form().SetText(control, S(MultiLineText(box))); });
  });
}

// Options of a group laid out in a frame, `columns` per row.
static QGroupBox* OptionFrame(const char* title, const std::vector<QRadioButton*>& options,
                              QWidget* parent, int columns) {
  QGroupBox* frame = Frame(title, parent);
  auto* grid = new QGridLayout(frame);
  for (std::size_t i = 0; i < options.size(); ++i) {
    options[i]->setParent(frame);
    grid->addWidget(options[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
  }
  return frame;
}

void FrmShuju::BuildPageRated(QWidget* page) {
  auto* grid = new QGridLayout(page);
  std::vector<QRadioButton*> type = Options(RecordControl("MotorTypeCode"), kGroupMotorType, page);
  std::vector<QRadioButton*> cls =
      Options(RecordControl("InsulationClassCode"), kGroupInsulationClass, page);
  std::vector<QRadioButton*> cool = Options(RecordControl("CoolingCode"), kGroupCooling, page);
  std::vector<QRadioButton*> market =
      Options(RecordControl("MarketStandardCode"), kGroupMarketStandard, page);
  grid->addWidget(OptionFrame("电机型式", type, page, 1), 0, 0, 2, 1);
  grid->addWidget(OptionFrame("绝缘等级", cls, page, 2), 0, 1);
  grid->addWidget(OptionFrame("冷却方式", cool, page, 2), 1, 1);
  grid->addWidget(OptionFrame("参照哪个销售对象的标准进行设计?", market, page, 3), 2, 0, 1, 2);

  auto* rated = new QWidget(page);
  auto* g = new QGridLayout(rated);
  g->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  QLineEdit* model = Box("TxtType", rated);
  model->setMaximumWidth(170);  // a free text, longer than a number
  PutRow(g, row++, 0, "电机型号", model, "", rated);
  PutRow(g, row++, 0, "电源电压  U =", Box("TxtU", rated), "伏特", rated);
  PutRow(g, row++, 0, "电源频率  f =", Box("Txtf", rated), "赫兹（Hz）", rated);
  QLineEdit* p = Box("Txtp", rated);
  PutRow(g, row++, 0, "电机极数  p =", p, "", rated);
  qobject_cast<QLabel*>(g->itemAtPosition(row - 1, 0)->widget())->setToolTip(Q("应输入偶数"));
  PutRow(g, row++, 0, "额定点指标", Box("TxtP2", rated), "", rated);
  PutRow(g, row++, 0, "规定效率  η=", Box("TxtEff", rated), "%", rated);
  PutRow(g, row++, 0, "功率因数Cosφ=", Box("TxtCosn", rated), "", rated);
  qobject_cast<QLabel*>(g->itemAtPosition(row - 1, 0)->widget())
      ->setToolTip(Q(editor_->form().Get("TxtCosn").toolTip.c_str()));
  PutRow(g, row++, 0, "用户编号", Box("TxtNo", rated), "", rated);
  // The voltage-drop fallback is bound but not shown.
  Box("TxtKe", rated);
  grid->addWidget(rated, 0, 2, 3, 1, Qt::AlignTop);

  auto* note = new QPlainTextEdit(page);
  note->setObjectName("Text1");
  note->setFont(SongTi12());
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  note->setFixedHeight(70);
  ConnectMultiLine(note);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(new QLabel(Q("简短说明:"), page), 0, Qt::AlignTop);
  noteRow->addWidget(note, 1);
  grid->addLayout(noteRow, 3, 0, 1, 3);

  // The record navigator of the bound data source: the same four moves as the buttons below.
  auto* navigator = new QFrame(page);
  navigator->setObjectName("Data1");
  navigator->setFrameShape(QFrame::StyledPanel);
  auto* nav = new QHBoxLayout(navigator);
  nav->setContentsMargins(2, 2, 2, 2);
  const std::pair<const char*, void (FrmShuju::*)()> arrows[] = {
      {"|◀", &FrmShuju::First}, {"◀", &FrmShuju::Previous}, {"▶", &FrmShuju::Next}, {"▶|", &FrmShuju::Last}};
  for (const auto& [text, action] : arrows) {
    // the source's caption between the backward and the forward moves
    if (action == &FrmShuju::Next)
      nav->addWidget(new QLabel(QStringLiteral("Data1"), navigator), 1, Qt::AlignCenter);
    auto* b = new QToolButton(navigator);
    b->setText(Q(text));
    connect(b, &QToolButton::clicked, this, [this, action = action, b] {
      CallCore(b->text().toStdString(), [&] { (this->*action)(); });
    });
    nav->addWidget(b);
  }
  navigator->setMinimumWidth(260);
  navigator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->addWidget(navigator, 4, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  grid->setRowStretch(5, 1);
}

void FrmShuju::BuildPageMain(QWidget* page) {
  auto* grid = new QGridLayout(page);

  QGroupBox* stator = Frame("定子尺寸", page);
  auto* sg = new QGridLayout(stator);
  PutRow(sg, 0, 0, "定子直径 D1=", Box("TxtD1", stator), kCm, stator);
  PutRow(sg, 1, 0, "X向尺寸 D1x=", Box("TxtD1x", stator), kCm, stator);
  PutRow(sg, 2, 0, "Y向尺寸 D1y=", Box("TxtD1y", stator), kCm, stator);
  PutRow(sg, 3, 0, "定子内径Di1=", Box("TxtDi1", stator), kCm, stator);
  sg->addWidget(Check("ChkCao", stator), 4, 0, 1, 3);
  auto* red = new QLabel(Q("   如 D1x,D1y值为0,则系统认为是圆形,D1x=D1,D1y=D1"), stator);
  red->setStyleSheet("color: red");
  red->setWordWrap(true);
  sg->addWidget(red, 5, 0, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::Lamination, stator), 0, 3, 6, 1);
  grid->addWidget(stator, 0, 0);

  QGroupBox* key = Frame("关键元素", page);
  auto* kg = new QGridLayout(key);
  Rows(kg, 0, 0, key,
       {{"气隙宽度   g =", "Txtg", kCm},
        {"转子内径 Di2 =", "TxtDi2", kCm},
        {"定子槽数  S1 =", "TxtS1", "槽"},
        {"转子槽数  S2 =", "TxtS2", "槽"},
        {"定子叠厚  L1 =", "TxtL1", kCm},
        {"转子叠厚  L2 =", "TxtL2", kCm}});
  QLineEdit* grade = Box("Txtcl", key);
  grade->setMaximumWidth(120);
  PutRow(kg, 6, 0, "请选择冲片材料", grade, "", key);
  // the hints the editor's boxes carry (the ranges the intake applies)
  PutRow(kg, 7, 0, "冲片叠压系数", Box("TxtPianYa", key),
         editor_->form().Get("TxtPianYa").unit.c_str(), key);
  PutRow(kg, 8, 0, "电容损耗角正切", Box("TxtCxishu", key),
         editor_->form().Get("TxtCxishu").unit.c_str(), key);
  PutRow(kg, 9, 0, "绕组导体电阻率", Box("TxtTong", key), kResistivityUnit, key);
  kg->addWidget(Check("Check1", key), 10, 0, 1, 3);
  kg->setRowStretch(11, 1);
  grid->addWidget(key, 0, 1, 2, 1);

  QGroupBox* ring = Frame("转子端环尺寸", page);
  auto* rg = new QGridLayout(ring);
  Rows(rg, 0, 0, ring,
       {{"端环内径  Dri =", "TxtDri", kCm},
        {"端环外径  Dre =", "TxtDre", kCm},
        {"端环厚度  lr  =", "Txtlr", kCm},
        {"端环宽度  hr  =", "Txthr", kCm},
        {"斜槽宽度  SK  =", "TxtSK", kCm}});
  PutRow(rg, 5, 0, "转子铝电阻率", Box("TxtAl", ring), kResistivityUnit, ring);
  rg->addWidget(new QLabel(Q("    一般端环两端一致，如不一致，可取其平均值。"), ring), 6, 0, 1, 4);
  rg->addWidget(new SlotSketch(SlotSketch::Kind::EndRing, ring), 0, 3, 6, 1);
  grid->addWidget(ring, 1, 0);
}

void FrmShuju::BuildPageSlots(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QGroupBox* stator = Frame("定子槽", page);
  auto* sg = new QGridLayout(stator);
  std::vector<QRadioButton*> sShape =
      Options(RecordControl("StatorSlotShapeCode"), kGroupStatorSlotShape, stator);
  sg->addWidget(sShape[0], 0, 0, 1, 3);
  sg->addWidget(sShape[1], 0, 3, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::StatorPear, stator), 1, 0, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::StatorFlat, stator), 1, 3, 1, 3);
  const char* statorBoxes[] = {"TxtW10", "TxtW11", "TxtR13", "TxtW13", "Txtd10", "Txtd11", "Txtd14"};
  const char* statorCaptions[] = {"W10 =", "W11 =", "R13 =", "W13 =", "d10 =", "d11 =", "d14 ="};
  for (int i = 0; i < 7; ++i)
    PutRow(sg, 2 + i % 4, (i / 4) * 3, statorCaptions[i],
           Box(statorBoxes[i], stator), "", stator);
  sg->addWidget(new QLabel(Q("单位：厘米(cm)"), stator), 6, 3, 1, 3);
  grid->addWidget(stator, 0, 0);

  QGroupBox* rotor = Frame("转子槽", page);
  auto* rg = new QGridLayout(rotor);
  std::vector<QRadioButton*> rShape =
      Options(RecordControl("RotorSlotShapeCode"), kGroupRotorSlotShape, rotor);
  const SlotSketch::Kind sketches[] = {SlotSketch::Kind::RotorPear, SlotSketch::Kind::RotorFlat,
                                       SlotSketch::Kind::RotorRound};
  const std::vector<std::vector<std::pair<const char*, const char*>>> sets{
      {{"TxtW20lx", "W20="}, {"Txtr21lx", "r21="}, {"Txtr23lx", "r23="}, {"Txtd20lx", "d20="}, {"Txtd24lx", "d24="}},
      {{"TxtW20pd", "W20="}, {"TxtW21pd", "W21="}, {"TxtW23pd", "W23="}, {"Txtd20pd", "d20="}, {"Txtd21pd", "d21="},
       {"Txtd24pd", "d24="}},
      {{"TxtW20yx", "W20="}, {"Txtd20yx", "d20="}, {"Txtr21yx", "r21="}}};
  for (int s = 0; s < 3; ++s) {
    rg->addWidget(rShape[static_cast<std::size_t>(s)], 0, s * 2, 1, 2);
    rg->addWidget(new SlotSketch(sketches[s], rotor), 1, s * 2, 1, 2);
    int row = 2;
    for (const auto& [control, caption] : sets[static_cast<std::size_t>(s)]) {
      rg->addWidget(new QLabel(Q(caption), rotor), row, s * 2, Qt::AlignRight);
      rg->addWidget(Box(control, rotor), row++, s * 2 + 1);
    }
  }
  rg->setRowStretch(8, 1);
  grid->addWidget(rotor, 0, 1);
}

void FrmShuju::BuildPageWinding(QWidget* page) {
  auto* grid = new QGridLayout(page);

  QGroupBox* rated = Frame("定额计算的指标点为", page);
  auto* rt = new QGridLayout(rated);
  std::vector<QRadioButton*> basis =
      Options(RecordControl("RatedPointBasisCode"), kGroupRatedPointBasis, rated);
  for (std::size_t i = 0; i < basis.size(); ++i)
    rt->addWidget(basis[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
  auto* value = new QHBoxLayout;
  value->addWidget(new QLabel(Q("额定值为"), rated));
  value->addWidget(Box("Txt2n", rated));
  // The unit follows the basis, as in the winding window ("13 W" for an input current of 13 A
  // would misread the stored design).
  auto* unit = new QLabel(rated);
  unit->setObjectName(RecordControl("RatedValueUnit"));
  Mirror(unit);
  value->addWidget(unit);
  value->addStretch(1);
  rt->addLayout(value, 2, 0, 1, 2);
  grid->addWidget(rated, 0, 0);

  QGroupBox* caps = Frame("电容参数", page);
  auto* cg = new QGridLayout(caps);
  Rows(cg, 0, 0, caps,
       {{"起动电容值(uf)", "TxtC2", ""},
        {"运转电容值(uf)", "TxtC1", ""}});
  grid->addWidget(caps, 1, 0);

  QGroupBox* loss = Frame("可根据空载功率调整输入", page);
  auto* lg = new QGridLayout(loss);
  PutRow(lg, 0, 0, "机械损耗及风耗", Box("TxtPfw", loss), "W", loss);
  grid->addWidget(loss, 2, 0);

  QGroupBox* prices = Frame("材料价格(元/kg)", page);
  auto* pg = new QGridLayout(prices);
  Rows(pg, 0, 0, prices,
       {{"冲片", "TxtJAP", ""},
        {"漆包线", "TxtJAQ", ""},
        {"转子铝", "TxtJAZ", ""}});
  QGroupBox* winding = Frame("同心绕组型式", page);
  auto* wg = new QGridLayout(winding);
  std::vector<QRadioButton*> type =
      Options(RecordControl("WindingTypeCode"), kGroupWindingType, winding);
  for (std::size_t i = 0; i < type.size(); ++i)
    wg->addWidget(type[i], static_cast<int>(i), 0, 1, 2);
  PutRow(wg, 3, 0, "主绕组每极线圈个数", Box("Txtmaster", winding), "", winding);
  PutRow(wg, 4, 0, "付绕组每极线圈个数", Box("Txtvice", winding), "", winding);
  grid->addWidget(winding, 0, 1, 2, 1);
  grid->addWidget(prices, 2, 1, 2, 1);

  QGroupBox* limits = Frame("约束条件", page);
  auto* lmg = new QVBoxLayout(limits);
  QGroupBox* ratedLimits = Frame("额定点性能", limits);
  auto* rl = new QGridLayout(ratedLimits);
  rl->addWidget(new QLabel(Q("额定点应达到如下性能指标："), ratedLimits), 0, 0, 1, 3);
  Rows(rl, 1, 0, ratedLimits,
       {{"效率大于", "TxtEffn", "%"},
        {"功因大于", "Text2", ""},
        {"热负荷小于", "TxtAJmax", ""},
        {"转速大于", "TxtNn", ""}});
  lmg->addWidget(ratedLimits);
  QGroupBox* start = Frame("起动与过载性能", limits);
  auto* st = new QGridLayout(start);
  Rows(st, 0, 0, start,
       {{"起动电流小于", "TxtIst", "A"},
        {"起动转矩倍数大于", "TxtTst", "倍"},
        {"最大转矩倍数大于", "TxtTmax", "倍"}});
  lmg->addWidget(start);
  QGroupBox* other = Frame("其他选项", limits);
  auto* ot = new QGridLayout(other);
  Rows(ot, 0, 0, other,
       {{"最高槽满率小于", "TxtCaoman", "%"},
        {"最高电流密度小于", "TxtJm", "A/mm²"},
        {"运转电容端电压小于", "TxtUc0", "V"}});
  lmg->addWidget(other);
  grid->addWidget(limits, 0, 2, 5, 1);
  grid->setRowStretch(4, 1);
}

void FrmShuju::BuildPageSheet(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto turns = [this, page](const char* title, const char* wire, const char* box) {
    QGroupBox* frame = Frame(title, page);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(Q("线径"), frame));
    row->addWidget(Box(wire, frame));
    row->addWidget(new QLabel(QStringLiteral("mm"), frame));
    row->addSpacing(12);
    row->addWidget(new QLabel(Q("匝数"), frame));
    for (int i = 1; i <= 10; ++i) {
      QLineEdit* e = Box(std::string(box) + "(" + std::to_string(i) + ")", frame);
      e->setMinimumWidth(46);
      e->setMaximumWidth(46);
      row->addWidget(e);
    }
    row->addStretch(1);
    return frame;
  };
  layout->addWidget(turns("主绕组参数（匝数从大圈到小圈依此分布）", "Txtdm", "TxtNm"));
  layout->addWidget(turns("付绕组参数（匝数从大圈到小圈依此分布）", "TxtDa", "TxtNa"));

  auto* sheet = new SheetBox(page);
  sheet->setObjectName("TxtQDan");
  sheet->setFont(ReportFont());
  sheet->setLineWrapMode(QPlainTextEdit::NoWrap);
  sheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheet->setMinimumSize(820, 330);
  ConnectMultiLine(sheet);
  layout->addWidget(sheet, 1);
}

// --- mirroring ---------------------------------------------------------------------------------

void FrmShuju::ShowOwn(const std::string& control) {
  const Form& form = editor_->form();
  auto show = [&](const std::string& name) {
    if (auto b = buttons_.find(name); b != buttons_.end()) {
      b->second->setEnabled(form.Get(name).enabled);
    } else if (auto m = multiLine_.find(name); m != multiLine_.end()) {
      const QString text = QString::fromStdString(form.Text(name));
      if (MultiLineText(m->second) == text) return;
      showingOwn_ = true;
      if (auto* sheet = dynamic_cast<SheetBox*>(m->second))
        sheet->setSheet(text);
      else
        m->second->setPlainText(text);
      showingOwn_ = false;
    }
  };
  if (!control.empty()) {
    show(control);
    return;
  }
  for (const auto& [name, button] : buttons_) show(name);
  for (const auto& [name, box] : multiLine_) show(name);
}

void FrmShuju::Recalculate() {
  QPointer<FrmShuju> self(this);
  if (editor_->Recalculate() && self) close();
}

// --- events ----------------------------------------------------------------------------------

void FrmShuju::showEvent(QShowEvent* event) {
  CentreOnScreenOnce(*this, placed_);
  QWidget::showEvent(event);
}

void FrmShuju::closeEvent(QCloseEvent* event) {
  if (!closing_ && editor_->IsOpen()) {
    if (!editor_->Validate()) {
      event->ignore();
      return;
    }
  }
  closing_ = true;
  event->accept();
}

// Esc in a multi-line box or on a check box: the control shows the stored value again (the one-line
// boxes get Esc through the binding's key rule).
bool FrmShuju::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
    return QWidget::eventFilter(watched, event);
  const std::string control = S(watched->objectName());
  CallCore(control, [&] { editor_->Revert(control); });
  return true;
}

}  // namespace veltrano
