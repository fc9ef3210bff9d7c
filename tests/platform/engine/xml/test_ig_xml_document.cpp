#include "platform/engine/xml/igXmlDocument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Zez;

namespace xmlDocumentTest {

// "type:name" for each child of a node, in order.
std::vector<std::string> childList(const igXmlNode* first) {
  std::vector<std::string> out;
  for (const igXmlNode* n = first; n; n = n->nextSibling()) out.push_back(std::to_string(n->type()) + ":" + n->name());
  return out;
}

TEST(igXmlDocument, ReportsElementTextAndCommentNodesInDocumentOrder) {
  igXmlDocument doc;
  ASSERT_TRUE(
      doc.parse("<!-- before -->\n"
                "<Harbour>\n"
                "\t<title>North &amp; South</title>\n"
                "\t<!-- note -->\n"
                "\t<values>\n"
                "\t\t<igIntList>\n"
                "\t\t\t<e>3</e>\n"
                "\t\t\t<e>7</e>\n"
                "\t\t</igIntList>\n"
                "\t</values>\n"
                "</Harbour>\n"))
      << doc.errorReason();
  EXPECT_EQ(doc.errorLine(), 0);

  const igXmlNode* comment = doc.firstChild();
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->type(), igXmlNode::kComment);
  EXPECT_EQ(comment->text(), " before ");

  const igXmlNode* root = comment->nextSibling();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->nextSibling(), nullptr);
  // Whitespace-only text between the elements is gone.
  EXPECT_EQ(childList(root->firstChild()), (std::vector<std::string>{"1:title", "8:#comment", "1:values"}));

  const igXmlNode* title = root->firstChild();
  EXPECT_EQ(title->text(), "North & South");
  ASSERT_NE(title->firstChild(), nullptr);
  EXPECT_EQ(title->firstChild()->type(), igXmlNode::kText);

  const igXmlNode* list = title->nextSibling()->nextSibling()->firstChild();
  EXPECT_STREQ(list->name(), "igIntList");
  EXPECT_EQ(childList(list->firstChild()), (std::vector<std::string>{"1:e", "1:e"}));
  EXPECT_EQ(list->firstChild()->nextSibling()->text(), "7");
  // An element's text is its descendants' text, comments left out.
  EXPECT_EQ(root->text(), "North & South37");
}

TEST(igXmlDocument, KeepsTextExactlyIncludingInnerWhitespace) {
  const struct {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<a>  padded  </a>", "  padded  "},
      {"<a>1 2 3 </a>", "1 2 3 "},  // number arrays end in a blank
      {"<a>line1\n  line2</a>", "line1\n  line2"},
      {"<a><![CDATA[<raw> & ]]></a>", "<raw> & "},
      {"<a>caf\xC3\xA9 \xE2\x82\xAC</a>", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"<a>\t \n</a>", ""},
      {"<a/>", ""},
  };
  for (const auto& c : cases) {
    igXmlDocument doc;
    ASSERT_TRUE(doc.parse(c.xml)) << c.xml << ": " << doc.errorReason();
    EXPECT_EQ(doc.firstChild()->text(), c.text) << c.xml;
  }
  // CDATA content is text, so a field holding it is not mistaken for a nested object.
  igXmlDocument doc;
  ASSERT_TRUE(doc.parse("<a><![CDATA[x]]></a>"));
  EXPECT_EQ(doc.firstChild()->firstChild()->type(), igXmlNode::kText);
}

TEST(igXmlDocument, LeadingDeclarationIsAnOtherNodeNamedXml) {
  igXmlDocument doc;
  ASSERT_TRUE(doc.parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Root><x>1</x></Root>"));
  const igXmlNode* first = doc.firstChild();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type(), igXmlNode::kOther);
  EXPECT_STREQ(first->name(), "xml");
  ASSERT_NE(first->nextSibling(), nullptr);
  EXPECT_STREQ(first->nextSibling()->name(), "Root");

  ASSERT_TRUE(doc.parse("<?style sheet?><Root/>"));
  EXPECT_EQ(doc.firstChild()->type(), igXmlNode::kOther);
  EXPECT_STREQ(doc.firstChild()->name(), "style");
}

