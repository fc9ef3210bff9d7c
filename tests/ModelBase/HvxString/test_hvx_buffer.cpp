#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "HvxTestSupport.h"
#include "ModelBase/HvxString/HvxBuffer.h"

namespace hvxBufferTest {

std::string text(const HvxBuffer& b) {
  return b.data() ? std::string(b.data(), static_cast<size_t>(b.length())) : std::string();
}

// A read-only text that may never be written, as code outside the library can hand one over.
struct ConstBuffer : HvxBuffer {
  explicit ConstBuffer(const char* t) : HvxBuffer(t, false) { _sizeFlags |= FLAG_FIXED; }
};

// Counts its blocks and can be told to refuse.
struct CountingHeap : HvxHeap {
  int allocated = 0, released = 0;
  bool refuse = false;
  HvxHeap* successor = nullptr;
  void* allocate(uint32_t size) override {
    if (refuse) return nullptr;
    ++allocated;
    return new char[size];
  }
  void handOver(HvxHeap* next) override { successor = next; }
  int32_t release(void* p) override {
    ++released;
    delete[] static_cast<char*>(p);
    return 0;
  }
};

// ---- Growth ---------------------------------------------------------------------------------

TEST(HvxBufferGrowth, EnsureGrowsByTheMinimumStepOrExactly) {
  SettingsGuard guard;
  struct Row {
    const char* what;
    std::function<void(HvxBuffer&)> steps;
    uint32_t capacity;
  } rows[] = {
      {"3 bytes into a default buffer", [](HvxBuffer& b) { b.append("abc"); }, 32},
      {"then 40 more",
       [](HvxBuffer& b) {
         b.append("abc");
         b.append(std::string(40, 'x').c_str());
       },
       64},
      {"100 bytes at once", [](HvxBuffer& b) { b.append(std::string(100, 'x').c_str()); }, 101},
      {"a byte at a time up to 32",
       [](HvxBuffer& b) {
         for (int i = 0; i < 32; ++i) b.append('x');
       },
       64},
      {"ensure within capacity keeps it",
       [](HvxBuffer& b) {
         b.ensure(10);
         b.ensure(31);
       },
       32},
      {"minimum allocation 64",
       [](HvxBuffer& b) {
         HvxBuffer::setMinimumSize(64);
         b.append("abc");
       },
       64},
      {"minimum step 8",
       [](HvxBuffer& b) {
         HvxBuffer::setMinimumResize(8);
         b.append("abc");
       },
       8},
      {"step lowered to the maximum",
       [](HvxBuffer& b) {
         HvxBuffer::setMaximumSize(40);
         b.append(std::string(31, 'x').c_str());
         b.ensure(35);
       },
       40},
      {"a request of exactly the maximum still gets its NUL",
       [](HvxBuffer& b) {
         HvxBuffer::setMaximumSize(40);
         b.append(std::string(31, 'x').c_str());
         b.ensure(40);
       },
       41},
  };
  for (const Row& row : rows) {
    SettingsGuard reset;
    HvxBuffer b;
    row.steps(b);
    EXPECT_EQ(b.size(), row.capacity) << row.what;
    EXPECT_TRUE(b.isOwned() && b.isResizable()) << row.what;
  }
}

TEST(HvxBufferGrowth, EnsureRefusesFixedStorageAndSizesAboveTheMaximum) {
  SettingsGuard guard;
  ErrorCapture capture;
  char store[8] = "abc";
  HvxBuffer fixed(store, sizeof store, false);
  EXPECT_EQ(fixed.ensure(7), 0);
  EXPECT_EQ(fixed.ensure(8), -12);
  EXPECT_EQ(capture.take(), "HvxBuffer::ensure - attempt to resize/extend not allowed\n" + codeLine(-12));
  EXPECT_EQ(text(fixed), "abc");
  EXPECT_EQ(fixed.data(), store);

  HvxBuffer::setMaximumSize(100);
  capture.take();
  HvxBuffer b;
  EXPECT_EQ(b.ensure(101), -6);
  EXPECT_EQ(capture.take(), "HvxBuffer::ensure - can't make buffer bigger than MAXIMUM_SIZE\n" + codeLine(-6));
  EXPECT_EQ(HvxBuffer::setMaximumSize(0x7FFFFFFF), 100u);
  EXPECT_EQ(HvxBuffer::getMaximumSize(), HvxBuffer::MAX_DATA_REPRESENTATION);
  EXPECT_EQ(capture.take(),
            "HvxBuffer::setMaximumSize - exceeded MAX_DATA_REPRESENTATION\n"
            "HvxBuffer: max bytes limited to 268435455\n");
}

// ---- Ownership and flags --------------------------------------------------------------------

TEST(HvxBufferStorage, BorrowedTextIsCopiedAtTheFirstWrite) {
  const char* lent = "abc";
  HvxBuffer b(lent, false);
  EXPECT_EQ(b.data(), lent);
  EXPECT_TRUE(b.isBorrowed());
  EXPECT_FALSE(b.isOwned());
  EXPECT_TRUE(b.isWritable());
  EXPECT_EQ(b.size(), 4u);
  EXPECT_EQ(b.append("d"), 0);
  EXPECT_NE(b.data(), lent);
  EXPECT_STREQ(lent, "abc");
  EXPECT_EQ(text(b), "abcd");
  EXPECT_FALSE(b.isBorrowed());
  EXPECT_TRUE(b.isOwned());
  EXPECT_EQ(b.size(), 36u);  // a copy of 4 bytes, then one growth step

  HvxBuffer copy("abc", true);
  EXPECT_TRUE(copy.isOwned());
  EXPECT_EQ(copy.size(), 4u);
}

TEST(HvxBufferStorage, LentStoreStaysLentUntilItMustGrow) {
  char store[8] = "abc";
  HvxBuffer b(store, sizeof store, true);
  EXPECT_FALSE(b.isOwned());
  EXPECT_EQ(b.put("hello"), 0);
  EXPECT_EQ(b.data(), store);
  EXPECT_STREQ(store, "hello");
  EXPECT_EQ(b.append(" world"), 0);
  EXPECT_NE(b.data(), store);
  EXPECT_TRUE(b.isOwned());
  EXPECT_EQ(text(b), "hello world");
}

TEST(HvxBufferStorage, FixedStoreAppendsWhatFitsAndReportsTheGrowthFailure) {
  ErrorCapture capture;
  char store[8] = "abc";
  HvxBuffer b(store, sizeof store, false);
  EXPECT_EQ(b.put("1234567"), 0);
  EXPECT_EQ(b.put("12345678"), -12);
  EXPECT_EQ(text(b), "1234567");
  capture.take();
  b.put("abc");
  EXPECT_EQ(b.append("defghij"), -12);
  EXPECT_EQ(text(b), "abcdefg");
  EXPECT_EQ(capture.take(),
            "HvxBuffer::ensure - attempt to resize/extend not allowed\n"
            "HvxBuffer::append - didn't get enough memory for full append\n"
            "HvxBuffer::append - error when ensuring adequate memory\n" +
                codeLine(-12));
  b.put("abc");
  EXPECT_EQ(b.append('z', 10), -12);
  EXPECT_EQ(text(b), "abczzzz");
  EXPECT_EQ(b.data(), store);
}

TEST(HvxBufferStorage, ConstTextRefusesEveryWrite) {
  ErrorCapture capture;
  ConstBuffer b("const");
  EXPECT_FALSE(b.isWritable());
  struct Row {
    const char* what;
    std::function<int32_t()> op;
    int32_t code;
    std::string lines;
  } rows[] = {
      {"put", [&] { return b.put("x"); }, -14, "HvxBuffer::put - attempted write to const buffer\n" + codeLine(-14)},
      {"append", [&] { return b.append("x"); }, -14, "HvxBuffer::append - attempted write to const\n" + codeLine(-14)},
      {"prepend", [&] { return b.prepend("x"); }, -14,
       "HvxBuffer::prepend - attempted write to const\n" + codeLine(-14)},
      {"replace", [&] { return b.replace(0, 1, "x"); }, -14,
       "HvxBuffer::replace - attempted write to const buffer\n" + codeLine(-14)},
      {"setChar", [&] { return b.setChar('x', 0); }, -14,
       "HvxBuffer::setChar - attempted write to const buffer\n" + codeLine(-14)},
      {"setUnsigned", [&] { return b.setUnsigned('x', 0); }, -14,
       "HvxBuffer::setUnsigned - attempted write to const buffer\n" + codeLine(-14)},
      {"clear has no code line", [&] { return b.clear(); }, -14, "HvxBuffer::clear - attempted clear of const\n"},
      {"truncate", [&] { return b.truncate(2); }, -14,
       "HvxBuffer::truncate - attempted change to const buffer\n" + codeLine(-14)},
      {"trim", [&] { return b.trim(); }, -14, "HvxBuffer::trim - attempted change to const buffer\n" + codeLine(-14)},
      {"setSize", [&] { return b.setSize(20); }, -12,
       "HvxBuffer::setSize - attempted modification of const buffer\n" + codeLine(-12)},
      {"convert", [&] { return b.convert(); }, -12,
       "HvxBuffer::convert - attempt to modify not allowed\n" + codeLine(-12)},
      {"ensure", [&] { return b.ensure(20); }, -12,
       "HvxBuffer::ensure - attempt to resize/extend not allowed\n" + codeLine(-12)},
      {"left", [&] { return b.left(1); }, -14, "HvxBuffer::left - attempted change to const buffer\n" + codeLine(-14)},
      {"right", [&] { return b.right(1); }, -14,
       "HvxBuffer::right - attempted change to const buffer\n" + codeLine(-14)},
      {"snipHead", [&] { return b.snipHead(1); }, -14,
       "HvxBuffer::snipHead - attempted change to const buffer\n" + codeLine(-14)},
      {"snipTail", [&] { return b.snipTail(1); }, -14,
       "HvxBuffer::snipTail - attempted change to const buffer\n" + codeLine(-14)},
      {"trimHead", [&] { return b.trimHead(); }, -14,
       "HvxBuffer::trimHead - attempted change to const buffer\n" + codeLine(-14)},
      {"trimTail", [&] { return b.trimTail(); }, -14,
       "HvxBuffer::trimTail - attempted change to const buffer\n" + codeLine(-14)},
      {"clone", [&] { return b.clone(nullptr, true); }, -14,
       "HvxBuffer::clone - attempted change to const buffer\n" + codeLine(-14)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.op(), row.code) << row.what;
    EXPECT_EQ(capture.take(), row.lines) << row.what;
    EXPECT_EQ(text(b), "const") << row.what;
  }
  b[0] = 'X';  // lands on the scratch byte
  EXPECT_EQ(text(b), "const");
}

TEST(HvxBufferStorage, AFailedCopyOfABorrowedTextRefusesTheWriteWithTheOperationsLine) {
  CountingHeap heap;
  SettingsGuard guard;
  ErrorCapture capture;
  const char* lent = "text";
  HvxBuffer b(lent, false);
  HvxBuffer other("other", false);
  heap.refuse = true;
  HvxBuffer::setHeap(&heap);
  const std::string copyFailed =
      "HvxBuffer::alloc - failed allocating 5 bytes\n"
      "HvxBuffer::convert - failed to allocate fresh buffer\n";
  struct Row {
    const char* what;
    std::function<int32_t()> op;
    int32_t code;
    std::string line;  // between the copy's lines and the code line
  } rows[] = {
      {"put", [&] { return b.put("x"); }, -14, "HvxBuffer::put - could not convert const buffer\n"},
      {"put other", [&] { return b.put(&other, 0, -1); }, -14, "HvxBuffer::put - could not convert const buffer\n"},
      {"append", [&] { return b.append("x"); }, -14, "HvxBuffer::append - could not convert const buffer\n"},
      {"append fill", [&] { return b.append('x', 3); }, -14, "HvxBuffer::append - could not convert const buffer\n"},
      {"prepend", [&] { return b.prepend("x"); }, -14, "HvxBuffer::prepend - could not convert const buffer\n"},
      {"prepend fill", [&] { return b.prepend(2, '#'); }, -14, "HvxBuffer::prepend - could not convert const buffer\n"},
      {"prepend other", [&] { return b.prepend(&other, 0, -1); }, -14,
       "HvxBuffer::prepend - could not convert const buffer\n"},
      {"replace", [&] { return b.replace(0, 1, "x"); }, -14, "HvxBuffer::replace - could not convert const buffer\n"},
      {"setChar", [&] { return b.setChar('x', 0); }, -14, "HvxBuffer::setChar - could not convert const buffer\n"},
      {"setUnsigned", [&] { return b.setUnsigned('x', 0); }, -15,
       "HvxBuffer::setUnsigned - error converting to writable\n"},
      {"setSize", [&] { return b.setSize(20); }, -15, "HvxBuffer::setSize - error converting to writable\n"},
      {"ensure", [&] { return b.ensure(20); }, -15, "HvxBuffer::ensure - error converting to writable\n"},
      {"convert", [&] { return b.convert(); }, -15, ""},
      {"clear", [&] { return b.clear(); }, -14, "HvxBuffer::clear - could not convert const buffer\n"},
      {"clone", [&] { return b.clone(&other, true); }, -14, "HvxBuffer::clone - could not convert const buffer\n"},
      {"left", [&] { return b.left(1); }, -14, "HvxBuffer::left - could not convert const buffer\n"},
      {"right", [&] { return b.right(1); }, -14, "HvxBuffer::right - could not convert const buffer\n"},
      {"snipHead", [&] { return b.snipHead(1); }, -14, "HvxBuffer::snipHead - could not convert const buffer\n"},
      {"snipTail", [&] { return b.snipTail(1); }, -14, "HvxBuffer::snipTail - could not convert const buffer\n"},
      {"truncate", [&] { return b.truncate(2); }, -14, "HvxBuffer::truncate - could not convert const buffer\n"},
      {"trimHead", [&] { return b.trimHead(); }, -14, "HvxBuffer::trimHead - could not convert const buffer\n"},
      {"trimTail", [&] { return b.trimTail(); }, -14, "HvxBuffer::trimTail - could not convert const buffer\n"},
      {"trim", [&] { return b.trim(); }, -14, "HvxBuffer::trim - could not convert const buffer\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.op(), row.code) << row.what;
    EXPECT_EQ(capture.take(), copyFailed + row.line + codeLine(row.code)) << row.what;
    EXPECT_EQ(b.data(), lent) << row.what;
    EXPECT_TRUE(b.isBorrowed()) << row.what;
  }
  EXPECT_STREQ(lent, "text");
}

TEST(HvxBufferStorage, ReallocationClearsTheFlags) {
  char store[4] = "ab";
  HvxBuffer b(store, sizeof store, true);
  EXPECT_EQ(b.setSize(16), 0);
  EXPECT_TRUE(b.isOwned());
  EXPECT_TRUE(b.isResizable());
  EXPECT_EQ(text(b), "ab");
  EXPECT_EQ(b.setSize(1), 0);  // a shrink may leave the text without its NUL
  EXPECT_EQ(b.size(), 1u);
  EXPECT_EQ(b.length(), 1);

  HvxBuffer fixed(8, "abc", false);
  EXPECT_TRUE(fixed.isOwned());
  EXPECT_FALSE(fixed.isResizable());
  EXPECT_EQ(fixed.setSize(16), -12);
}

TEST(HvxBufferStorage, ConstructorsReportWhatTheyCouldNotDo) {
  SettingsGuard guard;
  ErrorCapture capture;
  HvxBuffer nullText(static_cast<const char*>(nullptr));
  EXPECT_EQ(nullText.data(), nullptr);
  HvxBuffer extended(2, "abcd", true);
  EXPECT_EQ(extended.size(), 5u);
  HvxBuffer nullMemory(nullptr, 10, true);
  EXPECT_EQ(nullMemory.size(), 10u);
  EXPECT_TRUE(nullMemory.isOwned());
  HvxBuffer nullOther(static_cast<const HvxBuffer*>(nullptr), true);
  EXPECT_EQ(capture.take(),
            "HvxBuffer constructor - passed NULL pointer for const char *\n"
            "HvxBuffer default constructor - extended to fit initialize\n"
            "HvxBuffer constructor - passed NULL pointer for memory\n"
            "HvxBuffer constructor - other HvxBuffer was NULL \n");

  HvxBuffer::setMinimumSize(16);
  HvxBuffer withMinimum(static_cast<const char*>(nullptr));
  EXPECT_EQ(withMinimum.size(), 16u);
  EXPECT_EQ(withMinimum.length(), 0);
  HvxBuffer none(0, nullptr, true);
  EXPECT_EQ(none.data(), nullptr);
  EXPECT_TRUE(none.isEmpty());
}

TEST(HvxBufferStorage, InstalledHeapServesEveryBlock) {
  CountingHeap heap, next;  // outlive the guard, which hands over from the installed heap
  SettingsGuard guard;
  ErrorCapture capture;
  EXPECT_EQ(HvxBuffer::setHeap(&heap), 0);
  {
    HvxBuffer b;
    b.append("abc");
    b.append(std::string(100, 'x').c_str());
    EXPECT_EQ(heap.allocated, 2);
    EXPECT_EQ(heap.released, 1);
    EXPECT_EQ(b.getHeap(), &heap);
  }
  EXPECT_EQ(heap.released, 2);
  heap.refuse = true;
  HvxBuffer b;
  EXPECT_EQ(b.append("abc"), -15);
  EXPECT_EQ(capture.take(),
            "HvxBuffer::alloc - failed allocating 32 bytes\n"
            "HvxBuffer::ensure - failed to allocate from scratch\n"
            "HvxBuffer::alloc - failed allocating 32 bytes\n"
            "HvxBuffer::ensure - failed to allocate from scratch\n"
            "HvxBuffer::append - didn't get enough memory for full append\n"
            "HvxBuffer::append - error when ensuring adequate memory\n" +
                codeLine(-15));
  HvxBuffer::setHeap(&next);
  EXPECT_EQ(heap.successor, &next);
}

// ---- setSize, clear, clone ------------------------------------------------------------------

TEST(HvxBufferSize, SetSizeZeroFailsAndClearRecapturesLargeStorage) {
  ErrorCapture capture;
  HvxBuffer b(10, "abc", true);
  EXPECT_EQ(b.setSize(0), -15);
  EXPECT_EQ(capture.take(), "HvxBuffer::setSize - could not allocate to satisfy request\n" + codeLine(-15));
  EXPECT_EQ(b.size(), 10u);

  struct Row {
    int32_t size;
    bool resizable;
    uint32_t after;  // capacity after clear; 0 means no storage
  } rows[] = {{300, true, 0}, {257, true, 0}, {256, true, 256}, {200, true, 200}, {300, false, 300}};
  for (const Row& row : rows) {
    HvxBuffer big(row.size, "some text", row.resizable);
    EXPECT_EQ(big.clear(), 0);
    EXPECT_EQ(big.size(), row.after) << row.size;
    EXPECT_EQ(big.data() == nullptr, row.after == 0) << row.size;
    for (uint32_t i = 0; i < row.after; ++i) ASSERT_EQ(big.getChar(static_cast<int32_t>(i)), 0);
  }
}

TEST(HvxBufferSize, ClearAboveTheThresholdKeepsTheMinimumAllocation) {
  SettingsGuard guard;
  HvxBuffer::setMinimumSize(16);
  HvxBuffer b(400, "x", true);
  EXPECT_EQ(b.clear(), 0);
  EXPECT_EQ(b.size(), 16u);
  EXPECT_TRUE(b.isEmpty());
}

TEST(HvxBufferSize, CloneCopiesTextOrStorage) {
  ErrorCapture capture;
  HvxBuffer source(20, "hello", true);
  HvxBuffer asString;
  EXPECT_EQ(asString.clone(&source, true), 0);
  EXPECT_EQ(asString.size(), 6u);
  EXPECT_EQ(text(asString), "hello");
  HvxBuffer asBuffer;
  EXPECT_EQ(asBuffer.clone(&source, false), 0);
  EXPECT_EQ(asBuffer.size(), 20u);
  EXPECT_EQ(text(asBuffer), "hello");

  char store[4];
  HvxBuffer fixed(store, sizeof store, false);
  EXPECT_EQ(fixed.clone(&source, true), -12);  // the bytes that fit, and the refusal
  EXPECT_EQ(std::string(store, 4), "hell");
  EXPECT_EQ(fixed.length(), 4);
  capture.take();

  EXPECT_EQ(asString.clone(nullptr, true), -4);
  EXPECT_TRUE(asString.isEmpty());
  EXPECT_EQ(capture.take(), "HvxBuffer::clone - other HvxBuffer was NULL \n" + codeLine(-4));

  HvxBuffer copied(source);
  EXPECT_EQ(copied.size(), 20u);
  EXPECT_EQ(text(copied), "hello");
}

// ---- Put, append, prepend, replace ----------------------------------------------------------

TEST(HvxBufferEdit, PutAppendPrepend) {
  ErrorCapture capture;
  HvxBuffer b;
  EXPECT_EQ(b.put("hello world", 5), 0);
  EXPECT_EQ(text(b), "hello");
  EXPECT_EQ(b.append("!!!", 1), 0);
  EXPECT_EQ(b.append("", 0), 0);
  EXPECT_EQ(b.prepend(">> "), 0);
  EXPECT_EQ(b.prepend(2, '#'), 0);
  EXPECT_EQ(text(b), "##>> hello!");
  b += " x";
  EXPECT_EQ(text(b), "##>> hello! x");

  HvxBuffer other("0123456789");
  EXPECT_EQ(b.put(&other, 3, 4), 0);
  EXPECT_EQ(text(b), "3456");
  EXPECT_EQ(b.append(&other, 8, -1), 0);
  EXPECT_EQ(text(b), "345689");
  EXPECT_EQ(b.prepend(&other, 0, 2), 0);
  EXPECT_EQ(text(b), "01345689");
  capture.take();
  EXPECT_EQ(b.append(&other, 7, 10), 0);  // shorter than asked: what there is
  EXPECT_EQ(text(b), "01345689789");
  EXPECT_EQ(capture.take(), "HvxBuffer::append - input smaller than demanded\n" + codeLine(-2));

  EXPECT_EQ(b.put(&other, 11, 1), -2);  // no code line
  EXPECT_EQ(capture.take(), "HvxBuffer::put - requested data was beyond end of the buffer\n");
  EXPECT_EQ(b.append(static_cast<const char*>(nullptr)), -2);
  EXPECT_EQ(capture.take(), "HvxBuffer::append - NULL input pointer\n" + codeLine(-2));
  EXPECT_EQ(b.prepend(static_cast<const char*>(nullptr)), -2);
  EXPECT_EQ(capture.take(), codeLine(-2));

  b = "self";
  EXPECT_EQ(b.append(b.data()), 0);  // the source moves when the storage grows
  EXPECT_EQ(text(b), "selfself");
  EXPECT_EQ(b.prepend(b.data() + 4), 0);
  EXPECT_EQ(text(b), "selfselfself");
}

TEST(HvxBufferEdit, PrependGrowsByTheMinimumStep) {
  SettingsGuard guard;
  ErrorCapture capture;
  HvxBuffer b(8, "abcdef", true);
  EXPECT_EQ(b.prepend("xyz"), 0);
  EXPECT_EQ(b.size(), 40u);
  EXPECT_EQ(text(b), "xyzabcdef");
  b.put("abc");
  EXPECT_EQ(b.prepend(2, '-'), 0);  // fits in place
  EXPECT_EQ(b.size(), 40u);

  char store[6] = "abc";
  HvxBuffer fixed(store, sizeof store, false);
  capture.take();
  EXPECT_EQ(fixed.prepend("xyz"), -12);
  EXPECT_EQ(capture.take(), "HvxBuffer::prepend - does not fit in fixed buffer size\n" + codeLine(-12));
  EXPECT_EQ(text(fixed), "abc");

  HvxBuffer::setMaximumSize(10);
  capture.take();
  EXPECT_EQ(b.prepend("123456789"), -6);  // no code line for the text form
  EXPECT_EQ(capture.take(), "HvxBuffer::prepend - does not fit in maximum buffer size\n");
  EXPECT_EQ(b.prepend(40, '#'), -6);  // does not fit in place either
  EXPECT_EQ(capture.take(), "HvxBuffer::prepend - does not fit in maximum buffer size\n" + codeLine(-6));
}

TEST(HvxBufferEdit, ReplaceMovesTheTail) {
  struct Row {
    int32_t pos, count;
    const char* with;
    const char* result;
  } rows[] = {
      {2, 2, "XY", "abXYef"}, {2, 2, "XYZW", "abXYZWef"}, {2, 3, "X", "abXf"},
      {0, 0, ">", ">abcdef"}, {6, 0, "<", "abcdef<"},     {4, 99, "!", "abcd!"},
  };
  for (const Row& row : rows) {
    HvxBuffer b(8, "abcdef", true);
    EXPECT_EQ(b.replace(row.pos, row.count, row.with), 0);
    EXPECT_EQ(text(b), row.result);
  }
  ErrorCapture capture;
  HvxBuffer b(8, "abcdef", true);
  EXPECT_EQ(b.replace(9, 1, "x"), -3);
  EXPECT_EQ(capture.take(), "HvxBuffer::replace - attempted modification beyond buffer\n" + codeLine(-3));
  EXPECT_EQ(b.replace(0, 1, nullptr), -2);
  EXPECT_EQ(capture.take(), "HvxBuffer::replace - NULL input char*\n");
}

// ---- Single bytes ---------------------------------------------------------------------------

TEST(HvxBufferBytes, SetCharGrowsAtTheEndAndSetUnsignedMayOverwriteTheNul) {
  HvxBuffer b(4, "abc", true);
  EXPECT_EQ(b.setChar('X', 1), 0);
  EXPECT_EQ(text(b), "aXc");
  EXPECT_EQ(b.setChar('d', 3), 0);  // the last byte: grows and keeps a NUL behind it
  EXPECT_EQ(text(b), "aXcd");
  EXPECT_GT(b.size(), 4u);
  EXPECT_EQ(b.setChar('z', 100), -3);

  HvxBuffer full(4, "abc", true);
  EXPECT_EQ(full.setUnsigned('d', 3), 0);
  EXPECT_EQ(full.length(), 4);  // no NUL left inside the storage
  EXPECT_EQ(full.findChar('d'), 3);
  EXPECT_EQ(full.setUnsigned('e', 4), -3);
  char out[8];
  EXPECT_EQ(full.get(out, 0, 7), 3);  // never past the byte before the capacity
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(full.append("e"), 0);
  EXPECT_EQ(text(full), "abcde");
}

TEST(HvxBufferBytes, ReadsOutsideTheStorageGiveNeutralValues) {
  ErrorCapture capture;
  HvxBuffer b(4, "12", true);
  EXPECT_EQ(b.getChar(4), 0);
  EXPECT_EQ(b.getUnsigned(-1), 0);
  EXPECT_EQ(b.atol(0), 12);
  EXPECT_EQ(b.atol(4), static_cast<int32_t>(0x80000000u));
  char out[4] = "zz";
  EXPECT_EQ(b.get(out, 4, 3), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(b.get(nullptr, 0, 3), 0);
  EXPECT_EQ(capture.take(),
            "HvxBuffer::getChar - ignored request beyond buffer end\n"
            "HvxBuffer::getUnsigned - ignored request beyond buffer end\n"
            "HvxBuffer::get - ignored request to 'get' beyond buffer end\n"
            "HvxBuffer::get - output buffer was a NULL pointer\n");
  b[9] = 'x';  // scratch
  EXPECT_EQ(b[9], 0);
  b[0] = '7';
  EXPECT_EQ(b.atol(0), 72);

  HvxBuffer none;
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(capture.take(), "HvxBuffer::size - NULL internal buffer, no size\n");
  EXPECT_EQ(none.getChar(0), 0);
  EXPECT_EQ(capture.take(), "");
}

// ---- Cutting --------------------------------------------------------------------------------

TEST(HvxBufferCut, TrimKeepsTheFirstByteOfTheTail) {
  struct Row {
    const char* input;
    int32_t (HvxBuffer::*op)();
    const char* result;
  } rows[] = {
      {"   ", &HvxBuffer::trimTail, " "},
      {"   ", &HvxBuffer::trim, ""},
      {" ", &HvxBuffer::trimTail, " "},
      {"   ", &HvxBuffer::trimHead, ""},
      {"  ab \t\n", &HvxBuffer::trim, "ab"},
      {"  ab ", &HvxBuffer::trimHead, "ab "},
      {"x\xC2\xA0 ", &HvxBuffer::trimTail, "x\xC2\xA0"},  // high bytes end the scan
      {" \xC2\xA0", &HvxBuffer::trimHead, "\xC2\xA0"},
      {"", &HvxBuffer::trim, ""},
  };
  for (const Row& row : rows) {
    HvxBuffer b(row.input, true);
    EXPECT_EQ((b.*row.op)(), 0) << row.input;
    EXPECT_EQ(text(b), row.result) << '"' << row.input << '"';
  }
}

TEST(HvxBufferCut, SnipsAndTruncation) {
  ErrorCapture capture;
  HvxBuffer b(10, "abcdef", true);
  EXPECT_EQ(b.snipTail(2), 0);
  EXPECT_EQ(text(b), "abcd");
  EXPECT_EQ(b.snipHead(1), 0);
  EXPECT_EQ(text(b), "bcd");
  EXPECT_EQ(b.left(1), 0);
  EXPECT_EQ(text(b), "cd");
  EXPECT_EQ(b.truncate(3), -3);
  EXPECT_EQ(b.truncate(1), 0);
  EXPECT_EQ(text(b), "c");
  capture.take();
  EXPECT_EQ(b.snipTail(11), -3);  // more than the capacity: cleared, and refused
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(capture.take(), "HvxBuffer::snipTail - snipped more than buffer size\n" + codeLine(-3));
  b.put("abc");
  EXPECT_EQ(b.snipTail(3), 0);
  EXPECT_TRUE(b.isEmpty());

  HvxBuffer none;
  EXPECT_EQ(none.truncate(0), -4);
  EXPECT_EQ(none.snipTail(1), -3);
  EXPECT_EQ(capture.take(), codeLine(-4) + "HvxBuffer::snipTail - snipping from empty buffer\n" + codeLine(-3));

  HvxBuffer r(10, "abc", true);
  EXPECT_EQ(r.right(2), 0);  // two NULs in front: the text reads empty
  EXPECT_EQ(r.length(), 0);
  EXPECT_EQ(r.getChar(2), 'a');

  HvxBuffer out;
  HvxBuffer src("hello world");
  EXPECT_EQ(src.substring(&out, 6, -1), 5);
  EXPECT_EQ(text(out), "world");
  EXPECT_EQ(src.substring(&out, 0, 4), 4);
  EXPECT_EQ(src.substring(&out, 40, 4), 0);
  EXPECT_TRUE(out.isEmpty());
}

// ---- Search and comparison ------------------------------------------------------------------

TEST(HvxBufferSearch, FindsByteOffsets) {
  HvxBuffer b("abcabc");
  EXPECT_EQ(b.findChar('b'), 1);
  EXPECT_EQ(b.findChar('b', 2), 4);
  EXPECT_EQ(b.findChar('z'), -1);
  EXPECT_EQ(b.findChar('a', 7), -1);
  EXPECT_EQ(b.findString("ca"), 2);
  EXPECT_EQ(b.findString("bc", 2), 4);
  EXPECT_EQ(b.findString(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(b.findString("a", 6), -1);  // a NUL at the start
  EXPECT_EQ(b.findLastChar('a'), 3);
  EXPECT_EQ(b.findLastChar('a', 4), -1);
  EXPECT_EQ(b.findLastChar(0), -1);
  EXPECT_EQ(b.findLastString("abc"), 3);
  EXPECT_EQ(b.findLastString("abc", 4), -1);
  EXPECT_EQ(b.findLastString("abcabca"), -1);
  HvxBuffer needle("ca");
  EXPECT_EQ(b.findString(&needle), 2);
  EXPECT_EQ(b.findLastString(&needle), 2);
  EXPECT_EQ(b.findString(static_cast<const HvxBuffer*>(nullptr)), -1);
}

TEST(HvxBufferSearch, ComparesBytesAndAsciiCase) {
  ErrorCapture capture;
  HvxBuffer abcd("abcd");
  HvxBuffer accented(
      "\xC3\xA1"
      "bc");
  EXPECT_TRUE(abcd.isLike("ABC", 0, 3));
  EXPECT_FALSE(accented.isLike("ABC", 0, 3));
  EXPECT_FALSE(
      accented.isLike("\xC3\x81"
                      "BC",
                      0, 4));  // high bytes compare exactly
  EXPECT_TRUE(abcd.isSame("bc", 1));
  EXPECT_FALSE(abcd.isSame("BC", 1));
  EXPECT_TRUE(abcd.isSame(&abcd));
  EXPECT_TRUE(abcd.isSame('c', 2));
  EXPECT_TRUE(abcd.isLike('C', 2));
  EXPECT_TRUE(abcd.endsSame(""));
  EXPECT_FALSE(abcd.endsLike(""));
  EXPECT_TRUE(abcd.endsSame("cd"));
  EXPECT_TRUE(abcd.endsLike("CD"));
  EXPECT_FALSE(abcd.endsSame("abcde"));
  EXPECT_FALSE(abcd.endsSame(nullptr));
  EXPECT_EQ(capture.take(), "");

  EXPECT_FALSE(abcd.isSame(nullptr, 0));
  EXPECT_FALSE(abcd.isSame("a", 5));
  EXPECT_FALSE(abcd.isSame("abcdef", 0));
  EXPECT_FALSE(abcd.isLike(nullptr, 0));
  EXPECT_FALSE(abcd.isLike("a", 5));
  EXPECT_FALSE(abcd.isLike("abcdef", 0));  // too few bytes: no line
  EXPECT_EQ(capture.take(),
            "HvxBuffer::isSame - NULL input for comparison\n"
            "HvxBuffer::isSame - requested starts beyond end of buffer\n"
            "HvxBuffer::isSame - requested reaches beyond end of buffer\n"
            "HvxBuffer::isLike - NULL input for comparison\n"
            "HvxBuffer::isLike - requested beyond end of buffer\n");
}

TEST(HvxBufferPrint, WritesCapacityAndBytesInRowsOfForty) {
  char* out = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&out, &size);
  HvxBuffer none;
  none.print(f);
  HvxBuffer b(4, "ab", true);
  b.print(f);
  std::fclose(f);
  std::string printed(out, size);
  std::free(out);
  EXPECT_EQ(printed, std::string("\n\tHvxBuffer contents:\n\t\tSize\t\t0\n\t\tBuffer\t\t(empty)\n\n"
                                 "\n\tHvxBuffer contents:\n\t\tSize\t\t4\n\t\tBuffer:\n\t\t\t\t'ab") +
                         std::string(2, '\0') + "'\n\n");
}

}  // namespace hvxBufferTest
