#pragma once
// The class list of a test program. A test class registers under its program's own list
// (IG_IMPLEMENT_CLASS(qenTestX, BaseKitTests, ...)), never under a product library's name:
// registering a product library then registers that library's classes and nothing else, and a
// test class cannot pass for one of them. Test classes register on first use, as any class does;
// igArkRegisterLibrary("<List>") registers the whole list. One source of each test program
// writes VEXIL_TEST_CLASS_LIST(<List>) in the namespace of its test classes' implementations.
#define VEXIL_TEST_CLASS_LIST(List) \
  void _lib##List##_Init() {}
