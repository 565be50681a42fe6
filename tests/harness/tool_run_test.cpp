// design-run --tool: each tool headless from the command line, with the inputs and figures of
// the tools' own tests (tests/tools_core, where each figure is derived by hand), and the refusal
// of a wrong command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace veltrano {
namespace {

struct ToolOutput {
  int status = -1;
  std::vector<std::string> lines;
};

ToolOutput DesignRunTool(const std::vector<std::string>& args) {
  std::string command = std::string("'") + VELTRANO_DESIGN_RUN + "' --tool";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " 2>/dev/null";
  ToolOutput r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

bool Has(const ToolOutput& r, const std::string& line) {
  for (const std::string& l : r.lines)
    if (l == line) return true;
  return false;
}

const std::vector<std::string> kLamination{"TxtS1=24", "TxtDi1=6",  "Txtp=4",  "TxtD1=11",
                                           "Txtg=0.025", "TxtS2=30", "TxtDi2=2"};
// The tool and its options, then the worked lamination's boxes, then `more` (which may replace
// one of them).
std::vector<std::string> With(std::vector<std::string> tool, std::vector<std::string> more = {}) {
  tool.insert(tool.end(), kLamination.begin(), kLamination.end());
  tool.insert(tool.end(), more.begin(), more.end());
  return tool;
}

TEST(ToolRun, EachToolPrintsItsBoxesAndMessages) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> expected;  // lines that must be printed
    std::vector<std::string> absent;    // lines that must not (nor any that begins so)
  } cases[] = {
      {With({"lamination", "stator=flat", "rotor=round"}),
       {"TxtW10 = 0.2", "Txtd10 = 0.07", "Txtd11 = 0.09", "TxtW11 = 0.37", "Txtd14 = 1.47",
        "TxtW13 = 0.75", "TxtW20yx = 0.08", "Txtd20yx = 0.09", "Txtr21yx = 0.12"},
       {"message = 数据不合理，请先调整！"}},
      {With({"lamination"}, {"Txtg=0.31"}),
       {"message = g输入数据错误或没有输入，请重新输入", "title = 气隙尺寸输入错误", "TxtW10 = "},
       {}},
      {With({"lamination-handover", "stator=flat", "rotor=round"}),
       {"FrmInData.TxtW13 = 0.75", "FrmInData.Txtr21yx = 0.12", "FrmInData.TxtD1 = 11"},
       {"message = 数据不合理，请先调整！"}},
      {With({"lamination-handover"}),
       {"TxtR13 = 0.34", "Txtr23lx = 0.03",
        "message = 数据不合理，请先调整！转子槽r23应不小于0.05cm，现在为0.03", "title = Veltrano"},
       {"FrmInData.Txtr23lx = 0.03", "FrmInData.TxtR13 = 0.34", "FrmInData.TxtD1 = 11"}},
      {{"end-ring", "TxtDi1=6", "Txtg=0.03", "TxtS2=26", "Txtd20lx=0.09", "Txtr21lx=0.2",
        "Txtd24lx=0.6", "Txtr23lx=0.1"},
       {"TxtSK = 0.72", "TxtDre = 5.83", "TxtDri = 2.77", "Txthr = 1.43", "Txtlr = 0.34"},
       {}},
      {{"end-ring"}, {"TxtSK = ", "message = 没有相关参数，无法设计。", "title = Veltrano"}, {}},
      {{"end-ring", "source=lamination", "rotor=round", "TxtDi1=6", "Txtg=0.025", "TxtS2=30",
        "Txtd20yx=0.09", "Txtr21yx=0.12"},
       {"TxtSK = 0.62", "Txthr = 0.5"},  // a = 0.09 + 2·0.12 + 0.025
       {}},
      {{"skew", "Txtp=4", "TxtDi1=6", "TxtS1=24", "class=A", "law=sine", "--answer", "3"},
       {"TxtSK = 0.856", "Lblvcmax = 11", "--- sk.tmp ---", "        高次谐波强度表"},
       {}},
      // class B, one coil of 5 slots over a pole pitch of 6 (the others cancelled): the third
      // harmonic at sin(3·75°)/(3·sin 75°)
      {{"skew", "Txtp=4", "TxtDi1=6", "TxtS1=24", "law=turns", "--answer", "20"},
       {"TxtSK = 3.141", "Lblvcmax = 3", "Lblhvmax = -.244016960263"},
       {}},
      {{"slot-fill", "TxtW11=0.6", "TxtR13=0.3", "Txtd14=1.2", "TxtZa=40", "TxtDm=0.9"},
       {"TxtLv = 42.89"}, {}},
      {{"slot-fill", "TxtW11=0.6", "TxtR13=0.3", "Txtd14=1.2", "TxtZa=40"},
       {"message =     根数、外径、槽满率只能留一空格。"}, {}},
      {{"wire", "TxtDm1=1"}, {"TxtDm2 =  .7071"}, {}},
      {{"wire", "image=3", "TxtDm3=1", "Text2=2"}, {"Text1 = 0.7071"}, {}},
      {{"unbalance", "Text1(0)=1", "Text1(1)=100", "Text1(2)=3000"}, {"Text1(3) = 0.20055000"}, {}},
      {{"unbalance", "Text1(0)=1", "Text1(1)=100"},
       {"message = 转速(r/min) 输入错误或没有输入，请重新输入", "title = 错误"}, {}},
  };
  for (const Case& c : cases) {
    const ToolOutput r = DesignRunTool(c.args);
    const std::string what = c.args.front() + " " + c.args.back();
    ASSERT_EQ(r.status, 0) << what;
    for (const std::string& line : c.expected) EXPECT_TRUE(Has(r, line)) << what << ": " << line;
    for (const std::string& line : c.absent)
      for (const std::string& l : r.lines) EXPECT_FALSE(l.starts_with(line)) << what << ": " << l;
  }
}

