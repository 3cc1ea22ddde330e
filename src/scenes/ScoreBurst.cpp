/*
 * Each activation runs one 0 to 1 tween that drives both the scale and the image's alpha, and its
 * completion deactivates the node.
 */
#include "scenes/ScoreBurst.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Scenes {

void ScoreBurst::Awake() {
    _image = GetNode()->GetComponent<Engine::Image>();
}

void ScoreBurst::OnEnable() {
    // A burst still running is stopped first, or its completion would switch the node off during
    // the new one.
    _tween.Cancel();
    Engine::Node* node = GetNode();
    Engine::Image* image = _image;
    _tween = Engine::Tween::Float(node, 0.0f, 1.0f, seconds,
                                  [node, image](float t) {
                                      // The scale goes from 0.4 to 1.8.
                                      const float scale = 0.4f + 1.4f * t;
                                      node->LocalScale({scale, scale, 1.0f});
                                      if (image != nullptr) {
                                          image->SetAlpha(1.0f - t);
                                      }
                                  })
                 .SetEase(Engine::Ease::CubicOut)
                 .OnComplete([node] { node->SetActive(false); });
}

}  // namespace Scenes
