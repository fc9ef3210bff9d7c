#include "platform/pathfinding/Ground.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace qpath {

namespace ground {
int64_t cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; }

// --- the text form ----------------------------------------------------------------------------------
// Only what the ground needs is read: <vert .../> and <tri .../> elements with their attributes.
struct XmlTag {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Parses the tag starting at text[pos] == '<'; pos ends after '>'. False for a malformed tag.
bool readTag(std::string_view text, size_t& pos, XmlTag& tag) {
  tag.attributes.clear();
  size_t i = pos + 1;
  const size_t nameStart = i;
  while (i < text.size() && !isSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
  tag.name = text.substr(nameStart, i - nameStart);
  for (;;) {
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>') break;
    if (text[i] == '/') {
      ++i;
      continue;
    }
    const size_t keyStart = i;
    while (i < text.size() && text[i] != '=' && !isSpace(text[i]) && text[i] != '>') ++i;
    const std::string_view key = text.substr(keyStart, i - keyStart);
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const char quote = text[i++];
    const size_t valueStart = i;
    while (i < text.size() && text[i] != quote) ++i;
    if (i >= text.size()) return false;
    tag.attributes.emplace_back(key, text.substr(valueStart, i - valueStart));
    ++i;
  }
  pos = i + 1;
  return true;
}

bool parseInt(std::string_view text, int64_t& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size()) return false;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    if (value > (int64_t{1} << 40)) return false;
  }
  out = negative ? -value : value;
  return true;
}

bool attribute(const XmlTag& tag, std::string_view key, int64_t& out) {
  for (const auto& [k, v] : tag.attributes)
    if (k == key) return parseInt(v, out);
  return false;
}

// --- the binary form --------------------------------------------------------------------------------
constexpr char kTokMagic[4] = {'Q', 'P', 'T', 'K'};
constexpr uint32_t kTokVersion = 1;

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putI32(std::string& out, int32_t v) { putU32(out, static_cast<uint32_t>(v)); }

struct Reader {
  const unsigned char* data;
  size_t size;
  size_t pos = 0;
  bool u32(uint32_t& v) {
    if (size - pos < 4) return false;
    v = static_cast<uint32_t>(data[pos]) | static_cast<uint32_t>(data[pos + 1]) << 8 |
        static_cast<uint32_t>(data[pos + 2]) << 16 | static_cast<uint32_t>(data[pos + 3]) << 24;
    pos += 4;
    return true;
  }
  bool i32(int32_t& v) {
    uint32_t u = 0;
    if (!u32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
  }
  size_t left() const { return size - pos; }
};
}  // namespace ground

bool Ground::readXml(const char* data, size_t size, Ground& out, std::string& error) {
  out = Ground{};
  const std::string_view text(data, data ? size : 0);
  ground::XmlTag tag;
  size_t pos = 0;
  bool sawMesh = false;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    if (text.substr(pos, 2) == "</" || text.substr(pos, 2) == "<?" || text.substr(pos, 2) == "<!") {
      const size_t close = text.find('>', pos);
      if (close == std::string_view::npos) break;
      pos = close + 1;
      continue;
    }
    if (!ground::readTag(text, pos, tag)) {
      error = "malformed element";
      return false;
    }
    if (tag.name == "mesh" || tag.name == "mesh3D") {
      sawMesh = true;
    } else if (tag.name == "vert") {
      int64_t x = 0, y = 0, z = 0;
      if (!ground::attribute(tag, "x", x) || !ground::attribute(tag, "y", y) || !ground::attribute(tag, "z", z)) {
        error = "vertex without its coordinates";
        return false;
      }
      if (std::llabs(x) > kMaxCoordinate || std::llabs(y) > kMaxCoordinate || std::llabs(z) > kMaxCoordinate) {
        error = "vertex coordinate out of range";
        return false;
      }
      if (out.vertices.size() >= kMaxVertices) {
        error = "too many vertices";
        return false;
      }
      out.vertices.push_back(Vertex{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z)});
    } else if (tag.name == "tri") {
      Triangle t;
      int64_t value = 0;
      if (ground::attribute(tag, "surfaceType", value)) {
        if (std::llabs(value) > std::numeric_limits<int32_t>::max()) {
          error = "surface type out of range";
          return false;
        }
        t.surfaceType = static_cast<int32_t>(value);
      }
      for (int k = 0; k < 3; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "edge%dStartVert", k);
        if (!ground::attribute(tag, key, value) || value < 0 || value >= static_cast<int64_t>(kMaxVertices)) {
          error = "triangle without its corners";
          return false;
        }
        t.v[k] = static_cast<int32_t>(value);
        std::snprintf(key, sizeof key, "edge%dConnection", k);
        if (ground::attribute(tag, key, value)) {
          if (value < -1 || value >= static_cast<int64_t>(kMaxTriangles)) {
            error = "connection out of range";
            return false;
          }
          t.connection[k] = static_cast<int32_t>(value);
        }
      }
      if (out.triangles.size() >= kMaxTriangles) {
        error = "too many triangles";
        return false;
      }
      out.triangles.push_back(t);
    }
  }
  if (!sawMesh) {
    error = "no mesh element";
    return false;
  }
  return out.build(error);
}

