/*
 * Holds one property list value as a type tag with a field per kind of content. The factories set
 * the field and, where needed, the tag; the getters answer a wrong type or a bad index with a
 * default instead of failing. A dict is two parallel vectors, keys_ and items_, which set keeps
 * equally long and in order of insertion.
 */
#include "engine/services/PlistValue.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Static, so the reference that at returns stays valid after the call.
const PlistValue& emptyValue() {
    static const PlistValue v;
    return v;
}
const std::string& emptyString() {
    static const std::string s;
    return s;
}
}  // namespace

PlistValue PlistValue::string(std::string s) {
    // type_ is left alone: a default-made value is already a string.
    PlistValue v;
    v.s_ = std::move(s);
    return v;
}

PlistValue PlistValue::integer(int64_t i) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.i_ = i;
    return v;
}

PlistValue PlistValue::real(double r) {
    PlistValue v;
    v.type_ = Type::Real;
    v.r_ = r;
    return v;
}

PlistValue PlistValue::boolean(bool b) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.b_ = b;
    return v;
}

PlistValue PlistValue::array(std::vector<PlistValue> items) {
    PlistValue v;
    v.type_ = Type::Array;
    v.items_ = std::move(items);
    return v;
}

PlistValue PlistValue::dict() {
    PlistValue v;
    v.type_ = Type::Dict;
    return v;
}

const std::string& PlistValue::asString() const {
    return isString() ? s_ : emptyString();
}

int64_t PlistValue::asInteger(int64_t def) const {
    if (isInteger()) return i_;
    if (isReal()) {
        if (std::isnan(r_)) return def;
        // Converting a double outside the range of int64_t is undefined, so it is clamped first.
        // The bound is 2^63, one above the largest int64_t, hence >=. Inside the range the
        // fraction is cut: -2.7 gives -2.
        if (r_ >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
        if (r_ <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
        return int64_t(r_);
    }
    return def;
}

double PlistValue::asReal(double def) const {
    if (isReal()) return r_;
    // Beyond 2^53 this can round: 9007199254740993 becomes 9007199254740992.
    if (isInteger()) return double(i_);
    return def;
}

const PlistValue& PlistValue::at(size_t i) const {
    // In a dict, this is the value belonging to keyAt(i).
    if ((isArray() || isDict()) && i < items_.size()) return items_[i];
    return emptyValue();
}

const std::string& PlistValue::keyAt(size_t i) const {
    if (isDict() && i < keys_.size()) return keys_[i];
    return emptyString();
}

// Searches from the front, so the cost grows with the dict. The pointer refers into items_, and a
// later set that adds a key may invalidate it.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (!isDict()) return nullptr;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return &items_[i];
    }
    return nullptr;
}

void PlistValue::push(PlistValue v) {
    if (isArray()) items_.push_back(std::move(v));
}

void PlistValue::set(const std::string& key, PlistValue v) {
    if (!isDict()) return;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            // The new value takes the old one's place in the order.
            items_[i] = std::move(v);
            return;
        }
    }
    keys_.push_back(key);
    items_.push_back(std::move(v));
}

bool PlistValue::operator==(const PlistValue& o) const {
    // No conversion between types: the integer 1 and the real 1.0 differ.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::String:
            return s_ == o.s_;
        case Type::Integer:
            return i_ == o.i_;
        case Type::Real:
            return r_ == o.r_;
        case Type::Bool:
            return b_ == o.b_;
        case Type::Array:
            return items_ == o.items_;
        case Type::Dict:
            // Order counts: the same pairs added in another order compare unequal.
            return keys_ == o.keys_ && items_ == o.items_;
    }
    return false;
}

}  // namespace engine
