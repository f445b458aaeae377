/*
 * Turns property-list XML into a tree of PlistValue objects in a single forward pass. parsePlist
 * builds a Reader over the text; its document() checks the outer structure, and parseValue
 * dispatches on the tag name, recursing through parseDict and parseArray for containers and using
 * readLeafText for the rest. The reader's methods share one cursor and one line counter, and the
 * first failure is recorded and then passed up as nullopt or false, so no partial tree is
 * returned. PlistValue itself is a tagged record: the factories fill the field that belongs to the
 * type, and number(), boolean() and find() check the type before reading.
 */
#include "engine/base/Plist.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/StringFormat.h"
#include "engine/base/Utf8.h"

namespace eng {

// Also used for Date and Data, which differ from String only in the type tag. The text is stored
// as given, untrimmed and unvalidated.
PlistValue PlistValue::makeString(std::string text, Type type) {
    PlistValue v;
    v.type_ = type;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.type_ = Type::Real;
    v.real_ = value;
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::makeBoolean(bool value) {
    PlistValue v;
    v.type_ = Type::Boolean;
    v.boolean_ = value;
    return v;
}

PlistValue PlistValue::makeArray(Array items) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict(Dict entries) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::move(entries);
    return v;
}

namespace {

// Blank text gives "". Otherwise both searches succeed: for "  12\n" begin is 2 and end is 3, so
// two characters are kept.
std::string trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The whole text as a finite number, or nullopt.
std::optional<double> parseReal(const std::string& raw) {
    // Trimming first lets the end-pointer test below demand that every remaining character was
    // consumed, even when the file pads the number with spaces or newlines.
    std::string text = trimmed(raw);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // Overflow comes back infinite and is refused; underflow comes back as the tiny
    // value (or 0) it is, which is taken.
    double value = std::strtod(text.c_str(), &end);
    // "12px" stops strtod at the 'p', so end falls short of the text's end and the whole value is
    // refused instead of being read as 12.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Base 10 only, and the whole trimmed text must be used: "-7" is accepted, while "1.5" and "0x10"
// stop early and give nullopt.
std::optional<int64_t> parseInteger(const std::string& raw) {
    std::string text = trimmed(raw);
    if (text.empty()) return std::nullopt;
    // strtoll sets errno on overflow but never clears it, so a stale ERANGE from an earlier call
    // would make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // On overflow strtoll consumes all the digits and returns the nearest limit, so the end
    // pointer alone would let a clamped value through.
    if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
    return int64_t(value);
}

} // namespace

std::optional<double> PlistValue::number() const {
    switch (type_) {
    case Type::Real: return real_;
    // A double holds whole numbers exactly only up to 2^53 in magnitude; larger integers may be
    // rounded here.
    case Type::Integer: return double(integer_);
    case Type::Boolean: return boolean_ ? 1.0 : 0.0;
    // Parsed anew on each call, as the value keeps only the text. Date and Data also hold text but
    // fall to the default and give nullopt.
    case Type::String: return parseReal(text_);
    default: return std::nullopt;
    }
}

// Numbers are true when nonzero, but strings must match one of the listed spellings exactly after
// trimming. So the integer 2 is true, while the strings "2", "yes" and "True" give nullopt.
std::optional<bool> PlistValue::boolean() const {
    switch (type_) {
    case Type::Boolean: return boolean_;
    case Type::Integer: return integer_ != 0;
    case Type::Real: return real_ != 0;
    case Type::String: {
        std::string t = trimmed(text_);
        if (t == "true" || t == "YES" || t == "1") return true;
        if (t == "false" || t == "NO" || t == "0") return false;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type_ != Type::Dict) return nullptr;
    auto it = dict_.find(key);
    // The pointer refers into this value's own map, so it must not be used after this value is
    // destroyed or assigned over.
    return it == dict_.end() ? nullptr : &it->second;
}

// ---- the reader -------------------------------------------------------------

namespace {

// Text of the file quoted in an error: short, and with control bytes escaped, as it
// ends up in the log.
std::string shown(const std::string& text) { return escapedExcerpt(text, 40); }

// Deeper nesting than this is refused rather than risking the stack.
constexpr int kMaxDepth = 200;

// One tag as readTag leaves it, attributes dropped. At most one of the two flags is set, because
// readTag refuses </name/>.
struct Tag {
    std::string name;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
    // The line of the '<', kept so that an error found much later can still name where the element
    // was opened.
    int line = 1;
};

// "<name> opened on line N is not closed", built by appending: joining a literal
// to a temporary string here makes GCC 12's optimiser warn of overlapping copies
// that cannot happen (-Wrestrict).
std::string notClosed(const Tag& tag) {
    std::string message = "<";
    message += shown(tag.name);
    message += "> opened on line ";
    message += std::to_string(tag.line);
    message += " is not closed";
    return message;
}

// Recursive-descent parser over borrowed text. pos_ never exceeds the text's size, and line_ is
// one more than the newlines passed, except where an error sets it back to an earlier line. After
// a failure the reader is not meant to continue: callers return at once.
class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;  // byte-order mark
    }

    // Accepts a value inside <plist> or a bare value as the root. Either way exactly one value is
    // allowed, with only whitespace, comments and declarations around it.
    std::optional<PlistValue> document() {
        if (!skipMisc()) return std::nullopt;
        if (atEnd()) return fail("the file is empty");
        Tag tag;
        if (!readTag(tag)) return std::nullopt;
        std::optional<PlistValue> value;
        if (tag.closing) return fail("unexpected </" + shown(tag.name) + ">");
        if (tag.name == "plist") {
            if (tag.selfClosing) return fail("<plist> holds no value");
            if (!skipMisc()) return std::nullopt;
            Tag inner;
            if (atEnd()) return fail("<plist> opened on line " + std::to_string(tag.line) + " is not closed");
            if (!readTag(inner)) return std::nullopt;
            if (inner.closing) {
                if (inner.name == "plist") return fail("<plist> holds no value");
                return fail("unexpected </" + shown(inner.name) + "> in <plist>");
            }
            // The root value is depth 1; parseDict and parseArray add one for each level below it.
            value = parseValue(inner, 1);
            if (!value) return std::nullopt;
            if (!skipMisc()) return std::nullopt;
            if (atEnd()) return fail("<plist> opened on line " + std::to_string(tag.line) + " is not closed");
            Tag end;
            if (!readTag(end)) return std::nullopt;
            // After the single value only </plist> may follow, so a second element ends up here.
            if (!end.closing || end.name != "plist")
                return fail("<plist> holds more than one value (found <" + shown(end.name) + ">)");
        } else {
            value = parseValue(tag, 1);
            if (!value) return std::nullopt;
        }
        if (!skipMisc()) return std::nullopt;
        // skipMisc has already consumed trailing whitespace and comments, so whatever is left is
        // real content.
        if (!atEnd()) return fail("text after the end of the property list");
        return value;
    }

    const std::string& error() const { return error_; }

private:
    bool atEnd() const { return pos_ >= s_.size(); }
    // compare() throws if pos_ is past the end, which advance() prevents by clamping. Near the end
    // it compares the shorter remainder, which simply doesn't match.
    bool startsWith(const char* prefix) const { return s_.compare(pos_, std::strlen(prefix), prefix) == 0; }

    // Apart from the byte-order mark, every move of the cursor goes through here, byte by byte so
    // that newlines are counted. Changing pos_ directly would put wrong line numbers in later
    // errors.
    void advance(size_t count) {
        size_t end = std::min(s_.size(), pos_ + count);
        for (; pos_ < end; ++pos_)
            if (s_[pos_] == '\n') ++line_;
    }

    // Returns nullopt so that functions yielding an optional can write "return fail(...)"; those
    // returning bool call it and then return false.
    std::nullopt_t fail(const std::string& message) {
        // The first message is kept, since it is nearest the cause; a later call on the way out
        // cannot replace it.
        if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + message;
        return std::nullopt;
    }

    // Moves past `terminator`; false (with an error) when it never comes.
    bool skipPast(const char* terminator, const char* what) {
        size_t found = s_.find(terminator, pos_);
        if (found == std::string::npos) {
            fail(std::string("unterminated ") + what);
            return false;
        }
        // Converts an absolute position to a distance: with pos_ at 10 and "-->" found at 30, it
        // advances 30 + 3 - 10 = 23 bytes, to 33.
        advance(found + std::strlen(terminator) - pos_);
        return true;
    }

    // Whitespace, comments, <?...?> and <!DOCTYPE ...> between elements.
    bool skipMisc() {
        // Loops because these items may follow one another in any number and order. It returns
        // true at the first thing that is none of them, including the end of the text, so callers
        // must test atEnd() themselves.
        for (;;) {
            while (!atEnd() && std::strchr(" \t\r\n", s_[pos_])) advance(1);
            if (startsWith("<!--")) {
                if (!skipPast("-->", "comment")) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>", "<?...?> declaration")) return false;
            } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
                // The declaration may carry an internal subset in brackets.
                int brackets = 0;
                // An unterminated declaration is noticed only at the end of the text; the saved
                // line makes the error point to where it began.
                int startLine = line_;
                for (;;) {
                    if (atEnd()) {
                        line_ = startLine;
                        fail("unterminated <!DOCTYPE>");
                        return false;
                    }
                    char c = s_[pos_];
                    advance(1);
                    // In <!DOCTYPE plist [<!ENTITY a "b">]> the first '>' comes while brackets is
                    // 1 and is passed over; ']' brings the count back to 0 and the next '>' ends
                    // the declaration.
                    if (c == '[') ++brackets;
                    else if (c == ']') --brackets;
                    else if (c == '>' && brackets <= 0) break;
                }
            } else {
                return true;
            }
        }
    }

