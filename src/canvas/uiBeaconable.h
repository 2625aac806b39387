// uiBeaconable.h — what the heartbeat calls on every tick (the canvas).
#pragma once

class uiBeaconable {
public:
    virtual ~uiBeaconable() = default;
    virtual void nextFrame() = 0;
};
