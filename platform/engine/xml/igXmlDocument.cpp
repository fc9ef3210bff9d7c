#include "platform/engine/xml/igXmlDocument.h"

#include <tinyxml.h>

#include <cstring>
#include <mutex>

namespace Zez {
inline namespace Core {

namespace {

// The parser's white-space mode is process-wide; text must reach callers exactly as written.
void configureParserOnce() {
  static std::once_flag once;
  std::call_once(once, [] { TiXmlBase::SetCondenseWhiteSpace(false); });
}

size_t skipPast(std::string_view s, size_t from, std::string_view end) {
  const size_t at = s.find(end, from);
  return at == std::string_view::npos ? s.size() : at + end.size();
}

// Deepest element nesting of the text, as the parser would see it or deeper. The parser
// recurses once per level, so hostile input must not reach it unbounded. Returns the
// 1-based line where `limit` was first exceeded, or 0 when it never was.
int lineExceedingDepth(std::string_view s, int limit) {
  int depth = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("<!--")) {
      i = skipPast(s, i + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i = skipPast(s, i + 9, "]]>");
    } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
      i = skipPast(s, i + 2, ">");
    } else if (rest.starts_with("</")) {
      if (depth > 0) --depth;
      i = skipPast(s, i + 2, ">");
    } else {
      // Start tag: find its '>' outside quoted attribute values.
      size_t j = i + 1;
      char quote = 0;
      for (; j < s.size(); ++j) {
        const char c = s[j];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      const bool selfClosing = j < s.size() && s[j - 1] == '/';
      if (!selfClosing && ++depth > limit) {
        int line = 1;
        for (size_t k = 0; k < i; ++k) line += (s[k] == '\n');
        return line;
      }
      i = j < s.size() ? j + 1 : s.size();
    }
  }
  return 0;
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

// The target of "<?name …?>" or the keyword of "<!NAME …>", as the parser keeps them.
std::string otherNodeName(const std::string& value) {
  size_t start = 0;
  if (!value.empty() && (value[0] == '?' || value[0] == '!')) start = 1;
  size_t end = start;
  while (end < value.size() && value[end] != '?' && value[end] != ' ' && value[end] != '\t' &&
         value[end] != '\r' && value[end] != '\n')
    ++end;
  return value.substr(start, end - start);
}

}  // namespace

struct igXmlBuilder {
  static void appendChildren(igXmlNode& to, const TiXmlNode& from) {
    const igXmlNode* previous = nullptr;
    for (const TiXmlNode* c = from.FirstChild(); c; c = c->NextSibling()) {
      auto node = std::make_unique<igXmlNode>();
      switch (c->Type()) {
        case TiXmlNode::TINYXML_ELEMENT:
          node->_type = igXmlNode::kElement;
          node->_name = c->ValueStr();
          appendChildren(*node, *c);
          break;
        case TiXmlNode::TINYXML_TEXT:
          // CDATA sections count as text: their content is the element's value.
          node->_type = igXmlNode::kText;
          node->_name = "#text";
          node->_value = c->ValueStr();
          break;
        case TiXmlNode::TINYXML_COMMENT:
          node->_type = igXmlNode::kComment;
          node->_name = "#comment";
          node->_value = c->ValueStr();
          break;
        case TiXmlNode::TINYXML_DECLARATION: {
          const TiXmlDeclaration* d = c->ToDeclaration();
          node->_type = igXmlNode::kOther;
          node->_name = "xml";
          std::string v;
          auto add = [&v](const char* key, const char* value) {
            if (!value || !*value) return;
            if (!v.empty()) v += ' ';
            v += key;
            v += "=\"";
            v += value;
            v += '"';
          };
          add("version", d->Version());
          add("encoding", d->Encoding());
          add("standalone", d->Standalone());
          node->_value = v;
          break;
        }
        default:
          node->_type = igXmlNode::kOther;
          node->_value = c->ValueStr();
          node->_name = otherNodeName(node->_value);
          break;
      }
      if (previous) const_cast<igXmlNode*>(previous)->_next = node.get();
      previous = node.get();
      to._children.push_back(std::move(node));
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

igXmlDocument::igXmlDocument() { configureParserOnce(); }
igXmlDocument::~igXmlDocument() = default;

void igXmlDocument::setError(int line, std::string reason, std::string_view source) {
  _errorLine = line;
  _errorReason = std::move(reason);
  _errorSource = lineOf(source, line);
}

bool igXmlDocument::parse(std::string_view utf8) {
  configureParserOnce();
  _root._children.clear();
  _errorLine = 0;
  _errorReason.clear();
  _errorSource.clear();

  // The parser reads up to a terminating zero; a zero inside the buffer is not XML.
  const size_t nul = utf8.find('\0');
  if (nul != std::string_view::npos) {
    int line = 1;
    for (size_t k = 0; k < nul; ++k) line += (utf8[k] == '\n');
    setError(line, "Invalid character in the document.", utf8);
    return false;
  }
  if (const int line = lineExceedingDepth(utf8, kMaxDepth)) {
    setError(line, "Elements are nested too deeply.", utf8);
    return false;
  }

  const std::string text(utf8);
  TiXmlDocument doc;
  const char* end = doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (doc.Error()) {
    setError(doc.ErrorRow() > 0 ? doc.ErrorRow() : 1, doc.ErrorDesc(), utf8);
    return false;
  }
  // The parser stops quietly at top-level text; anything it left unread is an error.
  if (end && *end) {
    const size_t at = static_cast<size_t>(end - text.c_str());
    if (text.find_first_not_of(" \t\r\n", at) != std::string::npos) {
      int line = 1;
      for (size_t k = 0; k < at; ++k) line += (text[k] == '\n');
      setError(line, "Unexpected text outside the root element.", utf8);
      return false;
    }
  }

  // A well-formed document has exactly one top-level element.
  const TiXmlElement* first = doc.FirstChildElement();
  if (!first) {
    setError(1, "The document has no root element.", utf8);
    return false;
  }
  if (const TiXmlElement* second = first->NextSiblingElement()) {
    setError(second->Row() > 0 ? second->Row() : 1,
             "Only one top level element is allowed in an XML document.", utf8);
    return false;
  }

  igXmlBuilder::appendChildren(_root, doc);
  return true;
}

}  // namespace Core
}  // namespace Zez