    static bool isNameChar(char c) {
        // isalnum is undefined for negative values, which a plain char holds for bytes of 0x80 and
        // above where char is signed; hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.' || c == '-';
    }

    // Reads <name ...>, </name> or <name/> at the current position.
    bool readTag(Tag& tag) {
        // Clears flags left from an earlier use of the same Tag; the scan below only ever sets
        // them.
        tag = Tag{};
        tag.line = line_;
        // Callers skip whitespace and comments beforehand where those are allowed; here the cursor
        // must already be on '<'.
        if (atEnd() || s_[pos_] != '<') {
            fail("expected an element, found text");
            return false;
        }
        advance(1);
        if (!atEnd() && s_[pos_] == '/') {
            tag.closing = true;
            advance(1);
        }
        size_t start = pos_;
        while (!atEnd() && isNameChar(s_[pos_])) advance(1);
        tag.name = s_.substr(start, pos_ - start);
        if (tag.name.empty()) {
            fail("malformed tag");
            return false;
        }
        // Attributes (plist version="1.0") are read over and ignored.
        char quote = 0;
        for (;;) {
            if (atEnd()) {
                fail("unterminated tag <" + shown(tag.name) + ">");
                return false;
            }
            char c = s_[pos_];
            // Inside quotes only the matching quote counts, so the '>' in <plist note="1>2">
            // doesn't end the tag, and an apostrophe within double quotes is plain text.
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<') {
                // A '<' outside quotes means the '>' was forgotten; stopping here reports the
                // broken tag instead of swallowing the next one.
                fail("unterminated tag <" + shown(tag.name) + ">");
                return false;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '>') {
                if (tag.closing) {
                    fail("malformed tag </" + shown(tag.name) + "/>");
                    return false;
                }
                tag.selfClosing = true;
                advance(2);
                return true;
            } else if (c == '>') {
                advance(1);
                return true;
            }
            advance(1);
        }
    }

