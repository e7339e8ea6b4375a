#pragma once
// The running actions by address: a flat open-addressed table (linear probing, at most half
// full), so that adding, finding and erasing one touch a single spot of one array and never
// allocate; a node-based hash map costs an allocation per action and scattered reads on erase,
// which dominated the teardown of large scenes. The table keeps its size once grown.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;

template <class Value>
class ActionIndex {
public:
    // Adds or replaces the value of `key` (never null).
    void set(const Action* key, Value* value) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(key);
        while (slots_[i].key && slots_[i].key != key) i = next(i);
        if (!slots_[i].key) ++size_;
        slots_[i] = {key, value};
    }

    Value* find(const Action* key) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = home(key); slots_[i].key; i = next(i)) {
            if (slots_[i].key == key) return slots_[i].value;
        }
        return nullptr;
    }

    void erase(const Action* key) {
        if (slots_.empty()) return;
        size_t i = home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return;
            i = next(i);
        }
        // Backward shift: later keys of the run move into the hole when it lies between their
        // home and where they stand, so that no lookup ever stops short at an empty slot.
        for (size_t j = next(i);; j = next(j)) {
            if (!slots_[j].key) break;
            size_t h = home(slots_[j].key);
            bool movable = i <= j ? (h <= i || h > j) : (h <= i && h > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        --size_;
    }

    void clear() {
        for (Slot& s : slots_) s = {};
        size_ = 0;
    }

    size_t size() const { return size_; }
    size_t capacity() const { return slots_.size(); }

private:
    struct Slot {
        const Action* key = nullptr;
        Value* value = nullptr;
    };

    size_t home(const Action* key) const {
        // Fibonacci hashing of the address without its alignment bits: the top bits of the
        // product spread neighbouring addresses over the whole table.
        uint64_t h = (uint64_t(reinterpret_cast<uintptr_t>(key)) >> 4) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> shift_);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
        old.swap(slots_);
        shift_ = 64;
        for (size_t n = slots_.size(); n > 1; n >>= 1) --shift_;
        size_ = 0;
        for (const Slot& s : old) {
            if (s.key) set(s.key, s.value);
        }
    }

    std::vector<Slot> slots_;  // a power of two in length
    size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace engine
