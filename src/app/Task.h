#pragma once

// Root of everything that is updated and drawn as a unit.
class Task {
public:
    virtual ~Task() = default;
    virtual void Initialize() {}
    virtual void Finalize() {}
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
