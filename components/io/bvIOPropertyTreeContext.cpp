#include "components/io/bvIOPropertyTreeContext.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>
#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "components/io/bvIOMessageRegistry.h"

namespace bvIO {

namespace {

typedef boost::property_tree::ptree Tree;

const char* const MessageKey = "msg";
const char* const SubMessageKey = "sub";
const char* const ExtensionKey = "ext";

// A parsed document with more braces than this may nest too deeply for the
// property tree's recursive destructor; it is taken apart without recursion.
const std::size_t kDeepDocumentBraces = 1000;

// Frees a tree of any depth with bounded stack use: each node's children are
// moved out before the node goes, so no destructor recurses more than once.
void dismantle(Tree& root)
{
    std::vector<std::unique_ptr<Tree>> pending;
    pending.push_back(std::make_unique<Tree>());
    pending.back()->swap(root);
    while (!pending.empty()) {
        std::unique_ptr<Tree> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : *node) {
            pending.push_back(std::make_unique<Tree>());
            pending.back()->swap(child.second);
        }
    }
}

// Blank as the INFO parser sees it: ASCII white space in the C locale.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What the reader checks of a document's text before the parser sees it, in one
// pass. The INFO parser takes a line whose first non-blank character is "#" as a
// directive, and "#include" opens the file it names; documents come from other
// processes, so such a line is refused. Many braces mean a deep tree.
struct TextSurvey
{
    bool directiveLine = false;
    std::size_t openingBraces = 0;
};

TextSurvey survey(const std::string& text)
{
    TextSurvey found;
    found.openingBraces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
    if (text.find('#') == std::string::npos) return found;  // the common case, found fast
    bool lineStart = true;
    for (const char c : text) {
        if (c == '\n') {
            lineStart = true;
        } else if (lineStart && !isBlank(c)) {
            if (c == '#') found.directiveLine = true;
            lineStart = false;
        }
    }
    return found;
}

// INFO text as the property tree's writer makes it with no indentation, with
// one difference: a value whose escaped text starts with a backslash is quoted.
// After a quoted key (every value's key is "") the INFO reader takes a bare
// backslash for a line continuation and refuses the line, so such values (a NUL
// or control character first, or a backslash) could never be read back.
std::string escaped(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\0': result += "\\0"; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\v': result += "\\v"; break;
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        default: result += c;
        }
    }
    return result;
}

// Characters that make a word quoted or escaped.
bool isPlainWordCharacter(char c)
{
    switch (c) {
    case '\0': case '\a': case '\b': case '\f': case '\n': case '\r': case '\v':
    case '"': case '\\': case ' ': case '\t': case '{': case '}': case ';':
        return false;
    default:
        return true;
    }
}

void appendWord(std::string& out, const std::string& text)
{
    // Most words (names, numbers, plain text) go out as they are.
    if (!text.empty() && std::all_of(text.begin(), text.end(), isPlainWordCharacter)) {
        out += text;
        return;
    }
    const std::string word = escaped(text);
    if (!word.empty() && word.find_first_of(" \t{};\n\"") == std::string::npos && word[0] != '\\') {
        out += word;
    } else {
        out += '"';
        out += word;
        out += '"';
    }
}

// Integers are decimal digits after an optional sign. The conversion refuses
// anything else too, but for short types it multiplies out of range on the way
// (undefined behaviour inside the library), so other texts never reach it.
template <typename V>
bool isNumberText(const std::string& text)
{
    if (!std::is_integral<V>::value || std::is_same<V, bool>::value || sizeof(V) == 1) return true;
    const std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + digits, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The common case of an integer, digits only (a minus sign for signed types),
// converted without the general conversion's set-up; anything else (a plus
// sign, a minus sign before an unsigned type, other types) is left to it. Out of
// range is refused by both.
template <typename V>
bool parsePlainInteger(const std::string& text, V& value)
{
    if constexpr (std::is_integral<V>::value && !std::is_same<V, bool>::value && sizeof(V) > 1) {
        if (text.empty() || text[0] == '+' || (text[0] == '-' && std::is_unsigned<V>::value)) return false;
        const char* end = text.data() + text.size();
        const std::from_chars_result result = std::from_chars(text.data(), end, value);
        return result.ec == std::errc() && result.ptr == end;
    } else {
        (void)text;
        (void)value;
        return false;
    }
}

// "%.9g" for float and "%.17g" for double, with "nan", "-nan", "inf" and "-inf",
// as in the C locale whatever the process's locale is: printf (and so the
// library's conversion) would write "0,5" under a German LC_NUMERIC, which no
// reader takes.
template <typename F>
std::string floatText(F value)
{
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                                   std::numeric_limits<F>::max_digits10);
    return std::string(text, end.ptr);
}

