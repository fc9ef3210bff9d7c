// Any bytes as a text table, a pattern and the texts of three slots (as they arrive from the
// server inside string-key descriptions), expanded by the text-markup object.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModelBase/HvxString/HvxString.h"
#include "platform/phrasekit/Kv7.h"

namespace fuzzKv7 {

// The data folder with the one table the input writes ("default"), made once per process and
// removed when it exits.
const std::string& kv7FuzzFolder() {
  // Trivially destroyed: still there when the exit handler runs.
  static char name[] = "/tmp/fuzz_kv7_XXXXXX";
  static const std::string folder = [] {
    if (!mkdtemp(name)) abort();
    const std::string made = name;
    mkdir((made + "/en_us").c_str(), 0700);
    mkdir((made + "/ru_ru").c_str(), 0700);
    kv7_slot::Kv7::setDataFolder(made.c_str());
    atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(name, ec);
    });
    return made;
  }();
  return folder;
}

// Tokens name slots: "A", "B", "C" the slots a, b, c; anything else none.
class Kv7FuzzTokens : public kv7_slot::Kv7 {
 public:
  using Kv7::Kv7;
  char callback(HvxString* token) override {
    const char* text = token->getUnsafe(0);
    return text && text[0] >= 'A' && text[0] <= 'C' && text[1] == '\0' ? text[0] - 'A' + 'a' : 0;
  }
};

}  // namespace fuzzKv7

using namespace fuzzKv7;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  // Parts separated by NUL bytes: table, pattern, slot a, slot b, slot c.
  std::vector<std::string> parts(1);
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0 && parts.size() < 5) {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(data[i]);
    }
  }
  parts.resize(5);

  const bool russian = flags & 1;
  const std::string& folder = kv7FuzzFolder();
  std::ofstream(folder + (russian ? "/ru_ru" : "/en_us") + "/default.txt", std::ios::binary) << parts[0];

  Kv7FuzzTokens kv7(russian ? Kv7Defs::LOCALE_RU_RU : Kv7Defs::LOCALE_EN_US, 100, flags & 2 ? 0 : 6000);
  for (int s = 0; s < 3; ++s) {
    HvxString text(parts[2 + s].c_str());
    const int count = static_cast<int>(flags >> 4) - 4;
    const auto gender = static_cast<Kv7Defs::Gender>((flags >> 2) % 5);
    if (flags & (1 << (s + 5)))
      kv7.useFinal(static_cast<char>('a' + s), &text, count, gender, 0, -3, 0);
    else
      kv7.useContext(static_cast<char>('a' + s), &text, count, gender, 0, -3, 0);
  }
  kv7.setSpeaker('a');
  kv7.setListener('b');

  HvxString pattern(parts[1].c_str());
  HvxString out(9000, nullptr, false);
  kv7.usePattern(&pattern);
  kv7.expand(&out, 1.0f);
  HvxString selector(parts[1].c_str());
  kv7.replacement(&out, 'a', &selector);
  kv7.format(&out, 'b');
  HvxString key(("default.Text." + parts[1]).c_str());
  kv7.lookup(&out, &key);
  return 0;
}
