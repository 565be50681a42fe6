// A model point worked independently by hand: a 250 W capacitor-run motor's circuit
// coefficients, supply, losses and winding data, plus the rotor geometry needed for the bar and
// end-ring currents. Its figures at s = 0.05 and the formula chain that gives them stand in
// circuit_model_test.cpp. Shared by the model tests and the model benchmark.
#pragma once
#include "model/design_state.h"

namespace veltrano::test {

// Everything but the branch coefficients that a test may vary (R2Half ... Xc).
inline void LoadWorkedSupplyAndWindings(DesignState& st) {
  st.U = 220;
  st.f = 50;
  st.p = 4;
  st.PFe = 15;
  st.Ps = 5;
  st.PFeS = 20;
  st.Pfw = 10;
  st.Am = 0.19635f;
  st.Aa = 0.1f;
  st.Nm = 234;
  st.Wm = 210;  // effective turns per pole, by which R2 is referred to the main winding
  st.Na = 300;
  st.Di1 = 7;
  st.S2 = 30;
  st.As2 = 0.3f;
  st.AR = 1.2f;
}

// The whole point: R2 = 8, X22 = 100, Kx = 0.95, X1 = 5, Rm1 = 10, a = 1.2, Ra1 = 15, Rc = 10,
// Xc = -300; the branch coefficients formed from them as the magnetic circuit forms them:
// R2Half = 0.5 Kx^2 R2 = 3.61, R2X = R2/X22 = 0.08, XmHalf = 0.5 Kx X22 = 47.5,
// X2Half = 0.5 Kx X1 = 2.375.
inline void LoadWorkedModelPoint(DesignState& st) {
  st.R2Half = 3.61f;
  st.R2X = 0.08f;
  st.XmHalf = 47.5f;
  st.X2Half = 2.375f;
  st.X1 = 5;
  st.R2 = 8;
  st.Rm1 = 10;
  st.a = 1.2f;
  st.Ra1 = 15;
  st.Rc = 10;
  st.Xc = -300;
  LoadWorkedSupplyAndWindings(st);
}

}  // namespace veltrano::test
