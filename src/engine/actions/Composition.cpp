#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

/// Does its work at once and takes no time.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> work) : work_(std::move(work)) {}

    std::optional<float> advance(Node& target, float dt) override {
        work_(target);
        return dt;
    }
    void rewind() override {}

private:
    std::function<void(Node&)> work_;
};

/// An action made of others, which are rewound and stopped with it.
class Group : public Action {
public:
    explicit Group(Steps steps) {
        for (const Step& step : steps) {
            if (step.action) members_.push_back({step.action});
        }
    }

    void rewind() override {
        for (Member& member : members_) {
            member.over = false;
            member.action->rewind();
        }
    }

    void setStopped(bool stopped) override {
        Action::setStopped(stopped);
        for (Member& member : members_) member.action->setStopped(stopped);
    }

protected:
    struct Member {
        ActionPtr action;
        bool over = false;
    };

    /// False once a callback has stopped this action, or has paused the node or taken it out of the scene.
    bool mayGoOn(const Node& target) const { return !isStopped() && target.isActive(); }

    std::vector<Member> members_;
};

class Sequence : public Group {
public:
    using Group::Group;

    std::optional<float> advance(Node& target, float dt) override {
        for (Member& member : members_) {
            if (member.over) continue;
            if (!mayGoOn(target)) return std::nullopt;
            const auto left = member.action->advance(target, dt);
            if (!left) return std::nullopt;
            member.over = true;
            dt = *left;
            // The same action may stand in the list again.
            member.action->rewind();
        }
        return dt;
    }
};

class Spawn final : public Group {
public:
    using Group::Group;

    std::optional<float> advance(Node& target, float dt) override {
        float leastLeft = dt;
        for (Member& member : members_) {
            if (member.over) continue;
            if (!mayGoOn(target)) return std::nullopt;
            if (const auto left = member.action->advance(target, dt)) {
                member.over = true;
                leastLeft = std::min(leastLeft, *left);
            }
        }
        if (std::ranges::all_of(members_, &Member::over)) return leastLeft;
        return std::nullopt;
    }
};

class Forever final : public Sequence {
public:
    using Sequence::Sequence;

    std::optional<float> advance(Node& target, float dt) override {
        while (const auto left = Sequence::advance(target, dt)) {
            rewind();
            // Steps that take no time at all run one round a frame, not rounds without end.
            if (*left >= dt) break;
            dt = *left;
        }
        return std::nullopt;
    }
};

}  // namespace

ActionPtr call(std::function<void()> callback) {
    return makeRef<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionPtr show() {
    return makeRef<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return makeRef<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return makeRef<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(Steps steps) {
    return makeRef<Sequence>(steps);
}

ActionPtr spawn(Steps steps) {
    return makeRef<Spawn>(steps);
}

ActionPtr forever(Steps steps) {
    return makeRef<Forever>(steps);
}

}  // namespace dusk::act
