#pragma once
// XML property lists, as sprite-sheet and particle description tools write them:
// <plist> holding one value; values are <dict> (<key> then a value, repeated),
// <array>, <string>, <real>, <integer>, <true/>, <false/>, and <date> and <data>
// kept as their text. Comments, the <?xml?> line and a <!DOCTYPE> are skipped;
// the five named entities and numeric character references are decoded.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { String, Real, Integer, Boolean, Date, Data, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;  // an empty string
    static PlistValue makeString(std::string text, Type type = Type::String);
    static PlistValue makeReal(double value);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeArray(Array items);
    static PlistValue makeDict(Dict entries);

    Type type() const { return type_; }
    bool isString() const { return type_ == Type::String; }
    bool isNumber() const { return type_ == Type::Real || type_ == Type::Integer; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDict() const { return type_ == Type::Dict; }

    // The text of a string, date or data value ("" for the other types).
    const std::string& text() const { return text_; }
    // Reals, integers and booleans (as 0/1) as a number; a string whose whole text is
    // a number counts too (some tools write numbers as strings). nullopt otherwise.
    std::optional<double> number() const;
    std::optional<bool> boolean() const;

    const Array& items() const { return array_; }
    const Dict& entries() const { return dict_; }
    // The dictionary entry, or nullptr when absent or when this is not a dictionary.
    const PlistValue* find(const std::string& key) const;

private:
    Type type_ = Type::String;
    std::string text_;
    double real_ = 0;
    int64_t integer_ = 0;
    bool boolean_ = false;
    Array array_;
    Dict dict_;
};

// Parses a whole property list. On failure returns nullopt and, when `error` is given,
// a message that names the line ("line 7: <real> holds \"abc\", not a number").
std::optional<PlistValue> parsePlist(const std::string& text, std::string* error);

} // namespace eng
