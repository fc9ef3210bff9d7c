#pragma once
// A process event logger that knows the named event types and keeps the lines they write
// instead of running them; the logger is withdrawn again when the scope ends.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "BaseKit/logging/qenFlogger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

class qenTestEventOutput : public qenFlogOutputHandler {
  IG_DECLARE_CLASS(qenTestEventOutput, qenFlogOutputHandler)

 public:
  std::vector<std::string> lines;
  bool runQuery(const char* text, const char*) override {
    lines.emplace_back(text);
    return true;
  }
  bool runQuery(const char*) override { return true; }
  int escapeString(char* out, const char*, int) override {
    *out = '\0';
    return 0;
  }
};

}  // namespace Zez::Qen

struct EventLogScope {
  // The types carry an object id unless `usesObjectId` is false.
  explicit EventLogScope(std::initializer_list<const char*> typeNames, bool usesObjectId = true) {
    using namespace Zez::Qen;
    logger = qenFlogger::_instantiateRef();
    Zez::igSmartPointer<qenFlogTypeList> types = qenFlogTypeList::_instantiateRef();
    for (const char* name : typeNames) {
      Zez::igSmartPointer<qenFlogType> type = qenFlogType::_instantiateRef();
      type->setName(name);
      type->setUsesObjectId(usesObjectId);
      types->appendUnsorted(type.get());
    }
    Zez::igSmartPointer<qenFlogFieldTypeList> fields = qenFlogFieldTypeList::_instantiateRef();
    EXPECT_TRUE(logger->initTypes(types, fields));
    Zez::igSmartPointer<Zez::igRegistry> registry = Zez::igRegistry::_instantiateRef();
    logger->initFromNugget(registry);
    logger->_config->setUseFlogger(true);
    output = qenTestEventOutput::_instantiateRef();
    logger->setOutput(output);
  }
  ~EventLogScope() { logger->cleanup(); }

  // Each line from its object id on: the command and the time before it vary.
  std::vector<std::string> events(int objectId) const {
    std::vector<std::string> result;
    const std::string id = ", " + std::to_string(objectId) + ", ";
    for (const std::string& line : output->lines) {
      const size_t space = line.find(' ');
      const size_t at = line.find(id);
      result.push_back(line.substr(0, space) + line.substr(space, line.find(' ', space + 1) - space) +
                       (at == std::string::npos ? std::string(" ?") : line.substr(at)));
    }
    return result;
  }

  Zez::igSmartPointer<Zez::Qen::qenFlogger> logger;
  Zez::igSmartPointer<Zez::Qen::qenTestEventOutput> output;
};
