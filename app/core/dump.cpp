/*
 * Writes the state of the running game as text: a line per node of the scene, then the globals,
 * then the settings store's entries. dumpState starts dumpNode at the scene, which goes
 * depth-first and hands each node's path down to its children. Without a running scene or an
 * installed store that part is left out.
 */
#include "app/core/dump.h"

#include <cstdio>
#include <sstream>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "game/globals.h"

namespace app {

namespace {

// Two decimals with the trailing zeros cut: 1.50 gives "1.5" and 100.00 gives "100", as the
// cutting stops at the point. -0.001 prints as -0.00 and is trimmed to "-0", which becomes "0".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void dumpNode(engine::Node* node, const std::string& parentPath, std::ostringstream& out) {
    // An internal node hides its whole subtree, since the return comes before the children are
    // visited.
    if (node->isInternal()) return;
    std::string name = node->getName().empty() ? "_" : node->getName();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    engine::Vec2 pos = node->getPosition();
    // A position is relative to the parent, so the parent converts it; a root's is used as it
    // stands.
    engine::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(pos) : pos;
    engine::Size size = node->getContentSize();
    out << "node " << path << " visible=" << (node->isVisible() ? 1 : 0) << " opacity=" << int(node->getOpacity())
        << " pos=" << number(pos.x) << ',' << number(pos.y) << " world=" << number(world.x) << ','
        << number(world.y) << " size=" << number(size.width) << ',' << number(size.height)
        << " scale=" << number(node->getScaleX()) << ',' << number(node->getScaleY())
        << " rotation=" << number(node->getRotation())
        << " picture=" << node->pictureName() << " text=" << engine::quote(node->text(), engine::Quotes::Double, engine::kWhole) << "\n";
    for (const auto& child : node->sortedChildren()) dumpNode(child.get(), path, out);
}

}  // namespace

std::string dumpState() {
    std::ostringstream out;
    if (engine::Scene* scene = engine::Director::shared().getRunningScene()) dumpNode(scene, "", out);
    out << Dump_Globals();
    if (engine::SettingsStore::installed()) {
        for (const auto& e : engine::SettingsStore::shared().entries())
            out << "store " << e.key << ' ' << engine::SettingsStore::typeName(e.value) << ' '
                << engine::SettingsStore::formatValue(e.value) << '\n';
    }
    return out.str();
}

}  // namespace app
