#pragma once
// A named shader factory: one or more passes, each a GLSL program (vertex and fragment source)
// with default macro values. Macros defined on the factory go ahead of every pass's source as
// "#define NAME VALUE" lines (after its #version line) from the next configure on; configure
// also brings a reset factory back. On the null device nothing compiles: the factory records
// what it was asked (define, undefine, select, reset) and the device that draws compiles
// getProgramSource.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {

class igCapabilityManager;

enum qenShaderStage : int32_t { QEN_SHADER_VERTEX = 0, QEN_SHADER_FRAGMENT = 1 };

class qenShaderPass : public igObject {
  IG_DECLARE_CLASS(qenShaderPass, igObject)

 public:
  IG_FIELD(igStringRef, vertexSource);
  IG_FIELD(igStringRef, fragmentSource);
  IG_GETSET(vertexSource, VertexSource)
  IG_GETSET(fragmentSource, FragmentSource)

  // The pass's own macro values, used where the factory defines none of that name.
  std::vector<std::pair<std::string, std::string>> defaults;
};

class qenShaderFactory : public igNamedObject {
  IG_DECLARE_CLASS(qenShaderFactory, igNamedObject)

 public:
  // select(): the value that makes the factory the one the next configure prepares.
  static constexpr int32_t kSelectForConfigure = 2;
  // Operations kept in the record (the oldest go first).
  static constexpr size_t kMaxRecord = 64;

  IG_FIELD(igSmartPointer<igObjectList>, passes);
  int32_t getPassCount() const { return _passes ? _passes->getCount() : 0; }
  qenShaderPass* getPass(int32_t index) const;
  void appendPass(qenShaderPass* pass);

  // A macro name must be an identifier and a value one line: anything else is refused (it
  // would change the program's text beyond the macro). False when refused.
  virtual bool define(const char* macro, const char* value);
  virtual void undefine(const char* macro);
  virtual void select(int32_t state);
  // Forgets the prepared programs; the next configure prepares them again.
  virtual void reset();
  // Takes the defines made since the last configure; true when the factory can draw (it has
  // passes with both sources).
  virtual bool configure(igCapabilityManager* capabilities);

  // The pass's source for the stage with the macros in force.
  std::string getProgramSource(int32_t pass, qenShaderStage stage) const;
  // The value a macro will have from the next configure on; null when undefined.
  const char* getDefine(const char* macro) const;
  bool isConfigured() const { return _configured; }
  bool isSelected() const { return _selected; }
  int32_t getLastSelect() const { return _lastSelect; }
  // Bumped whenever the programs must be built again (defines taken, reset).
  int32_t getProgramGeneration() const { return _generation; }
  const std::vector<std::string>& getRecord() const { return _record; }

 private:
  void note(std::string operation);

  std::vector<std::pair<std::string, std::string>> _pendingDefines;
  std::vector<std::pair<std::string, std::string>> _activeDefines;
  std::vector<std::string> _record;
  int32_t _lastSelect = 0;
  int32_t _generation = 0;
  bool _selected = false;
  bool _configured = false;
};

class qenShaderFactoryList : public igTObjectList<qenShaderFactory> {
  IG_DECLARE_CLASS(qenShaderFactoryList, igTObjectList<qenShaderFactory>)
};

}  // namespace Core
}  // namespace Zez
