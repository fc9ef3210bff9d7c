// GL stays in this file (and igGLContext.cpp): no header of the tree includes it.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/engine/gl/igGLBackend.h"

#include <GL/glcorearb.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/gl/igGLContext.h"
#include "platform/engine/gl/igGLImageRows.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/shader/qenShaderFactory.h"
#include "platform/engine/system/igReport.h"

namespace Zez {
inline namespace Core {

namespace glBackend {

// The device's own program: colour times vertex colour, one texture through the texture
// matrix and the texture function, alpha test.
constexpr const char* kVertexSource = R"(#version 450 core
layout(location = 0) in vec3 igPosition;
layout(location = 2) in vec4 igColor;
layout(location = 3) in vec2 igTexCoord0;
uniform mat4 igModelViewProjection;
uniform mat4 igTextureMatrix0;
out vec4 vColor;
out vec2 vUv0;
void main() {
  gl_Position = vec4(igPosition, 1.0) * igModelViewProjection;
  vColor = igColor;
  vUv0 = (vec4(igTexCoord0, 0.0, 1.0) * igTextureMatrix0).xy;
}
)";

constexpr const char* kFragmentSource = R"(#version 450 core
in vec4 vColor;
in vec2 vUv0;
uniform sampler2D igTexture0;
uniform vec4 igMaterialColor;
uniform int igTexturing;        // 0 off, 1 on
uniform int igTextureFunction;  // 0 modulate, 1 decal, 2 blend, 3 replace, 4 add
uniform ivec2 igAlphaTest;      // function (7 always), reference 0..255
out vec4 fragColor;
bool alphaPasses(int a) {
  int r = igAlphaTest.y;
  switch (igAlphaTest.x) {
    case 0: return false;
    case 1: return a < r;
    case 2: return a == r;
    case 3: return a <= r;
    case 4: return a > r;
    case 5: return a != r;
    case 6: return a >= r;
    default: return true;
  }
}
void main() {
  vec4 c = igMaterialColor * vColor;
  if (igTexturing != 0) {
    vec4 t = texture(igTexture0, vUv0);
    if (igTextureFunction == 1) c.rgb = mix(c.rgb, t.rgb, t.a);
    else if (igTextureFunction == 2) c = vec4(mix(c.rgb, t.rgb, t.a), c.a * t.a);
    else if (igTextureFunction == 3) c = t;
    else if (igTextureFunction == 4) c = vec4(min(c.rgb + t.rgb, vec3(1.0)), c.a * t.a);
    else c *= t;
  }
  if (!alphaPasses(int(round(clamp(c.a, 0.0, 1.0) * 255.0)))) discard;
  fragColor = c;
}
)";

// The window's picture through the gamma table, onto the presentation target.
constexpr const char* kPresentVertexSource = R"(#version 450 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPresentFragmentSource = R"(#version 450 core
in vec2 vUv;
uniform sampler2D igPicture;
uniform sampler2D igGammaTable;  // 256 x 1, red, green and blue entries
uniform int igGamma;
out vec4 fragColor;
void main() {
  vec4 c = texture(igPicture, vUv);
  if (igGamma != 0) {
    ivec3 i = ivec3(round(clamp(c.rgb, 0.0, 1.0) * 255.0));
    c.r = texelFetch(igGammaTable, ivec2(i.r, 0), 0).r;
    c.g = texelFetch(igGammaTable, ivec2(i.g, 0), 0).g;
    c.b = texelFetch(igGammaTable, ivec2(i.b, 0), 0).b;
  }
  fragColor = c;
}
)";

GLenum compareFunction(int32_t f) {
  static constexpr GLenum table[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return f >= 0 && f < 8 ? table[f] : GL_ALWAYS;
}

GLenum blendFactor(int32_t f) {
  static constexpr GLenum table[] = {GL_ZERO,      GL_ONE,
                                     GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                     GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                     GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
  return f >= 0 && f < 10 ? table[f] : GL_ONE;
}

GLenum stencilOperation(int32_t op) {
  static constexpr GLenum table[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
  return op >= 0 && op < 6 ? table[op] : GL_KEEP;
}

GLenum primitiveMode(int32_t type) {
  switch (type) {
    case IG_PRIMITIVE_POINTS:
      return GL_POINTS;
    case IG_PRIMITIVE_LINES:
      return GL_LINES;
    case IG_PRIMITIVE_LINE_STRIP:
      return GL_LINE_STRIP;
    case IG_PRIMITIVE_TRIANGLE_STRIP:
      return GL_TRIANGLE_STRIP;
    case IG_PRIMITIVE_TRIANGLE_FAN:
      return GL_TRIANGLE_FAN;
    default:
      return GL_TRIANGLES;
  }
}

GLint minFilter(int32_t filter, bool mips) {
  if (!mips) return filter == 0 || filter == 2 || filter == 4 ? GL_NEAREST : GL_LINEAR;
  switch (filter) {
    case 0:
      return GL_NEAREST;
    case 1:
      return GL_LINEAR;
    case 2:
      return GL_NEAREST_MIPMAP_NEAREST;
    case 3:
      return GL_LINEAR_MIPMAP_NEAREST;
    case 4:
      return GL_NEAREST_MIPMAP_LINEAR;
    default:
      return GL_LINEAR_MIPMAP_LINEAR;
  }
}

GLint magFilter(int32_t filter) { return filter == 0 || filter == 2 || filter == 4 ? GL_NEAREST : GL_LINEAR; }

GLint wrapMode(int32_t wrap) {
  if (wrap == 0) return GL_CLAMP_TO_EDGE;
  if (wrap == 4) return GL_MIRRORED_REPEAT;
  return GL_REPEAT;
}

GLenum compressedFormat(int32_t format) {
  switch (format) {
    case IG_IMAGE_FORMAT_DXT1:
      return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    case IG_IMAGE_FORMAT_DXT1_ALPHA:
      return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case IG_IMAGE_FORMAT_DXT3:
      return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    default:
      return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  }
}

// Post-translation by half a pixel of a viewport: pixel centres on integer coordinates.
igMatrix44f halfPixel(int32_t width, int32_t height) {
  igMatrix44f m = igMatrix44f::identity();
  if (width > 0) m.m[3][0] = 1.0f / static_cast<float>(width);
  if (height > 0) m.m[3][1] = -1.0f / static_cast<float>(height);
  return m;
}

}  // namespace glBackend

struct igGLBackend::Impl {
  struct Program {
    GLuint id = 0;
    GLint modelViewProjection = -1, textureMatrix = -1, materialColor = -1, texturing = -1, textureFunction = -1,
          alphaTest = -1, floatConstants = -1;
    GLint textures[4] = {-1, -1, -1, -1};
  };
  struct FactoryProgram {
    const qenShaderFactory* factory = nullptr;
    int32_t pass = 0;
    int32_t generation = -1;
    Program program;
    bool failed = false;
  };
  struct Texture {
    GLuint id = 0;
    int32_t width = 0, height = 0, levels = 1;
    GLenum internalFormat = GL_RGBA8;
    GLint minFilter = -1, magFilter = -1, wrapS = -1, wrapT = -1;
    float anisotropy = -1.0f;
    bool cube = false;
  };
  struct Target {
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
    GLuint texture = 0;  // the texture it was made over
    int32_t face = -1;   // of a cube texture, or -1
    int32_t width = 0, height = 0;
  };
  // The window's picture: colour and depth-stencil renderbuffers, plus a single-sample copy.
  struct Window {
    GLuint framebuffer = 0, color = 0, depthStencil = 0;
    GLuint resolveFramebuffer = 0, resolveTexture = 0;
    int32_t width = 0, height = 0, samples = 0;
  };

  Program builtIn;
  Program present;
  std::vector<FactoryProgram> factoryPrograms;
  std::string lastProgramError;
  std::unordered_map<int32_t, Texture> textures;
  std::unordered_map<int32_t, Target> targets;  // by the destination texture's handle
  Window window;
  GLuint presented = 0, presentedTexture = 0;
  int32_t presentedWidth = 0, presentedHeight = 0;
  bool hasPresented = false;
  GLuint gammaTable = 0;
  GLuint whiteTexture = 0;
  GLuint vertexArray = 0;
  // Vertex and index data by the array it came from; made again when the array's bytes change.
  // (One small buffer per array: the software renderer's draws cost in proportion to the size of
  // the buffers they read from.)
  struct CachedBuffer {
    GLuint id = 0;
    std::vector<uint8_t> bytes;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<const void*, CachedBuffer> buffers;
  uint64_t frame = 0;
  static constexpr uint64_t kUnusedFrames = 600;
  std::vector<int32_t> sampleCounts;
  float maxAnisotropy = 1.0f;
  std::string renderer;
  GLuint boundFramebuffer = ~0u;
  // What was last sent to GL, so that unchanged state costs no call (the software renderer
  // revalidates on every call).
  enum Key {
    kBlendOn,
    kBlendFunction,
    kDepthOn,
    kDepthMask,
    kDepthFunction,
    kStencilOn,
    kStencilFunction,
    kStencilWrite,
    kStencilOps,
    kCullOn,
    kCullFace,
    kPolygonMode,
    kViewport,
    kDepthRange,
    kProgram,
    kTexture0,
    kTexture1,
    kTexture2,
    kTexture3,
    kVertexBuffer,
    kIndexBuffer,
    kKeyCount
  };
  static constexpr int64_t kUnknown = INT64_MIN;
  std::array<int64_t, kKeyCount> sent{};
  std::vector<uint8_t> vertices;

  void forgetSentState() { sent.fill(kUnknown); }
  bool changed(Key key, int64_t value) {
    if (sent[key] == value) return false;
    sent[key] = value;
    return true;
  }
  void enable(Key key, GLenum cap, bool on) {
    if (changed(key, on ? 1 : 0)) on ? glEnable(cap) : glDisable(cap);
  }
  void bindTexture(int32_t unit, GLuint id) {
    if (changed(static_cast<Key>(kTexture0 + unit), id)) glBindTextureUnit(static_cast<GLuint>(unit), id);
  }

  // The window surface the device was made on (null: the offscreen context).
  igGLSurface* surface = nullptr;
  bool makeCurrent() const { return igGLContext::makeCurrent(surface); }

  ~Impl() {
    if (!makeCurrent()) return;
    // Objects still bound are only deleted when unbound: let go of them first.
    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (GLuint unit = 0; unit < 4; ++unit) glBindTextureUnit(unit, 0);
    for (auto& [handle, t] : textures) glDeleteTextures(1, &t.id);
    for (auto& [handle, t] : targets) dropTarget(t);
    for (auto& f : factoryPrograms) glDeleteProgram(f.program.id);
    glDeleteProgram(builtIn.id);
    glDeleteProgram(present.id);
    dropWindow();
    glDeleteFramebuffers(1, &presented);
    glDeleteTextures(1, &presentedTexture);
    glDeleteTextures(1, &gammaTable);
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &vertexArray);
    for (auto& [owner, b] : buffers) glDeleteBuffers(1, &b.id);
  }

  // --- programs -------------------------------------------------------------------------------
  GLuint compile(GLenum stage, const std::string& source, const char* what) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetShaderInfoLog(shader, sizeof log, nullptr, log);
      lastProgramError = std::string(what) + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log;
      igReport(kReportError, "Shader program %s does not compile: %s", what, log);
      glDeleteShader(shader);
      return 0;
    }
    return shader;
  }

  bool link(Program& p, const std::string& vertex, const std::string& fragment, const char* what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, what);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, what) : 0;
    if (!vs || !fs) {
      glDeleteShader(vs);
      return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
      lastProgramError = std::string(what) + " (link): " + log;
      igReport(kReportError, "Shader program %s does not link: %s", what, log);
      glDeleteProgram(p.id);
      p.id = 0;
      return false;
    }
    p.modelViewProjection = glGetUniformLocation(p.id, "igModelViewProjection");
    p.textureMatrix = glGetUniformLocation(p.id, "igTextureMatrix0");
    p.materialColor = glGetUniformLocation(p.id, "igMaterialColor");
    p.texturing = glGetUniformLocation(p.id, "igTexturing");
    p.textureFunction = glGetUniformLocation(p.id, "igTextureFunction");
    p.alphaTest = glGetUniformLocation(p.id, "igAlphaTest");
    p.floatConstants = glGetUniformLocation(p.id, "igFloatConstants");
    for (int32_t i = 0; i < 4; ++i) {
      const std::string name = "igTexture" + std::to_string(i);
      p.textures[i] = glGetUniformLocation(p.id, name.c_str());
      if (p.textures[i] >= 0) glProgramUniform1i(p.id, p.textures[i], i);
    }
    return true;
  }

  const Program* programFor(igVisualContext& context) {
    qenShaderFactory* factory = context.getShaderFactory();
    if (!factory) return &builtIn;
    const int32_t pass = context.getShaderPass();
    auto it = std::find_if(factoryPrograms.begin(), factoryPrograms.end(),
                           [&](const FactoryProgram& f) { return f.factory == factory && f.pass == pass; });
    if (it == factoryPrograms.end()) {
      factoryPrograms.push_back({factory, pass, -1, {}, false});
      it = factoryPrograms.end() - 1;
    }
    if (it->generation != factory->getProgramGeneration()) {
      glDeleteProgram(it->program.id);
      it->program = {};
      it->generation = factory->getProgramGeneration();
      const char* name = factory->getName();
      it->failed = !link(it->program, factory->getProgramSource(pass, QEN_SHADER_VERTEX),
                         factory->getProgramSource(pass, QEN_SHADER_FRAGMENT), name ? name : "(unnamed)");
    }
    // A factory that does not build draws nothing rather than something else.
    return it->failed ? nullptr : &it->program;
  }

  // --- textures -------------------------------------------------------------------------------
  Texture* textureFor(igVisualContext& context, igTextureAttr* attr) {
    if (!attr) return nullptr;
    if (!context.loadTexture(attr)) return nullptr;
    const int32_t handle = attr->getTextureHandle();
    auto found = textures.find(handle);
    if (found != textures.end()) return &found->second;
    Texture t;
    const bool uploaded = igTextureCubeAttr::dynamicCast(attr) ? uploadCube(attr, t) : upload(attr->getImage(0), t);
    if (!uploaded) return nullptr;
    return &textures.emplace(handle, t).first->second;
  }

  // Six square faces of one size and format, in the device's face order (+X, -X, +Y, -Y, +Z,
  // -Z), which GL shares. Their rows are not turned: a cube face's first row is its top in both
  // conventions.
  bool uploadCube(igTextureAttr* attr, Texture& t) {
    const igImage* first = attr->getImage(0);
    if (!first || !first->isConsistent() || first->getWidth() <= 0 || first->getWidth() != first->getHeight())
      return false;
    const int32_t format = first->getFormat();
    const bool compressed = igImage::isCompressed(format);
    if (!compressed && format != IG_IMAGE_FORMAT_RGB_888 && format != IG_IMAGE_FORMAT_RGBA_8888) return false;
    t.width = t.height = first->getWidth();
    t.levels = std::max(1, first->getMipLevelCount());
    t.cube = true;
    t.internalFormat =
        compressed ? glBackend::compressedFormat(format) : (format == IG_IMAGE_FORMAT_RGB_888 ? GL_RGB8 : GL_RGBA8);
    for (int32_t face = 1; face < igTextureCubeAttr::kFaces; ++face) {
      const igImage* image = attr->getImage(face);
      if (!image || !image->isConsistent() || image->getFormat() != format || image->getWidth() != t.width ||
          image->getHeight() != t.height || std::max(1, image->getMipLevelCount()) != t.levels)
        return false;
    }
    glCreateTextures(GL_TEXTURE_CUBE_MAP, 1, &t.id);
    glTextureStorage2D(t.id, t.levels, t.internalFormat, t.width, t.height);
    glTextureParameteri(t.id, GL_TEXTURE_MAX_LEVEL, t.levels - 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int32_t face = 0; face < igTextureCubeAttr::kFaces; ++face) {
      const igImage* image = attr->getImage(face);
      for (int32_t l = 0; l < t.levels; ++l) {
        const int32_t w = image->getLevelWidth(l), h = image->getLevelHeight(l);
        const auto size = static_cast<GLsizei>(image->getLevelSize(l));
        if (compressed)
          glCompressedTextureSubImage3D(t.id, l, 0, 0, face, w, h, 1, t.internalFormat, size, image->getLevelData(l));
        else
          glTextureSubImage3D(t.id, l, 0, 0, face, w, h, 1, format == IG_IMAGE_FORMAT_RGB_888 ? GL_BGR : GL_BGRA,
                              GL_UNSIGNED_BYTE, image->getLevelData(l));
      }
    }
    return true;
  }

  bool upload(const igImage* image, Texture& t) {
    if (!image || !image->isConsistent() || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    const int32_t format = image->getFormat();
    t.width = image->getWidth();
    t.height = image->getHeight();
    t.levels = std::max(1, image->getMipLevelCount());
    bool compressed = igImage::isCompressed(format);
    igSmartPointer<igObject> decoded;
    const igImage* source = image;
    if (compressed) {
      // A level the rows cannot be turned in is decoded first.
      for (int32_t l = 0; l < t.levels && compressed; ++l) {
        const int32_t h = image->getLevelHeight(l);
        if (h > 4 && h % 4 != 0) compressed = false;
      }
      if (!compressed) {
        decoded = image->copyDeep();
        igImage* copy = igImage::dynamicCast(decoded.get());
        if (!copy || !copy->decompress()) return false;
        source = copy;
      }
    }
    const int32_t sourceFormat = source->getFormat();
    t.internalFormat = compressed ? glBackend::compressedFormat(sourceFormat)
                                  : (sourceFormat == IG_IMAGE_FORMAT_RGB_888 ? GL_RGB8 : GL_RGBA8);
    glCreateTextures(GL_TEXTURE_2D, 1, &t.id);
    glTextureStorage2D(t.id, t.levels, t.internalFormat, t.width, t.height);
    glTextureParameteri(t.id, GL_TEXTURE_MAX_LEVEL, t.levels - 1);
    std::vector<uint8_t> turned;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int32_t l = 0; l < t.levels; ++l) {
      const int32_t w = source->getLevelWidth(l), h = source->getLevelHeight(l);
      const size_t size = source->getLevelSize(l);
      turned.resize(size);
      if (!igGLImageRows::flipLevel(sourceFormat, w, h, source->getLevelData(l), size, turned.data())) {
        glDeleteTextures(1, &t.id);
        return false;
      }
      if (compressed)
        glCompressedTextureSubImage2D(t.id, l, 0, 0, w, h, t.internalFormat, static_cast<GLsizei>(size), turned.data());
      else
        glTextureSubImage2D(t.id, l, 0, 0, w, h, sourceFormat == IG_IMAGE_FORMAT_RGB_888 ? GL_BGR : GL_BGRA,
                            GL_UNSIGNED_BYTE, turned.data());
    }
    return true;
  }

  void sample(igVisualContext& context, int32_t unit, igTextureAttr* attr, Texture& t) {
    const int32_t filter = attr->getMinificationFilter();
    const GLint minF = glBackend::minFilter(filter, t.levels > 1);
    const GLint magF = glBackend::magFilter(attr->getMagnificationFilter());
    const GLint ws = glBackend::wrapMode(attr->getWrapS());
    const GLint wt = glBackend::wrapMode(attr->getWrapT());
    float anisotropy = 1.0f;
    if (filter == 5)
      if (auto* dx9 = igDx9VisualContext::dynamicCast(&context))
        anisotropy = std::clamp(static_cast<float>(dx9->getStageMaxAnisotropy(unit)), 1.0f, maxAnisotropy);
    if (minF != t.minFilter) glTextureParameteri(t.id, GL_TEXTURE_MIN_FILTER, t.minFilter = minF);
    if (magF != t.magFilter) glTextureParameteri(t.id, GL_TEXTURE_MAG_FILTER, t.magFilter = magF);
    if (ws != t.wrapS) glTextureParameteri(t.id, GL_TEXTURE_WRAP_S, t.wrapS = ws);
    if (wt != t.wrapT) glTextureParameteri(t.id, GL_TEXTURE_WRAP_T, t.wrapT = wt);
    if (anisotropy != t.anisotropy) glTextureParameterf(t.id, GL_TEXTURE_MAX_ANISOTROPY, t.anisotropy = anisotropy);
    bindTexture(unit, t.id);
  }

  // --- destinations ---------------------------------------------------------------------------
  void dropTarget(Target& t) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.depthStencil);
    t = {};
  }

  void dropWindow() {
    glDeleteFramebuffers(1, &window.framebuffer);
    glDeleteRenderbuffers(1, &window.color);
    glDeleteRenderbuffers(1, &window.depthStencil);
    glDeleteFramebuffers(1, &window.resolveFramebuffer);
    glDeleteTextures(1, &window.resolveTexture);
    window = {};
    boundFramebuffer = ~0u;
  }

  void windowSize(igVisualContext& context, int32_t& width, int32_t& height, int32_t& samples) const {
    width = context.getViewport().width;
    height = context.getViewport().height;
    samples = 0;
    if (auto* dx = igDxVisualContext::dynamicCast(&context)) {
      const igPresentParameters& p = dx->getPresentParameters();
      if (p.backBufferWidth > 0 && p.backBufferHeight > 0) {
        width = p.backBufferWidth;
        height = p.backBufferHeight;
      }
      if (p.multiSampleType >= 2) samples = static_cast<int32_t>(p.multiSampleType);
    }
    if (surface) surface->getDrawableSize(width, height);
    width = std::max(width, 1);
    height = std::max(height, 1);
  }

  // The window's framebuffer, made or remade at the size and sample count the context asks for.
  Window& windowFor(igVisualContext& context) {
    int32_t width = 0, height = 0, samples = 0;
    windowSize(context, width, height, samples);
    if (samples > 0 && std::find(sampleCounts.begin(), sampleCounts.end(), samples) == sampleCounts.end()) samples = 0;
    if (window.framebuffer && window.width == width && window.height == height && window.samples == samples)
      return window;
    dropWindow();
    window.width = width;
    window.height = height;
    window.samples = samples;
    glCreateRenderbuffers(1, &window.color);
    glNamedRenderbufferStorageMultisample(window.color, samples, GL_RGBA8, width, height);
    glCreateRenderbuffers(1, &window.depthStencil);
    glNamedRenderbufferStorageMultisample(window.depthStencil, samples, GL_DEPTH24_STENCIL8, width, height);
    glCreateFramebuffers(1, &window.framebuffer);
    glNamedFramebufferRenderbuffer(window.framebuffer, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, window.color);
    glNamedFramebufferRenderbuffer(window.framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                   window.depthStencil);
    glCreateTextures(GL_TEXTURE_2D, 1, &window.resolveTexture);
    glTextureStorage2D(window.resolveTexture, 1, GL_RGBA8, width, height);
    glTextureParameteri(window.resolveTexture, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTextureParameteri(window.resolveTexture, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glCreateFramebuffers(1, &window.resolveFramebuffer);
    glNamedFramebufferTexture(window.resolveFramebuffer, GL_COLOR_ATTACHMENT0, window.resolveTexture, 0);
    // A new picture starts black and opaque, as a swap chain's back buffer does.
    const GLfloat black[4] = {0, 0, 0, 1};
    glClearNamedFramebufferfv(window.framebuffer, GL_COLOR, 0, black);
    glClearNamedFramebufferfi(window.framebuffer, GL_DEPTH_STENCIL, 0, 1.0f, 0);
    return window;
  }

  // The framebuffer of a destination (null or the window kind: the window's), with its size.
  GLuint framebufferFor(igVisualContext& context, igRenderDestinationAttr* destination, int32_t& width,
                        int32_t& height) {
    if (!destination || destination->getDestinationKind() != igRenderDestinationAttr::kTexture) {
      Window& w = windowFor(context);
      width = w.width;
      height = w.height;
      return w.framebuffer;
    }
    igTextureAttr* attr = destination->getTexture();
    Texture* texture = textureFor(context, attr);
    if (!texture) return 0;
    Target& target = targets[attr->getTextureHandle()];
    const int32_t face = texture->cube ? std::clamp(destination->getCubeFace(), 0, igTextureCubeAttr::kFaces - 1) : -1;
    if (target.framebuffer && (target.texture != texture->id || target.face != face)) {
      if (boundFramebuffer == target.framebuffer) boundFramebuffer = ~0u;
      dropTarget(target);
    }
    if (!target.framebuffer) {
      target.texture = texture->id;
      target.face = face;
      target.width = texture->width;
      target.height = texture->height;
      glCreateFramebuffers(1, &target.framebuffer);
      if (face >= 0)
        glNamedFramebufferTextureLayer(target.framebuffer, GL_COLOR_ATTACHMENT0, texture->id, 0, face);
      else
        glNamedFramebufferTexture(target.framebuffer, GL_COLOR_ATTACHMENT0, texture->id, 0);
      if (destination->getDepthBits() > 0 || destination->getStencilBits() > 0) {
        glCreateRenderbuffers(1, &target.depthStencil);
        glNamedRenderbufferStorage(target.depthStencil, GL_DEPTH24_STENCIL8, target.width, target.height);
        glNamedFramebufferRenderbuffer(target.framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                       target.depthStencil);
      }
      if (glCheckNamedFramebufferStatus(target.framebuffer, GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        igReport(kReportError, "A render destination of %dx%d cannot be drawn into", target.width, target.height);
        dropTarget(target);
        targets.erase(attr->getTextureHandle());
        return 0;
      }
    }
    width = target.width;
    height = target.height;
    return target.framebuffer;
  }

  void bindFramebuffer(GLuint framebuffer) {
    if (framebuffer == boundFramebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    boundFramebuffer = framebuffer;
  }

  // The window's picture in one sample per pixel (resolved when multisampled).
  GLuint resolvedWindow(igVisualContext& context) {
    Window& w = windowFor(context);
    glBlitNamedFramebuffer(w.framebuffer, w.resolveFramebuffer, 0, 0, w.width, w.height, 0, 0, w.width, w.height,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return w.resolveFramebuffer;
  }

  // --- vertex data ----------------------------------------------------------------------------
  GLuint bufferFor(const void* owner, const uint8_t* data, size_t size) {
    CachedBuffer& b = buffers[owner];
    b.lastUsed = frame;
    if (b.id && b.bytes.size() == size && std::memcmp(b.bytes.data(), data, size) == 0) return b.id;
    glDeleteBuffers(1, &b.id);
    // A new buffer may get the name of the one just deleted: bind it again in any case.
    sent[kVertexBuffer] = sent[kIndexBuffer] = kUnknown;
    glCreateBuffers(1, &b.id);
    glNamedBufferStorage(b.id, static_cast<GLsizeiptr>(size), data, 0);
    b.bytes.assign(data, data + size);
    return b.id;
  }

  // Buffers of arrays not drawn for a while (most likely gone) are let go.
  void dropUnusedBuffers() {
    ++frame;
    std::erase_if(buffers, [&](auto& entry) {
      if (frame - entry.second.lastUsed <= kUnusedFrames) return false;
      glDeleteBuffers(1, &entry.second.id);
      return true;
    });
    sent[kVertexBuffer] = sent[kIndexBuffer] = kUnknown;
  }

  bool bindVertices(const igVertexArray& va) {
    const int32_t count = va.getVertexCount();
    const uint32_t format = va.getVertexFormat();
    if (count <= 0 || !(format & IG_VERTEX_POSITION) || !va._positions || va._positions->getCount() < count)
      return false;
    const bool normals = (format & IG_VERTEX_NORMAL) && va._normals && va._normals->getCount() >= count;
    const bool colors = (format & IG_VERTEX_COLOR) && va._colors && va._colors->getCount() >= count;
    const int32_t sets = igVertexArray::getTextureCoordCount(format);
    bool texCoords[2];
    for (int32_t s = 0; s < 2; ++s)
      texCoords[s] = s < sets && va._texCoords && va._texCoords->getCount() >= (s + 1) * count;
    // The components in one block: positions, normals, colours, texture sets 0 and 1.
    const size_t n = static_cast<size_t>(count);
    size_t offsets[5] = {};
    vertices.clear();
    auto append = [&](int32_t slot, const void* data, size_t bytes) {
      offsets[slot] = (vertices.size() + 15) & ~size_t(15);
      vertices.resize(offsets[slot] + bytes);
      std::memcpy(vertices.data() + offsets[slot], data, bytes);
    };
    append(0, va._positions->getData(), n * sizeof(igVec3f));
    if (normals) append(1, va._normals->getData(), n * sizeof(igVec3f));
    if (colors) append(2, va._colors->getData(), n * sizeof(uint32_t));
    for (int32_t s = 0; s < 2; ++s)
      if (texCoords[s]) append(3 + s, va._texCoords->getData() + s * count, n * sizeof(igVec2f));
    vertices.push_back(
        static_cast<uint8_t>((normals ? 1 : 0) | (colors ? 2 : 0) | (texCoords[0] ? 4 : 0) | (texCoords[1] ? 8 : 0)));
    const GLuint buffer = bufferFor(&va, vertices.data(), vertices.size());
    if (!changed(kVertexBuffer, buffer)) return true;
    const size_t at = 0;
    auto attribute = [&](GLuint location, bool present, size_t offset, size_t stride, GLint components, GLenum type,
                         GLboolean normalised) {
      if (!present) {
        glDisableVertexArrayAttrib(vertexArray, location);
        // Packed colours default to opaque white, texture coordinates to zero.
        if (location == 2)
          glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
        else
          glVertexAttrib4f(location, 0.0f, 0.0f, 0.0f, 1.0f);
        return;
      }
      glVertexArrayVertexBuffer(vertexArray, location, buffer, static_cast<GLintptr>(at + offset),
                                static_cast<GLsizei>(stride));
      glVertexArrayAttribFormat(vertexArray, location, components, type, normalised, 0);
      glVertexArrayAttribBinding(vertexArray, location, location);
      glEnableVertexArrayAttrib(vertexArray, location);
    };
    attribute(0, true, offsets[0], sizeof(igVec3f), 3, GL_FLOAT, GL_FALSE);
    attribute(1, normals, offsets[1], sizeof(igVec3f), 3, GL_FLOAT, GL_FALSE);
    // Packed 0xAARRGGBB is blue, green, red, alpha in memory.
    attribute(2, colors, offsets[2], sizeof(uint32_t), GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE);
    attribute(3, texCoords[0], offsets[3], sizeof(igVec2f), 2, GL_FLOAT, GL_FALSE);
    attribute(4, texCoords[1], offsets[4], sizeof(igVec2f), 2, GL_FLOAT, GL_FALSE);
    return true;
  }

  // --- state ----------------------------------------------------------------------------------
  void applyStates(igVisualContext& c) {
    using namespace glBackend;
    enable(kBlendOn, GL_BLEND, c.getState(IG_STATE_BLEND) != 0);
    const int32_t source = c.getState(IG_STATE_BLEND_SOURCE), destination = c.getState(IG_STATE_BLEND_DESTINATION);
    if (changed(kBlendFunction, int64_t(source) << 32 | uint32_t(destination)))
      glBlendFunc(blendFactor(source), blendFactor(destination));
    enable(kDepthOn, GL_DEPTH_TEST, c.getState(IG_STATE_DEPTH_TEST) != 0);
    const bool depthWrite = c.getState(IG_STATE_DEPTH_WRITE) != 0;
    if (changed(kDepthMask, depthWrite)) glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    const int32_t depthFunction = c.getState(IG_STATE_DEPTH_FUNCTION);
    if (changed(kDepthFunction, depthFunction)) glDepthFunc(compareFunction(depthFunction));
    enable(kStencilOn, GL_STENCIL_TEST, c.getState(IG_STATE_STENCIL) != 0);
    const int32_t function = c.getState(IG_STATE_STENCIL_FUNCTION), reference = c.getState(IG_STATE_STENCIL_REFERENCE);
    const uint32_t mask = static_cast<uint32_t>(c.getState(IG_STATE_STENCIL_MASK));
    if (changed(kStencilFunction, (int64_t(function & 0xF) << 40) | (int64_t(reference & 0xFF) << 32) | mask))
      glStencilFunc(compareFunction(function), reference, mask);
    const uint32_t writeMask = static_cast<uint32_t>(c.getState(IG_STATE_STENCIL_WRITE_MASK));
    if (changed(kStencilWrite, writeMask)) glStencilMask(writeMask);
    const int32_t fail = c.getState(IG_STATE_STENCIL_FAIL), depthFail = c.getState(IG_STATE_STENCIL_DEPTH_FAIL),
                  pass = c.getState(IG_STATE_STENCIL_PASS);
    if (changed(kStencilOps, (int64_t(fail & 0xFF) << 16) | ((depthFail & 0xFF) << 8) | (pass & 0xFF)))
      glStencilOp(stencilOperation(fail), stencilOperation(depthFail), stencilOperation(pass));
    enable(kCullOn, GL_CULL_FACE, c.getState(IG_STATE_CULL_FACE) != 0);
    const int32_t cull = c.getState(IG_STATE_CULL_MODE);
    if (changed(kCullFace, cull)) glCullFace(cull == 0 ? GL_FRONT : GL_BACK);
    const int32_t polygon = c.getState(IG_STATE_POLYGON_MODE);
    if (changed(kPolygonMode, polygon))
      glPolygonMode(GL_FRONT_AND_BACK, polygon == 1 ? GL_LINE : polygon == 2 ? GL_POINT : GL_FILL);
  }

  void applyViewport(igVisualContext& c, int32_t width, int32_t height) {
    const igViewport& v = c.getViewport();
    const bool given = v.width > 0 && v.height > 0;
    const int32_t x = given ? v.x : 0, y = given ? v.y : 0, w = given ? v.width : width, h = given ? v.height : height;
    if (changed(kViewport,
                (int64_t(x & 0xFFFF) << 48) | (int64_t(y & 0xFFFF) << 32) | (int64_t(w & 0xFFFF) << 16) | (h & 0xFFFF)))
      glViewport(x, y, w, h);
    const float n = given ? v.nearDepth : 0.0f, f = given ? v.farDepth : 1.0f;
    uint32_t nb = 0, fb = 0;
    std::memcpy(&nb, &n, 4);
    std::memcpy(&fb, &f, 4);
    if (changed(kDepthRange, (int64_t(nb) << 32) | fb)) glDepthRangef(n, f);
  }
};

// --- the backend ------------------------------------------------------------------------------

namespace igGLBackendFactory {

std::unique_ptr<igVisualBackend> make(igVisualContext&) {
  std::unique_ptr<igGLBackend> backend = igGLBackend::create();
  if (!backend) igReport(kReportWarning, "OpenGL is not available (%s)", igGLBackend::getUnavailableReason().c_str());
  return backend;
}

std::string g_reason;

}  // namespace igGLBackendFactory

void igGLBackend::install() { igVisualContext::setBackendFactory(&igGLBackendFactory::make); }

void igGLBackend::setWindowSurface(igGLSurface* surface) { igGLContext::setSurface(surface); }

igGLSurface* igGLBackend::getWindowSurface() { return igGLContext::getSurface(); }

void igGLBackend::releaseOffscreenContext() { igGLContext::releaseOffscreen(); }

const std::string& igGLBackend::getUnavailableReason() { return igGLBackendFactory::g_reason; }

igGLBackend::igGLBackend() : m(std::make_unique<Impl>()) {}

igGLBackend::~igGLBackend() = default;

std::unique_ptr<igGLBackend> igGLBackend::create() {
  igGLSurface* surface = igGLContext::getSurface();
  if (!igGLContext::makeCurrent(surface)) {
    igGLBackendFactory::g_reason = igGLContext::getFailure();
    if (igGLBackendFactory::g_reason.empty()) igGLBackendFactory::g_reason = "the GL context cannot be made current";
    return nullptr;
  }
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  if (major < 4 || (major == 4 && minor < 5)) {
    igGLBackendFactory::g_reason = "OpenGL " + std::to_string(major) + "." + std::to_string(minor) + " is below 4.5";
    return nullptr;
  }
  std::unique_ptr<igGLBackend> backend(new igGLBackend());
  Impl& m = *backend->m;
  m.surface = surface;
  using namespace glBackend;
  if (!m.link(m.builtIn, kVertexSource, kFragmentSource, "device") ||
      !m.link(m.present, kPresentVertexSource, kPresentFragmentSource, "present")) {
    igGLBackendFactory::g_reason = "the device's programs do not build: " + m.lastProgramError;
    return nullptr;
  }
  glProgramUniform1i(m.present.id, glGetUniformLocation(m.present.id, "igPicture"), 0);
  glProgramUniform1i(m.present.id, glGetUniformLocation(m.present.id, "igGammaTable"), 1);
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  m.renderer = renderer ? renderer : "OpenGL";
  GLint counts = 0;
  glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &counts);
  std::vector<GLint> samples(static_cast<size_t>(std::max(counts, 0)));
  if (counts > 0) glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, counts, samples.data());
  for (GLint s : samples) m.sampleCounts.push_back(s);
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &m.maxAnisotropy);
  m.maxAnisotropy = std::max(m.maxAnisotropy, 1.0f);
  glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
  // Clockwise triangles face the viewer, as on the game's device.
  glFrontFace(GL_CW);
  glCreateVertexArrays(1, &m.vertexArray);
  glBindVertexArray(m.vertexArray);
  m.forgetSentState();
  const uint8_t white[4] = {255, 255, 255, 255};
  glCreateTextures(GL_TEXTURE_2D, 1, &m.whiteTexture);
  glTextureStorage2D(m.whiteTexture, 1, GL_RGBA8, 1, 1);
  glTextureSubImage2D(m.whiteTexture, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glCreateTextures(GL_TEXTURE_2D, 1, &m.gammaTable);
  glTextureStorage2D(m.gammaTable, 1, GL_RGBA16, 256, 1);
  return backend;
}

void igGLBackend::describe(igDeviceProfile& profile) const {
  // Multisampling through plain sample counts only (of 2 to 4, the counts the game asks about).
  profile.multisampleQualityLevels = 0;
  profile.multisampleCounts.clear();
  for (int32_t s : m->sampleCounts)
    if (s >= 2 && s <= 4) profile.multisampleCounts.push_back(static_cast<uint32_t>(s));
  std::sort(profile.multisampleCounts.begin(), profile.multisampleCounts.end());
  profile.maxAnisotropy = static_cast<int32_t>(m->maxAnisotropy);
  profile.adapterDescription = m->renderer;
}

bool igGLBackend::beginFrame(igVisualContext&) {
  if (!m->makeCurrent()) return false;
  // Another device of the process may have drawn in between.
  glBindVertexArray(m->vertexArray);
  m->boundFramebuffer = ~0u;
  m->forgetSentState();
  return true;
}

void igGLBackend::endFrame(igVisualContext& context) {
  if (!m->makeCurrent()) return;
  Impl& d = *m;
  const GLuint picture = d.resolvedWindow(context);
  (void)picture;
  igGLSurface* surface = d.surface;
  int32_t width = d.window.width, height = d.window.height;
  if (surface) {
    surface->getDrawableSize(width, height);
    d.bindFramebuffer(0);
  } else {
    if (!d.presented || d.presentedWidth != width || d.presentedHeight != height) {
      glDeleteFramebuffers(1, &d.presented);
      glDeleteTextures(1, &d.presentedTexture);
      glCreateTextures(GL_TEXTURE_2D, 1, &d.presentedTexture);
      glTextureStorage2D(d.presentedTexture, 1, GL_RGBA8, width, height);
      glCreateFramebuffers(1, &d.presented);
      glNamedFramebufferTexture(d.presented, GL_COLOR_ATTACHMENT0, d.presentedTexture, 0);
      d.presentedWidth = width;
      d.presentedHeight = height;
    }
    d.bindFramebuffer(d.presented);
  }
  // The gamma table the context was given (never sent to the display server).
  bool gamma = false;
  if (auto* dx9 = igDx9VisualContext::dynamicCast(&context))
    if (const igGammaRamp* ramp = dx9->getGammaRamp()) {
      std::array<uint16_t, 256 * 4> table{};
      for (size_t i = 0; i < 256; ++i) {
        table[i * 4] = ramp->red[i];
        table[i * 4 + 1] = ramp->green[i];
        table[i * 4 + 2] = ramp->blue[i];
        table[i * 4 + 3] = 65535;
      }
      glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
      glTextureSubImage2D(d.gammaTable, 0, 0, 0, 256, 1, GL_RGBA, GL_UNSIGNED_SHORT, table.data());
      gamma = true;
    }
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, width, height);
  glUseProgram(d.present.id);
  glProgramUniform1i(d.present.id, glGetUniformLocation(d.present.id, "igGamma"), gamma ? 1 : 0);
  glBindTextureUnit(0, d.window.resolveTexture);
  glBindTextureUnit(1, d.gammaTable);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  d.dropUnusedBuffers();
  d.forgetSentState();
  d.hasPresented = !surface;
  if (surface) surface->swapBuffers();
}

void igGLBackend::clear(igVisualContext& context, uint32_t mask, const igVec4f& color, float depth, int32_t stencil) {
  if (!m->makeCurrent()) return;
  Impl& d = *m;
  int32_t width = 0, height = 0;
  const GLuint framebuffer = d.framebufferFor(context, context.getRenderDestination(), width, height);
  if (!framebuffer) return;
  d.bindFramebuffer(framebuffer);
  // The game's device clears the viewport's rectangle only, whatever the write masks say.
  const igViewport& v = context.getViewport();
  glEnable(GL_SCISSOR_TEST);
  if (v.width > 0 && v.height > 0)
    glScissor(v.x, v.y, v.width, v.height);
  else
    glScissor(0, 0, width, height);
  GLbitfield bits = 0;
  if (mask & IG_CLEAR_COLOR) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.x, color.y, color.z, color.w);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (mask & IG_CLEAR_DEPTH) {
    glDepthMask(GL_TRUE);
    glClearDepthf(depth);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (mask & IG_CLEAR_STENCIL) {
    glStencilMask(0xFF);
    glClearStencil(stencil);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits) glClear(bits);
  glDisable(GL_SCISSOR_TEST);
  d.forgetSentState();
}

void igGLBackend::draw(igVisualContext& context, const igGeometryAttr& geometry) {
  if (!m->makeCurrent()) return;
  Impl& d = *m;
  const igVertexArray* va = geometry.getVertexArray();
  const int32_t type = geometry.getPrimitiveType();
  int32_t count = igGeometryAttr::getVertexCountFor(type, geometry.getPrimitiveCount());
  // A strip or fan given as one primitive over a vertex range (the UI's quads) draws the range.
  if (type == IG_PRIMITIVE_TRIANGLE_STRIP || type == IG_PRIMITIVE_TRIANGLE_FAN || type == IG_PRIMITIVE_LINE_STRIP)
    count = std::max(count, geometry._vertexRangeCount);
  if (!va || count <= 0) return;
  const Impl::Program* program = d.programFor(context);
  if (!program) return;
  int32_t width = 0, height = 0;
  const GLuint framebuffer = d.framebufferFor(context, context.getRenderDestination(), width, height);
  if (!framebuffer) return;
  d.bindFramebuffer(framebuffer);
  d.applyViewport(context, width, height);
  d.applyStates(context);
  if (!d.bindVertices(*va)) return;

  if (d.changed(Impl::kProgram, program->id)) glUseProgram(program->id);
  const igViewport& v = context.getViewport();
  igMatrix44f modelViewProjection = context.getMatrix(IG_MATRIX_MODEL_VIEW) * context.getMatrix(IG_MATRIX_PROJECTION);
  modelViewProjection =
      modelViewProjection * glBackend::halfPixel(v.width > 0 ? v.width : width, v.height > 0 ? v.height : height);
  if (program->modelViewProjection >= 0)
    glProgramUniformMatrix4fv(program->id, program->modelViewProjection, 1, GL_TRUE, &modelViewProjection.m[0][0]);
  if (program->textureMatrix >= 0) {
    const igMatrix44f texture =
        context.getState(IG_STATE_TEXTURE_MATRIX) != 0 ? context.getMatrix(IG_MATRIX_TEXTURE) : igMatrix44f::identity();
    glProgramUniformMatrix4fv(program->id, program->textureMatrix, 1, GL_TRUE, &texture.m[0][0]);
  }
  if (program->materialColor >= 0) {
    const uint32_t c = context.getColor();
    glProgramUniform4f(program->id, program->materialColor, float((c >> 16) & 0xFF) / 255.0f,
                       float((c >> 8) & 0xFF) / 255.0f, float(c & 0xFF) / 255.0f, float(c >> 24) / 255.0f);
  }
  // The vertex pipeline's float constants (the game's lighting coefficients and the like), for
  // a program that declares them as `uniform vec4 igFloatConstants[32]`.
  if (program->floatConstants >= 0) {
    static_assert(sizeof(igVec4f) == 4 * sizeof(float), "constants are sent as packed vec4s");
    std::array<igVec4f, igVisualContext::kFloatConstantUnits> constants;
    for (int32_t i = 0; i < igVisualContext::kFloatConstantUnits; ++i)
      constants[size_t(i)] = context.getFloatConstant(i);
    glProgramUniform4fv(program->id, program->floatConstants, igVisualContext::kFloatConstantUnits, &constants[0].x);
  }
  if (program->alphaTest >= 0) {
    const bool test = context.getState(IG_STATE_ALPHA_TEST) != 0;
    const int32_t reference =
        static_cast<int32_t>(std::lround(std::clamp(context.getAlphaReference(), 0.0f, 1.0f) * 255.0f));
    glProgramUniform2i(program->id, program->alphaTest, test ? context.getState(IG_STATE_ALPHA_FUNCTION) : 7,
                       reference);
  }
  if (program->textureFunction >= 0)
    glProgramUniform1i(program->id, program->textureFunction, context.getState(IG_STATE_TEXTURE_FUNCTION));
  // Units: the device's own program samples unit 0 while texturing is on; a factory samples
  // every unit it declares.
  const bool ownProgram = program == &d.builtIn;
  bool textured = false;
  for (int32_t unit = 0; unit < 4; ++unit) {
    if (program->textures[unit] < 0) continue;
    if (ownProgram && context.getState(IG_STATE_TEXTURING) == 0) break;
    igTextureAttr* attr = context.getCurrentTexture(unit);
    Impl::Texture* texture = d.textureFor(context, attr);
    if (texture) {
      d.sample(context, unit, attr, *texture);
      textured = textured || unit == 0;
    } else {
      d.bindTexture(unit, d.whiteTexture);
    }
  }
  if (program->texturing >= 0) glProgramUniform1i(program->id, program->texturing, textured ? 1 : 0);

  const GLenum mode = glBackend::primitiveMode(type);
  // Several strips or fans follow one another, each as long as its entry in the lengths.
  std::vector<std::pair<int32_t, int32_t>> runs;
  const igIntList* lengths = geometry._primitiveLengths.get();
  int32_t first = std::max(0, geometry.getOffset());
  if (lengths && lengths->getCount() > 0 &&
      (type == IG_PRIMITIVE_TRIANGLE_STRIP || type == IG_PRIMITIVE_TRIANGLE_FAN)) {
    for (int32_t i = 0; i < lengths->getCount(); ++i) {
      const int32_t n = lengths->get(i);
      if (n > 0) runs.emplace_back(first, n);
      first += std::max(0, n);
    }
  } else {
    runs.emplace_back(first, count);
  }
  const igIndexArray* ia = geometry.getIndexArray();
  const int32_t available = ia ? ia->getIndexCount() : va->getVertexCount();
  const size_t indexBase = 0;
  if (ia) {
    const void* data = ia->is32Bit() ? static_cast<const void*>(ia->_data32->getData())
                                     : static_cast<const void*>(ia->_data16->getData());
    if (!data || available <= 0) return;
    const GLuint buffer = d.bufferFor(ia, static_cast<const uint8_t*>(data), size_t(available) * ia->getIndexSize());
    if (d.changed(Impl::kIndexBuffer, buffer)) glVertexArrayElementBuffer(d.vertexArray, buffer);
  }
  for (const auto& [start, length] : runs) {
    const int32_t drawn = std::min(length, available - start);
    if (drawn <= 0) continue;
    if (ia)
      glDrawElements(
          mode, drawn, ia->is32Bit() ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
          reinterpret_cast<const void*>(static_cast<uintptr_t>(indexBase + size_t(start) * ia->getIndexSize())));
    else
      glDrawArrays(mode, start, drawn);
  }
}

void igGLBackend::forgetTexture(int32_t handle) {
  if (!m->makeCurrent()) return;
  auto target = m->targets.find(handle);
  if (target != m->targets.end()) {
    if (m->boundFramebuffer == target->second.framebuffer) m->boundFramebuffer = ~0u;
    m->dropTarget(target->second);
    m->targets.erase(target);
  }
  auto found = m->textures.find(handle);
  if (found == m->textures.end()) return;
  glDeleteTextures(1, &found->second.id);
  m->textures.erase(found);
}

bool igGLBackend::resizeDestination(igVisualContext& context, igRenderDestinationAttr* destination, int32_t width,
                                    int32_t height) {
  if (!m->makeCurrent()) return false;
  if (!destination || destination->getDestinationKind() != igRenderDestinationAttr::kTexture)
    return true;  // the window's picture follows the presentation parameters at its next use
  igTextureAttr* attr = destination->getTexture();
  if (!attr || !context.loadTexture(attr)) return false;
  const int32_t handle = attr->getTextureHandle();
  forgetTexture(handle);
  Impl::Texture t;
  t.cube = igTextureCubeAttr::dynamicCast(attr) != nullptr;
  glCreateTextures(t.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, 1, &t.id);
  const igImage* image = attr->getImage(0);
  t.internalFormat = image && image->getFormat() == IG_IMAGE_FORMAT_RGB_888 ? GL_RGB8 : GL_RGBA8;
  t.width = width;
  t.height = height;
  glTextureStorage2D(t.id, 1, t.internalFormat, width, height);
  m->textures.emplace(handle, t);
  return true;
}

bool igGLBackend::readPixels(igVisualContext& context, igRenderDestinationAttr* destination, igImage* image, int32_t x,
                             int32_t y, int32_t width, int32_t height) {
  if (!image || !m->makeCurrent()) return false;
  Impl& d = *m;
  int32_t fullWidth = 0, fullHeight = 0;
  GLuint framebuffer = d.framebufferFor(context, destination, fullWidth, fullHeight);
  if (!framebuffer) return false;
  // Only what the destination holds can be read.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > fullWidth || y + height > fullHeight) return false;
  if (framebuffer == d.window.framebuffer) framebuffer = d.resolvedWindow(context);
  if (image->getFormat() != IG_IMAGE_FORMAT_RGB_888) image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(width);
  image->setHeight(height);
  if (!image->allocateMemory(1)) return false;
  const bool rgb = image->getFormat() == IG_IMAGE_FORMAT_RGB_888;
  const size_t row = size_t(width) * (rgb ? 3 : 4);
  std::vector<uint8_t> bottomUp(row * size_t(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(x, fullHeight - y - height, width, height, rgb ? GL_BGR : GL_BGRA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  d.boundFramebuffer = ~0u;
  uint8_t* out = image->getData();
  for (int32_t r = 0; r < height; ++r)
    std::memcpy(out + size_t(r) * row, bottomUp.data() + size_t(height - 1 - r) * row, row);
  return true;
}

bool igGLBackend::copyToTexture(igVisualContext& context, igRenderDestinationAttr* destination,
                                igTextureAttr* texture) {
  if (!texture || !m->makeCurrent()) return false;
  Impl& d = *m;
  if (destination && destination->getTexture() == texture &&
      destination->getDestinationKind() == igRenderDestinationAttr::kTexture)
    return true;  // drawn into the texture itself
  int32_t width = 0, height = 0;
  GLuint source = d.framebufferFor(context, destination, width, height);
  if (!source) return false;
  if (source == d.window.framebuffer) source = d.resolvedWindow(context);
  Impl::Texture* target = d.textureFor(context, texture);
  if (!target) return false;
  GLuint scratch = 0;
  glCreateFramebuffers(1, &scratch);
  glNamedFramebufferTexture(scratch, GL_COLOR_ATTACHMENT0, target->id, 0);
  glBlitNamedFramebuffer(source, scratch, 0, 0, width, height, 0, 0, target->width, target->height, GL_COLOR_BUFFER_BIT,
                         GL_LINEAR);
  glDeleteFramebuffers(1, &scratch);
  return true;
}

bool igGLBackend::readPresented(igImage* image) {
  if (!image || !m->hasPresented || !m->makeCurrent()) return false;
  image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(m->presentedWidth);
  image->setHeight(m->presentedHeight);
  if (!image->allocateMemory(1)) return false;
  const size_t row = size_t(m->presentedWidth) * 4;
  std::vector<uint8_t> bottomUp(row * size_t(m->presentedHeight));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTextureImage(m->presentedTexture, 0, GL_BGRA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(bottomUp.size()),
                    bottomUp.data());
  for (int32_t r = 0; r < m->presentedHeight; ++r)
    std::memcpy(image->getData() + size_t(r) * row, bottomUp.data() + size_t(m->presentedHeight - 1 - r) * row, row);
  return true;
}

int32_t igGLBackend::getProgramCount() const {
  int32_t n = 2;
  for (const auto& f : m->factoryPrograms)
    if (!f.failed && f.program.id) ++n;
  return n;
}

const std::string& igGLBackend::getLastProgramError() const { return m->lastProgramError; }

}  // namespace Core
}  // namespace Zez
