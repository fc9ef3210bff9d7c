#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/system/igReport.h"
#include "platform/fonts/ID3DXFont.h"
#include "platform/fonts/igFontFace.h"

using namespace Zez;

namespace ID3DXFontTest {

const uint16_t* wide(const std::u16string& s) { return reinterpret_cast<const uint16_t*>(s.c_str()); }

// A font that goes with the test.
struct Font {
  ID3DXFont* font = nullptr;
  HRESULT result = D3DERR_INVALIDCALL;
  Font(igVisualContext* device, const char* face, int32_t height, bool bold = false, bool italic = false) {
    result = D3DXCreateFontA(device, height, 0, bold ? FW_BOLD : FW_NORMAL, 1, italic, DEFAULT_CHARSET, 0, 0, 0, face,
                             &font);
  }
  ~Font() {
    if (font) font->Release();
  }
  ID3DXFont* operator->() const { return font; }
};

// Counts the error reports made while it lives.
struct ErrorCount {
  static int& count() {
    static int n = 0;
    return n;
  }
  static int handler(int type, const char*) {
    if (type == kReportError) ++count();
    return 0;
  }
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(&handler);
  ErrorCount() { count() = 0; }
  ~ErrorCount() { igReportHandler::setReportHandlerFunction(previous); }
};

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
    context->setViewport(0, 0, 200, 100);
  }

  RECT measure(ID3DXFont* font, const char16_t* text, int32_t width, uint32_t flags = DT_CALCRECT | DT_WORDBREAK) {
    RECT r{0, 0, width, 0};
    font->DrawTextW(nullptr, reinterpret_cast<const uint16_t*>(text), -1, &r, flags | DT_CALCRECT, 0);
    return r;
  }

  // The pixels the last draw's quads cover: left, top, right, bottom (exclusive).
  RECT lastDrawBounds() const {
    const igDrawRecord& draw = context->getDrawRecords().back();
    const igVertexArray* va = draw.geometry->getVertexArray();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int32_t i = 0; i < draw.primitiveCount * 3; ++i) {
      const igVec3f p = va->getPosition(i);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {int32_t(x0 + 0.5f), int32_t(y0 + 0.5f), int32_t(x1 + 0.5f), int32_t(y1 + 0.5f)};
  }

  igSmartPointer<igDx9VisualContext> context;
};

