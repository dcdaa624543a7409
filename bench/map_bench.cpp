#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <stdexcept>

#include "app/desktop.h"
#include "engine/camera.h"
#include "engine/layout.h"
#include "realm/core/feature.h"
#include "tables/table_store.h"
#include "world/map/tiled_storge.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

// The world map at 1280x720, drawn in software, with a realm that answers in the next frame.
struct Atlas {
    Atlas() {
        const auto folder = std::filesystem::path(assets.Locate("settings.conf").value()).parent_path();
        if (const auto error = CommonMB::InitialMB(PackagedTables(folder))) throw std::runtime_error(*error);
        realm::Lord& lord = world.emplace(0).CreateLord("Surveyor", 1, realm::Origin::kNew);
        const auto ask = [this, &lord](const CTS_GAMECMD_BROWSE_WORLD_T& request) {
            const realm::Hook* browse = realm::Feature::HandlerOf(request.nGameCmd2);
            replies.push_back(*browse->answer(lord, realm::Encode(request)).reply);
            return true;
        };
        TiledStorgeCacheData::instance().source = {[] { return true; }, ask};
        Object* scene = LoadLayout("Scenes/Tiled", "Tiled");
        scene->MoveTo({});
        camera = scene->FindInside("camera")->Get<Camera>();
        Frame();
    }

    void Finger(InputEvent::Kind kind, Vec2 pixel) { stage.HandleInput({.kind = kind, .pixel = pixel}); }

    void Frame() {
        for (const Bytes& reply : std::exchange(replies, {}))
            TiledStorgeCacheData::instance().ProcessMapCacheCity(reply);
        stage.Frame(kFrameSeconds);
        screen->Present(stage.Paint());
        screen->Draw();
    }

    // Corner to corner, a tile a frame, loading every block on the way.
    void Cross() {
        for (int32_t step = 0; step < kWorldTiles; ++step) {
            camera->LookAt(TiledStorge::PlaceOf(step, step));
            Frame();
        }
    }

    Assets assets;
    Desktop desktop{assets, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data"};
    std::unique_ptr<platform::OffscreenScreen> screen = platform::OffscreenScreen::Create(assets, 1280, 720);
    Stage stage{*screen};
    std::optional<realm::Realm> world;
    std::vector<Bytes> replies;
    Camera* camera = nullptr;
};

// The finger circles over the crowded heartland, so that rows and columns keep wrapping. The budget is 8 ms.
void DragTheMap(benchmark::State& state) {
    constexpr Vec2 kMiddle{640, 360};
    constexpr float kRadius = 340;
    constexpr float kTurnPerFrame = 0.06f;
    Atlas atlas;
    TiledStorgeCacheData::instance().GPSSetLocation(realm::kHeartland.x, realm::kHeartland.y);
    atlas.Frame();
    atlas.Frame();
    atlas.Finger(InputEvent::Kind::kDown, kMiddle);
    float angle = 0;
    for ([[maybe_unused]] const auto round : state) {
        angle += kTurnPerFrame;
        atlas.Finger(InputEvent::Kind::kMove, kMiddle + Vec2{std::cos(angle), std::sin(angle)} * kRadius);
        atlas.Frame();
    }
}
BENCHMARK(DragTheMap)->Unit(benchmark::kMillisecond);

// Once the first crossing has filled the caches, further ones may add only a few pictures to the heap.
void CrossTheWorld(benchmark::State& state) {
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    Atlas atlas;
    atlas.Cross();
    const double before = heap();
    for ([[maybe_unused]] const auto round : state) atlas.Cross();
    state.counters["heap_growth"] = heap() - before;
    state.counters["blocks"] = static_cast<double>(TiledStorgeCacheData::instance().UnitCount());
}
BENCHMARK(CrossTheWorld)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrevan
