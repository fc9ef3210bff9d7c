#pragma once
// Searches and edits over the engine's scene graphs, shared by the client's loaders, its
// developer commands and the optimiser passes: finding nodes by class, name or path, gathering
// the attributes that apply to a geometry, freezing transforms into vertices and lights, and
// small rewrites (names, flags, light-state sets, viewports, blending, texture bindings,
// normals). A node's first parent is its parent 0. Nothing here keeps state.
#include <cstdint>

#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {
class igMetaObject;
class igNode;
class igNodeList;
class igGroup;
class igAttr;
class igAttrList;
class igAttrSet;
class igGeometry;
class igGeometryAttr;
class igTextureAttr;
class igTransform;
class igVertexArray;
}  // namespace Core

namespace Qen {

// --- search and collection -------------------------------------------------------------------
// The actor's skinned scene graph; null for other nodes.
igNode* getActorSceneGraph(igNode* node);
// The first group of the class (or a subclass unless exactOnly), depth first: the group itself
// unless skipped, then each child group and, after it, its actor's scene graph.
igNode* findNodeByType(igGroup* group, igMetaObject* type, bool skipSelf = false, bool exactOnly = false);
// Appends every descendant of the class once, depth first, parents before children.
void findNodesByType(igGroup* group, igMetaObject* type, igNodeList* nodes, bool exactOnly = false);
igGeometry* findGeometry(igGroup* group);
// Appends every geometry of the subgraph (the group itself included) once.
void findGeometry(igGroup* group, igNodeList* geometries);
bool hasGeometry(igNode* node);
// The node a slash-separated path of child names (letter case ignored) leads to; light-state
// sets with one group child are passed through.
igNode* findSubgraph(igGroup* group, const char* path);
// The rest of the first child name starting with the prefix (letter case ignored), or empty.
igStringRef findNodeNameRemainder(igGroup* group, const char* prefix);
// The attributes in force at a geometry, nearest first, one per class and texture unit.
void collectAttrs(igGeometry* geometry, igAttrList* attrs);
void collectAllAttrs(igAttrList* from, igAttrList* attrs);
// Every attribute used anywhere in the subgraph, once.
void collectAllAttrs(igNode* node, igAttrList* attrs);
igAttr* findAttrInList(igMetaObject* type, igAttrList* attrs, bool exactOnly = false);
// The highest texture unit in use at the node, from the nearest attribute set with texture
// states.
void getNodeMaxTextureUnit(igNode* node, int32_t& unit);
igAttr* getSharedAttr(igAttr* attr);
// Multiplies the transforms on a path to a root into the matrix; false when every path is
// blocked.
bool transformToWorld(igNode* node, igMatrix44f& matrix);

// --- editing -----------------------------------------------------------------------------------
// Cuts every name of the subgraph at its first double underscore.
void fixupNodeNames(igNode* node);
// Sets the flag on every geometry below the first groups whose name contains the name part.
void insertFlagOnNodesWithParent(igNode* node, uint32_t flag, const char* namePart);
// Replaces light-state sets by their children, leaving groups named "Lights" alone.
bool stripLightAttrs(igNode* node);
void removeViewportAttrs(igNode* node);
// Blending becomes alpha testing against the reference; true when anything was replaced.
bool replaceBlendAttrsWithAlphaTestAttrs(igNode* node, float reference);
void addTexBindAndEnable(igAttrSet* attrs, int16_t unit, igTextureAttr* texture);
void addNormalsToGeometry(igNode* node);
void removeNormalsFromGeometry(igNode* node);
// A deep copy of the node inside copies of its first-parent chain up to the root.
igSmartPointer<igNode> copyUpChainToRoot(igNode* node);
igSmartPointer<igNode> copyFromGeometryToRootAndAppend(igGeometry* geometry, igGeometryAttr* attr);

// --- transforms --------------------------------------------------------------------------------
void bakeTransform(const igMatrix44f& matrix, igNode* node);
void bakeTransform(const igMatrix44f& matrix, igGeometryAttr* attr);
// Component 0 positions, 1 normals; anything else does nothing.
void bakeTransformIntoComponent(const igMatrix44f& matrix, igVertexArray* vertices, int32_t component);
void bakeTopTransform(igTransform* transform);
void rotateMatrixAboutCenter(igMatrix44f& matrix, float radians, const igVec3f& axis);

}  // namespace Qen
}  // namespace Zez
