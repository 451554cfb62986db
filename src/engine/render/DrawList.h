#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace dusk {

/// A recorded drawing: quads in order, cut into one batch wherever the material or the clip changes.
/// It holds on to the textures and programs that it names, and keeps its memory when cleared.
class DrawList {
public:
    /// As many as 16-bit indices reach.
    static constexpr size_t maxQuadsPerBatch = 16384;

    struct Batch {
        RefPtr<Texture> texture;
        BlendFunc blend;
        RefPtr<ShaderProgram> program;
        std::optional<Rect> clip;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        std::function<void()> customCommand;  ///< when set, the batch is this call and has no quads
    };

    void add(const Material& material, std::span<const Quad> quads);
    void addCustomCommand(std::function<void()> command);
    /// Confines what is added until the matching `popClip` to `area`, within any clip already in force.
    void pushClip(const Rect& area);
    void popClip();
    void clear();
    /// Joins each batch to an earlier one of its material wherever the picture stays the same: when nothing drawn
    /// between them touches it, or all that does merely adds light as it does itself. Call it when all is added.
    void mergeBatches();

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Quad>& quads() const { return quads_; }
    std::span<const Quad> quadsOf(const Batch& batch) const {
        return {quads_.data() + batch.firstQuad, batch.quadCount};
    }

    /// The part of `canvas` where the drawing can leave a mark, if it starts out transparent. Masks do not count.
    Rect paintedArea(const Rect& canvas) const;

private:
    /// For `mergeBatches`: where a recorded batch draws, and the merged batch that it goes into.
    struct Footprint {
        Rect area;
        size_t group = 0;
    };

    size_t findGroupFor(size_t index) const;
    Batch& openBatch(const Material& material);
    std::optional<Rect> currentClip() const;

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
    bool lastBatchOpen_ = false;

    // Working memory of `mergeBatches`.
    std::vector<Footprint> footprints_;
    std::vector<Batch> groups_;
    std::vector<Quad> groupedQuads_;
};

}  // namespace dusk
