#pragma once
// Hardware keys; the Android back key is Key::Back (Escape and Backspace on the desktop).
#include <functional>

namespace engine {

enum class Key { Back, Menu, Other };

struct KeyListener {
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
};

}  // namespace engine
