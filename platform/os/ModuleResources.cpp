#include "platform/os/ModuleResources.h"

#include <algorithm>
#include <mutex>

namespace qplat {

namespace moduleResources {

struct ModuleResourceEntry {
  ResourceKind kind;
  ResourceName name;
  std::string text;               // strings
  std::vector<std::string> rows;  // pictures, as drawn
  std::vector<PixelColour> palette;
  int32_t hotX = 0;
  int32_t hotY = 0;
};

struct ModuleResourceTable {
  std::mutex lock;
  std::vector<ModuleResourceEntry> entries;
};

// Built on first use, so that programs may add their resources from static initialisers.
ModuleResourceTable& moduleResourceTable() {
  static ModuleResourceTable table;
  return table;
}

char moduleResourceFold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The entry of that kind and name, or the table's end.
auto moduleResourceFind(ModuleResourceTable& table, ResourceKind kind, const ResourceName& name) {
  return std::find_if(table.entries.begin(), table.entries.end(),
                      [&](const ModuleResourceEntry& entry) { return entry.kind == kind && entry.name.matches(name); });
}

const PixelColour* moduleResourceColour(const std::vector<PixelColour>& palette, char key) {
  for (const PixelColour& colour : palette)
    if (colour.key == key) return &colour;
  return nullptr;
}

void moduleResourcePut(ModuleResourceTable& table, ModuleResourceEntry entry) {
  const auto old = moduleResourceFind(table, entry.kind, entry.name);
  if (old != table.entries.end()) {
    *old = std::move(entry);
  } else {
    table.entries.push_back(std::move(entry));
  }
}

}  // namespace moduleResources

bool ResourceName::matches(const ResourceName& other) const {
  if (_isNumber != other._isNumber) return false;
  if (_isNumber) return _number == other._number;
  if (_name.size() != other._name.size()) return false;
  for (size_t i = 0; i < _name.size(); ++i)
    if (moduleResources::moduleResourceFold(_name[i]) != moduleResources::moduleResourceFold(other._name[i]))
      return false;
  return true;
}

uint32_t ResourceImage::pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return (uint32_t{rgba[at]} << 24) | (uint32_t{rgba[at + 1]} << 16) | (uint32_t{rgba[at + 2]} << 8) |
         uint32_t{rgba[at + 3]};
}

void addStringResource(uint32_t id, std::string_view text) {
  moduleResources::ModuleResourceEntry entry{ResourceKind::String, ResourceName(id), std::string(text), {}, {}, 0, 0};
  moduleResources::ModuleResourceTable& table = moduleResources::moduleResourceTable();
  std::lock_guard<std::mutex> hold(table.lock);
  moduleResources::moduleResourcePut(table, std::move(entry));
}

bool addImageResource(ResourceKind kind, const ResourceName& name, const PixelDrawing& drawing) {
  if (kind == ResourceKind::String || drawing.rows.empty()) return false;
  moduleResources::ModuleResourceEntry entry{
      kind, name, {}, {}, {drawing.palette.begin(), drawing.palette.end()}, drawing.hotX, drawing.hotY};
  const size_t width = drawing.rows.front() ? std::string_view(drawing.rows.front()).size() : 0;
  for (const char* row : drawing.rows) {
    const std::string_view text = row ? std::string_view(row) : std::string_view();
    if (text.empty() || text.size() != width) return false;
    for (char c : text)
      if (!moduleResources::moduleResourceColour(entry.palette, c)) return false;
    entry.rows.emplace_back(text);
  }
  const int32_t height = static_cast<int32_t>(entry.rows.size());
  if (drawing.hotX < 0 || drawing.hotY < 0 || drawing.hotX >= static_cast<int32_t>(width) || drawing.hotY >= height)
    return false;
  moduleResources::ModuleResourceTable& table = moduleResources::moduleResourceTable();
  std::lock_guard<std::mutex> hold(table.lock);
  moduleResources::moduleResourcePut(table, std::move(entry));
  return true;
}

bool removeResource(ResourceKind kind, const ResourceName& name) {
  moduleResources::ModuleResourceTable& table = moduleResources::moduleResourceTable();
  std::lock_guard<std::mutex> hold(table.lock);
  const auto found = moduleResources::moduleResourceFind(table, kind, name);
  if (found == table.entries.end()) return false;
  table.entries.erase(found);
  return true;
}

std::optional<std::string> loadStringResource(uint32_t id) {
  moduleResources::ModuleResourceTable& table = moduleResources::moduleResourceTable();
  std::lock_guard<std::mutex> hold(table.lock);
  const auto entry = moduleResources::moduleResourceFind(table, ResourceKind::String, ResourceName(id));
  if (entry == table.entries.end()) return std::nullopt;
  return entry->text;
}

std::optional<ResourceImage> loadImageResource(ResourceKind kind, const ResourceName& name) {
  if (kind == ResourceKind::String) return std::nullopt;
  moduleResources::ModuleResourceTable& table = moduleResources::moduleResourceTable();
  std::lock_guard<std::mutex> hold(table.lock);
  const auto entry = moduleResources::moduleResourceFind(table, kind, name);
  if (entry == table.entries.end()) return std::nullopt;
  ResourceImage image;
  image.width = static_cast<int32_t>(entry->rows.front().size());
  image.height = static_cast<int32_t>(entry->rows.size());
  image.hotX = entry->hotX;
  image.hotY = entry->hotY;
  image.rgba.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  for (const std::string& row : entry->rows) {
    for (char c : row) {
      const uint32_t rgba = moduleResources::moduleResourceColour(entry->palette, c)->rgba;
      image.rgba.push_back(static_cast<uint8_t>(rgba >> 24));
      image.rgba.push_back(static_cast<uint8_t>(rgba >> 16));
      image.rgba.push_back(static_cast<uint8_t>(rgba >> 8));
      image.rgba.push_back(static_cast<uint8_t>(rgba));
    }
  }
  return image;
}

}  // namespace qplat