TEST_F(FontTest, FacesAreFoundByFamilyOrOurAliasAndNeverBySubstitute) {
  struct Case {
    const char* face;
    HRESULT result;
  };
  const Case cases[] = {{"NoSuchFace", D3DXERR_INVALIDDATA},
                        {"Arial", D3D_OK},
                        {"arial", D3D_OK},
                        {"Liberation Sans", D3D_OK},
                        {"", D3DXERR_INVALIDDATA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    Font font(context.get(), c.face, 12);
    EXPECT_EQ(font.result, c.result);
    EXPECT_EQ(font.font != nullptr, SUCCEEDED(c.result));
  }
  Font arial(context.get(), "Arial", 12);
  ASSERT_NE(arial.font, nullptr);
  // Whatever fontconfig would put in its place, "Arial" is Arial itself or one of our faces.
  const std::string family = arial->getFaceFile().family;
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans" || family == "DejaVu Sans") << family;
  EXPECT_EQ(arial->getDevice(), context.get());

  ID3DXFont* none = reinterpret_cast<ID3DXFont*>(1);
  EXPECT_EQ(D3DXCreateFontA(nullptr, 12, 0, FW_NORMAL, 1, false, 1, 0, 0, 0, "Arial", &none), D3DERR_INVALIDCALL);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(D3DXCreateFontA(context.get(), 0, 0, FW_NORMAL, 1, false, 1, 0, 0, 0, "Arial", &none), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXCreateFontA(context.get(), 12, 0, FW_NORMAL, 1, false, 1, 0, 0, 0, nullptr, &none), D3DERR_INVALIDCALL);
}

TEST_F(FontTest, BoldAndItalicChooseTheStyledFaceOfTheFamily) {
  Font regular(context.get(), "Liberation Sans", 14);
  Font bold(context.get(), "Liberation Sans", 14, true);
  Font italic(context.get(), "Liberation Sans", 14, false, true);
  Font both(context.get(), "Liberation Sans", 14, true, true);
  for (const Font* f : {&regular, &bold, &italic, &both}) ASSERT_NE(f->font, nullptr);
  EXPECT_FALSE(regular->getFaceFile().bold || regular->getFaceFile().italic);
  EXPECT_TRUE(bold->getFaceFile().bold && !bold->getFaceFile().italic);
  EXPECT_TRUE(!italic->getFaceFile().bold && italic->getFaceFile().italic);
  EXPECT_TRUE(both->getFaceFile().bold && both->getFaceFile().italic);
  // Four different files, all of the family.
  const std::string paths[] = {regular->getFaceFile().path, bold->getFaceFile().path, italic->getFaceFile().path,
                               both->getFaceFile().path};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(paths[i], paths[j]);
  // Weight 700 or more is bold.
  ID3DXFont* heavy = nullptr;
  ASSERT_EQ(D3DXCreateFontA(context.get(), 14, 0, 900, 1, false, 1, 0, 0, 0, "Liberation Sans", &heavy), D3D_OK);
  EXPECT_EQ(heavy->getFaceFile().path, paths[1]);
  heavy->Release();
  // A bold text is wider than the regular one.
  EXPECT_GT(measure(bold.font, u"Measure me", 0).right, measure(regular.font, u"Measure me", 0).right);
}

TEST_F(FontTest, MeasuringWrapsWordsWithinTheRectangleWidth) {
  Font font(context.get(), "Arial", 12);
  ASSERT_NE(font.font, nullptr);
  // A positive height is the cell height: one line of it.
  EXPECT_EQ(font->getLineHeight(), 12);
  const RECT one = measure(font.font, u"Hello world", 0);
  EXPECT_EQ(one.bottom, 12);
  const int32_t hello = measure(font.font, u"Hello", 0).right;
  EXPECT_GT(one.right, hello);
  // Narrower than the text: two lines, as wide as the wider word.
  const RECT two = measure(font.font, u"Hello world", one.right - 1);
  EXPECT_EQ(two.bottom, 24);
  EXPECT_LE(two.right, one.right - 1);
  EXPECT_GE(two.right, hello);
  // Without word break the text stays on one line; line feeds still break it.
  EXPECT_EQ(measure(font.font, u"Hello world", hello, DT_LEFT).bottom, 12);
  EXPECT_EQ(measure(font.font, u"Hello\nworld", 0, DT_LEFT).bottom, 24);
  // The return value is the height; the rectangle starts where it was.
  const int32_t words = std::max(hello, measure(font.font, u"world", 0).right);
  RECT moved{5, 7, 5 + words, 7};
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u"Hello world"), -1, &moved, DT_CALCRECT | DT_WORDBREAK, 0), 24);
  EXPECT_EQ(moved.left, 5);
  EXPECT_EQ(moved.top, 7);
  EXPECT_EQ(moved.bottom, 31);
  // A count measures only that many units; an empty text measures nothing.
  EXPECT_EQ(measure(font.font, u"", 100).bottom, 0);
  RECT part{0, 0, 0, 0};
  font->DrawTextW(nullptr, wide(u"Hello world"), 5, &part, DT_CALCRECT, 0);
  EXPECT_EQ(part.right, hello);
  // A negative height is the character height: lines are taller than it.
  Font em(context.get(), "Arial", -12);
  EXPECT_GT(em->getLineHeight(), 12);
  // Measuring draws nothing.
  EXPECT_TRUE(context->getDrawRecords().empty());
}

