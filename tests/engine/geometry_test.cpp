/*
 * Checks the transforms of nodes: parent coordinates, world coordinates, bounding boxes and hit
 * tests. The fixture puts a vertically squeezed, lifted layer into the running scene, and boxIn
 * hangs nodes with a chosen size, anchor, position, scale and rotation below it or below the
 * scene. The expected numbers are worked out by hand, so a change in the order of scaling, turning
 * and moving shows up as a wrong coordinate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Wide enough for the rounding in the tables: 108.660 stands for 108.66025, which is off by
// 0.00025.
constexpr float kNear = 1e-3f;

// The game's screens squeeze their content layer vertically and lift it to make room for banners.
class GeometryTest : public DirectorTest {
protected:
    // The base SetUp has to come first, as it creates the scene_ that the layer is added to.
    void SetUp() override {
        DirectorTest::SetUp();
        layer_ = Layer::create();
        layer_->setScaleY(0.88f);
        layer_->setPosition(0, 95);
        scene_->addChild(layer_.get());
    }

    Ref<Node> boxIn(Node* parent, Size size, Vec2 anchor, Vec2 position, float sx, float sy, float rotation) {
        auto n = Node::create();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        n->setPosition(position);
        n->setScale(sx, sy);
        n->setRotation(rotation);
        parent->addChild(n.get());
        return n;
    }

    Ref<Layer> layer_;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), kNear);
    EXPECT_NEAR(actual.minY(), expected.minY(), kNear);
    EXPECT_NEAR(actual.size.width, expected.size.width, kNear);
    EXPECT_NEAR(actual.size.height, expected.size.height, kNear);
}

TEST_F(GeometryTest, SqueezedLayerKeepsItsCornerAtItsPositionButScalesAboutItsCentre) {
    struct Case {
        Vec2 inLayer, inWorld;
    };
    // The layer is 1024 by 768, so its centre is at y 384, lifted by 95 to 479. A point maps to
    // 479 + (y - 384) * 0.88: y 0 gives 141.08 and y 200 gives 317.08. x is unchanged because just
    // the vertical scale is set.
    for (const Case& c : {Case{{0, 0}, {0, 141.08f}}, Case{{1024, 768}, {1024, 816.92f}}, Case{{512, 384}, {512, 479}},
                          Case{{100, 200}, {100, 317.08f}}}) {
        SCOPED_TRACE(testing::Message() << c.inLayer.x << "," << c.inLayer.y);
        expectNear(layer_->convertToWorldSpace(c.inLayer), c.inWorld);
        expectNear(layer_->convertToNodeSpace(c.inWorld), c.inLayer);
    }
}

TEST_F(GeometryTest, BoundingBoxesOfScaledAndRotatedNodesAreInParentCoordinates) {
    struct Case {
        const char* name;
        Size size;
        Vec2 anchor, position;
        float sx, sy, rotation;
        Rect box;
    };
    const float diagonal = 100 * std::sqrt(2.0f);
    // Scale applies before rotation: the 100 by 50 box stretched by 2 and 0.5 is 200 by 25, and
    // its quarter turn makes it 25 by 200 around (200, 300), so the corner is (187.5, 200). The
    // turn about a corner shows that the anchor is the pivot. None of the boxes shows the layer's
    // own squeeze.
    const std::vector<Case> cases = {
        {"plain", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        {"scaled", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 2, 0, {100, 250, 200, 100}},
        {"quarter turn", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 90, {175, 250, 50, 100}},
        {"stretched and turned", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 0.5f, 90, {187.5f, 200, 25, 200}},
        {"half turn about its corner", {100, 50}, {0, 0}, {10, 20}, 1, 1, 180, {-90, -30, 100, 50}},
        {"eighth turn", {100, 100}, {0.5f, 0.5f}, {0, 0}, 1, 1, 45, {-diagonal / 2, -diagonal / 2, diagonal, diagonal}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = boxIn(layer_.get(), c.size, c.anchor, c.position, c.sx, c.sy, c.rotation);
        expectNear(n->getBoundingBox(), c.box);
        n->removeFromParent();
    }
}

TEST_F(GeometryTest, TouchesHitBoxesInTheSqueezedLayer) {
    // Layer box (462, -50, 100, 100): world y from 97.08 to 185.08.
    auto target = boxIn(layer_.get(), {50, 50}, {0.5f, 0.5f}, {512, 0}, 2, 2, 0);
    struct Case {
        Vec2 world;
        bool hit;
    };
    for (const Case& c : {Case{{512, 100}, true}, Case{{463, 141.08f}, true}, Case{{561.9f, 185}, true},
                          Case{{512, 90}, false}, Case{{512, 190}, false}, Case{{460, 141}, false}}) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        // The box is in the layer's coordinates, so the touch is converted into the layer's space,
        // not the target's. World y 190 becomes 48.92 / 0.88, about 55.6, which is above the box's
        // top at 50.
        EXPECT_EQ(target->getBoundingBox().containsPoint(layer_->convertToNodeSpace(c.world)), c.hit);
    }
}

TEST(RectTest, EdgesCountAsInside) {
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside;
    };
    for (const Case& c : {Case{{10, 20}, true}, Case{{40, 60}, true}, Case{{25, 40}, true}, Case{{9.99f, 30}, false},
                          Case{{25, 60.01f}, false}, Case{{41, 19}, false}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(r.containsPoint(c.p), c.inside);
    }
}

TEST_F(GeometryTest, PositiveRotationTurnsClockwise) {
    struct Case {
        float degrees;
        Vec2 tipInWorld;
    };
    for (const Case& c : {Case{90, {100, 90}}, Case{-90, {100, 110}}, Case{180, {90, 100}}, Case{30, {108.660f, 95}}}) {
        SCOPED_TRACE(c.degrees);
        // The arm hangs from the scene, as the layer's squeeze would distort the angle. With y
        // pointing up, 30 degrees clockwise takes the tip to (100 + 8.660, 100 - 5).
        auto arm = boxIn(scene_.get(), {0, 0}, {0, 0}, {100, 100}, 1, 1, c.degrees);
        expectNear(arm->convertToWorldSpace({10, 0}), c.tipInWorld);
        arm->removeFromParent();
    }
}

TEST_F(GeometryTest, WorldAndNodeCoordinatesConvertBackAndForth) {
    // Uneven scales combined with turns on nested nodes produce a skew, so the way back needs the
    // full inverse of the matrix; undoing scale and angle separately would miss it. Points outside
    // the box must convert too.
    auto outer = boxIn(layer_.get(), {300, 200}, {0.5f, 0.5f}, {400, 300}, 1.5f, 0.75f, 30);
    auto inner = boxIn(outer.get(), {40, 60}, {0.2f, 0.9f}, {50, 70}, 0.5f, 2, -75);
    for (Vec2 p : {Vec2{0, 0}, Vec2{40, 60}, Vec2{-13.5f, 220}, Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
        // Each level's transform composes: local to outer's space, then outer's to world.
        expectNear(inner->convertToWorldSpace(p), outer->convertToWorldSpace(inner->nodeToParentTransform().apply(p)));
    }
}

}  // namespace
}  // namespace engine::test
