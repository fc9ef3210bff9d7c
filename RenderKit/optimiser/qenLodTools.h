#pragma once
// Combining level-of-detail nodes at load time so that many small pieces draw in few calls:
// folding one node into another level by level (own buffers or one shared buffer), and merging
// a whole list into batched draw calls over packed buffers. Range lists hold ascending squared
// distances; a tag other than -1 gives the vertices brought in one extra texture-coordinate set
// holding the tag twice.
#include <cstdint>

namespace Zez {
inline namespace Core {
class igAttrList;
class igFloatList;
class igIndexArray;
class igLod;
class igNode;
class igNodeList;
class igVertexArray;
}  // namespace Core

namespace Qen {

// True when two attribute lists may share one draw state.
using qenAttrListCompare = bool (*)(void* user, igAttrList* a, igAttrList* b);

// Appends every level-of-detail node of the subgraph, parents first, descending through groups.
void collectLODs(igNode* node, igNodeList* lods);
int32_t getContainsGeometryChildCount(igLod* lod);
// The last entry not greater than the distance; -1 below the first entry.
int32_t selectLODIndex(const igFloatList* ranges, float distance);
// Merges two ascending lists; entries within scale * (x + y) + bias of each other become one,
// and b's entry takes a's value. `out` may be a or b.
bool unifyRanges(igFloatList* out, igFloatList* a, igFloatList* b, float scale, float bias);
bool stitchLOD(igLod* target, igLod* source, int32_t tag);
bool stitchLODShareVB(igLod* target, igLod* source, int32_t tag);
// Adds the source's vertices behind the target's and its indices (rebased) at `at`; -1 appends.
bool stitchVB(igVertexArray* vertices, igIndexArray* indices, igVertexArray* sourceVertices,
              igIndexArray* sourceIndices, int32_t at, int32_t tag);
bool appendVB(igVertexArray* target, igVertexArray* source);
bool appendIB(igIndexArray* target, igIndexArray* source, int32_t first, int32_t count, int32_t base);
bool mergeLODs(igNode* result, igNodeList* lods, qenAttrListCompare compare, void* user);

}  // namespace Qen
}  // namespace Zez
