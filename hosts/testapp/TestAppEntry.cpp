// The application of executables built with the test scene.
#include "hosts/CreateApplication.h"
#include "hosts/testapp/TestApp.h"

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<TestApp>();
}
