// A design context on a scripted host, working in a scratch folder of its own: the setting most
// tests start from. Use it as a member or as a base of a test fixture (its `dir`, `host` and
// `ctx` then read as the fixture's own). The folder and the host are made before the context
// and outlive it, so the context's block files always have their folder.
#pragma once
#include "fake_host.h"
#include "model/context.h"
#include "temp_dir.h"

namespace veltrano::test {

// `HostType`: FakeHost, or the host a test scripts for itself (one that also drives windows,
// or a Qt host that answers its boxes on its own).
template <class HostType>
struct ScratchDesignOn {
  TempDir dir;
  HostType host;
  DesignContext ctx{host, dir.path()};
};

using ScratchDesign = ScratchDesignOn<FakeHost>;

}  // namespace veltrano::test
