#include "engine/core/Time.h"

#include "engine/core/TimePause.h"

namespace Engine {

void Time::BeginFrame(double realNow, float unscaledDelta) {
    _realTime = realNow;
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _gameTime += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _gameTime = 0.0;
    _realTime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
    _targetFrameRate = 60;
    _maximumDeltaTime = 0.1f;
    TimePause::Reset();
}

}  // namespace Engine
