// design-run --tool NAME [OPTION=VALUE ...] [BOX=TEXT ...] [--answer TEXT ...]
//
// Opens the tool's window headless with its initial texts, puts each TEXT into the BOX of that
// name (the boxes as the window names them, for example TxtS1=24), selects the options, presses
// the tool's compute button and prints what the window shows afterwards. Input boxes are
// answered by the --answer texts in order, and cancelled once they run out; message boxes are
// answered OK.
//
// Tools and options (the first value is the default):
//   lamination            stator=pear|flat  rotor=pear|flat|round  opening=open|closed;
//                         presses "确 定"
//   lamination-handover   the same, then "试算绕组"; also prints the wizard's boxes it wrote
//                         as "FrmInData.BOX = text"
//   end-ring              source=wizard|lamination  rotor=pear|flat|round; the boxes are those
//                         of the source window (TxtDi1, Txtg, TxtS2 and the rotor slot's
//                         depths), the button the source's gather button
//   skew                  class=A|B (default B)  law=sine|turns (turns: coil by coil)
//   slot-fill             shape=pear|flat; presses "计算(&J)"
//   wire                  image=1|2|3|4, the picture clicked
//   unbalance             presses "计  算"
//
// Output (UTF-8, LF line ends): "BOX = text" for every box of the window (texts of the boxes and
// lists, captions of the result labels), sorted by name in byte order (a line break inside a
// text is written "\n", a carriage return "\r", a backslash "\\"); then "message = text" and
// "title = text" for each message box in the order shown (the program's title where the box
// has none of its own). The skew tool adds "--- sk.tmp ---" and the table as read back from
// its scratch file.
#include "tool_run.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/forms/forms.h"
#include "fake_host.h"
#include "model/context.h"
#include "temp_dir.h"
#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools/core/skew.h"
#include "tools/core/slot_fill.h"
#include "tools/core/tool_forms.h"
#include "tools/core/unbalance.h"
#include "tools/core/wire_size.h"

namespace veltrano {
namespace {

// Input boxes take the given answers in order and are cancelled when they run out.
class ToolHost : public test::FakeHost {
 public:
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, int x, int y) override {
    if (inputAnswers.empty()) {
      inputs.push_back({prompt, title, defaultText});
      return {};
    }
    return FakeHost::InputBox(prompt, title, defaultText, x, y);
  }
};

// An option of the command line: its name, its values and the control each value selects
// ("" for a value that is no option of a form).
struct OptionDef {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;  // first = default
};

const OptionDef kStator{"stator", {{"pear", "OptDinglx"}, {"flat", "OptDingpd"}}};
const OptionDef kRotor{"rotor", {{"pear", "OptZhuanlx"}, {"flat", "OptZhuanpd"}, {"round", "OptZhuanyx"}}};
const OptionDef kOpening{"opening", {{"open", "OptKai"}, {"closed", "OptBi"}}};
const OptionDef kSource{
    "source",
    {{"wizard", EndRingControl("FromWinding")}, {"lamination", EndRingControl("FromLamination")}}};
const OptionDef kClass{"class", {{"B", "OptBL"}, {"A", "OptAL"}}};
const OptionDef kLaw{"law", {{"sine", "Option1"}, {"turns", "Option2"}}};
const OptionDef kShape{"shape", {{"pear", "OptDinglx"}, {"flat", "OptDingpd"}}};
const OptionDef kImage{"image",
                       {{"1", WireSizeControl("LeftToRight")},
                        {"2", WireSizeControl("RightToLeft")},
                        {"3", WireSizeControl("TwoIntoOne")},
                        {"4", WireSizeControl("OneIntoTwo")}}};

struct ToolDef {
  std::string name;
  WindowId window;
  std::vector<const OptionDef*> options;
};
const std::vector<ToolDef> kTools{
    {"lamination", WindowId::Sheet, {&kStator, &kRotor, &kOpening}},
    {"lamination-handover", WindowId::Sheet, {&kStator, &kRotor, &kOpening}},
    {"end-ring", WindowId::Duan, {&kSource, &kRotor}},
    {"skew", WindowId::SK, {&kClass, &kLaw}},
    {"slot-fill", WindowId::Cao, {&kShape}},
    {"wire", WindowId::Dm, {&kImage}},
    {"unbalance", WindowId::PingHeng, {}},
};

struct Command {
  const ToolDef* tool = nullptr;
  std::map<std::string, std::string> options;  // option name -> control
  std::vector<std::pair<std::string, std::string>> boxes;
  std::deque<std::string> answers;
};

std::optional<Command> Parse(const std::vector<std::string>& args, std::ostream& err) {
  Command c;
  if (args.empty()) {
    err << "design-run --tool: name a tool\n";
    return std::nullopt;
  }
  for (const ToolDef& t : kTools)
    if (t.name == args[0]) c.tool = &t;
  if (!c.tool) {
    err << "design-run --tool: no tool " << args[0] << '\n';
    return std::nullopt;
  }
  for (const OptionDef* o : c.tool->options) c.options[o->name] = o->values.front().second;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--answer") {
      if (i + 1 >= args.size()) {
        err << "design-run --tool: --answer needs a text\n";
        return std::nullopt;
      }
      c.answers.push_back(args[++i]);
      continue;
    }
    const auto eq = a.find('=');
    if (eq == std::string::npos || eq == 0) {
      err << "design-run --tool: expected OPTION=VALUE or BOX=TEXT: " << a << '\n';
      return std::nullopt;
    }
    const std::string key = a.substr(0, eq), value = a.substr(eq + 1);
    const auto option = std::find_if(c.tool->options.begin(), c.tool->options.end(),
                                     [&](const OptionDef* o) { return o->name == key; });
    if (option == c.tool->options.end()) {
      c.boxes.emplace_back(key, value);
      continue;
    }
    const auto v = std::find_if((*option)->values.begin(), (*option)->values.end(),
                                [&](const auto& p) { return p.first == value; });
    if (v == (*option)->values.end()) {
      err << "design-run --tool: " << key << " takes no value " << value << '\n';
      return std::nullopt;
    }
    c.options[key] = v->second;
  }
  return c;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += "\\n";
    else if (ch == '\r') out += "\\r";
    else if (ch == '\\') out += "\\\\";
    else out += ch;
  }
  return out;
}

