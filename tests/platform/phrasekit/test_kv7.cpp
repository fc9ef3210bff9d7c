#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ModelBase/HvxString/HvxString.h"
#include "platform/phrasekit/Kv7.h"
#include "platform/phrasekit/Kv7Markup.h"

namespace kv7Test {

using kv7_slot::Kv7;

// Points the library at the test tables for the life of a test.
class Kv7Test : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = Kv7::getDataFolder();
    Kv7::setDataFolder(VEXIL_FIXTURES_DIR "/strings");
  }
  void TearDown() override { Kv7::setDataFolder(_previous.c_str()); }

 private:
  std::string _previous;
};

// Tokens resolve to literal slots from a table, as the game's callback does.
class TableKv7 : public Kv7 {
 public:
  using Kv7::Kv7;
  std::map<std::string, std::pair<std::string, int>> values;

  char callback(HvxString* token) override {
    const auto it = values.find(token->getUnsafe(0));
    if (it == values.end()) return 0;
    const char slot = getVirtualSlot();
    HvxString text(it->second.first.c_str());
    useContext(slot, &text, it->second.second, Kv7Defs::GENDER_NONE, 0, -3, 0);
    return slot;
  }
};

std::string text(const HvxString& s) { return const_cast<HvxString&>(s).getUnsafe(0); }

int load(Kv7& k, char slot, const char* literal, int count = -1, Kv7Defs::Gender gender = Kv7Defs::GENDER_NONE) {
  HvxString t(literal);
  return k.useContext(slot, &t, count, gender, 0, -3, 0);
}

TEST_F(Kv7Test, LooksUpKeyPathsIgnoringTheCaseOfTablesAndNames) {
  Kv7 k(Kv7Defs::LOCALE_EN_US, 100, 6000);
  HvxString out(9000, nullptr, false);
  const std::pair<const char*, const char*> found[] = {
      {"ui.Text.ok", "Aye"}, {"UI.text.CANCEL", "Belay that"}, {"default.Text.ok", "OK"}, {"default.Text.nyi", "NYI"}};
  for (const auto& [path, expected] : found) {
    HvxString p(path);
    EXPECT_EQ(k.lookup(&out, &p), 0) << path;
    EXPECT_EQ(text(out), expected);
  }
  for (const char* path : {"ui.Text.missing", "nosuch.Text.ok", "ui.ok", ""}) {
    HvxString p(path);
    EXPECT_EQ(k.lookup(&out, &p), -1) << path;
  }
}

TEST_F(Kv7Test, ExpandsTokensKeysAndChoices) {
  TableKv7 k(Kv7Defs::LOCALE_EN_US, 100, 6000);
  k.values = {{"SHIP", {"The Gull", -1}}, {"CREW", {"1", 1}}};
  ASSERT_EQ(load(k, 'p', "Anne", 1, Kv7Defs::GENDER_FEMALE), 0);
  ASSERT_EQ(load(k, 'n', "NARRATOR", 1, Kv7Defs::GENDER_MALE), 0);
  ASSERT_EQ(k.setSpeaker('p'), 0);
  ASSERT_EQ(k.setListener('n'), 0);
  HvxString out(9000, nullptr, false);
  const std::pair<const char*, const char*> cases[] = {
      {"default.Text.greeting", "Ahoy, Anne!"},
      {"default.Text.crew", "The Gull has 1 sailor."},
      {"default.Text.captain", "Anne hails NARRATOR: she is ready."},
      {"ui.Text.nested", "Aye, captain"},
  };
  for (const auto& [path, expected] : cases) {
    HvxString p(path);
    ASSERT_EQ(k.setPattern(&p), 0) << path;
    EXPECT_EQ(k.expand(&out, 0.5f), 0) << path;
    EXPECT_EQ(text(out), expected);
  }
  k.values["CREW"] = {"3", 3};
  HvxString crew("default.Text.crew");
  k.setPattern(&crew);
  k.expand(&out, 0.5f);
  EXPECT_EQ(text(out), "The Gull has 3 sailors.");
}

