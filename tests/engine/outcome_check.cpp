// Compiled by the tests alone, never built into a program: a calculation's outcome tells its
// caller to end after a stop or a failed magnetic circuit, so a call that drops it must fail to
// compile; a call that reads it compiles.
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/windings/capacitor.h"

namespace veltrano {

#if defined(DROPPED_OUTCOME)
void Dropped(DesignContext& ctx) { CalcCapacitor(ctx); }
#elif defined(DROPPED_CIRCUIT)
void Dropped(DesignContext& ctx, const MagneticCircuitInput& in) { CalcMagneticCircuit(ctx, in); }
#else
bool Read(DesignContext& ctx) { return CalcCapacitor(ctx) == CalcOutcome::Done; }
#endif

}  // namespace veltrano
