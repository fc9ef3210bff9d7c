// The library's registration function and library object. The order matters only through
// each class's own list of classes registered before it; the six classes that take the place
// of engine classes do so from the moment they are registered.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenMemoryPoolConfig.h"
#include "RenderKit/context/qenRenderAttrs.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "RenderKit/images/qenCubeMapImage.h"
#include "RenderKit/images/qenExternalImage.h"
#include "RenderKit/optimiser/qenOptPasses.h"
#include "RenderKit/optimiser/qenOptimiser.h"
#include "RenderKit/render/qenRenderer.h"
#include "RenderKit/scene/qenGraphicsBudget.h"
#include "RenderKit/scene/qenSceneGraphStats.h"
#include "RenderKit/shaders/qenShaderNode.h"

namespace Zez::Qen {

void _libRenderKit_Init() {
  static bool s_initialised = false;
  if (!s_initialised) s_initialised = true;
}

void libRenderKit_arkRegister() {
  qenColorAttr::arkRegister();
  qenAlphaAttr::arkRegister();
  qenCubeMapImage::arkRegister();
  qenExternalImage::arkRegister();
  qenFloatConstantAttr::arkRegister();
  qenGraphicsBudget::arkRegister();
  qenImageInfo::arkRegister();
  qenSortedLocatorList::arkRegister();
  qenLocatorList::arkRegister();
  qenLocator::arkRegister();
  qenLogOpt::arkRegister();
  qenMemoryPoolConfig::arkRegister();
  qenOptAddUVs::arkRegister();
  qenOptSetTextureFunction::arkRegister();
  qenOptBreakMultiTextureShaders::arkRegister();
  qenOptCullLods::arkRegister();
  qenOptDeleteVertexColors::arkRegister();
  qenOptFreezeTransforms::arkRegister();
  qenOptPromoteLOD::arkRegister();
  qenOptPromoteVertColors::arkRegister();
  qenRemoveAttrs::arkRegister();
  qenOptRemoveAttrs::arkRegister();
  qenOptSingleAttrPerGeometry::arkRegister();
  qenOptSmooshLODs::arkRegister();
  qenOptVertexCache::arkRegister();
  qenPrefShaderDefine::arkRegister();
  qenRenderer::arkRegister();
  qenSceneGraphStats::arkRegister();
  qenIndexArrayList::arkRegister();
  qenShadowShaderNode::arkRegister();
  qenShaderNode::arkRegister();
  qenVisualContext::arkRegister();
  qenWindow::arkRegister();
}

extern "C" __attribute__((visibility("default"))) void createLibraryObject(::Zez::Core::igObject** out) {
  ::Zez::Core::igCreateLibraryObject(out, &libRenderKit_arkRegister);
}

}  // namespace Zez::Qen
