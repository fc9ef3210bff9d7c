#pragma once
// The class list of a test program. A test class registers under its program's own list
// (IG_IMPLEMENT_CLASS(qenTestX, BaseKitTests, ...)), never under a product library's name:
// registering a product library then registers that library's classes and nothing else, and a
// test class cannot pass for one of them. The list is registered before the program's first
// test, so readers that find classes by name (XML, ini, class tables) find the test classes in
// every order the tests run in. One source of each test program writes
// VEXIL_TEST_CLASS_LIST(<List>) in the namespace of its test classes' implementations.
#include <gtest/gtest.h>

#include "platform/engine/core/igClassBuilder.h"

namespace vexiltest {

class ClassListEnvironment : public ::testing::Environment {
 public:
  explicit ClassListEnvironment(const char* list) : _list(list) {}
  void SetUp() override { ::Zez::Core::igArkRegisterLibrary(_list); }

 private:
  const char* _list;
};

}  // namespace vexiltest

#define VEXIL_TEST_CLASS_LIST(List)                                           \
  void _lib##List##_Init() {}                                                 \
  [[maybe_unused]] static ::testing::Environment* const s_##List##ClassList = \
      ::testing::AddGlobalTestEnvironment(new ::vexiltest::ClassListEnvironment(#List));
