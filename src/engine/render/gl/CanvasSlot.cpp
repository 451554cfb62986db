/*
 * Hands out bands of rows from shared framebuffers, stacked from row 0 upwards. Only the newest
 * page is tried, and the rows of a slot that has gone are not given out again. A slot keeps its
 * page alive and turns its first row into the offset of a render target.
 */
#include "engine/render/gl/CanvasSlot.h"

#include <algorithm>

#include "engine/render/gl/Framebuffer.h"

namespace dusk {
namespace {

constexpr PixelSize usualPageSize{1024, 256};

}  // namespace

struct CanvasSlot::Page {
    explicit Page(PixelSize size) : framebuffer(size) {}

    bool hasRoomFor(PixelSize slot) const {
        return slot.width <= framebuffer.size().width && usedRows + slot.height <= framebuffer.size().height;
    }

    Framebuffer framebuffer;
    int usedRows = 0;
};

CanvasSlot::CanvasSlot(PixelSize size) : size_(size) {
    // Weak, so that the slots alone keep a page alive; lock() gives null once the last of them has
    // gone.
    static std::weak_ptr<Page> newestPage;
    page_ = newestPage.lock();
    if (!page_ || !page_->hasRoomFor(size)) {
        // A page grows for a slot that exceeds the usual size: 2048 x 100 gets a page of 2048 x
        // 256.
        newestPage = page_ = std::make_shared<Page>(
            PixelSize{std::max(size.width, usualPageSize.width), std::max(size.height, usualPageSize.height)});
    }
    // After a slot of 100 rows, one of 60 starts at row 100 and leaves usedRows at 160.
    firstRow_ = page_->usedRows;
    page_->usedRows += size.height;
}

Texture& CanvasSlot::texture() const {
    return page_->framebuffer.texture();
}

RenderTarget CanvasSlot::target(PixelSize pixels, const Rect& area) const {
    return {page_->framebuffer.glName(), pixels, area, firstRow_};
}

}  // namespace dusk
