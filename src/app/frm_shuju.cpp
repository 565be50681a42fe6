#include "app/frm_shuju.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDataWidgetMapper>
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
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <span>

#include "app/report_font.h"
#include "engine/record/coded_groups.h"
#include "model/key_filter.h"
#include "model/numbers.h"
#include "platform/design_database.h"
#include "windows/core_call.h"
#include "windows/slot_sketch.h"
#include "windows/window_placement.h"

namespace veltrano {

// The hidden label that holds an option group's code: the column's text as stored, with a hook
// for every change of it.
class CodeLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString code READ code WRITE setCode)

 public:
  using QLabel::QLabel;
  QString code() const { return text(); }
  void setCode(const QString& code) {
    if (code == text()) return;
    setText(code);
    if (onChange) onChange();
  }
  std::function<void()> onChange;
};

// The box of the stored calculation sheet: shows its CR LF lines as lines and gives them back with
// their CR LF, so that a shown sheet is no edit and a saved one keeps its line ends.
class SheetBox : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString sheet READ sheet WRITE setSheet)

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

// Whether a stored value reads as "on": a yes/no, a number, or a text whose leading number is not
// 0 (" 1" is on, " 0" is off).
bool RecordOn(const QVariant& v) {
  if (v.isNull()) return false;
  switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return v.toDouble() != 0;
    default: return ReadNumber(v.toString().toStdString()) != 0;
  }
}

}  // namespace

// A check box bound to a column: a code column takes "1"/"0", a yes/no column 1/0.
class RecordCheckBox : public QCheckBox {
  Q_OBJECT
  Q_PROPERTY(QVariant record READ record WRITE setRecord)

 public:
  RecordCheckBox(bool yesNo, QWidget* parent) : QCheckBox(parent), yesNo_(yesNo) {}
  QVariant record() const {
    if (yesNo_) return QVariant::fromValue<qlonglong>(isChecked() ? 1 : 0);
    return QString(isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  void setRecord(const QVariant& v) { setChecked(RecordOn(v)); }

 private:
  bool yesNo_;
};

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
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

// The options of the slot-shape groups and the boxes each makes usable.
struct SlotShapeBoxes {
  const char* column;
  int code;
  std::vector<const char*> usable;
};
const std::vector<SlotShapeBoxes>& SlotShapes() {
  static const std::vector<SlotShapeBoxes> shapes{
      {"定子槽", 1, {"TxtR13"}},
      {"定子槽", 2, {"TxtW13"}},
      {"转子槽", 1, {"TxtW20lx", "Txtr21lx", "Txtr23lx", "Txtd20lx", "Txtd24lx"}},
      {"转子槽", 2, {"TxtW20pd", "TxtW21pd", "TxtW23pd", "Txtd20pd", "Txtd21pd", "Txtd24pd"}},
      {"转子槽", 3, {"TxtW20yx", "Txtd20yx", "Txtr21yx"}},
  };
  return shapes;
}

}  // namespace

FrmShuju::FrmShuju(DesignContext& ctx, QString databasePath, int busyTimeoutMs, QWidget* parent)
    : QWidget(parent), ctx_(ctx), path_(std::move(databasePath)), busyTimeoutMs_(busyTimeoutMs) {
  setObjectName("FrmShuju");
  setWindowTitle(Q("数据管理器"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);

  lblzo_ = new QLabel(Q(kNoDatabaseLabel1), this);
  lblzo_->setObjectName("Lblzo");
  lblno_ = new QLabel(Q(kNoDatabaseLabel2), this);
  lblno_->setObjectName("Lblno");
  for (QLabel* l : {lblzo_, lblno_}) l->setFont(SongTi12());
  auto* top = new QHBoxLayout;
  top->addWidget(lblzo_);
  top->addSpacing(24);
  top->addWidget(lblno_);
  top->addStretch(1);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTabInData");
  const char* titles[] = {"&1额定数据", "&2重要元素", "&3槽形尺寸", "&4绕组设计", "&5设计计算单"};
  std::vector<QWidget*> pages;
  for (const char* t : titles) {
    pages.push_back(new QWidget);
    tabs_->addTab(pages.back(), Q(t));
  }
  BuildPageRated(pages[0]);
  BuildPageMain(pages[1]);
  BuildPageSlots(pages[2]);
  BuildPageWinding(pages[3]);
  BuildPageSheet(pages[4]);

  auto* bottom = new QHBoxLayout;
  struct ButtonSpec {
    const char* name;
    const char* caption;
    void (FrmShuju::*action)();
    bool yellow;
  };
  const ButtonSpec specs[] = {{"Cmd1(0)", "第一(&Y)", &FrmShuju::First, false},
                              {"Cmd1(1)", "向前(&F)", &FrmShuju::Previous, false},
                              {"Cmd1(2)", "向后(&B)", &FrmShuju::Next, false},
                              {"Cmd1(3)", "最后(&E)", &FrmShuju::Last, false},
                              {"Cmd1(5)", "删除(&D)", &FrmShuju::Delete, true},
                              {"Command1", "重新计算(&N)", &FrmShuju::Recalculate, true}};
  for (const ButtonSpec& b : specs) {
    auto* button = new QPushButton(Q(b.caption), this);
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

  // Activation: the window becomes the focus window, except on the return from its own boxes.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (!windowHandle()) return;
    if (window == windowHandle()) {
      const bool back = backFromOwnBox_;
      backFromOwnBox_ = false;
      if (!back && isVisible() && !closing_) Activate();
    } else if (window) {
      backFromOwnBox_ = ownBoxes_ > 0;
    }
  });

  if (OpenTable()) {
    ShowRow(model_->rowCount() > 0 ? 0 : -1);
  } else {
    Reposition();
  }
}

FrmShuju::~FrmShuju() {
  // The view and its mapper go before the connection they read.
  delete mapper_;
  delete model_;
  connection_.reset();
}

// --- building -------------------------------------------------------------------------------

int FrmShuju::Rows(QGridLayout* grid, int row, int col, QWidget* parent,
                   std::initializer_list<RowSpec> rows) {
  for (const RowSpec& r : rows) PutRow(grid, row++, col, r.caption, Box(r.control, r.column, r.filter, parent), r.unit, parent);
  return row;
}

void FrmShuju::Bind(QWidget* widget, Kind kind, const std::string& column) {
  bindings_.push_back({widget, kind, column, -1});
}

QLineEdit* FrmShuju::Box(const std::string& control, const std::string& column, Filter filter,
                         QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromStdString(control));
  box->setMinimumWidth(64);
  box->setMaximumWidth(90);
  controls_[control] = box;
  Bind(box, Kind::Text, column);
  if (filter != Filter::None) filters_[box] = filter;
  return box;
}