// Reads a stream to its end in blocks.
void readAll(std::istream& stream, std::string& text)
{
    char block[4096];
    while (const std::streamsize count = stream.rdbuf()->sgetn(block, sizeof block)) {
        text.append(block, static_cast<std::size_t>(count));
        if (count < static_cast<std::streamsize>(sizeof block)) break;
    }
}

// A read-only stream buffer over a text that outlives it, so the parser reads the
// text in place instead of a copy.
class TextBuffer : public std::streambuf
{
public:
    explicit TextBuffer(const std::string& text)
    {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }
};

class PropertyTreeWriteContext;
class PropertyTreeReadContext;

// The message buffer of both contexts; the levels live in the context's tree.
class PropertyTreeIOBuffer : public MessageIOBuffer
{
protected:
    void doWriteMessageStart(WriteContext& c, const MessagePtr& m) override;
    void doWriteMessageEnd(WriteContext& c) override;
    void doWriteSubMessageStart(WriteContext& c) override;
    void doWriteSubMessageEnd(WriteContext& c) override;
    void doWriteExtensionStart(WriteContext& c) override;
    void doWriteExtensionEnd(WriteContext& c) override;
    bool doReadMessageStart(ReadContext& c) override;
    bool doReadMessageEnd(ReadContext& c) override;
    bool doReadSubMessageStart(ReadContext& c) override;
    bool doReadSubMessageEnd(ReadContext& c) override;
    bool doReadExtensionStart(ReadContext& c) override;
    bool doReadExtensionEnd(ReadContext& c) override;
};

// ---------------------------------------------------------------------------
// Writing

class PropertyTreeWriteContext : public WriteContext
{
public:
    explicit PropertyTreeWriteContext(std::ostream& stream) : WriteContext(stream) {}

    // The INFO text is written as the levels open and close, without building a
    // tree first: each node is its key (and data), then either its children
    // between braces or, for a node with neither data nor children, "".
    void openMessage(const std::string& name)
    {
        m_messages.emplace_back();
        std::string& out = m_messages.back();
        out += MessageKey;
        if (!name.empty()) {
            out += ' ';
            appendWord(out, name);
        }
        m_open.push_back(OpenNode{true, false, name.empty()});
    }

    void openLevel(const char* key)
    {
        if (m_open.empty()) throw std::logic_error("bvIO: a level was written outside a message");
        beginChild();
        m_messages.back() += key;
        m_open.push_back(OpenNode{false, false, true});
    }

    void closeLevel()
    {
        if (m_open.size() < 2 || m_open.back().message)
            throw std::logic_error("bvIO: a level was closed outside a message");
        endNode();
    }

    // A message goes to the document when it ends, so a message written while
    // another is open comes before the one that encloses it. Levels it left open
    // are closed with it.
    void closeMessage()
    {
        if (m_open.empty()) throw std::logic_error("bvIO: a message was ended that was not started");
        while (!m_open.back().message) endNode();
        endNode();
        m_document += m_messages.back();
        m_messages.pop_back();
    }

protected:
    boost::shared_ptr<MessageIOBuffer> createMessageBuffer() override
    {
        return boost::make_shared<PropertyTreeIOBuffer>();
    }

    void doWriteBool(bool v) override { writeValue(v ? "1" : "0"); }
    void doWriteChar(char v) override { writeValue(std::string(1, v)); }
    void doWriteUChar(unsigned char v) override { writeValue(std::string(1, static_cast<char>(v))); }
    void doWriteShort(short v) override { writeValue(std::to_string(v)); }
    void doWriteUShort(unsigned short v) override { writeValue(std::to_string(v)); }
    void doWriteInt(int v) override { writeValue(std::to_string(v)); }
    void doWriteUInt(unsigned int v) override { writeValue(std::to_string(v)); }
    void doWriteInt64(long long v) override { writeValue(std::to_string(v)); }
    void doWriteUInt64(unsigned long long v) override { writeValue(std::to_string(v)); }
    void doWriteFloat(float v) override { writeValue(floatText(v)); }
    void doWriteDouble(double v) override { writeValue(floatText(v)); }
    void doWriteString(const std::string& v) override { writeValue(v); }
    void doWriteCString(const char* v) override { writeValue(v ? v : ""); }