TEST(igXmlDocument, ParseErrorsGiveLineReasonAndSourceLine) {
  const struct {
    const char* xml;
    int line;
    const char* source;
  } cases[] = {
      {"<Root>\n  <a>1</a>\n  <b>2</c>\n</Root>", 3, "  <b>2</c>"},
      {"<Root>\r\n<a>\r\n", 0, nullptr},  // unterminated; the line is wherever the parser stops
      {"", 0, nullptr},
      {"   \n  ", 0, nullptr},
      {"<!-- only a comment -->", 0, nullptr},
      {"<a/>\n<b/>", 2, "<b/>"},  // one root only
      {"<a/>\ntrailing text", 2, "trailing text"},
      {"<a/>dropped<b/>", 1, "<a/>dropped<b/>"},
  };
  for (const auto& c : cases) {
    igXmlDocument doc;
    const std::string_view xml(c.xml);
    EXPECT_FALSE(doc.parse(xml)) << c.xml;
    EXPECT_GT(doc.errorLine(), 0) << c.xml;
    EXPECT_STRNE(doc.errorReason(), "") << c.xml;
    if (c.line) {
      EXPECT_EQ(doc.errorLine(), c.line) << c.xml;
      EXPECT_STREQ(doc.errorSource(), c.source) << c.xml;
    }
    EXPECT_EQ(doc.firstChild(), nullptr) << c.xml;
  }
  // An embedded zero is not the end of the document.
  igXmlDocument doc;
  EXPECT_FALSE(doc.parse(std::string_view("<a>x</a>\0<b/>", 13)));
  EXPECT_FALSE(doc.parse(std::string_view("<a>x\0</a>", 9)));
}

TEST(igXmlDocument, ASuccessfulParseClearsTheLastError) {
  igXmlDocument doc;
  EXPECT_FALSE(doc.parse("<a>"));
  ASSERT_TRUE(doc.parse("<a/>"));
  EXPECT_EQ(doc.errorLine(), 0);
  EXPECT_STREQ(doc.errorReason(), "");
  EXPECT_STREQ(doc.firstChild()->name(), "a");
}

TEST(igXmlDocument, RefusesNestingBeyondTheLimitWithoutRecursingIntoIt) {
  auto nested = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<n a='>'>";
    for (int i = 0; i < depth; ++i) s += "</n>";
    return s;
  };
  igXmlDocument doc;
  EXPECT_TRUE(doc.parse(nested(igXmlDocument::kMaxDepth))) << doc.errorReason();
  EXPECT_FALSE(doc.parse(nested(igXmlDocument::kMaxDepth + 1)));
  EXPECT_FALSE(doc.parse(nested(200000)));
  // Self-closed and closed siblings do not add depth.
  std::string flat = "<r>";
  for (int i = 0; i < 5000; ++i) flat += "<x/><y></y>";
  flat += "</r>";
  EXPECT_TRUE(doc.parse(flat));
}

