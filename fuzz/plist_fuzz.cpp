// libFuzzer target for the property-list reader (engine/services/Plist.cpp). See
// fuzz/CMakeLists.txt for how to build and run it.
//
// Any input must give either a value tree or an error whose line lies within the input; the
// tree is walked in full so that every value the reader built is touched.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/Plist.h"

namespace {

size_t walk(const engine::PlistValue& v, int depth) {
    if (depth > engine::Plist::kMaxDepth + 1) __builtin_trap();
    size_t n = v.asString().size() + size_t(v.asInteger()) + size_t(v.asBool());
    for (size_t i = 0; i < v.size(); ++i) {
        n += v.keyAt(i).size();
        if (v.isDict() && v.find(v.keyAt(i)) != &v.at(i)) __builtin_trap();  // keys are unique
        n += walk(v.at(i), depth + 1);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PlistResult r = engine::Plist::parse(text);
    if (r.ok) {
        volatile size_t sink = walk(r.value, 1);
        (void)sink;
    } else {
        size_t lines = 1;
        for (char c : text) lines += c == '\n';
        if (r.line < 1 || size_t(r.line) > lines || r.message.empty()) __builtin_trap();
    }
    return 0;
}
