#include "platform/engine/shader/qenShaderFactory.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(qenShaderPass, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenShaderPass::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(vertexSource);
  IG_F(fragmentSource);
}

IG_IMPLEMENT_CLASS(qenShaderFactory, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igObjectList, qenShaderPass))
void qenShaderFactory::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(passes).construct();
}

IG_IMPLEMENT_CLASS(qenShaderFactoryList, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_ELEMENT(qenShaderFactory))
IG_NO_FIELDS(qenShaderFactoryList)

namespace shaderFactory {

bool isIdentifier(const char* text) {
  if (!text || !(std::isalpha(static_cast<unsigned char>(*text)) || *text == '_')) return false;
  for (const char* p = text; *p; ++p)
    if (!(std::isalnum(static_cast<unsigned char>(*p)) || *p == '_')) return false;
  return true;
}

bool isOneLine(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p == '\n' || *p == '\r' || *p == '\\') return false;
  return true;
}

using Defines = std::vector<std::pair<std::string, std::string>>;

Defines::iterator findDefine(Defines& defines, std::string_view macro) {
  return std::find_if(defines.begin(), defines.end(), [&](const auto& d) { return d.first == macro; });
}

}  // namespace shaderFactory

qenShaderPass* qenShaderFactory::getPass(int32_t index) const {
  return _passes ? qenShaderPass::dynamicCast(_passes->get(index)) : nullptr;
}

void qenShaderFactory::appendPass(qenShaderPass* pass) {
  if (!_passes) _passes = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  _passes->append(pass);
}

void qenShaderFactory::note(std::string operation) {
  if (_record.size() >= kMaxRecord) _record.erase(_record.begin());
  _record.push_back(std::move(operation));
}

bool qenShaderFactory::define(const char* macro, const char* value) {
  if (!value) value = "";
  if (!shaderFactory::isIdentifier(macro) || !shaderFactory::isOneLine(value)) return false;
  auto it = shaderFactory::findDefine(_pendingDefines, macro);
  if (it != _pendingDefines.end())
    it->second = value;
  else
    _pendingDefines.emplace_back(macro, value);
  note(std::string("define ") + macro + " " + value);
  return true;
}

void qenShaderFactory::undefine(const char* macro) {
  if (!macro) return;
  auto it = shaderFactory::findDefine(_pendingDefines, macro);
  if (it != _pendingDefines.end()) _pendingDefines.erase(it);
  note(std::string("undefine ") + macro);
}

void qenShaderFactory::select(int32_t state) {
  _lastSelect = state;
  _selected = state == kSelectForConfigure;
  note("select " + std::to_string(state));
}

void qenShaderFactory::reset() {
  _configured = false;
  _selected = false;
  ++_generation;
  note("reset");
}

bool qenShaderFactory::configure(igCapabilityManager*) {
  if (_activeDefines != _pendingDefines || !_configured) {
    _activeDefines = _pendingDefines;
    ++_generation;
  }
  _selected = false;
  bool drawable = getPassCount() > 0;
  for (int32_t i = 0; i < getPassCount(); ++i) {
    const qenShaderPass* pass = getPass(i);
    drawable = drawable && pass && pass->getVertexSource() && *pass->getVertexSource() && pass->getFragmentSource() &&
               *pass->getFragmentSource();
  }
  _configured = drawable;
  return drawable;
}

const char* qenShaderFactory::getDefine(const char* macro) const {
  if (!macro) return nullptr;
  for (const auto& d : _pendingDefines)
    if (d.first == macro) return d.second.c_str();
  return nullptr;
}

std::string qenShaderFactory::getProgramSource(int32_t index, qenShaderStage stage) const {
  const qenShaderPass* pass = getPass(index);
  if (!pass) return {};
  const char* text = stage == QEN_SHADER_VERTEX ? pass->getVertexSource() : pass->getFragmentSource();
  std::string_view source = text ? text : "";
  std::string out;
  // GLSL wants its #version line first.
  const size_t lead = source.find_first_not_of(" \t\r\n");
  if (lead != std::string_view::npos && source.substr(lead, 8) == "#version") {
    const size_t end = source.find('\n', lead);
    out.append(source.substr(0, end == std::string_view::npos ? source.size() : end + 1));
    if (end == std::string_view::npos) out += '\n';
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
  }
  for (const auto& d : _activeDefines) out += "#define " + d.first + " " + d.second + "\n";
  for (const auto& d : pass->defaults) {
    const bool overridden =
        std::any_of(_activeDefines.begin(), _activeDefines.end(), [&](const auto& a) { return a.first == d.first; });
    if (!overridden) out += "#define " + d.first + " " + d.second + "\n";
  }
  out.append(source);
  return out;
}

}  // namespace Core
}  // namespace Zez