FrmShuju::OptionGroup& FrmShuju::Options(const char* label, const char* column,
                                         std::span<const EnumOption> options, QWidget* parent) {
  auto group = std::make_unique<OptionGroup>();
  group->column = column;
  group->label = new CodeLabel(parent);
  group->label->setObjectName(label);
  group->label->hide();
  group->buttons = new QButtonGroup(this);
  for (const EnumOption& o : options) {
    auto* radio = new QRadioButton(Q(o.caption), parent);
    radio->setObjectName(Q(o.option));
    controls_[std::string(o.option)] = radio;
    group->buttons->addButton(radio, o.code);
    group->options.push_back(radio);
  }
  OptionGroup* g = group.get();
  connect(group->buttons, &QButtonGroup::idClicked, this, [this, g](int code) {
    CallCore(g->label->objectName().toStdString(), [&] { ClickOption(*g, code); });
  });
  group->label->onChange = [this, g] { ApplyCode(*g); };
  controls_[label] = group->label;
  bindings_.push_back({group->label, Kind::Code, column, -1});
  groups_.push_back(std::move(group));
  return *g;
}

RecordCheckBox* FrmShuju::Check(const char* control, const char* column, const char* caption,
                                bool yesNo, QWidget* parent) {
  auto* box = new RecordCheckBox(yesNo, parent);
  box->setObjectName(control);
  box->setText(Q(caption));
  controls_[control] = box;
  Bind(box, Kind::Check, column);
  return box;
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
  OptionGroup& type = Options("Lbltype", "电机型式", kMotorTypes, page);
  OptionGroup& cls = Options("Lblclass", "绝缘级别", kInsulationClasses, page);
  OptionGroup& cool = Options("Lblcool", "冷却方式", kCoolingModes, page);
  OptionGroup& market = Options("Lblbiao", "设计标准", kMarketStandards, page);
  grid->addWidget(OptionFrame("电机型式", type.options, page, 1), 0, 0, 2, 1);
  grid->addWidget(OptionFrame("绝缘等级", cls.options, page, 2), 0, 1);
  grid->addWidget(OptionFrame("冷却方式", cool.options, page, 2), 1, 1);
  grid->addWidget(OptionFrame("参照哪个销售对象的标准进行设计?", market.options, page, 3), 2, 0, 1, 2);

  auto* rated = new QWidget(page);
  auto* g = new QGridLayout(rated);
  g->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  QLineEdit* model = Box("TxtType", "电机型号", Filter::EnterMovesOn, rated);
  model->setMaximumWidth(170);  // a free text, longer than a number
  PutRow(g, row++, 0, "电机型号", model, "", rated);
  PutRow(g, row++, 0, "电源电压  U =", Box("TxtU", "电压", Filter::Decimal, rated), "伏特", rated);
  PutRow(g, row++, 0, "电源频率  f =", Box("Txtf", "频率", Filter::Decimal, rated), "赫兹（Hz）", rated);
  QLineEdit* p = Box("Txtp", "极数", Filter::Integer, rated);
  PutRow(g, row++, 0, "电机极数  p =", p, "", rated);
  qobject_cast<QLabel*>(g->itemAtPosition(row - 1, 0)->widget())->setToolTip(Q("应输入偶数"));
  PutRow(g, row++, 0, "额定点指标", Box("TxtP2", "输出功率", Filter::Decimal, rated), "", rated);
  PutRow(g, row++, 0, "规定效率  η=", Box("TxtEff", "规定效率", Filter::Decimal, rated), "%", rated);
  PutRow(g, row++, 0, "功率因数Cosφ=", Box("TxtCosn", "功率因数", Filter::Decimal, rated), "", rated);
  qobject_cast<QLabel*>(g->itemAtPosition(row - 1, 0)->widget())->setToolTip(Q("一个小于1的无名数"));
  PutRow(g, row++, 0, "用户编号", Box("TxtNo", "编号", Filter::Decimal, rated), "", rated);
  // The voltage-drop fallback is bound but not shown.
  QLineEdit* ke = Box("TxtKe", "压降系数", Filter::Decimal, rated);
  ke->setToolTip(Q("一个小于1的无名数,如果不在0.8-0.97之间则使用默认值"));
  ke->hide();
  grid->addWidget(rated, 0, 2, 3, 1, Qt::AlignTop);

  auto* note = new QPlainTextEdit(page);
  note->setObjectName("Text1");
  note->setFont(SongTi12());
  note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  note->setFixedHeight(70);
  controls_["Text1"] = note;
  Bind(note, Kind::Text, "注释");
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
      {"|◀", &FrmShuju::First}, {"◀", &FrmShuju::Previous}};
  for (const auto& [text, action] : arrows) {
    auto* b = new QToolButton(navigator);
    b->setText(Q(text));
    connect(b, &QToolButton::clicked, this, [this, action = action, b] {
      CallCore(b->text().toStdString(), [&] { (this->*action)(); });
    });
    nav->addWidget(b);
  }
  nav->addWidget(new QLabel(QStringLiteral("Data1"), navigator), 1, Qt::AlignCenter);
  const std::pair<const char*, void (FrmShuju::*)()> arrowsOn[] = {
      {"▶", &FrmShuju::Next}, {"▶|", &FrmShuju::Last}};
  for (const auto& [text, action] : arrowsOn) {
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
  QLineEdit* d1 = Box("TxtD1", "定子直径", Filter::Decimal, stator);
  QLineEdit* d1x = Box("TxtD1x", "X向尺寸", Filter::Decimal, stator);
  QLineEdit* d1y = Box("TxtD1y", "Y向尺寸", Filter::Decimal, stator);
  PutRow(sg, 0, 0, "定子直径 D1=", d1, kCm, stator);
  PutRow(sg, 1, 0, "X向尺寸 D1x=", d1x, kCm, stator);
  PutRow(sg, 2, 0, "Y向尺寸 D1y=", d1y, kCm, stator);
  PutRow(sg, 3, 0, "定子内径Di1=", Box("TxtDi1", "定子内径", Filter::Decimal, stator), kCm, stator);
  RecordCheckBox* flats = Check("ChkCao", "小槽", "削扁方向为小槽", false, stator);
  flats->setToolTip(Q("如果削扁方向为小槽，请打钩"));
  sg->addWidget(flats, 4, 0, 1, 3);
  auto* red = new QLabel(Q("   如 D1x,D1y值为0,则系统认为是圆形,D1x=D1,D1y=D1"), stator);
  red->setStyleSheet("color: red");
  red->setWordWrap(true);
  sg->addWidget(red, 5, 0, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::Lamination, stator), 0, 3, 6, 1);
  // Every change of D1, typed or from a shown record, is copied into D1x and D1y.
  connect(d1, &QLineEdit::textChanged, this, [d1x, d1y](const QString& t) {
    d1x->setText(t);
    d1y->setText(t);
  });
  grid->addWidget(stator, 0, 0);

  QGroupBox* key = Frame("关键元素", page);
  auto* kg = new QGridLayout(key);
  Rows(kg, 0, 0, key,
       {{"气隙宽度   g =", "Txtg", "气隙宽度", kCm, Filter::Decimal},
        {"转子内径 Di2 =", "TxtDi2", "转子内径", kCm, Filter::Decimal},
        {"定子槽数  S1 =", "TxtS1", "定子槽数", "槽", Filter::Integer},
        {"转子槽数  S2 =", "TxtS2", "转子槽数", "槽", Filter::Integer},
        {"定子叠厚  L1 =", "TxtL1", "定子叠厚", kCm, Filter::Decimal},
        {"转子叠厚  L2 =", "TxtL2", "转子叠厚", kCm, Filter::Decimal}});
  QLineEdit* grade = Box("Txtcl", "冲片材料", Filter::EnterMovesOn, key);
  grade->setMaximumWidth(120);
  PutRow(kg, 6, 0, "请选择冲片材料", grade, "", key);
  QLineEdit* kfe = Box("TxtPianYa", "kfe", Filter::Decimal, key);
  kfe->setToolTip(Q("0.92~0.95之间，质量越差，数值越小。"));
  PutRow(kg, 7, 0, "冲片叠压系数", kfe, ".92<X<.95", key);
  QLineEdit* tan = Box("TxtCxishu", "电容损耗角正切", Filter::Decimal, key);
  tan->setToolTip(Q("0~0.3之间，如果为零则默认"));
  PutRow(kg, 8, 0, "电容损耗角正切", tan, "0<X<=0.3", key);
  QLineEdit* rho = Box("TxtTong", "绕组电阻率", Filter::Decimal, key);
  rho->setToolTip(Q("2~3之间，如果为零则默认2.17"));
  PutRow(kg, 9, 0, "绕组导体电阻率", rho, kResistivityUnit, key);
  kg->addWidget(Check("Check1", "高温处理", "冲片冲裁后经过高温退火处理", true, key), 10, 0, 1, 3);
  kg->setRowStretch(11, 1);
  grid->addWidget(key, 0, 1, 2, 1);

  QGroupBox* ring = Frame("转子端环尺寸", page);
  auto* rg = new QGridLayout(ring);
  Rows(rg, 0, 0, ring,
       {{"端环内径  Dri =", "TxtDri", "端环内径", kCm, Filter::Decimal},
        {"端环外径  Dre =", "TxtDre", "端环外径", kCm, Filter::Decimal},
        {"端环厚度  lr  =", "Txtlr", "端环厚度", kCm, Filter::Decimal},
        {"端环宽度  hr  =", "Txthr", "端环宽度", kCm, Filter::Decimal},
        {"斜槽宽度  SK  =", "TxtSK", "斜槽宽度", kCm, Filter::Decimal}});
  QLineEdit* al = Box("TxtAl", "转子铝电阻率", Filter::Decimal, ring);
  al->setToolTip(Q("2~9之间，如果为零则默认4.34"));
  PutRow(rg, 5, 0, "转子铝电阻率", al, kResistivityUnit, ring);
  rg->addWidget(new QLabel(Q("    一般端环两端一致，如不一致，可取其平均值。"), ring), 6, 0, 1, 4);
  rg->addWidget(new SlotSketch(SlotSketch::Kind::EndRing, ring), 0, 3, 6, 1);
  grid->addWidget(ring, 1, 0);
}

