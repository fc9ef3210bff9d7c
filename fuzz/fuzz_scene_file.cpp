// Scene files (object archives holding graphics classes) on arbitrary bytes. Whatever is read
// is drawn on the null visual context, boxed, and written back; that archive must read back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/core/igObjectList.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igBoundingBoxesMaker.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/system/igReport.h"

namespace fuzzSceneFile {
int quietReports(int, const char*) { return 0; }

void exercise(Zez::igObject* o, Zez::igDx9VisualContext* context, Zez::igBoundingBoxesMaker* boxes) {
  using namespace Zez;
  if (auto* info = igSceneInfo::dynamicCast(o)) o = info->getSceneGraph();
  if (auto* node = igNode::dynamicCast(o)) {
    auto traversal = igSmartPointer<igCommonTraversal>::adopt(igCommonTraversal::_instantiate());
    traversal->setVisualContext(context);
    traversal->setUseExternalTime(true);
    traversal->reset();
    traversal->apply(node);
    context->beginDraw();
    context->draw(traversal->getOutput());
    context->endDraw();
    context->clearRecords();
    auto box = igSmartPointer<igAABox>::adopt(igAABox::_instantiate());
    boxes->getBox(node, box.get());
    boxes->removeAll();
  } else if (auto* image = igImage::dynamicCast(o)) {
    uint8_t px[4];
    image->getPixel(image->getWidth() - 1, image->getHeight() - 1, px);
  } else if (auto* va = igVertexArray::dynamicCast(o)) {
    for (int32_t i = 0; i < va->getVertexCount() && i < 64; ++i) {
      va->getPosition(i);
      va->getTextureCoord(0, i);
    }
  }
}
}  // namespace fuzzSceneFile

using namespace fuzzSceneFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  static const bool ready = [] {
    igReportHandler::setReportHandlerFunction(&quietReports);
    // Every graphics class the reader may be asked for.
    igSceneInfo::getClassMetaSafe();
    igTransformSequence::getClassMetaSafe();
    igTimeTransform::getClassMetaSafe();
    igTextureScrollSource::getClassMetaSafe();
    igLod::getClassMetaSafe();
    igSwitch::getClassMetaSafe();
    igActor::getClassMetaSafe();
    igLightStateSet::getClassMetaSafe();
    igMultiTextureShader::getClassMetaSafe();
    igInterpretedShader::getClassMetaSafe();
    igTextureBindAttr::getClassMetaSafe();
    igTextureCubeAttr::getClassMetaSafe();
    igColorAttr::getClassMetaSafe();
    igBlendStateAttr::getClassMetaSafe();
    igDepthStateAttr::getClassMetaSafe();
    igViewportAttr::getClassMetaSafe();
    igDx9Image::getClassMetaSafe();
    return true;
  }();
  (void)ready;
  static igDx9VisualContext* context = igDx9VisualContext::_instantiate();
  static igBoundingBoxesMaker* boxes = igBoundingBoxesMaker::_instantiate();
  igSmartPointer<igObjectList> roots = igIGBFile::readFromMemory(data, size);
  if (!roots) return 0;
  for (int32_t i = 0; i < roots->getCount(); ++i) exercise(roots->get(i), context, boxes);
  const std::string once = igIGBFile::writeToMemory(roots);
  igSmartPointer<igObjectList> again = igIGBFile::readFromMemory(once.data(), once.size());
  if (!again || igIGBFile::writeToMemory(again) != once) __builtin_trap();
  return 0;
}
