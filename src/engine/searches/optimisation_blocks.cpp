/*
 * Writes the optimisation's texts into zhu.tmp and fu.tmp, printing through PrintSink closures
 * that are each bound to one sheet channel. The result writers and the cancelled-run writer close
 * every file, open their own and close all again. The failure block only prints to the zhu channel
 * as it stands. WriteOptimisationResult first rebuilds the auxiliary coil list and slot room from
 * the state, then prints the constraints head and one of two result forms, and returns the winding
 * in the shape the window's boxes take it. The quick design block reuses the capacitor-run main
 * and auxiliary parts with the state's own figures.
 */
#include "engine/searches/optimisation_blocks.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/forms/forms.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/coil_layout.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// The last lines of the blocks: where the program's version and its manual are found (the
// program has no web site; "信息" shows the version and date, "帮助主题" and F1 the manual).
constexpr const char* kUpdatesLine = "    本程序的版本见“信息”，使用手册见“帮助主题”（F1）。";
constexpr const char* kThanksLine = "    感谢您使用本程序进行电机设计。";

// The closure holds ctx by reference, so it must not outlive the context; each call prints its
// items on the bound channel at that moment.
PrintSink ToChannel(DesignContext& ctx, int channel) {
  return [&ctx, channel](std::initializer_list<PrintItem> items) {
    ctx.sheet.Print(channel, items);
  };
}

// Lines of text into zhu.tmp, one print statement each ("" an empty line).
void PrintToZhu(DesignContext& ctx, std::span<const char* const> lines) {
  // A line whose first character is the terminator is printed with no items, giving an empty line
  // rather than an empty string item.
  for (const char* line : lines) {
    if (*line)
      ctx.sheet.Print(kZhuChannel, {line});
    else
      ctx.sheet.Print(kZhuChannel, {});
  }
}

// The main winding of the step: effective and total turns, resistance at 20 degC and copper.
void PrintMainFigures(const DesignState& s, const PrintSink& out) {
  Line([&] {
    out({"    每极计算有效匝数", Semi, Cut(s.Wm, 1000.0, 1000.0), Comma, "每极总匝数", Semi, s.Nm});
  });
  Line([&] {
    // resistance brought back from working temperature to 20 degC
    const Single r20 = Cut(double(s.Rm1) * 250.0 / 310.0, 1000.0, 1000.0);
    out({"    20度时估算电阻Rm1=", Semi, r20, Comma, "主绕组铜线重量(Kg)Gmcu=", Semi,
         Cut(s.Gmcu, 1000.0, 1000.0)});
  });
}

// The main part of the capacitor-run and quick-design blocks after their heads: the wire, the
// coil list and the figures.
void PrintCapacitorRunMain(const DesignState& s, const PrintSink& zhu) {
  Line([&] { zhu({"主绕组直径", Semi, s.Dm, Semi, "mm", Semi, "(可根据电流密度适当调整)"}); });
  zhu({"    主绕组分布如下，可适当调整(保持每极计算有效匝数不变)"});
  zhu({s.DistM + "    "});
  zhu({});
  PrintMainFigures(s, zhu);
}

// The auxiliary part of the capacitor-run and quick-design blocks.
void PrintCapacitorRunAux(Single da, Single a, Single ra1, Double gcu, Single c,
                          const DesignState& s, const PrintSink& out) {
  Line([&] { out({}); });
  Line([&] { out({"付绕组直径da=", Semi, Cut(da, 100.0, 100.0), Semi, "mm", Semi, "(可根据电流密度适当调整)"}); });
  Line([&] { out({s.DistA + "    "}); });
  Line([&] { out({s.RoomA + "    "}); });
  Line([&] { out({}); });
  Line([&] {
    // 25/31 is the same temperature factor as 250/310 in PrintMainFigures, so both resistances are
    // printed at 20 degC.
    out({"    有效匝比a=", Semi, Cut(a, 1000.0, 1000.0), Comma, "付绕组电阻Ra1=", Semi,
         Cut(double(ra1) * 25.0 / 31.0, 1000.0, 1000.0)});
  });
  Line([&] { out({}); });
  Line([&] { out({"铜重Gcu=", Semi, Cut3(gcu), Semi, "Kg", Comma, "运转电容C=", Semi, c, Semi, "uf"}); });
  Line([&] { out({}); });
  Line([&] { out({kThanksLine}); });
}

