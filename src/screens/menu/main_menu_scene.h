/*
 * Declares the builder that fills a scene root with the menu.
 */
#pragma once

namespace mirt {

class SceneObject;

void BuildMainMenuScene(SceneObject& root);

}  // namespace mirt
