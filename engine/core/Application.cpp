/*
 * Keeps a pointer to the application constructed last, and clears it when that same object is
 * destroyed.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}

Application::Application() {
    g_current = this;
}

Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

}  // namespace engine
