#pragma once
// One value of a property list: an array, a dictionary, a string, an integer, a real or a
// boolean. Reads never fail: asking a value for what it is not gives an empty or zero answer,
// and an index or key that is not there gives an empty string value.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { String, Integer, Real, Bool, Array, Dict };

    PlistValue() = default;  // the empty string
    static PlistValue string(std::string s);
    static PlistValue integer(int64_t i);
    static PlistValue real(double r);
    static PlistValue boolean(bool b);
    static PlistValue array(std::vector<PlistValue> items = {});
    static PlistValue dict();

    Type type() const { return type_; }
    bool isString() const { return type_ == Type::String; }
    bool isInteger() const { return type_ == Type::Integer; }
    bool isReal() const { return type_ == Type::Real; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDict() const { return type_ == Type::Dict; }

    // The text of a string; empty for any other type.
    const std::string& asString() const;
    // An integer, or a real truncated towards zero (clamped to the int64 range); def otherwise.
    int64_t asInteger(int64_t def = 0) const;
    // A real or an integer; def otherwise.
    double asReal(double def = 0) const;
    bool asBool(bool def = false) const { return type_ == Type::Bool ? b_ : def; }

    // Elements of an array, entries of a dictionary (in document order); 0 for other types.
    size_t size() const { return (isArray() || isDict()) ? items_.size() : 0; }
    // The i-th element of an array or value of a dictionary; the empty string when out of range.
    const PlistValue& at(size_t i) const;
    const PlistValue& operator[](size_t i) const { return at(i); }
    // The i-th key of a dictionary; empty when out of range or not a dictionary.
    const std::string& keyAt(size_t i) const;
    // A dictionary's value for key; null when missing or not a dictionary.
    const PlistValue* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }

    // Building: append to an array; set in a dictionary (replacing an existing key's value).
    void push(PlistValue v);
    void set(const std::string& key, PlistValue v);

    bool operator==(const PlistValue& o) const;
    bool operator!=(const PlistValue& o) const { return !(*this == o); }

private:
    Type type_ = Type::String;
    bool b_ = false;
    int64_t i_ = 0;
    double r_ = 0;
    std::string s_;
    std::vector<PlistValue> items_;  // array elements or dictionary values
    std::vector<std::string> keys_;  // dictionary keys, parallel to items_
};

}  // namespace engine
