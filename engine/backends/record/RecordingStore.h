#pragma once
// Puts `store flush` in the call log for every flush of the wrapped store, and passes every
// call on. Only the game's flushes go through it; a host writes to the wrapped store itself.
#include "engine/backends/record/CallLog.h"
#include "engine/services/ForwardingStore.h"

namespace engine {

class RecordingStore : public ForwardingStore {
public:
    RecordingStore(Store& inner, CallLog& log) : ForwardingStore(inner), log_(log) {}
    void flush() override {
        log_.add("store flush");
        ForwardingStore::flush();
    }

private:
    CallLog& log_;
};

}  // namespace engine