void FrmShuju::BuildPageSlots(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QGroupBox* stator = Frame("定子槽", page);
  auto* sg = new QGridLayout(stator);
  OptionGroup& sShape = Options("Lblding", "定子槽", kStatorSlotShapes, stator);
  sg->addWidget(sShape.options[0], 0, 0, 1, 3);
  sg->addWidget(sShape.options[1], 0, 3, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::StatorPear, stator), 1, 0, 1, 3);
  sg->addWidget(new SlotSketch(SlotSketch::Kind::StatorFlat, stator), 1, 3, 1, 3);
  const std::pair<const char*, const char*> statorBoxes[] = {
      {"TxtW10", "w10"}, {"TxtW11", "w11"}, {"TxtR13", "r13"}, {"TxtW13", "w13"},
      {"Txtd10", "d10"}, {"Txtd11", "d11"}, {"Txtd14", "d14"}};
  const char* statorCaptions[] = {"W10 =", "W11 =", "R13 =", "W13 =", "d10 =", "d11 =", "d14 ="};
  for (int i = 0; i < 7; ++i)
    PutRow(sg, 2 + i % 4, (i / 4) * 3, statorCaptions[i],
           Box(statorBoxes[i].first, statorBoxes[i].second, Filter::Decimal, stator), "", stator);
  sg->addWidget(new QLabel(Q("单位：厘米(cm)"), stator), 6, 3, 1, 3);
  grid->addWidget(stator, 0, 0);

  QGroupBox* rotor = Frame("转子槽", page);
  auto* rg = new QGridLayout(rotor);
  OptionGroup& rShape = Options("Lblzhuan", "转子槽", kRotorSlotShapes, rotor);
  const SlotSketch::Kind sketches[] = {SlotSketch::Kind::RotorPear, SlotSketch::Kind::RotorFlat,
                                       SlotSketch::Kind::RotorRound};
  const std::vector<std::vector<std::tuple<const char*, const char*, const char*>>> sets{
      {{"TxtW20lx", "w20lx", "W20="}, {"Txtr21lx", "r21lx", "r21="}, {"Txtr23lx", "r23lx", "r23="},
       {"Txtd20lx", "d20lx", "d20="}, {"Txtd24lx", "d24lx", "d24="}},
      {{"TxtW20pd", "w20pd", "W20="}, {"TxtW21pd", "w21pd", "W21="}, {"TxtW23pd", "w23pd", "W23="},
       {"Txtd20pd", "d20pd", "d20="}, {"Txtd21pd", "d21pd", "d21="}, {"Txtd24pd", "d24pd", "d24="}},
      {{"TxtW20yx", "w20yx", "W20="}, {"Txtd20yx", "d20yx", "d20="}, {"Txtr21yx", "r21yx", "r21="}}};
  for (int s = 0; s < 3; ++s) {
    rg->addWidget(rShape.options[static_cast<std::size_t>(s)], 0, s * 2, 1, 2);
    rg->addWidget(new SlotSketch(sketches[s], rotor), 1, s * 2, 1, 2);
    int row = 2;
    for (const auto& [control, column, caption] : sets[static_cast<std::size_t>(s)]) {
      rg->addWidget(new QLabel(Q(caption), rotor), row, s * 2, Qt::AlignRight);
      rg->addWidget(Box(control, column, Filter::Decimal, rotor), row++, s * 2 + 1);
    }
  }
  rg->setRowStretch(8, 1);
  grid->addWidget(rotor, 0, 1);
}

