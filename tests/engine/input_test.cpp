/*
 * Sends touches and key releases to the director and compares the log of what each listener heard,
 * in order. Listeners are asked from the topmost node down, the reverse of drawing order; those
 * that claim a touch get its later events, and a claimer that swallows hides it from the ones
 * below. The remaining tests cover touches cut short, nodes removed in the middle of dispatch or
 * while a finger is down, and input switched off across a scene change. Taking the log also
 * empties it, so each comparison covers just the events since the last one.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class InputTest : public DirectorTest {
protected:
    InputLog log_;
};

std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(prefix + n);
    return out;
}

TEST_F(InputTest, DrawingGoesByZThenInsertionAndInputAsksTheTopFirst) {
    TempAssets assets;
    struct Placed {
        const char* name;
        const char* parent;
        int z;
    };
    // A parent has to come before its children, because the loop looks it up among the sprites
    // already made.
    const std::vector<Placed> tree = {
        {"a", nullptr, 0}, {"b", nullptr, -1}, {"c", nullptr, 0}, {"d", nullptr, 2},
        {"d1", "d", 1},    {"d2", "d", -1},    {"e", nullptr, 0}, {"f", nullptr, 5},
    };
    std::map<std::string, Ref<Sprite>> sprites;
    for (const auto& p : tree) {
        assets.svg(p.name, 4, 4);
        auto s = Sprite::create(std::string(p.name) + ".png");
        Node* parent = p.parent ? static_cast<Node*>(sprites[p.parent].get()) : scene_.get();
        parent->addChild(s.get(), p.z);
        // Declines the touch, so every node is asked and the log shows the complete order.
        s->addTouchListener(log_.touch(p.name, false));
        s->addKeyListener(log_.key(p.name));
        sprites[p.name] = s;
    }
    // A changed z puts the node after the others of its new z; an unchanged one keeps its place.
    sprites["f"]->setLocalZOrder(0);
    sprites["a"]->setLocalZOrder(0);

    // A child with negative z is drawn before its own parent and the others after it, so d expands
    // to d2, d, d1. The whole group sits at d's place among its siblings, whatever the children's
    // own z.
    const std::vector<std::string> order = {"b", "a", "c", "e", "f", "d2", "d", "d1"};
    RecordingRenderer renderer;
    director().render(renderer);
    EXPECT_EQ(renderer.pictures(), order);

    director().touchBegan({1, 1});
    // Nobody claimed the touch, so its end adds nothing to the log.
    director().touchEnded({1, 1});
    director().keyReleased(kKeyBack);
    std::vector<std::string> topFirst(order.rbegin(), order.rend());
    std::vector<std::string> expected = prefixed("began ", topFirst);
    for (const auto& k : prefixed("key ", topFirst)) expected.push_back(k);
    EXPECT_EQ(log_.take(), expected);
}

TEST_F(InputTest, ClaimedTouchesGetTheirMovesAndEndAndSwallowingHidesThemBelow) {
    // The first flag is what the began handler returns, the second is set on the listener itself.
    struct Listener {
        bool claims;
        bool swallows;
    };
    struct Case {
        const char* name;
        Listener top, middle, bottom;
        std::vector<std::string> expected;
    };
    // In the second case the bottom listener would claim but is not even asked, and the top one,
    // having declined, hears no more after its began. The third case shows that the swallow flag
    // counts only together with a claim.
    const std::vector<Case> cases = {
        {"nobody swallows",
         {true, false},
         {true, false},
         {true, false},
         {"began top", "began middle", "began bottom", "moved top", "moved middle", "moved bottom", "ended top",
          "ended middle", "ended bottom"}},
        {"middle swallows",
         {false, false},
         {true, true},
         {true, false},
         {"began top", "began middle", "moved middle", "ended middle"}},
        {"a swallower that declines hides nothing",
         {false, true},
         {false, false},
         {true, true},
         {"began top", "began middle", "began bottom", "moved bottom", "ended bottom"}},
        {"nobody claims", {false, false}, {false, false}, {false, false}, {"began top", "began middle", "began bottom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the nodes of the previous case, whose listeners would otherwise go on writing to
        // the same log.
        restart();
        // Added from the bottom up, because among siblings of equal z the later one is on top.
        for (const auto& [name, listener] :
             std::initializer_list<std::pair<const char*, Listener>>{{"bottom", c.bottom}, {"middle", c.middle}, {"top", c.top}})
            addNode()->addTouchListener(log_.touch(name, listener.claims, listener.swallows));
        tap();
        EXPECT_EQ(log_.take(), c.expected);
    }
}

// Cut short, a touch ends once, as cancelled, for the listeners that claimed it, where it was last;
// a touch that begins while one is down first ends the old one so.
TEST_F(InputTest, ATouchCutShortEndsOnceAsCancelledForItsClaimers) {
    addNode()->addTouchListener(log_.touch("bottom", true));
    addNode()->addTouchListener(log_.touch("declines", false));
    addNode()->addTouchListener(log_.touch("top", true));
    director().touchCancelled();
    EXPECT_EQ(log_.take(), std::vector<std::string>{}) << "no touch, nothing to cancel";

    director().touchBegan({5, 5});
    director().touchMoved({7, 8});
    // Throws away the began and moved lines so that the next comparison sees the cancellation
    // alone.
    log_.take();
    director().touchCancelled();
    // The position is that of the last move, 7,8, not where the touch began. The listener that
    // declined hears nothing.
    EXPECT_EQ(log_.take(), (std::vector<std::string>{"cancelled top at 7,8", "cancelled bottom at 7,8"}));
    // After a cancellation the touch is over, so a late move, end or second cancel from the host
    // must reach nobody.
    director().touchMoved({9, 9});
    director().touchEnded({9, 9});
    director().touchCancelled();
    EXPECT_EQ(log_.take(), std::vector<std::string>{}) << "ended already";

    director().touchBegan({5, 5});
    log_.take();
    // The old touch is cancelled at its own last position, 5,5, before anyone is asked about the
    // new one at 20,20, so a claimer sees its first touch finished before the second begins.
    director().touchBegan({20, 20});
    EXPECT_EQ(log_.take(), (std::vector<std::string>{"cancelled top at 5,5", "cancelled bottom at 5,5", "began top",
                                                     "began declines", "began bottom"}));
    director().touchEnded({20, 20});
    EXPECT_EQ(log_.take(), (std::vector<std::string>{"ended top", "ended bottom"}));
}

// Run under AddressSanitizer: a handler that removes another listener's node must not leave the
// dispatch holding a freed node.
TEST_F(InputTest, HandlersThatRemoveOtherListenersNodesLeaveNothingDangling) {
    struct Case {
        const char* name;
        bool removeOnBegan;
        bool removeOnKey;
        std::vector<std::string> expected;
    };
    // Bottom is next in line in each case when top removes it. In the second it has already
    // claimed the touch, and must still get neither the move that is being dispatched nor the end.
    const std::vector<Case> cases = {
        {"removed while the touch begins", true, false, {"began top"}},
        {"removed while the touch moves", false, false, {"began top", "began bottom", "moved top", "ended top"}},
        {"removed while the key is handled", false, true, {"key top"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Life& life = newLife();
        // A bare pointer, so that the test does not keep the node alive: once the block below
        // closes, its parent's hold is what keeps it.
        Node* bottomNode = nullptr;
        {
            auto bottom = Tracked<Node>::create(life);
            scene_->addChild(bottom.get());
            bottom->addTouchListener(log_.touch("bottom", true));
            bottom->addKeyListener(log_.key("bottom"));
            bottomNode = bottom.get();
        }
        auto top = addNode();
        auto removeBottom = [&] {
            // The pointer dangles once the node is destroyed, so the life counter, which the
            // fixture owns, is checked first.
            if (life.destroyed == 0) bottomNode->removeFromParent();
        };
        auto touch = TouchListener::create();
        touch->onTouchBegan = [&](const Touch&) {
            log_.add("began top");
            if (c.removeOnBegan) removeBottom();
            // Declines when it has removed the node, so that the touch would go on to bottom if
            // dispatch still had it in line.
            return !c.removeOnBegan;
        };
        touch->onTouchMoved = [&](const Touch&) {
            log_.add("moved top");
            removeBottom();
        };
        touch->onTouchEnded = [&](const Touch&) { log_.add("ended top"); };
        top->addTouchListener(touch);
        auto key = KeyListener::create();
        key->onKeyReleased = [&](int) {
            log_.add("key top");
            removeBottom();
        };
        top->addKeyListener(key);

        if (c.removeOnKey) {
            director().keyReleased(kKeyBack);
        } else {
            tap();
        }
        EXPECT_EQ(log_.take(), c.expected);
        // Allows a frame for any hold that dispatch kept on the node to be dropped before its
        // destruction is checked.
        stepFrames(1);
        EXPECT_EQ(life.destroyed, 1);
    }
}

// A finger held on a button while the game takes the button away: the node is gone by the time
// the finger moves and lifts, and the touch must not reach through to it.
TEST_F(InputTest, ClaimerDestroyedWhileTheTouchIsHeldGetsNothingMore) {
    struct Case {
        const char* name;
        bool byAction;
    };
    for (const Case& c : {Case{"removed by the game", false}, Case{"removed by its own action", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        Life& life = newLife();
        {
            auto held = Tracked<Node>::create(life);
            scene_->addChild(held.get());
            held->addTouchListener(log_.touch("held", true));
            // The touch begins and is claimed while the node is alive. The handle ends with this
            // block, so nothing in the test prolongs the node's life afterwards.
            director().touchBegan({5, 5});
            if (c.byAction) {
                // The action takes effect when frames are stepped, whereas the other branch
                // detaches the node at once. The two steps below serve both.
                held->runAction(removeSelf());
            } else {
                held->removeFromParent();
            }
        }
        stepFrames(2);
        // If the node were still alive, the silence expected below would prove nothing, so the
        // test stops here.
        ASSERT_EQ(life.destroyed, 1);
        director().touchMoved({6, 6});
        director().touchEnded({6, 6});
        // Neither an end nor a cancellation is reported for a claimer that no longer exists.
        EXPECT_EQ(log_.take(), (std::vector<std::string>{"began held"}));
    }
}

TEST_F(InputTest, SwitchedOffInputReachesNoSceneUntilSwitchedOn) {
    auto listen = [this](Node& n, const std::string& name) {
        n.addTouchListener(log_.touch(name, true));
        n.addKeyListener(log_.key(name));
    };
    listen(*scene_, "first");
    // The switch belongs to the director's dispatcher, not to a scene, so replacing the scene must
    // leave it off.
    director().getEventDispatcher().setEnabled(false);
    tap();
    director().keyReleased(kKeyBack);
    EXPECT_TRUE(log_.take().empty());

    auto next = Scene::create();
    listen(*next, "next");
    director().replaceScene(next);
    stepFrames(1);
    ASSERT_EQ(director().getRunningScene(), next.get());
    EXPECT_FALSE(director().getEventDispatcher().isEnabled());
    tap();
    director().keyReleased(kKeyBack);
    EXPECT_TRUE(log_.take().empty());

    director().getEventDispatcher().setEnabled(true);
    tap();
    director().keyReleased(kKeyBack);
    // Just one set of events arrives, all for the new scene: input sent while switched off is
    // dropped, not saved up for later.
    EXPECT_EQ(log_.take(), (std::vector<std::string>{"began next", "moved next", "ended next", "key next"}));
}

}  // namespace
}  // namespace engine::test