TEST(igXmlDocument, HostileInputsEndInACleanError) {
  // Each stops on a tag that is not one; nothing past the end of the text may be read.
  for (const char* name : {"xml-parser-overread.bin", "xml-parser-overread-2.bin"}) {
    std::ifstream in(std::string(VEXIL_FIXTURES_DIR) + "/xml/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << name;
    // The exact size, so a read past the end lands outside the allocation.
    const auto copy = std::make_unique<char[]>(bytes.size());
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    igXmlDocument doc;
    EXPECT_FALSE(doc.parse(std::string_view(copy.get(), bytes.size()))) << name;
    EXPECT_EQ(doc.errorLine(), 1) << name;
    EXPECT_STRNE(doc.errorReason(), "") << name;
    EXPECT_EQ(doc.firstChild(), nullptr) << name;
  }
}

TEST(igXmlDocument, TextKeepsStrayAmpersandsLineEndsAndBytesBeforeMarkup) {
  const struct {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<a>fish & chips &nope; &#65;</a>", "fish & chips &nope; A"},
      {"<a>x\r\ny\rz</a>", "x\r\ny\rz"},
      // A lone lead byte does not swallow the '<' after it.
      {"<a>\xC4</a>", "\xC4"},
      // Whitespace-only CDATA is content, unlike whitespace between tags.
      {"<a><![CDATA[ ]]>\f<b/></a>", " "},
  };
  for (const auto& c : cases) {
    igXmlDocument doc;
    ASSERT_TRUE(doc.parse(c.xml)) << c.xml << ": " << doc.errorReason();
    EXPECT_EQ(doc.firstChild()->text(), c.text) << c.xml;
  }
  igXmlDocument doc;
  ASSERT_TRUE(doc.parse("<a><![CDATA[ ]]>\f<b/></a>"));
  EXPECT_EQ(childList(doc.firstChild()->firstChild()), (std::vector<std::string>{"3:#text", "1:b"}));
  // Form feeds and vertical tabs around the root are layout as well.
  EXPECT_TRUE(doc.parse("\v<a/>\f\r\n")) << doc.errorReason();
}

TEST(igXmlDocument, InstructionsDoctypeAndDeclarationKeepTheirMarkup) {
  const struct {
    const char* xml;
    const char* name;
    const char* text;
  } cases[] = {
      {"<?style   sheet ?><r/>", "style", "?style   sheet ?"},
      {"<?pi a>b?><r/>", "pi", "?pi a>b?"},
      {"<?xml-stylesheet href=\"s\"?><r/>", "xml-stylesheet", "?xml-stylesheet href=\"s\"?"},
      {"<!DOCTYPE  r [<!ENTITY e \"x\">]><r/>", "DOCTYPE", "!DOCTYPE  r [<!ENTITY e \"x\">]"},
      {"<?xml version='1.0' standalone='yes'?><r/>", "xml", "version=\"1.0\" standalone=\"yes\""},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?><r/>", "xml", "version=\"1.0\""},
  };
  for (const auto& c : cases) {
    igXmlDocument doc;
    ASSERT_TRUE(doc.parse(c.xml)) << c.xml << ": " << doc.errorReason();
    const igXmlNode* first = doc.firstChild();
    EXPECT_EQ(first->type(), igXmlNode::kOther) << c.xml;
    EXPECT_STREQ(first->name(), c.name) << c.xml;
    EXPECT_EQ(first->text(), c.text) << c.xml;
    ASSERT_NE(first->nextSibling(), nullptr) << c.xml;
    EXPECT_STREQ(first->nextSibling()->name(), "r") << c.xml;
  }
  // Comments and instructions may follow the root.
  igXmlDocument doc;
  ASSERT_TRUE(doc.parse("<r/>\n<!-- c --><?pi?>"));
  EXPECT_EQ(childList(doc.firstChild()), (std::vector<std::string>{"1:r", "8:#comment", "7:pi"}));
}

TEST(igXmlDocument, RefusesMarkupThatIsNotWellFormed) {
  const struct {
    const char* xml;
    int line;
  } cases[] = {
      {"<![CDATA[x]]><r/>", 1},                                             // text outside the root, however written
      {"<r/>\n<![CDATA[x]]>", 2}, {"<r>\n<?xml version=\"1.0\"?></r>", 2},  // a declaration belongs before everything
      {"<!FOO bar>\n<r/>", 1},    {"<r>\n<a x=1/></r>", 2},
  };
  for (const auto& c : cases) {
    igXmlDocument doc;
    EXPECT_FALSE(doc.parse(c.xml)) << c.xml;
    EXPECT_EQ(doc.errorLine(), c.line) << c.xml;
    EXPECT_STRNE(doc.errorReason(), "") << c.xml;
    EXPECT_EQ(doc.firstChild(), nullptr) << c.xml;
  }
}

TEST(igXmlDocument, TooDeepNestingNamesTheLineOfTheFirstElementPastTheLimit) {
  std::string xml;
  for (int i = 0; i <= igXmlDocument::kMaxDepth + 5; ++i) xml += "<n>\n";
  for (int i = 0; i <= igXmlDocument::kMaxDepth + 5; ++i) xml += "</n>";
  igXmlDocument doc;
  EXPECT_FALSE(doc.parse(xml));
  EXPECT_EQ(doc.errorLine(), igXmlDocument::kMaxDepth + 1);
  EXPECT_STREQ(doc.errorSource(), "<n>");
  EXPECT_EQ(doc.firstChild(), nullptr);
}

}  // namespace xmlDocumentTest
