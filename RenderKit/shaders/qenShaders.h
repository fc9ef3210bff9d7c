#pragma once
// The shader services of the rendering support: the cached factory list of the engine's
// shader manager, defines on factories, shaders chosen for textured geometry by vertex format,
// identical shaders merged upward, shaders reset by factory name, textures and cube textures
// loaded from image files, and two printers of attributes.
#include <cstdint>

#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igNode;
class igAttr;
class igAttrSet;
class igDisplayListAttr;
class igInterpretedShader;
class igTextureAttr;
class igTextureCubeAttr;
class qenShaderFactory;
}  // namespace Core

namespace Qen {

// Registers the library's classes and holds the engine's scene-file resource.
void initShaders();
// Releases the factory list and the resource, and removes the resource's "shaderInfo" entry.
void cleanupShaders();
// True between initShaders and cleanupShaders.
bool shadersInitialized();
// Empties the cached list (keeping the list object) and has the shader manager fill it again.
void resetShaderFactoryList();

// The factory of that name (letter case ignored), loading the list on first use; null with an
// error line when none has it.
qenShaderFactory* findFactory(const char* name);
// An empty factory name means every factory; before the list was ever loaded nothing happens.
void shaderDefine(const char* factoryName, const char* macro, const char* value);
void shaderUndef(const char* factoryName, const char* macro);
// Resets the shaders of a factory (every factory for an empty name) under the node.
void resetShadersByName(igNode* root, const char* factoryName);
// Puts a shader chosen by vertex format above every unshaded geometry; true when any was put.
bool insertShaderForTexturedNodes(igNode* node, bool textureTransforms, bool shadows, bool instancing, bool fog);
// Merges equivalent shaders upward; true when the scene changed that way. May replace the root.
bool promoteShaders(igSmartPointer<igNode>& root);
// A new attribute set holding the attributes of the shader's first pass.
igSmartPointer<igAttrSet> splitInterpretedShader(igInterpretedShader* shader);
igSmartPointer<igTextureAttr> loadTextureAttr(const char* file, bool setSampling);
igSmartPointer<igTextureCubeAttr> loadTextureCubeAttr(const char* file);

void printAttr(igAttr* attr, int32_t indent, bool skipInternal, bool printElements);
void printDisplayListAttrs(igDisplayListAttr* list, int32_t indent, bool skipInternal, bool printElements);

}  // namespace Qen
}  // namespace Zez
