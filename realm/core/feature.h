#pragma once

// All that a feature's file needs. docs/realm.md shows how one is written.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "realm/core/deeds.h"
#include "realm/core/message.h"
#include "realm/core/realm.h"

namespace ostrevan::realm {

// What came of a request.
struct Outcome {
    bool readable = true;
    std::optional<Bytes> reply;     // without its head
    std::optional<size_t> read;     // the bytes of a request that its record took; any more were ignored
    std::optional<Bytes> kept;      // the request as its handler cut it to what the realm keeps of it
    std::optional<int32_t> result;  // the reply's result code, for a reply that has one
};

// One function of a feature. Its signature says when it is called.
class Hook {
public:
    // Answers the request's own command number.
    template <class Reply, class Request>
    requires requires(Request request) { request.nGameCmd2; }
    Hook(Reply (*handler)(Lord&, const Request&)) : Hook(Request{}.nGameCmd2, handler) {}

    // Answers `number`, for a record that travels under several.
    template <class Reply, class Request>
    Hook(GAME_MSG number, Reply (*handler)(Lord&, const Request&))
        : command(number), answer([handler](Lord& lord, ByteView record) {
              size_t read = 0;
              const auto request = DataConvert::ByteToStruct<Request>(record, read);
              if (!request) return Outcome{.readable = false};
              Outcome outcome = Call(handler, lord, *request);
              outcome.read = read;
              return outcome;
          }) {}

    // The same, for a handler that first cuts its request to what the realm keeps of it (a text to the longest that
    // it keeps), so that the journal keeps no more. Cutting it again must change nothing.
    template <class Reply, class Request>
    requires requires(Request request) { request.nGameCmd2; }
    Hook(Reply (*handler)(Lord&, Request&)) : Hook(Request{}.nGameCmd2, handler) {}

    template <class Reply, class Request>
    Hook(GAME_MSG number, Reply (*handler)(Lord&, Request&))
        : command(number), answer([handler](Lord& lord, ByteView record) {
              size_t read = 0;
              auto request = DataConvert::ByteToStruct<Request>(record, read);
              if (!request) return Outcome{.readable = false};
              Outcome outcome = Call(handler, lord, *request);
              outcome.read = read;
              outcome.kept = Encode(*request);
              return outcome;
          }) {}

    // Listens for a deed.
    template <class Deed>
    requires(!requires(Deed deed) { deed.nGameCmd2; }) Hook(void (*listener)(Lord&, const Deed&))
        : deed_type(KeyOf<Deed>()),
          listen([listener](Lord& lord, const void* deed) { listener(lord, *static_cast<const Deed*>(deed)); }) {}

    // Runs when the realm is founded, after the seeded lords have been Created.
    Hook(void (*on_start)(Realm&)) : start(on_start) {}

    GAME_MSG command{};
    std::function<Outcome(Lord&, ByteView)> answer;
    TypeKey deed_type = nullptr;
    std::function<void(Lord&, const void*)> listen;
    void (*start)(Realm&) = nullptr;

private:
    template <class Reply, class Request, class Given>
    static Outcome Call(Reply (*handler)(Lord&, Given&), Lord& lord, Request& request) {
        if constexpr (std::is_void_v<Reply>) {
            handler(lord, request);
            return {};
        } else if constexpr (requires(Reply reply) { reply.has_value(); }) {
            const Reply reply = handler(lord, request);
            return reply ? Outcome{.reply = Encode(*reply), .result = ResultOf(*reply)} : Outcome{};
        } else {
            const Reply reply = handler(lord, request);
            return {.reply = Encode(reply), .result = ResultOf(reply)};
        }
    }

    template <class Reply>
    static std::optional<int32_t> ResultOf(const Reply& reply) {
        if constexpr (requires { reply.nRst1; }) {
            return static_cast<int32_t>(reply.nRst1);
        } else if constexpr (requires { reply.head.nRst1; }) {
            return static_cast<int32_t>(reply.head.nRst1);
        } else {
            return std::nullopt;
        }
    }
};

// A constant of this type adds its hooks to every realm. Features are called in the order of their names.
class Feature {
public:
    Feature(std::string_view name, const std::vector<Hook>& hooks);

    // Null when no feature answers that number.
    static const Hook* HandlerOf(GAME_MSG command);
    static void Announce(Lord& lord, TypeKey deed_type, const void* deed);
    static void StartAll(Realm& realm);
};

}  // namespace ostrevan::realm
