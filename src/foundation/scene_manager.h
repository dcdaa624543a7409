#pragma once

#include <cstdint>
#include <string_view>

#include "engine/singleton.h"
#include "engine/ui/sprite.h"

namespace ostrevan {

enum class SCENE_TYPE : int32_t { MAIN_CITY = 1, FARM_CITY = 2, WORLD_MAP = 3 };

// The tile on which the world map is to open; the map takes it when it starts.
struct GlobeMapLocation {
    static inline bool byFastLocation = false;
    static inline int32_t PosX = 0;
    static inline int32_t PosY = 0;
};

// Switches the main scene between the city, the farm and the world map, and runs what follows a fresh login.
class SceneManager : public Singleton<SceneManager> {
public:
    // What carries the first tag belongs to the city and the farm; the second, to the world map.
    static constexpr std::string_view kHomeTag = "UnGlobal";
    static constexpr std::string_view kWorldTag = "Global";
    static void SetObjVisibleByTag(std::string_view tag, bool visible);

    // On to the next of the three views.
    void SwitchScene();
    void BackToMainCity();
    void OpenFarmMap();
    void OpenWorldMap();
    void QuitWorldMap();

    void OpenGlobalMapLocation(int32_t x, int32_t y);
    // These two move the world map without showing it.
    void LocateMe();
    void InitialWorldMap();

    // The city and the farm show themselves by this.
    static inline SCENE_TYPE now_scene = SCENE_TYPE::MAIN_CITY;
    // The root of the scene "Tiled", once that has started.
    static inline Handle<Object> world_map_obj;

private:
    OPERATIONS(SwitchScene, LocateMe, OpenFavoriteWin, SearchInMap, LoginOver);
    WIDGET(Sprite, switch_scene_btn);

    void OnStart() override;
    void OnLateFrame() override;

    void OpenFavoriteWin();
    void SearchInMap();
    void LoginOver() { login_over_due_ = true; }
    void RunLoginOver();
    void CheckEvent();
    void InviteToRegister();

    void Enter(SCENE_TYPE view, std::string_view button_sprite);
    void LoadWorldMapAt(int32_t x, int32_t y);
    Routine WorldMap_LoadScene();

    bool login_over_due_ = false;
    bool world_map_requested_ = false;
    bool check_register = false;
};

}  // namespace ostrevan
