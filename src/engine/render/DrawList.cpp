/*
 * Records quads into batches, and can reorder them afterwards so that fewer batches remain. A
 * batch is a range of quads_, and while lastBatchOpen_ is set the last one ends where quads_ ends,
 * so add can extend it in place. Clip changes and custom commands close it. mergeBatches first
 * assigns each batch to a group and then copies the quads group by group, with findGroupFor
 * deciding how far forward a batch may move.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace dusk {
namespace {

/// Batches beyond this many are left as they are, because the search grows with the square.
constexpr size_t mergeReach = 512;

// A custom command has no quads and gets an empty area, which is why isUnbounded is asked before
// areas are compared.
Rect boundsOf(std::span<const Quad> quads) {
    if (quads.empty()) return {};
    Vec2 low = quads.front().front().position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so areas that merely share an edge, such as neighbouring tiles,
    // do not overlap.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// What such a batch paints may lie anywhere, whatever its quads say.
bool isUnbounded(const DrawList::Batch& batch) {
    return batch.customCommand || batch.program;
}

// The program is not compared, because a batch with one takes a group of its own and findGroupFor
// starts later batches beyond that group.
bool canJoin(const DrawList::Batch& group, const DrawList::Batch& batch) {
    return group.texture == batch.texture && group.blend == batch.blend && group.clip == batch.clip &&
           group.quadCount + batch.quadCount <= DrawList::maxQuadsPerBatch;
}

}  // namespace

void DrawList::add(const Material& material, std::span<const Quad> quads) {
    while (!quads.empty()) {
        Batch& batch = openBatch(material);
        // openBatch never returns a full batch, so count is at least 1 and the loop ends. From a
        // new batch, 40000 quads are cut into 16384, 16384 and 7232.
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
    // openBatch does not compare clips, so the batch has to be closed here, or later quads would
    // be drawn under the old clip.
    lastBatchOpen_ = false;
    // Each entry is already cut to those below it, so the top one alone is the clip in force.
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

void DrawList::mergeBatches() {
    // After merging, the last batch may carry another clip than the current one, so nothing more
    // may be added to it.
    lastBatchOpen_ = false;
    footprints_.clear();
    for (size_t index = 0; index < batches_.size(); ++index) {
        // The area has to be stored first, since findGroupFor reads it for this very index.
        footprints_.push_back({boundsOf(quadsOf(batches_[index]))});
        const size_t group = footprints_.back().group = findGroupFor(index);
        if (group == groups_.size()) {
            groups_.push_back(batches_[index]);
        } else {
            groups_[group].quadCount += batches_[index].quadCount;
        }
    }

    // If nothing was joined, the quads already lie in the right order and the copying is skipped.
    if (groups_.size() < batches_.size()) {
        size_t next = 0;
        // Gives each group its place and sets its count to 0: groups of 3 and 5 quads start at 0
        // and 3. The count then serves as the write position below, and is back at its total when
        // the copying ends.
        for (Batch& group : groups_) group.firstQuad = std::exchange(next, next + std::exchange(group.quadCount, 0));
        groupedQuads_.resize(quads_.size());
        // Batches are copied in the order of recording, so quads within a group keep their order.
        for (size_t index = 0; index < batches_.size(); ++index) {
            Batch& group = groups_[footprints_[index].group];
            std::ranges::copy(quadsOf(batches_[index]), groupedQuads_.data() + group.firstQuad + group.quadCount);
            group.quadCount += batches_[index].quadCount;
        }
        quads_.swap(groupedQuads_);
        batches_.swap(groups_);
    }
    // The old batches are in here after the swap, and would go on holding their textures and
    // programs.
    groups_.clear();
}

/// The earliest group that the batch can join, or the number of groups when it needs a new one.
size_t DrawList::findGroupFor(size_t index) const {
    const Batch& batch = batches_[index];
    if (isUnbounded(batch) || index > mergeReach) return groups_.size();

    size_t earliest = 0;
    for (size_t before = 0; before < index; ++before) {
        const Batch& other = batches_[before];
        const Footprint& footprint = footprints_[before];
        // Adding light gives the same sum in either order, so two additive batches may pass each
        // other even where they overlap.
        const bool commute = batch.blend == BlendFunc::additive() && other.blend == batch.blend;
        if (isUnbounded(other)) {
            earliest = std::max(earliest, footprint.group + 1);
        } else if (!commute && overlap(footprint.area, footprints_[index].area)) {
            // Sharing the group of an overlapping batch is allowed, because this one's quads are
            // placed after it there. Say A and C share a texture and B, between them, has another:
            // if C overlaps B it starts at B's group, cannot join it and gets a new one; if not,
            // it joins A.
            earliest = std::max(earliest, footprint.group);
        }
    }
    while (earliest < groups_.size() && !canJoin(groups_[earliest], batch)) ++earliest;
    return earliest;
}

Rect DrawList::paintedArea(const Rect& canvas) const {
    // Starts inside out, so that with nothing painted the size is negative and the result is an
    // empty Rect.
    Vec2 low{canvas.maxX(), canvas.maxY()};
    Vec2 high = canvas.origin;
    for (const Batch& batch : batches_) {
        if (batch.customCommand) return canvas;
        // With a source factor of zero the batch adds no colour of its own, and can merely change
        // what others have painted.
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
