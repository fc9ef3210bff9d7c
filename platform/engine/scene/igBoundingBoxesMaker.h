#pragma once
// Bounding boxes of scene-graph nodes, computed on request and cached per node: a geometry's
// box holds the positions its drawables use, a group's the boxes of its children (through a
// transform's matrix), an actor's also its scene graph's. Boxes are in the node's own frame.
// The cache holds a reference to each node it has a box of, so a cached address always names
// the node it was computed for; removeAll lets them go.
#include <unordered_map>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igVolume.h"

namespace Zez {
inline namespace Core {

class igNode;

class igBoundingBoxesMaker : public igObject {
  IG_DECLARE_CLASS(igBoundingBoxesMaker, igObject)

 public:
  ~igBoundingBoxesMaker() override;

  // The node's box into `box`; false (box emptied) when nothing under the node has positions.
  bool getBox(igNode* node, igAABox* box);
  // Drops the cached boxes of the node and everything below it.
  void removeAll(igNode* node);
  // Drops every cached box.
  void removeAll();
  int32_t getCachedCount() const { return static_cast<int32_t>(_cache.size()); }

 private:
  struct Entry {
    igNode* node;  // one reference
    igAABox* box;  // one reference
  };
  const igAABox* compute(igNode* node, int32_t depth);
  std::unordered_map<const igNode*, Entry> _cache;
};

}  // namespace Core
}  // namespace Zez
