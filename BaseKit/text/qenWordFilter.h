#pragma once
// Word filters: listed phrases found in player text through a finite-state machine over a
// small alphabet in which look-alike characters (digits, accented letters, letters of the
// other script) share one symbol. Each filter is a static data set built from a UTF-16 word
// list; the built table is kept in the data cache with the set's other fields.
#include <cstdint>

#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenWordFilterNugget : public qenNugget {
  IG_DECLARE_CLASS(qenWordFilterNugget, qenNugget)

 public:
  // Position rules of a phrase (low byte of its modifier word).
  enum Modifier : uint16_t { SEP = 1, PRE = 2, SUF = 4, EXACT = 8 };
  static constexpr unsigned kMaxPhraseLength = 255;
  static constexpr unsigned kMaxPhraseId = 16383;
  static constexpr uint32_t kMaxState = (1u << 18) - 1;

  IG_FIELD(igSmartPointer<igUnsignedCharList>, fsm);
  IG_FIELD(igSmartPointer<igUnsignedShortList>, modifiers);
  IG_FIELD(uint32_t, stateMaxAlloc);
  IG_FIELD(uint32_t, stateMaxUsed);
  IG_FIELD(uint16_t, substitutionChar);
  IG_FIELD(igStringRef, sSearch);
  IG_FIELD(uint32_t, nLen);
  IG_FIELD(uint32_t, curTextChar);

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool finalInit(igRegistry*) override { return true; }
  void cleanup() override;

  virtual uint8_t mapUnicodeToFSMValue(uint16_t unit) const = 0;
  virtual bool isFSMAlpha(uint8_t symbol) const = 0;
  virtual unsigned getFSMAlphabetSize() const = 0;

  // Adds the phrases of a UTF-16 word list; false when it cannot be opened or a phrase cannot
  // be inserted.
  bool appendEntriesFromFile(const char* path);

  bool hasMatch(const uint16_t* text);
  bool hasMatch(const char* text);
  bool substitute(const uint16_t* text, igSmartPointer<igUnsignedShortList>* out);
  bool substitute(const char* text, igStringRef* out);
  void setSubstitutionChar(uint16_t c) {
    if (c != 0) _substitutionChar = c;
  }
  uint16_t getSubstitutionChar() const { return _substitutionChar; }

  // Maps each unit to its symbol; out holds one byte per unit plus the final 0.
  void mapFSMString(const uint16_t* text, uint8_t* out) const;
  // The start of the first (next) match or -1; id receives the phrase id.
  int findFirst(uint8_t* symbols, int& id);
  int findNext(int& id);
  // The table's entries (rows of alphabet-size entries), or null.
  const uint32_t* getFSM() const;
  bool validateTargetWord(unsigned start, uint16_t modifier) const;
  bool insertPhrase(uint8_t* symbols, unsigned id, int line, const char* path);
  bool ensureSize(unsigned states);

 protected:
  qenWordFilterNugget();

 private:
  uint32_t entry(uint32_t state, uint8_t symbol) const;
  void setEntry(uint32_t state, uint8_t symbol, uint32_t value);
  uint16_t modifierOf(int id) const;
  bool substituteInternal(const uint16_t* text, igUnsignedShortList* out);
  bool hasTable() const;
};

class qenWordFilterNuggetLatin : public qenWordFilterNugget {
  IG_DECLARE_CLASS(qenWordFilterNuggetLatin, qenWordFilterNugget)

 public:
  uint8_t mapUnicodeToFSMValue(uint16_t unit) const override;
  bool isFSMAlpha(uint8_t symbol) const override { return symbol >= 15 && symbol <= 40; }
  unsigned getFSMAlphabetSize() const override { return 48; }
};

class qenWordFilterNuggetCyrillic : public qenWordFilterNugget {
  IG_DECLARE_CLASS(qenWordFilterNuggetCyrillic, qenWordFilterNugget)

 public:
  uint8_t mapUnicodeToFSMValue(uint16_t unit) const override;
  bool isFSMAlpha(uint8_t symbol) const override { return symbol >= 14 && symbol <= 61; }
  unsigned getFSMAlphabetSize() const override { return 64; }
};

// One concrete filter: its instance is published by initFromNugget and dropped by cleanup.
#define QEN_WORD_FILTER_CLASS_(Name, Base, Getter)                    \
  class Name : public Base {                                          \
    IG_DECLARE_CLASS(Name, Base)                                      \
                                                                      \
   public:                                                            \
    bool initFromNugget(igRegistry*) override;                        \
    void cleanup() override;                                          \
    static const Name* get##Getter() { return s_instance.get(); }     \
    static Name* get##Getter##NonConst() { return s_instance.get(); } \
                                                                      \
   private:                                                           \
    static inline igSmartPointer<Name> s_instance;                    \
  };

QEN_WORD_FILTER_CLASS_(qenProfanityFilter, qenWordFilterNuggetLatin, ProfanityFilter)
QEN_WORD_FILTER_CLASS_(qenReservedNameFilter, qenWordFilterNuggetLatin, ReservedNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocietyReservedNameFilter, qenWordFilterNuggetLatin, SocietyReservedNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocietyReservedRoleNameFilter, qenWordFilterNuggetLatin, SocietyReservedRoleNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocWarehouseReservedNameFilter, qenWordFilterNuggetLatin, SocWarehouseReservedNameFilter)
QEN_WORD_FILTER_CLASS_(qenProfanityFilterCyrillic, qenWordFilterNuggetCyrillic, ProfanityFilter)
QEN_WORD_FILTER_CLASS_(qenReservedNameFilterCyrillic, qenWordFilterNuggetCyrillic, ReservedNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocietyReservedNameFilterCyrillic, qenWordFilterNuggetCyrillic, SocietyReservedNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocietyReservedRoleNameFilterCyrillic, qenWordFilterNuggetCyrillic,
                       SocietyReservedRoleNameFilter)
QEN_WORD_FILTER_CLASS_(qenSocWarehouseReservedNameFilterCyrillic, qenWordFilterNuggetCyrillic,
                       SocWarehouseReservedNameFilter)

#undef QEN_WORD_FILTER_CLASS_

}  // namespace Zez::Qen
