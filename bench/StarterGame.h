#pragma once

#include "data/DataReader.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "support/HubGame.h"

namespace dusk {

/// Loads the starter tables and slot 0 into a game-sized offscreen window, as `hubGame::load` and a new `Player` do.
/// Every benchmark runs in one process, so an earlier one may have left tables of its own loaded, or the small window
/// of a `Canvas`, and either would stay.
inline void loadStarterGame() {
    constexpr Size gameWindow{1200, 640};
    Director& director = Director::getInstance();
    director.setView(GLView::createOffscreen(gameWindow));
    director.setDesignSize(gameWindow);

    DataReader::unloadData();
    DataReader::setFileSource({});
    hubGame::load();
}

}  // namespace dusk