bool Ground::readTok(const char* data, size_t size, Ground& out, std::string& error) {
  out = Ground{};
  if (data == nullptr || size < 8 || std::memcmp(data, ground::kTokMagic, 4) != 0) {
    error = "not a ground in the binary form";
    return false;
  }
  ground::Reader r{reinterpret_cast<const unsigned char*>(data), size, 4};
  uint32_t version = 0, vertexCount = 0, triangleCount = 0;
  if (!r.u32(version) || version != ground::kTokVersion) {
    error = "unknown version of the binary form";
    return false;
  }
  if (!r.u32(vertexCount) || vertexCount > kMaxVertices || r.left() / 12 < vertexCount) {
    error = "vertex count beyond the data";
    return false;
  }
  out.vertices.resize(vertexCount);
  for (Vertex& v : out.vertices) {
    r.i32(v.x);
    r.i32(v.y);
    r.i32(v.z);
    if (std::abs(static_cast<int64_t>(v.x)) > kMaxCoordinate || std::abs(static_cast<int64_t>(v.y)) > kMaxCoordinate ||
        std::abs(static_cast<int64_t>(v.z)) > kMaxCoordinate) {
      error = "vertex coordinate out of range";
      return false;
    }
  }
  if (!r.u32(triangleCount) || triangleCount > kMaxTriangles || r.left() / 28 < triangleCount) {
    error = "triangle count beyond the data";
    return false;
  }
  out.triangles.resize(triangleCount);
  for (Triangle& t : out.triangles) {
    for (int32_t& v : t.v) r.i32(v);
    r.i32(t.surfaceType);
    for (int32_t& c : t.connection) r.i32(c);
  }
  if (r.left() != 0) {
    error = "trailing bytes after the ground";
    return false;
  }
  return out.build(error);
}

std::string Ground::writeXml() const {
  std::string text = "<mesh>\n<mesh3D>\n<verts>\n";
  char line[256];
  for (const Vertex& v : vertices) {
    std::snprintf(line, sizeof line, "<vert x=\"%d\" y=\"%d\" z=\"%d\"/>\n", v.x, v.y, v.z);
    text += line;
  }
  text += "</verts>\n<tris>\n";
  for (size_t i = 0; i < triangles.size(); ++i) {
    const Triangle& t = triangles[i];
    std::snprintf(line, sizeof line, "<tri surfaceType=\"%d\"", t.surfaceType);
    text += line;
    for (int k = 0; k < 3; ++k) {
      if (t.connection[k] >= 0 && static_cast<size_t>(t.connection[k]) < i)
        std::snprintf(line, sizeof line, " edge%dStartVert=\"%d\" edge%dConnection=\"%d\"", k, t.v[k], k,
                      t.connection[k]);
      else
        std::snprintf(line, sizeof line, " edge%dStartVert=\"%d\"", k, t.v[k]);
      text += line;
    }
    text += " />\n";
  }
  text += "</tris>\n</mesh3D>\n</mesh>\n";
  return text;
}

std::string Ground::writeTok() const {
  std::string out(ground::kTokMagic, 4);
  ground::putU32(out, ground::kTokVersion);
  ground::putU32(out, static_cast<uint32_t>(vertices.size()));
  for (const Vertex& v : vertices) {
    ground::putI32(out, v.x);
    ground::putI32(out, v.y);
    ground::putI32(out, v.z);
  }
  ground::putU32(out, static_cast<uint32_t>(triangles.size()));
  for (const Triangle& t : triangles) {
    for (int32_t v : t.v) ground::putI32(out, v);
    ground::putI32(out, t.surfaceType);
    for (int32_t c : t.connection) ground::putI32(out, c);
  }
  return out;
}