TEST_F(FontTest, AlignmentPlacesTheTextBlockInTheRectangle) {
  Font font(context.get(), "Arial", 16);
  ASSERT_NE(font.font, nullptr);
  const RECT size = measure(font.font, u"Hi there", 0);
  const int32_t w = size.right, h = size.bottom;
  const RECT box{10, 10, 190, 90};
  struct Case {
    uint32_t flags;
    int32_t lineLeft, blockTop;
  };
  const int32_t left = box.left, centre = box.left + (180 - w) / 2, right = box.right - w;
  const int32_t top = box.top, middle = box.top + (80 - h) / 2, bottom = box.bottom - h;
  const Case cases[] = {{DT_LEFT | DT_TOP, left, top},
                        {DT_CENTER | DT_TOP, centre, top},
                        {DT_RIGHT | DT_TOP, right, top},
                        {DT_LEFT | DT_VCENTER, left, middle},
                        {DT_CENTER | DT_VCENTER, centre, middle},
                        {DT_RIGHT | DT_VCENTER, right, middle},
                        {DT_LEFT | DT_BOTTOM, left, bottom},
                        {DT_CENTER | DT_BOTTOM, centre, bottom},
                        {DT_RIGHT | DT_BOTTOM, right, bottom}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
    RECT r = box;
    const int32_t height = font->DrawTextW(nullptr, wide(u"Hi there"), -1, &r, c.flags | DT_NOCLIP, 0xFFFFFFFFu);
    EXPECT_EQ(height, c.blockTop - box.top + h);
    const RECT drawn = lastDrawBounds();
    // The glyphs lie within the line's box (a pixel of bearing either way) and fill most of it.
    EXPECT_GE(drawn.left, c.lineLeft - 1);
    EXPECT_LE(drawn.right, c.lineLeft + w + 1);
    EXPECT_GE(drawn.right - drawn.left, w - 4);
    EXPECT_GE(drawn.top, c.blockTop);
    EXPECT_LE(drawn.bottom, c.blockTop + h);
  }
  // Each line of a wrapped text is aligned on its own: the shorter second line of a right-aligned
  // text ends where the first does.
  RECT r{0, 0, measure(font.font, u"Wide words", 0).right, 60};
  font->DrawTextW(nullptr, wide(u"Wide words i"), -1, &r, DT_RIGHT | DT_WORDBREAK, 0xFFFFFFFFu);
  const RECT both = lastDrawBounds();
  EXPECT_LE(both.right, r.right + 1);
  EXPECT_GT(both.bottom, 16);  // two lines
  RECT second{0, 16, r.right, 60};
  font->DrawTextW(nullptr, wide(u"i"), -1, &second, DT_RIGHT, 0xFFFFFFFFu);
  EXPECT_GE(lastDrawBounds().left, r.right - 8);
}

