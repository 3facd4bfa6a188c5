/*
 * Keeps a pointer to the application made last; a destructor clears it only if it still points to
 * that object.
 */
#include "engine/Application.h"

namespace engine {
namespace {
Application* s_current = nullptr;
}

Application::Application() {
    s_current = this;
}

Application::~Application() {
    if (s_current == this) s_current = nullptr;
}

Application* Application::current() {
    return s_current;
}

}  // namespace engine