bool Ground::build(std::string& error) {
  if (triangles.empty()) {
    error = "no triangles";
    return false;
  }
  const int32_t n = triangleCount();
  for (const Triangle& t : triangles) {
    for (int32_t v : t.v)
      if (v < 0 || static_cast<size_t>(v) >= vertices.size()) {
        error = "corner index out of range";
        return false;
      }
    for (int32_t c : t.connection)
      if (c < -1 || c >= n) {
        error = "connection out of range";
        return false;
      }
  }
  // A connection may be named on one side only: give the other triangle the matching edge.
  for (int32_t t = 0; t < n; ++t) {
    for (int k = 0; k < 3; ++k) {
      const int32_t u = triangles[t].connection[k];
      if (u < 0 || u == t) continue;
      const Vertex& a = vertices[triangles[t].v[k]];
      const Vertex& b = vertices[triangles[t].v[(k + 1) % 3]];
      int best = -1;
      int64_t bestDistance = std::numeric_limits<int64_t>::max();
      for (int j = 0; j < 3; ++j) {
        const Vertex& c = vertices[triangles[u].v[j]];
        const Vertex& d = vertices[triangles[u].v[(j + 1) % 3]];
        const int64_t distance = std::llabs(int64_t{c.x} - b.x) + std::llabs(int64_t{c.y} - b.y) +
                                 std::llabs(int64_t{d.x} - a.x) + std::llabs(int64_t{d.y} - a.y);
        if (distance < bestDistance) {
          bestDistance = distance;
          best = j;
        }
      }
      if (best >= 0 && triangles[u].connection[best] == -1) triangles[u].connection[best] = t;
    }
  }
  _orientation.assign(static_cast<size_t>(n), 0);
  _boundary.clear();
  _minX = _minY = std::numeric_limits<int64_t>::max();
  _maxX = _maxY = std::numeric_limits<int64_t>::min();
  for (int32_t t = 0; t < n; ++t) {
    const Vertex& a = vertices[triangles[t].v[0]];
    const Vertex& b = vertices[triangles[t].v[1]];
    const Vertex& c = vertices[triangles[t].v[2]];
    const int64_t area = ground::cross(int64_t{b.x} - a.x, int64_t{b.y} - a.y, int64_t{c.x} - a.x, int64_t{c.y} - a.y);
    _orientation[t] = area > 0 ? 1 : (area < 0 ? -1 : 0);
    for (int k = 0; k < 3; ++k) {
      const Vertex& p = vertices[triangles[t].v[k]];
      _minX = std::min<int64_t>(_minX, p.x);
      _minY = std::min<int64_t>(_minY, p.y);
      _maxX = std::max<int64_t>(_maxX, p.x);
      _maxY = std::max<int64_t>(_maxY, p.y);
      if (triangles[t].connection[k] == -1 && _orientation[t] != 0) {
        const Vertex& q = vertices[triangles[t].v[(k + 1) % 3]];
        _boundary.push_back(Segment{p.x, p.y, q.x, q.y});
      }
    }
  }
  // About one triangle per grid cell, at most 1024 cells a side.
  const int64_t width = _maxX - _minX + 1, height = _maxY - _minY + 1;
  const int64_t side = std::clamp<int64_t>(static_cast<int64_t>(std::sqrt(static_cast<double>(n))), 1, 1024);
  _cellSize = std::max<int64_t>(1, (std::max(width, height) + side - 1) / side);
  _gridW = static_cast<int32_t>((width + _cellSize - 1) / _cellSize);
  _gridH = static_cast<int32_t>((height + _cellSize - 1) / _cellSize);
  std::vector<int32_t> counts(static_cast<size_t>(_gridW) * _gridH + 1, 0);
  auto triangleCells = [&](int32_t t, auto&& f) {
    int64_t x0 = std::numeric_limits<int64_t>::max(), y0 = x0, x1 = std::numeric_limits<int64_t>::min(), y1 = x1;
    for (int k = 0; k < 3; ++k) {
      const Vertex& p = vertices[triangles[t].v[k]];
      x0 = std::min<int64_t>(x0, p.x);
      y0 = std::min<int64_t>(y0, p.y);
      x1 = std::max<int64_t>(x1, p.x);
      y1 = std::max<int64_t>(y1, p.y);
    }
    int32_t gx0, gy0, gx1, gy1;
    gridRange(x0, y0, x1, y1, gx0, gy0, gx1, gy1);
    for (int32_t gy = gy0; gy <= gy1; ++gy)
      for (int32_t gx = gx0; gx <= gx1; ++gx) f(gy * _gridW + gx);
  };
  for (int32_t t = 0; t < n; ++t)
    if (_orientation[t] != 0) triangleCells(t, [&](int32_t c) { ++counts[c]; });
  _cellStart.assign(counts.size(), 0);
  for (size_t c = 1; c < counts.size(); ++c) _cellStart[c] = _cellStart[c - 1] + counts[c - 1];
  _cellItems.assign(static_cast<size_t>(_cellStart.back()), 0);
  std::vector<int32_t> fill(_cellStart.begin(), _cellStart.end() - 1);
  for (int32_t t = 0; t < n; ++t)
    if (_orientation[t] != 0) triangleCells(t, [&](int32_t c) { _cellItems[fill[c]++] = t; });
  return true;
}