TEST_F(Kv7Test, ReportsWhatItCannotExpand) {
  TableKv7 k(Kv7Defs::LOCALE_EN_US, 100, 64);
  HvxString out(9000, nullptr, false);
  HvxString unknownToken("before [!NOBODY!] after");
  k.usePattern(&unknownToken);
  EXPECT_EQ(k.expand(&out, 0.5f), -1);
  EXPECT_EQ(text(out), "before  after");

  HvxString loop("default.Text.loop");
  k.setPattern(&loop);
  EXPECT_EQ(k.expand(&out, 0.5f), Kv7Defs::RESULT_TOO_DEEP);

  HvxString open("half [!open");
  k.usePattern(&open);
  EXPECT_EQ(k.expand(&out, 0.5f), Kv7Defs::RESULT_BAD_PATTERN);

  HvxString longText(std::string(100, 'x').c_str());
  k.usePattern(&longText);
  EXPECT_EQ(k.expand(&out, 0.5f), Kv7Defs::RESULT_TOO_LONG);
  EXPECT_EQ(out.byteLength(), 64);

  Kv7 fresh(Kv7Defs::LOCALE_EN_US, 100, 64);
  EXPECT_EQ(fresh.expand(&out, 0.5f), Kv7Defs::RESULT_NO_PATTERN);
  EXPECT_EQ(fresh.setSpeaker('s'), Kv7Defs::RESULT_BAD_SLOT);
}

// Slot texts come from the server: texts that name themselves, or each the next, many times
// must end in an error, not run for hours.
TEST_F(Kv7Test, TextsThatMultiplyTheirFormsStopWithAnError) {
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "[!a!]";
  Kv7 self(Kv7Defs::LOCALE_EN_US, 100, 6000);
  load(self, 'a', twenty.c_str());
  HvxString pattern("[!a!]");
  HvxString out(9000, nullptr, false);
  self.usePattern(&pattern);
  EXPECT_EQ(self.expand(&out, 0.5f), Kv7Defs::RESULT_TOO_DEEP);

  // Slots a to h, each naming the next twenty times; h is empty, so nothing grows the output.
  Kv7 chain(Kv7Defs::LOCALE_EN_US, 100, 6000);
  for (char slot = 'a'; slot < 'h'; ++slot) {
    std::string next;
    for (int i = 0; i < 20; ++i) next += std::string("[!") + static_cast<char>(slot + 1) + "!]";
    load(chain, slot, next.c_str());
  }
  load(chain, 'h', "");
  chain.usePattern(&pattern);
  EXPECT_EQ(chain.expand(&out, 0.5f), Kv7Defs::RESULT_TOO_LONG);
  EXPECT_EQ(text(out), "");
  EXPECT_EQ(chain.format(&out, 'a'), Kv7Defs::RESULT_TOO_LONG);
}

TEST_F(Kv7Test, AMissingKeyInASlotLeavesAnErrorUntilCleared) {
  Kv7 k(Kv7Defs::LOCALE_EN_US, 100, 6000);
  HvxString missing("ui.Text.missing");
  EXPECT_EQ(k.setContext('A', &missing, -1, Kv7Defs::GENDER_NONE, 0, -3, 0), -1);
  HvxString plain("plain");
  k.usePattern(&plain);
  HvxString out(9000, nullptr, false);
  // expand starts afresh; errors inside it count until the caller clears them.
  EXPECT_EQ(k.expand(&out, 0.5f), 0);
  HvxString final("[!KEY.default^ok!]");
  EXPECT_EQ(k.setFinal('B', &final, 1, Kv7Defs::GENDER_MALE, 1, 0, 30), -1);
  k.clearErrors();
  EXPECT_EQ(k.useFinal('B', &final, 1, Kv7Defs::GENDER_MALE, 1, 0, 30), 0);
  HvxString show("[!b!]");
  // Slot names are single lower-case characters; 'B' is reached only through a token.
  k.usePattern(&show);
  EXPECT_EQ(k.expand(&out, 0.5f), Kv7Defs::RESULT_BAD_SLOT);
}