// The constraints as read ("2,5" as 2.5), the head of both result forms.
void PrintConstraints(const WindingInput& w, OptimisationForm form, const PrintSink& out) {
  // Each box is read as typed text through NumberText, so the head shows the limits the user
  // entered, not the Single values the sweep compared against.
  const auto box = [&](const char* name) { return NumberText(w.Text(name)); };
  out({});
  out({"**************************性能指标要求**************************"});
  out({});
  out({"  效率大于", Semi, box(WindingField("MinEff")), Semi, "%", Semi, "  功率因数大于", Semi,
       box(WindingField("MinCos"))});
  out({"    转速大于", Semi, box(WindingField("MinSpeed")), Semi, "  热负荷小于", Semi,
       box(WindingField("MaxAJ"))});
  out({"    最大转矩Tmax大于", Semi, box(WindingField("MinTmax")), Semi, "倍"});
  out({"    起动电流小于", Semi, box(WindingField("MaxIst")), Semi, "A", Semi,
       "  起动转矩倍数大于", Semi, box(WindingField("MinTst")), Semi, "倍"});
  // The capacitor line follows the form: C2 for capacitor-start, nothing for resistance-start, C1
  // for capacitor-run, and both C1 and C2 for two-value.
  switch (form) {
    case OptimisationForm::CapacitorStart:
      out({"    起动电容", Semi, box(WindingField("C2"))});
      break;
    case OptimisationForm::ResistanceStart: break;
    case OptimisationForm::CapacitorRun:
      out({"    运转电容", Semi, box(WindingField("C1"))});
      break;
    case OptimisationForm::TwoValue:
      out({"    运转电容", Semi, box(WindingField("C1")), Semi, "  起动电容", Semi,
           box(WindingField("C2"))});
      break;
  }
  // The run capacitor's voltage limit is printed only for the forms that run on both windings.
  if (!IsStartTypeForm(form))
    out({"    运转电容最高端电压", Semi, box(WindingField("MaxUc"))});
  out({});
  out({"**************************优化设计结果**************************"});
  out({});
}

// The result's coil list and slot room, formed from the coil turns it left in NaCoil and its
// wire.
void FormResultTexts(DesignState& s, Single da) {
  s.DistA.clear();
  // DistA is rebuilt over every position of the main winding's Ymax, so the list matches NaCoil as
  // the passed candidate left it.
  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const Single y = PositionY(s.Ymax, k);
    AppendCoilToList(s.DistA, y, CoilValue(s.NaCoil, PositionIndex(y)));
  }
  const Single kept = s.Da;
  // Da is swapped to the result's wire only for FormAuxSlotRoom, so that RoomA uses that wire; it
  // is restored afterwards so the state keeps the value the candidate loop set.
  s.Da = da;
  FormAuxSlotRoom(s, s.Aslot, true, false);
  s.Da = kept;
}

}  // namespace

void WriteOptimisationFailureBlock(DesignContext& ctx) {
  static constexpr const char* kLines[] = {
      "",
      "************************优化设计结果************************",
      "",
      "真遗憾，优化设计没有结果。约束条件可能太高了！建议您尝试以下操作：",
      "",
      "    1、更改电容值，一般可以适当加大。",
      "    2、降低额定输出功率。",
      "    3、降低指标要求，甚至可以将白底色的文本框设置为零。",
      "    4、降低指标要求，可以将电机工作时热负荷适当加大。",
      "    5、增加定转子叠厚。",
      "",
      kUpdatesLine};
  PrintToZhu(ctx, kLines);
}

void WriteOptimisationCancelledBlock(DesignContext& ctx) {
  static constexpr const char* kLines[] = {
      "",
      "************************优化设计结果************************",
      "",
      "优化计算已被取消，取消前还没有找到符合约束条件的绕组，所以没有结果。",
      "",
      "    如需结果，请重新开始优化计算，并等到计算完毕。"};
  // Closing everything first means zhu.tmp is opened afresh, which replaces the no-result block
  // the sweep started with.
  ctx.sheet.CloseAll();
  ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
  PrintToZhu(ctx, kLines);
  ctx.sheet.CloseAll();
}