    void doWriteBoolArray(const bool* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteBool); }
    void doWriteCharArray(const char* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteChar); }
    void doWriteUCharArray(const unsigned char* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteUChar); }
    void doWriteShortArray(const short* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteShort); }
    void doWriteUShortArray(const unsigned short* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteUShort); }
    void doWriteIntArray(const int* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteInt); }
    void doWriteUIntArray(const unsigned int* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteUInt); }
    void doWriteInt64Array(const long long* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteInt64); }
    void doWriteUInt64Array(const unsigned long long* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteUInt64); }
    void doWriteFloatArray(const float* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteFloat); }
    void doWriteDoubleArray(const double* v, unsigned long n) override { writeArray(v, n, &PropertyTreeWriteContext::doWriteDouble); }

    void doStartFile() override {}

    void doEndFile() override
    {
        stream() << m_document;
        if (!stream().good()) throw boost::property_tree::info_parser_error("write error", std::string(), 0);
    }

private:
    struct OpenNode
    {
        bool message;
        bool hasChildren;
        bool dataEmpty;
    };

    // The first child of a node opens its braces.
    void beginChild()
    {
        OpenNode& node = m_open.back();
        if (node.hasChildren) return;
        m_messages.back() += "\n{\n";
        node.hasChildren = true;
    }

    void endNode()
    {
        const OpenNode node = m_open.back();
        m_open.pop_back();
        std::string& out = m_messages.back();
        if (node.hasChildren)
            out += "}\n";
        else
            out += node.dataEmpty ? " \"\"\n" : "\n";
    }

    // A value is a node with the empty key and the value as its data.
    void writeValue(const std::string& text)
    {
        if (m_open.empty()) throw std::logic_error("bvIO: a value was written outside a message");
        beginChild();
        std::string& out = m_messages.back();
        out += "\"\"";
        if (text.empty()) {
            out += " \"\"\n";
        } else {
            out += ' ';
            appendWord(out, text);
            out += '\n';
        }
    }

    template <typename V>
    void writeArray(const V* values, unsigned long count, void (PropertyTreeWriteContext::*write)(V))
    {
        for (unsigned long i = 0; i < count; ++i) (this->*write)(values[i]);
    }

    std::string m_document;
    std::vector<std::string> m_messages;  // the text of each open message, innermost last
    std::vector<OpenNode> m_open;         // message, sub-message and extension nodes, innermost last
};

// ---------------------------------------------------------------------------
// Reading

class PropertyTreeReadContext : public ReadContext
{
public:
    explicit PropertyTreeReadContext(std::istream& stream) : ReadContext(stream) {}

    ~PropertyTreeReadContext() override
    {
        if (m_deep) dismantle(m_document);
    }

    bool messageStart()
    {
        m_levels.resize(std::min<std::size_t>(m_levels.size(), 1));
        const Tree::value_type* node = current();
        if (!node || node->first != MessageKey) return false;
        const MessagePtr message = messageRegistry() ? messageRegistry()->lookup(node->second.data()) : MessagePtr();
        if (!message) return false;
        messageBuffer()->setMessage(message);
        openLevel(Level::Message, node->second);
        return true;
    }

    // What is left inside the message is not looked at.
    bool messageEnd()
    {
        if (m_levels.empty()) return false;
        m_levels.resize(1);
        Level& document = m_levels.front();
        ++document.cursor;
        if (document.cursor == document.end) setStatus(End);
        return true;
    }

    bool subMessageStart()
    {
        const Tree::value_type* node = current();
        if (!node || node->first != SubMessageKey) {
            setStatus(Error);
            openPlaceholder();
            return false;
        }
        openLevel(Level::SubMessage, node->second);
        return true;
    }

    bool subMessageEnd(bool extensionOpen)
    {
        bool ok = true;
        if (extensionOpen && isExtensionPresent()) ok = extensionEnd();
        if (m_levels.empty() || m_levels.back().kind != Level::SubMessage) {
            setStatus(Error);
            return false;
        }
        // Only an extension that this reader does not know may be left unread;
        // it is passed over with whatever follows it.
        const Level& sub = m_levels.back();
        if (sub.cursor != sub.end && sub.cursor->first != ExtensionKey) {
            setStatus(Error);
            ok = false;
        }
        closeLevel();
        return ok;
    }

