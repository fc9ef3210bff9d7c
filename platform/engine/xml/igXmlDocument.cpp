#include "platform/engine/xml/igXmlDocument.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstring>

namespace Zez {
inline namespace Core {

namespace xmlDocument {

// Markup callers see as nodes. Line ends are not normalised and attribute values are not
// re-spaced, so text reaches callers exactly as written. Fragment mode makes text outside
// the root element a node of its own, which the adapter then refuses.
constexpr unsigned kParseOptions = pugi::parse_pi | pugi::parse_comments | pugi::parse_cdata | pugi::parse_escapes |
                                   pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment;

// 1-based line of a byte offset: the line ends before it plus one.
int lineAt(std::string_view s, size_t offset) {
  if (offset > s.size()) offset = s.size();
  int line = 1;
  for (size_t k = 0; k < offset; ++k) line += (s[k] == '\n');
  return line;
}

// Where a node starts in the source, or 0 when the parser cannot tell.
size_t offsetOf(const pugi::xml_node& n) {
  const ptrdiff_t at = n.offset_debug();
  return at < 0 ? 0 : static_cast<size_t>(at);
}

std::string lineOf(std::string_view s, int line) {
  size_t start = 0;
  for (int l = 1; l < line; ++l) {
    const size_t nl = s.find('\n', start);
    if (nl == std::string_view::npos) return {};
    start = nl + 1;
  }
  size_t end = s.find('\n', start);
  if (end == std::string_view::npos) end = s.size();
  if (end > start && s[end - 1] == '\r') --end;
  return std::string(s.substr(start, end - start));
}

// White space for telling layout from content; form feeds and vertical tabs count too.
constexpr const char* kLayoutSpace = " \t\r\n\v\f";

// Text made only of white space between markup is layout, not content.
bool isLayoutOnly(const char* text) { return text[std::strspn(text, kLayoutSpace)] == '\0'; }

// "?target content?" exactly as written; the parser keeps only the target and the trimmed
// content, so the markup is taken from the source when it can be found there.
std::string piMarkup(std::string_view source, const pugi::xml_node& pi) {
  const ptrdiff_t target = pi.offset_debug();
  if (target > 0 && static_cast<size_t>(target) <= source.size()) {
    const size_t start = static_cast<size_t>(target) - 1;  // the '?' after '<'
    const size_t end = source.find("?>", start + 1);
    if (end != std::string_view::npos) return std::string(source.substr(start, end + 1 - start));
  }
  std::string v = std::string("?") + pi.name();
  if (*pi.value()) v.append(" ").append(pi.value());
  return v + '?';
}

// "!DOCTYPE name …" exactly as written, internal subset included.
std::string doctypeMarkup(std::string_view source, const pugi::xml_node& doctype) {
  const std::string_view value = doctype.value();
  const ptrdiff_t content = doctype.offset_debug();  // just past the keyword and its spaces
  if (content > 0 && static_cast<size_t>(content) <= source.size()) {
    const size_t at = static_cast<size_t>(content);
    const size_t start = source.rfind("<!DOCTYPE", at);
    if (start != std::string_view::npos && source.substr(at, value.size()) == value)
      return std::string(source.substr(start + 1, at + value.size() - (start + 1)));
  }
  return std::string("!DOCTYPE ").append(value);
}

// The declaration as "version=\"1.0\" encoding=\"UTF-8\"", its known fields in their order.
std::string declarationValue(const pugi::xml_node& d) {
  std::string v;
  for (const char* key : {"version", "encoding", "standalone"}) {
    const char* value = d.attribute(key).value();
    if (!*value) continue;
    if (!v.empty()) v += ' ';
    v += key;
    v += "=\"";
    v += value;
    v += '"';
  }
  return v;
}

}  // namespace xmlDocument

struct igXmlBuilder {
  // Copies one parsed node; false for text that is only layout, which callers never see.
  static bool fill(igXmlNode& node, const pugi::xml_node& from, std::string_view source) {
    using namespace xmlDocument;
    switch (from.type()) {
      case pugi::node_element:
        node._type = igXmlNode::kElement;
        node._name = from.name();
        return true;
      case pugi::node_pcdata:
        if (isLayoutOnly(from.value())) return false;
        [[fallthrough]];
      case pugi::node_cdata:
        // CDATA sections count as text: their content is the element's value.
        node._type = igXmlNode::kText;
        node._name = "#text";
        node._value = from.value();
        return true;
      case pugi::node_comment:
        node._type = igXmlNode::kComment;
        node._name = "#comment";
        node._value = from.value();
        return true;
      case pugi::node_declaration:
        node._type = igXmlNode::kOther;
        node._name = "xml";
        node._value = declarationValue(from);
        return true;
      case pugi::node_pi:
        // Named by its target; its content is the markup between the angle brackets.
        node._type = igXmlNode::kOther;
        node._name = from.name();
        node._value = piMarkup(source, from);
        return true;
      case pugi::node_doctype:
        node._type = igXmlNode::kOther;
        node._name = "DOCTYPE";
        node._value = doctypeMarkup(source, from);
        return true;
      default:
        return false;
    }
  }
};

std::string igXmlNode::text() const {
  if (_type != kElement) return _value;
  std::string out;
  for (const auto& c : _children) {
    if (c->_type == kText)
      out += c->_value;
    else if (c->_type == kElement)
      out += c->text();
  }
  return out;
}

igXmlDocument::igXmlDocument() = default;
igXmlDocument::~igXmlDocument() = default;

void igXmlDocument::setError(int line, std::string reason, std::string_view source) {
  _root._children.clear();
  _errorLine = line;
  _errorReason = std::move(reason);
  _errorSource = xmlDocument::lineOf(source, line);
}

bool igXmlDocument::parse(std::string_view utf8) {
  using namespace xmlDocument;
  _root._children.clear();
  _errorLine = 0;
  _errorReason.clear();
  _errorSource.clear();

  // A zero byte is never XML; refused here so no reader can mistake it for the end.
  const size_t nul = utf8.find('\0');
  if (nul != std::string_view::npos) {
    setError(lineAt(utf8, nul), "Invalid character in the document.", utf8);
    return false;
  }

  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(utf8.data(), utf8.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) {
    setError(lineAt(utf8, static_cast<size_t>(result.offset)), result.description(), utf8);
    return false;
  }

  // Copy the tree in document order without recursion, so the first fault in the text is the
  // one reported. `parents` holds the copy's open elements; its size is the nesting depth.
  std::vector<igXmlNode*> parents{&_root};
  bool haveRoot = false;
  pugi::xml_node from = doc.first_child();
  while (from) {
    const bool topLevel = parents.size() == 1;
    const pugi::xml_node_type type = from.type();
    if (topLevel && (type == pugi::node_cdata || (type == pugi::node_pcdata && !isLayoutOnly(from.value())))) {
      // The line of the first character that is not white space.
      const std::string_view space(kLayoutSpace);
      size_t at = offsetOf(from);
      while (at < utf8.size() && space.find(utf8[at]) != std::string_view::npos) ++at;
      setError(lineAt(utf8, at), "Unexpected text outside the root element.", utf8);
      return false;
    }
    if (type == pugi::node_element) {
      if (topLevel && haveRoot) {
        setError(lineAt(utf8, offsetOf(from)), "Only one top level element is allowed in an XML document.", utf8);
        return false;
      }
      haveRoot = haveRoot || topLevel;
      if (static_cast<int>(parents.size()) > kMaxDepth) {
        setError(lineAt(utf8, offsetOf(from)), "Elements are nested too deeply.", utf8);
        return false;
      }
    }

    auto node = std::make_unique<igXmlNode>();
    igXmlNode* parent = parents.back();
    if (igXmlBuilder::fill(*node, from, utf8)) {
      if (!parent->_children.empty()) parent->_children.back()->_next = node.get();
      parent->_children.push_back(std::move(node));
      if (type == pugi::node_element && from.first_child()) {
        parents.push_back(parent->_children.back().get());
        from = from.first_child();
        continue;
      }
    }
    // On to the next sibling, climbing out of every element whose children are done.
    while (!from.next_sibling() && parents.size() > 1) {
      from = from.parent();
      parents.pop_back();
    }
    from = from.next_sibling();
  }

  if (!haveRoot) {
    setError(1, "The document has no root element.", utf8);
    return false;
  }
  return true;
}

}  // namespace Core
}  // namespace Zez
