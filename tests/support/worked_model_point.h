// The model point "V2" of the worked-values page: a 250 W capacitor-run motor's circuit
// coefficients, supply, losses and winding data, plus the rotor geometry needed for the bar and
// end-ring currents. Shared by the model tests and the model benchmark.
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
// Xc = -300.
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
