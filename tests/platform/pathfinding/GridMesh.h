#pragma once
// Ground meshes for tests and benchmarks: square cells on a grid, two triangles each, written
// in the ground text form with each connection named once, on the later triangle.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/pathfinding/iPathEngine.h"

namespace gridMesh {

// Collects what the library saves.
struct ByteStream : iOutputStream {
  std::string bytes;
  void put(const char* data, uint32_t size) override { bytes.append(data, size); }
};

// rows[r][c] != '.' fills the cell; the character picks the surface type ('0'..'9'). Cell (r, c)
// spans x [c * size, (c + 1) * size], y [r * size, (r + 1) * size]; a corner's height is
// height(x, y).
inline std::string xml(const std::vector<std::string>& rows, int32_t size,
                       const std::function<int32_t(int32_t, int32_t)>& height = nullptr) {
  std::map<std::pair<int32_t, int32_t>, int32_t> index;
  std::vector<std::pair<int32_t, int32_t>> vertices;
  auto vertex = [&](int32_t x, int32_t y) {
    auto [it, added] = index.emplace(std::make_pair(x, y), static_cast<int32_t>(vertices.size()));
    if (added) vertices.emplace_back(x, y);
    return it->second;
  };
  struct Tri {
    int32_t v[3];
    int32_t surface;
  };
  std::vector<Tri> tris;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == '.') continue;
      const int32_t x0 = static_cast<int32_t>(c) * size, y0 = static_cast<int32_t>(r) * size;
      const int32_t a = vertex(x0, y0), b = vertex(x0 + size, y0), d = vertex(x0 + size, y0 + size),
                    e = vertex(x0, y0 + size);
      const int32_t surface = rows[r][c] - '0';
      tris.push_back(Tri{{a, b, d}, surface});
      tris.push_back(Tri{{a, d, e}, surface});
    }
  std::map<std::pair<int32_t, int32_t>, int32_t> edgeOwner;  // directed edge -> triangle
  for (size_t t = 0; t < tris.size(); ++t)
    for (int k = 0; k < 3; ++k) edgeOwner[{tris[t].v[k], tris[t].v[(k + 1) % 3]}] = static_cast<int32_t>(t);
  std::string text = "<mesh>\n<mesh3D>\n<verts>\n";
  for (const auto& [x, y] : vertices)
    text += "<vert x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" z=\"" +
            std::to_string(height ? height(x, y) : 0) + "\"/>\n";
  text += "</verts>\n<tris>\n";
  for (size_t t = 0; t < tris.size(); ++t) {
    text += "<tri surfaceType=\"" + std::to_string(tris[t].surface) + "\"";
    for (int k = 0; k < 3; ++k) {
      const int32_t from = tris[t].v[k], to = tris[t].v[(k + 1) % 3];
      text += " edge" + std::to_string(k) + "StartVert=\"" + std::to_string(from) + "\"";
      auto other = edgeOwner.find({to, from});
      if (other != edgeOwner.end() && static_cast<size_t>(other->second) < t)
        text += " edge" + std::to_string(k) + "Connection=\"" + std::to_string(other->second) + "\"";
    }
    text += " />\n";
  }
  text += "</tris>\n</mesh3D>\n</mesh>\n";
  return text;
}

// Two rooms of 5 by 7 cells, ground types 2 and 0, joined by a door three cells wide (type 5)
// in the wall column between them; heights rise by one per ten units of x.
inline std::string twoRooms() {
  return xml({"22222.00000", "22222.00000", "22222500000", "22222500000", "22222500000", "22222.00000", "22222.00000"},
             100, [](int32_t x, int32_t) { return x / 10; });
}

}  // namespace gridMesh
