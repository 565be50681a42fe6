#include "engine/aux_winding_block.h"
#include <gtest/gtest.h>
#include <cstdio>
#include "main_winding_fixture.h"
namespace veltrano {
namespace {
class AuxBlockProbe : public test::MainWindingFixture {};
TEST_F(AuxBlockProbe, Dump) {
  Load("yl-4p-550w-cn");
  W().Click("CmdZhuXS");
  W().ChoosePage(WindingInput::kPageAux);
  W().Click("CmdFuXS");
  const DesignState& s = ctx.state;
  std::printf("Gfe %.9g Gfe1 %.9g Gfe2 %.9g Gal %.9g Gmcu %.9g Dm %.9g Wm %.9g\n", s.Gfe, s.Gfe1, s.Gfe2, s.Gal, s.Gmcu, s.Dm, s.Wm);
  std::printf("S1 %d p %d L1 %.9g Dav %.9g Aslot %.9g Rho %.9g Ymax %.9g f %d\n", s.S1, s.p, s.L1, s.Dav, s.Aslot, s.Rho, s.Ymax, s.f);
  for (int i=0;i<(int)s.NmCoil.size();++i) if (s.NmCoil[i]) std::printf("NmCoil[%d]=%g\n", i, s.NmCoil[i]);
  std::printf("Da %.9g Na %d Wa %.9g a %.9g Span %.9g Lava %.9g Ra1 %.9g Gacu %.17g Gcu %.17g C %.9g\n", s.Da, s.Na, s.Wa, s.a, s.Span, s.Lava, s.Ra1, s.Gacu, s.Gcu, s.C);
  std::printf("Bt1 %.9g Bc1 %.9g Bt2 %.9g Bc2 %.9g Bg %.9g\n", s.Bt1, s.Bc1, s.Bt2, s.Bc2, s.Bg);
  std::string t = ctx.sheet.ReadWhole("fu.tmp");
  std::FILE* f = std::fopen("/tmp/auxprobe/fu.txt", "wb"); std::fwrite(t.data(),1,t.size(),f); std::fclose(f);
  std::string pt = ctx.auxPanel.Text();
  f = std::fopen("/tmp/auxprobe/panel.txt", "wb"); std::fwrite(pt.data(),1,pt.size(),f); std::fclose(f);
  std::printf("msgs %zu\n", host.messages.size());
}
}
}
