#pragma once
// Player names marked up with their declined forms: Name{gen="…" dat="…" acc="…" ins="…"
// pre="…"}, the plain name first and each case's form quoted after '=' inside one pair of
// braces. Locales without cases give the name unchanged.
#include "platform/phrasekit/Kv7Defs.h"

class Kv7Markup {
 public:
  // Writes the marked-up name into `out` (`size` bytes with the terminator). The result grades
  // the match: 0 the paradigm that fits the name, 1 an acceptable alternative, 2 a forced one;
  // -1 when the declension does not apply; -2 when `out` is too small, -3 for bad arguments.
  static int nounPlayerCharacter(char* out, int size, const char* name, Kv7Lang::Locale locale, int declension,
                                 Kv7Defs::Gender gender, int count, Kv7Defs::Type type, Kv7Defs::Honor honor, int age);
  // How many declensions the locale offers for names (the numbers 0 … n-1).
  static int getMaxNameDeclensions(Kv7Lang::Locale locale);
};
