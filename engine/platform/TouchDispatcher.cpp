/*
 * Routes touches and keys into the node tree of the running scene. A touch is given its receivers
 * when it begins, either one menu or a list of layers, and the entry kept in active_ under the
 * touch id sends later moves and the end to those same receivers. The entry holds a reference on
 * each receiver until the touch ends or is cancelled. Callbacks may re-enter the dispatcher or
 * change the scene, so the table is brought up to date and extra references are taken before
 * control leaves this code.
 */
#include "engine/platform/TouchDispatcher.h"

#include <algorithm>

#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace engine {

// Relies on the children being sorted by z order, since the first loop stops at the first child
// that is not negative. With children at -1, 0 and 2 the output is the subtree of -1, then root,
// then the subtrees of 0 and 2.
void collectInDrawOrder(Node* root, std::vector<Node*>& out) {
    const std::vector<Node*>& children = root->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collectInDrawOrder(children[i], out);
    out.push_back(root);
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], out);
}

namespace {

// The running scene when it takes input; none while a transition runs.
Scene* inputScene() {
    Director& director = Director::instance();
    if (director.isInTransition()) return nullptr;
    return director.getRunningScene();
}

// Front-most first.
template <class T>
std::vector<T*> nodesOf(Node* root) {
    std::vector<Node*> all;
    collectInDrawOrder(root, all);
    std::vector<T*> found;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (auto* node = dynamic_cast<T*>(*it)) found.push_back(node);
    return found;
}

// Where input goes in the scene: the front-most modal layer on the stage, or the whole scene.
Node* inputRoot(Scene* scene) {
    for (Layer* layer : nodesOf<Layer>(scene))
        if (layer->isModal() && layer->isRunning()) return layer;
    return scene;
}

// All layers are retained before the first callback, so one that a callback removes still exists
// when its turn comes and can be asked whether it is running.
template <class Deliver>
void deliverToLayers(const std::vector<Layer*>& layers, Deliver deliver) {
    for (Layer* layer : layers) layer->retain();
    for (Layer* layer : layers)
        // A callback may have taken a later layer off the stage.
        if (layer->isRunning() && layer->isTouchEnabled()) deliver(layer);
    for (Layer* layer : layers) layer->release();
}

}  // namespace

TouchDispatcher::~TouchDispatcher() { cancelAll(); }

// The pointer goes stale as soon as active_ grows or shrinks, so callers copy what they need out
// of the entry before running a callback.
TouchDispatcher::Active* TouchDispatcher::find(int id) {
    for (Active& a : active_)
        if (a.id == id) return &a;
    return nullptr;
}

// The entry leaves the table before its references are dropped, because a release may destroy a
// node and the table must already be consistent by then.
void TouchDispatcher::finish(std::size_t index) {
    Active done = std::move(active_[index]);
    active_.erase(active_.begin() + std::ptrdiff_t(index));
    if (done.menu) done.menu->release();
    for (Layer* layer : done.layers) layer->release();
}

// Menus are tried before layers, so a menu item under the touch wins even over a touch-enabled
// layer drawn in front of it. An id already in the table is ignored.
void TouchDispatcher::touchBegan(const Touch& touch) {
    Scene* scene = inputScene();
    if (!scene || find(touch.id)) return;
    Node* root = inputRoot(scene);
    for (Menu* menu : nodesOf<Menu>(root)) {
        if (!menu->acceptsTouches() || !menu->itemAt(touch.location)) continue;
        menu->retain();
        active_.push_back({touch.id, menu, {}});
        menu->touchBegan(touch);
        return;
    }
    // The receivers are fixed here: a layer enabled later gets nothing of this touch. An empty
    // list is stored as well, which keeps the id taken until the touch ends.
    std::vector<Layer*> layers;
    for (Layer* layer : nodesOf<Layer>(root))
        if (layer->isTouchEnabled() && layer->isRunning()) layers.push_back(layer);
    for (Layer* layer : layers) layer->retain();
    active_.push_back({touch.id, nullptr, layers});
    std::vector<Touch> touches{touch};
    deliverToLayers(layers, [&](Layer* layer) { layer->onTouchesBegan(touches); });
}

void TouchDispatcher::touchMoved(const Touch& touch) {
    Active* active = find(touch.id);
    if (!active) return;
    if (!inputScene()) {
        cancelAll();
        return;
    }
    if (active->menu) {
        Menu* menu = active->menu;
        // The callback may lead to cancelAll, which drops the table's reference; this one keeps
        // the menu alive until the call returns.
        menu->retain();
        menu->touchMoved(touch);
        menu->release();
        return;
    }
    std::vector<Layer*> layers = active->layers;  // the list may go during a callback
    std::vector<Touch> touches{touch};
    deliverToLayers(layers, [&](Layer* layer) { layer->onTouchesMoved(touches); });
}

void TouchDispatcher::touchEnded(const Touch& touch) {
    Active* active = find(touch.id);
    if (!active) return;
    if (!inputScene()) {
        cancelAll();
        return;
    }
    std::size_t index = std::size_t(active - active_.data());
    Menu* menu = active->menu;
    std::vector<Layer*> layers = active->layers;
    // Take the touch out of the table first: a callback may start a new touch or change scene.
    active_[index].menu = nullptr;
    // With the entry emptied, finish releases nothing. The references taken in touchBegan now
    // belong to the local menu and layers, and are released after the callbacks.
    active_[index].layers.clear();
    finish(index);
    std::vector<Touch> touches{touch};
    if (menu) {
        menu->touchEnded(touch);
        menu->release();
    } else {
        deliverToLayers(layers, [&](Layer* layer) { layer->onTouchesEnded(touches); });
        for (Layer* layer : layers) layer->release();
    }
}

namespace {
// Calls `handle` on every running keypad-enabled layer of the scene that takes input; a layer
// that a handler removes (a scene change) is skipped.
template <class Handle>
void deliverToKeypadLayers(Scene* scene, Handle handle) {
    // There is no scene during a transition, and inputRoot needs one to search.
    if (!scene) return;
    std::vector<Layer*> layers;
    for (Layer* layer : nodesOf<Layer>(inputRoot(scene)))
        if (layer->isKeypadEnabled() && layer->isRunning()) layers.push_back(layer);
    for (Layer* layer : layers) layer->retain();
    for (Layer* layer : layers)
        if (layer->isRunning() && layer->isKeypadEnabled()) handle(layer);
    for (Layer* layer : layers) layer->release();
}
}  // namespace

void TouchDispatcher::backKey() {
    deliverToKeypadLayers(inputScene(), [](Layer* layer) { layer->onBackKey(); });
}

void TouchDispatcher::keyPressed(const KeyPress& press) {
    deliverToKeypadLayers(inputScene(), [&](Layer* layer) { layer->onKeyPressed(press); });
}

void TouchDispatcher::cancelAll() {
    // Swapping the table out first means a touchCancelled callback that re-enters finds no
    // touches, and a touch begun there is not lost. Layers are released without any callback.
    std::vector<Active> all;
    all.swap(active_);
    for (Active& a : all) {
        if (a.menu) {
            a.menu->touchCancelled();
            a.menu->release();
        }
        for (Layer* layer : a.layers) layer->release();
    }
}

}  // namespace engine