TEST_F(FontTest, TheNullDeviceRecordsTheDrawAndGetsItsStateBack) {
  Font font(context.get(), "Arial", 12);
  ASSERT_NE(font.font, nullptr);
  igMatrix44f placed = igMatrix44f::identity();
  placed.m[3][0] = 40.0f;
  context->setMatrix(IG_MATRIX_MODEL_VIEW, placed);
  context->setColor(0xFF123456u);
  context->setState(IG_STATE_BLEND, 0);
  context->setState(IG_STATE_DEPTH_TEST, 1);
  RECT r{0, 0, 200, 50};
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u"A b"), -1, &r, DT_NOCLIP, 0x80FF0000u), 12);
  ASSERT_EQ(context->getDrawRecords().size(), 1u);
  const igDrawRecord& draw = context->getDrawRecords().back();
  EXPECT_EQ(draw.primitiveType, IG_PRIMITIVE_TRIANGLES);
  EXPECT_EQ(draw.primitiveCount, 4);  // two visible glyphs; the blank draws nothing
  EXPECT_EQ(draw.color, 0x80FF0000u);
  EXPECT_NE(draw.texture, nullptr);
  EXPECT_EQ(draw.states[IG_STATE_BLEND], 1);
  EXPECT_EQ(draw.states[IG_STATE_TEXTURING], 1);
  EXPECT_EQ(draw.states[IG_STATE_DEPTH_TEST], 0);
  EXPECT_TRUE(draw.modelView.isIdentity());
  EXPECT_EQ(font->getAtlasGlyphCount(), 2);
  // Everything the draw changed is back.
  EXPECT_EQ(context->getMatrix(IG_MATRIX_MODEL_VIEW), placed);
  EXPECT_EQ(context->getColor(), 0xFF123456u);
  EXPECT_EQ(context->getState(IG_STATE_BLEND), 0);
  EXPECT_EQ(context->getState(IG_STATE_DEPTH_TEST), 1);
  EXPECT_EQ(context->getCurrentTexture(0), nullptr);
  // Nothing to draw, nothing recorded.
  RECT empty{0, 0, 100, 20};
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u""), -1, &empty, 0, 0xFFFFFFFFu), 0);
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u"   "), -1, &empty, 0, 0xFFFFFFFFu), 12);
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u"x"), -1, nullptr, 0, 0xFFFFFFFFu), 0);
  EXPECT_EQ(context->getDrawRecords().size(), 1u);
}

TEST_F(FontTest, GlyphsAreCutAtTheRectangleUnlessNotClipped) {
  Font font(context.get(), "Arial", 20);
  ASSERT_NE(font.font, nullptr);
  const RECT box{20, 20, 60, 30};  // narrower and lower than the text
  RECT r = box;
  font->DrawTextW(nullptr, wide(u"Clipped text"), -1, &r, DT_LEFT, 0xFFFFFFFFu);
  const RECT cut = lastDrawBounds();
  EXPECT_GE(cut.left, box.left);
  EXPECT_GE(cut.top, box.top);
  EXPECT_LE(cut.right, box.right);
  EXPECT_LE(cut.bottom, box.bottom);
  r = box;
  font->DrawTextW(nullptr, wide(u"Clipped text"), -1, &r, DT_NOCLIP, 0xFFFFFFFFu);
  const RECT whole = lastDrawBounds();
  EXPECT_GT(whole.right, box.right);
  EXPECT_GT(whole.bottom, box.bottom);
  // Text entirely outside the rectangle draws nothing.
  const size_t draws = context->getDrawRecords().size();
  RECT below{0, 0, 100, 0};
  font->DrawTextW(nullptr, wide(u"gone"), -1, &below, DT_LEFT, 0xFFFFFFFFu);
  EXPECT_EQ(context->getDrawRecords().size(), draws);
}

TEST_F(FontTest, UnpairedSurrogatesDrawTheMissingGlyph) {
  Font font(context.get(), "Liberation Sans", 16);
  ASSERT_NE(font.font, nullptr);
  const uint16_t lone[] = {0xD800, 0};
  RECT r{0, 0, 100, 30};
  font->DrawTextW(nullptr, lone, -1, &r, DT_NOCLIP, 0xFFFFFFFFu);
  ASSERT_EQ(context->getDrawRecords().size(), 1u);
  EXPECT_EQ(context->getDrawRecords().back().primitiveCount, 2);
  // A pair the face lacks draws the same missing glyph, once.
  const uint16_t pair[] = {0xD83D, 0xDE00, 0};
  font->DrawTextW(nullptr, pair, -1, &r, DT_NOCLIP, 0xFFFFFFFFu);
  EXPECT_EQ(context->getDrawRecords().back().primitiveCount, 2);
  RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
  font->DrawTextW(nullptr, lone, -1, &a, DT_CALCRECT, 0);
  font->DrawTextW(nullptr, pair, -1, &b, DT_CALCRECT, 0);
  EXPECT_EQ(a.right, b.right);
}

