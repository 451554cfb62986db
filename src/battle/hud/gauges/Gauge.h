#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace dusk {

class Node;
class RenderMask;
class Sprite;

/// How full a gauge is, from 0 to 1. A maximum that is not above 0 gives an empty one.
float gaugeShare(float value, float maximum);

/// A lit picture under a mask that slides off it as the gauge fills. It is repainted only when it changes.
class Gauge {
public:
    struct Picture {
        std::string frame;
        Vec2 position;
    };
    struct Mask {
        std::string frame;
        Vec2 whenEmpty;
        Vec2 travel;  ///< From there to where it lies when the gauge is full.
    };

    /// It shows one of the pictures at a time, at first the first, with the mask at `maskAt` until the first fill.
    Gauge(Node& parent, int z, const std::vector<Picture>& pictures, const Mask& mask, Vec2 maskAt);
    ~Gauge();

    void setFill(float fill);
    void choosePicture(int index);
    /// Paints the gauge on a new canvas, for when the old one may have been lost.
    void recreate();

private:
    Node& parent_;
    int z_;
    Vec2 whenEmpty_;
    Vec2 travel_;
    std::vector<RefPtr<Sprite>> pictures_;
    RefPtr<Sprite> mask_;
    RefPtr<RenderMask> canvas_;
};

}  // namespace dusk