    bool extensionStart()
    {
        if (m_levels.empty() || m_levels.back().kind != Level::SubMessage) {
            setStatus(Error);
            return false;
        }
        Level& sub = m_levels.back();
        sub.extensionPresent = false;
        if (sub.cursor == sub.end) return true;  // absent: the writer was older
        if (sub.cursor->first != ExtensionKey) {
            setStatus(Error);
            return false;
        }
        sub.extensionPresent = true;
        openLevel(Level::Extension, sub.cursor->second);
        return true;
    }

    bool isExtensionPresent() const
    {
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it)
            if (it->kind == Level::SubMessage) return it->extensionPresent;
        return false;
    }

    bool extensionEnd()
    {
        if (m_levels.empty()) return false;
        if (m_levels.back().kind != Level::Extension) return true;  // absent: nothing to end
        bool ok = true;
        if (m_levels.back().cursor != m_levels.back().end) {
            setStatus(Error);
            ok = false;
        }
        closeLevel();
        if (!m_levels.empty()) m_levels.back().extensionPresent = false;
        return ok;
    }

protected:
    boost::shared_ptr<MessageIOBuffer> createMessageBuffer() override
    {
        return boost::make_shared<PropertyTreeIOBuffer>();
    }

    bool doReadBool() override { return readValue<bool>(); }
    char doReadChar() override { return readValue<char>(); }
    unsigned char doReadUChar() override { return readValue<unsigned char>(); }
    short doReadShort() override { return readValue<short>(); }
    unsigned short doReadUShort() override { return readValue<unsigned short>(); }
    int doReadInt() override { return readValue<int>(); }
    unsigned int doReadUInt() override { return readValue<unsigned int>(); }
    long long doReadInt64() override { return readValue<long long>(); }
    unsigned long long doReadUInt64() override { return readValue<unsigned long long>(); }
    float doReadFloat() override { return readValue<float>(); }
    double doReadDouble() override { return readValue<double>(); }

    std::string doReadString() override
    {
        const Tree::value_type* node = takeValue();
        return node ? node->second.data() : std::string();
    }

    std::unique_ptr<char[]> doReadCString() override
    {
        const std::string text = doReadString();
        std::unique_ptr<char[]> copy(new char[text.size() + 1]);
        std::memcpy(copy.get(), text.c_str(), text.size() + 1);
        return copy;
    }

    void doReadBoolArray(bool* v, unsigned long n) override { readArray(v, n); }
    void doReadCharArray(char* v, unsigned long n) override { readArray(v, n); }
    void doReadUCharArray(unsigned char* v, unsigned long n) override { readArray(v, n); }
    void doReadShortArray(short* v, unsigned long n) override { readArray(v, n); }
    void doReadUShortArray(unsigned short* v, unsigned long n) override { readArray(v, n); }
    void doReadIntArray(int* v, unsigned long n) override { readArray(v, n); }
    void doReadUIntArray(unsigned int* v, unsigned long n) override { readArray(v, n); }
    void doReadInt64Array(long long* v, unsigned long n) override { readArray(v, n); }
    void doReadUInt64Array(unsigned long long* v, unsigned long n) override { readArray(v, n); }
    void doReadFloatArray(float* v, unsigned long n) override { readArray(v, n); }
    void doReadDoubleArray(double* v, unsigned long n) override { readArray(v, n); }

    bool doIsValidExtension() const override { return isExtensionPresent(); }

    unsigned long doRemainingEntries() const override
    {
        if (m_levels.empty()) return 0;
        return static_cast<unsigned long>(std::distance(m_levels.back().cursor, m_levels.back().end));
    }

    void initialize() override
    {
        std::string text;
        try {
            readAll(stream(), text);
            const TextSurvey found = survey(text);
            if (found.directiveLine) {
                setStatus(Error);
                return;
            }
            m_deep = found.openingBraces > kDeepDocumentBraces;
            TextBuffer buffer(text);
            std::istream input(&buffer);
            // The parser itself, not read_info: read_info parses into a tree of its
            // own that it destroys recursively when the text turns out malformed.
            boost::property_tree::info_parser::read_info_internal(input, m_document, std::string(), 0);
        } catch (const std::exception&) {
            setStatus(Error);
            return;
        }
        if (m_document.empty()) {
            setStatus(End);
            return;
        }
        m_levels.reserve(8);  // the usual depth, so the levels are not reallocated on the way
        openLevel(Level::Document, m_document);
    }

    void finalize() override {}

