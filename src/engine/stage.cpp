/*
 * Runs the scene frame by frame and records how much of the picture is out of date. HandleInput
 * takes events between frames; Frame then starts components, steps them and the routines, loads
 * scenes and frees destroyed objects. Meanwhile changed_ notes that the picture may differ, moved_
 * that the arrangement may, and whole_ that looked_ cannot name all that changed. Repaint uses the
 * last two to redraw only the named objects or falls back on Paint, and either way the record
 * starts afresh.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/clock.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/painter.h"

namespace ostrevan {
namespace {

Stage* current_stage = nullptr;

// Beyond this many named since the last picture, the whole is painted: frames may run long unpainted.
constexpr size_t kMostLooksNamed = 256;

void CollectComponents(const std::vector<Object*>& objects, std::vector<Component*>& found) {
    for (const Object* object : objects) {
        found.insert(found.end(), object->components().begin(), object->components().end());
        CollectComponents(object->children(), found);
    }
}

}  // namespace

Stage::Stage(Screen& screen) : screen_(screen) { current_stage = this; }

Stage::~Stage() {
    // A component's farewell may bring a manager back, so go on until nothing is left.
    do {
        while (!roots_.empty()) roots_.back()->Destroy();
        FreeDoomed();
    } while (!roots_.empty());
    // Cleared last, since farewells may still call Current().
    current_stage = nullptr;
}

Stage& Stage::Current() {
    if (current_stage) return *current_stage;
    LogError("the scene was used with no stage");
    std::abort();
}

void Stage::HandleInput(const InputEvent& event) {
    using enum InputEvent::Kind;
    input_since_frame_ = true;
    if (event.kind == kQuit) {
        // OnQuit goes out once: a second kQuit stops here, just as a kPause while already paused
        // stops below.
        if (std::exchange(quitting_, true)) return;
        for (Component* each : AllComponents()) each->OnQuit();
    } else if (event.kind == kPause || event.kind == kResume) {
        const bool paused = event.kind == kPause;
        if (std::exchange(paused_, paused) == paused) return;
        for (Component* each : AllComponents()) each->OnPause(paused);
    } else {
        input_.Route(event);
    }
}

void Stage::Frame(float seconds) {
    every_frame_wanted_ = false;
    framed_since_painted_ = true;
    if (input_since_frame_) ChangedMore();
    // What came in since the last frame counts for this one.
    last_changed_ = std::exchange(changed_, input_since_frame_);
    // The inner exchange clears the input flag, so this must follow the line above, which still
    // reads it. With input both marks start the frame as true, without it as false.
    last_moved_ = std::exchange(moved_, std::exchange(input_since_frame_, false));
    Clock::AdvanceFrame(seconds);
    if (const Vec2 size = screen_.PixelSize(); size != screen_size_) {
        screen_size_ = size;
        Changed();
    }
    StartComponents();
    RunEach(framed_, &Component::OnFrame, &Component::wants_frames_);
    const uint64_t moves = Routine::Moves();
    if (routines_.StepAll()) {
        changed_ = true;
        ChangedMore();
    }
    if (Routine::Moves() != moves) moved_ = true;
    RunEach(late_framed_, &Component::OnLateFrame, &Component::wants_late_frames_);
    // Asked before the two calls below, since they empty these lists.
    if (!scene_loads_.empty() || !doomed_.empty()) Changed();
    LoadQueuedScenes();
    FreeDoomed();
    settling();
    // Also what was shown, hidden or moved between frames.
    if (const uint64_t rearrangements = Object::Rearrangements();
        std::exchange(rearrangements_framed_, rearrangements) != rearrangements) {
        Changed();
    }
    if (moved_) input_.Look();
}

const DrawList& Stage::Paint() {
    const View view(screen_.PixelSize());
    Painter::PaintScene(roots_, view, sketch_);
    // Kept so that Repaint can tell when the roots, their order or the window size no longer match
    // the sketch.
    sketched_roots_ = roots_;
    sketched_size_ = view.pixels;
    whole_ = framed_since_painted_ = false;
    looked_.clear();
    return sketch_.picture();
}

const DrawList& Stage::Repaint() {
    const View view(screen_.PixelSize());
    std::vector<const Object*> changed;
    // An object that has died since it was named gives null here, and its old place cannot be
    // repainted through it, so the whole picture is made.
    for (const Handle<Object>& each : looked_) changed.push_back(each.get());
    const bool whole = whole_ || !framed_since_painted_ || sketched_roots_ != roots_ || sketched_size_ != view.pixels ||
                       std::ranges::find(changed, nullptr) != changed.end();
    if (whole || !Painter::Repaint(changed, view, sketch_)) return Paint();
    framed_since_painted_ = false;
    looked_.clear();
    return sketch_.picture();
}

void Stage::LookChanged(std::initializer_list<Object*> changed) {
    step_changed_only_the_look_ = true;
    for (Object* object : changed) {
        // A null object or an empty list means that the caller cannot say where the look changed;
        // RunEach then asks for a whole picture.
        if (!object) step_unnamed_ = true;
    }
    if (changed.size() == 0) step_unnamed_ = true;
    if (step_unnamed_ || whole_) return;
    step_named_ = true;
    looked_.insert(looked_.end(), changed.begin(), changed.end());
    if (looked_.size() > kMostLooksNamed) ChangedMore();
}

void Stage::Enrol(Component& component) { unstarted_.emplace_back(&component); }

void Stage::StartComponents() {
    // What could not start in the last frame cannot now, unless something came into the scene or was added.
    const uint64_t rearrangements = Object::Rearrangements();
    if (unstarted_.size() == unstarted_seen_ && rearrangements == rearrangements_seen_) return;
    // By index: a start may create components, and those start in this frame too.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        if (!component || !component->object().ActiveInScene()) continue;
        // Only emptied here and swept out after the loop, since erasing now would shift the
        // indices.
        unstarted_[i] = nullptr;
        Changed();
        framed_.emplace_back(component);
        late_framed_.emplace_back(component);
        component->OnStart();
    }
    std::erase_if(unstarted_, [](const HandleBase& each) { return !each; });
    unstarted_seen_ = unstarted_.size();
    // The count from before the loop is kept, so a rearrangement made by a start brings another
    // scan in the next frame.
    rearrangements_seen_ = rearrangements;
}

void Stage::RunEach(Components& components, void (Component::*step)(), bool Component::*wanted) {
    // A step may create components without upsetting this loop: Enrol puts them into unstarted_,
    // not into the list being walked.
    for (const Handle<Component>& each : components) {
        if (!each || !each->object().ActiveInScene()) continue;
        // A step that reports nothing leaves all four false and counts as a change, a move and a
        // whole picture. One that only named objects through LookChanged sets just changed_.
        step_changed_nothing_ = step_changed_only_the_look_ = step_named_ = step_unnamed_ = false;
        (each.get()->*step)();
        if (!std::exchange(step_changed_nothing_, false)) {
            changed_ = true;
            if (!std::exchange(step_changed_only_the_look_, false)) moved_ = true;
            if (!step_named_ || step_unnamed_) ChangedMore();
        }
    }
    // Most components are widgets with nothing to do, which the default step has just said.
    std::erase_if(components, [wanted](const Handle<Component>& each) { return !each || !(each.get()->*wanted); });
}

void Stage::LoadQueuedScenes() {
    // The queue is taken over first, so a scene queued while these load waits for the next frame.
    for (const SceneLoad& load : std::exchange(scene_loads_, {})) {
        if (!load.additive) {
            for (Object* root : std::vector(roots_)) {
                if (!root->survivor()) root->Destroy();
            }
            // The old scene's objects are gone before the new layout creates its own.
            FreeDoomed();
            scene_ = load.name;
        }
        LoadLayout("Scenes/" + load.name, load.name);
    }
}

void Stage::FreeDoomed() {
    std::vector<Object*> announced;
    while (!doomed_.empty()) {
        // OnDestroyed may doom further objects, so go round until none is added. Nothing is
        // deleted before the last announcement, so a farewell can still reach other objects of the
        // batch.
        for (Object* object : std::exchange(doomed_, {})) {
            AnnounceDestruction(*object);
            announced.push_back(object);
        }
    }
    routines_.Sweep();
    for (Object* object : announced) delete object;
}

void Stage::AnnounceDestruction(const Object& object) {
    for (Component* component : std::vector(object.components())) component->OnDestroyed();
    for (const Object* child : std::vector(object.children())) AnnounceDestruction(*child);
}

std::vector<Component*> Stage::AllComponents() const {
    std::vector<Component*> found;
    CollectComponents(roots_, found);
    return found;
}

}  // namespace ostrevan