void FrmShuju::BuildPageWinding(QWidget* page) {
  auto* grid = new QGridLayout(page);

  QGroupBox* rated = Frame("定额计算的指标点为", page);
  auto* rt = new QGridLayout(rated);
  OptionGroup& basis = Options("LblEding", "额定点", kRatedPointBases, rated);
  for (std::size_t i = 0; i < basis.options.size(); ++i)
    rt->addWidget(basis.options[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
  basis.options[0]->setChecked(true);  // "输出功率" is selected when the window is made
  auto* value = new QHBoxLayout;
  value->addWidget(new QLabel(Q("额定值为"), rated));
  value->addWidget(Box("Txt2n", "额定值", Filter::None, rated));
  // The unit follows the basis, as in the winding window ("13 W" for an input current of 13 A
  // would misread the stored design).
  ratedUnit_ = new QLabel(QStringLiteral("W"), rated);
  ratedUnit_->setObjectName(QStringLiteral("Label15"));
  value->addWidget(ratedUnit_);
  value->addStretch(1);
  rt->addLayout(value, 2, 0, 1, 2);
  grid->addWidget(rated, 0, 0);

  QGroupBox* caps = Frame("电容参数", page);
  auto* cg = new QGridLayout(caps);
  Rows(cg, 0, 0, caps,
       {{"起动电容值(uf)", "TxtC2", "起动电容", "", Filter::None},
        {"运转电容值(uf)", "TxtC1", "运转电容", "", Filter::None}});
  grid->addWidget(caps, 1, 0);

  QGroupBox* loss = Frame("可根据空载功率调整输入", page);
  auto* lg = new QGridLayout(loss);
  PutRow(lg, 0, 0, "机械损耗及风耗", Box("TxtPfw", "风耗", Filter::Decimal, loss), "W", loss);
  grid->addWidget(loss, 2, 0);

  QGroupBox* prices = Frame("材料价格(元/kg)", page);
  auto* pg = new QGridLayout(prices);
  Rows(pg, 0, 0, prices,
       {{"冲片", "TxtJAP", "冲片价格", "", Filter::None},
        {"漆包线", "TxtJAQ", "漆包线价格", "", Filter::None},
        {"转子铝", "TxtJAZ", "转子铝价格", "", Filter::None}});
  QGroupBox* winding = Frame("同心绕组型式", page);
  auto* wg = new QGridLayout(winding);
  OptionGroup& type = Options("LblXing", "绕组型式", kWindingTypes, winding);
  for (std::size_t i = 0; i < type.options.size(); ++i)
    wg->addWidget(type.options[i], static_cast<int>(i), 0, 1, 2);
  QLineEdit* master = Box("Txtmaster", "主线个数", Filter::None, winding);
  QLineEdit* vice = Box("Txtvice", "付线个数", Filter::None, winding);
  PutRow(wg, 3, 0, "主绕组每极线圈个数", master, "", winding);
  PutRow(wg, 4, 0, "付绕组每极线圈个数", vice, "", winding);
  grid->addWidget(winding, 0, 1, 2, 1);
  grid->addWidget(prices, 2, 1, 2, 1);

  QGroupBox* limits = Frame("约束条件", page);
  auto* lmg = new QVBoxLayout(limits);
  QGroupBox* ratedLimits = Frame("额定点性能", limits);
  auto* rl = new QGridLayout(ratedLimits);
  rl->addWidget(new QLabel(Q("额定点应达到如下性能指标："), ratedLimits), 0, 0, 1, 3);
  Rows(rl, 1, 0, ratedLimits,
       {{"效率大于", "TxtEffn", "效率大于", "%", Filter::None},
        {"功因大于", "Text2", "功因大于", "", Filter::None},
        {"热负荷小于", "TxtAJmax", "热负荷小于", "", Filter::None},
        {"转速大于", "TxtNn", "转速大于", "", Filter::None}});
  lmg->addWidget(ratedLimits);
  QGroupBox* start = Frame("起动与过载性能", limits);
  auto* st = new QGridLayout(start);
  Rows(st, 0, 0, start,
       {{"起动电流小于", "TxtIst", "起动电流小于", "A", Filter::None},
        {"起动转矩倍数大于", "TxtTst", "起动转矩倍数", "倍", Filter::None},
        {"最大转矩倍数大于", "TxtTmax", "最大转矩倍数", "倍", Filter::None}});
  lmg->addWidget(start);
  QGroupBox* other = Frame("其他选项", limits);
  auto* ot = new QGridLayout(other);
  Rows(ot, 0, 0, other,
       {{"最高槽满率小于", "TxtCaoman", "槽满率小于", "%", Filter::None},
        {"最高电流密度小于", "TxtJm", "电流密度小于", "A/mm", Filter::None},
        {"运转电容端电压小于", "TxtUc0", "电容端电压小于", "V", Filter::None}});
  lmg->addWidget(other);
  grid->addWidget(limits, 0, 2, 5, 1);
  grid->setRowStretch(4, 1);

  // A coil count shows as many turns boxes; hidden boxes keep their values.
  auto showTurns = [](std::vector<QLineEdit*>& boxes, const QString& count) {
    const double n = ReadNumber(S(count));
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setVisible(n >= static_cast<double>(i + 1));
  };
  connect(master, &QLineEdit::textChanged, this, [this, showTurns](const QString& t) { showTurns(mainTurns_, t); });
  connect(vice, &QLineEdit::textChanged, this, [this, showTurns](const QString& t) { showTurns(auxTurns_, t); });
}

void FrmShuju::BuildPageSheet(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto turns = [this, page](const char* title, const char* wire, const char* wireColumn,
                            const char* box, const char* column, std::vector<QLineEdit*>& boxes) {
    QGroupBox* frame = Frame(title, page);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(Q("线径"), frame));
    row->addWidget(Box(wire, wireColumn, Filter::None, frame));
    row->addWidget(new QLabel(QStringLiteral("mm"), frame));
    row->addSpacing(12);
    row->addWidget(new QLabel(Q("匝数"), frame));
    for (int i = 1; i <= 10; ++i) {
      QLineEdit* e = Box(std::string(box) + "(" + std::to_string(i) + ")",
                         std::string(column) + std::to_string(i), Filter::None, frame);
      e->setMinimumWidth(46);
      e->setMaximumWidth(46);
      boxes.push_back(e);
      e->hide();
      row->addWidget(e);
    }
    row->addStretch(1);
    return frame;
  };
  layout->addWidget(turns("主绕组参数（匝数从大圈到小圈依此分布）", "Txtdm", "Dm", "TxtNm", "Nm", mainTurns_));
  layout->addWidget(turns("付绕组参数（匝数从大圈到小圈依此分布）", "TxtDa", "Da", "TxtNa", "Na", auxTurns_));

  auto* sheet = new SheetBox(page);
  sheet->setObjectName("TxtQDan");
  sheet->setFont(ReportFont());
  sheet->setLineWrapMode(QPlainTextEdit::NoWrap);
  sheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sheet->setMinimumSize(820, 330);
  controls_["TxtQDan"] = sheet;
  Bind(sheet, Kind::Text, "设计计算单");
  layout->addWidget(sheet, 1);
}

// --- the record set ------------------------------------------------------------------------

bool FrmShuju::OpenTable() {
  // The file and the table are made, and brought up to every column, when they are not.
  DesignDatabase store(path_, busyTimeoutMs_);
  const RecordStoreResult ready = store.UpgradeTable();
  connection_ = std::make_unique<DesignDatabaseConnection>(path_, busyTimeoutMs_);
  QString failure;
  if (!ready.ok) {
    failure = QString::fromStdString(ready.message);
  } else if (!connection_->Open()) {
    const QSqlError e = connection_->Db().lastError();
    failure = FaultText(FaultOf(e), path_, e);
  } else {
    model_ = new QSqlTableModel(nullptr, connection_->Db());
    model_->setTable(Q(kRecordTable));
    model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    keySection_ = model_->fieldIndex(Q(kRecordKeyColumn));
    if (keySection_ >= 0) model_->setSort(keySection_, Qt::AscendingOrder);
    if (keySection_ < 0 || !model_->select()) {
      const QSqlError e = model_->lastError();
      failure = FaultText(FaultOf(e), path_, e);
      delete model_;
      model_ = nullptr;
    }
  }
  if (!model_) {
    Ask((S(failure) + "\n数据管理器无法打开设计数据库。").c_str(), MsgIcon::Exclamation, MsgButtons::Ok);
    return false;
  }
  FetchAll();

  mapper_ = new QDataWidgetMapper;
  mapper_->setModel(model_);
  mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
  for (Binding& b : bindings_) {
    b.section = model_->fieldIndex(QString::fromStdString(b.column));
    if (b.section < 0) continue;
    switch (b.kind) {
      case Kind::Text:
        mapper_->addMapping(b.widget, b.section,
                            qobject_cast<SheetBox*>(b.widget)         ? "sheet"
                            : qobject_cast<QPlainTextEdit*>(b.widget) ? "plainText"
                                                                      : "text");
        break;
      case Kind::Code: mapper_->addMapping(b.widget, b.section, "code"); break;
      case Kind::Check: mapper_->addMapping(b.widget, b.section, "record"); break;
    }
  }
  // The key filters see a key before the mapper's own handling of Enter and Esc.
  for (const auto& [widget, filter] : filters_) widget->installEventFilter(this);
  return true;
}

void FrmShuju::FetchAll() {
  while (model_->canFetchMore()) model_->fetchMore();
}

qlonglong FrmShuju::KeyOfRow(int row) const {
  return model_->data(model_->index(row, keySection_)).toLongLong();
}

int FrmShuju::RowOfKey(qlonglong key) const {
  for (int row = 0; row < model_->rowCount(); ++row)
    if (KeyOfRow(row) == key) return row;
  return -1;
}

int FrmShuju::RecordCount() const {
  if (!model_) return 0;
  return model_->rowCount() - (newRow_ >= 0 ? 1 : 0);
}

int FrmShuju::Position() const {
  if (!mapper_) return -1;
  const int row = mapper_->currentIndex();
  if (row < 0 || row == newRow_ || row >= model_->rowCount()) return -1;
  return row;
}

void FrmShuju::ShowRow(int row) {
  if (row >= 0) {
    mapper_->setCurrentIndex(row);
  } else {
    // No current record: the boxes are emptied, nothing is bound to them.
    if (mapper_) mapper_->setCurrentIndex(-1);
    for (const Binding& b : bindings_) SetShownValue(b, {});
  }
  Reposition();
}

void FrmShuju::Reposition() {
  const int count = RecordCount();
  if (model_) {
    lblzo_->setText(Q("记录总数为：") + QString::number(count));
    lblno_->setText(Q("现在为第") + QString::number(Position() + 1) + Q("笔记录"));
  }
  for (const char* name : {"Cmd1(0)", "Cmd1(1)", "Cmd1(2)", "Cmd1(3)", "Cmd1(5)", "Command1"})
    buttons_.at(name)->setEnabled(count > 0);
}

void FrmShuju::StartNewRecord() {
  const int row = model_->rowCount();
  if (!model_->insertRow(row)) return;
  newRow_ = row;
  mapper_->setCurrentIndex(row);
  Reposition();
}

QString FrmShuju::ShownValue(const Binding& b) const {
  if (auto* e = qobject_cast<QLineEdit*>(b.widget)) return e->text();
  if (auto* t = qobject_cast<SheetBox*>(b.widget)) return t->sheet();
  if (auto* t = qobject_cast<QPlainTextEdit*>(b.widget)) return t->toPlainText();
  if (auto* c = qobject_cast<CodeLabel*>(b.widget)) return c->code();
  if (auto* k = qobject_cast<RecordCheckBox*>(b.widget)) return k->isChecked() ? "1" : "0";
  return {};
}

void FrmShuju::SetShownValue(const Binding& b, const QString& value) {
  if (auto* e = qobject_cast<QLineEdit*>(b.widget)) e->setText(value);
  else if (auto* t = qobject_cast<SheetBox*>(b.widget)) t->setSheet(value);
  else if (auto* t = qobject_cast<QPlainTextEdit*>(b.widget)) t->setPlainText(value);
  else if (auto* c = qobject_cast<CodeLabel*>(b.widget)) c->setCode(value);
  else if (auto* k = qobject_cast<RecordCheckBox*>(b.widget)) k->setChecked(value == "1");
}

bool FrmShuju::HasUnsavedEdits() const {
  if (!mapper_) return false;
  const int row = mapper_->currentIndex();
  if (row < 0 || row >= model_->rowCount()) return false;
  for (const Binding& b : bindings_) {
    if (b.section < 0) continue;
    const QVariant stored = model_->data(model_->index(row, b.section), Qt::EditRole);
    const QString shown = ShownValue(b);
    switch (b.kind) {
      case Kind::Text:
        if (shown != (stored.isNull() ? QString() : stored.toString())) return true;
        break;
      case Kind::Check:
        if ((shown == "1") != RecordOn(stored)) return true;
        break;
      case Kind::Code: {
        // " 2" as the record writer stores it and "2" from a click are the same code.
        const QString a = shown.trimmed();
        const QString b2 = stored.isNull() ? QString() : stored.toString().trimmed();
        if (a.isEmpty() != b2.isEmpty()) return true;
        if (!a.isEmpty() && ReadNumber(S(a)) != ReadNumber(S(b2))) return true;
        break;
      }
    }
  }
  return false;
}

MsgResult FrmShuju::Ask(const char* text, MsgIcon icon, MsgButtons buttons) {
  ++ownBoxes_;
  const MsgResult r = ctx_.host.Message(text, kProgramTitle, icon, buttons);
  --ownBoxes_;
  return r;
}

bool FrmShuju::Validate() {
  if (!HasUnsavedEdits()) return true;
  if (Ask(kChangeQuestion, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) return SaveEdits();
  DropEdits();
  return true;
}

bool FrmShuju::SaveEdits() {
  const bool wasNew = newRow_ >= 0;
  const qlonglong key = wasNew ? -1 : KeyOfRow(mapper_->currentIndex());
  std::vector<QString> shown;
  for (const Binding& b : bindings_) shown.push_back(ShownValue(b));
  const int row = mapper_->currentIndex();
  mapper_->submit();
  // One row changed: one statement, which SQLite runs as one transaction.
  if (!model_->submitAll()) {
    const QSqlError e = model_->lastError();
    // The view forgets the refused change; the boxes keep it, so that it is still an edit.
    model_->revertAll();
    newRow_ = -1;
    if (wasNew)
      StartNewRecord();
    else
      mapper_->setCurrentIndex(row);
    for (std::size_t i = 0; i < bindings_.size(); ++i) SetShownValue(bindings_[i], shown[i]);
    Ask((S(FaultText(FaultOf(e), path_, e)) + "\n记录没有保存，修改还在窗口中。").c_str(),
        MsgIcon::Exclamation, MsgButtons::Ok);
    return false;
  }
  newRow_ = -1;
  FetchAll();
  ShowRow(wasNew ? model_->rowCount() - 1 : RowOfKey(key));
  return true;
}

void FrmShuju::DropEdits() {
  const bool wasNew = newRow_ >= 0;
  model_->revertAll();
  newRow_ = -1;
  if (wasNew) {
    ShowRow(-1);
  } else {
    mapper_->revert();
    Reposition();
  }
}

void FrmShuju::RefreshIfStoredMeanwhile() {
  if (!model_ || HasUnsavedEdits()) return;
  QSqlDatabase db = connection_->Db();
  QSqlQuery count(db);
  if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuoteIdentifier(Q(kRecordTable)))) ||
      !count.next() || count.value(0).toInt() == RecordCount())
    return;
  count.finish();
  const int row = Position();
  const qlonglong key = row >= 0 ? KeyOfRow(row) : -1;
  model_->revertAll();
  newRow_ = -1;
  if (!model_->select()) return;
  FetchAll();
  const int again = RowOfKey(key);
  ShowRow(again >= 0 ? again : (model_->rowCount() > 0 ? 0 : -1));
}

