#pragma once
// Load-time optimisation of scene graphs through the engine's optimiser library: one manager
// for the tool set, one macro optimiser at a time built from a settings file, and a log that
// routes the optimiser's output into the system logger and the progress display. Everything
// runs on the loading thread.
#include <cstdarg>
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/opt/igLogInterface.h"

namespace Zez {
inline namespace Core {
class igDefaultManager;
class igInfo;
class igMacroOpt;
class igNode;
class igOptBase;
}  // namespace Core

namespace Qen {

class qenLogOpt : public igLogInterface {
  IG_DECLARE_CLASS(qenLogOpt, igLogInterface)

 public:
  void fflush() override;
  int32_t vprintf(const char* format, va_list args) override;
};

void initGraphicsTools();
void cleanupGraphicsTools();
igSmartPointer<igDefaultManager> getDefaultManager();
// Builds the macro optimiser from the settings file (replacing the previous one).
void initOptz(const char* fileName);
igSmartPointer<igOptBase> initOptByName(const char* className);
igSmartPointer<igMacroOpt> getMacroOpt();
// Optimises a root that has at most one parent (it is detached from it and not put back).
void runOptz(igSmartPointer<igNode>& root);
void runInfoOptz(igSmartPointer<igInfo>& info);
void cleanupOptz();
// Strips the triangles of every geometry under the node and splits large pieces.
void stripNode(igSmartPointer<igNode>& node);

}  // namespace Qen
}  // namespace Zez
