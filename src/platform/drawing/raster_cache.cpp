/*
 * Stores rasters by subject name and measures age in frames. Find, Nearest and Add stamp a raster
 * with the current frame. EndFrame has to close each frame: over budget, it evicts by those
 * stamps, then advances the counter on which the repeat test in Find depends.
 */
#include "platform/drawing/raster_cache.h"

#include <algorithm>
#include <map>

namespace ostrevan::platform {
namespace {

constexpr float kMostEnlargement = 1.4f;
constexpr float kMostReduction = 0.2f;
constexpr size_t kBytesOfBookkeeping = 512;
// A zoom asks for new shapes on every frame, a pulse for the same few again and again.
constexpr uint64_t kFramesRemembered = 90;
constexpr size_t kFewShapes = 24;

size_t Bytes(const Raster& raster) {
    return static_cast<size_t>(raster.size.x * raster.size.y) * sizeof(uint32_t) + kBytesOfBookkeeping;
}

bool CanStandIn(const Shape& have, const Shape& wanted) {
    const float zoom = wanted.scale / have.scale;
    const float distortion = (have.size * zoom - wanted.size).Length();
    // From scale 1, a raster of 100 by 40 can serve 130 by 52 at 1.3 with no distortion, but not
    // 150 by 60 at 1.5.
    return zoom >= kMostReduction && zoom <= kMostEnlargement && distortion <= 2 + wanted.size.Length() / 50;
}

}  // namespace

const Raster* RasterCache::Find(const std::string& name, const Shape& shape, bool exactly) {
    const auto found = subjects_.find(name);
    if (found == subjects_.end()) return nullptr;
    auto& [rasters, wishes] = found->second;

    auto best = std::ranges::find(rasters, shape, &Raster::shape);
    if (best == rasters.end()) {
        // Added on the left because a subtraction from the unsigned frame_ would wrap during the
        // first frames.
        std::erase_if(wishes, [this](const Wish& wish) { return wish.frame + kFramesRemembered < frame_; });
        const auto wish = std::ranges::find(wishes, shape, &Wish::shape);
        // A second request within one frame does not count. Asked for on frames 10 and 11, a shape
        // is due on 11; on 10 and 40, only if at most 24 wishes are left.
        const bool again =
            wish != wishes.end() && wish->frame < frame_ && (wish->frame + 1 == frame_ || wishes.size() <= kFewShapes);
        if (exactly || again) return nullptr;
        if (wish == wishes.end()) {
            wishes.push_back({shape, frame_});
        } else {
            wish->frame = frame_;
        }
        // False sorts before true, so usable rasters come first and the nearest scale decides
        // among them. If the winner cannot stand in, none can.
        best = std::ranges::min_element(rasters, {}, [&](const Raster& raster) {
            return std::pair(!CanStandIn(raster.shape, shape), std::abs(raster.shape.scale - shape.scale));
        });
        if (!CanStandIn(best->shape, shape)) return nullptr;
    }
    best->last_used = frame_;
    return &*best;
}

const Raster* RasterCache::Nearest(const std::string& name, const Shape& shape) {
    const auto found = subjects_.find(name);
    if (found == subjects_.end()) return nullptr;
    Raster& nearest = *std::ranges::min_element(found->second.rasters, {}, [&](const Raster& raster) {
        return std::pair(raster.shape != shape, std::abs(raster.shape.scale - shape.scale));
    });
    nearest.last_used = frame_;
    return &nearest;
}

const Raster& RasterCache::Add(const std::string& name, Raster raster) {
    bytes_ += Bytes(raster);
    raster.last_used = frame_;
    ++changes_;
    return subjects_[name].rasters.emplace_back(std::move(raster));
}

void RasterCache::EndFrame(size_t budget_bytes) {
    // Has to precede the increment, or the rasters just used would no longer bear the current
    // frame and could go.
    if (bytes_ > budget_bytes) Evict(budget_bytes);
    ++frame_;
}

void RasterCache::Clear() {
    ++changes_;
    subjects_.clear();
    bytes_ = 0;
}

// Frees a quarter of the budget at a time, so that this is rare, but nothing that the current frame uses.
void RasterCache::Evict(size_t budget_bytes) {
    ++changes_;
    std::map<uint64_t, size_t> bytes_by_age;
    for (const auto& [name, subject] : subjects_) {
        for (const Raster& raster : subject.rasters) bytes_by_age[raster.last_used] += Bytes(raster);
    }
    uint64_t oldest_kept = 0;
    for (const auto& [frame, bytes] : bytes_by_age) {
        // With a budget of 100 and 110 held, whole frames go, oldest first, until at most 75 are
        // left.
        if (frame == frame_ || bytes_ <= budget_bytes / 4 * 3) break;
        bytes_ -= bytes;
        oldest_kept = frame + 1;
    }
    for (auto& [name, subject] : subjects_) {
        std::erase_if(subject.rasters, [=](const Raster& raster) { return raster.last_used < oldest_kept; });
    }
    // Find and Nearest dereference min_element unchecked, so no subject may stay without rasters;
    // its wishes go too.
    std::erase_if(subjects_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

}  // namespace ostrevan::platform
