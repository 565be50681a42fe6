// The program-wide design state: every design variable through which the calculations hand
// their results to each other. One instance lives in the design context for the whole run;
// every variable starts at 0 (texts empty, flags false) and keeps its last value until a
// calculation writes it again, within one motor. When the input intake accepts a motor, every
// result goes back to its start value (ClearResults), so that nothing of an earlier motor
// reaches the next one.
//
// The variables are listed once, in VT_DESIGN_STATE_VARIABLES, so that the harness and the
// tests can walk them by name. Units follow each entry. A calculation that needs a variable of
// its own (used by it alone) declares it locally instead.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/types.h"

namespace veltrano {

using Flag = bool;
using Text = std::string;
// Coil arrays, indexed by CInt(10 * half-span); sized by the procedure that fills them.
using SingleArray = std::vector<Single>;
// Best coil turns of the identical-windings optimisation, index 1 ... 10 (0 unused).
using IntegerArray11 = std::array<Integer, 11>;

// X(type, name) for every variable; the comment after each gives unit and meaning. The list
// is made of three parts by what happens to a variable when the input intake accepts a motor:
// the report flags belong to the report pane and stay; the intake's own variables (the inputs
// as numbers and what it derives from them) hold the accepted motor; every result of the
// calculations goes back to its start value (ClearResults), as right after start-up.
#define VT_DESIGN_STATE_VARIABLES(X)                                                            \
  VT_DESIGN_STATE_REPORT_FLAGS(X)                                                               \
  VT_DESIGN_STATE_INTAKE_VARIABLES(X)                                                           \
  VT_DESIGN_STATE_RESULT_VARIABLES(X)

#define VT_DESIGN_STATE_REPORT_FLAGS(X)                                                         \
  X(Flag, RTxtChanged)     /* report pane text changed since opened or saved */                 \
  X(Flag, RTxtHasFile)     /* report pane text has a file to save to */

#define VT_DESIGN_STATE_INTAKE_VARIABLES(X)                                                     \
  /* inputs held as numbers */                                                                  \
  X(Text, MotorModel)      /* motor model, "(型号未定)" when none was typed */                  \
  X(Integer, U)            /* V, supply voltage */                                              \
  X(Integer, f)            /* Hz, supply frequency */                                           \
  X(Integer, p)            /* number of poles */                                                \
  X(Single, P2n)           /* W, rated output power */                                          \
  X(Single, Effn)          /* specified efficiency as a fraction */                             \
  X(Single, CosPhi)        /* specified power factor */                                         \
  X(Single, Di1)           /* cm, stator bore */                                                \
  X(Single, g)             /* cm, air gap */                                                    \
  X(Single, L1)            /* cm, stator stack length */                                        \
  X(Single, L2)            /* cm, rotor stack length */                                         \
  X(Integer, S1)           /* stator slots */                                                   \
  X(Integer, S2)           /* rotor slots */                                                    \
  X(Single, SK)            /* cm, rotor skew as an arc on the rotor surface */                  \
  X(Single, W10)           /* cm, stator slot opening width */                                  \
  X(Single, W11)           /* cm, stator slot width at the top of the body */                   \
  X(Single, d10)           /* cm, stator slot opening height */                                 \
  X(Single, d11)           /* cm, stator wedge-zone height */                                   \
  X(Single, W20)           /* cm, rotor slot opening width of the selected shape */             \
  X(Single, W21)           /* cm, rotor slot upper width (2 R21 for pear and round) */          \
  X(Single, d20)           /* cm, rotor slot opening height of the selected shape */            \
  /* derived geometry, masses, resistivities, steel loss figure */                              \
  X(Single, D1ef)          /* cm, effective stator outer diameter */                            \
  X(Single, D2)            /* cm, rotor outer diameter */                                       \
  X(Single, Tau)           /* cm, pole pitch */                                                 \
  X(Single, t1)            /* cm, stator slot pitch */                                          \
  X(Single, t2)            /* cm, rotor slot pitch */                                           \
  X(Single, Ht1)           /* cm, stator tooth height */                                        \
  X(Single, Hc1)           /* cm, stator yoke height */                                         \
  X(Single, Lc1)           /* cm, stator yoke flux path per pole */                             \
  X(Single, Wt1)           /* cm, stator tooth width */                                         \
  X(Single, Ht2)           /* cm, rotor tooth height */                                         \
  X(Single, Hc2)           /* cm, rotor yoke height */                                          \
  X(Single, Lc2)           /* cm, rotor yoke flux path per pole */                              \
  X(Single, Wt2)           /* cm, rotor tooth width */                                          \
  X(Single, As2)           /* cm2, rotor bar cross-section */                                   \
  X(Single, DR)            /* cm, mean end-ring diameter */                                     \
  X(Single, KR)            /* end-ring factor of the rotor resistance */                        \
  X(Single, AR)            /* cm2, end-ring cross-section */                                    \
  X(Single, LamLx1)        /* lower-slot permeance of a pear stator slot */                     \
  X(Single, LamPd1)        /* lower-slot permeance of a flat-bottom stator slot */              \
  X(Single, LamLx2)        /* lower-slot permeance of a pear rotor slot */                      \
  X(Single, LamPd2)        /* permeance of a flat rotor slot below its opening */               \
  X(Single, Ap)            /* cm2, pole area */                                                 \
  X(Single, GapEf)         /* cm, effective air gap */                                          \
  X(Single, Dav)           /* cm, diameter for end-turn length and end leakage */               \
  X(Single, Aslot)         /* mm2, stator slot area available to conductors */                  \
  X(Single, Gfe)           /* g, steel of the square lamination blank */                        \
  X(Single, Gfe1)          /* g, stator lamination net mass */                                  \
  X(Single, Gfe2)          /* g, rotor lamination net mass */                                   \
  X(Single, Gal)           /* g, rotor aluminium mass */                                        \
  X(Single, Rho)           /* 1e-6 ohm cm, winding resistivity in use */                        \
  X(Single, Rho2)          /* 1e-6 ohm cm, cage term of the rotor resistance */                 \
  X(Single, KLoss)         /* loss figure of the steel grade after annealing */                 \
  /* input intake and derived geometry: further inputs and lower-slot terms */                 \
  X(Single, D1)            /* cm, stator outer diameter */                                      \
  X(Single, D1x)           /* cm, outer size across the flats in X (D1 when none) */            \
  X(Single, D1y)           /* cm, outer size across the flats in Y (D1 when none) */            \
  X(Single, Di2)           /* cm, rotor inner diameter (a third of the typed one for 2 poles) */ \
  X(Single, R13)           /* cm, bottom radius of a pear stator slot */                        \
  X(Single, W13)           /* cm, stator slot bottom width (2 R13 for a pear slot) */           \
  X(Single, d14)           /* cm, stator slot body height */                                    \
  X(Single, R21)           /* cm, upper arc radius of a pear or round rotor slot */             \
  X(Single, R23)           /* cm, lower arc radius of a pear rotor slot */                      \
  X(Single, W23)           /* cm, rotor slot bottom width (2 R23 for a pear slot) */            \
  X(Single, d21)           /* cm, rotor slot wedge height (R21 for a pear slot) */              \
  X(Single, d24)           /* cm, rotor slot body height (arc centre distance, pear) */         \
  X(Single, Dri)           /* cm, end-ring inner diameter */                                    \
  X(Single, Dre)           /* cm, end-ring outer diameter */                                    \
  X(Single, lr)            /* cm, end-ring thickness (axial) */                                 \
  X(Single, hr)            /* cm, end-ring upper width */                                       \
  X(Single, Beta1)         /* stator slot body width ratio W11 / W13 */                         \
  X(Single, HB1)           /* stator slot body height ratio d14 / W13 */                        \
  X(Single, KL1)           /* stator lower-slot permeance term 1 */                             \
  X(Single, KL2)           /* stator lower-slot permeance term 2 (pear bottom) */               \
  X(Single, Beta2)         /* rotor slot body width ratio W21 / W23 */                          \
  X(Single, HB2)           /* rotor slot body height ratio d24 / W23 */                         \
  X(Single, KL1r)          /* rotor lower-slot permeance term 1 */                              \
  X(Single, KL2r)          /* rotor lower-slot permeance term 2 */                              \
  X(Single, KL3r)          /* rotor lower-slot permeance term 3 (pear top arc) */               \
  X(Single, Kd1)           /* stator Carter factor */                                           \
  X(Single, Kd2)           /* rotor Carter factor */                                            \
  X(Single, Kd)            /* air-gap Carter factor Kd1 Kd2 */

#define VT_DESIGN_STATE_RESULT_VARIABLES(X)                                                     \
  /* run flags */                                                                               \
  X(Flag, StopRequested)   /* a calculation run must stop (Esc, a failed start check) */        \
  X(Flag, Optimising)      /* fast mode of the magnetic circuit during the optimisation */     \
  /* defaults of the winding window */                                                          \
  X(Single, KBt)           /* insulation-class factor on the design tooth flux density */       \
  X(Single, KIns)          /* insulation-class factor of the limits */                          \
  X(Single, KCool)         /* cooling factor of the limits */                                   \
  X(Single, ImEst)         /* A, main-phase current estimate */                                 \
  X(Single, Tn)            /* kgf cm, rated torque */                                           \
  /* winding-window defaults */                                                                 \
  X(Single, Nn)            /* r/min, rated speed estimate of the defaults */                    \
  /* curve lookup */                                                                            \
  X(Single, HCurve)        /* A/cm, magnetizing force returned by the lookup */                 \
  X(Single, PCurve)        /* specific iron loss returned by the lookup */                      \
  X(Single, Kt)            /* tooth MMF coefficient */                                          \
  X(Single, Cc1)           /* stator-yoke MMF coefficient */                                    \
  X(Single, Cc2)           /* rotor-yoke MMF coefficient */                                     \
  /* magnetic circuit, slot permeance, circuit coefficients, locked-rotor set */                \
  X(Single, W10e)          /* cm, stator slot opening for the slot permeance */                 \
  X(Single, W20e)          /* cm, rotor slot opening for the slot permeance */                  \
  X(Single, LamS1)         /* stator slot permeance */                                          \
  X(Single, LamS2)         /* rotor slot permeance */                                           \
  X(Single, LamZ)          /* cm, zigzag term of the running set */                             \
  X(Single, Bc1)           /* Gs, stator yoke flux density */                                   \
  X(Single, Bt1)           /* Gs, stator tooth flux density */                                  \
  X(Single, Bc2)           /* Gs, rotor yoke flux density */                                    \
  X(Single, Bt2)           /* Gs, rotor tooth flux density */                                   \
  X(Single, Bg)            /* Gs, air-gap flux density */                                       \
  X(Single, Ke)            /* EMF-to-voltage ratio used by the magnetic circuit */              \
  X(Single, Xs)            /* ohm, total leakage reactance, running */                          \
  X(Single, X1)            /* ohm, stator leakage reactance */                                  \
  X(Single, R2)            /* ohm, rotor resistance referred to the main winding */             \
  X(Single, R2Half)        /* ohm, rotor branch coefficient */                                  \
  X(Single, R2X)           /* rotor branch coefficient (ratio) */                               \
  X(Single, XmHalf)        /* ohm, rotor branch coefficient */                                  \
  X(Single, X2Half)        /* ohm, rotor branch coefficient */                                  \
  X(Single, PFe)           /* W, stator core loss */                                            \
  X(Single, Ps)            /* W, additional (surface) loss */                                   \
  X(Single, PFeS)          /* W, PFe + Ps */                                                    \
  X(Single, Pfw)           /* W, mechanical and windage loss in use */                          \
  X(Single, Xsk)           /* ohm, locked-rotor leakage reactance */                            \
  X(Single, Krk)           /* locked-rotor resistance factor */                                 \
  X(Single, Kxk)           /* locked-rotor reactance factor */                                  \
  X(Single, Rk)            /* ohm, main-branch locked-rotor resistance */                       \
  X(Single, Xk)            /* ohm, main-branch locked-rotor reactance */                        \
  X(Single, Zk)            /* ohm, main-branch locked-rotor impedance */                        \
  /* magnetic circuit: permeances, saturation, flux and MMF of the five parts */                \
  X(Single, Ky)            /* pitch ratio of the mean coil span */                              \
  X(Single, KsMul)         /* multiplier of the stator slot permeance */                        \
  X(Single, LamS)          /* combined slot permeance, running openings */                      \
  X(Single, LamSst)        /* combined slot permeance, starting openings */                     \
  X(Single, LamZst)        /* cm, zigzag term of the starting openings */                       \
  X(Single, Q12)           /* mean slots per pole of stator and rotor */                        \
  X(Single, KDiff)         /* differential leakage factor */                                    \
  X(Single, AlphaSk)       /* rad, skew angle */                                                \
  X(Single, Ksk)           /* skew factor */                                                    \
  X(Single, Ksk2)          /* 1 - Ksk^2 */                                                      \
  X(Single, X0)            /* ohm, reactance per unit permeance */                              \
  X(Single, Ks0)           /* saturation factor the pass starts from */                         \
  X(Single, LamM)          /* magnetising permeance */                                          \
  X(Single, LamSlot)       /* slot leakage permeance, running */                                \
  X(Single, LamZig)        /* zigzag leakage permeance, running */                              \
  X(Single, LamEnd)        /* end-winding leakage permeance */                                  \
  X(Single, LamDif)        /* differential leakage permeance */                                 \
  X(Single, Kx0)           /* coupling factor the inner pass starts from */                     \
  X(Single, LamSk)         /* skew leakage permeance */                                         \
  X(Single, LamSum)        /* total leakage permeance, running */                               \
  X(Single, LamMag)        /* magnetising permeance of the circuit */                           \
  X(Single, LamTot)        /* total permeance, running */                                       \
  X(Single, Kx)            /* coupling factor (fast-mode start value) */                        \
  X(Single, Kx2)           /* Kx^2 */                                                           \
  X(Single, X22)           /* ohm, total reactance, running */                                  \
  X(Single, KPhi2)         /* rotor share of the flux per pole */                               \
  X(Single, Phi)           /* Mx, flux per pole */                                              \
  X(Single, PhiC1)         /* Mx, stator yoke flux */                                           \
  X(Single, Ayoke1)        /* cm2, stator yoke section */                                       \
  X(Single, Fc1)           /* A, stator yoke MMF */                                             \
  X(Single, Vc1)           /* cm3, stator yoke volume */                                        \
  X(Single, PC1)           /* specific iron loss of the stator yoke */                          \
  X(Single, PhiT1)         /* Mx, stator teeth flux */                                          \
  X(Single, Atooth1)       /* cm2, stator teeth section */                                      \
  X(Single, Ft1)           /* A, stator teeth MMF */                                            \
  X(Single, Vt1)           /* cm3, stator teeth volume */                                       \
  X(Single, PT1)           /* specific iron loss of the stator teeth */                         \
  X(Single, PhiT2)         /* Mx, rotor teeth flux */                                           \
  X(Single, Atooth2)       /* cm2, rotor teeth section */                                       \
  X(Single, Ft2)           /* A, rotor teeth MMF */                                             \
  X(Single, PhiC2)         /* Mx, rotor yoke flux */                                            \
  X(Single, Ayoke2)        /* cm2, rotor yoke section */                                        \
  X(Single, Fc2)           /* A, rotor yoke MMF */                                              \
  X(Single, PhiG)          /* Mx, air-gap flux */                                               \
  X(Single, Fg)            /* A, air-gap MMF */                                                 \
  X(Single, FSum)          /* A, MMF of the whole circuit */                                    \
  X(Single, Ks)            /* saturation factor FSum / Fg (fast-mode start value) */            \
  X(Single, KFw)           /* mechanical-loss coefficient */                                    \
  X(Single, LamSlotSt)     /* slot leakage permeance, locked rotor */                           \
  X(Single, LamZigSt)      /* zigzag leakage permeance, locked rotor */                         \
  X(Single, LamSumSt)      /* total leakage permeance, locked rotor */                          \
  X(Single, LamTotSt)      /* total permeance, locked rotor */                                  \
  X(Single, X22k)          /* ohm, total reactance, locked rotor */                             \
  X(Single, Kk)            /* locked-rotor coupling factor */                                   \
  /* main winding */                                                                            \
  X(Integer, Nm)           /* turns per pole; 0 or less: no main winding designed */            \
  X(Integer, MainCoilsPerPole) /* main coils per pole */                                        \
  X(Single, Dm)            /* mm, main bare wire diameter in use */                             \
  X(Single, Am)            /* mm2, main conductor cross-section */                              \
  X(Single, Jm0)           /* A/mm2, main current-density estimate */                           \
  X(Single, Ymax)          /* slots, half-span of the outermost coil */                         \
  X(SingleArray, NmCoil)   /* turns, main coil turns by coil index */                           \
  X(SingleArray, KpCoil)   /* pitch factor by coil index */                                     \
  X(SingleArray, FracCoil) /* turn fraction by coil index */                                    \
  X(Single, SumKp)         /* sum of the pitch factors */                                       \
  X(Single, SumFK)         /* sum of fraction x pitch factor */                                 \
  X(Single, CoilNSpan)     /* turns x span of the coil being handled */                         \
  X(Single, Wm)            /* turns, main effective turns per pole */                           \
  X(Single, SumN2)         /* sum of the squared main coil turns */                             \
  X(Single, Span)          /* slots, mean coil span of the winding handled last */              \
  X(Single, Lav)           /* cm, main mean half-turn length */                                 \
  X(Single, Ksq)           /* main-winding slot-leakage factor */                               \
  X(Single, Rm1)           /* ohm, main winding resistance, working temperature */              \
  X(Single, Gmcu)          /* kg, main copper mass */                                           \
  X(Single, Pest)          /* W, power estimate of the designs */                               \
  X(Integer, Bt1Set)       /* Gs, stator-tooth flux density of the main design */               \
  X(Single, PhiSet)        /* Mx, design flux per pole */                                       \
  X(Single, Ke0)           /* EMF ratio assumed by the main design */                           \
  X(Text, DistM)           /* main coil list printed in the sheet */                            \
  /* main winding design and check */                                                           \
  X(Integer, Nslot)        /* conductors of the main wire that fit a slot at the set fill */    \
  X(Single, SumNSpanM)     /* turns x span summed over the main coils of a check */             \
  X(Single, CoilNKp)       /* turns x pitch factor of the coil being handled in a check */      \
  /* auxiliary winding and capacitor */                                                         \
  X(Integer, Na)           /* turns per pole; 0: none */                                        \
  X(Integer, AuxCoilsPerPole) /* auxiliary coils per pole */                                    \
  X(SingleArray, NaCoil)   /* turns, auxiliary coil turns by coil index */                      \
  X(SingleArray, FracCoilA) /* auxiliary turn fraction by coil index (optimisation result) */   \
  X(Single, Da)            /* mm, auxiliary bare wire diameter in use */                        \
  X(Single, Wa)            /* turns, auxiliary effective turns per pole */                      \
  X(Single, a)             /* effective turns ratio auxiliary to main */                        \
  X(Single, Aa)            /* mm2, auxiliary conductor cross-section */                         \
  X(Single, Lava)          /* cm, auxiliary mean half-turn length */                            \
  X(Single, Ra1)           /* ohm, auxiliary winding resistance */                              \
  X(Double, Gacu)          /* kg, auxiliary copper mass */                                      \
  X(Double, Gcu)           /* kg, total copper mass, objective of every search */               \
  X(Single, GcuBest)       /* kg, lowest copper mass of a feasible candidate so far */          \
  X(Single, YShared)       /* slots, half-span of the main coil sharing the slot */             \
  X(Integer, IdxShared)    /* index of the main coil sharing the slot */                        \
  X(Integer, NslotA)       /* turns, auxiliary turns that still fit the slot */                 \
  X(Text, DistA)           /* auxiliary coil list printed in the sheet */                       \
  X(Text, RoomA)           /* slot-room list printed in the sheet */                            \
  X(Flag, ProgressToggle)  /* alternates the progress line of two auxiliary searches */         \
  X(Single, C)             /* uF, capacitance of the auxiliary branch for the next model call */ \
  X(Single, Xc)            /* ohm, capacitor reactance (negative; 0 without capacitor) */       \
  X(Single, Rc)            /* ohm, series resistance of the auxiliary branch */                 \
  X(Single, C1)            /* uF, run capacitor of the capacitor-run auxiliary search */        \
  X(Single, CLast)         /* uF, capacitance last taken from the winding window */             \
  X(Single, C1Keep)        /* uF, run capacitor kept while a two-value start uses C1 + C2 */    \
  X(Single, C2)            /* uF, start capacitor of a two-value motor, proposed again */       \
  /* auxiliary winding check */                                                                \
  X(Single, YmaxA)         /* slots, half-span of the outermost auxiliary coil */              \
  X(Single, SumNSpanA)     /* turns x span summed over the auxiliary coils of a check */       \
  X(Single, CoilNKpA)      /* turns x pitch factor of the auxiliary coil being handled */      \
  /* main-only operating point */                                                               \
  X(Single, Slip)          /* slip of the main-only model */                                    \
  X(Single, Rf)            /* ohm, forward rotor branch resistance */                           \
  X(Single, Rb)            /* ohm, backward rotor branch resistance */                          \
  X(Single, I1)            /* A, input current */                                               \
  X(Single, Jm)            /* A/mm2, main current density */                                    \
  X(Single, Ajm)           /* A/cm x A/mm2, thermal load */                                     \
  X(Single, P2)            /* W, output power */                                                \
  X(Single, P1)            /* W, input power */                                                 \
  X(Single, Eff)           /* efficiency as a fraction */                                       \
  X(Single, Cosn)          /* power factor */                                                   \
  X(Single, N)             /* r/min, speed */                                                   \
  X(Single, T)             /* kgf cm, torque */                                                 \
  X(Single, SmEst)         /* estimated slip of maximum torque */                               \
  /* two-winding operating point */                                                             \
  X(Single, Slipc)         /* slip of the two-winding model */                                  \
  X(Single, ImRe)          /* A, main current, real part */                                     \
  X(Single, ImIm)          /* A, main current, imaginary part */                                \
  X(Single, IaRe)          /* A, auxiliary current, real part */                                \
  X(Single, IaIm)          /* A, auxiliary current, imaginary part */                           \
  X(Single, Im)            /* A, main current magnitude */                                      \
  X(Single, Ia)            /* A, auxiliary current magnitude */                                 \
  X(Single, Vm)            /* rad, main current angle */                                        \
  X(Single, Va)            /* rad, auxiliary current angle */                                   \
  X(Single, Jmc)           /* A/mm2, main current density */                                    \
  X(Single, Ja)            /* A/mm2, auxiliary current density */                               \
  X(Single, I1c)           /* A, line current */                                                \
  X(Double, AJ)            /* A/cm x A/mm2, thermal load */                                     \
  X(Single, P2c)           /* W, output power */                                                \
  X(Single, P1c)           /* W, input power */                                                 \
  X(Single, Effc)          /* efficiency as a fraction */                                       \
  X(Single, Cosc)          /* power factor */                                                   \
  X(Single, Nc)            /* r/min, speed */                                                   \
  X(Single, Tc)            /* kgf cm, torque */                                                 \
  X(Single, Uc)            /* V, run-capacitor terminal voltage */                              \
  X(Single, Id)            /* A, rotor bar current */                                           \
  X(Single, Iu)            /* A, end-ring current */                                            \
  X(Single, Jd)            /* A/cm2, bar current density */                                     \
  X(Single, Ju)            /* A/cm2, end-ring current density */                                \
  X(Single, Ke2)           /* EMF ratio from the last operating point */                        \
  X(Integer, P2nInt)       /* W, rated output power as an integer */                            \
  /* starting point */                                                                          \
  X(Single, Tst)           /* kgf cm, starting torque */                                        \
  X(Single, Kst)           /* starting torque multiple of the rated torque */                   \
  X(Single, Ist)           /* A, starting line current */                                       \
  X(Single, UcSt)          /* V, capacitor voltage at start */                                  \
  /* equivalent-circuit model and locked-rotor point: branch values */                          \
  X(Single, Xf)            /* ohm, forward rotor branch reactance */                            \
  X(Single, Xb)            /* ohm, backward rotor branch reactance */                           \
  X(Single, Rt)            /* ohm, main branch resistance */                                    \
  X(Single, Xt)            /* ohm, main branch reactance */                                     \
  X(Single, Zt)            /* ohm, main branch impedance, main-only model */                    \
  X(Single, I1r)           /* A, main-only current without the iron-loss part */                \
  X(Single, Pcu1)          /* W, stator copper loss, main-only model */                         \
  X(Single, Pcu2f)         /* W, rotor copper loss of the forward field, main-only */           \
  X(Single, Pcu2b)         /* W, rotor copper loss of the backward field, main-only */          \
  X(Single, Pmec)          /* W, mechanical power, main-only model */                           \
  X(Single, RaT)           /* ohm, auxiliary branch resistance */                               \
  X(Single, XaT)           /* ohm, auxiliary branch reactance */                                \
  X(Single, DetR)          /* ohm2, circuit determinant, real part */                           \
  X(Single, DetX)          /* ohm2, circuit determinant, imaginary part */                      \
  X(Single, KDetR)         /* A, U/Det, real part */                                            \
  X(Single, KDetX)         /* A, U/Det, imaginary part with its sign turned */                  \
  X(Single, Pem)           /* W, air-gap power, two-winding model */                            \
  X(Single, Pcu2)          /* W, rotor copper loss, two-winding model */                        \
  X(Single, PhiMK)         /* rad, main-branch impedance angle at standstill */                 \
  X(Single, RaK)           /* ohm, auxiliary branch resistance at standstill */                 \
  X(Single, XaK)           /* ohm, auxiliary branch reactance at standstill */                  \
  X(Single, ZaK)           /* ohm, auxiliary branch impedance at standstill */                  \
  X(Single, IaK)           /* A, auxiliary current at standstill */                             \
  X(Single, PhiAK)         /* rad, auxiliary-branch impedance angle at standstill */            \
  /* recorded maxima of the last maximum run */                                                 \
  X(Single, Tmax)          /* kgf cm, maximum torque */                                         \
  X(Single, P2max)         /* W, maximum output power, main-only model */                       \
  X(Single, P2maxc)        /* W, maximum output power, two-winding model */                     \
  X(Single, P1max)         /* W, maximum input power */                                         \
  X(Single, AJmax)         /* A/cm x A/mm2, largest thermal load */                             \
  X(Single, EffMax)        /* largest efficiency (fraction) */                                  \
  X(Single, CosMax)        /* largest power factor */                                           \
  X(Single, P1AtEffMax)    /* W, input power at the largest efficiency */                       \
  X(Single, P1AtCosMax)    /* W, input power at the largest power factor */                     \
  X(Double, Imax)          /* A, largest input current */                                       \
  /* maximum points: the further extremes of a maximum run */                                   \
  X(Single, P1AtP2max)     /* W, input power at the largest output power */                     \
  X(Single, P1AtImax)      /* W, input power at the largest current */                          \
  X(Single, AJmin)         /* A/cm x A/mm2, smallest thermal load */                            \
  X(Single, P1AtAJmin)     /* W, input power at the smallest thermal load */                    \
  /* optimiser bests */                                                                         \
  X(Single, DmBest)        /* mm, best common wire diameter, identical windings */              \
  X(IntegerArray11, NBest) /* turns, best coil turns, identical windings, 1 outermost */

struct DesignState {
#define VT_DECLARE(type, name) type name{};
  VT_DESIGN_STATE_VARIABLES(VT_DECLARE)
#undef VT_DECLARE