void Ground::gridRange(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY, int32_t& gx0, int32_t& gy0, int32_t& gx1,
                       int32_t& gy1) const {
  auto clampCell = [&](int64_t v, int64_t origin, int32_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>((v - origin) / _cellSize, 0, count - 1));
  };
  gx0 = clampCell(minX, _minX, _gridW);
  gy0 = clampCell(minY, _minY, _gridH);
  gx1 = clampCell(maxX, _minX, _gridW);
  gy1 = clampCell(maxY, _minY, _gridH);
}

bool Ground::contains(int32_t cell, int64_t x, int64_t y) const {
  if (!validCell(cell) || _orientation[cell] == 0) return false;
  const Triangle& t = triangles[cell];
  for (int k = 0; k < 3; ++k) {
    const Vertex& a = vertices[t.v[k]];
    const Vertex& b = vertices[t.v[(k + 1) % 3]];
    const int64_t side = ground::cross(int64_t{b.x} - a.x, int64_t{b.y} - a.y, x - a.x, y - a.y);
    if (side * _orientation[cell] < 0) return false;
  }
  return true;
}

double Ground::heightAt(int32_t cell, double x, double y) const {
  if (!validCell(cell)) return 0.0;
  const Triangle& t = triangles[cell];
  const Vertex& a = vertices[t.v[0]];
  const Vertex& b = vertices[t.v[1]];
  const Vertex& c = vertices[t.v[2]];
  const double bx = double(b.x) - a.x, by = double(b.y) - a.y, bz = double(b.z) - a.z;
  const double cx = double(c.x) - a.x, cy = double(c.y) - a.y, cz = double(c.z) - a.z;
  const double det = bx * cy - by * cx;
  if (det == 0.0) return a.z;
  const double px = x - a.x, py = y - a.y;
  const double u = (px * cy - py * cx) / det;
  const double v = (bx * py - by * px) / det;
  return a.z + u * bz + v * cz;
}

int32_t Ground::locate(int64_t x, int64_t y, double z) const {
  int32_t best = -1;
  double bestGap = std::numeric_limits<double>::infinity();
  forTrianglesIn(x, y, x, y, [&](int32_t t) {
    if (!contains(t, x, y)) return;
    const double gap = std::fabs(heightAt(t, double(x), double(y)) - z);
    if (gap < bestGap || (gap == bestGap && t < best)) {
      bestGap = gap;
      best = t;
    }
  });
  return best;
}

int32_t Ground::locate2D(int64_t x, int64_t y) const {
  int32_t found = -1;
  forTrianglesIn(x, y, x, y, [&](int32_t t) {
    if ((found == -1 || t < found) && contains(t, x, y)) found = t;
  });
  return found;
}

int32_t Ground::cellForEndOfLine(int32_t startCell, int64_t sx, int64_t sy, int64_t ex, int64_t ey) const {
  if (!validCell(startCell)) return -1;
  int32_t current = startCell;
  const double dx = double(ex - sx), dy = double(ey - sy);
  for (int32_t steps = 0; steps <= triangleCount() + 2; ++steps) {
    if (contains(current, ex, ey)) return current;
    const Triangle& t = triangles[current];
    int exitEdge = -1;
    double exitT = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 3; ++k) {
      const Vertex& a = vertices[t.v[k]];
      const Vertex& b = vertices[t.v[(k + 1) % 3]];
      const int64_t ax = int64_t{b.x} - a.x, ay = int64_t{b.y} - a.y;
      const int64_t endSide = ground::cross(ax, ay, ex - a.x, ey - a.y) * _orientation[current];
      if (endSide >= 0) continue;  // the end is not beyond this edge
      const double startSide = double(ground::cross(ax, ay, sx - a.x, sy - a.y)) * _orientation[current];
      const double along = double(ax) * dy - double(ay) * dx;
      const double crossing = along != 0.0 ? startSide / (along * -_orientation[current]) : 0.0;
      if (crossing < exitT) {
        exitT = crossing;
        exitEdge = k;
      }
    }
    if (exitEdge < 0) return -1;
    const int32_t next = t.connection[exitEdge];
    if (next < 0) return -1;
    current = next;
  }
  return -1;
}

void Ground::closestPoint(int32_t cell, double x, double y, double& cx, double& cy) const {
  if (contains(cell, static_cast<int64_t>(std::llround(x)), static_cast<int64_t>(std::llround(y)))) {
    cx = x;
    cy = y;
    return;
  }
  double best = std::numeric_limits<double>::infinity();
  const Triangle& t = triangles[cell];
  for (int k = 0; k < 3; ++k) {
    const Vertex& a = vertices[t.v[k]];
    const Vertex& b = vertices[t.v[(k + 1) % 3]];
    const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
    const double length2 = ex * ex + ey * ey;
    double s = length2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / length2 : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    const double px = a.x + s * ex, py = a.y + s * ey;
    const double d = (px - x) * (px - x) + (py - y) * (py - y);
    if (d < best) {
      best = d;
      cx = px;
      cy = py;
    }
  }
}

}  // namespace qpath