    // Called with the cursor on '&'. On success it appends the decoded character and moves past
    // the ';'; on failure the cursor stays put and the error is set.
    bool decodeEntity(std::string& out) {
        size_t semi = s_.find(';', pos_);
        // The distance limit keeps a stray '&' from pairing with a semicolon far away. It leaves
        // up to 11 characters for the name, enough for "#x10FFFF" with its 8.
        if (semi == std::string::npos || semi - pos_ > 12) {
            fail("unterminated entity reference");
            return false;
        }
        // Drops the '&' and the ';': for "&amp;" at 20, semi is 24 and the three characters from
        // 21 are taken.
        std::string name = s_.substr(pos_ + 1, semi - pos_ - 1);
        static const struct { const char* name; char c; } named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& n : named) {
            if (name == n.name) {
                out.push_back(n.c);
                advance(semi + 1 - pos_);
                return true;
            }
        }
        if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            // "#x20AC" is hexadecimal, so two characters are dropped and "20AC" is read in base
            // 16; "#8364" drops one and is read in base 10. Both give U+20AC.
            std::string digits = name.substr(hex ? 2 : 1);
            char* end = nullptr;
            unsigned long code = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // appendUtf8 doesn't check its input, so zero, surrogates and anything above U+10FFFF
            // are refused here. A number too large for strtoul comes back as ULONG_MAX and fails
            // the same upper bound.
            bool valid = !digits.empty() && end == digits.c_str() + digits.size() && code > 0 &&
                         code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
            if (valid) {
                appendUtf8(out, uint32_t(code));
                advance(semi + 1 - pos_);
                return true;
            }
        }
        fail("unknown entity &" + shown(name) + ";");
        return false;
    }

    // The character data up to the next tag, entities decoded, comments dropped.
    bool readText(std::string& out) {
        // Stops with the cursor on the '<' of the next tag, or returns true at the end of the text
        // as well; readLeafText tells the two apart with atEnd().
        while (!atEnd()) {
            char c = s_[pos_];
            if (c == '<') {
                if (startsWith("<!--")) {
                    if (!skipPast("-->", "comment")) return false;
                    // Text on both sides of a comment is joined: "ab<!--x-->cd" gives "abcd".
                    continue;
                }
                if (startsWith("<![CDATA[")) {
                    // Skips the nine characters of "<![CDATA[" so that the search starts in the
                    // section's content.
                    size_t begin = pos_ + 9;
                    size_t end = s_.find("]]>", begin);
                    if (end == std::string::npos) {
                        fail("unterminated CDATA section");
                        return false;
                    }
                    // Copied raw: inside CDATA "&amp;" stays five characters, and '<' doesn't
                    // start a tag.
                    out.append(s_, begin, end - begin);
                    advance(end + 3 - pos_);
                    continue;
                }
                return true;
            }
            if (c == '&') {
                if (!decodeEntity(out)) return false;
                continue;
            }
            out.push_back(c);
            advance(1);
        }
        return true;
    }

    // The text of <name>...</name>, the open tag already read.
    bool readLeafText(const Tag& open, std::string& out) {
        // Leaves out as it was, which is empty for the callers here. So <string/> is an empty
        // string, while <real/> and <integer/> later fail for holding no number.
        if (open.selfClosing) return true;
        if (!readText(out)) return false;
        if (atEnd()) {
            fail(notClosed(open));
            return false;
        }
        Tag end;
        if (!readTag(end)) return false;
        // Leaf elements hold character data only, so any opening tag here is an error, even one
        // that parseValue would know.
        if (!end.closing) {
            fail("<" + shown(open.name) + "> may not contain <" + shown(end.name) + ">");
            return false;
        }
        if (end.name != open.name) {
            fail("<" + shown(open.name) + "> closed by </" + shown(end.name) + ">");
            return false;
        }
        return true;
    }

    // Turns an already read opening tag into a value, consuming everything through its closing
    // tag. For a self-closing tag nothing more is read.
    std::optional<PlistValue> parseValue(const Tag& open, int depth) {
        if (open.closing) return fail("unexpected </" + shown(open.name) + ">");
        // Checked before dispatch, so leaves count as a level too: 199 nested arrays may hold a
        // string at depth 200, but a 200th array may only be empty.
        if (depth > kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        const std::string& name = open.name;
        if (name == "dict") return parseDict(open, depth);
        if (name == "array") return parseArray(open, depth);

        std::string text;
        if (name == "string" || name == "date" || name == "data") {
            if (!readLeafText(open, text)) return std::nullopt;
            auto type = name == "string" ? PlistValue::Type::String
                        : name == "date" ? PlistValue::Type::Date
                                         : PlistValue::Type::Data;
            return PlistValue::makeString(std::move(text), type);
        }
        if (name == "real") {
            int line = line_;
            if (!readLeafText(open, text)) return std::nullopt;
            auto value = parseReal(text);
            if (!value) {
                line_ = line;
                return fail("<real> holds \"" + shown(trimmed(text)) + "\", not a number");
            }
            return PlistValue::makeReal(*value);
        }
        if (name == "integer") {
            int line = line_;
            if (!readLeafText(open, text)) return std::nullopt;
            auto value = parseInteger(text);
            if (!value) {
                line_ = line;
                return fail("<integer> holds \"" + shown(trimmed(text)) + "\", not a whole number");
            }
            return PlistValue::makeInteger(*value);
        }
        if (name == "true" || name == "false") {
            if (!readLeafText(open, text)) return std::nullopt;
            // Besides <true/>, the form <true></true> is accepted, with whitespace or comments
            // between the tags.
            if (!trimmed(text).empty()) return fail("<" + shown(name) + "> must be empty");
            return PlistValue::makeBoolean(name == "true");
        }
        if (name == "key") return fail("<key> outside a <dict>");
        return fail("unknown element <" + shown(name) + ">");
    }

    // Reads up to the next tag, allowing only whitespace and comments before it.
    bool nextTag(const Tag& container, Tag& tag) {
        // Used between the children of a container, where running out of text means the container
        // itself was never closed, so the message names its tag and line.
        if (!skipMisc()) return false;
        if (atEnd()) {
            fail(notClosed(container));
            return false;
        }
        if (s_[pos_] != '<') {
            fail("unexpected text in <" + shown(container.name) + ">");
            return false;
        }
        return readTag(tag);
    }

    // Each round of the loop reads a <key> and then its value. </dict> is accepted only where a
    // key could start, so a key can't be left without a value.
    std::optional<PlistValue> parseDict(const Tag& open, int depth) {
        PlistValue::Dict entries;
        // A self-closing tag has no closing tag to look for; going on would consume the parent's.
        if (open.selfClosing) return PlistValue::makeDict(std::move(entries));
        for (;;) {
            Tag tag;
            if (!nextTag(open, tag)) return std::nullopt;
            if (tag.closing) {
                if (tag.name != "dict") return fail("<dict> closed by </" + shown(tag.name) + ">");
                return PlistValue::makeDict(std::move(entries));
            }
            if (tag.name != "key") return fail("expected <key> in <dict>, found <" + shown(tag.name) + ">");
            std::string key;
            if (!readLeafText(tag, key)) return std::nullopt;
            Tag valueTag;
            if (!nextTag(open, valueTag)) return std::nullopt;
            // Catches both </dict> right after a key and two keys in a row, and names the key,
            // which is more useful than parseValue's general message.
            if (valueTag.closing || valueTag.name == "key") return fail("key \"" + shown(key) + "\" has no value");
            auto value = parseValue(valueTag, depth + 1);
            if (!value) return std::nullopt;
            // operator[] default-constructs the entry before the assignment, so PlistValue must
            // keep its default constructor.
            entries[key] = std::move(*value);  // a repeated key: the last one wins
        }
    }

    // Items keep file order and may be of mixed types. As in parseDict, the loop ends only at the
    // matching closing tag or on an error.
    std::optional<PlistValue> parseArray(const Tag& open, int depth) {
        PlistValue::Array items;
        if (open.selfClosing) return PlistValue::makeArray(std::move(items));
        for (;;) {
            Tag tag;
            if (!nextTag(open, tag)) return std::nullopt;
            if (tag.closing) {
                if (tag.name != "array") return fail("<array> closed by </" + shown(tag.name) + ">");
                return PlistValue::makeArray(std::move(items));
            }
            auto value = parseValue(tag, depth + 1);
            if (!value) return std::nullopt;
            items.push_back(std::move(*value));
        }
    }

    // Not a copy: the string must outlive the reader, which holds in parsePlist because the reader
    // is local to the call.
    const std::string& s_;
    size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
};

} // namespace

std::optional<PlistValue> parsePlist(const std::string& text, std::string* error) {
    Reader reader(text);
    std::optional<PlistValue> value = reader.document();
    // *error is written only on failure; after a success it keeps whatever the caller had in it.
    if (!value && error) *error = reader.error();
    return value;
}

} // namespace eng
