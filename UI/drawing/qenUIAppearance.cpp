#include "UI/drawing/qenUIAppearance.h"

#include "RenderKit/context/qenRenderAttrs.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenViewport, UI, IG_CONCRETE)
void qenViewport::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(x).def(0);
  IG_F(y).def(0);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(screenX).def(0);
  IG_F(screenY).def(0);
  IG_F(screenWidth).def(0);
  IG_F(screenHeight).def(0);
}

IG_IMPLEMENT_CLASS(qenUIAppearance, UI, IG_CONCRETE, IG_DEPENDS(qenUITextureInfo, qenAlphaAttr))
void qenUIAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(visible).def(true);
  IG_F(parent);
  IG_F(attributes).construct();
  IG_F(geometry);
  IG_F(geometryNode);
  IG_F(colorAttr);
  IG_F(alphaAttr);
  IG_F(textureAttr);
  IG_F(textureStateAttr);
  IG_F(textureInfo);
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(indexOffset).def(0);
  IG_F(tileRandomizer).def(0.0f);
  IG_F(cropU).def(false);
  IG_F(cropV).def(false);
  IG_F(scaleX).def(1.0f);
  IG_F(scaleY).def(1.0f);
  IG_F(textureTransform).construct();
  IG_F(textureTransformState).construct();
  IG_F(rotatedUVs).def(false);
  IG_F(geometryTransform).construct();
  IG_F(canBeShared).def(true);
  IG_F(depthAttr);
  IG_F(alphaOverrideAttr);
  IG_F(alphaOverride).def(1.0f);
}

IG_IMPLEMENT_CLASS(qenUIClipAppearance, UI, IG_CONCRETE)
void qenUIClipAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(viewport).construct();
  IG_F(projection).construct();
}

IG_IMPLEMENT_CLASS(qenUICompoundAppearance, UI, IG_CONCRETE)
void qenUICompoundAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_canBeShared", k_canBeShared).def(false);
}

IG_IMPLEMENT_CLASS(qenUIOutlineAppearance, UI, IG_CONCRETE)
void qenUIOutlineAppearance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lineAttributes).construct();
  IG_F(lines);
  IG_F(lineNode).construct();
}

IG_IMPLEMENT_CLASS(qenUIStencilAppearance, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStencilAppearance)

}  // namespace Zez::Qen
