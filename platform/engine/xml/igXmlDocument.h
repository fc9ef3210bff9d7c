#pragma once
// A small read-only XML DOM: parse a whole UTF-8 buffer, then walk first child / next sibling.
// Whitespace-only text between elements is dropped; all other text is kept exactly.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zez {
inline namespace Core {

class igXmlNode {
 public:
  // Node type numbers as DOM users know them; anything that is not an element, text or comment
  // (declarations, processing instructions, doctype) is "other".
  enum Type : int { kElement = 1, kText = 3, kOther = 7, kComment = 8 };

  int type() const { return _type; }
  // Element tag; "#text" or "#comment"; the target of a declaration or instruction ("xml").
  const char* name() const { return _name.c_str(); }
  // Element: its descendant text concatenated in document order (comments excluded).
  // Text, comment or other: the node's own content.
  std::string text() const;
  const igXmlNode* firstChild() const { return _children.empty() ? nullptr : _children.front().get(); }
  const igXmlNode* nextSibling() const { return _next; }

 private:
  friend class igXmlDocument;
  friend struct igXmlBuilder;
  int _type = kOther;
  std::string _name;
  std::string _value;
  std::vector<std::unique_ptr<igXmlNode>> _children;
  const igXmlNode* _next = nullptr;
};

class igXmlDocument {
 public:
  igXmlDocument();
  ~igXmlDocument();
  igXmlDocument(const igXmlDocument&) = delete;
  igXmlDocument& operator=(const igXmlDocument&) = delete;

  // Parses the whole buffer (the document keeps what it needs). Replaces any earlier content.
  // False on a parse error, with errorLine/errorReason/errorSource describing it.
  bool parse(std::string_view utf8);

  // The first top-level node (a leading declaration or comment counts), or null.
  const igXmlNode* firstChild() const { return _root.firstChild(); }

  // 1-based line of the error, 0 when the last parse succeeded.
  int errorLine() const { return _errorLine; }
  const char* errorReason() const { return _errorReason.c_str(); }
  // The text of the offending line, without its line end.
  const char* errorSource() const { return _errorSource.c_str(); }

  // Documents with elements nested deeper than this are refused.
  static constexpr int kMaxDepth = 256;

 private:
  void setError(int line, std::string reason, std::string_view source);

  igXmlNode _root;
  int _errorLine = 0;
  std::string _errorReason;
  std::string _errorSource;
};

// The name callers written against a DOM interface use for a node.
using IXMLDOMNode = igXmlNode;

}  // namespace Core
}  // namespace Zez