// "BOX = text" of every box, list and label of a form, under an optional prefix.
void ListBoxes(const Form& form, const std::string& prefix, const std::set<std::string>& only,
               std::vector<std::string>& lines) {
  for (const std::string& name : form.Order()) {
    if (!only.empty() && !only.count(name)) continue;
    const Control& c = form.Get(name);
    if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox)
      lines.push_back(prefix + name + " = " + Escaped(c.text));
    else if (c.kind == ControlKind::Label)
      lines.push_back(prefix + name + " = " + Escaped(c.caption));
  }
}

bool PutBoxes(Form& form, const Command& c, std::ostream& err) {
  for (const auto& [box, text] : c.boxes) {
    if (!form.Has(box) || (form.Get(box).kind != ControlKind::TextBox &&
                           form.Get(box).kind != ControlKind::ComboBox)) {
      err << "design-run --tool: the window has no box " << box << '\n';
      return false;
    }
    form.SetText(box, text);
  }
  return true;
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<Command> c = Parse(args, err);
  if (!c) return 2;
  test::TempDir dir;
  ToolHost host;
  host.inputAnswers = c->answers;
  DesignContext ctx(host, dir.path());
  ToolForms tools(ctx);
  Form& form = EnsureToolForm(tools, c->tool->window);
  const std::string& name = c->tool->name;
  std::vector<std::string> lines;

  if (name == "end-ring") {
    const bool fromWizard = c->options.at("source") == EndRingControl("FromWinding");
    Form& source = fromWizard ? static_cast<Form&>(EnsureDesignInput(ctx))
                              : static_cast<Form&>(EnsureLaminationForm(tools));
    if (!PutBoxes(source, *c, err)) return 2;
    source.Select(c->options.at("rotor"));
    form.Click(c->options.at("source"));
  } else {
    if (!PutBoxes(form, *c, err)) return 2;
    for (const auto& [option, control] : c->options)
      if (name != "wire") form.Select(control);
    if (name == "lamination" || name == "lamination-handover")
      form.Click(LaminationControl("Confirm"));
    if (name == "skew") form.Click(SkewControl("Confirm"));
    if (name == "slot-fill") form.Click(SlotFillControl("Compute"));
    if (name == "wire") form.Click(c->options.at("image"));
    if (name == "unbalance") form.Click(UnbalanceControl("Compute"));
    if (name == "lamination-handover") {
      // the wizard's boxes that the hand-over writes, its own behaviours included
      std::set<std::string> written;
      DesignInput& wizard = EnsureDesignInput(ctx);
      wizard.onUpdate = [&](const std::string& control) {
        if (!control.empty() && wizard.Get(control).kind == ControlKind::TextBox)
          written.insert(control);
      };
      form.Click(LaminationControl("HandOver"));
      wizard.onUpdate = nullptr;
      if (!written.empty()) ListBoxes(wizard, "FrmInData.", written, lines);
    }
  }

  ListBoxes(form, "", {}, lines);
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) out << line << '\n';
  for (const test::FakeHost::MessageCall& m : host.messages) {
    out << "message = " << Escaped(m.text) << '\n';
    out << "title = " << (m.title.empty() ? kProgramTitle : m.title) << '\n';
  }
  if (name == "skew") {
    out << "--- sk.tmp ---\n" << form.Text("Text1");
    const std::string& table = form.Text("Text1");
    if (!table.empty() && table.back() != '\n') out << '\n';
  }
  out.flush();
  return 0;
}

}  // namespace veltrano
