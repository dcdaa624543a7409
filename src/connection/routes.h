#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "connection/wire/codec.h"
#include "records/game_msg.h"

namespace ostrevan {

// Which handler owns each command number. Every feature lists its own:
//
//     void AddFriendRoutes(Routes& routes) {
//         using enum GAME_MSG;
//         routes.Add(GAMECMD_APPLY_FRIEND, &FriendManager::AddFriendRst);
//         routes.Add(GAMECMD_NEW_FRIEND_APPLY, [] { ... });
//     }
//
// A handler takes what it wants of the payload: nothing, the bytes (ByteView), or a record or WireList, in which case
// a payload that cannot be read whole never reaches it.
class Routes {
public:
    struct WindowOperation {
        const char* path;
        const char* operation;
    };

    // A member of a manager, reached through instance(), or of a window, which gets the reply only while it is open.
    // Name the Target when the member is inherited: Add<ChampionManager>(number, &ChampionManager::GetStatusRst).
    template <class Target = void, class Owner, class... Reply>
    void Add(GAME_MSG number, void (Owner::*handler)(Reply...)) {
        using Class = std::conditional_t<std::is_void_v<Target>, Owner, Target>;
        AddReading<std::remove_cvref_t<Reply>...>(number, [handler](const auto&... reply) {
            if (Class* target = Reach<Class>()) (target->*handler)(reply...);
        });
    }

    // A plain function, a static member, or a lambda without captures.
    template <class... Reply>
    void Add(GAME_MSG number, void (*handler)(Reply...)) {
        AddReading<std::remove_cvref_t<Reply>...>(number, handler);
    }
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void Add(GAME_MSG number, Lambda handler) { Add(number, +handler); }

    // Operations that take the ByteView, called by name on those of the windows that are open.
    void AddByPath(GAME_MSG number, std::vector<WindowOperation> targets);

    // A number without a route does nothing.
    void Run(GAME_MSG number, ByteView payload) const;
    bool Has(GAME_MSG number) const { return handlers_.contains(number); }

private:
    using Handler = std::function<void(ByteView)>;

    template <class Class>
    static Class* Reach() {
        if constexpr (requires { Class::kPath; }) {
            return Class::Find();
        } else {
            return &Class::instance();
        }
    }

    template <class... Reply, class Use>
    void AddReading(GAME_MSG number, Use use) {
        Insert(number, [use]([[maybe_unused]] ByteView payload) {
            if constexpr (sizeof...(Reply) == 0) {
                use();
            } else if constexpr ((std::is_same_v<Reply, ByteView> && ...)) {
                use(payload);
            } else if (const auto reply = DataConvert::ByteToStruct<Reply...>(payload)) {
                use(*reply);
            }
        });
    }

    // A number added twice is an error.
    void Insert(GAME_MSG number, Handler handler);

    std::map<GAME_MSG, Handler> handlers_;
};

}  // namespace ostrevan
