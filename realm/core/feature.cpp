/*
 * Collects the hooks of all features and routes work to them: a request to the one handler of its
 * command, a deed to its listeners, and the founding of a realm to the start hooks. Constructing a
 * Feature fills the registry, and the first lookup builds an index over it.
 */
#include "realm/core/feature.h"

#include <map>

#include "engine/log.h"

namespace ostrevan::realm {
namespace {

// Sorted by name, because the order in which files are linked must not change what a journal replays to.
std::multimap<std::string_view, Hook>& AllHooks() {
    static std::multimap<std::string_view, Hook> hooks;
    return hooks;
}

struct HookIndex {
    HookIndex() {
        for (const auto& [feature, hook] : AllHooks()) {
            if (hook.listen) listeners.emplace(hook.deed_type, &hook);
            if (hook.answer && !handlers.emplace(hook.command, &hook).second) {
                LogError("realm: \"{}\" is not the only feature to answer {}", feature, static_cast<int>(hook.command));
            }
        }
    }

    std::map<GAME_MSG, const Hook*> handlers;
    std::multimap<TypeKey, const Hook*> listeners;
};

const HookIndex& Index() {
    // Built once, on the first lookup, so hooks registered after that would not be found here. The
    // stored pointers stay good because a multimap does not move its elements.
    static const HookIndex index;
    return index;
}

}  // namespace

Feature::Feature(std::string_view name, const std::vector<Hook>& hooks) {
    for (const Hook& hook : hooks) AllHooks().emplace(name, hook);
}

const Hook* Feature::HandlerOf(GAME_MSG command) {
    const auto found = Index().handlers.find(command);
    return found == Index().handlers.end() ? nullptr : found->second;
}

void Feature::Announce(Lord& lord, TypeKey deed_type, const void* deed) {
    const auto [first, last] = Index().listeners.equal_range(deed_type);
    for (auto listener = first; listener != last; ++listener) listener->second->listen(lord, deed);
}

void Feature::StartAll(Realm& realm) {
    for (const auto& [feature, hook] : AllHooks()) {
        if (hook.start) hook.start(realm);
    }
}

}  // namespace ostrevan::realm