TEST(ToolRun, RefusedHandOverWritesNoWizardBox) {
  // "确 定", then "试算绕组": a refused hand-over writes nothing into the wizard, whether "确 定"
  // refused the dimensions (a rotor slot bottom cut to 0 cm; an outer diameter that is no number,
  // with every slot box filled by hand) or the hand-over refuses a proposal below its least
  // size; an accepted one (round rotor: no rotor test) copies all.
  const std::vector<std::string> lamination{"TxtS1=24", "TxtDi1=6.6", "Txtp=4",   "TxtD1=11",
                                            "TxtD1x=11", "Txtg=0.025", "TxtS2=30", "TxtDi2=1.7"};
  const std::vector<std::string> slots{"TxtW10=0.2",   "Txtd10=0.07",   "Txtd11=0.09",
                                       "TxtW11=0.4",   "Txtd14=1",      "TxtR13=0.3",
                                       "TxtW20lx=0.08", "Txtd20lx=0.09", "Txtr21lx=0.15",
                                       "Txtd24lx=0.8", "Txtr23lx=0.1"};
  const auto run = [&](const std::string& rotor, std::vector<std::string> more) {
    std::vector<std::string> args{"lamination-handover", "stator=pear", "rotor=" + rotor};
    args.insert(args.end(), lamination.begin(), lamination.end());
    args.insert(args.end(), more.begin(), more.end());
    return DesignRunTool(args);
  };
  const auto wizardLines = [](const ToolOutput& r) {
    int n = 0;
    for (const std::string& l : r.lines) n += l.starts_with("FrmInData.");
    return n;
  };
  struct Case {
    ToolOutput run;
    std::string message;  // the hand-over's (after the same one of "确 定" where it refused)
  } refused[] = {
      {run("pear", {}),
       "message = 转子内径Di2太小，转子槽底处容不下转子齿和转子槽（建议的转子槽r23为0cm，应大于0），现在为1.7，请重新输入"},
      {run("pear", {"TxtDi2=2"}), "message = 数据不合理，请先调整！转子槽r23应不小于0.05cm，现在为0.02"},
      {run("pear", [&] {
         std::vector<std::string> more = slots;
         more.push_back("TxtD1=abc");
         return more;
       }()),
       "message = 定子外径D1应为一个数，现在为abc，请重新输入"},
  };
  for (const Case& c : refused) {
    ASSERT_EQ(c.run.status, 0);
    EXPECT_TRUE(Has(c.run, c.message)) << c.message;
    EXPECT_EQ(wizardLines(c.run), 0) << c.message;
  }

  const ToolOutput accepted = run("round", {});
  ASSERT_EQ(accepted.status, 0);
  for (const std::string& l : accepted.lines) EXPECT_FALSE(l.starts_with("message = ")) << l;
  for (const char* line : {"FrmInData.TxtDi1 = 6.6", "FrmInData.TxtDi2 = 1.7", "FrmInData.TxtD1x = 11"})
    EXPECT_TRUE(Has(accepted, line)) << line;
}

TEST(ToolRun, BoxLinesAreSortedAndOnePerBox) {
  const ToolOutput r = DesignRunTool({"skew", "Txtp=4", "TxtDi1=6", "TxtS1=24", "--answer", "2"});
  ASSERT_EQ(r.status, 0);
  std::vector<std::string> boxes;
  for (const std::string& l : r.lines) {
    if (l.starts_with("message = ") || l.starts_with("--- ")) break;
    boxes.push_back(l.substr(0, l.find(" = ")));
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{"Lblhvmax", "Lblvcmax", "Text1", "TxtDi1", "TxtS1",
                                             "TxtSK", "Txtp"}));
}

TEST(ToolRun, RefusesAWrongCommandLine) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"nosuchtool"}, {"wire", "image=5"}, {"skew", "class=equal"},
        {"unbalance", "TxtNone=1"}, {"lamination", "TxtS1"}, {"skew", "--answer"}})
    EXPECT_EQ(DesignRunTool(args).status, 2) << (args.empty() ? "" : args.front());
}

}  // namespace
}  // namespace veltrano
