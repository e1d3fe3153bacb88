/*
 * Builds a repeatable field of movers and animates it in two ways: moverAction turns kLegs into
 * engine actions, which runMoverScene attaches to nodes, while PlainMover walks the same table by
 * hand. The two compare fairly only while both read the legs alike, so change them together.
 * PlainTimer keeps its own time, apart from the movers.
 */
#include "bench/motion.h"

#include <algorithm>
#include <random>

#include "engine/director.h"
#include "engine/sprite.h"

namespace bench {

std::vector<Mover> moverField(int count) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(100, 924), y(100, 668), d(-90, 90), turn(-180, 180), scale(0.75f, 1.25f);
    std::vector<Mover> field;
    field.reserve(static_cast<size_t>(count));
    // A braced list is evaluated left to right, so reordering the six draws changes the whole
    // field.
    for (int i = 0; i < count; ++i)
        field.push_back({{x(rng), y(rng)}, {d(rng), d(rng)}, turn(rng), scale(rng), i % 2});
    return field;
}

engine::Ref<engine::Action> moverAction(const Mover& mover) {
    std::vector<engine::Ref<engine::Action>> steps;
    for (const Leg& leg : kLegs) {
        // A leg with both a move and a turn would only move here, while PlainMover::advance would
        // apply both.
        if (leg.move != 0)
            steps.emplace_back(engine::moveBy(leg.duration, mover.delta * leg.move));
        else
            steps.emplace_back(engine::rotateBy(leg.duration, mover.turn * leg.turn));
    }
    return engine::repeatForever(engine::sequence(std::move(steps)));
}

engine::Scene& runMoverScene(const std::vector<Mover>& field, MoverNode kind) {
    auto& director = engine::Director::shared();
    director.reset();
    auto scene = engine::Scene::create();
    for (const Mover& m : field) {
        engine::Ref<engine::Node> node =
            kind == MoverNode::Sprite ? engine::Ref<engine::Node>(engine::Sprite::create(kPictures[m.picture]))
                                      : engine::Node::create();
        node->setPosition(m.start);
        node->setScale(m.scale);
        node->runAction(moverAction(m));
        scene->addChild(node.get());
    }
    director.runWithScene(scene);
    return *scene;
}

void PlainMover::advance(double dt, const Mover& m) {
    elapsed += dt;
    // From a fresh start, a dt of 1.0 finishes the 0.8 s move and carries 0.2 s into the 0.4 s
    // turn, so t is 0.5.
    while (elapsed >= kLegs[leg].duration - engine::kTimeEpsilon) {
        const Leg& done = kLegs[leg];
        legStart = legStart + m.delta * done.move;
        legStartRotation += m.turn * done.turn;
        elapsed = std::max(0.0, elapsed - done.duration);
        leg = (leg + 1) % static_cast<int>(std::size(kLegs));
    }
    const Leg& now = kLegs[leg];
    double t = elapsed / now.duration;
    engine::Vec2 to = legStart + m.delta * now.move;
    position = {static_cast<float>(legStart.x + (to.x - legStart.x) * t),
                static_cast<float>(legStart.y + (to.y - legStart.y) * t)};
    float toRotation = legStartRotation + m.turn * now.turn;
    rotation = static_cast<float>(legStartRotation + (toRotation - legStartRotation) * t);
}

bool PlainTimer::advance(double dt) {
    elapsed += dt;
    // Fires at most once a call: interval 0.1 and dt 0.25 leave 0.15, so the next call fires too.
    if (elapsed < interval - engine::kTimeEpsilon) return false;
    elapsed = std::max(0.0, elapsed - interval);
    return true;
}

}  // namespace bench
