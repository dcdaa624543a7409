#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

#include "app/desktop.h"
#include "city/building_manager.h"
#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/layout/layout_files.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "tables/city_tables.h"
#include "tables/table_store.h"
#include "troops/battle/battle_scene.h"

namespace ostrevan {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

std::string Repeated(int count, std::string_view pattern) {
    std::string xml;
    for (int i = 0; i < count; ++i) xml += fmt::format(fmt::runtime(pattern), i, i % 10 * 56 - 252, i / 10 * 70 - 105);
    return xml;
}

// A busy scene at 1280x720, drawn in software, and a list window to open over it.
struct Studio {
    explicit Studio(std::string_view frame) : window_path(fmt::format("Bench/{}", frame)) {
        DefineLayout("Scenes/bench", R"(<scene z="10"><sprite name="title_backdrop"/>)" +
                                         Repeated(40, R"(<sprite name="foodicon" size="60" x="{1}" y="{2}"/>)") +
                                         "</scene>");
        DefineLayout("Prefab/" + window_path,
                     fmt::format(R"(<window frame="{}" title="Rankings" h="280"><scroll>{}</scroll></window>)", frame,
                                 Repeated(20, R"(<row style="row"><sprite name="junzhu1" size="32"/>
                                     <label style="name" grow="1" text="Lord number {0}"/>
                                     <label style="value" text="1,234,{0}"/><button text="Visit"/></row>)")));
        scene = LoadLayout("Scenes/bench", "bench");
    }

    Object& OpenWindow() { return *ZelCmn::GetObjFromPrefab(window_path); }

    void Frame() {
        stage.Frame(kFrameSeconds);
        screen->Present(stage.Paint());
        screen->Draw();
    }

    std::string window_path;
    Assets assets;
    Desktop desktop{assets, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-data"};
    std::unique_ptr<platform::OffscreenScreen> screen = platform::OffscreenScreen::Create(assets, 1280, 720);
    Stage stage{*screen};
    Object* scene = nullptr;
};

// From the call to the first picture, with the art cached. The budget is 8 ms.
void OpenAWindow(benchmark::State& state) {
    Studio studio("full");
    Object* window = &studio.OpenWindow();
    studio.Frame();
    for ([[maybe_unused]] const auto round : state) {
        state.PauseTiming();
        window->Destroy();
        studio.Frame();
        state.ResumeTiming();
        window = &studio.OpenWindow();
        studio.Frame();
    }
}
BENCHMARK(OpenAWindow)->Unit(benchmark::kMillisecond);

// The scene and the window both move, so that every pixel has to be drawn again. The budget is 8 ms.
void DrawAWholeFrame(benchmark::State& state, std::string_view frame) {
    Studio studio(frame);
    Object& window = studio.OpenWindow();
    studio.Frame();
    for ([[maybe_unused]] const auto round : state) {
        studio.scene->position.x = window.position.x = 1 - window.position.x;
        studio.Frame();
    }
}
BENCHMARK_CAPTURE(DrawAWholeFrame, full_window, "full")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawAWholeFrame, popup, "popup")->Unit(benchmark::kMillisecond);

// Every building and mint of the city, under its menu, while the player drags it. The budget is 8 ms.
void PanTheCity(benchmark::State& state) {
    Studio studio("full");
    const std::filesystem::path settings = studio.assets.Locate("settings.conf").value();
    if (CommonMB::InitialMB(PackagedTables(settings.parent_path()))) return state.SkipWithError("no tables");
    studio.scene->Destroy();
    Object& home = *LoadLayout("Prefab/City/Home", "BuildingManager");
    BuildingList city;
    for (const auto& [sort, levels] : CommonMB::BuildingInfo_Map) {
        const BuildingInfo& first = levels.begin()->second;
        for (uint32_t id = first.BeginID; id <= first.EndID; ++id)
            city.units.push_back({id, static_cast<uint32_t>(sort), 25});
    }
    BuildingManager::instance().ProcessBuidingList(city);
    studio.Frame();
    ZelCmn::SendMessage(PrefabName::PopWarnWin, "DismissPanel");  // there is no server
    studio.Frame();

    Camera& camera = *home.FindInside("mycamera")->Get<Camera>();
    int frame = 0;
    for ([[maybe_unused]] const auto round : state) {
        camera.LookAt({static_cast<float>(frame++ % 100) * 2.3f - 120, 0});
        studio.Frame();
    }
}
BENCHMARK(PanTheCity)->Unit(benchmark::kMillisecond);

// A still screen runs 25 frames a second, so 3% of a core is 1.2 ms for each.
void RunAStillFrame(benchmark::State& state) {
    Studio studio("full");
    studio.OpenWindow();
    studio.Frame();
    for ([[maybe_unused]] const auto round : state) studio.Frame();
}
BENCHMARK(RunAStillFrame)->Unit(benchmark::kMillisecond);

// Twelve blocks of nine figures who cannot kill each other. The budget is 8 ms.
void DrawAReplayFrame(benchmark::State& state) {
    Studio studio("full");
    studio.scene->Hide();
    CombatData combat;
    for (uint32_t cell = 0; cell < 6; ++cell)
        combat.AttackArmyArray.push_back({cell / 3, cell % 3, 1 + cell % 4, 7, 1, 1e9f, 500});
    combat.DefenderArmyArray = combat.AttackArmyArray;
    BattleScene::OpenWindow()->StartBattleWithLog(combat);
    studio.Frame();
    for ([[maybe_unused]] const auto round : state) studio.Frame();
}
BENCHMARK(DrawAReplayFrame)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
}  // namespace ostrevan
