#include "platform/engine/shader/qenShaderManager.h"

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>

#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/system/igReport.h"
#include "platform/engine/xml/igXmlDocument.h"
#include "platform/os/UserText.h"

namespace Zez {
inline namespace Core {

namespace shaderManager {

std::string& factoryFile() {
  static std::string file = qenShaderManager::kDefaultFactoryFile;
  return file;
}

const igXmlNode* child(const igXmlNode* node, const char* name) {
  for (const igXmlNode* c = node ? node->firstChild() : nullptr; c; c = c->nextSibling())
    if (c->type() == igXmlNode::kElement && std::strcmp(c->name(), name) == 0) return c;
  return nullptr;
}

std::string childText(const igXmlNode* node, const char* name) {
  const igXmlNode* c = child(node, name);
  return c ? c->text() : std::string();
}

std::string trimmed(const std::string& text) {
  const size_t a = text.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const size_t b = text.find_last_not_of(" \t\r\n");
  return text.substr(a, b - a + 1);
}

struct Program {
  std::string vertex;
  std::string fragment;
};

// "NAME VALUE" (the value optional); false for a name that is no identifier.
bool parseDefine(const std::string& text, std::pair<std::string, std::string>& out) {
  const std::string t = trimmed(text);
  const size_t gap = t.find_first_of(" \t");
  out.first = t.substr(0, gap);
  out.second = gap == std::string::npos ? std::string() : trimmed(t.substr(gap));
  if (out.first.empty() || !(std::isalpha(static_cast<unsigned char>(out.first[0])) || out.first[0] == '_'))
    return false;
  for (char c : out.first)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return out.second.find_first_of("\r\n\\") == std::string::npos;
}

}  // namespace shaderManager

void qenShaderManager::setFactoryFile(const char* path) {
  shaderManager::factoryFile() = path ? path : kDefaultFactoryFile;
}

const char* qenShaderManager::getFactoryFile() { return shaderManager::factoryFile().c_str(); }

bool qenShaderManager::readFactoryList(std::string_view xml, igObjectList* into, const char* source) {
  using namespace shaderManager;
  if (!source) source = "";
  igXmlDocument document;
  if (!document.parse(xml)) {
    igReport(kReportError, "shader factory list %s(%d): %s", source, document.errorLine(), document.errorReason());
    return false;
  }
  const igXmlNode* root = document.firstChild();
  while (root && root->type() != igXmlNode::kElement) root = root->nextSibling();
  if (!root || std::strcmp(root->name(), "factories") != 0) {
    igReport(kReportError, "shader factory list %s: the root element is not <factories>", source);
    return false;
  }
  std::map<std::string, Program> programs;
  for (const igXmlNode* node = root->firstChild(); node; node = node->nextSibling())
    if (node->type() == igXmlNode::kElement && std::strcmp(node->name(), "program") == 0) {
      const std::string name = trimmed(childText(node, "name"));
      if (name.empty()) {
        igReport(kReportWarning, "shader factory list %s: a program without a name is skipped", source);
        continue;
      }
      programs[name] = Program{childText(node, "vertex"), childText(node, "fragment")};
    }

  std::vector<igSmartPointer<qenShaderFactory>> made;
  for (const igXmlNode* node = root->firstChild(); node; node = node->nextSibling()) {
    if (node->type() != igXmlNode::kElement || std::strcmp(node->name(), "factory") != 0) continue;
    const std::string name = trimmed(childText(node, "name"));
    const std::string shown = qplat::printableText(name, 80);
    if (name.empty()) {
      igReport(kReportWarning, "shader factory list %s: a factory without a name is skipped", source);
      continue;
    }
    bool taken = false;
    for (const auto& f : made) taken = taken || strcasecmp(f->getName(), name.c_str()) == 0;
    for (int32_t i = 0; into && i < into->getCount(); ++i) {
      const auto* f = qenShaderFactory::dynamicCast(into->get(i));
      taken = taken || (f && f->getName() && strcasecmp(f->getName(), name.c_str()) == 0);
    }
    if (taken) {
      igReport(kReportWarning, "shader factory list %s: factory %s is listed twice; the second is skipped", source,
               shown.c_str());
      continue;
    }
    auto factory = igSmartPointer<qenShaderFactory>::adopt(qenShaderFactory::_instantiate());
    factory->setName(name.c_str());
    const char* problem = nullptr;
    for (const igXmlNode* p = node->firstChild(); p && !problem; p = p->nextSibling()) {
      if (p->type() != igXmlNode::kElement || std::strcmp(p->name(), "pass") != 0) continue;
      auto pass = igSmartPointer<qenShaderPass>::adopt(qenShaderPass::_instantiate());
      std::string vertex = childText(p, "vertex"), fragment = childText(p, "fragment");
      const std::string programName = trimmed(childText(p, "program"));
      if (!programName.empty()) {
        auto it = programs.find(programName);
        if (it == programs.end()) {
          problem = "a pass names an unknown program";
          break;
        }
        if (vertex.empty()) vertex = it->second.vertex;
        if (fragment.empty()) fragment = it->second.fragment;
      }
      if (trimmed(vertex).empty() || trimmed(fragment).empty()) {
        problem = "a pass lacks a vertex or fragment source";
        break;
      }
      pass->setVertexSource(vertex.c_str());
      pass->setFragmentSource(fragment.c_str());
      for (const igXmlNode* d = p->firstChild(); d; d = d->nextSibling()) {
        if (d->type() != igXmlNode::kElement || std::strcmp(d->name(), "define") != 0) continue;
        std::pair<std::string, std::string> define;
        if (!parseDefine(d->text(), define)) {
          problem = "a define is not \"NAME value\"";
          break;
        }
        pass->defaults.push_back(define);
      }
      factory->appendPass(pass.get());
    }
    if (!problem && factory->getPassCount() == 0) problem = "it has no pass";
    if (problem) {
      igReport(kReportWarning, "shader factory list %s: factory %s is skipped: %s", source, shown.c_str(), problem);
      continue;
    }
    made.push_back(factory);
  }
  for (const auto& f : made)
    if (into) into->append(f.get());
  return true;
}

igShaderInfo* qenShaderManager::getShaderInfo() {
  igIGBResource* resource = igIGBResource::getResource();
  if (!resource) return nullptr;
  igShaderInfo* info = igShaderInfo::dynamicCast(resource->findSystemInfoByType(igShaderInfo::getClassMetaSafe()));
  if (!info) {
    auto made = igSmartPointer<igShaderInfo>::adopt(igShaderInfo::_instantiate());
    made->setName("shaderInfo");
    resource->appendSystemInfo(made.get());
    info = made.get();
  }
  return info;
}

bool qenShaderManager::refreshFactoryList() {
  igShaderInfo* info = getShaderInfo();
  if (!info) return false;
  if (!info->getFactoryList())
    info->setFactoryList(igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate()).get());
  igObjectList* list = info->getFactoryList();
  list->setCount(0);
  const std::string path = getFactoryFile();
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file->fopen(path.c_str(), "rb")) {
    igReport(kReportError, "shader factory list %s cannot be read", path.c_str());
    return false;
  }
  const std::string text = file->readToEnd();
  file->fclose();
  return readFactoryList(text, list, path.c_str());
}

qenShaderFactory* qenShaderManager::findFactory(const char* name) {
  if (!name) return nullptr;
  igShaderInfo* info = getShaderInfo();
  igObjectList* list = info ? info->getFactoryList() : nullptr;
  for (int32_t i = 0; list && i < list->getCount(); ++i) {
    auto* factory = qenShaderFactory::dynamicCast(list->get(i));
    if (factory && factory->getName() && strcasecmp(factory->getName(), name) == 0) return factory;
  }
  return nullptr;
}

}  // namespace Core
}  // namespace Zez