OptimisedWinding WriteOptimisationResult(DesignContext& ctx, OptimisationForm form,
                                         const OptimisationResult& r) {
  DesignState& s = ctx.state;
  // This must come before any printing, because both forms print DistA and RoomA.
  FormResultTexts(s, r.da);
  const WindingInput& w = EnsureWindingInput(ctx);
  const PrintSink zhu = ToChannel(ctx, kZhuChannel);
  const PrintSink fu = ToChannel(ctx, kFuChannel);

  ctx.sheet.CloseAll();
  ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
  PrintConstraints(w, form, zhu);
  if (IsStartTypeForm(form)) {
    zhu({"这是能达到要求的绕组成本最低的方案,您可能需要适当调整槽满率。"});
    zhu({});
    Line([&] { zhu({"主绕组直径", Semi, s.Dm, Semi, "mm"}); });
    zhu({"    主绕组分布如下，可适当调整(保持每极有效匝数不变)"});
    zhu({s.DistM + "    "});
    PrintMainFigures(s, zhu);
    zhu({});
    Line([&] {
      zhu({"付绕组直径da=", Semi, r.da, Semi, "mm", Semi, "    可适当调整,注意保持电阻及有效匝比a不变"});
    });
    zhu({s.DistA + "    "});
    zhu({s.RoomA + "    "});
    Line([&] {
      zhu({"    有效匝比a=", Semi, Cut(r.a, 1000.0, 1000.0), Comma, "付绕组电阻Ra1=", Semi,
           Cut(double(r.ra1) * 25.0 / 31.0, 1000.0, 1000.0)});
    });
    zhu({});
    Line([&] {
      if (form == OptimisationForm::CapacitorStart)
        zhu({"    总铜重Gcu=", Semi, Cut3(r.gcu), Semi, "Kg", Comma, "起动电容C=", Semi, r.c, Semi,
             "uf"});
      else
        zhu({"    总铜重Gcu=", Semi, Cut3(r.gcu), Semi, "Kg"});
    });
    // In the start-type form the whole auxiliary winding is in zhu.tmp, so fu.tmp gets only the
    // closing lines.
    ctx.sheet.OpenOutput(kFuChannel, kFuFile);
    fu({});
    fu({kThanksLine});
    fu({kUpdatesLine});
  } else {
    zhu({"这是能达到要求的绕组成本最低的方案,您可能需要适当调整槽满率，以及重新校验性能值。"});
    zhu({});
    PrintCapacitorRunMain(s, zhu);
    // In the capacitor-run form the auxiliary part, including the thanks line, goes into fu.tmp
    // instead.
    ctx.sheet.OpenOutput(kFuChannel, kFuFile);
    PrintCapacitorRunAux(r.da, r.a, r.ra1, r.gcu, r.c, s, fu);
  }
  ctx.sheet.CloseAll();

  OptimisedWinding wound;
  wound.any = true;
  wound.dm = s.Dm;
  // The capacitor-run form prints da through Cut(da, 100, 100), while the start-type form prints
  // it unchanged, so the returned wire matches what the block shows.
  wound.da = IsStartTypeForm(form) ? r.da : Cut(r.da, 100.0, 100.0);
  // The arrays hold kMaxCoilsPerPole entries; positions beyond that count are not returned. For
  // example, 12 positions with ten boxes yields boxes = 10.
  wound.boxes = std::min(PositionCount(s.Ymax), kMaxCoilsPerPole);
  for (int k = 0; k < wound.boxes; ++k) {
    // k = 0 is the outermost position, which fills box 1 on both pages.
    const int idx = PositionIndex(PositionY(s.Ymax, k));
    wound.main[static_cast<std::size_t>(k)] = CoilValue(s.NmCoil, idx);
    wound.aux[static_cast<std::size_t>(k)] = CoilValue(s.NaCoil, idx);
  }
  return wound;
}

void WriteQuickDesignResultBlock(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const PrintSink zhu = ToChannel(ctx, kZhuChannel);
  const PrintSink fu = ToChannel(ctx, kFuChannel);
  ctx.sheet.CloseAll();
  ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
  zhu({});
  zhu({});
  zhu({"************************快速自动设计结果************************"});
  zhu({});
  PrintCapacitorRunMain(s, zhu);
  ctx.sheet.OpenOutput(kFuChannel, kFuFile);
  // There is no pending result here, so the state's own Da, a, Ra1, Gcu and C are printed. DistA
  // and RoomA are also printed as the checks left them, since FormResultTexts is not called.
  PrintCapacitorRunAux(s.Da, s.a, s.Ra1, s.Gcu, s.C, s, fu);
  ctx.sheet.CloseAll();
}

}  // namespace veltrano
