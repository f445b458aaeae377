// A reader for exactly what the driver's dump writes: objects, arrays, strings
// with the escapes it uses, numbers, true, false and null. Anything else ends
// the read with a message naming the place.

#include <cstdlib>
#include <stdexcept>

#include "tests/venues/cleaning/SceneDumpReader.h"

namespace venuetest {

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    void expect(char c) {
        skipSpace();
        if (pos_ >= s_.size() || s_[pos_] != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    bool take(char c) {
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    char peek() {
        skipSpace();
        return pos_ < s_.size() ? s_[pos_] : '\0';
    }

    std::string string() {
        expect('"');
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    // The dump only escapes control characters this way; keep the
                    // code unit as a byte when it fits, else a stand-in.
                    if (pos_ + 4 > s_.size()) fail("short \\u escape");
                    long code = std::strtol(s_.substr(pos_, 4).c_str(), nullptr, 16);
                    pos_ += 4;
                    out += code < 0x80 ? char(code) : '?';
                    break;
                }
                default: out += e; break;
            }
        }
        expect('"');
        return out;
    }

    double number() {
        skipSpace();
        const char* begin = s_.c_str() + pos_;
        char* end = nullptr;
        double v = std::strtod(begin, &end);
        if (end == begin) fail("expected a number");
        pos_ += size_t(end - begin);
        return v;
    }

    bool literal(const char* word) {
        skipSpace();
        std::string w(word);
        if (s_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }

    bool boolean() {
        if (literal("true")) return true;
        if (literal("false")) return false;
        fail("expected true or false");
        return false;
    }

    // Skips any value (fields a player does not need).
    void skipValue() {
        char c = peek();
        if (c == '"') {
            string();
        } else if (c == '{') {
            expect('{');
            if (take('}')) return;
            do {
                string();
                expect(':');
                skipValue();
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            expect('[');
            if (take(']')) return;
            do skipValue();
            while (take(','));
            expect(']');
        } else if (!literal("true") && !literal("false") && !literal("null")) {
            number();
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(what + " at character " + std::to_string(pos_));
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r'))
            ++pos_;
    }

    const std::string& s_;
    size_t pos_ = 0;
};

DumpedNode readNode(Reader& r) {
    DumpedNode n;
    r.expect('{');
    if (r.take('}')) return n;
    do {
        const std::string key = r.string();
        r.expect(':');
        if (key == "type") n.type = r.string();
        else if (key == "name") n.name = r.string();
        else if (key == "image") n.image = r.string();
        else if (key == "text") n.text = r.string();
        else if (key == "file") n.file = r.string();
        else if (key == "x") n.x = float(r.number());
        else if (key == "y") n.y = float(r.number());
        else if (key == "z") n.z = int(r.number());
        else if (key == "tag") n.tag = int(r.number());
        else if (key == "opacity") n.opacity = int(r.number());
        else if (key == "actions") n.actions = int(r.number());
        else if (key == "scaleX") n.scaleX = float(r.number());
        else if (key == "scaleY") n.scaleY = float(r.number());
        else if (key == "rotation") n.rotation = float(r.number());
        else if (key == "percentage") n.percentage = float(r.number());
        else if (key == "visible") n.visible = r.boolean();
        else if (key == "active") n.active = r.boolean();
        else if (key == "box") {
            r.expect('[');
            for (int i = 0; i < 4; ++i) {
                if (i) r.expect(',');
                n.box[i] = float(r.number());
            }
            r.expect(']');
        } else if (key == "children") {
            r.expect('[');
            if (!r.take(']')) {
                do n.children.push_back(readNode(r));
                while (r.take(','));
                r.expect(']');
            }
        } else {
            r.skipValue();
        }
    } while (r.take(','));
    r.expect('}');
    return n;
}

} // namespace

const DumpedNode* DumpedNode::find(const std::function<bool(const DumpedNode&)>& match) const {
    if (match(*this)) return this;
    for (const DumpedNode& child : children)
        if (const DumpedNode* found = child.find(match)) return found;
    return nullptr;
}

std::vector<const DumpedNode*> DumpedNode::childrenWhere(const std::function<bool(const DumpedNode&)>& match) const {
    std::vector<const DumpedNode*> out;
    for (const DumpedNode& child : children)
        if (match(child)) out.push_back(&child);
    return out;
}

SceneDump readSceneDump(const std::string& line) {
    SceneDump dump;
    const std::string prefix = "dump ";
    if (line.rfind(prefix, 0) != 0) {
        dump.error = "not a dump line: " + line.substr(0, 60);
        return dump;
    }
    const std::string body = line.substr(prefix.size());
    try {
        Reader r(body);
        r.expect('{');
        do {
            const std::string key = r.string();
            r.expect(':');
            if (key == "frame") dump.frame = long(r.number());
            else if (key == "scene" && r.peek() == '"') dump.scene = r.string();
            else if (key == "tree" && r.peek() == '{') dump.tree = readNode(r);
            else r.skipValue();
        } while (r.take(','));
        r.expect('}');
        dump.ok = true;
    } catch (const std::exception& e) {
        dump.error = e.what();
    }
    return dump;
}

} // namespace venuetest
