#include "engine/render/DrawList.h"

#include <algorithm>

namespace dusk {

void DrawList::add(const Material& material, std::span<const Quad> quads) {
    while (!quads.empty()) {
        Batch& batch = openBatch(material);
        const size_t count = std::min(quads.size(), maxQuadsPerBatch - batch.quadCount);
        quads_.insert(quads_.end(), quads.data(), quads.data() + count);
        batch.quadCount += count;
        quads = quads.subspan(count);
    }
}

DrawList::Batch& DrawList::openBatch(const Material& material) {
    if (lastBatchOpen_) {
        Batch& last = batches_.back();
        const bool sameMaterial = material == Material{last.texture.get(), last.blend, last.program.get()};
        if (sameMaterial && last.quadCount < maxQuadsPerBatch) return last;
    }
    lastBatchOpen_ = true;
    return batches_.emplace_back(
        Batch{material.texture, material.blend, material.program, currentClip(), quads_.size(), 0, {}});
}

void DrawList::addCustomCommand(std::function<void()> command) {
    lastBatchOpen_ = false;
    batches_.push_back({nullptr, {}, nullptr, currentClip(), quads_.size(), 0, std::move(command)});
}

void DrawList::pushClip(const Rect& area) {
    lastBatchOpen_ = false;
    clips_.push_back(clips_.empty() ? area : area.intersection(clips_.back()));
}

void DrawList::popClip() {
    lastBatchOpen_ = false;
    if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawList::currentClip() const {
    return clips_.empty() ? std::nullopt : std::optional(clips_.back());
}

void DrawList::clear() {
    quads_.clear();
    batches_.clear();
    clips_.clear();
    lastBatchOpen_ = false;
}

Rect DrawList::paintedArea(const Rect& canvas) const {
    Vec2 low{canvas.maxX(), canvas.maxY()};
    Vec2 high = canvas.origin;
    for (const Batch& batch : batches_) {
        if (batch.customCommand) return canvas;
        if (batch.blend.src == BlendFactor::zero) continue;
        for (const Quad& quad : quadsOf(batch)) {
            for (const Vertex& vertex : quad) {
                low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
                high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
            }
        }
    }
    const Rect painted{low.x, low.y, high.x - low.x, high.y - low.y};
    return painted.isEmpty() ? Rect{} : painted.intersection(canvas);
}

}  // namespace dusk
