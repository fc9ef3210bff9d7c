#include "platform/os/ModuleResources.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace moduleResourcesTest {

const qplat::PixelColour kResourceTestPalette[] = {{'.', 0x00000000}, {'#', 0x102030FF}, {'o', 0xFFFFFFFF}};
const char* const kResourceTestArrow[] = {"#..", "#o.", "###"};

// Takes the resources a test added out of the process's table again.
class ResourceTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [kind, name] : _added) qplat::removeResource(kind, name);
  }
  bool addImage(qplat::ResourceKind kind, const qplat::ResourceName& name, const qplat::PixelDrawing& drawing) {
    _added.emplace_back(kind, name);
    return qplat::addImageResource(kind, name, drawing);
  }
  void addString(uint32_t id, const char* text) {
    _added.emplace_back(qplat::ResourceKind::String, id);
    qplat::addStringResource(id, text);
  }

 private:
  std::vector<std::pair<qplat::ResourceKind, qplat::ResourceName>> _added;
};

TEST_F(ResourceTableTest, PicturesDecodeToRgbaWithTheirHotSpot) {
  ASSERT_TRUE(addImage(qplat::ResourceKind::Cursor, "TEST_ARROW", {kResourceTestArrow, kResourceTestPalette, 1, 1}));
  const auto image = qplat::loadCursorResource("TEST_ARROW");
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->hotX, 1);
  EXPECT_EQ(image->hotY, 1);
  ASSERT_EQ(image->rgba.size(), 36u);
  // Bytes in R, G, B, A order, rows top first.
  EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin(), image->rgba.begin() + 8),
            (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF, 0, 0, 0, 0}));
  EXPECT_EQ(image->pixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(image->pixel(2, 2), 0x102030FFu);
  EXPECT_EQ(image->pixel(3, 0), 0u);  // outside
}

TEST_F(ResourceTableTest, LookupsMatchKindAndNameExactlyButNamesIgnoreLetterCase) {
  ASSERT_TRUE(addImage(qplat::ResourceKind::Cursor, "Test_Hand", {kResourceTestArrow, kResourceTestPalette, 0, 0}));
  ASSERT_TRUE(addImage(qplat::ResourceKind::Icon, 9107u, {kResourceTestArrow, kResourceTestPalette, 0, 0}));
  addString(9107, "nine");

  EXPECT_TRUE(qplat::loadCursorResource("TEST_HAND").has_value());
  EXPECT_TRUE(qplat::loadCursorResource("test_hand").has_value());
  EXPECT_TRUE(qplat::loadIconResource(9107u).has_value());
  EXPECT_EQ(qplat::loadStringResource(9107).value_or(""), "nine");

  const struct {
    qplat::ResourceKind kind;
    qplat::ResourceName name;
  } absent[] = {
      {qplat::ResourceKind::Cursor, "TEST_HAND "},  // trailing space counts
      {qplat::ResourceKind::Cursor, "TEST_HAN"},    // no prefix match
      {qplat::ResourceKind::Cursor, "TEST_HANDS"},
      {qplat::ResourceKind::Cursor, "TEST-HAND"},
      {qplat::ResourceKind::Cursor, ""},
      {qplat::ResourceKind::Icon, "TEST_HAND"},  // another kind
      {qplat::ResourceKind::Cursor, 9107u},
      {qplat::ResourceKind::Icon, "9107"},  // a name of digits is not the number
      {qplat::ResourceKind::Icon, 9108u},
      {qplat::ResourceKind::String, 9107u},  // texts never come back as pictures
  };
  for (const auto& entry : absent) {
    SCOPED_TRACE(entry.name.isNumber() ? std::to_string(entry.name.number()) : "'" + entry.name.name() + "'");
    EXPECT_FALSE(qplat::loadImageResource(entry.kind, entry.name).has_value());
  }
  EXPECT_FALSE(qplat::loadStringResource(9108).has_value());
}

TEST_F(ResourceTableTest, AddingAgainReplacesAndRemovingForgets) {
  const char* const wide[] = {"#o#o"};
  ASSERT_TRUE(addImage(qplat::ResourceKind::Cursor, "TEST_SWAP", {kResourceTestArrow, kResourceTestPalette, 0, 0}));
  ASSERT_TRUE(addImage(qplat::ResourceKind::Cursor, "test_swap", {wide, kResourceTestPalette, 3, 0}));
  const auto image = qplat::loadCursorResource("TEST_SWAP");
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->hotX, 3);
  addString(9200, "first");
  addString(9200, "second");
  EXPECT_EQ(qplat::loadStringResource(9200).value_or(""), "second");

  EXPECT_TRUE(qplat::removeResource(qplat::ResourceKind::Cursor, "Test_Swap"));
  EXPECT_FALSE(qplat::loadCursorResource("TEST_SWAP").has_value());
  EXPECT_FALSE(qplat::removeResource(qplat::ResourceKind::Cursor, "TEST_SWAP"));
}

TEST_F(ResourceTableTest, MalformedDrawingsAreRefusedAndAddNothing) {
  const char* const ragged[] = {"#o", "#"};
  const char* const stray[] = {"#x"};
  const char* const blankRow[] = {""};
  const char* const nullRow[] = {nullptr};
  const struct {
    const char* why;
    qplat::ResourceKind kind;
    qplat::PixelDrawing drawing;
  } cases[] = {
      {"no rows", qplat::ResourceKind::Cursor, {{}, kResourceTestPalette, 0, 0}},
      {"ragged rows", qplat::ResourceKind::Cursor, {ragged, kResourceTestPalette, 0, 0}},
      {"character not in the palette", qplat::ResourceKind::Cursor, {stray, kResourceTestPalette, 0, 0}},
      {"empty row", qplat::ResourceKind::Icon, {blankRow, kResourceTestPalette, 0, 0}},
      {"missing row", qplat::ResourceKind::Icon, {nullRow, kResourceTestPalette, 0, 0}},
      {"hot spot right of the picture", qplat::ResourceKind::Cursor, {kResourceTestArrow, kResourceTestPalette, 3, 0}},
      {"hot spot below the picture", qplat::ResourceKind::Cursor, {kResourceTestArrow, kResourceTestPalette, 0, 3}},
      {"negative hot spot", qplat::ResourceKind::Cursor, {kResourceTestArrow, kResourceTestPalette, -1, 0}},
      {"a picture as a text", qplat::ResourceKind::String, {kResourceTestArrow, kResourceTestPalette, 0, 0}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.why);
    EXPECT_FALSE(addImage(entry.kind, "TEST_BAD", entry.drawing));
    EXPECT_FALSE(qplat::loadImageResource(entry.kind, "TEST_BAD").has_value());
  }
}

}  // namespace moduleResourcesTest