TEST_F(Kv7Test, RussianCountsAndCasesChooseTheirForms) {
  TableKv7 k(Kv7Defs::LOCALE_RU_RU, 100, 6000);
  HvxString out(9000, nullptr, false);
  HvxString crew("default.Text.crew");
  const std::pair<int, const char*> counts[] = {
      {1, "1 матрос"}, {3, "3 матроса"}, {5, "5 матросов"}, {11, "11 матросов"}, {22, "22 матроса"}};
  for (const auto& [n, expected] : counts) {
    k.values["CREW"] = {std::to_string(n), n};
    ASSERT_EQ(k.setPattern(&crew), 0);
    EXPECT_EQ(k.expand(&out, 0.5f), 0);
    EXPECT_EQ(text(out), expected);
  }
  char name[256];
  ASSERT_EQ(Kv7Markup::nounPlayerCharacter(name, sizeof name, "Иван", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_MALE, 1,
                                           1, 0, 33),
            0);
  ASSERT_EQ(load(k, 'p', name, 1, Kv7Defs::GENDER_MALE), 0);
  HvxString given("default.Text.given");
  k.setPattern(&given);
  EXPECT_EQ(k.expand(&out, 0.5f), 0);
  EXPECT_EQ(text(out), "Дано Ивану");
  HvxString plainName("[!p!]");
  k.usePattern(&plainName);
  k.expand(&out, 0.5f);
  EXPECT_EQ(text(out), "Иван");
}

TEST(Kv7Markup, MarksUpNamesWithTheirDeclinedForms) {
  struct Case {
    const char* name;
    Kv7Defs::Locale locale;
    int declension;
    Kv7Defs::Gender gender;
    int grade;
    const char* text;
  };
  const Case cases[] = {
      {"Иван", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_MALE, 0,
       "Иван{gen=\"Ивана\" dat=\"Ивану\" acc=\"Ивана\" ins=\"Иваном\" pre=\"Иване\"}"},
      {"Ольга", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_FEMALE, 0,
       "Ольга{gen=\"Ольги\" dat=\"Ольге\" acc=\"Ольгу\" ins=\"Ольгой\" pre=\"Ольге\"}"},
      {"Мария", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_FEMALE, 0,
       "Мария{gen=\"Марии\" dat=\"Марии\" acc=\"Марию\" ins=\"Марией\" pre=\"Марии\"}"},
      {"Иван", Kv7Defs::LOCALE_RU_RU, 1, Kv7Defs::GENDER_MALE, 1,
       "Иван{gen=\"Иван\" dat=\"Иван\" acc=\"Иван\" ins=\"Иван\" pre=\"Иван\"}"},
      {"Ким", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_FEMALE, 2,
       "Ким{gen=\"Кима\" dat=\"Киму\" acc=\"Кима\" ins=\"Кимом\" pre=\"Киме\"}"},
      {"Ким", Kv7Defs::LOCALE_RU_RU, 1, Kv7Defs::GENDER_FEMALE, 0,
       "Ким{gen=\"Ким\" dat=\"Ким\" acc=\"Ким\" ins=\"Ким\" pre=\"Ким\"}"},
      {"Bob", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_MALE, -1, nullptr},
      {"Bob", Kv7Defs::LOCALE_EN_US, 0, Kv7Defs::GENDER_MALE, 0, "Bob"},
      {"Bob", Kv7Defs::LOCALE_EN_US, 1, Kv7Defs::GENDER_MALE, -1, nullptr},
  };
  for (const Case& c : cases) {
    char out[512] = "";
    EXPECT_EQ(Kv7Markup::nounPlayerCharacter(out, sizeof out, c.name, c.locale, c.declension, c.gender, 1, 1, 0, 33),
              c.grade)
        << c.name << " " << c.declension;
    if (c.text) {
      EXPECT_STREQ(out, c.text);
    }
  }
  char tiny[4];
  EXPECT_EQ(Kv7Markup::nounPlayerCharacter(tiny, sizeof tiny, "Иван", Kv7Defs::LOCALE_RU_RU, 0, Kv7Defs::GENDER_MALE, 1,
                                           1, 0, 33),
            -2);
  EXPECT_EQ(Kv7Markup::getMaxNameDeclensions(Kv7Defs::LOCALE_RU_RU), 2);
  EXPECT_EQ(Kv7Markup::getMaxNameDeclensions(Kv7Defs::LOCALE_FR_FR), 1);
}

}  // namespace kv7Test
