#include "RenderKit/optimiser/qenOptimiser.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/Progress.h"
#include "RenderKit/optimiser/qenOptPasses.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/opt/igGeometryOpts.h"
#include "platform/engine/opt/igMacroOpt.h"
#include "platform/engine/opt/igOptBase.h"
#include "platform/engine/opt/igOptManager.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace Zez::Qen {

namespace qenOptimiser {

igSmartPointer<igDefaultManager> g_pDefaultManager;
igSmartPointer<igMacroOpt> g_macroOpt;

// Keeps the vertex-buffer switch off for the scope and puts the old value back on every way out.
class VertexBuffersOff {
 public:
  VertexBuffersOff() : _saved(gForceVertexBuffers) { gForceVertexBuffers = 0; }
  ~VertexBuffersOff() { gForceVertexBuffers = _saved; }
  VertexBuffersOff(const VertexBuffersOff&) = delete;
  VertexBuffersOff& operator=(const VertexBuffersOff&) = delete;

 private:
  uint8_t _saved;
};

constexpr const char* kProgressFormat = "optimization\t%-20s\t(%3d / %3d)\n";

}  // namespace qenOptimiser

IG_IMPLEMENT_CLASS(qenLogOpt, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenLogOpt)

void qenLogOpt::fflush() { igLogInterface::fflush(); }

int32_t qenLogOpt::vprintf(const char* format, va_list args) {
  if (format && std::strcmp(format, qenOptimiser::kProgressFormat) == 0) {
    va_list progressArgs;
    va_copy(progressArgs, args);
    const char* name = va_arg(progressArgs, const char*);
    int index = va_arg(progressArgs, int);
    int count = va_arg(progressArgs, int);
    va_end(progressArgs);
    CProgress progress;
    progress.setStatus("optimization %s (%d of %d)", name ? name : "", index, count);
    progress.setValue(count != 0 ? static_cast<float>(static_cast<double>(index) / static_cast<double>(count)) : 0.0f);
  }
  if (format && theLogger && theLogger->CheckConditional(Log::ShipPreprocess, LogSevDetail)) {
    va_list textArgs;
    va_copy(textArgs, args);
    int length = std::vsnprintf(nullptr, 0, format, textArgs);
    va_end(textArgs);
    if (length > 0) {
      std::vector<char> buffer(static_cast<size_t>(length) + 1);
      va_copy(textArgs, args);
      std::vsnprintf(buffer.data(), buffer.size(), format, textArgs);
      va_end(textArgs);
      std::string text;
      for (char c : std::string(buffer.data())) {
        if (c == '\t')
          text += "    ";
        else
          text += c;
      }
      size_t start = 0;
      while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "%s", text.substr(start, end - start).c_str());
        start = end + 1;
      }
    }
  }
  return igLogInterface::vprintf(format, args);
}

void initGraphicsTools() {
  igSmartPointer<qenLogOpt> log = qenLogOpt::_instantiateRef();
  igSmartPointer<igDefaultManager> manager =
      igSmartPointer<igDefaultManager>::adopt(igDefaultManager::_instantiateFromPool(nullptr));
  qenOptimiser::g_pDefaultManager = manager;
  manager->setLogInterface(log.get());
  manager->initialize();
  if (igOptManager* registry = manager->getOptManager()) registry->updateOptList();
}

void cleanupGraphicsTools() { qenOptimiser::g_pDefaultManager = nullptr; }

igSmartPointer<igDefaultManager> getDefaultManager() { return qenOptimiser::g_pDefaultManager; }

igSmartPointer<igOptBase> initOptByName(const char* className) {
  igDefaultManager* manager = qenOptimiser::g_pDefaultManager.get();
  igOptInterface* optInterface = manager ? manager->getOptInterface() : nullptr;
  if (!optInterface) return {};
  return optInterface->createOptBase(className ? igStringRef(className) : igStringRef());
}

void initOptz(const char* fileName) {
  qenOptBreakMultiTextureShaders::getClassTypeSafe();
  qenOptSetTextureFunction::getClassTypeSafe();
  qenOptSmooshLODs::getClassTypeSafe();
  qenOptDeleteVertexColors::getClassTypeSafe();
  qenOptRemoveAttrs::getClassTypeSafe();
  qenOptSingleAttrPerGeometry::getClassTypeSafe();
  qenOptVertexCache::getClassTypeSafe();
  igSmartPointer<igOptBase> made = initOptByName("igMacroOpt");
  qenOptimiser::g_macroOpt = igMacroOpt::dynamicCast(made.get());
  if (!qenOptimiser::g_macroOpt) return;
  // Interning takes the string pool's lock.
  qenOptimiser::g_macroOpt->setFileName(fileName);
  qenOptimiser::g_macroOpt->configure(-1);
}

igSmartPointer<igMacroOpt> getMacroOpt() { return qenOptimiser::g_macroOpt; }

void runOptz(igSmartPointer<igNode>& root) {
  qenOptimiser::VertexBuffersOff off;
  if (!root || !qenOptimiser::g_macroOpt) return;
  if (root->getParentCount() > 1) return;
  if (root->getParentCount() == 1) {
    igSmartPointer<igNode> keep = root;
    root->getParent(0)->removeChild(root.get());
  }
  qenOptimiser::g_macroOpt->apply(root);
}

void runInfoOptz(igSmartPointer<igInfo>& info) {
  qenOptimiser::VertexBuffersOff off;
  if (info && qenOptimiser::g_macroOpt) qenOptimiser::g_macroOpt->applyInfo(info.get());
}

void cleanupOptz() { qenOptimiser::g_macroOpt = nullptr; }

void stripNode(igSmartPointer<igNode>& node) {
  igDefaultManager* manager = qenOptimiser::g_pDefaultManager.get();
  if (!manager || !node || !igGroup::dynamicCast(node.get())) return;
  igSmartPointer<igStripTriangles> strip =
      igSmartPointer<igStripTriangles>::adopt(igStripTriangles::_instantiateFromPool(nullptr));
  strip->setOptInterface(manager->getOptInterface());
  strip->setCacheSize(manager->getVertexCacheSize());
  strip->setStitchStrips(true);
  strip->setKeepOrder(true);
  igSmartPointer<igSplitGeometries> split =
      igSmartPointer<igSplitGeometries>::adopt(igSplitGeometries::_instantiateFromPool(nullptr));
  split->setOptInterface(manager->getOptInterface());
  strip->apply(node);
  split->apply(node);
}

}  // namespace Zez::Qen
