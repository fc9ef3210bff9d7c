#include <gtest/gtest.h>

#include <string>

#include "BaseKit/text/qenChatSpamFilter.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;
using Zez::Core::igSmartPointer;

namespace chatSpamFilterTest {

std::string spamWordList(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

TEST(ChatSpamFilter, DropsPunctuationBeforeMatching) {
  LogCapture log;
  TempDir dir;
  auto master = igSmartPointer<qenChatSpamFilter>::adopt(qenChatSpamFilter::_instantiate());
  ASSERT_TRUE(master->appendEntriesFromFile(dir.write("spam.txt", spamWordList(u"wwwx\n")).c_str()));
  ASSERT_TRUE(master->initFromNugget(nullptr));
  qenChatSpamFilter* working = qenChatSpamFilter::getChatSpamFilterNonConst();
  ASSERT_TRUE(working);
  EXPECT_NE(working, master.get()) << "the working filter is a copy";
  EXPECT_TRUE(working->hasSpam("w.w.w-x"));
  EXPECT_FALSE(working->hasSpam("w.w.w-y"));
  master->cleanup();
  EXPECT_EQ(qenChatSpamFilter::getChatSpamFilter(), nullptr);
  EXPECT_EQ(qenChatSpamFilter::getChatSpamPulseObjectNonConst(), nullptr);
}

TEST(ChatSpamFilter, RefreshOnItsIntervalAddsThePhraseFileToACopyOfTheMaster) {
  LogCapture log;
  TempDir dir;
  auto master = igSmartPointer<qenChatSpamFilter>::adopt(qenChatSpamFilter::_instantiate());
  ASSERT_TRUE(master->appendEntriesFromFile(dir.write("spam.txt", spamWordList(u"gold\n")).c_str()));
  auto cyrillic = igSmartPointer<qenChatSpamFilterCyrillic>::adopt(qenChatSpamFilterCyrillic::_instantiate());
  ASSERT_TRUE(
      cyrillic->appendEntriesFromFile(dir.write("spam_cyr.txt", spamWordList(u"\x0417\x041E\x041B\n")).c_str()));
  ASSERT_TRUE(master->initFromNugget(nullptr));
  ASSERT_TRUE(cyrillic->initFromNugget(nullptr));

  qenChatSpamPulseObject* pulse = qenChatSpamFilter::getChatSpamPulseObjectNonConst();
  ASSERT_TRUE(pulse);
  EXPECT_EQ(pulse->getChatSpamRefreshInterval(), 255);
  pulse->setChatSpamRefreshInterval(3);
  pulse->_fileName = dir.write("extra.txt", spamWordList(u"cheap\n")).c_str();
  pulse->_fileNameCyrillic = dir.write("extra_cyr.txt", spamWordList(u"\x0414\x0415\x0428\n")).c_str();

  pulse->pulse(0.1f, 2);
  EXPECT_FALSE(qenChatSpamFilter::getChatSpamFilterNonConst()->hasSpam("cheap"));
  pulse->pulse(0.1f, 3);
  EXPECT_TRUE(qenChatSpamFilter::getChatSpamFilterNonConst()->hasSpam("so cheap!"));
  EXPECT_TRUE(qenChatSpamFilter::getChatSpamFilterNonConst()->hasSpam("gold"));
  EXPECT_FALSE(master->hasSpam("cheap")) << "the master keeps its own list";
  EXPECT_TRUE(qenChatSpamFilterCyrillic::getChatSpamFilterNonConst()->hasSpam("\xD0\xB4\xD0\xB5\xD1\x88"));

  cyrillic->cleanup();
  master->cleanup();
}

}  // namespace chatSpamFilterTest