void FrmShuju::Activate() {
  if (!model_) {
    Ask(kEmptyTableMessage, MsgIcon::None, MsgButtons::Ok);
    Reposition();
    return;
  }
  RefreshIfStoredMeanwhile();
  if (RecordCount() == 0) {
    Ask(kEmptyTableMessage, MsgIcon::None, MsgButtons::Ok);
    if (newRow_ < 0) StartNewRecord();
    return;
  }
  FetchAll();  // the count is complete; the current record stays
  Reposition();
}

void FrmShuju::Move(int direction) {
  if (!model_ || !Validate()) return;
  const int count = RecordCount();
  if (count == 0) {
    if (newRow_ < 0) ShowRow(-1);
    return;
  }
  const int current = std::max(Position(), 0);
  int row = 0;
  switch (direction) {
    case 0: row = 0; break;
    case 1: row = std::max(current - 1, 0); break;  // passing the beginning: the first
    case 2: row = std::min(current + 1, count - 1); break;  // passing the end: the last
    default: row = count - 1; break;
  }
  ShowRow(row);
}

void FrmShuju::First() { Move(0); }
void FrmShuju::Previous() { Move(1); }
void FrmShuju::Next() { Move(2); }
void FrmShuju::Last() { Move(3); }

void FrmShuju::Delete() {
  if (!model_ || RecordCount() == 0 || Position() < 0) return;
  if (Ask(kDeleteQuestion, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return;
  model_->revertAll();
  if (!model_->removeRow(Position()) || !model_->submitAll()) {
    const QSqlError e = model_->lastError();
    model_->revertAll();
    Ask((S(FaultText(FaultOf(e), path_, e)) + "\n记录没有删除。").c_str(), MsgIcon::Exclamation,
        MsgButtons::Ok);
    mapper_->revert();
    return;
  }
  FetchAll();
  ShowRow(model_->rowCount() - 1);
}

void FrmShuju::Recalculate() {
  if (RecordCount() == 0) return;
  // The record takes the grade's current name when the designer confirms the change question.
  auto* grade = qobject_cast<QLineEdit*>(controls_.at("Txtcl"));
  const std::string updated = UpdatedGradeName(S(grade->text()));
  if (updated != S(grade->text())) grade->setText(QString::fromStdString(updated));
  const StoredDesign shown = ShownRecord();
  QPointer<FrmShuju> self(this);
  // The wizard is discarded with all its fields and made afresh: its window too, before the form
  // it shows goes.
  if (discardWizardWindow) discardWizardWindow();
  ReloadStoredDesign(ctx_, shown);
  if (self) close();
}

// --- option groups ---------------------------------------------------------------------------

void FrmShuju::ClickOption(OptionGroup& group, int code) {
  if (QAbstractButton* b = group.buttons->button(code)) b->setChecked(true);
  group.label->setCode(QString::number(code));
  EnableSlotBoxes(group.column, code);
  if (group.column == "额定点" && ratedUnit_ && code >= 1 &&
      code <= static_cast<int>(kRatedPointUnits.size()))
    ratedUnit_->setText(Q(kRatedPointUnits[static_cast<std::size_t>(code - 1)]));
}

void FrmShuju::ApplyCode(OptionGroup& group) {
  const QString text = group.label->code().trimmed();
  if (text.isEmpty()) {
    group.buttons->setExclusive(false);
    for (QRadioButton* o : group.options) o->setChecked(false);
    group.buttons->setExclusive(true);
    return;
  }
  // A code outside the group, however large, is ignored like any unknown code.
  const int code = CodeInGroup(S(text), group.options.size());
  if (code == 0) return;
  if (group.buttons->checkedId() != code) ClickOption(group, code);
}

void FrmShuju::EnableSlotBoxes(const std::string& column, int code) {
  const std::vector<SlotShapeBoxes>& shapes = SlotShapes();
  for (const SlotShapeBoxes& shape : shapes) {
    if (shape.column != column) continue;
    for (const char* box : shape.usable) {
      QWidget* w = controls_.at(box);
      const bool on = shape.code == code;
      w->setEnabled(on);
      QPalette palette = w->palette();
      palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
      w->setPalette(palette);
    }
  }
}

// --- the shown record ------------------------------------------------------------------------

StoredDesign FrmShuju::ShownRecord() const {
  StoredDesign shown;
  for (const Binding& b : bindings_) shown.values[b.column] = Field(b.column);
  return shown;
}

std::string FrmShuju::Field(const std::string& column) const {
  for (const auto& g : groups_) {
    if (g->column != column) continue;
    const int code = g->buttons->checkedId();
    return code > 0 ? std::to_string(code) : std::string();
  }
  for (const Binding& b : bindings_)
    if (b.column == column) return S(ShownValue(b));
  return {};
}

std::string FrmShuju::BoxText(const std::string& control) const {
  auto it = controls_.find(control);
  if (it == controls_.end()) return {};
  if (auto* e = qobject_cast<QLineEdit*>(it->second)) return S(e->text());
  if (auto* t = qobject_cast<SheetBox*>(it->second)) return S(t->sheet());
  if (auto* t = qobject_cast<QPlainTextEdit*>(it->second)) return S(t->toPlainText());
  return {};
}

bool FrmShuju::OptionSelected(const std::string& option) const {
  auto it = controls_.find(option);
  auto* radio = it == controls_.end() ? nullptr : qobject_cast<QRadioButton*>(it->second);
  return radio && radio->isChecked();
}

// --- events ----------------------------------------------------------------------------------

void FrmShuju::showEvent(QShowEvent* event) {
  CentreOnScreenOnce(*this, placed_);
  QWidget::showEvent(event);
}

void FrmShuju::closeEvent(QCloseEvent* event) {
  if (!closing_ && model_) {
    if (!Validate()) {
      event->ignore();
      return;
    }
  }
  closing_ = true;
  event->accept();
}

bool FrmShuju::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* box = qobject_cast<QLineEdit*>(watched);
  auto it = box ? filters_.find(box) : filters_.end();
  if (it == filters_.end()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char32_t ch = 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ch = kKeyEnter;
  else if (key->key() == Qt::Key_Backspace) ch = kKeyBackspace;
  else if (!key->text().isEmpty() && key->text()[0].isPrint()) ch = key->text().toUcs4().value(0);
  else return false;

  KeyDecision d;
  switch (it->second) {
    case Filter::Decimal: d = FilterDecimalKey(S(box->text()), ch); break;
    case Filter::Integer: d = FilterIntegerKey(S(box->text()), ch); break;
    case Filter::EnterMovesOn: d = {true, ch == kKeyEnter}; break;
    case Filter::None: return false;
  }
  if (d.sendTab && box->hasFocus()) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &tab);
  }
  if (ch == kKeyEnter) return true;  // Enter never edits a box
  return !d.accept;
}

}  // namespace veltrano

#include "frm_shuju.moc"