TEST_F(FontTest, AFaceIsLoadedOncePerSizeAndStyleAndReleasedWhenUnused) {
  igSizedFace::releaseUnused();
  const int32_t before = igSizedFace::getLoadedCount();
  {
    Font a(context.get(), "Liberation Sans", 23);
    Font b(context.get(), "Liberation Sans", 23);
    EXPECT_EQ(igSizedFace::getLoadedCount(), before + 1);
    Font c(context.get(), "Liberation Sans", 24);
    EXPECT_EQ(igSizedFace::getLoadedCount(), before + 2);
    igSizedFace::releaseUnused();
    EXPECT_EQ(igSizedFace::getLoadedCount(), before + 2);  // still held by the fonts
  }
  EXPECT_EQ(igSizedFace::getLoadedCount(), before + 2);  // kept for the next font of that face
  igSizedFace::releaseUnused();
  EXPECT_EQ(igSizedFace::getLoadedCount(), before);
}

TEST_F(FontTest, FontsRefuseCallsFromOtherThreads) {
  Font font(context.get(), "Arial", 12);
  ASSERT_NE(font.font, nullptr);
  ErrorCount errors;
  int32_t height = -1;
  HRESULT created = D3D_OK;
  std::thread other([&] {
    RECT r{0, 0, 100, 20};
    height = font->DrawTextW(nullptr, wide(u"x"), -1, &r, DT_CALCRECT, 0);
    ID3DXFont* made = nullptr;
    created = D3DXCreateFontA(context.get(), 12, 0, FW_NORMAL, 1, false, 1, 0, 0, 0, "Arial", &made);
  });
  other.join();
  EXPECT_EQ(height, 0);
  EXPECT_TRUE(FAILED(created));
  EXPECT_EQ(ErrorCount::count(), 2);
}

// Drawn on the OpenGL device into a framebuffer: the text lights pixels inside its rectangle
// only, in its colour.
TEST(FontGLTest, TextDrawnIntoAFramebufferCoversItsRectangle) {
  setenv("LP_NUM_THREADS", "0", 0);
  std::unique_ptr<igGLBackend> backend = igGLBackend::create();
  if (!backend) GTEST_SKIP() << "no OpenGL 4.5 context: " << igGLBackend::getUnavailableReason();
  constexpr int32_t kWidth = 96, kHeight = 48;
  auto context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  context->getPresentParameters().backBufferWidth = kWidth;
  context->getPresentParameters().backBufferHeight = kHeight;
  context->setViewport(0, 0, kWidth, kHeight);
  context->setBackend(std::move(backend));
  ASSERT_TRUE(context->beginDraw());
  context->setClearColor({0, 0, 0, 1});
  ASSERT_TRUE(context->clear(IG_CLEAR_COLOR | IG_CLEAR_DEPTH | IG_CLEAR_STENCIL));
  Font font(context.get(), "Arial", 16);
  ASSERT_NE(font.font, nullptr);
  const RECT box{8, 8, 88, 40};
  RECT r = box;
  // Two lines of 16 pixels fill the box's height exactly.
  EXPECT_EQ(font->DrawTextW(nullptr, wide(u"MMMM MMMM"), -1, &r, DT_WORDBREAK | DT_CENTER | DT_VCENTER, 0xFFFF0000u),
            32);
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(context->copyRenderDestinationToMemory(nullptr, image.get(), 0, 0, kWidth, kHeight));
  context->endDraw();
  int32_t inside = 0, outside = 0, wrongColour = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      uint8_t bgra[4] = {};
      ASSERT_TRUE(image->getPixel(x, y, bgra));
      if (bgra[2] < 64) continue;
      if (bgra[1] > 8 || bgra[0] > 8) ++wrongColour;
      const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      (in ? inside : outside) += 1;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(wrongColour, 0);
  // Eight capitals on two lines cover a good part of their box.
  EXPECT_GT(inside, (box.right - box.left) * (box.bottom - box.top) / 6);
}

}  // namespace ID3DXFontTest
