#pragma once

#include <optional>

#include "engine/camera.h"
#include "foundation/scene_manager.h"

namespace ostrevan {

// What the city and the farm share: a map that the player pans and zooms, shown while it is the current view, and the
// guide's arrow on it. Its object stays active, so that it can always be called by name.
class MapView : public Component {
protected:
    // How much of the map the screen shows: at 2, twice as much each way as at 1.
    struct CameraSizes {
        float normal;
        float max;
        float min;
    };

    explicit MapView(SCENE_TYPE view) : view_(view) {}

    // `place` is where the map's centre starts, from the middle of the screen.
    void SetUp(const CameraSizes& sizes, Vec2 place);
    // Once what stands on the map has its names and the screen's controls their places: moves the first view, unless
    // the player has moved it already, to the nearest place where every name stands clear of the controls.
    Routine SettleFirstView();
    void ResetZoom();
    // The places that the map's centre can take: at `min` the screen shows the map's top right corner.
    Rect Reach() const;
    // Until it is there, or the player takes hold of it. With a `target`, it comes to rest near `place`, where the
    // target stands well in view and no name on the map lies under a control of the screen.
    void Glide(Vec2 place, float speed, Object* target = nullptr) {
        StartRoutine("Glide", Gliding(place, speed, target));
    }
    // How far from a target the names of its neighbours are, in units of the screen.
    static constexpr float kNeighbourhood = 120;
    // The place nearest `place` from which `target` stands away from the edges of the screen, and every name that the
    // screen shows whole and clear of the controls of the main screen that take taps; where there is none, the one
    // that leaves the fewest of the target's own names under them or off the screen, then of its neighbours', then of
    // the others.
    Vec2 ClearOfControls(Vec2 place, const Object* target) const;

    // Where the guide's arrow on the map is drawn, over all the room it bobs through, while it shows.
    std::optional<Rect> ArrowArea() const;

    static void ShowArrow(Object& arrow, Vec3 place);
    static void ParkArrow(Object& arrow);

    WIDGET(Object, MainCityBg);
    WIDGET(Object, city_prompt_arrow);

    void OnLateFrame() override;
    // Shows the camera while this view is the current one, and keeps the names there clear of the controls. True
    // when it changed anything.
    bool KeepNamesClear();

private:
    Routine Gliding(Vec2 place, float speed, Handle<Object> target);

    SCENE_TYPE view_;
    std::optional<Vec2> first_view_;
    float normal_camerasize = 1;

    WIDGET(Camera, mycamera);
};

}  // namespace ostrevan