  // Every variable of the results part back to its start value (0, empty, false), as right
  // after start-up; the report flags and the intake's variables keep theirs.
  void ClearResults() {
#define VT_CLEAR(type, name) name = type{};
    VT_DESIGN_STATE_RESULT_VARIABLES(VT_CLEAR)
#undef VT_CLEAR
  }

  // Every variable but the report flags back to its start value, as right after start-up: no
  // motor's inputs and no results.
  void ClearMotor() {
#define VT_CLEAR(type, name) name = type{};
    VT_DESIGN_STATE_INTAKE_VARIABLES(VT_CLEAR)
#undef VT_CLEAR
    ClearResults();
  }

  // Calls visit(name, variable) for every variable, in declaration order.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
#define VT_VISIT(type, name) visit(#name, name);
    VT_DESIGN_STATE_VARIABLES(VT_VISIT)
#undef VT_VISIT
  }
  template <class Visitor>
  void ForEach(Visitor&& visit) const {
#define VT_VISIT(type, name) visit(#name, name);
    VT_DESIGN_STATE_VARIABLES(VT_VISIT)
#undef VT_VISIT
  }
};

// Element of a coil array, grown (with zeros) to hold `index`; negative indices are refused
// with std::out_of_range, so a coil loop can never write below the first position.
Single& CoilAt(SingleArray& array, int index);
// Element for reading: 0 outside the array.
Single CoilValue(const SingleArray& array, int index);

}  // namespace veltrano
