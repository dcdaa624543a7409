/*
 * Keeps a pointer to the services in force; scopes nest, each restoring the outer one, so they
 * must end in reverse order.
 */
#include "engine/services/services.h"

#include <cassert>
#include <utility>

namespace ostrevan {
namespace {

PlatformServices* current = nullptr;

}  // namespace

PlatformServices& Services() {
    assert(current && "no ServicesScope is alive");
    return *current;
}

ServicesScope::ServicesScope(const PlatformServices& services)
    : services_(services), outer_(std::exchange(current, &services_)) {}

ServicesScope::~ServicesScope() { current = outer_; }

}  // namespace ostrevan
