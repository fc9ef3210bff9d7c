#pragma once
// A string-key manager over the test string tables, made the process's instance for one test;
// the language, the library's data folder and the instance are restored afterwards. The fixture
// is for tests of the strings themselves; StringKeyScope gives other tests the same tables.
#include <gtest/gtest.h>

#include <string>

#include "BaseKit/text/qenStringKeyManager.h"
#include "tests/support/LogCapture.h"
#include "platform/phrasekit/Kv7.h"

class StringKeyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = kv7_slot::Kv7::getDataFolder();
    kv7_slot::Kv7::setDataFolder(VEXIL_FIXTURES_DIR "/strings");
    _language = Zez::Qen::qenStringKeyManager::getLanguage();
    Zez::Qen::qenStringKeyManager::useLanguage(Zez::Qen::qenEnums::QENLANG_US_ENGLISH);
    manager = Zez::Qen::qenStringKeyManager::_instantiateRef();
    manager->init(nullptr);
  }
  void TearDown() override {
    manager->cleanup();
    Zez::Qen::qenStringKeyManager::useLanguage(_language);
    kv7_slot::Kv7::setDataFolder(_folder.c_str());
  }
  // A fresh library object in another language.
  void switchLanguage(Zez::Qen::qenEnums::QENLANGUAGE language) {
    Zez::Qen::qenStringKeyManager::useLanguage(language);
    Zez::Qen::qenStringKeyManager::reload();
  }

  LogCapture log;
  Zez::igSmartPointer<Zez::Qen::qenStringKeyManager> manager;

 private:
  std::string _folder;
  Zez::Qen::qenEnums::QENLANGUAGE _language = Zez::Qen::qenEnums::QENLANG_UNKNOWN;
};

// The test string tables as the process's string-key manager while the scope lives; the
// language, the library's data folder and the instance are restored when it ends.
class StringKeyScope {
 public:
  StringKeyScope() : _folder(kv7_slot::Kv7::getDataFolder()), _language(Zez::Qen::qenStringKeyManager::getLanguage()) {
    kv7_slot::Kv7::setDataFolder(VEXIL_FIXTURES_DIR "/strings");
    Zez::Qen::qenStringKeyManager::useLanguage(Zez::Qen::qenEnums::QENLANG_US_ENGLISH);
    _manager = Zez::Qen::qenStringKeyManager::_instantiateRef();
    _manager->init(nullptr);
  }
  ~StringKeyScope() {
    _manager->cleanup();
    Zez::Qen::qenStringKeyManager::useLanguage(_language);
    kv7_slot::Kv7::setDataFolder(_folder.c_str());
  }
  StringKeyScope(const StringKeyScope&) = delete;
  StringKeyScope& operator=(const StringKeyScope&) = delete;

 private:
  std::string _folder;
  Zez::Qen::qenEnums::QENLANGUAGE _language;
  Zez::igSmartPointer<Zez::Qen::qenStringKeyManager> _manager;
};
