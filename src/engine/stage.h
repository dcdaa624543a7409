#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/painter.h"
#include "engine/pointer_router.h"
#include "engine/routine_runner.h"
#include "engine/services/screen.h"
#include "engine/signal.h"

namespace ostrevan {

// Owns the scene and runs its frames. There is one at a time; game code needs only objects and components.
class Stage {
public:
    struct SceneLoad {
        std::string name;
        bool additive = false;
    };

    explicit Stage(Screen& screen);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current();

    void HandleInput(const InputEvent& event);
    // Starts, frames, routines, late frames; then scene loads, the freeing of what was destroyed, and `settling`.
    void Frame(float seconds);
    // The whole picture, painted from the scene as it stands; it lasts until the next paint.
    const DrawList& Paint();
    // The same picture for a loop in which nothing but input touches the scene between frames, such as the desktop's:
    // where the frames since the last picture changed only the look of objects that they named, only those objects'
    // subtrees are painted again.
    const DrawList& Repaint();
    bool quitting() const { return quitting_; }

    // A motion that the eye follows, such as a window sliding in or a list coasting, says so in each of its frames.
    // Without one, frames may come less often: what merely repeats, a pulse, a clip or a cloud drifting by, looks the
    // same at a lower rate.
    void WantEveryFrame() { every_frame_wanted_ = true; }
    // In the last frame.
    bool every_frame_wanted() const { return every_frame_wanted_; }

    // Whether the last frame may have changed the picture: input came in before it, or some code of the game ran in it
    // (a routine went on, a component started or took a step, a scene was loaded, an object was shown, hidden, moved
    // to another parent or destroyed), or the screen changed its size. A step or a routine that changed nothing may say
    // so (Component::ChangedNothing, Routine::ChangedNothing); one that does not is taken to have changed something,
    // so a piece that forgets costs a picture, never a stale one.
    bool picture_changed() const { return changed_; }
    // Neither the last frame nor this one so far has moved, sized, shown or hidden anything or set a text: what
    // changed, if anything, was only how things look (Component::ChangedOnlyTheLook). What is laid out against the
    // scene, such as names kept clear of the controls, is as it was.
    bool Still() const { return !moved_ && !last_moved_; }

    Screen& screen() const { return screen_; }
    const std::vector<Object*>& roots() const { return roots_; }
    PointerRouter& input() { return input_; }
    RoutineRunner& routines() { return routines_; }
    const std::string& scene() const { return scene_; }
    void QueueScene(SceneLoad load) { scene_loads_.push_back(std::move(load)); }

    // The last step of a frame, when the game has had its say: the time to lay widgets out.
    Signal<> settling;

private:
    friend class Component;
    friend class Object;
    using Components = std::vector<Handle<Component>>;

    void Enrol(Component& component);
    void LookChanged(std::initializer_list<Object*> changed);
    void FreeAtFrameEnd(Object* object) { doomed_.push_back(object); }
    void StartComponents();
    void RunEach(Components& components, void (Component::*step)(), bool Component::*wanted);
    void LoadQueuedScenes();
    void FreeDoomed();
    static void AnnounceDestruction(const Object& object);
    std::vector<Component*> AllComponents() const;
    void Changed() {
        changed_ = moved_ = true;
        ChangedMore();
    }
    // Something changed that the stage cannot place: the next picture is made whole.
    void ChangedMore() {
        whole_ = true;
        looked_.clear();
    }

    Screen& screen_;
    std::vector<Object*> roots_;   // owned
    std::vector<Object*> doomed_;  // owned
    Components unstarted_;
    size_t unstarted_seen_ = 0;
    uint64_t rearrangements_seen_ = 0;
    Components framed_;
    Components late_framed_;
    RoutineRunner routines_;
    PointerRouter input_;
    std::string scene_;
    std::vector<SceneLoad> scene_loads_;
    bool paused_ = false;
    bool quitting_ = false;
    bool every_frame_wanted_ = false;
    bool changed_ = true;
    bool last_changed_ = true;
    bool input_since_frame_ = false;
    uint64_t rearrangements_framed_ = 0;
    bool step_changed_nothing_ = false;
    bool moved_ = true;
    bool last_moved_ = true;
    bool step_changed_only_the_look_ = false;
    bool step_named_ = false;             // the objects whose look the step changed
    bool step_unnamed_ = false;           // or said it changed the look somewhere
    std::vector<Handle<Object>> looked_;  // since the last picture
    bool whole_ = true;
    bool framed_since_painted_ = false;
    Painter::Sketch sketch_;
    std::vector<Object*> sketched_roots_;
    Vec2 sketched_size_;
    Vec2 screen_size_;
};

}  // namespace ostrevan
