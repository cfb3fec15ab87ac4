/*
 * Extrudes the selected vertices as a closed ring, or passes the whole request to the outline
 * version in edge pick mode, where two vertices are enough.
 */
#include "core/extrude_ring.h"

#include <utility>
#include <vector>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/extrude_outline.h"
#include "core/extrusion.h"
#include "core/selected_ring.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {
constexpr int32_t kPickEdge = 1;
}

int32_t ExtrudeRing(int32_t model, int32_t layers) {
  if (CurrentPick == kPickEdge) return ExtrudeOutline(model, layers);
  TSelectedRing ring;
  // With layers below 1 the source is not even looked up, and the null pointer ends the call
  // below.
  const TModel* src = layers >= 1 ? RingSource(model, 3, ring) : nullptr;
  if (!src) return -1;
  ring.GetRingPlane();
  ring.GetRingAngles();
  ring.SortRing();

  std::vector<std::pair<int32_t, int32_t>> pairs;
  // The modulo closes the loop: Count 4 gives (0, 1), (1, 2), (2, 3), (3, 0).
  for (int32_t i = 0; i < ring.Count; ++i) pairs.emplace_back(i, (i + 1) % ring.Count);

  return BuildExtrusion(model, DerivedName(src->name, " xtrude", " xtrude"), ring, layers, pairs, false);
}

int T3dCore::ObjectVertexExtrude(int model, int layers) { return AdoptBuilt(CurrentModel, ExtrudeRing(model, layers)); }
