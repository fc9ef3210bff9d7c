#include "platform/phrasekit/Kv7Markup.h"

#include <cstring>
#include <string>

namespace kv7MarkupDetail {

constexpr int kRussianDeclensions = 2;  // 0: the paradigm of the ending, 1: indeclinable
const char* const kCaseLabels[5] = {"gen", "dat", "acc", "ins", "pre"};

// Last UTF-8 character of `text` as a code point, with its byte length.
char32_t lastChar(const std::string& text, size_t* length) {
  if (text.empty()) {
    *length = 0;
    return 0;
  }
  size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  *length = text.size() - start;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + start);
  if (*length == 2) return static_cast<char32_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
  return *length == 1 ? p[0] : 0;
}

bool oneOf(char32_t c, const char32_t* set) {
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

bool isCyrillicConsonant(char32_t c) { return oneOf(c, U"бвгджзклмнпрстфхцчшщ"); }

// The five case forms of the paradigm that the name's ending asks for; false when the name
// does not decline (other endings, other scripts, feminine names ending in a consonant).
bool naturalForms(const std::string& name, Kv7Defs::Gender gender, std::string forms[5], bool forceMasculine) {
  size_t n1 = 0, n2 = 0;
  const char32_t last = lastChar(name, &n1);
  const std::string stem = name.substr(0, name.size() - n1);
  const char32_t before = lastChar(stem, &n2);
  const char* ends[5];
  std::string base = stem;
  if (last == U'а') {
    const bool soft = oneOf(before, U"гкхжшщч");
    const bool hiss = oneOf(before, U"жшщчц");
    const char* e[5] = {soft ? "и" : "ы", "е", "у", hiss ? "ей" : "ой", "е"};
    std::memcpy(ends, e, sizeof(e));
  } else if (last == U'я') {
    const bool afterI = before == U'и';
    const char* e[5] = {"и", afterI ? "и" : "е", "ю", "ей", afterI ? "и" : "е"};
    std::memcpy(ends, e, sizeof(e));
  } else if (last == U'й') {
    const char* e[5] = {"я", "ю", "я", "ем", before == U'и' ? "и" : "е"};
    std::memcpy(ends, e, sizeof(e));
  } else if (last == U'ь') {
    if (gender == Kv7Defs::GENDER_FEMALE && !forceMasculine) {
      const char* e[5] = {"и", "и", "ь", "ью", "и"};
      std::memcpy(ends, e, sizeof(e));
    } else {
      const char* e[5] = {"я", "ю", "я", "ем", "е"};
      std::memcpy(ends, e, sizeof(e));
    }
  } else if (isCyrillicConsonant(last) && (gender != Kv7Defs::GENDER_FEMALE || forceMasculine)) {
    base = name;
    const bool hiss = oneOf(last, U"жшщчц");
    const char* e[5] = {"а", "у", "а", hiss ? "ем" : "ом", "е"};
    std::memcpy(ends, e, sizeof(e));
  } else {
    return false;
  }
  for (int i = 0; i < 5; ++i) forms[i] = base + ends[i];
  return true;
}

}  // namespace kv7MarkupDetail

int Kv7Markup::getMaxNameDeclensions(Kv7Lang::Locale locale) {
  return locale == Kv7Defs::LOCALE_RU_RU ? kv7MarkupDetail::kRussianDeclensions : 1;
}

int Kv7Markup::nounPlayerCharacter(char* out, int size, const char* name, Kv7Lang::Locale locale, int declension,
                                   Kv7Defs::Gender gender, int, Kv7Defs::Type, Kv7Defs::Honor, int) {
  if (!out || size <= 0 || !name) return -3;
  if (declension < 0 || declension >= getMaxNameDeclensions(locale)) return -1;
  const std::string plain = name;
  std::string text = plain;
  int grade = 0;
  if (locale == Kv7Defs::LOCALE_RU_RU) {
    std::string forms[5];
    const bool declines = kv7MarkupDetail::naturalForms(plain, gender, forms, false);
    if (declension == 0 && !declines) {
      // A feminine name ending in a consonant can still be forced into the masculine forms.
      if (!kv7MarkupDetail::naturalForms(plain, gender, forms, true)) return -1;
      grade = 2;
    } else if (declension == 1) {
      for (auto& f : forms) f = plain;
      grade = declines ? 1 : 0;
    }
    text += '{';
    for (int i = 0; i < 5; ++i) {
      if (i) text += ' ';
      text += std::string(kv7MarkupDetail::kCaseLabels[i]) + "=\"" + forms[i] + "\"";
    }
    text += '}';
  }
  if (text.size() + 1 > static_cast<size_t>(size)) return -2;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return grade;
}
