#pragma once

// Driven by the frame loop.
namespace mirt::physics {

// Puts the objects of bodies at their true positions, ahead of the step hooks.
void BeginStep();
// Moves the bodies, and then delivers the contacts.
void Step();
// After a frame's last step: puts the objects where they are to be drawn.
void Interpolate();
// Once every body and collider is gone.
void Reset();

}  // namespace mirt::physics
