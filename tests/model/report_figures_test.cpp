// The figures of the sheet and the panels: cut towards minus infinity, never rounded, in the
// precision they are printed in; a line whose figure cannot be formed is left out.
#include "model/report_figures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace veltrano {
namespace {

struct FigureCase {
  const char* what;
  Single (*figure)(Single);
  Single in;
  Single printed;
};

Single ThreeDecimals(Single x) { return Cut3(x); }
Single MainAt20C(Single r) { return Cut(double(r) * 250.0 / 310.0, 1000.0, 1000.0); }
Single BarDensity(Single j) { return Cut(j, 10.0, 1000.0); }  // A/cm2 held, A/mm2 printed

TEST(ReportFigures, CutNotRounded) {
  const FigureCase cases[] = {
      {"effective turns", ThreeDecimals, 123.4567f, 123.456f},
      {"negative figure towards minus infinity", ThreeDecimals, -0.0004f, -0.001f},
      {"starting torque 94.6704 kgf cm", TorqueNm, 94.6704f, 9.277f},
      {"efficiency in per cent", Percent, 0.7125f, 71.2f},
      {"angle +0.5 rad", Degrees, 0.5f, 28.6f},
      {"angle -0.5 rad", Degrees, -0.5f, -28.7f},
      {"main resistance at 20 degC", MainAt20C, 31.0f, 25.0f},
      {"bar current density", BarDensity, 356.78f, 3.567f},
  };
  for (const FigureCase& c : cases) EXPECT_EQ(c.figure(c.in), c.printed) << c.what;
  EXPECT_EQ(Cut3(Double{2206.3539}), 2206.353);  // a Double figure stays a Double
}

TEST(ReportFigures, ALineWhoseFigureCannotBeFormedIsLeftOut) {
  std::vector<std::string> printed;
  const PrintSink out = [&](std::initializer_list<PrintItem> items) {
    printed.push_back(std::get<std::string>(*items.begin()));
  };
  Line([&] { out({"first"}); });
  Line([&] { out({"unformed", Semi, Cut(FLT_MAX, 1000.0, 1.0)}); });  // beyond a Single
  Line([&] { out({"third"}); });
  EXPECT_EQ(printed, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
}  // namespace veltrano
