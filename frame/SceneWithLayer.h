#pragma once
// Every scene class of the game is one layer on a scene of its own: the map, the
// title, the hubs, the places, the panels shown alone. This builds that pair.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

// A new scene holding a new LayerT, made and initialised as LayerT::create()
// makes it. When the layer's init fails the scene comes back empty.
template <class LayerT>
eng::Scene* sceneWithLayer() {
    eng::Scene* scene = eng::Scene::create();
    if (LayerT* layer = eng::makeAutoreleased<LayerT>()) scene->addChild(layer);
    return scene;
}