private:
    struct Level
    {
        enum Kind { Document, Message, SubMessage, Extension };
        Kind kind;
        Tree::const_iterator begin, end, cursor;
        bool placeholder;       // stands for a sub-message that was not found
        bool extensionPresent;  // sub-messages: the extension opened last is in the input
    };

    void openLevel(Level::Kind kind, const Tree& node)
    {
        m_levels.push_back(Level{kind, node.begin(), node.end(), node.begin(), false, false});
    }

    // An empty level, so that the reads and the end of a missing sub-message
    // fail without disturbing the levels around it.
    void openPlaceholder()
    {
        const Tree::const_iterator here = m_levels.empty() ? m_document.end() : m_levels.back().cursor;
        m_levels.push_back(Level{Level::SubMessage, here, here, here, true, false});
    }

    // Closes the innermost level and moves the enclosing level past its node.
    void closeLevel()
    {
        const bool placeholder = m_levels.back().placeholder;
        m_levels.pop_back();
        if (!placeholder && !m_levels.empty()) ++m_levels.back().cursor;
    }

    const Tree::value_type* current() const
    {
        if (m_levels.empty() || m_levels.back().cursor == m_levels.back().end) return nullptr;
        return &*m_levels.back().cursor;
    }

    const Tree::value_type* takeValue()
    {
        const Tree::value_type* node = current();
        if (!node) {
            setStatus(Error);
            return nullptr;
        }
        ++m_levels.back().cursor;
        return node;
    }

    template <typename V>
    V readValue()
    {
        const Tree::value_type* node = takeValue();
        if (!node) return V();
        V value;
        if (parsePlainInteger(node->second.data(), value)) return value;
        if (!isNumberText<V>(node->second.data()) || !boost::conversion::try_lexical_convert(node->second.data(), value)) {
            setStatus(Error);
            return V();
        }
        return value;
    }

    template <typename V>
    void readArray(V* values, unsigned long count)
    {
        for (unsigned long i = 0; i < count; ++i) {
            values[i] = readValue<V>();
            if (!isOK()) break;
        }
    }

    Tree m_document;
    std::vector<Level> m_levels;  // the document level first
    bool m_deep = false;
};

// ---------------------------------------------------------------------------

PropertyTreeWriteContext& writer(WriteContext& c) { return static_cast<PropertyTreeWriteContext&>(c); }
PropertyTreeReadContext& reader(ReadContext& c) { return static_cast<PropertyTreeReadContext&>(c); }

void PropertyTreeIOBuffer::doWriteMessageStart(WriteContext& c, const MessagePtr& m) { writer(c).openMessage(m->name()); }
void PropertyTreeIOBuffer::doWriteMessageEnd(WriteContext& c) { writer(c).closeMessage(); }
void PropertyTreeIOBuffer::doWriteSubMessageStart(WriteContext& c) { writer(c).openLevel(SubMessageKey); }
void PropertyTreeIOBuffer::doWriteSubMessageEnd(WriteContext& c) { writer(c).closeLevel(); }
void PropertyTreeIOBuffer::doWriteExtensionStart(WriteContext& c) { writer(c).openLevel(ExtensionKey); }
void PropertyTreeIOBuffer::doWriteExtensionEnd(WriteContext& c) { writer(c).closeLevel(); }

bool PropertyTreeIOBuffer::doReadMessageStart(ReadContext& c) { return reader(c).messageStart(); }
bool PropertyTreeIOBuffer::doReadMessageEnd(ReadContext& c) { return reader(c).messageEnd(); }
bool PropertyTreeIOBuffer::doReadSubMessageStart(ReadContext& c) { return reader(c).subMessageStart(); }
bool PropertyTreeIOBuffer::doReadSubMessageEnd(ReadContext& c) { return reader(c).subMessageEnd(inExtension()); }
bool PropertyTreeIOBuffer::doReadExtensionStart(ReadContext& c) { return reader(c).extensionStart(); }
bool PropertyTreeIOBuffer::doReadExtensionEnd(ReadContext& c) { return reader(c).extensionEnd(); }

}  // namespace

boost::shared_ptr<WriteContext> allocPropertyTreeWriteContext(std::ostream& stream)
{
    return boost::make_shared<PropertyTreeWriteContext>(stream);
}

boost::shared_ptr<ReadContext> allocPropertyTreeReadContext(std::istream& stream)
{
    return boost::make_shared<PropertyTreeReadContext>(stream);
}

}  // namespace bvIO
